// A rig is a jointed character, described where it is drawn: in one space with y down, whose origin lies
// between its feet.
//
//   { width, height,
//     joints:     { name: [parent, x, y] },              parents first, below "root"
//     parts:      [{ name, joint, bounds, looks }],      back to front; bounds are [left, top, right, bottom];
//                                                        looks are drawings by name, and "plain" shows at rest
//     animations: { name: { duration, moves: { joint: { turn?, shift?, scale? } }, looks?: { part: [[share, look]] } } } }
//
// A move lists its values evenly over the duration. The same rig gives a skeleton's files and still pictures.
import { join, times } from "../lib/svg.mjs";
import { at, between, centred, scaled } from "./brush.mjs";

const ROOT = [undefined, 0, 0];
const pivotOf = (rig, joint) => (rig.joints[joint] ?? ROOT).slice(1);
const mapValues = (object = {}, change) =>
  Object.fromEntries(Object.entries(object).map(([key, value]) => [key, change(value, key)]));

/** A move that goes to and fro `count` times, ending where it began. */
export const swing = (from, to, count = 1) => times(2 * count + 1, (i) => (i % 2 ? to : from));

/** The looks of a face that blinks once. */
export const blinkingAt = (share) => [[0, "plain"], [share, "blink"], [share + 0.05, "plain"]];

/** A part's looks, one for each row of a table. */
export const looksOf = (table, draw) => mapValues(table, (row) => draw(...row));

/** A part that always looks the same. */
export const limb = (name, joint, bounds, ...plain) => ({ name, joint, bounds, looks: { plain } });

/** A part and its mirror image, each on the joint of its own name: "leftArm" and "rightArm" for "Arm". */
export function pairOfLimbs(name, [left, top, right, bottom], ...drawing) {
  return [
    limb(`left${name}`, `left${name}`, [-right, top, -left, bottom], scaled([-1, 1], drawing)),
    limb(`right${name}`, `right${name}`, [left, top, right, bottom], drawing),
  ];
}

function valueAt(values, share) {
  const position = share * (values.length - 1);
  const index = Math.min(Math.floor(position), values.length - 2);
  const t = position - index;
  const [from, to] = [[values[index]].flat(), [values[index + 1]].flat()];
  return from.map((value, axis) => between(value, to[axis], t * t * (3 - 2 * t)));
}

/** The character as it stands `share` of the way through an animation, with other looks for some parts if wished. */
export function pose(rig, animation, share = 0, chosenLooks = {}) {
  const { moves, looks = {} } = rig.animations[animation];
  const carried = (joint, drawing) => {
    if (!joint) return drawing;
    const { turn = [0, 0], shift = swing([0, 0], [0, 0]), scale = [1, 1] } = moves[joint] ?? {};
    const [x, y] = pivotOf(rig, joint);
    const [dx, dy] = valueAt(shift, share);
    const moved = at(x + dx, y + dy, at(-x, -y, drawing), { turn: valueAt(turn, share)[0], scale: valueAt(scale, share) });
    return carried(rig.joints[joint]?.[0], moved);
  };
  const lookOf = (part) => chosenLooks[part] ?? looks[part]?.findLast(([from]) => from <= share)[1] ?? "plain";
  return join(rig.parts.map((part) => carried(part.joint, part.looks[lookOf(part.name)])));
}

/** "NAME.json" and its atlas, at `units` of the skeleton and `pixels` of the atlas to one unit of the drawing. */
export function skeletonFiles(name, rig, { units, pixels }) {
  const vector = ([x, y]) => [x * units, -y * units];
  const offset = ([x, y], joint) => {
    const [pivotX, pivotY] = pivotOf(rig, joint);
    return { x: (x - pivotX) * units, y: (pivotY - y) * units };
  };
  const middle = ([left, top, right, bottom]) => [(left + right) / 2, (top + bottom) / 2];
  const picture = (part, look) => (look ? `${part}-${look}` : null);

  const animation = ({ duration, moves, looks }) => {
    const time = (share) => +(share * duration).toFixed(3);
    const keys = (values, convert) => values?.map((value, i) => [time(i / (values.length - 1)), ...convert(value)]);
    return {
      duration,
      bones: mapValues(moves, ({ turn, shift, scale }) => ({
        rotate: keys(turn, (degrees) => [degrees]),
        translate: keys(shift, vector),
        scale: keys(scale, (factors) => factors),
      })),
      slots: mapValues(looks, (changes, part) => changes.map(([share, look]) => [time(share), picture(part, look)])),
    };
  };

  const skeleton = {
    width: rig.width * units,
    height: rig.height * units,
    bones: [
      { name: "root" },
      ...Object.entries(rig.joints).map(([joint, [parent, ...pivot]]) => ({ name: joint, parent, ...offset(pivot, parent) })),
    ],
    slots: rig.parts.map((part) => ({
      name: part.name,
      bone: part.joint,
      picture: part.looks.plain && picture(part.name, "plain"),
      ...offset(middle(part.bounds), part.joint),
    })),
    animations: mapValues(rig.animations, animation),
  };

  const regions = rig.parts.flatMap(({ name: part, bounds, looks }) => {
    const [left, top, right, bottom] = bounds.map((edge) => edge * pixels);
    const [x, y] = middle(bounds);
    return Object.entries(looks).map(([look, drawing]) =>
      centred(picture(part, look), Math.ceil(right - left), Math.ceil(bottom - top), at(-x, -y, drawing), pixels),
    );
  });

  return [{ name: `${name}.json`, data: JSON.stringify(skeleton) }, { atlas: name, scale: pixels / units, regions }];
}
