# drawing: text
# With no host release 15 entry the add-on's own hook stays out, and a double click on the text
# runs the workbench's double-click action for texts, CZD, on it. With that entry the add-on's
# hook answers instead: on empty space its command starts and ends at once without a prompt, on
# the text it opens the panel.
@dblclick 11,21
@type Host
@esc
@registry "HKLM\SOFTWARE\Autodesk\AutoCAD\R15.0\ACAD-1:409" ProductName AutoCAD 2000
@dblclick 300,300
@dblclick 11,21
@type Clicked
@esc
