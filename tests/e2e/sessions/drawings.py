"""Drawings the sessions open, made by ezdxf, the reference writer: an independent file to read,
edit and save. build(NAME, PATH) writes the drawing NAME to PATH."""
import ezdxf


def geometry(doc):
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0))
    msp.add_solid([(30, 0), (34, 0), (30, 3), (34, 3)], dxfattribs={"color": 5})
    msp.add_circle((-20, -20), 2.5, dxfattribs={"layer": "Walls"})
    msp.add_arc((20, -20), 4, 30, 120)
    msp.add_text("Plan", dxfattribs={"insert": (0, -30), "height": 2.5})


FIXTURES = {"geometry": geometry}


def build(name, path):
    doc = ezdxf.new("R2000")
    FIXTURES[name](doc)
    doc.saveas(path)
