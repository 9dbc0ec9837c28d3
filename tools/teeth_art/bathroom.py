"""Nutmeg's bathroom: pale tiles, a Lavender stripe, a round mirror and a
towel, a counter along the bottom. Drawn in the design frame's coordinates
and bleeding 233 px left and right and 135 px up and down."""

from paint import PLUM, WHITE, circle, detail, document, ellipse, part, path, rect, shape_of

X0, Y0, W, H = -233, -135, 1800, 1020


def background():
    body = [rect(X0, Y0, W, H, 0, fill="#D4F1FC")]
    # tiles over the whole wall
    for x in range(-200, 1600, 120):
        body.append(detail(f"M{x} {Y0} L{x} 610", 4, "#B5E3F5"))
    for y in range(-100, 610, 120):
        body.append(detail(f"M{X0} {y} L{X0 + W} {y}", 4, "#B5E3F5"))
    body.append(rect(X0 - 10, 420, W + 20, 34, 0, fill="#D4C4FA", stroke=PLUM, stroke_width=6))
    # a round mirror high on the left, a towel on a rail at the right
    body.append(part(shape_of("circle", cx=60, cy=170, r=120), "lavender", (20, 120), outline=8, k=0.97))
    body.append(circle(60, 170, 96, fill="#EAF7FD", stroke=PLUM, stroke_width=5))
    body.append(detail("M14 150 Q30 110 70 100", 10, WHITE))
    body.append(detail("M22 196 Q26 180 34 172", 8, WHITE))
    body.append(rect(1180, 96, 280, 18, 9, fill="#D3E6F5", stroke=PLUM, stroke_width=5))
    body.append(part(shape_of("path", d="M1210 104 L1430 104 L1420 340 Q1418 356 1402 356 L1238 356 "
                                        "Q1222 356 1220 340 Z"), "pink", (1240, 120), outline=6, k=0.95))
    for y in (300, 320):
        body.append(detail(f"M1226 {y} L1414 {y}", 6, "#FFB5D8"))
    # bubbles drifting on the wall
    for cx, cy, r in ((-140, 330, 30), (-60, 60, 18), (1480, 420, 26), (1530, 200, 20), (270, 40, 16),
                      (1080, 30, 22), (1400, -60, 16)):
        body.append(circle(cx, cy, r, fill="#EAF7FD", stroke="#9ED3FA", stroke_width=5))
        body.append(ellipse(cx - r * 0.35, cy - r * 0.35, r * 0.28, r * 0.16, rot=-35, fill=WHITE))
    # the counter along the bottom
    body.append(part(shape_of("rect", x=X0 - 10, y=600, width=W + 20, height=310, rx=0), "teal", (0, 610),
                     outline=8, k=1))
    body.append(rect(X0 - 10, 600, W + 20, 40, 0, fill="#8FE6DC", stroke=PLUM, stroke_width=6))
    for x in range(-160, 1600, 240):
        body.append(rect(x, 680, 180, 150, 26, fill="#1E9E95", opacity="0.5"))
        body.append(circle(x + 90, 755, 10, fill="#FFF3DC", stroke=PLUM, stroke_width=4))
    # a duck on the counter at the far right and a soap bar at the far left
    body.append(part(shape_of("path", d="M1440 600 Q1420 560 1450 540 Q1440 500 1480 496 Q1520 496 1516 536 "
                                        "L1556 540 Q1560 600 1500 600 Z"), "sun", (1450, 520), outline=6))
    body.append(path("M1516 520 L1540 526 L1516 534 Z", fill="#FF8A3D", stroke=PLUM, stroke_width=4,
                     stroke_linejoin="round"))
    body.append(ellipse(1492, 516, 5, 7, fill=PLUM))
    body.append(part(shape_of("rect", x=-190, y=560, width=120, height=44, rx=20), "lavender", (-180, 566), outline=6))
    return document(W, H, "\n  ".join(body)).replace(f'viewBox="0 0 {W} {H}"', f'viewBox="{X0} {Y0} {W} {H}"')


PICTURES = {"background.svg": background}
