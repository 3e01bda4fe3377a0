#!/usr/bin/env python3
"""Draws the kit's pictures, named cursors and skin pictures (PNG) of this folder.
Run it again after a change: python3 data/ui/dessiner.py"""
import os, struct, zlib

ICI = os.path.dirname(os.path.abspath(__file__))

def png(chemin, l, h, pixels):
    brut = b''.join(b'\0' + bytes(c for p in pixels[y * l:(y + 1) * l] for c in p) for y in range(h))
    def bloc(t, d):
        return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    os.makedirs(os.path.dirname(chemin), exist_ok=True)
    with open(chemin, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + bloc(b'IHDR', struct.pack('>IIBBBBB', l, h, 8, 6, 0, 0, 0))
                + bloc(b'IDAT', zlib.compress(brut, 9)) + bloc(b'IEND', b''))

def toile(l, h, fond=(0, 0, 0, 0)):
    return [fond] * (l * h)

def rect(p, l, x0, y0, x1, y1, c):
    for y in range(y0, y1):
        for x in range(x0, x1):
            p[y * l + x] = c

def disque(p, l, cx, cy, r, c):
    for y in range(cy - r, cy + r + 1):
        for x in range(cx - r, cx + r + 1):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r and 0 <= x < l and 0 <= y * l // l:
                p[y * l + x] = c

# The message pictures, 50 x 70: a round sign with a letter-like bar.
for nom, couleur in (("ImageInformationND", (40, 110, 200, 255)), ("ImageConfirmationND", (200, 120, 30, 255)),
                     ("ImageAideND", (40, 150, 70, 255))):
    p = toile(50, 70)
    disque(p, 50, 25, 35, 22, couleur)
    rect(p, 50, 22, 30, 28, 50, (255, 255, 255, 255))
    rect(p, 50, 22, 20, 28, 26, (255, 255, 255, 255))
    png(os.path.join(ICI, "images", nom + ".png"), 50, 70, p)

# The 28 named cursors, 32 x 32: an arrow with a mark of its own colour.
CURSEURS = ["CurseurDoubleClic", "CurseurClicDroit", "CurseurFlecheAvecPoigneeVersLeBas",
            "CurseurFlecheAvecPoigneeVersLeHaut", "CurseurFlecheAvecPoigneeDoubleVerticale",
            "CurseurFlecheAvecPoigneeVersLaDroite", "CurseurFlecheAvecPoigneeVersLaGauche",
            "CurseurFlecheAvecPoigneeDoubleHorizontale", "CurDeplacerFichier", "CurRangerFichier",
            "CurDetruireFichier", "CurseurAbsence", "CurseurRetard", "CurseurEclusion", "CurseurSensInterdit",
            "CurseurPinceau", "CurseurPinceauBleu", "CurseurPinceauMagenta", "CurseurPinceauViolet",
            "CurseurPinceauBleuClair", "CurseurPinceauOrange", "CurseurPinceauRouge", "CurseurPinceauVert",
            "CurseurCliclong", "CurseurMainOuverte", "CurseurCreationCours", "CurseurInfirmerie", "CurseurClic"]
for i, nom in enumerate(CURSEURS):
    p = toile(32, 32)
    for y in range(1, 17):
        for x in range(1, 1 + y // 2 + 1):
            p[y * 32 + x] = (0, 0, 0, 255) if x in (1, y // 2 + 1) or y == 16 else (255, 255, 255, 255)
    teinte = ((i * 67) % 256, (i * 131 + 60) % 256, (i * 29 + 120) % 256, 255)
    rect(p, 32, 18, 18, 30, 30, teinte)
    png(os.path.join(ICI, "curseurs", nom + ".png"), 32, 32, p)

# Skin pictures drawn in the colour set "Olive" (light to dark), fuchsia as transparent.
OLIVE = [0xE5FFFE, 0xC2F2F1, 0x8DD9D6, 0x66CCC9, 0x3EB3AF, 0x1C8C89, 0x0A6663]
def rvb(c):
    return (c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, 255)
for nom in ("FondTitre", "BoutonFond", "CadreMask", "CI_Coin"):
    p = toile(16, 16, (255, 0, 255, 255))
    for y in range(16):
        rect(p, 16, 1, y, 15, y + 1, rvb(OLIVE[min(6, y // 2)]))
    p[0] = (255, 255, 255, 255)
    p[15] = (0, 0, 0, 255)
    png(os.path.join(ICI, "skin", nom + ".png"), 16, 16, p)

# The creation-row pictures of lists (silver is their transparent colour), 8 x 12 and 10 x 10.
ARGENT = (192, 192, 192, 255)
for nom, vers_droite in (("CREATIONGAUCHE", True), ("CREATIONDROITE", False)):
    p = toile(8, 12, ARGENT)
    for y in range(2, 10):
        n = 4 - abs(y - 6) if y < 10 else 0
        for k in range(max(n, 0) + 1):
            x = 2 + k if vers_droite else 5 - k
            p[y * 8 + x] = (0, 0, 0, 255)
    png(os.path.join(ICI, "images", nom + ".png"), 8, 12, p)
p = toile(10, 10, ARGENT)
rect(p, 10, 4, 1, 6, 9, (0, 0, 0, 255))
rect(p, 10, 1, 4, 9, 6, (0, 0, 0, 255))
png(os.path.join(ICI, "images", "CREATIONPLUS.png"), 10, 10, p)

# The small waiting window's picture, 38 x 32: an hourglass.
p = toile(38, 32)
for y in range(2, 30):
    demi = abs(y - 16) * 12 // 14 + 1
    rect(p, 38, 19 - demi, y, 19 + demi, y + 1, (230, 200, 80, 255) if y > 16 else (255, 255, 255, 255))
rect(p, 38, 6, 1, 32, 3, (90, 60, 20, 255))
rect(p, 38, 6, 29, 32, 31, (90, 60, 20, 255))
png(os.path.join(ICI, "images", "PATIENCE2.png"), 38, 32, p)

# The menus' check mark, 13 x 13 on white (white is its transparent colour).
p = toile(13, 13, (255, 255, 255, 255))
for x, y in ((2, 6), (3, 7), (4, 8), (5, 7), (6, 6), (7, 5), (8, 4), (9, 3), (10, 2)):
    rect(p, 13, x, y, x + 1, y + 3, (0, 0, 0, 255))
png(os.path.join(ICI, "images", "CocheMenu.png"), 13, 13, p)

# A reason-of-absence picture and its colour-blind variant, 16 x 16.
for nom, couleur in (("AbsProfMotifPersonnel", (200, 40, 40, 255)), ("DaltonienAbsProfMotifPersonnel", (40, 40, 200, 255))):
    p = toile(16, 16)
    disque(p, 16, 8, 8, 7, couleur)
    png(os.path.join(ICI, "images", nom + ".png"), 16, 16, p)

# The other reasons' pictures of the absences, 16 x 16: administrative (a blue disc with a white
# bar), accompaniment (a green disc with two white dots side by side) and class absence (an
# orange square with a white bar across).
p = toile(16, 16)
disque(p, 16, 8, 8, 7, (40, 90, 200, 255))
rect(p, 16, 4, 7, 12, 9, (255, 255, 255, 255))
png(os.path.join(ICI, "images", "AbsProfMotifAdministratif.png"), 16, 16, p)
p = toile(16, 16)
disque(p, 16, 8, 8, 7, (40, 150, 70, 255))
disque(p, 16, 5, 8, 2, (255, 255, 255, 255))
disque(p, 16, 11, 8, 2, (255, 255, 255, 255))
png(os.path.join(ICI, "images", "AbsProfAccompagnement.png"), 16, 16, p)
p = toile(16, 16)
rect(p, 16, 1, 1, 15, 15, (230, 140, 30, 255))
rect(p, 16, 3, 7, 13, 9, (255, 255, 255, 255))
png(os.path.join(ICI, "images", "AbsClasse.png"), 16, 16, p)

# The sort cursor, 9 x 9: a downward triangle in the shades of the colour set "Olive" (Foncee
# outline, Moyen1 inside), so that a skin recolours it.
p = toile(9, 9)
for y in range(5):
    rect(p, 9, y, 2 + y, 9 - y, 3 + y, (0x89, 0x8C, 0x1C, 255))
    if 9 - y - 1 > y + 1:
        rect(p, 9, y + 1, 2 + y, 9 - y - 1, 3 + y, (0xC9, 0xCC, 0x66, 255))
png(os.path.join(ICI, "images", "TriCurseur.png"), 9, 9, p)

# The skinned controls' elements, 16 x 16 in the colour set "Olive" (fuchsia corners): the
# button in its four states, the scroll bars' tracks and the gauge's progress picture.
FUCHSIA = (255, 0, 255, 255)
for nom, fond, bord in (("button", 1, 4), ("button_actif", 2, 5), ("button_enfonce", 3, 6),
                        ("button_desactive", 0, 2), ("hscrollbar", 1, 3), ("vscrollbar", 1, 3)):
    p = toile(16, 16, rvb(OLIVE[bord]))
    rect(p, 16, 1, 1, 15, 15, rvb(OLIVE[fond]))
    for x, y in ((0, 0), (15, 0), (0, 15), (15, 15)):
        p[y * 16 + x] = FUCHSIA
    png(os.path.join(ICI, "skin", nom + ".png"), 16, 16, p)
p = toile(16, 16, rvb(OLIVE[3]))
rect(p, 16, 0, 0, 16, 3, rvb(OLIVE[1]))
png(os.path.join(ICI, "skin", "gauge.png"), 16, 16, p)

# The buttons of the skinned list's vertical bar panel, 15 x 15, five looks side by side
# (normal, disabled, pressed, down, hot) in the colour set "Olive": the key, the deployment,
# the empty button of the statistics, the level buttons from the lightest (deepest level) to
# the darkest, and the no-total button.
def bouton_liste(nom, fond, dessin=None):
    p = toile(75, 15, FUCHSIA)
    for k, decalage in enumerate((0, 1, 2, 2, 1)):
        teinte = OLIVE[min(6, fond + decalage)] if k != 1 else 0xC0C0C0
        rect(p, 75, 15 * k, 0, 15 * k + 15, 15, rvb(OLIVE[5] if k != 1 else 0x808080))
        rect(p, 75, 15 * k + 1, 1, 15 * k + 14, 14, rvb(teinte))
        if dessin:
            dessin(p, 15 * k)
    png(os.path.join(ICI, "images", nom + ".png"), 75, 15, p)
def clef(p, x):
    disque(p, 75, x + 5, 7, 2, rvb(OLIVE[6]))
    rect(p, 75, x + 7, 7, x + 13, 8, rvb(OLIVE[6]))
    rect(p, 75, x + 11, 8, x + 12, 10, rvb(OLIVE[6]))
def deployer(p, x):
    for y in range(4, 11, 3):
        rect(p, 75, x + 3, y, x + 12, y + 1, rvb(OLIVE[6]))
def sans(p, x):
    for k in range(3, 12):
        p[k * 75 + x + k] = rvb(OLIVE[6])
bouton_liste("ClefPourListe", 1, clef)
bouton_liste("DeployerPourListe", 1, deployer)
bouton_liste("BtnListeVide", 1)
for nom, fond in (("CumulLight", 0), ("CumulClair", 2), ("CumulMoyen", 3), ("CumulFonce", 5), ("CumulSombre", 6)):
    bouton_liste(nom, fond)
bouton_liste("CumulSans", 0, sans)
# The transfer control's up and down buttons: a dark arrow on the list button.
def fleche(vers_le_haut):
    def dessin(p, x):
        for k in range(5):
            y = 4 + k if vers_le_haut else 10 - k
            rect(p, 75, x + 7 - k, y, x + 8 + k, y + 1, rvb(OLIVE[6]))
    return dessin
bouton_liste("FlecheVersLeHautPourListe", 1, fleche(True))
bouton_liste("FlecheVersLeBasPourListe", 1, fleche(False))

# The endless gauge's block, 13 x 13: a red rounded block on magenta (its transparent colour).
MAGENTA = (255, 0, 255, 255)
p = toile(13, 13, MAGENTA)
rect(p, 13, 1, 0, 12, 13, (255, 0, 0, 255))
rect(p, 13, 0, 1, 13, 12, (255, 0, 0, 255))
rect(p, 13, 3, 3, 10, 5, (255, 120, 120, 255))
png(os.path.join(ICI, "images", "ImageJaugeInfinie.png"), 13, 13, p)

# The logo of the skinned waiting window, 64 x 64: a clock face.
p = toile(64, 64)
disque(p, 64, 32, 32, 30, (40, 70, 140, 255))
disque(p, 64, 32, 32, 26, (255, 255, 255, 255))
rect(p, 64, 31, 12, 33, 33, (40, 70, 140, 255))
rect(p, 64, 31, 31, 48, 33, (40, 70, 140, 255))
png(os.path.join(ICI, "images", "LogoBrevanorFairePatienter.png"), 64, 64, p)

# The default waiting window's picture, 168 x 168: an hourglass on white.
p = toile(168, 168, (255, 255, 255, 255))
for y in range(14, 154):
    demi = abs(y - 84) * 60 // 70 + 3
    rect(p, 168, 84 - demi, y, 84 + demi, y + 1, (230, 200, 80, 255) if y > 84 else (200, 210, 230, 255))
rect(p, 168, 24, 8, 144, 14, (90, 60, 20, 255))
rect(p, 168, 24, 154, 144, 160, (90, 60, 20, 255))
png(os.path.join(ICI, "images", "Patienter.png"), 168, 168, p)
# The title bars' buttons, 18 x 18, five looks side by side (normal, disabled, pressed, down,
# hot) over fuchsia, white marks: the close cross, maximise, restore, the tools, the help
# figure (also the record card's strip), the two course toggles; and the message pictures.
def bouton_titre(nom, dessin):
    p = toile(90, 18, FUCHSIA)
    for k in range(5):
        blanc = rvb(0xC0C0C0) if k == 1 else (255, 255, 255, 255)
        if k in (2, 3, 4):
            rect(p, 90, 18 * k, 0, 18 * k + 18, 18, rvb(OLIVE[5] if k != 4 else OLIVE[4]))
        dessin(p, 18 * k, blanc)
    png(os.path.join(ICI, "images", nom + ".png"), 90, 18, p)
def croix(p, x, c):
    for k in range(4, 14):
        p[k * 90 + x + k] = c
        p[k * 90 + x + 17 - k] = c
def maximiser(p, x, c):
    rect(p, 90, x + 4, 4, x + 14, 6, c)
    for y in range(6, 14):
        p[y * 90 + x + 4] = c
        p[y * 90 + x + 13] = c
    rect(p, 90, x + 4, 13, x + 14, 14, c)
def restaurer(p, x, c):
    rect(p, 90, x + 4, 7, x + 11, 9, c)
    rect(p, 90, x + 4, 13, x + 11, 14, c)
    rect(p, 90, x + 7, 4, x + 14, 5, c)
    for y in range(9, 14):
        p[y * 90 + x + 4] = c
        p[y * 90 + x + 10] = c
def outils(p, x, c):
    disque(p, 90, x + 9, 9, 4, c)
    rect(p, 90, x + 8, 2, x + 10, 16, c)
def figure(p, x, c):
    disque(p, 90, x + 9, 5, 3, c)
    rect(p, 90, x + 5, 9, x + 13, 16, c)
def selection(p, x, c):
    rect(p, 90, x + 4, 4, x + 14, 14, c)
def tous(p, x, c):
    for y in (4, 8, 12):
        rect(p, 90, x + 3, y, x + 15, y + 2, c)
for nom, dessin in (("CroixPourFermetureFenetre", croix), ("FenetreTailleMaximiser", maximiser),
                    ("FenetreTaillePersonnalisee", restaurer), ("OutilsPourBandeauTitre", outils),
                    ("MonsieurFiche", figure), ("AfficherCoursSelection", selection), ("AfficherCoursTous", tous)):
    bouton_titre(nom, dessin)
for nom, couleur in (("MessageInformationIcone", (40, 110, 200, 255)), ("MessageConfirmationIcone", (200, 120, 30, 255))):
    p = toile(18, 18)
    disque(p, 18, 9, 9, 8, couleur)
    rect(p, 18, 8, 7, 10, 14, (255, 255, 255, 255))
    rect(p, 18, 8, 4, 10, 6, (255, 255, 255, 255))
    png(os.path.join(ICI, "images", nom + ".png"), 18, 18, p)

# The selection windows' ticks, 13 x 13 on transparent: a green one and a grey one.
for nom, couleur in (("COCHEVERTE", (0, 150, 40, 255)), ("CocheGrise", (150, 150, 150, 255))):
    p = toile(13, 13)
    for x, y in ((2, 6), (3, 7), (4, 8), (5, 7), (6, 6), (7, 5), (8, 4), (9, 3), (10, 2)):
        rect(p, 13, x, y, x + 1, y + 3, couleur)
    png(os.path.join(ICI, "images", nom + ".png"), 13, 13, p)

# The option tree's pictures in the colour set "Olive", on transparent: the boxes and radio
# buttons, 11 x 11, by state (pressed, enabled, disabled in greys), checked or not; the heading's
# picture; the expand pictures, 9 x 16 (none, open, closed, and hovered a shade darker).
TRANSPARENT = (0, 0, 0, 0)
def marque_coche(p, l, c):
    for x, y in ((2, 5), (3, 6), (4, 7), (5, 6), (6, 5), (7, 4), (8, 3)):
        rect(p, l, x, y, x + 1, y + 2, c)
ETATS_ARBRE = (("Enfoncee", "Enfonce", OLIVE[6], OLIVE[1], OLIVE[6]), ("Active", "Actif", OLIVE[5], 0xFFFFFF, OLIVE[6]),
               ("Inactive", "Inactif", 0xA0A0A0, 0xF0F0F0, 0x808080))
for boite, radio, bord, fond, marque in ETATS_ARBRE:
    for coche in (True, False):
        p = toile(11, 11, TRANSPARENT)
        rect(p, 11, 0, 0, 11, 11, rvb(bord))
        rect(p, 11, 1, 1, 10, 10, rvb(fond))
        if coche:
            marque_coche(p, 11, rvb(marque))
        png(os.path.join(ICI, "images", ("BoiteCochee" if coche else "BoiteNonCochee") + boite + ".png"), 11, 11, p)
        p = toile(11, 11, TRANSPARENT)
        for y in range(11):
            for x in range(11):
                d2 = (x - 5) ** 2 + (y - 5) ** 2
                if d2 <= 28:
                    p[y * 11 + x] = rvb(marque) if coche and d2 <= 5 else rvb(fond) if d2 <= 17 else rvb(bord)
        png(os.path.join(ICI, "images", ("BoutonRadioCoche" if coche else "BoutonRadioNonCoche") + radio + ".png"), 11, 11, p)
p = toile(11, 11, TRANSPARENT)
for y in range(11):
    demi = 5 - abs(y - 5)
    rect(p, 11, 5 - demi, y, 6 + demi, y + 1, rvb(OLIVE[5]))
rect(p, 11, 4, 4, 7, 7, rvb(OLIVE[1]))
png(os.path.join(ICI, "images", "DeploiementIcone.png"), 11, 11, p)
png(os.path.join(ICI, "images", "DeploiementArbreVide.png"), 9, 16, toile(9, 16, TRANSPARENT))
for nom, ouvert, teinte in (("DeploiementArbreOuvert", True, OLIVE[4]), ("DeploiementArbreOuvertGonfle", True, OLIVE[6]),
                            ("DeploiementArbreFerme", False, OLIVE[4]), ("DeploiementArbreFermeGonfle", False, OLIVE[6])):
    p = toile(9, 16, TRANSPARENT)
    for k in range(4):
        if ouvert:  # pointing down
            rect(p, 9, 1 + k, 6 + k, 8 - k, 7 + k, rvb(teinte))
        else:  # pointing right
            rect(p, 9, 2 + k, 4 + k, 3 + k, 12 - k, rvb(teinte))
    png(os.path.join(ICI, "images", nom + ".png"), 9, 16, p)

# The buttons of the identity blocks: the e-mail envelope "EnveloppeMel" and the SMS telephone
# "TelephoneSMS", each a strip of five 18 x 18 looks in the flat button's order: normal,
# disabled in grey, pressed one pixel down, down on a plate, hot with a white halo.
T = 18
VIDE = (0, 0, 0, 0)

def enveloppe():
    p = [VIDE] * (T * T)
    bord, papier, rabat = (60, 60, 90, 255), (250, 250, 245, 255), (200, 160, 60, 255)
    rect(p, T, 1, 4, 17, 15, bord)
    rect(p, T, 2, 5, 16, 14, papier)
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
    rect(p, T, 2, 3, 10, 17, corps)
    rect(p, T, 3, 5, 9, 11, ecran)
    for x, y in ((4, 12), (6, 12), (4, 14), (6, 14)):
        p[y * T + x] = (200, 200, 200, 255)
    # The speech bubble of the message, with its three dots and its tail.
    rect(p, T, 9, 1, 17, 7, bulle)
    rect(p, T, 10, 7, 12, 8, bulle)
    for x in (11, 13, 15):
        p[4 * T + x] = texte
    return p

def gris(c):
    if c[3] == 0:
        return c
    g = (c[0] * 30 + c[1] * 59 + c[2] * 11) // 100
    g = 128 + g // 2
    return (g, g, g, 255)

def bande(image, lc=T, hc=T):
    """Five cells of lc x hc: normal, disabled, pressed, down and hot."""
    l = 5 * lc
    p = [VIDE] * (l * hc)
    def poser(k, img, dy=0):
        for y in range(hc):
            for x in range(lc):
                c = img[y * lc + x]
                if c[3] and 0 <= y + dy < hc:
                    p[(y + dy) * l + k * lc + x] = c
    poser(0, image)
    poser(1, [gris(c) for c in image])
    poser(2, image, 1)
    # Down: on a light plate framed in grey.
    for y in range(hc):
        for x in range(lc):
            bord = x in (0, lc - 1) or y in (0, hc - 1)
            p[y * l + 3 * lc + x] = (128, 128, 128, 255) if bord else (225, 225, 210, 255)
    poser(3, image, 1)
    # Hot: a white halo around the drawing.
    halo = [VIDE] * (lc * hc)
    for y in range(hc):
        for x in range(lc):
            if image[y * lc + x][3] == 0 and any(
                    0 <= x + dx < lc and 0 <= y + dy < hc and image[(y + dy) * lc + x + dx][3]
                    for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                halo[y * lc + x] = (255, 255, 255, 255)
    poser(4, halo)
    poser(4, image)
    return l, p

for nom, dessin in (("EnveloppeMel", enveloppe), ("TelephoneSMS", telephone)):
    l, p = bande(dessin())
    png(os.path.join(ICI, "images", nom + ".png"), l, T, p)

# The pictures of the group of week-set selectors: the information and copy buttons (four
# 16 x 16 states side by side: up, disabled, down, exclusive) and the preset pictures of the
# definition option (16 x 16): the whole year, nothing, one week in 2, 3 and 4.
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


# The room-group display's pictures: the button that shows or hides the unavailable rooms (the
# list button's five looks, a plus or a minus) and the green reason mark of an unavailable room.
def plus(p, x):
    rect(p, 75, x + 4, 7, x + 11, 8, rvb(OLIVE[6]))
    rect(p, 75, x + 7, 4, x + 8, 11, rvb(OLIVE[6]))
def moins(p, x):
    rect(p, 75, x + 4, 7, x + 11, 8, rvb(OLIVE[6]))
bouton_liste("BtnListeSupAfficher", 1, plus)
bouton_liste("BtnListeSupCacher", 1, moins)

p = toile(12, 12)
disque(p, 12, 5, 5, 5, VERT)
rect(p, 12, 5, 5, 7, 10, BLANC)
rect(p, 12, 5, 2, 7, 4, BLANC)
png(os.path.join(ICI, "images", "i+Vert.png"), 12, 12, p)


# The diagnostic legend's pictures (10 x 10): a tile of the colour with which the course card
# marks a place, framed in a darker shade, some with a mark of their own; and the small locks.
def plus_sombre(c):
    return (c[0] * 3 // 5, c[1] * 3 // 5, c[2] * 3 // 5, 255)


def tuile(nom, c, marque=None):
    p = toile(10, 10)
    rect(p, 10, 0, 0, 10, 10, plus_sombre(c))
    rect(p, 10, 1, 1, 9, 9, c)
    if marque:
        marque(p, plus_sombre(plus_sombre(c)))
    png(os.path.join(ICI, "images", nom + ".png"), 10, 10, p)


def m_fleche(p, c):
    rect(p, 10, 2, 4, 7, 6, c)
    for k in range(3):
        rect(p, 10, 6 + k, 2 + k, 7 + k, 8 - k, c)
def m_croix(p, c):
    for k in range(2, 8):
        p[k * 10 + k] = c
        p[k * 10 + 9 - k] = c
def m_barre(p, c):
    rect(p, 10, 4, 2, 6, 8, c)
def m_point(p, c):
    rect(p, 10, 4, 4, 6, 6, c)
def m_hachures(p, c):
    for y in range(1, 9):
        for x in range(1, 9):
            if (x + y) % 3 == 0:
                p[y * 10 + x] = c
def m_diagonale(p, c):
    for k in range(1, 9):
        p[k * 10 + 9 - k] = c


ROSE, JAUNE, MARRON = (255, 160, 200, 255), (255, 230, 60, 255), (170, 110, 60, 255)
BLEU_CLAIR, VERT_CLAIR, VIOLET = (140, 200, 255, 255), (100, 200, 90, 255), (160, 90, 200, 255)
ORANGE, ROUGE = (255, 150, 40, 255), (220, 30, 30, 255)
for nom, c, marque in (("DiagFicheCoursRose", ROSE, None), ("DiagFicheCoursJaune", JAUNE, None),
                       ("DiagFicheCoursMarron", MARRON, None), ("DiagFicheCoursMarronDemiPension", MARRON, m_point),
                       ("DiagFicheCoursBleuClairSucc", BLEU_CLAIR, m_fleche),
                       ("DiagFicheCoursBleuClairIncomp", BLEU_CLAIR, m_croix),
                       ("DiagFicheCoursBleuClairMHM", BLEU_CLAIR, m_barre), ("DiagFicheCoursVert", VERT_CLAIR, None),
                       ("DiagFicheCoursViolet", VIOLET, None), ("DiagFicheCoursOrange", ORANGE, None),
                       ("DiagFicheCoursOrangeGaranti", ORANGE, m_point), ("DiagFicheCoursRouge", ROUGE, None),
                       ("DiagFicheCoursAbsence", (200, 200, 200, 255), m_diagonale),
                       ("DiagFicheCoursJourFerie", ROUGE, m_hachures),
                       ("DiagFicheCoursIndispoEtatb", (170, 170, 170, 255), m_hachures)):
    tuile(nom, c, marque)


def verrou(nom, c):
    """A padlock of 10 x 12: the shackle, then the body."""
    p = toile(10, 12)
    rect(p, 10, 2, 0, 8, 2, NOIR)
    rect(p, 10, 2, 0, 3, 6, NOIR)
    rect(p, 10, 7, 0, 8, 6, NOIR)
    rect(p, 10, 0, 5, 10, 12, NOIR)
    rect(p, 10, 1, 6, 9, 11, c)
    rect(p, 10, 4, 7, 6, 10, NOIR)
    png(os.path.join(ICI, "images", nom + ".png"), 10, 12, p)


verrou("VerrouVertPetit", VERT)
verrou("VerrouRougePetit", (200, 30, 30, 255))


# --- Grille (a) ---

# --- Grille (b) ---
# The grid's anchor, 12 x 12, and the failure marks of the occupation display, 12 x 12: one,
# two or three stacked red sheets.
p = toile(12, 12)
rect(p, 12, 5, 1, 7, 10, NOIR)
rect(p, 12, 3, 3, 9, 4, NOIR)
rect(p, 12, 1, 8, 11, 10, NOIR)
rect(p, 12, 1, 6, 3, 8, NOIR)
rect(p, 12, 9, 6, 11, 8, NOIR)
png(os.path.join(ICI, "images", "AncrePourGrille.png"), 12, 12, p)
for nom, n in (("DiagCoursEchec1Fiche", 1), ("DiagCoursEchec2Fiches", 2), ("DiagCoursEchec3Fiches", 3)):
    p = toile(12, 12)
    for k in range(n):
        x0, y0 = 4 - 2 * (n - 1) + 2 * k + 2, 2 * k
        rect(p, 12, x0, y0, min(12, x0 + 6), min(12, y0 + 8), NOIR)
        rect(p, 12, x0 + 1, y0 + 1, min(12, x0 + 5), min(12, y0 + 7), (220, 40, 40, 255))
    png(os.path.join(ICI, "images", nom + ".png"), 12, 12, p)

# --- Grille (c) ---

# --- Grille (d) ---

# --- Grille (e) ---
# The card pictures: the room-problem mark of the permutation band; the child course's mark
# (a father square joined to a small child square; a red corner when its precision is
# incomplete); the co-taught course's two figures; the replaced teacher's cover, a black ring.
def m_porte(p, c):
    rect(p, 10, 3, 2, 7, 9, c)
    rect(p, 10, 4, 3, 6, 9, (255, 255, 255, 255))
tuile("DiagFicheCoursHorsSalle", (120, 180, 220, 255), m_porte)


def cours_fils(nom, coin):
    p = toile(11, 11)
    rect(p, 11, 0, 0, 6, 6, NOIR)
    rect(p, 11, 1, 1, 5, 5, (255, 255, 255, 255))
    rect(p, 11, 2, 5, 3, 9, NOIR)
    rect(p, 11, 2, 8, 6, 9, NOIR)
    rect(p, 11, 5, 6, 11, 11, NOIR)
    rect(p, 11, 6, 7, 10, 10, (255, 230, 60, 255))
    if coin:
        rect(p, 11, 7, 0, 11, 4, (220, 30, 30, 255))
    png(os.path.join(ICI, "images", nom + ".png"), 11, 11, p)


cours_fils("CoursPersoFils", False)
cours_fils("CoursPersoFilsMalPrecise", True)

p = toile(13, 11)
for x0, c in ((0, (40, 110, 200, 255)), (7, (40, 150, 70, 255))):
    disque(p, 13, x0 + 3, 2, 2, NOIR)
    rect(p, 13, x0, 5, x0 + 6, 11, NOIR)
    rect(p, 13, x0 + 1, 6, x0 + 5, 11, c)
png(os.path.join(ICI, "images", "CoursCoEnseignement.png"), 13, 11, p)

p = toile(16, 16)
disque(p, 16, 7, 7, 7, NOIR)
disque(p, 16, 7, 7, 5, (0, 0, 0, 0))
png(os.path.join(ICI, "images", "AbsProfRemplacementRNoir.png"), 16, 16, p)

# --- Grille (f) ---

# --- Liste des cours (a) ---
# The course list's pictures, 12 x 12 unless said: the red information mark; the states
# (failed: a red cross on a disc, placed: a green tick, not placed: a blue hollow square);
# the warning mark; the father course's marks (a square over two small ones, a red corner when
# its precision is incomplete); the co-teaching figures on a selected row (white outlines);
# the export statuses (a sheet, with a second one for the service, red when incomplete; the
# STSWEB arrow, grey when the course is not exported); the green tick; the palette; the
# detail arrow.
ROUGE_LISTE = (200, 30, 30, 255)
p = toile(12, 12)
disque(p, 12, 5, 5, 5, ROUGE_LISTE)
rect(p, 12, 5, 5, 7, 10, BLANC)
rect(p, 12, 5, 2, 7, 4, BLANC)
png(os.path.join(ICI, "images", "i+Rouge.png"), 12, 12, p)

p = toile(12, 12)
disque(p, 12, 5, 5, 5, ROUGE_LISTE)
for k in range(6):
    rect(p, 12, 3 + k, 3 + k, 4 + k, 4 + k, BLANC)
    rect(p, 12, 8 - k, 3 + k, 9 - k, 4 + k, BLANC)
png(os.path.join(ICI, "images", "EtatEnEchec.png"), 12, 12, p)


def coche(p, l, x, y, c):
    for k in range(3):
        rect(p, l, x + k, y + k, x + k + 1, y + k + 2, c)
    for k in range(5):
        rect(p, l, x + 3 + k, y + 1 - k, x + 4 + k, y + 3 - k, c)


p = toile(12, 12)
coche(p, 12, 1, 5, VERT)
png(os.path.join(ICI, "images", "EtatPlace.png"), 12, 12, p)
p = toile(12, 12)
coche(p, 12, 1, 5, (40, 170, 60, 255))
png(os.path.join(ICI, "images", "CocheVerte.png"), 12, 12, p)

p = toile(12, 12)
rect(p, 12, 1, 1, 11, 11, BLEU)
rect(p, 12, 3, 3, 9, 9, (0, 0, 0, 0))
png(os.path.join(ICI, "images", "EtatNonPlace.png"), 12, 12, p)

p = toile(6, 12)
rect(p, 6, 2, 0, 4, 8, ROUGE_LISTE)
rect(p, 6, 2, 10, 4, 12, ROUGE_LISTE)
png(os.path.join(ICI, "images", "PointDExclamation.png"), 6, 12, p)


def cours_perso(nom, coin):
    p = toile(11, 11)
    rect(p, 11, 2, 0, 9, 5, NOIR)
    rect(p, 11, 3, 1, 8, 4, BLANC)
    rect(p, 11, 0, 6, 5, 11, NOIR)
    rect(p, 11, 1, 7, 4, 10, (255, 230, 60, 255))
    rect(p, 11, 6, 6, 11, 11, NOIR)
    rect(p, 11, 7, 7, 10, 10, (255, 230, 60, 255))
    if coin:
        rect(p, 11, 8, 0, 11, 3, ROUGE_LISTE)
    png(os.path.join(ICI, "images", nom + ".png"), 11, 11, p)


cours_perso("CoursPerso", False)
cours_perso("CoursPersoMalPrecise", True)

p = toile(13, 11)
for x0 in (0, 7):
    disque(p, 13, x0 + 3, 2, 2, BLANC)
    rect(p, 13, x0, 5, x0 + 6, 11, BLANC)
    rect(p, 13, x0 + 1, 6, x0 + 5, 11, (0, 0, 0, 0))
png(os.path.join(ICI, "images", "CoursCoEnseignementSelection.png"), 13, 11, p)


def feuille(p, l, x, y, c):
    rect(p, l, x, y, x + 7, y + 9, NOIR)
    rect(p, l, x + 1, y + 1, x + 6, y + 8, c)


# (a picture name's "&" is "Et" in its file name: the resource list is XML)
for nom, service, c in (("CoursExportMVCoursEtService", True, BLANC), ("CoursExportMVCoursEtServiceRouge", True, ROUGE_LISTE),
                        ("CoursExportMVCours", False, BLANC), ("CoursExportMVCoursRouge", False, ROUGE_LISTE)):
    p = toile(12, 12)
    if service:
        feuille(p, 12, 4, 0, c)
    feuille(p, 12, 0, 3, c)
    png(os.path.join(ICI, "images", nom + ".png"), 12, 12, p)

for nom, c in (("CoursExportSTSExportable", (40, 110, 200, 255)), ("CoursExportSTSNonExportable", GRIS)):
    p = toile(12, 12)
    rect(p, 12, 0, 5, 7, 8, c)
    for k in range(5):
        rect(p, 12, 7 + k, 1 + k, 8 + k, 12 - k, c)
    png(os.path.join(ICI, "images", nom + ".png"), 12, 12, p)

p = toile(14, 14)
for i, c in enumerate(((220, 40, 40, 255), (40, 150, 70, 255), (40, 110, 200, 255), (240, 200, 40, 255))):
    x, y = (i % 2) * 7, (i // 2) * 7
    rect(p, 14, x, y, x + 7, y + 7, NOIR)
    rect(p, 14, x + 1, y + 1, x + 6, y + 6, c)
png(os.path.join(ICI, "images", "PaletteDesCouleurs.png"), 14, 14, p)

p = toile(9, 9)
for k in range(5):
    rect(p, 9, k, 2 + k, 9 - k, 3 + k, NOIR)
png(os.path.join(ICI, "images", "DeployerDetailLigne.png"), 9, 9, p)

# The opening mark of a group's row in a list, 11 x 11: a framed down arrow, dark on a plain
# row, white on a selected one.
for nom, trait, fond in (("DeployerPourLigne", NOIR, BLANC), ("DeployerPourLigneSelection", BLANC, (40, 60, 120, 255))):
    p = toile(11, 11)
    rect(p, 11, 0, 0, 11, 11, trait)
    rect(p, 11, 1, 1, 10, 10, fond)
    for k in range(4):
        rect(p, 11, 2 + k, 3 + k, 9 - k, 4 + k, trait)
    png(os.path.join(ICI, "images", nom + ".png"), 11, 11, p)

# The course sheet's resize grip, 21 x 7: two staggered rows of raised dots.
p = toile(21, 7)
for rangee, y0 in enumerate((1, 4)):
    for x0 in range(1 + 2 * rangee, 19, 4):
        rect(p, 21, x0, y0, x0 + 1, y0 + 1, (90, 90, 90, 255))
        rect(p, 21, x0 + 1, y0 + 1, x0 + 2, y0 + 2, (255, 255, 255, 255))
png(os.path.join(ICI, "images", "AgrandissementFicheCours.png"), 21, 7, p)

# --- Liste des cours (g) ---
# The pictures of the diagnostic legend strip of the course sheet: the half tiles of the
# unavailability and wish pairs (5 x 11) and the room-capacity chevron (7 x 11); the no-lesson
# mark and the badly-specified course are the course list's.
def demi_tuile(nom, c, marque=None):
    p = toile(5, 11)
    rect(p, 5, 0, 0, 5, 11, plus_sombre(c))
    rect(p, 5, 1, 1, 4, 10, c)
    if marque:
        marque(p, plus_sombre(plus_sombre(c)))
    png(os.path.join(ICI, "images", nom + ".png"), 5, 11, p)


def m_demi_hachures(p, c):
    for y in range(1, 10):
        for x in range(1, 4):
            if (x + y) % 3 == 0:
                p[y * 5 + x] = c


demi_tuile("DiagFicheCoursDemiIndispo", (200, 60, 60, 255))
demi_tuile("DiagFicheCoursDemiIndispoOptionnelle", (240, 170, 170, 255), m_demi_hachures)
demi_tuile("DiagFicheCoursDemiVoeu", (120, 200, 120, 255))

p = toile(7, 11)
for y0 in (1, 6):
    for k in range(3):
        rect(p, 7, 3 - k, y0 + k, 4 + k, y0 + k + 2, (220, 30, 30, 255))
png(os.path.join(ICI, "images", "ChevronRouge.png"), 7, 11, p)

# --- Grille, outils manuels (v) ---
# The labelled grid panel's title button of the linked parts' courses, 18 x 18 in the title
# buttons' five looks: two linked squares (show), the same crossed out (hide).
def parties_liees(p, x, c):
    rect(p, 90, x + 2, 4, x + 8, 10, c)
    rect(p, 90, x + 10, 8, x + 16, 14, c)
    rect(p, 90, x + 7, 8, x + 11, 9, c)
def parties_liees_masquees(p, x, c):
    parties_liees(p, x, c)
    for k in range(2, 16):
        p[k * 90 + x + k] = c
        p[(k + 1) * 90 + x + k] = c if k < 15 else p[(k + 1) * 90 + x + k]
bouton_titre("AfficherCoursDesPartiesLiees", parties_liees)
bouton_titre("MasquerCoursDesPartiesLiees", parties_liees_masquees)

# --- Listes de ressources (s2) ---
# The teacher lists' header mark of a column chosen in the header (family, council period):
# a pencil, 16 x 16, drawn from its tip at the bottom left to its end at the top right.
p = toile(16, 16)
for k in range(3, 13):
    for e in (-1, 0, 1):
        if 0 <= k + e < 16:
            p[(15 - k) * 16 + k + e] = (230, 170, 40, 255)
for k in range(13, 15):
    for e in (-1, 0, 1):
        p[(15 - k) * 16 + k + e] = (200, 60, 60, 255)
for k in range(1, 3):
    p[(15 - k) * 16 + k] = (60, 60, 60, 255)
png(os.path.join(ICI, "images", "crayon1Etat.png"), 16, 16, p)

# --- Fiche cours ---
# The lists' creation picture on their titles, 11 x 11: a green plus with a dark outline.
p = toile(11, 11)
rect(p, 11, 3, 0, 8, 11, (20, 90, 20, 255))
rect(p, 11, 0, 3, 11, 8, (20, 90, 20, 255))
rect(p, 11, 4, 1, 7, 10, (60, 180, 60, 255))
rect(p, 11, 1, 4, 10, 7, (60, 180, 60, 255))
png(os.path.join(ICI, "images", "+AjoutItem.png"), 11, 11, p)

# --- Grille standard ---
# The standard grid's three tools, paint brushes of the tool's colour (unavailability red,
# optional unavailability orange, wish green), each a strip of five 18 x 18 looks in the flat
# button's order: a wooden handle from the top right, a metal band, then a round tuft of
# bristles dipped in the colour, outlined in a darker shade.
def pinceau(couleur, fonce):
    def dessin():
        p = [VIDE] * (T * T)
        bois, bois_fonce, metal = (200, 140, 70, 255), (110, 70, 30, 255), (160, 160, 175, 255)
        for k in range(8):
            x, y = 16 - k, 1 + k
            p[y * T + x] = bois
            p[y * T + x - 1] = bois_fonce
            p[(y + 1) * T + x] = bois_fonce
        for k in range(8, 10):
            x, y = 16 - k, 1 + k
            for dx, dy in ((0, 0), (-1, 0), (0, 1), (-1, 1), (1, 0), (0, -1)):
                p[(y + dy) * T + x + dx] = metal
        # The tuft: a disc of radius 4 around (5, 12), its outline darker.
        for y in range(T):
            for x in range(T):
                d = (x - 5) ** 2 + (y - 12) ** 2
                if d <= 16 and x + (T - 1 - y) <= 18:
                    p[y * T + x] = fonce if d > 9 or x + (T - 1 - y) == 18 else couleur
        # The tip, pointing down left.
        for x, y in ((1, 16), (2, 16), (1, 15)):
            p[y * T + x] = fonce
        return p
    return dessin

for nom, couleur, fonce in (("PinceauRouge", (230, 30, 30, 255), (130, 10, 10, 255)),
                            ("PinceauOrange", (250, 150, 20, 255), (160, 85, 0, 255)),
                            ("PinceauVert", (40, 180, 50, 255), (15, 95, 20, 255)),
                            # The resource extraction's brushes: free light blue, occupied blue.
                            ("PinceauBleuClair", (60, 220, 235, 255), (0, 120, 140, 255)),
                            ("PinceauBleu", (40, 60, 235, 255), (10, 20, 120, 255))):
    l, p = bande(pinceau(couleur, fonce)())
    png(os.path.join(ICI, "images", nom + ".png"), l, T, p)

# --- Élèves en commun, indisponibilités du vérificateur ---
# A small person, 16 x 16: a round head over a body, dark blue.
p = toile(16, 16)
disque(p, 16, 8, 4, 3, (30, 60, 140, 255))
rect(p, 16, 4, 8, 12, 15, (30, 60, 140, 255))
rect(p, 16, 6, 9, 10, 15, (70, 110, 200, 255))
png(os.path.join(ICI, "images", "BONHOMME.png"), 16, 16, p)


# Two chain links, 20 x 12, in the colour given (dark on a white row, light on a selected one).
def chaine(nom, c):
    p = toile(20, 12)
    for x0 in (1, 9):
        rect(p, 20, x0, 2, x0 + 10, 4, c)
        rect(p, 20, x0, 8, x0 + 10, 10, c)
        rect(p, 20, x0, 2, x0 + 2, 10, c)
        rect(p, 20, x0 + 8, 2, x0 + 10, 10, c)
    png(os.path.join(ICI, "images", nom + ".png"), 20, 12, p)


chaine("LienEntrePartie", (40, 90, 170, 255))
chaine("LienEntrePartieSelction", (255, 255, 255, 255))

# --- Vue des cours complexes ---
# The button that opens a chooser, 12 x 12: three dark dots on the base line.
p = toile(12, 12)
for x0 in (1, 5, 9):
    rect(p, 12, x0, 8, x0 + 2, 10, (40, 40, 40, 255))
png(os.path.join(ICI, "images", "Btn3Points.png"), 12, 12, p)

# --- Listes et affichages ---
# The mark of changes not yet printed in the lists' publication columns, 16 x 12: a red
# printer (its body, the paper coming out on top, a dark slot).
p = toile(16, 12)
rect(p, 16, 4, 0, 12, 4, (255, 255, 255, 255))
for x in range(4, 12):
    p[0 * 16 + x] = p[3 * 16 + x] = (90, 90, 90, 255)
for y in range(0, 4):
    p[y * 16 + 4] = p[y * 16 + 11] = (90, 90, 90, 255)
rect(p, 16, 1, 4, 15, 10, (200, 30, 30, 255))
rect(p, 16, 2, 5, 14, 9, (235, 60, 60, 255))
rect(p, 16, 4, 7, 12, 8, (90, 20, 20, 255))
rect(p, 16, 3, 10, 13, 12, (150, 20, 20, 255))
png(os.path.join(ICI, "images", "ImprimanteRouge.png"), 16, 12, p)

# The constraints window's mark of a resource's course in a cell, 9 x 11: a small course card
# (a white sheet with a dark outline and two grey lines of text).
p = toile(9, 11)
rect(p, 9, 0, 0, 9, 11, (40, 40, 40, 255))
rect(p, 9, 1, 1, 8, 10, (255, 255, 255, 255))
rect(p, 9, 2, 3, 7, 4, (120, 120, 120, 255))
rect(p, 9, 2, 6, 6, 7, (120, 120, 120, 255))
png(os.path.join(ICI, "images", "FicheCours.png"), 9, 11, p)

# --- Sites et trajets ---
# The direction of a travel between two sites, 16 x 12: a green arrow to the right when the
# travel is allowed, the same arrow in grey crossed by a red bar when it is forbidden.
def sens_site(nom, fleche, barre):
    p = toile(16, 12)
    rect(p, 16, 1, 5, 10, 7, fleche)
    for i in range(5):
        rect(p, 16, 10 + i, 1 + i, 11 + i, 11 - i, fleche)
    if barre:
        for i in range(12):
            x = 2 + i
            rect(p, 16, x, 11 - i, min(x + 2, 16), 12 - i, barre)
    png(os.path.join(ICI, "images", nom + ".png"), 16, 12, p)


sens_site("SiteSensAutorise", (30, 150, 50, 255), None)
sens_site("SiteSensInterdit", (150, 150, 150, 255), (210, 30, 30, 255))

# The buttons of the guardians of a student, strips of five 18 x 18 looks like the identity
# blocks': the waste bin "Corbeille" (remove the guardian from the student), the two overlapping
# cards "Duplication" (a guardian with the other one's name and address) and the pencil "Crayon"
# (add or change a guardian, the meetings of the two guardians).
def corbeille():
    p = [VIDE] * (T * T)
    bord, cuve, couvercle = (70, 70, 80, 255), (170, 175, 185, 255), (110, 115, 125, 255)
    rect(p, T, 4, 6, 14, 17, bord)
    rect(p, T, 5, 7, 13, 16, cuve)
    for x in (7, 9, 11):
        rect(p, T, x, 8, x + 1, 15, bord)
    rect(p, T, 3, 3, 15, 5, couvercle)
    rect(p, T, 7, 1, 11, 3, bord)
    return p

def duplication():
    p = [VIDE] * (T * T)
    bord, derriere, devant = (60, 60, 90, 255), (200, 210, 235, 255), (250, 250, 245, 255)
    rect(p, T, 1, 1, 11, 13, bord)
    rect(p, T, 2, 2, 10, 12, derriere)
    rect(p, T, 6, 5, 17, 17, bord)
    rect(p, T, 7, 6, 16, 16, devant)
    for y in (8, 11, 14):
        rect(p, T, 8, y, 15, y + 1, (120, 120, 140, 255))
    return p

def crayon():
    p = [VIDE] * (T * T)
    for k in range(4, 14):
        for e in (-1, 0, 1):
            p[(17 - k) * T + k + e] = (230, 170, 40, 255)
    for k in range(14, 16):
        for e in (-1, 0, 1):
            p[(17 - k) * T + k + e] = (200, 60, 60, 255)
    for k in range(2, 4):
        p[(17 - k) * T + k] = (60, 60, 60, 255)
    return p

for nom, dessin in (("Corbeille", corbeille), ("Duplication", duplication), ("Crayon", crayon)):
    l, p = bande(dessin())
    png(os.path.join(ICI, "images", nom + ".png"), l, T, p)

# The guardian view's pictures, strips of five 18 x 18 looks like the identity blocks': the SMS
# toggle and the SMS sending "DestinataireSMS", "BtnEnvoiSMS" (the telephone), the letters
# "BtnEnvoiCourrier" and the e-mail "BtnEnvoiEmail" (the envelope), and the meeting-letters
# toggle "DestinataireRencontre" (the envelope with two people on its paper).
def enveloppe_rencontre():
    p = enveloppe()
    tete, corps = (200, 60, 40, 255), (40, 90, 170, 255)
    for cx in (6, 11):
        rect(p, T, cx, 8, cx + 2, 10, tete)
        rect(p, T, cx - 1, 10, cx + 3, 13, corps)
    return p

for nom, dessin in (("DestinataireSMS", telephone), ("BtnEnvoiSMS", telephone), ("BtnEnvoiCourrier", enveloppe),
                    ("BtnEnvoiEmail", enveloppe), ("DestinataireRencontre", enveloppe_rencontre)):
    l, p = bande(dessin())
    png(os.path.join(ICI, "images", nom + ".png"), l, T, p)

# The sex of a student on the identity card, 16 x 16: "SexeVenus" a red ring over a cross,
# "SexeMars" a blue ring with an arrow to the upper right.
def anneau(p, l, cx, cy, r, c):
    for y in range(l):
        for x in range(l):
            d = (x - cx) ** 2 + (y - cy) ** 2
            if (r - 1.5) ** 2 <= d <= (r + 0.5) ** 2:
                p[y * l + x] = c

p = toile(16, 16)
venus = (200, 40, 90, 255)
anneau(p, 16, 8, 5, 4, venus)
rect(p, 16, 7, 10, 9, 16, venus)
rect(p, 16, 5, 12, 11, 14, venus)
png(os.path.join(ICI, "images", "SexeVenus.png"), 16, 16, p)

p = toile(16, 16)
mars = (40, 90, 200, 255)
anneau(p, 16, 6, 10, 4, mars)
for i in range(5):
    rect(p, 16, 9 + i, 6 - i, 11 + i, 8 - i, mars)
rect(p, 16, 10, 1, 15, 3, mars)
rect(p, 16, 13, 1, 15, 6, mars)
png(os.path.join(ICI, "images", "SexeMars.png"), 16, 16, p)

# The axis swap buttons of the grid print layout, strips of five 18 x 18 looks like the identity
# blocks': two arrows, one up and one down, the filled one pointing where the lines go.
def intervertir(haut):
    p = [VIDE] * (T * T)
    plein, clair = (40, 70, 150, 255), (150, 170, 210, 255)
    for cx, vers_le_haut, c in ((5, True, plein if haut else clair), (12, False, clair if haut else plein)):
        rect(p, T, cx - 1, 5, cx + 2, 14, c)
        for k in range(4):
            y = (2 + k) if vers_le_haut else (15 - k)
            rect(p, T, cx - k, y, cx + k + 1, y + 1, c)
    return p

for nom, haut in (("IntervertirLigneDerriere", True), ("IntervertirLigneDevant", False)):
    l, p = bande(intervertir(haut))
    png(os.path.join(ICI, "images", nom + ".png"), l, T, p)

# The arrangement buttons of the timetable print, strips of five cells: a sheet (landscape
# 34 x 26 or portrait 26 x 34) holding its grids across and down, as the button's arrangement.
def agencement(l, h, x, y):
    p = [VIDE] * (l * h)
    rect(p, l, 1, 1, l - 1, h - 1, (120, 120, 120, 255))
    rect(p, l, 2, 2, l - 2, h - 2, (255, 255, 255, 255))
    bl, bh = (l - 6 - (x - 1)) // x, (h - 6 - (y - 1)) // y
    for i in range(x):
        for j in range(y):
            x0, y0 = 3 + i * (bl + 1), 3 + j * (bh + 1)
            rect(p, l, x0, y0, x0 + bl, y0 + bh, (70, 110, 190, 255))
            rect(p, l, x0 + 1, y0 + 1, x0 + bl - 1, y0 + 2, (200, 215, 240, 255))
    return p

for suffixe, (gx, gy) in (("1ZOK", (1, 1)), ("2ZOKHorizontal", (1, 2)), ("2ZOKVertical", (2, 1)),
                          ("3ZOKHorizontal", (1, 3)), ("3ZOKVertical", (3, 1)), ("4ZOK", (2, 2)),
                          ("6ZOKHorizontal", (2, 3)), ("6ZOKVertical", (3, 2))):
    for prefixe, (l, h) in (("ImpPaysage", (34, 26)), ("Impportrait", (26, 34))):
        lb, p = bande(agencement(l, h, gx, gy), l, h)
        png(os.path.join(ICI, "images", prefixe + suffixe + ".png"), lb, h, p)

# The order pictures of the label print, 32 x 32: a sheet of 2 x 3 labels and the line the labels
# follow, down each column ("BasHaut") or along each row ("GaucheDroite").
def ordre_etiquettes(colonnes_d_abord):
    l = 32
    p = toile(l, l)
    rect(p, l, 3, 1, 29, 31, (120, 120, 120, 255))
    rect(p, l, 4, 2, 28, 30, (255, 255, 255, 255))
    centres = []
    for i in range(2):
        for j in range(3):
            x0, y0 = 6 + i * 11, 4 + j * 9
            rect(p, l, x0, y0, x0 + 9, y0 + 7, (200, 215, 240, 255))
            centres.append((i, j, x0 + 4, y0 + 3))
    ordre = sorted(centres, key=(lambda c: (c[0], c[1])) if colonnes_d_abord else (lambda c: (c[1], c[0])))
    trait = (180, 40, 40, 255)
    for (_, _, xa, ya), (_, _, xb, yb) in zip(ordre, ordre[1:]):
        for k in range(33):
            x, y = xa + (xb - xa) * k // 32, ya + (yb - ya) * k // 32
            rect(p, l, x, y, x + 2, y + 2, trait)
    _, _, xf, yf = ordre[-1]
    rect(p, l, xf - 2, yf - 2, xf + 4, yf + 4, trait)
    return p

for nom, colonnes in (("BasHaut", True), ("GaucheDroite", False)):
    png(os.path.join(ICI, "images", nom + ".png"), 32, 32, ordre_etiquettes(colonnes))

# The activation pictures of the forecast service lists, 12 x 12: a green disc for a service
# switched on, a grey ring crossed in red for one switched off.
p = toile(12, 12)
disque(p, 12, 6, 6, 5, (40, 160, 60, 255))
disque(p, 12, 6, 6, 2, (200, 240, 200, 255))
png(os.path.join(ICI, "images", "LigneActive.png"), 12, 12, p)
p = toile(12, 12)
disque(p, 12, 6, 6, 5, (150, 150, 150, 255))
disque(p, 12, 6, 6, 3, (0, 0, 0, 0))
for k in range(2, 10):
    rect(p, 12, k, k, k + 1, k + 1, (200, 40, 40, 255))
    rect(p, 12, 11 - k, k, 12 - k, k + 1, (200, 40, 40, 255))
png(os.path.join(ICI, "images", "LigneDesactive.png"), 12, 12, p)

# The title picture of the MEF detail's activation column, 14 x 14: three rows, the first two
# marked, for a change made on several rows at once.
p = toile(14, 14)
for k, marque in ((0, True), (1, True), (2, False)):
    y = 2 + k * 4
    rect(p, 14, 1, y, 13, y + 3, (120, 120, 120, 255))
    rect(p, 14, 2, y + 1, 12, y + 2, (255, 255, 255, 255))
    if marque:
        rect(p, 14, 3, y + 1, 6, y + 2, (40, 160, 60, 255))
png(os.path.join(ICI, "images", "ModifEnMultiSelection.png"), 14, 14, p)
