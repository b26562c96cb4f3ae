# Text rotated 90 degrees: Enter puts the spacing into box 8019 and the next line stands that far
# to the right.
CZD
10,20
@focus 8008
@key Ctrl+A
@type 90
@focus 8028
@type A
@key Enter
@type B
@esc
