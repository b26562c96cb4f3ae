# The symbol menu on the arrow of "all symbols": with a style other than QPX the font's own
# symbols are grey; the pairs open and close in turn and show a check mark while open; every
# opening of the panel starts with the pairs closed.
CZD
10,20
@focus 8028
@dropdown 32851
@show
@menu 32825
@type A
@dropdown 32851
@show
@menu 32828
@dropdown 32851
@menu 32842
@dropdown 32851
@menu 32827
@dropdown 32851
@menu 32825
@dropdown 32851
@show
@menu 32826
@key F12
CZD
20,20
@focus 8028
@dropdown 32851
@menu 32826
@key Home
@key Shift+Right
@key Shift+Right
@dropdown 32851
@menu 32828
@show
@key F12
