"""The MTEXT holds what was typed in the panel the menu opened; the two TEXTs are untouched."""
import sys

import saved_drawing

doc = saved_drawing.load(sys.argv[1])
mtext = saved_drawing.only(doc.modelspace().query("MTEXT"), "MTEXT")
saved_drawing.expect("mtext", mtext.text, "Plan")
saved_drawing.expect("texts", sorted(t.dxf.text for t in doc.modelspace().query("TEXT")), ["New", "Old"])
