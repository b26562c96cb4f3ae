import sys

from saved_drawing import expect, load

texts = sorted(load(sys.argv[1]).modelspace().query("TEXT"), key=lambda t: t.dxf.text)
expect("texts", [t.dxf.text for t in texts], ["A", "B", "C"])
for text, y in zip(texts, (0.0, -4.2, -8.4)):
    expect(f"insertion point of {text.dxf.text}", tuple(text.dxf.insert), (0.0, y, 0.0))
