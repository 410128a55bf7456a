// Rasterises pictures into a cache of PNG files, each named after the digest of its source.
import fs from "node:fs";
import path from "node:path";
import { unpackDisplayFont } from "../../lib/font.mjs";
import { inParallel, run, writeFile } from "../../lib/tasks.mjs";
import { withIcons } from "../lib/icons.mjs";

export class Renderer {
  /** The renderer sees the display font and no other, so pictures come out alike on every machine. */
  static async create(workDir) {
    const fonts = path.join(workDir, "fonts");
    await unpackDisplayFont(fonts, workDir);
    writeFile(
      path.join(workDir, "fonts.conf"),
      `<fontconfig><dir prefix="relative">fonts</dir><cachedir>${path.join(workDir, "font-cache")}</cachedir></fontconfig>`,
    );
    return new Renderer(workDir);
  }

  constructor(workDir) {
    this.cache = path.join(workDir, "rendered");
    this.env = { FONTCONFIG_FILE: path.join(workDir, "fonts.conf"), RAYON_NUM_THREADS: "1" };
  }

  fileOf(picture) {
    return path.join(this.cache, `${picture.key}.png`);
  }

  /** Renders what the cache lacks, the largest first so that no processor is left with a long tail. */
  async renderAll(pictures) {
    const missing = [...new Map(pictures.map((picture) => [picture.key, picture])).values()]
      .filter((picture) => !fs.existsSync(this.fileOf(picture)))
      .sort((a, b) => b.width * b.height - a.width * a.height);
    let done = 0;
    await inParallel(missing, async (picture) => {
      try {
        const input = withIcons(picture.document);
        writeFile(this.fileOf(picture), await run("rsvg-convert", ["--unlimited"], { input, env: this.env }));
      } catch (error) {
        throw new Error(`"${picture.name}": ${error.message}`);
      }
      if (++done % 100 === 0) console.log(`pictures: ${done} of ${missing.length} drawn`);
    });
  }

  /** A rendered picture in the format that its name asks for. */
  async encoded(picture) {
    if (!picture.name.endsWith(".jpg")) return fs.readFileSync(this.fileOf(picture));
    return run("convert", [this.fileOf(picture), "-flatten", "-sampling-factor", "1x1", "-quality", "92", "jpg:-"]);
  }

  /** The RGBA bytes of rendered pictures, one picture after another. */
  pixels(pictures) {
    return run("convert", [...pictures.map((picture) => this.fileOf(picture)), "-depth", "8", "rgba:-"]);
  }
}
