// The profile pictures that the desktop's sandbox network serves, by user id.
import { icon } from "../../lib/icons.mjs";
import { box, FLAVOURS } from "./kit/candy.mjs";
import { linear } from "../../lib/svg.mjs";
import { picture } from "./kit/pictures.mjs";

const { berry, gold, grape, ice, mint, orange } = FLAVOURS;

const PORTRAITS = {
  1000: ["polar-bear", ice],
  1001: ["fox", mint],
  1002: ["panda", berry],
  1003: ["rabbit-face", grape],
  1004: ["koala", gold],
  1005: ["lion", ice],
  1006: ["frog", orange],
  1007: ["cat-face", grape],
  1008: ["hamster", mint],
  1009: ["unicorn", gold],
};

export default Object.entries(PORTRAITS).map(([id, [animal, taste]]) =>
  picture(`Portraits/${id}.png`, 128, 128, [box(128, 128, 0, linear([taste.light, taste.base])), icon(animal, 0, 2, 104)]),
);
