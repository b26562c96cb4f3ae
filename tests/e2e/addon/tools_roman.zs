# Roman numerals from the number box: the numeral goes in at the caret between the overline and
# underline switches; a number above 100 is refused with a message; 0 inserts nothing. Every use
# empties the box and disables ">>".
CZD
10,20
@focus 8056
@type 7
@click 8062
@show
@focus 8056
@type 101
@click 8062
@show
@key Return
@show
@focus 8056
@type 0
@click 8062
@focus 8056
@type 100
@click 8062
@focus 8056
@type 5
@key Backspace
@show
@key F12
