# A character beyond the basic plane typed into the line crosses to the host as its two escapes,
# is held by the drawing as the one character, and is saved so that ezdxf reads it back.
CZD
10,20
@type a😀b
@key F12
