// How interface pictures are declared. The screens place every picture by its centre, so the drawings
// have their origin there too (y still runs down), and offsets can be read straight off the layouts.
import { place } from "../../../lib/svg.mjs";

export const WINDOW = { width: 640, height: 1136 };

/** `drawing` is markup, or a function of the picture's width and height that returns it. */
export const picture = (name, width, height, drawing) => ({
  name,
  width,
  height,
  svg: place({ x: width / 2, y: height / 2 }, typeof drawing === "function" ? drawing(width, height) : drawing),
});

/** Makes frames of pictures. They stay files as well, since many are loaded both ways. */
export const inSheet = (sheet, ...pictures) => pictures.flat().map((entry) => ({ ...entry, sheet, file: true }));
