// What the module keeps of the page, set up before the program runs.

// The script's own address, known only while it is being run: the program's file name.
Module["scriptFile"] = (typeof document != "undefined" && document.currentScript)
    ? document.currentScript.src : "";

// The page's elements that stand for the program's controls, by their handles.
Module["vclElements"] = [null];

// A stored font family, then Arial's metric-compatible stand-in, then any sans-serif.
Module["vclFontFamily"] = family => JSON.stringify(family) + ", \"Liberation Sans\", sans-serif";
