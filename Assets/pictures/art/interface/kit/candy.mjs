// The material that the interface is made of: glossy, bevelled candy in a handful of flavours.
import { BERRY, GOLD, ICE, INDIGO, MINT, OCEAN, SNOW } from "../../../lib/palette.mjs";
import {
  blur,
  clipped,
  element,
  ellipse,
  filter,
  group,
  linear,
  place,
  rect,
  stroke,
  text,
} from "../../../lib/svg.mjs";

/** A flavour runs from its highlight through its body and shaded lip to its outline. */
const flavour = (light, base, deep, edge) => ({ light, base, deep, edge });

export const FLAVOURS = {
  mint: flavour("#B9F768", MINT, "#2E9E33", "#17602B"),
  berry: flavour("#FFA6CB", BERRY, "#D42C77", "#7F1850"),
  ice: flavour("#A5EFFF", ICE, OCEAN, "#1D479A"),
  ocean: flavour("#56B8F5", "#2A8AE0", "#1D5CB5", INDIGO),
  gold: flavour("#FFF08A", GOLD, "#EE8B12", "#8F4A0B"),
  orange: flavour("#FFC56B", "#FF8E32", "#DB561A", "#85300F"),
  grape: flavour("#D3A8FF", "#A163F5", "#6F38CC", "#3B2182"),
  frozen: flavour("#DCE6F7", "#A7B7D9", "#7686B5", "#474F85"),
  cream: flavour(SNOW, "#FFF1D4", "#E8C48E", "#8F5A24"),
};

/** A rounded rectangle around (0, y). */
export const box = (width, height, radius, style, y = 0) =>
  rect(-width / 2, y - height / 2, width, height, Math.max(0, Math.min(radius, width / 2, height / 2)), style);

export const fade = (colour, from, to) =>
  linear([
    [0, colour, from],
    [1, colour, to],
  ]);

/** Outline, lip and face of a piece of candy, without its gloss. */
export function slab(width, height, radius, { light, base, deep, edge }) {
  const lip = Math.min(8, height * 0.075);
  const line = Math.min(3, height * 0.045);
  const [innerWidth, innerHeight, innerRadius] = [width - 2 * line, height - 2 * line, radius - line];
  return [
    box(width, height, radius, { fill: INDIGO, opacity: 0.3 }, 3),
    box(width, height, radius, edge),
    box(innerWidth, innerHeight, innerRadius, deep),
    box(
      innerWidth,
      innerHeight - lip,
      innerRadius,
      linear([
        [0, light],
        [0.62, base],
      ]),
      -lip / 2,
    ),
    box(innerWidth - 3, innerHeight - lip - 3, innerRadius - 1.5, stroke(fade(SNOW, 0.85, 0.12), 2), -lip / 2),
  ];
}

/** A glossy piece of candy: a pill unless a smaller radius is given. */
export function candy(width, height, taste, radius = height / 2) {
  const short = Math.min(width, height);
  const inset = short * 0.1;
  const corner = Math.min(radius, short / 2) * 0.293 + inset * 1.15;
  return [
    slab(width, height, radius, taste),
    clipped(
      box(width - 2 * inset, height - 2 * inset, radius - inset),
      ellipse(0, -height * 0.36, width * 0.62, height * 0.34, fade(SNOW, 0.7, 0.12)),
    ),
    place(
      { x: corner - width / 2, y: corner - height / 2, rotate: -42 },
      ellipse(0, 0, short * 0.085, short * 0.042, { fill: SNOW, opacity: 0.95 }),
    ),
  ];
}

export const drop = (size, taste) => candy(size, size, taste);

/** Shades the inside of a rounded rectangle along its top, as if it were sunk into its surround. */
export const innerShadow = (width, height, radius, colour, depth) =>
  clipped(
    box(width, height, radius),
    box(
      width + depth,
      height + 2 * depth,
      radius + depth / 2,
      stroke(colour, 2 * depth, { filter: blur(depth / 2) }),
      depth * 0.8,
    ),
  );

/** A hollow for a number or a bar: dark behind white labels, `PALE` behind dark ones. */
const DARK = { fill: ["#23307E", "#2C5CB4"], shade: "#171A55" };
export const PALE = { fill: ["#FBE3B6", "#FFEFCF"], shade: "#E6BC7E" };
export const well = (width, height, radius = height / 2, { fill, shade } = DARK) => [
  box(width + 2, height + 2, radius + 1, { fill: SNOW, opacity: 0.7 }, 1.5),
  box(width, height, radius, linear(fill)),
  innerShadow(width, height, radius, shade, 3),
];

/** Words with a candy outline. They are white unless a `fill` is given. */
export function lettering(words, x, y, size, { edge }, fill = SNOW) {
  const outline = { ...stroke(edge, size * 0.2), fill: edge };
  return [
    text(words, x, y + size * 0.07, size, outline),
    text(words, x, y, size, outline),
    text(words, x, y, size, fill),
  ];
}

/** Large golden words with a second, white outline. */
export const headline = (words, x, y, size) => [
  text(words, x, y + size * 0.04, size, stroke(SNOW, size * 0.34)),
  lettering(
    words,
    x,
    y,
    size,
    FLAVOURS.grape,
    linear([
      [0.2, FLAVOURS.gold.light],
      [0.55, GOLD],
      [0.9, FLAVOURS.orange.base],
    ]),
  ),
];

/** Gives a drawing a rim that follows its silhouette, so that it stands out on any background. */
export const rimmed = (colour, width, ...drawing) =>
  group(
    {
      filter: filter(
        element("feGaussianBlur", { in: "SourceAlpha", stdDeviation: width * 0.7 }),
        element(
          "feComponentTransfer",
          { result: "grown" },
          element("feFuncA", { type: "linear", slope: 14, intercept: -0.6 }),
        ),
        element("feFlood", { floodColor: colour }),
        element("feComposite", { in2: "grown", operator: "in", result: "rim" }),
        element("feComposite", { in: "SourceGraphic", in2: "rim", operator: "over" }),
      ),
    },
    drawing,
  );
