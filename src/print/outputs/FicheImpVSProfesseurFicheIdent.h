#pragma once
// The teacher identity and service sheet dialog on the kit: three documents chosen by three
// radio buttons at its top, each with its own report and saved options, the last choice
// reopened. The list of the teachers of the data choice in the columns the user chose (the
// column organiser over the print settings panel with its transfer of columns), their contact
// sheets, and the service statement of each teacher, one teacher per page (one PDF document per
// teacher or sheet when printing to PDF files), its thirteen options in the contents box. With
// a sender, the e-mail target mails each teacher his own statement ("Vos états de services"),
// the teachers without an address getting a paper sheet in mail mode 1. Its rules are those of
// print/lists/ListeProfesseursVSImp.h and print/lists/EtatServicesImp.h.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "print/lists/EtatServicesImp.h"
#include "print/lists/FicheRenseignementImp.h"
#include "print/lists/ListeProfesseursImp.h"
#include "print/lists/ListeProfesseursVSImp.h"
#include "print/outputs/CibleMailListe.h"
#include "print/outputs/FicheImpRessourceListe.h"

namespace brevanor {

class TBVSkinGroupBox;
class TBVSkinRadioButton;
class TFrameEnTeteEmail;

// What the dialog prints with; the pointers are not owned.
struct TEnvironnementFicheVS {
  TNetBase* Base = nullptr;
  ISourcesRessourcesImp* Sources = nullptr;        // the teachers of the data choices
  IServicesColonnesImprimees* Colonnes = nullptr;  // the catalogue of the print settings panel
  std::uint8_t Mode = 0;
  // The headings the teachers' display shows over its list (its family set's name), which the
  // list's organiser takes over the catalogue's titles.
  TEnTetesListeProfesseurs EnTetesAffichage;
  TOptionsEnseignementProfesseur Enseignement;     // what the teaching service is computed with
  IFenetreEnseignementImp* Fenetre = nullptr;      // the teaching window, marked while printing
  IEnvoiEmailEmploi* Envoi = nullptr;              // none: no e-mail target
  // The recipients dialog; none: the kit's.
  std::function<bool(TOptionsCibleEmailZOK&)> ChoisirDestinataires;
  std::function<void(const TBilanEmailCours&)> AfficherBilan;  // none: the kit's message
  std::string DossierPiecesJointes;                // none: the temporary files' folder
  std::shared_ptr<void> Proprietaire;              // what the pointers point to, kept with the dialog
};

// The e-mail texts of the statement: the teacher's own and the other recipients', tag 1 (the
// teacher's name) in the latter; teachers and others offered, the teachers chosen.
void TextesEmailEtatServices(TOptionsCibleEmailZOK& options);

class TFicheImpVSProfesseurFicheIdent : public TFicheImpRessourceListe, private IMembreMailListe {
 public:
  explicit TFicheImpVSProfesseurFicheIdent(TEnvironnementFicheVS environnement, QWidget* owner = nullptr);
  ~TFicheImpVSProfesseurFicheIdent() override;
  static TFicheImpVSProfesseurFicheIdent* Creer(TEnvironnementFicheVS environnement);

  TContenuEtatServicesImp& Etat() const { return *Contenu; }
  TCibleMailImprimanteListe* CibleEmail() const { return Email; }
  TFrameEnTeteEmail* EnTeteEmail = nullptr;

  // The choice of document: the old choice's options written, the new choice's report made and
  // its options read, the panel and the controls of the new choice shown.
  void RBChoiximpClick();
  TBVSkinGroupBox* GBChoixImpression = nullptr;
  TBVSkinRadioButton *RBChoixListe = nullptr, *RBChoixFiche = nullptr, *RBChoixFicheVS = nullptr;
  std::int32_t ChoixImpression() const { return Choix.Choix; }
  // The report of the list or of the contact sheets (none for the statement), its printables,
  // and the column manager, present for the list only.
  TRapportListeZOK* RapportChoix() const { return RapportAutre.get(); }
  TImprimableListeProfVS* ListeProfesseurs() const { return ImprimableListe; }
  TImprimableFicheRenseignement* Fiches() const { return ImprimableFiches; }
  TGestionnaireColonnes* Gestionnaire() const { return GestionnaireListe.get(); }
  // The height of the choice's group above the panel.
  static constexpr int HauteurChoix = 44;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void SortiePreparee() override;
  bool Imprimer(std::int32_t bouton) override;
  void OptionsEcrites(TProprietes& sac) override;

 private:
  TFicheImpVSProfesseurFicheIdent(TEnvironnementFicheVS&& environnement, std::unique_ptr<TContenuEtatServicesImp>&& contenu,
                                  QWidget* owner);
  TFicheImpVSProfesseurFicheIdent(TEnvironnementFicheVS&& environnement, TContenuEtatServicesImp* brut,
                                  std::unique_ptr<TContenuEtatServicesImp>&& contenu, QWidget* owner);
  // The e-mail target's member: the rows of the messages and of the paper part.
  bool RessourceDePage(std::int32_t page, std::uint32_t& ressource, std::uint8_t& genre, std::string& nom) override;
  bool PreparerEnvoi() override;
  std::size_t CopiesPapier() override;
  void MettreEnPageCopie(std::size_t copie) override;
  void ApresCopies() override;
  std::vector<std::string> SansAdresse() override;
  void Disposer(std::vector<TLigneListeRessource> lignes);
  // The choices: shown once after the panel; the statement's report bound to the panel again
  // with a new e-mail target; the list's or the sheets' report made; the panel set for the
  // choice; before closing, the statement's report bound again so that its options are written.
  void FormShow();
  void LierRapportEtat();
  void CreerRapportChoix();
  // ouverture: the statement's options as the dialog read them.
  void ChangerChoix(std::int32_t choix, bool ouverture);
  void OptionsEcritesEtat(TProprietes& sac);
  void AdapterPanneau();
  void LibererGestionnaire();
  void PreparerFermeture();
  void DisposerChoix();
  bool ImprimerChoix(std::int32_t bouton);

  TEnvironnementFicheVS Environnement;
  TContenuEtatServicesImp* Contenu;                 // owned by the base dialog
  TCibleMailImprimanteListe* Email = nullptr;       // owned by the panel
  std::unique_ptr<TAdressesEmailEmploiBase> AdressesEmail;
  std::int32_t ChoixRun = 2;
  // The rows the e-mail target lays out, and the run's own given back after it.
  std::vector<TLigneListeRessource> LignesEmail;
  const std::vector<TLigneListeRessource>* LignesRun = nullptr;
  // The choices: the current one, the nodes of the list and the sheets kept until the bag is
  // written, the statement's options while another choice is shown.
  TChoixFicheVS Choix;
  TPossede<TProprietes> Noeuds, SacEtat;
  std::int32_t ChoixFerme = TChoixFicheVS::ChoixEtat;
  bool ChoixPrets = false, Fermeture = false;
  std::unique_ptr<IDonneesFicheRenseignement> Donnees;
  TPossede<TRapportListeZOK> RapportAutre;
  TImprimableListeProfVS* ImprimableListe = nullptr;          // owned by RapportAutre
  TImprimableFicheRenseignement* ImprimableFiches = nullptr;  // owned by RapportAutre
  std::unique_ptr<TListeParametrableOrganisateur> Organisateur;
  std::unique_ptr<TGestionnaireColonnes> GestionnaireListe;
  std::unique_ptr<TGestionnaireColonnesImp> GestionnairePanneau;
  IGestionnaireColonnesImp* GestionnaireEtat = nullptr;  // the statement's, given back
  std::function<std::string(const std::string&)> TitresEtat;  // the organiser's, given back
  std::map<std::string, std::unique_ptr<TImageQtImp>, std::less<>> ImagesChoix;
};

}  // namespace brevanor
