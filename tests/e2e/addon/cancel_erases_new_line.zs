# A new line typed into and then cancelled disappears from the drawing.
CZD
5,5
@type gone
@focus 8005
@esc
