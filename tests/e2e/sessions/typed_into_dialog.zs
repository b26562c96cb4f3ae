# expect-exit: 1
# expect-stderr: typed_into_dialog.zs:5: a dialog or menu is open: it cannot be typed into the command line (use @type)
@load e2e_test.arx
PANEL
hello
