# The installed zendry finds its data in share/zendry: the bundled add-on loads, and its
# symbol-font button finds qpx.shx there (the style combo shows the new style QPX).
# args:
CZD
10,20
@focus 8028
@type A
@click 8017
@show
@key F12
