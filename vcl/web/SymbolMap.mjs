// The map of a module's function names that Emscripten's link writes beside its script
// (--emit-symbol-map): "INDEX:NAME" a line, imports first, with a name's bytes that are not
// allowed in it written as \XX.
import { readFileSync } from "node:fs";

export function readSymbolMap(file) {
  const names = new Map();
  for (const line of readFileSync(file, "utf8").split("\n")) {
    const colon = line.indexOf(":");
    if (colon > 0)
      names.set(Number(line.slice(0, colon)),
                line.slice(colon + 1).replace(/\\([0-9a-f]{2})/g, (_, hex) => String.fromCharCode(parseInt(hex, 16))));
  }
  return names;
}
