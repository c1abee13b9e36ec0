// Loads the program into the page: its module and its script, both asked for at once, as the
// page's own early requests for them are made, which answer these; the module is compiled as
// it arrives, and the program starts as soon as it is instantiated and the page parsed, so
// that it finds the window's first frame whole to take over. The page names both on this
// script's element, in two builds that differ in how the program waits
// while a box is up: by the engine's own suspending of its stack where the engine can
// (data-script, data-module), else by Asyncify (data-asyncify-script, data-asyncify-module).
// Where they cannot load or the program cannot start, the page says so where the window
// would be.

var Module = (function () {
  "use strict";

  const named = document.currentScript.dataset;
  const suspends = typeof WebAssembly == "object" && typeof WebAssembly.Suspending == "function" &&
                   typeof WebAssembly.promising == "function";
  const files = suspends ? { script: named.script, module: named.module }
                         : { script: named.asyncifyScript, module: named.asyncifyModule };

  // Says on the page why the program cannot load or start, once the page is there to say it
  // on: the first cause told, a file's that did not load before any error that followed from
  // it (general), unless the page was opened from a file, where nothing loads.
  let cause = null, causeIsGeneral = false;
  function showLoadFailure(what, general) {
    if (!cause || (causeIsGeneral && !general)) {
      cause = what;
      causeIsGeneral = !!general;
    }
    if (document.readyState == "loading")
      return document.addEventListener("DOMContentLoaded", () => showLoadFailure(what, general));
    const note = document.getElementById("load-failure");
    note.textContent = "Quorvane could not start: " + (location.protocol == "file:"
      ? "a browser does not let a page opened from a file load its program. Serve this folder" +
        " over HTTP and open it from there (for example: python3 -m http.server, then" +
        " http://127.0.0.1:8000/)."
      : cause + ".");
    note.hidden = false;
    // The window drawn ahead of the program would never answer.
    const first = document.querySelector(".vcl-first-frame");
    if (first)
      first.remove();
  }

  // A file of the program's that did not load: which one, and the server's answer where the
  // engine tells it.
  function notLoaded(what, file, response) {
    const status = response ? response.status :
      ((performance.getEntriesByName(new URL(file, document.baseURI).href)[0] || {}).responseStatus || 0);
    return what + ", " + file + ", did not load" + (status ? " (the server answered " + status +
      (response && response.statusText ? " " + response.statusText : "") + ")" : "");
  }

  // An error before the window is there: the program could not load, or failed at start.
  function failedToStart() {
    if (!document.querySelector(".vcl-window:not(.vcl-first-frame)"))
      showLoadFailure("its program, " + files.module + ", did not load or run", true);
  }
  addEventListener("error", failedToStart);
  addEventListener("unhandledrejection", failedToStart);
  // A script that does not load, the program's or vcl-page.js, caught on its way to its
  // element; the engine tells its answer's status (if at all) once the error is dispatched.
  addEventListener("error", function (event) {
    const script = event.target;
    if (script instanceof HTMLScriptElement)
      setTimeout(() => showLoadFailure(notLoaded("its script", script.getAttribute("src"))));
  }, true);
  // Opened from a file, the module's fetch fails in a script whose errors the page is not
  // told of; so the page says so at once, and takes it back should the program start.
  if (location.protocol == "file:")
    addEventListener("DOMContentLoaded", failedToStart);

  // The window's first frame is the page's until the program's window takes it over: a click
  // on one of its controls meanwhile is kept by the control's name, for the program to answer
  // once it is up; a link goes where it leads, as it will then.
  const program = {
    vclEarlyClicks: [],
    onAbort: failedToStart,
    onRuntimeInitialized: function () {
      document.getElementById("load-failure").hidden = true;
    },
    // The program's window is up, all that the start fetched is in: the page may now name its
    // manifest, which makes it installable, and a service worker may keep those files for a
    // visit without the network; neither is fetched while the start waits.
    vclWindowShown: function () {
      if (program.vclWindowShown.done)
        return;
      program.vclWindowShown.done = true;
      if (named.manifest) {
        const manifest = document.createElement("link");
        manifest.rel = "manifest";
        manifest.href = named.manifest;
        document.head.append(manifest);
      }
      if (named.serviceWorker && "serviceWorker" in navigator)
        navigator.serviceWorker.register(named.serviceWorker).catch(function () {
          // The page works as well without it, only not offline.
        });
    },
  };
  addEventListener("click", function (event) {
    const control = event.target.closest && event.target.closest(".vcl-first-frame [data-vcl-name]");
    if (control && control.tagName != "A" && control.parentNode.closest("[data-vcl-name]"))
      program.vclEarlyClicks.push(control.getAttribute("data-vcl-name"));
  });

  // The page parsed: the window's first frame is all there for the program to take over.
  const parsed = new Promise(function (resolve) {
    if (document.readyState != "loading")
      resolve();
    else
      document.addEventListener("DOMContentLoaded", resolve);
  });

  // Without WebAssembly there is nothing to run.
  if (typeof WebAssembly != "object") {
    showLoadFailure("this browser does not run WebAssembly, which its program is. Open this page" +
                    " in a browser that does, or allow WebAssembly in this one");
    return program;
  }
  // The module, compiled as it arrives; a failed answer is told as such, not compiled. Asked
  // for as the page's preload asks (no-cors, which a same-origin file answers in full), for
  // that request to answer this one.
  const request = () => fetch(files.module, { mode: "no-cors", credentials: "include" }).then(function (response) {
    if (!response.ok)
      throw Object.assign(new Error(), { note: notLoaded("its module", files.module, response) });
    return response;
  }, function () {
    throw Object.assign(new Error(), { note: "its module, " + files.module + ", did not load: the server did not answer" });
  });
  const compiled = WebAssembly.compileStreaming(request()).catch(function (error) {
    if (error.note)
      throw error;
    // Served as another type than a module's, as a file may be: compiled from its bytes.
    return request().then(response => response.arrayBuffer()).then(bytes => WebAssembly.compile(bytes));
  });
  const failed = error => (error && error.note ? showLoadFailure(error.note) : failedToStart());
  compiled.catch(failed);
  // The program starts as soon as its module is instantiated, the page parsed.
  program.instantiateWasm = function (imports, receive) {
    compiled.then(module => WebAssembly.instantiate(module, imports).then(function (instance) {
      return parsed.then(() => receive(instance, module));
    })).catch(failed);
    return {};
  };
  // The script too is asked for now, and run as it arrives.
  const script = document.createElement("script");
  script.src = files.script;
  document.head.append(script);
  return program;
})();
