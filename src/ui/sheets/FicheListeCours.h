#pragma once
// The course list form: the list form's shape over the course list's kind logic, and its own
// handlers (the selection published under the waiting window past 50 rows, the counts of the
// title bar, the two sort levels, the co-teaching button, the entries and deletions it accepts,
// the MORVANE export box and the STSWEB box on their kit timers, the possible-places reason in
// its yellow box while the button is held).
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/lists/ElargissementColonnes.h"
#include "ui/resources/courses/ColonnesCours.h"
#include "ui/resources/courses/ListeCours.h"
#include "ui/sheets/FormeFicheListe.h"
#include "ui/sheets/models/FicheListeCours.h"

class QLabel;
class QToolButton;

namespace brevanor {

class TMinuterie;
class TBVSkinBoiteDeDialogueNCheckBox;
struct TypeCours;
class TSourceColonnesCoursBase;

// The course list's kind logic with its list control and its columns' painters over the base.
class TLogiqueListeCours : public TCustomFicheListeCours {
 public:
  explicit TLogiqueListeCours(TContexteFichesCours& contexte);
  ~TLogiqueListeCours() override;
  TBVSkinListe* Liste() override { return Controle; }
  // The course columns of the feature settings (the course list's own table).
  void EnregistrerColonnes(std::span<const TColonneFicheListe>);
  void Remplir() { ReconstruireLignes(); }
  int ElementsAffiches(TypeTableauIndices& elements) override;
  int TousLesElements(TypeTableauIndices& elements) override;

  TReglagesListeCours Reglages;
  // The form's painters' context (its catalogue and work group), set by the form before the
  // columns are registered; the column titles read their catalogue rows through it.
  IContextePeintresListes* ContextePeintres = nullptr;
  TBVSkinListe* Controle;  // owned by the form
  TPeintresColonnesCours Peintres;
  std::unique_ptr<TSourceColonnesCoursBase> Source;
};

using TFicheListeCours = TFicheListe<TLogiqueListeCours>;

// What the course list asks of the program besides the shape's services; unset: none.
struct TServicesListeCours {
  std::function<TReglagesListeCours()> Reglages;
  // The STSWEB engine's reasons of a course (none until that exchange exists).
  std::function<std::uint16_t(std::uint32_t cours)> RaisonsSTSWEB;
  // The export indicators of a course (TCours.IndicateursCourant).
  std::function<std::uint16_t(std::uint32_t cours)> IndicateursExport;
  // The export detail frame of a course, for its dialog.
  std::function<QWidget*(std::uint32_t cours)> CadreDetailExport;
  // The co-teaching explanation card.
  std::function<void()> OuvrirFicheCoEnseignement;
  // What the counters of the title bar read of the displays and the periods (the durations are
  // the course list's own); unset: the list form's counters.
  std::function<TEtatEnteteCours()> EtatEntete;
};
TServicesListeCours& ServicesListeCours();

// The course list's own handlers, living as long as the form (a child of it).
class TGestionListeCours : public QObject {
 public:
  explicit TGestionListeCours(TFicheListeCours& fiche);
  ~TGestionListeCours() override;
  TFicheListeCours& Fiche;
  TVieBoiteExport VieExport;
  std::unique_ptr<TMinuterie> MinuterieBoite, MinuterieSTS;
  // The information boxes: the kit's skinned check-box boxes, not modal, on top; the reason
  // box a yellow label.
  QPointer<TBVSkinBoiteDeDialogueNCheckBox> BoiteExport, BoiteSTS;
  QPointer<QLabel> BoiteRaison;
  // The spare width of the list, with the installation's flag 128: to the teacher, subject,
  // class and room columns by weights 2, 1, 2, 2.
  TTableElargissementsColonnes Elargissement;
  QToolButton* BoutonCoEnseignement;
  TStatutSTSWEB StatutSTS;
  TListCoord CelluleSTS{-1, -1};
  QPoint Souris;
  std::uint32_t CoursPresse = 0;  // the course of the export box
  // The publication of the selection (the course genre's sets, the sheet, the displays).
  void NotifierSelectionCours();
  void NotifierSelectionCoursAvecPatience();
  void PlacerBoutonCoEnseignement();
  // The counters: the durations' variant off a single period (AfficherEnteteListeCours).
  void AfficherEnteteListeCours();
  void FermerInfosExportSTS();
  bool BoiteOuverte() const;
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void Brancher();
  void AvantCatalogue();
  void AfficherDetailExport();
  void AfficherInfosExportSTS();
  TBVSkinBoiteDeDialogueNCheckBox* OuvrirBoite(const TBoiteInfos& boite);
  std::uint32_t CoursEnLigne(int ligne);
  // The kind's text of a column for a course (the hints).
  std::string TexteBulleCours(const std::string& colonne, std::uint32_t numero, const TypeCours& cours);
  std::uint8_t CritereTri2 = 0;
  bool SuppressionSuspendue = false, EnPublication = false, EnTri = false;
  void SuspendreSuppression();
  void RetablirSuppression();
};

// The course list's declaration among the shape's members.
void InstallerListeCours(TFicheListeCours& fiche);
// The deploy button's hint by the child-courses option.
void MettreAJourBoutonCoursFils(TFicheListeCours& fiche);

}  // namespace brevanor
