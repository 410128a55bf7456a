// Gathers what the modules under art/ export by default: a list, nested at will, of
//
//   { name, width, height, svg, file?, sheet? }  a picture. `svg` is the markup inside the root element.
//       With `sheet` (a name or several) it is a frame, and a file as well if `file` is true; without,
//       it is a file. A name that ends in ".jpg" is encoded as JPEG.
//   { name, data }                               a text file.
//   { atlas, scale, regions: [picture] }         a skeleton's ".atlas" and ".png".
//
// A module without a default export only serves other modules.
import fs from "node:fs";
import { digest } from "../../lib/tasks.mjs";
import { iconSetVersion } from "../lib/icons.mjs";
import { svgDocument } from "../lib/svg.mjs";

function modulesUnder(folder) {
  return fs
    .readdirSync(folder, { withFileTypes: true })
    .flatMap((entry) =>
      entry.isDirectory() ? modulesUnder(new URL(`${entry.name}/`, folder)) : new URL(entry.name, folder).href,
    )
    .filter((url) => url.endsWith(".mjs"))
    .sort();
}

function preparePicture(picture) {
  const { name, width, height, svg } = picture;
  if (![width, height].every((side) => Number.isInteger(side) && side > 0)) {
    throw new Error(`"${name}" needs a size in whole pixels, not ${width} by ${height}`);
  }
  const document = svgDocument(width, height, svg);
  const slip = document.search(/undefined|NaN/);
  if (slip >= 0) throw new Error(`"${name}" has a missing value: ${document.slice(Math.max(0, slip - 60), slip + 20)}`);
  return { ...picture, document, key: digest(document, iconSetVersion) };
}

/** Loads every module whose address contains `filter`. */
export async function loadCatalogue(filter = "") {
  const urls = modulesUnder(new URL("../art/", import.meta.url)).filter((url) => url.includes(filter));
  const modules = await Promise.all(urls.map((url) => import(url)));
  const entries = modules.map((module) => module.default ?? []).flat(Infinity);

  const loose = entries.filter((entry) => !("data" in entry || "atlas" in entry)).map(preparePicture);
  const atlases = entries
    .filter((entry) => "atlas" in entry)
    .map((entry) => ({ ...entry, regions: entry.regions.map(preparePicture) }));
  const sheets = new Map();
  for (const picture of loose) {
    for (const sheet of [picture.sheet ?? []].flat()) sheets.set(sheet, [...(sheets.get(sheet) ?? []), picture]);
  }
  return {
    pictures: [...loose, ...atlases.flatMap(({ regions }) => regions)],
    files: loose.filter(({ file, sheet }) => file || !sheet),
    data: entries.filter((entry) => "data" in entry),
    sheets,
    atlases,
  };
}
