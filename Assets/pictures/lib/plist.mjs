// XML property lists from plain values.
import { escapeText } from "./svg.mjs";

function node(value, indent) {
  const inner = `${indent}  `;
  const block = (name, lines) => [`${indent}<${name}>`, ...lines, `${indent}</${name}>`].join("\n");
  if (Array.isArray(value))
    return block(
      "array",
      value.map((item) => node(item, inner)),
    );
  if (typeof value === "object") {
    return block(
      "dict",
      Object.entries(value).flatMap(([key, item]) => [`${inner}<key>${escapeText(key)}</key>`, node(item, inner)]),
    );
  }
  if (typeof value === "boolean") return `${indent}<${value}/>`;
  const type = typeof value === "string" ? "string" : Number.isInteger(value) ? "integer" : "real";
  return `${indent}<${type}>${escapeText(value)}</${type}>`;
}

export const plist = (root) =>
  `<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n${node(root, "")}\n</plist>\n`;
