// The things that a player wins and spends, each centred on the origin and about `size` across.
import { icon } from "../../../lib/icons.mjs";
import { INDIGO, SNOW } from "../../../lib/palette.mjs";
import {
  circle,
  clipped,
  ellipse,
  linear,
  path,
  place,
  polar,
  polygonPath,
  radial,
  rect,
  starPath,
  stroke,
  times,
} from "../../../lib/svg.mjs";
import { FLAVOURS, box, drop, fade, rimmed } from "./candy.mjs";
import { GLYPHS, glyph } from "./glyphs.mjs";
import { footShadow, sparkle } from "./panels.mjs";

const { berry, gold, grape, ice, mint, orange } = FLAVOURS;

/** Scales a drawing made in a box of 100. */
const sized = (size, ...drawing) => place({ scale: size / 100 }, drawing);
const outlined = (fill, { edge }, width = 3) => ({ ...stroke(edge, width), fill });

/** An icon of the set with the interface's outline. */
export const sticker = (name, x, y, size, more) =>
  rimmed(INDIGO, Math.max(1.4, size / 50), icon(name, x, y, size, more));

export const coin = (size) =>
  sized(
    size,
    circle(0, 0, 47, outlined(gold.deep, gold, 5)),
    ellipse(0, -3, 44, 42, linear([gold.light, gold.base], { x2: 0.6 })),
    circle(0, -2, 32, { fill: linear(["#F5A119", "#FFD84A"]), stroke: linear([gold.deep, "#FFF7C0"]), strokeWidth: 3 }),
    [
      [3, gold.deep],
      [0, "#FFF6B8"],
    ].map(([y, fill]) => path(starPath(0, y - 1, 20, 10), { ...stroke(fill, 6), fill })),
    path("M-36-16A39 39 0 0 1-14-38", stroke(SNOW, 5, { opacity: 0.9 })),
  );

/** A faceted star. */
export function star(size, taste = gold) {
  const shape = starPath(0, 4, 42, 23);
  const facet = (i) => polygonPath([[0, 4], polar(0, 4, 60, 72 * i), polar(0, 4, 40, 72 * i + 36)]);
  const body = linear([
    [0.1, taste.light],
    [0.55, taste.base],
    [1, taste.deep],
  ]);
  return sized(
    size,
    path(shape, stroke(taste.edge, 15)),
    path(shape, { ...stroke(body, 7), fill: body }),
    clipped(path(shape), path(times(5, facet).join(""), { fill: taste.deep, opacity: 0.3 })),
    path("M-36-7L-13-13L-2-33", stroke(SNOW, 3.5, { opacity: 0.8 })),
  );
}

export const heart = (size) => rimmed(berry.edge, size / 30, icon("red-heart", 0, 0, size));

export function gift(size, paper = berry, band = gold) {
  const loop = path("M0-24C-8-52-38-50-32-33C-29-25-12-23 0-24Z", outlined(linear([band.light, band.deep]), band));
  const wrapped = (y, width, height) => [
    rect(
      -width / 2,
      y,
      width,
      height,
      7,
      outlined(
        linear([
          [0, paper.light],
          [0.45, paper.base],
          [1, paper.deep],
        ]),
        paper,
      ),
    ),
    rect(-9, y, 18, height, 1, outlined(linear([band.light, band.base, band.deep]), band, 2.5)),
  ];
  return sized(
    size,
    wrapped(-10, 72, 55),
    [
      [-24, 14],
      [-18, 33],
      [19, 17],
      [26, 34],
    ].map(([x, y]) => circle(x, y, 4, { fill: SNOW, opacity: 0.6 })),
    rect(-35, -4, 70, 8, 0, fade(INDIGO, 0.4, 0)),
    wrapped(-24, 86, 22),
    path("M-36-18H-17", stroke(SNOW, 3.5, { opacity: 0.85 })),
    [loop, place({ scale: "-1 1" }, loop)],
    ellipse(0, -27, 9, 7.5, outlined(radial([band.light, band.base]), band)),
  );
}

const lyingCoin = (x, y) => [
  path(
    `M${x - 19} ${y}v7a19 8 0 0 0 38 0v-7Z`,
    outlined(linear([gold.deep, gold.base, gold.deep], { x2: 1, y2: 0 }), gold, 2),
  ),
  ellipse(x, y, 19, 8, outlined(linear([gold.light, gold.base]), gold, 2)),
  ellipse(x, y, 11, 4, stroke(gold.deep, 1.5)),
];

/** Stacks of coins, each given as [x, y of its foot, coins], behind one that stands on its edge. */
export const coinStacks = (size, stacks) =>
  sized(
    size,
    footShadow(0, 40, 100),
    stacks.map(([x, y, count]) => times(count, (i) => lyingCoin(x + (i % 2) * 1.5, y - 8 * i))),
    place({ x: 15, y: 21, rotate: 12 }, coin(44)),
    sparkle(32, -6, 18),
  );

const looseCoins = (spots, size) => spots.map(([x, y]) => place({ x, y, rotate: x }, coin(size)));

export const coinSack = (size) =>
  sized(
    size,
    footShadow(0, 42, 100),
    looseCoins(
      [
        [-13, -30],
        [13, -31],
        [0, -36],
      ],
      26,
    ),
    path(
      "M-17-12L-30-29Q-15-22 0-26Q15-22 30-29L17-12C48 6 50 43 0 43S-48 6-17-12Z",
      outlined(radial([grape.light, grape.base, grape.deep], { cx: 0.35, cy: 0.45, r: 0.7 }), grape),
    ),
    box(42, 8, 4, outlined(gold.base, gold, 2), -12),
    place({ y: 17 }, coin(36)),
    looseCoins(
      [
        [35, 34],
        [-36, 36],
      ],
      22,
    ),
  );

export const coinChest = (size) =>
  sized(
    size,
    footShadow(0, 43, 108),
    path("M-40 0L-44-28Q-44-44-28-44H28Q44-44 44-28L40 0Z", outlined(linear([gold.light, gold.deep]), gold, 2)),
    path("M-33 0L-37-27Q-37-37-26-37H26Q37-37 37-27L33 0Z", linear([berry.edge, berry.deep])),
    looseCoins(
      [
        [-8, -22],
        [10, -20],
        [-22, -12],
        [24, -10],
        [1, -10],
        [-31, -1],
        [-12, -2],
        [14, -1],
        [32, 0],
      ],
      22,
    ),
    box(84, 40, 7, outlined(linear([berry.base, berry.deep]), berry, 2), 23),
    path("M-41 20H41M-41 32H41", stroke(berry.edge, 1, { opacity: 0.4 })),
    [
      [-36, 4, 10, 39],
      [26, 4, 10, 39],
      [-46, 1, 92, 10],
      [-9, 5, 18, 21],
    ].map((strap) => rect(...strap, 3.5, outlined(linear([gold.light, gold.base, gold.deep]), gold, 2))),
    [circle(0, 13.5, 3.2, gold.edge), path("M0 14V20", stroke(gold.edge, 3))],
    [sparkle(-26, -24, 16), sparkle(22, -28, 12)],
  );

const bomb = [
  path("M12-12L20-20", stroke(INDIGO, 15, { strokeLinecap: "square" })),
  circle(-4, 6, 25, {
    fill: radial(["#8486D8", "#3A3888", "#1D1B50"], { cx: 0.35, cy: 0.3, r: 0.75 }),
    stroke: INDIGO,
    strokeWidth: 2,
  }),
  path("M-21 2A18 18 0 0 1-9-11", stroke(SNOW, 4, { opacity: 0.85 })),
  path(starPath(28, -28, 15, 7, 7), outlined(gold.light, orange, 2)),
  circle(28, -28, 4.5, SNOW),
];

const powerUp = (taste, sign) => (size) => sized(size, drop(92, taste), place({ y: -3 }, sign));

/** Each power-up's token, as a function of its size. */
export const POWER_UPS = {
  row: powerUp(berry, glyph(GLYPHS.bothWays, 68, berry)),
  column: powerUp(mint, glyph(GLYPHS.bothWays, 66, mint, { rotate: 90 })),
  crush: powerUp(gold, sticker("hammer", 0, 1, 72)),
  swap: powerUp(grape, glyph(GLYPHS.exchange, 62, grape)),
  blast: powerUp(orange, bomb),
};

/** A sweet-shop spread of treasure for offers, about 400 wide. */
export const hoard = () => [
  place({ x: -135, y: 32, rotate: -10 }, gift(120, ice, berry)),
  place({ x: 140, y: 36 }, coinSack(115)),
  coinChest(195),
];
