# Lines drawn from object snaps typed at the point prompts: the end of a line, the centre of a
# circle, square to a line, the middle of a line, where two lines cross, a quadrant, the nearest
# point and none; a snap that finds nothing says so and the point is asked again. OSNAP sets the
# running modes.
LINE
0,0
100,0

LINE
50,-20
50,20

CIRCLE
200,0
10
LINE
end
98,1
cen
209.5,0

LINE
40,30
per
80,0.5
mid
20,1

LINE
int
51,1
qua
201,9.9

LINE
end
400,400
nea
70,0.2
non
300,300

OSNAP
end,int
OSMODE

