# Cut, copy and paste on the text line with the clipboard's plain text. Paste is offered only while
# the clipboard holds text, cut and copy only while something is selected. A character that
# Windows-1251 cannot hold arrives as the host's escape; one it holds arrives as itself.
@clipboard
CZD
10,20
@focus 8028
@type Лист
@show
@clipboard Ωmega №5
@key Home
@show
@click 8013
@key Home
@key Shift+End
@click 8009
@key End
@click 8013
@show
@key Home
@key Shift+Right
@key Shift+Right
@key Shift+Right
@key Shift+Right
@key Shift+Right
@key Shift+Right
@key Shift+Right
@key Shift+Right
@key Shift+Right
@key Shift+Right
@key Shift+Right
@click 8010
@show
@key F12
