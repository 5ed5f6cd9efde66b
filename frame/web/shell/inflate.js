// The page's WebAssembly travels deflated (a zlib stream, frame/web/tools/wasm_block.py). A browser
// with DecompressionStream("deflate") inflates it itself (Chrome 80, Firefox 113, Safari 16.4);
// the older browsers the lesson runs in (Firefox 100, Safari 15.2) inflate it here. Either way the
// result is held to the length the block names and to the stream's Adler-32, so that damaged
// bytes end in the page's message rather than in a program that fails halfway.

// Adler-32 of bytes (RFC 1950), as an unsigned number. Sums of 5552 bytes stay exact before the
// remainder.
function lessonAdler32(bytes) {
  var a = 1, b = 0, i = 0, end = bytes.length, stop;
  while (i < end) {
    stop = Math.min(i + 5552, end);
    for (; i < stop; ++i) {
      a += bytes[i];
      b += a;
    }
    a %= 65521;
    b %= 65521;
  }
  return (b * 65536 + a) >>> 0;
}

// The bytes of the zlib stream `data` (RFC 1950 around RFC 1951), which must inflate to exactly
// `length` bytes with its Adler-32; throws an Error otherwise.
function lessonInflate(data, length) {
  var out = new Uint8Array(length), at = 0, pos = 2, bitBuf = 0, bitCount = 0;
  var last, type, i, n, symbol, base, extra, distance, lit, dist, lens;
  var lengthBase = [], lengthExtra = [], distanceBase = [], distanceExtra = [];
  var order = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];

  function fail(why) {
    throw new Error("inflate: " + why);
  }
  // The next n bits, least significant first (n at most 16).
  function bits(n) {
    while (bitCount < n) {
      if (pos >= data.length)
        fail("truncated");
      bitBuf |= data[pos++] << bitCount;
      bitCount += 8;
    }
    var value = bitBuf & ((1 << n) - 1);
    bitBuf >>>= n;
    bitCount -= n;
    return value;
  }
  // A canonical Huffman code from code lengths: how many codes of each length, and the symbols in
  // code order. As zlib, a sent code is refused when over-subscribed, or incomplete unless it has
  // no code or (but for the code lengths' code, `lengthsCode`) one code of one bit; the fixed
  // codes are taken as they are.
  function code(lengths, from, count, sent, lengthsCode) {
    var counts = new Uint16Array(16), offsets = new Uint16Array(16);
    var symbols = new Uint16Array(count), left = 1, longest = 0, k;
    for (k = 0; k < count; ++k)
      ++counts[lengths[from + k]];
    counts[0] = 0;
    for (k = 1; k < 16; ++k) {
      left = left * 2 - counts[k];
      if (left < 0)
        fail("over-subscribed code");
      if (counts[k])
        longest = k;
      offsets[k] = k > 1 ? offsets[k - 1] + counts[k - 1] : 0;
    }
    if (sent && longest && left && (lengthsCode || longest > 1))
      fail("incomplete code");
    for (k = 0; k < count; ++k) {
      if (lengths[from + k])
        symbols[offsets[lengths[from + k]]++] = k;
    }
    return [counts, symbols];
  }
  // One symbol of a code, read bit by bit (codes are sent most significant bit first).
  function decode(huffman) {
    var value = 0, first = 0, index = 0, len, count;
    for (len = 1; len < 16; ++len) {
      if (!bitCount) {
        if (pos >= data.length)
          fail("truncated");
        bitBuf = data[pos++];
        bitCount = 8;
      }
      value |= bitBuf & 1;
      bitBuf >>>= 1;
      --bitCount;
      count = huffman[0][len];
      if (value - first < count)
        return huffman[1][index + value - first];
      index += count;
      first = (first + count) * 2;
      value *= 2;
    }
    fail("no such code");
  }

  // Deflate, a window of at most 32 KB, the check bits, no preset dictionary.
  if (data.length < 6 || (data[0] & 15) !== 8 || data[0] > 0x7f ||
      (data[0] * 256 + data[1]) % 31 || data[1] & 32)
    fail("not a zlib stream");
  var window = 1 << (data[0] >> 4) + 8;
  for (i = 0, base = 3; i < 29; ++i) {
    lengthExtra[i] = i < 8 || i === 28 ? 0 : (i >> 2) - 1;
    lengthBase[i] = i === 28 ? 258 : base;
    base += 1 << lengthExtra[i];
  }
  for (i = 0, base = 1; i < 30; ++i) {
    distanceExtra[i] = i < 4 ? 0 : (i >> 1) - 1;
    distanceBase[i] = base;
    base += 1 << distanceExtra[i];
  }
  do {
    last = bits(1);
    type = bits(2);
    if (type === 0) {
      // Stored: from the next byte, its length and the length's complement, then the bytes.
      bitBuf = bitCount = 0;
      if (pos + 4 > data.length)
        fail("truncated");
      n = data[pos] | data[pos + 1] << 8;
      if ((n ^ (data[pos + 2] | data[pos + 3] << 8)) !== 0xffff)
        fail("stored length");
      pos += 4;
      if (pos + n > data.length || at + n > length)
        fail("stored block too long");
      out.set(data.subarray(pos, pos + n), at);
      pos += n;
      at += n;
      continue;
    }
    if (type === 1) {
      lens = new Uint8Array(320);
      for (i = 0; i < 288; ++i)
        lens[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
      for (; i < 320; ++i)
        lens[i] = 5;
      lit = code(lens, 0, 288, false);
      dist = code(lens, 288, 32, false);
    } else if (type === 2) {
      var literals = bits(5) + 257, distances = bits(5) + 1, lengthCodes = bits(4) + 4;
      if (literals > 286 || distances > 30)
        fail("too many codes");
      lens = new Uint8Array(19);
      for (i = 0; i < lengthCodes; ++i)
        lens[order[i]] = bits(3);
      var lengthCode = code(lens, 0, 19, true, true);
      lens = new Uint8Array(literals + distances);
      for (i = 0; i < literals + distances;) {
        symbol = decode(lengthCode);
        if (symbol < 16) {
          lens[i++] = symbol;
          continue;
        }
        if (symbol === 16 && !i)
          fail("repeat with nothing before");
        var repeated = symbol === 16 ? lens[i - 1] : 0;
        n = symbol === 16 ? 3 + bits(2) : symbol === 17 ? 3 + bits(3) : 11 + bits(7);
        if (i + n > literals + distances)
          fail("lengths overrun");
        while (n--)
          lens[i++] = repeated;
      }
      if (!lens[256])
        fail("no end of block");
      lit = code(lens, 0, literals, true);
      dist = code(lens, literals, distances, true);
    } else {
      fail("block type 3");
    }
    for (;;) {
      symbol = decode(lit);
      if (symbol < 256) {
        if (at >= length)
          fail("longer than named");
        out[at++] = symbol;
        continue;
      }
      if (symbol === 256)
        break;
      symbol -= 257;
      if (symbol >= 29)
        fail("length code");
      n = lengthBase[symbol] + bits(lengthExtra[symbol]);
      symbol = decode(dist);
      if (symbol >= 30)
        fail("distance code");
      extra = distanceExtra[symbol];
      distance = distanceBase[symbol] + bits(extra);
      if (distance > at || distance > window)
        fail("distance too far back");
      if (at + n > length)
        fail("longer than named");
      for (; n; --n, ++at)
        out[at] = out[at - distance];
    }
  } while (!last);
  if (at !== length)
    fail("shorter than named");
  // The Adler-32 follows, big-endian, from the next whole byte (fewer than 8 bits are ever held).
  if (pos + 4 > data.length)
    fail("truncated");
  if (((data[pos] << 24 | data[pos + 1] << 16 | data[pos + 2] << 8 | data[pos + 3]) >>> 0) !==
      lessonAdler32(out))
    fail("checksum");
  return out;
}
