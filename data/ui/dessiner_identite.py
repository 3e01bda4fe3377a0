#!/usr/bin/env python3
"""Draws the buttons of the identity blocks (PNG under images/): the e-mail envelope
"EnveloppeMel" and the SMS telephone "TelephoneSMS", each a strip of five 18 x 18 looks in the
flat button's order: normal, disabled in grey, pressed one pixel down, down on a plate, hot
with a white halo. Pixels are opaque or transparent.
Run it again after a change: python3 data/ui/dessiner_identite.py"""
import os, struct, zlib

ICI = os.path.dirname(os.path.abspath(__file__))
T = 18
VIDE = (0, 0, 0, 0)

def ecrire_png(chemin, l, h, pixels):
    brut = b''.join(b'\0' + bytes(c for p in pixels[y * l:(y + 1) * l] for c in p) for y in range(h))
    def bloc(t, d):
        return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    with open(chemin, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + bloc(b'IHDR', struct.pack('>IIBBBBB', l, h, 8, 6, 0, 0, 0))
                + bloc(b'IDAT', zlib.compress(brut, 9)) + bloc(b'IEND', b''))

def rect(p, x0, y0, x1, y1, c):
    for y in range(y0, y1):
        for x in range(x0, x1):
            p[y * T + x] = c

def enveloppe():
    p = [VIDE] * (T * T)
    bord, papier, rabat = (60, 60, 90, 255), (250, 250, 245, 255), (200, 160, 60, 255)
    rect(p, 1, 4, 17, 15, bord)
    rect(p, 2, 5, 16, 14, papier)
    # The flap: a V from the top corners to the middle.
    for i in range(7):
        p[(5 + i) * T + 2 + i] = rabat
        p[(5 + i) * T + 15 - i] = rabat
    for x in range(2, 16):
        if abs(x - 8.5) > 5:
            p[13 * T + x] = (170, 170, 180, 255)
    return p

def telephone():
    p = [VIDE] * (T * T)
    corps, ecran, bulle, texte = (45, 45, 55, 255), (150, 210, 240, 255), (255, 215, 70, 255), (90, 60, 0, 255)
    rect(p, 2, 3, 10, 17, corps)
    rect(p, 3, 5, 9, 11, ecran)
    for x, y in ((4, 12), (6, 12), (4, 14), (6, 14)):
        p[y * T + x] = (200, 200, 200, 255)
    # The speech bubble of the message, with its three dots and its tail.
    rect(p, 9, 1, 17, 7, bulle)
    rect(p, 10, 7, 12, 8, bulle)
    for x in (11, 13, 15):
        p[4 * T + x] = texte
    return p

def gris(c):
    if c[3] == 0:
        return c
    g = (c[0] * 30 + c[1] * 59 + c[2] * 11) // 100
    g = 128 + g // 2
    return (g, g, g, 255)

def bande(image):
    l = 5 * T
    p = [VIDE] * (l * T)
    def poser(k, img, dy=0):
        for y in range(T):
            for x in range(T):
                c = img[y * T + x]
                if c[3] and 0 <= y + dy < T:
                    p[(y + dy) * l + k * T + x] = c
    poser(0, image)
    poser(1, [gris(c) for c in image])
    poser(2, image, 1)
    # Down: on a light plate framed in grey.
    for y in range(T):
        for x in range(T):
            bord = x in (0, T - 1) or y in (0, T - 1)
            p[y * l + 3 * T + x] = (128, 128, 128, 255) if bord else (225, 225, 210, 255)
    poser(3, image, 1)
    # Hot: a white halo around the drawing.
    halo = [VIDE] * (T * T)
    for y in range(T):
        for x in range(T):
            if image[y * T + x][3] == 0 and any(
                    0 <= x + dx < T and 0 <= y + dy < T and image[(y + dy) * T + x + dx][3]
                    for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                halo[y * T + x] = (255, 255, 255, 255)
    poser(4, halo)
    poser(4, image)
    return l, p

for nom, dessin in (("EnveloppeMel", enveloppe), ("TelephoneSMS", telephone)):
    l, p = bande(dessin())
    ecrire_png(os.path.join(ICI, "images", nom + ".png"), l, T, p)
