#!/usr/bin/env python3
"""Draws the program's pictures and writes them as 16-colour PNG files to resources/pictures/.

Run from anywhere: python3 scripts/make_pictures.py. Only the standard library is used
(zlib and struct write the PNG files). The output is deterministic, so running it again
changes no file unless the drawing changed.

The pictures: the five marks of the entry list (status balls red, violet, yellow, green and
an open book for notes, 20 x 20), the tool-bar and button pictures (20 x 20, the delete and
date buttons 24 x 24), the program icon and the information symbol (32 x 32), the two
banners (300 x 35) and the two frame pieces (36 x 43) of the splash and about windows.
"""

import math
import os
import struct
import zlib

# The 16 colours. Index 0 is transparent.
PALETTE = [
    (0xC0, 0xC0, 0xC0),  # 0 transparent
    (0x00, 0x00, 0x00),  # 1 black
    (0x80, 0x00, 0x00),  # 2 dark red
    (0xFF, 0x00, 0x00),  # 3 red
    (0x00, 0x80, 0x00),  # 4 dark green
    (0x00, 0xFF, 0x00),  # 5 green
    (0x80, 0x80, 0x00),  # 6 olive
    (0xFF, 0xFF, 0x00),  # 7 yellow
    (0x00, 0x00, 0x80),  # 8 navy
    (0x00, 0x00, 0xFF),  # 9 blue
    (0x80, 0x00, 0x80),  # 10 purple
    (0xFF, 0x00, 0xFF),  # 11 violet
    (0x00, 0x80, 0x80),  # 12 teal
    (0x80, 0x80, 0x80),  # 13 grey
    (0xC0, 0xC0, 0xC1),  # 14 light grey (opaque; one step off the transparent entry)
    (0xFF, 0xFF, 0xFF),  # 15 white
]
CLEAR, BLACK, DARK_RED, RED, DARK_GREEN, GREEN, OLIVE, YELLOW = range(8)
NAVY, BLUE, PURPLE, VIOLET, TEAL, GREY, LIGHT_GREY, WHITE = range(8, 16)


class Canvas:
    def __init__(self, width, height, background=CLEAR):
        self.width = width
        self.height = height
        self.pixels = [[background] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        """Fills the rectangle from (x0, y0) to (x1, y1), both included; y grows downwards."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, colour)

    def frame(self, x0, y0, x1, y1, colour):
        self.rect(x0, y0, x1, y0, colour)
        self.rect(x0, y1, x1, y1, colour)
        self.rect(x0, y0, x0, y1, colour)
        self.rect(x1, y0, x1, y1, colour)

    def bevel(self, x0, y0, x1, y1, light, dark):
        self.rect(x0, y0, x1, y0, light)
        self.rect(x0, y0, x0, y1, light)
        self.rect(x0, y1, x1, y1, dark)
        self.rect(x1, y0, x1, y1, dark)

    def disc(self, cx, cy, r, colour):
        for y in range(self.height):
            for x in range(self.width):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.set(x, y, colour)

    def ring(self, cx, cy, r, thickness, colour):
        for y in range(self.height):
            for x in range(self.width):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if r - thickness <= d <= r:
                    self.set(x, y, colour)

    def line(self, x0, y0, x1, y1, colour, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0)) * 2 + 1
        for i in range(steps + 1):
            t = i / steps
            x = x0 + (x1 - x0) * t
            y = y0 + (y1 - y0) * t
            h = width / 2
            self.rect(round(x - h + 0.5), round(y - h + 0.5), round(x + h - 0.5), round(y + h - 0.5), colour)

    def text(self, x, y, string, colour, scale=1):
        for ch in string:
            glyph = FONT.get(ch.upper(), FONT[" "])
            for row, bits in enumerate(glyph):
                for col in range(5):
                    if bits & (0x10 >> col):
                        self.rect(x + col * scale, y + row * scale,
                                  x + (col + 1) * scale - 1, y + (row + 1) * scale - 1, colour)
            x += 6 * scale


def text_width(string, scale):
    return len(string) * 6 * scale - scale


# A 5 x 7 font for the banners: each row is five bits, the leftmost column first.
FONT = {
    " ": [0, 0, 0, 0, 0, 0, 0],
    "-": [0, 0, 0, 0x1F, 0, 0, 0],
    ".": [0, 0, 0, 0, 0, 0x0C, 0x0C],
    "1": [0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E],
    "4": [0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02],
    "A": [0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11],
    "E": [0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F],
    "F": [0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10],
    "I": [0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E],
    "L": [0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F],
    "M": [0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11],
    "N": [0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11],
    "O": [0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E],
    "Q": [0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D],
    "R": [0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11],
    "S": [0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E],
    "T": [0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04],
    "U": [0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E],
    "V": [0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04],
    "W": [0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A],
    "X": [0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11],
}


# --- the pictures ---

def ball(colour, dark):
    c = Canvas(20, 20)
    c.disc(10, 10, 8, dark)
    c.disc(10, 10, 7, colour)
    c.disc(7.5, 7.5, 2.2, WHITE)
    return c


def open_book():
    c = Canvas(20, 20)
    # Two pages meeting at the spine, with lines of text; grey cover below.
    c.rect(1, 5, 18, 16, GREY)
    c.rect(2, 4, 9, 15, WHITE)
    c.rect(10, 4, 17, 15, WHITE)
    c.frame(2, 4, 9, 15, BLACK)
    c.frame(10, 4, 17, 15, BLACK)
    for y in (7, 9, 11, 13):
        c.rect(4, y, 8, y, GREY)
        c.rect(11, y, 15, y, GREY)
    return c


def new_entry():
    c = Canvas(20, 20)
    c.rect(3, 2, 13, 17, WHITE)
    c.frame(3, 2, 13, 17, BLACK)
    for y in (5, 8, 11):
        c.rect(5, y, 11, y, GREY)
    c.rect(12, 11, 18, 13, DARK_GREEN)
    c.rect(14, 9, 16, 15, DARK_GREEN)
    return c


def delete_entry():
    c = Canvas(24, 24)
    # A waste bin with a red cross over it.
    c.rect(6, 6, 17, 20, LIGHT_GREY)
    c.frame(6, 6, 17, 20, BLACK)
    c.rect(4, 4, 19, 5, BLACK)
    c.rect(10, 2, 13, 3, BLACK)
    for x in (9, 12, 15):
        c.rect(x, 8, x, 18, GREY)
    c.line(3, 3, 20, 20, RED, 2)
    c.line(20, 3, 3, 20, RED, 2)
    return c


def select_entries():
    c = Canvas(20, 20)
    # A funnel over a list.
    for i in range(7):
        c.rect(2 + i, 2 + i, 17 - i, 2 + i, BLUE)
    c.rect(8, 9, 11, 14, BLUE)
    c.frame(1, 1, 18, 2, NAVY)
    for y in (16, 18):
        c.rect(4, y, 15, y, BLACK)
    return c


def magnifier(arrow=False):
    c = Canvas(20, 20)
    c.disc(8, 8, 6, WHITE)
    c.ring(8, 8, 6.5, 2, NAVY)
    c.line(12, 12, 17, 17, BLACK, 3)
    if arrow:
        c.rect(12, 2, 18, 3, DARK_GREEN)
        c.line(16, 0, 19, 3, DARK_GREEN, 1)
        c.line(16, 5, 19, 2, DARK_GREEN, 1)
    return c


def tab_list():
    c = Canvas(20, 20)
    # Three tabs above a page.
    c.rect(2, 7, 17, 17, WHITE)
    c.frame(2, 7, 17, 17, BLACK)
    for i, colour in enumerate((RED, DARK_GREEN, BLUE)):
        x = 2 + i * 5
        c.rect(x, 3, x + 4, 6, colour)
        c.frame(x, 3, x + 4, 7, BLACK)
    for y in (10, 13):
        c.rect(4, y, 15, y, GREY)
    return c


def calendar():
    c = Canvas(24, 24)
    c.rect(2, 4, 21, 21, WHITE)
    c.rect(2, 4, 21, 8, RED)
    c.frame(2, 4, 21, 21, BLACK)
    c.rect(6, 2, 7, 6, BLACK)
    c.rect(16, 2, 17, 6, BLACK)
    for row in range(3):
        for col in range(4):
            x = 4 + col * 4
            y = 11 + row * 3
            c.rect(x, y, x + 1, y + 1, NAVY if (row, col) != (1, 2) else RED)
    return c


def check_mark():
    c = Canvas(20, 20)
    c.line(3, 10, 8, 15, DARK_GREEN, 3)
    c.line(8, 15, 17, 4, DARK_GREEN, 3)
    return c


def cross():
    c = Canvas(20, 20)
    c.line(4, 4, 15, 15, RED, 3)
    c.line(15, 4, 4, 15, RED, 3)
    return c


def plus():
    c = Canvas(20, 20)
    c.rect(8, 3, 11, 16, DARK_GREEN)
    c.rect(3, 8, 16, 11, DARK_GREEN)
    return c


def waste_bin():
    c = Canvas(20, 20)
    c.rect(5, 5, 14, 17, LIGHT_GREY)
    c.frame(5, 5, 14, 17, BLACK)
    c.rect(3, 3, 16, 4, BLACK)
    c.rect(8, 1, 11, 2, BLACK)
    for x in (8, 11):
        c.rect(x, 7, x, 15, GREY)
    return c


def show_report():
    c = Canvas(20, 20)
    # A page with an arrow pointing at it.
    c.rect(7, 2, 17, 17, WHITE)
    c.frame(7, 2, 17, 17, BLACK)
    for y in (5, 8, 11, 14):
        c.rect(9, y, 15, y, GREY)
    c.rect(1, 9, 7, 10, BLUE)
    c.line(4, 6, 7, 9, BLUE, 1)
    c.line(4, 13, 7, 10, BLUE, 1)
    return c


def program_icon():
    c = Canvas(32, 32)
    # A note pad with a coloured status ball.
    c.rect(4, 3, 25, 28, WHITE)
    c.frame(4, 3, 25, 28, BLACK)
    c.rect(4, 3, 25, 7, NAVY)
    for x in (8, 13, 18, 23):
        c.rect(x - 1, 1, x, 5, GREY)
    for y in (11, 15, 19, 23):
        c.rect(7, y, 21, y, GREY)
    c.disc(24, 24, 6.5, DARK_RED)
    c.disc(24, 24, 5.5, RED)
    c.disc(22, 22, 1.8, WHITE)
    return c


def info_symbol():
    c = Canvas(32, 32)
    c.rect(0, 0, 31, 31, LIGHT_GREY)
    c.bevel(0, 0, 31, 31, WHITE, GREY)
    c.disc(16, 16, 12, BLUE)
    c.disc(16, 16, 10.5, WHITE)
    c.rect(14, 8, 17, 10, BLUE)
    c.rect(14, 13, 17, 23, BLUE)
    c.rect(12, 22, 19, 23, BLUE)
    return c


def banner(text, scale):
    c = Canvas(300, 35, NAVY)
    for y in range(35):
        if y % 4 == 0:
            c.rect(0, y, 299, y, BLUE)
    c.bevel(0, 0, 299, 34, WHITE, BLACK)
    x = (300 - text_width(text, scale)) // 2
    y = (35 - 7 * scale) // 2
    c.text(x + 1, y + 1, text, BLACK, scale)
    c.text(x, y, text, YELLOW, scale)
    return c


def frame_piece(mirror):
    c = Canvas(36, 43, LIGHT_GREY)
    c.bevel(0, 0, 35, 42, WHITE, GREY)
    c.bevel(4, 4, 31, 38, GREY, WHITE)
    c.rect(8, 8, 27, 34, GREY)
    c.bevel(8, 8, 27, 34, BLACK, WHITE)
    if mirror:
        c.pixels = [list(reversed(row)) for row in c.pixels]
    return c


PICTURES = {
    "status_red.png": lambda: ball(RED, DARK_RED),
    "status_violet.png": lambda: ball(VIOLET, PURPLE),
    "status_yellow.png": lambda: ball(YELLOW, OLIVE),
    "status_green.png": lambda: ball(GREEN, DARK_GREEN),
    "status_note.png": open_book,
    "new_entry.png": new_entry,
    "delete_entry.png": delete_entry,
    "select.png": select_entries,
    "search.png": lambda: magnifier(False),
    "search_next.png": lambda: magnifier(True),
    "tab_list.png": tab_list,
    "date.png": calendar,
    "ok.png": check_mark,
    "cancel.png": cross,
    "add.png": plus,
    "delete.png": waste_bin,
    "show.png": show_report,
    "program_icon.png": program_icon,
    "info.png": info_symbol,
    "banner_name.png": lambda: banner("MARROWQUIST-SOFT", 2),
    "banner_quillox.png": lambda: banner("QUILLOX", 3),
    "frame_left.png": lambda: frame_piece(False),
    "frame_right.png": lambda: frame_piece(True),
}


# --- PNG ---

def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(canvas):
    """A 4-bit palette PNG with index 0 transparent."""
    raw = bytearray()
    for row in canvas.pixels:
        raw.append(0)  # filter: none
        for x in range(0, canvas.width, 2):
            hi = row[x]
            lo = row[x + 1] if x + 1 < canvas.width else 0
            raw.append((hi << 4) | lo)
    header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 4, 3, 0, 0, 0)
    palette = b"".join(bytes(rgb) for rgb in PALETTE)
    alpha = bytes([0])  # only the first entry is transparent
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette) +
            chunk(b"tRNS", alpha) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            chunk(b"IEND", b""))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = os.path.join(root, "resources", "pictures")
    os.makedirs(folder, exist_ok=True)
    for name, draw in PICTURES.items():
        data = png(draw())
        path = os.path.join(folder, name)
        if os.path.exists(path):
            with open(path, "rb") as f:
                if f.read() == data:
                    continue
        with open(path, "wb") as f:
            f.write(data)
        print("wrote", os.path.relpath(path, root))


if __name__ == "__main__":
    main()
