// The level map's two islands. They are halves of one tall drawing that repeats without a seam, and its
// road is laid through the level points of "LevelMap.plist". Places are given as that file gives them,
// with y from the bottom.
import fs from "node:fs";
import {
  TONE, across, at, between, box, downward, fill, line, oval, scaled, solid, spline, within,
} from "../../illustration/brush.mjs";
import {
  bridge, cakeIsland, coastline, distance, floe, pointsAlong, pool, puddle, road,
} from "../../illustration/island.mjs";
import { SCREEN, stand } from "../../illustration/landscape.mjs";
import {
  candyCane, cottage, crystals, fir, groundShadow, gumdrops, lollipop, palace, standing,
} from "../../illustration/props.mjs";
import { SWEETS } from "../../illustration/sweets.mjs";
import { CREAM } from "../../lib/palette.mjs";
import { seededRandom, times } from "../../lib/svg.mjs";

const WIDTH = SCREEN.width;
const ISLAND_HEIGHT = 1700;
const PAIR_HEIGHT = 2 * ISLAND_HEIGHT;
const BRIDGE_LENGTH = 210;

const flipped = ([x, y, ...rest]) => [x, PAIR_HEIGHT - y, ...rest];

function mapPoints(key) {
  const plist = fs.readFileSync(new URL("../../../../Resources/LevelMap.plist", import.meta.url), "utf8");
  const rows = plist.split(`<key>${key}</key>`)[1].split("</array>")[0].match(/<dict>.*?<\/dict>/gs);
  return rows.map((row) => ["x", "y"].map((axis) => Number(row.match(`<key>${axis}</key>\\s*<\\w+>([^<]+)`)[1])));
}

const levels = mapPoints("points").map(flipped);
const gifts = mapPoints("giftpoints").filter(([, y]) => y < PAIR_HEIGHT).map(flipped);

/** Where the map screen stands its animals; the seal's place is out at sea. */
const [seal, ...animals] = [[562, 448], [120, 1121], [460, 2057], [502, 3200]].map(flipped);

/** [x, y, the room that it needs, drawing] */
const LANDMARKS = [
  [480, 305, 70, scaled(0.95, cottage())],
  [135, 650, 75, scaled(1.05, cottage(TONE.ice))],
  [120, 250, 45, standing("snowman", 100)],
  [515, 905, 85, standing("ferris-wheel", 165)],
  [255, 1190, 50, standing("cupcake", 96)],
  [135, 1400, 70, standing("pancakes", 125)],
  [490, 1440, 70, standing("circus-tent", 125)],
  [135, 1880, 45, standing("doughnut", 84)],
  [130, 2310, 70, standing("birthday-cake", 120)],
  [530, 2160, 45, standing("soft-ice-cream", 110)],
  [480, 2610, 80, scaled(1.05, cottage(TONE.lilac))],
  [185, 2915, 125, scaled(0.9, palace())],
  [545, 2850, 45, standing("ice-cream", 88)],
].map(flipped);

/** [x, y, half width, half height, tone] */
const POOLS = [[125, 1085, 74, 42, TONE.frost], [455, 2012, 88, 48, TONE.frost], [95, 2490, 46, 30, TONE.cocoa]].map(flipped);

const ISLANDS = [
  {
    top: ISLAND_HEIGHT,
    bays: [flipped([640, 440, 135])],
    cliff: ["#F2BC72", "#E9A95C", "#FF7FAE", "#E9A95C", "#C9813C"],
    icing: [across("#DCEEFF", "#F5FBFF", "#D9ECFF"), "#C4DCF8"],
    patches: ["#BFE3FF", "#C6F5E6", "#DDD8FF"],
    plants: [fir(), fir(), fir(), fir(TONE.ice), lollipop(), candyCane(), crystals(), gumdrops(TONE.cherry, TONE.lemon)],
  },
  {
    top: 0,
    bays: [],
    cliff: ["#8F5536", "#7A4229", "#FFEFD2", "#7A4229", "#5E2F1D"],
    icing: [across("#FFD9EA", "#FFF0F7", "#FBD6EE"), "#F8B4D4"],
    patches: ["#FFC0DD", "#E6CCFF", "#FFEFC2"],
    plants: [
      fir(TONE.lilac),
      fir(TONE.berry),
      fir(),
      lollipop(TONE.ice),
      lollipop(TONE.orange),
      candyCane(TONE.mint),
      crystals(TONE.grape),
      gumdrops(),
    ],
  },
];

function sea() {
  const roll = seededRandom(2);
  const wave = () => at(
    roll(0, WIDTH),
    roll(12, PAIR_HEIGHT - 12),
    line("M-18 0q6 6 12 0q6 6 12 0q6 6 12 0", "#C8F4FF", 3, { opacity: 0.6 }),
  );
  return [fill(box(0, 0, WIDTH, PAIR_HEIGHT), across("#1F93E6", "#2FB4F5", "#1F93E6")), times(330, wave)];
}

/** Scatters an island's plants wherever they hide nothing and stand on land. */
function grove({ top, plants }, coast, way) {
  const roll = seededRandom(top + 8);
  const shore = pointsAlong(coast, 12, true);
  const onLand = ([x, y]) => [-1, 1].every((side) => shore.some((point) => Math.abs(point[1] - y) < 14 && side * (point[0] - x) > 16));
  const taken = [
    ...pointsAlong(way, 14).map((point) => [...point, 36]),
    ...levels.map(([x, y]) => [x, y + 12, 62]),
    ...[...gifts, ...animals].map((point) => [...point, 52]),
    ...LANDMARKS.map(([x, y, room]) => [x, y - room * 0.6, room]),
    ...POOLS.flatMap(([x, y, rx, ry]) => [-1, 1].map((side) => [x + side * (rx - ry), y, ry + 4])),
  ];
  const planted = [];
  for (let attempt = 0; attempt < 1500; attempt++) {
    const scale = between(1.05, 0.5, attempt / 1500);
    const foot = [roll(20, WIDTH - 20), top + roll(125, ISLAND_HEIGHT - 135)];
    const body = [foot[0], foot[1] - 42 * scale];
    if (!onLand(foot) || taken.some((spot) => distance(body, spot) < spot[2] + 44 * scale)) continue;
    taken.push([...body, 34 * scale]);
    planted.push([...foot, scale, plants[planted.length % plants.length]]);
  }
  return planted;
}

function groundCover({ top, patches }) {
  const roll = seededRandom(top + 4);
  const anywhere = (drawing, more) => at(roll(0, WIDTH), top + roll(0, ISLAND_HEIGHT), drawing, more);
  const flavours = Object.values(SWEETS).map(({ tone }) => tone[1]);
  return [
    times(24, (i) => anywhere(fill(puddle(roll(80, 150), roll(50, 80), i), downward([patches[i % 3], 0.85], [patches[i % 3], 0.2])))),
    times(46, () => anywhere(fill("M-34 0Q-14-22 4-14Q20-16 34 0Z", downward("#fff", ["#fff", 0])))),
    times(230, (i) => anywhere(line("M-3 0H3", flavours[i % 6], 3.4, { opacity: 0.55 }), { turn: roll(0, 180) })),
  ];
}

function island(kind) {
  const { top, bays, cliff, icing } = kind;
  const bottom = top + ISLAND_HEIGHT;
  const coast = coastline(top + 62, bottom - 108, top + 1, bays);
  const landing = BRIDGE_LENGTH / 2 - 20;
  const way = [
    [WIDTH / 2, bottom - landing - 40],
    ...levels.filter(([, y]) => y > top && y < bottom),
    [WIDTH / 2, top + landing + 10],
  ];
  const landmarks = LANDMARKS.filter(([, y]) => y > top && y < bottom).map(([x, y, , drawing]) => [x, y, 1, drawing]);
  return {
    ground: [cakeIsland(coast, cliff, icing), within(spline(coast, true), groundCover(kind)), road(way)],
    props: [...landmarks, ...grove(kind, coast, way)],
  };
}

const islands = ISLANDS.map(island);

/** What lies across the line where two pictures meet. */
const strait = [at(95, 8, floe(30, 3)), at(165, 22, floe(14, 6)), at(555, 4, floe(24, 9)), at(WIDTH / 2, -26, bridge(BRIDGE_LENGTH))];

const pair = [
  sea(),
  islands.map(({ ground }) => ground),
  at(seal[0], seal[1] + 34, floe(54, 4)),
  POOLS.map(([x, y, ...shape], i) => at(x, y, pool(...shape, i + 2))),
  gifts.map(([x, y]) => at(x, y + 30, [groundShadow(56), solid(oval(0, 0, 44, 17), TONE.gold), fill(oval(0, -3, 37, 12), CREAM)])),
  times(3, (i) => at(0, i * ISLAND_HEIGHT, strait)),
  stand(...islands.flatMap(({ props }) => props).sort((a, b) => a[1] - b[1])),
];

export default ISLANDS.map(({ top }, i) => ({
  name: `bg-levelmap-sample${i + 1}.jpg`,
  width: WIDTH,
  height: ISLAND_HEIGHT,
  svg: at(0, -top, pair),
}));
