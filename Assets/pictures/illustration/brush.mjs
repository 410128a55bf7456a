// The illustrator's brushes: outlines as path data, and soft-shaded ways to paint them. Light always
// falls from the upper left.
import { BERRY, CREAM, FROST, GOLD, INDIGO, MINT } from "../lib/palette.mjs";
import {
  blur, clipped, element, filter, group, join, linear, place, polar, radial, stroke, times,
} from "../lib/svg.mjs";

/** A tone is a colour in four steps: [light, base, shade, outline]. */
export const TONE = {
  lemon: ["#FFFBB0", "#FFDC1F", "#F5A300", "#9C5A00"],
  cherry: ["#FF9AA2", "#FA2447", "#BE0A35", "#6E0526"],
  mint: ["#D0FF9A", MINT, "#1F9A38", "#0D5A2A"],
  grape: ["#F0B8FF", "#BC55F7", "#7D25CF", "#43127F"],
  orange: ["#FFD08A", "#FF8A1A", "#E4530A", "#862A04"],
  ice: ["#D5F8FF", "#35C0FD", "#1673DC", "#0F3C8C"],
  berry: ["#FFC2DD", BERRY, "#DB2F7C", "#8A1752"],
  gold: ["#FFF3B8", GOLD, "#EE9412", "#96540A"],
  snow: ["#FFFFFF", "#F8FCFF", "#BFD8F5", "#5C6FB5"],
  frost: ["#FFFFFF", FROST, "#6CC4F5", "#2F6FC0"],
  blush: ["#FFF4F9", "#FFD3E6", "#F79FC8", "#B8578F"],
  spearmint: ["#D9FFEE", "#6FE3B8", "#25AE9A", "#17706F"],
  lilac: ["#F1DFFF", "#C29BF7", "#8F66DC", "#52368F"],
  cream: ["#FFFFFF", CREAM, "#F2D3A4", "#A87843"],
  biscuit: ["#FFE3AE", "#F2BC72", "#D48E42", "#8C5220"],
  ginger: ["#EDB074", "#CE8040", "#9F5424", "#5C2C12"],
  cocoa: ["#B9805E", "#84492E", "#572A1B", "#31140D"],
  slate: ["#F2F0FA", "#BDB9D6", "#8782AE", "#454170"],
  night: ["#7B86D6", "#444BA3", INDIGO, "#1A1947"],
  skin: ["#FFF1E4", "#FFDDC4", "#F7B79C", "#B5695C"],
};

export const between = (from, to, share) => from + (to - from) * share;

// Outlines, as path data.

const tidy = (value) => +value.toFixed(2);
const pair = (point) => point.map(tidy).join(" ");

export const oval = (x, y, rx, ry = rx) =>
  `M${pair([x - rx, y])}a${pair([rx, ry])} 0 1 1 ${tidy(2 * rx)} 0a${pair([rx, ry])} 0 1 1 ${tidy(-2 * rx)} 0Z`;

/** A polygon whose corners are rounded off, starting `radius` before each. */
export function rounded(points, radius = 0) {
  const toward = (from, to) => {
    const share = Math.min(0.5, radius / Math.hypot(to[0] - from[0], to[1] - from[1]));
    return pair(from.map((value, axis) => between(value, to[axis], share)));
  };
  const corners = points.map(
    (point, i) => `${toward(point, points.at(i - 1))}Q${pair(point)} ${toward(point, points[(i + 1) % points.length])}`,
  );
  return `M${corners.join("L")}Z`;
}

export const box = (x, y, width, height, radius = 0) =>
  rounded([[x, y], [x + width, y], [x + width, y + height], [x, y + height]], radius);

export const starPoints = (tips, outer, inner) =>
  times(2 * tips, (i) => polar(0, 0, i % 2 ? inner : outer, (i * 180) / tips));

/** The cubic segments [start, handle, handle, end] of a smooth line through the points. */
export function splineSegments(points, closed = false) {
  const at = (i) => (closed ? points.at(i % points.length) : points[Math.max(0, Math.min(points.length - 1, i))]);
  const handle = (i, side) => at(i).map((value, axis) => value + (side * (at(i + 1)[axis] - at(i - 1)[axis])) / 6);
  return times(points.length - (closed ? 0 : 1), (i) => [at(i), handle(i, 1), handle(i + 1, -1), at(i + 1)]);
}

export function spline(points, closed = false) {
  const curves = splineSegments(points, closed).map(([, ...rest]) => `C${rest.map(pair).join(" ")}`);
  return `M${pair(points[0])}${curves.join("")}${closed ? "Z" : ""}`;
}

// Paint.

/** Colours spread evenly; one may be [colour, opacity] or [colour, opacity, offset]. */
const spread = (colours) =>
  colours.map((stop, i) => {
    const [colour, opacity, offset = i / (colours.length - 1)] = [stop].flat();
    return [offset, colour, opacity];
  });

export const downward = (...colours) => linear(spread(colours));
export const across = (...colours) => linear(spread(colours), { x2: 1, y2: 0 });
export const outward = (...colours) => radial(spread(colours));
export const lit = ([light, base, shade]) => radial([light, [0.45, base], shade], { cx: 0.38, cy: 0.26, r: 0.85 });

export const fill = (d, paint, fillOpacity) => element("path", { d, fill: paint, fillOpacity });
export const line = (d, paint, width, more) => element("path", { d, ...stroke(paint, width, more) });

/** A softly shaded shape, with an outline of the tone's own where `edge` gives it a width. */
export const solid = (d, tone, edge = 0) => join(edge && line(d, tone[3], 2 * edge), fill(d, lit(tone)));

/** A round-ended rod along a line, with a highlight on it. */
export const rod = (d, tone, width, edge = 0) =>
  join(
    edge && line(d, tone[3], width + 2 * edge),
    line(d, tone[2], width),
    at(-width * 0.08, -width * 0.08, line(d, tone[1], width * 0.72)),
  );

export const glow = (x, y, rx, ry, colour, opacity = 1) =>
  fill(oval(x, y, rx, ry), outward([colour, opacity], [colour, opacity * 0.45], [colour, 0]));

export const glint = (x, y, size, colour = "#fff") =>
  at(x, y, fill("M0-1Q.14-.14 1 0Q.14.14 0 1Q-.14.14-1 0Q-.14-.14 0-1Z", colour), { scale: size });

// Arrangement.

/** Places a drawing's origin; `scale` is one factor or [across, down]. */
export const at = (x, y, drawing, { scale = 1, turn = 0, opacity } = {}) =>
  place({ x: tidy(x), y: tidy(y), rotate: tidy(turn), scale, opacity }, drawing);

export const turned = (turn, drawing) => at(0, 0, drawing, { turn });
export const scaled = (scale, drawing) => at(0, 0, drawing, { scale });
export const faded = (opacity, drawing) => group({ opacity }, drawing);
export const bothSides = (...drawing) => join(drawing, scaled([-1, 1], drawing));

export const within = (d, ...drawing) => clipped(element("path", { d }), drawing);

/** Filters are slow: this brush and the next are for small pictures. */
export const blurred = (radius, ...drawing) => group({ filter: blur(radius) }, drawing);

/** The drawing on a rim of one colour that follows its silhouette. */
export function rimmed(floodColor, width, ...drawing) {
  const rim = filter(
    element("feGaussianBlur", { in: "SourceAlpha", stdDeviation: width * 0.7 }),
    element("feComponentTransfer", { result: "spread" }, element("feFuncA", { type: "linear", slope: 9, intercept: -0.3 })),
    element("feFlood", { floodColor }),
    element("feComposite", { in2: "spread", operator: "in" }),
    element("feComposite", { in: "SourceGraphic" }),
  );
  return group({ filter: rim }, drawing);
}

/** A picture whose drawing has its origin in the middle. */
export const centred = (name, width, height, drawing, scale = 1) => ({
  name, width, height, svg: at(width / 2, height / 2, drawing, { scale }),
});
