// Turns the scores into Sounds/*.mp3:  node build.mjs OUT_DIR WORK_DIR
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { buildFolders, digest, inParallel, writeFile } from "../lib/tasks.mjs";
import { record } from "./studio.mjs";
import { readTunes } from "./tunes.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const { outDir, workDir } = buildFolders();

const scripts = fs.readdirSync(here).filter((file) => file.endsWith(".mjs"));
const scriptTexts = scripts.map((file) => fs.readFileSync(path.join(here, file), "utf8"));
const stampOf = (tune) => digest(scriptTexts, tune.abc);
const stampFile = (tune) => path.join(workDir, `${tune.name}.stamp`);
const soundFile = (tune) => path.join(outDir, "Sounds", `${tune.name}.mp3`);
const isCurrent = (tune) =>
  [soundFile(tune), stampFile(tune)].every(fs.existsSync) && fs.readFileSync(stampFile(tune), "utf8") === stampOf(tune);

const tunes = readTunes(path.join(here, "scores"));
const stale = tunes.filter((tune) => !isCurrent(tune)).sort((a, b) => b.seconds - a.seconds);
await inParallel(stale, async (tune) => {
  writeFile(soundFile(tune), await record(tune, workDir));
  writeFile(stampFile(tune), stampOf(tune));
  console.log(`sound: ${tune.name}`);
});
console.log(`sound: ${stale.length} made, ${tunes.length - stale.length} up to date`);
