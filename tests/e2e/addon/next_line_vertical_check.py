import math
import sys

from saved_drawing import expect, load

texts = sorted(load(sys.argv[1]).modelspace().query("TEXT"), key=lambda t: t.dxf.text)
expect("texts", [t.dxf.text for t in texts], ["A", "B"])
for text, x in zip(texts, (10.0, 14.2)):
    expect(f"insertion point of {text.dxf.text}", tuple(text.dxf.insert), (x, 20.0, 0.0))
    expect(f"rotation of {text.dxf.text}", text.dxf.rotation, 90.0)
