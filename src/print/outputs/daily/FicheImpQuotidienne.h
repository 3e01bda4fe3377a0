#pragma once
// What the daily management print dialogs share on the kit: the print settings panel filling
// the dialog (printer and PDF, no e-mail, font sizes 5, or the dialog's smallest, to 20) with
// its report, the dialog's bag (its own when the catalogue gave none), the run of the panel's
// buttons (the dialog closes when it printed, an error is said and the dialog stays open), and
// the closing that writes the report's options into the emptied bag.
#include <cstdint>
#include <memory>

#include "print/outputs/FicheImpFicheIdentite.h"

namespace brevanor {

class TFicheImpQuotidienne : public TBVSkinFormImpression {
 public:
  TFicheImpQuotidienne(const TEnvironnementImpressionListes& impression, QWidget* owner);
  ~TFicheImpQuotidienne() override;

  // Once, when first shown.
  virtual void FormShow() = 0;
  void QRVCLImprimante1ClickButton(std::int32_t bouton);
  void BVSkinFormImpressionClose();

  TBVSkinImprimanteListe* QRVCLImprimante1 = nullptr;
  TRapportListeZOK* Rapport() const { return Sortie != nullptr ? Sortie->Rapport() : nullptr; }

 protected:
  // The panel made and loaded (with the data choice, the PDF's one document per resource and
  // the detail of the choices when asked) and a new report bound to it.
  TRapportListeZOK& CreerRapport(bool choixDonnees, bool documentParRessource, bool detailRessources = false);
  // The panel (without data choice unless asked) and a new column-list report bound to it.
  TRapportOldListeZOK& CreerRapportColonnes(bool choixDonnees = false, bool documentParRessource = false);
  // The panel fills the dialog and answers with the buttons' run.
  void MontrerPanneau();
  TProprietes& Sac();
  // The run of a button (1 the preview) inside the wait box: whether it printed.
  virtual bool Executer(TRapportListeZOK& rapport, std::int32_t bouton) = 0;
  // The dialog's own keys, written into the bag after the report's options when it closes (a
  // dialog with keys of its own closes itself from its destructor, so that this runs).
  virtual void EcrireSac(TProprietes&) {}
  // The report's options into the bag emptied when it closes (a two-mode dialog writes its
  // mode's node instead and keeps the other's).
  virtual void EcrireOptionsRapport(TProprietes& sac);

  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

  TEnvironnementImpressionListes Impression;
  std::int32_t TailleFontMin = 5;  // the panel's smallest font size
  std::unique_ptr<TSortieFichesIdentite> Sortie;
  bool Affiche = false;

 private:
  void CreerPanneau(bool choixDonnees, bool documentParRessource, bool detailRessources);

  TPossede<TProprietes> ProprietesPropres;
  bool Ferme = false;
};

}  // namespace brevanor
