// The queen and her cub, as skeletons and as stills.
import { at, box, centred, downward, fill } from "../../illustration/brush.mjs";
import { CUB } from "../../illustration/cub.mjs";
import { QUEEN } from "../../illustration/queen.mjs";
import { pose, skeletonFiles } from "../../illustration/rig.mjs";
import { FROST, ICE } from "../../lib/palette.mjs";

/** The cub's face, to be seen through the round window of an avatar. */
const portrait = [fill(box(-85, -85, 170, 170), downward(FROST, ICE)), at(0, 150, pose(CUB, "Won"), { scale: 0.9 })];

export default [
  // She is shown at a fifth of her skeleton's size; he at a quarter, and at up to 0.45 on pop-ups.
  skeletonFiles("ice_queen", QUEEN, { units: 2.6, pixels: 0.8 }),
  skeletonFiles("skeleton", CUB, { units: 2.1, pixels: 1 }),
  centred("animation/char_win_level/cwin_000.png", 140, 170, at(0, 120, pose(CUB, "Won", 0.06)), 0.64),
  centred("animation/char_ingame/happy/h_001.png", 170, 170, portrait),
];
