# A system variable set by typing its name, then the drawing's header shows the new value.
TEXTSIZE
3.75
@dump
