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

#include "print/outputs/FicheImpressionPlanning.h"
#include "print/timetables/models/ImpressionIndisponibilite.h"

class QLabel;

namespace brevanor {

class TBVFlatBoutonImage;

class TFicheImpressionIndisponibilite : public TFicheImpressionGrille {
 public:
  static constexpr const char* NomModule = "FicImpressionIndisponibilite";
  // The environment's genre is the display's: 2 teachers, 3 classes, 5 groups, 6 rooms.
  explicit TFicheImpressionIndisponibilite(const TEnvironnementFichePlanning& environnement, QWidget* parent = nullptr);
  ~TFicheImpressionIndisponibilite() override;

  std::string NomClasse() const override { return "TFicheImpressionIndisponibilite"; }
  TModeleImpressionIndisponibilite& Modele() { return *modele_; }
  // The preview (true) or the print button: the dialog closes when it printed.
  void ApercuOuImprimer(bool apercu);
  // The controls from the options and the rules, without firing their handlers.
  void Montrer();

  TBVbsSkinPageControl* PageControl = nullptr;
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

 protected:
  std::int32_t Ouvrir() override;
  void Ecrire(TProprietes& sac, std::int32_t onglet) override;

 private:
  void Construire();
  void Initialiser();
  void MontrerDisposition();
  void MontrerApercu();
  void MontrerCible();

  TEnvironnementFichePlanning environnement_;
  std::unique_ptr<TModeleImpressionIndisponibilite> modele_;
};

// Registers the window class with the kit ("TFicheImpressionIndisponibilite"); an empty maker
// takes it out.
void EnregistrerFicheImpressionIndisponibilite(TFabriqueFichePlanning fabrique);

}  // namespace brevanor
