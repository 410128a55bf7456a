// SVG as function calls. Coordinates are pixels with y down; children may be lists nested at will.
// Gradients, filters and clips are plain values (`fill: linear([a, b])`): each registers its definition,
// and a document takes along those that it refers to.
import { digest } from "../../lib/tasks.mjs";

export const escapeText = (text) => String(text).replaceAll("&", "&amp;").replaceAll("<", "&lt;");
export const join = (...children) => children.flat(Infinity).filter(Boolean).join("");
export const times = (count, make) => Array.from({ length: count }, (_, i) => make(i));

const CAMEL_CASE_ATTRIBUTES =
  /Units$|Transform$|^(viewBox|stdDeviation|baseFrequency|numOctaves|spreadMethod|preserveAspectRatio|textLength)$/;
const attributeName = (name) =>
  CAMEL_CASE_ATTRIBUTES.test(name) ? name : name.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);

/** Any element. Attributes are written as `strokeWidth`; an undefined one is left out. */
export function element(tag, attributes = {}, ...children) {
  const written = Object.entries(attributes)
    .filter(([, value]) => value !== undefined)
    .map(([name, value]) => ` ${attributeName(name)}="${typeof value === "number" ? +value.toFixed(3) : value}"`);
  return `<${tag}${written.join("")}>${join(children)}</${tag}>`;
}

// Shapes. A style is a set of attributes, or just a fill.

const styled = (style) => (typeof style === "string" ? { fill: style } : style);
export const rect = (x, y, width, height, rx, style) => element("rect", { x, y, width, height, rx, ...styled(style) });
export const circle = (cx, cy, r, style) => element("circle", { cx, cy, r, ...styled(style) });
export const ellipse = (cx, cy, rx, ry, style) => element("ellipse", { cx, cy, rx, ry, ...styled(style) });
export const path = (d, style) => element("path", { d, ...styled(style) });

/** The style of a round-ended line. */
export const stroke = (colour, width, more) => ({
  fill: "none",
  stroke: colour,
  strokeWidth: width,
  strokeLinecap: "round",
  strokeLinejoin: "round",
  ...more,
});

/** The point at `radius` from a centre, `degrees` clockwise from straight up. */
export function polar(x, y, radius, degrees) {
  const angle = (degrees * Math.PI) / 180;
  return [x + radius * Math.sin(angle), y - radius * Math.cos(angle)];
}

export const polygonPath = (points) => `M${points.map(([x, y]) => `${x.toFixed(2)} ${y.toFixed(2)}`).join("L")}Z`;
export const starPath = (x, y, outer, inner, tips = 5) =>
  polygonPath(times(2 * tips, (i) => polar(x, y, i % 2 ? inner : outer, (180 * i) / tips)));

/** Words in the display font, centred on x, with their capitals centred on y. */
export const text = (words, x, y, size, style) =>
  element(
    "text",
    { x, y: y + 0.35 * size, fontFamily: "Titan One", fontSize: size, textAnchor: "middle", ...styled(style) },
    escapeText(words),
  );

// Grouping.

export const group = (attributes, ...children) => element("g", attributes, children);
export const place = ({ x = 0, y = 0, rotate = 0, scale = 1, ...attributes }, ...children) =>
  group({ transform: `translate(${x} ${y}) rotate(${rotate}) scale(${scale})`, ...attributes }, children);

// Definitions.

const definitions = new Map();

/** Registers a definition and returns the "url(#…)" that refers to it. */
export function define(tag, attributes, ...children) {
  const id = `def${digest(tag, attributes, children).slice(0, 12)}`;
  definitions.set(id, element(tag, { id, ...attributes }, children));
  return `url(#${id})`;
}

/** A stop is a colour (evenly spaced) or [offset, colour, opacity?]. */
const gradientStops = (stops) =>
  stops.map((stop, i) => {
    const [offset, stopColor, stopOpacity] = Array.isArray(stop) ? stop : [i / (stops.length - 1), stop];
    return element("stop", { offset, stopColor, stopOpacity });
  });

/** Top to bottom of the shape, unless the attributes say otherwise. */
export const linear = (stops, attributes) =>
  define("linearGradient", { x1: 0, y1: 0, x2: 0, y2: 1, ...attributes }, gradientStops(stops));
export const radial = (stops, attributes) => define("radialGradient", { ...attributes }, gradientStops(stops));

export const filter = (...primitives) =>
  define(
    "filter",
    { x: "-50%", y: "-50%", width: "200%", height: "200%", colorInterpolationFilters: "sRGB" },
    primitives,
  );
export const blur = (stdDeviation) => filter(element("feGaussianBlur", { stdDeviation }));
export const dropShadow = (dy, stdDeviation, floodColor, floodOpacity = 1) =>
  filter(
    element("feGaussianBlur", { in: "SourceAlpha", stdDeviation }),
    element("feOffset", { dy, result: "cast" }),
    element("feFlood", { floodColor, floodOpacity }),
    element("feComposite", { in2: "cast", operator: "in", result: "shadow" }),
    element("feComposite", { in: "SourceGraphic", operator: "over", in2: "shadow" }),
  );
export const clipped = (shape, ...children) => group({ clipPath: define("clipPath", {}, shape) }, children);

/** A whole document around `content`, with the definitions that it uses, directly or not. */
export function svgDocument(width, height, content) {
  const body = join(content);
  const used = new Set([body]);
  for (const markup of used) {
    for (const [, id] of markup.matchAll(/#(def[0-9a-f]{12})/g)) used.add(definitions.get(id));
  }
  used.delete(body);
  const root = { xmlns: "http://www.w3.org/2000/svg", width, height, viewBox: `0 0 ${width} ${height}` };
  return element("svg", root, element("defs", {}, [...used]), body);
}

/** A repeatable source of numbers between `low` and `high`, for scattering things. */
export function seededRandom(seed) {
  let state = seed;
  return (low = 0, high = 1) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return low + ((high - low) * state) / 2 ** 32;
  };
}
