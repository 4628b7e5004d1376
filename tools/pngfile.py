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
