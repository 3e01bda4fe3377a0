#pragma once
// The unavailability and occupation print dialog on the kit: the grid print frames (target,
// page, data choice, the content frame's marks, layout and presentation) and its own controls
// (title boxes, free teachers, grid footer, the eight layout buttons, page break, maximise and
// repeat boxes, year or period grids) over the rules of
// print/timetables/ImpressionIndisponibilite.h. It owns its report with the occupation
// printable and its printer and PDF targets; the options are read from its property bag when
// it is shown and written back when it closes.
#include <array>
#include <memory>

#include "print/sorties/FicheImpressionPlanning.h"
#include "print/timetables/ImpressionIndisponibilite.h"

class QLabel;

namespace brevanor {

class TBVFlatBoutonImage;

class TFicheImpressionIndisponibilite : public TBVSkinFormImpression {
 public:
  static constexpr const char* NomModule = "FicImpressionIndisponibilite";
  // The environment's genre is the display's: 2 teachers, 3 classes, 5 groups, 6 rooms.
  explicit TFicheImpressionIndisponibilite(const TEnvironnementFichePlanning& environnement, QWidget* parent = nullptr);
  ~TFicheImpressionIndisponibilite() override;

  std::string NomClasse() const override { return "TFicheImpressionIndisponibilite"; }
  TModeleImpressionIndisponibilite& Modele() { return *modele_; }
  TRapport& Rapport() { return *rapport_; }
  // The services the dialog made for itself when the program opened it (owned).
  std::unique_ptr<TServicesRapportListeZOK> ServicesPropres;
  // The opening: the model shown, the frames set up and the controls filled (once).
  void Afficher();
  // The preview (true) or the print button: the dialog closes when it printed.
  void ApercuOuImprimer(bool apercu);
  // Writes the options into the property bag (the dialog's closing).
  void EcrireOptions();
  // The controls from the options and the rules, without firing their handlers.
  void Montrer();

  TBVbsSkinPageControl* PageControl = nullptr;
  TBVbsSkinButton *ButtonFermer = nullptr, *ButtonApercu = nullptr, *ButtonImprimer = nullptr;
  TBVSkinImpressionPrevi* Visualisation1 = nullptr;
  TBVSkinGroupBox *GroupBoxTitre = nullptr, *GroupBoxIndisponibilites = nullptr, *GroupBoxDispoBlocs = nullptr;
  TBVSkinCheckBox *CheckBoxTitreCivilite = nullptr, *CheckBoxTitrePrenom = nullptr, *CheckBoxTitreCapacite = nullptr,
                  *CheckBoxTitrePeriode = nullptr, *CheckBoxTitreDate = nullptr, *CheckBoxProfesseursLibres = nullptr;
  QLabel *LabelCommentaireAccoleAuTitre = nullptr, *LabelPiedGrille = nullptr, *LabelNombreParPage = nullptr,
         *LabelPeriodes = nullptr;
  TBVbsSkinEdit *MemoCommentaireAccoleAuTitre = nullptr, *EditPiedGrille = nullptr;
  std::array<TBVFlatBoutonImage*, NombreBoutonsDispositionIndisponibilite> BoutonsDisposition{};
  TBVSkinCheckBox *CheckBoxSautPageChaqueRessource = nullptr, *CheckBoxMaximiserGrille = nullptr,
                  *CheckBoxRepeterMemeGrille = nullptr;
  QWidget* PanelSeparation = nullptr;
  TBVSkinRadioButton *RadioButtonGrilleAnnee = nullptr, *RadioButtonGrillePeriode = nullptr;

  TFrameImpGrilleCible* FrameCible = nullptr;
  TFrameImpGrillePage* FramePage = nullptr;
  TFrameImpGrilleContenu* FrameContenu = nullptr;
  TFrameImpGrilleDisposition* FrameDisposition = nullptr;
  TFrameImpGrillePresentation* FramePresentation = nullptr;
  TFrameImpGrilleChoixDonnees* FrameChoixDonnees = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void Construire();
  void Initialiser();
  void MontrerDisposition();
  void MontrerApercu();
  void MontrerCible();

  TEnvironnementFichePlanning environnement_;
  TPossede<TRapport> rapport_;
  std::unique_ptr<TListeCibleRapport> cibles_;
  std::unique_ptr<TModeleImpressionIndisponibilite> modele_;
  std::unique_ptr<TSourceCadresGrilleBase> source_;
  bool montre_ = false;  // the handlers do nothing while the controls are being set
  bool affiche_ = false;
  bool pret_ = false;  // every frame set up: their notifications reach the others
};

// Registers the window class with the kit ("TFicheImpressionIndisponibilite"); an empty maker
// takes it out.
void EnregistrerFicheImpressionIndisponibilite(TFabriqueFichePlanning fabrique);

}  // namespace brevanor
