#pragma once
// The list sorts' services over the kit: the waiting window, the lists attached to the
// displays' selections and the displays' refresh; and the sort registration of the landed list
// windows that keep their own keys.
#include "ui/resources/models/TriListes.h"

namespace brevanor {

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

}  // namespace brevanor
