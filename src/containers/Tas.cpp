/*
 * Keeps a binary heap in one array resized by whole blocks of 64 entries. Ajouter lifts a new
 * entry from the end towards the root, while Extraire moves the last entry to the root and sinks
 * it. Both rely on no entry preceding its parent at half its position.
 */
#include "containers/Tas.h"

#include "core/objects/Memoire.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TTas, TObject)

TTas::~TTas() { Vider(); }

void TTas::ChangerBlocs(std::int32_t blocs) {
  void* bloc = Elements;
  ReallouerMemoire(bloc, static_cast<std::size_t>(Blocs) * EntreesParBloc * sizeof(TEntree),
                   static_cast<std::size_t>(blocs) * EntreesParBloc * sizeof(TEntree));
  Elements = static_cast<TEntree*>(bloc);
  Blocs = blocs;
}

void TTas::Vider() {
  void* bloc = Elements;
  LibererMemoire(bloc);
  Elements = nullptr;
  Nombre = 0;
  Blocs = 0;
}

void TTas::Ajouter(std::int32_t priorite, std::uint32_t valeur) {
  ++Nombre;
  if (Nombre > Blocs * EntreesParBloc) ChangerBlocs(Blocs + 1);
  const TEntree nouvelle{priorite, valeur};
  std::int32_t i = Nombre;
  // Parents slide down into the gap, so nouvelle is written once, at its final place.
  while (i > 1 && Precede(nouvelle, A(i / 2))) {
    A(i) = A(i / 2);
    i /= 2;
  }
  A(i) = nouvelle;
}

std::uint32_t TTas::Extraire() {
  if (Nombre == 0) return 0;
  const std::uint32_t resultat = A(1).Valeur;
  A(1) = A(Nombre);
  --Nombre;
  // Must follow the move to the root, as the dropped block may hold the last entry: going from 65
  // to 64 entries leaves one block.
  if ((Blocs - 1) * EntreesParBloc >= Nombre) ChangerBlocs(Blocs - 1);
  std::int32_t i = 1;
  for (;;) {
    std::int32_t meilleur = i;
    const std::int32_t gauche = 2 * i;
    const std::int32_t droite = gauche + 1;
    // A child replaces the entry only when it strictly precedes it; on a tie between the
    // two children the left one is taken.
    if (gauche <= Nombre && Precede(A(gauche), A(meilleur))) meilleur = gauche;
    if (droite <= Nombre && Precede(A(droite), A(meilleur))) meilleur = droite;
    if (meilleur == i) break;
    const TEntree t = A(i);
    A(i) = A(meilleur);
    A(meilleur) = t;
    i = meilleur;
  }
  return resultat;
}

}  // namespace brevanor
