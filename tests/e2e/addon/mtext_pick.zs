# drawing: mtext
# A picked MTEXT: its contents are the line, and what is typed replaces them.
CZD

31,39
@type Plan B
@esc
