// The program's WebAssembly travels in the page, deflated (a zlib stream) and base64, in the data
// block #lesson-wasm before this script, whose data-length is its length inflated (put there at
// the link, frame/web/tools/wasm_block.py): a block is never executed, so the page's
// Content-Security-Policy names this script alone by its hash, and the hash depends on the
// JavaScript, not on the C++. The bytes are compiled directly: fetched, even from a data: URL,
// they would be a connection that a host's policy (connect-src) may refuse, and a request the page
// makes. The browser inflates them where it can (DecompressionStream), shell/inflate.js elsewhere.
Module["instantiateWasm"] = function (imports, receiveInstance) {
  var block = document.getElementById("lesson-wasm");
  if (!block) {
    abort("the page has no #lesson-wasm");
    return {};
  }
  var text = atob(block.textContent);
  var length = +block.getAttribute("data-length");
  var bytes = new Uint8Array(text.length);
  for (var i = 0; i < text.length; ++i)
    bytes[i] = text.charCodeAt(i);
  var inflated;
  if (typeof DecompressionStream === "function" && typeof Blob === "function" &&
      typeof Response === "function" && typeof Blob.prototype.stream === "function") {
    var n = bytes.length;
    var sum = n < 4 ? -1 : (bytes[n - 4] << 24 | bytes[n - 3] << 16 | bytes[n - 2] << 8 |
                            bytes[n - 1]) >>> 0;
    inflated = new Response(new Blob([bytes]).stream().pipeThrough(
        new DecompressionStream("deflate"))).arrayBuffer().then(function (buffer) {
      var out = new Uint8Array(buffer);
      if (out.length !== length || lessonAdler32(out) !== sum)
        throw new Error("the WebAssembly inflated is not the one the page names");
      return out;
    });
  } else {
    inflated = Promise.resolve().then(function () {
      return lessonInflate(bytes, length);
    });
  }
  inflated.then(function (wasm) {
    return WebAssembly.instantiate(wasm, imports);
  }).then(function (output) {
    receiveInstance(output["instance"], output["module"]);
  }, function (reason) {
    abort(reason);
  });
  return {};
};
