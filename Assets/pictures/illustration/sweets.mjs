// The six sweets that are matched, and the special pieces made from them. Each is drawn about the
// origin, within 50 units of it.
import { FROST, GOLD, INDIGO } from "../lib/palette.mjs";
import { join, polar, times } from "../lib/svg.mjs";
import {
  TONE, at, blurred, box, downward, faded, fill, glint, glow, line, lit, outward, oval, rod, rounded, scaled, solid,
  starPoints, turned, within,
} from "./brush.mjs";

/** The side of a cell of the board, in pixels. */
export const CELL = 65;

const shine = (d, opacity = 0.95) => fill(d, downward(["#fff", opacity], ["#fff", opacity * 0.25]));
const spot = (x, y, rx, ry, turn) => at(x, y, fill(oval(0, 0, rx, ry), "#fff", 0.95), { turn });

/** Boiled sugar: dark at the rim, lit from within at the bottom, on a soft shadow. */
export function glossy(outline, tone, ...surface) {
  const [light, , shade, edge] = tone;
  return join(
    blurred(1.6, at(0, 4, fill(outline, "#120F45", 0.55))),
    solid(outline, tone, 2.2),
    within(
      outline,
      blurred(3, at(-1, -3, line(outline, shade, 11))),
      glow(6, 27, 28, 13, light, 0.75),
      surface,
      blurred(1, at(-1, -2.5, line(outline, edge, 3, { opacity: 0.35 }))),
      blurred(0.7, at(1.2, 2.6, line(outline, "#fff", 2, { opacity: 0.4 }))),
    ),
  );
}

/** Flat faces between an outline's corners and a smaller table, each as bright as it faces the light. */
function facets(corners, table, [light, , shade]) {
  return corners.map((corner, i) => {
    const next = (i + 1) % corners.length;
    const [x, y] = corner.map((value, axis) => value + corners[next][axis]);
    const facing = -(0.5 * x + 0.87 * y) / Math.hypot(x, y);
    return fill(rounded([corner, corners[next], table[next], table[i]]), facing > 0 ? light : shade, Math.abs(facing) * 0.75);
  });
}

function cutSweet(corners, tone, { rounding, table: share }, ...highlights) {
  const table = corners.map(([x, y]) => [x * share, y * share - 2]);
  const face = rounded(table, rounding * 0.4);
  return {
    tone,
    outline: rounded(corners, rounding),
    relief: [facets(corners, table, tone), fill(face, lit(tone)), line(face, tone[0], 1.6, { opacity: 0.8 })],
    highlights,
  };
}

const starCorners = starPoints(5, 53, 27).map(([x, y]) => [x, y + 3]);
const star = {
  tone: TONE.lemon,
  outline: rounded(starCorners, 12),
  relief: times(5, (i) => [
    fill(rounded([[0, 1], starCorners[2 * i], starCorners[2 * i + 1]]), TONE.lemon[2], 0.45),
    fill(rounded([[0, 1], starCorners[2 * i], starCorners.at(2 * i - 1)]), TONE.lemon[0], 0.35),
  ]),
  highlights: [spot(-5, -24, 3.2, 9, 24), spot(-25, -10, 7, 2.6, -8)],
};

const heart = {
  tone: TONE.cherry,
  outline: "M0-24C9-43 42-42 42-11C42 12 17 31 5 39Q0 42-5 39C-17 31-42 12-42-11C-42-42-9-43 0-24Z",
  highlights: [
    shine("M-34-11C-35-31-13-34-7-19C-10-10-26-3-34-11Z", 0.8),
    shine("M9-21C15-32 31-30 33-18C26-14 15-15 9-21Z", 0.55),
    spot(-24, -23, 6.5, 3.6, -35),
  ],
};

const cushion = cutSweet(
  [[-36, -36], [36, -36], [36, 36], [-36, 36]], TONE.mint, { rounding: 18, table: 0.62 },
  shine("M-19-16Q-19-21-14-21H15C4-10-8-4-19-2Z", 0.7), spot(-25, -28, 6, 2.8, -30),
);

const gumdrop = {
  tone: TONE.grape,
  outline: rounded([[0, -56], [52, 37], [-52, 37]], 30),
  relief: [[-19, 20], [3, 26], [22, 17], [12, 1], [-4, 10], [9, -15], [28, 27]].map(([x, y], i) =>
    at(x, y, fill(box(-2, -2, 4, 4, 1.2), "#fff", 0.6), { turn: i * 25 }),
  ),
  highlights: [shine("M-3-33Q4-33 1-22C-4-8-16 6-27 9C-22-6-11-30-3-33Z", 0.75), spot(-6, -24, 3, 7, 28)],
};

const swirl = {
  tone: TONE.orange,
  outline: oval(0, 0, 39),
  relief: times(5, (i) => turned(i * 72, fill("M0 0C-14-10-10-32 8-42L26-34C4-30-4-14 0 0Z", "#FFE2A8", 0.62))),
  highlights: [shine("M-31-6C-31-30-2-40 18-27C0-26-18-18-31-6Z", 0.8), spot(-17, -24, 7, 3.6, -35)],
};

const crystal = cutSweet(
  [[0, -47], [35, -21], [35, 21], [0, 47], [-35, 21], [-35, -21]], TONE.ice, { rounding: 8, table: 0.56 },
  shine("M-17-12 0-25 13-15-17 6Z", 0.7), glint(-18, -21, 11),
);

export const SWEETS = { yellow: star, red: heart, green: cushion, purple: gumdrop, orange: swirl, blue: crystal };

export const sweet = ({ outline, tone, relief, highlights }) => glossy(outline, tone, relief, highlights);

function arrowhead(tone) {
  const head = rounded([[0, -49], [13, -35], [-13, -35]], 3);
  return join(line(head, tone[3], 4), fill(head, "#fff"));
}

/** Striped along the line that it clears and pointing both ways: `turn` is 0 for a column, 90 for a row. */
export function stripedSweet({ outline, tone, highlights }, turn) {
  const stripes = [-19, 0, 19].map((x) => {
    const stripe = `M${x * 0.75}-55Q${x * 1.4} 0 ${x * 0.75} 55`;
    return [line(stripe, tone[2], 11.5, { opacity: 0.6 }), line(stripe, "#fff", 8.5)];
  });
  return join(
    glow(0, 0, 50, 50, tone[0], 0.9),
    scaled(0.92, glossy(outline, tone, turned(turn, stripes), faded(0.6, highlights))),
    [0, 180].map((way) => turned(turn + way, arrowhead(tone))),
  );
}

/** Set in a burst that fills its cell, as its blast fills the cells around. */
export function burstingSweet(kind) {
  const burst = rounded(times(16, (i) => polar(0, 0, i % 2 ? 35 : i % 4 ? 66 : 50, i * 22.5)), 4);
  return join(
    line(burst, kind.tone[3], 4),
    fill(burst, outward("#fff", ["#fff", 1, 0.6], [kind.tone[0], 1, 0.78], kind.tone[1])),
    line(burst, kind.tone[1], 1.8),
    scaled(0.76, sweet(kind)),
    glint(27, -27, 12),
  );
}

/** A ball of all six flavours with a lit fuse; the phases 0 to 2 turn its colours and flicker its spark. */
export function bomb(phase = 0) {
  const flavours = [TONE.cherry, TONE.orange, TONE.lemon, TONE.mint, TONE.ice, TONE.grape];
  const blades = flavours.map((tone, i) =>
    turned(i * 60 + phase * 20, [
      fill("M0 0C-14-12-12-32 0-44A44 44 0 0 1 38.1-22C21.7-26.4 3.4-18.1 0 0Z", tone[1]),
      line("M0 0C-14-12-12-32 0-44", "#fff", 2.4),
    ]),
  );
  const ball = oval(0, 0, 37);
  return join(
    glow(0, 0, 50, 50, "#fff", 0.9),
    rod("M20-26Q25-39 35-36", TONE.cream, 5, 1.5),
    at(18, -24, solid(box(-10, -8, 20, 16, 4), TONE.gold, 1.8), { turn: 36 }),
    at(-3, 6, glossy(ball, TONE.night, blades, fill(ball, outward([INDIGO, 0, 0.65], [INDIGO, 0.45])), swirl.highlights)),
    glow(36, -36, 14, 14, GOLD),
    at(36, -36, [fill(rounded(starPoints(6, 13, 5)), GOLD), glint(0, 0, 9)], { turn: phase * 20, scale: 1 - phase * 0.12 }),
  );
}

export function rocket() {
  const hull = "M0-46C17-34 22-8 15 24H-15C-22-8-17-34 0-46Z";
  const fin = solid("M14 0C28 6 33 20 31 35L12 23Z", TONE.berry, 2);
  return join(
    glow(0, 0, 48, 50, FROST, 0.7),
    fill("M-11 26Q-13 40 0 50Q13 40 11 26Z", downward("#FFDC1F", "#FF6A1A")),
    fill("M-5 26Q-6 36 0 42Q6 36 5 26Z", "#FFFBD0"),
    fin,
    scaled([-1, 1], fin),
    solid(box(-11, 20, 22, 10, 4), TONE.gold, 1.8),
    glossy(
      hull, [...TONE.snow.slice(0, 3), TONE.night[2]],
      solid("M-22-50H22V-24Q0-18-22-24Z", TONE.cherry),
      line("M-20 20 20 8M-20 33 20 21", TONE.cherry[1], 6),
      spot(-5, -33, 2.2, 6, 28),
    ),
    solid(oval(0, -6, 9.5), TONE.gold, 1.2),
    solid(oval(0, -6, 6.2), TONE.ice),
  );
}
