#!/usr/bin/env python3
"""Draws MAINICON, the program's icon and the about block's logo, and writes it twice: as
resources/MAINICON.ico and as the Picture.Data of Image1 in resources/Base.dfm.

The icon holds one image of 32 x 32 pixels in 16 colours (4 bits per pixel, the standard palette of
Windows icons) with a transparency mask: a black-and-white barcode above red lettering "EAN".
Run it again after changing the drawing; a test checks that the two copies are the same bytes.
"""

import pathlib
import re
import struct

SIZE = 32

# The standard 16-colour palette of Windows icons, as (red, green, blue).
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, RED, WHITE = 0, 9, 15
TRANSPARENT = None

# Bars of the barcode, one character per pixel column: guards, digits, the centre guard.
BARS = "101" + "0011" + "0110" + "01010" + "1001" + "110" + "101"
GUARDS = {0, 2, 12, 14, len(BARS) - 3, len(BARS) - 1}

# Letters five pixels wide and seven high, drawn twice as bold.
GLYPHS = {
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10101", "10011", "10001", "10001"],
}


def draw():
    """Returns the image as rows top to bottom of palette indexes or TRANSPARENT."""
    pixels = [[TRANSPARENT] * SIZE for _ in range(SIZE)]
    # The label of the barcode: white with a one-pixel quiet zone round the bars.
    for y in range(1, 21):
        for x in range(1, 31):
            pixels[y][x] = WHITE
    left = (SIZE - len(BARS)) // 2
    for i, bar in enumerate(BARS):
        if bar == "1":
            bottom = 19 if i in GUARDS else 16
            for y in range(3, bottom + 1):
                pixels[y][left + i] = BLACK
    # The lettering below it, in red on the transparent background.
    text = "EAN"
    width = len(text) * 6 + (len(text) - 1) * 2
    x0 = (SIZE - width) // 2
    for n, letter in enumerate(text):
        for row, bits in enumerate(GLYPHS[letter]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    for dx in (0, 1):
                        pixels[23 + row][x0 + n * 8 + col + dx] = RED
    return pixels


def ico_bytes(pixels):
    """The .ico file: directory, one entry, the bitmap header, palette, colour bits, mask bits."""
    xor_rows = []
    and_rows = []
    for row in reversed(pixels):  # bitmaps run bottom to top
        nibbles = [0 if p is TRANSPARENT else p for p in row]
        xor_rows.append(bytes((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, SIZE, 2)))
        mask = 0
        for p in row:
            mask = (mask << 1) | (1 if p is TRANSPARENT else 0)
        and_rows.append(mask.to_bytes(SIZE // 8, "big"))  # 4 bytes: already a multiple of 4
    xor = b"".join(xor_rows)
    mask = b"".join(and_rows)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    image = header + palette + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def picture_data(icon):
    """The form resource's Picture.Data: the graphic's class name as a short string, then the icon."""
    data = bytes([len(b"TIcon")]) + b"TIcon" + icon
    hex_text = data.hex().upper()
    lines = [hex_text[i:i + 64] for i in range(0, len(hex_text), 64)]
    return "Picture.Data = {\n" + "\n".join("      " + line for line in lines) + "}"


def write_form(form_path, icon):
    text = form_path.read_text(encoding="ascii")
    image = re.search(r"(  object Image1: TImage\n)(.*?)(\n  end\n)", text, re.S)
    if image is None:
        raise SystemExit("Image1 not found in " + str(form_path))
    body = re.sub(r"\n    Picture\.Data = \{[^}]*\}", "", image.group(2))
    body += "\n    " + picture_data(icon)
    form_path.write_text(text[:image.start(2)] + body + text[image.end(2):], encoding="ascii")


def main():
    resources = pathlib.Path(__file__).resolve().parent.parent / "resources"
    icon = ico_bytes(draw())
    (resources / "MAINICON.ico").write_bytes(icon)
    write_form(resources / "Base.dfm", icon)
    print("MAINICON.ico: %d bytes; Base.dfm: Image1.Picture.Data updated" % len(icon))


if __name__ == "__main__":
    main()
