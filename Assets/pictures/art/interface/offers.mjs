// The pictures of the offer pop-up's kinds.
import { icon } from "../../lib/icons.mjs";
import { SNOW } from "../../lib/palette.mjs";
import { place } from "../../lib/svg.mjs";
import { pillButton } from "./kit/buttons.mjs";
import { FLAVOURS, box, drop, headline, lettering, well } from "./kit/candy.mjs";
import { halo, panel, poster, ribbon, stageFilling } from "./kit/panels.mjs";
import { inSheet, picture } from "./kit/pictures.mjs";
import { hoard, sticker } from "./kit/treasure.mjs";

const { berry, mint, ocean } = FLAVOURS;

const specialOffer = [
  panel(624, -384, 346, { filling: stageFilling(150), icingDepth: 40 }),
  ribbon("Special offer", -384, 470, 76),
  place({ y: 186, scale: 0.98 }, hoard()),
];

/** Shown at a scale of 1.2, with the goods 95 below its centre. */
const keepPlaying = [
  panel(490, -244, 266, { filling: stageFilling(-90), icingDepth: 36 }),
  ribbon("Keep playing?", -232, 380, 58),
  place(
    { y: -100 },
    halo(110, SNOW),
    icon("lollipop", -98, 12, 84, { rotate: -70 }),
    icon("candy", 100, 14, 76),
    sticker("hourglass-done", 0, 0, 128),
  ),
  lettering("Out of moves!", 0, -2, 36, ocean),
  place({ x: 6, y: 96 }, box(370, 112, 28, { fill: ocean.edge, opacity: 0.35 })),
];

const featuredApp = [panel(628, -320, 330), ribbon("Featured", -300, 420), place({ y: -114 }, well(572, 130, 30))];

/** An advertisement would cover the words. */
const advertisementFrame = [
  panel(420, -208, 210, { icingDepth: 36 }),
  sticker("megaphone", 0, -50, 130),
  lettering("Advertisement", 0, 62, 36, ocean),
  lettering("The sandbox fetches none.", 0, 112, 21, ocean),
];

export default [
  inSheet(
    "Generic",
    picture("sale-off-frame.png", 640, 870, specialOffer),
    picture("Featured_Challenge.png", 640, 700, featuredApp),
    picture("frame2.png", 440, 440, advertisementFrame),
    picture("boost-plus5.png", 100, 100, [drop(92, berry), lettering("+5", -1, -3, 46, berry)]),
  ),
  picture("keep_playing_screen.png", 500, 540, keepPlaying),
  picture("adsInstall1.jpeg", 600, 780, [poster(600, 780, 60), place({ y: 60, scale: 1.2 }, hoard())]),
  picture("more_games_popup.jpg", 600, 900, [poster(600, 900, -170), headline("More games", -24, -366, 50)]),
  pillButton("Download_button1.png", 250, 76, mint),
];
