// The queen's valley, as the title screen and the story show it.
import { BERRY } from "../lib/palette.mjs";
import { join, polar, times } from "../lib/svg.mjs";
import { TONE, at, between, downward, faded, fill, glint, glow, line, spline } from "./brush.mjs";
import { SCREEN, hill, stand } from "./landscape.mjs";
import { candyCane, cottage, fir, groundShadow, lollipop, palace } from "./props.mjs";
import { SWEETS, sweet } from "./sweets.mjs";

/** A wafer road that winds from the bottom of the screen up to (x, y), narrowing with distance. */
export function distantRoad(x, y, bend) {
  const STEPS = 16;
  const edge = (side, margin) =>
    times(STEPS + 1, (i) => {
      const near = i / STEPS;
      const middle = between(x, SCREEN.width / 2, near) + bend * Math.sin(near * 8) * Math.sqrt(near) * (1 - 0.7 * near);
      return [middle + side * (between(16, 200, near ** 2) + margin * (0.3 + near)), between(y, SCREEN.height + 30, near ** 1.7)];
    });
  const surface = (margin) => `${spline(edge(-1, margin))}${spline(edge(1, margin).reverse()).replace("M", "L")}Z`;
  const [left, right] = [edge(-1, 0), edge(1, 0)];
  const grooves = [
    left.map((from, i) => line(spline([from, right[i]]), TONE.biscuit[1], 1 + i / 4)),
    [-0.6, -0.2, 0.2, 0.6].map((side) => line(spline(edge(side, 0)), TONE.biscuit[1], 2.5)),
  ];
  return join(
    fill(surface(20), downward("#FFB3D3", BERRY)),
    fill(surface(8), "#fff"),
    fill(surface(0), downward("#FFEFCB", "#FFD58E")),
    faded(0.55, grooves),
  );
}

/** The palace on its hill among the village. `snow` is the ground's colour in light and in shade. */
export function palaceGrounds(snow = ["#FFFFFF", "#B5D6FA"]) {
  return join(
    hill([700, 655, 628, 655, 700], ...snow),
    stand(
      [135, 668, 0.6, fir()], [505, 668, 0.6, fir(TONE.lilac)], [320, 660, 1.02, palace()],
      [60, 720, 0.75, cottage(TONE.ice)], [585, 725, 0.75, cottage()], [165, 715, 0.55, lollipop(TONE.orange)], [480, 715, 0.55, candyCane()],
    ),
    hill([770, 790, 800, 785, 765], ...snow),
    distantRoad(320, 660, 70),
    stand([30, 850, 1.15, fir(TONE.ice)], [615, 850, 1.15, fir()]),
  );
}

/** The six sweets on an arch over the origin. */
export const archOfSweets = (radius, size) =>
  Object.values(SWEETS).map((kind, i) => {
    const turn = (i - 2.5) * 25;
    return at(
      ...polar(0, 0, radius, turn),
      [glow(0, 0, 80, 80, "#fff", 0.9), sweet(kind), glint(38, -38, 14)],
      { scale: size, turn: turn / 3 },
    );
  });

/** The queen and her cub side by side, standing on the origin. Each is a pose. */
export const friends = (queen, cub) =>
  join(stand([-105, -6, 1, groundShadow(125)], [140, -4, 1, groundShadow(90)], [-105, 0, 1.12, queen], [140, 0, 1, cub]));
