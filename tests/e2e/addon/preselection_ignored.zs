# drawing: text_line_mtext
# A pre-selected LINE, or a TEXT and an MTEXT together, is no single text: the point prompt comes.
@select 30
CZD
@esc
@select 2F 31
CZD
@esc
