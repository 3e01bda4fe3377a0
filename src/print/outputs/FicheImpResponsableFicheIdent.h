#pragma once
// The guardians' identity print dialog on the kit: two modes, chosen by two radio buttons at
// its top, each with its own saved options: the guardians as a list in the columns the user
// chose (the column organiser over the print settings panel, its transfer of columns and two
// sort levels) and one identity sheet per guardian (one PDF document per guardian when printing
// to PDF files; a saved title never prints on a sheet). Its rules are those of
// print/lists/FichesIdentiteImp.h.
#include <array>
#include <cstdint>
#include <memory>

#include "print/framework/LiaisonColonnesImprimees.h"
#include "print/outputs/FicheImpFicheIdentite.h"

namespace brevanor {

class TBVSkinGroupBox;
class TBVSkinListeParametrable;
class TBVSkinRadioButton;
class TTransfertColonnesSkin;
struct TEtatTriResponsables;

// What the guardians' dialog prints with beside an identity dialog's; the pointers are not owned.
struct TEnvironnementFicheResponsable {
  TEnvironnementFicheIdentite Identite;  // its sources give the guardians (kind 17)
  IServicesColonnesImprimees* Colonnes = nullptr;  // the catalogue and the print sort columns
  std::uint8_t Mode = 0;                           // the catalogue's display mode
  TEtatTriResponsables* Tri = nullptr;  // the guardians' display sort, replaced while the list gathers
};

class TFicheImpResponsableFicheIdent : public TBVSkinFormImpression {
 public:
  explicit TFicheImpResponsableFicheIdent(TEnvironnementFicheResponsable environnement, QWidget* owner = nullptr);
  ~TFicheImpResponsableFicheIdent() override;
  static TFicheImpResponsableFicheIdent* Creer(TEnvironnementFicheResponsable environnement);
  std::string NomClasse() const override { return DeclarationFicheIdentiteResponsable.ClasseDialogue; }

  void FormShow();
  void RBChoixListeClick();
  void RBChoixFicheClick();
  // The panel's button (1 the preview).
  void QRVCLImprimante1ClickButton(std::int32_t bouton);
  void BVSkinFormImpressionClose();

  // The organiser's height in list mode.
  static constexpr int HauteurListe = 170;

  TBVSkinGroupBox* GBChoixImpression = nullptr;
  TBVSkinRadioButton *RBChoixListe = nullptr, *RBChoixFiche = nullptr;
  TBVSkinListeParametrable* Liste = nullptr;
  TBVSkinImprimanteListe* QRVCLImprimante1 = nullptr;

  const TModesFicheResponsable& Modes() const { return ModesImpression; }
  TRapportListeZOK* Rapport() const { return Sortie != nullptr ? Sortie->Rapport() : nullptr; }
  TImprimableFicheRenseignement* Fiches() const { return ImprimableFiches; }
  TImprimableListeResponsable* ListeResponsables() const { return ImprimableListe; }
  // The column manager, present in list mode only.
  TGestionnaireColonnes* Gestionnaire() const { return GestionnaireListe.get(); }
  const std::array<std::int32_t, 3>& Comptes() const { return NombresChoix; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void CreerRapport();
  void LireOptionsMode();
  void AppliquerMode();
  void ChangerMode(std::int32_t mode);
  void LibererGestionnaire();
  void Disposer();
  bool Imprimer(std::int32_t bouton);
  TProprietes& Sac();

  TEnvironnementFicheResponsable Environnement;
  std::unique_ptr<IDonneesFicheRenseignement> DonneesPropres;
  std::unique_ptr<TPersonnesFicheIdentite> Personnes;
  std::array<std::int32_t, 3> NombresChoix{};
  TModesFicheResponsable ModesImpression;
  std::unique_ptr<TSortieFichesIdentite> Sortie;
  TImprimableFicheRenseignement* ImprimableFiches = nullptr;  // owned by the report
  TImprimableListeResponsable* ImprimableListe = nullptr;     // owned by the report
  std::unique_ptr<TListeParametrableOrganisateur> ListeOrganisateur;
  std::unique_ptr<TTransfertColonnesSkin> TransfertColonnes;
  std::unique_ptr<TGestionnaireColonnes> GestionnaireListe;
  std::unique_ptr<TGestionnaireColonnesImp> GestionnairePanneau;
  TPossede<TProprietes> ProprietesPropres;
  bool Affiche = false, Ferme = false;
};

}  // namespace brevanor
