#!/usr/bin/env python3
"""Checks that no two definitions of a class, struct, union or enum share one name in one
namespace across the files of src/. Two such definitions in one program break the one-definition
rule: the linker keeps one copy of their inline members (destructors, comparisons), so one of the
types is handled with the other's layout, which shows only at run time, and the functions taking
either mangle alike. Types of anonymous namespaces, of macros and nested types are not counted;
a header and its source (X.h, X.cpp) may split one definition's members (A::B defined apart).

Usage: verifier-noms.py [ROOT]   (ROOT holds src/; default: the project)
Prints one line per name defined twice and exits with 1 when there is one.
"""
import os
import re
import sys

JETON = re.compile(
    r"\bnamespace\s+([A-Za-z_][A-Za-z_0-9:]*)?\s*\{"
    r"|\b(?:struct|class|union|enum(?:\s+(?:class|struct))?)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_][A-Za-z_0-9]*)"
    r"\s*(?:final\s*)?(?::(?!:)[^{;()]*)?\{"
    r"|\{|\}")


def texte_utile(texte):
    """The text without comments, string and character literals and macro definitions."""
    texte = re.sub(r"/\*.*?\*/", " ", texte, flags=re.S)
    texte = re.sub(r"//[^\n]*", "", texte)
    texte = re.sub(r'R"([^(]*)\(.*?\)\1"', '""', texte, flags=re.S)
    texte = re.sub(r'"(?:[^"\\\n]|\\.)*"', '""', texte)
    texte = re.sub(r"'(?:[^'\\\n]|\\.)*'", "''", texte)
    lignes, suite = [], False
    for ligne in texte.split("\n"):
        macro = suite or ligne.lstrip().startswith("#")
        suite = macro and ligne.rstrip().endswith("\\")
        lignes.append("" if macro else ligne)
    return "\n".join(lignes)


def definitions(texte):
    """The (namespace, name) of each type defined at namespace level, anonymous ones left out."""
    pile, trouvees = [], []
    for m in JETON.finditer(texte_utile(texte)):
        jeton = m.group(0)
        if jeton.startswith("namespace"):
            pile.append(("ns", m.group(1) or None))
        elif m.group(2):
            if all(genre == "ns" for genre, _ in pile) and all(nom is not None for _, nom in pile):
                trouvees.append(("::".join(nom for _, nom in pile), m.group(2)))
            pile.append(("bloc", ""))
        elif jeton == "{":
            pile.append(("bloc", ""))
        elif pile:
            pile.pop()
    return trouvees


def verifier(racine):
    vues = {}
    for dossier, _, fichiers in os.walk(os.path.join(racine, "src")):
        for f in sorted(fichiers):
            if not f.endswith((".h", ".cpp")):
                continue
            chemin = os.path.join(dossier, f)
            with open(chemin, encoding="utf-8", errors="replace") as e:
                for cle in set(definitions(e.read())):
                    vues.setdefault(cle, set()).add(os.path.relpath(chemin, racine))
    fautes = []
    for (espace, nom), chemins in sorted(vues.items()):
        # A header and its source split one definition (a nested type defined in the source).
        unites = {os.path.splitext(c)[0] for c in chemins}
        if len(unites) > 1:
            fautes.append(f"{espace}::{nom} is defined in {', '.join(sorted(chemins))}")
    return fautes


def main():
    racine = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    fautes = verifier(racine)
    for f in fautes:
        print(f)
    if not fautes:
        print("type names: each defined once")
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main())
