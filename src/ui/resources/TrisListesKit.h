#pragma once
// The list sorts' services over the kit: the waiting window, the lists attached to the
// displays' selections and the displays' refresh; and the sort registration of the landed list
// windows that keep their own keys.
#include <cstdint>
#include <functional>

#include "ui/resources/models/TriListes.h"

namespace brevanor {

class TContexteApplication;
class TCustomFicheListeProfesseurs;
class TCustomFicheListeSalles;

class TServicesTrisListesKit : public IServicesTrisListes {
 public:
  void ExecuterAvecPatience(const std::function<void()>& travail) override;
  // The course list reads its rows again; another list repaints.
  void RedessinerListe(std::uint8_t genreAffichage) override;
  // The displays' refresh with the list option 1 when asked for the course display.
  void ActualiserAffichages(bool optionCours) override;
  std::uint8_t GenreAffichageCourant() override;
  std::uint8_t GenreRessourceAffichageCourant() override;
  std::vector<std::uint32_t> CopierSelectionFicheCours() override;
  void AfficherCoursDansFiches(const std::vector<std::uint32_t>& cours) override;
};

// The window's sort registered as the kind's sorter, for as long as the window lives (a sort
// asked after it is gone does nothing).
void EnregistrerTriListe(TTrieursListes& trieurs, TCustomFicheListeProfesseurs& fiche);
void EnregistrerTriListe(TTrieursListes& trieurs, TCustomFicheListeSalles& fiche);

// After the absences changed, with a teachers' display current (display genre 2): the open
// teacher list of the running course and resource lists is marked for a re-sort and, when it
// has a sort column, sorted again at once; then the list of the teachers' selection reads its
// rows again. Another display: nothing.
void ActualiserListesApresAbsences(std::uint8_t genreAffichageCourant);
// Installs that refresh in the context, the current display's genre read by genreCourant when
// the absences change.
void InstallerActualisationApresAbsences(TContexteApplication& contexte, std::function<std::uint8_t()> genreCourant);

}  // namespace brevanor
