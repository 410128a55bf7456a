// The daily reward, the seven-day level challenge and the star challenge.
import { SNOW } from "../../lib/palette.mjs";
import { place } from "../../lib/svg.mjs";
import { FLAVOURS, box, headline, lettering, slab, well } from "./kit/candy.mjs";
import { card, halo, panel, ribbon, sparkle } from "./kit/panels.mjs";
import { inSheet, picture } from "./kit/pictures.mjs";
import { coinStacks, gift, star, sticker } from "./kit/treasure.mjs";

const { berry, cream, frozen, gold, grape, ice, ocean } = FLAVOURS;

// A day that has come is labelled in blue, a day still ahead in white.
const DAY_COME = [gold, ["#FFFDF0", "#FFEFAE"]];
const DAY_AHEAD = [ice, [ocean.light, ocean.base]];

/** The day's name stands three tenths of the height below the centre, so the margin keeps it clear of the prize. */
const dayTile = (name, look) => picture(name, 134, 164, place({ y: 8 }, card(130, 132, ...look, 22)));

const lastDayTile = (name, look, taste) =>
  picture(name, 416, 144, [
    card(410, 136, ...look, 22),
    halo(58, SNOW),
    lettering("7", -128, -5, 84, taste),
    place(
      { x: 124, y: -4 },
      coinStacks(96, [
        [-4, 4, 6],
        [26, 14, 5],
        [-28, 26, 5],
      ]),
    ),
  ]);

const challengeTitle = (name, word, emblem) =>
  picture(name, 600, 220, [
    [-1, 1].map((side) => [place({ x: side * 178, y: -44, rotate: side * 14 }, emblem), sparkle(side * 240, -72, 28)]),
    headline(word, 0, -42, 80),
    ribbon("Challenge", 54, 460, 78),
  ]);

export default [
  inSheet(
    "LevelScene",
    picture("daily-reward.png", 600, 620, [panel(540, -276, 302), ribbon("Daily reward", -256, 460, 74)]),
    dayTile("dailychallengeFrame.png", DAY_COME),
    dayTile("dailychallengeFrameOff.png", DAY_AHEAD),
    lastDayTile("dailychallengeReward7.png", DAY_COME, berry),
    lastDayTile("dailychallengeReward7-inactive.png", DAY_AHEAD, ocean),
    picture("ico-gift.png", 108, 108, gift(108)),
    picture("ico-biggift-unactive.png", 108, 108, gift(108, frozen, ice)),
    challengeTitle("star_mission.png", "Star", star(84)),
    picture("starmission-frame-reward.png", 380, 176, [
      card(374, 168, gold, [grape.base, grape.deep], 36),
      place({ x: -10, y: -2 }, halo(72, gold.light)),
    ]),
  ),
  challengeTitle("cookie_mission.png", "Level", sticker("cookie", 0, 0, 76)),
  picture(
    "cookiemission-frame-mission.png",
    430,
    148,
    slab(428, 142, 26, { ...cream, edge: ice.deep, deep: ice.base }),
  ),
  // Frost over a row, with a plate for the button or the word in its middle.
  picture("cookiemission-frame-mission-cover.png", 430, 148, [
    box(428, 142, 26, { fill: ice.base, opacity: 0.24 }),
    well(134, 48),
  ]),
  // Slanted like the label that lies on it.
  picture(
    "day.png",
    112,
    120,
    place({ x: -13, y: -12, rotate: -50 }, slab(94, 38, 12, { ...berry, light: berry.base, base: "#EB3F88" })),
  ),
];
