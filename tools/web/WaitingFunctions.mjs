// Which functions of a module may be on the stack while one of its waiting imports waits, and
// which of them Asyncify made able to wait (WasmCallGraph.mjs reads the module through Binaryen).

// Emscripten's JavaScript exceptions call a function that may throw by way of an import
// invoke_SIG(index, ...), which calls the table's entry at that index.
const invokePrefix = "invoke_";

const signatureKey = ({ params, results }) => `${params.join(" ")} -> ${results.join(" ")}`;

// The functions the module defines that can call a waiting import, directly or through the
// table. This is the link's own rule, where Asyncify's analysis takes any invoke_ for a call to
// anything: a call through the table at a constant index, an invoke_'s first operand among
// them, calls that entry alone; at any other, any entry of its signature.
export function functionsReaching(module, imports) {
  const { functions, table } = module;
  if (![...functions.values()].some(({ imported }) => imports.has(imported)))
    throw new Error(`the module imports none of ${[...imports].join(", ")} by that name`);
  const bySignature = new Map();
  for (const callee of new Set(table.values())) {
    const key = signatureKey(functions.get(callee).signature);
    bySignature.set(key, [...(bySignature.get(key) ?? []), callee]);
  }
  const throughTable = (index, signature) =>
    index !== null && table.has(index) ? [table.get(index)] : bySignature.get(signatureKey(signature)) ?? [];
  const callers = new Map();
  const reaching = new Set();
  const pending = [];
  for (const { name: caller, calls, indirectCalls } of functions.values()) {
    const callees = [];
    for (const { callee, first } of calls) {
      const { imported, signature } = functions.get(callee);
      if (imported?.startsWith(invokePrefix))
        callees.push(...throughTable(first, { ...signature, params: signature.params.slice(1) }));
      else
        callees.push(callee);
    }
    for (const { signature, index } of indirectCalls)
      callees.push(...throughTable(index, signature));
    for (const callee of callees) {
      if (imports.has(functions.get(callee).imported))
        pending.push(caller);
      callers.set(callee, [...(callers.get(callee) ?? []), caller]);
    }
  }
  while (pending.length) {
    const callee = pending.pop();
    if (reaching.has(callee))
      continue;
    reaching.add(callee);
    pending.push(...(callers.get(callee) ?? []));
  }
  return reaching;
}

// The functions that Asyncify made able to wait: those that touch its state, which the export
// asyncify_stop_unwind sets.
export function functionsAbleToWait(module) {
  const { functions, exports } = module;
  const stop = exports.get("asyncify_stop_unwind");
  if (!stop)
    throw new Error("the module has no asyncify_stop_unwind: was it linked with -sASYNCIFY?");
  const state = functions.get(stop.name).globals;
  const own = new Set([...exports].filter(([name, { kind }]) => kind == "func" && name.startsWith("asyncify_"))
                        .map(([, { name }]) => name));
  const able = new Set();
  for (const { name, imported, globals } of functions.values()) {
    if (imported === undefined && !own.has(name) && [...globals].some((global) => state.has(global)))
      able.add(name);
  }
  return able;
}
