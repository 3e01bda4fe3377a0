// The facade's resource changes of courses: the resource orders run with their announcements.
#include <set>
#include <vector>

#include "model/EmploiDuTemps.h"
#include "model/OrdresRessourcesCours.h"
#include "model/RelationCoursRessource.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Publieur.h"

namespace brevanor {

namespace {
// The refusal set of an order that failed as a whole.
constexpr TypeEnsembleRaisonsRefus edtRessourcesEchec = TypeEnsembleRaisonsRefus{1} << RaisonEchecOrdre;

// The resource change, run once: its success; its refusals in refus (the default refusal
// when it failed).
bool edtRessourcesExecuter(TEmploiDuTemps& edt, std::span<const std::uint32_t> cours, std::uint8_t genre,
                           const std::vector<std::uint32_t>& retirer, const std::vector<std::uint32_t>& ajouter,
                           const TypeDomaineHebdomadaire& domaine, std::uint8_t options, TypeRefusMultiple& refus) {
  auto* ordre = Creer<TOrdreModifierRessourcesCours>(edt.Contexte(), edt.NumeroDeBase(),
                                                     std::vector<std::uint32_t>(cours.begin(), cours.end()), genre,
                                                     retirer, ajouter, domaine, options);
  refus = TEmploiDuTemps::RefusParDefaut();
  const bool succes = edt.ExecuterAnnonce(ordre, cours, ES_AvantModification, ES_ApresModification, [&](bool ok) {
    if (ok) refus = ordre->Refus;
  });
  if (succes) {
    edt.NotifierRessources(genre, retirer);
    edt.NotifierRessources(genre, ajouter);
  }
  return succes;
}
}  // namespace

TypeRefusMultiple ModifierRessourcesCours(TEmploiDuTemps& edt, std::span<const std::uint32_t> cours, std::uint8_t genre,
                                          const std::vector<std::uint32_t>& retirer,
                                          const std::vector<std::uint32_t>& ajouter,
                                          const TypeDomaineHebdomadaire& domaine, std::uint8_t options) {
  TypeRefusMultiple refus;
  (void)edtRessourcesExecuter(edt, cours, genre, retirer, ajouter, domaine, options, refus);  // refus tells
  return refus;
}

TypeEnsembleRaisonsRefus ModifierRessourcesUnCours(TEmploiDuTemps& edt, std::uint32_t cours, std::uint8_t genre,
                                                   const std::vector<std::uint32_t>& retirer,
                                                   const std::vector<std::uint32_t>& ajouter,
                                                   const TypeDomaineHebdomadaire& domaine, std::uint8_t options) {
  TypeRefusMultiple refus;
  const std::uint32_t liste[] = {cours};
  if (!edtRessourcesExecuter(edt, liste, genre, retirer, ajouter, domaine, options, refus)) return edtRessourcesEchec;
  return TEmploiDuTemps::EnsembleRaisons(refus);
}

bool TEmploiDuTemps::ModifierRessourcesCours(const std::vector<std::uint32_t>& cours, std::uint8_t genre,
                                             const std::vector<std::uint32_t>& retirer,
                                             const std::vector<std::uint32_t>& ajouter,
                                             const TypeDomaineHebdomadaire& semaines, TypeRefusMultiple& refus) {
  return edtRessourcesExecuter(*this, cours, genre, retirer, ajouter, semaines, 0, refus);
}

TypeEnsembleRaisonsRefus SetDomaineRelationCoursRessource(TEmploiDuTemps& edt, std::uint32_t relation,
                                                          const TypeDomaineHebdomadaire& domaine,
                                                          const std::vector<std::uint32_t>& ressources,
                                                          std::uint8_t options,
                                                          std::vector<std::uint32_t>* coursTouches) {
  auto* ordre = Creer<TOrdreSetDomaineRelationCoursRessource>(edt.Contexte(), edt.NumeroDeBase(), relation, domaine,
                                                              ressources, options);
  const std::uint32_t cours[] = {TRelationCoursRessource::GetNumeroCours(edt.NetBase(), relation)};
  TypeEnsembleRaisonsRefus resultat = edtRessourcesEchec;
  (void)edt.ExecuterAnnonce(ordre, cours, ES_AvantModification, ES_ApresModification, [&](bool succes) {
    if (!succes) return;  // the result tells
    resultat = ordre->Resultat;
    if (coursTouches != nullptr) *coursTouches = ordre->CoursTouches;
  });
  return resultat;
}

TypeEnsembleRaisonsRefus ModifierMatiereProfDansCours(TEmploiDuTemps& edt, std::uint32_t cours,
                                                      std::uint32_t professeur, std::uint32_t matiere) {
  auto* ordre = Creer<TOrdreModifierMatiereProfDansCours>(edt.Contexte(), edt.NumeroDeBase(), cours, professeur, matiere);
  const std::uint32_t liste[] = {cours};
  TypeEnsembleRaisonsRefus resultat = edtRessourcesEchec;
  (void)edt.ExecuterAnnonce(ordre, liste, ES_AvantModification, ES_ApresModification, [&](bool succes) {
    if (succes) resultat = ordre->Resultat;  // the result tells
  });
  return resultat;
}

bool AppliquerSubstitutionRessources(TEmploiDuTemps& edt, const TSubstitutionRessources& substitution) {
  std::set<std::uint32_t> touches;
  for (const auto& [relation, salles] : substitution.ParRelation)
    if (const std::uint32_t c = TRelationCoursRessource::GetNumeroCours(edt.NetBase(), relation); c != 0)
      touches.insert(c);
  const std::vector<std::uint32_t> cours(touches.begin(), touches.end());
  return edt.ExecuterAnnonce(Creer<TOrdreAppliquerSubstitutionRessources>(edt.Contexte(), edt.NumeroDeBase(), substitution),
                             cours, ES_AvantModification, ES_ApresModification);
}

}  // namespace brevanor
