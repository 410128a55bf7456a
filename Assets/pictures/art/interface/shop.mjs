// The shop's front, its tabs and its rows.
import { INDIGO, SNOW } from "../../lib/palette.mjs";
import { circle, linear, path, place, stroke, times } from "../../lib/svg.mjs";
import { FLAVOURS, box, candy, fade, headline, lettering, slab, well } from "./kit/candy.mjs";
import { card } from "./kit/panels.mjs";
import { WINDOW, inSheet, picture } from "./kit/pictures.mjs";
import { POWER_UPS, coinChest, coinSack, coinStacks, gift } from "./kit/treasure.mjs";

const { berry, gold, ice, ocean } = FLAVOURS;
const TAB_BUTTON = [176, 148];

const PACKS = { caption: "Packs", sign: gift(68) };
const BOOSTERS = { caption: "Boosters", sign: POWER_UPS.crush(68) };
const COINS = {
  caption: "Coins",
  sign: coinStacks(72, [
    [-20, 24, 4],
    [8, 4, 5],
  ]),
};

/** A tab is drawn at `x`. The buttons stand staggered about the strip's centre, and their drawings make up for it. */
const TABS = [
  { ...PACKS, name: "btn-package-active.png", x: -158, button: { x: -154, y: -2 } },
  { ...BOOSTERS, name: "btn-booster-active.png", x: 0, button: { x: 16, y: -20 } },
  { ...COINS, name: "btn-coin-active.png", x: 158, button: { x: 163, y: 10 } },
];
/** No coins are sold during a contest, and the other two tabs share the strip. */
const CONTEST_TABS = [
  { ...PACKS, name: "btn-package-contest.png", x: -120, button: { x: -128, y: 11 }, width: 220 },
  { ...BOOSTERS, name: "btn-booster-contest.png", x: 120, button: { x: 128, y: 11 }, width: 220 },
];

const tabFace = ({ caption, sign, width = 142 }, taste) => [
  candy(width, 112, taste, 28),
  place({ y: -16 }, sign),
  lettering(caption, 0, 29, 22, taste),
];

/** The chosen tab's button turns transparent and uncovers the lit tab that is painted on the strip. */
const unlitTab = (size) => (tab) =>
  picture(tab.name, ...size, place({ x: tab.x - tab.button.x, y: -4 - tab.button.y }, tabFace(tab, ocean)));

function awning(width, depth) {
  const count = 9;
  const step = width / count;
  const flap = (i, style) => path(`M${i * step - width / 2} 0v${depth - 22}a${step / 2} 22 0 0 0 ${step} 0V0Z`, style);
  return [
    place(
      { y: 5 },
      times(count, (i) => flap(i, { fill: INDIGO, opacity: 0.25 })),
    ),
    times(count, (i) => flap(i, linear(i % 2 ? ["#D5E6F7", SNOW] : [berry.deep, berry.base]))),
    box(width, 14, 0, fade(INDIGO, 0.3, 0), 7),
  ];
}

/** Reaches from the tabs, at its centre, to the top of the window. */
const shopFront = (tabs) => (width, height) => [
  place({ y: -height / 2 }, awning(width, 52)),
  headline("Shop", 0, -166, 80),
  place({ y: -2 }, slab(516, 152, 46, ice), place({ y: -3 }, well(490, 126, 36))),
  tabs.map((tab) => place({ x: tab.x, y: -4 }, tabFace(tab, gold))),
];

const COIN_PACKS = [
  coinStacks(88, [[-14, 26, 3]]),
  coinStacks(92, [
    [8, 8, 5],
    [-22, 26, 4],
  ]),
  coinStacks(96, [
    [-4, 4, 6],
    [26, 14, 5],
    [-28, 26, 5],
  ]),
  coinSack(98),
  coinChest(98),
];

/** Slanted like the label that lies on it. */
const saleTag = place(
  { x: 5, y: -3, rotate: 24 },
  path("M-58 0L-44-16H46V16H-44Z", { ...stroke(berry.edge, 3), fill: linear([berry.base, berry.deep]) }),
  circle(-47, 0, 3.5, SNOW),
);

export default [
  picture("shop-tab.png", WINDOW.width, WINDOW.height / 2, shopFront(TABS)),
  picture("shop-tab-contest.png", WINDOW.width, WINDOW.height / 2, shopFront(CONTEST_TABS)),
  picture("frame-item.png", 140, 170, card(134, 162, ice)),
  inSheet(
    "Generic",
    TABS.map(unlitTab(TAB_BUTTON)),
    CONTEST_TABS.map(unlitTab([244, 148])),
    picture("btn-shop-transparent.png", ...TAB_BUTTON, ""),
    picture("cellBg.png", 580, 172, card(576, 164, ice, undefined, 34)),
    // The amount is written close on the right, so the coins keep to the left.
    COIN_PACKS.map((pack, i) => picture(`coin${i + 1}.png`, 144, 108, place({ x: -19 }, pack))),
    picture("saleoff-tag.png", 120, 84, saleTag),
  ),
];
