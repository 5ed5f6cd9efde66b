// The program's WebAssembly travels inside this script, as the data: URL wasmBinaryFile. It is
// compiled from those bytes directly: fetched, even from a data: URL, it would be a connection
// that a host's Content-Security-Policy (connect-src) may refuse, and a request the page makes.
Module["instantiateWasm"] = function (imports, receiveInstance) {
  WebAssembly.instantiate(getBinary(wasmBinaryFile), imports).then(function (output) {
    receiveInstance(output["instance"], output["module"]);
  }, function (reason) {
    abort(reason);
  });
  return {};
};
