# drawing: text
# Without the host release 15 entry a double click does nothing of the add-on's; with it, a double
# click on the text opens the panel on it, and one on empty space starts the command, which ends
# at once without a prompt.
@dblclick 11,21
@registry "HKLM\SOFTWARE\Autodesk\AutoCAD\R15.0\ACAD-1:409" ProductName AutoCAD 2000
@dblclick 300,300
@dblclick 11,21
@type Clicked
@esc
