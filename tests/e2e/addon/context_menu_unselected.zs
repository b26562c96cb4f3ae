# drawing: text
# A right click on the text while nothing is selected selects it and offers its own menu, whose
# "Зендри" opens the panel on it at once.
@rclick 11,21
@show
@menu 32785
@type Right
@key F12
