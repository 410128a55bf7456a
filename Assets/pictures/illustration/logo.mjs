// The game's name in iced candy letters on an arch, about the origin and some 590 units wide.
import { FROST, ICE, INDIGO } from "../lib/palette.mjs";
import { clipped, join, linear, polar, stroke, text, times } from "../lib/svg.mjs";
import { TONE, at, downward, fill, glint } from "./brush.mjs";
import { drips } from "./props.mjs";
import { crown } from "./queen.mjs";

const SIZE = 116;
const ARCH_RADIUS = 1000;

/** Each letter with its middle's distance from the word's middle, and its size against the others. */
const LETTERS = [
  ["V", -226, 1.3],
  ["a", -141, 1],
  ["n", -63, 1],
  ["t", 5, 1],
  ["o", 72, 1],
  ["r", 140, 1],
  ["e", 205, 1],
  ["l", 263, 1],
];

const word = (paint) =>
  LETTERS.map(([letter, along, size]) => {
    const turn = (along / ARCH_RADIUS) * (180 / Math.PI);
    return at(...polar(0, ARCH_RADIUS, ARCH_RADIUS, turn), paint((style) => text(letter, 0, 0, SIZE * size, style)), { turn });
  });

const outlined = (colour, width) => word((letter) => letter(stroke(colour, width, { fill: colour })));

export function logo() {
  const candy = linear([[0, "#FFC2DD"], [0.4, "#FF6FAA"], [1, "#E8247C"]], { gradientUnits: "userSpaceOnUse", y1: -45, y2: 48 });
  const icing = `M-70-90H70V-14${drips(140, 7, 11, 4)}Z`;
  return join(
    at(-230, -49, crown(), { turn: -12, scale: 1.1 }),
    times(4, (i) => at(0, 14 - i * 4, outlined(INDIGO, 40))),
    at(0, 7, outlined(ICE, 28)),
    outlined("#fff", 28),
    at(0, 4, outlined(TONE.berry[3], 9)),
    outlined(TONE.berry[3], 9),
    word((letter) => [
      letter(candy),
      clipped(letter(), at(0, 3, fill(icing, TONE.berry[2], 0.5)), fill(icing, downward("#fff", ["#fff", 1, 0.7], FROST))),
    ]),
    glint(-275, -8, 17),
    glint(118, -44, 13),
    glint(282, 70, 15),
  );
}
