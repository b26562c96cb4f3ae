import sys

from saved_drawing import expect, load, only

text = only(load(sys.argv[1]).modelspace().query("TEXT"), "TEXT")
expect("text", text.dxf.text, "План")
expect("insertion point", tuple(text.dxf.insert), (100.0, 200.0, 0.0))
expect("height", text.dxf.height, 3.5)
