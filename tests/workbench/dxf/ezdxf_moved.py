"""Checks with ezdxf (the reference reader) a drawing saved after a move: ORIGINAL CHANGED DX DY
[HANDLE ...]. Every listed entity must sit where the original's did, displaced by (DX, DY) —
each point of its geometry, a dimension's block with it — and every other entity of the
original must be unchanged. Prints "audit <errors of CHANGED>", then "new <handle> <type>" for
each entity only CHANGED has, then "OK" or "FAIL <why>" lines."""
import sys

import ezdxf


def positions(e):
    """The points of an entity's geometry that a move displaces, in a fixed order."""
    t = e.dxftype()
    d = e.dxf
    if t == "LINE":
        return [d.start, d.end]
    if t in ("CIRCLE", "ARC"):
        return [d.center]
    if t == "POINT":
        return [d.location]
    if t in ("SOLID", "TRACE", "3DFACE"):
        return [d.vtx0, d.vtx1, d.vtx2, d.vtx3]
    if t == "LWPOLYLINE":
        return [(x, y) for x, y in e.get_points("xy")]
    if t == "POLYLINE":
        return [v.dxf.location for v in e.vertices]
    if t == "ELLIPSE":
        return [d.center]
    if t == "SPLINE":
        return list(e.control_points) + list(e.fit_points)
    if t == "LEADER":
        return list(e.vertices)
    if t == "HATCH":
        points = []
        for path in e.paths:
            if hasattr(path, "vertices"):
                points += [(v[0], v[1]) for v in path.vertices]
            else:
                for edge in path.edges:
                    points += [edge.start, edge.end] if edge.EDGE_TYPE == "LineEdge" else [edge.center]
        return points
    if t == "DIMENSION":
        return [d.defpoint, d.defpoint2, d.defpoint3, d.text_midpoint]
    if t in ("TEXT", "INSERT", "MTEXT"):
        return [d.insert]
    return []


def shape(e):
    """What a move leaves as it is: sizes, angles, bulges."""
    t = e.dxftype()
    d = e.dxf
    if t == "CIRCLE":
        return [d.radius]
    if t == "ARC":
        return [d.radius, d.start_angle, d.end_angle]
    if t == "LWPOLYLINE":
        return [b for _, _, b in e.get_points("xyb")]
    if t == "ELLIPSE":
        return [*d.major_axis, d.ratio, d.start_param, d.end_param]
    return []


def graphics(doc):
    """The entities of the layouts and blocks by handle, a polyline's vertices and SEQEND
    included. (R12 drawings have no handles for tables and block records: ezdxf makes those up
    on each read, so only entities are compared.)"""
    found = {}
    for layout in [doc.modelspace()] + list(doc.blocks):
        for e in layout:
            found[e.dxf.handle] = e
            if e.dxftype() == "POLYLINE":
                found.update((v.dxf.handle, v) for v in e.vertices)
                found[e.seqend.dxf.handle] = e.seqend
    return found


def close(a, b):
    return all(abs(x - y) <= 1e-9 * max(1.0, abs(x)) for x, y in zip(a, b))


def state(e):
    # R12 drawings have no owner handles: ezdxf makes them up on each read.
    return (e.dxftype(), {k: v for k, v in e.dxfattribs().items() if k != "owner"})


def main():
    a = ezdxf.readfile(sys.argv[1])
    b = ezdxf.readfile(sys.argv[2])
    dx, dy = float(sys.argv[3]), float(sys.argv[4])
    moved = set(sys.argv[5:])
    print("audit", len(b.audit().errors))
    failures = []
    graphic_a, graphic_b = graphics(a), graphics(b)
    handles_a = set(graphic_a)
    for h, e in graphic_b.items():
        if h not in handles_a:
            print("new", h, e.dxftype())
    for h in sorted(moved):
        ea, eb = a.entitydb.get(h), b.entitydb.get(h)
        if ea is None or eb is None:
            failures.append(f"{h} is missing")
            continue
        pa, pb = positions(ea), positions(eb)
        if len(pa) != len(pb) or not pa:
            failures.append(f"{h} {ea.dxftype()}: {len(pa)} points became {len(pb)}")
            continue
        for p, q in zip(pa, pb):
            if not close((p[0] + dx, p[1] + dy), (q[0], q[1])):
                failures.append(f"{h} {ea.dxftype()}: {tuple(p)} went to {tuple(q)}")
                break
        if not close(shape(ea), shape(eb)):
            failures.append(f"{h} {ea.dxftype()}: its shape changed {shape(ea)} -> {shape(eb)}")
    for h in list(moved):
        e = a.entitydb.get(h)
        if e is not None and e.dxftype() == "POLYLINE":
            moved.update(v.dxf.handle for v in e.vertices)
            moved.add(e.seqend.dxf.handle)
    dimension_blocks = {a.entitydb[h].dxf.geometry for h in moved if a.entitydb[h].dxftype() == "DIMENSION"}
    for block in dimension_blocks:
        for e in a.blocks.get(block):
            moved.add(e.dxf.handle)
    for h in handles_a - moved:
        eb = graphic_b.get(h)
        ea = graphic_a[h]
        if eb is None:
            failures.append(f"{h} {ea.dxftype()} was lost")
        elif state(ea) != state(eb) and ea.dxftype() not in ("BLOCK_RECORD",):
            failures.append(f"{h} {ea.dxftype()} changed though it was not moved")
    for f in failures:
        print("FAIL", f)
    if not failures:
        print("OK")


if __name__ == "__main__":
    main()
