// Starts the lesson, once the browser is known to have what it needs. Written for any browser that
// runs a script at all, so that one too old for the program still reaches the message: the page's
// text (#needs) says what the lesson needs and stays in view unless the lesson starts. With
// JavaScript switched off, or a program this browser cannot read, nothing here runs and it stays
// too.
(function () {
  var root = document.documentElement;

  // A module with one function that holds a try with catch_all: valid only where WebAssembly has
  // exception handling, which the program's C++ is compiled with.
  var exceptions = [0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 8, 1, 6, 0,
                    6, 64, 25, 11, 11];

  function lacking() {
    var missing = [];
    if (typeof WebAssembly !== "object" || WebAssembly === null ||
        typeof WebAssembly.instantiate !== "function") {
      missing.push("WebAssembly");
    } else if (typeof Uint8Array !== "function" ||
               !WebAssembly.validate(new Uint8Array(exceptions))) {
      missing.push("исключения WebAssembly (exception handling)");
    }
    if (typeof Promise !== "function")
      missing.push("Promise");
    if (typeof Intl !== "object" || typeof Intl.NumberFormat !== "function")
      missing.push("Intl.NumberFormat");
    var canvas = document.createElement("canvas");
    if (!canvas.getContext || !canvas.getContext("2d") || typeof ImageData !== "function")
      missing.push("canvas 2D");
    if (!document.fonts || typeof document.fonts.addEventListener !== "function")
      missing.push("document.fonts");
    return missing;
  }

  // The lesson cannot run here: the page's own text stays, naming what is missing where that is
  // known.
  function stay(missing) {
    root.className = root.className.replace(/(^| )lesson-runs(?= |$)/g, "");
    root.setAttribute("data-ready", "needs");
    function name() {
      var line = document.getElementById("needs-missing");
      if (line && missing.length)
        line.textContent = "В этом браузере нет: " + missing.join(", ") + ".";
    }
    if (document.readyState === "loading")
      document.addEventListener("DOMContentLoaded", name);
    else
      name();
  }

  var missing = lacking();
  if (missing.length) {
    stay(missing);
    return;
  }
  // (The form's markup may have said so already: shell/place.js.)
  if (!/(^| )lesson-runs( |$)/.test(root.className))
    root.className += " lesson-runs";
  var started = startLesson({
    "onAbort": function () {
      stay([]);
    }
  });
  if (started && typeof started.then === "function")
    started.then(null, function () {});
})();
