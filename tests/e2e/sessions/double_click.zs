# A double click makes the object under the cursor the pick-first set, then tells the reactor,
# whose queued command finds it.
@load e2e_test.arx
MKT
0,0
@dblclick 1,1
@dblclick 300,300
