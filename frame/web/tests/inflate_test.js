// The page's own inflater (frame/web/shell/inflate.js) under node, against node's zlib:
//
//     node inflate_test.js frame/web/shell/inflate.js
//
// a table of streams of each kind of block (stored, fixed and dynamic Huffman codes, empty) and of
// damaged ones, each of which must fail with an Error; then random data of several kinds deflated
// with random settings must come back whole, and the same streams with a byte changed must give
// what zlib gives for them (the bytes, or an error). The random part prints its seed;
// LESSON_SEED=<seed> repeats it.
"use strict";
const fs = require("fs");
const vm = require("vm");
const zlib = require("zlib");

const context = {};
vm.createContext(context);
vm.runInContext(fs.readFileSync(process.argv[2], "utf8"), context, {filename: process.argv[2]});
const inflate = context.lessonInflate;
const adler32 = context.lessonAdler32;
const ContextError = vm.runInContext("Error", context);

let failures = 0;
function fail(what) {
  ++failures;
  console.log("FAILED: " + what);
}
function same(a, b) {
  return Buffer.compare(Buffer.from(a.buffer, a.byteOffset, a.length), Buffer.from(b)) === 0;
}
// What inflating gives: the bytes, or the error's message.
function outcome(stream, length) {
  try {
    return inflate(new Uint8Array(stream), length);
  } catch (error) {
    if (!(error instanceof Error) && !(error instanceof ContextError))
      return "not an Error: " + error;
    return error.message;
  }
}

// A stream written bit by bit: header, blocks, Adler-32 of what it holds.
function handMade(write, content) {
  const bytes = [0x78, 0x01];
  let buffer = 0, count = 0;
  const bits = (value, n) => {
    for (let i = 0; i < n; ++i) {
      buffer |= ((value >> i) & 1) << count;
      if (++count === 8) {
        bytes.push(buffer);
        buffer = count = 0;
      }
    }
  };
  // A Huffman code goes most significant bit first.
  const huffman = (code, n) => {
    for (let i = n - 1; i >= 0; --i)
      bits((code >> i) & 1, 1);
  };
  write(bits, huffman);
  if (count)
    bytes.push(buffer);
  const sum = adler32(new Uint8Array(content));
  bytes.push(sum >>> 24, (sum >>> 16) & 255, (sum >>> 8) & 255, sum & 255);
  return Buffer.from(bytes);
}
// Fixed codes: literals 0-143 in 8 bits from 0x30, 256-279 in 7 bits from 0.
const literal = (huffman, byte) => huffman(0x30 + byte, 8);
const endOfBlock = huffman => huffman(0, 7);

const text = Buffer.from("Бросок тела вертикально вверх: H = V0·t − g·t²/2. ".repeat(40));
const noise = Buffer.alloc(70000);
for (let i = 0, x = 12345; i < noise.length; ++i) {
  x = (x * 1103515245 + 12345) >>> 0;
  noise[i] = x >>> 24;
}
// zlib matches at most 32506 bytes back (its window less its look-ahead).
const far = Buffer.concat([noise.subarray(0, 30000), noise.subarray(0, 300)]);
const runs = Buffer.alloc(5000, 0x41);
const good = zlib.deflateSync(text, {level: 9});
const mutated = (stream, at, value) => {
  const copy = Buffer.from(stream);
  copy[at] = value;
  return copy;
};

// (what, stream, its length inflated as the page names it, the bytes or the error's message)
const cases = [
  ["empty", zlib.deflateSync(Buffer.alloc(0)), 0, Buffer.alloc(0)],
  ["stored, several blocks", zlib.deflateSync(noise, {level: 0}), noise.length, noise],
  ["stored, empty", handMade(bits => {
    bits(1, 1), bits(0, 2), bits(0, 5), bits(0, 16), bits(0xffff, 16);
  }, []), 0, Buffer.alloc(0)],
  ["fixed codes", zlib.deflateSync(text, {strategy: zlib.constants.Z_FIXED}), text.length, text],
  ["fixed, written by hand", handMade((bits, huffman) => {
    bits(1, 1), bits(1, 2), literal(huffman, 0x61), literal(huffman, 0x62), endOfBlock(huffman);
  }, [0x61, 0x62]), 2, Buffer.from("ab")],
  ["dynamic codes", good, text.length, text],
  ["dynamic, Huffman only", zlib.deflateSync(text, {strategy: zlib.constants.Z_HUFFMAN_ONLY}),
   text.length, text],
  ["dynamic, runs of one byte (distance 1, length 258)",
   zlib.deflateSync(runs, {strategy: zlib.constants.Z_RLE}), runs.length, runs],
  ["a match 30000 bytes back", zlib.deflateSync(far, {level: 9}), far.length, far],
  ["incompressible, many blocks", zlib.deflateSync(noise, {level: 9}), noise.length, noise],
  ["not zlib (gzip)", zlib.gzipSync(text), text.length, "inflate: not a zlib stream"],
  ["a header that does not check", mutated(good, 1, good[1] ^ 1), text.length,
   "inflate: not a zlib stream"],
  ["a window larger than 32 KB", mutated(good, 0, 0x88), text.length,
   "inflate: not a zlib stream"],
  ["a match beyond the named window", (() => {
    const stream = Buffer.from(zlib.deflateSync(far, {level: 9}));
    stream[0] = 0x48;  // a window of 4 KB named, and the check bits for it
    stream[1] = 13;
    return stream;
  })(), far.length, "inflate: distance too far back"],
  ["a preset dictionary", mutated(good, 1, 0x20), text.length, "inflate: not a zlib stream"],
  ["too short for a header", Buffer.from([0x78]), 0, "inflate: not a zlib stream"],
  ["cut off in the middle", good.subarray(0, good.length >> 1), text.length,
   "inflate: truncated"],
  ["cut off before the checksum", good.subarray(0, good.length - 2), text.length,
   "inflate: truncated"],
  ["a wrong checksum", mutated(good, good.length - 1, good[good.length - 1] ^ 0x10), text.length,
   "inflate: checksum"],
  ["named one byte longer", good, text.length + 1, "inflate: shorter than named"],
  ["named one byte shorter", good, text.length - 1, "inflate: longer than named"],
  ["block type 3", handMade(bits => bits(7, 3), []), 0, "inflate: block type 3"],
  ["stored, length not complemented", handMade(bits => {
    bits(1, 1), bits(0, 2), bits(0, 5), bits(1, 16), bits(0xffff, 16);
  }, []), 0, "inflate: stored length"],
  ["a match before the first byte", handMade((bits, huffman) => {
    bits(1, 1), bits(1, 2), huffman(1, 7), huffman(0, 5), endOfBlock(huffman);
  }, []), 3, "inflate: distance too far back"],
  ["fixed length code 286", handMade((bits, huffman) => {
    bits(1, 1), bits(1, 2), literal(huffman, 0x61), huffman(0xc6, 8);
  }, [0x61]), 1, "inflate: length code"],
  ["fixed distance code 30", handMade((bits, huffman) => {
    bits(1, 1), bits(1, 2), literal(huffman, 0x61), huffman(1, 7), huffman(30, 5);
  }, [0x61]), 4, "inflate: distance code"],
  ["dynamic, over-subscribed code lengths", handMade(bits => {
    bits(1, 1), bits(2, 2), bits(0, 5), bits(0, 5), bits(0, 4);
    for (let i = 0; i < 4; ++i)
      bits(1, 3);
  }, []), 0, "inflate: over-subscribed code"],
  ["dynamic, an incomplete code lengths' code", handMade(bits => {
    bits(1, 1), bits(2, 2), bits(0, 5), bits(0, 5), bits(0, 4);
    bits(2, 3), bits(0, 3), bits(0, 3), bits(0, 3);
  }, []), 0, "inflate: incomplete code"],
  ["dynamic, a repeat with nothing before", handMade((bits, huffman) => {
    // Code lengths: only symbol 16 (1 bit) and 0 (1 bit), then 16 first.
    bits(1, 1), bits(2, 2), bits(0, 5), bits(0, 5), bits(0, 4);
    bits(1, 3), bits(0, 3), bits(0, 3), bits(1, 3);
    huffman(1, 1);
  }, []), 0, "inflate: repeat with nothing before"],
];

for (const [what, stream, length, expected] of cases) {
  const got = outcome(stream, length);
  if (typeof expected === "string") {
    if (got !== expected)
      fail(`${what}: expected the error "${expected}", got ${typeof got === "string" ? got :
          got.length + " bytes"}`);
  } else if (typeof got === "string" || !same(got, expected)) {
    fail(`${what}: expected ${expected.length} bytes, got ${typeof got === "string" ? got :
        got.length + " other bytes"}`);
  }
}

// Adler-32 against zlib's, over the table's data and an empty input.
for (const data of [Buffer.alloc(0), text, noise, runs]) {
  const stream = zlib.deflateSync(data);
  if (adler32(new Uint8Array(data)) !== stream.readUInt32BE(stream.length - 4))
    fail(`Adler-32 of ${data.length} bytes`);
}

// Random data deflated with random settings; then with one byte of the stream changed.
const seed = process.env.LESSON_SEED ? Number(process.env.LESSON_SEED) :
    Math.floor(Math.random() * 2 ** 31);
console.log(`seed ${seed} (LESSON_SEED=${seed} repeats this run)`);
let state = seed >>> 0 || 1;
const random = n => {
  state ^= state << 13, state >>>= 0;
  state ^= state >>> 17;
  state ^= state << 5, state >>>= 0;
  return state % n;
};
const strategies = [zlib.constants.Z_DEFAULT_STRATEGY, zlib.constants.Z_FILTERED,
                    zlib.constants.Z_HUFFMAN_ONLY, zlib.constants.Z_RLE, zlib.constants.Z_FIXED];
for (let round = 0; round < 300; ++round) {
  const size = [0, 1, 2, 100, 1000, 40000][random(6)] + random(300);
  const alphabet = [2, 4, 16, 256][random(4)];
  const data = Buffer.alloc(size);
  for (let i = 0; i < size; ++i) {
    if (i > 8 && random(4) === 0)
      data[i] = data[i - 1 - random(Math.min(i - 1, 8000))];  // a repeat from before
    else
      data[i] = random(alphabet);
  }
  const options = {level: random(10), strategy: strategies[random(5)],
                   windowBits: 9 + random(7), memLevel: 1 + random(9)};
  const where = `round ${round} (${size} bytes, ${JSON.stringify(options)})`;
  const stream = zlib.deflateSync(data, options);
  const got = outcome(stream, size);
  if (typeof got === "string" || !same(got, data))
    fail(`${where}: ${typeof got === "string" ? got : "other bytes"}`);
  const at = random(stream.length);
  const changed = mutated(stream, at, stream[at] ^ (1 + random(255)));
  // zlib's own answer: Adler-32 lets some changes through (a few bytes that cancel out in both
  // its sums), and those must come back as zlib inflates them.
  let expected = null;
  try {
    expected = zlib.inflateSync(changed);
  } catch (error) {
    expected = null;
  }
  const after = outcome(changed, size);
  if (expected && expected.length === size) {
    if (typeof after === "string" || !same(after, expected))
      fail(`${where}, byte ${at} changed: zlib inflates it, here ${after.length ? after : "not"}`);
  } else if (typeof after !== "string" || !after.startsWith("inflate: ")) {
    fail(`${where}, byte ${at} changed: zlib refuses it, here ${typeof after === "string" ?
        after : "no error"}`);
  }
}

console.log(failures ? `${failures} failed` : `${cases.length} cases and 300 round trips passed`);
process.exit(failures ? 1 : 0);
