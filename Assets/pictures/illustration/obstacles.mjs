// What stands in the player's way on the board, and what must be brought down through it. Each is
// drawn about the origin, within 50 units of it.
import { FROST, GOLD, INDIGO } from "../lib/palette.mjs";
import { join, polar, seededRandom, times } from "../lib/svg.mjs";
import {
  TONE, at, blurred, bothSides, box, downward, fill, glint, glow, line, oval, rimmed, rod, rounded, solid, within,
} from "./brush.mjs";
import { brows, cheeks, eyes, mouth } from "./face.mjs";
import { glossy } from "./sweets.mjs";

export function wafer() {
  const [light, base, shade, edge] = TONE.biscuit;
  const dent = (x, y) => [
    fill(box(x, y + 1.5, 17, 17, 4), "#FFF1D0"),
    fill(box(x, y, 17, 17, 4), downward(shade, [base, 1, 0.7])),
  ];
  return join(
    fill(box(-49, -49, 98, 98, 12), edge),
    fill(box(-48, -48, 96, 93.5, 11), downward("#FFEFC9", light, "#F8CE8C")),
    times(16, (i) => dent(-41.5 + (i % 4) * 22, -43 + Math.floor(i / 4) * 22)),
  );
}

/** The wafer breaking into shards, as `progress` runs from 0 to 1. */
export function crumblingWafer(progress) {
  const roll = seededRandom(7);
  const crack = (i) => [polar(0, 0, 22, i * 45 + (i % 2 ? 14 : -10)), polar(0, 0, 90, i * 45)];
  const shards = times(8, (i) => {
    const [x, y] = polar(0, 0, 30, i * 45 + 22);
    const shard = rounded([[0, 0], ...crack(i), ...crack(i + 1).reverse()]);
    return at(x * (1 + 0.25 * progress), y * (1 + 0.25 * progress) + 5 * progress, at(-x, -y, within(shard, wafer())), {
      scale: 0.92 - 0.72 * progress,
      turn: roll(-60, 60) * progress,
    });
  });
  const crumbs = times(
    14,
    () => solid(oval(...polar(0, 0, roll(20, 46) * (0.4 + 0.6 * progress), roll(0, 360)), roll(1.5, 3.5)), TONE.biscuit),
  );
  return at(0, 0, [shards, crumbs], { opacity: 1 - 0.5 * progress ** 2 });
}

/** Clear in the middle, so that the piece frozen under it keeps its colour. */
export function iceBlock() {
  const block = box(-48, -48, 96, 96, 13);
  return join(
    fill(block, FROST, 0.16),
    within(
      block,
      blurred(4, line(block, "#D8F7FF", 16, { opacity: 0.9 })),
      fill("M-50 8 8-50H28L-50 28ZM-50 36 36-50H42L-50 42Z", "#fff", 0.24),
      fill("M-48 48-37 37H37V-37L48-48V48Z", "#45B4F5", 0.5),
      line("M48 12 33 19 29 31M33 19 24 16M-24 48-21 35-10 30", "#fff", 1.8, { opacity: 0.9 }),
      fill("M-50-50H50V-38Q42-31 35-38L30-25 25-38Q10-33-4-39L-10-30-15-39Q-24-34-30-37L-35-20-40-35-50-32Z", "#fff", 0.95),
    ),
    line(box(-48.5, -48.5, 97, 97, 13.5), "#2B8FD9", 3), // Keeps the block in sight on a pale panel.
    line(box(-46, -46, 92, 92, 11), "#F2FDFF", 2.2),
    glint(-30, 24, 8),
  );
}

/** A dozing moulded jelly of one tone, or of one tone a tier. */
export function jelly(...tones) {
  const mould =
    "M-30-24C-30-38-18-39-12-34C-7-41 7-41 12-34C18-39 30-38 30-24L33-10Q40-8 41 2L44 26C45 38 30 40 24 36Q12 43 0 38Q-12 43-24 36C-30 40-45 38-44 26L-41 2Q-40-8-33-10Z";
  const [tone, ...lowerTiers] = tones;
  return join(
    solid(oval(0, 36, 47, 11), TONE.snow, 1.5),
    glossy(
      mould, tone,
      lowerTiers.map((tier, i) => at(0, -20 + i * 20, solid("M-50-4Q0 8 50-4V40H-50Z", tier))),
      line("M-33-10Q0 0 33-10", tone[3], 2, { opacity: 0.3 }),
      line("M-33-7Q0 3 33-7", "#fff", 1.6, { opacity: 0.45 }),
      bothSides(line("M12-33 14-9M28 0 30 32", tone[3], 2.2, { opacity: 0.25 })),
      line("M-23-27-24-17M-35 4-37 22M-4-33H2", "#fff", 4.5, { opacity: 0.8 }),
    ),
    eyes(12, 13, 6, "shut"),
    mouth(23, 5, "smile"),
  );
}

/** A treat with a white rim and an arrow that says where it has to go. */
export function collectible(treat) {
  const arrow = rounded([[-4, -8], [4, -8], [4, -1], [9, -1], [0, 9], [-9, -1], [-4, -1]], 1.5);
  return join(
    rimmed("#fff", 3, treat),
    at(33, 33, [line(oval(0, 0, 13), "#fff", 4), solid(oval(0, 0, 13), TONE.mint), fill(arrow, "#fff")]),
  );
}

export const mouse = () =>
  join(
    bothSides(solid(oval(27, -24, 19), TONE.slate, 2), solid(oval(27, -23, 12.5), TONE.berry)),
    glossy("M0-27C22-27 33-8 37 12C39 30 16 39 0 39S-39 30-37 12C-33-8-22-27 0-27Z", TONE.slate),
    glow(0, 22, 22, 15, "#fff"),
    cheeks(18, 24, 7),
    eyes(2, 14, 6.2, "open", "#E0487E"),
    brows(-8, 14, 8, 24),
    solid(box(-5.5, 26, 11, 11, 2.5), TONE.snow, 1),
    line("M0 19V35M-13 23Q-7 30 0 25Q7 30 13 23", TONE.slate[3], 1.8),
    solid(oval(0, 16, 6.5, 4.8), TONE.berry, 1),
    bothSides(line("M24 17 47 12M24 23 46 26", "#fff", 1.7)),
  );

export function gingerbread() {
  const dough =
    "M0-46C24-46 30-20 15-8L36-10C49-9 49 9 36 10L19 12 29 31C34 44 18 51 11 41L0 28-11 41C-18 51-34 44-29 31L-19 12-36 10C-49 9-49-9-36-10L-15-8C-30-20-24-46 0-46Z";
  return join(
    glossy(dough, TONE.ginger, bothSides(line("M34-7 31-3 35 2 32 7M13 35 18 35 20 30 25 30", "#fff", 2.8))),
    bothSides(fill(oval(9, -27, 5.6), "#fff"), fill(oval(8, -26, 3.2), INDIGO)),
    brows(-34, 9, 6.5, 24, TONE.cocoa[3]),
    line("M-9-16Q2-9 11-18", "#fff", 3),
    solid(oval(0, 2, 5), TONE.cherry, 1),
    solid(oval(0, 15, 5), TONE.mint, 1),
  );
}

export function syrupMonster() {
  const goo = ["#A5F7E0", "#16B5A5", "#0A7580", "#06404F"];
  const grin = "M-22 12Q0 19 22 12C18 34-18 34-22 12Z";
  return join(
    bothSides(rod("M18-28Q22-38 31-39", goo, 5, 1.5), solid(oval(33, -39, 6.5), TONE.lemon, 1.5)),
    glossy(
      "M0-38C26-38 36-18 37 6C38 22 47 28 45 37C42 45 31 38 26 40C18 48 10 40 3 41C-6 48-14 41-21 41C-30 46-47 45-45 34C-43 26-38 22-37 6C-36-18-26-38 0-38Z",
      goo,
      [[27, 0, 3.5], [-29, 4, 3], [33, 27, 2.5]].map(([x, y, r]) => fill(oval(x, y, r), goo[0], 0.7)),
      line("M-26-16Q-22-28-12-31", "#fff", 3.5, { opacity: 0.8 }),
    ),
    bothSides(solid(oval(13, -5, 10.5), TONE.snow, 1.2), line("M4-13 24-19", goo[3], 4.5)),
    eyes(-3, 11.5, 5, "open", GOLD),
    fill(grin, "#3A1040"),
    within(grin, fill(oval(0, 31, 10, 7), "#FF7FA8"), bothSides(fill("M6 10 11 23 17 10Z", "#fff"))),
  );
}
