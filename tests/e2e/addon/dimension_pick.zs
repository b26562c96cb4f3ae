# drawing: dimension
# A pick on a dimension's line: the dimension is in hand and the typed text is its override.
CZD

10,10
@type 40 max
@esc
