// Whole button pictures. Each leaves a margin for its shadow.
import { SNOW } from "../../../lib/palette.mjs";
import { place } from "../../../lib/svg.mjs";
import { FLAVOURS, candy, drop, lettering, slab } from "./candy.mjs";
import { glyph } from "./glyphs.mjs";
import { picture } from "./pictures.mjs";

const MARGIN = 6;
const FROSTING = { light: SNOW, base: "#E4F7FF", deep: "#93CBEE", edge: FLAVOURS.ice.edge };

/** A pill. Without a `face` it is left blank for a label. */
export const pillButton = (name, width, height, taste, ...face) =>
  picture(name, width, height, [candy(width - MARGIN, height - MARGIN, taste), face]);

/** A pill with a sign on the left of its painted word. */
export const captionedButton = (name, width, height, taste, sign, word) =>
  pillButton(
    name,
    width,
    height,
    taste,
    place({ x: height * 0.62 - width / 2, y: -2 }, sign),
    lettering(word, height * 0.34, -3, height * 0.42, taste),
  );

/** A candy drop in a ring of frosting. */
export const medallion = (size, taste) => [
  slab(size, size, size / 2, FROSTING),
  place({ y: -size * 0.015 }, drop(size * 0.82, taste)),
];

export const roundButton = (name, size, taste, ...face) =>
  picture(name, size, size, [medallion(size - MARGIN, taste), place({ y: -size * 0.035 }, face)]);

export const glyphButton = (name, size, taste, sign, ...over) =>
  roundButton(name, size, taste, glyph(sign, size * 0.46, taste), over);
