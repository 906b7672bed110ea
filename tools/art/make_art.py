#!/usr/bin/env python3
"""Generates the game's pictures (SVG) under assets/images/ from a few templates and one palette.

Every picture but the map of the seven areas (china_map.py) is a 96 x 96 tile: a rounded square in the
colour of its family with a flat pictogram on it. Pictures are drawn only with shapes the game's SVG renderer
understands (rect, circle, ellipse, line, polygon, path, linear gradients; no text, no filters). Usage: python3 tools/art/make_art.py [--out DIR]
"""
import argparse
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import business  # noqa: E402
import china_map  # noqa: E402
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

# tile colours of the goods categories (GoodsType order) and of the lines of business (ProjectType order)
CATEGORY = ["#f4a259", "#5b8def", "#7bc47f", "#9d7bd8", "#f07aa1", "#c9a26b", "#5fb3b3", "#e07a5f"]
BUSINESS = ["#f4a259", "#e4572e", "#6c757d", "#9d4edd", "#3a86ff", "#2a9d8f"]


def svg(body, bg, accent=None):
    accent = accent or bg
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">'
            f'<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">'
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




def tape(c):
    return (circle(42, 46, 24, c) + circle(42, 46, 8, PAPER, 2) + path("M42 70 h40 v-10 h-10", GOLD, 2)
            + path("M52 70 v-5 M60 70 v-5 M68 70 v-5", "none", 2))


def loupe(c):
    return circle(40, 40, 22, "#caf0f8", 4) + line(56, 56, 80, 80, 9) + line(56, 56, 80, 80, 4, c)




def weight(c):
    return path("M30 36 h36 l12 40 h-60 z", c) + circle(48, 26, 8, "none", 4)




def envelope(c):
    return rect(14, 28, 68, 44, PAPER, 3) + path("M14 30 l34 24 l34 -24", "none", 3) + circle(70, 62, 7, c, 2)




def swatch(c):
    return "".join(rect(18 + k * 12, 20 + k * 8, 40, 40, shade(c, 0.15 * k), 3) for k in range(3))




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


# items that were once drawn as the same card, sheet, book or sign: each has a shape of its own now
def card(c, glyph, stripe=None):
    """A single card held at a slant, with what it is for drawn on it."""
    body = f'<g transform="rotate(-8 48 48)">{rect(14, 26, 68, 44, c, 6)}'
    if stripe:
        body += rect(14, 34, 68, 9, stripe, 0, 0)
    return body + glyph + "</g>"


def cardbook(c):
    # a salesman's name-card album: an open binder with pockets of cards
    return (rect(10, 22, 38, 56, shade(c, -0.2), 4) + rect(48, 22, 38, 56, shade(c, -0.2), 4)
            + "".join(rect(14 + col * 38, 28 + row * 24, 30, 18, PAPER, 2, 2) for col in range(2) for row in range(2))
            + "".join(path(f"M{18 + col * 38} {34 + row * 24} h14 M{18 + col * 38} {40 + row * 24} h20", "none", 2)
                      for col in range(2) for row in range(2)) + line(48, 22, 48, 78, 3))


def lanyard(c):
    # a pass on a strap: clip, photo and the market's stripe
    return (path("M30 8 l14 26 M66 8 l-14 26", "none", 4).replace(INK, RED) + rect(42, 30, 12, 8, GREY, 2, 2)
            + rect(24, 36, 48, 50, PAPER, 5) + rect(30, 44, 16, 18, c, 2, 2) + circle(38, 50, 4, SKINS[1], 1.5)
            + path("M52 48 h14 M52 56 h10", "none", 3) + rect(24, 70, 48, 10, c, 0, 2))


def agent_card(c):
    house = poly([(30, 50), (40, 40), (50, 50)], RED, 2) + rect(33, 50, 14, 12, PAPER, 1, 2)
    return card(c, house + path("M56 44 h18 M56 52 h14 M56 60 h16", "none", 3))


def scratch_card(c):
    # a prepaid dial-up card: the silver strip to scratch and a phone jack
    return card(c, rect(22, 56, 40, 8, "#ced4da", 2, 2) + path("M26 60 q4 -3 8 0 q4 3 8 0 q4 -3 8 0", "none", 1.5)
                + circle(34, 42, 7, "none", 3) + path("M38 38 q6 -2 6 6", "none", 2) + rect(66, 34, 10, 12, INK, 2, 1)
                + path("M68 46 v6 M71 46 v6 M74 46 v6", "none", 1.5))


def bank_card(c):
    return card(c, path("M24 64 l10 -8 l8 4 l12 -12 l8 4", "none", 3).replace(INK, RED) + rect(60, 56, 16, 10, GOLD, 2, 2),
                stripe=INK)


def member_card(c, glyph):
    return card(c, rect(18, 30, 60, 36, "none", 3, 1.5).replace(INK, GOLD) + glyph)


def talent_card(c):
    person = circle(36, 44, 6, SKINS[0], 2) + path("M26 62 q0 -10 10 -10 q10 0 10 10 z", PAPER, 2)
    star = poly([(62, 38), (65, 45), (72, 45), (66, 50), (68, 57), (62, 53), (56, 57), (58, 50), (52, 45), (59, 45)], GOLD, 1.5)
    return member_card(c, person + star)


def dining_card(c):
    return member_card(c, path("M34 52 h28 q0 10 -14 10 q-14 0 -14 -10 z", PAPER, 2) + path("M52 34 l10 14 M58 32 l8 14", "none", 2.5))


def price_sheet(c):
    # a price table stamped 内部 (a red box)
    grid = path("M26 36 h44 M26 46 h44 M26 56 h44 M26 66 h44 M44 28 v46", "none", 2)
    return rect(22, 14, 52, 68, PAPER, 3) + rect(26, 20, 44, 8, c, 1, 2) + grid + rect(52, 66, 20, 12, "none", 2, 3).replace(INK, RED)


def certificate(c, landscape=False):
    if landscape:  # a business licence: a wide frame with the round emblem at the top
        return (rect(10, 22, 76, 54, PAPER, 2) + rect(15, 27, 66, 44, "none", 1, 2).replace(INK, c)
                + circle(48, 38, 7, RED, 2) + path("M26 52 h44 M26 60 h44 M34 67 h28", "none", 2.5))
    # a food hygiene permit: an upright frame with a green shield
    return (rect(20, 10, 56, 76, PAPER, 2) + rect(25, 15, 46, 66, "none", 1, 2).replace(INK, c)
            + path("M48 24 l12 4 v8 q0 10 -12 14 q-12 -4 -12 -14 v-8 z", c, 2) + path("M42 36 l4 4 l8 -8", "none", 2.5)
            + path("M32 60 h32 M32 68 h24", "none", 2.5))


def rolled_plan(c):
    # an urgent drawing: a blueprint unrolled from its roll
    return (rect(18, 24, 62, 48, c, 2) + path("M26 32 h40 v28 h-24 v-12 h-16 z", "none", 2).replace(INK, WHITE)
            + ellipse(18, 48, 7, 24, shade(c, -0.3)) + path("M58 66 l12 -12", "none", 2.5).replace(INK, WHITE)
            + rect(60, 12, 22, 10, RED, 2, 2))


def newsletter(c):
    # a hand-copied market sheet, folded, with a candle chart
    return (poly([(16, 20), (76, 14), (80, 78), (20, 84)], PAPER) + path("M24 28 l44 -5", "none", 4)
            + "".join(rect(28 + k * 11, 60 - h, 6, h, RED if k % 2 else GREEN, 1, 1.5) for k, h in enumerate((14, 22, 12, 26)))
            + path("M22 70 l48 -6", "none", 2))


def spiral_manual(c):
    return (rect(20, 18, 56, 64, c, 4) + "".join(circle(28 + k * 10, 18, 3.5, "none", 2.5) for k in range(5))
            + poly([(50, 32), (38, 54), (48, 54), (44, 72), (60, 46), (50, 46), (56, 32)], GOLD, 2))


def thread_ledger(c):
    # a thread-bound account book: stitches down the spine, a title strip
    return (rect(22, 14, 52, 70, c, 2) + rect(58, 20, 10, 34, PAPER, 1, 2)
            + "".join(circle(30, 22 + k * 14, 2, PAPER, 1) for k in range(5)) + line(30, 16, 30, 82, 1.5, PAPER))


def open_book(c):
    return (path("M48 30 q-16 -8 -36 -2 v46 q20 -6 36 2 z", PAPER) + path("M48 30 q16 -8 36 -2 v46 q-20 -6 -36 2 z", PAPER)
            + path("M48 30 v46", "none", 2) + path("M20 40 h20 M20 48 h16 M56 40 h20", "none", 2)
            + path("M56 54 h18 q0 8 -9 8 q-9 0 -9 -8 z", c, 2) + path("M60 50 q2 -4 0 -8 M66 50 q2 -4 0 -8", "none", 1.5))


def desk_calendar(c):
    return (poly([(18, 80), (30, 26), (66, 26), (78, 80)], shade(c, -0.2)) + rect(26, 24, 44, 52, PAPER, 2)
            + rect(26, 24, 44, 12, c, 2, 2) + "".join(circle(34 + k * 14, 24, 3, "none", 2) for k in range(3))
            + "".join(rect(30 + (k % 4) * 9, 42 + (k // 4) * 9, 6, 6, "none", 1, 1.5) for k in range(12))
            + rect(48, 51, 6, 6, RED, 1, 1.5))


def coupon_strip(c):
    # a strip of ration coupons, one torn off
    return ("".join(rect(8 + k * 20, 34 + (6 if k == 3 else 0), 18, 28, c, 2, 2) + circle(17 + k * 20, 48 + (6 if k == 3 else 0), 4, "none", 1.5)
                    for k in range(4)) + path("M26 36 v24 M46 36 v24 M66 36 v24", "none", 1).replace(INK, shade(c, -0.4)))


def meal_ticket(c):
    return ticket(c) + path("M48 50 h18 q0 8 -9 8 q-9 0 -9 -8 z", PAPER, 2)


def stall_plate(c):
    # a numbered stall plate hanging from a hook
    return (path("M48 10 v12", "none", 3) + circle(48, 10, 3, "none", 2) + path("M34 30 l14 -8 l14 8", "none", 2)
            + rect(20, 30, 56, 44, c, 8) + circle(48, 52, 13, PAPER, 2) + path("M44 46 l5 -3 v16", "none", 3))


def plaque(c, board):
    # an old shop's horizontal name board with carved corners
    return (rect(8, 30, 80, 34, board, 4) + rect(14, 35, 68, 24, c, 2, 2)
            + "".join(rect(24 + k * 16, 41, 10, 12, shade(board, 0.6), 1, 1) for k in range(4))
            + circle(12, 34, 3, GOLD, 1) + circle(84, 34, 3, GOLD, 1) + circle(12, 60, 3, GOLD, 1) + circle(84, 60, 3, GOLD, 1))


def upright_plaque(c, board):
    # a gilt-lettered upright board under a little roof
    return (poly([(28, 20), (48, 10), (68, 20)], INK, 2) + rect(30, 20, 36, 62, board, 3) + rect(35, 25, 26, 52, "none", 1, 2).replace(INK, c)
            + "".join(rect(42, 30 + k * 15, 12, 9, c, 1, 1) for k in range(3)))


def stone_seal(c):
    # a square stone seal with a crouching lion for its knob
    return (rect(30, 46, 36, 30, c, 3) + rect(26, 74, 44, 6, shade(c, -0.3), 2, 2)
            + path("M34 46 q0 -14 10 -16 q2 -8 10 -6 q8 2 6 10 q6 4 4 12 z", shade(c, 0.25)) + circle(52, 30, 1.8, INK, 0))


def stamp_print(c):
    # the red round stamp of an approval, printed on a corner of paper
    star = poly([(52, 36), (55, 44), (63, 44), (57, 49), (59, 57), (52, 52), (45, 57), (47, 49), (41, 44), (49, 44)], c, 1.5)
    return (path("M14 20 h58 l10 10 v50 h-68 z", PAPER) + path("M22 70 h24", "none", 2.5)
            + circle(52, 48, 20, "none", 3.5).replace(INK, c) + circle(52, 48, 15, "none", 1.2).replace(INK, c) + star)


def key_ring(c):
    keys = "".join(f'<g transform="rotate({a} 48 30)">{rect(45, 38, 6, 30, c, 2, 2)}{rect(51, 58, 6, 4, c, 1, 1.5)}'
                   f'{rect(51, 64, 4, 3, c, 1, 1.5)}</g>' for a in (-40, 0, 40))
    return circle(48, 30, 12, "none", 4) + keys


def car_fob(c):
    return (rect(20, 30, 30, 40, INK, 10, 1) + circle(35, 42, 5, c, 1.5) + circle(35, 58, 5, RED, 1.5)
            + rect(50, 44, 12, 12, "#adb5bd", 2, 2) + path("M62 46 h20 v8 h-4 v-3 h-4 v3 h-4 v-3 h-8", "#dee2e6", 2)
            + circle(26, 30, 4, "none", 2))


def full_helmet(c):
    # a racing helmet from the side: the full shell, the visor and its number
    return (path("M14 62 q-2 -38 34 -40 q32 0 36 30 q2 12 -6 22 h-58 q-8 0 -6 -12 z", c)
            + path("M48 40 h34 q4 8 0 16 h-30 q-6 -8 -4 -16 z", "#4cc9f0", 2) + circle(30, 52, 9, PAPER, 2)
            + path("M27 48 h5 l-5 8 h6", "none", 2) + path("M14 70 h60", "none", 3).replace(INK, shade(c, -0.4)))


def multimeter(c):
    return (path("M20 76 q-4 8 -12 6 M76 76 q4 8 12 6", "none", 3).replace(INK, RED) + rect(26, 12, 44, 70, c, 6)
            + rect(32, 18, 32, 16, "#c7f9cc", 2, 2) + path("M36 28 h6 M46 28 h12", "none", 2) + circle(48, 52, 10, PAPER, 2)
            + line(48, 52, 54, 45, 2.5) + circle(38, 72, 3, INK, 1) + circle(58, 72, 3, RED, 1))


def manuscript(c):
    # a pile of squared manuscript paper and a fountain pen across it
    grid = "".join(path(f"M{24 + k * 8} 24 v50", "none", 0.8).replace(INK, RED) for k in range(6)) + "".join(
        path(f"M22 {28 + k * 8} h48", "none", 0.8).replace(INK, RED) for k in range(6))
    return (rect(26, 18, 50, 62, shade(PAPER, -0.06), 2) + rect(20, 14, 50, 62, PAPER, 2) + grid
            + path("M36 82 l40 -44 l6 6 l-40 44 l-9 3 z", c, 2) + path("M76 38 l6 6", "none", 3))


def red_cord(c):
    # a red cord bracelet with a knot, not a ring
    return (ellipse(48, 48, 30, 24, "none", 5).replace(INK, c) + ellipse(48, 48, 30, 24, "none", 1.2)
            + poly([(48, 66), (56, 74), (48, 82), (40, 74)], c, 2) + path("M44 82 l-4 8 M52 82 l4 8", "none", 3).replace(INK, c))


def paper_roll(c, dots):
    return (rect(16, 30, 60, 36, c, 2) + ellipse(76, 48, 8, 18, shade(c, -0.2)) + ellipse(76, 48, 3, 7, PAPER, 1.5)
            + "".join(circle(26 + (k % 4) * 12, 38 + (k // 4) * 12 + (k % 2) * 3, 3, dots, 1) for k in range(8))
            + path("M16 66 l-6 14 h40 l4 -14", PAPER, 2))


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
    "abacus": lambda c: abacus(RED), "ration": lambda c: coupon_strip("#ffd166"), "manual": lambda c: spiral_manual("#4361ee"),
    "ledger": lambda c: thread_ledger("#6a994e"), "cards": lambda c: cardbook("#ffd166"), "tape": lambda c: tape("#f4a261"),
    "loupe": lambda c: loupe("#9c6644"), "keyring": lambda c: key_ring("#adb5bd"), "mealticket": lambda c: meal_ticket("#90e0ef"),
    "sandtable": lambda c: sandtable("#f4a261"), "pass": lambda c: lanyard("#90e0ef"), "weight": lambda c: weight("#495057"),
    "stallsign": lambda c: stall_plate("#4361ee"), "letter": lambda c: envelope(RED), "pricelist": lambda c: price_sheet("#4361ee"),
    "swatch": lambda c: swatch("#ef476f"), "stamp": lambda c: stone_seal("#9c6644"), "appraisal": lambda c: clipboard("#6c757d"),
    "agentcard": lambda c: agent_card("#f4a261"), "signboard": lambda c: plaque("#9c6644", "#6f4518"),
    "cookbook": lambda c: open_book("#e76f51"), "goldsign": lambda c: upright_plaque(GOLD, RED), "wrench": lambda c: wrench("#adb5bd"),
    "script": lambda c: manuscript("#6a994e"), "netcard": lambda c: scratch_card("#4cc9f0"), "iron": lambda c: iron("#e76f51"),
    "amulet": lambda c: talisman(RED), "license": lambda c: certificate(GREEN), "bizlicense": lambda c: certificate(RED, landscape=True),
    "helmet": lambda c: helmet(RED), "seal": lambda c: stamp_print(RED), "disc": lambda c: disc("#4361ee"),
    "regulator": lambda c: meterbox("#adb5bd"), "cooker": lambda c: pot("#adb5bd"), "planner": lambda c: desk_calendar("#264653"),
    "blueprint": lambda c: rolled_plan("#3a86ff"), "clapper": lambda c: clapper(INK), "modem": lambda c: modem("#e9ecef"),
    "multimeter": lambda c: multimeter(GOLD), "autograph": lambda c: photo("#ffafcc"), "insider": lambda c: newsletter(GOLD),
    "account": lambda c: bank_card("#3a86ff"), "talentcard": lambda c: talent_card(GREEN), "strawhat": lambda c: strawhat("#e9c46a"),
    "carkey": lambda c: car_fob("#3a86ff"), "racehelmet": lambda c: full_helmet("#ffd166"), "redstring": lambda c: red_cord(RED),
    "teaset": lambda c: teaset("#9c6644"), "wrapping": lambda c: paper_roll("#ffafcc", "#7209b7"),
    "clubcard": lambda c: dining_card("#7209b7"), "compass": lambda c: compass("#b08968"), "pendant": lambda c: jade("#74c69d"),
    "luckycoin": lambda c: coin(RED),
}


# ---- portraits of the staff, the legend persons and the player: the figure drawn from parts -------------
GREY_HAIR = "#c9ced6"
WHITE_HAIR = "#eef0f3"


def hair_parts(style, colour):
    """(behind the head, over the head) for a hair style."""
    back, front = "", ""
    if style == "short":
        front = (path("M28 40 q0 -24 20 -24 q20 0 20 24 q-4 -10 -20 -12 q-14 2 -20 12 z", colour)
                 + path("M35 25 q5 -4 11 -4 M51 21 q7 0 11 5", "none", 1.3).replace(INK, shade(colour, -0.3)))
    elif style == "side":
        front = path("M27 42 q-2 -26 22 -26 q22 0 20 24 q-14 -2 -22 -14 q-8 10 -20 16 z", colour)
    elif style == "flattop":
        front = path("M28 40 v-13 q0 -6 5 -7 l2 -4 l4 3 l3 -4 l4 3 l3 -4 l3 4 l3 -4 l4 3 l3 -4 l3 4 l2 4 q5 1 5 7 v13 "
                     "q-4 -9 -20 -9 q-16 0 -20 9 z", colour)
    elif style == "parted":
        front = (path("M27 44 q-3 -28 21 -28 q22 0 21 28 q-3 -12 -8 -17 q-14 2 -26 -3 q-6 8 -8 20 z", colour)
                 + path("M36 20 q6 6 20 6", "none", 1.5))
    elif style == "messy":
        front = path("M27 42 q-4 -14 4 -20 l2 4 q2 -10 10 -10 l1 5 q5 -7 12 -4 l-1 5 q8 -3 11 4 l-4 2 q8 4 6 14 "
                     "q-6 -10 -20 -10 q-14 0 -21 10 z", colour)
    elif style == "receding":
        front = (path("M29 48 q-2 -14 5 -19 l3 12 z", colour) + path("M67 48 q2 -14 -5 -19 l-3 12 z", colour))
    elif style == "curly":
        front = "".join(circle(round(48 + 19 * math.cos(a), 1), round(40 - 19 * math.sin(a), 1), 7, colour, 2)
                        for a in (math.pi * k / 6 for k in range(7)))
    elif style == "wavy":
        back = path("M26 44 q-6 -32 22 -32 q28 0 22 32 q6 12 0 26 q-4 6 -10 2 h-24 q-6 4 -10 -2 q-6 -14 0 -26 z", colour)
        front = path("M28 42 q1 -24 20 -24 q19 0 20 24 q-8 -14 -20 -14 q-6 8 -20 14 z", colour)
    elif style == "ponytail":
        back = path("M62 24 q18 2 16 22 q-2 14 -10 18 q4 -14 -2 -24 z", colour)
        front = path("M28 40 q0 -22 20 -22 q20 0 20 22 q-6 -12 -20 -12 q-14 0 -20 12 z", colour)
    elif style == "bun":
        back = circle(48, 16, 9, colour)
        front = path("M28 40 q0 -22 20 -22 q20 0 20 22 q-6 -12 -20 -12 q-14 0 -20 12 z", colour)
    elif style == "bob":
        back = path("M24 52 q-4 -36 24 -36 q28 0 24 36 z", colour)
        front = path("M27 40 q2 -20 21 -20 q19 0 21 20 h-42 z", colour)
    elif style == "long":
        back = path("M24 46 q-2 -32 24 -32 q26 0 24 32 l2 26 h-52 z", colour)
        front = path("M28 42 q2 -22 20 -22 q18 0 20 22 q-10 -14 -28 -8 z", colour)
    elif style == "bangs":
        back = path("M25 48 q-3 -34 23 -34 q26 0 23 34 l1 12 h-48 z", colour)
        front = path("M28 40 q1 -21 20 -21 q19 0 20 21 q-2 -4 -6 -5 l-2 4 l-3 -5 l-3 4 l-3 -5 l-3 4 l-3 -5 l-3 4 "
                     "l-3 -5 l-3 4 l-3 -5 q-4 2 -6 5 z", colour)
    return back, front


def hat(kind, colour):
    if kind == "chef":
        return (path("M32 26 v-8 q-8 -2 -6 -9 q2 -6 9 -4 q3 -7 13 -6 q10 -1 13 6 q7 -2 9 4 q2 7 -6 9 v8 z", WHITE)
                + rect(31, 22, 34, 7, WHITE, 2) + path("M40 12 v10 M56 12 v10", "none", 1.5))
    if kind == "captain":
        return (path("M27 31 q-1 -15 21 -15 q22 0 21 15 z", WHITE) + rect(28, 28, 40, 6, INK, 2, 1)
                + path("M30 34 q18 6 36 0 l-2 -1 h-32 z", INK, 2) + circle(48, 23, 3, GOLD, 1.5))
    if kind == "cap":
        return path("M29 33 q0 -17 19 -17 q19 0 19 17 z", colour) + path("M29 33 h40 q6 0 8 3 h-48 z", shade(colour, -0.25), 2)
    if kind == "beret":
        return ellipse(44, 21, 20, 7, colour) + rect(44, 12, 3, 4, colour, 1, 1.5)
    return ""


def facial_hair(kind, colour):
    if kind == "moustache":
        return path("M40 54 q4 -4 8 -1 q4 -3 8 1 q-4 3 -8 1 q-4 2 -8 -1 z", colour, 1.5)
    if kind == "goatee":
        return path("M42 53 q3 -3 6 -1 q3 -2 6 1 q-3 2 -6 1 q-3 1 -6 -1 z", colour, 1.5) + path(
            "M43 60 q5 12 10 0 q-5 3 -10 0 z", colour, 1.5)
    if kind == "beard":
        # along the jaw and round the mouth, the cheeks left bare
        return path("M30 48 q1 20 18 20 q17 0 18 -20 q-2 8 -7 10 q-4 -5 -11 -5 q-7 0 -11 5 q-5 -2 -7 -10 z", colour, 1.5) + path(
            "M40 54 q4 -4 8 -1 q4 -3 8 1 q-4 3 -8 1 q-4 2 -8 -1 z", colour, 1.5)
    if kind == "stubble":
        return "".join(f'<circle cx="{x}" cy="{y}" r="0.8" fill="{INK}" fill-opacity="0.35"/>'
                       for x, y in ((38, 58), (42, 61), (46, 62), (50, 62), (54, 61), (58, 58), (40, 55), (56, 55)))
    return ""


def eyes(kind):
    if kind == "smile":
        return path("M37 45 q4 -5 8 0 M51 45 q4 -5 8 0", "none", 2.5)
    if kind == "open":
        return (ellipse(41, 44, 4, 3.5, WHITE, 1.5) + ellipse(55, 44, 4, 3.5, WHITE, 1.5)
                + circle(41.5, 44.5, 2, INK, 0) + circle(55.5, 44.5, 2, INK, 0))
    if kind == "narrow":
        return path("M37 44 q4 2 8 0 M51 44 q4 2 8 0", "none", 2.5)
    if kind == "lashes":
        return (circle(41, 44, 2.6, INK, 1) + circle(55, 44, 2.6, INK, 1)
                + path("M37 42 l-2 -2 M59 42 l2 -2", "none", 1.5))
    return circle(41, 44, 2.5, INK, 1) + circle(55, 44, 2.5, INK, 1)


def brows(kind, colour):
    d = {"flat": "M36 37 h9 M51 37 h9", "arched": "M36 38 q4 -4 9 -1 M51 37 q5 -3 9 1",
         "stern": "M36 36 l9 3 M60 36 l-9 3", "thick": "M35 37 q5 -3 10 0 M51 37 q5 -3 10 0",
         "raised": "M36 35 q4 -3 9 -1 M51 34 q5 -2 9 1"}[kind]
    return path(d, "none", 3 if kind == "thick" else 2).replace(INK, colour)


def mouth(kind):
    if kind == "grin":
        return path("M41 54 q7 10 14 0 z", "#8d2b2b", 2) + path("M43 55 h10", "none", 2).replace(INK, WHITE)
    if kind == "flat":
        return path("M43 57 h10", "none", 2)
    if kind == "smirk":
        return path("M42 57 q6 2 11 -3", "none", 2)
    if kind == "lips":
        return path("M42 55 q6 6 12 0 q-6 2 -12 0 z", "#d62839", 1.5)
    if kind == "open":
        return ellipse(48, 57, 4, 3, "#8d2b2b", 2)
    return path("M42 54 q6 5 12 0", "none", 2)


# the body ends inside the tile's rounded corners (the game's renderer has no clipping)
BODY = "M16 94 q-2 -26 32 -26 q34 0 32 26 z"


def clothes(kind, colour, skin, extra=RED):
    body = path(BODY, colour)
    neck = rect(42, 58, 12, 12, skin, 3, 2)
    if kind == "suit":
        return (neck + body + path("M40 69 l8 18 l8 -18 q-8 -3 -16 0 z", WHITE, 2)
                + path("M46 72 h4 l1 4 l-3 10 l-3 -10 z", extra, 1.5) + path("M36 70 l10 22 M60 70 l-10 22", "none", 2))
    if kind == "mao":
        return (neck + body + rect(40, 66, 16, 6, colour, 2, 2) + line(48, 72, 48, 93, 2)
                + "".join(circle(51, y, 1.5, GOLD, 1) for y in (77, 84, 91)) + rect(26, 80, 12, 8, "none", 1, 2)
                + rect(58, 80, 12, 8, "none", 1, 2))
    if kind == "qipao":
        return (neck + body + rect(41, 64, 14, 7, colour, 3, 2) + path("M48 71 q10 2 16 10", "none", 2)
                + path("M54 74 h4 M58 78 h4", "none", 2).replace(INK, GOLD))
    if kind == "sweater":
        return neck + body + path("M38 70 q10 6 20 0", "none", 3) + path("M30 84 h6 M60 84 h6", "none", 2)
    if kind == "chef":
        return (neck + path(BODY, WHITE) + path("M36 70 l12 8 l12 -8", "none", 2)
                + "".join(circle(x, y, 1.8, INK, 1) for x in (42, 54) for y in (82, 90)) + rect(40, 64, 16, 6, extra, 2, 2))
    if kind == "labcoat":
        return (neck + path(BODY, WHITE) + path("M42 69 l6 10 l6 -10 z", colour, 2)
                + path("M38 70 l10 23 M58 70 l-10 23", "none", 2) + rect(58, 82, 10, 6, "none", 1, 2)
                + line(62, 80, 62, 86, 2, BLUE))
    if kind == "jacket":
        return (neck + body + path("M36 70 l12 10 l12 -10 l-4 -4 l-8 6 l-8 -6 z", shade(colour, -0.25), 2)
                + line(48, 80, 48, 93, 2) + rect(26, 84, 10, 3, "none", 1, 2))
    if kind == "apron":
        return (neck + body + path("M34 94 v-16 q14 -4 28 0 v16 z", extra, 2) + path("M36 78 l-4 -8 M60 78 l4 -8", "none", 2)
                + rect(42, 84, 12, 6, "none", 1, 2))
    if kind == "tee":
        return neck + body + path("M40 69 q8 8 16 0", "none", 3) + circle(56, 84, 4, extra, 1.5)
    if kind == "hoodie":
        return (neck + body + path("M34 70 q14 14 28 0", "none", 3) + line(44, 78, 43, 88, 2) + line(52, 78, 53, 88, 2)
                + path("M36 93 v-5 h24 v5", "none", 2))
    return neck + body + path("M40 69 l8 8 l8 -8", "none", 2)


def glasses(kind):
    if kind == "round":
        return circle(41, 44, 6, "none", 2) + circle(55, 44, 6, "none", 2) + line(47, 44, 49, 44, 2)
    if kind == "square":
        return rect(34, 40, 13, 9, "none", 2, 2) + rect(49, 40, 13, 9, "none", 2, 2) + line(47, 44, 49, 44, 2)
    return ""


def figure(look):
    skin = look["skin"]
    hair_colour = look.get("hair", INK)
    back, front = hair_parts(look.get("style", "short"), hair_colour)
    head = ellipse(29, 46, 4, 5, skin, 2) + ellipse(67, 46, 4, 5, skin, 2) + ellipse(48, 44, 19, 22, skin)
    lines = ""
    if look.get("old"):
        lines = (path("M41 29 q7 -2 14 0 M42 33 q6 -2 12 0", "none", 1.2) + path("M37 52 q-1 4 1 7 M59 52 q1 4 -1 7", "none", 1.2))
    cheeks = (f'<circle cx="35" cy="51" r="3.5" fill="#ff8fa3" opacity="0.45"/>'
              f'<circle cx="61" cy="51" r="3.5" fill="#ff8fa3" opacity="0.45"/>')
    freckles = ("".join(f'<circle cx="{x}" cy="{y}" r="0.9" fill="#a0522d" fill-opacity="0.6"/>'
                        for x, y in ((34, 49), (37, 51), (35, 53), (62, 49), (59, 51), (61, 53))) if look.get("freckles") else "")
    nose = path("M48 47 q2 3 -1 4", "none", 1.5)
    ears = (circle(29, 53, 2.5, look["earrings"], 1) + circle(67, 53, 2.5, look["earrings"], 1)) if look.get("earrings") else ""
    return (back + clothes(look.get("clothes", "shirt"), look["shirt"], skin, look.get("accent", RED)) + head + lines
            + cheeks + freckles + front + hat(look.get("hat", ""), look.get("hat_colour", INK))
            + brows(look.get("brows", "flat"), look.get("brow_colour", hair_colour if hair_colour != WHITE_HAIR else GREY))
            + eyes(look.get("eyes", "dot")) + glasses(look.get("glasses", "")) + nose
            + facial_hair(look.get("facial", ""), look.get("facial_colour", hair_colour)) + mouth(look.get("mouth", "smile")) + ears)


# faint pictures of what each legend is known for, behind the figure
def emblem(kind):
    w = 'fill="#ffffff" fill-opacity="0.2"'
    ws = 'fill="none" stroke="#ffffff" stroke-opacity="0.22" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"'
    if kind == "bolt":
        return f'<polygon points="20,8 8,36 18,36 12,60 30,28 20,28 26,8" {w}/>'
    if kind == "hanger":
        return f'<path d="M18 14 q0 -6 6 -6 q6 0 6 6 q0 5 -6 8 l-18 14 h36 l-18 -14" {ws}/>'
    if kind == "gear":
        return gear(20, 24, 16, 8, "#ffffff").replace(f'stroke="{INK}"', 'stroke="none"').replace(
            'fill="#ffffff"', w) + f'<circle cx="20" cy="24" r="6" fill="#000000" fill-opacity="0.12"/>'
    if kind == "vase":
        return f'<path d="M14 6 h12 v6 q-3 4 0 6 q12 8 10 20 q-2 12 -16 12 q-14 0 -16 -12 q-2 -12 10 -20 q3 -2 0 -6 z" {w}/>'
    if kind == "globe":
        return (f'<circle cx="20" cy="24" r="15" {ws}/><path d="M5 24 h30 M20 9 q-10 15 0 30 q10 -15 0 -30" {ws}/>')
    if kind == "film":
        return (f'<rect x="6" y="10" width="28" height="34" rx="3" {w}/>'
                + "".join(f'<rect x="9" y="{13 + k * 8}" width="4" height="4" fill="#000000" fill-opacity="0.15"/>'
                          f'<rect x="27" y="{13 + k * 8}" width="4" height="4" fill="#000000" fill-opacity="0.15"/>'
                          for k in range(4)))
    if kind == "bowl":
        return f'<path d="M4 26 h32 q0 16 -16 16 q-16 0 -16 -16 z" {w}/><path d="M14 20 l16 -14 M20 22 l14 -12" {ws}/>'
    if kind == "truck":
        return (f'<path d="M2 16 h22 v18 h-22 z M24 22 h8 l6 7 v5 h-14 z" {w}/><circle cx="10" cy="38" r="4" {w}/>'
                f'<circle cx="30" cy="38" r="4" {w}/>')
    if kind == "chart":
        return f'<path d="M4 42 l10 -12 l8 6 l14 -22 M28 12 h9 v9" {ws}/>'
    if kind == "chip":
        return (f'<rect x="8" y="12" width="24" height="24" rx="3" {w}/>'
                f'<path d="M14 6 v4 M20 6 v4 M26 6 v4 M14 38 v4 M20 38 v4 M26 38 v4 M2 18 h4 M2 24 h4 M2 30 h4 '
                f'M34 18 h4 M34 24 h4 M34 30 h4" {ws}/>')
    if kind == "cart":
        return (f'<path d="M2 10 h6 l6 22 h20 l4 -16 h-28" {ws}/><circle cx="16" cy="40" r="3" {w}/>'
                f'<circle cx="32" cy="40" r="3" {w}/>')
    if kind == "skyline":
        return f'<path d="M2 46 v-20 h8 v-12 h8 v-8 h6 v20 h8 v-6 h8 v26 z" {w}/>'
    if kind == "leaf":
        return f'<path d="M6 42 q0 -30 32 -34 q-2 32 -32 34 z" {w}/><path d="M8 40 q12 -14 26 -28" {ws}/>'
    if kind == "anchor":
        return f'<path d="M20 10 v30 M12 18 h16 M6 30 q2 12 14 12 q12 0 14 -12" {ws}/><circle cx="20" cy="8" r="4" {ws}/>'
    return ""


def crest():
    star = [(round(80 + (5 if k % 2 == 0 else 2.2) * math.sin(math.pi * k / 5), 1),
             round(16 - (5 if k % 2 == 0 else 2.2) * math.cos(math.pi * k / 5), 1)) for k in range(10)]
    return circle(80, 16, 9, GOLD, 2) + poly(star, shade(GOLD, -0.4), 1)


def legend_portrait(look):
    bg = look["bg"]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">'
            f'<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">'
            f'<stop offset="0" stop-color="{shade(bg, 0.15)}"/><stop offset="1" stop-color="{shade(bg, -0.3)}"/>'
            f'</linearGradient></defs>'
            f'<rect x="2" y="2" width="92" height="92" rx="18" fill="url(#g)"/>'
            f'<g transform="translate(4 6)">{emblem(look["emblem"])}</g>'
            f'{figure(look)}'
            f'<rect x="2" y="2" width="92" height="92" rx="18" fill="none" stroke="{GOLD}" stroke-width="4"/>'
            f'<rect x="7" y="7" width="82" height="82" rx="14" fill="none" stroke="#fff3c4" stroke-width="1.2" '
            f'stroke-opacity="0.7"/>{crest()}</svg>\n')


def player_portrait(look):
    return svg(figure(look), look["bg"])


LEGEND_LOOKS = {
    "zhongyuechuan": dict(skin=SKINS[1], hair=INK, style="side", clothes="suit", shirt="#1d3557", accent=RED, brows="thick",
                          eyes="smile", mouth="grin", bg="#2a9d8f", emblem="bolt"),
    "linwanqiu": dict(skin=SKINS[0], hair="#3d2417", style="wavy", clothes="qipao", shirt="#c1121f", brows="arched",
                      eyes="lashes", mouth="lips", earrings=GOLD, bg="#b5179e", emblem="hanger"),
    "hantieyi": dict(skin=SKINS[2], hair=GREY_HAIR, style="short", clothes="mao", shirt="#495057", brows="stern",
                     brow_colour="#6c757d", facial="moustache", mouth="flat", old=True, bg="#6c757d", emblem="gear"),
    "suyanbai": dict(skin=SKINS[1], hair=WHITE_HAIR, style="receding", clothes="mao", shirt="#7f5539", brows="raised",
                     brow_colour=GREY, glasses="round", facial="goatee", mouth="smile", old=True, bg="#bc6c25",
                     emblem="vase"),
    "chengyifan": dict(skin=SKINS[0], hair="#1b1b1e", style="messy", clothes="hoodie", shirt="#3a86ff", brows="raised",
                       eyes="open", glasses="square", mouth="grin", bg="#4361ee", emblem="globe"),
    "wendi": dict(skin=SKINS[1], hair="#1b1b1e", style="bob", hat="beret", hat_colour="#e63946", clothes="jacket",
                  shirt="#5a189a", brows="arched", eyes="lashes", mouth="smirk", earrings="#f1faee", bg="#7209b7",
                  emblem="film"),
    "yezhiwei": dict(skin=SKINS[2], hair="#2b2d42", style="short", hat="chef", clothes="chef", shirt=WHITE, accent=RED,
                     brows="thick", eyes="smile", mouth="grin", bg="#e76f51", emblem="bowl"),
    "hechanggeng": dict(skin=SKINS[3], hair="#2b2d42", style="short", hat="cap", hat_colour="#264653", clothes="jacket",
                        shirt="#2a9d8f", brows="thick", facial="stubble", mouth="smirk", bg="#386641", emblem="truck"),
    "qinwangshu": dict(skin=SKINS[0], hair="#1b1b1e", style="bun", clothes="suit", shirt="#14213d", accent="#e9c46a",
                       brows="arched", eyes="narrow", glasses="square", mouth="lips", earrings="#f1faee", bg="#1d3557",
                       emblem="chart"),
    "fangcunxin": dict(skin=SKINS[1], hair="#2b2d42", style="parted", clothes="labcoat", shirt="#3a86ff", brows="flat",
                       eyes="open", glasses="round", mouth="flat", bg="#0077b6", emblem="chip"),
    "tangxiaoman": dict(skin=SKINS[0], hair="#4a3728", style="ponytail", clothes="apron", shirt="#f4a261", accent="#e63946",
                        brows="arched", eyes="smile", mouth="grin", freckles=True, bg="#f77f00", emblem="cart"),
    "ouyangxueqiao": dict(skin=SKINS[1], hair="#1b1b1e", style="parted", clothes="suit", shirt="#212529", accent=GOLD,
                          brows="stern", eyes="narrow", mouth="smirk", bg="#495057", emblem="skyline"),
    "taoqingyuan": dict(skin=SKINS[2], hair="#2b2d42", style="short", clothes="mao", shirt="#2d6a4f", brows="flat",
                        eyes="smile", mouth="smile", bg="#52b788", emblem="leaf"),
    "lutingtao": dict(skin=SKINS[3], hair=WHITE_HAIR, style="short", hat="captain", clothes="suit", shirt="#023e8a",
                      accent="#023e8a", brows="thick", brow_colour=GREY, facial="beard", facial_colour=WHITE_HAIR,
                      mouth="smile", old=True, bg="#0096c7", emblem="anchor"),
}

# The staff a player can hire: one face per person, drawn from parts by the person's gender, generation and
# job (what they would wear to work in 1997), each combination walked so that no two faces are alike.
MEN_HAIR = {"y": ["short", "messy", "side", "flattop", "parted"], "m": ["short", "side", "parted", "flattop"],
            "o": ["receding", "short", "parted"]}
WOMEN_HAIR = {"y": ["ponytail", "long", "bangs", "bob", "curly"], "m": ["curly", "bob", "bun", "wavy"],
              "o": ["bun", "curly", "bob"]}
HAIR_COLOURS = {"y": [INK, "#1b1b1e", "#4a3728", "#2b2d42", "#3d2417"], "m": [INK, "#1b1b1e", "#2b2d42", "#6b4f3a"],
                "o": [GREY_HAIR, WHITE_HAIR, "#8d99ae"]}
# the job's clothes: (men, women), and glasses when the job is one of reading small print
JOB_CLOTHES = {
    "售货员": ("apron", "apron"), "推销员": ("suit", "jacket"), "会计": ("sweater", "sweater"),
    "仓库管理员": ("jacket", "jacket"), "货车司机": ("jacket", "jacket"), "厨师": ("chef", "chef"),
    "技术员": ("mao", "shirt"), "工程师": ("shirt", "shirt"), "策划": ("tee", "sweater"), "程序员": ("hoodie", "tee"),
    "经理": ("suit", "suit"), "律师": ("suit", "suit"), "销售总监": ("suit", "qipao"), "财务总监": ("suit", "suit"),
    "项目总监": ("jacket", "suit"),
}
READERS = {"会计", "工程师", "程序员", "律师", "财务总监"}
STAFF_SHIRTS = ["#3a86ff", "#e63946", "#2a9d8f", "#264653", "#6d597a", "#ffb703", "#118ab2", "#06d6a0", "#ff006e",
                "#8338ec", "#495057", "#f77f00", "#7f5539", "#52b788", "#1d3557", "#bc4749", "#4361ee"]
STAFF_BGS = ["#bde0fe", "#ffc8dd", "#e9ecef", "#d8f3dc", "#ffe5b4", "#cdb4db", "#caf0f8", "#fff1c1", "#f1faee",
             "#e2ece9", "#fde2e4", "#dfe7fd", "#fcd5ce", "#e9f5db", "#fae1dd"]


def staff_look(i):
    woman = people.PERSON_GENDER[i] == 1
    age = people.PERSON_AGE[i]
    job = people.person_position(i)
    styles = (WOMEN_HAIR if woman else MEN_HAIR)[age]
    colours = HAIR_COLOURS[age]
    look = dict(skin=SKINS[(i * 3 + i // 4) % len(SKINS)], hair=colours[(i // 2) % len(colours)],
                style=styles[(i // 2) % len(styles)], clothes=JOB_CLOTHES[job][1 if woman else 0],
                shirt=STAFF_SHIRTS[(i * 5) % len(STAFF_SHIRTS)], accent=STAFF_SHIRTS[(i * 5 + 7) % len(STAFF_SHIRTS)],
                bg=STAFF_BGS[(i * 4) % len(STAFF_BGS)])
    look["brows"] = (["arched", "raised", "flat"] if woman else ["flat", "thick", "stern", "raised"])[i % (3 if woman else 4)]
    look["eyes"] = (["lashes", "smile", "dot", "open"] if woman else ["dot", "smile", "narrow", "open"])[(i // 3) % 4]
    look["mouth"] = (["lips", "smile", "grin", "smirk"] if woman else ["smile", "flat", "grin", "smirk"])[(i // 5) % 4]
    if age == "o":
        look["old"] = True
        look["brow_colour"] = GREY
    if job in READERS or (age == "o" and i % 3 == 0):
        look["glasses"] = "square" if i % 2 else "round"
    if woman and i % 4 == 1:
        look["earrings"] = GOLD if age != "y" else RED
    if not woman and age != "y":
        look["facial"] = ["moustache", "stubble", "", "beard" if age == "o" else "goatee"][(i // 2) % 4]
        if look["facial"] == "beard":
            look["facial_colour"] = look["hair"]
    if job == "厨师":
        look["hat"] = "chef"
    elif job == "货车司机" and not woman:
        look["hat"], look["hat_colour"] = "cap", STAFF_SHIRTS[(i * 3) % len(STAFF_SHIRTS)]
    if age == "y" and i % 7 == 3:
        look["freckles"] = True
    return look


# The twelve faces the staff shared before each person had one: saved games of earlier versions still name them
# (the first one no longer wears the first player face's shirt).
LEGACY_STAFF_LOOKS = [
    dict(skin=SKINS[1], hair=INK, style="short", clothes="shirt", shirt="#264653", brows="flat", bg="#e9ecef"),
    dict(skin=SKINS[0], hair="#4a3728", style="long", clothes="sweater", shirt="#e63946", brows="arched", eyes="lashes",
         bg="#ffc8dd"),
    dict(skin=SKINS[2], hair=GREY_HAIR, style="receding", clothes="mao", shirt="#495057", brows="flat", brow_colour=GREY,
         glasses="round", mouth="flat", old=True, bg="#e9ecef"),
    dict(skin=SKINS[1], hair="#1b1b1e", style="bob", clothes="jacket", shirt="#2a9d8f", brows="flat", mouth="smirk",
         bg="#d8f3dc"),
    dict(skin=SKINS[3], hair=INK, style="flattop", clothes="jacket", shirt="#264653", brows="thick", facial="stubble",
         mouth="flat", bg="#ffe5b4"),
    dict(skin=SKINS[0], hair="#1b1b1e", style="bun", clothes="suit", shirt="#6d597a", accent=WHITE, brows="arched",
         glasses="square", mouth="smile", bg="#cdb4db"),
    dict(skin=SKINS[2], hair="#2b2d42", style="parted", clothes="suit", shirt="#343a40", accent="#3a86ff", brows="flat",
         facial="moustache", mouth="smile", bg="#caf0f8"),
    dict(skin=SKINS[1], hair="#6b4f3a", style="ponytail", clothes="tee", shirt="#ffb703", accent="#e76f51", brows="raised",
         eyes="smile", mouth="grin", bg="#fff1c1"),
    dict(skin=SKINS[0], hair="#8d99ae", style="bun", clothes="sweater", shirt="#118ab2", brows="flat", brow_colour=GREY,
         eyes="smile", mouth="smile", old=True, earrings=GOLD, bg="#f1faee"),
    dict(skin=SKINS[2], hair=INK, style="messy", clothes="hoodie", shirt="#06d6a0", brows="raised", eyes="open",
         mouth="open", bg="#e2ece9"),
    dict(skin=SKINS[1], hair="#2b2d42", style="curly", clothes="shirt", shirt="#ff006e", brows="arched", eyes="lashes",
         mouth="lips", bg="#fde2e4"),
    dict(skin=SKINS[3], hair="#1b1b1e", style="side", clothes="sweater", shirt="#8338ec", brows="thick", glasses="square",
         mouth="smile", bg="#dfe7fd"),
]

# the ten faces a player may choose from: eighteen years old in 1997, five young men and five young women
PLAYER_LOOKS = [
    dict(skin=SKINS[1], hair=INK, style="short", clothes="shirt", shirt="#3a86ff", brows="flat", mouth="smile", bg="#bde0fe"),
    dict(skin=SKINS[0], hair="#1b1b1e", style="bangs", clothes="sweater", shirt="#e63946", brows="arched", eyes="lashes",
         mouth="smile", bg="#ffc8dd"),
    dict(skin=SKINS[2], hair="#4a3728", style="messy", clothes="tee", shirt="#2a9d8f", accent=GOLD, brows="raised",
         eyes="open", mouth="grin", bg="#d8f3dc"),
    dict(skin=SKINS[1], hair="#2b2d42", style="ponytail", clothes="jacket", shirt="#7209b7", brows="arched", eyes="smile",
         mouth="grin", bg="#cdb4db"),
    dict(skin=SKINS[3], hair=INK, style="flattop", clothes="jacket", shirt="#495057", brows="thick", mouth="smirk",
         bg="#ffe5b4"),
    dict(skin=SKINS[0], hair="#6b4f3a", style="bob", clothes="shirt", shirt="#06d6a0", brows="flat", eyes="open",
         glasses="round", mouth="smile", bg="#caf0f8"),
    dict(skin=SKINS[0], hair="#1b1b1e", style="parted", clothes="sweater", shirt="#264653", brows="flat", eyes="narrow",
         glasses="square", mouth="flat", bg="#e9ecef"),
    dict(skin=SKINS[2], hair="#1b1b1e", style="long", clothes="tee", shirt="#ffb703", accent=RED, brows="arched",
         eyes="lashes", mouth="open", earrings=RED, bg="#fff1c1"),
    dict(skin=SKINS[1], hair="#4a3728", style="curly", clothes="hoodie", shirt="#ef476f", brows="raised", eyes="smile",
         mouth="smile", freckles=True, bg="#fde2e4"),
    dict(skin=SKINS[1], hair=INK, style="bun", hat="", clothes="qipao", shirt="#118ab2", brows="arched", eyes="dot",
         mouth="lips", earrings=GOLD, bg="#dfe7fd"),
]


# ---- company logos: a plate whose shape tells the line of business, with the company's own mark on it ------
def tilted(cx, cy, rx, ry, angle, fill, sw=2):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" transform="rotate({angle} {cx} {cy})" fill="{fill}" '
            f'{S(sw)}/>')


def stroke(d, colour, sw=4):
    return path(d, "none", sw).replace(INK, colour)


def drop(cx, top, r, fill, sw=3):
    return path(f"M{cx} {top} q{-r} {r + 4} {-r} {r * 1.6:.0f} a{r} {r} 0 0 0 {2 * r} 0 q0 {-r * 0.6 + 4:.0f} {-r} "
                f"{-r * 1.6:.0f} z", fill, sw)


def gear(cx, cy, r, teeth, fill):
    pts = []
    for k in range(teeth * 4):
        a = 2 * math.pi * k / (teeth * 4)
        rr = r if k % 4 in (0, 1) else r - 6
        pts.append((round(cx + rr * math.cos(a), 1), round(cy + rr * math.sin(a), 1)))
    return poly(pts, fill)


def regular(cx, cy, r, n, start, fill, sw=3):
    return poly([(round(cx + r * math.cos(start + 2 * math.pi * k / n), 1), round(cy + r * math.sin(start + 2 * math.pi * k / n), 1))
                 for k in range(n)], fill, sw)


def plate(ptype, tint):
    if ptype == 0:  # food: a round plate
        return circle(48, 48, 35, tint)
    if ptype == 1:  # trade and shops: a shop sign
        return rect(14, 14, 68, 68, tint, 16)
    if ptype == 2:  # industry: a nut
        return regular(48, 48, 36, 6, 0, tint)
    if ptype == 3:  # culture: a shield
        return path("M48 12 L80 22 V48 Q80 72 48 86 Q16 72 16 48 V22 Z", tint)
    if ptype == 4:  # network: a round plate in a ring of links
        return (f'<circle cx="48" cy="48" r="39" fill="none" stroke="{INK}" stroke-width="2" stroke-dasharray="4 5"/>'
                + circle(48, 48, 33, tint))
    return regular(48, 48, 37, 8, math.pi / 8, tint)  # electronics: a chip-cut octagon


def grain_ear(c):
    body = stroke("M40 76 Q44 52 56 26", BROWN, 3)
    for k, (x, y) in enumerate(((44, 60), (47, 50), (51, 40))):
        body += tilted(x - 7, y - 2, 4.5, 8, -35, c) + tilted(x + 6, y - 4, 4.5, 8, 40, c)
    return body + tilted(56, 26, 4.5, 8, 20, c) + drop(66, 50, 8, shade(c, 0.45))


MARKS = {
    # food
    "suiman": ("#e9a23b", grain_ear),
    "xuelu": ("#4a90c2", lambda c: poly([(20, 66), (40, 32), (50, 46), (58, 38), (76, 66)], c)
              + poly([(33, 44), (40, 32), (47, 44), (43, 41), (38, 46)], WHITE, 2)
              + path("M18 62 q7 -6 15 0 q8 6 15 0 q8 -6 15 0 q8 6 15 0 v8 q-30 10 -60 0 z", WHITE, 2)),
    "zaotou": ("#e4572e", lambda c: path("M22 50 h52 q0 22 -26 22 q-26 0 -26 -22 z", c) + rect(18, 46, 60, 7, shade(c, -0.25), 3)
               + stroke("M14 50 h6 M76 50 h6", INK, 4) + stroke("M36 40 q-5 -6 0 -12 q4 -5 0 -10 M48 40 q-5 -6 0 -12 q4 -5 0 -10 "
                                                               "M60 40 q-5 -6 0 -12 q4 -5 0 -10", shade(c, -0.1), 3)),
    "quanmi": ("#f5a800", lambda c: drop(48, 18, 22, c) + regular(48, 58, 9, 6, 0, WHITE, 2)
               + path("M34 50 q0 -8 6 -14", "none", 3).replace(INK, WHITE)),
    "zuiyun": ("#9b2226", lambda c: path("M36 38 q-14 8 -14 22 q0 16 26 16 q26 0 26 -16 q0 -14 -14 -22 z", c)
               + rect(38, 30, 20, 9, PAPER, 2) + path("M34 31 q14 -14 28 0 z", GOLD)
               + poly([(48, 46), (58, 56), (48, 66), (38, 56)], PAPER, 2)
               + path("M41 58 q0 -4 4 -4 q2 -4 6 -2 q4 0 4 4 q3 1 2 3 z", shade(c, 0.5), 1.5)),
    "lanwu": ("#2d6a4f", lambda c: path("M47 60 q-24 -4 -22 -32 q24 4 22 32 z", c) + path("M49 60 q24 -4 22 -32 q-24 4 -22 32 z",
                                                                                       shade(c, 0.35))
              + stroke("M47 58 q-8 -10 -14 -22 M49 58 q8 -10 14 -22", PAPER, 2) + line(48, 60, 48, 66, 3)
              + stroke("M22 70 q6 -4 13 0 q7 4 13 0 q7 -4 13 0 q7 4 13 0", shade(c, 0.2), 3)),
    # trade and shops
    "baihui": ("#e63946", lambda c: rect(26, 36, 44, 38, c, 5) + stroke("M38 36 v-5 q0 -9 10 -9 q10 0 10 9 v5", INK, 4)
               + circle(38, 36, 2.5, PAPER, 1.5) + circle(58, 36, 2.5, PAPER, 1.5)
               + poly([(48, 44), (51, 52), (59, 52), (53, 57), (55, 65), (48, 60), (41, 65), (43, 57), (37, 52), (45, 52)],
                      GOLD, 2)),
    "yilu": ("#f77f00", lambda c: rect(34, 40, 32, 30, c, 3) + path("M34 50 h32 M50 40 v10", "none", 2)
             + stroke("M14 48 h14 M18 58 h10 M12 68 h16", shade(c, -0.1), 4)
             + stroke("M30 32 q20 -16 40 2", INK, 3) + poly([(72, 26), (74, 38), (64, 36)], INK, 1)),
    "haibo": ("#1d3557", lambda c: circle(48, 26, 5, "none", 4).replace(INK, c)
              + stroke("M48 31 V72 M36 40 H60 M24 54 q2 18 24 18 q22 0 24 -18", c, 6)
              + poly([(18, 58), (24, 48), (30, 58)], c, 1) + poly([(66, 58), (72, 48), (78, 58)], c, 1)),
    "linli": ("#2a9d8f", lambda c: rect(28, 46, 40, 26, PAPER, 2) + poly([(20, 48), (48, 24), (76, 48)], c)
              + path("M48 68 q-12 -8 -12 -14 q0 -6 6 -6 q4 0 6 4 q2 -4 6 -4 q6 0 6 6 q0 6 -12 14 z", RED, 2)),
    "zhuanwa": ("#bc4749", lambda c: rect(26, 44, 44, 30, shade(c, 0.45), 2)
                + path("M26 54 h44 M26 64 h44 M40 44 v10 M56 44 v10 M33 54 v10 M48 54 v10 M63 54 v10 M40 64 v10 M56 64 v10",
                       "none", 2)
                + path("M14 46 q16 0 22 -14 h24 q6 14 22 14 z", c) + line(36, 32, 60, 32, 4)),
    "changlang": ("#7b2cbf", lambda c: poly([(18, 36), (48, 20), (78, 36)], c) + rect(20, 36, 56, 7, shade(c, 0.3), 2)
                  + "".join(rect(26 + k * 12, 43, 7, 24, PAPER, 1, 2) for k in range(4)) + rect(18, 67, 60, 7, c, 2)),
    # industry
    "panyue": ("#495057", lambda c: poly([(26, 70), (40, 46), (48, 56), (58, 40), (72, 70)], shade(c, 0.55), 2)
               + path("M30 24 h36 v8 h-12 v24 h12 v8 h-36 v-8 h12 v-24 h-12 z", c)
               + stroke("M38 28 h20", "#ff9f1c", 2)),
    "lifeng": ("#0077b6", lambda c: gear(48, 48, 26, 10, c) + circle(48, 48, 10, PAPER) + circle(48, 48, 3, INK, 1)),
    "chiyuan": ("#d62828", lambda c: stroke("M16 46 h8 M18 54 h6", INK, 3)
                + path("M24 62 v-8 q0 -4 6 -6 l8 -2 l10 -10 h14 l10 10 l4 2 q6 2 6 8 v6 z", c)
                + path("M42 46 l7 -7 h6 v7 z M59 46 v-7 h2 l7 7 z", "#a2d2ff", 2) + wheel(38, 64, 7) + wheel(68, 64, 7)),
    "jianshi": ("#a68a64", lambda c: rect(24, 54, 24, 18, c, 2) + rect(48, 54, 24, 18, shade(c, -0.15), 2)
                + rect(36, 36, 24, 18, shade(c, 0.3), 2) + path("M30 62 h6 M56 60 h8 M44 44 h6", "none", 2)),
    "langzhou": ("#0096c7", lambda c: rect(36, 38, 24, 14, PAPER, 2) + rect(44, 28, 8, 10, RED, 1, 2)
                 + path("M18 52 h60 l-10 16 h-40 z", c) + circle(34, 60, 2.5, PAPER, 1.5) + circle(44, 60, 2.5, PAPER, 1.5)
                 + stroke("M24 75 q6 -4 12 0 q6 4 12 0 q6 -4 12 0 q6 4 12 0", shade(c, -0.1), 3)),
    "qingyan": ("#06a77d", lambda c: path("M42 20 h12 v16 l16 30 q2 6 -4 6 h-36 q-6 0 -4 -6 l16 -30 z", PAPER)
                + path("M48 68 q-10 -2 -9 -11 q1 -6 6 -10 q0 6 4 8 q2 -6 -1 -11 q11 8 9 17 q-1 7 -9 7 z", c, 2)
                + line(40, 20, 56, 20, 4)),
    # culture
    "guangxia": ("#3d405b", lambda c: poly([(56, 44), (78, 30), (78, 62)], "#ffe066", 2) + circle(40, 46, 19, c)
                 + "".join(circle(round(40 + 10 * math.cos(a), 1), round(46 + 10 * math.sin(a), 1), 4, PAPER, 1.5)
                           for a in (k * 2 * math.pi / 5 - math.pi / 2 for k in range(5)))
                 + circle(40, 46, 2.5, GOLD, 1) + stroke("M40 65 q10 8 26 4", INK, 3)),
    "moyuan": ("#3d405b", lambda c: path("M20 44 q14 -6 28 2 v28 q-14 -8 -28 -2 z", PAPER)
               + path("M76 44 q-14 -6 -28 2 v28 q14 -8 28 -2 z", PAPER) + path("M26 52 q8 -2 16 1 M26 60 q8 -2 16 1", "none", 2)
               + rect(58, 54, 9, 9, RED, 1, 2) + drop(48, 19, 7, c)),
    "xiange": ("#9d4edd", lambda c: circle(42, 52, 24, "#2b2d42") + circle(42, 52, 17, "none", 1).replace(INK, "#6c6f8a")
               + circle(42, 52, 9, c, 2) + circle(42, 52, 2, PAPER, 1)
               + ellipse(66, 40, 5, 4, c, 2) + line(70, 40, 70, 20, 3) + stroke("M70 20 q8 2 8 10", INK, 3)),
    "youji": ("#43aa8b", lambda c: circle(62, 32, 8, GOLD) + poly([(20, 70), (38, 40), (50, 56), (58, 46), (76, 70)], c)
              + stroke("M44 70 q-6 -6 2 -10 q6 -3 2 -8", PAPER, 3)),
    "chenzhong": ("#f3722c", lambda c: "".join(stroke(f"M{48 + 24 * math.cos(a):.1f} {48 - 24 * math.sin(a):.1f} "
                                                      f"L{48 + 32 * math.cos(a):.1f} {48 - 32 * math.sin(a):.1f}", GOLD, 4)
                                               for a in (math.pi * k / 6 for k in range(1, 6)))
                  + path("M34 64 q0 -30 14 -30 q14 0 14 30 l5 6 h-38 z", c) + rect(44, 28, 8, 7, shade(c, -0.2), 2, 2)
                  + circle(48, 73, 4, GOLD, 2)),
    "tongmeng": ("#ff70a6", lambda c: poly([(48, 18), (64, 36), (48, 60), (32, 36)], c) + path("M48 18 V60 M32 36 H64", "none", 2)
                 + stroke("M48 60 q-8 6 0 10 q8 4 0 10", INK, 2) + poly([(40, 66), (44, 70), (40, 72)], GOLD, 1.5)
                 + poly([(56, 74), (52, 78), (56, 80)], GOLD, 1.5) + circle(70, 24, 3, GOLD, 1.5) + circle(24, 58, 2.5, GOLD, 1.5)),
    # network
    "queqiao": ("#3a86ff", lambda c: stroke("M18 64 q30 -40 60 0", c, 6) + line(16, 66, 80, 66, 4)
                + stroke("M30 52 v14 M48 42 v24 M66 52 v14", c, 3)
                + circle(30, 50, 5, PAPER, 2) + circle(48, 40, 5, PAPER, 2) + circle(66, 50, 5, PAPER, 2)),
    "xunzong": ("#ff006e", lambda c: circle(44, 44, 18, PAPER, 4) + line(57, 57, 72, 72, 8)
                + tilted(38, 50, 3.5, 5.5, -10, c, 1.5) + tilted(50, 40, 3.5, 5.5, 10, c, 1.5)
                + "".join(circle(x, y, 1.4, c, 0.8) for x, y in ((35, 42.5), (38.5, 41.5), (42, 42.5), (47.5, 32.5), (51, 32),
                                                                  (54.5, 33.5)))),
    "xianyou": ("#7209b7", lambda c: path("M24 48 q0 -8 8 -8 h32 q8 0 8 8 l4 14 q2 9 -6 9 q-5 0 -9 -7 h-26 q-4 7 -9 7 q-8 0 -6 -9 z", c)
                + path("M34 50 v10 M29 55 h10", "none", 3).replace(INK, PAPER) + circle(60, 51, 3, GOLD, 1.5)
                + circle(66, 57, 3, GOLD, 1.5) + path("M38 32 q0 -6 6 -6 q2 -6 8 -4 q6 -2 8 4 q5 0 5 6 z", PAPER, 2)),
    "jishi": ("#fb8500", lambda c: path("M30 36 h44 l-6 22 h-32 z", c) + stroke("M18 28 h8 l8 36 h34", INK, 4)
              + wheel(38, 72, 4) + wheel(64, 72, 4) + path("M44 36 v22 M56 36 v22", "none", 2)),
    "xinge": ("#118ab2", lambda c: rect(20, 42, 44, 30, PAPER, 3) + path("M20 44 l22 16 l22 -16", "none", 3)
              + path("M52 44 q10 -22 28 -22 q-2 18 -20 26 z", c) + path("M54 48 q14 -6 22 0 q-8 8 -22 4 z", shade(c, 0.35), 2)),
    "qizhi": ("#52b788", lambda c: stroke("M16 66 q20 -6 44 -2 q10 2 18 -6", BROWN, 4) + tilted(72, 54, 4, 7, 30, c)
              + tilted(24, 60, 4, 7, -40, c) + poly([(30, 50), (20, 44), (24, 54)], shade(c, -0.2), 2)
              + ellipse(42, 52, 14, 10, c) + circle(54, 40, 7, c) + poly([(60, 38), (68, 40), (60, 43)], GOLD, 1.5)
              + circle(55, 39, 1.5, INK, 1) + path("M38 62 v4 M46 62 v4", "none", 2)),
    # electronics
    "weijing": ("#4361ee", lambda c: path("M38 24 v8 M48 24 v8 M58 24 v8 M38 64 v8 M48 64 v8 M58 64 v8 "
                                          "M24 38 h8 M24 48 h8 M24 58 h8 M64 38 h8 M64 48 h8 M64 58 h8", "none", 3)
                + rect(32, 32, 32, 32, c, 4) + poly([(48, 37), (57, 48), (48, 59), (39, 48)], PAPER, 2)
                + path("M44 44 l4 -5", "none", 1.5).replace(INK, c)),
    "cailan": ("#ef476f", lambda c: line(40, 30, 32, 18, 3) + line(56, 30, 64, 18, 3) + rect(20, 30, 56, 40, c, 6)
               + rect(26, 36, 44, 28, PAPER, 3, 2) + stroke("M32 60 q16 -22 32 0", RED, 3) + stroke("M36 60 q12 -15 24 0", GOLD, 3)
               + stroke("M40 60 q8 -8 16 0", BLUE, 3) + line(30, 70, 28, 76, 3) + line(66, 70, 68, 76, 3)),
    "mingchan": ("#0f7173", lambda c: stroke("M48 36 L38 76 M48 36 L58 76 M41 62 h14 M44 50 h8", c, 4) + circle(48, 32, 5, GOLD, 2)
                 + stroke("M36 22 q-8 10 0 20 M60 22 q8 10 0 20", c, 3) + stroke("M28 16 q-14 16 0 32 M68 16 q14 16 0 32",
                                                                                 shade(c, 0.35), 3)),
    "suanpan": ("#264653", lambda c: rect(20, 22, 56, 38, c, 4) + rect(26, 28, 44, 26, PAPER, 2, 2)
                + line(26, 41, 70, 41, 2) + "".join(circle(32 + k * 8, 35 if k % 2 else 47, 3, "#e76f51", 1.5) for k in range(5))
                + rect(42, 60, 12, 6, GREY, 1, 2) + rect(30, 66, 36, 6, shade(c, 0.3), 2, 2)),
    "nuanlu": ("#e76f51", lambda c: rect(28, 24, 40, 46, c, 10) + circle(48, 46, 13, PAPER, 3)
               + path("M48 56 q-8 -1 -7 -9 q1 -5 5 -8 q0 5 3 6 q1 -5 -1 -9 q9 6 8 13 q-1 7 -8 7 z", "#ffb703", 2)
               + line(36, 70, 34, 76, 4) + line(60, 70, 62, 76, 4) + circle(60, 30, 2.5, GOLD, 1.5)),
    "yingguang": ("#80b918", lambda c: rect(18, 26, 60, 38, "#1b263b", 4) + rect(42, 64, 12, 6, GREY, 1, 2)
                  + rect(32, 70, 32, 5, GREY, 2, 2)
                  + f'<circle cx="48" cy="45" r="14" fill="{c}" fill-opacity="0.25"/>'
                  + f'<circle cx="48" cy="45" r="9" fill="{c}" fill-opacity="0.45"/>'
                  + ellipse(48, 45, 5, 4, "#d4ff6b", 1.5) + tilted(43, 40, 3, 5, -40, PAPER, 1) + tilted(53, 40, 3, 5, 40, PAPER, 1)),
}


def logo(ptype, pic):
    colour, mark = MARKS[pic]
    return svg(plate(ptype, shade(colour, 0.8)) + mark(colour), WHITE, shade(colour, 0.65))


# ---- prestige badges, places -----------------------------------------------------------------------------
# bronze, copper, silver, steel, gold, old gold, jade, sky, violet, red, rose: no two levels alike
BADGE_COLOURS = ["#b08968", "#c8744a", "#adb5bd", "#8fa3bf", "#ffd166", "#e9b44c", "#52b788", "#4cc9f0",
                 "#9d4edd", "#e63946", "#ff006e"]


def badge(level):
    """The medal grows with the level, in shape as well as colour: a plain disc (1-2), a scalloped rim (3-4), an
    eight-pointed star behind it (5-6), a laurel wreath (7-8), a crown on top (9-10) and a burst of rays (11);
    the second level of each shape adds a clasp to the ribbons, and the disc grows at every level."""
    c = BADGE_COLOURS[level - 1]
    r = 20 + level  # the disc itself grows a little at every level
    cy = 46
    body = ""
    if level >= 11:
        body += "".join(poly([(48, cy), (round(48 + 46 * math.cos(a - 0.08), 1), round(cy + 46 * math.sin(a - 0.08), 1)),
                              (round(48 + 46 * math.cos(a + 0.08), 1), round(cy + 46 * math.sin(a + 0.08), 1))],
                             shade(GOLD, 0.3), 0) for a in (math.pi * k / 8 for k in range(16)))
    body += (poly([(30, 60), (22, 88), (36, 82), (42, 92), (46, 64)], RED, 2)
             + poly([(66, 60), (74, 88), (60, 82), (54, 92), (50, 64)], RED, 2))
    if level % 2 == 0:  # the second level of each shape wears a gold clasp across its ribbons
        body += rect(24, 76, 48, 7, GOLD, 2, 2)
    if level >= 7:  # laurel: leaves up both sides
        for side in (-1, 1):
            for k in range(5):
                phi = 0.5 + 0.42 * k  # from the bottom of the disc up its side
                x, y = 48 + side * (r + 7) * math.sin(phi), cy + (r + 7) * math.cos(phi)
                body += tilted(round(x, 1), round(y, 1), 3.5, 7.5, round(-side * math.degrees(phi)), "#52b788", 1.5)
    if level >= 5:  # an eight-pointed star behind the disc
        body += poly([(round(48 + (r + 9 if k % 2 == 0 else r + 1) * math.cos(math.pi * k / 8 - math.pi / 2), 1),
                       round(cy + (r + 9 if k % 2 == 0 else r + 1) * math.sin(math.pi * k / 8 - math.pi / 2), 1))
                      for k in range(16)], shade(c, -0.2), 2)
    if level >= 3:  # a scalloped rim
        body += "".join(circle(round(48 + r * math.cos(a), 1), round(cy + r * math.sin(a), 1), 4.5, shade(c, 0.15), 1.5)
                        for a in (2 * math.pi * k / 14 for k in range(14)))
    body += circle(48, cy, r, c) + circle(48, cy, r - 9, shade(c, 0.35), 2)
    body += poly([(48, cy - 14), (52, cy - 4), (62, cy - 4), (54, cy + 2), (57, cy + 12), (48, cy + 6), (39, cy + 12),
                  (42, cy + 2), (34, cy - 4), (44, cy - 4)], shade(c, -0.25), 2)
    if level >= 9:  # a crown over the top
        top = cy - r - 4
        body += poly([(34, top + 8), (34, top - 6), (41, top + 1), (48, top - 9), (55, top + 1), (62, top - 6), (62, top + 8)],
                     GOLD, 2) + circle(48, top - 9, 2.2, RED, 1)
    for k in range(level):  # one pip per level along the lower rim
        a = math.pi * (0.15 + 0.7 * (k + 0.5) / level)
        body += circle(round(48 - (r - 4.5) * math.cos(a), 1), round(cy + (r - 4.5) * math.sin(a), 1), 2.2, PAPER, 1)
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
    for cid, ptype, name, pic, *_ in business.COMPANIES:
        write(out, f"images/companies/{pic}.svg", logo(ptype, pic))
        n += 1
    for p in people.LEGENDS:
        write(out, f"images/legends/{p['pic']}.svg", legend_portrait(LEGEND_LOOKS[p["pic"]]))
        n += 1
    assert len(PLAYER_LOOKS) == people.PLAYER_PORTRAITS, "one look per player portrait"
    # every face a player can meet in a run is a figure of its own, whatever the tile's colour behind it
    looks = {people.person_picture(i): staff_look(i) for i in range(len(people.PERSON_NAMES))}
    looks.update({f"images/portraits/player{k + 1:02d}.svg": PLAYER_LOOKS[k] for k in range(people.PLAYER_PORTRAITS)})
    looks.update({f"images/legends/{p['pic']}.svg": LEGEND_LOOKS[p["pic"]] for p in people.LEGENDS})
    figures = {}
    for rel, look in looks.items():
        drawn = figure(look)
        assert drawn not in figures, f"{rel} draws the same figure as {figures.get(drawn)}"
        figures[drawn] = rel
        if not rel.startswith("images/legends/"):
            write(out, rel, player_portrait(look))
            n += 1
    for k, look in enumerate(LEGACY_STAFF_LOOKS):
        rel = f"images/people/staff{k + 1:02d}.svg"
        assert figure(look) not in figures, f"{rel} draws the same figure as {figures.get(figure(look))}"
        write(out, rel, player_portrait(look))
        n += 1
    for level in range(1, len(business.PRESTIGE) + 1):
        write(out, f"images/prestige/level{level:02d}.svg", badge(level))
        n += 1
    for kind in ("coffeehouse", "office", "recruitment", "fair"):
        write(out, f"images/places/{kind}.svg", place(kind))
        n += 1
    write(out, "images/map/china.svg", china_map.china_svg())
    n += 1
    print(f"wrote {n} pictures under {os.path.join(out, 'images')}")


if __name__ == "__main__":
    main()
