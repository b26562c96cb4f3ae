# The typical run: a point, «План» typed, Enter: with height 3.5 and both offset boxes empty the
# next line starts 5.9 below (box 8020 shows -5.9); Escape in the empty new line erases it and
# closes the panel, leaving «План» alone in the drawing.
TEXTSIZE
3.5
CZD
100,200
@type План
@key Enter
@show
@esc
