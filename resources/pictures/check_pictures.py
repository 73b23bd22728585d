#!/usr/bin/env python3
"""Draws every picture again into a temporary folder and compares it with the committed
file: BMP and text files byte for byte, PNG files by their pixels (the compressor may
differ between machines). Exits 1 and names the files that differ.

    python3 resources/pictures/check_pictures.py
"""

import os
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.dirname(HERE)


def png_pixels(data):
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    return header, zlib.decompress(idat)


def same(path_a, path_b):
    with open(path_a, "rb") as f:
        a = f.read()
    with open(path_b, "rb") as f:
        b = f.read()
    if path_a.endswith(".png"):
        return png_pixels(a) == png_pixels(b)
    return a == b


def main():
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([sys.executable, os.path.join(HERE, "make_pictures.py"), "--out", out],
                       check=True, stdout=subprocess.DEVNULL)
        bad = []
        count = 0
        for folder, _, files in os.walk(out):
            for name in sorted(files):
                fresh = os.path.join(folder, name)
                rel = os.path.relpath(fresh, out)
                committed = os.path.join(RESOURCES, rel)
                count += 1
                if not os.path.exists(committed) or not same(fresh, committed):
                    bad.append(rel)
        if bad:
            print("differ from what make_pictures.py draws now:", ", ".join(bad))
            return 1
        print("all %d pictures match their script" % count)
        return 0


if __name__ == "__main__":
    sys.exit(main())
