#pragma once
// The print dialog of the absences with their courses not held on the kit: the print settings
// panel filling the dialog, its column transfer lists over the print's own column catalogue,
// landscape, and the run over the display of courses not held. Its rules are those of
// print/daily/AbsencesCoursNonAssuresImp.h.
#include <memory>

#include "print/daily/AbsencesCoursNonAssuresImp.h"
#include "print/outputs/FicheImpFicheIdentite.h"

namespace brevanor {

class TTransfertColonnesSkin;
class TGestionnaireColonnesImp;

// What the dialog prints with; the pointers are not owned.
struct TEnvironnementAbsencesCoursNonAssures {
  TEnvironnementImpressionListes Impression;
  const IAffichageCoursNonAssuresImp* Affichage = nullptr;  // the display (none: nothing to print)
  bool GestionSites = false;  // the establishment manages sites
  bool VoirMotifs = true;     // the session's right to see the absence reasons
  TJeuxCouleurs Couleurs;     // the application's first colour set
  std::shared_ptr<void> Proprietaire;  // what the pointers point to, kept with the dialog
};

class TFicheImpAbsencesCoursNonAssures : public TBVSkinFormImpression {
 public:
  explicit TFicheImpAbsencesCoursNonAssures(TEnvironnementAbsencesCoursNonAssures environnement,
                                            QWidget* owner = nullptr);
  ~TFicheImpAbsencesCoursNonAssures() override;
  static TFicheImpAbsencesCoursNonAssures* Creer(TEnvironnementAbsencesCoursNonAssures environnement);
  std::string NomClasse() const override { return ClasseFicheImpAbsencesCoursNonAssures; }

  void FormShow();
  void QRVCLImprimante1ClickButton(std::int32_t bouton);
  void BVSkinFormImpressionClose();

  TBVSkinImprimanteListe* QRVCLImprimante1 = nullptr;
  TRapportOldListeZOK* Rapport() const { return RapportColonnes; }
  TImprimableAbsencesCoursNonAssures* Imprimable() const { return ImprimableCourant; }
  TCatalogueColonnesImp& Catalogue() { return Colonnes; }
  TTransfertColonnesSkin* Transfert() const { return TransfertColonnes.get(); }
  TGestionnaireCatalogueColonnes* Gestionnaire() const { return GestionnaireColonnes.get(); }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  bool Imprimer(std::int32_t bouton);
  TProprietes& Sac();

  TEnvironnementAbsencesCoursNonAssures Environnement;
  TCatalogueColonnesImp Colonnes{CatalogueAbsencesCoursNonAssures};
  std::unique_ptr<TSortieFichesIdentite> Sortie;
  TRapportOldListeZOK* RapportColonnes = nullptr;                // owned by Sortie
  TImprimableAbsencesCoursNonAssures* ImprimableCourant = nullptr;  // owned by the report
  std::unique_ptr<TTransfertColonnesSkin> TransfertColonnes;
  std::unique_ptr<TGestionnaireCatalogueColonnes> GestionnaireColonnes;
  std::unique_ptr<TGestionnaireColonnesImp> GestionnairePanneau;
  TPossede<TProprietes> ProprietesPropres;
  bool Affiche = false, Ferme = false;
};

}  // namespace brevanor
