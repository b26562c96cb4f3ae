# A new line at a picked point: the typed word is in the drawing as a TEXT there, with the
# style, height, width factor and obliquing angle the panel shows (8004 to 8007), and Escape in
# the text line keeps it.
CZD
10,20
@type Plan
@show
@esc
