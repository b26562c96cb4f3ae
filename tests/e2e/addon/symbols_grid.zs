# For an SHX style every character of the font is laid out in the drawing, the view zooms to the
# grid, and the picked label's code goes into the line; the grid is gone and the view is back
# afterwards. A pick that finds nothing takes nothing but still removes the selected part.
CZD
10,20
@focus 8028
@click 32851
-459,-569
@show
@type xy
@key Shift+Left
@key Shift+Left
@click 32851
-300,-300
@show
@click 32851
@esc
@key F12
