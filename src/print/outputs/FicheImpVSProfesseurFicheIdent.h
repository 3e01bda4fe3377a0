#pragma once
// The teacher identity and service sheet dialog on the kit: the service statement of each
// teacher of the data choice, one teacher per page (one PDF document per teacher when printing
// to PDF files), its thirteen options in the contents box. With a sender, the e-mail target
// mails each teacher his own statement ("Vos états de services"), the teachers without an
// address getting a paper sheet in mail mode 1. Its rules are those of
// print/lists/EtatServicesImp.h.
#include <functional>
#include <memory>
#include <string>

#include "print/lists/EtatServicesImp.h"
#include "print/outputs/CibleMailListe.h"
#include "print/outputs/FicheImpRessourceListe.h"

namespace brevanor {

class TFrameEnTeteEmail;

// What the dialog prints with; the pointers are not owned.
struct TEnvironnementFicheVS {
  TNetBase* Base = nullptr;
  ISourcesRessourcesImp* Sources = nullptr;        // the teachers of the data choices
  IServicesColonnesImprimees* Colonnes = nullptr;  // the catalogue of the print settings panel
  std::uint8_t Mode = 0;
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

 protected:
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

  TEnvironnementFicheVS Environnement;
  TContenuEtatServicesImp* Contenu;                 // owned by the base dialog
  TCibleMailImprimanteListe* Email = nullptr;       // owned by the panel
  std::unique_ptr<TAdressesEmailEmploiBase> AdressesEmail;
  std::int32_t ChoixRun = 2;
  // The rows the e-mail target lays out, and the run's own given back after it.
  std::vector<TLigneListeRessource> LignesEmail;
  const std::vector<TLigneListeRessource>* LignesRun = nullptr;
};

}  // namespace brevanor
