// Lays pictures side by side under their names, for looking them over:
//
//   node contact-sheet.mjs SHEET.png WORK_DIR [MODULE_FILTER [CELL_SIDE]]
//
// Only the modules whose path contains MODULE_FILTER are drawn. Pictures larger than a cell shrink to fit.
import path from "node:path";
import { run } from "../lib/tasks.mjs";
import { loadCatalogue } from "./pipeline/catalogue.mjs";
import { Renderer } from "./pipeline/renderer.mjs";

const SHEET_WIDTH = 1900;

const [sheet, workDir, filter = "", cell = "180"] = process.argv.slice(2);
if (!workDir) throw new Error("usage: node contact-sheet.mjs SHEET.png WORK_DIR [MODULE_FILTER [CELL_SIDE]]");

const { pictures } = await loadCatalogue(filter);
const renderer = await Renderer.create(path.resolve(workDir));
await renderer.renderAll(pictures);

const cells = pictures.flatMap((picture) => [
  "-label",
  `${picture.name.replaceAll("@", "\\@")}\n${picture.width} x ${picture.height}`,
  renderer.fileOf(picture),
]);
const columns = Math.max(1, Math.floor(SHEET_WIDTH / (Number(cell) + 8)));
const look = ["-background", "#5B6B9E", "-fill", "white", "-pointsize", "12"];
await run("montage", [...look, ...cells, "-tile", `${columns}x`, "-geometry", `${cell}x${cell}>+4+4`, sheet]);
console.log(`${sheet}: ${pictures.length} pictures`);
