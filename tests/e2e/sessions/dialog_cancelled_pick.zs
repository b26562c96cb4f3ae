# Escape at a prompt inside the dialog's bracket ends the dialog from there.
@load e2e_test.arx
PNL
@click 101
@esc
TEXTSIZE

