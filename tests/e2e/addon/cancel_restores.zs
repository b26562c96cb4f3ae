# drawing: text
# Cancel (Escape outside the text line) gives the picked text its old text back.
CZD

11,21
@type Changed
@focus 8005
@esc
