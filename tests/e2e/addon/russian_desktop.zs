# drawing: decimals
# locale: ru_RU.UTF-8
# On a Russian desktop the boxes show the values read with the full stop (2.5, 0.85, 7.5), not in
# the desktop's locale; Enter spaces the next line by 2.5 and gives it that height, and a height
# typed with the full stop is taken.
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
