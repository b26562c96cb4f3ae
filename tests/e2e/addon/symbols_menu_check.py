"""Two TEXTs: the first with the codes in the order pressed, the second with the degree code in
place of the two selected characters of its first, opening, underline code."""
import sys

import saved_drawing

doc = saved_drawing.load(sys.argv[1])
texts = sorted(doc.modelspace().query("TEXT"), key=lambda t: t.dxf.insert[0])
saved_drawing.expect("texts", len(texts), 2)
saved_drawing.expect("first text", texts[0].dxf.text, "%%oA%%d%%c%%p%%O%%u")
saved_drawing.expect("second text", texts[1].dxf.text, "%%du")
