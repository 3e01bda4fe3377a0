/*
 * Makes the week and score choices of a distribution from the arguments alone, without reading a
 * solution's state. Week restriction and partner weeks cut down where a room may be given, the
 * room choice ranks the candidates, and the difficulty feeds the comparison that orders the
 * batches.
 */
#include "engine/rooms/SolutionRepartition.h"

#include <algorithm>
#include <limits>

namespace brevanor {

TypeDomaineHebdomadaire TSolutionRepartition::RestreindreSemaines(
    const TypeDomaineHebdomadaire& t, const TypeDomaineHebdomadaire& c, const TypeDomaineHebdomadaire& semainesRelation,
    const std::vector<TypeDomaineHebdomadaire>& periodesCalendrier, bool semainesIndependantes, bool toutesLesSemaines) {
  if (c.EstVide()) return {};
  // Missed weeks count only where the relation has a course. With T 1-6, C 1-4 and periods 1-3 and
  // 4-6, weeks 5 and 6 are missed, so the whole second period goes and 1-3 remains, although week
  // 4 was covered.
  const TypeDomaineHebdomadaire d = (t - c) & semainesRelation;
  TypeDomaineHebdomadaire e = t;
  if (!d.EstVide()) {
    TypeDomaineHebdomadaire retirees;
    bool trouvee = false;
    if (periodesCalendrier.size() > 1)
      for (const TypeDomaineHebdomadaire& p : periodesCalendrier)
        if (!(p & d).EstVide()) {
          retirees = retirees | p;
          trouvee = true;
        }
    if (!trouvee) retirees = TypeDomaineHebdomadaire::AnneeEntiere();
    e = t - retirees;
  }
  // In the same case with a single period nothing would remain, and this keeps weeks 1-4.
  if (semainesIndependantes && toutesLesSemaines && !d.EstVide() && e.EstVide()) return t - d;
  return e;
}

void TSolutionRepartition::AppliquerSemainesPartenaires(TypeValeurSalle& valeur, const TypeDomaineHebdomadaire& y,
                                                        const std::function<std::int32_t(std::int32_t)>& partenaire) {
  for (std::int32_t w = PremiereSemaineAnnee; w <= DerniereSemaineAnnee; ++w) {
    if (!y.Contient(w) || !valeur.SemainesLibres.Contient(w)) continue;
    const std::int32_t p = partenaire(w);
    // The range is tested before the partner is looked up in the sets. If 3 and 4 are partners in
    // Y and only 3 is free, 3 is withdrawn; a partner outside Y changes nothing.
    if (p >= PremiereSemaineAnnee && p <= DerniereSemaineAnnee && y.Contient(p) && !valeur.SemainesLibres.Contient(p))
      valeur.SemainesLibres.Exclure(w);
  }
}

std::int32_t TSolutionRepartition::ChoisirSalle(std::vector<TypeValeurSalle>& valeurs) {
  // The ranking below reads these counts, not the sets, so they are refreshed first.
  for (TypeValeurSalle& v : valeurs) {
    v.NbSemainesLibres = TMethodesDomaine::NombreSemaines(v.SemainesLibres);
    v.NbSemainesBloquees = TMethodesDomaine::NombreSemaines(v.SemainesBloquees);
  }
  if (valeurs.empty()) return -1;
  std::size_t meilleure = 0;
  for (std::size_t k = 1; k < valeurs.size(); ++k) {
    const TypeValeurSalle& a = valeurs[k];
    const TypeValeurSalle& m = valeurs[meilleure];
    bool mieux = false;
    if (a.NbSemainesLibres != m.NbSemainesLibres)
      mieux = a.NbSemainesLibres > m.NbSemainesLibres;
    else if (a.NbSemainesBloquees != m.NbSemainesBloquees)
      mieux = a.NbSemainesBloquees < m.NbSemainesBloquees;
    else if (a.Evictions != m.Evictions)
      mieux = a.Evictions < m.Evictions;
    else if (a.Proximite != m.Proximite)
      mieux = a.Proximite > m.Proximite;
    else
      mieux = a.Encombrement < m.Encombrement;
    if (mieux) meilleure = k;
  }
  return static_cast<std::int32_t>(meilleure);
}

std::int32_t TSolutionRepartition::Difficulte(const TLots::TypeLot& lot, const std::function<bool(std::uint32_t)>& definie,
                                              const std::function<std::int32_t(std::uint32_t)>& duree) {
  bool uneDefinie = false;
  std::int32_t plusLongue = 0;
  for (std::uint32_t r : lot.Relations) {
    if (definie(r))
      uneDefinie = true;
    else
      plusLongue = std::max(plusLongue, duree(r));
  }
  // For steps 2-6 holding two relations of 2 steps, the answer is 4 when neither has a room and 2
  // when one has.
  return uneDefinie ? plusLongue : lot.Fin - lot.Debut;
}

int TSolutionRepartition::ComparerLots(const TLots::TypeLot& a, std::int32_t difficulteA, const TLots::TypeLot& b,
                                       std::int32_t difficulteB, const std::vector<std::uint32_t>& listePriorite) {
  if (difficulteA != difficulteB) return difficulteA > difficulteB ? -1 : 1;
  const std::int32_t na = TMethodesDomaine::NombreSemaines(a.Semaines);
  const std::int32_t nb = TMethodesDomaine::NombreSemaines(b.Semaines);
  if (na != nb) return na > nb ? -1 : 1;
  const auto rang = [&](std::int64_t cle) -> std::int64_t {
    // Comparing in 64 bits keeps the key -1 from matching any entry.
    const auto it = std::find_if(listePriorite.begin(), listePriorite.end(),
                                 [&](std::uint32_t q) { return static_cast<std::int64_t>(q) == cle; });
    return it == listePriorite.end() ? std::numeric_limits<std::int32_t>::max() : it - listePriorite.begin();
  };
  const std::int64_t ra = rang(a.Cle), rb = rang(b.Cle);
  // The higher rank goes first: with the list 7, 9, key 9 precedes key 7, and an absent key
  // precedes both.
  if (ra != rb) return ra > rb ? -1 : 1;
  return 0;
}

}  // namespace brevanor
