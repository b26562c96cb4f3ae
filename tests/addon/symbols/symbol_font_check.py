"""The compiled symbol font as an independent reader sees it: ezdxf's shape-file module reads it
whole (header, index, every definition and the end-of-file marker) with the font record and the
shapes of its source. Exit 77 (skipped) without python3-ezdxf."""
import re
import sys

try:
    from ezdxf import shapefile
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
if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"{compiled}: {len(font.shapes)} shapes read by ezdxf")
