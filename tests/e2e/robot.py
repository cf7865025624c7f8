#!/usr/bin/python3
"""The robot player's eyes: reads the game's window from screenshots of the X
server and compares it with the picture files, as a person comparing the board
with the picture would.

Every command polls the screen until what it waits for shows up or its time
runs out; on a timeout it saves the last screenshot and says what it saw.
Input is not sent from here: robot_e2e.sh moves the mouse with xdotool.
"""
import argparse
import os
import struct
import subprocess
import sys
import time

import numpy as np
from PIL import Image

# The board on the window, and the window at (0, 0) of the root (no window manager).
BOARD_X, BOARD_Y, BOARD_W, BOARD_H = 40, 30, 720, 540
WIN_W, WIN_H = 800, 600
# The blinking prompt of the click waits: left out of every comparison.
PROMPT = (300, 280, 200, 25)
# Thumbnail slots of the sheet as it is shown (the sheet is copied to the window at (21, 30)).
THUMB_X, THUMB_Y, THUMB_W, THUMB_H = 26, 82, 91, 67
# Mean absolute difference (0..255 per channel) below which two images are taken as the
# same picture, and the least gap between the best and second-best tile for a cell.
SAME = 14.0
MARGIN = 10.0


def capture():
    """The root window as an H x W x 3 array of 8-bit RGB, read from xwd's output."""
    raw = subprocess.run(["xwd", "-root", "-silent"], check=True, stdout=subprocess.PIPE).stdout
    fields = struct.unpack(">25I", raw[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bpp, bytes_per_line = fields[7], fields[11], fields[12]
    masks, ncolors = fields[14:17], fields[19]
    size = bpp // 8
    if bpp not in (24, 32) or bytes_per_line < size * width:
        sys.exit(f"robot: the X server gives {bpp} bits a pixel in lines of {bytes_per_line} bytes")
    start = header_size + 12 * ncolors
    rows = np.frombuffer(raw, dtype=np.uint8, count=bytes_per_line * height, offset=start)
    pixels = rows.reshape(height, bytes_per_line)[:, :size * width].reshape(height, width, size).astype(np.uint32)
    if byte_order != 0:
        pixels = pixels[..., ::-1]
    px = sum(pixels[..., k] << (8 * k) for k in range(size))
    channels = []
    for mask in masks:
        shift = (mask & -mask).bit_length() - 1
        channels.append(((px & mask) >> shift).astype(np.uint8))
    return np.dstack(channels)


def as_shown(rgb):
    """A picture as the game shows it: 16-bit colour (5-6-5), widened back to 8 bits."""
    r = rgb[..., 0] >> 3
    g = rgb[..., 1] >> 2
    b = rgb[..., 2] >> 3
    return np.dstack([(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)]).astype(np.uint8)


def load(path):
    img = np.asarray(Image.open(path).convert("RGB"))
    if img.shape[:2] != (WIN_H, WIN_W):
        sys.exit(f"robot: {path} is {img.shape[1]} x {img.shape[0]}, not 800 x 600")
    return img


def stretch(img, w, h):
    """Nearest-neighbour scaling that takes source pixel floor(d * size / new size)."""
    ys = np.arange(h) * img.shape[0] // h
    xs = np.arange(w) * img.shape[1] // w
    return img[ys][:, xs]


def shrink(img, w, h):
    """Scaling down with each new pixel the mean of the part it covers, as thumbnails are made."""
    return np.asarray(Image.fromarray(img).resize((w, h), Image.BOX))


def board_of(path):
    return as_shown(stretch(load(path), BOARD_W, BOARD_H))


def mad(a, b, mask=None):
    d = np.abs(a.astype(np.int16) - b.astype(np.int16)).mean(axis=2)
    if mask is not None:
        return float(d[mask].mean())
    return float(d.mean())


def window_mask():
    mask = np.ones((WIN_H, WIN_W), dtype=bool)
    x, y, w, h = PROMPT
    mask[y:y + h, x:x + w] = False
    return mask


def worst_band(shot, ref, mask, band=20):
    """The largest difference over horizontal bands: a transition still under way
    leaves whole bands of the old screen, which an average over everything would hide."""
    worst = 0.0
    for y in range(0, ref.shape[0], band):
        m = mask[y:y + band]
        if m.any():
            worst = max(worst, mad(shot[y:y + band], ref[y:y + band], m))
    return worst


def cells(tile):
    cols, rows = BOARD_W // tile, BOARD_H // tile
    return [(r * tile, c * tile) for r in range(rows) for c in range(cols)]


def recognise(board, ref, tile):
    """Which tile stands in each cell: for cell c, the tile of the picture that differs
    least from it. Returns (tiles by cell, least and second-least difference by cell)."""
    spots = cells(tile)
    table = np.empty((len(spots), len(spots)))
    for c, (cy, cx) in enumerate(spots):
        seen = board[cy:cy + tile, cx:cx + tile].astype(np.int16)
        for t, (ty, tx) in enumerate(spots):
            table[c, t] = np.abs(seen - ref[ty:ty + tile, tx:tx + tile]).mean()
    order = np.sort(table, axis=1)
    return [int(t) + 1 for t in table.argmin(axis=1)], order[:, 0], order[:, 1]


def save(shot, path):
    if path:
        Image.fromarray(shot[:WIN_H, :WIN_W]).save(path)


def timed_out(args, shot, message):
    save(shot, args.fail_shot)
    sys.exit(f"robot: {message}" + (f" (screenshot {args.fail_shot})" if args.fail_shot else ""))


def status_shown(shot):
    """Play has begun when the top-left corner, blank while the board rolls in and is
    shuffled, carries the count of tiles to go."""
    corner = shot[2:25, 2:200].reshape(-1, 3)
    return bool((corner != corner[0]).any(axis=1).any())


def cmd_board(args):
    """Waits until the board shows a picture whole (the intro has rolled it in)."""
    ref = board_of(args.picture)
    mask = window_mask()[BOARD_Y:BOARD_Y + BOARD_H, BOARD_X:BOARD_X + BOARD_W]
    deadline = time.monotonic() + args.timeout
    while True:
        shot = capture()
        worst = worst_band(shot[BOARD_Y:BOARD_Y + BOARD_H, BOARD_X:BOARD_X + BOARD_W], ref, mask)
        if worst < SAME:
            break
        if time.monotonic() > deadline:
            timed_out(args, shot, f"the board does not show {args.picture}: worst band differs by {worst:.1f}")
        time.sleep(0.05)
    if args.other:
        other = mad(shot[BOARD_Y:BOARD_Y + BOARD_H, BOARD_X:BOARD_X + BOARD_W], board_of(args.other), mask)
        if other < SAME * 2:
            timed_out(args, shot, f"the board looks like {args.other} as well ({other:.1f})")
    save(shot, args.save)


def cmd_window(args):
    """Waits until the whole window shows a picture unscaled (the finished picture)."""
    ref = as_shown(load(args.picture))
    mask = window_mask()
    deadline = time.monotonic() + args.timeout
    while True:
        shot = capture()
        worst = worst_band(shot[:WIN_H, :WIN_W], ref, mask)
        if worst < SAME:
            break
        if time.monotonic() > deadline:
            timed_out(args, shot, f"the window does not show {args.picture}: worst band differs by {worst:.1f}")
        time.sleep(0.05)
    save(shot, args.save)


def cmd_thumb(args):
    """Waits until the given slot (1 unless --slot says) of the thumbnail sheet shows
    the picture, the slot after it something else, and the screen stands still (the
    sheet has finished rolling in)."""
    ref = as_shown(shrink(load(args.picture), THUMB_W, THUMB_H))
    sx = THUMB_X + (args.slot - 1) % 8 * 94
    sy = THUMB_Y + (args.slot - 1) // 8 * 70
    deadline = time.monotonic() + args.timeout
    last = None
    while True:
        shot = capture()[:WIN_H, :WIN_W]
        slot = shot[sy:sy + THUMB_H, sx:sx + THUMB_W]
        nxt = shot[sy:sy + THUMB_H, sx + 94:sx + 94 + THUMB_W]
        here, there = mad(slot, ref), mad(nxt, ref)
        still = last is not None and np.array_equal(shot[window_mask()], last[window_mask()])
        if here < SAME and there > SAME * 2 and still:
            break
        if time.monotonic() > deadline:
            timed_out(args, shot, f"no thumbnail of {args.picture} in slot {args.slot} of a settled sheet "
                      f"(the slot differs by {here:.1f}, the next by {there:.1f}, still: {still})")
        last = shot
        time.sleep(0.1)
    save(shot, args.save)


def cmd_plan(args):
    """Waits for play to begin on a settled board, works out which tile stands in each
    cell, and prints the drags that bring every tile home: one line "drag FX FY TX TY"
    (window coordinates of the centres of the source and target cells) per swap, after a
    line "board T1 T2 ..." with the tile seen in each cell."""
    tile = args.tile
    ref = board_of(args.picture)
    deadline = time.monotonic() + args.timeout
    last = None
    while True:
        shot = capture()
        board = shot[BOARD_Y:BOARD_Y + BOARD_H, BOARD_X:BOARD_X + BOARD_W]
        if last is not None and status_shown(shot) and np.array_equal(board, last):
            break
        if time.monotonic() > deadline:
            timed_out(args, shot, "the board did not settle into play")
        last = board
        time.sleep(0.12)
    tiles, best, second = recognise(board, ref, tile)
    count = len(tiles)
    problems = []
    if sorted(tiles) != list(range(1, count + 1)):
        problems.append("the tiles seen are not a permutation")
    for c in range(count):
        if best[c] >= SAME or second[c] - best[c] < MARGIN:
            problems.append(f"cell {c + 1}: best tile {tiles[c]} differs by {best[c]:.1f}, next by {second[c]:.1f}")
    if problems:
        timed_out(args, shot, "cannot read the board: " + "; ".join(problems))
    print("board " + " ".join(map(str, tiles)))
    print(f"robot: board read, differences {best.max():.1f} at worst, margins {(second - best).min():.1f} at least",
          file=sys.stderr)
    save(shot, args.save)

    cols = BOARD_W // tile
    centre = lambda c: (BOARD_X + (c - 1) % cols * tile + tile // 2, BOARD_Y + (c - 1) // cols * tile + tile // 2)
    where = {t: c for c, t in enumerate(tiles, start=1)}
    for home in range(1, count + 1):
        at = where[home]
        if at == home:
            continue
        # Dragging tile `home` from its cell onto its home cell swaps it with the one standing there.
        print("drag %d %d %d %d" % (*centre(at), *centre(home)))
        moved = tiles[home - 1]
        tiles[home - 1], tiles[at - 1] = home, moved
        where[home], where[moved] = home, at


def cmd_still(args):
    """Waits until the window shows something and stands still (outside the prompt)."""
    deadline = time.monotonic() + args.timeout
    mask = window_mask()
    last = None
    while True:
        shot = capture()[:WIN_H, :WIN_W]
        if last is not None and shot.any() and np.array_equal(shot[mask], last[mask]):
            break
        if time.monotonic() > deadline:
            timed_out(args, shot, "the window did not come to rest")
        last = shot
        time.sleep(0.1)
    save(shot, args.save)


def cmd_colour(args):
    """Waits until every pixel named "X,Y,R,G,B" has that colour (or, with --not, until
    none has it), within the rounding of 16-bit colour."""
    wanted = [tuple(int(v) for v in named.split(",")) for named in args.pixels]
    deadline = time.monotonic() + args.timeout
    while True:
        shot = capture()
        seen = [shot[y, x].astype(int) for x, y, *_ in wanted]
        hits = [np.abs(c - np.array(rgb)).max() <= 8 for c, (_, _, *rgb) in zip(seen, wanted)]
        if (not any(hits)) if args.absent else all(hits):
            break
        if time.monotonic() > deadline:
            timed_out(args, shot, ("pixels seen: " if not args.absent else "pixels still so: ")
                      + ", ".join(f"({x}, {y}) {tuple(c)} for {tuple(rgb)}" for c, (x, y, *rgb) in zip(seen, wanted)))
        time.sleep(0.05)
    save(shot, args.save)


def cmd_heard(args):
    """Listens to the end of what the game played (SDL's disk driver: 16-bit stereo at
    44.1 kHz): succeeds when a tone of each frequency named rings out clearly above
    the rest of the spectrum within the last --seconds, or with --not when none does."""
    raw = np.fromfile(args.recording, dtype="<i2")
    rate = 44100
    mono = raw[: raw.size // 2 * 2].reshape(-1, 2).astype(float).mean(axis=1)
    tail = mono[-int(args.seconds * rate):]
    if tail.size < rate // 10:
        sys.exit(f"robot: only {tail.size} frames recorded in {args.recording}")
    spectrum = np.abs(np.fft.rfft(tail * np.hanning(tail.size)))
    hz = np.fft.rfftfreq(tail.size, 1 / rate)
    floor = np.median(spectrum[(hz > 200) & (hz < 8000)]) + 1e-9
    ratios = [spectrum[np.abs(hz - f) <= 6].max() / floor for f in args.hz]
    print("robot: " + ", ".join(f"{f:.0f} Hz at {r:.0f} times the floor" for f, r in zip(args.hz, ratios)),
          file=sys.stderr)
    clear = [r >= 50 for r in ratios]
    if (any(clear) if args.absent else not all(clear)):
        sys.exit(1)


def lit_box(shot):
    """The smallest rectangle holding every pixel that is not black, as (x, y, w, h)."""
    lit = shot.astype(np.uint16).sum(axis=2) > 30
    rows, cols = np.flatnonzero(lit.any(axis=1)), np.flatnonzero(lit.any(axis=0))
    if not len(rows):
        return (0, 0, 0, 0)
    return (int(cols[0]), int(rows[0]), int(cols[-1] - cols[0] + 1), int(rows[-1] - rows[0] + 1))


def cmd_lit(args):
    """Prints "X Y W H", where the screen's lit pixels lie (within the screen's
    rectangle --within X,Y,W,H: a window without its frame), once two
    screenshots in a row agree: the picture as the player sees it, whatever its scale."""
    deadline = time.monotonic() + args.timeout
    last = None
    x0, y0, w, h = (int(v) for v in args.within.split(",")) if args.within else (0, 0, 1 << 30, 1 << 30)
    while True:
        shot = capture()
        x, y, bw, bh = lit_box(shot[y0:y0 + h, x0:x0 + w])
        box = (x + x0, y + y0, bw, bh)
        if box == last and box[2] > 0:
            break
        if time.monotonic() > deadline:
            timed_out(args, shot, f"the lit part did not stand still: {last}, then {box}")
        last = box
        time.sleep(0.2)
    save(shot, args.save)
    print(*box)


def cmd_crop(args):
    Image.open(args.source).convert("RGB").crop((0, 0, WIN_W, WIN_H)).save(args.target, optimize=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    sub = parser.add_subparsers(dest="command", required=True)

    def command(name, func, picture=True):
        p = sub.add_parser(name)
        if picture:
            p.add_argument("picture")
            p.add_argument("--timeout", type=float, default=10.0)
            p.add_argument("--save", help="keep the screenshot that answered, 800 x 600")
            p.add_argument("--fail-shot", help="where to keep the screenshot of a timeout")
        p.set_defaults(func=func)
        return p

    command("board", cmd_board).add_argument("--other", help="a picture the board must not look like")
    command("window", cmd_window)
    command("thumb", cmd_thumb).add_argument("--slot", type=int, default=1)
    command("plan", cmd_plan).add_argument("--tile", type=int, default=180)
    for name, func in (("still", cmd_still), ("colour", cmd_colour), ("lit", cmd_lit)):
        p = sub.add_parser(name)
        p.add_argument("--timeout", type=float, default=10.0)
        p.add_argument("--save")
        p.add_argument("--fail-shot")
        p.set_defaults(func=func)
        if name == "colour":
            p.add_argument("pixels", nargs="+", metavar="X,Y,R,G,B")
            p.add_argument("--not", dest="absent", action="store_true")
        if name == "lit":
            p.add_argument("--within", metavar="X,Y,W,H")
    heard = command("heard", cmd_heard, picture=False)
    heard.add_argument("recording")
    heard.add_argument("hz", type=float, nargs="+")
    heard.add_argument("--seconds", type=float, default=1.5)
    heard.add_argument("--not", dest="absent", action="store_true")
    heard.add_argument("--fail-shot")
    crop = command("crop", cmd_crop, picture=False)
    crop.add_argument("source")
    crop.add_argument("target")
    args = parser.parse_args()
    args.func(args)


if __name__ == "__main__":
    main()
