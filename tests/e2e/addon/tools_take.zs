# Text taken from other objects at the caret: a copy leaves the object alone, a cut erases it. The
# take menu drops down from the arrow of F4 edit; each take leaves the clipboard empty, also when
# the pick misses.
# drawing: text
@clipboard Старое
CZD
0,0
@focus 8028
@type abcdef
@key Home
@key Right
@key Right
@key Right
@dropdown 8066
@show
@menu 32844
10.5,20.5
@show
@clipboard Старое
@dropdown 8066
@menu 32845
10.5,20.5
@show
@dropdown 8066
@menu 32844
200,200
@show
@key F12
