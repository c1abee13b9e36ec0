// What the module keeps of the page, set up before the program runs.

// The script's own address, known only while it is being run: the program's file name.
Module["scriptFile"] = (typeof document != "undefined" && document.currentScript)
    ? document.currentScript.src : "";
