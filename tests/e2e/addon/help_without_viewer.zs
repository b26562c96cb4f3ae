# viewer: none
# With the help file found but no viewer for it installed, the command line says what to install.
CZD
0,0
@click 8027
@esc
