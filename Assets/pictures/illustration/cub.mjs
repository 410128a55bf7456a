// The queen's companion: a round polar-bear cub in a striped scarf.
import { CREAM } from "../lib/palette.mjs";
import { TONE, at, bothSides, downward, fill, glow, line, oval, rod, solid } from "./brush.mjs";
import { brows, cheeks, eyes, mouth } from "./face.mjs";
import { blinkingAt, limb, looksOf, pairOfLimbs, swing } from "./rig.mjs";

const EDGE = 2;
const FUR = ["#FFFFFF", "#FBFDFF", "#B9CFF3", "#4F5FA8"];

const foot = [
  solid(oval(29, -17, 23, 15), FUR, EDGE),
  line("M30-4V-10M40-6V-12", FUR[3], 1.8, { opacity: 0.6 }),
];

const belly = [
  solid("M0-136C40-136 57-92 57-60C57-26 32-14 0-14S-57-26-57-60C-57-92-40-136 0-136Z", FUR, EDGE),
  glow(0, -56, 36, 32, "#FFE6F1"),
];

const foreleg = [
  solid("M34-116C54-120 74-88 72-70C70-54 50-54 45-68C40-80 24-108 34-116Z", FUR, EDGE),
  fill(oval(59, -70, 6, 7), "#FFA9CB"),
];

const ear = [solid(oval(47, -214, 20), FUR, EDGE), fill(oval(47, -214, 11.5), downward("#F79FC8", "#FFD3E6"))];

const head = [
  solid(
    "M-8-225Q-6-236 2-237Q0-230 4-226Q8-232 14-232Q11-228 12-224C46-220 68-196 68-168C68-132 36-116 0-116S-68-132-68-168C-68-198-44-222-8-225Z",
    FUR,
    EDGE,
  ),
  cheeks(-149, 44, 12),
  fill(oval(0, -148, 26, 21), downward("#fff", "#FFEEDD")),
];

function face(look, lips, slant) {
  return [
    eyes(-174, 29, 9.5, look),
    brows(-194, 30, 7.5, slant, FUR[3]),
    line("M0-156V-145", "#7A2150", 2.4),
    mouth(-146, 11, lips),
    solid("M-10-163Q0-168 10-163Q11-155 0-151Q-11-155-10-163Z", TONE.night),
    fill(oval(-3, -162, 3.5, 1.6), "#fff", 0.8),
  ];
}

const knitted = (d, width) =>
  [
    rod(d, TONE.berry, width, EDGE),
    line(d, CREAM, width, { strokeDasharray: "5 14", strokeDashoffset: -8, strokeLinecap: "butt", opacity: 0.9 }),
  ];

const teardrop = solid("M0-9Q9 4 5 8Q0 12-5 8Q-9 4 0-9Z", TONE.ice, 1);

const DRY = [[0, null]];

export const CUB = {
  width: 160,
  height: 240,
  joints: {
    body: ["root", 0, -20],
    leftFoot: ["root", -22, -26],
    rightFoot: ["root", 22, -26],
    leftArm: ["body", -41, -106],
    rightArm: ["body", 41, -106],
    scarfEnd: ["body", 22, -112],
    head: ["body", 0, -122],
    leftEar: ["head", -38, -202],
    rightEar: ["head", 38, -202],
    tears: ["head", 0, -156],
  },
  parts: [
    ...pairOfLimbs("Foot", [2, -36, 56, 2], foot),
    limb("belly", "body", [-62, -140, 62, -10], belly),
    ...pairOfLimbs("Arm", [26, -122, 78, -52], foreleg),
    limb("scarfEnd", "scarfEnd", [8, -126, 44, -54], knitted("M22-112Q28-92 27-69", 19)),
    limb("scarf", "body", [-56, -138, 56, -96], knitted("M-42-123Q0-98 42-123", 20)),
    ...pairOfLimbs("Ear", [23, -238, 71, -190], ear),
    limb("head", "head", [-72, -242, 72, -112], head),
    {
      name: "face",
      joint: "head",
      bounds: [-44, -204, 44, -128],
      looks: looksOf(
        {
          plain: ["open", "smile", -2], blink: ["shut", "smile", -2], glad: ["glad", "laugh", -4],
          keen: ["open", "laugh", -4], sad: ["open", "sad", -28], sobbing: ["shut", "gasp", -28],
        },
        face,
      ),
    },
    { name: "tears", joint: "tears", bounds: [-48, -168, 48, -142], looks: { falling: bothSides(at(37, -156, teardrop)) } },
  ],
  animations: {
    Normal: {
      duration: 2.8,
      moves: {
        body: { scale: swing([1, 1], [1.025, 0.975], 2) },
        head: { turn: swing(4, -5) },
        leftArm: { turn: swing(0, 9, 2) },
        rightArm: { turn: swing(0, -9, 2) },
        scarfEnd: { turn: swing(4, -8, 2) },
        rightEar: { turn: [0, 0, 0, 16, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0] },
      },
      looks: { face: blinkingAt(0.75), tears: DRY },
    },
    Happy: {
      duration: 1,
      moves: {
        root: { shift: [[0, 0], [0, 0], [0, -34], [0, 0], [0, 0]], scale: [[1, 1], [1.1, 0.88], [0.95, 1.06], [1.08, 0.92], [1, 1]] },
        head: { turn: [4, 0, -8, 0, 4] },
        leftArm: { turn: [0, -15, 100, 40, 0] },
        rightArm: { turn: [0, 15, -100, -40, 0] },
        leftFoot: { turn: [0, 0, 28, 0, 0] },
        rightFoot: { turn: [0, 0, -28, 0, 0] },
        scarfEnd: { turn: [4, 4, -40, 10, 4] },
      },
      looks: { face: [[0, "glad"]], tears: DRY },
    },
    Won: {
      duration: 1.2,
      moves: {
        root: { turn: [0, -8, 0, 8, 0], shift: swing([0, 0], [0, -18], 2), scale: swing([1.05, 0.95], [0.98, 1.02], 2) },
        head: { turn: [0, -7, 0, 7, 0] },
        leftArm: { turn: swing(65, 100, 2) },
        rightArm: { turn: swing(-65, -100, 2) },
        leftFoot: { turn: [0, 0, 0, 38, 0] },
        rightFoot: { turn: [0, -38, 0, 0, 0] },
        leftEar: { turn: swing(-10, 8, 2) },
        rightEar: { turn: swing(10, -8, 2) },
        scarfEnd: { turn: [0, -35, 0, 25, 0] },
      },
      looks: { face: [[0, "keen"], [0.5, "glad"]], tears: DRY },
    },
    Failed: {
      duration: 2.4,
      moves: {
        body: { scale: swing([1.04, 0.93], [1.02, 0.96], 4) },
        head: { turn: swing(9, -4), shift: swing([0, 9], [0, 5], 4) },
        leftArm: { turn: swing(-32, -24, 2) },
        rightArm: { turn: swing(32, 24, 2) },
        leftEar: { turn: swing(-38, -30), shift: swing([-4, 8], [-3, 6]) },
        rightEar: { turn: swing(38, 30), shift: swing([4, 8], [3, 6]) },
        tears: { shift: swing([0, 0], [0, 30], 2) },
      },
      looks: {
        face: [[0, "sad"], [0.5, "sobbing"], [0.85, "sad"]],
        tears: [[0, "falling"], [0.25, null], [0.5, "falling"], [0.75, null]],
      },
    },
  },
};
