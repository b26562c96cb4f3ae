"""The first text keeps its values; the next line stands 4.2 below with height 3.5 typed."""
import sys

from saved_drawing import expect, load

texts = sorted(load(sys.argv[1]).modelspace().query("TEXT"), key=lambda t: -t.dxf.insert.y)
expect("texts", [t.dxf.text for t in texts], ["Plan", "Next"])
expect("first height", texts[0].dxf.height, 2.5)
expect("first width factor", texts[0].dxf.width, 0.85)
expect("first obliquing angle", texts[0].dxf.oblique, 7.5)
expect("next insertion point", tuple(texts[1].dxf.insert), (10.0, 15.8, 0.0))
expect("next height", texts[1].dxf.height, 3.5)
expect("next width factor", texts[1].dxf.width, 0.85)
