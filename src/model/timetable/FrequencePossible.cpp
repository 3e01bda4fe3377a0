#include "model/timetable/FrequencePossible.h"

#include <algorithm>
#include <vector>

#include "model/courses/Cours.h"
#include "model/establishment/OccupationRessources.h"
#include "model/timetable/FrequenceCours.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor {

namespace {

using TDH = TypeDomaineHebdomadaire;

bool frequenceEstPlace(const TypeCours& c) { return c.Etat >= EC_Impose && c.Etat <= EC_Pose; }

// The grid's weeks of a week kind: week A the first fortnight, week B the second, any other
// kind every week.
TDH frequenceSemainesDe(const TGrilleSemaine& grille, std::uint8_t periode) {
  return DomaineFrequence(grille, FrequenceDeQuinzaine(periode));
}

// Two week kinds share a week unless both are fixed on different weeks of the fortnight.
bool frequenceCompatibles(std::uint8_t a, std::uint8_t b) {
  return a > PS_SemaineB || b > PS_SemaineB || a == b;
}

// The child, taken to the week kind on the weeks, meets no sibling on a resource it holds:
// a resource of one course at a time refuses an overlapping sibling of a compatible kind; a
// resource of several courses at a time refuses a step of the child where the siblings placed
// there, plus the child, exceed what it takes in that week of the fortnight.
bool frequenceFreresLibres(TNetBase* base, const TypeCours& fils, std::uint32_t numero, std::uint8_t periode,
                           const TDH& semaines) {
  TypeCours pere;
  if (!TCours::Lire(base, fils.CoursPere, pere)) return true;
  const std::uint32_t pas = std::max(pere.Duree, fils.Place + fils.Duree);
  const bool refus = TRelationCoursRessource::PourChaqueRessourceDuCours(
      base, numero, semaines, OptionsVisiteAucune, [&](const TVisiteRessource& r) {
        std::vector<std::uint32_t> enA(pas, 0), enB(pas, 0);
        bool chevauche = false;
        (void)TRelationCoursRessource::PourChaqueFilsDuCoursPere(
            base, fils.CoursPere, r.Genre, r.Ressource, semaines, [&](const TVisiteRessource& v) {
              const std::uint32_t f = TRelationCoursRessource::GetNumeroCours(base, v.Relation);
              TypeCours frere;
              if (f == numero || !TCours::Lire(base, f, frere)) return false;
              if (r.NombreSimultane <= 1) {
                chevauche = frequenceCompatibles(periode, frere.Periode) && frere.Place < fils.Place + fils.Duree &&
                            fils.Place < frere.Place + frere.Duree;
                return chevauche;
              }
              for (std::uint32_t s = frere.Place; s < frere.Place + frere.Duree && s < pas; ++s) {
                if (frere.Periode != PS_SemaineB) ++enA[s];
                if (frere.Periode != PS_SemaineA) ++enB[s];
              }
              return false;
            });
        if (chevauche) return true;
        if (r.NombreSimultane <= 1) return false;
        for (std::uint32_t s = fils.Place; s < fils.Place + fils.Duree && s < pas; ++s) {
          const bool pleinA = enA[s] + 1 > r.NombreSimultane;
          const bool pleinB = enB[s] + 1 > r.NombreSimultane;
          if (periode == PS_SemaineA ? pleinA : periode == PS_SemaineB ? pleinB : (pleinA || pleinB)) return true;
        }
        return false;
      });
  return !refus;
}

// Every resource of the placed course on the weeks, and those sharing its timetable, is free
// at its place for its length in the week kind.
bool frequenceRessourcesLibres(TNetBase* base, const TypeCours& c, std::uint32_t numero, std::uint8_t periode,
                               const TDH& semaines) {
  const std::uint32_t place = TCours::GetPlaceDe(base, c);
  const bool refus = TRelationCoursRessource::PourChaqueRessourceDuCours(
      base, numero, semaines, OptionsVisiteAucune, [&](const TVisiteRessource& r) {
        return !RessourceLibrePourCours(base, numero, r.Genre, r.Ressource, periode, false, numero, semaines,
                                        c.Duree, place);
      });
  return !refus;
}

}  // namespace

std::uint8_t GenreSemainesDomaine(TNetBase* base, const TDH& semaines) {
  const TGrilleSemaine grille = GrilleDeBase(base);
  const bool q1 = !(semaines & DomaineFrequence(grille, 1)).EstVide();
  const bool q2 = !(semaines & DomaineFrequence(grille, 2)).EstVide();
  return q1 && q2 ? 2 : q1 ? 0 : q2 ? 1 : 3;
}

bool FrequencePossibleDuCours(TNetBase* base, std::uint32_t numero, std::uint8_t periode, const TDH& semaines,
                              bool verifierFreres) {
  TypeCours c;
  if (!TCours::Lire(base, numero, c) || c.StatutCours != SC_EnseignementNormal) return false;
  const TGrilleSemaine grille = GrilleDeBase(base);
  const TDH semainesPeriode = frequenceSemainesDe(grille, periode);
  if ((semaines & semainesPeriode).EstVide()) return false;
  if (periode != PS_SemaineAB && GenreSemainesDomaine(base, semaines) == periode) return false;
  if (periode == c.Periode) return true;
  const bool place = frequenceEstPlace(c);
  if (place && periode == PS_SemaineQ) return false;
  if (c.Parente != PC_CoursPere) {
    const TDH possibles = semaines & c.DomainePotentiel;
    if (place && (possibles & semainesPeriode).EstVide()) return false;
    if (c.Periode != PS_SemaineAB && (c.Parente == PC_CoursFils || place)) {
      // A child follows its father's fortnight unless its siblings are asked about.
      if (c.Parente == PC_CoursFils && !verifierFreres && TCours::GetPeriode(base, c.CoursPere) != PS_SemaineAB)
        return false;
      // A course fixed on one week is judged on the other week of its fortnight.
      if (c.Periode <= PS_SemaineB) {
        const std::uint8_t autre = c.Periode == PS_SemaineA ? PS_SemaineB : PS_SemaineA;
        const TDH autresSemaines = possibles & frequenceSemainesDe(grille, autre);
        if (c.Parente == PC_CoursFils && !frequenceFreresLibres(base, c, numero, autre, autresSemaines)) return false;
        if (place && !frequenceRessourcesLibres(base, c, numero, autre, autresSemaines)) return false;
      }
    }
    return true;
  }
  if (periode == PS_SemaineAB && !place) return true;
  const TDH semainesPere = semaines & c.DomainePotentiel;
  for (std::uint32_t fils : TCours::GetCoursFils(base, numero))
    if (!FrequencePossibleDuCours(base, fils, periode, semainesPere, true)) return false;
  return true;
}

bool FrequencePossibleCoursCourant(TNetBase* base, std::uint8_t periode, const TDH& semaines, bool verifierFreres) {
  const std::uint32_t cours = TCours::Courant(base);
  return cours != 0 && FrequencePossibleDuCours(base, cours, periode, semaines, verifierFreres);
}

bool FrequencePossible(TNetBase* base, std::uint8_t periode, const TDH& semaines) {
  return FrequencePossibleCoursCourant(base, periode, semaines, false);
}

}  // namespace brevanor
