"""No style QPX; the TEXT is still in the drawing's current style."""
import sys

import saved_drawing

doc = saved_drawing.load(sys.argv[1])
saved_drawing.expect("styles named QPX", [s.dxf.name for s in doc.styles if s.dxf.name.upper() == "QPX"], [])
text = saved_drawing.only(doc.modelspace().query("TEXT"), "TEXT")
saved_drawing.expect("text style", text.dxf.style, "Standard")
