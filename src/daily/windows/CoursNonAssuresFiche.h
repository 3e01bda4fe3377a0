#pragma once
// The courses-not-held display: the tree of the list of courses not held (class with its
// parts, resource, service, dated occurrence) for the selected teachers or classes, with its
// level buttons and the filter of the issues taken into account. Its content is
// models/CoursNonAssuresModele.h.
#include <QDialog>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "app/windows/GroupesDeTravailZOK.h"
#include "daily/windows/ListeAbsencesAbonne.h"
#include "daily/windows/models/CoursNonAssuresImpression.h"
#include "daily/windows/models/CoursNonAssuresModele.h"
#include "ui/kit/displays/Composition.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace brevanor {

class TFrameChoixDates;
class TBVbsSkinComboBox;

class TFicheCoursNonAssures;

// The tree painted from the model.
class TVueCoursNonAssures : public QWidget {
 public:
  TVueCoursNonAssures(TFicheCoursNonAssures& fiche, QWidget* parent);
  static constexpr int HauteurLigne = 19;
  // Row 0 the headers, rows 1 to n the shown rows; column k among the columns.
  QRect RectangleCellule(int ligne, int colonne) const;
  QSize sizeHint() const override;
  // The whole text of a cell of a shown row (from 1), column k among the columns; empty when
  // none. The list shows it as a hint only when the cell cuts it.
  QString Bulle(int ligne, int colonne) const;
  bool BulleMontree(int ligne, int colonne) const;

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  TFicheCoursNonAssures& Fiche;
};

class TFicheCoursNonAssures : public TFormAffichageZOK, public IAffichageParDates {
 public:
  explicit TFicheCoursNonAssures(TNetBase* base, QWidget* parent = nullptr);
  ~TFicheCoursNonAssures() override;

  void Entrer() override;
  void Sortir() override;
  void Actualiser(std::uint8_t option) override;
  QWidget* ControlePrincipal() override;
  void GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) override;
  // The year's dates changed: the span goes back to the whole school year.
  void DatesModifiees() override;

  TInfosAffichageCoursNonAssures& Infos() { return *InfosListe; }
  // The content as the print of the courses not held reads it.
  IInfosAffichageCoursNonAssures& ModeleImpression() { return *Impression; }
  // The list's mode (0 teachers, 1 classes); by default that of the current display.
  std::function<std::uint8_t()> ModeCourant;
  // The reason and status columns are shown (not in consultation access without the
  // authorisation to see the reasons).
  bool AvecMotifsEtStatuts = true;
  // The columns shown, by their number, and their widths.
  const std::vector<std::uint8_t>& Colonnes() const { return ColonnesListe; }
  int LargeurColonne(std::uint8_t colonne) const;
  // A level button (from 1).
  void ChoisirNiveau(std::uint8_t bouton);
  // A click in a shown row (from 1): folds or unfolds it; with the course card off, in the
  // "Remplacant" column (number 9) of a row with substitutes, the dialog of their detail lines.
  void Cliquer(std::uint32_t rang, std::uint8_t colonne = 0);
  std::function<bool()> FicheCoursSurSelection;
  std::function<void(QDialog&)> MontrerDetail;
  // With that option, the updated course card shows a selected occurrence's course on its week
  // (a course 0 hides it); by default the program's card.
  std::function<void(std::uint32_t cours, std::int32_t semaine)> MontrerFicheCours;
  // An issue kind ticked or not in the filter.
  void FiltrerIssue(std::uint8_t genre, bool pris);
  // The recomputation of the shown occurrence selected, after a change of the timetable.
  void ActualiserSelection(std::uint32_t rang);

  // The panel the display hosts: the date chooser, the level buttons, the tree or its text,
  // the filter.
  QWidget* Panneau = nullptr;
  TFrameChoixDates* ChoixDates = nullptr;
  // The shown row last clicked (0 none): the row a change of the timetable computes again.
  std::uint32_t RangSelectionne = 0;
  // Listens to the week-by-week timetable while the display is entered.
  TAbonneListeQuotidienne& Abonne() { return *Abonnement; }
  TVueCoursNonAssures* Vue = nullptr;
  // The kind of absences taken (title bar) and the resources listed (over the list).
  TBVbsSkinComboBox* ComboStatuts = nullptr;
  TBVbsSkinComboBox* ComboRessources = nullptr;
  // The user may see every absence (not in consultation access without the rights to see the
  // absences, their reasons and the absences per teacher): otherwise only class absences.
  bool VoirToutesAbsences = true;
  // An item of either combo chosen, as the user does.
  void ChoisirStatuts(int element);
  void ChoisirRessources(int element);
  // The custom choice of "Personnalisé": the names ticked among the names, given those chosen
  // now; empty when cancelled. By default the kit's multiple-choice window.
  std::function<std::vector<std::string>(const std::vector<std::string>& noms,
                                         const std::vector<std::string>& choisis)>
      Personnaliser;
  QLabel* TexteAucun = nullptr;
  std::array<QCheckBox*, 11> CasesIssues{};
  std::vector<QPushButton*> BoutonsNiveau;

 private:
  struct TEtatMode {
    double Debut = 0, Fin = 0;
    std::uint8_t Statuts = 0, Niveau = 0;
    std::uint16_t Issues = 0;
  };
  void Recalculer();
  // The resources of the span and statuses listed again in the combo, its item following the
  // selection ("Tous" stays so).
  void RemplirComboRessources();
  void AfficherLignes();
  void Disposer();
  void MontrerPeriode();
  // Every resource the span lists is selected (the list shows them all).
  void SelectionnerToutes();
  TNetBase* Base;
  std::unique_ptr<TAbonneListeQuotidienne> Abonnement;
  std::unique_ptr<TInfosAffichageCoursNonAssures> InfosListe;
  std::unique_ptr<TCoursNonAssuresPourImpression> Impression;
  std::vector<std::uint8_t> ColonnesListe;
  std::array<TEtatMode, 2> Etats{};
};

// The display's class ("TFicheCoursNonAssures") over the base the source gives, and the print's
// access to its model; their removal.
void EnregistrerFicheCoursNonAssures(std::function<TNetBase*()> base);
void RetirerFicheCoursNonAssures();

}  // namespace brevanor
