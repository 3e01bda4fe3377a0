#include "model/ConversionEtapesD.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/objets/Classe.h"
#include "core/services/Qo.h"
#include "core/services/Verification.h"
#include "model/Calendriers.h"
#include "model/Cours.h"
#include "model/OrdresRelationCoursRessource.h"
#include "model/RelationCoursRessource.h"
#include "model/RelationsAlternances.h"
#include "model/RepartitionCours.h"
#include "model/ResultatParCode.h"
#include "model/SaisiePrecision.h"
#include "model/Salles.h"
#include "model/ServicesAlternances.h"
#include "model/ServicesConversion.h"
#include "model/TableGenre.h"
#include "netbase/ContexteApplication.h"
#include "platform/Debogueur.h"

namespace brevanor {

namespace {

using ED = TEtapeConversion;

// ---- The yearly alternation relations of every calendar made again.

// For no calendar, then each calendar in rank order: every relation tying the whole-year period
// to it is deleted (the default one too) and the calendar's yearly relations are created again
// by their order; the weeks of the alternations whose relations were deleted are given back as
// they were read before the yearly ones are made. Then the relation table runs its own checks.
// Without the alternation services the whole-year period is unknown: the step is not done.
bool etapesDRelationsAnnuelles(TNetBase* base, const TOptionsEtapeConversion& options) {
  IAlternancesPeriodes* alternances = AlternancesPeriodes(base);
  const std::uint32_t annee = alternances != nullptr ? alternances->PeriodeAnneeComplete() : 0;
  if (annee == 0) return false;
  TNetGenre* relations = TableRelationsAlternancePeriodeCalendrier(base);
  if (relations == nullptr) return true;
  std::vector<std::uint32_t> calendriers{0};
  if (TNetGenre* t = TCalendrier::Table(base))
    for (std::uint32_t c : NumerosSelonIndex(t, 4)) calendriers.push_back(c);
  for (std::uint32_t calendrier : calendriers) {
    const std::vector<std::uint32_t> annuelles = RelationsDeCalendrierEtPeriode(base, calendrier, annee);
    // The weeks of every alternation of the calendar as read: a deletion sets them again.
    std::map<std::uint32_t, TypeDomaineHebdomadaire> lues;
    if (!annuelles.empty())
      for (const auto& [n, relation] : RelationsAlternancePeriodeCalendrier(base))
        if (relation.NumeroCalendrier == calendrier && !lues.contains(relation.NumeroAlternance))
          lues[relation.NumeroAlternance] = alternances->DomaineAlternance(relation.NumeroAlternance);
    for (std::uint32_t r : annuelles) {
      if (!TypeQo::Existe(relations->Curseur(), r)) continue;  // gone with an earlier one
      TResultatParCode* resultat = nullptr;
      (void)SupprimerRelationAlternancePeriodeCalendrier(base, r, true, &resultat);
      Liberer(resultat);
    }
    for (const auto& [alternance, semaines] : lues)
      if (alternance != 0 && !(alternances->DomaineAlternance(alternance) == semaines))
        alternances->ModifierDomaineAlternance(nullptr, alternance, semaines);
    TResultatParCode* resultat = nullptr;
    (void)CreerRelationsAlternancesAnnuellesCalendrier(base, calendrier, &resultat);
    Liberer(resultat);
  }
  auto verification = CreerPossede<TOptionsVerification>(OV_Globale, options.NiveauControle, false);
  if (TErreur* erreur = relations->Verifier(verification.get())) Liberer(erreur);
  return true;
}

// ---- The group-name precisions of replacement courses.

// Each replacement course that is not a father, relation by relation (course, genre, resource
// order): a group, class or class-part relation that repeats the previous relation, or whose
// resource's composition no longer matches, loses its group name through the precision order.
bool etapesDSubstitutsSimples(TContexteApplication& contexte, std::int32_t numero, TNetBase* base,
                              ISubstitutsConversion* substituts) {
  if (substituts == nullptr) return false;
  TNetGenre* table = TCours::Table(base);
  if (table == nullptr) return true;
  for (std::uint32_t cours : NumerosSelonIndex(table, 0)) {
    TypeCours c;
    if (!TCours::Lire(base, cours, c) || c.StatutCours != SC_Remplacement || c.Parente == PC_CoursPere) continue;
    std::uint8_t genrePrecedent = NombreGenresRessources;
    std::uint32_t ressourcePrecedente = 0;
    for (std::uint32_t relation : TRelationCoursRessource::RelationsDuCours(base, cours)) {
      TypeRelationCoursRessource r;
      if (!TRelationCoursRessource::Lire(base, relation, r)) continue;
      const bool repetee = r.GenreRessource == genrePrecedent && r.Ressource == ressourcePrecedente;
      genrePrecedent = r.GenreRessource;
      ressourcePrecedente = r.Ressource;
      if (r.GenreRessource < GenreGroupe || r.GenreRessource > GenrePartieDeClasse || r.NomGroupe.Longueur == 0)
        continue;
      if (!repetee && substituts->CompositionConforme(cours, relation)) continue;
      TResultat* resultat = nullptr;
      (void)ModifierPrecisionRelationCoursRessource(&contexte, numero, relation, MPNomGroupe, {}, 0, 0, 0, &resultat);
      Liberer(resultat);
    }
  }
  return true;
}

}  // namespace

std::uint32_t TracerSallesPreciseesPourGroupe(TContexteApplication& contexte, std::int32_t numeroBase, bool corriger) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  TNetGenre* saisies = base != nullptr ? TableSaisiePrecision(base) : nullptr;
  if (saisies == nullptr || saisies->Curseur() == nullptr) return 0;
  std::uint32_t tracees = 0;
  for (std::uint32_t n : NumerosSelonIndex(saisies, 3)) {
    TypeSaisiePrecision s;
    if (!TypeQo::LireArticle(saisies->Curseur(), n, &s) || s.FormePrecision == 0) continue;
    std::uint8_t genre = 0;
    std::uint32_t salle = 0;
    if (!TRelationCoursRessource::GetRessource(base, s.NumeroRelationCoursRessource, genre, salle) ||
        genre != GenreSalle)
      continue;
    const std::uint32_t cours = TRelationCoursRessource::GetNumeroCours(base, s.NumeroRelationCoursRessource);
    TypeCours c;
    const std::uint8_t mode = TCours::Lire(base, cours, c) ? c.ModeRepartition : 0;
    platform::SortieDebogueur("!!! SALLE " + std::to_string(salle) + " (" + TAccesSalles::GetNom(base, salle) +
                              ") PRECISEE POUR GROUPE dans cours " + std::to_string(cours) + " répartition " +
                              TexteModeRepartition(mode));
    ++tracees;
    if (!corriger || !saisies->AllerA(n)) continue;
    // A refusal leaves the entry as it is and the run goes on.
    TResultatParCode* resultat = nullptr;
    if (ModifierFormePrecisionSaisiePrecision(saisies, 0, &resultat)) platform::SortieDebogueur("    (corrigé)");
    Liberer(resultat);
  }
  return tracees;
}

bool ExecuterEtapeConversionD(TContexteApplication& contexte, std::int32_t numeroBase, TEtapeConversion etape,
                              const TOptionsEtapeConversion& options) {
  TNetBase* base = contexte.BaseExistante(numeroBase);
  if (base == nullptr) return false;
  const TServicesConversion& services = ServicesConversion(contexte, numeroBase);
  switch (etape) {
    case ED::RecreerRelationsAlternancesAnnuelles: return etapesDRelationsAnnuelles(base, options);
    case ED::TracerSallesPreciseesPourGroupe:
      (void)TracerSallesPreciseesPourGroupe(contexte, numeroBase, options.Corriger);
      return true;
    case ED::VerifierSubstitutsSimples: return etapesDSubstitutsSimples(contexte, numeroBase, base, services.Substituts);
    default: return false;
  }
}

}  // namespace brevanor
