# A drawing whose text style names an SHX font that is nowhere on the support path: the command
# line says so once, however often the text is measured (opening, ZOOM Extents, two picks), and
# standard error stays quiet. The picks land on the text as the stand-in font draws it.
# expect-stderr-lacks: nosuchfont
@load e2e_test.arx
@open missing_font.dxf
ZOOM
E
@dblclick 1,1
@dblclick 2,1
