# drawing: attrib
# An attribute value emptied stays as an empty value: Enter makes no line of its own for it, and
# Escape keeps the attribute on its reference.
CZD

51,52.5
@key Delete
@key Return
@esc
