#pragma once
// The placement preferences pages of the parameters window: one page class for the tabs
// "PLACCOURSMAN" (the session's preferences of placing courses by hand, in the yearly and the
// week-by-week timetable) and "PLACCOURSAUTO" (the base's preferences of the automatic
// placement and the weights of the criteria of the best-place choice). The automatic page
// embeds the panel of the placement preferences form, which owns the controls, the criteria
// grid and their model (models/PagePlacement.h); the calculation window may embed the same
// panels.
#include <QPointer>
#include <memory>

#include "ui/kit/windows/MessagesSkin.h"
#include "ui/parameters/models/PagePlacement.h"

class QLabel;

namespace brevanor {

class TBVLabel;
class TBVSkinCheckBox;
class TBVSkinRadioButton;
class TBVSkinGroupBox;
class TBVSkinPanelTitre;
class TBVSkinListe;
class TBVbsSkinButton;
class TZoKCustomList;
struct TDemandePageParametres;
struct TRect;

struct TPreferencesUtilisateur;

// The session's display preferences of the current base, kept by the application shell;
// nil when the program has none (no shell application, or a base number outside its records).
TPreferencesUtilisateur* PreferencesSessionCourante(TContexteApplication& contexte);

// The manual placement preferences in a session's display preferences (not owned).
class TSessionPlacementUtilisateur : public ISessionPlacementManuel {
 public:
  explicit TSessionPlacementUtilisateur(TPreferencesUtilisateur& preferences) : Preferences(preferences) {}
  TValeursPlacementManuel Lire() override;
  void Ecrire(const TValeursPlacementManuel& valeurs) override;

 private:
  TPreferencesUtilisateur& Preferences;
};

// The placement preferences form: its panel PanelPreferences holds the preferences' controls
// and the criteria panel PanelCriteres; the form frees its panels wherever they were moved.
class TFichePreferencesPlacement {
 public:
  TFichePreferencesPlacement(TContexteApplication& contexte, IServicesPagePlacement& services, bool consultation);
  ~TFichePreferencesPlacement();
  TFichePreferencesPlacement(const TFichePreferencesPlacement&) = delete;
  TFichePreferencesPlacement& operator=(const TFichePreferencesPlacement&) = delete;

  // Every control's font to that size (headings and weights stay bold).
  void SetTaillePolice(int points);
  // The controls set from the settings without raising their clicks; the grid repainted on
  // request.
  void Actualiser(bool repeindreGrille = false);
  TPreferencesPlacement& Modele() { return *ModelePreferences; }
  // The text the weight cell of grid row R shows.
  QString TextePoids(int ligne) const;

  QPointer<QWidget> PanelPreferences;
  QWidget* PanelCriteres = nullptr;
  TBVLabel* LabelRegrouper = nullptr;
  TBVSkinRadioButton* RadioButtonRegrouperMiJournee = nullptr;
  TBVSkinRadioButton* RadioButtonRegrouperDebutJournee = nullptr;
  TBVLabel* LabelQuinzaine = nullptr;
  TBVSkinCheckBox* CheckBoxRegrouperCoursQuinzaine = nullptr;
  TBVSkinCheckBox* CheckBoxRepartirCoursQuinzaineMemeMatiere = nullptr;
  TBVLabel* LabelTrous = nullptr;
  TBVSkinCheckBox* CheckBoxLaisserTrousDemiHeure = nullptr;
  TBVLabel* LabelPlagesCommeTrous = nullptr;
  TBVSkinCheckBox* CheckBoxPourLesClasses = nullptr;
  TBVSkinCheckBox* CheckBoxPourLesProfs = nullptr;
  TBVLabel* LabelMaxHMat = nullptr;
  QWidget* PanelMaxHMat = nullptr;
  TBVSkinRadioButton* RadioButtonMaxHMat_Q = nullptr;
  TBVSkinRadioButton* RadioButtonMaxHMat_AB = nullptr;
  TBVLabel* LabelMaxHRess = nullptr;
  QWidget* PanelMaxHRess = nullptr;
  TBVSkinRadioButton* RadioButtonMaxHRess_Q = nullptr;
  TBVSkinRadioButton* RadioButtonMaxHRess_AB = nullptr;
  TBVbsSkinButton* ButtonReinitPreferences = nullptr;
  TBVSkinListe* GrilleCriteres = nullptr;
  TBVbsSkinButton* ButtonReinitCriteres = nullptr;

  static constexpr int LargeurPanneau = 708, LargeurColonneGauche = 338, LargeurCriteres = 368;
  static constexpr int LargeurPoids = 50;

 private:
  void FormCreate();
  void ConstruireGrille();
  void Disposer();
  void ChangementPreferences();
  void EditerPoidsCritere(TZoKCustomList* liste, int colonne, int ligne, bool& continuer);
  void PeindreLibelle(TZoKCustomList* liste, int ligne, TRect& rect);
  void PeindrePoids(TZoKCustomList* liste, int ligne, TRect& rect);
  void PeindreTitre(TZoKCustomList* liste, TRect& rect);

  std::unique_ptr<TPreferencesPlacement> ModelePreferences;
  int TaillePolice = 8;
  bool EnActualisation = false;
};

class TFicheParametrePreferencesPlacement : public TBVSkinFrame {
 public:
  // `session`: where the manual page's preferences are kept (nil: nothing to edit); it and
  // the services are not owned.
  TFicheParametrePreferencesPlacement(QWidget* parent, TContexteApplication& contexte, IServicesPagePlacement& services,
                                      ISessionPlacementManuel* session, bool automatique, bool consultation);
  ~TFicheParametrePreferencesPlacement() override;
  // The makers of the two tabs.
  static TBVSkinFrame* CreerManuel(const TDemandePageParametres& demande);
  static TBVSkinFrame* CreerAutomatique(const TDemandePageParametres& demande);

  // The page shows the panel of the automatic placement.
  bool EstPageAutomatique() const { return Automatique; }
  TPagePlacementManuel& PageManuelle() { return *Manuel; }
  TFichePreferencesPlacement* Preferences() const { return FichePreferences.get(); }

  // The manual page.
  QWidget* PanelPlacementCoursManuel = nullptr;
  TBVSkinGroupBox* GroupBox7 = nullptr;
  TBVSkinCheckBox* CheckVerrouillage = nullptr;
  TBVSkinCheckBox* CheckDeplacement = nullptr;
  TBVSkinCheckBox* CheckEtatPositionImpose = nullptr;
  TBVSkinCheckBox* CheckEtatPositionTjsPose = nullptr;
  TBVSkinGroupBox* GroupBoxZokActualise = nullptr;
  TBVSkinCheckBox* CheckNePasAnnulerCoursGenant = nullptr;
  QLabel* ImageVerrouillageTjsPose = nullptr;
  QLabel* ImageEtatPositionTjsPose = nullptr;
  QLabel* ImageVerrouillageImpose = nullptr;
  QLabel* ImageDeplacementAutorise = nullptr;
  QLabel* ImageEtatPositionImpose = nullptr;
  // The automatic page.
  QWidget* PanelPlacementCoursAuto = nullptr;
  TBVSkinGroupBox* GroupBoxChoixMeilleurePlace = nullptr;
  // The title of the page shown.
  TBVSkinPanelTitre* PanelTitre = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void CreerPageManuelle();
  void CreerPageAutomatique();
  void ActualiserManuel();
  void Disposer();

  const bool Automatique;
  std::unique_ptr<IServicesPagePlacement> ServicesPropres;
  std::unique_ptr<ISessionPlacementManuel> SessionPropre;
  std::unique_ptr<TPagePlacementManuel> Manuel;
  std::unique_ptr<TFichePreferencesPlacement> FichePreferences;
  bool EnActualisation = false;
};

}  // namespace brevanor
