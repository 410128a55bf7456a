// The wordless story before the first level; "Data/tutorial.json" puts these pictures on its pages.
// The valley is full of sweets; thieves carry them off by night; the queen finds how to win them back;
// and the friends set out.
import { TONE, at, box, centred, downward, glow, line, oval, rod, rounded, solid } from "../../illustration/brush.mjs";
import { CUB } from "../../illustration/cub.mjs";
import { archOfSweets, distantRoad, friends, palaceGrounds } from "../../illustration/kingdom.mjs";
import {
  dayValley, hill, mountainRange, nightValley, screenPicture, sky, snowfall, stand, sunbeams, wash,
} from "../../illustration/landscape.mjs";
import { gingerbread, mouse, syrupMonster } from "../../illustration/obstacles.mjs";
import { cloud, cottage, fir, groundShadow, lollipop } from "../../illustration/props.mjs";
import { QUEEN } from "../../illustration/queen.mjs";
import { pose } from "../../illustration/rig.mjs";
import { SWEETS, sweet } from "../../illustration/sweets.mjs";
import { INDIGO } from "../../lib/palette.mjs";
import { join, polar, times } from "../../lib/svg.mjs";

/** A page has a drift in deep shade at its foot, where the prompt is written in white. */
const page = (name, ...drawing) =>
  screenPicture(`screen/${name}.jpg`, drawing, hill([965, 985, 990, 975, 955], "#4F7BE8", INDIGO));

const cutOut = (name, width, height, ...drawing) => centred(`screen/${name}.png`, width, height, drawing);
const couple = (name, queen, cub) => cutOut(name, 600, 460, at(0, 180, friends(queen, cub)));

const NIGHT_SNOW = ["#C9CFFB", "#6F7FD8"];
const flavours = Object.values(SWEETS);

/** Sweets dropped along the way, by rows of [x, y, scale]. */
const trail = (...places) =>
  places.map(([x, y, scale], i) => at(
    x,
    y,
    [groundShadow(55), at(0, -32, sweet(flavours[i % flavours.length]), { turn: i * 47 - 30 })],
    { scale },
  ));

function thieves() {
  const sack = "M-70-70C-130-20-140 100-70 116Q0 128 70 116C140 100 130-20 70-70Z";
  const loot = [[-50, -92], [52, -94], [-18, -128], [30, -140], [0, -88], [-66, -136]];
  return [
    at(0, 160, groundShadow(270)),
    at(20, -10, [
      loot.map(([x, y], i) => at(x, y, sweet(flavours[i]), { scale: 0.75, turn: i * 33 })),
      solid(sack, TONE.biscuit, 3),
      rod("M-78-66Q0-44 78-66", TONE.biscuit, 24, 3),
      at(
        48,
        10,
        [solid(box(-22, -20, 44, 40, 6), TONE.berry), line(box(-16, -14, 32, 28, 4), "#fff", 2, { strokeDasharray: "4 6" })],
        { turn: 12 },
      ),
    ]),
    at(-190, 60, gingerbread(), { scale: 1.9, turn: -14 }),
    at(
      190,
      105,
      [rod("M30 30Q62 34 52 0", TONE.blush, 4, 1), solid(oval(0, 30, 24, 20), TONE.slate, 2), at(0, -8, mouse(), { scale: 0.9 })],
      { scale: 1.45, turn: 8 },
    ),
    at(-20, 95, syrupMonster(), { scale: 1.9 }),
  ];
}

/** A thought: three alike in a row, and the thief lets go. */
function idea() {
  const puffs = times(12, (i) => polar(0, 0, 1, i * 30)).map(([x, y]) => oval(x * 215, y * 100 - 35, 68));
  const bubble = join(puffs, oval(0, -35, 220, 110));
  const arrow = rounded([[-30, -11], [0, -11], [0, -28], [34, 0], [0, 28], [0, 11], [-30, 11]], 4);
  return [
    [oval(-128, 208, 13), oval(-112, 166, 22), bubble].map((shape) => solid(shape, TONE.snow, 3)),
    solid(box(-215, -132, 290, 104, 30), TONE.night),
    [-162, -70, 22].map((x) => at(x, -80, sweet(SWEETS.red), { scale: 0.95 })),
    at(140, -80, [solid(oval(0, 0, 40), TONE.mint, 2), line("M-18 0-5 14 19-14", "#fff", 11)]),
    at(-140, 30, syrupMonster(), { turn: -20, scale: 0.9 }),
    line("M-178-6-102 68M-102-6-178 68", TONE.cherry[1], 10),
    at(-45, 32, solid(arrow, TONE.gold, 2)),
    [0, 2, 3, 5].map((flavour, i) => at(40 + i * 48, 34 - (i % 2) * 18, sweet(flavours[flavour]), { scale: 0.62, turn: i * 9 - 12 })),
  ];
}

export default [
  page("kingdom", dayValley(660, sunbeams(320, 480, 0.6)), palaceGrounds(), snowfall(60)),
  cutOut("sweets-arch", 640, 380, at(0, 170, archOfSweets(270, 0.95))),
  couple("friends-happy", pose(QUEEN, "happy", 0.14), pose(CUB, "Won", 0.14)),

  page(
    "night",
    nightValley(660),
    [glow(140, 190, 150, 150, "#FFF3B8", 0.5), solid(oval(140, 190, 52), TONE.cream)],
    palaceGrounds(NIGHT_SNOW),
    wash(downward([INDIGO, 0, 0.2], [INDIGO, 0.25, 0.5])),
    trail([330, 685, 0.22], [375, 715, 0.28], [440, 735, 0.34]),
  ),
  cutOut("thieves", 600, 440, thieves()),

  page(
    "morning",
    sky(660, "#6F7FC8", "#A9B4E6", "#F3D9EA"),
    stand([120, 150, 1.5, cloud("#A9B4E6")], [520, 260, 1.3, cloud("#A9B4E6")]),
    mountainRange(660, "#DDDDF5"),
    palaceGrounds(),
    wash("#8C9BE8", 0.3),
    snowfall(220),
  ),
  couple("friends-dismayed", pose(QUEEN, "idle", 0, { face: "startled" }), pose(CUB, "Failed", 0.1)),
  cutOut("idea", 640, 460, idea()),

  page(
    "road",
    dayValley(520, sunbeams(330, 380, 0.6), glow(330, 350, 150, 150, "#FFF3B8")),
    stand([130, 150, 0.9, cloud()], [420, 90, 0.55, cloud()]),
    hill([600, 580, 545, 520, 550], "#FFEFF7", "#D9B8F0"),
    hill([640, 670, 690, 660]),
    distantRoad(450, 528, -150),
    stand(
      [425, 508, 0.42, gingerbread()], [470, 505, 0.5, syrupMonster()], [512, 514, 0.34, mouse()],
      [90, 610, 0.6, fir(TONE.berry)], [175, 600, 0.5, lollipop(TONE.ice)], [580, 620, 0.65, fir(TONE.lilac)],
      [45, 740, 0.95, cottage()], [590, 780, 1.2, fir()],
    ),
    trail([385, 552, 0.18], [322, 580, 0.24], [345, 625, 0.3], [420, 665, 0.38], [470, 725, 0.46]),
    snowfall(60),
  ),
  couple("friends-setting-out", pose(QUEEN, "throw_star", 0), pose(CUB, "Happy", 0.4, { face: "keen" })),
];
