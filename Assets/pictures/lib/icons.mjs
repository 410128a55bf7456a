// The shaded icons of the fluent-emoji set. The set is a hundred megabytes, so a picture only names
// its icons, and their bodies are looked up when it really has to be drawn.
import fs from "node:fs";
import { createRequire } from "node:module";
import { element, place } from "./svg.mjs";

const require = createRequire(import.meta.url);
const ICON_SIDE = 32;
let icons;

export const iconSetVersion = require("@iconify-json/fluent-emoji/package.json").version;

/** An icon `size` pixels wide, centred on (x, y). `more` takes `rotate` and any attributes. */
export const icon = (name, x, y, size, more) =>
  place(
    { x, y, scale: size / ICON_SIDE, ...more },
    element("use", { href: `#icon:${name}`, x: -ICON_SIDE / 2, y: -ICON_SIDE / 2 }),
  );

function definitionOf(name) {
  icons ??= JSON.parse(fs.readFileSync(require.resolve("@iconify-json/fluent-emoji/icons.json"), "utf8")).icons;
  if (!icons[name]) throw new Error(`there is no icon called "${name}"`);
  const body = icons[name].body.replace(/\bid="|url\(#|href="#/g, `$&${name}-`); // Icons reuse each other's ids.
  return element("g", { id: `icon:${name}` }, body);
}

/** The document with the bodies of the icons that it names. */
export function withIcons(document) {
  const names = new Set([...document.matchAll(/"#icon:([^"]+)"/g)].map(([, name]) => name));
  return document.replace("<defs>", () => `<defs>${[...names].map(definitionOf).join("")}`);
}
