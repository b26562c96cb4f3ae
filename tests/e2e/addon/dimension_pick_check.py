import sys

from saved_drawing import expect, load, only

dimension = only(load(sys.argv[1]).modelspace().query("DIMENSION"), "DIMENSION")
expect("text override", dimension.dxf.text, "40 max")
