# Any Unicode text types into a control as from the keyboard: Cyrillic, Latin-1, signs, and a
# character beyond the BMP, which must arrive whole.
@load e2e_test.arx
PANEL
@focus 100
@type Щит é ß € 😀 x
@show
@esc
