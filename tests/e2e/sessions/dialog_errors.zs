# expect-exit: 1
# expect-stderr: dialog_errors.zs:6: control 102 is disabled
@load e2e_test.arx
PANEL
@show
@click 102
@click 101
