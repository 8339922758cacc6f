#!/usr/bin/env python3
# How soon the batch command obeys a Ctrl-C: runs it again and again, sends SIGINT at moments
# spread over its run, and reports the time from the signal to the end of the process.
# Usage: bench/interrupcion.py VECES COMANDO...
import signal
import subprocess
import sys
import time

veces = int(sys.argv[1])
comando = sys.argv[2:]


def corre(espera):
    inicio = time.monotonic()
    p = subprocess.Popen(comando, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        p.wait(timeout=espera)
        return None, time.monotonic() - inicio
    except subprocess.TimeoutExpired:
        pass
    senal = time.monotonic()
    p.send_signal(signal.SIGINT)
    p.wait()
    return time.monotonic() - senal, None


# The whole run's length first, then moments spread over it.
_, total = corre(None)
demoras = []
for i in range(veces):
    demora, _ = corre(total * (i + 0.5) / veces)
    if demora is not None:
        demoras.append(demora)
demoras.sort()
print("corrida completa %.3f s; %d interrupciones: mediana %.0f ms, máxima %.0f ms"
      % (total, len(demoras), 1000 * demoras[len(demoras) // 2], 1000 * demoras[-1]))
