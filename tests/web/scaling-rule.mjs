// The scaling rule's arithmetic, worked out by the tests on their own.

import { execFileSync } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";

// Windows' MulDiv: rounded to the nearest, halves away from zero.
export const mulDiv = (value, by, over) =>
    Math.sign(value * by * over) * Math.floor((Math.abs(value * by) + Math.abs(over) / 2) / Math.abs(over));

// The ascent and descent over its em of the font that stands in for Arial (Liberation Sans),
// read from its file with fontTools, each rounded to whole pixels: the height of "0" in a font
// of that many pixels, as Qt measures it.
const metrics = path.join(path.dirname(fileURLToPath(import.meta.url)), "font-line-metrics");
const [ascent, descent, em] = execFileSync(metrics, ["Arial"], { encoding: "utf8" }).trim().split(" ").map(Number);
export const zeroHeight = pixels => Math.round(pixels * ascent / em) + Math.round(pixels * descent / em);
