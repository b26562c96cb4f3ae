# drawing: attrib
# Enter at the point prompt, then a pick on the attribute of a block reference: the attribute
# itself is edited.
CZD

51,52.5
@type B2
@esc
