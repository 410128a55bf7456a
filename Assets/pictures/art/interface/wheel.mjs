// The prize wheel, its lamps and its stand.
import { GOLD, SNOW } from "../../lib/palette.mjs";
import { circle, clipped, linear, path, place, polar, radial, stroke, times } from "../../lib/svg.mjs";
import { pillButton } from "./kit/buttons.mjs";
import { FLAVOURS, drop, headline, lettering, slab, well } from "./kit/candy.mjs";
import { footShadow, halo, sparkle, stripes } from "./kit/panels.mjs";
import { inSheet, picture } from "./kit/pictures.mjs";
import { POWER_UPS, coin, star } from "./kit/treasure.mjs";

const { berry, cream, gold, grape, ice, mint, ocean } = FLAVOURS;
const RADIUS = 246;
const RIM = 30;
const LAMPS = 16;

const powerUp = (draw) => ({ taste: cream, prize: place({ y: -178 }, draw(98)) });
const coins = (amount, taste) => ({
  taste,
  prize: [lettering(amount, 0, -202, 44, taste), place({ y: -144 }, coin(62))],
});

/** In the order in which they are paid as the angle of the spin grows. */
const PRIZES = [
  powerUp(POWER_UPS.row),
  coins(300, ocean),
  powerUp(POWER_UPS.column),
  coins(100, mint),
  powerUp(POWER_UPS.blast),
  coins(1000, berry),
  powerUp(POWER_UPS.crush),
  coins(500, grape),
];
const SLICE = 360 / PRIZES.length;

/** Clockwise spins of 159 to 203 degrees pay the first prize, so a spin of 181 must bring its middle to the top. */
const FIRST_PRIZE_SPIN = 181;
const bearingOf = (index) => -(FIRST_PRIZE_SPIN + index * SLICE);

function slice(radius, { light, base, deep }) {
  const [left, right] = [-SLICE / 2, SLICE / 2].map((bearing) => polar(0, 0, radius, bearing));
  const fill = radial(
    [
      [0.15, light],
      [0.75, base],
      [1, deep],
    ],
    { gradientUnits: "userSpaceOnUse", cx: 0, cy: 0, r: radius },
  );
  return path(`M0 0L${left}A${radius} ${radius} 0 0 1 ${right}Z`, fill);
}

const aroundTheWheel = (draw) => PRIZES.map((entry, index) => place({ rotate: bearingOf(index) }, draw(entry)));

export const miniatureWheel = (radius) => [
  circle(0, 0, radius, { fill: GOLD, stroke: gold.edge, strokeWidth: 2 }),
  aroundTheWheel(({ taste }) => slice(radius * 0.86, taste)),
  circle(0, 0, radius * 0.2, { fill: GOLD, stroke: gold.edge, strokeWidth: 2 }),
];

const wheel = [
  aroundTheWheel(({ taste }) => slice(RADIUS, taste)),
  aroundTheWheel(({ prize }) => [path(`M0 0L${polar(0, 0, RADIUS, SLICE / 2)}`, stroke(GOLD, 5)), prize]),
];

/** The rim, with every second lamp lit, starting from `firstLit`. */
function rim(firstLit) {
  const middle = RADIUS + RIM / 2 - 4;
  const lamp = (isLit) => [
    circle(0, 0, 9.5, {
      fill: isLit ? radial([SNOW, "#FFF7B0"]) : radial([berry.base, berry.deep]),
      stroke: gold.edge,
      strokeWidth: 2,
    }),
    isLit && halo(25, SNOW, 0.95),
  ];
  return [
    circle(0, 0, middle, stroke(gold.edge, RIM + 7)),
    circle(0, 0, middle, stroke(linear([gold.light, gold.base, gold.deep]), RIM)),
    circle(0, 0, middle + RIM / 2 - 3, stroke(SNOW, 2, { opacity: 0.55 })),
    times(LAMPS, (i) => place({ rotate: (360 * i) / LAMPS }, place({ y: -middle }, lamp(i % 2 === firstLit)))),
  ];
}

const pointer = [
  path("M-27-24L0-112L27-24Z", {
    ...stroke(berry.edge, 5),
    fill: linear(
      [
        [0.5, "#FF6E7F"],
        [0.5, "#DE2450"],
      ],
      { x2: 1, y2: 0 },
    ),
  }),
  circle(0, 0, 53, { fill: linear([gold.light, gold.deep]), stroke: gold.edge, strokeWidth: 3 }),
  drop(84, berry),
  place({ y: -3 }, star(56)),
];

const column = "M-70-150H70L128-30H-128Z";
const stand = [
  footShadow(0, 78, 440),
  path(column, { ...stroke(berry.edge, 4), fill: linear([berry.deep, berry.base]) }),
  clipped(path(column), place({ y: -90 }, stripes(260, 120, 56, { fill: SNOW, opacity: 0.85 }))),
  slab(370, 140, 60, ice),
  place({ y: 147 }, well(220, 64)), // Behind the price of a spin.
];

const spinButton = (name, taste) => pillButton(name, 290, 108, taste, lettering("SPIN", 0, -4, 56, taste));

export default [
  inSheet(
    "LevelScene",
    picture("slotcircle.png", 2 * RADIUS + 8, 2 * RADIUS + 8, wheel),
    picture("handler-1.png", 568, 568, rim(0)),
    picture("handler-2.png", 568, 568, rim(1)),
    picture("spinpointer.png", 116, 236, pointer),
  ),
  picture("spin-base.png", 440, 370, stand),
  spinButton("btn-spin.png", mint),
  spinButton("btn-spin-clicked.png", { ...mint, light: mint.base, base: "#45B93E" }),
  picture("lucky_spin_title.png", 600, 160, [
    headline("Lucky Spin", 0, 8, 84),
    sparkle(-258, -42, 38),
    sparkle(250, 58, 30),
    sparkle(70, -52, 24),
  ]),
];
