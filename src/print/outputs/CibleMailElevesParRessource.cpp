/*
 * Finds the student list among the report's printables, has it laid out once per paper copy, and
 * tells the mail run which resource a page shows. CopiesPapier works out the copies and saves the
 * list's resources and two header options, MettreEnPageCopie overwrites them for one copy, and
 * ApresCopies puts them back. The three must run in that order, as they share the saved state.
 */
#include "print/outputs/CibleMailElevesParRessource.h"

#include "print/lists/ElevesParRessourceImp.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TCibleMailImprimanteElevesParRessource, TCibleMailImprimanteListe)

TImprimableElevesParRessource* TCibleMailImprimanteElevesParRessource::Eleves() const {
  for (std::int32_t i = 0; i < Rapport->NombreImprimables(); ++i)
    if (auto* eleves = dynamic_cast<TImprimableElevesParRessource*>(Rapport->GetImprimable(i))) return eleves;
  return nullptr;
}

std::vector<std::string> TCibleMailImprimanteElevesParRessource::SansAdresse() {
  TImprimableElevesParRessource* eleves = Eleves();
  if (eleves == nullptr) return {};
  return ProfesseursSansAdresseElevesParRessource(eleves->GetBase(), OptionsEmailEmploi(), eleves->Ressources);
}

std::size_t TCibleMailImprimanteElevesParRessource::CopiesPapier() {
  TImprimableElevesParRessource* eleves = Eleves();
  if (eleves == nullptr) return 0;
  // Copies is kept because MettreEnPageCopie receives only an index into it.
  Copies = CopiesPapierElevesParRessource(eleves->GetBase(), OptionsEmailEmploi(), eleves->Ressources);
  if (Copies.empty()) return 0;
  // The printable's resources and the header's first line are given back after the copies.
  const TOptionsRapport& o = Rapport->Options();
  RessourcesRun.Vider();
  RessourcesRun.AjouterTable(eleves->Ressources);
  TexteEtablissement = o.TexteEtablissement;
  EnteteNomEtablissement = o.EnteteNomEtablissement;
  // Set once the state is saved; the early returns above leave it false, so ApresCopies restores
  // nothing then.
  CopiesEnCours = true;
  return Copies.size();
}

void TCibleMailImprimanteElevesParRessource::MettreEnPageCopie(std::size_t k) {
  TImprimableElevesParRessource* eleves = Eleves();
  if (eleves == nullptr || k >= Copies.size()) return;
  const TCopiePapierEleves& c = Copies[k];
  TOptionsRapport& o = Rapport->Options();
  eleves->Ressources.Vider();
  eleves->Ressources.Ajouter(c.Ressource, c.Genre);
  // Without a paper text the header stays as the run had it, and only the resource changes.
  if (!OptionsEmailEmploi().TexteImpression.empty()) {
    o.EnteteNomEtablissement = true;
    o.TexteEtablissement = LigneAttentionCopiePapier(eleves->GetBase(), c.Professeur);
  }
  Rapport->Calculer();
}

void TCibleMailImprimanteElevesParRessource::ApresCopies() {
  Copies.clear();
  // ApresCopies also runs when there was no copy; restoring then would overwrite the list with
  // stale or empty saved values.
  if (!CopiesEnCours) return;
  CopiesEnCours = false;
  TOptionsRapport& o = Rapport->Options();
  if (TImprimableElevesParRessource* eleves = Eleves()) {
    eleves->Ressources.Vider();
    eleves->Ressources.AjouterTable(RessourcesRun);
  }
  o.TexteEtablissement = TexteEtablissement;
  o.EnteteNomEtablissement = EnteteNomEtablissement;
}

bool TCibleMailImprimanteElevesParRessource::RessourceDePage(std::int32_t page, std::uint32_t& ressource,
                                                             std::uint8_t& genre, std::string& nom) {
  TImprimableElevesParRessource* eleves = Eleves();
  // The outputs count only when true is returned.
  if (eleves == nullptr || !eleves->RessourceDePage(page, ressource, genre)) return false;
  nom = eleves->NomRessource(ressource, genre);
  return true;
}

}  // namespace brevanor
