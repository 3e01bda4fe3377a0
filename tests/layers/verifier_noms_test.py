#!/usr/bin/env python3
"""The type-name check on tiny trees written here: one name defined in two headers of one
namespace is refused, for a struct as for an enum; the same name in other namespaces, in an
anonymous namespace, nested in a class, in a macro or only declared is accepted."""
import importlib.util
import os
import sys
import tempfile

ici = os.path.dirname(os.path.abspath(__file__))
module = importlib.util.spec_from_file_location("verifier_noms", os.path.join(ici, "..", "..", "scripts", "verifier-noms.py"))
verifier_noms = importlib.util.module_from_spec(module)
module.loader.exec_module(verifier_noms)

cas = {
    "deux structures": ({"a/A.h": "namespace brevanor {\nstruct TBloc {\n  int x;\n};\n}\n",
                         "b/B.h": "namespace brevanor {\nstruct TBloc : TBase {\n  int y;\n};\n}\n"},
                        ["brevanor::TBloc is defined in src/a/A.h, src/b/B.h"]),
    "structure et enum": ({"a/A.h": "namespace brevanor {\nenum class TCommande : int { A };\n}\n",
                           "b/B.cpp": "namespace brevanor {\nclass TCommande final {\n};\n}\n"},
                          ["brevanor::TCommande is defined in src/a/A.h, src/b/B.cpp"]),
    "admis": ({"a/A.h": "namespace brevanor {\nnamespace a {\nstruct TBloc {};\n}\nstruct TBloc;\n"
                        "class TPorteur {\n  struct TBloc {};\n};\n"
                        "#define TYPE(X) \\\n  struct TBloc { X x; };\n}\n",
               "b/B.cpp": "namespace brevanor {\nnamespace {\nstruct TBloc {};\n}\n"
                          "struct TPorteur::TBloc { int z; };\n// struct TBloc {\n"
                          "const char* t = \"struct TBloc {\";\n}\n",
               "c/C.h": "namespace brevanor {\nnamespace c {\nstruct TBloc {};\n}\n}\n"}, []),
}

echecs = 0
for nom, (fichiers, attendu) in cas.items():
    with tempfile.TemporaryDirectory() as racine:
        for chemin, texte in fichiers.items():
            os.makedirs(os.path.join(racine, "src", os.path.dirname(chemin)), exist_ok=True)
            with open(os.path.join(racine, "src", chemin), "w", encoding="utf-8") as f:
                f.write(texte)
        obtenu = verifier_noms.verifier(racine)
    if obtenu != attendu:
        echecs += 1
        print(f"{nom}: expected {attendu}, got {obtenu}")
sys.exit(1 if echecs else 0)
