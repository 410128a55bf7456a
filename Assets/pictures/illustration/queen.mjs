// The little ice queen: a lilac bob, a crystal crown, a gown iced like a cake and a candy-cane sceptre.
import { INDIGO } from "../lib/palette.mjs";
import { join } from "../lib/svg.mjs";
import { TONE, at, bothSides, fill, glint, glow, line, oval, rod, rounded, solid, within } from "./brush.mjs";
import { cheeks, eyes, mouth } from "./face.mjs";
import { iced, stripedRod, swirlDisc } from "./props.mjs";
import { blinkingAt, limb, looksOf, pairOfLimbs, swing } from "./rig.mjs";
import { SWEETS, sweet } from "./sweets.mjs";

const EDGE = 2;
const SHADED_HAIR = ["#C29BF7", "#A67CEA", "#7C54CC", TONE.lilac[3]];

const cape = [
  solid("M-26-142C-62-120-84-70-90-22Q0 2 90-22C84-70 62-120 26-142Z", ["#7E9BFF", "#4F62DB", "#3438A0", INDIGO], EDGE),
  rod("M-88-22Q0 2 88-22", TONE.snow, 11, EDGE),
];

function gown() {
  const skirt = "M-21-104C-52-94-70-56-72-24Q0 0 72-24C70-56 52-94 21-104Z";
  return [
    bothSides(solid(oval(17, -9, 14, 8), TONE.berry, EDGE)),
    solid(skirt, ["#FFD3E6", "#FF74AE", "#E03C88", TONE.berry[3]], EDGE),
    within(skirt, bothSides(line("M10-90Q22-50 22-8M24-90Q50-60 52-12", TONE.berry[2], 2.5, { opacity: 0.45 }))),
    iced(skirt, { y: -68, width: 140, count: 7, depth: 21, tone: TONE.frost, seed: 5 }),
    [[-34, -76], [0, -72], [33, -78], [-15, -88], [17, -88]].map(([x, y]) => glint(x, y, 5.5)),
    [-6, 6, -5, 5, -4, 4, -3, 3, -2, 2, -1, 1, 0].map((i) => solid(oval(i * 11.2, -13 - i * i * 0.33, 7.5), TONE.snow, 1.2)),
  ];
}

const bodice = [
  solid("M-23-144H23Q27-122 21-100Q0-92-21-100Q-27-122-23-144Z", TONE.ice, EDGE),
  rod("M-21-102Q0-95 21-102", TONE.gold, 7, 1.3),
  [-24, 24, -12, 12, 0].map((x) => solid(oval(x, -137 - (x * x) / 90, 9.5), TONE.snow, 1.2)),
  at(0, -122, solid(SWEETS.red.outline, TONE.berry, 5), { scale: 0.2 }),
];

const arm = [
  rod("M27-130 50-106", TONE.skin, 12, 1.6),
  solid(oval(29, -130, 13), TONE.frost, EDGE),
  solid(oval(54, -102, 10), TONE.snow, 1.6),
];

const sceptre = [
  stripedRod("M54-72V-168C54-194 84-194 84-170", 9, TONE.cherry, 1.6),
  at(54, -150, [bothSides(solid("M0 0Q14-13 15 0Q14 13 0 0Z", TONE.mint, 1.2)), solid(oval(0, 0, 4.5), TONE.gold, 1.2)]),
];

const bob = solid(
  "M0-268C52-268 76-230 76-190C78-160 66-142 44-144H-44C-66-142-78-160-76-190C-76-230-52-268 0-268Z",
  SHADED_HAIR,
  EDGE,
);

const head = [
  solid("M0-250C40-250 58-222 58-192C58-160 30-144 0-144S-58-160-58-192C-58-222-40-250 0-250Z", TONE.skin, 1.5),
  cheeks(-171, 37, 11),
];

function face(look, lips) {
  const lashes = bothSides(line(look === "open" ? "M32-196 39-200M35-190 41-192" : "M35-184 40-187", INDIGO, 2.6));
  return [eyes(-187, 25, 11, look, "#35C0FD"), lashes, line("M-2-174Q0-172.5 2-174", TONE.skin[3], 1.6), mouth(-164, 9.5, lips)];
}

const fringe = [
  solid(
    "M0-268C50-268 72-232 70-196C70-176 66-160 54-150C56-170 54-192 46-208Q28-208 16-226Q16-214 20-207Q-2-208-14-228Q-24-208-47-206C-54-190-56-170-54-150C-66-160-70-176-70-196C-72-232-50-268 0-268Z",
    TONE.lilac, 1.6,
  ),
  line("M-50-228Q-42-246-24-251M32-246Q44-240 50-229", "#fff", 5, { opacity: 0.6 }),
  at(55, -213, [line(oval(0, 0, 10), TONE.berry[3], 2.5), swirlDisc(10, TONE.berry)]),
];

/** Her crown, standing on the origin. */
export function crown() {
  const point = (x, height, turn) =>
    at(x, -4, [
      solid(rounded([[-7, 0], [-11, -height * 0.62], [0, -height], [11, -height * 0.62], [7, 0]], 2), TONE.ice, 1.6),
      fill(rounded([[-6, 0], [-10, -height * 0.62], [0, -height + 2], [0, 0]]), "#fff", 0.55),
    ], { turn });
  return join(
    point(-25, 30, -24), point(25, 30, 24), point(-13, 38, -11), point(13, 38, 11), point(0, 52, 0),
    rod("M-30-3Q0 5 30-3", TONE.gold, 10, 1.6),
    solid(oval(0, 0, 6), TONE.berry, 1.2),
    glint(-6, -40, 8),
  );
}

const spell = [glow(70, -186, 34, 34, "#FFF3B8"), at(70, -186, sweet(SWEETS.yellow), { scale: 0.42 })];
const [leftArm, rightArm] = pairOfLimbs("Arm", [12, -147, 68, -88], arm);

export const QUEEN = {
  width: 220,
  height: 320,
  joints: {
    hips: ["root", 0, -100],
    cape: ["hips", 0, -140],
    chest: ["hips", 0, -100],
    skirt: ["hips", 0, -100],
    leftArm: ["chest", -28, -131],
    rightArm: ["chest", 28, -131],
    sceptre: ["rightArm", 54, -102],
    head: ["chest", 0, -146],
    crown: ["head", 0, -260],
  },
  parts: [
    limb("cape", "cape", [-100, -148, 100, 2], cape),
    limb("bob", "head", [-82, -274, 82, -138], bob),
    limb("gown", "skirt", [-80, -110, 80, 4], gown()),
    limb("bodice", "chest", [-38, -158, 38, -90], bodice),
    leftArm,
    limb("head", "head", [-62, -254, 62, -140], head),
    {
      name: "face",
      joint: "head",
      bounds: [-46, -206, 46, -148],
      looks: looksOf(
        {
          plain: ["open", "smile"],
          blink: ["shut", "smile"],
          glad: ["glad", "laugh"],
          keen: ["open", "laugh"],
          startled: ["open", "gasp"],
        },
        face,
      ),
    },
    limb("fringe", "head", [-76, -274, 76, -146], fringe),
    limb("crown", "crown", [-50, -322, 50, -248], at(0, -260, crown())),
    limb("sceptre", "sceptre", [34, -198, 94, -62], sceptre),
    rightArm,
    { name: "spell", joint: "sceptre", bounds: [34, -222, 106, -150], looks: { lit: spell } },
  ],
  animations: {
    idle: {
      duration: 3.2,
      moves: {
        chest: { shift: swing([0, 0], [0, 2.5], 2), turn: swing(-1.5, 1.5) },
        head: { turn: swing(-4, 4) },
        skirt: { turn: swing(1.5, -1.5) },
        cape: { scale: swing([1, 1], [1.06, 0.99], 2) },
        leftArm: { turn: swing(0, 12, 2) },
        rightArm: { turn: swing(-14, -22) },
        sceptre: { turn: swing(32, 44) },
      },
      looks: { face: blinkingAt(0.6), spell: [[0, null]] },
    },
    happy: {
      duration: 1.3,
      moves: {
        root: { shift: swing([0, 0], [0, -26], 2), scale: [[1, 1], [0.96, 1.04], [1.07, 0.92], [0.96, 1.04], [1, 1]] },
        head: { turn: [-4, 9, 0, -9, -4] },
        crown: { shift: swing([0, 0], [0, -10], 2) },
        skirt: { scale: swing([1, 1], [1.14, 0.94], 2) },
        cape: { scale: swing([1, 1], [1.18, 0.9], 2) },
        leftArm: { turn: [0, 78, 45, 78, 0] },
        rightArm: { turn: [-14, -62, -40, -62, -14] },
        sceptre: { turn: [32, 86, 66, 86, 32] },
      },
      looks: { face: [[0, "glad"]], spell: [[0, null]] },
    },
    throw_star: {
      duration: 0.6,
      moves: {
        chest: { turn: [-5, 9, 4, -5] },
        head: { turn: [-5, 4, 3, -5] },
        skirt: { turn: [3, -4, -2, 3] },
        cape: { turn: [-3, 6, 2, -3] },
        leftArm: { turn: [10, 55, 35, 10] },
        rightArm: { turn: [-70, -22, -35, -70] },
        sceptre: { turn: [84, 72, 72, 84] },
      },
      looks: { face: [[0, "keen"]], spell: [[0, "lit"], [0.36, null], [0.8, "lit"]] },
    },
  },
};
