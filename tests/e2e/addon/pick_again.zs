# drawing: text
# A pick in empty space asks again; Escape at the pick prompt ends the command without a panel.
CZD

500,500
@esc
