#include "print/outputs/CibleMailElevesParRessource.h"

#include <optional>

#include "print/framework/ImpressionBloc.h"
#include "print/lists/ElevesParRessourceImp.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCibleMailImprimanteElevesParRessource, TCibleImprimanteMailEmploi)

namespace {

// The sender as the run hands it the messages: they are counted on their way.
struct TEnvoiCompteEleves : IEnvoiEmailEmploi {
  IEnvoiEmailEmploi& Envoi;
  std::int32_t Messages = 0;
  explicit TEnvoiCompteEleves(IEnvoiEmailEmploi& envoi) : Envoi(envoi) {}
  bool Envoyer(const std::vector<TMessageEmailImp>& messages) override {
    Messages += static_cast<std::int32_t>(messages.size());
    return Envoi.Envoyer(messages);
  }
};

}  // namespace

TImprimableElevesParRessource* TCibleMailImprimanteElevesParRessource::Eleves() const {
  for (std::int32_t i = 0; i < Rapport->NombreImprimables(); ++i)
    if (auto* eleves = dynamic_cast<TImprimableElevesParRessource*>(Rapport->GetImprimable(i))) return eleves;
  return nullptr;
}

bool TCibleMailImprimanteElevesParRessource::Executer() {
  Bilan = {};
  TImprimableElevesParRessource* eleves = Eleves();
  {
    // The sending, without the header's date and page number, the sender counted.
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
    o.EnteteDate = o.EnteteNumPage = false;
    std::optional<TEnvoiCompteEleves> compte;
    if (EnvoiEmploi != nullptr) EnvoiEmploi = &compte.emplace(*garde.EnvoiPropre);
    Bilan.Envoye = TCibleImprimanteMailEmploi::Executer();
    if (compte) Bilan.Messages = compte->Messages;
  }
  if (eleves != nullptr) {
    Bilan.SansAdresse =
        ProfesseursSansAdresseElevesParRessource(eleves->GetBase(), OptionsEmailEmploi(), eleves->Ressources);
    // The messages are gone: a paper pass with nothing to print or stopped at the printer's
    // confirmation still leaves the report of the sending to be shown.
    try {
      if (OptionsEmailEmploi().Mode != 0) Bilan.Papier = ImprimerCopiesPapier(*eleves);
    } catch (const EExceptionImpressionAucuneDonnee&) {
      Bilan.Papier = false;
    } catch (const EExceptionImpressionInterruption&) {
      Bilan.Papier = false;
    }
  }
  if (AfficherBilan) AfficherBilan(Bilan);
  return Bilan.Envoye || Bilan.Papier;
}

bool TCibleMailImprimanteElevesParRessource::ImprimerCopiesPapier(TImprimableElevesParRessource& eleves) {
  const TOptionsCibleEmailZOK& options = OptionsEmailEmploi();
  const std::vector<TCopiePapierEleves> copies =
      CopiesPapierElevesParRessource(eleves.GetBase(), options, eleves.Ressources);
  if (copies.empty()) return false;
  // The printable's resources and the header's first line given back after the copies.
  TOptionsRapport& o = Rapport->Options();
  struct TGardeCopies {
    TImprimableElevesParRessource& Eleves;
    TOptionsRapport& Options;
    TTableRessourcesImp Ressources;
    std::string Texte;
    bool Etablissement;
    ~TGardeCopies() {
      Eleves.Ressources.Vider();
      Eleves.Ressources.AjouterTable(Ressources);
      Options.TexteEtablissement = Texte;
      Options.EnteteNomEtablissement = Etablissement;
    }
  } garde{eleves, o, {}, o.TexteEtablissement, o.EnteteNomEtablissement};
  garde.Ressources.AjouterTable(eleves.Ressources);
  return ImprimerCopiesPapierEmail(*Rapport, Imprimante, copies.size(), [&](std::size_t k) {
    const TCopiePapierEleves& c = copies[k];
    eleves.Ressources.Vider();
    eleves.Ressources.Ajouter(c.Ressource, c.Genre);
    if (!options.TexteImpression.empty()) {
      o.EnteteNomEtablissement = true;
      o.TexteEtablissement = LigneAttentionCopiePapier(eleves.GetBase(), c.Professeur);
    }
    Rapport->Calculer();
  });
}

bool TCibleMailImprimanteElevesParRessource::RessourceDePage(std::int32_t page, std::uint32_t& ressource,
                                                             std::uint8_t& genre, std::string& nom) {
  TImprimableElevesParRessource* eleves = Eleves();
  if (eleves == nullptr || !eleves->RessourceDePage(page, ressource, genre)) return false;
  nom = eleves->NomRessource(ressource, genre);
  return true;
}

}  // namespace brevanor
