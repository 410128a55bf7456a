// The frames of the dialog's kinds, the result views and the pause menu.
import { icon } from "../../lib/icons.mjs";
import { SNOW } from "../../lib/palette.mjs";
import { circle, place, radial, times } from "../../lib/svg.mjs";
import { glyphButton, pillButton } from "./kit/buttons.mjs";
import { FLAVOURS, PALE, well } from "./kit/candy.mjs";
import { GLYPHS } from "./kit/glyphs.mjs";
import { panel, ribbon, sparkle } from "./kit/panels.mjs";
import { inSheet, picture } from "./kit/pictures.mjs";
import { star, sticker } from "./kit/treasure.mjs";

const { gold, ice, mint } = FLAVOURS;
const EMPTY_SLOT = { light: "#3C4FA8", base: "#33429A", deep: "#252B74", edge: "#8FDDFB" };

/** A won star turns this far to the left as it lands, so it is drawn leaning as far to the right. */
const STAR_TURN = 17;

const levelWon = (width, height) => [
  panel(width - 16, 14 - height / 2, height / 2 - 4),
  ribbon("Well done!", -112, width - 4, 60),
  place({ y: -0.15 * height + 2 }, well(230, 42, 21, PALE), sticker("trophy", -104, 0, 46)),
  ["candy", "lollipop", "cupcake", "doughnut", "candy"].map((name, i) =>
    icon(name, (i - 2) * 48, 14, i === 2 ? 52 : 38),
  ),
  place({ y: 0.23 * height }, well(250, 58)),
];

export default [
  inSheet(
    "Generic",
    picture("frame.png", 600, 700, panel(560, -335, 295)),
    picture("tutorialPopup.png", 580, 290, panel(564, -122, 138, { icingDepth: 36 })),
    picture("target.png", 520, 300, [
      panel(490, -112, 144, { icingDepth: 0 }),
      place({ y: 22 }, well(400, 124, 26, PALE)),
      ribbon("Target", -100, 380),
    ]),
  ),
  inSheet(
    "Gameplay",
    picture("gameOverPopup.png", 440, 380, levelWon),
    picture("star-2.png", 136, 136, place({ rotate: STAR_TURN }, star(128))),
    picture("star-3.png", 136, 136, star(122, EMPTY_SLOT)),
    picture("blast-circle.png", 128, 128, [
      circle(
        0,
        0,
        56,
        radial([
          [0.55, gold.light, 0],
          [0.85, gold.light, 0.7],
          [1, SNOW, 0],
        ]),
      ),
      times(12, (i) => place({ rotate: 30 * i }, sparkle(0, i % 2 ? -40 : -54, i % 2 ? 10 : 16))),
    ]),
    glyphButton("nextBut2.png", 118, mint, GLYPHS.play),
    glyphButton("replayBut.png", 118, ice, GLYPHS.replay),
    picture("paused-frame.png", 460, 560, [panel(420, -236, 204, { icingDepth: 0 }), ribbon("Paused", -228, 400)]),
    pillButton("btn-quit.png", 280, 88, mint),
  ),
];
