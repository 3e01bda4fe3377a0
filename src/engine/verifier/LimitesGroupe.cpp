/*
 * Fills a triple of limits from a table of five groups and narrows the caller's set to the members
 * whose limit is active. The group index picks a row, whose members are asked of the resource in
 * turn. The set and the triple are both outputs and change together; an index outside 0 to 4
 * leaves both untouched.
 */
#include "engine/verifier/LimitesGroupe.h"

#include "engine/verifier/ElementsVerificateur.h"

namespace brevanor {

namespace {

struct TMembreGroupeLimites {
  std::uint32_t Membre;      // in the set
  std::uint32_t Diagnostic;  // asked of the resource, with the member as sub-index when they differ
  std::int32_t SousIndice;
  std::int32_t Emplacement;
};

struct TGroupeLimites {
  TMembreGroupeLimites Membres[3];
  std::int32_t Nombre;
  TLimitesZone Initiales;
  TypeDiagnostics RetiresSansActif;
};

constexpr std::uint32_t limitesAucune = SansLimite;

// The diagnostic asked may differ from the member: in row 2, member 9 is read as diagnostic 13
// with sub-index 9 and its value goes to slot 0.
const TGroupeLimites limitesGroupes[5] = {
    {{{34, 34, 0, 0}, {35, 35, 0, 1}, {33, 33, 0, 2}}, 3, {limitesAucune, limitesAucune, limitesAucune},
     TypeDiagnostics::Intervalle(33, 36)},
    {{{5, 5, 0, 0}, {6, 6, 0, 1}, {4, 4, 0, 2}}, 3, {limitesAucune, limitesAucune, limitesAucune}, TypeDiagnostics{}},
    {{{9, 13, 9, 0}, {10, 13, 10, 1}, {11, 13, 11, 2}}, 3, {limitesAucune, limitesAucune, 0}, TypeDiagnostics::De({13})},
    {{{7, 12, 7, 0}, {8, 12, 8, 2}, {}}, 2, {0, 0, 0}, TypeDiagnostics::De({12})},
    {{{26, 54, 26, 0}, {27, 54, 27, 1}, {}}, 2, {0, 0, 0}, TypeDiagnostics::De({54})},
};

}  // namespace

bool LireLimitesGroupe(TVElementDe& ressource, std::int32_t groupe, TypeDiagnostics& ensemble, TLimitesZone& limites) {
  if (groupe < 0 || groupe > 4) return false;
  const TGroupeLimites& g = limitesGroupes[groupe];
  limites = g.Initiales;
  bool uneActive = false;
  for (std::int32_t m = 0; m < g.Nombre; ++m) {
    const TMembreGroupeLimites& membre = g.Membres[m];
    if (!ensemble.Contient(membre.Membre)) continue;
    std::uint32_t valeur = limites[static_cast<std::size_t>(membre.Emplacement)];
    bool active = false;
    (void)ressource.LireLimite(membre.Diagnostic, membre.SousIndice, valeur, active);  // its answer only says it knew
    if (!active) {
      ensemble.Exclure(membre.Membre);
      continue;
    }
    uneActive = true;
    // Written for an active limit only, so an inactive member leaves the row's initial value in
    // its slot.
    limites[static_cast<std::size_t>(membre.Emplacement)] = valeur;
    if (groupe == 3 && membre.Membre == 7) limites[1] = valeur;  // free half-days: the same number again
  }
  // With no active member, the general diagnostic, such as 13 for row 2, has no limit left to
  // test.
  if (!uneActive) ensemble = ensemble - g.RetiresSansActif;
  return uneActive;
}

}  // namespace brevanor
