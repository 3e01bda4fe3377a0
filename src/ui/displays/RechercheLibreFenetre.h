#pragma once
// The free-room window's module: the program's answers over the application and its base, the
// free-room search over that base with the displays' hooks joined, run under the waiting
// window; and the builder of the window by its class name, which the display declarations
// name ("TFicheAffRechercheSalleLibre").
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/displays/models/RechercheLibre.h"

namespace brevanor {

class TApplicationClientServeur;
class TApplicationRechercheSalleLibreProgramme;
class TContexteApplication;

// The search as the free-room window runs it: under the waiting window with the text
// "WinLibreRechercheEnCours".
class TRechercheSallesLibresPatience : public TRechercheSallesLibres {
 public:
  using TRechercheSallesLibres::TRechercheSallesLibres;
  bool RechercherSallesLibres(std::uint32_t duree, std::uint8_t periode) override;
};

// The rooms selected in the room display (the search's scope 0).
std::vector<std::uint32_t> SallesSelectionneesAffichage();
// The base source's hooks on the displays: the selected rooms, the course display's
// selection emptied and the placed course selected.
void RelierSourceRechercheLibre(TSourceRechercheLibreBase& source);

// What the window works with, kept by the application while its windows may be made.
class TModuleRechercheLibre {
 public:
  TModuleRechercheLibre(TApplicationClientServeur& application, TContexteApplication& contexte,
                        std::int32_t numeroBase);
  ~TModuleRechercheLibre();
  TModuleRechercheLibre(const TModuleRechercheLibre&) = delete;
  TModuleRechercheLibre& operator=(const TModuleRechercheLibre&) = delete;

  TContexteApplication& Contexte;
  std::unique_ptr<TApplicationRechercheSalleLibreProgramme> Programme;
  TSourceRechercheLibreBase Source;
  TRechercheSallesLibresPatience Recherche;
};

// Registers the window's builder over the module (which outlives every window it makes).
void EnregistrerFicheRechercheSalleLibre(TModuleRechercheLibre& module);

}  // namespace brevanor
