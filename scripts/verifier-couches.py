#!/usr/bin/env python3
"""Checks the layer graph: a file includes only headers of its own layer or of the layers
below it, the data layers never include Qt, the window models (any folder named "models")
include neither Qt nor a header of a folder on Qt, every folder of src/ is one the layer table
knows, a file of src/ includes only headers of its own library or of the libraries it
depends on (directly or through theirs) as the CMake files of src/ declare them, and no
library links the composition root (app/composition), which only the program's entry and the
tests reach.

Usage: verifier-couches.py [ROOT]   (ROOT holds src/, tests/ and bench/; default: the project)
Prints one line per fault and exits with 1 when there is one.
"""
import os
import re
import sys

# The layers from the lowest up, each with the folders of src/ it holds; a path belongs to
# the layer of the longest prefix that names it. A layer includes its own headers and those
# of the layers before it. The folders are those of docs/DESIGN.md, "Layout": a new folder is
# added here with its line there.
DOSSIERS = {
    "platform": [],
    "core/objects": [],
    "containers": [],
    "core/services": [],
    "ui/kit/models": [],
    "kernel": [],
    "netbase": [],
    "model": ["orders", "timetable", "timetable/weeks", "timetable/relations", "timetable/precisions",
              "courses", "reference", "reference/classparts", "reference/year", "people",
              "administration", "establishment", "conversion", "settings", "forecast", "forecast/repartition", "absences",
              "meetings", "councils"],
    "engine": ["constraints", "constraints/softenings", "constraints/subjects", "constraints/councils",
               "constraints/complex", "placement", "search", "rooms", "verifier", "models"],
    "ui/kit": ["controls", "lists", "grid", "windows", "displays", "domains", "identity", "charts"],
    "app": ["application", "application/menus", "persistence", "windows"],
    "ui": ["resources", "resources/models", "resources/courses", "resources/courses/models", "engine", "grid",
           "displays", "displays/models",
           "grid/models", "coursedialogs", "coursedialogs/models", "coursedialogs/extractions",
           "coursedialogs/extractions/models",
           "sheets", "sheets/models", "sheets/teachers", "sheets/teachers/models",
           "sheets/students", "sheets/students/models", "sheets/members", "sheets/members/models",
           "lists", "lists/models", "parameters", "parameters/models", "parameters/models/fonctionnalites"],
    "print": ["framework", "outputs", "outputs/daily", "outputs/councils", "outputs/meetings", "timetables", "timetables/models", "lists", "lists/councils", "lists/meetings", "daily"],
    "admin": ["users", "bases", "grid", "windows", "archives", "archivewindows", "mergewindows"],
    "exchange": ["columns", "windows", "administration", "dbase", "sconet", "gep", "xmlexport", "gradebook"],
    "forecast": ["distribution", "distribution/models", "windows", "windows/models", "preparation"],
    "meetings": ["parentmeetings", "councils", "ui/councils", "ui/councils/models", "ui/meetings", "ui/meetings/models"],
    "daily": [
        "notheld", "replacement", "studyhall",
        "windows", "windows/models",
    ],
    "comm": [],
    "debug": [],
    # The composition root stands above every layer: it names what each gives the program.
    "app/composition": [],
}
COUCHES = list(DOSSIERS)
# The files of src/ that stand in a layer other than their folder's: the program's entry is
# the composition root's only caller outside the tests.
COUCHES_FICHIERS = {"app/main.cpp": "app/composition"}
# Folders whose headers a layer may not include although it stands above them: the forecast
# kinds of the model are read by the forecast layers only, never by the exchanges.
INTERDITS = {"exchange": ("model/forecast/",)}
# The first layer that may include Qt: every layer below it is a data layer.
PREMIERE_COUCHE_QT = "ui/kit"
# The folder name of the window models: plain code beside the forms, never on Qt.
MODELES = "models"
# Folders of a layer on Qt that hold no Qt all the same, checked as the window models are: the
# printing framework's model half (its Qt half is print/outputs), the printed timetables, the
# column-list prints of the resource lists, the daily-life prints, the dBase files, the column imports and exports, the
# administration imports' transit bases and the SCONET record kinds on them, the GEP
# correspondences with their selectors and lists, the user bases and logins with the rules of
# the users' windows (their windows in admin/windows), the base
# administration's rules, the base archives and drive search (their windows in
# admin/archivewindows), and the XML export framework.
SANS_QT = ("print/framework", "print/timetables", "print/lists", "print/daily", "exchange/dbase", "exchange/columns",
           "exchange/administration", "exchange/sconet", "exchange/gep", "exchange/xmlexport", "exchange/gradebook", "meetings/parentmeetings", "meetings/councils", "admin/users", "admin/bases",
           "admin/archives")
# The courses not held and the replacement evaluation are plain code too.
SANS_QT += ("daily/notheld", "daily/replacement", "daily/studyhall")
# The service preparation's logic is plain code too.
SANS_QT += ("forecast/preparation",)
# Test helpers at the top of a layer's test folder that the tests of those folders share,
# checked as they are.
AIDES_SANS_QT = ("exchange/EssaisEchange.h", "exchange/EssaisExports.h")
# Test folders that stand above every layer (the tests' entry, shared helpers, fuzzing).
TESTS_HORS_COUCHES = ("testmain", "common", "fuzz", "layers")
# The end-to-end test of the whole program stands above every layer too, as the program's entry.
TESTS_PROGRAMME = ("app/parcours/",)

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


def dossiers_connus():
    """Every folder of src/ that the layer table names."""
    connus = {""}
    for couche, sous in DOSSIERS.items():
        parties = couche.split("/")
        connus.update("/".join(parties[:i]) for i in range(1, len(parties) + 1))
        connus.update(f"{couche}/{d}" for d in sous)
    return connus


def est_modele(chemin):
    """Whether a path (relative to src/ or tests/, or an include path) is in a models folder."""
    return (MODELES in chemin.split("/")[:-1] or any(chemin.startswith(d + "/") for d in SANS_QT)
            or chemin in AIDES_SANS_QT)


# A library's (or the program's) declaration in a CMake file: its name and what it links.
BIBLIOTHEQUE = re.compile(r"\bbrevanor_library\(\s*([A-Za-z0-9_]+)([^)]*)\)", re.S)
EXECUTABLE = re.compile(r"\badd_executable\(\s*([A-Za-z0-9_]+)", re.S)
LIENS = re.compile(r"\btarget_link_libraries\(\s*([A-Za-z0-9_]+)([^)]*)\)", re.S)
DEPENDANCE = re.compile(r"\bbrevanor_[A-Za-z0-9_]+\b")


def bibliotheques(racine):
    """The targets that the CMake files of src/ declare: {folder relative to src/: target} and
    {target: the brevanor libraries it links}. A file of src/ belongs to the target of the
    nearest folder above it whose CMake file declares one (the sources of a folder less those of
    its subfolders that have a CMake file of their own)."""
    dossiers, liens = {}, {}
    source = os.path.join(racine, "src")
    for rep, sous, fichiers in os.walk(source):
        sous.sort()
        if "CMakeLists.txt" not in fichiers:
            continue
        relatif = os.path.relpath(rep, source).replace(os.sep, "/")
        relatif = "" if relatif == "." else relatif
        with open(os.path.join(rep, "CMakeLists.txt"), encoding="utf-8", errors="replace") as f:
            texte = "\n".join(l.split("#", 1)[0] for l in f)
        cible = None
        for m in BIBLIOTHEQUE.finditer(texte):
            cible = "brevanor_" + m.group(1)
            liens.setdefault(cible, set()).update(DEPENDANCE.findall(m.group(2)))
        for m in EXECUTABLE.finditer(texte):
            cible = cible or m.group(1)
            liens.setdefault(m.group(1), set())
        for m in LIENS.finditer(texte):
            liens.setdefault(m.group(1), set()).update(DEPENDANCE.findall(m.group(2)))
        dossiers[relatif] = cible
    return dossiers, liens


def bibliotheque_de(dossiers, chemin):
    """The target of a file (path relative to src/), or None where no CMake file declares one."""
    parties = chemin.split("/")[:-1]
    for i in range(len(parties), -1, -1):
        dossier = "/".join(parties[:i])
        if dossier in dossiers:
            return dossiers[dossier]
    return None


def accessibles(liens, cible):
    """The libraries a target reaches: itself and what it links, through theirs."""
    vus, pile = {cible}, [cible]
    while pile:
        for d in liens.get(pile.pop(), ()):
            if d not in vus:
                vus.add(d)
                pile.append(d)
    return vus


def cycles(liens):
    """The libraries that reach themselves through what they link, each cycle named once by
    its members in order from the smallest name."""
    trouves = set()
    for cible in sorted(liens):
        chemin, sur_chemin = [], set()

        def descendre(noeud):
            chemin.append(noeud)
            sur_chemin.add(noeud)
            for d in sorted(liens.get(noeud, ())):
                if d == cible:
                    trouves.add(tuple(chemin))
                elif d not in sur_chemin and d > cible:
                    descendre(d)
            sur_chemin.discard(chemin.pop())

        descendre(cible)
    return sorted(trouves)


# The composition root's library: only the program (an executable of src/) and the tests link it.
COMPOSITION = "brevanor_composition"


def verifier_bibliotheques(racine):
    """Faults of the libraries' graph: a cycle of libraries, a library that links the
    composition root, and an include of a header of a library that the including library does
    not reach."""
    dossiers, liens = bibliotheques(racine)
    fautes = [f"libraries in a cycle: {' -> '.join(c + (c[0],))}" for c in cycles(liens)]
    fautes += [f"{cible} links {COMPOSITION}: only the program and the tests link the composition root"
               for cible in sorted(liens) if cible.startswith("brevanor_") and COMPOSITION in liens[cible]]
    source = os.path.join(racine, "src")
    for rep, sous, fichiers in os.walk(source):
        sous.sort()
        for f in sorted(fichiers):
            if not f.endswith((".h", ".hpp", ".cpp", ".cc")):
                continue
            relatif = os.path.relpath(os.path.join(rep, f), source).replace(os.sep, "/")
            cible = bibliotheque_de(dossiers, relatif)
            if cible is None:
                continue
            atteintes = accessibles(liens, cible)
            with open(os.path.join(rep, f), encoding="utf-8", errors="replace") as texte:
                for numero, ligne in enumerate(texte, 1):
                    m = INCLUSION.match(ligne)
                    if not m or m.group(1) != '"':
                        continue
                    nom = m.group(2)
                    voisin = os.path.normpath(os.path.join(os.path.dirname(relatif), nom)).replace(os.sep, "/")
                    if os.path.isfile(os.path.join(source, voisin)):
                        nom = voisin
                    elif not os.path.isfile(os.path.join(source, nom)):
                        continue  # a header outside src/ or a generated one
                    autre = bibliotheque_de(dossiers, nom)
                    if autre is not None and autre not in atteintes:
                        fautes.append(f"src/{relatif}:{numero}: {cible} includes {nom} of {autre},"
                                      " a library it does not depend on")
    return fautes


def verifier(racine):
    fautes = []
    connus = dossiers_connus()
    for rep, sous, fichiers in os.walk(os.path.join(racine, "src")):
        sous.sort()
        relatif = os.path.relpath(rep, os.path.join(racine, "src")).replace(os.sep, "/")
        relatif = "" if relatif == "." else relatif
        if relatif not in connus and any(f.endswith((".h", ".hpp", ".cpp", ".cc")) for f in fichiers):
            fautes.append(f"src/{relatif}: folder unknown to the layer table")
    for dossier in ("src", "tests", "bench"):
        base = os.path.join(racine, dossier)
        for rep, sous, fichiers in os.walk(base):
            sous.sort()
            for f in sorted(fichiers):
                if not f.endswith((".h", ".hpp", ".cpp", ".cc")):
                    continue
                chemin = os.path.join(rep, f)
                relatif = os.path.relpath(chemin, base).replace(os.sep, "/")
                if dossier == "bench" or dossier == "tests" and (relatif.split("/")[0] in TESTS_HORS_COUCHES or
                                                              relatif.startswith(TESTS_PROGRAMME)):
                    couche = None  # above every layer
                else:
                    couche = COUCHES_FICHIERS.get(relatif) if dossier == "src" else None
                    couche = couche or couche_de(relatif)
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
                            elif QT.match(nom) and est_modele(relatif):
                                fautes.append(f"{dossier}/{relatif}:{numero}: a window model includes Qt ({nom})")
                            continue
                        cible = couche_de(nom)
                        if cible is None:
                            continue  # a header of the test folders or a generated one
                        if RANG[cible] > RANG[couche]:
                            fautes.append(f"{dossier}/{relatif}:{numero}: {couche} includes {nom} of the layer above {cible}")
                        elif nom.startswith(INTERDITS.get(couche, ())):
                            fautes.append(f"{dossier}/{relatif}:{numero}: {couche} may not include {nom}")
                        elif est_modele(relatif) and RANG[cible] >= RANG[PREMIERE_COUCHE_QT] and not est_modele(nom):
                            fautes.append(f"{dossier}/{relatif}:{numero}: a window model includes {nom}, a header on Qt")
    return fautes + verifier_bibliotheques(racine)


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
