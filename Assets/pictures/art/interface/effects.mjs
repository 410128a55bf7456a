// Light on the board: the selection, bursts, and the beams of row and column specials.
import { FROST, GOLD, ICE, SNOW } from "../../lib/palette.mjs";
import { blur, circle, place, radial, stroke, times } from "../../lib/svg.mjs";
import { box } from "./kit/candy.mjs";
import { halo, rays, sparkle } from "./kit/panels.mjs";
import { inSheet, picture } from "./kit/pictures.mjs";
import { star } from "./kit/treasure.mjs";

/** Stretches a round drawing. */
const stretched = (x, y, ...drawing) => place({ scale: `${x} ${y}` }, drawing);

export default [
  inSheet(
    "Gameplay",
    picture("highlight_on_select.png", 78, 78, [
      box(62, 62, 16, stroke(GOLD, 7, { filter: blur(2.5) })),
      box(62, 62, 16, stroke(SNOW, 3.5)),
    ]),
    picture("nm_006.png", 104, 104, [
      circle(
        0,
        0,
        42,
        radial([
          [0, SNOW, 0.7],
          [0.55, FROST, 0.1],
          [0.88, SNOW, 0.85],
          [1, ICE, 0],
        ]),
      ),
      times(8, (i) =>
        place({ rotate: 45 * i + 10 }, sparkle(0, i % 2 ? -30 : -41, i % 2 ? 13 : 21, i % 2 ? "#FFF08A" : SNOW)),
      ),
    ]),
    picture("snowGlow.png", 480, 480, [halo(240, SNOW), rays(240, 8, GOLD, 1), star(300)]),
  ),
  // The flash is stretched eightfold along its line, and the bolt flies both ways, so both are symmetrical.
  picture("rc_006.png", 150, 30, stretched(5, 1, halo(15, ICE), stretched(1, 0.55, halo(15, SNOW), halo(12, SNOW)))),
  picture("m3-1.png", 140, 76, [stretched(1.85, 1, halo(38, ICE), halo(26, SNOW), sparkle(0, 0, 74))]),
  picture("streak.png", 64, 64, [halo(32, FROST), halo(22, SNOW)]),
];
