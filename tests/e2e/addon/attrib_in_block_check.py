import sys

from saved_drawing import expect, load, only

insert = only(load(sys.argv[1]).modelspace().query("INSERT"), "INSERT")
attrib = only(insert.attribs, "ATTRIB")
expect("attribute tag", attrib.dxf.tag, "NR")
expect("attribute text", attrib.dxf.text, "B2")
