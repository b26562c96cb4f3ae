import sys

import ezdxf

drawing = ezdxf.readfile(sys.argv[1])
problems = [str(error.message) for error in drawing.audit().errors]


def rounded(values):
    return tuple(round(v, 6) + 0.0 for v in values)


def shape(entity):
    kind = entity.dxftype()
    if kind == "CIRCLE":
        return kind, rounded(entity.dxf.center), round(entity.dxf.radius, 6)
    if kind == "ARC":
        return kind, rounded(entity.dxf.center), round(entity.dxf.radius, 6), round(entity.dxf.start_angle % 360, 6), \
            round(entity.dxf.end_angle % 360, 6)
    if kind == "POINT":
        return kind, rounded(entity.dxf.location)
    if kind == "LWPOLYLINE":
        return kind, tuple(rounded(p[:2]) for p in entity.get_points()), entity.closed, entity.dxf.const_width
    return (kind,)


drawn = [
    ("CIRCLE", (10, 10, 0), 5), ("CIRCLE", (2, 0, 0), 2), ("CIRCLE", (2, 0, 0), 2), ("CIRCLE", (0, 0, 0), 4),
    ("ARC", (5, 0, 0), 5, 0, 180), ("ARC", (0, 0, 0), 5, 0, 90), ("POINT", (3, 4, 0)),
    ("LWPOLYLINE", ((0, 0), (-20, 0), (-20, -10), (0, -10)), True, 0.5),
]


def moved(item, dx):
    kind = item[0]
    if kind == "LWPOLYLINE":
        return (kind, tuple((x + dx, y) for x, y in item[1])) + item[2:]
    x, y, z = item[1]
    return (kind, (x + dx, y, z)) + item[2:]


def normal(item):
    if item[0] == "LWPOLYLINE":
        return (item[0], tuple(rounded(p) for p in item[1])) + item[2:]
    return (item[0], rounded(item[1])) + tuple(round(v, 6) for v in item[2:])


# The copy at 300 was rotated a quarter turn about the origin, scaled by 2 (its width too) and
# mirrored in the Y axis into a second rectangle.
expected = [normal(i) for i in drawn + [moved(i, 100) for i in drawn] + [moved(i, 300) for i in drawn[:-1]]]
expected += [normal(("LWPOLYLINE", ((0, 600), (0, 560), (20, 560), (20, 600)), True, 1.0)),
             normal(("LWPOLYLINE", ((0, 600), (0, 560), (-20, 560), (-20, 600)), True, 1.0))]
found = [shape(e) for e in drawing.modelspace()]
if found != expected:
    problems.append("entities differ:\n  found    %s\n  expected %s" % (found, expected))
if problems:
    print("\n".join(problems))
    sys.exit(1)
