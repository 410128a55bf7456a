// What lies over the level map: its bars, its buttons and the level stops.
import { INDIGO } from "../../lib/palette.mjs";
import { linear, place, times } from "../../lib/svg.mjs";
import { medallion, roundButton } from "./kit/buttons.mjs";
import { FLAVOURS, box, candy, lettering } from "./kit/candy.mjs";
import { GLYPHS, glyph } from "./kit/glyphs.mjs";
import { counterTop, footShadow } from "./kit/panels.mjs";
import { WINDOW, inSheet, picture } from "./kit/pictures.mjs";
import { star, sticker } from "./kit/treasure.mjs";
import { miniatureWheel } from "./wheel.mjs";

const { berry, frozen, gold, grape, ice, mint, orange } = FLAVOURS;
const BAR_BUTTON = 104;

const levelStop = (name, taste) => picture(name, 104, 104, [footShadow(0, 40, 104), medallion(96, taste)]);

const dusk = (width, height) =>
  box(width, height, 0, linear(times(5, (i) => [i / 4, INDIGO, 0.6 * (1 - i / 4) ** 1.4])));

export default [
  inSheet(
    "LevelScene",
    picture("topicon-bg.png", WINDOW.width, 130, dusk),
    picture("bottombar.png", WINDOW.width, 120, counterTop(WINDOW.width, -54, 64)),
    levelStop("levelSelButton.png", berry),
    levelStop("levelDisabled.png", frozen),
    roundButton("cookieChallenge.png", BAR_BUTTON, mint, sticker("cookie", 0, 0, 58)),
    roundButton("starChallenge.png", BAR_BUTTON, grape, star(64)),
    roundButton("slotmachine.png", BAR_BUTTON, ice, miniatureWheel(33)),
    roundButton("SettingBtn.png", BAR_BUTTON, gold, sticker("shopping-bags", 0, -1, 58)),
    picture("more_games.png", 104, 112, [
      place({ y: -6 }, medallion(94, gold), sticker("video-game", 0, -10, 58)),
      place({ y: 36 }, candy(84, 30, berry), lettering("More", 0, -1, 19, berry)),
    ]),
  ),
  // The extra-moves offer shows it too. A caption covers its lower third.
  inSheet("Generic", roundButton("video_button.png", 116, orange, glyph(GLYPHS.play, 48, orange, { x: 1, y: -6 }))),
];
