// The program's WebAssembly travels in the page, base64, in the data block #lesson-wasm before
// this script (put there at the link, frame/web/tools/wasm_block.py): a block is never executed,
// so the page's Content-Security-Policy names this script alone by its hash, and the hash depends
// on the JavaScript, not on the C++. The bytes are compiled directly: fetched, even from a data:
// URL, they would be a connection that a host's policy (connect-src) may refuse, and a request the
// page makes.
Module["instantiateWasm"] = function (imports, receiveInstance) {
  var block = document.getElementById("lesson-wasm");
  if (!block) {
    abort("the page has no #lesson-wasm");
    return {};
  }
  var text = atob(block.textContent);
  var bytes = new Uint8Array(text.length);
  for (var i = 0; i < text.length; ++i)
    bytes[i] = text.charCodeAt(i);
  WebAssembly.instantiate(bytes, imports).then(function (output) {
    receiveInstance(output["instance"], output["module"]);
  }, function (reason) {
    abort(reason);
  });
  return {};
};
