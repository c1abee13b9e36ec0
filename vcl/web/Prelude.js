// What the module keeps of the page, set up before the program runs.

// The script's own address, known only while it is being run: the program's file name.
Module["scriptFile"] = (typeof document != "undefined" && document.currentScript)
    ? document.currentScript.src : "";

// The page's elements that stand for the program's controls, by their handles.
Module["vclElements"] = [null];

// A stored font family, then Arial's metric-compatible stand-in, then any sans-serif.
Module["vclFontFamily"] = family => JSON.stringify(family) + ", \"Liberation Sans\", sans-serif";

// Without Arial or its metric twin the font drawn is wider than the one the window was made
// for, and a panel's stored lines would wrap past its bottom: as it is shown, its font is
// made smaller until every line is in view.
Module["vclFitLines"] = memo => {
    for (let size = parseFloat(memo.style.fontSize);
         memo.scrollHeight > memo.clientHeight && size > 1; size -= 0.5)
        memo.style.fontSize = size - 0.5 + "px";
};
