// The title screen's own buttons.
import { captionedButton, pillButton, roundButton } from "./kit/buttons.mjs";
import { FLAVOURS } from "./kit/candy.mjs";
import { GLYPHS, glyph } from "./kit/glyphs.mjs";
import { sticker } from "./kit/treasure.mjs";

const { gold, mint, ocean } = FLAVOURS;

export default [
  pillButton("btn-play.png", 320, 116, mint),
  captionedButton("btn-fconnect.png", 236, 62, ocean, glyph(GLYPHS.friends, 36, ocean), "Connect"),
  roundButton("btn-more-game.png", 104, gold, sticker("video-game", 0, -2, 62)),
];
