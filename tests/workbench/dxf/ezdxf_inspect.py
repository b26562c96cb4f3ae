"""Prints what ezdxf (the reference reader) sees in one drawing, one fact a line:
"version AC1018", "codepage ANSI_1251", "audit <number of errors>", then one line per entity of
model space and blocks: "entity <handle> <type> <owner> <text>" (text with escapes resolved)."""
import sys

import ezdxf


def text_of(e):
    if e.dxftype() == "MTEXT":
        return e.text
    return e.dxf.get("text", "") if e.dxf.is_supported("text") else ""


def main():
    doc = ezdxf.readfile(sys.argv[1])
    print("version", doc.dxfversion)
    print("codepage", doc.header.get("$DWGCODEPAGE", ""))
    auditor = doc.audit()
    print("audit", len(auditor.errors))
    for layout in [doc.modelspace()] + list(doc.blocks):
        for e in layout:
            text = ezdxf.decode_dxf_unicode(text_of(e)).replace("\n", " ")
            print("entity", e.dxf.handle, e.dxftype(), e.dxf.owner, text)
            for a in getattr(e, "attribs", []):
                print("entity", a.dxf.handle, a.dxftype(), a.dxf.owner, ezdxf.decode_dxf_unicode(a.dxf.text))


if __name__ == "__main__":
    main()
