// The conformance page's output: what the test program prints is kept for its driver to read
// (window.lessonTestOutput), as well as written to the console.
Module["print"] = Module["printErr"] = function (text) {
  (globalThis.lessonTestOutput = globalThis.lessonTestOutput || []).push(text);
  console.log(text);
};
