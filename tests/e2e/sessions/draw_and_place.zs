# Circles, arcs, a point and a rectangle drawn, then copied (twice, one taken back), rotated,
# scaled and mirrored; the saved drawing audits clean and holds what was asked for.
CIRCLE
10,10
5
CIRCLE
2P
0,0
4,0
CIRCLE
3P
0,0
2,2
4,0
CIRCLE
0,0
D
8
ARC
0,0
5,5
10,0
ARC
C
0,0
5,0
0,5
POINT
3,4
RECTANG
W
0.5
0,0
D
20
10
-1,-1
COPY
ALL

0,0
100,0
200,0
U
300,0

ROTATE
L

0,0
90
SCALE
L

0,0
2
MIRROR
L

0,0
0,10

