"""The reference keeps its attribute, with an empty value, and no TEXT was made."""
import sys

from saved_drawing import expect, load, only

doc = load(sys.argv[1])
insert = only(doc.modelspace().query("INSERT"), "INSERT")
attrib = only(insert.attribs, "ATTRIB")
expect("attribute tag", attrib.dxf.tag, "NR")
expect("attribute text", attrib.dxf.text, "")
expect("texts", len(doc.modelspace().query("TEXT")), 0)
