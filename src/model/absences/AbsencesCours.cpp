// The absences that meet a course where it stands.
#include "model/absences/AbsencesCours.h"

#include <set>
#include <utility>
#include <vector>

#include "model/absences/Absences.h"
#include "model/absences/OrdresAbsences.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/courses/Cours.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"

namespace brevanor {

namespace {

// The weeks of a fortnight kind (A the first fortnight, B the second; any other: all).
TypeDomaineHebdomadaire acQuinzaine(TNetBase* base, std::uint8_t periode, const TypeDomaineHebdomadaire& semaines) {
  // Any value other than the two fortnight kinds returns the weeks unchanged, so a caller may pass
  // an occupation of any kind. The result is an intersection and never adds a week.
  const TGrilleSemaine g = GrilleDeBase(base);
  if (periode == PS_SemaineA) return semaines & g.DomainesFrequences[1];
  if (periode == PS_SemaineB) return semaines & g.DomainesFrequences[2];
  return semaines;
}

// The course's resources on the weeks, a class part with its class and a class with its parts.
std::set<std::pair<std::uint8_t, std::uint32_t>> acRessources(TNetBase* base, std::uint32_t cours,
                                                              const TypeDomaineHebdomadaire& semaines) {
  std::vector<TGenreRessourceEtNumero> liste;
  // The set drops duplicates: a class listed both directly and through one of its parts is looked
  // up once. The loop runs over the listed resources and not over the growing set, so a part
  // brings in its class but not the sibling parts of that class.
  TRelationCoursRessource::ListerRessourcesDuCours(base, cours, liste, semaines, false, false);
  std::set<std::pair<std::uint8_t, std::uint32_t>> ressources;
  for (const TGenreRessourceEtNumero& r : liste) {
    ressources.emplace(r.Genre, r.Numero);
    if (r.Genre == GA_AbsPartie) {
      if (const std::uint32_t classe = TAccesPartiesDeClasse::GetClasse(base, r.Numero)) ressources.emplace(GA_AbsClasse, classe);
    } else if (r.Genre == GA_AbsClasse) {
      // The number of the empty part is skipped, so it is never searched for absences as if it
      // were a real part.
      const std::uint32_t vide = TAccesPartiesDeClasse::NumeroVide(base);
      for (std::uint32_t p : TAccesPartiesDeClasse::PartiesDeClasse(base, r.Numero))
        if (p != vide) ressources.emplace(GA_AbsPartie, p);
    }
  }
  return ressources;
}

}  // namespace

// Works week by week, because the same grid place falls on a different place of the year each
// week. Without a map to fill it stops at the first absence found. With one, it visits the
// remaining weeks too and adds each week to the entry of its absence.
bool AbsencesDeRessourceSurCours(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                 const TypeOccupation& occupation, TAbsencesSemaines* trouvees) {
  const TPlacesAnnuelles places(base);
  const TypeDomaineHebdomadaire semaines = acQuinzaine(base, occupation.Periode, occupation.Domaine);
  bool une = false;
  for (std::int32_t w = 1; w <= 52; ++w) {
    if (!semaines.Contient(w) || occupation.Duree == 0) continue;
    const std::uint32_t debut = places.PlaceAnnuelle(occupation.Place, w);
    // The week has no place of the year for this grid place, so nothing can be met there.
    if (debut == PlaceAnnuelleAucune) continue;
    // The end is exclusive. With a start at yearly place 40 and a length of 2, the end is 42: an
    // absence beginning at 41 meets the course, one beginning at 42 does not.
    const std::uint32_t fin = debut + occupation.Duree;  // excluded
    for (std::uint32_t n : AbsencesFinissantApres(base, genre, ressource, debut)) {
      if (PlaceDebutAbsence(base, n) >= fin) continue;
      if (trouvees == nullptr) return true;
      (*trouvees)[n].Inclure(w);
      une = true;
    }
  }
  return une;
}

// A father is answered through its children, by recursion, and its own resources are not looked
// at. Any other course is answered through its resources. A course that cannot be read meets no
// absence.
bool AbsencesDuCours(TNetBase* base, std::uint32_t cours, const TypeOccupation& occupation,
                     TAbsencesSemaines* trouvees) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c)) return false;
  bool une = false;
  if (c.Parente == PC_CoursPere) {
    for (std::uint32_t fils : TCours::GetCoursFils(base, cours)) {
      TypeCours f;
      if (!TCours::Lire(base, fils, f)) continue;
      TypeOccupation o = occupation;
      // A child's place is an offset inside its father. For a father at 10 lasting 4, a child at
      // offset 2 is examined from 12 with length 10 + 4 - 12 = 2; a child at offset 4 would start
      // at 14, past the end, and is skipped.
      o.Place = occupation.Place + f.Place;
      if (o.Place >= occupation.Place + occupation.Duree) continue;
      o.Duree = occupation.Place + occupation.Duree - o.Place;
      if (f.Periode == PS_SemaineAB || occupation.Periode == PS_SemaineQ || f.Periode == occupation.Periode) {
        // the father's kind and weeks
      } else if (occupation.Periode == PS_SemaineAB) {
        // A father held on both fortnights passes a one-fortnight child the weeks of that child's
        // fortnight only.
        o.Periode = f.Periode;
        o.Domaine = acQuinzaine(base, f.Periode, occupation.Domaine);
      } else {
        // The occupation is on one fortnight and the child on the other: they share no week.
        continue;
      }
      if (AbsencesDuCours(base, fils, o, trouvees)) {
        if (trouvees == nullptr) return true;
        une = true;
      }
    }
    return une;
  }
  for (const auto& [genre, ressource] : acRessources(base, cours, occupation.Domaine))
    if (AbsencesDeRessourceSurCours(base, genre, ressource, occupation, trouvees)) {
      if (trouvees == nullptr) return true;
      une = true;
    }
  return une;
}

// Cancels under one cause per absence, so a course hit by two absences gets a cancellation for
// each, and lifting one leaves the other in force. The first refusal ends the loop, and this
// function does not undo the cancellations made before it.
TResultat* AnnulerCoursSelonAbsences(TNetBase* base, std::uint32_t cours, const TypeOccupation& occupation) {
  TAbsencesSemaines trouvees;
  if (!AbsencesDuCours(base, cours, occupation, &trouvees)) return nullptr;
  for (const auto& [absence, semaines] : trouvees)
    if (TResultat* r = AnnulerCoursPourCause(base, cours, static_cast<std::int32_t>(absence), semaines)) return r;
  return nullptr;
}

// The place is turned into a place of the year and tested as a range of one step, the same value
// serving as start and end. One class or part that is present is enough to answer false.
bool ClassesDuCoursAbsentes(TNetBase* base, std::uint32_t cours, std::uint32_t place, std::int32_t semaine) {
  TypeDomaineHebdomadaire w;
  w.Inclure(semaine);
  const std::uint32_t y = TPlacesAnnuelles(base).PlaceAnnuelle(place, semaine);
  if (y == PlaceAnnuelleAucune) return false;
  std::vector<TGenreRessourceEtNumero> liste;
  TRelationCoursRessource::ListerRessourcesDuCours(base, cours, liste, w, false, false);
  bool une = false;
  for (std::uint8_t genre : {GA_AbsClasse, GA_AbsPartie})
    for (const TGenreRessourceEtNumero& r : liste) {
      if (r.Genre != genre) continue;
      une = true;
      if (!EstAbsentSurPlaces(base, genre, r.Numero, y, y, true)) return false;
    }
  return une;
}

// Stops at the first week that fails. The flag keeps an empty set of weeks from counting as true.
bool ClassesDuCoursAbsentesSurDomaine(TNetBase* base, std::uint32_t cours, std::uint32_t place,
                                      const TypeDomaineHebdomadaire& semaines) {
  bool une = false;
  for (std::int32_t w = 1; w <= 52; ++w) {
    if (!semaines.Contient(w)) continue;
    if (!ClassesDuCoursAbsentes(base, cours, place, w)) return false;
    une = true;
  }
  return une;
}

}  // namespace brevanor
