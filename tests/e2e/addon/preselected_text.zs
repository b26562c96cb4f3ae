# drawing: text
# One TEXT pre-selected: no prompt at all; the panel opens on it with its own properties and
# every keystroke replaces its text.
@select 2F
CZD
@type New
@show
@esc
