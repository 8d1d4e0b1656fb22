#!/usr/bin/env python3
"""Writes the hatch tiles A1.png .. A40.png beside this script.

Each tile is 8 x 8 pixels, one byte a row from the top, the most significant
bit the leftmost pixel; a set bit is a black pixel, a clear bit a white one.
The PNGs are 1-bit palette images (index 0 white, index 1 black), so each
stored row byte is exactly the tile's bit row. No timestamp or other varying
chunk is written: running the script again reproduces the same files.

Only the Python 3 standard library is used.
"""

import os
import struct
import sys
import zlib

# Bit rows of the tiles, keyed by the number in the file name.
# A1 is used by no hatch entry; it is kept all black.
RIGHE = {
    1: "FF FF FF FF FF FF FF FF",
    2: "DD FF 77 FF DD FF 77 FF",
    3: "DD 77 DD 77 DD 77 DD 77",
    4: "AA 55 AA 55 AA 55 AA 55",
    5: "55 FF 55 FF 55 FF 55 FF",
    6: "AA AA AA AA AA AA AA AA",
    7: "EE DD BB 77 EE DD BB 77",
    8: "88 88 88 88 88 88 88 88",
    9: "B1 30 03 1B D8 C0 0C 8D",
    10: "80 10 02 20 01 08 40 04",
    11: "FF 88 88 88 FF 88 88 88",
    12: "FF 80 80 80 FF 08 08 08",
    13: "80 00 00 00 00 00 00 00",
    14: "80 40 20 00 02 04 08 00",
    15: "82 44 39 44 82 01 01 01",
    16: "F8 74 22 47 8F 17 22 71",
    17: "55 A0 40 40 55 0A 04 04",
    18: "20 50 88 88 88 88 05 02",
    19: "BF 00 BF BF B0 B0 B0 B0",
    20: "00 00 00 00 00 00 00 00",
    21: "80 00 08 00 80 00 08 00",
    22: "88 00 22 00 88 00 22 00",
    23: "88 22 88 22 88 22 88 22",
    24: "AA 00 AA 00 AA 00 AA 00",
    25: "FF 00 FF 00 FF 00 FF 00",
    26: "11 22 44 88 11 22 44 88",
    27: "FF 00 00 00 FF 00 00 00",
    28: "01 02 04 08 10 20 40 80",
    29: "AA 00 80 00 88 00 80 00",
    30: "FF 80 80 80 80 80 80 80",
    31: "08 1C 22 C1 80 01 02 04",
    32: "88 14 22 41 88 00 AA 00",
    33: "40 A0 00 00 04 0A 00 00",
    34: "03 84 48 30 0C 02 01 01",
    35: "80 80 41 3E 08 08 14 E3",
    36: "10 20 54 AA FF 02 04 08",
    37: "77 89 8F 8F 77 98 F8 F8",
    38: "00 08 14 2A 55 2A 14 08",
    39: "00 7F 7F 7F 00 F7 F7 F7",
    40: "00 2A 55 2A 00 A2 55 A2",
}

LATO = 8
BIANCO_NERO = bytes((0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00))


def chunk(tipo, dati):
    corpo = tipo + dati
    return struct.pack(">I", len(dati)) + corpo + struct.pack(">I", zlib.crc32(corpo) & 0xFFFFFFFF)


def png_tile(righe):
    if len(righe) != LATO or any(not 0 <= r <= 0xFF for r in righe):
        raise ValueError("a tile needs 8 rows of one byte each")
    # width, height, bit depth 1, colour type 3 (palette), compression 0,
    # filter method 0, no interlace
    ihdr = struct.pack(">IIBBBBB", LATO, LATO, 1, 3, 0, 0, 0)
    # each scan line starts with filter type 0 (none)
    grezzi = b"".join(bytes((0, r)) for r in righe)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", ihdr)
            + chunk(b"PLTE", BIANCO_NERO)
            + chunk(b"IDAT", zlib.compress(grezzi, 9))
            + chunk(b"IEND", b""))


def main():
    cartella = os.path.dirname(os.path.abspath(__file__))
    if sorted(RIGHE) != list(range(1, 41)):
        sys.exit("the table must hold the tiles 1 to 40")
    for numero, testo in sorted(RIGHE.items()):
        righe = [int(b, 16) for b in testo.split()]
        with open(os.path.join(cartella, "A%d.png" % numero), "wb") as f:
            f.write(png_tile(righe))
    return 0


if __name__ == "__main__":
    sys.exit(main())
