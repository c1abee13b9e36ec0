// The link of a module that waits (-sASYNCIFY), run by CMake as the linker's launcher: only the
// functions that may be on the stack while an import of ASYNCIFY_IMPORTS waits are made able to
// wait, as found in the module itself. Asyncify's own analysis takes every invoke_ of
// Emscripten's JavaScript exceptions for a call to anything, and so makes nearly every function
// able to wait; here an invoke_ given a constant index calls that table entry alone, and a call
// through the table may reach only the entries of its type.
//
// The module is linked once with its functions' names kept and none made able to wait; the
// functions that can reach a waiting import are read from it (through Binaryen's wasm-dis) and
// the module linked again with those alone (ASYNCIFY_ONLY). The module made is then read anew:
// should a function in it that can reach a waiting import not be able to wait, the link fails.
//
// Usage: node WaitingLink.mjs WASM_DIS COMPILER ARGUMENTS... (any other link is run as it is)

import { spawnSync } from "node:child_process";
import { mkdirSync, rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { isUnnamed, readCallGraph } from "./WasmCallGraph.mjs";
import { functionsAbleToWait, functionsReaching } from "./WaitingFunctions.mjs";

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

// A name as ASYNCIFY_ONLY matches it. Emscripten turns '.', '#' and '?' into other characters
// (a name's '.' starts a suffix, as in "f().1"): from the first of them on it is a wildcard.
// A name whose parentheses do not pair, as the demangler writes some of libc++'s, would split
// the list: from its first parenthesis on it is a wildcard too.
function onlyListEntry(name) {
  const entry = name.replace(/[.#?].*$/, "*");
  const paired = entry.split("(").length == entry.split(")").length;
  return paired ? entry : entry.replace(/\(.*$/, "*");
}

function link(wasmDis, command) {
  const imports = waitingImports(command);
  if (!command.includes("-sASYNCIFY") || imports.size == 0) {
    run(command);
    return;
  }
  const output = command[command.indexOf("-o") + 1];
  const wasmOf = (script) => script.replace(/\.js$/, ".wasm");
  const work = path.join(path.dirname(output), "CMakeFiles", path.basename(output) + ".waiting");
  mkdirSync(work, { recursive: true });

  const probe = path.join(work, "probe.js");
  const probeCommand = command.map((argument, n) => (command[n - 1] == "-o" ? probe : argument));
  run([...probeCommand, "--profiling-funcs", "-sASYNCIFY_ONLY=[\"main\"]"]);
  const probed = readCallGraph(wasmDis, wasmOf(probe));
  const reaching = functionsReaching(probed, imports);
  const names = [...probed.functions.keys()].filter((name) => reaching.has(name)).map((name) => {
    if (isUnnamed(name))
      throw new Error(`${wasmOf(probe)}: function ${name} can reach a waiting import and has no name`);
    return onlyListEntry(name);
  });
  const list = path.join(work, "functions.txt");
  writeFileSync(list, names.join("\n") + "\n");
  run([...command, `-sASYNCIFY_ONLY=@${list}`]);

  const made = readCallGraph(wasmDis, wasmOf(output));
  const able = functionsAbleToWait(made);
  const missing = [...functionsReaching(made, imports)].filter((name) => !able.has(name));
  if (missing.length) {
    // A module that would break while a box waits is not left behind.
    rmSync(output, { force: true });
    rmSync(wasmOf(output), { force: true });
    throw new Error(`${wasmOf(output)}: ${missing.length} function(s) that can reach ` +
                    `${[...imports].join(", ")} cannot wait (${missing.join(", ")}); ` +
                    `the list was ${list}`);
  }
}

try {
  const [wasmDis, ...command] = process.argv.slice(2);
  link(wasmDis, command);
} catch (error) {
  console.error(`WaitingLink.mjs: ${error.message}`);
  process.exit(1);
}
