// The facade's resource changes of courses: the resource orders run with their announcements.
#include <array>
#include <memory>
#include <set>
#include <vector>

#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresRessourcesCours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Publieur.h"
#include "netbase/ReserveOrdres.h"

namespace brevanor {

namespace {
// The refusal set of an order that failed as a whole.
constexpr TypeEnsembleRaisonsRefus edtRessourcesEchec = TypeEnsembleRaisonsRefus{1} << RaisonEchecOrdre;

// The resource change, run once: its success; its refusals in refus (the default refusal
// when it failed).
bool edtRessourcesExecuter(TEmploiDuTemps& edt, std::span<const std::uint32_t> cours, std::uint8_t genre,
                           const std::vector<std::uint32_t>& retirer, const std::vector<std::uint32_t>& ajouter,
                           const TypeDomaineHebdomadaire& domaine, std::uint8_t options, TypeRefusMultiple& refus) {
  auto* ordre = CreerOrdre<TOrdreModifierRessourcesCours>(
      ReserveOrdres(edt.Contexte()), edt.Contexte(), edt.NumeroDeBase(),
      std::vector<std::uint32_t>(cours.begin(), cours.end()), genre, retirer, ajouter, domaine, options);
  // Replaces whatever refus held, so results do not accumulate over several calls. This default
  // remains if the order fails.
  refus = TEmploiDuTemps::RefusParDefaut();
  const bool succes = edt.ExecuterAnnonce(ordre, cours, ES_AvantModification, ES_ApresModification, [&](bool ok) {
    if (ok) refus = ordre->Refus;
  });
  // Resource notifications follow the run and are sent only on success, for removed and added
  // resources alike, since both lists changed hands. After a failure nothing is notified.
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
  // The success flag can be dropped because a failure leaves the default refusal in refus.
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
  // Success is tested first so that a whole failure gives the fixed failure set instead of the
  // reasons of the default refusal. With a successful order and no refusal the result is an empty
  // set.
  if (!edtRessourcesExecuter(edt, liste, genre, retirer, ajouter, domaine, options, refus)) return edtRessourcesEchec;
  return TEmploiDuTemps::EnsembleRaisons(refus);
}

bool TEmploiDuTemps::ModifierRessourcesCours(const std::vector<std::uint32_t>& cours, std::uint8_t genre,
                                             const std::vector<std::uint32_t>& retirer,
                                             const std::vector<std::uint32_t>& ajouter,
                                             const TypeDomaineHebdomadaire& semaines, TypeRefusMultiple& refus) {
  // Options are fixed at 0 for this entry. The result is the order's success, so refus has to be
  // looked at as well for single refusals, and its earlier content is lost.
  return edtRessourcesExecuter(*this, cours, genre, retirer, ajouter, semaines, 0, refus);
}

TypeEnsembleRaisonsRefus SetDomaineRelationCoursRessource(TEmploiDuTemps& edt, std::uint32_t relation,
                                                          const TypeDomaineHebdomadaire& domaine,
                                                          const std::vector<std::uint32_t>& ressources,
                                                          std::uint8_t options,
                                                          std::vector<std::uint32_t>* coursTouches) {
  auto* ordre = CreerOrdre<TOrdreSetDomaineRelationCoursRessource>(
      ReserveOrdres(edt.Contexte()), edt.Contexte(), edt.NumeroDeBase(), relation, domaine, ressources, options);
  // The course is looked up from the relation before the order runs, so the announcement can name
  // it whatever the order then does to that relation.
  const std::uint32_t cours[] = {TRelationCoursRessource::GetNumeroCours(edt.NetBase(), relation)};
  // Stays as the answer when the order fails, because the callback then returns before touching
  // it.
  TypeEnsembleRaisonsRefus resultat = edtRessourcesEchec;
  (void)edt.ExecuterAnnonce(ordre, cours, ES_AvantModification, ES_ApresModification, [&](bool succes) {
    if (!succes) return;  // the result tells
    resultat = ordre->Resultat;
    // The out list is optional and written only on success; after a failure the caller's list
    // keeps its former content.
    if (coursTouches != nullptr) *coursTouches = ordre->CoursTouches;
  });
  return resultat;
}

TypeEnsembleRaisonsRefus ModifierMatiereProfDansCours(TEmploiDuTemps& edt, std::uint32_t cours,
                                                      std::uint32_t professeur, std::uint32_t matiere) {
  auto* ordre = CreerOrdre<TOrdreModifierMatiereProfDansCours>(ReserveOrdres(edt.Contexte()), edt.Contexte(),
                                                               edt.NumeroDeBase(), cours, professeur, matiere);
  // The announcement covers the course only; the teacher and the subject go to the order alone.
  const std::uint32_t liste[] = {cours};
  TypeEnsembleRaisonsRefus resultat = edtRessourcesEchec;
  (void)edt.ExecuterAnnonce(ordre, liste, ES_AvantModification, ES_ApresModification, [&](bool succes) {
    if (succes) resultat = ordre->Resultat;  // the result tells
  });
  return resultat;
}

// Applies a whole substitution as one order, so there is one success flag for all its relations.
// No refusal details are returned.
bool AppliquerSubstitutionRessources(TEmploiDuTemps& edt, const TSubstitutionRessources& substitution) {
  // A set, because several relations can belong to one course and each course should be announced
  // once. If relations 11 and 12 give course 5 and relation 13 gives 0, only {5} is announced.
  std::set<std::uint32_t> touches;
  for (const auto& [relation, salles] : substitution.ParRelation)
    if (const std::uint32_t c = TRelationCoursRessource::GetNumeroCours(edt.NetBase(), relation); c != 0)
      touches.insert(c);
  // The set is copied to a vector because the facade needs contiguous numbers.
  const std::vector<std::uint32_t> cours(touches.begin(), touches.end());
  return edt.ExecuterAnnonce(CreerOrdre<TOrdreAppliquerSubstitutionRessources>(
                                 ReserveOrdres(edt.Contexte()), edt.Contexte(), edt.NumeroDeBase(), substitution),
                             cours, ES_AvantModification, ES_ApresModification);
}

namespace {
// The resource changes the replacement and verification layers ask, over the facade of the
// base: refusal sets, 0 on success.
class TFacadeRessourcesEmploiDuTemps : public IFacadeRessourcesCours {
 public:
  TFacadeRessourcesEmploiDuTemps(TContexteApplication& contexte, std::int32_t numeroBase)
      : Contexte(contexte), NumeroBase(numeroBase) {}
  std::uint32_t ModifierDomaineRelation(std::uint32_t relation, const TypeDomaineHebdomadaire& semaines,
                                        std::uint8_t option) override {
    // The facade is looked up on every call instead of being stored, so the adapter keeps no
    // pointer to it; a missing facade is reported as a failed order.
    TEmploiDuTemps* edt = TEmploiDuTemps::Instance(Contexte, NumeroBase);
    // The empty list means no resources are named, and the touched courses are not asked for.
    return edt != nullptr ? SetDomaineRelationCoursRessource(*edt, relation, semaines, {}, option) : edtRessourcesEchec;
  }
  std::uint32_t ModifierRessourcesDuCours(std::uint32_t cours, std::uint8_t genre, const TypeDomaineHebdomadaire& semaines,
                                          const std::vector<std::uint32_t>& retirees,
                                          const std::vector<std::uint32_t>& ajoutees, std::uint8_t option) override {
    TEmploiDuTemps* edt = TEmploiDuTemps::Instance(Contexte, NumeroBase);
    // The interface passes the weeks before the two lists, while the function called takes them
    // after; removed still comes before added.
    return edt != nullptr ? ModifierRessourcesUnCours(*edt, cours, genre, retirees, ajoutees, semaines, option)
                          : edtRessourcesEchec;
  }

 private:
  // Held by reference, so the context must outlive the adapter.
  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
};

// The adapters of the bases of one context, slots 0 to 3.
using TExtensionFacadesRessources = TEtatsParBase<std::unique_ptr<TFacadeRessourcesEmploiDuTemps>>;
// Only the address is used, as the key of this extension in the context; the value does not
// matter. Every extension needs its own object for this.
const char edtRessourcesCleFacades = 0;
}  // namespace

// Can be called repeatedly for the same base: once a facade is set, later calls change nothing.
void InstallerFacadeRessourcesCours(TContexteApplication& contexte, std::int32_t numeroBase) {
  // The adapter store has slots 0 to 3, so any other base number is ignored without an error,
  // before either lookup.
  if (numeroBase < 0 || numeroBase > 3) return;
  TServicesRemplacement& services = ServicesRemplacement(contexte, numeroBase);
  // A facade already installed, from here or elsewhere, is kept and never replaced.
  if (services.Facade != nullptr) return;
  // Must stay a reference: the adapter made below has to land in the context's slot, not in a
  // local that would destroy it on return.
  auto& adaptateur = TExtensionFacadesRessources::Obtenir(contexte, &edtRessourcesCleFacades, numeroBase);
  if (!adaptateur) adaptateur = std::make_unique<TFacadeRessourcesEmploiDuTemps>(contexte, numeroBase);
  // The services get a bare pointer while the slot keeps ownership, so the slot must not be reset
  // while the services still use it.
  services.Facade = adaptateur.get();
}

}  // namespace brevanor
