# A cut from a dimension takes its text override and leaves the dimension showing its measurement
# again. With a dimension's text in hand the arrow of F4 edit drops nothing down.
# drawing: text_dimension_override
CZD
0,50
@focus 8028
@dropdown 8066
@menu 32845
20,10
@show
@key F12
CZD

20,10
@dropdown 8066
@show
@key F12
