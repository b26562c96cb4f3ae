# drawing: whole_millimetres
# A drawing in whole millimetres (LUPREC 0): the boxes show the values read with the decimals they
# need (2.5, 0.85, 7.5), not rounded to the display precision; Enter spaces the next line by 2.5
# and gives it that height, and a height typed then is taken.
@select 2F
CZD
@show
@key End
@key Enter
@type Next
@focus 8005
@key Ctrl+A
@type 3.5
@focus 8028
@esc
