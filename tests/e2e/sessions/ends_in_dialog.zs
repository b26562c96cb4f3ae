# expect-exit: 1
# expect-stderr: ends_in_dialog.zs: the script ended while the dialog "Test panel" is open
@load e2e_test.arx
PANEL
