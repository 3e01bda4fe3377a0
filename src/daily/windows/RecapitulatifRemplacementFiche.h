#pragma once
// The replacement summary display: for the teachers selected in the current display, each
// replacement they made with its duration by kind of slot, a total line per teacher and the
// grand total; its two level buttons fold and unfold the teachers. Its content is
// models/RecapitulatifRemplacementModele.h.
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/windows/GroupesDeTravailZOK.h"
#include "daily/windows/ListeAbsencesAbonne.h"
#include "daily/windows/models/RecapitulatifRemplacementModele.h"
#include "ui/kit/displays/Composition.h"

class QPushButton;

namespace brevanor {

class TFrameChoixDates;

class TFicheRecapitulatifRemplacement;

class TVueRecapitulatifRemplacement : public QWidget {
 public:
  TVueRecapitulatifRemplacement(TFicheRecapitulatifRemplacement& fiche, QWidget* parent);
  static constexpr int HauteurLigne = 19, NombreColonnes = 10;
  static int LargeurColonne(int colonne);
  // Row 0 the headers, rows 1 to n the lines shown, n + 1 the grand total.
  QRect RectangleCellule(int ligne, int colonne) const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TFicheRecapitulatifRemplacement& Fiche;
};

class TFicheRecapitulatifRemplacement : public TFormAffichageZOK, public IAffichageParDates {
 public:
  explicit TFicheRecapitulatifRemplacement(TNetBase* base, QWidget* parent = nullptr);
  ~TFicheRecapitulatifRemplacement() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  QWidget* ControlePrincipal() override { return Panneau; }
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;
  void DatesModifiees() override;

  TRecapitulatifRemplacement& Recapitulatif() { return *Recap; }
  IRecapitulatifRemplacement& ModeleImpression() { return *Impression; }
  // The selected teachers; by default those of the current display.
  std::function<std::vector<std::uint32_t>()> ProfesseursSelectionnes;
  // A level button: 1 the teachers' totals, 2 every replacement.
  void ChoisirNiveau(std::uint8_t niveau);

  QWidget* Panneau = nullptr;
  TFrameChoixDates* ChoixDates = nullptr;
  TVueRecapitulatifRemplacement* Vue = nullptr;
  // Listens to the week-by-week timetable while the display is entered: the summary has no row
  // of its own to select, so a burst of changes computes it again once.
  TAbonneListeQuotidienne& Abonne() { return *Abonnement; }
  std::vector<QPushButton*> BoutonsNiveau;

 private:
  void Disposer();
  std::unique_ptr<TRecapitulatifRemplacement> Recap;
  std::unique_ptr<TAbonneListeQuotidienne> Abonnement;
  std::unique_ptr<TRecapitulatifRemplacementPourImpression> Impression;
};

// The display's class ("TFicheRecapitulatifRemplacement") over the base the source gives, and
// the print's access to its summary; their removal.
void EnregistrerFicheRecapitulatifRemplacement(std::function<TNetBase*()> base);
void RetirerFicheRecapitulatifRemplacement();

}  // namespace brevanor
