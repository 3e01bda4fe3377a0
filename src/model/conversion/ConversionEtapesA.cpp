// Steps of the conversion of older bases over the forecast structures, the courses' GEP
// services and the groups: the structures' subject-MEF links and discipline links checked with
// the run's check options, the group precisions of single-teacher courses checked against the
// group of their GEP service, the groups' contracts checked with the run's check options, and
// the forecast's own checks of its services, courses and structures; and the headcounts
// switched to the program's option after the read. Each needs what another subsystem installs for the base; without it the
// step is handed back to the run, which names it as not done.
#include <cstdint>
#include <vector>

#include "core/objects/Classe.h"
#include "core/services/Verification.h"
#include "model/conversion/ConversionBasesAnciennes.h"
#include "model/conversion/ServicesConversion.h"
#include "model/courses/Cours.h"
#include "model/courses/ValidationCours.h"
#include "model/establishment/StructuresPRV.h"
#include "model/orders/Genres.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/Groupes.h"
#include "model/timetable/OperationsCoursSuppression.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

namespace {

// A check of the structures' links: it reads the forecast, so none installed leaves it undone.
bool convAVerifierStructures(TNetBase* base, bool (*verifier)(TNetBase*, TOptionsVerification*),
                             const TOptionsEtapeConversion& options) {
  if (base == nullptr || PrevisionStructuresPRV(base) == nullptr) return false;
  auto verification = CreerPossede<TOptionsVerification>(OV_Globale, options.NiveauControle, false);
  (void)verifier(base, verification.get());
  return true;
}

// Every course through the GEP group precision rule; the GEP services' groups come from the
// links of other subsystems.
bool convAVerifierPrecisionsGroupeGEP(TContexteApplication& contexte, std::int32_t numero, TNetBase* base,
                                      const TOptionsEtapeConversion& options) {
  if (base == nullptr || LiensExternesCours(contexte, numero) == nullptr) return false;
  TNetGenre* table = TCours::Table(base);
  if (table == nullptr) return true;
  const std::vector<std::uint32_t> cours = NumerosSelonIndex(table, 1);
  for (std::uint32_t c : cours)
    (void)VerifierRegleCours(&contexte, numero, c, TRegleValidationCours::GroupeGEP, options.Corriger, options.Bavard);
  return true;
}

// The groups' contracts: whether they apply (a private base built from STSWEB) is read through
// the group services, so none installed leaves the step undone.
bool convAVerifierContratsGroupes(TContexteApplication& contexte, std::int32_t numero, TNetBase* base,
                                  const TOptionsEtapeConversion& options) {
  if (base == nullptr || ServicesDesGroupes(contexte, numero) == nullptr) return false;
  if (TAccesGroupes::Table(base) == nullptr) return true;
  auto verification = CreerPossede<TOptionsVerification>(OV_Globale, options.NiveauControle, false);
  (void)TAccesGroupes::VerifierContrats(base, verification.get());
  return true;
}

// A check of the forecast itself: done by the forecast installed among the conversion's services.
bool convAPrevision(TContexteApplication& contexte, std::int32_t numero, TEtapeConversion etape,
                    const TOptionsEtapeConversion& options) {
  IPrevisionConversion* prevision = ServicesConversion(contexte, numero).Prevision;
  if (prevision == nullptr) return false;
  switch (etape) {
    case TEtapeConversion::CorrigerServicesPrevisionnels:
      prevision->CorrigerServicesPrevisionnels(options.Corriger, options.Bavard);
      return true;
    case TEtapeConversion::CorrigerCoursPrevisionnels:
      prevision->CorrigerCoursPrevisionnels(options.NiveauControle);
      return true;
    case TEtapeConversion::VerifierActivationRelationsStructureMatiereMEF:
      prevision->VerifierActivationRelationsStructureMatiereMEF(options.NiveauControle);
      return true;
    case TEtapeConversion::CreerStructuresPRVManquantes: prevision->CreerStructuresPRVManquantes(); return true;
    default: return false;
  }
}

// When the base's headcount option is not the program's, the headcounts follow the program's.
bool convABasculerEffectifs(TContexteApplication& contexte, std::int32_t numero) {
  IEffectifsConversion* effectifs = ServicesConversion(contexte, numero).Effectifs;
  if (effectifs == nullptr) return false;
  const bool eleves = effectifs->EffectifsElevesProgramme();
  if (effectifs->EffectifsElevesBase() == eleves) return true;
  if (eleves) effectifs->BasculerEffectifsEleves();
  else effectifs->BasculerEffectifsSaisis();
  return true;
}

}  // namespace

bool ExecuterEtapeConversionA(TContexteApplication& contexte, std::int32_t numeroBase, TEtapeConversion etape,
                              const TOptionsEtapeConversion& options) {
  TNetBase* base = NetBaseDeNumero(contexte, numeroBase);
  switch (etape) {
    case TEtapeConversion::VerifierRelationsStructureMatiereMEFStructuresPRV:
      return convAVerifierStructures(base, &VerifierRelationsStructureMatiereMEFStructuresPRV, options);
    case TEtapeConversion::VerifierCoherenceRelationsDisciplineStructuresPRV:
      return convAVerifierStructures(base, &VerifierCoherenceRelationsDisciplineStructuresPRV, options);
    case TEtapeConversion::VerifierPrecisionsGroupeGEP:
      return convAVerifierPrecisionsGroupeGEP(contexte, numeroBase, base, options);
    case TEtapeConversion::VerifierContratsGroupes:
      return convAVerifierContratsGroupes(contexte, numeroBase, base, options);
    case TEtapeConversion::CorrigerServicesPrevisionnels:
    case TEtapeConversion::CorrigerCoursPrevisionnels:
    case TEtapeConversion::VerifierActivationRelationsStructureMatiereMEF:
    case TEtapeConversion::CreerStructuresPRVManquantes: return convAPrevision(contexte, numeroBase, etape, options);
    case TEtapeConversion::BasculerEffectifs: return convABasculerEffectifs(contexte, numeroBase);
    default: return false;
  }
}

}  // namespace brevanor
