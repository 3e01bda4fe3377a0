#include "print/outputs/FicheImpVSProfesseurFicheIdent.h"

#include <algorithm>
#include <stdexcept>

#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "print/framework/ImpressionRapport.h"
#include "print/framework/PanneauReglagesImpression.h"
#include "print/outputs/DestinatairesEmailForme.h"
#include "print/outputs/EnTeteEmailForme.h"
#include "print/outputs/ImpressionDialoguesListes.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/windows/FenetresArrondies.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

void TextesEmailEtatServices(TOptionsCibleEmailZOK& options) {
  options.SetProposes(BitDestinataire(destProfesseurs) | BitDestinataire(destAutres));
  options.SetDestinataires(BitDestinataire(destProfesseurs));
  options.SetTextes(destProfesseurs, "Vos états de services", "Veuillez trouver vos états de services",
                    "Vos états de services");
  const std::string balise = TexteBaliseImp(baliseNomProfesseur);
  const std::string objet = "Etats de services de " + balise;
  options.SetTextes(destAutres, objet, "Veuillez trouver les états de services de " + balise, objet);
}

namespace {
TEnvironnementFicheVS&& fvsAvecColonnes(TEnvironnementFicheVS&& e) {
  if (e.Colonnes == nullptr) throw std::invalid_argument("TFicheImpVSProfesseurFicheIdent: no printed columns");
  return std::move(e);
}
}  // namespace

TFicheImpVSProfesseurFicheIdent::TFicheImpVSProfesseurFicheIdent(TEnvironnementFicheVS environnement, QWidget* owner)
    : TFicheImpVSProfesseurFicheIdent(std::move(environnement),
                                      std::make_unique<TContenuEtatServicesImp>(environnement.Base, environnement.Sources,
                                                                                environnement.Enseignement,
                                                                                environnement.Fenetre),
                                      owner) {}

TFicheImpVSProfesseurFicheIdent::TFicheImpVSProfesseurFicheIdent(TEnvironnementFicheVS&& environnement,
                                                                 std::unique_ptr<TContenuEtatServicesImp>&& contenu,
                                                                 QWidget* owner)
    : TFicheImpVSProfesseurFicheIdent(std::move(environnement), contenu.get(), std::move(contenu), owner) {}

TFicheImpVSProfesseurFicheIdent::TFicheImpVSProfesseurFicheIdent(TEnvironnementFicheVS&& environnement,
                                                                 TContenuEtatServicesImp* brut,
                                                                 std::unique_ptr<TContenuEtatServicesImp>&& contenu,
                                                                 QWidget* owner)
    : TFicheImpRessourceListe(DeclarationEtatServices, std::move(contenu), *fvsAvecColonnes(std::move(environnement)).Colonnes,
                              environnement.Mode, environnement.Base, owner),
      Environnement(std::move(environnement)), Contenu(brut) {}

// The options are written while this dialog still answers for its own.
TFicheImpVSProfesseurFicheIdent::~TFicheImpVSProfesseurFicheIdent() { BVSkinFormImpressionClose(); }

TFicheImpVSProfesseurFicheIdent* TFicheImpVSProfesseurFicheIdent::Creer(TEnvironnementFicheVS environnement) {
  EnregistrerConstructeurFenetreArrondie(DeclarationEtatServices.ClasseDialogue, &TFicheImpStructureListe::Concevoir);
  return CreerFenetreArrondie<TFicheImpVSProfesseurFicheIdent>(std::move(environnement));
}

void TFicheImpVSProfesseurFicheIdent::SortiePreparee() {
  TFicheImpRessourceListe::SortiePreparee();
  TImpressionDialogueListeZOK* z = SortieZOK();
  if (z == nullptr || Environnement.Envoi == nullptr) return;
  // The e-mail target over the printer's options, its texts before the saved options are read.
  TBVSkinImprimanteListe& panneau = z->Forme();
  TPanneauReglagesImpression& modele = panneau.Modele();
  auto email = CreerPossede<TCibleMailImprimanteListe>(&z->RapportListe(), z->Services().Imprimante);
  Email = email.get();
  Email->Membre = this;
  Email->EnvoiEmploi = Environnement.Envoi;
  AdressesEmail = std::make_unique<TAdressesEmailEmploiBase>(Environnement.Base);
  TOptionsCibleEmail* options = &Email->GetOptionsEmail();
  z->RapportListe().AssocierImprimanteListe(modele, std::move(email), options);
  if (TCibleRapport* i = modele.Cibles.GetCible(CibleImpImprimante)) Email->SetOptionsImprimante(*i);
  TextesEmailEtatServices(Email->OptionsEmailEmploi());
  // The e-mail header: the teacher's name for the other recipients.
  EnTeteEmail = new TFrameEnTeteEmail();
  EnTeteEmail->setObjectName(QStringLiteral("FrameEnTeteEmail"));
  EnTeteEmail->Modele.Balises = {0, 0, 0, static_cast<std::uint8_t>(1u << baliseNomProfesseur)};
  EnTeteEmail->Modele.SetOptionsEmail(&Email->OptionsEmailEmploi());
  if (TProprietes* sac = SacOptions()) EnTeteEmail->Modele.LireProprietes(*sac);
  EnTeteEmail->Initialiser();
  panneau.PlacerDansParametresEmail(EnTeteEmail);
}

bool TFicheImpVSProfesseurFicheIdent::Imprimer(std::int32_t bouton) {
  TImpressionDialogueListeZOK* z = SortieZOK();
  if (z == nullptr) return false;
  TPanneauReglagesImpression& panneau = z->Forme().Modele();
  TRapportOldListeZOK& rapport = z->RapportListe();
  ChoixRun = panneau.ChoixDonnees();
  if (Email == nullptr || panneau.NumeroCible() != CibleImpEmail) return TFicheImpRessourceListe::Imprimer(bouton);
  // The recipients asked before the run; the confirmation forgotten on every path.
  struct TGarde {
    TRapportOldListeZOK& Rapport;
    std::vector<TLigneListeRessource>& Lignes;
    ~TGarde() {
      Rapport.SetDialogueConfirmation({});
      Lignes.clear();
    }
  } garde{rapport, LignesEmail};
  TOptionsCibleEmailZOK& o = Email->OptionsEmailEmploi();
  Email->Adresses = AdressesEmail.get();
  Email->Dossier = Environnement.DossierPiecesJointes;
  Email->Imprimante = panneau.Cibles.GetCible(CibleImpImprimante);
  Email->AfficherBilan = Environnement.AfficherBilan ? Environnement.AfficherBilan : [this](const TBilanEmailCours& b) {
    (void)AfficherMessageSkin(false, TexteBilanEmail(b), "", 0, MDBOk, this, 0, 0, 0, true);
  };
  rapport.SetDialogueConfirmation([this, &o] {
    if (Environnement.ChoisirDestinataires) return Environnement.ChoisirDestinataires(o);
    TModeleDestinatairesEmail destinataires(o, true, true);
    return ExecuterDestinatairesEmail(destinataires, this);
  });
  return TFicheImpRessourceListe::Imprimer(bouton);
}

void TFicheImpVSProfesseurFicheIdent::OptionsEcrites(TProprietes& sac) {
  TFicheImpRessourceListe::OptionsEcrites(sac);
  if (EnTeteEmail != nullptr && EnTeteEmail->Modele.Options() != nullptr) EnTeteEmail->Modele.EcrireProprietes(sac);
}

// ---- The e-mail target's member

void TFicheImpVSProfesseurFicheIdent::Disposer(std::vector<TLigneListeRessource> lignes) {
  TImprimableEtatServices* imprimable = Contenu->ImprimableEtat();
  TRapportOldListeZOK* rapport = Contenu->RapportEtat();
  if (imprimable == nullptr || rapport == nullptr) return;
  if (LignesRun == nullptr) LignesRun = imprimable->LignesRun();
  LignesEmail = std::move(lignes);
  imprimable->SetLignes(&LignesEmail);
  // None: the no-data exception, which the target takes as nothing to send or print.
  (void)rapport->SetNombreLignes(static_cast<std::int32_t>(LignesEmail.size()));
}

bool TFicheImpVSProfesseurFicheIdent::PreparerEnvoi() {
  Disposer(Contenu->Lignes(ChoixRun, 0, &Email->OptionsEmailEmploi()));
  return !LignesEmail.empty();
}

std::size_t TFicheImpVSProfesseurFicheIdent::CopiesPapier() { return 1; }

void TFicheImpVSProfesseurFicheIdent::MettreEnPageCopie(std::size_t) {
  Disposer(Contenu->Lignes(ChoixRun, 1, &Email->OptionsEmailEmploi()));
  Contenu->RapportEtat()->Calculer();
}

void TFicheImpVSProfesseurFicheIdent::ApresCopies() {
  if (TImprimableEtatServices* imprimable = Contenu->ImprimableEtat(); imprimable != nullptr && LignesRun != nullptr)
    imprimable->SetLignes(LignesRun);
  LignesRun = nullptr;
}

std::vector<std::string> TFicheImpVSProfesseurFicheIdent::SansAdresse() {
  std::vector<std::string> noms;
  if (Email == nullptr || (Email->OptionsEmailEmploi().Destinataires() & BitDestinataire(destAutres)) != 0) return noms;
  const std::vector<std::uint32_t> tous = Contenu->Professeurs(ChoixRun);
  const std::vector<std::uint32_t> avec = ProfesseursFicheVS(Environnement.Base, tous, 0, &Email->OptionsEmailEmploi());
  for (std::uint32_t p : tous)
    if (std::find(avec.begin(), avec.end(), p) == avec.end())
      noms.push_back(TAccesProfesseurs::GetNomFormate(Environnement.Base, p, 2));
  return noms;
}

bool TFicheImpVSProfesseurFicheIdent::RessourceDePage(std::int32_t page, std::uint32_t& ressource, std::uint8_t& genre,
                                                      std::string& nom) {
  TImprimableEtatServices* imprimable = Contenu->ImprimableEtat();
  if (imprimable == nullptr) return false;
  const std::optional<TRessourceImp> r = imprimable->RessourceDeLaPage(page);
  if (!r) return false;
  ressource = r->first;
  genre = r->second;
  nom = TAccesProfesseurs::GetNomFormate(Environnement.Base, ressource, 2);
  return true;
}

}  // namespace brevanor
