#!/usr/bin/env python3
"""Writes src/ui/win32/analizador.ico: a page of text under a magnifying glass, at 16, 32 and 48
pixels, 32-bit colour with alpha. Drawn from geometry alone, so the same bytes come out each time.

Usage: scripts/icono.py [SALIDA]
"""
import struct
import sys

PAGINA = (255, 255, 255)
BORDE = (70, 80, 100)
LINEA = (40, 100, 200)
LUPA = (30, 30, 30)
CRISTAL = (200, 230, 255)


def color(x, y):
    """The colour at point (x, y) of the unit square, or None where the icon is transparent."""
    # The magnifying glass, in front: a ring, its glass and a handle towards the bottom right.
    cx, cy, r = 0.62, 0.60, 0.22
    d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
    if r - 0.055 <= d <= r:
        return LUPA
    mango = x - y
    if 0.76 <= x <= 0.97 and 0.74 <= y <= 0.97 and abs(mango) <= 0.06:
        return LUPA
    if d < r - 0.055:
        en_linea = any(abs(y - ly) < 0.025 for ly in (0.52, 0.62, 0.72)) and x < 0.74
        return LINEA if en_linea else CRISTAL
    # The page with lines of text.
    if 0.12 <= x <= 0.72 and 0.04 <= y <= 0.86:
        if x < 0.15 or x > 0.69 or y < 0.07 or y > 0.83:
            return BORDE
        if 0.22 <= x <= 0.62 and any(abs(y - ly) < 0.025 for ly in (0.18, 0.28, 0.38, 0.48, 0.58, 0.68)):
            return LINEA
        return PAGINA
    return None


def imagen(n):
    """BGRA rows of an n x n image, bottom row first, averaged over 4 x 4 samples per pixel."""
    filas = []
    for fila in range(n - 1, -1, -1):
        datos = bytearray()
        for col in range(n):
            suma = [0, 0, 0]
            opacos = 0
            for sy in range(4):
                for sx in range(4):
                    c = color((col + (sx + 0.5) / 4) / n, (fila + (sy + 0.5) / 4) / n)
                    if c is not None:
                        opacos += 1
                        for k in range(3):
                            suma[k] += c[k]
            if opacos:
                r, g, b = (suma[k] // opacos for k in range(3))
                datos += bytes((b, g, r, opacos * 255 // 16))
            else:
                datos += bytes(4)
        filas.append(bytes(datos))
    return b"".join(filas)


def bmp(n):
    cabecera = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 32, 0, 0, 0, 0, 0, 0)
    mascara = bytes(((n + 31) // 32) * 4 * n)  # the alpha channel decides; the AND mask is clear
    return cabecera + imagen(n) + mascara


def main():
    salida = sys.argv[1] if len(sys.argv) > 1 else "src/ui/win32/analizador.ico"
    tamanos = (16, 32, 48)
    imagenes = [bmp(n) for n in tamanos]
    ico = struct.pack("<HHH", 0, 1, len(tamanos))
    desplazamiento = 6 + 16 * len(tamanos)
    for n, datos in zip(tamanos, imagenes):
        ico += struct.pack("<BBBBHHII", n, n, 0, 0, 1, 32, len(datos), desplazamiento)
        desplazamiento += len(datos)
    with open(salida, "wb") as f:
        f.write(ico + b"".join(imagenes))


if __name__ == "__main__":
    main()
