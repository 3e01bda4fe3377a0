#pragma once
// The list of absences display: for the teachers (or classes) selected in the current display,
// their absences with the hours they prevent by reason status and the hours replaced, each
// absence deploying its course rows, and a totals row under the list. Its content is
// models/ListeAbsencesModele.h.
#include <QDialog>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/windows/GroupesDeTravailZOK.h"
#include "daily/windows/ListeAbsencesAbonne.h"
#include "daily/windows/models/ListeAbsencesImpression.h"
#include "daily/windows/models/ListeAbsencesModele.h"
#include "ui/kit/displays/Composition.h"

namespace brevanor {

class TFicheListeAbsences;
class TFrameChoixDates;

// The list and its totals row, painted from the content.
class TVueListeAbsences : public QWidget {
 public:
  TVueListeAbsences(TFicheListeAbsences& fiche, QWidget* parent);
  static constexpr int HauteurLigne = 20, HauteurTotaux = 19;
  // The rectangle of a cell: row 0 the headers, rows 1 to n the visible rows, n + 1 the totals;
  // column k among the columns shown.
  QRect RectangleCellule(int ligne, int colonne) const;
  QSize sizeHint() const override;
  // The hint at a cell (row 0 the headers); empty when none.
  QString Bulle(int ligne, int colonne) const;
  // The cell under a point: false outside the columns.
  bool CelluleEn(const QPoint& point, int& ligne, int& colonne) const;

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  TFicheListeAbsences& Fiche;
};

class TFicheListeAbsences : public TFormAffichageZOK, public IAffichageParDates {
 public:
  explicit TFicheListeAbsences(TNetBase* base, QWidget* parent = nullptr);
  ~TFicheListeAbsences() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  QWidget* ControlePrincipal() override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;
  // The year's dates changed: the span goes back to the whole school year.
  void DatesModifiees() override;

  TInfosAffichageListeAbsences& Infos() { return *InfosListe; }
  // The content as the print of the list of absences reads it.
  IInfosAffichageListeAbsences& ModeleImpression() { return *Impression; }
  // The list's mode (0 teachers, 1 classes) and its selection; by default those of the current
  // display.
  std::function<std::uint8_t()> ModeCourant;
  std::function<std::set<TInfosAffichageListeAbsences::TRessource>()> SelectionCourante;
  // The reason columns are shown (not in consultation access without the authorisation to see
  // the reasons).
  bool AvecColonnesStatut = true;
  // The columns shown, by index, and their widths.
  const std::vector<std::uint8_t>& Colonnes() const { return ColonnesAfficheesListe; }
  static int LargeurColonne(std::uint8_t colonne);
  // A click in a cell of a visible row (from 1): deploys or folds an absence row; with the
  // course card off, in the "Remplacant" cell of a row with substitutes, the dialog of their
  // detail lines instead.
  void Cliquer(std::uint32_t rang, std::uint8_t colonne);
  // The debug option "dev.FicheCoursSurListeAbsence" (on without the program).
  std::function<bool()> FicheCoursSurSelection;
  // With that option, the updated course card shows the selected course row's course on its
  // week (a course 0 hides it); by default the program's card.
  std::function<void(std::uint32_t cours, std::int32_t semaine)> MontrerFicheCours;
  // Shows the detail dialog (modal by default).
  std::function<void(QDialog&)> MontrerDetail;
  // A sort asked on a column; "Remplacant" keeps the previous one.
  void Trier(std::uint8_t colonne);
  std::uint8_t ColonneTriPrecedente = 0;
  // The panel the display hosts: the date chooser above the list.
  QWidget* Panneau = nullptr;
  TFrameChoixDates* ChoixDates = nullptr;
  TVueListeAbsences* Vue = nullptr;
  // The title bar's caption: the display's title with the one resource's label or the count and
  // kind of the selected resources.
  QLabel* LabelTitre = nullptr;
  // The title bar's button of the hours columns: shown for the teachers with the reason columns.
  QWidget* BoutonConfiguration = nullptr;
  // The dialog "Choix des colonnes à afficher": on its positive answer the administrative and
  // accompanying hours are cumulated in one column, or not, as its box is ticked.
  void ConfigurerColonnes();
  // The visible row last clicked (0 none): the row a change of the timetable computes again.
  std::uint32_t RangSelectionne = 0;
  // Listens to the week-by-week timetable while the display is entered.
  TAbonneListeQuotidienne& Abonne() { return *Abonnement; }

 private:
  void RafraichirListe();
  void MontrerPeriode();
  // A change heard from the timetable: the selected row, or the whole list.
  void ActualiserDepuisEmploiDuTemps(bool tout);
  TNetBase* Base;
  std::unique_ptr<TAbonneListeQuotidienne> Abonnement;
  std::unique_ptr<TInfosAffichageListeAbsences> InfosListe;
  std::unique_ptr<TListeAbsencesPourImpression> Impression;
  std::vector<std::uint8_t> ColonnesAfficheesListe;
};

// The display's class ("TFicheListeAbsences") over the base the source gives; its removal.
// With it, the prints find the current display's list of absences; its removal takes that too.
void EnregistrerFicheListeAbsences(std::function<TNetBase*()> base);
void RetirerFicheListeAbsences();

}  // namespace brevanor
