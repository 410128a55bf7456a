// Panels, and the icing, ribbons and light that dress them.
import { BERRY, CREAM, FROST, GOLD, ICE, INDIGO, MINT, SNOW } from "../../../lib/palette.mjs";
import {
  circle,
  clipped,
  ellipse,
  group,
  linear,
  path,
  place,
  polar,
  polygonPath,
  radial,
  rect,
  seededRandom,
  stroke,
  times,
} from "../../../lib/svg.mjs";
import { FLAVOURS, box, fade, innerShadow, lettering, slab } from "./candy.mjs";

const BORDER = 17;
const CORNER = 46;

export const sparkle = (x, y, size, fill = SNOW) =>
  place({ x, y, scale: size / 20 }, path("M0-10Q1.4-1.4 10 0Q1.4 1.4 0 10Q-1.4 1.4-10 0Q-1.4-1.4 0-10Z", fill));

export const snowflake = (x, y, size, colour) =>
  times(6, (arm) =>
    place({ x, y, rotate: 60 * arm + x, scale: size / 40 }, path("M0 0V-19M-5-15L0-10L5-15", stroke(colour, 3))),
  );

/** A soft round light. */
export const halo = (radius, colour, opacity = 1) =>
  circle(
    0,
    0,
    radius,
    radial([
      [0, colour, opacity],
      [0.4, colour, opacity * 0.55],
      [1, colour, 0],
    ]),
  );

/** Rays that fade away from the origin. */
export function rays(radius, count, colour, opacity) {
  const beam = (i) => polygonPath([[0, 0], ...[-90, 90].map((side) => polar(0, 0, radius, (360 * i + side) / count))]);
  const light = radial(
    [
      [0.2, colour, opacity],
      [1, colour, 0],
    ],
    { gradientUnits: "userSpaceOnUse", cx: 0, cy: 0, r: radius },
  );
  return path(times(count, beam).join(""), light);
}

/** Slanted candy-cane stripes over an area, to be clipped by the caller. */
export const stripes = (width, height, pitch, style) =>
  times(Math.ceil((width + height) / pitch), (i) =>
    path(`M${i * pitch - width / 2} ${-height / 2}h${pitch / 2}l${-height} ${height}h${-pitch / 2}Z`, style),
  );

/** A cap of snow icing whose top lies at y = 0 and whose drips hang about `depth` below. */
export function icing(width, depth, { shoulder = depth * 0.8, sprinkles = true } = {}) {
  const random = seededRandom(width * 7 + depth);
  const count = Math.round(width / (depth * 1.15));
  const step = width / count;
  const drips = times(count, (i) => {
    const isEnd = i === 0 || i === count - 1;
    const [low, high] = [depth * (isEnd ? 1.15 : i % 2 ? random(0.68, 0.8) : random(0.9, 1.1)), depth * 0.56];
    const x = width / 2 - i * step;
    const rise =
      i === count - 1
        ? `C${x - step * 0.8} ${low} ${x - step} ${low} ${x - step} ${shoulder}`
        : `C${x - step * 0.82} ${low} ${x - step * 0.74} ${high} ${x - step} ${high}`;
    return `C${x - (i ? step * 0.26 : 0)} ${i ? high : low} ${x - step * 0.18} ${low} ${x - step / 2} ${low}${rise}`;
  });
  const outline = `M${-width / 2} ${shoulder}Q${-width / 2} 0 ${shoulder * 1.2 - width / 2} 0H${width / 2 - shoulder * 1.2}
    Q${width / 2} 0 ${width / 2} ${shoulder}${drips.join("")}Z`;
  const sprinkle = (i) =>
    place(
      {
        x: (i + 1.3) * (width / (count * 1.5 + 2)) - width / 2 + random(-4, 4),
        y: depth * random(0.2, 0.42),
        rotate: random(-70, 70),
      },
      box(depth * 0.22, depth * 0.085, 3, [BERRY, GOLD, ICE, MINT][i % 4]),
    );
  return [
    place({ y: depth * 0.09 }, path(outline, { fill: INDIGO, opacity: 0.16 })),
    path(outline, { ...stroke("#6FB4E8", 2), fill: "#C8EBFF" }),
    clipped(
      path(outline),
      place(
        { y: -depth * 0.11 },
        path(
          outline,
          linear([
            [0.35, SNOW],
            [1, "#EDF9FF"],
          ]),
        ),
      ),
    ),
    sprinkles && times(Math.floor(count * 1.5), sprinkle),
  ];
}

// What a panel is filled with: functions of the inner size.

export const creamFilling = (width, height) => [
  box(
    width,
    height,
    0,
    radial(
      [
        [0.45, "#FFFCF2"],
        [0.8, CREAM],
        [1, "#FFE9C2"],
      ],
      { r: 0.72 },
    ),
  ),
  [
    [-0.41, 0.4, 54],
    [-0.3, 0.44, 26],
    [0.41, 0.38, 62],
    [0.29, 0.44, 24],
  ].map(([x, y, size]) => snowflake(x * width, y * height - 8, size * Math.min(1, height / 400), "#FAE3B9")),
];

/** A lit stage for things on offer, with the light's source at `lightY`. */
export const stageFilling = (lightY) => (width, height) => {
  const random = seededRandom(height);
  return [
    box(width, height, 0, linear(["#4B3BB8", "#3D7BE0", "#3FC0F5"])),
    place({ y: lightY }, rays(Math.max(width, height) * 0.85, 16, SNOW, 0.3), halo(width * 0.45, FROST, 0.75)),
    times(22, () =>
      sparkle(random(-0.5, 0.5) * width, random(-0.5, 0.5) * height, random(7, 20), {
        fill: SNOW,
        opacity: random(0.3, 0.8),
      }),
    ),
  ];
};

/** A pop-up's body between `top` and `bottom`: a striped ice frame around a filling, capped with icing. */
export function panel(width, top, bottom, { filling = creamFilling, icingDepth = 50 } = {}) {
  const height = bottom - top;
  const inner = [width - 2 * BORDER, height - 2 * BORDER - 6, CORNER - BORDER];
  return [
    place(
      { y: top + height / 2 },
      slab(width, height, CORNER, { ...FLAVOURS.ice, light: "#74DFFF", base: "#38BDF6" }),
      clipped(
        box(width - 8, height - 16, CORNER - 4, {}, -4),
        stripes(width, height, 52, { fill: SNOW, opacity: 0.42 }),
      ),
      place(
        { y: -3 },
        box(...inner, stroke(FLAVOURS.ice.deep, 6)),
        clipped(box(...inner), filling(...inner)),
        group({ opacity: 0.22 }, innerShadow(...inner, FLAVOURS.gold.edge, 6)),
      ),
    ),
    icingDepth > 0 && place({ y: top - 7 }, icing(width + 8, icingDepth)),
  ];
}

/** A flat card for a row or a tile. */
export const card = (width, height, rim, face = ["#FFFDF6", "#FFEDCB"], radius = 26) => [
  slab(width, height, radius, rim),
  box(width - 16, height - 21, radius - 8, { fill: linear(face), stroke: rim.deep, strokeWidth: 1.5 }, -2.5),
];

/** A title ribbon with folded tails, `width` from tip to tip. */
export function ribbon(words, y, width, height = 72, taste = FLAVOURS.berry) {
  const [half, bow, h] = [width / 2 - height * 0.55, height * 0.24, height / 2];
  const outlined = (fill) => ({ ...stroke(taste.edge, 3), fill });
  const arc = (at, inset = 0) => `M${inset - half} ${at}Q0 ${at - bow} ${half - inset} ${at}`;
  const tail = [
    path(
      `M${half - h} ${-h * 0.45}L${width / 2} ${-h * 0.35}L${width / 2 - h * 0.6} ${h * 0.55}L${width / 2} ${h * 1.5}L${half - h} ${h * 1.4}Z`,
      outlined(linear([taste.base, taste.deep])),
    ),
    path(`M${half} ${h}L${half - h} ${h * 1.4}V${h * 0.8}Z`, outlined(taste.edge)),
  ];
  const band = `${arc(-h)}V${h}Q0 ${h - bow} ${-half} ${h}Z`;
  return place(
    { y },
    tail,
    place({ scale: "-1 1" }, tail),
    place({ y: 5 }, path(band, { fill: INDIGO, opacity: 0.22 })),
    path(
      band,
      outlined(
        linear([
          [0, taste.light],
          [0.5, taste.base],
          [1, taste.deep],
        ]),
      ),
    ),
    path(arc(7 - h, 8), stroke(SNOW, 3, { opacity: 0.65 })),
    path(arc(h - 7, 8), stroke(taste.light, 2, { strokeDasharray: "7 7" })),
    lettering(words, 0, -bow / 2 - 2, height * 0.56, taste),
  );
}

/** A snow-capped bar that runs off both sides of the window. */
export const counterTop = (width, top, bottom) => [
  place(
    { y: (top + bottom) / 2 },
    slab(width + 80, bottom - top, 0, { ...FLAVOURS.ocean, light: "#3FA5EE", base: "#2672D2" }),
    clipped(box(width, bottom - top - 16, 0, {}, -4), stripes(width, bottom - top, 64, fade(SNOW, 0.14, 0))),
  ),
  place({ y: top - 4 }, icing(width + 70, 26, { sprinkles: false })),
];

/** The shadow of something that stands on the ground. */
export const footShadow = (x, y, width) =>
  ellipse(
    x,
    y,
    width / 2,
    width / 9,
    radial([
      [0.4, INDIGO, 0.35],
      [1, INDIGO, 0],
    ]),
  );

/** A backdrop for opaque pictures, which cannot have round corners. */
export const poster = (width, height, lightY) => [
  stageFilling(lightY)(width, height),
  rect(6 - width / 2, 6 - height / 2, width - 12, height - 12, 0, stroke(ICE, 12, { strokeLinejoin: "miter" })),
  box(width - 24, height - 24, 4, stroke(SNOW, 3)),
  place({ y: -height / 2 - 2 }, icing(width + 90, 44)),
];
