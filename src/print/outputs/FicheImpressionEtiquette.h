#pragma once
// The label print dialog on the kit: the sheet's page (orientation, order, counts, gutters,
// margins) and the label's (size, font), a drawing of the sheet, and in print mode the
// recipient choice and the printer, over the rules of print/timetables/ModeleImpressionEtiquette.h.
// It owns the label print object; its options are read from the dialog's property bag at show
// and written back when it closes (not after a cancelled configuration).
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "print/framework/OptionsImpressionCommun.h"
#include "print/framework/RapportListe.h"
#include "print/timetables/models/ModeleImpressionEtiquette.h"
#include "ui/kit/controls/Panneaux.h"

class QLabel;

namespace brevanor {

class IServicesRapportListe;
class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinImpressionPrevi;
class TBVSkinPanelArrondi;
class TBVSkinRadioButton;
class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVbsSkinEdit;
class TBVbsSkinPageControl;
class TBVbsSkinSpinEdit;
class TContexteImpression;
class TFrameImpGrilleCible;
class TImpressionEtiquettes;
class TAdressesEtiquettesBase;
class TServicesRapportListeZOK;
class TZoKPrinter;

// The recipient choice of the mail-merge, made in its panel and bound to the mail-merge data:
// it reports the chosen (selection, option) pair.
using TFabriqueChoixDestinatairesEtiquette = std::function<QWidget*(
    QWidget* panneau, IInfosPublipostage& publipostage, std::function<void(std::int32_t, std::uint8_t)> surChoix)>;

// What the dialog is opened with.
struct TEnvironnementFicheEtiquette {
  TContexteImpression* Contexte = nullptr;
  IServicesRapportListe* Services = nullptr;
  TNetBase* Base = nullptr;  // the recipients' records
  TTextesEnTeteRapport Textes;
  // The mail-merge data (none: the print definition's, if it carries any, else configuration).
  IInfosPublipostage* Publipostage = nullptr;
  std::function<bool(const std::string&, const std::string&, const std::string&)> EstAffichageCourant;
  std::function<std::string()> PaysParDefaut;  // none: the translation of its key
  TFabriqueChoixDestinatairesEtiquette ChoixDestinataires;  // none: the panel stays empty
  // The Yes/No box; none: the kit's.
  std::function<bool(const std::string&, const std::string&)> Confirmer;
};

// What the program gives the dialog it makes by class name ("TFicheImpressionEtiquette").
struct TFabriqueFicheEtiquette {
  TContexteImpression* Contexte = nullptr;
  std::function<TNetBase*()> Base;
  std::function<TTextesEnTeteRapport()> Textes;
  std::function<bool(const std::string&, const std::string&, const std::string&)> EstAffichageCourant;
  std::function<std::string()> PaysParDefaut;
  TFabriqueChoixDestinatairesEtiquette ChoixDestinataires;
  TZoKPrinter* Imprimante = nullptr;  // not owned; none: the program's printer
  // The options every print shares (the PDF folder): the print catalogue's; none: the PDF
  // target's own folder.
  std::function<TOptionsImpressionCommun*()> Communes;
};
// Registers the window class with the kit; an empty maker (no context) takes it out.
void EnregistrerFicheImpressionEtiquette(TFabriqueFicheEtiquette fabrique);

class TFicheImpressionEtiquette : public TBVSkinFormImpression {
 public:
  static constexpr int LargeurClient = 555, HauteurClient = 503;
  explicit TFicheImpressionEtiquette(const TEnvironnementFicheEtiquette& environnement, QWidget* parent = nullptr);
  ~TFicheImpressionEtiquette() override;
  std::string NomClasse() const override { return "TFicheImpressionEtiquette"; }

  // Made at the first show.
  TModeleImpressionEtiquette& Modele() { return *modele_; }
  TImpressionEtiquettes& Impression() { return *impression_; }
  std::unique_ptr<TServicesRapportListeZOK> ServicesPropres;  // when the program made the dialog

  // The first show: the print object, the mode, the saved options, the controls.
  void Afficher();
  // The controls from the options, without firing their handlers.
  void Montrer();
  void MontrerApercu();

  TBVbsSkinPageControl* PageControl = nullptr;
  TBVSkinGroupBox *GroupBoxOrientation = nullptr, *GroupBoxOrdre = nullptr, *GroupBoxDisposition = nullptr,
                  *GroupBoxGouttieres = nullptr, *GroupBoxMarges = nullptr, *GroupBoxlTailleEtiquette = nullptr,
                  *GroupBoxPoliceEtiquette = nullptr, *GroupBoxImprimante = nullptr;
  TBVSkinRadioButton *RadioButtonPaysage = nullptr, *RadioButtonPortrait = nullptr;
  TBVSkinRadioButton *RadioButtonOrdreHB = nullptr, *RadioButtonOrdreGD = nullptr;
  QLabel *ImageOrdreHB = nullptr, *ImageOrdreGD = nullptr, *LabelTotalEtiquettes = nullptr;
  TBVbsSkinSpinEdit *EditEtiquettesParLigne = nullptr, *EditEtiquettesParColonne = nullptr;
  TBVbsSkinSpinEdit *EditInterLignes = nullptr, *EditInterColonnes = nullptr;
  // By side: left, top, right, bottom.
  std::array<TBVbsSkinSpinEdit*, 4> EditsMarges{};
  TBVbsSkinEdit *EditTailleEtiquetteX = nullptr, *EditTailleEtiquetteY = nullptr;
  TBVbsSkinComboBox *ComboBoxNomPolice = nullptr, *ComboBoxTaillePolice = nullptr;
  TBVSkinCheckBox* CheckBoxPoliceGras = nullptr;
  QWidget *PanelContainer = nullptr, *PanelDestinataires = nullptr, *PanelBoutonLancementImpression = nullptr;
  QWidget* FrameDestinataires = nullptr;
  TBVSkinPanelArrondi* PanelApercuPlanche = nullptr;
  TBVSkinImpressionPrevi* VisualisationPlanche = nullptr;
  TBVbsSkinButton *ButtonAnnuler = nullptr, *ButtonValider = nullptr, *ButtonApercu = nullptr;
  TFrameImpGrilleCible* FrameCible = nullptr;

  // The buttons' handlers.
  void ButtonValiderClick(bool apercu);
  void ButtonAnnulerClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void Construire();
  void AppliquerMode();
  void Saisir(const std::function<void()>& action);

  TEnvironnementFicheEtiquette environnement_;
  std::unique_ptr<TAdressesEtiquettesBase> adresses_;
  std::unique_ptr<TImpressionEtiquettes> impression_;
  std::unique_ptr<TModeleImpressionEtiquette> modele_;
  bool affiche_ = false;
  bool montre_ = false;  // the handlers do nothing while the controls are being set
};

}  // namespace brevanor
