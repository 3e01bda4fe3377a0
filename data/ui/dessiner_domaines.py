#!/usr/bin/env python3
"""Draws the pictures of the group of week-set selectors (PNG, images/): the information and copy
buttons (four 16 x 16 states side by side: up, disabled, down, exclusive) and the preset pictures
of the definition option (16 x 16): the whole year, nothing, one week in 2, 3 and 4.
Run it again after a change: python3 data/ui/dessiner_domaines.py"""
import os, sys

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, ICI)
from dessiner import png, toile, rect, disque  # noqa: E402  (draws the kit's own pictures again, unchanged)

NOIR = (0, 0, 0, 255)
BLEU = (30, 80, 190, 255)
GRIS = (150, 150, 150, 255)
BLANC = (255, 255, 255, 255)
VERT = (20, 130, 50, 255)


def etats(nom, dessin):
    """Four states of 16 x 16: up, disabled (grey), down (one pixel right and down), exclusive."""
    l = 64
    p = toile(l, 16)
    for i, (couleur, decalage) in enumerate(((BLEU, 0), (GRIS, 0), (BLEU, 1), (BLEU, 1))):
        dessin(p, l, 16 * i + decalage, decalage, couleur)
    png(os.path.join(ICI, "images", nom + ".png"), l, 16, p)


def infos(p, l, x, y, c):
    disque(p, l, x + 7, y + 7, 6, c)
    rect(p, l, x + 6, y + 6, x + 8, y + 11, BLANC)
    rect(p, l, x + 6, y + 3, x + 8, y + 5, BLANC)


def copie(p, l, x, y, c):
    # Two sheets, the front one with an arrow pointing down to selector 1.
    rect(p, l, x + 1, y + 1, x + 10, y + 11, c)
    rect(p, l, x + 2, y + 2, x + 9, y + 10, BLANC)
    rect(p, l, x + 6, y + 5, x + 15, y + 15, c)
    rect(p, l, x + 7, y + 6, x + 14, y + 14, BLANC)
    rect(p, l, x + 10, y + 7, x + 11, y + 12, c)
    for k in range(3):
        rect(p, l, x + 8 + k, y + 10 + k, x + 13 - k, y + 11 + k, c)


etats("BINFOS", infos)
etats("FLDX415", copie)


def semaines(nom, pleines):
    """Eight small week cells in two rows; the weeks kept are filled."""
    p = toile(16, 16)
    for k in range(8):
        x, y = 1 + (k % 4) * 4, 3 + (k // 4) * 6
        rect(p, 16, x, y, x + 3, y + 4, NOIR)
        rect(p, 16, x + 1, y + 1, x + 2, y + 3, VERT if pleines(k) else BLANC)
    png(os.path.join(ICI, "images", nom + ".png"), 16, 16, p)


semaines("BTOUT", lambda k: True)
semaines("BRIEN", lambda k: False)
semaines("B1SUR2", lambda k: k % 2 == 0)
semaines("B1SUR3", lambda k: k % 3 == 0)
semaines("B1SUR4", lambda k: k % 4 == 0)
