# The workbench on the sample drawing: the view fitted to the drawing, then the sheet number
# edited in place with the add-on's panel (pre-selected TEXT, typed over, closed keeping the
# text), taken back with U and brought back with REDO.
ZOOM
E
@select 32
CZD
@type Лист 2
@esc
U
REDO
