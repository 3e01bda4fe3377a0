#!/usr/bin/env python3
"""The layer check on tiny trees: an upward include, Qt in a data layer, Qt in a window model,
a folder the layer table does not know, a cycle of libraries, an include of a library's header
from a library that does not depend on it and a library that links the composition root are
refused; a tree that keeps to its layers passes."""
import importlib.util
import os
import sys

ici = os.path.dirname(os.path.abspath(__file__))
module = importlib.util.spec_from_file_location("verifier_couches", os.path.join(ici, "..", "..", "scripts", "verifier-couches.py"))
verifier_couches = importlib.util.module_from_spec(module)
module.loader.exec_module(verifier_couches)


def fautes(arbre):
    return verifier_couches.verifier(os.path.join(ici, arbre))


cas = {
    "upward": ["src/core/objects/Objet.h:2: core/objects includes core/services/Registre.h of the layer above core/services"],
    "qt": ["src/kernel/Table.h:2: the data layer kernel includes Qt (QtWidgets/QWidget)"],
    "engine": ["src/model/courses/Cours.h:2: model includes engine/constraints/Contraintes.h of the layer above engine"],
    "models": ["src/ui/resources/models/Colonnes.h:2: a window model includes Qt (QPoint)",
               "src/ui/resources/models/Colonnes.h:3: a window model includes ui/kit/Kit.h, a header on Qt",
               "src/ui/resources/models/Colonnes.h:5: a window model includes ui/resources/Peintre.h, a header on Qt"],
    "print": ["src/print/framework/Rapport.h:2: a window model includes Qt (QPainter)",
              "src/print/framework/Rapport.h:3: a window model includes print/outputs/Rejeu.h, a header on Qt"],
    "unknown": ["src/model/misc: folder unknown to the layer table"],
    # Both in one layer: the list editor reaches the course dialogs that depend on it (the
    # course dialogs reaching the resource lists through the list editor is allowed), and two
    # libraries that link each other.
    "libraries": ["libraries in a cycle: brevanor_engineui -> brevanor_gridui -> brevanor_engineui",
                  "src/ui/lists/FicheListe.cpp:2: brevanor_listsui includes ui/coursedialogs/Consultation.h"
                  " of brevanor_coursedialogsui, a library it does not depend on"],
    # The program's entry includes the composition root; a library of a layer neither includes
    # it nor links it.
    "composition": ["src/ui/grid/Grille.cpp:1: ui includes app/composition/Composition.h of the layer above app/composition",
                    "brevanor_gridui links brevanor_composition: only the program and the tests link the composition root"],
    "correct": [],
}
echecs = 0
for arbre, attendu in cas.items():
    obtenu = fautes(arbre)
    if obtenu != attendu:
        print(f"{arbre}: expected {attendu}, got {obtenu}")
        echecs += 1
print(f"{len(cas) - echecs} passed, {echecs} failed")
sys.exit(1 if echecs else 0)
