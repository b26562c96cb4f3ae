# F5 asks for an insertion point with a rubber band from the line in hand: with ORTHOMODE on the
# point typed comes onto the axis through that line's point. A second F5 cancelled at the prompt
# closes the panel and keeps the written lines.
ORTHOMODE
1
CZD
10,10
@type A
@key F5
30,12
@type B
@key F5
@esc
