#!/usr/bin/env python3
"""Checks the layer graph: a file includes only headers of its own layer or of the layers
below it, and the data layers never include Qt.

Usage: verifier-couches.py [ROOT]   (ROOT holds src/, tests/ and bench/; default: the project)
Prints one line per fault and exits with 1 when there is one.
"""
import os
import re
import sys

# The layers from the lowest up; a folder of src/ belongs to the longest prefix that names
# it. A layer includes its own headers and those of the layers before it.
COUCHES = [
    "platform",
    "core/objets",
    "containers",
    "core/services",
    "ui/kitlogique",
    "kernel",
    "netbase",
    "model",
    "engine",
    "ui/kit",
    "app",
    "ui",
    "print",
    "admin",
    "exchange",
    "forecast",
    "meetings",
    "daily",
    "comm",
    "debug",
]
# The first layer that may include Qt: every layer below it is a data layer.
PREMIERE_COUCHE_QT = "ui/kit"
# Test folders that stand above every layer (the tests' entry, shared helpers, fuzzing).
TESTS_HORS_COUCHES = ("testmain", "commun", "fuzz", "couches")

RANG = {c: i for i, c in enumerate(COUCHES)}
INCLUSION = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT = re.compile(r"^(Q[A-Za-z0-9_]+|Qt[A-Za-z0-9_]*/.*)$")


def couche_de(chemin):
    """The layer of a path relative to src/ (or an include path), or None."""
    meilleure = None
    for c in COUCHES:
        if chemin == c or chemin.startswith(c + "/"):
            if meilleure is None or len(c) > len(meilleure):
                meilleure = c
    return meilleure


def verifier(racine):
    fautes = []
    for dossier in ("src", "tests", "bench"):
        base = os.path.join(racine, dossier)
        for rep, _, fichiers in os.walk(base):
            for f in sorted(fichiers):
                if not f.endswith((".h", ".hpp", ".cpp", ".cc")):
                    continue
                chemin = os.path.join(rep, f)
                relatif = os.path.relpath(chemin, base).replace(os.sep, "/")
                if dossier == "bench" or relatif.split("/")[0] in TESTS_HORS_COUCHES and dossier == "tests":
                    couche = None  # above every layer
                else:
                    couche = couche_de(relatif)
                    if couche is None:
                        fautes.append(f"{dossier}/{relatif}: folder of no layer")
                        continue
                with open(chemin, encoding="utf-8", errors="replace") as texte:
                    for numero, ligne in enumerate(texte, 1):
                        m = INCLUSION.match(ligne)
                        if not m:
                            continue
                        genre, nom = m.groups()
                        if couche is None:
                            continue
                        if genre == "<":
                            if QT.match(nom) and RANG[couche] < RANG[PREMIERE_COUCHE_QT]:
                                fautes.append(f"{dossier}/{relatif}:{numero}: the data layer {couche} includes Qt ({nom})")
                            continue
                        cible = couche_de(nom)
                        if cible is None:
                            continue  # a header of the test folders or a generated one
                        if RANG[cible] > RANG[couche]:
                            fautes.append(f"{dossier}/{relatif}:{numero}: {couche} includes {nom} of the layer above {cible}")
    return fautes


def main():
    racine = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    fautes = verifier(racine)
    for f in fautes:
        print(f)
    if fautes:
        print(f"{len(fautes)} include(s) break the layer graph")
        return 1
    print("layer graph: no upward include")
    return 0


if __name__ == "__main__":
    sys.exit(main())
