"""The TEXT got the three characters copied from the table at its end."""
import sys

import saved_drawing

doc = saved_drawing.load(sys.argv[1])
text = saved_drawing.only(doc.modelspace().query("TEXT"), "TEXT")
saved_drawing.expect("text", text.dxf.text, 'Plan !"')
