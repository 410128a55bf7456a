// Reads the scores. Every ABC tune becomes the sound that its T: field names, and says how it is
// to be recorded in comment lines that other ABC tools pass over:
//
//   % bars: 32        it loops after so many bars, or
//   % seconds: 0.4    it plays once and has died away by then
//   % level: -18      its loudness in dB of full scale
//   % reverb: 40      SoX's reverberance in percent; dry when left out
//   % layer: synth …  SoX effects that make a noise to go with the notes, whose peak stands at 0 dB;
//                     as many lines as needed
import fs from "node:fs";
import path from "node:path";

const settings = (abc, key) => [...abc.matchAll(new RegExp(`^% ${key}: (.+)$`, "gm"))].map((match) => match[1]);

function secondsPerBar(abc) {
  const [, beats, beatUnit] = abc.match(/^M:(\d+)\/(\d+)$/m);
  const [, pulses, pulseUnit, perMinute] = abc.match(/^Q:(\d+)\/(\d+)=(\d+)$/m);
  return (beats / beatUnit / (pulses / pulseUnit)) * (60 / perMinute);
}

function parseTune(abc) {
  const number = (key) => Number(settings(abc, key)[0]);
  const loops = number("bars") > 0;
  const tune = {
    abc,
    name: abc.match(/^T:(\w+)$/m)?.[1],
    loops,
    seconds: loops ? number("bars") * secondsPerBar(abc) : number("seconds"),
    level: number("level"),
    reverb: number("reverb") || 0,
    layers: settings(abc, "layer").map((effects) => effects.split(/\s+/)),
  };
  if (!(tune.name && tune.seconds > 0 && tune.level < 0)) {
    throw new Error(`a tune needs a title, a length and a level:\n${abc}`);
  }
  return tune;
}

/** Every tune of every score in `folder`. */
export function readTunes(folder) {
  return fs
    .readdirSync(folder)
    .filter((file) => file.endsWith(".abc"))
    .flatMap((file) => fs.readFileSync(path.join(folder, file), "utf8").split(/^(?=X:)/m))
    .filter((text) => text.startsWith("X:"))
    .map(parseTune);
}
