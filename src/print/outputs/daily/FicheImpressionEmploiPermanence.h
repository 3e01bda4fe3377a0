#pragma once
// The study-hall print dialog on the kit: the target, page, layout and presentation frames of
// the grid dialogs around the study-hall grid of one week, its own title comment, range and
// footer controls and its colour choice (none or a uniform background), over the rules of
// print/timetables/ImpressionPermanence.h. It owns its report with the study-hall printable and
// its printer and PDF targets; the options are read from its property bag when it is shown and
// written back when it closes.
#include <functional>
#include <memory>
#include <optional>

#include "print/outputs/FicheImpressionPlanning.h"
#include "print/outputs/RapportListeZOK.h"
#include "print/timetables/models/ImpressionPermanence.h"
#include "ui/kit/controls/Panneaux.h"

class QLabel;

namespace brevanor {

class IServicesRapportListe;
class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinImpressionPrevi;
class TBVSkinRadioButton;
class TBVbsSkinButton;
class TBVbsSkinEdit;
class TBVbsSkinPageControl;
class TContexteImpression;
class TFrameImpGrilleCible;
class TFrameImpGrilleDisposition;
class TFrameImpGrillePage;
class TFrameImpGrillePresentation;
class TListeCibleRapport;
class TPastilleCouleurGrille;
class TProprietes;
class TSourceCadresGrilleBase;

// What the dialog is opened with: the base, the print context, the study-hall display it is
// opened from, the targets' and preview's services, the school's grid settings, the study-hall
// computation (none: no slot is computed) and the dialog's property bag (none: nothing kept).
struct TEnvironnementFichePermanence {
  TNetBase* Base = nullptr;
  TContexteImpression* Contexte = nullptr;
  IServicesRapportListe* Services = nullptr;
  TProprietes* Sac = nullptr;
  TAffichagePermanence Affichage;
  TReglagesGrilleEcole Reglages;
  IFabriquePermanences* Fabrique = nullptr;
};

// What the program gives the dialogs it makes by class name ("TFicheImpressionEmploiPermanence"):
// the print context, the current base, the print preferences, the study-hall display the print
// is asked from and its computation (none: no study-hall display, the dialog refuses to open).
struct TFabriqueFichePermanence {
  TContexteImpression* Contexte = nullptr;
  std::function<TNetBase*()> Base;
  std::function<TPreferencesImpression()> Preferences;
  std::function<std::optional<TAffichagePermanence>()> Affichage;
  std::function<IFabriquePermanences*()> Permanences;
  // The options every print shares (the PDF folder): the print catalogue's; none: the PDF
  // target's own folder.
  std::function<TOptionsImpressionCommun*()> Communes;
};
// Registers the window class with the kit; an empty maker takes it out.
void EnregistrerFicheImpressionEmploiPermanence(TFabriqueFichePermanence fabrique);

class TFicheImpressionEmploiPermanence : public TFicheImpressionGrille {
 public:
  static constexpr const char* NomModule = "FicImpressionEmploiPermanence";
  explicit TFicheImpressionEmploiPermanence(const TEnvironnementFichePermanence& environnement,
                                            QWidget* parent = nullptr);
  ~TFicheImpressionEmploiPermanence() override;
  std::string NomClasse() const override { return "TFicheImpressionEmploiPermanence"; }

  TModeleImpressionPermanence& Modele() { return *modele_; }
  // The preview (true) or the print button: the dialog closes when it printed.
  void ApercuOuImprimer(bool apercu);
  // The colour chooser of the swatch (the kit's skinned one by default; tests give theirs).
  std::function<bool(TColor& couleur)> DialogueCouleur;

  TBVbsSkinPageControl* PageControl = nullptr;
  TBVSkinGroupBox *GroupBoxImprimante = nullptr, *GroupBoxTitre = nullptr, *GroupBoxPlageAImprimer = nullptr,
                  *GroupBoxCouleurs = nullptr;
  QLabel *LabelCommentaireAccoleAuTitre = nullptr, *LabelPiedGrille = nullptr;
  TBVbsSkinEdit *MemoCommentaireAccoleAuTitre = nullptr, *EditPiedGrille = nullptr;
  TBVSkinCheckBox* CheckBoxPlagesUtiles = nullptr;
  TBVSkinRadioButton *RadioButtonCouleurAucune = nullptr, *RadioButtonFondCouleur = nullptr;
  TPastilleCouleurGrille* PanelCouleurFondUni = nullptr;

 protected:
  std::int32_t Ouvrir() override;
  void Ecrire(TProprietes& sac, std::int32_t onglet) override;

 private:
  void Construire();
  void Initialiser();
  void Montrer();
  void MontrerCouleurs();
  void MontrerApercu();
  void MontrerCible();

  TEnvironnementFichePermanence environnement_;
  std::unique_ptr<TModeleImpressionPermanence> modele_;
};

}  // namespace brevanor
