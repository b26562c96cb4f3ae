"""Times python3-ezdxf on one drawing: readfile, then saveas after changing one TEXT.
Prints "<load seconds> <save seconds>"."""
import sys
import time

import ezdxf


def main():
    source, target = sys.argv[1], sys.argv[2]
    start = time.perf_counter()
    doc = ezdxf.readfile(source)
    load = time.perf_counter() - start
    for entity in doc.modelspace().query("TEXT"):
        entity.dxf.text = "changed"
        break
    start = time.perf_counter()
    doc.saveas(target)
    save = time.perf_counter() - start
    print(f"{load:.6f} {save:.6f}")


if __name__ == "__main__":
    main()
