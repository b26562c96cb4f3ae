# For a TrueType style the symbol table shows the characters 32 to 255 in the style's face. It
# empties the clipboard as it opens; its copy button copies the selection only, and the line takes
# it with a paste.
# drawing: truetype
@clipboard stale
@select 30
CZD
@click 32851
@show
@click 3
@click 2
@show
@click 32851
@focus 8115
@key Home
@key Shift+Right
@key Shift+Right
@key Shift+Right
@click 3
@click 2
@focus 8028
@key End
@click 8013
@show
@key F12
