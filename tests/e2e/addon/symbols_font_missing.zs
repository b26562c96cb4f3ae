# Without qpx.shx on the support path the symbol-font button says so and changes nothing: no
# style is added and the text keeps its style.
# data-without: qpx.shx
CZD
10,20
@focus 8028
@type A
@click 8017
@show
@key F12
