// Small filters over a course's relations: group names of its teachers, its distinct
// classes, a rule of the caller over its teachers or rooms, a relation's weeks against a
// calendar's periods, and a father's children's class parts.
#include <set>

#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TRCRFiltre = TypeRelationCoursRessource;

// The relations of the course of one genre, read.
std::vector<TRCRFiltre> filtresRelationsDeGenre(TNetBase* base, std::uint32_t cours, std::uint8_t genre) {
  std::vector<TRCRFiltre> liste;
  for (std::uint32_t n : TRelationCoursRessource::RelationsDuCoursDeGenre(base, cours, genre)) {
    TRCRFiltre a;
    // The genre is tested again on the record itself, so the list holds no other genre whatever
    // the lookup returned.
    if (TRelationCoursRessource::Lire(base, n, a) && a.GenreRessource == genre) liste.push_back(a);
  }
  return liste;
}

}  // namespace

bool ProfesseurDuCoursAvecNomGroupe(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& domaine,
                                    std::string_view nomGroupe) {
  // The names are compared exactly. An empty name matches a teacher who has no group name,
  // provided the relation touches the domain.
  for (const TRCRFiltre& a : filtresRelationsDeGenre(base, cours, GenreProfesseur))
    if (!(a.DomaineRelation & domaine).EstVide() && LireTexteCourt(&a.NomGroupe) == nomGroupe) return true;
  return false;
}

// Takes no domain: a nameless teacher on a single week is enough for false. A course without
// teachers gives true.
bool ProfesseursDuCoursTousNommes(TNetBase* base, std::uint32_t cours) {
  for (const TRCRFiltre& a : filtresRelationsDeGenre(base, cours, GenreProfesseur))
    if (LireTexteCourt(&a.NomGroupe).empty()) return false;
  return true;
}

std::uint32_t NombreClassesDistinctesDuCours(TNetBase* base, std::uint32_t cours,
                                             const TypeDomaineHebdomadaire& domaine) {
  // The walk yields distinct classes and brings parts back to theirs, so class 7 and a part of
  // class 7 count as 1. Returning false keeps it going to the end.
  std::uint32_t nombre = 0;
  (void)TRelationCoursRessource::PourChaqueClasseDuCours(base, cours, domaine, [&](std::uint32_t) {
    ++nombre;
    return false;
  });
  return nombre;
}

bool RessourceDuCoursSatisfaitRegle(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                    const TypeDomaineHebdomadaire& domaine,
                                    const std::function<bool(std::uint32_t, std::uint32_t)>& regle) {
  // Other genres are refused before any read, and an empty rule too, since calling an empty
  // std::function throws.
  if ((genre != GenreProfesseur && genre != GenreSalle) || !regle) return false;
  for (std::uint32_t n : TRelationCoursRessource::RelationsDuCoursDeGenre(base, cours, genre)) {
    TRCRFiltre a;
    if (!TRelationCoursRessource::Lire(base, n, a) || a.GenreRessource != genre) continue;
    if ((a.DomaineRelation & domaine).EstVide()) continue;
    // The rule receives the resource first and the relation's number second; its first true ends
    // the search.
    if (regle(a.Ressource, n)) return true;
  }
  return false;
}

bool SemainesRelationHorsPeriodes(TNetBase* base, std::uint32_t relation, std::uint32_t calendrier) {
  if (base == nullptr || base->Contexte() == nullptr) return false;
  ICalendriersEmploiDuTemps* calendriers = ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).Calendriers;
  TRCRFiltre a;
  if (calendriers == nullptr || !TRelationCoursRessource::Lire(base, relation, a)) return false;
  TypeDomaineHebdomadaire periodes;
  // The periods are joined before the comparison. With periods on weeks 1 to 10 and 15 to 20, a
  // relation on 8 to 12 keeps 11 and 12, hence true. A calendar without periods gives true for a
  // relation that has weeks, and false for one that has none.
  for (const TypeDomaineHebdomadaire& semaines : calendriers->SemainesDesPeriodes(calendrier)) periodes = periodes | semaines;
  return !(a.DomaineRelation - periodes).EstVide();
}

bool FilsAvecPartieDeClasse(TNetBase* base, std::uint32_t pere, const TypeDomaineHebdomadaire& domaine,
                            const std::function<bool(std::uint32_t)>& test) {
  TInfosCoursRelation infos;
  if (!test || !LireInfosCoursRelation(base, pere, infos) || infos.Parente != 1) return false;
  // CoursFilsRelation passes on only children of normal teaching status, so parts attached to
  // other children are never offered to the test, which receives the part's number.
  for (std::uint32_t fils : CoursFilsRelation(base, pere))
    for (const TRCRFiltre& a : filtresRelationsDeGenre(base, fils, GenrePartieDeClasse))
      if (!(a.DomaineRelation & domaine).EstVide() && test(a.Ressource)) return true;
  return false;
}

}  // namespace brevanor
