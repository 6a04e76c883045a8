#!/usr/bin/env python3
"""Puts together bonus_cast.png, the sheet of the bonus rounds' pieces, from the `sheets` target's pictures.

In docs/images, after a release build:  python3 bonus_cast.py
It draws the contact sheets it needs, cuts each frame out of them by the same layout that draws them, and lays the
pieces out in rows with their captions, then keeps the sheet small as PNG8. What the game puts together at run
time (the start's prize board, Ticktock's face with his arms and nose, a portrait with a face, a sitter in a seat,
a tint) is put together here at the same origins.
"""

import math
import os
import re
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
BUILD = os.path.join(ROOT, "build", "release")
ART = os.path.join(ROOT, "assets", "art")
SHEETS = os.path.join(BUILD, "sheets")
OUT = os.path.join(HERE, "bonus_cast.png")

# How a contact sheet is laid out: tools/bake/pictures/contact_sheets.cpp and canvas.h.
USUAL_WIDTH, GAP, SMALL_SPRITE, LETTER, LABEL = 1600, 6, 48, 7, 15
CELL_GROUND = "#8682AC"
GLOW = "#FFF6DC"
GROUND_SUM = (0x86 + 0x82 + 0xAC) / 255
GLOW_SUM = (0xFF + 0xF6 + 0xDC) / 255
MARKS = ("#FF2020", "#00FF90")  # the origin's cross and the mask's outline, on each sprite's first frame

# Where the game draws one sprite over another (the race start, the quiz seats).
BOARD_OFFSET = (-86, -190)
PRIZE_OFFSET = (-86, -134)
FACE_RISE = 20

WIDTH = 1500
CAPTION = "#F4F2FF"
NIGHT = "#14123E"  # behind the portraits, which have no glow of their own
PSY_DUSK = "#8A2E7E"  # the cat's dream's magenta
FOLDERS = ["race/", "mounts/steeds", "dwad/", "portraits/", "quiz/", "colosseum/"]


def magick(*args):
    subprocess.run(["convert", *map(str, args)], check=True)


class Sprite:
    def __init__(self, name, box, frames, sheet):
        self.name, self.frames, self.sheet = name, frames, sheet
        self.left, self.top, self.width, self.height = box
        self.zoom = 2 if max(self.width, self.height) <= SMALL_SPRITE else 1
        self.cell = (math.ceil(self.width * self.zoom) + 2, math.ceil(self.height * self.zoom) + 2)
        self.columns = max(1, min(int((USUAL_WIDTH - 2 * GAP) / self.cell[0]), frames))
        rows = (frames + self.columns - 1) // self.columns
        caption = f"{name} {fmt(self.width)}x{fmt(self.height)}" + (" (x2)" if self.zoom > 1 else "")
        self.size = (max(self.columns * self.cell[0], LETTER * len(caption)), LABEL + rows * self.cell[1])
        self.corner = (0, 0)


def fmt(number):
    return str(int(number)) if number == int(number) else repr(number)


def sprites_of(svg):
    """The sprites of one art file, placed as its contact sheet places them."""
    text = open(os.path.join(ART, svg), encoding="utf-8").read()
    sheet = os.path.join(SHEETS, svg.replace(".svg", ".png"))
    found = []
    for tag in re.findall(r"<g\b[^>]*\bdata-sprite=[^>]*>", text):
        attribute = lambda key, default=None: (re.search(rf'\b{key}="([^"]*)"', tag) or [None, default])[1]
        if attribute("data-look"):
            raise SystemExit(f"{svg}: a sprite with looks, which this layout doesn't follow")
        box = tuple(float(v) for v in attribute("data-box").split())
        found.append(Sprite(attribute("data-sprite"), box, int(attribute("data-frames", "1")), sheet))
    pen, size = [GAP, GAP], [0, 0]
    for each in found:
        if pen[0] > GAP and pen[0] + each.size[0] > USUAL_WIDTH:
            pen = [GAP, size[1]]
        each.corner = tuple(pen)
        pen[0] = each.corner[0] + each.size[0] + GAP
        size = [max(size[0], pen[0]), max(size[1], each.corner[1] + each.size[1] + GAP)]
    return {each.name: each for each in found}


class Pieces:
    def __init__(self, work):
        self.work, self.count, self.sprites = work, 0, {}
        for folder in FOLDERS:
            env = dict(os.environ, ONLY=folder)
            subprocess.run(["cmake", "--build", "--preset", "release", "--target", "sheets"], cwd=ROOT, env=env,
                           check=True, stdout=subprocess.DEVNULL)
        for svg in ["race/ticktock.svg", "race/lines.svg", "mounts/steeds.svg", "dwad/beds.svg",
                    "dwad/star_prize.svg", "portraits/bonus.svg", "portraits/faces.svg", "quiz/host.svg",
                    "quiz/stage.svg", "colosseum/cage.svg", "colosseum/emblems.svg"]:
            self.sprites.update(sprites_of(svg))

    def file(self):
        self.count += 1
        return os.path.join(self.work, f"{self.count:03}.png")

    def frame(self, name, index=0, glow=False, enlarged=False):
        """One frame at its own size on a clear ground, and where its origin falls in it."""
        s = self.sprites["spr_" + name]
        row, column = divmod(index, s.columns)
        x = s.corner[0] + column * s.cell[0]
        y = s.corner[1] + LABEL + row * s.cell[1]
        w, h = math.ceil(s.width * s.zoom), math.ceil(s.height * s.zoom)
        out = self.file()
        repair = []
        if index == 0:
            # The marks are one pixel wide: each is filled from the pixels beside it.
            for mark in MARKS:
                repair += ["-channel", "RGBA", "-fill", "none", "-opaque", mark, "+channel"]
            for shift in ("+1+0", "+0+1", "+1+1"):
                repair += ["(", "-clone", 0, "-roll", shift, ")"]
            repair += ["-reverse", "-background", CELL_GROUND, "-flatten"]
        fuzz = "30%" if glow else "6%"
        magick(s.sheet, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-alpha", "set", *repair, "-bordercolor", CELL_GROUND,
               "-border", 1, "-channel", "RGBA", "-fuzz", fuzz, "-fill", "none", "-draw", "color 0,0 floodfill",
               "+channel", "-shave", "1x1", *(["-resize", "50%"] if s.zoom > 1 and not enlarged else []), out)
        if glow:
            # A glow is a warm light laid over the cell's ground: it is lifted off that ground by how much lighter
            # than it each pixel is, so that it shines as well over another.
            light = self.file()
            magick(s.sheet, "-crop", f"{w}x{h}+{x}+{y}", "+repage", *repair, "-alpha", "off", "-fx",
                   f"clamp((r+g+b-{GROUND_SUM})/({GLOW_SUM}-{GROUND_SUM}))", "-colorspace", "gray", light)
            magick("-size", f"{w}x{h}", f"xc:{GLOW}", light, "-alpha", "off", "-compose", "copyopacity", "-composite",
                   out, "-compose", "over", "-composite", out)
        return out, (-s.left, -s.top)

    def stack(self, layers):
        """Sprites drawn over one another at one origin, each (name, frame, offset, mirrored)."""
        placed = []
        for name, index, (dx, dy), mirrored in layers:
            path, (ox, oy) = self.frame(name, index)
            if mirrored:
                magick(path, "-flop", path)
                w = self.sprites["spr_" + name].width
                ox = w - ox
            placed.append((path, dx - ox, dy - oy, self.sprites["spr_" + name]))
        left = min(x for _, x, _, _ in placed)
        top = min(y for _, _, y, _ in placed)
        right = max(x + s.width for _, x, _, s in placed)
        bottom = max(y + s.height for _, _, y, s in placed)
        args = ["-size", f"{int(right - left)}x{int(bottom - top)}", "xc:none"]
        for path, x, y, _ in placed:
            args += [path, "-geometry", f"+{int(x - left)}+{int(y - top)}", "-composite"]
        out = self.file()
        magick(*args, out)
        return out

    def one(self, name, index=0, glow=False):
        path, _ = self.frame(name, index, glow)
        return path

    def smaller(self, path):
        out = self.file()
        magick(path, "-resize", "75%", out)
        return out

    def tinted(self, path, colour):
        out = self.file()
        magick(path, "-channel", "RGB", "+level-colors", f"black,{colour}", "+channel", out)
        return out

    def side_by_side(self, paths, gap=16):
        out = self.file()
        magick("-background", "none", *paths, "-gravity", "west", "-splice", f"{gap}x0", "-gravity", "south",
               "+append", "-gravity", "west", "-chop", f"{gap}x0", out)
        return out


def size_of(path):
    width, height = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True,
                                   text=True).stdout.split()
    return int(width), int(height)


def row(pieces, tiles, background, width=WIDTH):
    """Pieces standing on one line, each over its caption, spread across the row's width."""
    wanted = [max(size_of(picture)[0], LETTER * 1.4 * len(caption)) + 24 for picture, caption in tiles]
    spare = max(0, width - sum(wanted)) / len(tiles)
    height = max(size_of(picture)[1] for picture, _ in tiles) + 64
    labelled = []
    for (picture, caption), own in zip(tiles, wanted):
        tile = pieces.file()
        magick("-size", f"{int(own + spare)}x{height}", f"xc:{background}", picture, "-gravity", "south",
               "-geometry", "+0+36", "-composite", "-font", "DejaVu-Sans-Mono", "-pointsize", 16, "-fill", CAPTION,
               "-annotate", "+0+10", caption, tile)
        labelled.append(tile)
    out = pieces.file()
    magick("-background", background, *labelled, "+append", "-gravity", "center", "-extent", f"{width}x{height}",
           out)
    return out


def main():
    with tempfile.TemporaryDirectory() as work:
        p = Pieces(work)
        tick = lambda f: [("ao_rac_ticktock_face", f, (0, 0), False), ("ao_rac_ticktock_arm", f, (0, 0), False),
                          ("ao_rac_ticktock_arm", f, (0, 0), True), ("ao_rac_ticktock_nose", 0, (0, 0), False)]
        start = lambda prize: [("ao_rac_minigame_prize", 0, BOARD_OFFSET, False)] + [
            (piece, 0, PRIZE_OFFSET, False) for piece in prize] + [("ao_rac_race_start", 0, (0, 0), False)]
        rows = []
        rows.append(row(p, [
            (p.stack(tick(1)), "Ticktock"),
            (p.side_by_side([p.one("ao_rac_ticktock_face", 1), p.one("ao_rac_ticktock_arm", 1),
                             p.one("ao_rac_ticktock_nose")]), "face, arm, nose"),
            (p.stack(start(["pc_all_cloud_back", "pc_all_cloud_front"])), "start, prize board, cloud"),
            (p.stack(start(["pc_all_ufo_back", "pc_all_ufo_front"])), "or the ufo"),
            (p.one("ao_rac_race_start"), "in an endless run"),
            (p.one("ao_rac_race_finish"), "finish"),
        ], CELL_GROUND))
        beds = row(p, [
            (p.one("ao_all_dwadgate"), "the dream bed"),
            (p.one("ao_all_bed_unmade"), "slept in"),
            (p.one("ao_all_star_prize", 1), "the star prize"),
        ], CELL_GROUND, WIDTH * 3 // 5)
        psy_beds = row(p, [(p.side_by_side([p.one("ao_all_dwadgate", glow=True), p.one("ao_all_bed_unmade", glow=True)], 60),
                            "the bed, made and slept in, in the cat's dream")], PSY_DUSK, WIDTH - WIDTH * 3 // 5)
        both = p.file()
        magick(beds, psy_beds, "-gravity", "south", "+append", both)
        rows.append(both)
        # Frames of the speaker's face, by the place of each emotion in the portraits' list of them.
        rows.append(row(p, [
            (p.side_by_side([p.smaller(p.stack([("dp_rac_ticktock", 0, (0, 0), False),
                                      ("dp_all_speaker_face", face, (0, 0), False)])) for face in (12, 27, 28, 7)]),
             "Ticktock: eager, smug, surprised, determined"),
            (p.side_by_side([p.smaller(p.stack([("dp_qvt_aldrovremo", 0, (0, 0), False),
                                      ("dp_all_speaker_face", face, (0, 0), False)])) for face in (22, 31, 23, 12)]),
             "Aldro Vremo: overjoyed, waving, pensive, eager"),
        ], NIGHT))
        seat = [("ao_qvt_chair", 0, (0, 0), False)]
        rows.append(row(p, [
            (p.one("ao_qvt_aldrovremo"), "host"), (p.one("ao_qvt_aldrovremo", 1), "blinking"),
            (p.one("ao_qvt_score"), "unlit"), (p.one("ao_qvt_score", 1), "wrong"), (p.one("ao_qvt_score", 2), "right"),
            (p.one("ao_qvt_chair"), "seat"),
            (p.stack(seat + [("ao_qvt_audience", 0, (0, -FACE_RISE), False)]), "a sitter in it"),
        ], CELL_GROUND))
        names = ["cat", "bunny", "bear", "owl", "frog", "ghost", "sheep", "mouse", "alien", "unicorn", "bat",
                 "octopus"]
        # The game gives each seat a colour at random; these sweep round the hues, one to a face.
        tints = ["#E8524A", "#F0924A", "#F0D04A", "#A8D048", "#58D058", "#48D0A0", "#48C8E0", "#4A8CE8",
                 "#6A5CE8", "#A85CE8", "#E05CD8", "#E85C98"]
        column = []
        for index, (name, tint) in enumerate(zip(names, tints)):
            drawn, _ = p.frame("ao_qvt_audience", index, enlarged=True)
            both = p.file()
            magick("-background", "none", drawn, "(", "-size", "1x24", "xc:none", ")", p.tinted(drawn, tint),
                   "-gravity", "center", "-append", both)
            column.append((both, f"{index}: {name}"))
        title = p.file()
        magick("-size", f"{WIDTH}x30", f"xc:{CELL_GROUND}", "-font", "DejaVu-Sans-Mono", "-pointsize", 16, "-fill",
               "#2A2466", "-gravity", "center", "-annotate", "+0+0",
               "the twelve sitters as drawn, and tinted as the game tints them", title)
        rows.append(title)
        rows.append(row(p, column, CELL_GROUND))
        rows.append(row(p, [
            (p.one("ao_con_cage", 0), "waiting"), (p.one("ao_con_cage", 1), "won"),
            (p.one("ao_con_cage", 2), "endless"), (p.one("ao_con_enemyemblem"), "enemy waves"),
            (p.one("ao_con_bossemblem"), "boss waves"),
        ], CELL_GROUND))
        magick(*rows, "-append", "-strip", "-dither", "FloydSteinberg", "-colors", 256, f"PNG8:{OUT}")


if __name__ == "__main__":
    main()
