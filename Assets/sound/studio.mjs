// From one tune to one MP3: play the notes, add the noises and the room, cut, level and encode.
import fs from "node:fs";
import path from "node:path";
import { run } from "../lib/tasks.mjs";
import * as audio from "./samples.mjs";

const SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2";
const RAW_STEREO = ["-t", "f32", "-r", audio.RATE, "-c", 2];
const TAIL_SECONDS = 4;
/** SoX clips at full scale, so the mix goes through it this far down. */
const WORKING_PEAK = 0.25;
/** Leaves room for the encoder's overshoot and for sounds that play together. */
const CEILING = audio.fromDecibels(-5);
/** The ear judges a short sound by about this much of it. */
const EFFECT_WINDOW_SECONDS = 0.15;

/** `-R` seeds the noise and the dither, so that every build sounds the same. */
const sox = (args, samples) => run("sox", ["-R", ...args], { input: samples && audio.toBytes(samples) });

async function playNotes(tune, workDir) {
  const [score, midi, raw] = ["abc", "mid", "raw"].map((extension) => path.join(workDir, `${tune.name}.${extension}`));
  fs.writeFileSync(score, tune.abc);
  // abc2midi reports a miscounted bar or a stray symbol, and then exits as if all were well.
  const report = String(await run("abc2midi", [score, "-o", midi]));
  if (/error|warning/i.test(report)) throw new Error(`${tune.name}: ${report}`);

  if (!fs.existsSync(SOUND_FONT)) throw new Error(`${SOUND_FONT} is missing: install timgm6mb-soundfont`);
  const dry = ["--reverb=0", "--chorus=0"];
  await run("fluidsynth", ["-niq", ...dry, "-r", audio.RATE, "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi]);
  const samples = audio.fromBytes(fs.readFileSync(raw));
  fs.rmSync(raw);
  return audio.withPeak(samples, 1);
}

const makeNoise = async (effects) => audio.fromBytes(await sox(["-r", audio.RATE, "-n", ...RAW_STEREO, "-", ...effects]));

async function addRoom(samples, reverberance) {
  const reverb = reverberance > 0 ? ["reverb", reverberance, 55, 85, 100, 15, -3] : [];
  const effects = ["pad", 0, TAIL_SECONDS, "highpass", 45, ...reverb];
  const quiet = audio.withPeak(samples, WORKING_PEAK);
  return audio.fromBytes(await sox([...RAW_STEREO, "-", ...RAW_STEREO, "-", ...effects], quiet));
}

function master(tune, samples) {
  const cut = (tune.loops ? audio.foldIntoLoop : audio.fadeOutBy)(samples, tune.seconds);
  const loudness = audio.loudnessOf(cut, tune.loops ? tune.seconds : EFFECT_WINDOW_SECONDS);
  return audio.amplify(cut, audio.fromDecibels(tune.level) / loudness, CEILING);
}

/** LAME needs a real file to write the tag from which decoders trim its padding; without it loops have a gap. */
async function encode(tune, samples, workDir) {
  const [wave, mp3] = ["wav", "mp3"].map((extension) => path.join(workDir, `${tune.name}.${extension}`));
  await sox([...RAW_STEREO, "-", "-b", 16, wave], samples);
  await run("lame", ["--quiet", "--noreplaygain", "-V", 3, wave, mp3]);
  const encoded = fs.readFileSync(mp3);
  for (const file of [wave, mp3]) fs.rmSync(file);
  return encoded;
}

/** Resolves to the bytes of the tune's MP3 file. */
export async function record(tune, workDir) {
  const tracks = await Promise.all([playNotes(tune, workDir), ...tune.layers.map(makeNoise)]);
  const inRoom = await addRoom(audio.mix(tracks), tune.reverb);
  return encode(tune, master(tune, inRoom), workDir);
}
