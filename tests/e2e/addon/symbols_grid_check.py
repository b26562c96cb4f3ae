"""Only the TEXT in hand is left, with the picked code; none of the grid's labels."""
import sys

import saved_drawing

doc = saved_drawing.load(sys.argv[1])
text = saved_drawing.only(doc.modelspace().query("TEXT"), "TEXT")
saved_drawing.expect("text", text.dxf.text, "%%139")
