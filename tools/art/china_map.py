"""The map of the seven areas: the country's outline, hand-generalised, cut into the seven areas.

Every line is a chain of (longitude, latitude) points in degrees, simplified by hand to a few dozen points;
an area is a ring of chains, walked clockwise, so that two neighbours share exactly the same border. The
points are projected with an equal-area conic (the usual projection of maps of the country: standard
parallels 25 and 47 degrees north, central meridian 105 degrees east) and fitted into the picture.
"""
import math

# ---- the outer border, in seven pieces between the points where an area border meets it ------------------
# A: the far west, where the north-west meets the south-west; B: the Mongolian border between the north-west
# and the north; C: the Argun river between the north and the north-east; D: the coast at Shanhaiguan; E: the
# coast between Hebei and Shandong; F: the coast between Fujian and Guangdong; G: the Vietnamese border
# between Guangxi and Yunnan.
A = (77.9, 35.5)
B = (97.2, 42.8)
C = (121.4, 53.0)
D = (119.75, 40.05)
E = (117.8, 38.2)
F = (117.15, 23.6)
G = (105.6, 23.2)

OUTER = {
    # the Pamirs, the Tianshan passes, the Altai and the Mongolian border to the Gobi
    "AB": [A, (76.5, 35.9), (75.4, 36.9), (74.6, 37.3), (74.9, 38.4), (73.7, 38.9), (73.5, 39.5), (74.1, 40.1),
           (75.6, 40.6), (76.8, 41.0), (78.2, 41.5), (80.2, 42.1), (80.3, 43.1), (80.6, 44.2), (79.9, 44.9),
           (81.7, 45.3), (82.6, 45.4), (82.3, 46.2), (83.1, 47.2), (84.8, 47.0), (85.6, 47.2), (85.6, 48.4),
           (86.8, 48.9), (87.4, 49.1), (87.9, 48.6), (88.9, 48.1), (90.1, 47.7), (90.9, 46.6), (91.0, 45.5),
           (92.5, 45.0), (93.6, 44.9), (95.3, 44.3), (96.4, 42.8), B],
    # the Mongolian border across the Gobi to Hulunbuir, then up the Argun
    "BC": [B, (100.0, 42.6), (101.8, 42.5), (103.5, 41.9), (105.0, 41.6), (106.8, 42.3), (109.0, 42.5),
           (110.5, 42.8), (111.9, 43.7), (111.6, 44.4), (113.6, 44.8), (116.0, 45.6), (117.4, 46.6), (119.7, 46.7),
           (119.9, 47.7), (118.5, 48.0), (117.5, 47.7), (115.6, 47.9), (117.0, 49.6), (117.9, 49.5), (119.2, 50.3),
           (120.1, 51.5), (120.9, 52.6), C],
    # down the Amur and the Ussuri, along the Tumen and the Yalu, round the Liaodong peninsula
    "CD": [C, (122.3, 53.4), (123.5, 53.6), (125.0, 53.1), (126.0, 52.4), (126.8, 51.2), (127.5, 50.2),
           (128.6, 49.6), (130.6, 48.9), (131.0, 47.7), (132.6, 47.8), (134.0, 48.2), (134.8, 48.4), (134.3, 47.5),
           (133.9, 46.5), (133.2, 45.6), (133.0, 45.0), (131.9, 45.3), (131.0, 44.9), (131.3, 43.4), (130.6, 42.8),
           (130.6, 42.4), (129.6, 42.4), (128.9, 42.0), (128.0, 41.9), (126.8, 41.6), (125.3, 40.6), (124.3, 39.9),
           (123.3, 39.7), (122.3, 39.4), (121.2, 38.8), (121.6, 39.4), (121.9, 40.0), (122.2, 40.5), (121.0, 40.8),
           (120.4, 40.4), D],
    # the Bohai coast past Tianjin
    "DE": [D, (119.0, 39.3), (118.3, 39.1), (117.7, 38.9), E],
    # round Shandong, down the coast of Jiangsu, Zhejiang and Fujian
    "EF": [E, (118.9, 37.8), (119.2, 37.2), (119.9, 37.3), (120.3, 37.7), (121.3, 37.6), (122.6, 37.4),
           (122.1, 36.9), (120.7, 36.4), (120.3, 36.0), (119.5, 35.5), (119.2, 34.7), (120.3, 34.1), (120.9, 33.0),
           (121.4, 32.3), (121.9, 31.7), (121.9, 30.9), (121.3, 30.6), (121.0, 30.3), (121.9, 29.9), (121.6, 29.0),
           (121.4, 28.3), (120.8, 27.6), (120.2, 26.8), (119.7, 25.9), (119.0, 25.1), (118.2, 24.5), (117.6, 24.1), F],
    # the coast of Guangdong and Guangxi with the Leizhou peninsula, then the Vietnamese border
    "FG": [F, (116.6, 23.2), (115.3, 22.8), (114.3, 22.3), (113.6, 22.4), (113.2, 22.0), (112.0, 21.7),
           (111.0, 21.4), (110.5, 21.2), (110.4, 20.5), (110.2, 20.2), (109.8, 20.6), (109.7, 21.5), (109.1, 21.5),
           (108.0, 21.6), (106.8, 22.0), (106.6, 22.9), (105.9, 22.9), G],
    # the Yunnan border with Vietnam, Laos and Myanmar, the Himalaya and the Karakoram back to the far west
    "GA": [G, (104.6, 22.8), (103.9, 22.5), (103.0, 22.6), (102.2, 22.4), (101.7, 21.2), (101.1, 21.6),
           (100.2, 21.5), (99.2, 22.1), (99.5, 22.9), (98.7, 23.9), (97.6, 23.9), (98.0, 24.9), (97.6, 25.6),
           (98.6, 26.2), (98.7, 27.5), (97.6, 28.3), (96.2, 27.3), (95.0, 27.0), (93.5, 26.9), (92.1, 26.9),
           (91.7, 27.7), (90.4, 28.1), (89.2, 27.8), (88.8, 27.3), (88.6, 28.0), (88.0, 27.9), (86.9, 28.0),
           (85.0, 28.6), (84.0, 29.2), (82.0, 30.2), (81.2, 30.1), (80.0, 30.9), (79.4, 31.8), (78.7, 32.5),
           (78.4, 33.6), (79.0, 34.3), A],
}

# ---- the borders between areas, generalised from the provincial borders -----------------------------------
# P: north-west, south-west and centre meet (Shaanxi, Chongqing, Hubei); Q: north-west, north and centre
# (the Yellow River at Tongguan); R: north, east and centre (Hebei, Shandong, Henan); S: centre, east and
# south (Hunan, Jiangxi, Guangdong); T: centre, south and south-west (Hunan, Guangxi, Guizhou).
P = (109.6, 31.7)
Q = (110.3, 34.6)
R = (115.4, 36.1)
S = (114.0, 25.4)
T = (109.5, 25.9)

INNER = {
    # Xinjiang and Qinghai against Tibet, Qinghai, Gansu and Shaanxi against Sichuan and Chongqing
    "AP": [A, (80.3, 35.7), (82.0, 35.6), (84.0, 36.0), (86.0, 36.2), (89.5, 36.1), (90.6, 35.4), (91.6, 34.1),
           (92.0, 33.0), (94.5, 32.7), (96.0, 32.1), (97.2, 31.6), (98.3, 33.2), (100.0, 33.0), (101.8, 33.8),
           (102.5, 34.2), (103.6, 33.7), (104.5, 33.0), (105.6, 32.7), (106.5, 32.5), (108.0, 32.2), (108.6, 32.1), P],
    # Gansu, Ningxia and Shaanxi against Inner Mongolia, then down the Yellow River between Shaanxi and Shanxi
    "BQ": [B, (99.3, 41.6), (100.6, 40.3), (102.3, 39.2), (103.3, 39.4), (104.0, 38.6), (104.3, 37.4),
           (105.3, 37.6), (105.9, 38.3), (106.4, 39.2), (106.9, 39.2), (107.2, 38.0), (107.8, 37.7), (108.9, 38.3),
           (110.1, 39.2), (111.1, 39.5), (110.6, 38.6), (110.8, 37.5), (110.4, 36.4), (110.5, 35.4), Q],
    # Shaanxi against Henan and Hubei
    "QP": [Q, (110.6, 34.1), (111.0, 33.3), (110.6, 32.8), (110.1, 32.5), P],
    # Chongqing and Guizhou against Hubei and Hunan
    "PT": [P, (110.2, 31.1), (109.7, 30.5), (108.7, 29.9), (109.3, 29.0), (109.2, 28.1), (108.8, 27.1),
           (109.5, 26.4), T],
    # Guizhou and Yunnan against Guangxi
    "TG": [T, (108.5, 25.4), (107.3, 25.5), (106.2, 25.1), (105.0, 24.9), (104.5, 24.6), (105.2, 23.6), G],
    # Hunan against Guangxi and Guangdong
    "TS": [T, (110.3, 26.3), (111.0, 25.9), (111.4, 25.1), (112.0, 24.8), (113.0, 25.1), S],
    # Jiangxi and Fujian against Guangdong
    "SF": [S, (114.8, 24.6), (115.9, 24.6), (116.5, 24.5), F],
    # Jiangxi, Anhui and Shandong against Hunan, Hubei and Henan
    "SR": [S, (113.9, 26.3), (114.0, 27.3), (113.6, 28.0), (114.0, 29.1), (115.0, 29.6), (115.8, 29.8),
           (116.1, 30.1), (115.7, 31.0), (115.5, 31.6), (115.6, 32.5), (115.2, 32.9), (116.6, 33.9), (116.0, 34.6),
           (115.4, 35.0), (115.0, 35.9), R],
    # Henan against Hebei and Shanxi
    "RQ": [R, (114.8, 36.3), (113.7, 36.2), (113.3, 35.4), (112.6, 35.2), (111.5, 34.9), Q],
    # Shandong against Hebei
    "RE": [R, (115.8, 36.8), (116.2, 37.4), (117.0, 37.8), E],
    # Liaoning, Jilin and Heilongjiang against Hebei and Inner Mongolia
    "DC": [D, (119.5, 40.5), (119.2, 41.0), (119.4, 41.5), (120.5, 42.3), (121.5, 42.5), (122.3, 42.7),
           (123.4, 43.1), (123.0, 44.0), (122.5, 44.9), (122.1, 45.3), (123.0, 46.1), (123.5, 46.6), (123.6, 47.6),
           (124.5, 48.6), (125.0, 49.5), (124.8, 50.4), (123.5, 51.0), (122.0, 51.5), (121.4, 52.3), C],
}

HAINAN = [(108.6, 19.2), (109.2, 19.9), (109.7, 20.0), (110.2, 20.1), (110.7, 20.0), (111.0, 19.7), (110.6, 19.0),
          (110.4, 18.6), (110.0, 18.3), (109.5, 18.2), (108.9, 18.4), (108.6, 18.7)]
TAIWAN = [(121.5, 25.3), (122.0, 25.0), (121.8, 24.3), (121.5, 23.4), (121.2, 22.7), (120.9, 21.9), (120.6, 22.3),
          (120.2, 22.6), (120.1, 23.1), (120.2, 23.8), (120.6, 24.5), (121.0, 25.0)]

# The rivers that give the country its shape on any school map: the Yellow River with its great northern
# loop and the Yangtze; drawn inside the areas, thin and light.
YELLOW_RIVER = [(96.2, 34.9), (98.0, 34.7), (99.6, 34.0), (101.6, 33.4), (102.4, 33.9), (101.8, 35.3),
                (103.4, 36.0), (104.6, 36.6), (105.4, 37.5), (106.2, 38.4), (106.8, 39.4), (107.2, 40.4),
                (108.6, 40.8), (110.0, 40.6), (111.2, 40.2), (111.3, 39.2), (110.6, 38.0), (110.5, 36.5),
                (110.3, 34.9), (111.5, 34.8), (113.5, 34.9), (114.8, 35.0), (116.0, 35.9), (117.0, 36.8),
                (118.3, 37.6), (118.9, 37.8)]
YANGTZE = [(91.0, 33.4), (93.5, 33.2), (96.0, 33.0), (97.6, 31.5), (98.8, 29.5), (99.4, 27.4), (100.2, 26.6),
           (101.2, 26.2), (102.3, 26.5), (103.8, 28.3), (104.9, 28.8), (106.5, 29.6), (107.6, 30.0), (109.0, 30.9),
           (110.5, 30.8), (111.7, 30.3), (112.9, 29.8), (114.3, 30.6), (115.6, 29.9), (116.9, 30.8), (118.4, 31.6),
           (119.5, 32.2), (120.6, 31.9), (121.5, 31.6)]

# The seven areas in AreaName order (East, South, North, Middle, NorthWest, NorthEast, SouthWest): the ring of
# chains each is bounded by ("-" walks a chain backwards), its colour, and its islands.
AREAS = [
    ("华东", ["EF", "-SF", "SR", "RE"], "#9FD3B8", [TAIWAN]),
    ("华南", ["SF", "FG", "-TG", "TS"], "#F4D27A", [HAINAN]),
    ("华北", ["BC", "-DC", "DE", "-RE", "RQ", "-BQ"], "#A9CBD9", []),
    ("华中", ["-RQ", "-SR", "-TS", "-PT", "-QP"], "#F2B9A0", []),
    ("西北", ["AB", "BQ", "QP", "-AP"], "#E9C98F", []),
    ("东北", ["CD", "DC"], "#B9B3DE", []),
    ("西南", ["PT", "TG", "GA", "AP"], "#C3D99A", []),
]

# Where each area's pin stands (longitude, latitude): on land well inside the area and clear of the other
# pins; the map window's area buttons are placed on these points.
PINS = [(118.8, 27.7), (110.6, 23.6), (113.6, 41.8), (112.7, 32.9), (89.0, 41.5), (126.8, 46.0), (96.0, 30.5)]

WIDTH, HEIGHT, MARGIN = 640, 520, 14


def albers(lon, lat, lon0=105.0, lat0=35.0, lat1=25.0, lat2=47.0):
    p1, p2, p0, phi = (math.radians(v) for v in (lat1, lat2, lat0, lat))
    n = (math.sin(p1) + math.sin(p2)) / 2
    c = math.cos(p1) ** 2 + 2 * n * math.sin(p1)
    rho = math.sqrt(c - 2 * n * math.sin(phi)) / n
    rho0 = math.sqrt(c - 2 * n * math.sin(p0)) / n
    theta = n * math.radians(lon - lon0)
    return rho * math.sin(theta), rho0 - rho * math.cos(theta)


def chain(name):
    if name.startswith("-"):
        return list(reversed(chain(name[1:])))
    return OUTER.get(name) or INNER[name]


def ring(chains):
    points = []
    for name in chains:
        c = chain(name)
        if points:
            assert points[-1] == c[0], f"{name} does not continue the ring at {points[-1]}"
            c = c[1:]
        points += c
    assert points[0] == points[-1], f"ring {chains} is not closed"
    return points[:-1]


def outline():
    return ring(["AB", "BC", "CD", "DE", "EF", "FG", "GA"])


class Frame:
    """Fits the projected country into the picture, north up, keeping the proportions."""

    def __init__(self):
        xs, ys = zip(*(albers(*p) for p in outline() + HAINAN + TAIWAN))
        self.x0, self.y1 = min(xs), max(ys)
        self.scale = min((WIDTH - 2 * MARGIN) / (max(xs) - min(xs)), (HEIGHT - 2 * MARGIN - 8) / (max(ys) - min(ys)))
        self.dx = (WIDTH - self.scale * (max(xs) - min(xs))) / 2
        self.dy = (HEIGHT - 8 - self.scale * (max(ys) - min(ys))) / 2

    def __call__(self, lon, lat):
        x, y = albers(lon, lat)
        return self.dx + (x - self.x0) * self.scale, self.dy + (self.y1 - y) * self.scale


def d_of(points, frame, closed=True):
    xy = [frame(*p) for p in points]
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in xy)
    return d + (" Z" if closed else "")


def inside(point, polygon):
    x, y = point
    hit = False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def pin_points():
    """Each area's pin in picture coordinates, AreaName order."""
    frame = Frame()
    for (name, chains, _, _), pin in zip(AREAS, PINS):
        assert inside(pin, ring(chains)), f"the pin of {name} is outside the area"
    return [frame(*p) for p in PINS]


# The map window shows the picture at 600 x 488 from (60, 16), and an area button's pin tip is 74 right of and
# 112 below the button's corner.
MAP_AT, MAP_SCALE, PIN_TIP = (60, 16), 600 / WIDTH, (74, 112)


def button_positions():
    """The xy of each area button in the map window, AreaName order."""
    return [(round(MAP_AT[0] + x * MAP_SCALE - PIN_TIP[0]), round(MAP_AT[1] + y * MAP_SCALE - PIN_TIP[1]))
            for x, y in pin_points()]


def china_svg():
    frame = Frame()
    land = [outline(), HAINAN, TAIWAN]
    shadow = "".join(f'<path d="{d_of(r, frame)}"/>' for r in land)
    areas = ""
    for name, chains, colour, islands in AREAS:
        d = " ".join(d_of(r, frame) for r in [ring(chains)] + islands)
        areas += f'<path d="{d}" fill="{colour}"/>'
    coast = "".join(f'<path d="{d_of(r, frame)}"/>' for r in land)
    rivers = "".join(f'<path d="{d_of(r, frame, False)}"/>' for r in (YELLOW_RIVER, YANGTZE))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
            f'viewBox="0 0 {WIDTH} {HEIGHT}">\n'
            f'<g transform="translate(0 7)" fill="#3A2A14" fill-opacity="0.16" stroke="#3A2A14" stroke-opacity="0.16" '
            f'stroke-width="6" stroke-linejoin="round">{shadow}</g>\n'
            f'<g stroke="#FFFFFF" stroke-width="3" stroke-linejoin="round">{areas}</g>\n'
            f'<g fill="none" stroke="#7FB8D6" stroke-width="2" stroke-linejoin="round" stroke-linecap="round" '
            f'stroke-opacity="0.85">{rivers}</g>\n'
            f'<g fill="none" stroke="#5C6F7B" stroke-width="2" stroke-linejoin="round" stroke-opacity="0.55">{coast}</g>\n'
            f'</svg>\n')


if __name__ == "__main__":
    for (name, *_), (x, y) in zip(AREAS, button_positions()):
        print(f"{name}: xy=\"{x},{y}\"")
