# drawing: qpx2_style
# A drawing with a style "QPX2" but none "QPX": the symbol-font button makes "QPX", which the style
# box lists and shows beside "QPX2".
CZD
10,20
@focus 8028
@click 8017
@show
@type A
@key F12
