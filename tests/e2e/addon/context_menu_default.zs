# A right click with nothing selected offers "Текст/Редактирование"; the item sends CZendry, whose
# point prompt follows.
@rclick 0,0
@show
@menu 32772
@esc
