import sys

from saved_drawing import expect, load

texts = sorted(load(sys.argv[1]).modelspace().query("TEXT"), key=lambda t: -t.dxf.insert.y)
expect("texts", [t.dxf.text for t in texts], ["A", "A"])
expect("insertion points", [tuple(t.dxf.insert) for t in texts], [(0.0, 0.0, 0.0), (0.0, -8.4, 0.0)])
