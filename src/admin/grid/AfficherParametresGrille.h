#pragma once
// The grid window opened by the program: before an empty base is created (the grid of the
// current base proposed, the country's grid without one) and in conversion mode on the base
// being converted; the program's services behind it (the kit's messages, the save dialog, the
// creation of the blank base through the application's routines), and what follows a creation
// (the zoomed timetable window resized, the school identity page opened).
#include <cstdint>
#include <functional>
#include <string>

#include "admin/bases/ParametresGrille.h"

class QWidget;

namespace brevanor {

class TContexteApplication;

// The program's services of the grid window.
class TServicesParametresGrilleProgramme : public IServicesParametresGrille {
 public:
  void AfficherMessage(const std::string& texte, const std::string& titre) override;
  // The save dialog: the translated proposed name, the base filter, confirmation of an
  // overwrite; the extension ".ZoK" added when the name has none.
  bool DemanderNomFichier(std::string& nom) override;
  // The current base created blank under that name with the grid (its initial record).
  bool CreerBaseVierge(const std::string& nom, const TypeParametresGrilleBase& grille) override;
  QWidget* Proprietaire = nullptr;
};

// What follows the window: the zoomed timetable window's resize after a creation, the school
// identity page after a new base's OK. By default the program's own windows.
struct TSuiteParametresGrille {
  std::function<void()> RedimensionnerGrilleZoom;
  std::function<void()> OuvrirIdentiteEtablissement;
};
[[nodiscard]] TSuiteParametresGrille SuiteParametresGrilleProgramme();

// The window shown modally on the grid of base `numero` in conversion mode, on the country's
// grid otherwise (the open bases' settings left as they are): true when it was closed by "Valider" after a base
// file was created. In conversion mode the start shift (+s added, -s removed) goes to
// `decalageDebut` when given. Without services, the program's.
bool AfficherParametresGrille(TContexteApplication& contexte, bool conversion, std::int32_t* decalageDebut,
                              bool sansPageIdentite, std::int32_t numero, IServicesParametresGrille* services = nullptr,
                              const TSuiteParametresGrille* suite = nullptr);
// The grid a new base takes from the country's defaults (what a new base's window shows).
[[nodiscard]] TypeParametresGrilleBase GrilleParDefaut(TContexteApplication& contexte);
// The grid of base n's settings (the base being converted), the country's without one.
[[nodiscard]] TypeParametresGrilleBase GrilleProposee(TContexteApplication& contexte, std::int32_t numero);

}  // namespace brevanor
