#!/usr/bin/python3
"""Writes the small DXF drawings of tests/data/importazione/ with ezdxf, and
beside each one the positions that ezdxf itself reads from it (NAME.attesi):
one line per checked value, "key x y" in drawing units (world coordinates).

Run from the project folder with Debian's python3-ezdxf:
    /usr/bin/python3 tests/generafixturedxf.py
The files are committed: the tests need no python."""

import math
import os
import sys

import ezdxf
from ezdxf.math import Vec3, OCS, fit_points_to_cad_cv, bulge_to_arc

CARTELLA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "importazione")


def scrivi_attesi(nome, righe):
    with open(os.path.join(CARTELLA, nome + ".attesi"), "w", encoding="utf-8") as f:
        for chiave, valori in righe:
            f.write(chiave + " " + " ".join(repr(float(v)) for v in valori) + "\n")


def salva(doc, nome):
    doc.saveas(os.path.join(CARTELLA, nome + ".dxf"))
    # strict reading, as the check over a folder does
    ezdxf.readfile(os.path.join(CARTELLA, nome + ".dxf"))


def ellisse_intera():
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_ellipse((10, 10), major_axis=(4, 0), ratio=0.5, start_param=0, end_param=math.tau)
    salva(doc, "ellisse_intera")
    percorso = os.path.join(CARTELLA, "ellisse_intera.dxf")
    testo = open(percorso, encoding="utf-8").read()
    # The end parameter as some writers round it, 4e-13 past 2π.
    testo = testo.replace(" 42\n6.283185307179586\n", " 42\n6.28318530718\n")
    assert "6.28318530718\n" in testo
    open(percorso, "w", encoding="utf-8").write(testo)
    e = ezdxf.readfile(percorso).modelspace().query("ELLIPSE")[0]
    scrivi_attesi("ellisse_intera", [("quarto", list(e.construction_tool().vertices([math.pi / 2]))[0]),
                                     ("ampiezza", [e.dxf.end_param - e.dxf.start_param])])


def estrusione_negativa():
    """Entities in the plane seen from below: object coordinates mirror x."""
    doc = ezdxf.new("R2000")
    blocco = doc.blocks.new("B", base_point=(0, 0))
    blocco.add_line((0, 0), (10, 0))
    msp = doc.modelspace()
    giu = (0, 0, -1)
    msp.add_blockref("B", (100, 50), dxfattribs={"extrusion": giu, "rotation": 30})
    msp.add_text("T", dxfattribs={"insert": (30, 40), "height": 2.5, "rotation": 10, "extrusion": giu})
    msp.add_circle((7, 8), 3, dxfattribs={"extrusion": giu})
    msp.add_mtext("M", dxfattribs={"insert": (-20, 15), "char_height": 2.5, "rotation": 30, "extrusion": giu})
    salva(doc, "estrusione_negativa")
    d = ezdxf.readfile(os.path.join(CARTELLA, "estrusione_negativa.dxf")).modelspace()
    righe = []
    ins = d.query("INSERT")[0]
    linea = list(ins.virtual_entities())[0]
    righe.append(("inserto_inizio", linea.dxf.start))
    righe.append(("inserto_fine", linea.dxf.end))
    t = d.query("TEXT")[0]
    righe.append(("testo", t.ocs().to_wcs(t.dxf.insert)))
    righe.append(("testo_direzione", t.ocs().to_wcs(Vec3.from_deg_angle(t.dxf.rotation))))
    c = d.query("CIRCLE")[0]
    righe.append(("cerchio", c.ocs().to_wcs(c.dxf.center)))
    m = d.query("MTEXT")[0]
    righe.append(("mtesto", m.dxf.insert))
    righe.append(("mtesto_direzione", m.get_text_direction()))
    scrivi_attesi("estrusione_negativa", righe)


def curvatura():
    """A half circle of radius 20 written as one bulge."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0, 1.0), (40, 0, 0)], format="xyb")
    salva(doc, "curvatura")
    p = ezdxf.readfile(os.path.join(CARTELLA, "curvatura.dxf")).modelspace().query("LWPOLYLINE")[0]
    centro, inizio, fine, raggio = bulge_to_arc((0, 0), (40, 0), 1.0)
    if fine < inizio:
        fine += math.tau
    medio = Vec3(centro) + Vec3.from_angle((inizio + fine) / 2, raggio)
    scrivi_attesi("curvatura", [("centro", centro), ("raggio", [raggio]), ("medio", medio)])


def spline_passaggio():
    """Splines given by fit points only: one with its end tangents, one without."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    punti = [(0, 0), (10, 8), (25, 5), (40, 12), (55, 0)]
    s1 = msp.add_spline(punti)
    s1.dxf.start_tangent = (1, 1, 0)
    s1.dxf.end_tangent = (1, -1, 0)
    msp.add_spline([(0, 30), (12, 40), (20, 35), (33, 45)])
    salva(doc, "spline_passaggio")
    d = ezdxf.readfile(os.path.join(CARTELLA, "spline_passaggio.dxf")).modelspace().query("SPLINE")
    righe = []
    for i, s in enumerate(d):
        tangenti = None
        if s.dxf.hasattr("start_tangent") and s.dxf.hasattr("end_tangent"):
            tangenti = [s.dxf.start_tangent, s.dxf.end_tangent]
        b = fit_points_to_cad_cv(s.fit_points, tangents=tangenti)
        for k, q in enumerate(b.control_points):
            righe.append(("s%d_controllo%d" % (i, k), q))
        for k, t in enumerate((0.1, 0.37, 0.5, 0.81)):
            righe.append(("s%d_punto%d" % (i, k), b.point(t)))
            righe.append(("s%d_parametro%d" % (i, k), [t]))
    scrivi_attesi("spline_passaggio", righe)


def inserti():
    """Insert placement: x and y scales apart, a mirroring scale, a rotation
    and a base point off the origin; a nested insert."""
    doc = ezdxf.new("R2000")
    interno = doc.blocks.new("INTERNO", base_point=(1, 1))
    interno.add_line((1, 1), (3, 1))
    b = doc.blocks.new("PORTA", base_point=(5, 5))
    b.add_line((5, 5), (15, 5))
    b.add_line((5, 5), (5, 10))
    # A half turn commutes with the outer scales, so that ezdxf's own
    # reading of the nested insert stays exact.
    b.add_blockref("INTERNO", (10, 10), dxfattribs={"rotation": 180, "xscale": 2})
    msp = doc.modelspace()
    msp.add_blockref("PORTA", (100, 200), dxfattribs={"xscale": 2, "yscale": -3, "rotation": 30})
    msp.add_blockref("PORTA", (-50, 20), dxfattribs={"xscale": -1.5, "yscale": 0.5, "rotation": -45})
    salva(doc, "inserti")
    d = ezdxf.readfile(os.path.join(CARTELLA, "inserti.dxf")).modelspace()
    righe = []
    for i, ins in enumerate(d.query("INSERT")):
        k = 0
        for e in ins.virtual_entities():
            if e.dxftype() == "INSERT":
                for f in e.virtual_entities():
                    righe.append(("i%d_linea%d" % (i, k), list(f.dxf.start) + list(f.dxf.end)))
                    k += 1
            else:
                righe.append(("i%d_linea%d" % (i, k), list(e.dxf.start) + list(e.dxf.end)))
                k += 1
    scrivi_attesi("inserti", righe)


def quote_e_matrici():
    """A dimension drawn by its own block, an array insert of 2 rows and 3
    columns turned by 30 degrees, and kinds that are not drawn."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    quota = msp.add_linear_dim(base=(0, 5), p1=(0, 0), p2=(10, 0))
    quota.render()
    b = doc.blocks.new("TRATTO", base_point=(0, 0))
    b.add_line((0, 0), (2, 0))
    ins = msp.add_blockref("TRATTO", (100, 0), dxfattribs={"rotation": 30})
    ins.grid(size=(2, 3), spacing=(5, 7))
    msp.add_point((1, 1))
    msp.add_point((2, 2))
    h = msp.add_hatch()
    h.paths.add_polyline_path([(0, 0), (1, 0), (1, 1)])
    msp.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 0)])
    salva(doc, "quote_matrici")
    d = ezdxf.readfile(os.path.join(CARTELLA, "quote_matrici.dxf")).modelspace()
    righe = []
    dim = d.query("DIMENSION")[0]
    linee = [e for e in dim.virtual_entities() if e.dxftype() == "LINE"]
    for k, e in enumerate(linee):
        righe.append(("quota_linea%d" % k, list(e.dxf.start) + list(e.dxf.end)))
    k = 0
    for copia in d.query("INSERT")[0].multi_insert():
        for e in copia.virtual_entities():
            righe.append(("matrice_linea%d" % k, list(e.dxf.start) + list(e.dxf.end)))
            k += 1
    scrivi_attesi("quote_matrici", righe)


def unita():
    for nome, codice in (("unita_mm", 4), ("unita_pollici", 1)):
        doc = ezdxf.new("R2000")
        doc.header["$INSUNITS"] = codice
        doc.modelspace().add_line((0, 0), (100, 0))
        salva(doc, nome)


# Multi-line texts: (contents, attachment, the lines they wrap to, extra
# attributes), of height 2.5 wrapped at 24 unless told. Each line stays
# some 10 % short of the width and would pass it by as much with the next
# word, in any of the common sans and serif fonts that may draw them; the
# lines are written to testo_multiplo.righe for the test.
RIGHE = ["carico utile", "solaio misto", "trave piana"]
TESTO = " ".join(RIGHE)
TESTI_MULTIPLI = [
    (TESTO, 1, RIGHE, {"insert": (0, 100)}),
    ("Carichi\\P" + TESTO, 1, ["Carichi"] + RIGHE, {"insert": (60, 100)}),
    (TESTO, 2, RIGHE, {"insert": (120, 100)}),
    (TESTO, 5, RIGHE, {"insert": (0, 50), "line_spacing_factor": 1.5}),
    (TESTO, 9, RIGHE, {"insert": (60, 50)}),
    ("a sovraccaricopermanentenonstrutturale b", 1,
     ["a", "sovraccaricopermanentenonstrutturale", "b"], {"insert": (120, 50), "width": 10}),
    ("Carichi\\P" + TESTO, 7, ["Carichi"] + RIGHE,
     {"insert": (0, 0), "rotation": 30, "extrusion": (0, 0, -1)}),
    # Drawn at their own width and height, "muro" and "piano" push the next
    # word to a new line; measured plain, they would not.
    ("{\\W2;muro} il tetto {\\H2.5x;piano} trave", 1, ["muro il", "tetto", "piano", "trave"], {"insert": (60, 0)}),
    # Drawn in its style's typeface.
    (TESTO, 1, RIGHE, {"insert": (120, 0), "style": "SERIF"}),
]
# In a block, inserted mirrored, scaled and turned.
TESTO_NEL_BLOCCO = (TESTO, 4, RIGHE, {"insert": (3, 4)})


def testo_multiplo():
    """Multi-line texts wrapped at their reference width, under each
    attachment, mirrored and in a mirrored insert: for each, where the
    format puts each line's baseline anchor (left end, middle or right end
    by the attachment) and the text's own axes."""
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()

    def attributi(attacco, extra):
        a = {"char_height": 2.5, "width": 24, "attachment_point": attacco}
        a.update(extra)
        return a

    serif = doc.styles.new("SERIF", dxfattribs={"font": "DejaVuSerif.ttf"})
    serif.set_extended_font_data(family="DejaVu Serif")
    for contenuto, attacco, _, extra in TESTI_MULTIPLI:
        msp.add_mtext(contenuto, dxfattribs=attributi(attacco, extra))
    blocco = doc.blocks.new("CARTIGLIO", base_point=(1, 2))
    contenuto, attacco, _, extra = TESTO_NEL_BLOCCO
    blocco.add_mtext(contenuto, dxfattribs=attributi(attacco, extra))
    msp.add_blockref("CARTIGLIO", (100, -40), dxfattribs={"xscale": -2, "yscale": 2, "rotation": 30})
    salva(doc, "testo_multiplo")

    d = ezdxf.readfile(os.path.join(CARTELLA, "testo_multiplo.dxf")).modelspace()
    testi = list(d.query("MTEXT"))
    testi += [e for e in d.query("INSERT")[0].virtual_entities() if e.dxftype() == "MTEXT"]
    casi = TESTI_MULTIPLI + [TESTO_NEL_BLOCCO]
    righe, righe_testo = [], []
    for k, (m, caso) in enumerate(zip(testi, casi)):
        asse = Vec3(m.get_text_direction()).normalize()
        # The text's own up: the plane's normal across its baseline.
        su = Vec3(m.dxf.extrusion).normalize().cross(asse).normalize()
        h = m.dxf.char_height
        interlinea = 5.0 / 3.0 * h * m.dxf.get("line_spacing_factor", 1.0)
        linee = caso[2]
        n = len(linee)
        verticale = (m.dxf.attachment_point - 1) // 3
        prima = -h
        if verticale == 1:
            prima += ((n - 1) * interlinea + h) / 2.0
        elif verticale == 2:
            prima += (n - 1) * interlinea + h
        righe.append(("m%d_attacco" % k, [m.dxf.attachment_point]))
        righe.append(("m%d_larghezza" % k, [m.dxf.width]))
        righe.append(("m%d_serif" % k, [1 if m.dxf.style == "SERIF" else 0]))
        righe.append(("m%d_asse" % k, asse))
        righe.append(("m%d_su" % k, su))
        for i, testo in enumerate(linee):
            righe.append(("m%d_riga%d" % (k, i), Vec3(m.dxf.insert) + su * (prima - i * interlinea)))
            righe_testo.append("m%d\t%s" % (k, testo))
    scrivi_attesi("testo_multiplo", righe)
    with open(os.path.join(CARTELLA, "testo_multiplo.righe"), "w", encoding="utf-8") as f:
        f.write("\n".join(righe_testo) + "\n")


def main():
    os.makedirs(CARTELLA, exist_ok=True)
    ellisse_intera()
    estrusione_negativa()
    curvatura()
    spline_passaggio()
    inserti()
    quote_e_matrici()
    unita()
    testo_multiplo()
    return 0


if __name__ == "__main__":
    sys.exit(main())
