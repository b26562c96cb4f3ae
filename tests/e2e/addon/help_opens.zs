# opens: Zendry.chm
# The help button finds Zendry.chm on the support path (the data folder) and hands that path to
# the desktop's viewer; nothing is printed.
CZD
0,0
@click 8027
@esc
