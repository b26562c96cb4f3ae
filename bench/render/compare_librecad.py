#!/usr/bin/python3
"""Text placement of zendry --render against Debian's LibreCAD on the same drawings.

For each drawing a copy is made in a temporary folder with its TEXT and MTEXT only, in
millimetres, and with two small crosses outside the text at known points. Both programs draw
the copy (LibreCAD: `librecad dxf2pdf` under the offscreen platform, then pdftoppm); the
crosses give each image's scale and origin, and the ink between them is the text's box. The
script prints, per drawing, where the two text boxes lie and how far apart they are, in
drawing units and in text heights.

usage: compare_librecad.py [--zendry PATH] [--keep FOLDER] [DRAWING.dxf ...]
       (default: text drawings of ../shared/corpus/dxf; ZENDRY_SHARED_DIR overrides ../shared)
"""
import argparse
import math
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

import ezdxf
from ezdxf import bbox

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
DEFAULT_DRAWINGS = [
    "ezdxf/text_alignments.dxf", "ezdxf/text.dxf", "ezdxf/Leica_Disto_S910.dxf", "qcad/text018.dxf",
    "qcad/flange.dxf", "zcad/_spds.dxf", "zcad/currenttest.dxf", "zcad/test.dxf", "libredwg/example_2000.dxf",
]
PAGE_MM = (297, 210)
DPI = 200
INK = 250  # grey levels below this are ink (antialiased strokes included)


def corpus_folder():
    shared = os.environ.get("ZENDRY_SHARED_DIR", os.path.join(ROOT, "..", "shared"))
    return os.path.join(shared, "corpus", "dxf")


def read_pgm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P5":
        raise ValueError(path + ": not a binary PGM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[at + 1:at + 1 + width * height]


def ink_box(width, height, pixels, excluded=()):
    """The pixel box of the ink, leaving out the (x0, y0, x1, y1) rectangles in `excluded`."""
    left = top = None
    right = bottom = -1
    for y in range(height):
        row = pixels[y * width:(y + 1) * width]
        if min(row) >= INK:
            continue
        for x in range(width):
            if row[x] >= INK or any(x0 <= x <= x1 and y0 <= y <= y1 for x0, y0, x1, y1 in excluded):
                continue
            left = x if left is None else min(left, x)
            right = max(right, x)
            top = y if top is None else top
            bottom = y
    return None if left is None else (left, top, right, bottom)


def text_only_copy(source, target):
    """Writes the drawing's TEXT and MTEXT with two marker crosses; gives their drawing box,
    the crosses' half size and the median text height, or None when there is no text."""
    doc = ezdxf.readfile(source)
    for layout in doc.layouts:  # LibreCAD prints paper space too: leave only model space text
        if not layout.is_modelspace:
            for entity in list(layout):
                layout.delete_entity(entity)
    msp = doc.modelspace()
    for entity in list(msp):
        if entity.dxftype() not in ("TEXT", "MTEXT"):
            msp.delete_entity(entity)
    texts = list(msp)
    if not texts:
        return None
    extents = bbox.extents(texts)
    if not extents.has_data:
        return None
    (x0, y0, _), (x1, y1, _) = extents.extmin, extents.extmax
    size = max(x1 - x0, y1 - y0, 1e-6)
    margin, arm = 0.15 * size, 0.01 * size
    corners = [(x0 - margin, y0 - margin), (x1 + margin, y1 + margin)]
    for cx, cy in corners:
        msp.add_line((cx - arm, cy), (cx + arm, cy))
        msp.add_line((cx, cy - arm), (cx, cy + arm))
    # Millimetres on an A4 sheet: LibreCAD takes its page from the limits and the layouts' paper.
    doc.header["$INSUNITS"] = 4
    doc.header["$MEASUREMENT"] = 1
    for name in ("$LIMMIN", "$PLIMMIN"):
        doc.header[name] = (0, 0)
    for name in ("$LIMMAX", "$PLIMMAX"):
        doc.header[name] = PAGE_MM
    for layout in doc.layouts:
        settings = layout.dxf_layout.dxf
        settings.limmin, settings.limmax = (0, 0), PAGE_MM
        settings.paper_width, settings.paper_height = PAGE_MM
    doc.saveas(target)
    heights = [t.dxf.height if t.dxftype() == "TEXT" else t.dxf.char_height for t in texts]
    return corners, arm, statistics.median(heights)


def ink_centre(width, pixels, area):
    """The centre of the ink in the pixel rectangle `area`; a cross's centre, however thick its pen."""
    x0, y0, x1, y1 = (int(v) for v in area)
    total = sx = sy = 0
    for y in range(max(y0, 0), y1 + 1):
        row = pixels[y * width:(y + 1) * width]
        for x in range(max(x0, 0), min(x1 + 1, width)):
            if row[x] < INK:
                total += 1
                sx += x
                sy += y
    return (sx / total, sy / total) if total else None


def text_box_in_drawing(image, corners, arm):
    width, height, pixels = read_pgm(image)
    outer = ink_box(width, height, pixels)
    if outer is None:
        return None
    (ax, ay), (bx, by) = corners
    # The crosses lie at the corners of the ink: find their centres there.
    rough = (outer[2] - outer[0]) / ((bx - ax) + 2 * arm)
    reach = 8 * arm * rough  # the crosses lie 15 arms from the text; thick pens make them blobs
    lower_left = ink_centre(width, pixels, (outer[0], outer[3] - reach, outer[0] + reach, outer[3]))
    upper_right = ink_centre(width, pixels, (outer[2] - reach, outer[1], outer[2], outer[1] + reach))
    if lower_left is None or upper_right is None:
        return None
    scale_x = (upper_right[0] - lower_left[0]) / (bx - ax)
    scale_y = (lower_left[1] - upper_right[1]) / (by - ay)
    if scale_x <= 0 or abs(scale_x - scale_y) > 0.03 * max(scale_x, scale_y):
        return None  # the crosses are not both drawn where they belong

    def to_drawing(px, py):
        return ax + (px - lower_left[0]) / scale_x, ay + (lower_left[1] - py) / scale_y

    crosses = [(cx - reach, cy - reach, cx + reach, cy + reach) for cx, cy in (lower_left, upper_right)]
    inner = ink_box(width, height, pixels, crosses)
    if inner is None:
        return None
    left, top = to_drawing(inner[0], inner[1])
    right, bottom = to_drawing(inner[2], inner[3])
    return left, bottom, right, top


def run(command, **kwargs):
    return subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kwargs).returncode


def render_librecad(drawing, corners, folder):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    # Centred at a scale that leaves a margin round the crosses ("fit" puts them on the edge).
    (ax, ay), (bx, by) = corners
    scale = 0.9 * min(PAGE_MM[0] / (bx - ax), PAGE_MM[1] / (by - ay))
    if run(["librecad", "dxf2pdf", "-c", "-s", repr(scale), drawing], env=env, cwd=folder):
        return None
    pdf = os.path.splitext(drawing)[0] + ".pdf"
    image = os.path.join(folder, "librecad")
    if not os.path.exists(pdf) or run(["pdftoppm", "-gray", "-r", str(DPI), "-singlefile", pdf, image]):
        return None
    return image + ".pgm"


def render_zendry(zendry, drawing, folder):
    image = os.path.join(folder, "zendry.pgm")
    size = "%dx%d" % (round(PAGE_MM[0] / 25.4 * DPI), round(PAGE_MM[1] / 25.4 * DPI))
    if run([zendry, "--render", drawing, "-o", image, "--size", size]):
        return None
    return image


def keep(folder, name, drawing, images):
    os.makedirs(folder, exist_ok=True)
    stem = os.path.splitext(name)[0]
    shutil.copy(drawing, os.path.join(folder, name))
    for program, image in zip(("zendry", "librecad"), images):
        if image:
            shutil.copy(image, os.path.join(folder, "%s.%s.pgm" % (stem, program)))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--zendry", default=os.path.join(ROOT, "build", "bin", "zendry"))
    parser.add_argument("--keep", help="copy the text-only drawings and both images into this folder")
    parser.add_argument("drawings", nargs="*")
    args = parser.parse_args()
    if not shutil.which("librecad") or not shutil.which("pdftoppm"):
        sys.exit("needs Debian's librecad and poppler-utils (pdftoppm)")
    drawings = args.drawings or [os.path.join(corpus_folder(), d) for d in DEFAULT_DRAWINGS]
    print("%-26s %-36s %-36s %15s %15s %7s %6s" % ("drawing", "zendry text box", "LibreCAD text box",
                                                   "corner dx,dy", "centre dx,dy", "heights", "widths"))
    for drawing in drawings:
        name = os.path.basename(drawing)
        if not os.path.exists(drawing):
            print("%-26s missing (corpus not here?)" % name)
            continue
        with tempfile.TemporaryDirectory(prefix="zendry-compare-") as folder:
            copy = os.path.join(folder, name)
            try:
                marked = text_only_copy(drawing, copy)
            except (ezdxf.DXFError, IOError) as error:
                print("%-26s not read by ezdxf: %s" % (name, error))
                continue
            if marked is None:
                print("%-26s no TEXT or MTEXT in model space" % name)
                continue
            corners, arm, text_height = marked
            images = [render_zendry(args.zendry, copy, folder), render_librecad(copy, corners, folder)]
            if args.keep:
                keep(args.keep, name, copy, images)
            boxes = [text_box_in_drawing(image, corners, arm) if image else None for image in images]
            if None in boxes:
                print("%-26s %s did not draw it (no image, or the marker crosses are missing)" %
                      (name, "zendry" if boxes[0] is None else "LibreCAD"))
                continue
            ours, theirs = boxes
            corner = (ours[0] - theirs[0], ours[1] - theirs[1])
            centre = ((ours[0] + ours[2] - theirs[0] - theirs[2]) / 2, (ours[1] + ours[3] - theirs[1] - theirs[3]) / 2)
            apart = max(math.hypot(*corner), math.hypot(*centre)) / text_height
            widths = (ours[2] - ours[0]) / max(theirs[2] - theirs[0], 1e-12)
            box = lambda b: "(%.1f,%.1f)-(%.1f,%.1f)" % b
            pair = lambda d: "%.2f,%.2f" % d
            print("%-26s %-36s %-36s %15s %15s %7.2f %6.2f" % (name, box(ours), box(theirs), pair(corner), pair(centre),
                                                                apart, widths))


if __name__ == "__main__":
    main()
