# drawing: text
# F4 on the new empty line: it is erased, a pick in empty space is asked again, the picked TEXT
# becomes the line in hand and what is typed replaces its text.
CZD
0,0
@key F4
500,500
11,21
@type New
@esc
