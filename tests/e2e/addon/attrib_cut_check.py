"""The value is in the new TEXT; the reference keeps its attribute with an empty value."""
import sys

from saved_drawing import expect, load, only

doc = load(sys.argv[1])
insert = only(doc.modelspace().query("INSERT"), "INSERT")
attrib = only(insert.attribs, "ATTRIB")
expect("attribute tag", attrib.dxf.tag, "NR")
expect("attribute text", attrib.dxf.text, "")
text = only(doc.modelspace().query("TEXT"), "TEXT")
expect("new text", text.dxf.text, "A1")
