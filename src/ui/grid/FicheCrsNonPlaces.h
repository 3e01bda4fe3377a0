#pragma once
// The courses-not-placed window ("Cours non placés"): the form of TModeleCoursNonPlaces, as a
// modal dialog opened from the zoomed grid window for the resource of its selected grid, or
// its content (PanelPere) embedded in the "Cours non placés" tab of a list form, following the
// resource selected there. The form binds the model's state to its controls and forwards their
// events; the program answers the model over the application, its base, the grid module's
// context and the course operations' context.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/models/MoteurFenetres.h"
#include "kernel/TableauIndices.h"
#include "model/timetable/ServicesFicheCours.h"
#include "ui/grid/models/ModeleCoursNonPlaces.h"
#include "ui/engine/FenetresMoteur.h"
#include "ui/engine/FicheCalcul.h"

class QPoint;
class QWidget;

namespace brevanor {

class TBVSkinPanel;
class TBVSkinPanelTitre;
class TBVSkinListe;
class TBVbsSkinButton;
class TJauge;
class TSourceColonnesCoursBase;
class TZoKCustomList;

// The program's answers to the window.
class TApplicationCoursNonPlacesProgramme : public TApplicationCalculSur<IApplicationCoursNonPlaces> {
 public:
  TApplicationCoursNonPlacesProgramme(TApplicationClientServeur& application, TContexteApplication& contexte,
                                      std::int32_t numeroBase);
  ~TApplicationCoursNonPlacesProgramme() override;
  std::vector<std::uint32_t> CoursNonPlaces(std::uint8_t genre, std::uint32_t ressource) override;
  std::string LibelleRessource(std::uint8_t genre, std::uint32_t ressource) override;
  std::uint8_t EtatCours(std::uint32_t cours) override;
  bool CoursSansPlace(std::uint32_t cours) override;
  std::vector<std::uint32_t> CoursExtraits() override;
  void MarquerExtraction(std::uint32_t cours, bool extrait) override;
  bool AvecCalendriers() override;
  bool ArretPremierEchec() override;
  std::uint32_t NombreCoursHorsFils() override;
  bool GrilleZoomOuverte() override;
  bool EstOngletCourant(const char* groupe, const char* onglet) override;
  void TrierListeCoursApresCalcul() override;
  bool MontrerCoursPlaces(const std::vector<std::uint32_t>& cours, bool restent, bool integree) override;
  void PlacementManuel(std::uint32_t cours) override;
  void RestaurerSelectionListeCours() override;
  std::uint32_t PremierCoursFiche() override;
  bool RessourceSelectionneeListe(std::uint8_t& genre, std::uint32_t& ressource) override;
  bool ClassesAvecParties() override { return false; }
  bool GrilleZoomSous(int xEcran, int yEcran) override;
  // The panel's own refresh of the displays, their list and their window (not the engine's
  // hook, which the calculation windows call).
  void ActualiserAffichages() override;

  // The selection of the course list display kept while the window works on it.
  TTableauIndices SelectionListeCours;

 private:
  TCoursNonPlacesSurBase& SurBase();
  void MasquerBlocsFlottants();
  void ActualiserJourneesZoom();
  std::unique_ptr<TCoursNonPlacesSurBase> Lectures;
  TApplicationCalculPlacementProgramme Calcul;  // the preference shared with the calculation window
};

class TFicheCrsNonPlaces : public TFenetreCalcul {
 public:
  // The services are not owned and outlive the window; the texts source may be nil.
  TFicheCrsNonPlaces(TContexteApplication& contexte, std::int32_t numeroBase, IApplicationCoursNonPlaces& application,
                     ILanceurCalcul& lanceur, ISourceColonnesCours* textes);
  ~TFicheCrsNonPlaces() override;
  std::string NomClasse() const override { return "TFicheCrsNonPlaces"; }
  static TFicheCrsNonPlaces* Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                                   IApplicationCoursNonPlaces& application, ILanceurCalcul& lanceur,
                                   ISourceColonnesCours* textes, TBVbsSkinData* skin);
  // Made with the program's own services, which the window then owns.
  static TFicheCrsNonPlaces* CreerPourProgramme(TApplicationClientServeur& application, TContexteApplication& contexte,
                                                std::int32_t numeroBase, TBVbsSkinData* skin);

  bool PeutFermer() override;
  TModeleCoursNonPlaces& Modele() { return *ModeleFenetre; }
  // The model's state shown by the controls.
  void Afficher();
  // The embedding into a list form's tab sheet (any widget) and back.
  void Integrer(QWidget* onglet);
  void Liberer();

  TBVSkinPanel* PanelPere = nullptr;
  TBVSkinPanel* PanelTitreMultiSelection = nullptr;
  TBVSkinPanelTitre* PanelTitre = nullptr;
  TBVSkinPanel* PanelCrsNonPlaces = nullptr;
  TBVSkinListe* ListeCrsNP = nullptr;
  TBVSkinPanel* PanelCommande = nullptr;
  TBVSkinPanel* PanelJauge = nullptr;
  TJauge* JaugeCalcul = nullptr;
  TBVSkinPanel* PanelBouton = nullptr;
  TBVbsSkinButton *BtnFermer = nullptr, *BtnArreter = nullptr, *BtnCalculer = nullptr, *BtnManuel = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Dessiner();
  void Disposer();
  void FaireColonnes();
  void PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, std::uint8_t etat, TRect& rect);
  // A grid of the zoomed window under the screen point, outside this window.
  bool SurGrilleZoom(const QPoint& ecran) const;
  template <class F>
  void Transmettre(F&& evenement);

  TPossede<TModeleCoursNonPlaces> ModeleFenetre;
  IApplicationCoursNonPlaces& ApplicationFiche;
  TContexteApplication& ContexteFiche;
  std::int32_t NumeroBase;
  std::vector<std::string> ColonnesAffichees;
  QWidget* Onglet = nullptr;  // the tab sheet the content is embedded in; nil: in the window
  bool EnAffichage = false;

  friend struct TServicesPossedesCrsNonPlaces;
  std::shared_ptr<void> Possedes;  // the program's services when the window owns them
};

// The courses put into the global course sheet and the course selection through the course
// operations (their running context), or straight into the sheet without one.
void MontrerCoursDansFicheGlobale(const TTableauIndices& cours, TypeFicheCours& fiche);

// ---- The module's operations (one window per application, in the grid module's context).

// The list forms: the window made and its content moved into the tab sheet (edits off, the
// close and manual buttons hidden); taken back out and released; refilled for the resource
// selected in the lists; its secondary title.
void IntegrerCrsNonPlaces(TApplicationClientServeur& application, QWidget* onglet, TBVbsSkinData* skin = nullptr);
void LibererCrsNonPlaces();
void ActualiserCrsNonPlaces();
void AfficherTitreMultiSelection(bool afficher);
// The zoomed grid window: the dialog for the resource (resource genre, number), run modally and
// released; its modal result.
int AfficherCoursNonPlaces(TApplicationClientServeur& application, std::uint8_t genre, std::uint32_t ressource,
                           TBVbsSkinData* skin = nullptr);

}  // namespace brevanor
