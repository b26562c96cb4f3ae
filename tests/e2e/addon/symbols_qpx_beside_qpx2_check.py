"""The new style QPX beside QPX2; the TEXT is in QPX."""
import sys

import saved_drawing

doc = saved_drawing.load(sys.argv[1])
names = sorted(style.dxf.name for style in doc.styles if style.dxf.name.upper().startswith("QPX"))
saved_drawing.expect("QPX styles", names, ["QPX", "QPX2"])
text = saved_drawing.only(doc.modelspace().query("TEXT"), "TEXT")
saved_drawing.expect("text style", text.dxf.style, "QPX")
