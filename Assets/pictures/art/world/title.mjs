// The splash and title picture. The buttons stand on its lowest quarter.
import { at, glow, scaled } from "../../illustration/brush.mjs";
import { CUB } from "../../illustration/cub.mjs";
import { palaceGrounds } from "../../illustration/kingdom.mjs";
import { dayValley, foreground, screenPicture, snowfall, stand, sunbeams } from "../../illustration/landscape.mjs";
import { logo } from "../../illustration/logo.mjs";
import { cloud, groundShadow } from "../../illustration/props.mjs";
import { QUEEN } from "../../illustration/queen.mjs";
import { pose } from "../../illustration/rig.mjs";
import { SWEETS, sweet } from "../../illustration/sweets.mjs";

const title = screenPicture(
  "mainBg1.jpg",
  dayValley(660),
  sunbeams(320, 470, 0.5),
  stand([70, 400, 0.75, cloud()], [590, 350, 0.65, cloud()], [480, 50, 0.6, cloud()]),
  glow(320, 480, 230, 230, "#FFF8DC", 0.8),
  palaceGrounds(),
  foreground(),
  stand(
    [150, 836, 1, groundShadow(110)], [150, 842, 0.98, scaled([-1, 1], pose(QUEEN, "idle", 0.3, { face: "keen" }))],
    [500, 840, 1, groundShadow(80)], [500, 844, 0.92, pose(CUB, "Won", 0.14)],
  ),
  snowfall(80),
  [[SWEETS.green, 95, 318, -18], [SWEETS.orange, 190, 300, 0], [SWEETS.purple, 455, 300, 12], [SWEETS.blue, 548, 322, 22], [SWEETS.red, 385, 108, 12], [SWEETS.yellow, 490, 120, 18]].map(
    ([kind, x, y, turn]) => at(x, y, sweet(kind), { turn, scale: 0.85 }),
  ),
  at(320, 205, logo(), { scale: 0.98 }),
);

export default [title];
