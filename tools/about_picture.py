#!/usr/bin/env python3
"""Render the picture shown in the About dialog.

Draws a dark close-up of a circuit board: green-black solder mask with
traces at 0/45/90 degrees, copper pads and vias, two chip packages and a
few small components, lit by three soft coloured lights (blue, magenta, amber),
with vignette, grain and a slight blur so it reads like a photograph.
The output is a binary PPM (P6), 168 x 100, written to the path given as
the first argument or to stdout.  The random seed is fixed, so every run
produces the same image.

Regenerate the committed JPEG with:

    python3 tools/about_picture.py /tmp/about.ppm && \\
        cjpeg -quality 90 -baseline -optimize /tmp/about.ppm > resources/about.jpg
"""

import math
import random
import sys

W, H = 168, 100          # output size
S = 3                    # supersampling factor
SW, SH = W * S, H * S
SEED = 20240611

rng = random.Random(SEED)

# ---------------------------------------------------------------- surfaces
# Each hi-res sample holds a base colour (linear RGB), a gloss factor
# (how strongly it mirrors the lights) and a metal flag (metal tints the
# reflection with its own colour).
albedo = [[0.0, 0.0, 0.0] for _ in range(SW * SH)]
gloss = [0.0] * (SW * SH)
metal = [0.0] * (SW * SH)
height = [0.0] * (SW * SH)   # raised features catch light along their edges

MASK = (0.012, 0.045, 0.022)
MASK_COPPER = (0.040, 0.135, 0.055)   # solder mask over a trace
COPPER = (0.80, 0.52, 0.24)
GOLD = (0.85, 0.66, 0.30)
TIN = (0.62, 0.63, 0.64)
EPOXY = (0.012, 0.012, 0.014)
HOLE = (0.002, 0.002, 0.002)


def put(i, col, g, m, h):
    albedo[i] = list(col)
    gloss[i] = g
    metal[i] = m
    height[i] = h


def fill(test, x0, y0, x1, y1, col, g, m, h=0.0):
    """Paint every hi-res sample inside the box for which test(x, y) holds.
    Coordinates are in output pixels."""
    ix0 = max(0, int(x0 * S) - 1)
    iy0 = max(0, int(y0 * S) - 1)
    ix1 = min(SW, int(x1 * S) + 2)
    iy1 = min(SH, int(y1 * S) + 2)
    for iy in range(iy0, iy1):
        y = (iy + 0.5) / S
        base = iy * SW
        for ix in range(ix0, ix1):
            x = (ix + 0.5) / S
            if test(x, y):
                put(base + ix, col, g, m, h)


def rect(x0, y0, x1, y1, col, g, m, h=0.0):
    fill(lambda x, y: x0 <= x < x1 and y0 <= y < y1, x0, y0, x1, y1, col, g, m, h)


def disc(cx, cy, r, col, g, m, h=0.0):
    r2 = r * r
    fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r2,
         cx - r, cy - r, cx + r, cy + r, col, g, m, h)


def line(ax, ay, bx, by, w, col, g, m, h=0.0):
    dx, dy = bx - ax, by - ay
    l2 = dx * dx + dy * dy or 1e-9
    hw2 = (w / 2) ** 2

    def test(x, y):
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / l2))
        qx, qy = ax + t * dx - x, ay + t * dy - y
        return qx * qx + qy * qy <= hw2
    fill(test, min(ax, bx) - w, min(ay, by) - w, max(ax, bx) + w, max(ay, by) + w,
         col, g, m, h)


# board: solder mask with a faint glass-weave texture
for iy in range(SH):
    for ix in range(SW):
        x, y = ix / S, iy / S
        weave = 0.85 + 0.15 * (math.sin(x * 1.9) * math.sin(y * 1.9))
        n = 0.9 + 0.2 * rng.random()
        put(iy * SW + ix, tuple(c * weave * n for c in MASK), 1.0, 0.0, 0.0)

# chip footprints (keep traces from starting inside them)
QFP = (96.0, 22.0, 134.0, 60.0)       # big square package
SOIC = (22.0, 58.0, 50.0, 72.0)       # small eight-lead package


def route(x, y, heading, steps):
    """Random walk at multiples of 45 degrees; returns the polyline."""
    pts = [(x, y)]
    for _ in range(steps):
        length = rng.uniform(6, 22)
        a = math.radians(heading)
        x += math.cos(a) * length
        y += math.sin(a) * length
        pts.append((x, y))
        turn = rng.choice((-45, 45, 0, -45, 45))
        heading = (heading + turn) % 360
    return pts


traces = []
# buses fanning out of the big package
for k in range(7):
    y = QFP[1] + 4 + k * 4.6
    traces.append(route(QFP[0] - 2, y, 180, 3))
for k in range(7):
    x = QFP[0] + 4 + k * 4.6
    traces.append(route(x, QFP[3] + 2, 90, 2))
for k in range(5):
    y = QFP[1] + 6 + k * 6
    traces.append(route(QFP[2] + 2, y, 0, 2))
for k in range(4):
    x = SOIC[0] + 4 + k * 6.5
    traces.append(route(x, SOIC[1] - 2, 270, 3))
for _ in range(8):
    traces.append(route(rng.uniform(0, W), rng.uniform(0, H), rng.choice((0, 90, 180, 270)), 3))

vias = []
for pts in traces:
    w = rng.choice((0.9, 0.9, 1.2, 1.8))
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        line(ax, ay, bx, by, w, MASK_COPPER, 1.0, 0.0, 0.15)
    vias.append(pts[-1])

# a ground pour with a chamfered corner, and the exposed edge pads on it
fill(lambda x, y: y >= 86 and x < min(70.0, 64.0 + (y - 86)),
     0, 86, 70, 100, MASK_COPPER, 1.0, 0.0, 0.1)
for k in range(6):
    rect(4 + k * 10, 90, 10 + k * 10, 96, GOLD, 1.0, 1.0, 0.3)

for (vx, vy) in vias:
    disc(vx, vy, 1.3, COPPER, 0.9, 1.0, 0.3)
    disc(vx, vy, 0.55, HOLE, 0.0, 0.0, -0.2)
for _ in range(14):
    vx, vy = rng.uniform(4, W - 4), rng.uniform(4, H - 4)
    disc(vx, vy, 1.1, COPPER, 0.9, 1.0, 0.3)
    disc(vx, vy, 0.5, HOLE, 0.0, 0.0, -0.2)

# big package: leads on four sides, epoxy body, pin-one dimple
x0, y0, x1, y1 = QFP
for k in range(8):
    p = 3.5 + k * 4.3
    rect(x0 - 3.5, y0 + p, x0 + 1, y0 + p + 1.8, TIN, 1.0, 1.0, 0.5)
    rect(x1 - 1, y0 + p, x1 + 3.5, y0 + p + 1.8, TIN, 1.0, 1.0, 0.5)
    rect(x0 + p, y0 - 3.5, x0 + p + 1.8, y0 + 1, TIN, 1.0, 1.0, 0.5)
    rect(x0 + p, y1 - 1, x0 + p + 1.8, y1 + 3.5, TIN, 1.0, 1.0, 0.5)
rect(x0, y0, x1, y1, EPOXY, 0.35, 0.0, 1.0)
disc(x0 + 5, y0 + 5, 1.8, (0.006, 0.006, 0.007), 0.1, 0.0, 0.9)
for k in range(3):      # faint laser marking
    rect(x0 + 9, y0 + 14 + k * 4, x0 + 9 + (22, 16, 19)[k], y0 + 15.4 + k * 4,
         (0.05, 0.05, 0.055), 0.2, 0.0, 1.0)

# small package
x0, y0, x1, y1 = SOIC
for k in range(4):
    p = 3 + k * 6.8
    rect(x0 + p, y0 - 3, x0 + p + 2.2, y0 + 1, TIN, 1.0, 1.0, 0.5)
    rect(x0 + p, y1 - 1, x0 + p + 2.2, y1 + 3, TIN, 1.0, 1.0, 0.5)
rect(x0, y0, x1, y1, EPOXY, 0.35, 0.0, 1.0)
disc(x0 + 3, y0 + 3.5, 1.2, (0.006, 0.006, 0.007), 0.1, 0.0, 0.9)

# passives: resistors and capacitors with tinned ends
def passive(cx, cy, vertical, body):
    lw, lh = (2.4, 5.0) if vertical else (5.0, 2.4)
    x0, y0 = cx - lw / 2, cy - lh / 2
    rect(x0, y0, x0 + lw, y0 + lh, body, 0.5, 0.0, 0.6)
    if vertical:
        rect(x0, y0, x0 + lw, y0 + 1.2, TIN, 1.0, 1.0, 0.6)
        rect(x0, y0 + lh - 1.2, x0 + lw, y0 + lh, TIN, 1.0, 1.0, 0.6)
    else:
        rect(x0, y0, x0 + 1.2, y0 + lh, TIN, 1.0, 1.0, 0.6)
        rect(x0 + lw - 1.2, y0, x0 + lw, y0 + lh, TIN, 1.0, 1.0, 0.6)


for cx, cy, v, body in [
        (64, 30, False, (0.02, 0.02, 0.02)), (64, 36, False, (0.02, 0.02, 0.02)),
        (70, 48, True, (0.30, 0.20, 0.10)), (76, 48, True, (0.30, 0.20, 0.10)),
        (146, 72, False, (0.30, 0.20, 0.10)), (146, 78, False, (0.02, 0.02, 0.02)),
        (12, 40, True, (0.30, 0.20, 0.10)), (58, 66, False, (0.02, 0.02, 0.02)),
        (88, 78, True, (0.02, 0.02, 0.02)), (158, 20, True, (0.30, 0.20, 0.10))]:
    passive(cx, cy, v, body)

# a crystal can
line(150, 44, 160, 44, 7.0, TIN, 1.0, 1.0, 0.9)

# ---------------------------------------------------------------- lighting
LIGHTS = [  # x, y, broad radius, colour, strength
    (16.0, 16.0, 46.0, (0.16, 0.36, 1.00), 1.8),
    (158.0, 26.0, 44.0, (1.00, 0.10, 0.55), 1.5),
    (92.0, 108.0, 42.0, (1.00, 0.52, 0.10), 1.4),
]
AMBIENT = 0.035


def light_at(x, y, tight):
    r = g = b = 0.0
    for lx, ly, rad, col, k in LIGHTS:
        rr = rad * (0.45 if tight else 1.0)
        f = k * math.exp(-((x - lx) ** 2 + (y - ly) ** 2) / (2 * rr * rr))
        r += col[0] * f
        g += col[1] * f
        b += col[2] * f
    return r, g, b


img = [[0.0, 0.0, 0.0] for _ in range(W * H)]
for oy in range(H):
    for ox in range(W):
        acc = [0.0, 0.0, 0.0]
        for sy in range(S):
            iy = oy * S + sy
            for sx in range(S):
                ix = ox * S + sx
                i = iy * SW + ix
                x, y = (ix + 0.5) / S, (iy + 0.5) / S
                al = albedo[i]
                dr, dg, db = light_at(x, y, False)
                sr, sg, sb = light_at(x, y, True)
                # edge catch-light from height differences
                hx = height[i] - height[i - 1] if ix > 0 else 0.0
                hy = height[i] - height[i - SW] if iy > 0 else 0.0
                rim = max(0.0, -(hx * 0.6 + hy * 0.8)) * 0.9
                m = metal[i]
                gl = gloss[i]
                shine = gl * (0.22 + 1.7 * m)
                for c, (d, s_) in enumerate(((dr, sr), (dg, sg), (db, sb))):
                    v = al[c] * (AMBIENT + d * (1.5 - 0.9 * m))
                    tint = al[c] * 1.2 if m else 1.0
                    v += shine * s_ * tint
                    v += rim * s_ * (al[c] + 0.3)
                    acc[c] += v
        img[oy * W + ox] = [a / (S * S) for a in acc]

# sparkles on metal where a light hits it head-on
for _ in range(40):
    ox, oy = rng.randrange(W), rng.randrange(H)
    i = (oy * S + 1) * SW + ox * S + 1
    if metal[i] > 0.5:
        r, g, b = light_at(ox, oy, True)
        p = img[oy * W + ox]
        for c, v in enumerate((r, g, b)):
            p[c] += v * 0.8

# ---------------------------------------------------------------- camera
def blur(src, radius_at):
    """Small separable blur whose radius depends on the row (shallow focus)."""
    def kernel(r):
        if r < 0.05:
            return [1.0]
        n = int(math.ceil(r * 2.5))
        k = [math.exp(-(t * t) / (2 * r * r)) for t in range(-n, n + 1)]
        s = sum(k)
        return [v / s for v in k]
    tmp = [None] * (W * H)
    for y in range(H):
        k = kernel(radius_at(y))
        n = len(k) // 2
        for x in range(W):
            acc = [0.0, 0.0, 0.0]
            for t, kv in enumerate(k):
                xx = min(W - 1, max(0, x + t - n))
                p = src[y * W + xx]
                acc[0] += p[0] * kv
                acc[1] += p[1] * kv
                acc[2] += p[2] * kv
            tmp[y * W + x] = acc
    out = [None] * (W * H)
    for y in range(H):
        k = kernel(radius_at(y))
        n = len(k) // 2
        for x in range(W):
            acc = [0.0, 0.0, 0.0]
            for t, kv in enumerate(k):
                yy = min(H - 1, max(0, y + t - n))
                p = tmp[yy * W + x]
                acc[0] += p[0] * kv
                acc[1] += p[1] * kv
                acc[2] += p[2] * kv
            out[y * W + x] = acc
    return out


# in focus around the middle rows, softer towards top and bottom
img = blur(img, lambda y: 0.33 + 1.1 * (abs(y - 46.0) / 54.0) ** 2)

# a little bloom around the brightest spots
bright = [[max(0.0, c - 0.6) for c in p] for p in img]
bright = blur(bright, lambda y: 3.0)
img = [[c + 0.3 * b for c, b in zip(p, q)] for p, q in zip(img, bright)]

EXPOSURE = 1.25


def to_srgb(v):
    v = 1.0 - math.exp(-v * EXPOSURE)          # soft shoulder
    if v <= 0.0031308:
        return 12.92 * v
    return 1.055 * v ** (1 / 2.4) - 0.055


out = bytearray()
for y in range(H):
    for x in range(W):
        p = img[y * W + x]
        dx, dy = (x - W / 2) / (W / 2), (y - H / 2) / (H / 2)
        vig = 1.0 - 0.38 * (dx * dx * 0.8 + dy * dy) ** 1.2
        grain = rng.gauss(0.0, 0.018)
        for c in range(3):
            v = to_srgb(max(0.0, p[c] * vig)) + grain + rng.gauss(0.0, 0.006)
            out.append(max(0, min(255, int(round(v * 255)))))

header = b'P6\n%d %d\n255\n' % (W, H)
if len(sys.argv) > 1 and sys.argv[1] != '-':
    with open(sys.argv[1], 'wb') as f:
        f.write(header + out)
else:
    sys.stdout.buffer.write(header + out)
