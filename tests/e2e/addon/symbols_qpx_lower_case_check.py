"""No second QPX style; the TEXT is in the drawing's own "qpx" and holds the arrow's code."""
import sys

import saved_drawing

doc = saved_drawing.load(sys.argv[1])
names = sorted(style.dxf.name for style in doc.styles if style.dxf.name.upper().startswith("QPX"))
saved_drawing.expect("QPX styles", names, ["QPX2", "qpx"])
text = saved_drawing.only(doc.modelspace().query("TEXT"), "TEXT")
saved_drawing.expect("text style", text.dxf.style, "qpx")
saved_drawing.expect("text", text.dxf.text, "%%139")
