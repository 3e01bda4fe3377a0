/*
 * Gives a list report its printer and PDF targets, its wait box and its preview window, from
 * settings filled in on the services object beforehand. Each target applies those settings in
 * Construire, after the inherited construction. The PDF target also writes its folder back in
 * AvantDestruction, so successive runs pass the folder on through the common options, which are
 * not owned and must outlive the target.
 */
#include "print/outputs/RapportListeZOK.h"

#include <filesystem>

#include "netbase/NetBaseZoK.h"
#include "print/outputs/FicheApercu.h"
#include "print/outputs/ServicesImpression.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCibleRapportImprimanteZOK, TCibleRapportImprimante)
BV_DEFINIR_CLASSE(TCibleRapportPDFZOK, TCibleRapportPDF)

TPreferencesImpression PreferencesImpressionDe(const TypeInfosBase* infos) {
  if (infos == nullptr) return {};
  return {infos->AlerteImpression() != 0, infos->LimiteAlerteImpression()};
}

void TCibleRapportImprimanteZOK::Construire() {
  TCibleRapportImprimante::Construire();
  // Set after the inherited construction, so that the preferences have the last word over whatever
  // it puts in the options.
  Options->DemanderConfirmation = Preferences.Alerte;
  Options->SeuilConfirmation = Preferences.Limite;
  // A Confirmer given before construction is kept, the Yes/No box being only the fallback. Any
  // result other than mrYes counts as a refusal.
  if (!Confirmer)
    Confirmer = [](const std::string& texte, const std::string& titre) {
      return AfficherMessage(true, texte, titre, 0, MDBYes | MDBNo) == mrYes;
    };
}

void TCibleRapportPDFZOK::Construire() {
  TCibleRapportPDF::Construire();
  if (Communes != nullptr)
    OptionsPDF().Dossier = Communes->RepertoirePDF.empty() ? Communes->DossierParDefaut() : Communes->RepertoirePDF;
}

void TCibleRapportPDFZOK::AvantDestruction() {
  // The last folder used becomes the next run's; a folder that is not absolute is not kept.
  if (Communes != nullptr && Options && std::filesystem::path(OptionsPDF().Dossier).is_absolute())
    Communes->RepertoirePDF = OptionsPDF().Dossier;
  TCibleRapportPDF::AvantDestruction();
}

TServicesRapportListeZOK::~TServicesRapportListeZOK() { FermerPatience(); }

TPossede<TCibleRapport> TServicesRapportListeZOK::CreerCibleImprimante(TRapport& rapport) {
  return CreerPossede<TCibleRapportImprimanteZOK>(&rapport, Imprimante, Preferences);
}

TPossede<TCibleRapport> TServicesRapportListeZOK::CreerCiblePDF(TRapport& rapport) {
  auto cible = CreerPossede<TCibleRapportPDFZOK>(&rapport, Communes, Peripherique);
  // The target keeps a pointer to these services for its parameters, so they must outlive it.
  // Without common options there is no folder to offer and the link is not made.
  if (Communes != nullptr) cible->Parametres = this;
  cible->Dialogue = DialoguePDF;
  return cible;
}

std::string TServicesRapportListeZOK::DossierPDFParDefaut() const {
  return Communes != nullptr ? Communes->DossierParDefaut() : std::string();
}

IProgressionImpression* TServicesRapportListeZOK::OuvrirPatience(const std::string& texte, std::uint32_t options) {
  return Patience.Ouvrir(Proprietaire, Skin, options, texte);
}

void TServicesRapportListeZOK::FermerPatience() { Patience.Fermer(); }

bool TServicesRapportListeZOK::Apercu(TRapport& rapport, std::uint8_t cible, const std::function<bool()>& confirmation) {
  auto fiche = std::make_unique<TFicheApercuImp>(Proprietaire);
  fiche->Modele.NumeroCible = cible;
  fiche->DialogueJoint = confirmation;
  fiche->SetRapport(&rapport);
  fiche->Preparer();
  // MontrerApercu, when set, replaces the window's own modal loop. Either way only mrOk answers
  // true, and the window is destroyed on return, so nothing may keep a reference to it.
  const int resultat = MontrerApercu ? MontrerApercu(*fiche) : fiche->Executer();
  return resultat == mrOk;
}

void TServicesRapportListeZOK::ActualiserCopies(std::int32_t copies) {
  if (SurCopies) SurCopies(copies);
}

}  // namespace brevanor
