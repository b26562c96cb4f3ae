# expect-exit: 1
@frobnicate now
# expect-stderr: unknown_directive.zs:2: unknown directive "@frobnicate"
TEXTSIZE
