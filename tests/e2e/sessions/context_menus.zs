# A right click offers the module's menus: the default one with nothing selected, the text menu
# with a text selected (a right click on empty space keeps the selection); the chosen item queues
# a command that runs after the menu is done.
@load e2e_test.arx
MKT
0,0
@rclick 300,300
@show
@menu 501
@select 6
@rclick 300,300
@menu 500
