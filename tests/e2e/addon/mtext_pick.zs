# drawing: mtext
# A picked MTEXT: its contents are the line, and what is typed replaces them.
CZD

31,39
@focus 8028
@type Plan B
@esc
