# drawing: text
# A right click on the one selected TEXT offers "Зендри"; the panel opens on that text at once.
@select 2F
@rclick 11,21
@show
@menu 32785
@type Menu
@esc
