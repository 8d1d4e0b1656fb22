#!/usr/bin/python3
"""Checks that every DXF drawing of a folder (and its subfolders) that ezdxf
reads is imported by the program.

    /usr/bin/python3 scripts/verificaimportazione.py CARTELLA [build/verificaimportazione]

ezdxf (Debian's python3-ezdxf) is the independent reader: a file it cannot
read is listed and left out of the check. Every other file goes through the
program's own import, without a window (the verificaimportazione program
built beside the executable). Exits 1 when the program refuses a file that
ezdxf reads."""
import pathlib
import subprocess
import sys

import ezdxf


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    cartella = pathlib.Path(sys.argv[1])
    radice = pathlib.Path(__file__).resolve().parent.parent
    programma = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else radice / "build" / "verificaimportazione"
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
    rifiutati = []
    # A few files per run: a crash names its file and the check goes on.
    for i in range(0, len(letti), 20):
        gruppo = [str(f) for f in letti[i:i + 20]]
        r = subprocess.run([str(programma), *gruppo], capture_output=True, text=True, timeout=600)
        righe = [x for x in r.stdout.splitlines() if x.startswith(("importato", "rifiutato"))]
        print(*righe, sep="\n")
        fatti = {x.split("\t")[1] for x in righe}
        rifiutati += [x.split("\t")[1] for x in righe if x.startswith("rifiutato")]
        rifiutati += [f for f in gruppo if f not in fatti]  # the program stopped on it
    print(f"{len(file)} file DXF, {len(letti)} letti da ezdxf, {len(letti) - len(rifiutati)} importati, "
          f"{len(rifiutati)} rifiutati")
    for f in rifiutati:
        print(f"rifiutato\t{f}")
    return 1 if rifiutati else 0


if __name__ == "__main__":
    sys.exit(main())
