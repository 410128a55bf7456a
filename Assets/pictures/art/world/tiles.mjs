// The board itself: its cells, the stencil that pieces show through, and the rim around any shape of board.
import { box, centred, downward, fill, line } from "../../illustration/brush.mjs";
import { CELL } from "../../illustration/sweets.mjs";
import { FROST } from "../../lib/palette.mjs";
import { times } from "../../lib/svg.mjs";

const HALF = CELL / 2;
const WELL = "#232A72";

/** The cell that each bit of a corner's number stands for, as directions from the corner. */
const QUADRANTS = [[-1, -1], [1, -1], [-1, 1], [1, 1]];

/** The rim's bands from the outside in, as [reach beyond the cells, colour]. Opaque, as corners are drawn repeatedly. */
const BANDS = [[10, "#2F62B8"], [8.5, "#FFFFFF"], [6, FROST], [4, "#62C3F7"], [2, WELL]];

function corner(number) {
  const cells = QUADRANTS.filter((_, bit) => number & (1 << bit)).map(([x, y]) => box(x * HALF - HALF, y * HALF - HALF, CELL, CELL));
  const rim = BANDS.map(([reach, colour]) => line(cells.join(""), colour, 2 * reach, { fill: colour }));
  return centred(`Tiles/Tile_${number}@2x.png`, CELL, CELL, rim);
}

function cell(name, top, bottom) {
  const face = box(1, 1, CELL - 2, CELL - 2, 9);
  const svg = [fill(box(0, 0, CELL, CELL), WELL), fill(face, downward(top, bottom))];
  return { name: `Tiles/${name}.png`, width: CELL, height: CELL, svg, sheet: "Gameplay", file: true };
}

const TOUCHING_ONLY_AT_THE_CORNER = [6, 9];

export default [
  times(15, (i) => i + 1).filter((number) => !TOUCHING_ONLY_AT_THE_CORNER.includes(number)).map(corner),
  cell("w", "#3B4FA8", "#4159B4"),
  cell("p", "#2E3C8F", "#33449A"),
  { name: "MaskTile@2x.png", width: CELL, height: CELL, svg: fill(box(0, 0, CELL, CELL), "#fff") },
];
