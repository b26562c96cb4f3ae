# The symbol-font button makes the style "QPX" on qpx.shx and switches the text in hand to it; the
# symbol menu then offers the font's own symbols. A second press adds no second style. The arrow
# goes into the drawing as its code; the superscript pair shows its check mark under QPX.
CZD
10,20
@focus 8028
@dropdown 32851
@show
@esc
@click 8017
@show
@dropdown 32851
@show
@menu 32836
@dropdown 32851
@menu 32829
@dropdown 32851
@show
@menu 32840
@click 8017
@show
@key F12
