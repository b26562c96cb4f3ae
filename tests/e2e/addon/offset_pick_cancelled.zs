# Escape at the second point of the two-point offset closes the panel; the empty line goes and
# ORTHOMODE keeps the value it had.
ORTHOMODE
1
CZD
5,5
@click 8022
1,1
@esc
ORTHOMODE

