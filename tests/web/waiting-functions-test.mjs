// The link's finding of the functions that may be on the stack while a box waits, on a small
// module of every way of calling that Emscripten's code has, and its reading of which functions
// Asyncify made able to wait:
//
//   node waiting-functions-test.mjs WASM_AS WASM_OPT WASM_DIS WORK_DIR

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { readCallGraph } from "../../tools/web/WasmCallGraph.mjs";
import { functionsAbleToWait, functionsReaching } from "../../tools/web/WaitingFunctions.mjs";

const [wasmAs, wasmOpt, wasmDis, work] = process.argv.slice(2);
fs.mkdirSync(work, { recursive: true });

// Each function, whether it can reach the box, and how it calls.
const functions = [
  ["shows", true, "(call $box (i32.const 0) (i32.const 0) (i32.const 0))"],
  ["quiet", false, "(nop)"],
  ["invokesShows", true, "(call $invoke_vii (i32.const 1) (local.get 0) (local.get 1))"],
  ["invokesQuiet", false, "(call $invoke_vii (i32.const 2) (local.get 0) (local.get 1))"],
  ["invokesShowsAfterWork", true,
   "(call $invoke_vii (i32.const 1) (block (result i32) (drop (i32.const 2)) (i32.add (local.get 0) (i32.const 2))) (if (result i32) (local.get 1) (then (i32.const 2)) (else (i32.const 3))))"],
  ["invokesAny", true, "(call $invoke_vii (local.get 0) (local.get 0) (local.get 1))"],
  ["invokesAnyOfOtherType", false, "(drop (call $invoke_ii (local.get 0) (local.get 1)))"],
  ["callsThroughTable", true, "(call_indirect (type $vii) (local.get 0) (local.get 1) (local.get 0))"],
  ["callsThroughTableOtherType", false, "(drop (call_indirect (type $ii) (local.get 1) (local.get 0)))"],
  ["callsAtConstant", false, "(call_indirect (type $vii) (local.get 0) (local.get 1) (i32.const 2))"],
  ["callsACaller", true, "(call $invokesShows (local.get 0) (local.get 1))"],
  ["branchesThenCalls", true,
   "(block (br_if 0 (local.get 0)) (call $shows (local.get 0) (local.get 1))) (return)"],
];
const wat = `(module
  (type $vii (func (param i32 i32)))
  (type $ii (func (param i32) (result i32)))
  (import "env" "vcl_show_dialog" (func $box (param i32 i32 i32)))
  (import "env" "invoke_vii" (func $invoke_vii (param i32 i32 i32)))
  (import "env" "invoke_ii" (func $invoke_ii (param i32 i32) (result i32)))
  (memory 1)
  (table 4 funcref)
  (elem (i32.const 1) $shows $quiet $identity)
  (func $identity (param i32) (result i32) (local.get 0))
  ${functions.map(([name, , body]) => `(func $${name} (export "${name}") (param i32 i32) ${body})`).join("\n  ")}
)`;

const source = path.join(work, "calls.wat");
const plain = path.join(work, "calls.wasm");
fs.writeFileSync(source, wat);
execFileSync(wasmAs, ["-g", source, "-o", plain]);

const module = readCallGraph(wasmDis, plain);
const reaching = functionsReaching(module, new Set(["vcl_show_dialog"]));
for (const [name, reaches] of functions)
  assert.equal(reaching.has(name), reaches, `${name} ${reaches ? "reaches" : "does not reach"} the box`);
assert.equal(reaching.has("identity"), false);
assert.throws(() => functionsReaching(module, new Set(["emscripten_sleep"])), /imports none of emscripten_sleep/);

// Made able to wait by Asyncify: exactly those it was told.
const told = ["shows", "invokesShows", "callsACaller"];
const instrumented = path.join(work, "calls-asyncify.wasm");
execFileSync(wasmOpt, [plain, "-g", "--asyncify", "--pass-arg=asyncify-imports@env.vcl_show_dialog",
                       `--pass-arg=asyncify-onlylist@${told.join(",")}`, "-o", instrumented]);
const made = readCallGraph(wasmDis, instrumented);
assert.deepEqual([...functionsAbleToWait(made)].sort(), [...told].sort());
assert.throws(() => functionsAbleToWait(module), /no asyncify_stop_unwind/);

console.log(`${functions.length} ways of calling, and the functions made able to wait, as expected`);
