/*
 * Reads and changes the half-board and break settings of a base, which are kept as raw byte
 * records, and works out from them which lunch services a resource can still attend. Reads go from
 * a service number to a byte offset to a copied value. Changes go through AppliquerReglageModele,
 * which gets a small function editing the record, so the whole-record operations are built on the
 * same path. The calculations start from the services in use, remove those the placed courses
 * overlap, then turn what remains into meal windows. Their results are kept per base number in the
 * context, so a calculation has to run before its results are read.
 */
#include "model/settings/DemiPension.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>

#include "model/courses/Cours.h"
#include "model/courses/Ressources.h"
#include "model/settings/HeuresPlaces.h"
#include "model/settings/ReglagesBase.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

namespace {

// Each name goes with one member of TypeInfosBase: this one with DemiPension, the next with
// InterClasse. A new setter must keep that pairing.
constexpr const char* dpOrdreDemiPension = "TOrdreModifierDemiPensionSurModele";
constexpr const char* dpOrdreInterClasse = "TOrdreModifierInterClasseSurModele";

// An index within its range; out of it, a caller's fault: stops a debug build, else reads
// as the neutral value and writes nothing.
bool dpIndiceValide(std::uint32_t indice, std::uint32_t premier, std::uint32_t dernier) {
  // Both bounds are included, so services are checked against 0 to 3 and half-days against 1 to 2.
  const bool valide = indice >= premier && indice <= dernier;
  assert(valide && "index of a half-board or break setting out of range");
  return valide;
}

// The byte of a service's field (nothing for a service out of range).
std::optional<std::size_t> dpOctetService(std::uint32_t service, std::size_t champ) {
  // The check comes before the arithmetic, so no offset beyond the record is ever formed. Service
  // 2, field Fin: 12 + 1472 x 2 + 4 = 2960. The last service ends at 12 + 1472 x 4 = 5900, exactly
  // the record's size.
  if (!dpIndiceValide(service, 0, NombreServicesDemiPension - 1)) return std::nullopt;
  return octetsdp::PremierService + octetsdp::TailleService * service + champ;
}

// Copies the bytes rather than casting the pointer, since the record is an array of bytes with no
// promise of alignment for a 32-bit value. The value is read in the machine's own byte order,
// which therefore has to be little-endian to match the record. The offset is not checked here:
// callers pass a fixed one or one from dpOctetService.
std::int32_t dpEntier(const TBlocDemiPension& dp, std::size_t octet) {
  std::int32_t v = 0;
  std::memcpy(&v, dp.data() + octet, sizeof v);
  return v;
}
void dpEcrireEntier(TBlocDemiPension& dp, std::size_t octet, std::int32_t v) {
  std::memcpy(dp.data() + octet, &v, sizeof v);
}

// The setter of one field of the half-board record at that byte.
TResultatReglage dpReglerEntier(TContexteApplication& contexte, TypeInfosBase& infos, std::size_t octet,
                                std::int32_t valeur) {
  // The function captures by reference, which needs it to run before this call returns. It edits
  // the record it is handed, not infos directly, so that AppliquerReglageModele decides where the
  // change goes.
  return AppliquerReglageModele<&TypeInfosBase::DemiPension>(
      contexte, infos, dpOrdreDemiPension, [&](TBlocDemiPension& dp) { dpEcrireEntier(dp, octet, valeur); });
}
TResultatReglage dpReglerOctet(TContexteApplication& contexte, TypeInfosBase& infos, std::size_t octet,
                               std::uint8_t valeur) {
  return AppliquerReglageModele<&TypeInfosBase::DemiPension>(contexte, infos, dpOrdreDemiPension,
                                                             [&](TBlocDemiPension& dp) { dp[octet] = valeur; });
}
TResultatReglage dpReglerService(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t service,
                                 std::size_t champ, std::int32_t valeur) {
  const auto octet = dpOctetService(service, champ);
  // An out-of-range service gives the same null answer as an unchanged value, so a caller cannot
  // tell the two apart from the result.
  return octet ? dpReglerEntier(contexte, infos, *octet, valeur) : nullptr;
}
// One byte of the break record: the switch (0) or the place (2) of the half-day.
TResultatReglage dpReglerInterClasse(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t demiJournee,
                                     std::size_t decalage, std::uint8_t valeur) {
  // Half-days count from 1 while the bytes count from 0, hence the - 1 below: the afternoon's
  // place is at 2 + 2 - 1 = byte 3, the morning's switch at 0 + 1 - 1 = byte 0.
  if (!dpIndiceValide(demiJournee, 1, 2)) return nullptr;
  return AppliquerReglageModele<&TypeInfosBase::InterClasse>(
      contexte, infos, dpOrdreInterClasse, [&](TBlocInterClasse& ic) { ic[decalage + demiJournee - 1] = valeur; });
}

// ---- What the settings record and the place times give.
bool dpJourConcerne(const TypeInfosBase& infos, std::uint32_t jour) { return JourConcerneParDemiPension(infos, jour); }
bool dpGrilleHorairesDefinie(const TypeInfosBase& infos) { return GrilleHorairesDefinie(infos); }
// The first place with a start at the hour or later (any place, not only sequence starts).
std::int32_t dpPlaceDepuisHeure(const TypeInfosBase& infos, double heures) {
  // The hour is passed as a fraction of a day: noon is 12 / 24 = 0.5.
  return PlaceDepuisHeure(infos, false, heures / 24.0);
}

// ---- The results of the calculations, per base of the context.
struct TResultatsDemiPension {
  TServicesLibres Libres{};
  TFenetresRepas Fenetres{};
};
// Only the address of this constant matters: it is the key under which the results are found in
// the context. Its value is never read.
const char dpCleResultats = 0;
// Returns a reference to the stored results of the base that is current at the time of the call.
// After a change of current base, the same call reaches another set.
TResultatsDemiPension& dpResultats(TContexteApplication& contexte) {
  return TEtatsParBase<TResultatsDemiPension>::Obtenir(contexte, &dpCleResultats, contexte.NumeroBaseCourante());
}

// The services in use (bit S).
std::uint8_t dpServicesActifs(const TBlocDemiPension& dp) {
  // Services 0 and 2 in use give binary 0101, that is 5. The four upper bits stay 0, which the bit
  // counts of CalculerFenetresRepas rely on.
  std::uint8_t u = 0;
  for (std::uint32_t s = 0; s < NombreServicesDemiPension; ++s)
    if (ServiceDemiPensionActif(dp, s)) u = static_cast<std::uint8_t>(u | (1u << s));
  return u;
}

// The course step: a placed course of the current base, not a father, on a half-board day,
// reaching the mid-day break, takes from the services of each fortnight week it occupies
// those it overlaps. With the extraction, a course after which a week's set of that day is
// empty is marked.
void dpRetirerServicesDuCours(TNetBase* base, const TypeInfosBase& infos, std::uint32_t cours, TServicesLibres& libres,
                              bool extraction) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c)) return;
  // Comes before the place is read, because a failed or unplaced course has no place to divide
  // into day and slot.
  if (c.Etat == EC_EnEchec || c.Etat == EC_NonPlace || c.Parente == PC_CoursPere) return;
  const TBlocDemiPension& dp = infos.DemiPension;
  const std::int64_t pasParJour = infos.PasParJour;
  // Protects the division and the remainder below from a zero divisor.
  if (pasParJour <= 0) return;
  const std::int64_t place = TCours::GetPlaceDe(base, c);
  // A place counts through the whole week. With 10 places a day, place 34 is day 3, slot 4; a
  // course of 2 places then covers slots 4 and 5.
  const std::int64_t jour = place / pasParJour;
  // Tests the range first: the day indexes an array of 7 further down and is narrowed for the
  // call.
  if (jour >= 7 || !dpJourConcerne(infos, static_cast<std::uint32_t>(jour))) return;
  const std::int64_t s = place % pasParJour;
  // The last slot is included, whereas the ends of the break and of the services are the place
  // after the last. That is why the tests below mix >= and < as they do.
  const std::int64_t dernier = s + static_cast<std::int64_t>(c.Duree) - 1;
  // With a break of [8, 10), a course on slots 6 and 7 is dismissed and one on 6 to 8 goes on. A
  // service lying outside the break is thus lost only to courses that also touch the break.
  if (dernier < FinMatinee(dp) || s >= DebutApresMidi(dp)) return;
  for (std::uint8_t w = 0; w < 2; ++w) {
    // A course of one fortnight week touches that week's set alone; PS_SemaineAB touches both.
    if (c.Periode != w && c.Periode != PS_SemaineAB) continue;
    std::uint8_t& ouverts = libres[w][static_cast<std::size_t>(jour)];
    for (std::uint32_t service = 0; service < NombreServicesDemiPension; ++service)
      if (ServiceDemiPensionActif(dp, service) && dernier >= DebutServiceDemiPension(dp, service) &&
          s < FinServiceDemiPension(dp, service))
        ouverts = static_cast<std::uint8_t>(ouverts & ~(1u << service));
    // Tests the set as it stands now, not whether this course emptied it. Every later course
    // reaching the break that day is marked as well, and so is each one when no service is in use.
    if (extraction && ouverts == 0) MarquerExtractionCours(base, cours, true, false);
  }
}

// Each normal teaching course of a resource, with the course step.
void dpCoursDeRessource(TNetBase* base, const TypeInfosBase& infos, std::uint8_t genre, std::uint32_t ressource,
                        TServicesLibres& libres, bool extraction) {
  // Number 0 stands for no current resource; the sets then keep all the services in use.
  if (ressource == 0) return;
  (void)TRelationCoursRessource::PourChaqueCoursDeRessourceSurDomaine(
      base, genre, ressource, SC_EnseignementNormal, TypeDomaineHebdomadaire::AnneeEntiere(), OptionsVisiteAucune,
      [&](const TVisiteCours& visite) {
        dpRetirerServicesDuCours(base, infos, visite.Cours, libres, extraction);
        return false;
      });
}

}  // namespace

// ---- Accessors

bool DemiPensionActive(const TBlocDemiPension& dp) { return dp[octetsdp::Active] != 0; }
bool MaximaActifs(const TBlocDemiPension& dp) { return dp[octetsdp::MaximaActifs] != 0; }
std::int32_t FinMatinee(const TBlocDemiPension& dp) { return dpEntier(dp, octetsdp::FinMatinee); }
std::int32_t DebutApresMidi(const TBlocDemiPension& dp) { return dpEntier(dp, octetsdp::DebutApresMidi); }

std::int32_t DebutServiceDemiPension(const TBlocDemiPension& dp, std::uint32_t service) {
  const auto octet = dpOctetService(service, octetsdp::Debut);
  return octet ? dpEntier(dp, *octet) : 0;
}
std::int32_t FinServiceDemiPension(const TBlocDemiPension& dp, std::uint32_t service) {
  const auto octet = dpOctetService(service, octetsdp::Fin);
  return octet ? dpEntier(dp, *octet) : 0;
}
std::int32_t EffectifMaxServiceDemiPension(const TBlocDemiPension& dp, std::uint32_t service) {
  const auto octet = dpOctetService(service, octetsdp::EffectifMax);
  return octet ? dpEntier(dp, *octet) : 0;
}
void ClassesServiceDemiPension(const TBlocDemiPension& dp, std::uint32_t service, TOccupationService& classes) {
  // Cleared first, so an out-of-range service leaves zeros and not the caller's former content.
  classes.fill(0);
  if (const auto octet = dpOctetService(service, octetsdp::Occupation))
    std::memcpy(classes.data(), dp.data() + *octet, sizeof classes);
}
bool ServiceDemiPensionActif(const TBlocDemiPension& dp, std::uint32_t service) {
  const auto octet = dpOctetService(service, octetsdp::ServiceActif);
  return octet && dp[*octet] != 0;
}
bool AvecInterClasse(const TBlocInterClasse& ic, std::uint32_t demiJournee) {
  // The range check has to stay on the left: it keeps the index from wrapping below 0 for half-day
  // 0.
  return dpIndiceValide(demiJournee, 1, 2) && ic[demiJournee - 1] != 0;
}
std::uint8_t PlaceInterClasse(const TBlocInterClasse& ic, std::uint32_t demiJournee) {
  return dpIndiceValide(demiJournee, 1, 2) ? ic[2 + demiJournee - 1] : 0;
}

// ---- Setters

TResultatReglage SetDemiPensionActive(TContexteApplication& contexte, TypeInfosBase& infos, bool valeur) {
  return dpReglerOctet(contexte, infos, octetsdp::Active, valeur ? 1 : 0);
}
TResultatReglage SetMaximaActifs(TContexteApplication& contexte, TypeInfosBase& infos, bool valeur) {
  return dpReglerOctet(contexte, infos, octetsdp::MaximaActifs, valeur ? 1 : 0);
}
TResultatReglage SetFinMatinee(TContexteApplication& contexte, TypeInfosBase& infos, std::int32_t place) {
  return dpReglerEntier(contexte, infos, octetsdp::FinMatinee, place);
}
TResultatReglage SetDebutApresMidi(TContexteApplication& contexte, TypeInfosBase& infos, std::int32_t place) {
  return dpReglerEntier(contexte, infos, octetsdp::DebutApresMidi, place);
}
TResultatReglage SetDebutServiceDemiPension(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t service,
                                            std::int32_t place) {
  return dpReglerService(contexte, infos, service, octetsdp::Debut, place);
}
TResultatReglage SetFinServiceDemiPension(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t service,
                                          std::int32_t place) {
  return dpReglerService(contexte, infos, service, octetsdp::Fin, place);
}
TResultatReglage SetEffectifMaxServiceDemiPension(TContexteApplication& contexte, TypeInfosBase& infos,
                                                  std::uint32_t service, std::int32_t effectif) {
  return dpReglerService(contexte, infos, service, octetsdp::EffectifMax, effectif);
}
TResultatReglage SetClassesServiceDemiPension(TContexteApplication& contexte, TypeInfosBase& infos,
                                              std::uint32_t service, const TOccupationService& classes) {
  const auto octet = dpOctetService(service, octetsdp::Occupation);
  // Must leave here, as the function below dereferences the offset without testing it.
  if (!octet) return nullptr;
  return AppliquerReglageModele<&TypeInfosBase::DemiPension>(
      contexte, infos, dpOrdreDemiPension,
      [&](TBlocDemiPension& dp) { std::memcpy(dp.data() + *octet, classes.data(), sizeof classes); });
}
TResultatReglage SetServiceDemiPensionActif(TContexteApplication& contexte, TypeInfosBase& infos,
                                            std::uint32_t service, bool valeur) {
  const auto octet = dpOctetService(service, octetsdp::ServiceActif);
  return octet ? dpReglerOctet(contexte, infos, *octet, valeur ? 1 : 0) : nullptr;
}
TResultatReglage SetAvecInterClasse(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t demiJournee,
                                    bool valeur) {
  return dpReglerInterClasse(contexte, infos, demiJournee, 0, valeur ? 1 : 0);
}
TResultatReglage SetPlaceInterClasse(TContexteApplication& contexte, TypeInfosBase& infos, std::uint32_t demiJournee,
                                     std::uint8_t place) {
  return dpReglerInterClasse(contexte, infos, demiJournee, 2, place);
}

// ---- Whole records

TResultatReglage ReinitialiserServicesDemiPension(TContexteApplication& contexte, TypeInfosBase& infos) {
  // Null here means that nothing was done for want of place times, not that the reset succeeded.
  if (!dpGrilleHorairesDefinie(infos)) return nullptr;
  // Both setters share one signature, which lets the loop take them as pointers. The two switches
  // are separate changes made before the services, so a failure on the second leaves the first one
  // already applied.
  for (auto regler : {&SetDemiPensionActive, &SetMaximaActifs})
    if (TResultatReglage r = regler(contexte, infos, false); !ReglageReussi(r)) return r;
  // The four services in one change of the record, so that the current base's journal
  // carries it like any other.
  return AppliquerReglageModele<&TypeInfosBase::DemiPension>(
      contexte, infos, dpOrdreDemiPension, [](TBlocDemiPension& dp) {
        // Read from the record being edited, so it is the value InitialiserDemiPension has just
        // set. It lies in the 12 bytes before the services and is not touched by the clearing.
        const std::int32_t m = FinMatinee(dp);
        for (std::uint32_t s = 0; s < NombreServicesDemiPension; ++s) {
          const std::size_t o = octetsdp::PremierService + octetsdp::TailleService * s;
          // Clears all 1472 bytes of the service, switch, maximum and occupation included. The
          // bounds must therefore be written after it.
          std::fill(dp.begin() + static_cast<std::ptrdiff_t>(o),
                    dp.begin() + static_cast<std::ptrdiff_t>(o + octetsdp::TailleService), std::uint8_t{0});
          dpEcrireEntier(dp, o + octetsdp::Debut, m);
          // The end is the place after the last, so m + 1 gives a service of one place; with m = 8
          // it is [8, 9).
          dpEcrireEntier(dp, o + octetsdp::Fin, m + 1);
        }
      });
}

TResultatReglage InitialiserDemiPension(TContexteApplication& contexte, TypeInfosBase& infos) {
  if (!dpGrilleHorairesDefinie(infos)) return nullptr;
  const std::int32_t fin = dpPlaceDepuisHeure(infos, 12.0);
  // FinMatinee has to be stored before the services are reset, since each of them starts from it.
  if (TResultatReglage r = SetFinMatinee(contexte, infos, fin); !ReglageReussi(r)) return r;
  // With noon at place 8 and 2 places in a sequence, the afternoon starts at 10 and the break
  // covers 8 and 9.
  const auto debut = static_cast<std::int32_t>(fin + static_cast<std::int64_t>(infos.PasParSequence()));
  if (TResultatReglage r = SetDebutApresMidi(contexte, infos, debut); !ReglageReussi(r)) return r;
  return ReinitialiserServicesDemiPension(contexte, infos);
}

TResultatReglage AjusterServicesDemiPension(TContexteApplication& contexte) {
  TypeInfosBase* infos = InfosBases(contexte, -1);
  if (infos == nullptr || DemiPensionActive(infos->DemiPension)) return nullptr;
  // A reference, not a copy: each test in the loop reads the record again and so depends on what
  // the previous steps stored. The bounds m and a can be copied, as only service fields change
  // here.
  const TBlocDemiPension& dp = infos->DemiPension;
  const std::int32_t m = FinMatinee(dp), a = DebutApresMidi(dp);
  for (std::uint32_t s = 0; s < NombreServicesDemiPension; ++s) {
    // Holds the latest answer of either helper below. A chain of && stops at the first failure, so
    // r is then the failed result to return.
    TResultatReglage r;
    const auto debut = [&](std::int32_t v) {
      r = SetDebutServiceDemiPension(contexte, *infos, s, v);
      return ReglageReussi(r);
    };
    const auto fin = [&](std::int32_t v) {
      r = SetFinServiceDemiPension(contexte, *infos, s, v);
      return ReglageReussi(r);
    };
    // The order of the five steps counts. With a break of [8, 10), an empty service [6, 6) becomes
    // [8, 9); [5, 7) gets start 8, then end 9; [12, 14) gets start 9, then end 10. Starts are
    // raised before ends are checked, so the service keeps at least one place.
    if (FinServiceDemiPension(dp, s) == DebutServiceDemiPension(dp, s) && !(debut(m) && fin(m + 1))) return r;
    if (DebutServiceDemiPension(dp, s) < m && !debut(m)) return r;
    // An empty break (a equal to m) leaves no place to give, so the service is reduced to [m, m)
    // instead of being pushed beyond the break.
    if (FinServiceDemiPension(dp, s) <= m && !fin(a != m ? m + 1 : m)) return r;
    if (DebutServiceDemiPension(dp, s) >= a && !debut(a != m ? a - 1 : a)) return r;
    if (FinServiceDemiPension(dp, s) > a && !fin(a)) return r;
  }
  // Null is the answer on success too, even when services were moved; only a failure returns a
  // result.
  return nullptr;
}

TResultatReglage AjusterMiJourneeAuxServices(TContexteApplication& contexte) {
  TypeInfosBase* infos = InfosBases(contexte, -1);
  if (infos == nullptr) return nullptr;
  // Both are set together at the first service in use, so testing debut alone is enough further
  // down.
  std::optional<std::int32_t> debut, fin;
  for (std::uint32_t s = 0; s < NombreServicesDemiPension; ++s)
    if (ServiceDemiPensionActif(infos->DemiPension, s)) {
      // value_or supplies the service's own start on the first pass, which makes the first
      // comparison neutral.
      debut = std::min(debut.value_or(DebutServiceDemiPension(infos->DemiPension, s)),
                       DebutServiceDemiPension(infos->DemiPension, s));
      fin = std::max(fin.value_or(FinServiceDemiPension(infos->DemiPension, s)),
                     FinServiceDemiPension(infos->DemiPension, s));
    }
  if (!debut) return nullptr;
  // Widens only. A break of [8, 10) with services [7, 8) and [9, 12) in use becomes [7, 12);
  // services lying inside it change nothing. Half-board need not be active.
  if (*debut < FinMatinee(infos->DemiPension))
    if (TResultatReglage r = SetFinMatinee(contexte, *infos, *debut); !ReglageReussi(r)) return r;
  if (*fin > DebutApresMidi(infos->DemiPension)) return SetDebutApresMidi(contexte, *infos, *fin);
  return nullptr;
}

// Fills the caller's array directly: two switches, then two places, with no model order sent.
void InitialiserInterClasse(TBlocInterClasse& ic) { ic = {0, 0, AucunePlaceInterClasse, AucunePlaceInterClasse}; }

// ---- Queries

namespace {
// The extreme of a field over the services in use of the current base; `vide` when none.
template <class FChamp, class FMeilleur>
std::int32_t dpExtremeServices(TContexteApplication& contexte, FChamp champ, FMeilleur meilleur,
                               std::int32_t (*vide)(const TypeInfosBase&)) {
  // A base without settings gives 0 for all four queries, including those whose answer without any
  // service in use is PasParJour.
  const TypeInfosBase* infos = InfosBases(contexte, -1);
  if (infos == nullptr) return 0;
  std::optional<std::int32_t> r;
  for (std::uint32_t s = 0; s < NombreServicesDemiPension; ++s)
    if (ServiceDemiPensionActif(infos->DemiPension, s)) {
      const std::int32_t v = champ(infos->DemiPension, s);
      if (!r || meilleur(v, *r)) r = v;
    }
  // The answer is kept optional rather than started from a sentinel, because 0 is a real place and
  // could be a real extreme.
  return r ? *r : vide(*infos);
}
std::int32_t dpVidePasParJour(const TypeInfosBase& infos) { return infos.PasParJour; }
std::int32_t dpVideZero(const TypeInfosBase&) { return 0; }
}  // namespace

// For a minimum, having no service in use gives the day's length, which lies past every place of
// the day; for a maximum it gives 0. A caller can thus compare the answer with places without a
// special case.
std::int32_t PremierDebutServices(TContexteApplication& contexte) {
  return dpExtremeServices(contexte, &DebutServiceDemiPension, std::less<>{}, &dpVidePasParJour);
}
std::int32_t DerniereFinServices(TContexteApplication& contexte) {
  return dpExtremeServices(contexte, &FinServiceDemiPension, std::greater<>{}, &dpVideZero);
}
std::int32_t PremiereFinServices(TContexteApplication& contexte) {
  return dpExtremeServices(contexte, &FinServiceDemiPension, std::less<>{}, &dpVidePasParJour);
}
std::int32_t DernierDebutServices(TContexteApplication& contexte) {
  return dpExtremeServices(contexte, &DebutServiceDemiPension, std::greater<>{}, &dpVideZero);
}

std::int32_t DureeMinimaleServices(TContexteApplication& contexte) {
  const TypeInfosBase* infos = InfosBases(contexte, -1);
  if (infos == nullptr || !DemiPensionActive(infos->DemiPension)) return 0;
  const TBlocDemiPension& dp = infos->DemiPension;
  std::optional<std::int64_t> plusCourte;
  // The activity test is part of the loop condition, so the count stops at the first service not
  // in use, unlike the other queries. With services 0 (2 places) and 2 (1 place) in use but not 1,
  // the answer is 2.
  for (std::uint32_t s = 0; s < NombreServicesDemiPension && ServiceDemiPensionActif(dp, s); ++s) {
    // Subtracted in 64 bits, so extreme stored places cannot overflow. Empty or reversed services
    // are passed over.
    const std::int64_t duree = std::int64_t{FinServiceDemiPension(dp, s)} - DebutServiceDemiPension(dp, s);
    if (duree > 0 && (!plusCourte || duree < *plusCourte)) plusCourte = duree;
  }
  return plusCourte ? static_cast<std::int32_t>(*plusCourte) : 0;
}

// ---- Calculations

void CalculerServicesLibres(TContexteApplication& contexte, std::uint8_t genre) {
  // A reference into the kept results: the sets are rebuilt in place, and the previous calculation
  // of this base is lost at once.
  TServicesLibres& libres = dpResultats(contexte).Libres;
  const TypeInfosBase* infos = InfosBases(contexte, -1);
  if (infos == nullptr) {
    libres = {};
    return;
  }
  const std::uint8_t u = dpServicesActifs(infos->DemiPension);
  // Every day of both weeks starts with all the services in use, and courses can only remove some.
  // Days without half-board keep the full set, as does any genre not handled below.
  for (auto& semaine : libres) semaine.fill(u);
  TNetBase* base = NetBaseDeNumero(contexte, contexte.NumeroBaseCourante());
  if (genre == GenreProfesseur || genre == GenreClasse) {
    dpCoursDeRessource(base, *infos, genre, NumeroRessourceCourante(base, genre), libres, false);
  } else if (genre == GenrePartieDeClasse) {
    const std::uint32_t partie = NumeroRessourceCourante(base, genre);
    IRessourcesRelations* liees = ServicesRelations(contexte, contexte.NumeroBaseCourante()).Ressources;
    // With no current part the full sets stand as the result, and no linked resource is visited.
    if (partie == 0) return;
    // Without the relations service, the part's own courses are still counted and marked; only the
    // linked resources are left out.
    if (liees == nullptr) {
      dpCoursDeRessource(base, *infos, genre, partie, libres, true);
      return;
    }
    TOptionsRessourcesLiees options;
    options.ClasseDePartie = true;
    options.PartiesComposantesLiens = true;
    (void)liees->ParcourirRessourcesLiees(genre, partie, options, [&](std::uint8_t g, std::uint32_t r) {
      // All linked resources reduce the same sets. A course reached through several of them
      // removes nothing more, since clearing a bit twice has no further effect.
      dpCoursDeRessource(base, *infos, g, r, libres, true);
      return false;
    });
  }
}

void CalculerFenetresRepas(TContexteApplication& contexte, std::uint8_t genre) {
  TFenetresRepas& fenetres = dpResultats(contexte).Fenetres;
  const TypeInfosBase* infos = InfosBases(contexte, -1);
  if (infos == nullptr) {
    fenetres = {};
    return;
  }
  const TBlocDemiPension& dp = infos->DemiPension;
  // Added in 64 bits to avoid overflow, then halved with the remainder dropped: 8 and 11 give 9.
  const auto milieu = static_cast<std::int32_t>((std::int64_t{FinMatinee(dp)} + DebutApresMidi(dp)) / 2);
  for (auto& jour : fenetres) jour.fill({milieu, milieu});
  // With half-board off the middle stands everywhere, and the free services are not recalculated,
  // so ServicesLibres still gives the previous result.
  if (!DemiPensionActive(dp)) return;
  // Has to run before the sets are read. It also brings its marking of courses when the genre is a
  // class part.
  CalculerServicesLibres(contexte, genre);
  const TServicesLibres& libres = dpResultats(contexte).Libres;
  for (std::uint32_t d = 0; d < 7; ++d) {
    if (!dpJourConcerne(*infos, d)) continue;
    for (std::uint32_t w = 0; w < 2; ++w) {
      const std::uint8_t ouverts = libres[w][d];
      // The indexes are swapped between the two tables: day then week here, week then day for the
      // free services.
      TFenetreRepas& f = fenetres[d][w];
      // An empty set must be handled apart: the bit count below would give 7 - 8 = -1 and wrap to
      // a huge service number.
      if (ouverts == 0) {
        f = {DebutApresMidi(dp), FinMatinee(dp)};
        continue;
      }
      // The lowest and highest bits give the services by number, without comparing their times.
      // Set 0110 has 1 zero on the right and 5 on the left in 8 bits, hence services 1 and 7 - 5 =
      // 2.
      const auto premier = static_cast<std::uint32_t>(std::countr_zero(ouverts));
      const auto dernier = static_cast<std::uint32_t>(7 - std::countl_zero(ouverts));
      // The start may come after the end: with [8, 9) and [10, 11) free, the window is {10, 9}.
      // Only a single free service gives back its own bounds.
      f = {DebutServiceDemiPension(dp, dernier), FinServiceDemiPension(dp, premier)};
    }
  }
}

// The reference follows the kept results, so a later calculation on the same base changes what a
// holder sees; copy it to compare two resources.
const TServicesLibres& ServicesLibres(TContexteApplication& contexte) { return dpResultats(contexte).Libres; }
const TFenetresRepas& FenetresRepas(TContexteApplication& contexte) { return dpResultats(contexte).Fenetres; }

}  // namespace brevanor
