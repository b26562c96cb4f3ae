"""Drawings the add-on's sessions start from, made with ezdxf (python3-ezdxf 0.18).

Each fixture is built afresh for a run; the handles a session pre-selects with @select are the
ones ezdxf gives in this order of construction, checked here so that a change shows at once.
"""
import ezdxf


def _text(doc):
    msp = doc.modelspace()
    text = msp.add_text("Old", dxfattribs={"insert": (10, 20), "height": 3.5, "style": "Standard"})
    return {"TEXT": text.dxf.handle}


def _attrib(doc):
    block = doc.blocks.new("NUMBER")
    block.add_line((0, 0), (20, 0))
    block.add_attdef("NR", (0, 2), dxfattribs={"height": 2.5})
    insert = doc.modelspace().add_blockref("NUMBER", (50, 50))
    insert.add_attrib("NR", "A1", (50, 52), dxfattribs={"height": 2.5})
    return {"INSERT": insert.dxf.handle}


def _mtext(doc):
    mtext = doc.modelspace().add_mtext("Plan", dxfattribs={"insert": (30, 40), "char_height": 2.5, "width": 40})
    return {"MTEXT": mtext.dxf.handle}


def _dimension(doc):
    dimension = doc.modelspace().add_linear_dim(base=(20, 10), p1=(0, 0), p2=(40, 0))
    dimension.render()
    return {"DIMENSION": dimension.dimension.dxf.handle}


def _text_line_mtext(doc):
    handles = _text(doc)
    handles["LINE"] = doc.modelspace().add_line((0, 0), (10, 0)).dxf.handle
    handles["MTEXT"] = doc.modelspace().add_mtext("Note", dxfattribs={"insert": (30, 40)}).dxf.handle
    return handles


def _truetype(doc):
    style = doc.styles.new("ARIAL", dxfattribs={"font": "arial.ttf"})
    style.set_extended_font_data("Arial")
    text = doc.modelspace().add_text("Plan", dxfattribs={"insert": (10, 20), "height": 3.5, "style": "ARIAL"})
    return {"TEXT": text.dxf.handle}


def _text_dimension_override(doc):
    handles = _text(doc)
    dimension = doc.modelspace().add_linear_dim(base=(20, 10), p1=(0, 0), p2=(40, 0), text="L=40")
    dimension.render()
    handles["DIMENSION"] = dimension.dimension.dxf.handle
    return handles


def _two_texts_mtext(doc):
    handles = _text(doc)
    msp = doc.modelspace()
    handles["TEXT2"] = msp.add_text("New", dxfattribs={"insert": (10, 30), "height": 3.5}).dxf.handle
    handles["MTEXT"] = msp.add_mtext("Note", dxfattribs={"insert": (30, 40), "char_height": 2.5}).dxf.handle
    return handles


def _qpx_styles(doc):
    doc.styles.new("qpx", dxfattribs={"font": "qpx.shx"})
    doc.styles.new("QPX2", dxfattribs={"font": "txt.shx"})
    return {}


def _qpx2_style(doc):
    doc.styles.new("QPX2", dxfattribs={"font": "txt.shx"})
    return {}


def _decimals(doc):
    text = doc.modelspace().add_text("Plan", dxfattribs={"insert": (10, 20), "height": 2.5, "width": 0.85,
                                                         "oblique": 7.5, "style": "Standard"})
    return {"TEXT": text.dxf.handle}


def _whole_millimetres(doc):
    doc.header["$LUPREC"] = 0
    return _decimals(doc)


FIXTURES = {"text": _text, "attrib": _attrib, "mtext": _mtext, "dimension": _dimension,
            "text_line_mtext": _text_line_mtext, "truetype": _truetype,
            "text_dimension_override": _text_dimension_override, "two_texts_mtext": _two_texts_mtext,
            "qpx_styles": _qpx_styles, "qpx2_style": _qpx2_style,
            "decimals": _decimals, "whole_millimetres": _whole_millimetres}


def build(name, path):
    doc = ezdxf.new("R2000")
    handles = FIXTURES[name](doc)
    doc.saveas(path)
    return handles
