"""The TEXT holds a😀b: the file's \\U+ escapes, decoded by ezdxf, are the one character's pair."""
import sys

from ezdxf.lldxf.encoding import decode_dxf_unicode

from saved_drawing import expect, load, only

text = only(load(sys.argv[1]).modelspace().query("TEXT"), "TEXT")
decoded = decode_dxf_unicode(text.dxf.text)
# ezdxf decodes each escape to one UTF-16 unit; a pair of them is the character.
expect("text", decoded.encode("utf-16-le", "surrogatepass").decode("utf-16-le"), "a😀b")
