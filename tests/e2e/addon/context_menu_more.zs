# drawing: two_texts_mtext
# Two selected TEXTs and "Зендри": the command finds more than one object and asks for a point. An
# MTEXT's "Зендри" opens the panel on it. A release 15 entry naming another product leaves the
# double click to the host, whose double-click action opens the panel on the text.
@select 2F 30
@rclick 11,21
@show
@menu 32785
@esc
@select 31
@rclick 31,39
@show
@menu 32772
@type Plan
@key F12
@registry "HKLM\SOFTWARE\Autodesk\AutoCAD\R15.0\ACAD-1:409" ProductName AutoCAD 2002
@dblclick 11,21
@esc
