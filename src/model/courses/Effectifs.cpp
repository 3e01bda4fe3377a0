// Head counts: the per-base cache of computed values, the head counts of resources and
// courses, the room-capacity test and the reset of the courses' move markers.
#include "model/courses/Effectifs.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TDH = TypeDomaineHebdomadaire;
using TCleEffectif = std::pair<std::uint8_t, std::uint32_t>;  // (genre, number): one entry each

// effRessource accepts a genre by testing the range effGroupe to effSalle, so these codes must
// stay contiguous with those two at the ends.
constexpr std::uint8_t effGroupe = 1, effClasse = 2, effPartie = 3, effSalle = 4;
constexpr std::uint8_t effBitDeplace = 0x80;

// Cache holds computed counts of classes, parts and groups; rooms are not put in it. Emptying the
// cache leaves Eleves installed.
struct TEffectifsBase {
  std::map<TCleEffectif, std::uint32_t> Cache;
  IElevesEffectifs* Eleves = nullptr;  // not owned
};
using TEffectifsEtat = TEtatsParBase<TEffectifsBase>;
// The address serves as the key of this state in the context; the value is not used.
const char effectifsCle = 0;

// With creer false the result may be null, so read paths leave no empty state behind. With creer
// true it is the address of a reference and can't be null.
TEffectifsBase* effEtat(TContexteApplication& contexte, std::int32_t numero, bool creer) {
  return creer ? &TEffectifsEtat::Obtenir(contexte, &effectifsCle, numero)
               : TEffectifsEtat::Trouver(contexte, &effectifsCle, numero);
}
TEffectifsBase* effEtat(TNetBase* base, bool creer) {
  // A null base or one without a context gives null even when creation is asked for.
  return base != nullptr && base->Contexte() != nullptr ? effEtat(*base->Contexte(), base->GetNumero(), creer) : nullptr;
}

// A resource with no entry and one whose computed count is 0 both give 0, so the caller can't tell
// them apart.
std::uint32_t effDuCache(const TEffectifsBase* etat, std::uint8_t genre, std::uint32_t numero) {
  if (etat == nullptr) return 0;
  const auto it = etat->Cache.find({genre, numero});
  return it != etat->Cache.end() ? it->second : 0;
}

// The head count entered for the resource (a room: its capacity): a part's and a group's
// from their kinds when the base holds them, else through the class services.
std::uint32_t effSaisi(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  if (genre == effPartie && TAccesPartiesDeClasse::Table(base) != nullptr)
    return TAccesPartiesDeClasse::GetEffectifSaisi(base, numero);
  if (genre == effGroupe && TAccesGroupes::Table(base) != nullptr) {
    TypeGroupe g;
    return TAccesGroupes::LireArticle(base, numero, g) ? g.Effectif : 0;
  }
  IRessourcesClasses* classes = RessourcesClasses(base);
  return classes != nullptr ? classes->Effectif(genre, numero) : 0;
}

// Entered when not 0, else computed (a room: its capacity only).
std::uint32_t effRessource(TNetBase* base, const TEffectifsBase* etat, std::uint8_t genre, std::uint32_t numero) {
  // An unknown genre or a number of 0 ends here, before any table or service is asked.
  if (genre < effGroupe || genre > effSalle || numero == 0) return 0;
  const std::uint32_t saisi = effSaisi(base, genre, numero);
  // A part with 24 entered and 27 computed counts 24; with 0 entered it counts 27. A room with 0
  // entered stays at 0, which effCapacite takes to mean no limit.
  if (saisi != 0 || genre == effSalle) return saisi;
  return effDuCache(etat, genre, numero);
}

// The distinct resources of the genre in the course whose relation weeks meet the weeks.
std::set<std::uint32_t> effRessourcesDuCours(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                             const TDH& semaines) {
  // A set, because a course can have several relations to the same resource over different weeks,
  // and the resource must count once.
  std::set<std::uint32_t> ressources;
  for (std::uint32_t r : TRelationCoursRessource::RelationsDuCoursDeGenre(base, cours, genre)) {
    TypeRelationCoursRessource a;
    if (TRelationCoursRessource::Lire(base, r, a) && !(a.DomaineRelation & semaines).EstVide())
      ressources.insert(a.Ressource);
  }
  return ressources;
}

// The weeks of the current period; every week when none is current.
TDH effSemainesPeriodeCourante(TNetBase* base) {
  TNetGenre* t = TablePeriodes(base);
  // No table, no cursor and no current record all come down to 0, which selects the whole year
  // below.
  const std::uint32_t periode = t != nullptr && t->Curseur() != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
  return periode != 0 ? TPeriode::GetDomaine(base, periode) : TDH::AnneeEntiere();
}

// Adds the course's classes and parts; groups are not added. A class of 28 and a part of 12 give
// 40. Without a cache for the base, only entered counts contribute.
std::uint32_t effCours(TNetBase* base, std::uint32_t cours, const TDH& semaines) {
  const TEffectifsBase* etat = effEtat(base, false);
  std::uint32_t total = 0;
  for (std::uint8_t genre : {effClasse, effPartie})
    for (std::uint32_t r : effRessourcesDuCours(base, cours, genre, semaines)) total += effRessource(base, etat, genre, r);
  return total;
}

// Rooms of 30 and 25 give 55, but rooms of 30 and 0 give CapaciteIllimitee, as one room without a
// capacity lifts the limit. With no room at all the sum stays 0. The sum is 64 bits wide so that
// it can't wrap before it is capped.
std::uint32_t effCapacite(TNetBase* base, std::uint32_t cours, const TDH& semaines) {
  std::uint64_t total = 0;
  for (std::uint32_t salle : effRessourcesDuCours(base, cours, effSalle, semaines)) {
    const std::uint32_t capacite = effRessource(base, nullptr, effSalle, salle);
    if (capacite == 0) return CapaciteIllimitee;
    total += capacite;
  }
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(total, CapaciteIllimitee));
}

// Runs the routine with each period of the current course's calendar that meets the weeks
// made current (the period table's position restored); with the weeks themselves when there
// is none. True as soon as the routine answers true.
template <typename R>
bool effSurPeriodes(TNetBase* base, const TDH& semaines, R routine) {
  // Without a current course the routine is not run, and the answer is false.
  const std::uint32_t cours = TCours::Courant(base);
  if (cours == 0) return false;
  TNetGenre* t = TablePeriodes(base);
  std::vector<std::uint32_t> periodes;
  if (t != nullptr && t->Curseur() != nullptr)
    for (std::uint32_t p : TPeriode::PeriodesDuCalendrier(base, TCours::GetCalendrier(base, cours), false))
      if (!(TPeriode::GetDomaine(base, p) & semaines).EstVide()) periodes.push_back(p);
  // Past this line the list is not empty, which also means t is not null, so the guard and the
  // moves below can use it.
  if (periodes.empty()) return routine(cours, semaines);
  const TPositionGardee garde(t);
  // The routine receives the period's full weeks, not their overlap with the weeks asked for. A
  // period the table can't move to is skipped.
  for (std::uint32_t p : periodes)
    if (t->AllerA(p) && routine(cours, TPeriode::GetDomaine(base, p))) return true;
  return false;
}

}  // namespace

// Doesn't create the state: the result is null until something has been installed for the base.
IElevesEffectifs* ElevesEffectifs(TContexteApplication& contexte, std::int32_t numeroBase) {
  const TEffectifsBase* etat = effEtat(contexte, numeroBase, false);
  return etat != nullptr ? etat->Eleves : nullptr;
}

void InstallerElevesEffectifs(TContexteApplication& contexte, std::int32_t numeroBase, IElevesEffectifs* eleves) {
  // The state is created if needed, so the pointer can be set before any count is computed. It is
  // not owned and must outlive its use here.
  effEtat(contexte, numeroBase, true)->Eleves = eleves;
}

void RecalculerEffectifs(TNetBase* base) {
  TEffectifsBase* etat = effEtat(base, true);
  if (etat == nullptr) return;
  // Must come before the filling, because emplace keeps an existing entry and old counts would
  // remain. When there are no class services, the cache is left empty.
  etat->Cache.clear();
  IRessourcesClasses* classes = RessourcesClasses(base);
  if (classes == nullptr) return;
  // If students are not managed, classes and parts get no entry and only their entered counts
  // reach the group sums. If they are managed but no Eleves is installed, the entries are 0.
  if (classes->GereEleves()) {
    IElevesEffectifs* eleves = etat->Eleves;
    for (std::uint8_t genre : {effClasse, effPartie})
      for (std::uint32_t n : classes->ListeRessources(genre))
        etat->Cache.emplace(TCleEffectif{genre, n}, eleves != nullptr ? eleves->NombreElevesLies(genre, n) : 0);
  }
  // Groups last, in record order: a component group counts what the cache holds of it so far.
  for (std::uint32_t groupe : classes->Groupes()) {
    // An entered count takes precedence over the cached one for each component: a class with 30
    // entered and a part with 12 computed give 42.
    std::uint32_t somme = 0;
    for (const auto& [genre, composante] : TRelationGroupeComposante::ListeComposantesGroupe(base, groupe))
      somme += effRessource(base, etat, genre, composante);
    etat->Cache.emplace(TCleEffectif{effGroupe, groupe}, somme);
  }
}

void LibererEffectifs(TNetBase* base) {
  if (TEffectifsBase* etat = effEtat(base, false)) etat->Cache.clear();
}

// Ignores entered counts and computes nothing itself: the result is 0 until RecalculerEffectifs
// has filled the cache.
std::uint32_t EffectifCalcule(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  return effDuCache(effEtat(base, false), genre, numero);
}

std::uint32_t EffectifCalculeCourant(TNetBase* base, std::uint8_t genre) {
  IRessourcesClasses* classes = RessourcesClasses(base);
  return classes != nullptr ? EffectifCalcule(base, genre, classes->NumeroCourant(genre)) : 0;
}

std::uint32_t EffectifRessourceNumero(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  return effRessource(base, effEtat(base, false), genre, numero);
}

std::uint32_t EffectifRessource(TNetBase* base, std::uint8_t genre) {
  IRessourcesClasses* classes = RessourcesClasses(base);
  return classes != nullptr ? EffectifRessourceNumero(base, genre, classes->NumeroCourant(genre)) : 0;
}

std::uint32_t EffectifCoursCourant(TNetBase* base) {
  const std::uint32_t cours = TCours::Courant(base);
  return cours != 0 ? effCours(base, cours, effSemainesPeriodeCourante(base)) : 0;
}

std::uint32_t EffectifMaxCoursSurPeriodes(TNetBase* base, const TDH& semaines) {
  // Periods counting 24, 31 and 28 give 31. The routine answers false each time so that the walk
  // goes through every period. Without a current course the maximum stays 0.
  std::uint32_t maximum = 0;
  (void)effSurPeriodes(base, semaines, [&](std::uint32_t cours, const TDH& periode) {
    maximum = std::max(maximum, effCours(base, cours, periode));
    return false;
  });
  return maximum;
}

std::uint32_t CapaciteSallesCoursCourant(TNetBase* base) {
  const std::uint32_t cours = TCours::Courant(base);
  // No current course gives no limit rather than 0, so a comparison with a head count doesn't
  // report a lack of room.
  return cours != 0 ? effCapacite(base, cours, effSemainesPeriodeCourante(base)) : CapaciteIllimitee;
}

bool SallesTropPetitesSurPeriodes(TNetBase* base, const TDH& semaines) {
  return effSurPeriodes(base, semaines, [&](std::uint32_t cours, const TDH& periode) {
    const std::uint32_t capacite = effCapacite(base, cours, periode);
    // The comparison is strict: 30 seats hold 30 students, and 31 are too many. The first test
    // keeps an unlimited capacity from being reported, and the first period that is too small ends
    // the walk.
    return capacite < CapaciteIllimitee && capacite < effCours(base, cours, periode);
  });
}

std::string TexteEffectifCalculeCourant(TNetBase* base, std::uint8_t genre) {
  return std::to_string(EffectifCalculeCourant(base, genre));
}
std::string TexteEffectifCalcule(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  return std::to_string(EffectifCalcule(base, genre, numero));
}
std::string TexteEffectifRessource(TNetBase* base, std::uint8_t genre) {
  return std::to_string(EffectifRessource(base, genre));
}
std::string TexteEffectifRessourceNumero(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  return std::to_string(EffectifRessourceNumero(base, genre, numero));
}

void EffacerDrapeauxDeplacementCours(TNetBase* base) {
  TNetGenre* t = TCours::Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return;
  const std::uint32_t nombre = TypeQo::NombreArticles(t->Curseur());
  // Positions start at 1 and are used for reading, while the write below goes by the record number
  // n that the read returned. A position that gives 0 is skipped.
  for (std::uint32_t p = 1; p <= nombre; ++p) {
    TypeCours c;
    const std::uint32_t n = TypeQo::LireALaPosition(t->Curseur(), 0, p, &c);
    if (n == 0) continue;
    // Clears the top bit and keeps the others: 0x85 becomes 0x05.
    c.DrapeauxDeplacement = static_cast<std::uint8_t>(c.DrapeauxDeplacement & ~effBitDeplace);
    // The place before the move is set to the present place, so the two agree for every course
    // rewritten here.
    c.PlaceAvantDeplacement = c.Place;
    (void)TypeQo::Modifier(t->Curseur(), n, &c);
  }
  if (TypeQo::ArticleCourant(t->Curseur()) != 0) (void)TypeQo::Relire(t->Curseur());  // the current copy follows
}

}  // namespace brevanor
