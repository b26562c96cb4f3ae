# U takes back the whole command, REDO brings it back.
@load e2e_test
MAKETEXT 5,5
U
@dump
REDO
@dump
