// The splash and title picture. The buttons stand on its lowest quarter.
import { at, glow } from "../../illustration/brush.mjs";
import { CUB } from "../../illustration/cub.mjs";
import { palaceGrounds } from "../../illustration/kingdom.mjs";
import { dayValley, foreground, screenPicture, snowfall, stand, sunbeams } from "../../illustration/landscape.mjs";
import { logo } from "../../illustration/logo.mjs";
import { cloud, groundShadow } from "../../illustration/props.mjs";
import { QUEEN } from "../../illustration/queen.mjs";
import { pose } from "../../illustration/rig.mjs";
import { SWEETS, sweet } from "../../illustration/sweets.mjs";

const AROUND_THE_LOGO = [
  [SWEETS.red, 245, 132, -14], [SWEETS.yellow, 410, 124, 14], [SWEETS.green, 498, 146, 22],
  [SWEETS.orange, 190, 312, 0], [SWEETS.purple, 445, 312, 14], [SWEETS.blue, 535, 334, 24],
];

const title = screenPicture(
  "mainBg1.jpg",
  dayValley(660, sunbeams(320, 500, 0.6), glow(320, 470, 260, 240, "#FFF8DC")),
  stand([70, 400, 0.75, cloud()], [600, 400, 0.6, cloud()], [540, 60, 0.6, cloud()]),
  palaceGrounds(),
  foreground(),
  snowfall(80),
  stand(
    [165, 836, 1, groundShadow(110)], [165, 846, 0.98, pose(QUEEN, "happy", 0.08, { face: "keen" })],
    [500, 840, 1, groundShadow(80)], [500, 844, 0.92, pose(CUB, "Won", 0.14)],
  ),
  AROUND_THE_LOGO.map(([kind, x, y, turn]) => at(x, y, sweet(kind), { turn, scale: 0.85 })),
  at(320, 215, logo(), { scale: 0.98 }),
);

export default [title];
