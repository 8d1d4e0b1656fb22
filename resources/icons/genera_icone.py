#!/usr/bin/env python3
"""Draws the 32x32 tool-bar and menu icons of the main window and writes
them as PNG files beside this script.

Only the standard library is used: every shape is a predicate over a point,
sampled 4x4 times per pixel for smooth edges, and composited "over" the
pixels in premultiplied RGBA.  Run it again after changing a drawing:

    python3 resources/icons/genera_icone.py
"""

import math
import os
import struct
import zlib

LATO = 32
CAMPIONI = 4  # sub-samples per pixel side

# Palette shared by all icons, so the tool bar reads as one set.
INCHIOSTRO = (47, 59, 76)
CARTA = (255, 255, 255)
GRIGIO_CHIARO = (214, 219, 225)
GRIGIO = (150, 158, 168)
BLU = (47, 111, 208)
AZZURRO = (196, 222, 250)
ROSSO = (208, 59, 47)
MATTONE = (192, 96, 58)
MATTONE_SCURO = (128, 56, 30)
CALCESTRUZZO = (170, 174, 180)
VERDE = (58, 154, 74)
VERDE_CHIARO = (200, 235, 200)
GIALLO = (240, 196, 84)
GIALLO_SCURO = (214, 160, 48)
LEGNO = (170, 120, 70)
TERRA = (120, 84, 50)


class Forma:
    """A region of the plane: a point predicate and its bounding box."""

    def __init__(self, dentro, x0, y0, x1, y1):
        self.dentro = dentro
        self.box = (x0, y0, x1, y1)

    def __and__(self, altra):
        a, b = self.box, altra.box
        return Forma(lambda x, y: self.dentro(x, y) and altra.dentro(x, y),
                     max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))

    def __or__(self, altra):
        a, b = self.box, altra.box
        return Forma(lambda x, y: self.dentro(x, y) or altra.dentro(x, y),
                     min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))

    def __sub__(self, altra):
        return Forma(lambda x, y: self.dentro(x, y) and not altra.dentro(x, y), *self.box)


def rettangolo(x0, y0, x1, y1):
    return Forma(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, x0, y0, x1, y1)


def rettangolo_arrotondato(x0, y0, x1, y1, r):
    def dentro(x, y):
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return Forma(dentro, x0, y0, x1, y1)


def cerchio(cx, cy, r):
    return Forma(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r,
                 cx - r, cy - r, cx + r, cy + r)


def anello(cx, cy, r, spessore):
    esterno, interno = r + spessore / 2, r - spessore / 2
    return Forma(lambda x, y: interno ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= esterno ** 2,
                 cx - esterno, cy - esterno, cx + esterno, cy + esterno)


def segmento(xa, ya, xb, yb, spessore):
    """A stroke with round caps."""
    dx, dy = xb - xa, yb - ya
    l2 = dx * dx + dy * dy or 1e-9
    m = spessore / 2

    def dentro(x, y):
        t = max(0.0, min(1.0, ((x - xa) * dx + (y - ya) * dy) / l2))
        px, py = xa + t * dx - x, ya + t * dy - y
        return px * px + py * py <= m * m
    return Forma(dentro, min(xa, xb) - m, min(ya, yb) - m, max(xa, xb) + m, max(ya, yb) + m)


def poligono(punti):
    """Even-odd fill of a closed outline."""
    def dentro(x, y):
        esito = False
        n = len(punti)
        for i in range(n):
            xa, ya = punti[i]
            xb, yb = punti[(i + 1) % n]
            if (ya > y) != (yb > y) and x < xa + (y - ya) * (xb - xa) / (yb - ya):
                esito = not esito
        return esito
    xs = [p[0] for p in punti]
    ys = [p[1] for p in punti]
    return Forma(dentro, min(xs), min(ys), max(xs), max(ys))


def spezzata(punti, spessore, chiusa=True):
    lati = list(zip(punti, punti[1:] + punti[:1] if chiusa else punti[1:]))
    forma = segmento(*lati[0][0], *lati[0][1], spessore)
    for a, b in lati[1:]:
        forma = forma | segmento(*a, *b, spessore)
    return forma


def tratteggio(passo, spessore, pendenza=1):
    """Parallel 45-degree lines over the whole icon (clip it with &)."""
    return Forma(lambda x, y: (x + pendenza * y) % passo < spessore, 0, 0, LATO, LATO)


def freccia(xa, ya, xb, yb, spessore, punta):
    """Shaft from a to b with a filled head at b."""
    lung = math.hypot(xb - xa, yb - ya)
    ux, uy = (xb - xa) / lung, (yb - ya) / lung
    bx, by = xb - ux * punta, yb - uy * punta
    nx, ny = -uy * punta * 0.6, ux * punta * 0.6
    return segmento(xa, ya, bx, by, spessore) | poligono([(xb, yb), (bx + nx, by + ny), (bx - nx, by - ny)])


class Tela:
    def __init__(self):
        # premultiplied r, g, b, a in 0..1
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(LATO * LATO)]

    def riempi(self, forma, colore, opacita=1.0):
        x0, y0, x1, y1 = forma.box
        r, g, b = (c / 255.0 for c in colore)
        passi = [(k + 0.5) / CAMPIONI for k in range(CAMPIONI)]
        for py in range(max(0, int(math.floor(y0))), min(LATO, int(math.ceil(y1)) + 1)):
            for px in range(max(0, int(math.floor(x0))), min(LATO, int(math.ceil(x1)) + 1)):
                coperti = sum(1 for sy in passi for sx in passi if forma.dentro(px + sx, py + sy))
                if not coperti:
                    continue
                a = opacita * coperti / (CAMPIONI * CAMPIONI)
                p = self.px[py * LATO + px]
                p[0] = r * a + p[0] * (1 - a)
                p[1] = g * a + p[1] * (1 - a)
                p[2] = b * a + p[2] * (1 - a)
                p[3] = a + p[3] * (1 - a)

    def figura(self, forma, riempimento, contorno=INCHIOSTRO, spessore=1.5, punti=None):
        """Fills a region and strokes the outline given by its corner points."""
        if riempimento is not None:
            self.riempi(forma, riempimento)
        if contorno is not None and punti is not None:
            self.riempi(spezzata(punti, spessore), contorno)

    def png(self):
        righe = bytearray()
        for y in range(LATO):
            righe.append(0)  # filter type None
            for x in range(LATO):
                r, g, b, a = self.px[y * LATO + x]
                if a <= 0:
                    righe += b'\0\0\0\0'
                    continue
                righe += bytes(min(255, int(round(c / a * 255))) for c in (r, g, b))
                righe.append(min(255, int(round(a * 255))))

        def blocco(tipo, dati):
            corpo = tipo + dati
            return struct.pack('>I', len(dati)) + corpo + struct.pack('>I', zlib.crc32(corpo) & 0xffffffff)

        return (b'\x89PNG\r\n\x1a\n'
                + blocco(b'IHDR', struct.pack('>IIBBBBB', LATO, LATO, 8, 6, 0, 0, 0))
                + blocco(b'IDAT', zlib.compress(bytes(righe), 9))
                + blocco(b'IEND', b''))


def rett_punti(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def righe_di_testo(t, x0, x1, ys, colore=GRIGIO):
    for y in ys:
        t.riempi(segmento(x0, y, x1, y, 1.2), colore)


def foglio(t, x0, y0, x1, y1, piega=6):
    """A sheet of paper with a folded top-right corner."""
    punti = [(x0, y0), (x1 - piega, y0), (x1, y0 + piega), (x1, y1), (x0, y1)]
    t.figura(poligono(punti), CARTA, punti=punti)
    angolo = [(x1 - piega, y0), (x1 - piega, y0 + piega), (x1, y0 + piega)]
    t.figura(poligono(angolo), GRIGIO_CHIARO, punti=angolo, spessore=1.2)


def lente(t, cx, cy, r, fine):
    """Magnifying glass: lens at (cx, cy), handle ending at fine."""
    t.riempi(segmento(cx + r * 0.7, cy + r * 0.7, fine[0], fine[1], 4.0), INCHIOSTRO)
    t.riempi(cerchio(cx, cy, r), AZZURRO, 0.85)
    t.riempi(anello(cx, cy, r, 2.4), INCHIOSTRO)


def muro(t, xa, ya, xb, yb, spessore):
    """A wall in plan: a thick band with the brick hatch."""
    dx, dy = xb - xa, yb - ya
    l = math.hypot(dx, dy)
    nx, ny = -dy / l * spessore / 2, dx / l * spessore / 2
    punti = [(xa + nx, ya + ny), (xb + nx, yb + ny), (xb - nx, yb - ny), (xa - nx, ya - ny)]
    corpo = poligono(punti)
    t.riempi(corpo, MATTONE)
    t.riempi(corpo & tratteggio(4, 1.1), MATTONE_SCURO)
    t.riempi(spezzata(punti, 1.3), INCHIOSTRO)


def nuovo_documento(t):
    foglio(t, 7, 3, 26, 29, piega=7)


def apri(t):
    dietro = [(3, 7), (12, 7), (14.5, 10), (27, 10), (27, 26), (3, 26)]
    t.figura(poligono(dietro), GIALLO_SCURO, punti=dietro)
    t.riempi(rettangolo(7, 8, 23, 18), CARTA)
    t.riempi(spezzata(rett_punti(7, 8, 23, 18), 1.0), GRIGIO)
    davanti = [(3, 26), (7.5, 14), (30, 14), (26.5, 26)]
    t.figura(poligono(davanti), GIALLO, punti=davanti)


def salva(t):
    t.riempi(rettangolo_arrotondato(4, 4, 28, 28, 2.5), BLU)
    t.riempi(spezzata(rett_punti(4, 4, 28, 28), 1.2), INCHIOSTRO)
    t.figura(rettangolo(10, 4, 22, 12), GRIGIO_CHIARO, punti=rett_punti(10, 4, 22, 12), spessore=1.2)
    t.riempi(rettangolo(17.5, 5.5, 20, 10.5), INCHIOSTRO)
    t.figura(rettangolo(8, 16, 24, 28), CARTA, punti=rett_punti(8, 16, 24, 28), spessore=1.2)
    righe_di_testo(t, 11, 21, (20, 24))


def copia(t):
    t.figura(rettangolo(4, 3, 19, 21), CARTA, punti=rett_punti(4, 3, 19, 21))
    righe_di_testo(t, 7, 16, (8, 12, 16))
    t.figura(rettangolo(12, 10, 27, 29), CARTA, punti=rett_punti(12, 10, 27, 29))
    righe_di_testo(t, 15, 24, (15, 19, 23))


def taglia(t):
    t.riempi(segmento(11.5, 19.5, 21, 3.5, 2.6), GRIGIO)
    t.riempi(segmento(20.5, 19.5, 11, 3.5, 2.6), GRIGIO)
    t.riempi(segmento(11.5, 19.5, 21, 3.5, 0.8), INCHIOSTRO)
    t.riempi(segmento(20.5, 19.5, 11, 3.5, 0.8), INCHIOSTRO)
    t.riempi(anello(10, 24, 4.2, 2.4), ROSSO)
    t.riempi(anello(22, 24, 4.2, 2.4), ROSSO)
    t.riempi(cerchio(16, 12.3, 1.5), INCHIOSTRO)


def incolla(t):
    t.figura(rettangolo_arrotondato(5, 5, 24, 29, 2), LEGNO, punti=rett_punti(5, 5, 24, 29), spessore=1.2)
    t.figura(rettangolo(10, 3, 19, 8), GRIGIO, punti=rett_punti(10, 3, 19, 8), spessore=1.2)
    t.figura(rettangolo(13, 11, 28, 30), CARTA, punti=rett_punti(13, 11, 28, 30))
    righe_di_testo(t, 16, 25, (16, 20, 24))


def cancella(t):
    t.riempi(segmento(8, 8, 24, 24, 5), ROSSO)
    t.riempi(segmento(24, 8, 8, 24, 5), ROSSO)


def davanti_dietro(t, blu_sopra):
    grigio = rett_punti(4, 4, 20, 20)
    blu = rett_punti(12, 12, 28, 28)
    strati = [(grigio, GRIGIO_CHIARO), (blu, BLU)]
    if not blu_sopra:
        strati.reverse()
    for punti, colore in strati:
        t.figura(poligono(punti), colore, punti=punti)


def porta_avanti(t):
    davanti_dietro(t, True)


def porta_dietro(t):
    davanti_dietro(t, False)


def setti(t):
    muro(t, 4, 24, 28, 8, 8)


def fondazioni(t):
    stelo = rett_punti(12.5, 3, 19.5, 17)
    t.figura(poligono(stelo), MATTONE, punti=stelo)
    t.riempi(rettangolo(12.5, 3, 19.5, 17) & tratteggio(4, 1.1), MATTONE_SCURO)
    t.riempi(spezzata(stelo, 1.3), INCHIOSTRO)
    plinto = rett_punti(4, 17, 28, 25)
    t.riempi(rettangolo(4, 17, 28, 25), CALCESTRUZZO)
    t.riempi(rettangolo(4, 17, 28, 25) & tratteggio(3, 0.8, -1), GRIGIO)
    t.riempi(spezzata(plinto, 1.5), INCHIOSTRO)
    t.riempi(segmento(1.5, 27.5, 30.5, 27.5, 1.5), TERRA)
    for x in range(3, 31, 4):
        t.riempi(segmento(x, 28, x - 2.5, 30.5, 1.0), TERRA)


def carichi_rettangolari(t):
    area = rett_punti(4, 14, 28, 28)
    t.riempi(rettangolo(4, 14, 28, 28), VERDE_CHIARO)
    t.riempi(rettangolo(4, 14, 28, 28) & tratteggio(4, 1.0), VERDE)
    t.riempi(spezzata(area, 1.5), INCHIOSTRO)
    for x in (9, 16, 23):
        t.riempi(freccia(x, 2, x, 12, 1.6, 4.5), BLU)


def poligoni_carico(t):
    punti = [(4, 26), (7, 9), (17, 4), (28, 13), (24, 28)]
    area = poligono(punti)
    t.riempi(area, VERDE_CHIARO)
    t.riempi(area & tratteggio(4, 1.0), VERDE)
    t.riempi(spezzata(punti, 1.5), INCHIOSTRO)
    for x, y in punti:
        t.riempi(rettangolo(x - 1.8, y - 1.8, x + 1.8, y + 1.8), BLU)


def zoom_piu(t):
    lente(t, 13, 13, 9, (28.5, 28.5))
    t.riempi(segmento(8.5, 13, 17.5, 13, 2.6), INCHIOSTRO)
    t.riempi(segmento(13, 8.5, 13, 17.5, 2.6), INCHIOSTRO)


def zoom_meno(t):
    lente(t, 13, 13, 9, (28.5, 28.5))
    t.riempi(segmento(8.5, 13, 17.5, 13, 2.6), INCHIOSTRO)


def zoom_su_tutto(t):
    t.figura(rettangolo(10, 10, 22, 22), AZZURRO, punti=rett_punti(10, 10, 22, 22))
    for (xa, ya), (xb, yb) in (((9, 9), (3, 3)), ((23, 9), (29, 3)),
                               ((9, 23), (3, 29)), ((23, 23), (29, 29))):
        t.riempi(freccia(xa, ya, xb, yb, 2.0, 5.5), INCHIOSTRO)


def zoom_foglio(t):
    t.figura(rettangolo(2.5, 5, 25, 23), CARTA, punti=rett_punti(2.5, 5, 25, 23))
    t.riempi(spezzata(rett_punti(5, 7.5, 22.5, 20.5), 0.8), GRIGIO)
    lente(t, 21, 20, 5.5, (29.5, 29.5))


def seleziona(t):
    punti = [(8, 3), (8, 25), (13.2, 20.2), (17, 29), (20.5, 27.5), (16.7, 18.8), (23.5, 18.8)]
    t.riempi(spezzata(punti, 3.0), CARTA)
    t.figura(poligono(punti), INCHIOSTRO, punti=punti, contorno=INCHIOSTRO, spessore=1.0)


def unisci(t):
    muro(t, 3, 22, 13, 22, 7)
    muro(t, 19, 22, 29, 22, 7)
    t.riempi(freccia(3, 9, 14, 9, 2.0, 5), BLU)
    t.riempi(freccia(29, 9, 18, 9, 2.0, 5), BLU)


def interni_esterni(t):
    t.riempi(rettangolo(2, 2, 30, 16), AZZURRO, 0.7)
    muro(t, 3, 16, 29, 16, 7)
    t.riempi(freccia(10, 29, 10, 4, 2.2, 5.5), BLU)
    t.riempi(freccia(22, 4, 22, 29, 2.2, 5.5), ROSSO)


def testo(t):
    t.riempi(rettangolo(4, 5, 21, 9.5), INCHIOSTRO)
    t.riempi(rettangolo(10.2, 5, 14.8, 27), INCHIOSTRO)
    t.riempi(segmento(26, 7, 26, 28, 1.6), BLU)
    t.riempi(segmento(23, 6, 29, 6, 1.6), BLU)
    t.riempi(segmento(23, 29, 29, 29, 1.6), BLU)


def linea(t):
    t.riempi(segmento(6, 26, 26, 6, 2.6), INCHIOSTRO)
    for x, y in ((6, 26), (26, 6)):
        t.figura(rettangolo(x - 3, y - 3, x + 3, y + 3), BLU,
                 punti=rett_punti(x - 3, y - 3, x + 3, y + 3), spessore=1.0)


def zoom_finestra(t):
    tratti = Forma(lambda x, y: (x + y) % 5 < 3, 0, 0, LATO, LATO)
    t.riempi(spezzata(rett_punti(3, 3, 22, 17), 1.6) & tratti, INCHIOSTRO)
    lente(t, 19, 19, 6.5, (29.5, 29.5))


def stampa(t):
    t.figura(rettangolo(9, 3, 23, 12), CARTA, punti=rett_punti(9, 3, 23, 12))
    corpo = rett_punti(3, 11, 29, 23)
    t.riempi(rettangolo_arrotondato(3, 11, 29, 23, 2.5), GRIGIO)
    t.riempi(spezzata(corpo, 1.5), INCHIOSTRO)
    t.riempi(cerchio(25, 15, 1.3), VERDE)
    t.figura(rettangolo(8, 19, 24, 29.5), CARTA, punti=rett_punti(8, 19, 24, 29.5))
    righe_di_testo(t, 11, 21, (23, 26.5))


ICONE = {
    "Senza titolo.png": nuovo_documento,
    "open.png": apri,
    "save.png": salva,
    "copia.png": copia,
    "taglia.png": taglia,
    "paste.png": incolla,
    "delete.png": cancella,
    "bringtofront.png": porta_avanti,
    "sendtoback.png": porta_dietro,
    "setti.png": setti,
    "fondazioni.png": fondazioni,
    "carichi rettangolari.png": carichi_rettangolari,
    "poligonicarico.png": poligoni_carico,
    "piu.png": zoom_piu,
    "meno.png": zoom_meno,
    "fittoall.png": zoom_su_tutto,
    "zoomfoglio.png": zoom_foglio,
    "select.png": seleziona,
    "unisci.png": unisci,
    "interniEsterni.png": interni_esterni,
    "textpointer.png": testo,
    "line.png": linea,
    "zoomwindow.png": zoom_finestra,
    "stampa.png": stampa,
}


def main():
    cartella = os.path.dirname(os.path.abspath(__file__))
    for nome, disegna in ICONE.items():
        tela = Tela()
        disegna(tela)
        with open(os.path.join(cartella, nome), 'wb') as f:
            f.write(tela.png())


if __name__ == '__main__':
    main()
