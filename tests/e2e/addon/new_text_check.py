import sys

from saved_drawing import expect, load, only

text = only(load(sys.argv[1]).modelspace().query("TEXT"), "TEXT")
expect("text", text.dxf.text, "Plan")
expect("insertion point", tuple(text.dxf.insert), (10.0, 20.0, 0.0))
expect("style", text.dxf.style, "Standard")
expect("height", text.dxf.height, 2.5)
expect("width factor", text.dxf.get("width", 1.0), 1.0)
expect("obliquing angle", text.dxf.get("oblique", 0.0), 0.0)
