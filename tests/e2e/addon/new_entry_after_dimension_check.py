import sys

from saved_drawing import expect, load, only

doc = load(sys.argv[1])
dimension = only(doc.modelspace().query("DIMENSION"), "DIMENSION")
expect("text override", dimension.dxf.text, "40 max")
text = only(doc.modelspace().query("TEXT"), "TEXT")
expect("text", text.dxf.text, "40 max")
expect("insertion point", tuple(text.dxf.insert), (100.0, 100.0, 0.0))
