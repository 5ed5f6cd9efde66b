"""Window screenshots for the end-to-end tests: xwd's dump of one window, read into RGB pixels.

    image = grab_window(window_id, env)
    image.pixel(x, y)          # (r, g, b)
    image.save_png("/tmp/shot.png")
"""

import struct
import subprocess
import zlib

_HEADER_FIELDS = 25  # 32-bit big-endian words before the window name


class XwdError(RuntimeError):
    pass


class Image:
    """Pixels as rows of packed RGB triples, (0, 0) at the top-left corner."""

    def __init__(self, width, height, rgb):
        self.width, self.height = width, height
        self.rgb = rgb  # bytes, 3 per pixel, row after row

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i:i + 3])

    def row(self, y, left=0, right=None):
        right = self.width if right is None else right
        return [self.pixel(x, y) for x in range(left, right)]

    def column(self, x, top=0, bottom=None):
        bottom = self.height if bottom is None else bottom
        return [self.pixel(x, y) for y in range(top, bottom)]

    def run_in_column(self, x, colour, top=0, bottom=None):
        """The first and last row between top and bottom of column x that have the colour, or
        None."""
        rows = [y for y, pixel in enumerate(self.column(x, top, bottom), top) if pixel == colour]
        return (rows[0], rows[-1]) if rows else None

    def crop(self, left, top, width, height):
        rows = [self.rgb[3 * (y * self.width + left):3 * (y * self.width + left + width)]
                for y in range(top, top + height)]
        return Image(width, height, b"".join(rows))

    def save_png(self, path):
        raw = b"".join(b"\0" + self.rgb[3 * y * self.width:3 * (y + 1) * self.width]
                       for y in range(self.height))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            out.write(chunk(b"IDAT", zlib.compress(raw, 6)))
            out.write(chunk(b"IEND", b""))


def parse_xwd(data):
    """A ZPixmap XWD file of a TrueColor window, 24 or 32 bits a pixel, as an Image."""
    if len(data) < 4 * _HEADER_FIELDS:
        raise XwdError("XWD file too short")
    fields = struct.unpack(">%dI" % _HEADER_FIELDS, data[:4 * _HEADER_FIELDS])
    (header_size, version, pixmap_format, _depth, width, height, _xoffset, byte_order, _unit,
     _bit_order, _pad, bits_per_pixel, bytes_per_line, visual_class, red_mask, green_mask,
     blue_mask, _bits_per_rgb, _entries, colours) = fields[:20]
    if version != 7 or pixmap_format != 2:
        raise XwdError(f"unexpected XWD version {version} or format {pixmap_format}")
    if visual_class not in (4, 5) or bits_per_pixel not in (24, 32):
        raise XwdError(f"unexpected visual class {visual_class}, {bits_per_pixel} bits a pixel")
    start = header_size + 12 * colours
    step = bits_per_pixel // 8
    if len(data) < start + bytes_per_line * height:
        raise XwdError("XWD pixel data cut short")

    def shift_of(mask):
        return (mask & -mask).bit_length() - 1

    shifts = [shift_of(m) for m in (red_mask, green_mask, blue_mask)]
    endian = "little" if byte_order == 0 else "big"
    out = bytearray(3 * width * height)
    o = 0
    for y in range(height):
        line = data[start + y * bytes_per_line:start + y * bytes_per_line + width * step]
        if step == 4 and endian == "little" and shifts == [16, 8, 0]:
            # The usual case: B G R X in memory.
            out[o:o + 3 * width:3] = line[2::4]
            out[o + 1:o + 3 * width:3] = line[1::4]
            out[o + 2:o + 3 * width:3] = line[0::4]
            o += 3 * width
            continue
        for x in range(width):
            value = int.from_bytes(line[x * step:(x + 1) * step], endian)
            for mask, shift in zip((red_mask, green_mask, blue_mask), shifts):
                out[o] = (value & mask) >> shift
                o += 1
    return Image(width, height, bytes(out))


def grab_window(window_id, env):
    """What the window shows now (its client area, without the window manager's decoration)."""
    data = subprocess.run(["xwd", "-id", str(window_id), "-silent"], env=env, check=True,
                          capture_output=True).stdout
    return parse_xwd(data)
