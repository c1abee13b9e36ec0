// Which functions of a module may be on the stack while one of its waiting imports waits, and
// which of them Asyncify made able to wait (WasmCallGraph.mjs reads the module).

// The functions the module defines that can call a waiting import, directly, through the table
// or through an invoke_, by their index.
export function functionsReaching(module, imports) {
  const first = module.imports.length;
  if (!module.imports.some(({ name }) => imports.has(name)))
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
      if (callee < first && imports.has(module.imports[callee].name))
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

// The functions that Asyncify made able to wait: those that touch its state, which the export
// asyncify_stop_unwind sets.
export function functionsAbleToWait(module) {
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
