# Letter case of the selection: lower becomes upper and upper lower, Russian and Latin; digits,
# punctuation and ё stay. Only the selected part changes, and the write applies by itself.
CZD
10,20
@focus 8028
@type Hello Мир ё1!
@key Home
@key Shift+End
@click 8072
@show
@key End
@key Shift+Left
@key Shift+Left
@key Shift+Left
@key Shift+Left
@key Shift+Left
@key Shift+Left
@click 8072
@show
@key F12
