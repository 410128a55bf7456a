// The animals that live on the level map, and its drifting cloud. The map shows them at half size; the
// first frames also stand in for friends who have no picture. `beat` runs from -1 to 1 and back.
import {
  TONE, at, bothSides, box, centred, fill, glow, line, oval, rod, rounded, scaled, solid, starPoints,
} from "../../illustration/brush.mjs";
import { CUB } from "../../illustration/cub.mjs";
import { cheeks, eyes, mouth } from "../../illustration/face.mjs";
import { cloud, swirlDisc } from "../../illustration/props.mjs";
import { pose } from "../../illustration/rig.mjs";

const EDGE = 2.4;
const hinged = (x, y, turn, drawing) => at(x, y, drawing, { turn });

function penguin(beat) {
  const flipper = solid("M0-8C22-6 36 22 32 40C14 36-4 14 0-8Z", TONE.night, EDGE);
  return hinged(0, 76, beat * 7, at(0, -76, [
    bothSides(solid(oval(22, 74, 20, 9), TONE.orange, EDGE), hinged(42, -4, -28 - beat * 24, flipper)),
    solid("M0-66C40-66 54-20 54 24C54 60 30 74 0 74S-54 60-54 24C-54-20-40-66 0-66Z", TONE.night, EDGE),
    solid("M0-28C10-50 38-44 36-10C46 20 44 66 0 66S-46 20-36-10C-38-44-10-50 0-28Z", TONE.snow),
    eyes(-18, 18, 7),
    cheeks(-2, 28, 8),
    solid("M-11-9Q0-15 11-9Q6 4 0 5Q-6 4-11-9Z", TONE.orange, 1.2),
    solid("M-34-52C-30-86 30-86 34-52Z", TONE.mint, EDGE),
    rod("M-34-50Q0-60 34-50", TONE.cream, 11, 1.6),
    solid(oval(beat * 4, -82, 10), TONE.cream, 1.6),
  ]));
}

const seal = (beat) => [
  hinged(52, 52, beat * 14, solid("M-8 6C4-10 2-26 14-38Q22-26 20-18Q32-24 42-18C34 0 20 16-8 18Z", TONE.slate, EDGE)),
  solid("M-16-34C22-34 26 6 40 26C52 40 68 46 62 60C54 76-58 80-62 50C-66 20-62-34-16-34Z", TONE.slate, EDGE),
  glow(-24, 42, 30, 30, "#fff"),
  at(-20, 0, [
    bothSides(hinged(26, 52, beat * 10, solid("M-8-4C8-8 26 8 30 20C14 26-8 18-8-4Z", TONE.slate, EDGE))),
    eyes(-8, 18, 6.5, beat > 0 ? "glad" : "open"),
    cheeks(6, 28, 7),
    bothSides(fill(oval(7, 8, 9, 7), "#fff"), line("M16 7 36 3M16 11 35 14", TONE.slate[3], 1.4)),
    solid(oval(0, 2, 6, 4.5), TONE.night),
    at(0, -66 - beat * 11, [line(oval(0, 0, 20), TONE.berry[3], 4), swirlDisc(20, TONE.berry)], { turn: beat * 20 }),
  ]),
];

const bear = (beat) => at(0, 84, pose(CUB, "Won", 0.5 + beat * 0.15), { scale: 0.68 });

function yeti(beat) {
  const fleece = ["#FFFFFF", "#EFE6FF", "#BCA6F0", TONE.lilac[3]];
  const shaggy = rounded(starPoints(15, 72, 56).map(([x, y]) => [x * 0.88, y + 2]), 11);
  const arm = (turn) => hinged(46, 6, turn, [rod("M0 0H28", fleece, 24, EDGE), solid(oval(34, 0, 11), TONE.ice, 1.6)]);
  return at(0, -Math.abs(beat) * 4, [
    bothSides(solid(oval(25, 72, 21, 11), TONE.ice, EDGE), solid("M24-52Q44-56 46-80Q62-56 42-36Z", TONE.gold, EDGE)),
    scaled([-1, 1], arm(48)),
    arm(-34 + beat * 24),
    solid(shaggy, fleece, EDGE),
    solid(box(-36, -38, 72, 58, 28), TONE.frost, 1.4),
    eyes(-16, 16, 6.5),
    cheeks(-1, 25, 7),
    mouth(0, 12, "laugh"),
  ]);
}

const frames = (prefix, draw, beats) =>
  beats.map((beat, i) => ({
    ...centred(`${prefix}${i + 1}.png`, 200, 200, draw(beat), 0.93),
    sheet: "LevelScene",
    file: true,
  }));

export default [
  frames("p", penguin, [0, 1, 0, -1]),
  frames("s", seal, [0, 1, -1]),
  frames("pb", bear, [0, 1, -1]),
  frames("y", yeti, [0, 1, 0, -1]),
  { ...centred("c1.png", 440, 220, at(0, 10, cloud(), { opacity: 0.88 }), 2), sheet: "LevelScene", file: true },
];
