import sys

from saved_drawing import expect, load, only

expect("text", only(load(sys.argv[1]).modelspace().query("TEXT"), "TEXT").dxf.text, "Right")
