// The heads-up display of a level.
import { SNOW } from "../../lib/palette.mjs";
import { clipped, linear, place } from "../../lib/svg.mjs";
import { glyphButton } from "./kit/buttons.mjs";
import { FLAVOURS, box, candy, lettering, slab, well } from "./kit/candy.mjs";
import { GLYPHS } from "./kit/glyphs.mjs";
import { counterTop, halo, icing, stripes } from "./kit/panels.mjs";
import { WINDOW, inSheet, picture } from "./kit/pictures.mjs";

const { berry, cream, gold, ice } = FLAVOURS;
const STAR_BAR = { width: 136, height: 16 };

/** Hangs from the window's top edge; the targets stand 10 above its centre. */
const targetSign = [
  place({ y: -26 }, slab(330, 130, 34, ice)),
  place({ y: -11 }, well(304, 64, 22)),
  place({ y: -70 }, icing(326, 24, { sprinkles: false })),
  place({ y: 38 }, candy(124, 34, berry), lettering("Target", 0, -2, 20, berry)),
];

/** The two boards stand on the ledge, which crosses them 43 below their centre. */
const board = (x, width, taste) => place({ x, y: -8 }, slab(width, 110, 24, taste));

const ledge = (width) => [
  place({ y: 4 }, slab(width + 40, 20, 0, ice)),
  place({ y: -8 }, icing(width + 40, 15, { sprinkles: false })),
];

const starBar = (width, height) => [
  box(width, height, height / 2, linear([gold.light, gold.base, gold.deep])),
  clipped(box(width, height, height / 2), stripes(width, height, 18, { fill: SNOW, opacity: 0.35 })),
];

export default [
  inSheet(
    "Gameplay",
    picture("topPanel.png", 340, 124, targetSign),
    picture("horizontal-line.png", WINDOW.width, 36, ledge),
    picture("move.png", 150, 130, [
      board(5, 132, berry),
      lettering("Moves", 5, -42, 24, berry),
      place({ x: 5, y: 7 }, well(104, 54, 18)),
    ]),
    picture("score.png", 200, 130, [board(-10, 172, berry), place({ x: -9, y: 11 }, well(146, 46, 18))]),
    picture(
      "timerBarBack.png",
      STAR_BAR.width + 10,
      STAR_BAR.height + 12,
      well(STAR_BAR.width + 6, STAR_BAR.height + 6),
    ),
    picture("timerBar.png", STAR_BAR.width, STAR_BAR.height, starBar),
    picture("frame -booster.png", 80, 62, [
      box(78, 62, 20, ice.edge),
      box(75, 59, 18.5, linear([SNOW, ice.light, ice.base])),
      halo(30, SNOW),
    ]),
    picture("powerCount.png", 80, 48, slab(76, 42, 21, cream)),
    glyphButton("pause.png", 88, ice, GLYPHS.pause),
  ),
  // Also the backdrop of the friends' strip on the map.
  inSheet("Generic", picture("bottomPanel.png", WINDOW.width, 184, counterTop(WINDOW.width, -86, 92))),
];
