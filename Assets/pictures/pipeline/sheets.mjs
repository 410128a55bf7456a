// Packs pictures into one image, and describes the result as a sprite sheet or a skeleton atlas.
import { run } from "../../lib/tasks.mjs";
import { plist } from "../lib/plist.mjs";

const MAX_SIDE = 2048;
const LARGEST_PACKED_AREA = 240 * 240;
const PADDING = 2;
const PIXEL_BYTES = 4;

const padded = (side) => side + 2 * PADDING;

/** Drops each picture, tallest first, where the skyline of those before it is lowest. */
function packAtWidth(pictures, width) {
  const skyline = new Int32Array(width);
  const places = [];
  for (const picture of pictures) {
    const span = padded(picture.width);
    let best = { x: 0, y: Infinity };
    for (let x = 0; x + span <= width; x++) {
      if (x > 0 && skyline[x] === skyline[x - 1]) continue;
      const y = Math.max(...skyline.subarray(x, x + span));
      if (y < best.y) best = { x, y };
    }
    if (best.y === Infinity) return { width, height: Infinity };
    skyline.fill(best.y + padded(picture.height), best.x, best.x + span);
    places.push({ picture, x: best.x + PADDING, y: best.y + PADDING });
  }
  return { width, height: Math.max(...skyline), places };
}

export function pack(name, pictures) {
  const twice = pictures.find((picture, i) => pictures.findIndex((other) => other.name === picture.name) < i);
  if (twice) throw new Error(`"${name}" has two frames called "${twice.name}"`);

  const tallestFirst = [...pictures].sort((a, b) => b.height - a.height || b.width - a.width);
  for (let width = 256; width <= MAX_SIDE; width *= 2) {
    const layout = packAtWidth(tallestFirst, width);
    if (layout.height <= width) return layout;
  }
  throw new Error(`"${name}" does not fit into ${MAX_SIDE} by ${MAX_SIDE} pixels`);
}

/** The packed PNG. Edge pixels repeat into the padding, so that filtering never reaches a neighbour. */
export async function paintSheet({ width, height, places }, renderer) {
  const source = await renderer.pixels(places.map(({ picture }) => picture));
  const sheet = Buffer.alloc(width * height * PIXEL_BYTES);
  const clamp = (value, size) => Math.min(Math.max(value, 0), size - 1);
  let first = 0;
  for (const { picture, x, y } of places) {
    for (let row = -PADDING; row < picture.height + PADDING; row++) {
      for (let column = -PADDING; column < picture.width + PADDING; column++) {
        const from = first + clamp(row, picture.height) * picture.width + clamp(column, picture.width);
        const to = (y + row) * width + x + column;
        sheet.writeUInt32LE(source.readUInt32LE(from * PIXEL_BYTES), to * PIXEL_BYTES);
      }
    }
    first += picture.width * picture.height;
  }
  return run("convert", ["-size", `${width}x${height}`, "-depth", "8", "rgba:-", "-strip", "png32:-"], {
    input: sheet,
  });
}

const byName = (places, describe) => Object.fromEntries(places.map((place) => [place.picture.name, describe(place)]));

/** Packing saves a large frame no draw call, and would keep it in memory for as long as any of its neighbours shows. */
export const isLarge = ({ width, height }) => width * height > LARGEST_PACKED_AREA;

/** Each of the `large` frames names an image of its own. */
export function sheetIndex(image, { places }, large) {
  const frames = byName(places, ({ picture: { width, height }, x, y }) => ({ x, y, width, height }));
  for (const { name, width, height, ownImage } of large) frames[name] = { x: 0, y: 0, width, height, image: ownImage };
  return plist({ image, frames });
}

export const atlasIndex = (image, { places }, scale) =>
  JSON.stringify({
    image,
    scale,
    regions: byName(places, ({ picture: { width, height }, x, y }) => [x, y, width, height]),
  });
