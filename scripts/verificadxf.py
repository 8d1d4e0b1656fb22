"""Reads every DXF file of a folder with ezdxf and audits it; exits 1 on any
error, naming the file and what is wrong.

Besides the audit (no error and nothing to fix), every file must name the
program in its head comment (group 999), and a file from R2000 on must
carry a THUMBNAILIMAGE section whose bitmap decodes here, read with a
decoder of this script's own. With --immagini FOLDER each preview is also
saved there as a BMP file to look at."""
import pathlib
import struct
import sys

import ezdxf
from ezdxf.lldxf.tagger import ascii_tags_loader, binary_tags_loader
from ezdxf.filemanagement import dxf_file_info
from ezdxf.lldxf.validator import is_binary_dxf_file

COMMENTO = "File was created by Pilastrix"


def gruppi(f):
    """The raw groups of the file, comments included."""
    if is_binary_dxf_file(str(f)):
        return list(binary_tags_loader(f.read_bytes()))
    info = dxf_file_info(str(f))
    with open(f, encoding=info.encoding, errors="surrogateescape") as testo:
        return list(ascii_tags_loader(testo, skip_comments=False))


def anteprima(tag):
    """The group 90 and the bytes of the THUMBNAILIMAGE section, or None."""
    dentro, dichiarati, dati = False, None, bytearray()
    trovata = False
    for precedente, t in zip([None] + tag, tag):
        if t.code == 2 and t.value == "THUMBNAILIMAGE" and precedente == (0, "SECTION"):
            dentro = trovata = True
        elif t.code == 0:
            dentro = False
        elif dentro and t.code == 90:
            dichiarati = int(t.value)
        elif dentro and t.code == 310:
            dati += t.value if isinstance(t.value, bytes) else bytes.fromhex(t.value)
    return (dichiarati, bytes(dati)) if trovata else None


def decodifica(dib):
    """Decodes a bitmap without its file header (BITMAPINFOHEADER,
    palette, uncompressed rows); returns width, height and the rows of
    (red, green, blue) pixels, or raises ValueError."""
    if len(dib) < 40:
        raise ValueError("bitmap troppo corta")
    (dimensione, larghezza, altezza, piani, bit, compressione, _, _, _, colori,
     _) = struct.unpack_from("<IiiHHIIiiII", dib)
    if dimensione != 40 or piani != 1 or compressione != 0:
        raise ValueError(f"intestazione non valida ({dimensione}, {piani}, {compressione})")
    if larghezza <= 0 or altezza == 0 or bit not in (1, 4, 8, 24, 32):
        raise ValueError(f"misure non valide ({larghezza} x {altezza}, {bit} bit)")
    if bit <= 8 and colori == 0:
        colori = 1 << bit
    tavola = []
    if bit <= 8:
        if colori > 1 << bit or 40 + 4 * colori > len(dib):
            raise ValueError("tavola dei colori non valida")
        tavola = [tuple(dib[40 + 4 * k + j] for j in (2, 1, 0)) for k in range(colori)]
    inizio = 40 + 4 * len(tavola)
    passo = (larghezza * bit + 31) // 32 * 4
    if inizio + passo * abs(altezza) != len(dib):
        raise ValueError(f"{len(dib)} byte invece di {inizio + passo * abs(altezza)}")
    righe = []
    for r in range(abs(altezza)):
        riga = dib[inizio + r * passo: inizio + (r + 1) * passo]
        if bit <= 8:
            per_byte = 8 // bit
            indici = [(riga[x // per_byte] >> (8 - bit * (x % per_byte + 1))) & ((1 << bit) - 1)
                      for x in range(larghezza)]
            if max(indici) >= len(tavola):
                raise ValueError("indice oltre la tavola dei colori")
            righe.append([tavola[i] for i in indici])
        else:
            n = bit // 8
            righe.append([(riga[x * n + 2], riga[x * n + 1], riga[x * n]) for x in range(larghezza)])
    if altezza > 0:
        righe.reverse()  # bottom row first
    return larghezza, abs(altezza), righe


def salva(percorso, larghezza, altezza, righe):
    passo = (larghezza * 3 + 3) // 4 * 4
    pixel = bytearray()
    for riga in reversed(righe):
        for r, g, b in riga:
            pixel += bytes((b, g, r))
        pixel += bytes(passo - larghezza * 3)
    intestazione = struct.pack("<2sIHHI", b"BM", 54 + len(pixel), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, larghezza, altezza, 1, 24, 0, len(pixel), 0, 0, 0, 0)
    percorso.write_bytes(intestazione + info + pixel)


def verifica(f, immagini):
    doc = ezdxf.readfile(str(f))
    auditor = doc.audit()
    errori = [f"{e.code}: {e.message}" for e in auditor.errors]
    errori += [f"corretto {e.code}: {e.message}" for e in auditor.fixes]
    tag = gruppi(f)
    commenti = [t.value for t in tag if t.code == 999]
    if COMMENTO not in commenti:
        errori.append(f"manca il commento {COMMENTO!r} (commenti: {commenti})")
    a = anteprima(tag)
    if doc.dxfversion >= "AC1015":
        if a is None:
            errori.append("manca la sezione THUMBNAILIMAGE")
        else:
            dichiarati, dati = a
            if dichiarati != len(dati):
                errori.append(f"anteprima di {len(dati)} byte, il gruppo 90 ne dice {dichiarati}")
            try:
                larghezza, altezza, righe = decodifica(dati)
                if len({p for riga in righe for p in riga}) < 2:
                    errori.append("anteprima di un solo colore")
                if immagini:
                    salva(immagini / (f.stem + ".bmp"), larghezza, altezza, righe)
            except ValueError as e:
                errori.append(f"anteprima illeggibile: {e}")
    elif a is not None:
        errori.append(f"THUMBNAILIMAGE in un file {doc.dxfversion}")
    return errori


def main():
    argomenti = sys.argv[1:]
    immagini = None
    if "--immagini" in argomenti:
        k = argomenti.index("--immagini")
        immagini = pathlib.Path(argomenti[k + 1])
        immagini.mkdir(parents=True, exist_ok=True)
        del argomenti[k: k + 2]
    cartella = pathlib.Path(argomenti[0])
    file = sorted(cartella.glob("*.dxf"))
    if not file:
        sys.exit(f"nessun file DXF in {cartella}")
    guasti = 0
    for f in file:
        try:
            errori = verifica(f, immagini)
        except Exception as e:  # a file ezdxf cannot read at all
            errori = [repr(e)]
        if errori:
            guasti += 1
            print(f"{f.name}:", *errori, sep="\n  ")
    print(f"{len(file)} file DXF letti, {guasti} con errori")
    sys.exit(1 if guasti else 0)


main()
