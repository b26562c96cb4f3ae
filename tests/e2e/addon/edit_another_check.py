import sys

from saved_drawing import expect, load, only

text = only(load(sys.argv[1]).modelspace().query("TEXT"), "TEXT")
expect("text", text.dxf.text, "New")
expect("insertion point", tuple(text.dxf.insert), (10.0, 20.0, 0.0))
