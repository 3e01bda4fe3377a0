// The courses an absence hits, cut into runs of grid places on each week.
#include "model/absences/CoursSurAbsence.h"

#include <algorithm>
#include <set>

#include "model/absences/Absences.h"
#include "model/absences/OutilSubstitut.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// Finds the courses an absence touches by walking its linked resources and, for each, its weeks,
// then clipping every course found to the absence. The result maps a course number to its runs,
// and CoursALaPlace searches that map without building it again. EtatRemplacement works from the
// substitutes linked to a course, and DemiJourneesDeLAbsence cuts the absence itself into pieces;
// neither needs the map. Year places count from 0 over the whole year while weeks count from 1, so
// the conversions between them add or take away 1.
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
  // Tells a course without classes from one whose classes are all absent. Without it such a course
  // would return true, and the split in CoursSurAbsence would drop its places.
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
  // Places start at 0 and weeks at 1: with 200 steps per week, place 450 gives 450 / 200 + 1 =
  // week 3. The last week is capped at 52 for an absence running past the year.
  const auto premiere = static_cast<std::int32_t>(a.PlaceDebut / s + 1);
  const auto derniere = static_cast<std::int32_t>(std::min<std::int64_t>(a.PlaceFin / s + 1, 52));
  const bool separer = decouper && a.GenreRessource == GA_AbsProfesseur;
  for (const auto& [genre, ressource] : RessourcesLieesAbsence(base, a.GenreRessource, a.Ressource, liens)) {
    for (std::int32_t w = premiere; w <= derniere; ++w) {
      // The part of the absence inside week w, both ends included. With 200 steps per week, an
      // absence 450 to 700 gives 450 to 599 in week 3 and 600 to 700 in week 4.
      const std::int64_t debut = std::max<std::int64_t>(a.PlaceDebut, (w - 1) * s);
      const std::int64_t fin = std::min<std::int64_t>(a.PlaceFin, w * s - 1);
      TypeDomaineHebdomadaire semaine;
      semaine.Inclure(w);
      const auto visites = TRelationCoursRessource::CollecterCoursDeRessource(
          base, genre, ressource, {SC_EnseignementNormal, SC_Remplacement, SC_Annule, SC_Permanence}, semaine,
          OptionsVisiteAucune);
      for (const TVisiteCours& v : visites) {
        TypeCours c;
        // The week is checked again on the course record, along with the placed states. A zero
        // duration must go too, since the last place computed below would fall before the first.
        if (!TCours::Lire(base, v.Cours, c) || c.Etat < EC_Impose || c.Etat > EC_Pose || c.Duree == 0 ||
            !c.DomaineCours.Contient(w) || places.EstPlaceFeriee(c.Place, w))
          continue;
        const std::uint32_t y = places.PlaceAnnuelle(c.Place, w);
        // Must come before the arithmetic below, which would take the marker for a real place.
        if (y == PlaceAnnuelleAucune) continue;
        // Last place included. A course at year places 448 to 451 under an absence starting at 450
        // keeps r0 = 450 and r1 = 451, so its run starts two steps after c.Place and counts 2.
        const std::int64_t y0 = y, y1 = y0 + c.Duree - 1;
        if (y0 > fin || y1 < debut) continue;
        const std::int64_t r0 = std::max(y0, debut), r1 = std::min(y1, fin);
        // Creates the entry if the course has none yet, even when the split below then adds no
        // run; the erase at the end of the loop body makes up for that.
        std::vector<TInfosCoursSurAbsence>& runs = resultat[v.Cours];
        if (!separer) {
          // The same course can be reached through several linked resources. Its clipped span
          // depends only on the course, the week and the absence, so the run first stored stays
          // right and later visits only add their resource.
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
        // Tested step by step because classes may be absent for part of the course only. A null
        // courant makes the next kept place open a new run: over 450 to 453 with all classes
        // absent at 451, the runs are 450 alone, then 452 and 453.
        for (std::int64_t p = r0; p <= r1; ++p) {
          if (csaClassesAbsentes(base, v.Cours, semaine, static_cast<std::uint32_t>(p))) {
            courant = nullptr;
            continue;
          }
          if (courant == nullptr) {
            // Opened with a count of 0, as the increment below counts this place too. The pointer
            // is taken after the insertion, which may move the vector's elements and leave an
            // older pointer dangling.
            runs.push_back({static_cast<std::uint32_t>(c.Place + (p - y0)), 0, static_cast<std::uint8_t>(w), {}});
            courant = &runs.back();
            csaAjouterRessource(*courant, genre, ressource);
          }
          ++courant->Nombre;
        }
        // Keeps the rule that a course in the map has at least one run. Runs from an earlier week
        // or resource keep the entry alive.
        if (runs.empty()) resultat.erase(v.Cours);
      }
    }
  }
  return resultat;
}

std::uint32_t CoursALaPlace(TNetBase* base, const TCoursSurAbsence& cours, std::uint32_t place, std::int32_t semaine,
                            std::uint16_t statuts) {
  std::uint32_t pere = 0;
  for (const auto& [numero, runs] : cours) {
    const std::uint8_t statut = TCours::GetStatut(base, numero);
    // The mask has 16 bits, so a status of 16 or more can't be in it and is refused before the
    // shift.
    if (statut >= 16 || (statuts & (1u << statut)) == 0) continue;
    const bool couvre = std::any_of(runs.begin(), runs.end(), [&](const TInfosCoursSurAbsence& r) {
      return r.Semaine == semaine && r.Place <= place && place < r.Place + r.Nombre;
    });
    if (!couvre) continue;
    // The map is read in ascending course number, so the lowest matching number wins. A father is
    // only remembered, since a later course that is no father must still come before it.
    if (TCours::GetParente(base, numero) != PC_CoursPere) return numero;
    if (pere == 0) pere = numero;
  }
  return pere;
}

std::int32_t EtatRemplacement(TNetBase* base, std::uint32_t cours, std::uint32_t place, std::int32_t semaine) {
  TypeDomaineHebdomadaire w;
  w.Inclure(semaine);
  std::vector<std::uint32_t> couvrants;
  for (std::uint32_t lien : RelationsDuCoursSurDomaine(base, cours, w)) {
    TypeRelationCoursSubstitut r;
    TypeCours s;
    if (!LireRelationCoursSubstitut(base, lien, r) || !TCours::Lire(base, r.CoursSubstitut, s)) continue;
    if (s.Etat >= EC_Impose && s.Etat <= EC_Pose && s.Place <= place && place < s.Place + s.Duree)
      couvrants.push_back(r.CoursSubstitut);
  }
  // Study hall and maintained are asked only when a placed substitute covers the step, and study
  // hall wins if both hold.
  if (!couvrants.empty()) {
    if (EstEnPermanence(base, cours, w, place, true)) return RemplacementPermanence;
    if (EstMaintenu(base, cours, w, place, true)) return RemplacementMaintenu;
  }
  // The course's own teachers on that week: one who also teaches the substitute isn't counted as a
  // replacement.
  const std::vector<std::uint32_t> siens =
      TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GA_AbsProfesseur, w);
  // A set, so that a teacher found on two covering substitutes counts once and doesn't turn the
  // answer into "several".
  std::set<std::uint32_t> remplacants;
  for (std::uint32_t s : couvrants)
    if (TCours::GetStatut(base, s) == SC_Remplacement)
      for (std::uint32_t p : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, s, GA_AbsProfesseur, w))
        if (std::find(siens.begin(), siens.end(), p) == siens.end()) remplacants.insert(p);
  if (remplacants.empty()) return 0;
  return remplacants.size() == 1 ? static_cast<std::int32_t>(*remplacants.begin()) : RemplacementPlusieurs;
}

std::vector<TDemiJourneeAbsence> DemiJourneesDeLAbsence(TNetBase* base, std::uint32_t absence) {
  std::vector<TDemiJourneeAbsence> demis;
  TypeAbsence a;
  if (!LireAbsence(base, absence, a) || a.PlaceDebut > a.PlaceFin) return demis;
  const TPlacesAnnuelles places(base);
  const TGrilleSemaine grille = GrilleDeBase(base);
  const std::int64_t s = places.PasParJour();
  // A count, not a place: the grid's places run from 0 to derniereGrille - 1.
  const std::uint32_t derniereGrille = grille.NombreJours * grille.PasParJour;
  if (s == 0 || derniereGrille == 0) return demis;
  std::int64_t debut = a.PlaceDebut;
  while (debut <= a.PlaceFin) {
    const std::int64_t jour = debut / s;
    const bool matin = debut % s < grille.FinMatin;
    // With 20 steps a day, a morning ending at 8 and an afternoon starting at 10, an absence 45 to
    // 70 over open days gives 45 to 49, 50 to 59, 60 to 69 and 70 to 70. A start at step 8 or 9,
    // in the break, belongs to the afternoon piece.
    const std::int64_t fin = std::min<std::int64_t>(matin ? jour * s + grille.DebutApresMidi - 1 : jour * s + s - 1,
                                                    a.PlaceFin);
    // The max keeps a piece from ending before it starts if the grid's afternoon begins before its
    // morning ends.
    demis.push_back({static_cast<std::uint32_t>(debut), static_cast<std::uint32_t>(std::max(fin, debut)), !matin});
    // The next piece: the grid place after the piece's end (the next week after the week's last
    // one), or the next year place from a day off.
    const TPlaceDeSemaine p = places.DecomposerPlaceAnnuelle(std::max(fin, debut));
    std::int64_t suivante = std::max(fin, debut) + 1;
    if (p.Ouvree)
      suivante = p.Place + 1 < derniereGrille ? places.PlaceAnnuelle(p.Place + 1, p.Semaine)
                                              : places.PlaceAnnuelle(0, p.Semaine + 1);
    // Moves on by at least one step whatever the grid lookup returned, which guarantees that the
    // loop ends.
    debut = std::max(suivante, std::max(fin, debut) + 1);
  }
  return demis;
}

}  // namespace brevanor
