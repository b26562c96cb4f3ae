"""The compiled symbol font as an independent reader sees it: ezdxf's shape-file module reads it
whole (header, index, every definition and the end-of-file marker) with the font record and the
shapes of its source, the diameter sign where %%c maps. Exit 77 (skipped) without python3-ezdxf."""
import re
import sys

try:
    from ezdxf import path, shapefile
except ImportError:
    print("skipped: python3-ezdxf is not installed")
    sys.exit(77)

compiled, source = sys.argv[1], sys.argv[2]
with open(source, encoding="ascii") as f:
    numbers = sorted(int(n) for n in re.findall(r"^\*(\d+),", f.read(), re.MULTILINE) if int(n) != 0)

font = shapefile.readfile(compiled)
failures = []
if sorted(font.shapes) != numbers:
    failures.append(f"shapes {len(font.shapes)} read, {len(numbers)} in the source")
if (font.above, font.below) != (24, 8):
    failures.append(f"font record above/below {font.above}/{font.below}, expected 24/8")
for number in (65, 0xC0, 142):
    if font.render_shape(number).has_sub_paths is False and len(font.render_shape(number)) == 0:
        failures.append(f"shape {number} draws nothing")
# %%c reads shape 129 of a shape font: a round sign crossed by its stroke, as wide as it is high,
# not the tall narrow letter of the code page that sits there in other fonts.
diameter = font.shapes.get(129)
name = bytes(diameter.name).decode("ascii") if diameter else "missing"
if name != "DIAMETER":
    failures.append(f"shape 129 is {name}, not the diameter sign")
else:
    # What the pen draws, without the moves of the lifted pen.
    box = path.bbox([stroke for stroke in font.render_shape(129).sub_paths() if len(stroke) > 0])
    if not 0.9 <= box.size.x / box.size.y <= 1.1:
        failures.append(f"shape 129 is {box.size.x:g} wide and {box.size.y:g} high, not a round sign")
if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"{compiled}: {len(font.shapes)} shapes read by ezdxf")
