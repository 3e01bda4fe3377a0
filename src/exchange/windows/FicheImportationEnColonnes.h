#pragma once
// The column import dialog on the window kit ("Importation de données"): the kind of data, the
// file (or the clipboard's text), the field separator, the heading lines skipped, the separator
// of several resources, the preview of the file where each column is given its field, and the
// import button. Its rules are the model of exchange/columns/ModeleImportationEnColonnes.h; the
// preview is one of the frames of exchange/windows/FrameVisuImportation.h, chosen by the kind.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/objects/ObjetInterfacable.h"
#include "exchange/columns/ModeleImportationEnColonnes.h"
#include "ui/kit/windows/FenetresArrondies.h"

class QLabel;

namespace brevanor {

class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVbsSkinEdit;
class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinRadioButton;
class TFrameVisuImportationCommune;
struct IProgression;

// What the dialog asks of the program, on the kit: the current display and the refresh of the
// displays, the clipboard, the open-file dialog, the waiting window with its gauge; the rest
// (the feature switches, the data folder, the consultation mode, the automatic tasks) from the
// application that opens it.
class TApplicationImportationColonnesKit : public IApplicationImportationColonnes {
 public:
  TApplicationImportationColonnesKit();
  ~TApplicationImportationColonnesKit() override;
  std::int32_t GenreAffichageCourant() override;
  bool PrevisionServices() override { return FonctionnaliteActive("PrevisionServices"); }
  bool FonctionnaliteActive(std::string_view nom) override { return Fonctionnalite && Fonctionnalite(nom); }
  std::string DossierDonneesParDefaut() override { return Dossier ? Dossier() : std::string(); }
  std::string TextePressePapiers() override;
  bool ChoisirFichier(const std::string& filtre, const std::string& extension, const std::string& titre,
                      const std::string& dossier, std::string& fichier) override;
  bool AutoriserModification() override { return !(EnConsultation && EnConsultation()); }
  void SuspendreTachesAutomatiques(bool suspendre) override {
    if (Suspendre) Suspendre(suspendre);
  }
  IProgressionEchange* OuvrirJauge() override;
  void FermerJauge() override;
  void ActualiserAffichages() override;

  std::function<bool(std::string_view)> Fonctionnalite;
  std::function<std::string()> Dossier;
  std::function<bool()> EnConsultation;
  std::function<void(bool)> Suspendre;
  QWidget* Proprietaire = nullptr;  // not owned

 private:
  struct TJaugeKit;
  std::unique_ptr<TJaugeKit> jauge_;
};

class TFicheImportationEnColonnes : public TBVSkinFormArrondie {
 public:
  // The base and the application are not owned.
  TFicheImportationEnColonnes(TNetBase* base, IApplicationImportationColonnes& application, QWidget* owner = nullptr);
  ~TFicheImportationEnColonnes() override;
  // The dialog made and designed.
  static TFicheImportationEnColonnes* Creer(TNetBase* base, IApplicationImportationColonnes& application);
  std::string NomClasse() const override { return "TFicheImportationEnColonnes"; }
  TModeleImportationEnColonnes& Modele() { return *modele_; }

  // The caller's bag (not owned): its settings, the kinds, the kind of the current display.
  void LireOptions(TProprietes* options);
  // The controls show the settings; the source is read and previewed.
  void FormShow();
  // The handlers of the controls.
  void CBChoixDonneesChange();
  void BtnParcourirClick();
  void ChoixSeparateurClick(char separateur);
  void ComboLignesIgnoreesChange();
  void CBChampPremiereLigneClick();
  void EditSepRessourceChange();
  void CBToutVisualiserClick();
  void BtnReInitialiserClick();
  void BtnImporterClick();
  void BtnFermerClick();
  void InitialiserLabelNomFichier();

  TBVbsSkinComboBox *CBChoixDonnees = nullptr, *ComboLignesIgnorees = nullptr;
  TBVSkinGroupBox *PanelLocalisationFichierImport = nullptr, *GBTypeImport = nullptr, *GBOptionsImport = nullptr;
  QLabel *LabelTypeDonnees = nullptr, *LabelNomFichier = nullptr, *LabelTitreVisualisation = nullptr,
         *RadioExpTXT = nullptr, *LabelFinLignesIgnorees = nullptr, *LabelSeparateurRessources = nullptr;
  TBVSkinRadioButton *SelTab = nullptr, *SelPointVirgule = nullptr, *SelEspace = nullptr;
  TBVSkinCheckBox *CBChampPremiereLigne = nullptr, *CBToutVisualiser = nullptr;
  TBVbsSkinEdit* EditSepRessource = nullptr;
  TBVbsSkinButton *BtnParcourir = nullptr, *BtnReInitialiser = nullptr, *BtnImporter = nullptr, *BtnFermer = nullptr;
  QWidget* PanelFondVisualisation = nullptr;
  // The preview shown (a child of PanelFondVisualisation).
  TFrameVisuImportationCommune* Visualisation = nullptr;
  // How the last press of the import button ended.
  TFinImportColonnes DerniereFin = TFinImportColonnes::Refuse;

 private:
  void Dessiner();
  // The preview spread over the room the window gives, the buttons under it.
  void Disposer();
  IImportationEnColonnesVisualisables* ChangerVisualisation(const std::string& classe);
  std::unique_ptr<TModeleImportationEnColonnes> modele_;
  bool remplissage_ = false;
  bool montree_ = false;
};

// The entry of the main menu's two import commands: the dialog over the base with the bag of
// the import options (not owned); from the clipboard an empty text opens nothing, from a file
// the file is chosen first (cancelled: nothing opens). True when the dialog was shown.
bool ImporterEnColonnes(TNetBase* base, IApplicationImportationColonnes& application, bool depuisPressePapiers,
                        TProprietes* options);

}  // namespace brevanor
