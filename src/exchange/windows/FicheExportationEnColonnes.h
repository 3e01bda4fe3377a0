#pragma once
// The column export dialog on the window kit: the kind, the period of the kinds that ask for
// one, the file, the format and separators, the options, the columns to export (a transfer
// between the available and the chosen keys) and the preview. Its rules are the model of
// exchange/columns/ModeleExportationEnColonnes.h.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "exchange/columns/ModeleExportationEnColonnes.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

class TBVbsSkinButton;
class TBVbsSkinComboBox;
class TBVbsSkinEdit;
class TBVSkinCheckBox;
class TBVSkinListe;
class TBVSkinRadioButton;
class TBVSkinTransfert;
class TContexteApplication;
class TNetBase;

class TFicheExportationEnColonnes : public TBVSkinFormArrondie {
 public:
  TFicheExportationEnColonnes(TContexteApplication& contexte, TNetBase* base, TServicesExportRessources* services,
                              TContexteExportColonnes& souvenir, bool avecEleves, QWidget* owner = nullptr);
  ~TFicheExportationEnColonnes() override;
  // The dialog made and designed.
  static TFicheExportationEnColonnes* Creer(TContexteApplication& contexte, TNetBase* base,
                                            TServicesExportRessources* services, TContexteExportColonnes& souvenir,
                                            bool avecEleves);
  std::string NomClasse() const override { return "TFicheExportationEnColonnes"; }

  // The caller's bag (not owned), then the kind chosen for the current display's genre (see
  // TModeleExportationEnColonnes::GenreALOuverture).
  void Ouvrir(TProprietes* options, int genreAffichage);
  TModeleExportationEnColonnes& Modele() { return *modele_; }

  // The handlers of the controls.
  void ChoixItemsChange();
  void ActualiserListes();
  void BtnParcourirClick();
  void BoutonVoirClick();
  void GoExportClick();
  void BtnFermerClick();
  // The questions and messages the dialog asks; replaceable in tests.
  std::function<bool(const std::string& question)> Question;
  std::function<void(const std::string& message)> Message;
  // The save-file dialog over the proposed path; false when cancelled.
  std::function<bool(std::string& fichier)> ChoisirFichier;

  TBVbsSkinComboBox *ChoixItems = nullptr, *ComboChoixPeriodeExport = nullptr;
  TBVSkinTransfert* Champs = nullptr;
  TBVSkinRadioButton *SelDBase = nullptr, *SelFixe = nullptr, *SelTexte = nullptr;
  TBVSkinRadioButton *SelTab = nullptr, *SelEspace = nullptr, *SelVirgule = nullptr, *SelPointVirgule = nullptr,
                     *SelAutre = nullptr;
  TBVbsSkinEdit *EditAutre = nullptr, *EditSepRessource = nullptr, *EditNomFichier = nullptr;
  TBVSkinCheckBox *ChampsPremiereLigne = nullptr, *CheckBoxNomsComplets = nullptr;
  TBVSkinListe* ListeApercu = nullptr;
  TBVbsSkinButton *BoutonVoir = nullptr, *GoExport = nullptr, *BtnFermer = nullptr;
  std::vector<std::string> LignesApercu;

 private:
  void Dessiner();
  void MontrerOptions();
  void ActiverBoutons();
  void ViderApercu();
  TContexteApplication& contexte_;
  std::unique_ptr<TModeleExportationEnColonnes> modele_;
  bool remplissage_ = false;
};

}  // namespace brevanor
