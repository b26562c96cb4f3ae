@registry HKCU\Software\Zendry "Name" "a b"
@key Ctrl+A
@select 2F 30
LINE
0,0
	@esc
