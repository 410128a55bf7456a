// Turns the modules under art/ into pictures, sprite sheets, skeleton atlases and data files:
//
//   node build.mjs OUT_DIR WORK_DIR
//
// pipeline/catalogue.mjs describes what a module exports.
import fs from "node:fs";
import path from "node:path";
import { buildFolders, digest, inParallel, writeFile } from "../lib/tasks.mjs";
import { loadCatalogue } from "./pipeline/catalogue.mjs";
import { Renderer } from "./pipeline/renderer.mjs";
import { atlasIndex, isLarge, pack, paintSheet, sheetIndex } from "./pipeline/sheets.mjs";

const { outDir, workDir } = buildFolders();
const catalogue = await loadCatalogue();
const renderer = await Renderer.create(workDir);

// An output is a file's name, a digest of all that goes into it, and the way to make it.
const textOutput = (name, text) => ({ name, key: digest(text), make: () => text });
const pictureOutput = (picture) => ({ name: picture.name, key: picture.key, make: () => renderer.encoded(picture) });

function packedOutputs(name, pictures, indexName, describe) {
  const layout = pack(name, pictures);
  const image = `${name}.png`;
  const key = digest(layout.places.map(({ picture, x, y }) => [picture.key, x, y]));
  return [
    { name: image, key, make: () => paintSheet(layout, renderer) },
    textOutput(indexName, describe(image, layout)),
  ];
}

function sheetOutputs(name, frames) {
  const isFileToo = (frame) => catalogue.files.some((file) => file.name === frame.name && file.key === frame.key);
  const large = frames
    .filter(isLarge)
    .map((frame) => ({ ...frame, ownImage: isFileToo(frame) ? frame.name : `${name}/${frame.name}` }));
  const small = frames.filter((frame) => !isLarge(frame));
  return [
    ...large.filter((frame) => !isFileToo(frame)).map((frame) => ({ ...pictureOutput(frame), name: frame.ownImage })),
    ...packedOutputs(name, small, `${name}.plist`, (image, layout) => sheetIndex(image, layout, large)),
  ];
}

const outputs = [
  ...catalogue.files.map(pictureOutput),
  ...catalogue.data.map(({ name, data }) => textOutput(name, data)),
  ...[...catalogue.sheets].flatMap(([name, frames]) => sheetOutputs(name, frames)),
  ...catalogue.atlases.flatMap(({ atlas, scale, regions }) =>
    packedOutputs(atlas, regions, `${atlas}.atlas`, (image, layout) => atlasIndex(image, layout, scale)),
  ),
];

const keys = {};
for (const { name, key } of outputs) {
  if (name in keys) throw new Error(`"${name}" is made twice`);
  keys[name] = key;
}

const recordFile = path.join(workDir, "record.json");
const record = fs.existsSync(recordFile) ? JSON.parse(fs.readFileSync(recordFile, "utf8")) : {};
const stale = outputs.filter(({ name, key }) => record[name] !== key || !fs.existsSync(path.join(outDir, name)));

if (stale.length > 0) await renderer.renderAll(catalogue.pictures);
await inParallel(stale, async ({ name, make }) => writeFile(path.join(outDir, name), await make()));
for (const name of Object.keys(record)) {
  if (!(name in keys)) fs.rmSync(path.join(outDir, name), { force: true });
}
writeFile(recordFile, JSON.stringify(keys));
console.log(`pictures: ${stale.length} of ${outputs.length} files written`);
