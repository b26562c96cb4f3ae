# Enter finishes each line and starts the next one 4.2 below (height 2.5 × 1.711428 = 4.27857,
# cut after one decimal); what is typed then goes into the new line.
CZD
0,0
@type A
@key Enter
@type B
@key Enter
@type C
@esc
