#!/usr/bin/python3
"""How drawings look in zendry --render against two independent references, in one run.

Each drawing's model space is drawn on white by `zendry --render`, by ezdxf's drawing add-on
(Debian's python3-ezdxf with python3-matplotlib) and by Debian's LibreCAD (`librecad dxf2pdf`,
then pdftoppm). Each image is cut to its ink and compared by what does not depend on where each
program puts the drawing on its page:

- ink: the part of the ink's box that is inked, per program;
- colours: how far the ink's colours agree (1.0 the same mix, 0.0 nothing in common), from a
  histogram of the ink's pixels by hue (12 hues of 30 degrees), grey and black.

usage: compare_appearance.py [--zendry PATH] [--keep FOLDER] [--timeout S] [--jobs N] [DRAWING.dxf ...]
       (default: every drawing of ../shared/corpus/dxf; ZENDRY_SHARED_DIR overrides ../shared)
"""
import argparse
import colorsys
import concurrent.futures
import glob
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SIZE = (800, 600)
WHITE_DISTANCE = 40  # a pixel this far from white in any channel is ink


def corpus_drawings():
    shared = os.environ.get("ZENDRY_SHARED_DIR", os.path.join(ROOT, "..", "shared"))
    return sorted(glob.glob(os.path.join(shared, "corpus", "dxf", "**", "*.dxf"), recursive=True))


def draw_with_ezdxf(drawing, out):
    """Runs in a child process (matplotlib may take long or fail on a drawing)."""
    import ezdxf
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    from ezdxf.addons.drawing import Frontend, RenderContext
    from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
    doc = ezdxf.readfile(drawing)
    msp = doc.modelspace()
    ctx = RenderContext(doc)
    ctx.set_current_layout(msp)
    ctx.current_layout_properties.set_colors("#ffffff")
    fig = plt.figure(figsize=(SIZE[0] / 100, SIZE[1] / 100))
    ax = fig.add_axes([0, 0, 1, 1])
    Frontend(ctx, MatplotlibBackend(ax)).draw_layout(msp, finalize=True, layout_properties=ctx.current_layout_properties)
    fig.savefig(out, dpi=100, facecolor="#ffffff")


def run(words, timeout, cwd=None):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    try:
        done = subprocess.run(words, cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              timeout=timeout)
        return done.returncode == 0
    except subprocess.TimeoutExpired:
        return False


def images(drawing, zendry, folder, timeout):
    """The three images of one drawing (None where a program failed)."""
    name = os.path.basename(os.path.dirname(drawing)) + "_" + os.path.splitext(os.path.basename(drawing))[0]
    out = {}
    z = os.path.join(folder, name + ".zendry.png")
    ok = run([zendry, "--render", drawing, "-o", z, "--size", "%dx%d" % SIZE], timeout)
    out["zendry"] = z if ok else None
    e = os.path.join(folder, name + ".ezdxf.png")
    ok = run([sys.executable, os.path.abspath(__file__), "--ezdxf-one", drawing, e], timeout)
    out["ezdxf"] = e if ok and os.path.exists(e) else None
    copy = os.path.join(folder, name + ".dxf")
    shutil.copyfile(drawing, copy)
    pdf = os.path.join(folder, name + ".pdf")
    ok = run(["librecad", "dxf2pdf", "-a", os.path.basename(copy)], timeout, cwd=folder)
    lc = os.path.join(folder, name + ".librecad")
    # LibreCAD sizes its page by the drawing's units: the image is made as large as the others.
    ok = ok and os.path.exists(pdf) and run(["pdftoppm", "-png", "-scale-to-x", str(SIZE[0]), "-scale-to-y",
                                             str(SIZE[1]), "-singlefile", pdf, lc], timeout)
    out["librecad"] = lc + ".png" if ok else None
    return out


def measure(path):
    """(inked part of the ink's box, colour histogram) of an image on white."""
    from PIL import Image
    image = Image.open(path).convert("RGB")
    pixels = image.load()
    width, height = image.size
    ink = []
    for y in range(height):
        for x in range(width):
            r, g, b = pixels[x, y]
            if 255 - min(r, g, b) > WHITE_DISTANCE:
                ink.append((x, y, r, g, b))
    if not ink:
        return 0.0, {}
    xs = [p[0] for p in ink]
    ys = [p[1] for p in ink]
    box = (max(xs) - min(xs) + 1) * (max(ys) - min(ys) + 1)
    histogram = {}
    for _, _, r, g, b in ink:
        h, s, v = colorsys.rgb_to_hsv(r / 255, g / 255, b / 255)
        key = "black" if v < 0.3 else "grey" if s < 0.2 else "hue%d" % (int(h * 12) % 12)
        histogram[key] = histogram.get(key, 0) + 1
    total = float(len(ink))
    return len(ink) / box, {k: n / total for k, n in histogram.items()}


def agreement(a, b):
    if a is None or b is None:
        return None
    return sum(min(a[1].get(k, 0.0), b[1].get(k, 0.0)) for k in set(a[1]) | set(b[1]))


def cell(value, digits=2):
    return "   -" if value is None else ("%.*f" % (digits, value))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--zendry", default=os.path.join(ROOT, "build", "bin", "zendry"))
    parser.add_argument("--keep", help="write the images into this folder and keep them")
    parser.add_argument("--timeout", type=float, default=90.0, help="seconds per program and drawing")
    parser.add_argument("--jobs", type=int, default=4, help="drawings drawn at once")
    parser.add_argument("--ezdxf-one", nargs=2, help=argparse.SUPPRESS)
    parser.add_argument("drawings", nargs="*")
    args = parser.parse_args()
    if args.ezdxf_one:
        draw_with_ezdxf(*args.ezdxf_one)
        return 0
    drawings = args.drawings or corpus_drawings()
    if not drawings:
        print("no drawings (the shared corpus is not beside the clone)")
        return 1
    folder = args.keep or tempfile.mkdtemp(prefix="zendry-appearance-")
    os.makedirs(folder, exist_ok=True)
    print("%-44s %21s   %-24s" % ("", "inked part of the box", "colours agree"))
    print("%-44s %6s %6s %7s   %7s %7s %7s" % ("drawing", "zendry", "ezdxf", "librecad", "z~ezdxf", "z~lc", "ezdxf~lc"))
    def one(drawing):
        made = images(drawing, args.zendry, folder, args.timeout)
        return {k: (measure(p) if p else None) for k, p in made.items()}

    pool = concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs))
    agreements = {"z~ezdxf": [], "z~lc": [], "ezdxf~lc": []}
    for drawing, measured in zip(drawings, pool.map(one, drawings)):
        z, e, l = measured["zendry"], measured["ezdxf"], measured["librecad"]
        for key, value in (("z~ezdxf", agreement(z, e)), ("z~lc", agreement(z, l)), ("ezdxf~lc", agreement(e, l))):
            if value is not None:
                agreements[key].append(value)
        label = os.path.relpath(drawing, os.path.dirname(os.path.dirname(drawing)))
        print("%-44s %6s %6s %7s   %7s %7s %7s" % (
            label[-44:], cell(z and z[0]), cell(e and e[0]), cell(l and l[0]),
            cell(agreement(z, e)), cell(agreement(z, l)), cell(agreement(e, l))), flush=True)
    print("\nmedian colour agreement: " + ", ".join(
        "%s %s (%d drawings)" % (k, cell(sorted(v)[len(v) // 2] if v else None), len(v)) for k, v in agreements.items()))
    if not args.keep:
        shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
