"""Reads pairs of drawings with ezdxf (the reference reader): an original and the same drawing
after one change. For each pair, prints one line: "OK", "SKIP <why>" when ezdxf cannot read
the original itself, or "FAIL <why>".

Input lines (tab separated): original, changed, handle of the changed entity, its kind
(TEXT, MTEXT, ATTRIB, DIMENSION), the expected new text (UTF-8, no tabs), and the character
set our writer used. A DIMENSION may also change the entities of its own block.
"""
import codecs
import re
import sys
from collections import Counter

import ezdxf


def entity_state(e):
    state = {"type": e.dxftype(), "attribs": e.dxfattribs()}
    if e.dxftype() == "MTEXT":
        state["text"] = e.text
    xdata = getattr(e, "xdata", None)
    if xdata is not None:
        state["xdata"] = {k: list(v) for k, v in xdata.data.items()}
    return state


def audit_findings(doc):
    auditor = doc.audit()
    # Messages name Python objects by address; those differ from run to run.
    return Counter((m.code, re.sub(r" at 0x[0-9a-f]+", "", m.message)) for m in list(auditor.errors) + list(auditor.fixes))


def text_of(e, doc, charset):
    text = e.text if e.dxftype() == "MTEXT" else e.dxf.get("text", "")
    # ezdxf knows fewer code pages than iconv (dos850 reads as cp1252 there): read the bytes
    # back in the character set they were written in, then resolve \U+XXXX escapes.
    if charset.lower() != "utf-8" and codecs.lookup(charset).name != codecs.lookup(doc.encoding).name:
        text = text.encode(doc.encoding, errors="surrogateescape").decode(charset, errors="replace")
    return ezdxf.decode_dxf_unicode(text)


def compare(original, changed, handle, kind, expected, charset):
    try:
        a = ezdxf.readfile(original)
    except Exception as error:
        return "SKIP", f"ezdxf cannot read the original: {error!r}"
    b = ezdxf.readfile(changed)
    handles_a = set(h for h, _ in a.entitydb.items())
    handles_b = set(h for h, _ in b.entitydb.items())
    if handles_a != handles_b:
        return "FAIL", f"entities differ: lost {sorted(handles_a - handles_b)[:5]}, new {sorted(handles_b - handles_a)[:5]}"
    differing = {h for h in handles_a if entity_state(a.entitydb[h]) != entity_state(b.entitydb[h])}
    target = b.entitydb.get(handle)
    if target is None or target.dxftype() != kind:
        # R12 drawings get new handles from ezdxf: find the one entity of the kind that changed.
        candidates = [h for h in differing if b.entitydb[h].dxftype() == kind]
        if len(candidates) != 1:
            return "FAIL", f"cannot find the changed {kind} {handle}: candidates {candidates[:5]}"
        target = b.entitydb[candidates[0]]
    text = text_of(target, b, charset)
    if text != expected:
        return "FAIL", f"text of {handle} is {text!r}, expected {expected!r}"
    allowed = {target.dxf.handle}
    if kind == "DIMENSION":
        block_name = target.dxf.get("geometry", "")
        if block_name and block_name in b.blocks:
            allowed.update(e.dxf.handle for e in b.blocks[block_name])
    if differing - allowed:
        return "FAIL", f"entities other than {handle} changed: {sorted(differing - allowed)[:5]}"
    new_findings = audit_findings(b) - audit_findings(a)
    if new_findings:
        return "FAIL", f"audit reports new findings: {list(new_findings)[:3]}"
    return "OK", ""


def main():
    for line in sys.stdin:
        original, changed, handle, kind, expected, charset = line.rstrip("\n").split("\t")
        try:
            verdict, why = compare(original, changed, handle, kind, expected, charset)
        except Exception as error:  # a reader failure on our output is a finding like any other
            verdict, why = "FAIL", f"ezdxf failed: {error!r}"
        print(f"{verdict} {why}".rstrip(), flush=True)


if __name__ == "__main__":
    main()
