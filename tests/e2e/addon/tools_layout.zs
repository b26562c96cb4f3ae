# Text typed on the wrong keyboard layout: the selection goes over to the other layout. A full
# stop converts as a Latin character, so twice over gives the first text back.
CZD
10,20
@focus 8028
@type ghbdtn vbh.
@key Home
@key Shift+End
@click 8076
@show
@key Home
@key Shift+End
@click 8076
@show
@key Home
@key Shift+End
@type Ghbdtn
@key Home
@key Shift+End
@click 8076
@show
@key F12
