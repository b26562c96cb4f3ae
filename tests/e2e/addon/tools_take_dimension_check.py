"""The dimension lost its override to the new TEXT; the other TEXT is untouched."""
import sys

import saved_drawing

doc = saved_drawing.load(sys.argv[1])
dimension = saved_drawing.only(doc.modelspace().query("DIMENSION"), "DIMENSION")
saved_drawing.expect("dimension override", dimension.dxf.get("text", ""), "")
texts = sorted(text.dxf.text for text in doc.modelspace().query("TEXT"))
saved_drawing.expect("texts", texts, ["L=40", "Old"])
