#pragma once
// The planning print dialog on the kit: the six grid print frames and the planning's own
// controls (days, layout of the days, periods, lines per grid, page break, title, teacher
// labels, footer, footnotes) over the rules of print/timetables/ModeleImpressionPlanning.h. It
// owns its report with the planning printable and its printer and PDF targets; the options are
// read from its property bag when it is made and written back when it closes.
#include <array>
#include <functional>
#include <memory>

#include "print/outputs/RapportListeZOK.h"
#include "print/timetables/models/ModeleImpressionPlanning.h"
#include "print/timetables/OptionsGrilleProgramme.h"
#include "ui/kit/controls/Panneaux.h"

class QLabel;

namespace brevanor {

class IPolesImpression;
class IServicesRapportListe;
class TModeleImpressionPlanningPole;
class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinImpressionPrevi;
class TBVSkinRadioButton;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVbsSkinEdit;
class TBVbsSkinPageControl;
class TBVbsSkinSpinEdit;
class TContexteImpression;
class TFrameImpGrilleCible;
class TFrameImpGrilleChoixDonnees;
class TFrameImpGrilleContenu;
class TFrameImpGrilleDisposition;
class TFrameImpGrillePage;
class TFrameImpGrillePresentation;
class TProprietes;
class TSourceCadresGrilleBase;
class TZoKPrinter;

// What the dialog is opened with: the base and the current display (its genre, weeks, period,
// sub-resources), the resources of the data choices, the targets' and preview's services and
// the dialog's property bag (none: the launcher's Proprietes, or nothing kept).
struct TEnvironnementFichePlanning {
  TNetBase* Base = nullptr;
  TContexteImpression* Contexte = nullptr;
  ISourcesRessourcesImp* Sources = nullptr;
  IServicesRapportListe* Services = nullptr;
  TProprietes* Sac = nullptr;
  std::uint8_t Genre = AffichagePlanningProfesseurs;
  TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
  std::uint32_t Periode = 1;
  bool AvecSousRessources = false;
  TReglagesGrilleEcole Reglages;
  // The subject-pole planning: the pole chosen in the display and the poles' services (none:
  // the planning of the display's selection).
  IPolesImpression* Poles = nullptr;
  std::uint32_t Pole = 0;
};

// What the program gives the dialogs it makes by class name ("TFicheImpressionPlanning"): the
// print context, the current base, the print preferences, the current display's genre and the
// resource lists of the open displays (none: nothing can be listed, the dialog refuses to open).
struct TFabriqueFichePlanning {
  TContexteImpression* Contexte = nullptr;
  std::function<TNetBase*()> Base;
  std::function<TPreferencesImpression()> Preferences;
  std::function<std::uint8_t()> Genre;
  std::function<ISourcesRessourcesImp*()> Sources;
  TZoKPrinter* Imprimante = nullptr;  // not owned; none: the program's printer
  // The options every print shares (the PDF folder): the print catalogue's; none: the PDF
  // target's own folder.
  std::function<TOptionsImpressionCommun*()> Communes;
  // The subject-pole dialog's: the poles' services (none: no pole, the dialog refuses to open)
  // and the pole chosen in the display.
  std::function<IPolesImpression*()> Poles;
  std::function<std::uint32_t()> PoleCourant;
};
// Registers the window class with the kit; an empty maker takes it out.
void EnregistrerFicheImpressionPlanning(TFabriqueFichePlanning fabrique);

// What the grid print dialogs share on the kit. The printer (1) and PDF (3) targets of the
// dialog's report, made by its services (none: no target).
std::unique_ptr<TListeCibleRapport> CreerCiblesFicheGrille(TRapport& rapport, IServicesRapportListe* services);
// The page preview's sheet: the report's paper taken by its shorter and longer sides, the
// preview laying the longer one across itself in landscape and down in portrait.
void MontrerPageApercuGrille(TBVSkinImpressionPrevi& apercu, const TRapport& rapport);
// The target and the buttons: `AppliquerCibleGrille`, `CreerBoutonsDialogueGrille` (frames).
// The environment of a dialog the program makes by class name, on the current base and display,
// with the services it makes for itself (given to `services`).
TEnvironnementFichePlanning EnvironnementFicheGrille(const TFabriqueFichePlanning& fabrique,
                                                     std::unique_ptr<TServicesRapportListeZOK>& services);
// The same for the subject-pole planning dialog ("TFicheImpressionPlanningPoleDisciplinaire").
void EnregistrerFicheImpressionPlanningPole(TFabriqueFichePlanning fabrique);

// The shell every grid print dialog shares: its report with the printer and PDF targets, the
// grid print frames it hosts (those it has), the page preview and the three buttons. It opens
// once, at its first show, and writes its options into its property bag when it closes.
class TFicheImpressionGrille : public TBVSkinFormImpression {
 public:
  explicit TFicheImpressionGrille(QWidget* parent);
  ~TFicheImpressionGrille() override;

  TRapport& Rapport() { return *rapport_; }
  // The services the dialog made for itself when the program opened it (owned).
  std::unique_ptr<TServicesRapportListeZOK> ServicesPropres;
  // The opening: the options shown, the frames set up and the controls filled (done once).
  void Afficher();
  // Writes the options into the property bag (the dialog's closing; nothing before it opened).
  void EcrireOptions();

  TBVbsSkinButton *ButtonFermer = nullptr, *ButtonApercu = nullptr, *ButtonImprimer = nullptr;
  TBVSkinImpressionPrevi* Visualisation1 = nullptr;
  TFrameImpGrilleCible* FrameCible = nullptr;
  TFrameImpGrillePage* FramePage = nullptr;
  TFrameImpGrilleContenu* FrameContenu = nullptr;
  TFrameImpGrilleDisposition* FrameDisposition = nullptr;
  TFrameImpGrillePresentation* FramePresentation = nullptr;
  TFrameImpGrilleChoixDonnees* FrameChoixDonnees = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  // The dialog's own opening: answers the tab to show.
  virtual std::int32_t Ouvrir() = 0;
  // The dialog's options, with the tab shown, into the bag.
  virtual void Ecrire(TProprietes& sac, std::int32_t onglet) = 0;
  // The frames hold the report's options: a dialog's destructor frees them first.
  void LibererCadres();
  // The preview's sheet: the report's paper with its orientation.
  void MontrerPageApercu();
  // The page control at (4, 4), 540 wide and `hauteur` high, with its four tabs (page, content,
  // layout, presentation), and the page preview at its right.
  struct TOngletsFicheGrille {
    TBVbsSkinPageControl* Onglets;
    QWidget *Page, *Contenu, *Disposition, *Presentation;
  };
  TOngletsFicheGrille CreerOnglets(int hauteur);
  // The captions of the hours' framing (presentation frame) and, with `axe`, of the hours axis
  // (layout frame): hours, or sequences when the options show sequences (2).
  void MontrerLibellesHoraires(std::uint8_t horairesAffiches, bool axe);
  // A one-line edit of at most `longueur` characters whose changes reach `saisir` while the
  // controls are not being set.
  TBVbsSkinEdit* CreerSaisie(QWidget* parent, int x, int y, int largeur, int longueur,
                             std::function<void(const std::string&)> saisir);

  TBVbsSkinPageControl* onglets_ = nullptr;  // the dialog's page control, set when it is built
  TPossede<TRapport> rapport_;
  std::unique_ptr<TListeCibleRapport> cibles_;
  std::unique_ptr<TSourceCadresGrilleBase> source_;
  bool montre_ = false;  // the handlers do nothing while the controls are being set
  bool affiche_ = false;
  bool pret_ = false;  // every frame set up: their notifications reach the others
};

class TFicheImpressionPlanning : public TFicheImpressionGrille {
 public:
  static constexpr const char* NomModule = "FicImpressionPlanning";
  explicit TFicheImpressionPlanning(const TEnvironnementFichePlanning& environnement, QWidget* parent = nullptr);
  ~TFicheImpressionPlanning() override;

  TModeleImpressionPlanning& Modele() { return *modele_; }
  std::string NomClasse() const override { return "TFicheImpressionPlanning"; }
  // The preview (true) or the print button: the dialog closes when it printed.
  void ApercuOuImprimer(bool apercu);
  // The controls from the options and the rules, without firing their handlers.
  void Montrer();

  TBVbsSkinPageControl* PageControl1 = nullptr;
  QWidget* PanelSelectionGenre = nullptr;
  TBVbsSkinComboBox* ComboBoxChoixGenreRess = nullptr;
  TBVSkinGroupBox *GroupBoxTitre = nullptr, *GroupBoxIdentRessources = nullptr, *GroupBoxCoursAImprimer = nullptr,
                  *GroupBoxPeriodes = nullptr, *GroupBoxPlageAImprimer = nullptr, *GroupBoxDispoBlocs = nullptr,
                  *GroupBoxRenvois = nullptr;
  TBVbsSkinEdit *MemoCommentaireAccoleAuTitre = nullptr, *EditPiedGrille = nullptr;
  TBVSkinCheckBox *CheckBoxTitrePeriode = nullptr, *CheckBoxTitreDate = nullptr;
  TBVSkinCheckBox* CheckBoxTitrePole = nullptr;  // the subject-pole planning's only
  // The teacher label items in the model's order.
  std::array<TBVSkinCheckBox*, 5> CasesLibelles{};
  std::array<TBVSkinCheckBox*, 4> CasesFiltreCours{};
  TBVSkinRadioButton *RadioButtonCoursAnnuel = nullptr, *RadioButtonTousLesCours = nullptr;
  TBVSkinRadioButton *RadioButtonGrilleAnnee = nullptr, *RadioButtonGrillePeriode = nullptr;
  std::array<TBVSkinCheckBox*, 7> CheckBoxPlageJour{};
  TBVSkinCheckBox* CheckBoxPlagesUtiles = nullptr;
  TBVSkinRadioButton *RadioButtonJoursMemePage = nullptr, *RadioButtonNbGrillesParPage = nullptr,
                     *RadioButtonGrilleUnique = nullptr, *RadioButtonUneGrilleParJour = nullptr;
  TBVbsSkinComboBox* ComboBoxNombreGrillesParPage = nullptr;
  QLabel* LabelNombreRessourcesParGrille = nullptr;
  TBVbsSkinSpinEdit* ComboBoxNombreRessourcesParGrille = nullptr;
  TBVSkinCheckBox *CheckBoxRessourcesSansCours = nullptr, *CheckBoxSautPageChaqueRessource = nullptr,
                  *CheckBoxMaximiserGrille = nullptr, *CheckBoxMaximiserTranche = nullptr;
  std::array<TBVSkinRadioButton*, 4> BoutonsRenvois{};  // none, under the grid, after the page, at the end
  TBVSkinCheckBox* CheckBoxRenvoisParBloc = nullptr;
  QLabel* LabelInfoNbLignesSousGrille = nullptr;

 protected:
  std::int32_t Ouvrir() override;
  void Ecrire(TProprietes& sac, std::int32_t onglet) override;

 private:
  void Construire();
  void Initialiser();
  void ChoisirGenre(std::int32_t index);
  void LireFiltreCours();
  void MontrerEtats();
  void MontrerApercu();
  void MontrerCible();

  bool EstPole() const { return environnement_.Poles != nullptr; }
  TModeleImpressionPlanningPole& ModelePole();

  TEnvironnementFichePlanning environnement_;
  std::unique_ptr<TModeleImpressionPlanning> modele_;
};

// The planning of the teachers of the pole chosen in the subject-pole display.
class TFicheImpressionPlanningPoleDisciplinaire : public TFicheImpressionPlanning {
 public:
  static constexpr const char* NomModule = "FicImpressionPlanningPoleDisciplinaire";
  // The environment's Poles must be given.
  explicit TFicheImpressionPlanningPoleDisciplinaire(const TEnvironnementFichePlanning& environnement,
                                                    QWidget* parent = nullptr);
  std::string NomClasse() const override { return "TFicheImpressionPlanningPoleDisciplinaire"; }
};

}  // namespace brevanor
