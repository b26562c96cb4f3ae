# Loading writes the demand-load entry; once unloaded, the command brings its module back.
@load e2e_test.arx
ARXUNLOAD
e2e_test.arx
MKT
1,2
