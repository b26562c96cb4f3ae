import sys

import ezdxf

drawing = ezdxf.readfile(sys.argv[1])
problems = [str(error.message) for error in drawing.audit().errors]


def rounded(point):
    return round(point.x, 6) + 0.0, round(point.y, 6) + 0.0


lines = [(rounded(e.dxf.start), rounded(e.dxf.end)) for e in drawing.modelspace().query("LINE")]
expected = [
    ((0, 0), (100, 0)), ((50, -20), (50, 20)),
    ((100, 0), (200, 0)),  # from the end of the first line to the circle's centre
    ((40, 30), (40, 0)), ((40, 0), (50, 0)),  # square to the first line, then to its middle
    ((50, 0), (200, 10)),  # from where the first two cross to the circle's top quadrant
    ((70, 0), (300, 300)),  # after the end snap that found nothing: the nearest point, then none
]
if lines != expected:
    problems.append(f"lines {lines} are not {expected}")
for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
