// The landscapes behind the board, the shop, the prize wheel and the challenges.
import { TONE, at, box, downward, fill, line } from "../../illustration/brush.mjs";
import {
  dayValley, foreground, hill, nightValley, screenPicture, snowfall, stand, sunbeams,
} from "../../illustration/landscape.mjs";
import {
  candyCane, cloud, cottage, crystals, fir, groundShadow, gumdrops, iced, lollipop, palace, stripedRod,
} from "../../illustration/props.mjs";
import { CREAM, INDIGO } from "../../lib/palette.mjs";

/** The board hides the middle, which shows only through a level's holes. The characters stand against open sky. */
const behindTheBoard = screenPicture(
  "gameBg.jpg",
  dayValley(500),
  stand([70, 90, 0.7, cloud()], [575, 120, 0.7, cloud()]),
  stand([20, 520, 0.7, fir()], [620, 510, 0.7, fir(TONE.berry)], [320, 550, 0.6, palace()]),
  hill([540, 570, 560, 530], "#FFFFFF", "#AFCBF7"),
  stand([150, 640, 0.9, cottage()], [10, 640, 1.1, fir()], [630, 620, 1.2, lollipop()], [500, 620, 1, fir(TONE.lilac)]),
  hill([740, 700, 730, 760], "#FFEFF7", "#D9B8F0"),
  stand([12, 830, 1.2, lollipop(TONE.ice)], [632, 850, 1.4, fir()]),
  hill([880, 905, 900, 870]),
  stand(
    [45, 945, 0.8, fir()], [120, 940, 0.6, candyCane()], [215, 935, 0.7, gumdrops()], [425, 938, 0.65, crystals()],
    [510, 942, 0.65, lollipop()], [590, 945, 0.72, cottage(TONE.ice)],
  ),
  hill([1010, 990, 1000, 1020]),
  snowfall(90),
);

const behindTheShop = screenPicture(
  "bg-common.jpg",
  nightValley(800),
  stand([95, 850, 0.75, cottage()], [190, 840, 0.55, fir()], [545, 835, 0.55, palace()], [440, 845, 0.5, fir(TONE.lilac)]),
  hill([880, 905, 890, 870], "#D5DAFF", "#7C8BE0"),
  foreground("#E6EBFF", "#8FA0EC"),
  snowfall(70),
);

/** The challenges write in black straight onto this picture, so it carries a pale board for them. */
function behindTheChallenges() {
  const board = box(40, 232, 560, 680, 60);
  return screenPicture(
    "bg-mission.jpg",
    dayValley(430, sunbeams(320, 260, 0.35)),
    stand([560, 90, 0.8, cloud()], [250, 60, 0.5, cloud()]),
    hill([640, 700, 690, 620], "#FFEFF7", "#D9B8F0"),
    hill([930, 950, 940, 920]),
    snowfall(70),
    [140, 500].map((x) => at(x, 1010, [groundShadow(40), stripedRod("M0-8V-120", 26, TONE.berry)])),
    at(0, 12, fill(board, INDIGO, 0.22)),
    line(board, TONE.frost[3], 24),
    line(board, downward("#9BE6FF", "#45B4F5"), 19),
    fill(board, downward("#FFFFFF", [CREAM, 1, 0.25], "#FFEBD0")),
    line(board, "#fff", 4),
    at(320, 0, iced(box(-294, 216, 588, 700, 72), { y: 250, width: 588, count: 15, depth: 26 })),
    foreground(),
  );
}

export default [behindTheBoard, behindTheShop, { ...behindTheChallenges(), sheet: "LevelScene", file: true }];
