// Object streams: any class registered by name, read by LireObjet in either binary format
// (bit 0 of the first byte: the size-prefixed one).
#include "Flux.h"
#include "Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  const fuzz::TEntree e(donnees, taille);
  const bool avecTaille = (e.Choix & 1) != 0;
  fuzz::LireSansFaute([&] {
    auto f = fuzz::FormatterSur(avecTaille, e.Reste);
    fuzz::TObjetLu o(f->LireObjet());
    fuzz::VerifierTenuParSonLecteur(o.get());
    if (o) fuzz::VerifierAllerRetour(o.get(), avecTaille);
  });
  fuzz::Ramasser();
  return 0;
}
