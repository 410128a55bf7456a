// The colours of the icy land of sweets.

export const ICE = "#45D2FD";
export const FROST = "#BFF0FF";
export const OCEAN = "#1E7FD0";
export const INDIGO = "#2B2A6B"; // Outlines and shadows.
export const BERRY = "#FF5C9E";
export const MINT = "#5FD34A"; // Whatever the player is invited to press.
export const GOLD = "#FFC531";
export const CREAM = "#FFF6E3";
export const SNOW = "#FFFFFF";

/** The "#rrggbb" colour that lies `share` of the way from one to another. */
export function mix(from, to, share) {
  const channel = (colour, at) => parseInt(colour.slice(at, at + 2), 16);
  const blended = [1, 3, 5].map((at) => Math.round(channel(from, at) * (1 - share) + channel(to, at) * share));
  return `#${blended.map((value) => value.toString(16).padStart(2, "0")).join("")}`;
}

export const lighten = (colour, share) => mix(colour, SNOW, share);
export const darken = (colour, share) => mix(colour, INDIGO, share);
