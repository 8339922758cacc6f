#!/usr/bin/env python3
# Makes the later file of a resubmission from a results file, for the comparison's benchmark:
# of the rejected lines a third come back accepted, a third the same and a third with another
# first code; one accepted line in fifty comes back rejected, and one line in ten is not sent
# again. Usage: bench/reenvio.py ANTERIOR ACTUAL
import sys

with open(sys.argv[1], "rb") as anterior, open(sys.argv[2], "wb") as actual:
    for i, linea in enumerate(anterior):
        if i % 10 == 7:
            continue
        cuerpo = linea.rstrip(b"\r\n")
        fin = linea[len(cuerpo):]
        if len(cuerpo) == 700:
            estado = cuerpo[689:]
            if estado.startswith(b"02") and estado != b"02000000000":
                if i % 3 == 0:
                    estado = b"01000000000"
                elif i % 3 == 2:
                    estado = b"02013" + estado[5:]
            elif estado == b"01000000000" and i % 50 == 0:
                estado = b"02005000000"
            cuerpo = cuerpo[:689] + estado
        actual.write(cuerpo + fin)
