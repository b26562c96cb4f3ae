"""The TEXT holds the line converted to the Russian layout."""
import sys

import saved_drawing

doc = saved_drawing.load(sys.argv[1])
text = saved_drawing.only(doc.modelspace().query("TEXT"), "TEXT")
saved_drawing.expect("text", text.dxf.text, "Привет")
