# The dialog directives work on the open modal dialog from inside its loop, and a prompt issued
# inside its editor bracket takes the next line.
@load e2e_test.arx
PANEL
@show
@focus 100
@type Привет
@key Home
@key Shift+End
@show
@dropdown 200
@show
@menu 301
@show
@click 101
4,5
@show
@esc
