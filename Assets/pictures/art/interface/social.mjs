// Hearts between friends, the friends' strip, and the missions pop-up with its lists.
import { icon } from "../../lib/icons.mjs";
import { SNOW } from "../../lib/palette.mjs";
import { circle, linear, place, radial } from "../../lib/svg.mjs";
import { captionedButton, medallion, pillButton } from "./kit/buttons.mjs";
import { FLAVOURS, box, candy, drop, lettering, well } from "./kit/candy.mjs";
import { GLYPHS, glyph } from "./kit/glyphs.mjs";
import { card, panel } from "./kit/panels.mjs";
import { WINDOW, inSheet, picture } from "./kit/pictures.mjs";
import { gift, heart, sticker } from "./kit/treasure.mjs";

const { berry, frozen, gold, grape, ice, mint, ocean, orange } = FLAVOURS;

/** What a task of the offers list may name as its "Image", as "task-invite.png" and so on. */
const TASK_ICONS = {
  invite: "love-letter",
  rate: "glowing-star",
  visit: "globe-with-meridians",
  follow: "megaphone",
  games: "joystick",
};

const medal = (name, taste) => picture(name, 42, 46, [drop(38, taste), lettering(name[0], 0, -1, 23, taste)]);

const defaultPortrait = (name) =>
  picture(name, 128, 128, [box(128, 128, 0, linear([ice.light, ice.base])), icon("penguin", 0, 14, 116)]);

/** A tab, lit and unlit. The lit one also serves as a button on the map's edge. */
const tab = (litName, taste, sign, unlitName) =>
  [
    [litName, taste],
    [unlitName, frozen],
  ]
    .filter(([name]) => name)
    .map(([name, look]) => picture(name, 76, 82, [candy(68, 70, look, 22), place({ y: -3 }, sign)]));

/** A drawer that comes in from the left: a title above the list, the player's score below, the tabs on its right. */
const drawer = (width, height) => [
  place(
    { x: -102 },
    box(630, height + 20, 0, { fill: linear([ocean.deep, ocean.base, ocean.deep]), stroke: ice.base, strokeWidth: 8 }),
  ),
  place({ x: -62 }, panel(558, -436, 478, { icingDepth: 26 })),
  place({ x: -56, y: 513 }, well(440, 52)),
];

export default [
  inSheet(
    "Generic",
    captionedButton("ask-Buttion.png", 210, 84, ice, heart(54), "Ask"),
    captionedButton("send-Buttion.png", 210, 84, mint, heart(54), "Send"),
    medal("1st.png", gold),
    medal("2nd.png", frozen),
    medal("3rd.png", orange),
    tab("rankbutton1l.png", berry, sticker("trophy", 0, 0, 46), "rankbutton2l.png"),
    tab("rankbutton1a.png", mint, gift(48), "rankbutton2a.png"),
    tab("rankbutton1tt.png", grape, sticker("sports-medal", 0, 0, 46)),
    picture("f-ava-frame.png", 96, 98, [place({ y: 1 }, medallion(90, ice))]),
  ),
  picture("f-ava-stencil.png", 78, 78, circle(0, 0, 38.5, SNOW)),
  picture("circle.png", 440, 440, circle(0, 0, 219, SNOW)),
  defaultPortrait("avatar.jpg"),
  defaultPortrait("fb-default.png"),
  captionedButton("invite-friends_buttion.png", 300, 62, mint, glyph(GLYPHS.friends, 36, mint), "Invite friends"),

  Object.entries(TASK_ICONS).map(([task, name]) => picture(`task-${task}.png`, 72, 72, sticker(name, 0, -3, 62))),
  picture("rankbg_box1.png", 650, WINDOW.height, drawer),
  picture("rankbox1.png", 476, 244, card(472, 236, ice, ["#E6F8FF", "#A9E0FB"], 32)),
  picture("rankbox3.png", 270, 48, candy(266, 42, gold)),
  picture("rankbox4.png", 270, 46, well(264, 40)),
  picture(
    "rankcircle.png",
    148,
    148,
    circle(0, 0, 71, { fill: radial([ocean.base, ocean.deep]), stroke: ocean.edge, strokeWidth: 3 }),
  ),
  picture("rankbar_1.png", 156, 28, well(152, 22)),
  picture("rankbar_2.png", 146, 16, box(146, 16, 8, linear([mint.light, mint.deep]))),
  pillButton("rankbutton.png", 160, 58, mint),
  captionedButton("rankplay.png", 150, 56, mint, glyph(GLYPHS.play, 26, mint), "Play"),
];
