#!/usr/bin/env python3
"""Generates the game's pictures (SVG) under assets/images/ from a few templates and one palette.

Every picture is a 96 x 96 tile: a rounded square in the colour of its family with a flat pictogram on it,
drawn only with shapes the game's SVG renderer understands (rect, circle, ellipse, line, polygon, path,
linear gradients; no text). Usage: python3 tools/art/make_art.py [--out DIR]
"""
import argparse
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content"))

import business  # noqa: E402
import items as item_table  # noqa: E402
import people  # noqa: E402
import world  # noqa: E402

# ---- palette ----------------------------------------------------------------------------------------------
INK = "#2b2d42"
PAPER = "#fdf8ef"
WHITE = "#ffffff"
GOLD = "#f2c14e"
RED = "#e4572e"
BLUE = "#3a86ff"
GREEN = "#43aa8b"
BROWN = "#9c6644"
GREY = "#8d99ae"
SKINS = ["#f6d5b8", "#eec39a", "#e0ac83", "#c98e62"]
HAIRS = ["#2b2d42", "#4a3728", "#6b4f3a", "#8d99ae", "#1b1b1e"]

# tile colours of the goods categories (GoodsType order) and of the lines of business (ProjectType order)
CATEGORY = ["#f4a259", "#5b8def", "#7bc47f", "#9d7bd8", "#f07aa1", "#c9a26b", "#5fb3b3", "#e07a5f"]
BUSINESS = ["#f4a259", "#e4572e", "#6c757d", "#9d4edd", "#3a86ff", "#2a9d8f"]


def svg(body, bg, accent=None):
    accent = accent or bg
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">'
            f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{bg}"/><stop offset="1" stop-color="{shade(accent, -0.18)}"/>'
            f'</linearGradient></defs>'
            f'<rect x="2" y="2" width="92" height="92" rx="18" fill="url(#g)"/>'
            f'<rect x="2" y="2" width="92" height="92" rx="18" fill="none" stroke="{shade(bg, -0.35)}" stroke-width="3"/>'
            f'{body}</svg>\n')


def shade(hex_colour, f):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    if f < 0:
        r, g, b = (int(c * (1 + f)) for c in (r, g, b))
    else:
        r, g, b = (int(c + (255 - c) * f) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


def S(w=3):
    return f'stroke="{INK}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


def rect(x, y, w, h, fill, rx=3, sw=3):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" {S(sw)}/>'


def circle(cx, cy, r, fill, sw=3):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" {S(sw)}/>'


def ellipse(cx, cy, rx, ry, fill, sw=3):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}" {S(sw)}/>'


def poly(points, fill, sw=3):
    pts = " ".join(f"{x},{y}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}" {S(sw)}/>'


def path(d, fill="none", sw=3):
    return f'<path d="{d}" fill="{fill}" {S(sw)}/>'


def line(x1, y1, x2, y2, sw=3, colour=INK):
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{colour}" stroke-width="{sw}" '
            f'stroke-linecap="round"/>')


# ---- pictograms (each draws inside roughly 14..82) --------------------------------------------------------
def bottle(c, neck=WHITE):
    return (path("M40 18 h16 v14 q10 6 10 18 v30 q0 4 -4 4 h-28 q-4 0 -4 -4 v-30 q0 -12 10 -18 z", c)
            + rect(38, 14, 20, 8, neck, 2) + rect(34, 52, 28, 14, PAPER, 2))


def noodles(c):
    return (path("M22 40 h52 l-8 38 h-36 z", c) + path("M30 40 q4 -14 8 0 q4 -14 8 0 q4 -14 8 0 q4 -14 8 0", "none")
            + rect(20, 34, 56, 8, WHITE, 3) + line(40, 22, 56, 40) + line(48, 18, 60, 40))


def sack(c):
    return (path("M30 30 q-10 20 -8 40 q2 10 12 10 h28 q10 0 12 -10 q2 -20 -8 -40 z", c)
            + path("M30 30 l6 -12 h24 l6 12 z", shade(c, 0.3)) + line(34, 30, 62, 30) + circle(48, 56, 8, WHITE, 2))


def meat(c):
    return (path("M20 44 q4 -20 30 -20 q24 0 26 18 q2 20 -26 30 q-30 8 -30 -28 z", c)
            + path("M30 44 q16 -8 36 -2", "none", 3) + path("M32 54 q14 -6 30 -2", "none", 3)
            + line(66, 62, 80, 76, 5))


def giftbox(c, ribbon=RED):
    return (rect(20, 40, 56, 38, c, 4) + rect(16, 30, 64, 12, shade(c, 0.25), 3)
            + rect(44, 30, 8, 48, ribbon, 1, 2) + path("M48 30 q-16 -16 -18 -4 q0 6 18 4 q16 2 18 -4 q-2 -12 -18 4", ribbon))


def leaf(c):
    return (path("M20 76 q0 -50 56 -58 q-2 56 -56 58 z", c) + path("M24 72 q20 -24 44 -48", "none")
            + path("M40 54 l-4 -12 M50 44 l8 2", "none", 2))


def walkman(c):
    return (rect(26, 34, 44, 42, c, 6) + rect(32, 40, 32, 18, PAPER, 3) + circle(40, 49, 4, INK, 1)
            + circle(56, 49, 4, INK, 1) + rect(32, 64, 8, 6, WHITE, 1, 2) + rect(44, 64, 8, 6, WHITE, 1, 2)
            + path("M22 40 q0 -24 26 -24 q26 0 26 24", "none", 4) + rect(16, 36, 10, 14, INK, 4, 1)
            + rect(70, 36, 10, 14, INK, 4, 1))


def gameboy(c):
    return (rect(28, 14, 40, 68, c, 6) + rect(34, 20, 28, 22, "#9bbc0f", 2) + path("M38 54 h12 M44 48 v12", "none", 4)
            + circle(60, 52, 4, RED, 2) + circle(54, 60, 4, RED, 2) + line(40, 72, 46, 70, 3) + line(52, 72, 58, 70, 3))


def pager(c):
    return (rect(22, 30, 52, 38, c, 8) + rect(28, 36, 40, 14, "#b5e48c", 2) + path("M32 43 h10 M46 43 h14", "none", 2)
            + circle(36, 59, 3, WHITE, 2) + circle(48, 59, 3, WHITE, 2) + circle(60, 59, 3, WHITE, 2)
            + rect(40, 24, 16, 8, INK, 2, 1))


def phone(c):
    return (rect(34, 26, 28, 56, c, 6) + line(56, 26, 56, 12, 4) + circle(56, 12, 3, INK, 1)
            + rect(38, 32, 20, 12, "#b5e48c", 2, 2)
            + "".join(circle(41 + (k % 3) * 7, 52 + (k // 3) * 7, 2, WHITE, 1) for k in range(9)))


def camera(c):
    return (rect(16, 34, 64, 40, c, 6) + rect(26, 26, 18, 10, shade(c, -0.2), 2) + circle(52, 54, 14, INK, 2)
            + circle(52, 54, 8, "#a2d2ff", 2) + rect(66, 40, 8, 6, WHITE, 1, 2))


def computer(c):
    return (rect(18, 16, 60, 44, c, 4) + rect(24, 22, 48, 32, "#a2d2ff", 2) + rect(40, 60, 16, 8, GREY, 1)
            + rect(26, 68, 44, 10, shade(c, 0.3), 2) + line(30, 73, 66, 73, 2))


def soap(c):
    return (rect(20, 40, 50, 30, c, 12) + path("M30 52 q8 -6 16 0", "none", 3) + circle(70, 30, 7, WHITE, 2)
            + circle(58, 22, 5, WHITE, 2) + circle(76, 46, 4, WHITE, 2))


def tube(c):
    return (path("M18 40 h48 l12 6 v4 l-12 6 h-48 z", c) + rect(78, 44, 6, 8, WHITE, 1, 2)
            + path("M18 38 v20", "none", 5) + rect(30, 42, 26, 12, PAPER, 2, 2))


def basin(c):
    return (ellipse(48, 44, 34, 10, c) + path("M14 44 q4 30 34 30 q30 0 34 -30", c)
            + ellipse(48, 44, 26, 6, shade(c, 0.4), 2) + circle(38, 60, 4, RED, 2) + circle(58, 60, 4, RED, 2))


def pump_bottle(c):
    return (rect(30, 36, 36, 44, c, 8) + rect(42, 24, 12, 12, WHITE, 2) + path("M48 24 v-8 h14", "none", 4)
            + rect(36, 50, 24, 16, PAPER, 2, 2))


def thermos(c):
    return (rect(32, 26, 32, 54, c, 10) + rect(36, 16, 24, 12, INK, 3, 1) + path("M64 38 q10 0 10 12 q0 12 -10 12", "none", 4)
            + path("M36 40 h24 M36 66 h24", "none", 2))


def umbrella(c):
    return (path("M14 48 q34 -46 68 0 q-8 -6 -17 0 q-8 -6 -17 0 q-8 -6 -17 0 q-9 -6 -17 0 z", c)
            + path("M48 48 v24 q0 8 -7 8 q-7 0 -7 -6", "none", 4) + line(48, 16, 48, 10, 4))


def fan(c):
    blades = "".join(
        path(f"M48 40 q{18 * math.cos(a + 0.6):.1f} {18 * math.sin(a + 0.6):.1f} "
             f"{24 * math.cos(a):.1f} {24 * math.sin(a):.1f} q{-6 * math.cos(a - 1):.1f} {-6 * math.sin(a - 1):.1f} "
             f"{-24 * math.cos(a):.1f} {-24 * math.sin(a):.1f} z", shade(c, 0.35), 2)
        for a in (0.3, 2.4, 4.5))
    return circle(48, 40, 28, "none", 3) + blades + circle(48, 40, 5, c, 2) + line(48, 68, 48, 78, 5) + rect(32, 76, 32, 6, c, 3)


def ricecooker(c):
    return (path("M20 46 q0 -20 28 -20 q28 0 28 20 z", shade(c, 0.3)) + rect(18, 46, 60, 30, c, 10)
            + rect(44, 20, 8, 6, INK, 2, 1) + rect(38, 56, 20, 10, PAPER, 3, 2) + circle(44, 61, 2, RED, 1))


def vcd(c):
    return (rect(14, 50, 68, 22, c, 4) + rect(20, 58, 30, 5, INK, 1, 1) + circle(68, 61, 4, WHITE, 2)
            + circle(48, 32, 16, "#dee2e6", 2) + circle(48, 32, 4, c, 2))


def tv(c):
    return (rect(16, 28, 64, 46, c, 8) + rect(22, 34, 42, 34, "#a2d2ff", 6) + circle(72, 42, 3, WHITE, 2)
            + circle(72, 54, 3, WHITE, 2) + line(38, 28, 30, 14, 3) + line(50, 28, 60, 14, 3) + line(28, 74, 24, 82, 4)
            + line(68, 74, 72, 82, 4))


def fridge(c):
    return (rect(28, 12, 40, 70, c, 6) + line(28, 38, 68, 38, 3) + line(34, 22, 34, 32, 4) + line(34, 46, 34, 60, 4))


def aircon(c):
    return (rect(12, 30, 72, 28, c, 8) + path("M20 50 h56", "none", 2) + path("M24 64 q4 6 0 12 M40 64 q4 6 0 12 "
                                                                                "M56 64 q4 6 0 12 M72 64 q4 6 0 12", "none", 3)
            + circle(72, 40, 3, GREEN, 2))


def shirt(c, detail=""):
    return path("M34 18 l-20 12 l8 14 l8 -4 v38 h36 v-38 l8 4 l8 -14 l-20 -12 q-6 8 -14 8 q-8 0 -14 -8 z", c) + detail


def jeans(c):
    return (path("M28 16 h40 l6 64 h-16 l-10 -44 l-10 44 h-16 z", c) + path("M28 24 h40", "none", 3)
            + path("M36 24 q0 8 -6 10 M60 24 q0 8 6 10", "none", 2))


def sneaker(c):
    return (path("M14 62 q0 -16 8 -22 l14 -4 q10 10 24 10 l20 8 q4 4 2 12 z", c) + rect(12, 62, 68, 10, WHITE, 4)
            + path("M36 40 l6 8 M42 38 l6 8", "none", 2))


def qipao(c):
    return (path("M40 14 h16 l10 14 l-6 10 l6 40 h-36 l6 -40 l-6 -10 z", c) + path("M48 14 v10 q8 4 10 12", "none", 2)
            + circle(52, 30, 2, GOLD, 1) + circle(56, 36, 2, GOLD, 1))


def coins(c):
    return "".join(circle(x, y, 16, c) + rect(x - 5, y - 5, 10, 10, PAPER, 1, 2) for x, y in ((36, 54), (58, 40), (54, 66)))


def teapot(c):
    return (ellipse(46, 54, 24, 20, c) + path("M22 50 q-12 -4 -12 -14", "none", 5) + path("M70 46 q14 0 10 20 q-4 6 -10 0", "none", 5)
            + ellipse(46, 34, 12, 4, shade(c, 0.2), 2) + circle(46, 28, 4, c, 2))


def ring(c, inner=PAPER):
    return circle(48, 50, 28, c, 3) + circle(48, 50, 16, inner, 3)


def vase(c):
    return (path("M38 14 h20 v8 q-4 6 0 10 q18 12 16 30 q-2 18 -26 18 q-24 0 -26 -18 q-2 -18 16 -30 q4 -4 0 -10 z", c)
            + path("M30 50 q18 10 36 0", "none", 3) + path("M34 62 q14 8 28 0", "none", 2))


def scroll(c):
    return (rect(24, 16, 48, 62, PAPER, 2) + rect(20, 12, 56, 8, c, 4) + rect(20, 74, 56, 8, c, 4)
            + path("M34 62 l10 -20 l8 12 l6 -8 l8 16 z", GREEN, 2) + circle(60, 32, 5, RED, 2))


def book(c, page=PAPER):
    return (path("M20 22 q14 -6 28 2 q14 -8 28 -2 v54 q-14 -6 -28 2 q-14 -8 -28 -2 z", c) + line(48, 24, 48, 78, 3)
            + path("M26 34 q10 -3 18 1 M26 44 q10 -3 18 1 M52 35 q9 -4 18 -1 M52 45 q9 -4 18 -1", "none", 2))


def wheel(cx, cy, r):
    return circle(cx, cy, r, "none", 4) + circle(cx, cy, 3, INK, 1)


def bicycle(c):
    return (wheel(26, 60, 14) + wheel(70, 60, 14)
            + path("M26 60 l14 -24 h22 l8 24 M40 36 l12 24 l10 -24 M38 30 h10 M60 30 l2 6", "none", 4)
            + circle(52, 60, 4, c, 2))


def moped(c):
    return (wheel(24, 62, 12) + wheel(72, 62, 12) + path("M24 62 h22 l10 -18 h12 l4 18", c) + path("M64 44 l-4 -14 h10", "none", 4)
            + rect(26, 40, 18, 8, INK, 3, 1))


def motorbike(c):
    return (wheel(22, 62, 14) + wheel(74, 62, 14) + path("M22 62 l14 -16 h28 l10 16 z", c)
            + rect(36, 36, 22, 10, INK, 4, 1) + path("M64 46 l6 -16 h8", "none", 4))


def van(c):
    return (path("M12 66 v-30 q0 -8 8 -8 h40 q12 0 18 16 l6 4 v18 z", c) + rect(20, 34, 16, 12, "#a2d2ff", 2, 2)
            + rect(40, 34, 16, 12, "#a2d2ff", 2, 2) + wheel(28, 68, 9) + wheel(70, 68, 9))


def truck(c):
    return (rect(10, 28, 46, 36, shade(c, 0.3), 2) + path("M56 38 h16 l12 14 v12 h-28 z", c) + rect(62, 42, 10, 9, "#a2d2ff", 2, 2)
            + wheel(24, 68, 9) + wheel(70, 68, 9))


def sedan(c):
    return (path("M10 64 v-12 q0 -6 8 -8 l12 -2 l10 -12 h22 l12 12 l10 2 q6 2 6 8 v12 z", c)
            + path("M34 42 l8 -9 h8 v9 z M54 42 v-9 h6 l8 9 z", "#a2d2ff", 2) + wheel(28, 66, 9) + wheel(70, 66, 9))


def courtyard(c):
    return (rect(12, 52, 72, 26, PAPER, 2) + poly([(8, 54), (48, 26), (88, 54)], c) + rect(40, 58, 16, 20, BROWN, 2)
            + circle(24, 64, 5, GREEN, 2) + circle(72, 64, 5, GREEN, 2))


def apartment(c):
    return (rect(22, 20, 52, 58, c, 3) + "".join(rect(28 + (k % 3) * 15, 26 + (k // 3) * 13, 9, 8, "#a2d2ff", 1, 2)
                                                 for k in range(9)) + rect(42, 66, 12, 12, BROWN, 1, 2))


def flat(c):
    return (rect(30, 12, 36, 66, c, 3) + rect(12, 40, 20, 38, shade(c, 0.3), 2) + rect(64, 32, 20, 46, shade(c, 0.2), 2)
            + "".join(rect(36 + (k % 2) * 14, 18 + (k // 2) * 11, 10, 7, "#a2d2ff", 1, 2) for k in range(10)))


def shopfront(c):
    return (rect(14, 40, 68, 38, PAPER, 2) + path("M10 40 l6 -18 h64 l6 18 q-7 8 -13 0 q-7 8 -13 0 q-7 8 -13 0 q-7 8 -13 0 q-7 8 -13 0 z", c)
            + rect(22, 50, 22, 28, "#a2d2ff", 2) + rect(52, 50, 22, 18, "#a2d2ff", 2))


def villa(c):
    return (path("M8 80 q20 -8 40 0 q20 8 40 0 v8 h-80 z", "#a2d2ff", 2) + rect(18, 44, 60, 30, PAPER, 2)
            + poly([(12, 46), (48, 18), (84, 46)], c) + rect(42, 56, 12, 18, BROWN, 2) + rect(24, 52, 12, 10, "#a2d2ff", 1, 2)
            + rect(60, 52, 12, 10, "#a2d2ff", 1, 2))


# item pictograms ------------------------------------------------------------------------------------------
def abacus(c):
    beads = "".join(circle(26 + col * 11, 30 + row * 14 + (6 if col % 2 else 0), 4, c, 2)
                    for col in range(5) for row in range(3))
    return rect(14, 16, 68, 64, "none", 4) + line(14, 44, 82, 44, 3) + "".join(
        line(26 + col * 11, 18, 26 + col * 11, 78, 2) for col in range(5)) + beads


def ticket(c):
    return (path("M12 30 h72 v12 q-6 0 -6 6 q0 6 6 6 v12 h-72 v-12 q6 0 6 -6 q0 -6 -6 -6 z", c)
            + path("M30 30 v36", "none", 2) + path("M40 42 h30 M40 54 h22", "none", 3))


def cardstack(c):
    return rect(18, 26, 52, 34, shade(c, 0.4), 4) + rect(26, 36, 52, 34, c, 4) + path("M34 48 h24 M34 58 h16", "none", 3)


def tape(c):
    return (circle(42, 46, 24, c) + circle(42, 46, 8, PAPER, 2) + path("M42 70 h40 v-10 h-10", GOLD, 2)
            + path("M52 70 v-5 M60 70 v-5 M68 70 v-5", "none", 2))


def loupe(c):
    return circle(40, 40, 22, "#caf0f8", 4) + line(56, 56, 80, 80, 9) + line(56, 56, 80, 80, 4, c)


def key(c):
    return (circle(30, 38, 16, c) + circle(30, 38, 6, PAPER, 2) + path("M44 46 l32 22 M64 60 l6 -8 M70 64 l6 -8", "none", 5))


def weight(c):
    return path("M30 36 h36 l12 40 h-60 z", c) + circle(48, 26, 8, "none", 4)


def sign(c, board=PAPER):
    return (rect(12, 28, 72, 36, board, 4) + rect(18, 34, 60, 24, c, 2, 2) + line(28, 28, 40, 14, 3)
            + line(68, 28, 56, 14, 3) + path("M30 46 h36", "none", 4))


def envelope(c):
    return rect(14, 28, 68, 44, PAPER, 3) + path("M14 30 l34 24 l34 -24", "none", 3) + circle(70, 62, 7, c, 2)


def paper(c, lines=4):
    return (path("M24 12 h36 l14 14 v56 h-50 z", PAPER) + path("M60 12 v14 h14", "none", 3)
            + "".join(path(f"M32 {34 + k * 10} h{34 - (k % 2) * 10}", "none", 3) for k in range(lines))
            + circle(62, 70, 7, c, 2))


def swatch(c):
    return "".join(rect(18 + k * 12, 20 + k * 8, 40, 40, shade(c, 0.15 * k), 3) for k in range(3))


def seal(c):
    return rect(36, 14, 24, 40, c, 6) + rect(24, 50, 48, 16, shade(c, -0.15), 3) + rect(20, 68, 56, 10, RED, 2, 2)


def clipboard(c):
    return rect(20, 18, 56, 62, c, 4) + rect(26, 26, 44, 48, PAPER, 2, 2) + rect(38, 12, 20, 10, GREY, 3) + path(
        "M32 40 l4 4 l8 -8 M32 56 l4 4 l8 -8 M50 40 h14 M50 56 h14", "none", 3)


def wrench(c):
    return path("M22 74 l34 -34 q-6 -16 8 -24 l4 10 l8 2 l2 -10 q12 10 -2 24 q-10 4 -16 0 l-32 32 q-4 4 -8 0 z", c)


def iron(c):
    return rect(18, 58, 40, 14, c, 6) + path("M56 65 h18 l8 -3", "none", 5) + line(18, 65, 8, 65, 4) + path(
        "M30 58 q-2 -14 6 -20 M42 58 q-2 -14 6 -20", "none", 2)


def talisman(c):
    return (rect(32, 14, 32, 64, "#ffd166", 2) + path("M40 26 h16 M48 22 v40 M40 40 h16 M38 54 q10 8 20 0", "none", 3)
            + line(48, 78, 48, 86, 2, RED))


def helmet(c):
    return path("M14 62 q0 -38 34 -38 q34 0 34 38 z", c) + rect(10, 60, 76, 10, shade(c, -0.2), 4) + path("M48 24 v36", "none", 3)


def disc(c):
    return circle(48, 48, 30, "#dee2e6") + circle(48, 48, 20, c, 2) + circle(48, 48, 6, PAPER, 2)


def meterbox(c):
    return rect(20, 16, 56, 64, c, 6) + circle(48, 42, 16, PAPER, 2) + line(48, 42, 58, 32, 3) + rect(
        30, 64, 10, 8, RED, 2, 2) + rect(56, 64, 10, 8, INK, 2, 2)


def pot(c):
    return (rect(20, 42, 56, 32, c, 8) + ellipse(48, 42, 30, 8, shade(c, 0.3)) + rect(42, 28, 12, 8, INK, 3, 1)
            + line(10, 48, 20, 48, 5) + line(76, 48, 86, 48, 5))


def clapper(c):
    return (rect(18, 40, 60, 38, INK, 3, 1) + path("M18 26 l60 -8 l2 12 l-60 8 z", PAPER)
            + path("M28 24 l6 10 M42 22 l6 10 M56 20 l6 10", "none", 3) + path("M26 54 h40 M26 64 h28", "none", 3)
            .replace(INK, PAPER))


def modem(c):
    return (rect(12, 40, 72, 26, c, 6) + "".join(circle(24 + k * 10, 53, 3, GREEN if k % 2 else GOLD, 1) for k in range(4))
            + line(70, 40, 76, 20, 3) + rect(20, 66, 8, 6, INK, 1, 1) + rect(68, 66, 8, 6, INK, 1, 1))


def photo(c):
    return (rect(18, 16, 60, 66, PAPER, 3) + rect(24, 22, 48, 40, c, 2, 2) + circle(48, 38, 8, SKINS[0], 2)
            + path("M34 62 q14 -18 28 0", SKINS[0], 2) + path("M30 72 q8 -6 14 0 q6 6 14 -2", "none", 3))


def strawhat(c):
    return ellipse(48, 58, 38, 12, c) + path("M28 56 q0 -26 20 -26 q20 0 20 26", shade(c, 0.2)) + path(
        "M28 50 q20 6 40 0", "none", 4).replace(INK, RED)


def teaset(c):
    return teapot(c).replace("46", "40") + rect(64, 56, 16, 14, PAPER, 4) + rect(66, 70, 12, 4, c, 2, 2)


def compass(c):
    return (circle(48, 48, 30, c) + circle(48, 48, 22, PAPER, 2) + poly([(48, 28), (54, 48), (48, 68), (42, 48)], RED, 2)
            + circle(48, 48, 3, INK, 1))


def jade(c):
    return circle(48, 52, 26, c) + circle(48, 52, 8, PAPER, 2) + path("M48 26 v-12", "none", 3) + circle(48, 12, 3, RED, 1)


def coin(c):
    return circle(48, 48, 28, GOLD) + circle(48, 48, 20, "none", 2) + poly([(48, 34), (52, 44), (62, 44), (54, 50), (57, 60),
                                                                         (48, 54), (39, 60), (42, 50), (34, 44), (44, 44)], c, 2)


def sandtable(c):
    return rect(10, 60, 76, 16, BROWN, 3) + courtyard(c).replace('y="52"', 'y="40"') if False else (
        rect(10, 62, 76, 14, BROWN, 3) + rect(22, 40, 20, 22, PAPER, 2) + poly([(18, 42), (32, 28), (46, 42)], c, 2)
        + rect(52, 30, 22, 32, c, 2) + rect(57, 36, 5, 5, "#a2d2ff", 1, 1) + rect(65, 36, 5, 5, "#a2d2ff", 1, 1))


PICTOGRAMS = {
    "soda": lambda c: bottle("#ff9f1c"), "noodles": noodles, "rice": lambda c: sack("#e9c46a"),
    "pork": lambda c: meat("#d62828"), "mooncake": lambda c: giftbox("#f4a261"), "tea": lambda c: leaf("#52b788"),
    "liquor": lambda c: bottle("#dee2e6", RED), "walkman": lambda c: walkman("#4361ee"),
    "gameboy": lambda c: gameboy("#adb5bd"), "pager": lambda c: pager("#343a40"), "phone": lambda c: phone("#495057"),
    "camera": lambda c: camera("#6c757d"), "computer": lambda c: computer("#e9ecef"), "soap": lambda c: soap("#ffafcc"),
    "toothpaste": lambda c: tube("#caf0f8"), "basin": lambda c: basin(WHITE), "shampoo": lambda c: pump_bottle("#90e0ef"),
    "thermos": lambda c: thermos(RED), "umbrella": lambda c: umbrella("#4cc9f0"), "fan": lambda c: fan("#48cae4"),
    "ricecooker": lambda c: ricecooker(WHITE), "vcd": lambda c: vcd("#343a40"), "tv": lambda c: tv("#6c757d"),
    "fridge": lambda c: fridge(WHITE), "aircon": lambda c: aircon(WHITE), "shirt": lambda c: shirt(WHITE, path("M48 26 v50", "none", 2)),
    "jeans": lambda c: jeans("#4361ee"), "sneakers": lambda c: sneaker("#ef476f"),
    "sweater": lambda c: shirt("#e76f51", path("M22 44 h52 M30 56 h36 M30 66 h36", "none", 2)),
    "jacket": lambda c: shirt("#343a40", line(48, 28, 48, 78, 3, GOLD)), "qipao": lambda c: qipao("#d00000"),
    "coins": lambda c: coins("#b08968"), "teapot": lambda c: teapot("#9c6644"), "jade": lambda c: ring("#74c69d"),
    "vase": lambda c: vase("#a2d2ff"), "painting": lambda c: scroll("#9c6644"), "book": lambda c: book("#bc6c25"),
    "bicycle": lambda c: bicycle("#264653"), "moped": lambda c: moped("#2a9d8f"), "motorbike": lambda c: motorbike(RED),
    "van": lambda c: van(WHITE), "truck": lambda c: truck("#2a9d8f"), "sedan": lambda c: sedan("#3a86ff"),
    "courtyard": lambda c: courtyard("#9c6644"), "apartment": lambda c: apartment("#f4a261"), "flat": lambda c: flat("#e9ecef"),
    "shopfront": lambda c: shopfront(RED), "villa": lambda c: villa("#3a86ff"),
    # items
    "abacus": lambda c: abacus(RED), "ration": lambda c: ticket("#ffd166"), "manual": lambda c: book("#4361ee"),
    "ledger": lambda c: book("#6a994e"), "cards": lambda c: cardstack("#ffd166"), "tape": lambda c: tape("#f4a261"),
    "loupe": lambda c: loupe("#9c6644"), "keyring": lambda c: key("#adb5bd"), "mealticket": lambda c: ticket("#90e0ef"),
    "sandtable": lambda c: sandtable("#f4a261"), "pass": lambda c: cardstack("#90e0ef"), "weight": lambda c: weight("#495057"),
    "stallsign": lambda c: sign("#4361ee"), "letter": lambda c: envelope(RED), "pricelist": lambda c: paper("#4361ee"),
    "swatch": lambda c: swatch("#ef476f"), "stamp": lambda c: seal("#9c6644"), "appraisal": lambda c: clipboard("#6c757d"),
    "agentcard": lambda c: cardstack("#f4a261"), "signboard": lambda c: sign("#9c6644", "#6f4518"),
    "cookbook": lambda c: book("#e76f51"), "goldsign": lambda c: sign(GOLD, RED), "wrench": lambda c: wrench("#adb5bd"),
    "script": lambda c: scroll("#6a994e"), "netcard": lambda c: cardstack("#4cc9f0"), "iron": lambda c: iron("#e76f51"),
    "amulet": lambda c: talisman(RED), "license": lambda c: paper(GREEN), "bizlicense": lambda c: paper(RED),
    "helmet": lambda c: helmet(RED), "seal": lambda c: seal(RED), "disc": lambda c: disc("#4361ee"),
    "regulator": lambda c: meterbox("#adb5bd"), "cooker": lambda c: pot("#adb5bd"), "planner": lambda c: book("#264653"),
    "blueprint": lambda c: paper("#3a86ff", 5), "clapper": lambda c: clapper(INK), "modem": lambda c: modem("#e9ecef"),
    "multimeter": lambda c: meterbox(GOLD), "autograph": lambda c: photo("#ffafcc"), "insider": lambda c: paper(GOLD, 5),
    "account": lambda c: cardstack("#3a86ff"), "talentcard": lambda c: cardstack(GREEN), "strawhat": lambda c: strawhat("#e9c46a"),
    "carkey": lambda c: key("#3a86ff"), "racehelmet": lambda c: helmet("#ffd166"), "redstring": lambda c: ring(RED),
    "teaset": lambda c: teaset("#9c6644"), "wrapping": lambda c: giftbox("#ffafcc", "#7209b7"),
    "clubcard": lambda c: cardstack("#7209b7"), "compass": lambda c: compass("#b08968"), "pendant": lambda c: jade("#74c69d"),
    "luckycoin": lambda c: coin(RED),
}


# ---- faces ------------------------------------------------------------------------------------------------
def face(skin, hair, hair_style, shirt_colour, bg, glasses=False, beard=False, earrings=False):
    body = path("M14 96 q0 -26 34 -28 q34 2 34 28 z", shirt_colour)
    body += rect(42, 58, 12, 12, skin, 3, 2)
    head = ellipse(48, 44, 20, 23, skin)
    back = ""
    front = ""
    if hair_style == "short":
        front = path("M28 40 q0 -24 20 -24 q20 0 20 24 q-4 -10 -20 -12 q-14 2 -20 12 z", hair)
    elif hair_style == "long":
        back = path("M24 46 q-2 -32 24 -32 q26 0 24 32 l2 26 h-52 z", hair)
        front = path("M28 42 q2 -22 20 -22 q18 0 20 22 q-10 -14 -28 -8 z", hair)
    elif hair_style == "bun":
        back = circle(48, 16, 9, hair)
        front = path("M28 40 q0 -22 20 -22 q20 0 20 22 q-6 -12 -20 -12 q-14 0 -20 12 z", hair)
    elif hair_style == "side":
        front = path("M27 42 q-2 -26 22 -26 q22 0 20 24 q-14 -2 -22 -14 q-8 10 -20 16 z", hair)
    elif hair_style == "bald":
        front = path("M28 44 q-2 -8 2 -10 M68 44 q2 -8 -2 -10", "none", 4).replace(INK, hair)
    elif hair_style == "bob":
        back = path("M24 52 q-4 -36 24 -36 q28 0 24 36 z", hair)
        front = path("M27 40 q2 -20 21 -20 q19 0 21 20 h-42 z", hair)
    eyes = circle(41, 44, 2.5, INK, 1) + circle(55, 44, 2.5, INK, 1)
    mouth = path("M42 54 q6 5 12 0", "none", 2)
    extra = ""
    if glasses:
        extra += circle(41, 44, 6, "none", 2) + circle(55, 44, 6, "none", 2) + line(47, 44, 49, 44, 2)
    if beard:
        extra += path("M32 50 q4 18 16 18 q12 0 16 -18 q-6 10 -16 10 q-10 0 -16 -10 z", hair, 2)
    if earrings:
        extra += circle(28, 52, 3, GOLD, 1) + circle(68, 52, 3, GOLD, 1)
    cheeks = f'<circle cx="35" cy="51" r="3" fill="#ff8fa3" opacity="0.5"/><circle cx="61" cy="51" r="3" fill="#ff8fa3" opacity="0.5"/>'
    return svg(back + body + head + front + eyes + mouth + cheeks + extra, bg)


LEGEND_LOOKS = {
    "zhongyuechuan": (1, 0, "side", "#2a9d8f", "#a8dadc", False, False, False),
    "linwanqiu": (0, 1, "long", "#e63946", "#ffc8dd", False, False, True),
    "hantieyi": (2, 3, "short", "#495057", "#ced4da", False, True, False),
    "suyanbai": (1, 3, "bald", "#6f4518", "#e9c46a", True, False, False),
    "chengyifan": (0, 0, "side", "#3a86ff", "#bde0fe", True, False, False),
    "wendi": (1, 4, "bob", "#7209b7", "#cdb4db", False, False, True),
    "yezhiwei": (2, 1, "short", "#f4a261", "#ffe8d6", False, False, False),
    "hechanggeng": (3, 0, "short", "#264653", "#b7b7a4", False, True, False),
    "qinwangshu": (0, 0, "bun", "#1d3557", "#a8dadc", True, False, True),
    "fangcunxin": (1, 0, "short", "#f8f9fa", "#caf0f8", True, False, False),
    "tangxiaoman": (0, 2, "bun", "#ff9f1c", "#ffe5b4", False, False, False),
    "ouyangxueqiao": (1, 4, "side", "#1b263b", "#d9d9d9", False, False, False),
    "taoqingyuan": (2, 0, "short", "#52b788", "#d8f3dc", False, False, False),
    "lutingtao": (3, 3, "short", "#023e8a", "#90e0ef", False, True, False),
}

STYLES = ["short", "long", "side", "bob", "bun", "short", "bald", "long", "side", "bob", "short", "bun"]
SHIRTS = ["#3a86ff", "#e63946", "#2a9d8f", "#f4a261", "#7209b7", "#495057", "#ff006e", "#06d6a0", "#264653",
          "#ffb703", "#8338ec", "#118ab2"]
BGS = ["#bde0fe", "#ffc8dd", "#d8f3dc", "#ffe5b4", "#cdb4db", "#e9ecef", "#fde2e4", "#caf0f8", "#f1faee",
       "#fff1c1", "#e2ece9", "#dfe7fd"]


def generic_face(k, glasses_every=4):
    return face(SKINS[k % len(SKINS)], HAIRS[(k * 3) % len(HAIRS)], STYLES[k % len(STYLES)],
                SHIRTS[(k * 5) % len(SHIRTS)], BGS[(k * 7) % len(BGS)], k % glasses_every == 3, k % 5 == 4 and
                STYLES[k % len(STYLES)] in ("short", "bald"), STYLES[k % len(STYLES)] in ("long", "bun") and k % 2 == 0)


# ---- company logos, prestige badges, places --------------------------------------------------------------
EMBLEMS = [
    lambda c: poly([(48, 20), (56, 40), (78, 40), (60, 54), (66, 76), (48, 62), (30, 76), (36, 54), (18, 40), (40, 40)], c),
    lambda c: poly([(48, 16), (78, 48), (48, 80), (18, 48)], c) + poly([(48, 30), (64, 48), (48, 66), (32, 48)], PAPER),
    lambda c: poly([(48, 18), (80, 74), (16, 74)], c) + poly([(48, 40), (62, 66), (34, 66)], PAPER),
    lambda c: path("M16 54 q8 -12 16 0 q8 12 16 0 q8 -12 16 0 q8 12 16 0 M16 40 q8 -12 16 0 q8 12 16 0 q8 -12 16 0 q8 12 16 0", "none", 6).replace(INK, c),
    lambda c: circle(48, 48, 28, c) + circle(48, 48, 14, PAPER) + circle(48, 48, 5, c, 2),
    lambda c: path("M18 62 l30 -26 l30 26 M18 44 l30 -26 l30 26", "none", 8).replace(INK, c),
]


def logo(k, colour):
    emblem = EMBLEMS[k % len(EMBLEMS)]
    ring_colour = shade(colour, 0.55)
    return svg(circle(48, 48, 38, ring_colour, 3) + emblem(colour), WHITE, "#dee2e6")


BADGE_COLOURS = ["#b08968", "#b08968", "#adb5bd", "#adb5bd", "#ffd166", "#ffd166", "#52b788", "#4cc9f0",
                 "#9d4edd", "#e63946", "#ff006e"]


def badge(level):
    c = BADGE_COLOURS[level - 1]
    stars = ""
    for k in range(level):
        a = math.pi * (0.15 + 0.7 * (k + 0.5) / level)
        x, y = 48 - 30 * math.cos(a), 50 - 30 * math.sin(a) + 26
        stars += circle(round(x, 1), round(y - 26, 1), 3, PAPER, 1)
    body = (poly([(30, 60), (22, 88), (36, 82), (42, 92), (46, 64)], RED, 2)
            + poly([(66, 60), (74, 88), (60, 82), (54, 92), (50, 64)], RED, 2)
            + circle(48, 44, 28, c) + circle(48, 44, 18, shade(c, 0.35), 2)
            + poly([(48, 30), (52, 40), (62, 40), (54, 46), (57, 56), (48, 50), (39, 56), (42, 46), (34, 40), (44, 40)],
                   shade(c, -0.25), 2) + stars)
    return svg(body, "#1d3557", "#14213d")


def place(kind):
    if kind == "coffeehouse":
        body = (rect(22, 40, 40, 34, WHITE, 8) + path("M62 46 q14 0 14 12 q0 12 -14 12", "none", 5) + ellipse(42, 78, 30, 5, "#dee2e6", 2)
                + path("M32 32 q-4 -8 2 -14 M42 32 q-4 -8 2 -14 M52 32 q-4 -8 2 -14", "none", 3)
                + ellipse(42, 42, 18, 4, BROWN, 2))
        return svg(body, "#d4a373", "#9c6644")
    if kind == "office":
        body = rect(26, 14, 44, 70, "#e9ecef", 3) + "".join(
            rect(32 + (k % 3) * 12, 20 + (k // 3) * 12, 8, 8, "#a2d2ff", 1, 2) for k in range(12)) + rect(42, 70, 12, 14, INK, 1, 1)
        return svg(body, "#5b8def", "#3a5ab0")
    if kind == "recruitment":
        people_ = ""
        for k, (x, col) in enumerate(((28, RED), (48, GREEN), (68, GOLD))):
            people_ += path(f"M{x - 12} 84 q0 -20 12 -20 q12 0 12 20 z", col) + circle(x, 52, 9, SKINS[k])
        return svg(rect(18, 14, 60, 22, PAPER, 4) + path("M28 25 h40", "none", 4) + people_, "#43aa8b", "#2d6a4f")
    if kind == "fair":
        body = (path("M12 40 l8 -20 h56 l8 20 q-6 8 -12 0 q-6 8 -12 0 q-6 8 -12 0 q-6 8 -12 0 q-6 8 -12 0 q-6 8 -12 0 z", RED)
                + rect(18, 44, 60, 32, PAPER, 2) + circle(32, 62, 6, "#ff9f1c", 2) + circle(48, 62, 6, GREEN, 2)
                + circle(64, 62, 6, "#ffd166", 2) + line(18, 44, 18, 84, 4) + line(78, 44, 78, 84, 4))
        return svg(body, "#f4a261", "#e76f51")
    raise ValueError(kind)


def write(out, rel, text):
    full = os.path.join(out, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "assets"))
    args = parser.parse_args()
    out = args.out
    n = 0
    for cat, pic, *_ in world.GOODS:
        write(out, f"images/goods/{pic}.svg", svg(PICTOGRAMS[pic](CATEGORY[cat]), shade(CATEGORY[cat], 0.45), CATEGORY[cat]))
        n += 1
    for row in item_table.ITEMS:
        pic = row[1]
        write(out, f"images/items/{pic}.svg", svg(PICTOGRAMS[pic](GOLD), "#fff1c1", "#e9c46a"))
        n += 1
    by_type = {}
    for cid, ptype, name, pic, *_ in business.COMPANIES:
        k = by_type.get(ptype, 0)
        by_type[ptype] = k + 1
        write(out, f"images/companies/{pic}.svg", logo(k, BUSINESS[ptype]))
        n += 1
    for p in people.LEGENDS:
        skin, hair, style, shirt_c, bg, glasses, beard, earrings = LEGEND_LOOKS[p["pic"]]
        write(out, f"images/legends/{p['pic']}.svg", face(SKINS[skin], HAIRS[hair], style, shirt_c, bg, glasses, beard, earrings))
        n += 1
    for k in range(people.STAFF_PORTRAITS):
        write(out, f"images/people/staff{k + 1:02d}.svg", generic_face(k))
        n += 1
    for k in range(people.PLAYER_PORTRAITS):
        write(out, f"images/portraits/player{k + 1:02d}.svg", generic_face(k * 5 + 2, 3))
        n += 1
    for level in range(1, len(business.PRESTIGE) + 1):
        write(out, f"images/prestige/level{level:02d}.svg", badge(level))
        n += 1
    for kind in ("coffeehouse", "office", "recruitment", "fair"):
        write(out, f"images/places/{kind}.svg", place(kind))
        n += 1
    print(f"wrote {n} pictures under {os.path.join(out, 'images')}")


if __name__ == "__main__":
    main()
