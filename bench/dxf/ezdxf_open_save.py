"""python3-ezdxf opening a drawing and saving it unchanged, as a process of its own."""
import sys

import ezdxf

ezdxf.readfile(sys.argv[1]).saveas(sys.argv[2])
