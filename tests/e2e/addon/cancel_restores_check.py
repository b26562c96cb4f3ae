import sys

from saved_drawing import expect, load, only

text = only(load(sys.argv[1]).modelspace().query("TEXT"), "TEXT")
expect("text", text.dxf.text, "Old")
