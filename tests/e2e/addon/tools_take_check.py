"""The cut erased the picked TEXT; the new line holds what the two takes brought."""
import sys

import saved_drawing

doc = saved_drawing.load(sys.argv[1])
text = saved_drawing.only(doc.modelspace().query("TEXT"), "TEXT")
saved_drawing.expect("text", text.dxf.text, "abcOldOlddef")
saved_drawing.expect("insert", tuple(text.dxf.insert)[:2], (0.0, 0.0))
