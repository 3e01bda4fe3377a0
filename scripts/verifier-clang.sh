#!/usr/bin/env bash
# Checks with clang, front end only (-fsyntax-only), every source the fuzz targets are built
# from, so that a construct GCC accepts and clang refuses fails the test command instead of
# the fuzz build (scripts/fuzz.sh builds with clang):
#   scripts/verifier-clang.sh [build folder of the tests] [jobs]
# The sources and their options are those of the build folder's compile_commands.json (its
# unity batches, a batch being the few files it joins), kept to the objects the fuzz replay
# program and the corpus generator are linked from (ninja's inputs of those two targets); the
# GCC-only options are left out and the shared precompiled headers included as text.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$racine/build-tests}" && pwd)"
taches="${2:-$(nproc)}"
command -v clang++ >/dev/null 2>&1 || "$racine/scripts/installer-dependances.sh"

python3 - "$build" "$taches" <<'EOF'
import concurrent.futures, hashlib, json, os, shlex, shutil, subprocess, sys

build, taches = sys.argv[1], int(sys.argv[2])
entrees = subprocess.run(["ninja", "-C", build, "-t", "inputs", "fuzz_rejouer", "fuzz_generer_corpus"],
                         check=True, capture_output=True, text=True).stdout.split()
objets = {os.path.normpath(os.path.join(build, e)) for e in entrees if e.endswith(".o")}
if not objets:
    sys.exit("verifier-clang: no object of the fuzz targets in " + build)

dossier = os.path.join(build, "verifier-clang")
os.makedirs(dossier, exist_ok=True)

def commande(e):
    a = shlex.split(e["command"])
    sortie = os.path.normpath(os.path.join(e["directory"], a[a.index("-o") + 1]))
    if sortie not in objets:
        return None
    c = ["clang++"]
    i = 1
    while i < len(a):
        x = a[i]
        if x in ("-o", "-c"):  # the object, and the source given again below
            i += 2
            continue
        if x == "-include":
            # A precompiled header of GCC's beside it would be taken by clang: its text instead.
            copie = os.path.join(dossier, hashlib.sha1(a[i + 1].encode()).hexdigest()[:12] + ".hxx")
            shutil.copyfile(a[i + 1], copie)
            c += ["-include", copie]
            i += 2
            continue
        if x.startswith("--param") or x in ("-Winvalid-pch",):
            i += 1
            continue
        c.append(x)
        i += 1
    return e["directory"], c + ["-w", "-fsyntax-only", e["file"]]

commandes = [c for c in map(commande, json.load(open(os.path.join(build, "compile_commands.json")))) if c]

def verifier(dc):
    d, c = dc
    p = subprocess.run(c, cwd=d, capture_output=True, text=True)
    return c[-1], p.returncode, p.stderr

echecs = 0
with concurrent.futures.ThreadPoolExecutor(max_workers=taches) as pool:
    for fichier, code, erreurs in pool.map(verifier, commandes):
        if code != 0:
            echecs += 1
            sys.stderr.write(f"clang refuses {fichier}:\n{erreurs}\n")
print(f"clang -fsyntax-only: {len(commandes)} units of the fuzz targets, {echecs} refused")
sys.exit(1 if echecs else 0)
EOF
