# A script must not stop while a prompt waits for its answer.
# expect-exit: 1
# expect-stderr: ends_at_prompt.zs: the script ended while the prompt "Specify corner of window, enter a scale factor (nX or nXP), or [All/Center/Extents/Previous/Window] <real time>" waits
ZOOM
