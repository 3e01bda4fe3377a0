#pragma once
// Inputs read into a blank instance of a class chosen by the first byte (bit 0: the
// size-prefixed format; the other bits: the class in the list), as a stream reader does.
#include <cstdlib>

#include "Flux.h"
#include "Fuzz.h"
#include "Listes.h"

namespace fuzz {

template <std::size_t N>
int LireClasseChoisie(const std::uint8_t* donnees, std::size_t taille, const char* const (&classes)[N]) {
  Demarrer();
  const TEntree e(donnees, taille);
  const bool avecTaille = (e.Choix & 1) != 0;
  const char* nom = classes[(e.Choix >> 1) % N];
  const brevanor::TClasse* classe = brevanor::TGestionnaireNomsDeClasse::Trouver(nom);
  if (classe == nullptr) std::abort();  // the list names a class that is not registered
  LireSansFaute([&] {
    auto f = FormatterSur(avecTaille, e.Reste);
    brevanor::TPossede<brevanor::TObject> o(brevanor::CreerEtLireSansConstructeur(*classe, f.get()));
    VerifierTenuParSonLecteur(o.get());
    VerifierAllerRetour(o.get(), avecTaille);
  });
  Ramasser();
  return 0;
}

}  // namespace fuzz
