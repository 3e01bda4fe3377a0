// Duration texts, read by each duration formatter; a duration read is written back.
#include "Fuzz.h"
#include "core/services/FormateurDuree.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  using namespace brevanor;
  static TPossede<TCustomFormateurDuree> formateurs[] = {
      CreerPossede<TFormateurDureeEnHeuresEtMinutes>(":", "", "."),
      CreerPossede<TFormateurDureeEnHeuresEtMinutes>("h", "min", "\u00a0"),
      CreerPossede<TFormateurDureeEnHeuresEtMinutesEtSecondes>("h", "min", "s", "."),
      CreerPossede<TFormateurDureeEnNombreDecimalDHeures>(),
      CreerPossede<TFormateurDureeEnHeuresEtCentiemes>(),
      CreerPossede<TFormateurDureePourDebogage>()};
  const fuzz::TEntree e(donnees, taille);
  TCustomFormateurDuree* f = formateurs[e.Choix % std::size(formateurs)].get();
  TDuree d;
  if (f->ChaineEnDuree(e.Reste, d) == nullptr) f->DureeEnChaine(d);
  fuzz::Ramasser();  // the errors answered are temporary objects
  return 0;
}
