// Unpacks the display font:  node build.mjs OUT_DIR WORK_DIR
import { unpackDisplayFont } from "../lib/font.mjs";
import { buildFolders } from "../lib/tasks.mjs";

const { outDir, workDir } = buildFolders();
await unpackDisplayFont(outDir, workDir);
console.log("fonts: ready");
