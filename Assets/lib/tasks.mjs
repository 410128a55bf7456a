// What the resource scripts share: running tools, working in parallel and skipping finished work.
import { spawn } from "node:child_process";
import { createHash } from "node:crypto";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

/** The output and work folders named on the command line, created if need be. */
export function buildFolders() {
  const folders = process.argv.slice(2, 4).map((folder) => path.resolve(folder));
  if (folders.length < 2) throw new Error(`usage: node ${process.argv[1]} OUT_DIR WORK_DIR`);
  for (const folder of folders) fs.mkdirSync(folder, { recursive: true });
  return { outDir: folders[0], workDir: folders[1] };
}

export const digest = (...values) => createHash("sha1").update(JSON.stringify(values)).digest("hex");

/** Runs a tool and resolves to its standard output. */
export function run(tool, args, { input, env } = {}) {
  return new Promise((resolve, reject) => {
    const child = spawn(tool, args, { env: { ...process.env, ...env } });
    const output = [];
    const errors = [];
    child.stdout.on("data", (chunk) => output.push(chunk));
    child.stderr.on("data", (chunk) => errors.push(chunk));
    child.stdin.on("error", () => {}); // A tool that stops reading explains itself by its exit status.
    child.on("error", (error) => reject(new Error(`cannot run ${tool}: ${error.message}`)));
    child.on("close", (status) =>
      status === 0 ? resolve(Buffer.concat(output)) : reject(new Error(`${tool}: ${Buffer.concat(errors)}`)),
    );
    child.stdin.end(input);
  });
}

/** Calls `job` for every item, one at a time on each processor. */
export async function inParallel(items, job) {
  const queue = items[Symbol.iterator]();
  await Promise.all(
    os.cpus().map(async () => {
      for (const item of queue) await job(item);
    }),
  );
}

/** Writes beside the name and renames, so that an interrupted build leaves no half file. */
export function writeFile(file, content) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const partial = `${file}.${process.pid}.partial`;
  fs.writeFileSync(partial, content);
  fs.renameSync(partial, file);
}
