// The features that every creature shares, so that they look like one family.
import { BERRY, INDIGO } from "../lib/palette.mjs";
import { join } from "../lib/svg.mjs";
import { at, bothSides, downward, fill, glow, line, oval, within } from "./brush.mjs";

const openEye = (iris) =>
  join(
    fill(oval(0, 0, 1, 1.25), INDIGO),
    fill(oval(0, 0.2, 0.78, 0.92), downward([iris, 0, 0.3], iris)),
    fill(oval(-0.3, -0.45, 0.4), "#fff"),
    fill(oval(0.38, 0.5, 0.18), "#fff"),
  );

const EYES = {
  open: openEye,
  shut: () => line("M-1 .2Q0 1 1 .2", INDIGO, 0.4),
  glad: () => line("M-1 .5Q0-1.1 1 .5", INDIGO, 0.46),
};

/** A pair of eyes `apart` from the middle; `look` is open, shut or glad. */
export const eyes = (y, apart, size, look = "open", iris = "#45A6FD") =>
  join([-apart, apart].map((x) => at(x, y, EYES[look](iris), { scale: size })));

export const cheeks = (y, apart, size) => bothSides(glow(apart, y, size * 1.3, size, BERRY, 0.7));

/** Eyebrows; a positive `slant` frowns and a negative one worries. */
export const brows = (y, apart, size, slant, colour = INDIGO) =>
  bothSides(at(apart, y, line("M-1 0Q0-.35 1 0", colour, 0.36), { scale: size, turn: -slant }));

const LAUGH = "M-1-.2Q0 .05 1-.2C1 1.5-1 1.5-1-.2Z";
const MOUTHS = {
  smile: line("M-.9 0Q0 .95 .9 0", "#7A2150", 0.28),
  laugh: join(fill(LAUGH, "#7A2150"), within(LAUGH, fill(oval(0, 1.05, 0.7, 0.55), "#FF7FA8"))),
  sad: line("M-.7 .6Q0-.2 .7 .6", "#7A2150", 0.28),
  gasp: fill(oval(0, 0.4, 0.5, 0.65), "#7A2150"),
};

/** `shape` is smile, laugh, sad or gasp. */
export const mouth = (y, size, shape) => at(0, y, MOUTHS[shape], { scale: size });
