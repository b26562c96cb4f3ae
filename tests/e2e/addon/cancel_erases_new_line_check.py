import sys

from saved_drawing import expect, load

expect("texts left", len(load(sys.argv[1]).modelspace().query("TEXT")), 0)
