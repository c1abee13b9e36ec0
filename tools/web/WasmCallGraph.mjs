// Who calls whom in a wasm module, read from Binaryen's text of it (wasm-dis), where each call
// holds its operands: each function's direct calls with the constant that is their first
// operand, if it is one; its calls through the table, by signature, with their index where it
// is a constant; the globals it touches; the table's entries and the exports. What a call
// through the table reaches is the link's to decide (WaitingFunctions.mjs). An instruction that
// calls by reference or changes the table stops the reading: a graph with a call missing would
// be wrong without a word.

import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";

// The text's tree: a list is an array of atoms (strings, quoted ones with their quotes) and lists.
function parse(text) {
  const token = /\s+|;;[^\n]*|\(;[\s\S]*?;\)|\(|\)|\$?"(?:[^"\\]|\\[\s\S])*"|[^\s()"]+/y;
  const open = [[]];
  while (token.lastIndex < text.length) {
    const at = token.lastIndex;
    const match = token.exec(text);
    if (!match)
      throw new Error(`wasm-dis wrote what is not a list at ${at}`);
    const word = match[0];
    if (word == "(") {
      const list = [];
      open[open.length - 1].push(list);
      open.push(list);
    } else if (word == ")") {
      if (open.length == 1)
        throw new Error(`wasm-dis closed a list it did not open at ${at}`);
      open.pop();
    } else if (!/^\s|^;;|^\(;/.test(word)) {
      open[open.length - 1].push(word);
    }
  }
  if (open.length != 1)
    throw new Error("wasm-dis left a list open");
  return open[0];
}

// A quoted string's text, or a name's (Binaryen writes a name's other characters as \hh, or
// quotes it).
function unquote(word) {
  const body = word.startsWith('"') ? word.slice(1, -1) : word;
  const bytes = [];
  const plain = { t: 9, n: 10, r: 13, '"': 34, "'": 39, "\\": 92 };
  for (let n = 0; n < body.length; ++n) {
    if (body[n] != "\\") {
      bytes.push(...Buffer.from(body[n]));
    } else if (body[n + 1] in plain) {
      bytes.push(plain[body[++n]]);
    } else if (body[n + 1] == "u") {
      const end = body.indexOf("}", n);
      bytes.push(...Buffer.from(String.fromCodePoint(parseInt(body.slice(n + 3, end), 16))));
      n = end;
    } else {
      bytes.push(parseInt(body.slice(n + 1, n + 3), 16));
      n += 2;
    }
  }
  return Buffer.from(bytes).toString("utf8");
}

function nameOf(word) {
  if (!word?.startsWith("$"))
    throw new Error(`wasm-dis wrote ${word} where a name was due`);
  return unquote(word.slice(1));
}

const isList = (item) => Array.isArray(item);
const child = (list, head) => list.find((item) => isList(item) && item[0] == head);

// A signature as its params and results: "i32 i32 -> i32".
function signatureOf(list, types) {
  const reference = child(list, "type");
  if (reference)
    return types.get(reference[1]);
  const valueTypes = (head) => list.filter((item) => isList(item) && item[0] == head)
                                   .flatMap((item) => item.slice(1).filter((word) => !word.startsWith("$")));
  return { params: valueTypes("param"), results: valueTypes("result") };
}

function constantOf(item) {
  return isList(item) && item[0] == "i32.const" && item.length == 2 ? Number(item[1]) : null;
}

const refusedInstructions = new Set(["call_ref", "return_call_ref", "table.set", "table.init",
                                     "table.grow", "table.fill", "table.copy"]);

const typeParts = new Set(["type", "param", "result"]);

function readBody(body, func, types) {
  const pending = [...body];
  while (pending.length) {
    const item = pending.pop();
    if (!isList(item))
      continue;
    const [head] = item;
    const operands = item.filter((operand) => isList(operand) && !typeParts.has(operand[0]));
    if (head == "call" || head == "return_call") {
      func.calls.push({ callee: nameOf(item[1]), first: constantOf(operands[0]) });
    } else if (head == "call_indirect" || head == "return_call_indirect") {
      const index = constantOf(operands[operands.length - 1]);
      func.indirectCalls.push({ signature: signatureOf(item, types), index });
    } else if (head == "global.get" || head == "global.set") {
      func.globals.add(nameOf(item[1]));
    } else if (refusedInstructions.has(head)) {
      throw new Error(`${func.name} holds ${head}, whose calls this reading does not follow`);
    }
    pending.push(...operands);
  }
}

// The module's functions by name, imports first, in the module's order: each with its
// signature, the import's name for an import, and for those it defines their calls and the
// globals they touch; the table's entries by index; the exports by name.
export function readCallGraph(wasmDis, file) {
  const [module] = parse(execFileSync(wasmDis, [file], { encoding: "utf8", maxBuffer: 1 << 30 }));
  if (!isList(module) || module[0] != "module")
    throw new Error(`wasm-dis wrote no module for ${file}`);
  const types = new Map();
  const functions = new Map();
  const table = new Map();
  const exports = new Map();
  const sections = module.flatMap((item) => (isList(item) && item[0] == "rec" ? item.slice(1) : [item]));
  for (const item of sections.filter((item) => isList(item) && item[0] == "type")) {
    const func = child(item, "func") ?? child(child(item, "sub") ?? [], "func") ?? [];
    types.set(item[1], signatureOf(func, types));
  }
  const addFunction = (func, imported) => {
    const name = nameOf(func[1]);
    const signature = signatureOf(func, types);
    functions.set(name, { name, imported, signature, calls: [], indirectCalls: [], globals: new Set() });
  };
  for (const item of sections.filter(isList)) {
    const [head] = item;
    if (head == "import" && child(item, "func")) {
      addFunction(child(item, "func"), unquote(item[2]));
    } else if (head == "func") {
      addFunction(item, undefined);
      readBody(item.slice(2), functions.get(nameOf(item[1])), types);
    } else if (head == "export") {
      const [kind, name] = item[2];
      exports.set(unquote(item[1]), { kind, name: nameOf(name) });
    } else if (head == "elem") {
      const offsetAt = item.findIndex((part) => isList(part) && ["i32.const", "offset"].includes(part[0]));
      if (offsetAt < 0)
        continue; // a segment for no table
      const offset = constantOf(item[offsetAt][0] == "offset" ? item[offsetAt][1] : item[offsetAt]);
      if (offset === null)
        throw new Error("an element segment's offset is not a constant");
      const entries = item.slice(offsetAt + 1)
                          .map((entry) => (isList(entry) && entry[0] == "ref.func" ? entry[1] : entry))
                          .filter((entry) => !isList(entry) && entry.startsWith("$"));
      entries.forEach((entry, n) => table.set(offset + n, nameOf(entry)));
    }
  }
  return { functions, table, exports };
}

// Whether a function's name is one Binaryen gave it, the module having kept none.
export function isUnnamed(name) {
  return /^(fimport\$)?\d+$/.test(name);
}
