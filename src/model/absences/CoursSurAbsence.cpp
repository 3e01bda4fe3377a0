// The courses an absence hits, cut into runs of grid places on each week.
#include "model/absences/CoursSurAbsence.h"

#include <algorithm>

#include "model/absences/Absences.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor {

namespace {

void csaAjouterRessource(TInfosCoursSurAbsence& run, std::uint8_t genre, std::uint32_t numero) {
  const std::pair<std::uint8_t, std::uint32_t> r{genre, numero};
  const auto it = std::lower_bound(run.Ressources.begin(), run.Ressources.end(), r);
  if (it == run.Ressources.end() || *it != r) run.Ressources.insert(it, r);
}

// Every class and class part of the course on the week has an absence meeting the place;
// false for a course without any.
bool csaClassesAbsentes(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaine,
                        std::uint32_t placeAnnuelle) {
  std::vector<TGenreRessourceEtNumero> ressources;
  TRelationCoursRessource::ListerRessourcesDuCours(base, cours, ressources, semaine, false, false);
  bool une = false;
  for (const TGenreRessourceEtNumero& r : ressources) {
    if (r.Genre != GA_AbsClasse && r.Genre != GA_AbsPartie) continue;
    une = true;
    if (!AAbsenceSurPlaces(base, r.Genre, r.Numero, placeAnnuelle, placeAnnuelle, true)) return false;
  }
  return une;
}

}  // namespace

TCoursSurAbsence CoursSurAbsence(TNetBase* base, std::uint32_t absence, std::uint8_t liens, bool decouper) {
  TCoursSurAbsence resultat;
  TypeAbsence a;
  if (!LireAbsence(base, absence, a) || a.PlaceDebut > a.PlaceFin) return resultat;
  const TPlacesAnnuelles places(base);
  const std::int64_t s = places.PasParSemaine();
  if (s == 0) return resultat;
  const auto premiere = static_cast<std::int32_t>(a.PlaceDebut / s + 1);
  const auto derniere = static_cast<std::int32_t>(std::min<std::int64_t>(a.PlaceFin / s + 1, 52));
  const bool separer = decouper && a.GenreRessource == GA_AbsProfesseur;
  for (const auto& [genre, ressource] : RessourcesLieesAbsence(base, a.GenreRessource, a.Ressource, liens)) {
    for (std::int32_t w = premiere; w <= derniere; ++w) {
      const std::int64_t debut = std::max<std::int64_t>(a.PlaceDebut, (w - 1) * s);
      const std::int64_t fin = std::min<std::int64_t>(a.PlaceFin, w * s - 1);
      TypeDomaineHebdomadaire semaine;
      semaine.Inclure(w);
      const auto visites = TRelationCoursRessource::CollecterCoursDeRessource(
          base, genre, ressource, {SC_EnseignementNormal, SC_Remplacement, SC_Annule, SC_Permanence}, semaine,
          OptionsVisiteAucune);
      for (const TVisiteCours& v : visites) {
        TypeCours c;
        if (!TCours::Lire(base, v.Cours, c) || c.Etat < EC_Impose || c.Etat > EC_Pose || c.Duree == 0 ||
            !c.DomaineCours.Contient(w) || places.EstPlaceFeriee(c.Place, w))
          continue;
        const std::uint32_t y = places.PlaceAnnuelle(c.Place, w);
        if (y == PlaceAnnuelleAucune) continue;
        const std::int64_t y0 = y, y1 = y0 + c.Duree - 1;
        if (y0 > fin || y1 < debut) continue;
        const std::int64_t r0 = std::max(y0, debut), r1 = std::min(y1, fin);
        std::vector<TInfosCoursSurAbsence>& runs = resultat[v.Cours];
        if (!separer) {
          auto it = std::find_if(runs.begin(), runs.end(), [&](const TInfosCoursSurAbsence& r) { return r.Semaine == w; });
          if (it == runs.end()) {
            runs.push_back({static_cast<std::uint32_t>(c.Place + (r0 - y0)), static_cast<std::uint32_t>(r1 - r0 + 1),
                            static_cast<std::uint8_t>(w), {}});
            it = runs.end() - 1;
          }
          csaAjouterRessource(*it, genre, ressource);
          continue;
        }
        // Split: the maximal sequences of places where some class of the course is present.
        TInfosCoursSurAbsence* courant = nullptr;
        for (std::int64_t p = r0; p <= r1; ++p) {
          if (csaClassesAbsentes(base, v.Cours, semaine, static_cast<std::uint32_t>(p))) {
            courant = nullptr;
            continue;
          }
          if (courant == nullptr) {
            runs.push_back({static_cast<std::uint32_t>(c.Place + (p - y0)), 0, static_cast<std::uint8_t>(w), {}});
            courant = &runs.back();
            csaAjouterRessource(*courant, genre, ressource);
          }
          ++courant->Nombre;
        }
        if (runs.empty()) resultat.erase(v.Cours);
      }
    }
  }
  return resultat;
}

}  // namespace brevanor
