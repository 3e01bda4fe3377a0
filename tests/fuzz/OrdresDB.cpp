// Fuzz target: the request or the response part of every registered order class read from
// outside bytes (first byte: bit 0 the response; second byte: the class in the walk of the
// registry), in a context whose current base holds the tables the orders name; an order
// read is written back the same way. With bit 1 of the first byte the rest is read as the
// closing dates of the half-days instead; with bit 2, as a composition table of values, one of
// durations and a meeting unavailability grid.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "Fuzz.h"
#include "OrdresDBDefinitions.h"
#include "model/courses/TablesComposition.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "platform/Flux.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor;
  fuzz::Demarrer();
  fuzz::TMondeOrdres& monde = fuzz::MondeOrdres();
  if (taille < 2 || monde.Classes.empty()) return 0;
  if ((donnees[0] & 2) != 0) {
    auto dates = CreerPossede<TBinaryFormatter>(
        new platform::TFluxMemoire(std::vector<std::uint8_t>(donnees + 1, donnees + taille)), true);
    try {
      TPossede<TArrayDemiJourOfTDateTime> demiJours = CreerPossede<TArrayDemiJourOfTDateTime>(false);
      (void)demiJours->Lire(dates.get());
    } catch (const platform::EErreurFlux&) {
    }
    return 0;
  }
  if ((donnees[0] & 4) != 0) {
    // The composition tables and the meeting grid of requests, one after the other.
    auto tables = CreerPossede<TBinaryFormatter>(
        new platform::TFluxMemoire(std::vector<std::uint8_t>(donnees + 1, donnees + taille)), true);
    try {
      TypeTableComposition valeurs{};
      TMethodesTableComposition::Deserialiser(valeurs, tables.get());
      TypeTableDureeComposition durees{};
      TMethodesTableDureeComposition::Deserialiser(durees, tables.get());
      TIndisponibiliteRencontre grille{};
      TMethodesIndisponibiliteRencontre::Deserialiser(grille, tables.get());
    } catch (const platform::EErreurFlux&) {
    }
    return 0;
  }
  const bool reponse = (donnees[0] & 1) != 0;
  const TClasse* classe = monde.Classes[donnees[1] % monde.Classes.size()];
  const TClasseFormatSerialisationMeta* mode =
      reponse ? static_cast<const TClasseFormatSerialisationMeta*>(&TFSModeReponse::ClasseStatique())
              : static_cast<const TClasseFormatSerialisationMeta*>(&TFSModeRequete::ClasseStatique());
  auto* flux = new platform::TFluxMemoire(std::vector<std::uint8_t>(donnees + 2, donnees + taille));
  auto f = CreerPossede<TFormatterOrdres>(flux, &monde.Contexte, true);
  f->Strict = true;
  try {
    TPossede<TOrdreReseau> ordre(dynamic_cast<TOrdreReseau*>(classe->CreerVierge()));
    if (ordre) {
      mode->Lire(ordre.get(), f.get());
      ordre->ApresConstruction();
      auto ecrit = CreerPossede<TFormatterOrdres>(nullptr, &monde.Contexte);
      mode->Ecrire(ordre.get(), ecrit.get());
    }
  } catch (const std::exception&) {
  }
  fuzz::Ramasser();
  return 0;
}
