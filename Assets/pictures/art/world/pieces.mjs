// Everything that stands in a cell of the board.
import { TONE, bothSides, box, centred, glow, line, solid, within } from "../../illustration/brush.mjs";
import {
  collectible, crumblingWafer, gingerbread, iceBlock, jelly, mouse, syrupMonster, wafer,
} from "../../illustration/obstacles.mjs";
import { CELL, SWEETS, bomb, burstingSweet, rocket, stripedSweet, sweet } from "../../illustration/sweets.mjs";
import { icon } from "../../lib/icons.mjs";
import { times } from "../../lib/svg.mjs";

const piece = (name, drawing) => centred(name, CELL, CELL, drawing, CELL / 100);
const item = (name, drawing) => piece(`Items/${name}.png`, drawing);
const enemy = (name, drawing) => item(name, [glow(0, 2, 50, 48, "#FF3D6E", 0.75), drawing]);

const sweets = Object.entries(SWEETS).map(([colour, kind]) =>
  [sweet(kind), stripedSweet(kind, 0), stripedSweet(kind, 90), burstingSweet(kind)].map((drawing, i) =>
    item(`${colour[0]}-${i}`, drawing),
  ),
);

const JELLY_NUMBERS = { red: 2, green: 3, purple: 4, yellow: 5, blue: 6, orange: 7 };
const CRUMBLING_FRAMES = 5;

const iceCream = [
  within(
    "M-19 0H19L0 46Z",
    solid(box(-20, 0, 40, 46), TONE.biscuit),
    bothSides(line("M-20 4 14 38M-8 2 20 30M6 2 20 16", TONE.biscuit[2], 2)),
  ),
  solid("M-23-4C-26-32 26-32 23-4C30 6 17 11 12 6C8 14-4 14-7 6C-14 12-30 7-23-4Z", TONE.spearmint),
  solid("M-18-24C-20-48 20-48 18-24C23-16 12-12 8-16C4-9-4-10-6-16C-12-11-23-16-18-24Z", TONE.berry),
  line("M-11-29Q-9-36-2-37", "#fff", 3, { opacity: 0.8 }),
];

export default [
  sweets,
  item("rainbow", bomb()),
  times(3, (i) => ({ ...piece(`Bomb${i + 1}.png`, bomb(i)), sheet: "Gameplay", file: true })),
  item("rocket", rocket()),

  item("biscuit", wafer()),
  times(CRUMBLING_FRAMES, (i) => item(`biscuit${i + 2}`, crumblingWafer(i / (CRUMBLING_FRAMES - 1)))),
  item("ice1", iceBlock()),
  item("weight", jelly(["#F3D2B3", "#C8936B", "#8F5A3C", "#4A2515"])),
  item("bar", jelly(TONE.cherry, TONE.lemon, TONE.mint, TONE.ice)),
  Object.entries(JELLY_NUMBERS).map(([colour, number]) => item(`weight${number}`, jelly(SWEETS[colour].tone))),

  item("cupcake", collectible(icon("cupcake", -2, -1, 94))),
  item("pastry", collectible(icon("shortcake", -1, -2, 92))),
  item("icecream", collectible(iceCream)),

  enemy("mouse", mouse()),
  enemy("gingerbread", gingerbread()),
  enemy("algea", syrupMonster()),
];
