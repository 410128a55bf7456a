// What grows and stands in the land of sweets. Each prop has its origin where it meets the ground and is
// about 100 units tall, unless it says otherwise.
import { icon } from "../lib/icons.mjs";
import { INDIGO } from "../lib/palette.mjs";
import { join, seededRandom, times } from "../lib/svg.mjs";
import {
  TONE, across, at, bothSides, box, downward, fill, glint, glow, line, outward, oval, rod, rounded, scaled, solid,
  turned, within,
} from "./brush.mjs";
import { SWEETS, sweet } from "./sweets.mjs";

export const groundShadow = (width) => glow(width * 0.12, 1, width, width * 0.3, "#5560C8", 0.5);

/** The path data of a hem of drips, from the pen's place leftwards by `width`. */
export function drips(width, count, depth, seed = 1) {
  const roll = seededRandom(seed);
  const step = width / count;
  return join(times(count, (i) => {
    const drop = (depth * (i % 2 ? roll(0.35, 0.6) : roll(0.8, 1.3))).toFixed(1);
    return `c${-step * 0.15} 0 ${-step * 0.05} ${drop} ${-step / 2} ${drop}s${-step * 0.35} ${-drop} ${-step / 2} ${-drop}`;
  }));
}

/** Icing that has run down over the top of a shape, to about the height `y`. */
export function iced(outline, { y, width, count, depth, tone = TONE.snow, seed }) {
  const sheet = `M${-width / 2} ${y - 200}H${width / 2}V${y}${drips(width, count, depth, seed)}Z`;
  return within(outline, at(0, depth * 0.22, fill(sheet, INDIGO, 0.16)), fill(sheet, across(tone[0], tone[1], tone[2])));
}

export function fir(tone = TONE.spearmint) {
  const tier = (y, half, height, seed) => {
    const [tip, waist] = [y - height, y - height * 0.4];
    const bough = `M-3 ${tip}Q0 ${tip - 4} 3 ${tip}Q${half * 0.45} ${waist} ${half} ${y - 5}Q${half + 2} ${y} ${half - 6} ${y + 2}
      Q0 ${y + 9} ${6 - half} ${y + 2}Q${-half - 2} ${y} ${-half} ${y - 5}Q${-half * 0.45} ${waist} -3 ${tip}Z`;
    return [solid(bough, tone), iced(bough, { y: y - height * 0.42, width: half * 1.7, count: 5, depth: 7, seed })];
  };
  return join(
    groundShadow(40),
    solid(box(-6, -18, 12, 20, 4), TONE.cocoa),
    tier(-18, 37, 48, 1),
    tier(-44, 29, 42, 2),
    tier(-68, 20, 35, 3),
  );
}

export function swirlDisc(radius, tone) {
  const blade = fill("M0 0C-.35-.25-.3-.8 .15-1.05L.62-.9C.1-.75-.1-.35 0 0Z", "#fff", 0.92);
  const disc = oval(0, 0, 1);
  return scaled(radius, [
    solid(disc, tone),
    within(disc, times(6, (i) => turned(i * 60, blade))),
    fill(disc, outward([tone[2], 0, 0.7], [tone[2], 0.55])),
    line("M-.72-.3Q-.6-.66-.22-.76", "#fff", 0.1, { opacity: 0.85 }),
  ]);
}

export const lollipop = (tone = TONE.berry) =>
  join(groundShadow(22), rod("M0 0V-50", TONE.cream, 7), at(0, -72, swirlDisc(29, tone)));

/** A white stick with coloured bands along any line. */
export const stripedRod = (d, width, tone = TONE.cherry, edge = 0) =>
  join(
    rod(d, TONE.snow, width, edge),
    line(d, tone[1], width, { strokeDasharray: `${width * 0.7} ${width * 0.8}`, strokeLinecap: "butt" }),
    at(-width * 0.2, -width * 0.12, line(d, "#fff", width * 0.2, { opacity: 0.55 })),
  );

export const candyCane = (tone) => join(groundShadow(20), stripedRod("M0-3V-74C0-102 36-102 36-74", 13, tone));

export function gumdrops(tone = TONE.grape, other = TONE.orange) {
  const drop = (colour) => [
    solid("M-20-3C-20-44 20-44 20-3Q0 6-20-3Z", colour),
    line("M-11-17Q-9-26-2-28", "#fff", 3.5, { opacity: 0.75 }),
    [[6, -20], [11, -9], [-2, -10], [-12, -6]].map(([x, y]) => fill(oval(x, y, 1.3), "#fff", 0.7)),
  ];
  return join(groundShadow(36), at(-8, -2, drop(tone)), at(17, 3, drop(other), { scale: 0.68 }));
}

export function crystals(tone = TONE.ice) {
  const shard = [
    fill("M-9 0-13-58 0-78 13-58 9 0Z", downward(tone[0], tone[1])),
    fill("M2 0 3-55 0-78 13-58 9 0Z", tone[2], 0.55),
    fill("M-13-58 0-78 3-55Z", "#fff", 0.7),
  ];
  return join(
    groundShadow(38),
    at(-10, 0, shard, { turn: -28, scale: 0.68 }),
    at(10, 0, shard, { turn: 25, scale: 0.78 }),
    shard,
    solid("M-26 2Q-20-10-8-6Q2-14 12-6Q24-9 27 2Q0 9-26 2Z", TONE.snow),
    glint(-7, -62, 9),
  );
}

/** An icon stood on the ground. */
export const standing = (name, size = 100) => join(groundShadow(size * 0.48), icon(name, 0, -size * 0.43, size));

const archway = (x, y, width, height) =>
  `M${x - width / 2} ${y}v${width / 2 - height}a${width / 2} ${width / 2} 0 0 1 ${width} 0V${y}Z`;

const litWindow = (x, y, width, height) =>
  join(line(archway(x, y, width, height), "#fff", width * 0.35), fill(archway(x, y, width, height), downward("#FFF3B8", "#FFB02E")));

export function cottage(roof = TONE.berry) {
  const sweetsOnRoof = [
    [-42, -51, TONE.mint],
    [-23, -71, TONE.lemon],
    [0, -91, TONE.cherry],
    [23, -71, TONE.ice],
    [42, -51, TONE.orange],
  ];
  return join(
    groundShadow(72),
    solid(box(20, -98, 15, 34, 3), TONE.cocoa),
    solid(box(17, -102, 21, 9, 5), TONE.snow),
    solid(rounded([[-43, 2], [-43, -50], [0, -88], [43, -50], [43, 2]], 6), TONE.ginger),
    line("M-46-41 0-80 46-41", TONE.ginger[3], 12, { opacity: 0.25 }),
    rod("M-52-42 0-88 52-42", roof, 17),
    rod("M-54-48 0-95 54-48", TONE.snow, 10),
    sweetsOnRoof.map(([x, y, tone]) => solid(oval(x, y + 3, 4.6), tone)),
    line(archway(0, 1, 20, 34), "#fff", 5),
    solid(archway(0, 1, 20, 34), TONE.cocoa),
    bothSides(litWindow(27, -15, 12, 18)),
    at(0, -55, swirlDisc(9, TONE.cherry)),
    bothSides(solid("M16 4Q22-7 33-3Q46-11 52 3Q34 8 16 4Z", TONE.snow)),
  );
}

/** A round tower under a whipped dome. */
function tower(width, height, dome) {
  const half = width / 2;
  const wall = `M${-half} 0V${-height}H${half}V0Q0 ${half * 0.35} ${-half} 0Z`;
  const whip = "M-1.15 0C-1.6-.9-.5-1.35-.12-1.9Q0-2.15.1-1.9C.5-1.35 1.6-.9 1.15 0Q0 .3-1.15 0Z";
  return join(
    fill(wall, across("#BFE9FF", ["#F4FDFF", 1, 0.3], "#7FB6F2")),
    iced(wall, { y: half * 0.3 - height, width, count: 5, depth: half * 0.5, tone: TONE.blush, seed: height }),
    litWindow(0, half * 1.75 - height, half * 0.55, half * 0.9),
    at(0, -height, [
      solid(whip, dome),
      within(
        whip,
        [-1.5, -0.75, 0].map((x) => line(`M${x} .3C${x + 1.3}-.3 ${x * 0.4 + 0.9}-1.1 0-2`, "#fff", 0.17, { opacity: 0.75 })),
      ),
      rod("M-1.1 .05Q0 .3 1.1 .05", TONE.snow, 0.28),
      solid(oval(0, -2.1, 0.18), TONE.gold),
    ], { scale: half }),
  );
}

/** The queen's palace, 300 units tall and 260 wide. */
export function palace() {
  const wall = box(-100, -78, 200, 78, 3);
  return join(
    groundShadow(165),
    bothSides(at(52, -20, tower(38, 150, TONE.lilac))),
    at(
      0,
      -20,
      [line("M0-250V-285", TONE.gold[2], 2.5), solid("M1-285Q16-289 30-277Q14-275 1-269Z", TONE.berry), tower(62, 190, TONE.berry)],
    ),
    fill(wall, downward("#EAFAFF", "#9CD0FA")),
    iced(wall, { y: -70, width: 200, count: 13, depth: 13 }),
    times(7, (i) => solid(box(-77 + i * 23, -90, 16, 16, 5), TONE.snow)),
    bothSides(litWindow(53, -20, 14, 26), at(102, 2, tower(46, 104, TONE.spearmint))),
    fill(archway(0, 0, 46, 58), downward("#FFE9A0", "#FF9F3A")),
    stripedRod("M-26-2V-35a26 26 0 0 1 52 0V-2", 8, TONE.berry),
    bothSides(fill("M34 6Q44-12 64-6Q80-18 98-6Q120-16 140 6Q90 18 34 6Z", downward("#fff", "#DCEBFF"))),
    at(0, -122, sweet(SWEETS.yellow), { scale: 0.3 }),
  );
}

/** A peak of ice cream, 200 units tall and 300 wide. */
export function mountain(tone, seed) {
  const peak = "M-165 0C-100-40-60-130-22-186Q0-214 22-186C62-126 100-40 165 0Z";
  return join(
    fill(peak, downward(tone[2], [tone[1], 1, 0.7], [tone[0], 1])),
    iced(peak, { y: -128, width: 170, count: 7, depth: 30, seed }),
    within(peak, fill("M4-210C24-140-8-90 44 0H170V-210Z", downward([INDIGO, 0.1], [INDIGO, 0.14], [INDIGO, 0]))),
  );
}

/** A cloud about its middle, 200 units wide. */
export const cloud = (shade = "#CFE4FF") =>
  fill(
    "M-72 32C-108 32-106-14-70-12C-72-42-36-50-22-32C-10-68 48-62 50-22C72-32 88-14 82 2C108 6 102 32 78 32Z",
    downward("#fff", ["#fff", 1, 0.45], shade),
  );
