"""One style QPX on Qpx.shx; the TEXT is in it and holds the left arrow's code."""
import sys

import saved_drawing

doc = saved_drawing.load(sys.argv[1])
styles = [style for style in doc.styles if style.dxf.name.upper() == "QPX"]
saved_drawing.expect("styles named QPX", len(styles), 1)
saved_drawing.expect("style font", styles[0].dxf.font, "Qpx.shx")
text = saved_drawing.only(doc.modelspace().query("TEXT"), "TEXT")
saved_drawing.expect("text", text.dxf.text, "%%139%%172#")
saved_drawing.expect("text style", text.dxf.style, "QPX")
