#pragma once
// The labelled grid panel: one interactive week grid with what is drawn around it, a title
// bar naming the shown resource with its toggle buttons (the courses of a class's parts or of
// a part's class, the courses of the linked parts, the configuration), two pairs of radio
// buttons switching the grid between its timetable and its diagnostic or occupation views, a
// strip of seven day cells under the grid, and a period chooser restricting the shown weeks to
// a period of a calendar. The panel owns no data: the resource, its genre, the display modes
// and the shown weeks live in the grid; the panel forwards to it and keeps its decorations in
// step (their rules in models/GrilleAvecLabel.h).
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/objects/DomaineHebdomadaire.h"
#include "ui/grid/GrilleZoom.h"
#include "ui/kit/controls/Panneaux.h"

class QPainter;

namespace brevanor {

class TBVSkinPanelTitre;
class TBVSkinRadioButton;
class TBVChoixPeriodes;
class TGraphicPanel;
class TGrilleZoom;
class TFormAffichageZOK;
class TBVFlatBoutonImage;

class TGrilleZoomAvecLabel : public TBVSkinPanel {
 public:
  // The panel on its owner (the display window whose title routine decorates the title; nil:
  // none) and its parent.
  TGrilleZoomAvecLabel(TFormAffichageZOK* proprietaire, QWidget* parent);
  ~TGrilleZoomAvecLabel() override;

  // --- Parts (owned through their Qt parents) ------------------------------------------------
  TBVSkinPanel* PanelInterne = nullptr;
  TBVSkinPanelTitre* Titre = nullptr;
  TBVSkinRadioButton* RadioEmploiDuTempsEchec = nullptr;       // tag 0
  TBVSkinRadioButton* RadioEmploiDuTempsOccupation = nullptr;  // tag 3
  TBVSkinRadioButton* RadioDiagnostic = nullptr;               // tag 1
  TBVSkinRadioButton* RadioOccupation = nullptr;               // tag 2
  std::array<TGraphicPanel*, 7> PiedsDeColonne{};
  TBVChoixPeriodes* ChoixPeriodes = nullptr;
  TGrilleZoom* Grille = nullptr;
  TBVSkinPanel* PanelPiedsDeColonne = nullptr;
  // The title button of the linked parts' courses.
  TBVFlatBoutonImage* BoutonPartiesLiees() const;
  static constexpr const char* NomBoutonPartiesLiees = "AffichagePartiesLiees";

  // --- Events --------------------------------------------------------------------------------
  // The owner may replace the title text (garder: shown as is, not decorated).
  std::function<void(TGrilleZoomAvecLabel* Sender, bool& garder, std::string& texte)> SurAccederLabelCaption;
  // Paints the content of one footer cell (day index 0 to 6).
  std::function<void(TGrilleZoomAvecLabel* Sender, int jour, const TRect& rectangle, QPainter& canvas)>
      SurAfficherPiedDeColonne;
  // The owner allows the period chooser when it answers 1.
  std::function<int(TGrilleZoomAvecLabel* Sender)> SurChoixDomaineDansGrille;

  // --- Layout --------------------------------------------------------------------------------
  void Disposer();

  // --- Showing a resource --------------------------------------------------------------------
  std::uint8_t GetGenre() const;
  void SetGenre(std::uint8_t genre);
  std::uint32_t GetRessource() const;
  bool RessourceSimultanee() const;
  // Nothing when the genre is 0; 0 first sets genre 0; then the grid shows the resource and
  // the title, the course toggle, the chooser and the footer follow.
  void AfficherRessource(std::uint32_t ressource);
  // The course toggle, the chooser, then the grid's day strips recomputed.
  void Actualiser();
  void ActualiserTitre();
  void ActualiserBasculeCours();
  void ActualiserChoixPeriodes();
  void ActualiserPiedsDeColonne();
  void RedessinerPiedsDeColonne();

  // --- Title colours and selection -----------------------------------------------------------
  TColor CouleurTitre() const { return Couleur; }
  TColor CouleurTitreSelection() const { return CouleurSelection; }
  void SetCouleurTitre(TColor couleur);
  void SetCouleurTitreSelection(TColor couleur);
  bool Selectionnee() const { return EstSelectionnee; }
  void SetSelectionnee(bool selectionnee);

  // --- Display modes, forwarded to the grid --------------------------------------------------
  void SetPermutationPossible(bool possible);
  bool GetModeAffichageCoursPermutables() const;
  void SetModeAffichageCoursPermutables(bool valeur);
  bool GetModeAffichageCoursEnEchec() const;
  bool GetModeAffichageSalleZOKOrOccupation() const;
  bool GetModeAffichageDiagnosticEchec() const;
  void SetModeAffichageDiagnosticEchec(bool valeur);
  bool GetModeAffichageOccupation() const;
  void SetModeAffichageOccupation(bool valeur);
  std::uint32_t GetNumeroCoursSourcePermutation() const;
  void SetNumeroCoursSourcePermutation(std::uint32_t cours);
  std::uint32_t GetNumeroCoursCiblePermutation() const;
  void SetNumeroCoursCiblePermutation(std::uint32_t cours);
  void AfficherChoixDiagnostic(bool afficher);
  void AfficherChoixOccupation(bool afficher);
  // The grid's seven change events.
  void SetSurChangementModeAffichageCoursPermutables(TEvenementModeGrille e);
  void SetSurChangementModeAffichageCoursEnEchec(TEvenementModeGrille e);
  void SetSurChangementModeAffichageDiagnosticEchec(TEvenementModeGrille e);
  void SetSurChangementModeAffichageSalleZOKOrOccupation(TEvenementModeGrille e);
  void SetSurChangementModeAffichageOccupation(TEvenementModeGrille e);
  void SetSurChangementNumeroCoursSourcePermutation(TEvenementCoursGrille e);
  void SetSurChangementNumeroCoursCiblePermutation(TEvenementCoursGrille e);

  // --- Other operations ----------------------------------------------------------------------
  bool ChangementPeriodeActive() const { return AvecChangementPeriodeActive; }
  void SetChangementPeriodeActive(bool valeur) { AvecChangementPeriodeActive = valeur; }
  // The title's configuration button shows exactly while a handler is installed.
  void SetSurConfiguration(std::function<void()> gestionnaire);
  const std::function<void()>& GetSurConfiguration() const { return SurConfiguration; }
  void SetConfigurationActive(bool active);

  // --- The title buttons' and the chooser's handlers -----------------------------------------
  void BasculeCoursClick();
  void PartiesLieesClick();
  std::string NomPeriode(int rang, const TypeDomaineHebdomadaire& semaines) const;
  std::string InfoPeriode(int rang, const TypeDomaineHebdomadaire& semaines) const;
  TColor CouleurPeriode(int rang, const TypeDomaineHebdomadaire& semaines) const;
  void SelectionPeriode(int rang, TypeDomaineHebdomadaire& semaines);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  TNetBase* Base() const;
  std::string TitreDecore(const std::string& texte) const;
  void AppliquerCouleurTitre();
  void DessinerPiedDeColonne(TGraphicPanel* cellule);
  // The toggled flag's panel refresh: permutation left, flag inverted, displays refreshed.
  void InverserAffichage(bool& drapeau);
  int LargeurRadio(const TBVSkinRadioButton* radio) const;
  void PlacerRadios();

  TFormAffichageZOK* Proprietaire = nullptr;
  TColor Couleur = 0, CouleurSelection = 0;
  bool EstSelectionnee = false;
  bool AvecChangementPeriodeActive = false;
  bool Disposition = false;  // Disposer is running
  std::function<void()> SurConfiguration;
};

}  // namespace brevanor
