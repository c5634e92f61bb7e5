# SPDX-FileCopyrightText: 2026 QX917 Tools
# SPDX-License-Identifier: MIT
"""The arrow buttons' two looks on the Windows program: the classic drawing (no visual style)
and the visual style's "Spin" parts (Wine's "Light" style switched on in the prefix). Each
look is shot to <out>/classic.png and <out>/themed.png; the themed arrows must differ from the
classic ones, both looks must show a held arrow pressed, and the arrows must still step."""

import os
import struct
import sys
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import win32_session as w  # noqa: E402
from test_spin_fields import arrow_point  # noqa: E402


def save_png(path, width, height, pixels):
    rows = b"".join(b"\0" + bytes(v for p in pixels[y * width:(y + 1) * width] for v in p)
                    for y in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(rows)))
        out.write(chunk(b"IEND", b""))


def arrows_pixels(session, state, name):
    return session.pixels(*w.rect(state[f"c.{name}.arrows.screen"]))


def differing(first, second):
    return sum(1 for a, b in zip(first, second) if a != b)


def shoot(session, checks, look, out):
    """Screenshot of the window, the arrows' pixels at rest and held, and stepping."""
    state = session.start()
    x, y = (int(v) for v in state["main.client.screen"].split(","))
    width, height = (int(v) for v in state["main.client"].split("x"))
    # The pointer away from every arrow, so that none is drawn hot.
    session.mouse(x + width - 5, y + height - 5)
    state = session.inspect(settle=0.3)
    save_png(os.path.join(out, f"{look}.png"), width, height,
             session.pixels(x, y, width, height))
    at_rest = arrows_pixels(session, state, "EditPulsdiv")

    up_x, up_y = arrow_point(state, "EditPulsdiv", "up")
    session.mouse(up_x, up_y, "mousedown", "1")
    time.sleep(0.15)  # before the 400 ms threshold: nothing has stepped yet
    held = arrows_pixels(session, state, "EditPulsdiv")
    session.mouse(up_x - 60, up_y, "mouseup", "1")
    upper = len(at_rest) // 2
    checks.true("a held arrow is drawn pressed", differing(at_rest[:upper], held[:upper]) > 0,
                "no pixel of the upper arrow changed")

    session.mouse(up_x, up_y, "click", "1")
    state = session.inspect(until={"c.EditPulsdiv.text": "1"}, settle=0.2)
    checks.equal("the up arrow steps", "1", state.get("c.EditPulsdiv.text"))
    down_x, down_y = arrow_point(state, "EditPulsdiv", "down")
    session.mouse(down_x, down_y, "click", "1")
    session.mouse(down_x, down_y, "click", "1")
    state = session.inspect(until={"c.EditPulsdiv.text": "0"}, settle=0.2)
    checks.equal("the down arrow steps, and stops at 0", "0", state.get("c.EditPulsdiv.text"))
    checks.equal("exit status after Alt+F4", 0, session.close())
    return at_rest


def main():
    parser = w.argument_parser(__doc__)
    parser.add_argument("--out", required=True, help="folder for the screenshots")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    checks = w.Checks()
    arrows = {}
    for look in ("classic", "themed"):
        checks.context = look
        session = w.Session(args, themed=look == "themed")
        try:
            arrows[look] = shoot(session, checks, look, args.out)
        except Exception as error:
            checks.true("ran to its end", False, session.describe_failure(error))
        finally:
            session.end()
    if len(arrows) == 2:
        checks.context = "classic against themed"
        changed = differing(arrows["classic"], arrows["themed"])
        total = len(arrows["classic"])
        checks.true("the themed arrows are not the classic drawing", changed >= total // 10,
                    f"{changed} of {total} pixels differ")
        print(f"themed arrows: {changed} of {total} pixels differ from the classic ones")
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
