#!/usr/bin/env python3
"""Reads a DXF file with ezdxf and prints what it holds, one fact a line:
HEADER name value / LAYER name colour lineweight linetype / ENTITY layer type /
TEXT layer text (TEXT and MTEXT of the model space) / LEADER layer x,y ... /
DIMGEOM layer kind measurement x,y of codes 10 13 14 (what ezdxf measures) /
LTYPE name length dash ... (the line type's pattern in file units) / TEXTH layer text height / RECOVER_FIXES fixes errors (of ezdxf's recover) / LWPOLY layer x,y,bulge ... / RGB layer type r g b (true colours). With --png PATH the model
space is also drawn with matplotlib, texts in a Japanese font."""
import sys

import ezdxf
from ezdxf import recover


def main():
    path = sys.argv[1]
    png = sys.argv[3] if len(sys.argv) > 3 and sys.argv[2] == "--png" else None
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    print("AUDIT_ERRORS", len(auditor.errors))
    # What a reader had to repair in the file's structure.
    _, recovered = recover.readfile(path)
    print("RECOVER_FIXES", len(recovered.fixes), len(recovered.errors))
    for fix in recovered.fixes + recovered.errors:
        print("RECOVER", fix.message)
    print("HEADER $ACADVER", doc.dxfversion)
    print("HEADER encoding", doc.encoding)
    for key in ("$INSUNITS", "$USERI1", "$USERR1"):
        print("HEADER", key, doc.header.get(key, ""))
    for layer in doc.layers:
        print("LAYER", layer.dxf.name, layer.dxf.color, layer.dxf.lineweight, layer.dxf.linetype)
    for lt in doc.linetypes:
        tags = lt.pattern_tags.tags if lt.pattern_tags else []
        print("LTYPE", lt.dxf.name, *(f"{t.value:.6f}" for t in tags if t.code in (40, 49)))
    for e in doc.modelspace():
        print("ENTITY", e.dxf.layer, e.dxftype())
        if e.dxf.hasattr("true_color"):
            print("RGB", e.dxf.layer, e.dxftype(), *e.rgb)
        if e.dxftype() == "TEXT":
            print("TEXT", e.dxf.layer, e.dxf.text)
            print("TEXTH", e.dxf.layer, e.dxf.text, f"{e.dxf.height:.6f}")
        elif e.dxftype() == "MTEXT":
            print("TEXT", e.dxf.layer, e.text)
        elif e.dxftype() == "LWPOLYLINE":
            print("LWPOLY", e.dxf.layer, " ".join(f"{x:.6f},{y:.6f},{b:.6f}" for x, y, b in e.get_points("xyb")))
        elif e.dxftype() == "DIMENSION":
            # The text height a reader drawing it from its style takes, beside
            # the height of the text its block shows.
            block = doc.blocks.get(e.dxf.geometry) if e.dxf.hasattr("geometry") else None
            shown = [b.dxf.height for b in block if b.dxftype() == "TEXT" and b.dxf.text.strip()] if block else []
            print("DIM", e.dxf.layer, f"{e.override().get('dimtxt'):.6f}", *(f"{h:.6f}" for h in shown))
            pts = [e.dxf.get(a) for a in ("defpoint", "defpoint2", "defpoint3")]
            print("DIMGEOM", e.dxf.layer, e.dimtype, f"{e.get_measurement():.6f}",
                  *(f"{p.x:.6f},{p.y:.6f}" for p in pts if p is not None))
        elif e.dxftype() == "LEADER":
            print("LEADER", e.dxf.layer, " ".join(f"{v[0]:.6f},{v[1]:.6f}" for v in e.vertices))
    if png:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
        from matplotlib.font_manager import FontProperties
        from ezdxf.addons.drawing import Frontend, RenderContext
        from ezdxf.addons.drawing.matplotlib import MatplotlibBackend

        fig = plt.figure(figsize=(16, 11.3), dpi=100)
        ax = fig.add_axes([0, 0, 1, 1])
        ctx = RenderContext(doc)
        ctx.set_current_layout(doc.modelspace())
        backend = MatplotlibBackend(ax, font=FontProperties(family=["IPAGothic", "Noto Sans CJK JP"]))
        # Every text in the Japanese font: the CAD programs' own fonts are not here.
        renderer = backend._text_renderer
        renderer.get_font_properties = lambda font: renderer.default_font
        from ezdxf.addons.drawing.properties import LayoutProperties
        props = LayoutProperties.from_layout(doc.modelspace())
        props.set_colors("#ffffff")
        Frontend(ctx, backend).draw_layout(doc.modelspace(), finalize=True, layout_properties=props)
        fig.savefig(png, dpi=100, facecolor="white")


if __name__ == "__main__":
    main()
