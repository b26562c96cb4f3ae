import sys

from saved_drawing import expect, load

expect("texts", len(load(sys.argv[1]).modelspace().query("TEXT")), 0)
