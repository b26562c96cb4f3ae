# The keyboard indicators follow the keyboard on every event of the panel: CAP and NUM while the
# lock is on and its key not held, RUS for any Russian layout, LAT for any other. A click on the
# layout label activates the layout used before, so clicks alternate; with one layout it changes
# nothing. The focus goes back to the text line each time.
@keyboard caps=on num=off layouts=00000409,00010419
CZD
10,20
@focus 8028
@show
@click 8089
@keyboard caps=held num=on
@type a
@show
@click 8089
@type b
@show
@keyboard layouts=00000422
@click 8089
@type c
@show
@key F12
