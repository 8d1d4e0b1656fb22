"""Reads every DXF file of a folder with ezdxf and audits it; exits 1 on any
error, naming the file and what is wrong."""
import pathlib
import sys

import ezdxf

cartella = pathlib.Path(sys.argv[1])
file = sorted(cartella.glob("*.dxf"))
if not file:
    sys.exit(f"nessun file DXF in {cartella}")
guasti = 0
for f in file:
    try:
        doc = ezdxf.readfile(str(f))
        auditor = doc.audit()
        errori = [f"{e.code}: {e.message}" for e in auditor.errors]
    except Exception as e:  # a file ezdxf cannot read at all
        errori = [repr(e)]
    if errori:
        guasti += 1
        print(f"{f.name}:", *errori, sep="\n  ")
print(f"{len(file)} file DXF letti, {guasti} con errori")
sys.exit(1 if guasti else 0)
