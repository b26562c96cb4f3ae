# A drawing read from a file: its line moved, a LINE and a CIRCLE drawn and its SOLID copied,
# then saved; U four times back to the start, and saved again at the end of the session.
# scratch:
# drawing: geometry
MOVE
5,0

0,0
0,20
LINE
100,100
110,100

CIRCLE
50,50
5
COPY
32,1.5

0,0
0,10

@save edited.dxf
U
U
U
U
