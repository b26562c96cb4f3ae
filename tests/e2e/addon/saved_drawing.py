"""Helpers of the _check.py scripts: the saved drawing read and audited by ezdxf, and checks that
say what was found when they fail."""
import math
import sys

import ezdxf


def load(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        fail(f"{path}: ezdxf's audit finds errors: {[str(e.message) for e in auditor.errors]}")
    return doc


def fail(message):
    print(message)
    sys.exit(1)


def expect(what, found, wanted):
    close = isinstance(wanted, float) and isinstance(found, float) and math.isclose(found, wanted, abs_tol=1e-9)
    if found != wanted and not close:
        fail(f"{what}: found {found!r}, expected {wanted!r}")


def only(entities, what):
    found = list(entities)
    if len(found) != 1:
        fail(f"expected one {what}, found {len(found)}")
    return found[0]
