import sys

import ezdxf

drawing = ezdxf.readfile(sys.argv[1])
problems = [str(error.message) for error in drawing.audit().errors]
layers = {layer.dxf.name: (layer.dxf.color, layer.is_frozen(), layer.dxf.linetype) for layer in drawing.layers}
expected = {"Plan": (3, False, "Continuous"), "Walls": (7, True, "Continuous"), "Doors": (7, False, "Continuous")}
for name, state in expected.items():
    if layers.get(name) != state:
        problems.append(f"layer {name}: {layers.get(name)}, expected {state}")
if drawing.header.get("$CLAYER") != "Plan":
    problems.append(f"$CLAYER {drawing.header.get('$CLAYER')}, expected Plan")
if problems:
    print("\n".join(problems))
    sys.exit(1)
