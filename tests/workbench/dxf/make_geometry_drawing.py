"""Writes a drawing with one entity of each geometric type the workbench models (and a 3DFACE
and a 3D polyline it keeps as read), made by ezdxf, the reference writer: an independent file
to read, change and save. Usage: make_geometry_drawing.py VERSION OUT (VERSION: R12, R2000, R2018).
Prints "handle <TYPE> <hex>" for each entity made, so that tests can find them."""
import sys

import ezdxf


def main():
    version, out = sys.argv[1], sys.argv[2]
    doc = ezdxf.new(version)
    msp = doc.modelspace()
    made = []

    def keep(e):
        made.append((e.dxftype(), e.dxf.handle))
        return e

    keep(msp.add_line((1, 2), (11, 2), dxfattribs={"color": 1}))
    keep(msp.add_circle((5, 5), 2.5))
    keep(msp.add_arc((20, 0), 4, 30, 120))
    keep(msp.add_point((3, 4)))
    keep(msp.add_solid([(0, 0), (4, 0), (0, 3), (4, 3)]))
    keep(msp.add_trace([(10, 10), (14, 10), (10, 12), (14, 12)]))
    keep(msp.add_polyline2d([(0, 20), (10, 20), (10, 30)], close=True))
    keep(msp.add_polyline3d([(0, 0, 0), (1, 1, 1), (2, 0, 2)]))
    keep(msp.add_3dface([(0, 0), (1, 0), (1, 1), (0, 1)]))
    if version != "R12":
        keep(msp.add_lwpolyline([(30, 0, 0, 0, 0.5), (40, 0, 0, 0, 0), (40, 10, 0, 0, 0)], format="xyseb", close=True))
        keep(msp.add_ellipse((50, 50), major_axis=(10, 0), ratio=0.5, start_param=0.0, end_param=3.0))
        keep(msp.add_spline([(0, 40), (5, 45), (10, 40), (15, 45)]))
        keep(msp.add_leader([(60, 0), (65, 5), (70, 5)]))
        hatch = msp.add_hatch(color=3)
        hatch.paths.add_polyline_path([(80, 0), (90, 0), (90, 10), (80, 10)], is_closed=True)
        edges = hatch.paths.add_edge_path()
        edges.add_line((100, 0), (110, 0))
        edges.add_arc((110, 5), 5, -90, 90)
        edges.add_line((110, 10), (100, 0))
        keep(hatch)
        dim = msp.add_linear_dim(base=(0, -10), p1=(0, -5), p2=(20, -5))
        dim.render()
        keep(dim.dimension)
    doc.saveas(out)
    for kind, handle in made:
        print("handle", kind, handle)


if __name__ == "__main__":
    main()
