"""The TEXT holds the line after the paste, the copy and the cut."""
import sys

import saved_drawing

doc = saved_drawing.load(sys.argv[1])
text = saved_drawing.only(doc.modelspace().query("TEXT"), "TEXT")
saved_drawing.expect("text", text.dxf.text, " №5Лист\\U+03A9mega №5Лист")
