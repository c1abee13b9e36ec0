// Where the engine suspends a program's stack itself (JavaScript Promise Integration), a box
// waits by it: the import that shows one returns a promise that the engine waits on, and the
// program's entries that may show one, main and a click's, run on a stack of their own. Their
// callers go on at once, as when Asyncify unwinds. Wraps the page's own instantiation of the
// module (Module.instantiateWasm), which the page's loader gives.

(function () {
  "use strict";
  // As the build names them (VCL_WEB_WAITING_IMPORTS), a list of CMake's.
  const waitingImports = "@VCL_WEB_WAITING_IMPORTS@".split(";");
  const waitingExports = ["main", "vcl_web_click"];

  // An entry that ran into the live runtime's end, as the program's loop hands over to the
  // page's, has ended as it should; anything else it threw is the page's error as before.
  function entry(exported) {
    const promising = WebAssembly.promising(exported);
    return function () {
      promising.apply(null, arguments).catch(function (error) {
        if (error !== "unwind")
          setTimeout(function () { throw error; });
      });
    };
  }

  const instantiate = Module["instantiateWasm"];
  Module["instantiateWasm"] = function (imports, receive) {
    if (!instantiate)
      throw new Error("the page gives no instantiateWasm for its module");
    for (const name of waitingImports)
      imports.env[name] = new WebAssembly.Suspending(imports.env[name]);
    return instantiate(imports, function (instance, module) {
      const exports = Object.assign({}, instance.exports);
      for (const name of waitingExports)
        exports[name] = entry(instance.exports[name]);
      receive({ exports: exports }, module);
    });
  };
})();
