# A module loaded by the session creates entities through the host interface.
@load e2e_test.arx
MKT
10,20
@dump
