# a session
@load e2e_test.arx
TEXTSIZE
2.5
@key Shift+End
@type Привет
  # indented comment
@10,5
@

@save! out.dxf
