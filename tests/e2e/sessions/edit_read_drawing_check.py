"""The drawing saved after the edits (edited.dxf) audits clean, holds the moved line and the new
LINE, CIRCLE and SOLID, and keeps every entity the session did not touch byte for byte; the
drawing saved after U back to the start is the file read, byte for byte."""
import os
import sys

import ezdxf

folder = os.path.dirname(os.path.abspath(sys.argv[1]))
with open(os.path.join(folder, "geometry.dxf"), "rb") as f:
    start = f.read()
with open(os.path.join(folder, "edited.dxf"), "rb") as f:
    edited_bytes = f.read()
problems = []


def entity_records(data):
    """The ENTITIES section's records by handle, as the file's bytes."""
    lines = data.decode("ascii").split("\r\n" if b"\r\n" in data else "\n")
    pairs = list(zip(lines[0::2], lines[1::2]))
    begin = next(i for i, (c, v) in enumerate(pairs) if c.strip() == "2" and v == "ENTITIES")
    records, current = {}, None
    for code, value in pairs[begin + 1:]:
        if code.strip() == "0":
            if current:
                records[current[0]] = current[1]
            if value == "ENDSEC":
                break
            current = [None, [(code, value)]]
            continue
        current[1].append((code, value))
        if code.strip() == "5" and current[0] is None:
            current[0] = value
    return records


drawing = ezdxf.readfile(os.path.join(folder, "edited.dxf"))
problems += [str(error.message) for error in drawing.audit().errors]
first = ezdxf.readfile(os.path.join(folder, "geometry.dxf"))
line = next(e for e in first.modelspace() if e.dxftype() == "LINE")
before, after = entity_records(start), entity_records(edited_bytes)
for handle, record in before.items():
    if handle != line.dxf.handle and after.get(handle) != record:
        problems.append("entity %s changed though the session did not touch it" % handle)
moved = drawing.entitydb[line.dxf.handle]
if (tuple(moved.dxf.start), tuple(moved.dxf.end)) != ((0, 20, 0), (10, 20, 0)):
    problems.append("the moved line is at %s %s" % (moved.dxf.start, moved.dxf.end))
new = [e for e in drawing.modelspace() if e.dxf.handle not in before]
kinds = sorted(e.dxftype() for e in new)
if kinds != ["CIRCLE", "LINE", "SOLID"]:
    problems.append("new entities: %s" % kinds)
for e in new:
    if e.dxftype() == "LINE" and (tuple(e.dxf.start), tuple(e.dxf.end)) != ((100, 100, 0), (110, 100, 0)):
        problems.append("the new line is at %s %s" % (e.dxf.start, e.dxf.end))
    if e.dxftype() == "CIRCLE" and (tuple(e.dxf.center), e.dxf.radius) != ((50, 50, 0), 5):
        problems.append("the new circle is at %s r%s" % (e.dxf.center, e.dxf.radius))
    if e.dxftype() == "SOLID" and (tuple(e.dxf.vtx0), e.dxf.color) != ((30, 10, 0), 5):
        problems.append("the copied solid starts at %s, colour %s" % (e.dxf.vtx0, e.dxf.color))
with open(sys.argv[1], "rb") as f:
    if f.read() != start:
        problems.append("U back to the start did not give the file read back byte for byte")
if problems:
    print("\n".join(problems))
    sys.exit(1)
