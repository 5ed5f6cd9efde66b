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
  if (typeof DecompressionStream === "function") {
    var n = bytes.length;
    var sum = n < 4 ? -1 : (bytes[n - 4] << 24 | bytes[n - 3] << 16 | bytes[n - 2] << 8 |
                            bytes[n - 1]) >>> 0;
    // Written into the stream and read out of it here: through a Blob and a Response the bytes
    // would go to the browser's own process and back, about 20 ms more on a slow phone. What went
    // wrong in the stream comes out of the reader; the writer's own promises say it again.
    var stream = new DecompressionStream("deflate");
    var writer = stream.writable.getWriter();
    var ignore = function () {};
    writer.write(bytes).then(ignore, ignore);
    writer.close().then(ignore, ignore);
    var reader = stream.readable.getReader();
    var pieces = [];
    var total = 0;
    var read = function () {
      return reader.read().then(function (piece) {
        if (!piece.done) {
          pieces.push(piece.value);
          total += piece.value.length;
          return read();
        }
        var out = new Uint8Array(total);
        for (var k = 0, at = 0; k < pieces.length; at += pieces[k++].length)
          out.set(pieces[k], at);
        if (out.length !== length || lessonAdler32(out) !== sum)
          throw new Error("the WebAssembly inflated is not the one the page names");
        return out;
      });
    };
    inflated = read();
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
