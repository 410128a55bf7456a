// What the example services file offers for download: its two packs, and five made-up games.
import fs from "node:fs";
import { SNOW } from "../../lib/palette.mjs";
import { place } from "../../lib/svg.mjs";
import { medallion } from "./kit/buttons.mjs";
import { FLAVOURS, headline, lettering } from "./kit/candy.mjs";
import { card, halo, panel, ribbon, stageFilling } from "./kit/panels.mjs";
import { picture } from "./kit/pictures.mjs";
import { POWER_UPS, coin, coinChest, gift, heart, hoard, sticker } from "./kit/treasure.mjs";

const { berry, gold, grape, ice, mint, ocean, orange } = FLAVOURS;
const { remote } = JSON.parse(fs.readFileSync(new URL("../../../../Resources/Example/services.json", import.meta.url)));

/** Lies beside the services file, under the name that the remote value gives. */
const download = (key, ...rest) => picture(`Example/${remote[key]}`, ...rest);

/** A row of goods, each with the amount that its remote value grants. */
const goods = (y, pitch, size, items) =>
  items.map(([draw, key], i) =>
    place(
      { x: (i - (items.length - 1) / 2) * pitch, y },
      draw(size),
      lettering(remote[key], 0, size * 0.56, size * 0.42, ocean),
    ),
  );

const stage = (title) => [panel(580, -366, 316, { filling: stageFilling(-150) }), ribbon(title, -356, 420, 72)];

const hamper = [
  stage("Gift hamper"),
  place({ y: -176, scale: 0.82 }, hoard()),
  goods(-6, 200, 88, [
    [coin, "promo_level_screen_coins"],
    [heart, "promo_level_screen_hearts"],
  ]),
  goods(144, 122, 92, [
    [POWER_UPS.row, "promo_level_screen_KeyOfHorizontalLineCrush"],
    [POWER_UPS.column, "promo_level_screen_KeyOfVerticalLineCrush"],
    [POWER_UPS.swap, "promo_level_screen_KeyOfCandySwap"],
    [POWER_UPS.crush, "promo_level_screen_KeyOfCandyCrush"],
  ]),
];

const flashSale = [
  stage("Flash sale"),
  place({ y: -150 }, halo(170, SNOW), coinChest(230)),
  sticker("high-voltage", -186, -160, 120),
  sticker("high-voltage", 186, -160, 120),
  headline("Today only!", 0, 14, 58),
  goods(134, 220, 100, [
    [coin, "promo_mega_offer_coins"],
    [heart, "promo_mega_offer_hearts"],
  ]),
];

const GAMES = [
  { title: "Penguin Post", hero: "penguin", prop: "love-letter", taste: ocean },
  { title: "Otter Orchard", hero: "otter", prop: "red-apple", taste: mint },
  { title: "Moon Muffins", hero: "crescent-moon", prop: "cupcake", taste: grape },
  { title: "Hedgehog Tea", hero: "hedgehog", prop: "teapot", taste: berry },
  { title: "Snail Rally", hero: "snail", prop: "chequered-flag", taste: orange },
];

/** The download button covers the middle of the lower half. */
const gameTile = ({ title, hero, prop, taste }) => [
  card(474, 274, ice, [taste.light, taste.deep], 40),
  place({ y: -10 }, halo(120, SNOW, 0.7)),
  lettering(title, 0, -96, 48, taste),
  sticker(hero, -62, -14, 112),
  sticker(prop, 66, -12, 96),
];

export default [
  download("promo_level_screen_icon", 112, 116, [
    medallion(104, grape),
    place({ y: -10 }, gift(66)),
    lettering("SALE", 0, 36, 26, gold),
  ]),
  download("promo_level_screen_image", 600, 820, hamper),
  download("promo_mega_offer_image", 600, 820, flashSale),
  GAMES.map((game, i) => download(`more_games_${i}_image`, 480, 284, gameTile(game))),
];
