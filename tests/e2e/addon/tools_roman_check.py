"""The TEXT holds the two accepted numerals, 7 and 100; the refused 101 and the 0 left no trace."""
import sys

import saved_drawing

doc = saved_drawing.load(sys.argv[1])
text = saved_drawing.only(doc.modelspace().query("TEXT"), "TEXT")
saved_drawing.expect("text", text.dxf.text, "%%O%%UVII%%u%%o%%O%%UC%%u%%o")
