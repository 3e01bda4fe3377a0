#pragma once
// The absences list print dialog on the kit: the print settings panel filling the dialog with
// the group of the detail options in its options area, the counts of the data choices, and the
// run printing the absences list (list mode, over the absences list display) or the absences
// grid's rows (grid mode). Each mode keeps its report options in a node of the dialog's bag.
// Its rules are those of print/daily/ListeAbsencesImp.h.
#include <array>
#include <cstdint>
#include <memory>

#include "print/daily/ListeAbsencesImp.h"
#include "print/lists/ModesFiche.h"
#include "print/outputs/FicheImpFicheIdentite.h"

namespace brevanor {

class TBVSkinCheckBox;
class TBVSkinGroupBox;
class TBVSkinRadioButton;

// What the dialog prints with; the pointers are not owned.
struct TEnvironnementListeAbsences {
  TEnvironnementImpressionListes Impression;
  ISourcesRessourcesImp* Sources = nullptr;  // the resources of the data choices
  std::uint8_t GenreAffichage = GenreAbsencesProfesseurs;
  bool Grille = false;          // the current display is not the absences list
  bool PartiesAPart = false;    // the class displays count class parts apart
  TAffichagesAbsencesImp Affichages;  // the absences displays open (none: nothing to print)
  bool VoirMotifs = true;       // the session's right to see the absence reasons
  TJeuxCouleurs Couleurs;       // the application's first colour set
  std::uint8_t NomsParties = 0;  // the display setting of class-part names
  std::shared_ptr<void> Proprietaire;  // what the pointers point to, kept with the dialog
};

class TFicheImpListeAbsences : public TBVSkinFormImpression {
 public:
  explicit TFicheImpListeAbsences(TEnvironnementListeAbsences environnement, QWidget* owner = nullptr);
  ~TFicheImpListeAbsences() override;
  static TFicheImpListeAbsences* Creer(TEnvironnementListeAbsences environnement);
  std::string NomClasse() const override { return ClasseFicheImpListeAbsences; }

  void FormShow();
  void QRVCLImprimante1ClickButton(std::int32_t bouton);
  void BVSkinFormImpressionClose();
  void CBAvecDetailsClick();
  void CBAvecSeancesClick();
  void RBTypeDetailClick();
  void ActualiserOptions();
  void QuitterIdentique();

  TBVSkinImprimanteListe* QRVCLImprimante1 = nullptr;
  TBVSkinGroupBox* GroupBoxContenu = nullptr;
  TBVSkinCheckBox *CBAvecDetails = nullptr, *CBAvecSeances = nullptr;
  TBVSkinRadioButton *RBTousDetails = nullptr, *RBIdentique = nullptr;

  TRapportListeZOK* Rapport() const { return Sortie != nullptr ? Sortie->Rapport() : nullptr; }
  TImprimableAbsences* Imprimable() const { return ImprimableCourant; }
  const std::array<std::int32_t, 3>& Comptes() const { return Nombres.Totaux; }
  bool ModeGrille() const { return Environnement.Grille; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  bool Imprimer(std::int32_t bouton);
  TDetailsListeAbsence& Details() const { return ImprimableCourant->OptionsAbsences().Details; }
  TProprietes& Sac();

  TEnvironnementListeAbsences Environnement;
  TComptesListeAbsences Nombres;
  TModesFiche Modes{"ChoixImp", "Liste", "Grille"};
  std::unique_ptr<TSortieFichesIdentite> Sortie;
  TImprimableAbsences* ImprimableCourant = nullptr;  // owned by the report
  TPossede<TProprietes> ProprietesPropres;
  bool Affiche = false, Ferme = false;
};

}  // namespace brevanor
