#pragma once
// The complex courses dialog: the precision list of simple courses or the session list of
// distributed ones (or the explanation of a mixture), the four distribution-mode check boxes
// with the reset button, the panel that hosts the view of the only course's sessions (or its
// memo telling why none shows), and the close button. The dialog and its view tell each other
// of their changes and selections. The decisions are the model's
// (models/CoursComplexes.h, models/ListesPrecisionsSeances.h); the window shows them.
#include <array>
#include <cstdint>
#include <memory>

#include <QImage>

#include "ui/coursedialogs/VueCoursComplexe.h"
#include "ui/coursedialogs/models/CoursComplexes.h"
#include "ui/kit/windows/FenetresArrondies.h"

class QLabel;

namespace brevanor {

class TBVSkinListe;
class TBVSkinCheckBox;
class TBVSkinMemo;
class TBVSkinPanelTitre;
class TBVbsSkinButton;
class TZoKCustomList;

class TFicheCoursComplexes : public TBVSkinFormArrondie, public ISuiviCoursComplexe {
 public:
  explicit TFicheCoursComplexes(QWidget* owner = nullptr);
  ~TFicheCoursComplexes() override;
  std::string NomClasse() const override { return "TFicheCoursComplexes"; }
  // The dialog over its model (not owned), built and refreshed.
  static TFicheCoursComplexes* Creer(TModeleCoursComplexes& modele);

  // The model's state shown by the controls.
  void Afficher();
  void ButtonFermerClick();

  // ISuiviCoursComplexe: the view's (or the session list's) changes and selections.
  void NotifierModification(QWidget* emetteur, bool rafraichir) override;
  void NotifierSelectionSeance(QWidget* emetteur, std::uint32_t seance) override;
  void Redessiner() override;

  TModeleCoursComplexes* Modele = nullptr;
  TBVSkinPanelTitre *BVSkinPanelTitreListe = nullptr, *BVSkinPanelTitreRepartition = nullptr;
  TBVbsSkinButton *ButtonInitPrecDefaut = nullptr, *ButtonReset = nullptr, *ButtonFermer = nullptr;
  TBVSkinListe *ListePrecisions = nullptr, *ListeSeances = nullptr;
  QLabel* LabelExplicationPaslistes = nullptr;
  QWidget* PanelCheck = nullptr;
  // In mode order: CheckBoxStd, CheckBoxQuinzaine, CheckBoxAlt, CheckBoxAltQuinzaine.
  std::array<TBVSkinCheckBox*, 4> CasesModes{};
  QLabel* LabelPersonnalisees = nullptr;
  QWidget* PanelVisu = nullptr;
  TBVSkinMemo* MemoGrille = nullptr;
  // The view of the only course's sessions, inside PanelVisu; none when it does not apply.
  TFrameVisuCoursComplexe* Vue = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void Dessiner();
  void Disposer();
  void ElargirColonnes();
  void PeindreCellule(TZoKCustomList* liste, bool precisions, int colonne, int ligne, int etat, TRect& rect);
  void ClicMode(std::uint8_t mode);
  void AfficherVue();
  void SelectionnerLigneSeance();
  bool EnAffichage = false;
  QImage Crayon;
  TRect RectangleCrayon{};  // where the pencil was last drawn, in the list's coordinates
};

// The answers the windows give to the dialog: the resource precision dialog on a row's groups.
class TApplicationCoursComplexesFenetres : public IApplicationCoursComplexes {
 public:
  bool PreciserRessources(std::vector<TPrecisionsCoursComplexe*>& precisions,
                          const std::vector<std::vector<std::int32_t>>& groupes, std::uint8_t genre) override;
  // Over the base of that number in the context (none: the defaults of a base without grids,
  // arrangements or displays to refresh).
  TApplicationCoursComplexesFenetres() = default;
  TApplicationCoursComplexesFenetres(TContexteApplication& contexte, std::int32_t numeroBase)
      : Contexte(&contexte), NumeroBase(numeroBase) {}
  // The course (the grids show a father with its sessions) taken out of every open grid, then
  // put back with the optimise and not-placed buttons refreshed.
  void SuspendreCoursDansGrilles(std::uint32_t cours) override;
  void ReprendreCoursDansGrilles(std::uint32_t cours) override;
  bool CoursAvecProfesseurMultiple(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) override;
  bool SansAmenagements(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) override;
  bool AfficherCodesMatieres() override;
  void AjouterRessourceAMettreAJour(std::uint8_t genre, std::uint32_t ressource) override;
  // The common selection dialog on the subjects (the empty subject offered) or the weightings,
  // 12 pixels below the top-left corner of the window in front; false when cancelled.
  bool ChoisirMatiere(std::uint32_t& matiere) override;
  bool ChoisirPonderation(std::uint32_t& ponderation) override;
  // The alternation selection window (the empty alternation first) at the same place.
  bool ChoisirAlternance(std::uint32_t& alternance) override;
  TContexteApplication* Contexte = nullptr;
  std::int32_t NumeroBase = 0;
};

// The dialog on the sheet record's courses, run modally; the dialog mode and the read-only
// rule follow modificationAutorisee (false in consultation).
void OuvrirFicheCoursComplexes(TContexteApplication& contexte, std::int32_t numeroBase, const TypeFicheCours& fiche,
                               IApplicationCoursComplexes& application, bool modificationAutorisee);

}  // namespace brevanor
