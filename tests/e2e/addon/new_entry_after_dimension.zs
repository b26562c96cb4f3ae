# drawing: dimension
# F5 after a dimension's text: the dimension keeps its override, and the new line at the picked
# point starts with the same text.
CZD

10,10
@type 40 max
@key F5
100,100
@esc
