// The ground of the level map: islands of layer cake in a cold sea, and the road across them.
import { BERRY, INDIGO } from "../lib/palette.mjs";
import { join, polar, seededRandom, times } from "../lib/svg.mjs";
import {
  TONE, at, between, bothSides, box, downward, fill, glint, line, oval, rod, solid, spline, splineSegments, within,
} from "./brush.mjs";
import { stripedRod } from "./props.mjs";

/** An island's snowy top between two heights. Its coast has a bay at each [x, y, depth] of `bays`. */
export function coastline(top, bottom, seed, bays) {
  const roll = seededRandom(seed);
  const STEPS = 13;
  const side = (x, inward) =>
    times(STEPS, (i) => {
      const y = between(top + 120, bottom - 120, i / (STEPS - 1));
      const cut = bays.filter(([bayX]) => Math.abs(bayX - x) < 320).map(([, bayY, depth]) => depth * Math.exp(-(((y - bayY) / 120) ** 2)));
      return [x + inward * (roll(0, 16) + (i % 2) * 24 + Math.max(0, ...cut)), y];
    });
  const shore = (y, inward) => [[110, 38], [215, 14], [320, 0], [425, 8], [530, 42]].map(([x, dip]) => [x, y + inward * dip]);
  return [...shore(top, 1), ...side(628, -1), ...shore(bottom, -1).reverse(), ...side(12, 1).reverse()];
}

/** A slab of cake with the given coast: `layers` are the colours of its cliff from the top down. */
export function cakeIsland(coast, layers, [icing, icingShade]) {
  const top = spline(coast, true);
  const LAYER = 11;
  const sea = 14 + LAYER * layers.length;
  const cliff = layers.flatMap((colour, i) => times(3, (step) => at(0, 14 + LAYER * (i + (step + 1) / 3), fill(top, colour))));
  const roll = seededRandom(5);
  const runs = pointsAlong(coast, 21, true).map(([x, y]) => `M${x.toFixed(1)} ${y.toFixed(1)}v${roll(4, 24).toFixed(1)}`);
  return join(
    at(0, sea, [line(top, "#8BE6FF", 64, { opacity: 0.25 }), line(top, "#B8F2FF", 36, { opacity: 0.45 }), line(top, "#fff", 13)]),
    cliff.reverse(),
    at(0, 14, fill(top, icingShade)),
    line(join(runs), icingShade, 17),
    line(top, icingShade, 14),
    line(top, "#fff", 10),
    fill(top, icing),
  );
}

/** Points about `spacing` apart on the smooth line through `points`. */
export function pointsAlong(points, spacing, closed) {
  const found = [];
  for (const segment of splineSegments(points, closed)) {
    for (let t = 0; t < 1; t += 0.01) {
      const weights = [(1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3];
      const point = [0, 1].map((axis) => segment.reduce((sum, control, i) => sum + weights[i] * control[axis], 0));
      if (found.length === 0 || distance(point, found.at(-1)) >= spacing) found.push(point);
    }
  }
  return found;
}

export const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1]);

/** A biscuit road between two kerbs of candy cane. */
export function road(points) {
  const d = spline(points);
  return join(
    at(0, 7, line(d, "#5560C8", 76, { opacity: 0.22 })),
    at(0, 4, line(d, TONE.berry[2], 68)),
    line(d, "#fff", 68),
    line(d, BERRY, 68, { strokeDasharray: "15 15", strokeLinecap: "butt" }),
    line(d, TONE.biscuit[2], 53),
    at(0, 1.5, line(d, "#FFD892", 49)),
    at(0, 1.5, line(d, "#FFE5B0", 32)),
    line(d, "#fff", 8, { strokeDasharray: "0.1 24" }),
  );
}

/** A bridge of chocolate bars about its middle, running up the screen. */
export function bridge(length) {
  const half = length / 2;
  const PLANKS = 9;
  const plank = (i) => solid(box(-42, -half + (i * length) / PLANKS, 84, length / PLANKS - 2, 5), TONE.cocoa, 1);
  const post = (y) => at(45, y, [rod("M0 4V-20", TONE.biscuit, 11), solid(oval(0, -24, 10), TONE.mint), glint(-3, -27, 4)]);
  return join(
    fill(box(-36, -half + 20, 100, length - 14, 12), INDIGO, 0.22),
    times(PLANKS, plank),
    bothSides(stripedRod(`M45 ${-half - 10}Q56-14 45 ${half - 14}`, 9, TONE.cherry, 1), post(-half + 4), post(half)),
  );
}

/** A rounded outline that is not quite an oval. */
export function puddle(rx, ry, seed) {
  const roll = seededRandom(seed);
  return spline(times(8, (i) => polar(0, 0, roll(0.82, 1.08), i * 45)).map(([x, y]) => [x * rx, y * ry]), true);
}

/** A pool sunk into the snow. */
export function pool(rx, ry, tone, seed) {
  const water = puddle(rx, ry, seed);
  return join(
    line(water, "#fff", 16),
    fill(water, tone[2]),
    within(
      water,
      at(0, 8, fill(water, downward(tone[1], tone[0]))),
      line(`M${-rx * 0.5} 8l26-16M${-rx * 0.3} 14l44-28M${rx * 0.35} 14l18-11`, "#fff", 4, { opacity: 0.6 }),
    ),
  );
}

export function floe(size, seed) {
  const top = puddle(size, size * 0.5, seed);
  return join(
    at(0, 9, [line(top, "#B8F2FF", 14, { opacity: 0.55 }), fill(top, "#7CC4F5")]),
    at(0, 4, fill(top, "#9FD6FA")),
    fill(top, downward("#fff", "#E3F3FF")),
  );
}
