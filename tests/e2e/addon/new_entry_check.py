import sys

from saved_drawing import expect, load

texts = sorted(load(sys.argv[1]).modelspace().query("TEXT"), key=lambda t: t.dxf.text)
expect("texts", [t.dxf.text for t in texts], ["A", "B"])
expect("insertion points", [tuple(t.dxf.insert) for t in texts], [(10.0, 10.0, 0.0), (30.0, 10.0, 0.0)])
