"""Writes 8-bit RGBA PNG files without any imaging library, for the art tools that draw pixel by pixel."""
import os
import struct
import zlib


def _chunk(tag, data):
    c = struct.pack(">I", len(data)) + tag + data
    return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)


def save_rgba(path, width, height, rows):
    """rows: the raw image, each row a 0 filter byte then width RGBA pixels (top row first)."""
    png = b"\x89PNG\r\n\x1a\n"
    png += _chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += _chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += _chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def supersampled(width, height, shade, samples):
    """The raw rows of a picture whose pixel colours are the alpha-weighted mean of shade(x, y) (RGBA, 0-255)
    over samples x samples points of each pixel."""
    raw = bytearray()
    n = samples * samples
    for y in range(height):
        raw.append(0)
        for x in range(width):
            acc = [0.0] * 4
            for sy in range(samples):
                for sx in range(samples):
                    r, g, b, a = shade(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            alpha = acc[3] / n
            px = [acc[i] / acc[3] for i in range(3)] if acc[3] > 0 else [0, 0, 0]
            raw += bytes([int(round(px[0])), int(round(px[1])), int(round(px[2])), int(round(alpha))])
    return raw


def in_rounded(x, y, x0, y0, w, h, r):
    """Whether (x, y) lies in the box at (x0, y0) of w x h with corners of radius r."""
    cx = min(max(x, x0 + r), x0 + w - r)
    cy = min(max(y, y0 + r), y0 + h - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def in_circle(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def cut_gem(size):
    """The gem's one picture (item 1004 wherever it shows): a cut green gem, a light crown over a darker
    point, each half lit from the left. shade(x, y) for a size x size picture, y from the top; the
    proportions are those of the 160-pixel drawing."""
    s = size / 160.0
    cx, top, mid, bottom, half = 80 * s, 22 * s, 64 * s, 142 * s, 62 * s

    def shade(x, y):
        if top <= y <= mid:
            w = half * (0.55 + 0.45 * (y - top) / (mid - top))
        elif mid < y <= bottom:
            w = half * (bottom - y) / (bottom - mid)
        else:
            return (0, 0, 0, 0)
        if abs(x - cx) > w:
            return (0, 0, 0, 0)
        if y <= mid:
            return (150, 240, 170, 255) if x < cx else (90, 210, 130, 255)
        return (40, 170, 90, 255) if x < cx else (20, 130, 70, 255)
    return shade


def cut_gem_rgba(size):
    """The cut gem as plain RGBA bytes, top row first (no filter bytes), 4 x 4 samples a pixel, for tools
    that compose pictures with PIL (Image.frombytes("RGBA", (size, size), ...))."""
    raw = supersampled(size, size, cut_gem(size), 4)
    row = 1 + 4 * size
    return b"".join(bytes(raw[y * row + 1:(y + 1) * row]) for y in range(size))
