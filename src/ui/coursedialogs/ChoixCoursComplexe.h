#pragma once
// The partition and resource choosers of the complex course view, on the kit's selection
// window: the partition window ("Choisir partition") whose lines and choices are the model's
// (models/ChoixCoursComplexe.h), and the chooser of a father resource for a session.
#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/coursedialogs/models/ChoixCoursComplexe.h"
#include "ui/coursedialogs/models/VueCoursComplexe.h"
#include "ui/kit/models/Rectangle.h"
#include "ui/kit/windows/Selec.h"

class QFont;
class QPainter;
class QWidget;

namespace brevanor {

class TNetBase;

// The class parts window of a set of classes, opened modally (none installed: nothing opens).
using TAfficherPartiesDeClasses = std::function<void(const std::vector<std::uint32_t>& classes)>;

// The partition window's notification object.
class TBVSelecPartition : public TCustomNotifiableSelecSansRefcount {
 public:
  TBVSelecPartition(TNetBase* base, const std::vector<std::uint32_t>& classes, std::vector<std::uint32_t>& choisies,
                    std::vector<std::uint32_t> automatiques);
  bool Valider(TBVSelec* s, const std::vector<int>& selection) override;
  bool Actualiser(TBVSelec* s, std::vector<int>& selection, int raison, int& nombre) override;
  int EtatParDefaut(TBVSelec* s, int item) override;
  // "Completer": the class parts window for the partition classes, the selection window out of
  // the stay-on-top style meanwhile; the lines are rebuilt.
  bool Creer(TBVSelec* s) override;
  bool EstSelectionnable(TBVSelec* s, int item, int colonne) override;
  QString Texte(int colonne, int item, QFont& police) const;
  // Headings on the heading colour (one pixel wider) with the class name in bold, part lines on
  // the second colour; other lines keep the window's drawing.
  bool Dessiner(int colonne, int item, const TRect& r, QPainter& p) const;

  TSelecPartition Modele;
  TAfficherPartiesDeClasses AfficherPartiesDeClasses;
  QColor CouleurEnTete, CouleurPartie;

 private:
  const std::vector<std::uint32_t>& Classes;
};

// The window's side of a removal: the question always put (Yes/No, whatever the confirmation
// preference), the grids' suspension and the view's refresh through the view's hooks (none:
// nothing to suspend or refresh).
class TActionsPartitionsFenetre : public IActionsPartitionsCoursComplexe {
 public:
  bool Confirmer(std::string_view cleTexte, std::string_view cleTitre) override;
  void SuspendreCoursDansGrilles(std::uint32_t cours, bool reprendre) override;
  void NotifierModification() override;
  std::function<void(std::uint32_t cours, bool reprendre)> SurSuspension;
  std::function<void()> SurModification;
};

// "Choisir partition" over the father list's rectangle: true when the user validated, the
// father's class parts then rebuilt in the record.
bool ChoisirPartitionsCoursComplexe(QWidget* owner, const TRect& ancre, TNetBase* base, TypeFicheCours& fiche,
                                    std::uint32_t pere, TPartitionsCoursComplexe& partitions,
                                    TAfficherPartiesDeClasses afficherParties = {});

// The chooser of a father resource for a session: the chosen resource, 0 when cancelled or
// when nothing can join the session. affichageNomParties is the display preference of class
// part names.
std::uint32_t ChoisirRessourceDepuisFiche(QWidget* owner, const TRect& ancre, const TSelecRessourcesDepuisFiche& choix,
                                          std::uint8_t affichageNomParties);

// The alternation selection window over its items (models/VueCoursComplexe.h): true with the
// chosen alternation in alternance, false when cancelled.
bool ChoisirAlternanceDansListe(QWidget* owner, const TRect& ancre, const TItemsAlternance& items,
                                std::uint32_t& alternance);

}  // namespace brevanor
