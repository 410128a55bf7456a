// The white signs on buttons. Each is drawn in a box of 100 around the origin, as a round-ended
// `line`, a filled `solid`, or both.
import { SNOW } from "../../../lib/palette.mjs";
import { group, path, place, stroke } from "../../../lib/svg.mjs";

const disc = (x, y, r) => `M${x - r} ${y}a${r} ${r} 0 1 0 ${2 * r} 0a${r} ${r} 0 1 0 ${-2 * r} 0Z`;
const SPEAKER = "M-42-13h16l22-20v66l-22-20h-16Z";

export const GLYPHS = {
  close: { line: "M-27-27L27 27M27-27L-27 27", weight: 23 },
  plus: { line: "M-32 0H32M0-32V32", weight: 24 },
  tick: { line: "M-33 3L-10 27L34-27", weight: 22 },
  pause: { line: "M-19-28V28M19-28V28", weight: 24 },
  play: { solid: "M-22-34L38 0L-22 34Z" },
  back: { solid: "M-42 0L-6-33V-12H36V12H-6V33Z" },
  replay: { line: "M31 12A33 33 0 1 1 20-26", solid: "M38-38V-10H10Z", weight: 17 },
  music: { line: "M-13 24V-27L31-36V15M-13-19L31-28", solid: disc(-23, 26, 11) + disc(21, 17, 11), weight: 11 },
  sound: { line: "M15-15Q25 0 15 15M31-29Q51 0 31 29", solid: SPEAKER, weight: 10 },
  bothWays: { solid: "M-46 0L-20-24V-7H20V-24L46 0L20 24V7H-20V24Z" },
  exchange: {
    line: "M-34-8Q-26-30 14-24M34 8Q26 30-14 24",
    solid: "M16-40L38-20L12-8ZM-16 40L-38 20L-12 8Z",
    weight: 14,
  },
  friends: { solid: `${disc(-17, -18, 13)}M-41 32Q-41 8-17 8T7 32Z${disc(25, -12, 9)}M23 32Q23 18 17 10Q43 6 43 32Z` },
};

export function glyph({ line, solid, weight }, size, { edge }, placement) {
  const layer = (colour, spread) => [
    line && path(line, stroke(colour, weight + spread)),
    solid && path(solid, { ...stroke(colour, 9 + spread), fill: colour }),
  ];
  return place(
    { scale: size / 100, ...placement },
    group({ transform: "translate(0 4)" }, layer(edge, 11)),
    layer(edge, 11),
    layer(SNOW, 0),
  );
}
