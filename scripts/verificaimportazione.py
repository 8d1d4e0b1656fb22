#!/usr/bin/python3
"""Checks that every DXF drawing of a folder (and its subfolders) that ezdxf
reads is imported by the program.

    /usr/bin/python3 scripts/verificaimportazione.py CARTELLA [build/verificaimportazione] [--secondi N]

ezdxf (Debian's python3-ezdxf) is the independent reader: a file it cannot
read is listed and left out of the check. Every other file goes through the
program's own import, without a window (the verificaimportazione program
built beside the executable), one file per run: a file whose import crashes
("interrotto") or lasts more than N seconds (60 unless given; "bloccato") is
a failure of its own, and the check goes on with the next file. Exits 1 when
the program refuses, crashes on or hangs on a file that ezdxf reads."""
import pathlib
import subprocess
import sys

import ezdxf

SECONDI_PREDEFINITI = 60


def importa(programma, f, secondi):
    """The program's line for one file: "importato …", "rifiutato …", or a
    line of this script's own when the import crashed or did not end."""
    try:
        r = subprocess.run([str(programma), str(f)], capture_output=True, text=True, timeout=secondi,
                           errors="replace")
    except subprocess.TimeoutExpired:
        return f"bloccato\t{f}\toltre {secondi:g} s"
    except OSError as e:
        sys.exit(f"impossibile avviare {programma}: {e}")
    for riga in r.stdout.splitlines():
        if riga.startswith(("importato", "rifiutato")):
            return riga
    # No line: the program stopped before it could say (a crash, a signal).
    return f"interrotto\t{f}\tcodice di uscita {r.returncode}"


def argomenti(argv):
    secondi = SECONDI_PREDEFINITI
    posizionali = []
    i = 1
    while i < len(argv):
        if argv[i] == "--secondi" and i + 1 < len(argv):
            secondi = float(argv[i + 1])
            i += 2
            continue
        posizionali.append(argv[i])
        i += 1
    return posizionali, secondi


def main():
    posizionali, secondi = argomenti(sys.argv)
    if not posizionali or not secondi > 0:
        sys.exit(__doc__)
    cartella = pathlib.Path(posizionali[0])
    radice = pathlib.Path(__file__).resolve().parent.parent
    programma = pathlib.Path(posizionali[1]) if len(posizionali) > 1 else radice / "build" / "verificaimportazione"
    file = sorted(p for p in cartella.rglob("*") if p.is_file() and p.suffix.lower() == ".dxf")
    if not file:
        sys.exit(f"nessun file DXF in {cartella}")
    letti = []
    for f in file:
        try:
            ezdxf.readfile(str(f))
            letti.append(f)
        except Exception as e:  # not a drawing the independent reader takes
            print(f"non letto da ezdxf\t{f}\t{e!r}")
    falliti = []
    for f in letti:
        riga = importa(programma, f, secondi)
        print(riga, flush=True)
        if not riga.startswith("importato"):
            falliti.append(riga)
    print(f"{len(file)} file DXF, {len(letti)} letti da ezdxf, {len(letti) - len(falliti)} importati, "
          f"{len(falliti)} non importati")
    for riga in falliti:
        print(riga)
    return 1 if falliti else 0


if __name__ == "__main__":
    sys.exit(main())
