# drawing: attrib
# A cut from an attribute takes its value into the new line and leaves the attribute, empty, on
# its reference.
CZD
0,0
@focus 8028
@dropdown 8066
@menu 32845
51,52.5
@key F12
