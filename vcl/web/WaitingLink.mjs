// The link of a module that waits (-sASYNCIFY), run by CMake as the linker's launcher: only the
// functions that may be on the stack while an import of ASYNCIFY_IMPORTS waits are made able to
// wait, as found in the module itself. Asyncify's own analysis takes every invoke_ of
// Emscripten's JavaScript exceptions for a call to anything, and so makes nearly every function
// able to wait; here an invoke_ given a constant index calls that table entry alone, and a call
// through the table may reach only the entries of its type.
//
// The module is linked once with its functions' names kept and none made able to wait; the
// functions that can reach a waiting import are read from it and the module linked again
// with those alone (ASYNCIFY_ONLY). The module made is then read anew: should a function in
// it that can reach a waiting import not be able to wait, the link fails.
//
// Usage: node WaitingLink.mjs COMPILER ARGUMENTS... (any other link is run as it is)

import { spawnSync } from "node:child_process";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { readCallGraph } from "./WasmCallGraph.mjs";

function run(command) {
  const result = spawnSync(command[0], command.slice(1), { stdio: "inherit" });
  if (result.error)
    throw result.error;
  if (result.status !== 0)
    process.exit(result.status ?? 1);
}

// The imports named by -sASYNCIFY_IMPORTS=a,b or =["a","b"], without their module.
function waitingImports(command) {
  const names = [];
  for (const argument of command) {
    const value = argument.match(/^-sASYNCIFY_IMPORTS=(.*)$/)?.[1];
    if (value !== undefined)
      names.push(...value.replace(/^\[|\]$/g, "").split(",").map((name) =>
        name.trim().replace(/^["']|["']$/g, "").replace(/^env\./, "")));
  }
  return new Set(names.filter((name) => name));
}

// The functions the module defines that can call a waiting import, directly, through the table
// or through an invoke_, by their index.
function functionsReaching(module, imports) {
  const first = module.imports.length;
  const named = module.imports.filter((_, index) => imports.has(module.importName(index)));
  if (named.length == 0)
    throw new Error(`the module imports none of ${[...imports].join(", ")} by that name`);
  const byType = new Map();
  for (const callee of new Set(module.table.values())) {
    const type = module.functionTypes[callee];
    byType.set(type, [...(byType.get(type) ?? []), callee]);
  }
  const callers = new Map();
  const reaching = new Set();
  const pending = [];
  module.bodies.forEach(({ calls, indirectTypes }, n) => {
    const caller = first + n;
    const callees = [...calls];
    for (const type of indirectTypes)
      callees.push(...(byType.get(type) ?? []));
    for (const callee of callees) {
      if (callee < first && imports.has(module.importName(callee)))
        pending.push(caller);
      callers.set(callee, [...(callers.get(callee) ?? []), caller]);
    }
  });
  while (pending.length) {
    const callee = pending.pop();
    if (reaching.has(callee))
      continue;
    reaching.add(callee);
    pending.push(...(callers.get(callee) ?? []));
  }
  return reaching;
}

// A name as ASYNCIFY_ONLY matches it. Emscripten turns '.', '#' and '?' into other characters
// (a name's '.' starts a suffix, as in "f().1"): from the first of them on it is a wildcard.
function onlyListEntry(name) {
  return name.replace(/[.#?].*$/, "*");
}

// The functions that Asyncify made able to wait: those that touch its state, which the export
// asyncify_stop_unwind sets.
function functionsAbleToWait(module) {
  const stop = module.exports.get("asyncify_stop_unwind");
  if (!stop)
    throw new Error("the module has no asyncify_stop_unwind: was it linked with -sASYNCIFY?");
  const first = module.imports.length;
  const state = module.bodies[stop.index - first].globals;
  const own = new Set([...module.exports].filter(([name]) => name.startsWith("asyncify_")).map(([, e]) => e.index));
  const able = new Set();
  module.bodies.forEach(({ globals }, n) => {
    if (!own.has(first + n) && [...globals].some((global) => state.has(global)))
      able.add(first + n);
  });
  return able;
}

const command = process.argv.slice(2);
const imports = waitingImports(command);
if (!command.includes("-sASYNCIFY") || imports.size == 0) {
  run(command);
  process.exit(0);
}
const output = command[command.indexOf("-o") + 1];
const wasmOf = (script) => script.replace(/\.js$/, ".wasm");
const work = path.join(path.dirname(output), "CMakeFiles", path.basename(output) + ".waiting");
mkdirSync(work, { recursive: true });

const probe = path.join(work, "probe.js");
const probeCommand = command.map((argument, n) => (command[n - 1] == "-o" ? probe : argument));
run([...probeCommand, "--profiling-funcs", "-sASYNCIFY_ONLY=[\"main\"]"]);
const probed = readCallGraph(readFileSync(wasmOf(probe)));
const names = [...functionsReaching(probed, imports)].sort((a, b) => a - b).map((index) => {
  const name = probed.names.get(index);
  if (name === undefined)
    throw new Error(`${wasmOf(probe)}: function ${index} can reach a waiting import and has no name`);
  return onlyListEntry(name);
});
const list = path.join(work, "functions.txt");
writeFileSync(list, names.join("\n") + "\n");
run([...command, `-sASYNCIFY_ONLY=@${list}`]);

const made = readCallGraph(readFileSync(wasmOf(output)));
const able = functionsAbleToWait(made);
const missing = [...functionsReaching(made, imports)].filter((index) => !able.has(index));
if (missing.length) {
  console.error(`${wasmOf(output)}: ${missing.length} function(s) that can reach ${[...imports].join(", ")} ` +
                `cannot wait (function indices ${missing.join(", ")}); the list was ${list}`);
  process.exit(1);
}
