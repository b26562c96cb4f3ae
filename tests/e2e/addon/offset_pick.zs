# The two-point offset: ORTHOMODE is on while the points are picked, so the second point comes
# onto the axis through the first (x 12.345, y 0); the boxes show 12.3 and nothing; the next
# line stands 12.3 to the right, and ORTHOMODE is 0 again afterwards.
CZD
0,0
@type A
@click 8022
0,0
12.345,-7.89
@show
@key Enter
@type B
@esc
ORTHOMODE

