# Copy line keeps the line and puts the same text 4.2 below, in hand; line wrap then moves that
# copy another 4.2 down.
CZD
0,0
@type A
@click 8088
@click 8024
@esc
