// Cutting and levelling of recordings, held as Float32Arrays of interleaved stereo samples.
export const RATE = 44100;
const CHANNELS = 2;

const samplesIn = (seconds) => Math.round(seconds * RATE) * CHANNELS;
const peakOf = (samples) => samples.reduce((peak, sample) => Math.max(peak, Math.abs(sample)), 0);
const rmsOf = (samples) => Math.sqrt(samples.reduce((sum, sample) => sum + sample * sample, 0) / samples.length);

export const fromDecibels = (decibels) => 10 ** (decibels / 20);
export const fromBytes = (bytes) => new Float32Array(new Uint8Array(bytes).buffer);
export const toBytes = (samples) => Buffer.from(samples.buffer, samples.byteOffset, samples.byteLength);

export function withPeak(samples, peak) {
  const present = peakOf(samples);
  if (present < 1e-4) throw new Error("the recording is silent");
  return samples.map((sample) => (sample * peak) / present);
}

export function mix(tracks) {
  const sum = new Float32Array(Math.max(...tracks.map((track) => track.length)));
  for (const track of tracks) track.forEach((sample, i) => (sum[i] += sample));
  return sum;
}

/** Cuts at `seconds` and lays what rings on over the start, where a repeat would have it sound. */
export function foldIntoLoop(samples, seconds) {
  const loop = new Float32Array(samplesIn(seconds));
  samples.forEach((sample, i) => (loop[i % loop.length] += sample));
  return loop;
}

/** Cuts at `seconds`, fading out over the last third. */
export function fadeOutBy(samples, seconds) {
  const cut = samples.subarray(0, samplesIn(seconds));
  return cut.map((sample, i) => sample * Math.min(1, 3 * (1 - i / cut.length)) ** 2);
}

/** The RMS of the loudest stretch of `seconds`, or of the whole if that is shorter. */
export function loudnessOf(samples, seconds) {
  const stretch = Math.min(samplesIn(seconds), samples.length);
  let loudest = 0;
  for (let start = 0; start + stretch <= samples.length; start += samplesIn(0.01)) {
    loudest = Math.max(loudest, rmsOf(samples.subarray(start, start + stretch)));
  }
  return loudest;
}

/** Scales by `gain`, or by less where a peak would pass `ceiling`. */
export const amplify = (samples, gain, ceiling) => withPeak(samples, Math.min(peakOf(samples) * gain, ceiling));
