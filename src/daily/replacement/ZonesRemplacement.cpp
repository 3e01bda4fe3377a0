// The zones of courses to replace.
#include "daily/replacement/ZonesRemplacement.h"

#include <algorithm>

#include "model/absences/Absences.h"
#include "model/absences/AbsencesCours.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor {

// Gathers, per course, the zones to replace, each a start place, a duration, a period and a set of
// weeks. AjouterCours enters a whole course, while AjouterAbsence cuts an absence into runs of
// consecutive places, one week at a time. Both go through AjouterZone, which merges equal runs of
// different weeks and keeps each list sorted, so the order in which weeks arrive matters little to
// the caller.
TypeDomaineHebdomadaire TMultiAssociationCardinalPlaceEtDuree::AjouterZone(std::uint32_t cours, std::uint32_t place,
                                                                           const TypeDomaineHebdomadaire& semaines,
                                                                           std::uint8_t periode, std::int32_t duree) {
  std::vector<TypePlaceEtDuree>& valeurs = Zones[cours];
  TypeDomaineHebdomadaire fusion = semaines;
  const auto it = std::find_if(valeurs.begin(), valeurs.end(), [&](const TypePlaceEtDuree& v) {
    return v.Place == place && v.Periode == periode;
  });
  if (it != valeurs.end()) {
    if (it->Duree == duree) {
      // The same place, period and duration on other weeks become one zone: duration 2 on week 5,
      // then on week 6, leaves a single zone on weeks 5 and 6, which is also the value returned.
      fusion = fusion | it->Domaine;
      valeurs.erase(it);
    } else if (it->Duree < duree && it->Domaine == semaines) {
      // A shorter zone on exactly the same weeks gives way to the longer one. In the other cases
      // both are kept.
      valeurs.erase(it);
    }
  }
  const TypePlaceEtDuree zone{place, duree, periode, fusion};
  // The old zone is erased before this search, and the insertion at the position found keeps the
  // order the search depends on.
  const auto position = std::lower_bound(valeurs.begin(), valeurs.end(), zone);
  if (position == valeurs.end() || !(*position == zone)) valeurs.insert(position, zone);
  return fusion;
}

const std::vector<TypePlaceEtDuree>& TMultiAssociationCardinalPlaceEtDuree::Valeurs(std::uint32_t cours) const {
  // A lasting empty list, so that a reference can be returned for a course without zones.
  static const std::vector<TypePlaceEtDuree> aucune;
  const auto it = Zones.find(cours);
  return it != Zones.end() ? it->second : aucune;
}

void TZonesParCours::AjouterCours(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c)) return;
  (void)AjouterZone(cours, c.Place, semaines & c.DomaineCours, c.Periode, static_cast<std::int32_t>(c.Duree));
}

void TZonesParCours::AjouterAbsence(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint8_t options,
                                    std::uint32_t premiere, std::uint32_t derniere) {
  const TPlacesAnnuelles places(base);
  const auto bornes = places.BornesOuvreesEntrePlaces(premiere, derniere);
  if (!bornes) return;
  const auto& [debut, fin] = *bornes;
  const std::int32_t w1 = std::max(debut.Semaine, 1), w2 = std::min(fin.Semaine, 52);
  if (w1 > w2) return;
  const TypeDomaineHebdomadaire periode = TypeDomaineHebdomadaire::Intervalle(w1, w2);
  const std::uint32_t parSemaine = places.PasParJour() * GrilleDeBase(base).NombreJours;
  std::vector<std::uint32_t> vus;
  for (const TVisiteCours& v : TRelationCoursRessource::CollecterCoursDeRessource(
           base, genre, ressource, {SC_EnseignementNormal, SC_Remplacement, SC_Annule, SC_Permanence}, periode, {})) {
    // A course may be visited more than once; it is handled at its first visit only, over all its
    // weeks in the period.
    if (std::find(vus.begin(), vus.end(), v.Cours) != vus.end()) continue;
    vus.push_back(v.Cours);
    TypeCours c;
    if (!TCours::Lire(base, v.Cours, c) || c.Parente == PC_CoursPere) continue;
    if (c.Etat != EC_Impose && c.Etat != EC_ToujoursPose && c.Etat != EC_Pose) continue;
    const TypeDomaineHebdomadaire semaines = c.DomaineCours & periode;
    for (const std::int32_t w : semaines.Membres(w1, w2)) {
      // The places of the week scanned, clamped to the course's.
      std::uint32_t a = w == debut.Semaine ? debut.Place : 0;
      std::uint32_t b = w == fin.Semaine ? fin.Place : (parSemaine == 0 ? 0 : parSemaine - 1);
      a = std::max(a, c.Place);
      b = std::min(b, c.Place + c.Duree - 1);
      TypeDomaineHebdomadaire semaine;
      semaine.Inclure(w);
      // Cuts the week into runs. If place 12 fails the tests within 10 to 13, the zones are 10 for
      // 2 places and 13 for 1.
      for (std::uint32_t p = a; p <= b && c.Duree != 0;) {
        std::uint32_t j = 0;
        while (p + j <= b) {
          const std::uint32_t y = places.PlaceAnnuelle(p + j, w);
          if (y == PlaceAnnuelleAucune) break;
          if ((options & ZoneRessourceAbsente) != 0 && !EstAbsentSurPlaces(base, genre, ressource, y, y, true)) break;
          if ((options & ZoneClassesPresentes) != 0 && ClassesDuCoursAbsentes(base, v.Cours, p + j, w)) break;
          ++j;
        }
        if (j >= 1) (void)AjouterZone(v.Cours, p, semaine, c.Periode, static_cast<std::int32_t>(j));
        // Moves on by at least one place, otherwise a refused place would loop forever.
        p += std::max<std::uint32_t>(j, 1);
      }
    }
  }
}

}  // namespace brevanor
