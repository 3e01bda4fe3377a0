#include "print/outputs/CibleMailListe.h"

#include <optional>

#include "print/framework/ImpressionBloc.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCibleMailImprimanteListe, TCibleImprimanteMailEmploi)

namespace {

// The sender as the run hands it the messages: they are counted on their way.
struct TEnvoiCompteListe : IEnvoiEmailEmploi {
  IEnvoiEmailEmploi& Envoi;
  std::int32_t Messages = 0;
  explicit TEnvoiCompteListe(IEnvoiEmailEmploi& envoi) : Envoi(envoi) {}
  bool Envoyer(const std::vector<TMessageEmailImp>& messages) override {
    Messages += static_cast<std::int32_t>(messages.size());
    return Envoi.Envoyer(messages);
  }
};

}  // namespace

bool TCibleMailImprimanteListe::Executer() {
  Bilan = {};
  Bilan.Envoye = EnvoyerMessages();
  if (Membre != nullptr) {
    Bilan.SansAdresse = Membre->SansAdresse();
    // The messages are gone: a paper pass with nothing to print or stopped at the printer's
    // confirmation still leaves the report of the sending to be shown.
    try {
      if (OptionsEmailEmploi().Mode != 0) Bilan.Papier = ImprimerCopiesPapier();
    } catch (const EExceptionImpressionAucuneDonnee&) {
      Bilan.Papier = false;
    } catch (const EExceptionImpressionInterruption&) {
      Bilan.Papier = false;
    }
  }
  if (AfficherBilan) AfficherBilan(Bilan);
  return Bilan.Envoye || Bilan.Papier;
}

bool TCibleMailImprimanteListe::EnvoyerMessages() {
  // The header's date and page number when asked, and the sender, given back on every path.
  TOptionsRapport& o = Rapport->Options();
  struct TGardeEnvoi {
    TOptionsRapport& Options;
    IEnvoiEmailEmploi*& Envoi;
    IEnvoiEmailEmploi* EnvoiPropre;
    bool Date, Page;
    ~TGardeEnvoi() {
      Options.EnteteDate = Date, Options.EnteteNumPage = Page;
      Envoi = EnvoiPropre;
    }
  } garde{o, EnvoiEmploi, EnvoiEmploi, o.EnteteDate, o.EnteteNumPage};
  if (EnTeteSansDateNiPage) o.EnteteDate = o.EnteteNumPage = false;
  bool prete = false;
  try {
    prete = Membre == nullptr || Membre->PreparerEnvoi();
  } catch (const EExceptionImpressionAucuneDonnee&) {
    prete = false;
  }
  if (!prete) {
    Rapport->Terminer();
    return false;
  }
  std::optional<TEnvoiCompteListe> compte;
  if (EnvoiEmploi != nullptr) EnvoiEmploi = &compte.emplace(*garde.EnvoiPropre);
  const bool envoye = TCibleImprimanteMailEmploi::Executer();
  if (compte) Bilan.Messages = compte->Messages;
  return envoye;
}

bool TCibleMailImprimanteListe::ImprimerCopiesPapier() {
  struct TGardeCopies {
    IMembreMailListe& Membre;
    ~TGardeCopies() { Membre.ApresCopies(); }
  } garde{*Membre};
  const std::size_t copies = Membre->CopiesPapier();
  if (copies == 0) return false;
  return ImprimerCopiesPapierEmail(*Rapport, Imprimante, copies,
                                   [this](std::size_t k) { Membre->MettreEnPageCopie(k); });
}

bool TCibleMailImprimanteListe::RessourceDePage(std::int32_t page, std::uint32_t& ressource, std::uint8_t& genre,
                                                std::string& nom) {
  return Membre != nullptr && Membre->RessourceDePage(page, ressource, genre, nom);
}

}  // namespace brevanor
