# data-without: Zendry.chm
# Without Zendry.chm anywhere on the support path the help button says so on the command line.
CZD
0,0
@click 8027
@esc
