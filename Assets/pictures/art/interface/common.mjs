// Buttons, tokens and widgets that every screen shares.
import { INDIGO, SNOW } from "../../lib/palette.mjs";
import { circle, linear, path, place, stroke, times } from "../../lib/svg.mjs";
import { glyphButton, pillButton } from "./kit/buttons.mjs";
import { FLAVOURS, box, candy, drop, lettering, slab, well } from "./kit/candy.mjs";
import { GLYPHS, glyph } from "./kit/glyphs.mjs";
import { halo, rays, sparkle } from "./kit/panels.mjs";
import { WINDOW, inSheet, picture } from "./kit/pictures.mjs";
import { POWER_UPS, coin, gift, heart, star, sticker } from "./kit/treasure.mjs";

const { berry, cream, frozen, gold, grape, ice, mint } = FLAVOURS;
const SPINNER_FRAMES = 12;

const strikeThrough = [
  [berry.edge, 11],
  [berry.base, 6],
].map((line) => path("M-22-22L22 22", stroke(...line)));
const toggle = (stem, sign) => [
  glyphButton(`${stem}on.png`, 100, ice, sign),
  glyphButton(`${stem}off.png`, 100, frozen, sign, strikeThrough),
];

const buttons = [
  pillButton("btn-ok.png", 220, 88, mint),
  pillButton("btn-buy.png", 132, 58, mint),
  pillButton("btn-price.png", 140, 60, mint),
  glyphButton("xbtn.png", 76, berry, GLYPHS.close),
  glyphButton("btn-back.png", 100, berry, GLYPHS.back),
  glyphButton("btn-back2.png", 92, berry, GLYPHS.back),
  picture("add_btn.png", 40, 44, [candy(38, 38, mint, 13), glyph(GLYPHS.plus, 23, mint, { y: -2 })]),
  ...toggle("music", GLYPHS.music),
  ...toggle("volume", GLYPHS.sound),
];

const token = (name, size, draw) => picture(name, size, size, draw(size));

const tokens = [
  token("clear-row.png", 82, POWER_UPS.row),
  token("clear-col.png", 82, POWER_UPS.column),
  token("break-cookie.png", 82, POWER_UPS.crush),
  token("switch-cookie.png", 82, POWER_UPS.swap),
  token("boost-boom.png", 82, POWER_UPS.blast),
  token("coin.png", 58, coin),
  token("ico-coin.png", 54, coin),
  token("ico-heart.png", 56, heart),
  token("ico-star.png", 52, star),
  token("star.png", 42, star),
  token("star2.png", 42, (size) => star(size, frozen)),
  token("gift.png", 124, gift),
  token("freebtn.png", 88, gift),
];

const marks = [
  picture("tick.png", 44, 44, [drop(38, mint), glyph(GLYPHS.tick, 24, mint, { y: -2 })]),
  picture("notif.png", 42, 44, [
    circle(0, 0, 20.5, SNOW),
    slab(37, 37, 19, { ...berry, light: "#FF7A8C", base: "#F5305A" }),
  ]),
  picture("ico-questionmark.png", 48, 60, lettering("?", 0, -2, 54, grape)),
  picture("frame-unit.png", 130, 52, [slab(128, 46, 23, ice), place({ y: -1 }, well(118, 34))]),
  picture("timePanel.png", 100, 38, slab(98, 32, 12, cream)),
  // Rewards carry a black label, so the middle of their glow is nearly white.
  picture("glow.png", 560, 560, [
    rays(280, 12, gold.base, 1),
    place({ rotate: 15 }, rays(220, 12, "#FFF6C4", 0.7)),
    halo(230, gold.light),
    halo(150, SNOW),
    times(6, (i) => place({ rotate: 60 * i + 15 }, sparkle(0, i % 2 ? -150 : -205, i % 2 ? 24 : 34))),
  ]),
];

/** It ends well above the picture's lower edge, which reaches the middle of a button that it points at. */
const ARROW = "M-14-42H14V-14H32L0 22L-32-14H-14Z";

const pointers = [
  picture("arrow.png", 92, 104, [
    path(ARROW, stroke(SNOW, 17)),
    path(ARROW, stroke(gold.edge, 11)),
    path(ARROW, { ...stroke(gold.base, 5), fill: linear([gold.light, gold.base, gold.deep]) }),
    path("M-8-36V-8H-18", stroke(SNOW, 4, { opacity: 0.75 })),
  ]),
  // The fingertip rests 40 to the left of the centre and 30 above it.
  picture("swap.png", 124, 124, sticker("backhand-index-pointing-up", -2, 2, 104, { rotate: -42 })),
];

const spinnerFrame = (frame) =>
  times(SPINNER_FRAMES, (spoke) => {
    const age = (frame - spoke + SPINNER_FRAMES) % SPINNER_FRAMES;
    return place(
      { rotate: (360 * spoke) / SPINNER_FRAMES, opacity: 1 - age * 0.07 },
      circle(0, -36, 8.5 - age * 0.42, age < 3 ? SNOW : ice.light),
    );
  });

export default [
  inSheet("Generic", buttons, tokens, marks, pointers),
  times(SPINNER_FRAMES, (i) => ({
    ...picture(`ccactivityindicator_${i + 1}.png`, 92, 92, spinnerFrame(i)),
    sheet: "ccactivityindicator",
  })),
  picture("ccpagecontrol_full_dot.png", 16, 16, circle(0, 0, 5.5, { fill: SNOW, stroke: INDIGO })),
  picture("ccpagecontrol_empty_dot.png", 16, 16, circle(0, 0, 4, { fill: INDIGO, opacity: 0.45 })),
  // The toast is tinted green and stretched, so it is grey, and plain between its corners.
  picture("info-box.png", 96, 96, box(90, 90, 24, { fill: "#585858", stroke: "#A8A8A8", strokeWidth: 5 })),
  // The dialog catches touches with the file at its natural size; the frame is only ever stretched.
  picture("transparent.png", WINDOW.width, WINDOW.height, ""),
  { ...picture("transparent.png", 8, 8, ""), sheet: "Generic" },
];
