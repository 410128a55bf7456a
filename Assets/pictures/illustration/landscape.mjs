// Skies, hills and weather for the full-screen pictures, in the screen's own pixels.
import { join, linear, polar, seededRandom, times } from "../lib/svg.mjs";
import {
  TONE, at, between, bothSides, box, downward, fill, glint, line, outward, oval, rounded, spline,
} from "./brush.mjs";
import { crystals, fir, gumdrops, lollipop, mountain } from "./props.mjs";

export const SCREEN = { width: 640, height: 1136 };

export const screenPicture = (name, ...svg) => ({ name, ...SCREEN, svg });
export const wash = (paint, opacity) => fill(box(0, 0, SCREEN.width, SCREEN.height), paint, opacity);

/** A sky whose last colour is reached at the horizon. */
export const sky = (horizon, ...colours) => join(wash(colours.at(-1)), fill(box(0, 0, SCREEN.width, horizon), downward(...colours)));

/** Stands props by rows of [x, y, scale, drawing]. */
export const stand = (...rows) => rows.map(([x, y, scale, drawing]) => at(x, y, drawing, { scale }));

/** A snowy slope whose crest passes through the heights, spread evenly across the screen. */
export function hill(heights, top = "#FFFFFF", bottom = "#B5D6FA") {
  const crest = spline(heights.map((y, i) => [between(-20, SCREEN.width + 20, i / (heights.length - 1)), y]));
  const foot = Math.min(...heights) + 300;
  const paint = linear([top, bottom], { gradientUnits: "userSpaceOnUse", y1: foot - 300, y2: foot });
  return join(fill(`${crest}V${SCREEN.height}H-20Z`, paint), line(crest, "#fff", 3, { opacity: 0.7 }));
}

/** Peaks along the horizon, the farther ones lost in haze. */
export const mountainRange = (horizon, haze) =>
  join(
    stand([170, horizon, 1.25, mountain(TONE.lilac, 4)], [470, horizon, 1.4, mountain(TONE.lilac, 9)]),
    fill(box(0, horizon - 290, SCREEN.width, 290), downward([haze, 0], [haze, 0.85])),
    stand(
      [20, horizon + 10, 1.05, mountain(TONE.berry, 2)],
      [625, horizon + 10, 0.95, mountain(TONE.spearmint, 6)],
      [310, horizon + 10, 0.75, mountain(TONE.ice, 5)],
    ),
    fill(box(0, horizon - 130, SCREEN.width, 160), downward([haze, 0], [haze, 0.8])),
  );

function sprinkle(count, bottom, seed, draw) {
  const roll = seededRandom(seed);
  return times(count, () => draw(roll(0, SCREEN.width), roll(0, bottom), roll()));
}

export const snowfall = (count, seed = 3) =>
  sprinkle(
    count,
    SCREEN.height,
    seed,
    (x, y, size) => fill(oval(x, y, 2 + 5 * size ** 3), outward("#fff", ["#fff", 0.8], ["#fff", 0])),
  );

const starlight = (count, bottom) => sprinkle(count, bottom, 11, (x, y, size) => glint(x, y, 2 + 8 * size ** 3, "#FFF8DC"));

/** Curtains of northern light that hang around the height `y`. */
function aurora(y) {
  const curtain = (colour, drop, phase) =>
    times(161, (i) => {
      const hem = y + drop + 46 * Math.sin(i / 21 + phase) - i * 0.45;
      const height = 170 + 26 * Math.sin(i / 7 + phase) + 9 * Math.sin(i / 1.7);
      return fill(box(i * 4, hem - height, 4, height), downward([colour, 0], [colour, 0.5, 0.8], [colour, 0]));
    });
  return join(curtain("#FF8AD0", -50, 2.4), curtain("#6FFFD2", 40, 0.4));
}

export const sunbeams = (x, y, opacity) =>
  at(x, y, fill(
    join(times(14, (i) => rounded([[0, 0], polar(0, 0, 800, i * (360 / 14)), polar(0, 0, 800, i * (360 / 14) + 12)]))),
    outward(["#fff", opacity], ["#fff", 0]),
  ));

/** `sun` is what shines behind the mountains. */
export const dayValley = (horizon, ...sun) =>
  join(
    sky(horizon, "#2B8FE8", "#5CCDFD", "#C9F1FF", "#FFE3F1"),
    sun,
    mountainRange(horizon, "#EAF0FF"),
    hill([horizon - 25, horizon - 5, horizon + 5, horizon - 15, horizon - 35], "#F4F4FF", "#B9CDF7"),
  );

export const nightValley = (horizon) =>
  join(
    sky(horizon, "#1B1A58", "#34389C", "#5B74D6", "#C79AE8"),
    starlight(90, horizon - 150),
    aurora(horizon * 0.45),
    mountainRange(horizon, "#8F8FE6"),
    hill([horizon - 25, horizon - 5, horizon + 5, horizon - 15, horizon - 35], "#C5CBFA", "#6F7FD8"),
  );

/** The near ground that frames a screen from its two lower corners. */
export const foreground = (top = "#FFFFFF", bottom = "#B5D6FA") =>
  join(
    at(320, 0, bothSides(fill("M130 1136C170 1060 250 1010 320 1005V1136Z", downward(top, bottom)))),
    stand(
      [28, 1050, 1.9, fir()], [615, 1040, 1.7, lollipop()], [560, 1075, 1.15, lollipop(TONE.ice)],
      [100, 1095, 1.1, gumdrops(TONE.berry, TONE.lemon)], [612, 1120, 1.1, crystals(TONE.lilac)],
    ),
  );
