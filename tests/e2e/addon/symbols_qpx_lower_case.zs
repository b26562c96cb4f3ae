# drawing: qpx_styles
# A drawing that has the symbol style as "qpx" (and another named "QPX2"): the symbol-font
# button takes that record, the box shows its name, and the font's symbols are offered.
CZD
10,20
@focus 8028
@click 8017
@show
@dropdown 32851
@show
@menu 32836
@key F12
