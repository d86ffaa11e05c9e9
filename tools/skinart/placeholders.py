#!/usr/bin/env python3
"""Draws the skin's stand-in artwork into skin/: every image the layouts name,
at the size the layouts place it, so the windows can be built and looked at
before the finished artwork exists. Pure Python (zlib only): shapes are
signed-distance fields with one-pixel anti-aliased edges.

    tools/skinart/placeholders.py [skin folder]

The one JPEG (title/bk.jpg) is written as PNG bytes first and converted with
ImageMagick when it is on the PATH; the file is committed, so nothing here
runs at build time."""
import math, os, shutil, struct, subprocess, sys, zlib

def png_bytes(w, h, px):
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            r, g, b, a = px[y * w + x]
            raw += bytes((int(r), int(g), int(b), int(a)))
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))

class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [(0.0, 0.0, 0.0, 0.0)] * (w * h)

    def fill(self, sdf, color, box=None):
        """Blends `color` (r, g, b, a or a function of x, y giving one) over
        the pixels inside `sdf` (negative inside), edges anti-aliased."""
        x0, y0, x1, y1 = box or (0, 0, self.w, self.h)
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                cov = min(1.0, max(0.0, 0.5 - sdf(x + 0.5, y + 0.5)))
                if cov <= 0:
                    continue
                r, g, b, a = color(x, y) if callable(color) else color
                a = a / 255.0 * cov
                dr, dg, db, da = self.px[y * self.w + x]
                da_n = a + da * (1 - a)
                if da_n <= 0:
                    continue
                mix = lambda s, d: (s * a + d * da * (1 - a)) / da_n
                self.px[y * self.w + x] = (mix(r, dr), mix(g, dg), mix(b, db), da_n)

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        data = [(r, g, b, a * 255) for r, g, b, a in self.px]
        with open(path, "wb") as f:
            f.write(png_bytes(self.w, self.h, data))

def rounded_rect(l, t, r, b, rad):
    cx, cy, hx, hy = (l + r) / 2, (t + b) / 2, (r - l) / 2 - rad, (b - t) / 2 - rad
    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - rad
    return d

def ring(sdf, width):
    return lambda x, y: abs(sdf(x, y) + width / 2) - width / 2

def circle(cx, cy, rad):
    return lambda x, y: math.hypot(x - cx, y - cy) - rad

def segment(ax, ay, bx, by, width):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - width / 2
    return d

def union(*fields):
    return lambda x, y: min(f(x, y) for f in fields)

def vertical(top, bottom, t0, t1):
    def color(x, y):
        f = min(1.0, max(0.0, (y - t0) / max(1, t1 - t0)))
        return tuple(top[i] + (bottom[i] - top[i]) * f for i in range(4))
    return color

NIGHT, DEEP, GOLD, GOLD_HI, CREAM = (18, 32, 64, 255), (8, 14, 30, 255), (201, 162, 84, 255), (246, 214, 140, 255), (250, 244, 228, 255)
STATES = {"nor": 0.0, "hot": 0.35, "down": -0.25, "normal": 0.0, "over": 0.35}

def shade(c, k):
    return tuple(min(255, max(0, c[i] + (255 - c[i]) * k if k > 0 else c[i] * (1 + k))) for i in range(3)) + (c[3],)

def login_background(path):
    c = Canvas(996, 681)
    panel = rounded_rect(40, 60, 956, 641, 26)
    c.fill(lambda x, y: panel(x, y) - 14, (0, 0, 0, 70))                     # soft drop shadow
    c.fill(panel, vertical((40, 66, 120, 255), DEEP, 60, 641))
    for i in range(7):                                                     # faint stars
        c.fill(circle(120 + i * 131 % 760, 90 + (i * 53) % 60, 1.4), (255, 255, 255, 150))
    c.fill(ring(panel, 3), GOLD)
    c.fill(rounded_rect(286, 168, 810, 496, 6), (255, 255, 255, 255))        # where the login page sits
    c.fill(ring(rounded_rect(283, 165, 813, 499, 8), 3), GOLD_HI)
    c.fill(rounded_rect(280, 120, 830, 180, 12), (0, 0, 0, 60))              # button shelf
    c.save(path)

def portal_button(path, state):
    c = Canvas(130, 43)
    k = STATES[state]
    body = rounded_rect(2, 2, 128, 41, 9)
    c.fill(body, vertical(shade((70, 104, 170, 255), k), shade((22, 40, 86, 255), k), 2, 41))
    c.fill(ring(body, 2), shade(GOLD, k))
    c.fill(rounded_rect(40, 19, 90, 24, 2), shade(CREAM, k))                 # stands for the caption
    c.save(path)

def round_button(path, size, glyph, state):
    c = Canvas(size, size)
    k = STATES[state]
    m = size / 2
    c.fill(circle(m, m, m - 1.5), vertical(shade((60, 90, 150, 255), k), shade((16, 28, 62, 255), k), 0, size))
    c.fill(ring(circle(m, m, m - 1.5), 1.5), shade(GOLD, k))
    c.fill(glyph(size), CREAM)
    c.save(path)

def minus(size):
    return segment(size * 0.3, size * 0.55, size * 0.7, size * 0.55, 2.4)

def cross(size):
    a, b = size * 0.33, size * 0.67
    return union(segment(a, a, b, b, 2.4), segment(a, b, b, a, 2.4))

def title_icon(path, glyph, state, w=28, h=28):
    c = Canvas(w, h)
    k = STATES[state]
    if state != "nor":
        c.fill(rounded_rect(1, 1, w - 1, h - 1, 5), shade((255, 255, 255, 40 if k > 0 else 70), 0) if k > 0 else (0, 0, 0, 60))
    c.fill(glyph(w, h), shade(GOLD_HI if k > 0 else GOLD, k))
    c.save(path)

ICONS = {
    "cz": lambda w, h: ring(circle(w / 2, h / 2, 8), 2.5),                                   # a coin
    "gw": lambda w, h: union(segment(7, 14, 14, 7, 2.5), segment(14, 7, 21, 14, 2.5),
                             ring(rounded_rect(9, 13, 19, 22, 1), 2.2)),                      # a house
    "lt": lambda w, h: union(ring(rounded_rect(5, 7, 23, 19, 4), 2.2), segment(9, 19, 8, 23, 2.2)),  # a speech bubble
    "kf": lambda w, h: union(ring(circle(14, 14, 8), 2.2), rounded_rect(4, 12, 8, 19, 1.5),
                             rounded_rect(20, 12, 24, 19, 1.5)),                             # a headset
    "set": lambda w, h: union(ring(circle(14, 14, 4.5), 2.2),
                              *[segment(14 + 6.5 * math.cos(a), 14 + 6.5 * math.sin(a),
                                        14 + 9.5 * math.cos(a), 14 + 9.5 * math.sin(a), 3)
                                for a in [i * math.pi / 4 for i in range(8)]]),             # a gear
    "hide": lambda w, h: union(segment(8, 19, 21, 19, 2.2), segment(14.5, 7, 14.5, 15, 2.2),
                               segment(11, 12, 14.5, 15.5, 2.2), segment(18, 12, 14.5, 15.5, 2.2)),
    "min": lambda w, h: segment(9, 15, 20, 15, 2.2),
    "max": lambda w, h: ring(rounded_rect(9, 8, 20, 19, 1), 2),
    "restore": lambda w, h: union(ring(rounded_rect(8, 11, 17, 20, 1), 2), segment(12, 8, 21, 8, 2), segment(21, 8, 21, 16, 2)),
    "close": lambda w, h: union(segment(10, 9, 19, 18, 2.2), segment(10, 18, 19, 9, 2.2)),
}

def title_background(path):
    c = Canvas(64, 34)
    c.fill(lambda x, y: -1, vertical((38, 58, 104, 255), (16, 26, 54, 255), 0, 34))
    c.fill(lambda x, y: abs(y - 33.5) - 0.5, GOLD)
    png = path[:-4] + ".png"
    c.save(png)
    if shutil.which("convert"):
        subprocess.run(["convert", png, "-quality", "92", path], check=True)
        os.remove(png)
    else:
        sys.exit("ImageMagick's convert is needed to write " + path)

def logo(path):
    c = Canvas(28, 28)
    c.fill(circle(14, 14, 12.5), vertical(GOLD_HI, GOLD, 2, 26))
    c.fill(union(segment(8, 8, 14, 21, 3), segment(14, 21, 20, 8, 3)), NIGHT)  # a "V"
    c.save(path)

def main():
    skin = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "skin")
    login_background(os.path.join(skin, "bk.png"))
    for stem in ("gw", "zh", "kf", "wj"):
        for state in ("nor", "hot"):
            portal_button(os.path.join(skin, f"btn_{stem}_{state}.png"), state)
    for state in ("normal", "over"):
        round_button(os.path.join(skin, f"min_{state}.png"), 32, minus, state)
        round_button(os.path.join(skin, f"close_{state}.png"), 35, cross, state)
    title = os.path.join(skin, "title")
    title_background(os.path.join(title, "bk.jpg"))
    logo(os.path.join(title, "logo.png"))
    for stem in ("cz", "gw", "lt", "kf", "set"):
        for state in ("nor", "hot", "down"):
            title_icon(os.path.join(title, f"btn_{stem}_{state}.png"), ICONS[stem], state)
    for stem in ("hide", "min", "max", "restore", "close"):
        for state in ("nor", "hot", "down"):
            title_icon(os.path.join(title, f"btn_{stem}_{state}.png"), ICONS[stem], state, 29, 28)

main()
