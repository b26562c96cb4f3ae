import sys

from saved_drawing import expect, load, only

mtext = only(load(sys.argv[1]).modelspace().query("MTEXT"), "MTEXT")
expect("contents", mtext.text, "Plan B")
expect("insertion point", tuple(mtext.dxf.insert), (30.0, 40.0, 0.0))
expect("character height", mtext.dxf.char_height, 2.5)
