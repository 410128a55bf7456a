// The game's display face, which labels use at run time and pictures use for painted-in words.
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { run, writeFile } from "./tasks.mjs";

const source = createRequire(import.meta.url).resolve("@fontsource/titan-one/files/titan-one-latin-400-normal.woff2");

/** Puts "TitanOne-Regular.ttf" into `folder`, unless it is there and up to date. */
export async function unpackDisplayFont(folder, workDir) {
  const font = path.join(folder, "TitanOne-Regular.ttf");
  const packed = path.join(workDir, "display.woff2");
  const bytes = fs.readFileSync(source);
  if (fs.existsSync(font) && fs.existsSync(packed) && bytes.equals(fs.readFileSync(packed))) return;

  fs.rmSync(font, { force: true });
  writeFile(packed, bytes);
  await run("woff2_decompress", [packed]);
  writeFile(font, fs.readFileSync(path.join(workDir, "display.ttf")));
}
