/*
 * Judges whether a resource can join a course and proposes where a child course fits inside its
 * father. The public checks share small helpers: two find the services of the base, one walks the
 * resources that share a timetable, one tallies a resource in a course. RessourceAjoutableAuCours
 * chains them: first the tally, then the sibling rules around the yearly occupancy. The state kept
 * here is the occupancy interface installed per base number; without it a placed course meets no
 * conflict and each step of a father reads as free.
 */
#include "model/establishment/OccupationRessources.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "model/courses/Cours.h"
#include "model/courses/Ressources.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/FrequenceCours.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

namespace {

using TOccupationEtat = TEtatsParBase<IOccupationRessources*>;
// What identifies the state is the address of this constant, not the value it holds. The reader
// and the installer below must pass the same address to meet in the same slot.
const char occupationRessourcesCle = 0;

// Null for a null base, a base without a context, or a base number with nothing installed. Both
// callers test for null and carry on as if nothing were occupied.
IOccupationRessources* occupationDe(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? OccupationRessources(*base->Contexte(), base->GetNumero())
                                                        : nullptr;
}

IRessourcesRelations* occupationRelations(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr
             ? ServicesRelations(*base->Contexte(), base->GetNumero()).Ressources
             : nullptr;
}

// The relations service answers first; without it the number is read straight from the base, so
// callers get a limit in both cases.
std::uint32_t occupationSimultane(TNetBase* base, std::uint8_t genre, std::uint32_t ressource) {
  if (IRessourcesRelations* r = occupationRelations(base)) return r->NombreSimultane(genre, ressource);
  return NombreSimultaneRessource(base, genre, ressource);
}

// The resource, then those sharing its timetable (a group's components, the room group's
// rooms for a group or a room), until the visitor answers true.
bool occupationParcourir(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                         const std::function<bool(std::uint8_t, std::uint32_t)>& visite) {
  IRessourcesRelations* r = occupationRelations(base);
  // Without the relations service the walk shrinks to the resource itself. The visitor's true
  // comes back as the result, which one caller reads as a conflict and the other as a course
  // found.
  if (r == nullptr) return visite(genre, ressource);
  TOptionsRessourcesLiees options;
  // A teacher gets true, true, false; a room false, false, true; a group all three true. A room
  // thus asks for neither containing groups nor the class of a part, while its components are
  // still followed.
  options.GroupesContenant = genre != GenreSalle;
  options.ClasseDePartie = genre != GenreSalle;
  options.PartiesComposantesLiens = genre == GenreGroupe || genre == GenreSalle;
  return r->ParcourirRessourcesLiees(genre, ressource, options, visite);
}

// With `apparentees` the resources related to this one count too: the capacity test passes false,
// the sibling and addition tests pass true.
std::uint32_t occupationTally(TNetBase* base, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                              bool apparentees, const TypeDomaineHebdomadaire& semaines) {
  return TRelationCoursRessource::CompterRessourceDansCours(base, cours, genre, ressource, apparentees, semaines);
}

// Steps are compared as half-open ranges, so courses that merely touch do not overlap: 0 for 2
// steps and 2 for 1 step give [0,2) and [2,3). A duration of 0 counts as one step; otherwise its
// range would be empty and could miss a course starting at the same place.
bool occupationChevauchent(const TypeCours& a, const TypeCours& b) {
  const std::uint32_t finA = a.Place + (a.Duree > 0 ? a.Duree : 1);
  const std::uint32_t finB = b.Place + (b.Duree > 0 ? b.Duree : 1);
  return a.Place < finB && b.Place < finA;
}

}  // namespace

IOccupationRessources* OccupationRessources(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TOccupationEtat::Installe(contexte, &occupationRessourcesCle, numeroBase);
}

void InstallerOccupationRessources(TContexteApplication& contexte, std::int32_t numeroBase,
                                   IOccupationRessources* occupation) {
  TOccupationEtat::Installer(contexte, &occupationRessourcesCle, numeroBase, occupation);
}

// The fortnights depend on the base's own grid, hence the base parameter. A Periode outside the
// three cases gives an empty domain, and a test made on it then finds no week to refuse.
TypeDomaineHebdomadaire DomaineDePeriodeCours(TNetBase* base, std::uint8_t periode) {
  switch (periode) {
    case PS_SemaineA:
    case PS_SemaineB: return DomaineFrequence(GrilleDeBase(base), FrequenceDeQuinzaine(periode));
    case PS_SemaineAB: return TypeDomaineHebdomadaire::AnneeEntiere();
    default: return {};
  }
}

// The comparison is strict: with a limit of 2, a tally of 1 leaves room and a tally of 2 does not.
bool CapaciteRessourceNonAtteinte(TNetBase* base, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) {
  return occupationTally(base, cours, genre, ressource, false, TypeDomaineHebdomadaire::AnneeEntiere()) <
         occupationSimultane(base, genre, ressource);
}

// Looks for a conflict on the resource and those sharing its timetable, and returns the opposite.
// The first conflict ends the walk. A null base answers false, that is, not free.
bool RessourceLibrePourCours(TNetBase* base, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                             std::uint8_t periode, bool testDisponibilite, std::uint32_t coursExclu,
                             const TypeDomaineHebdomadaire& semaines, std::uint32_t duree, std::uint32_t place) {
  if (base == nullptr) return false;
  const std::uint32_t places = TCours::NonPlace(base);
  const bool placee = place < places;
  const TypeDomaineHebdomadaire semainesPeriode = semaines & DomaineDePeriodeCours(base, periode);
  IOccupationRessources* occupation = occupationDe(base);
  const bool conflit = occupationParcourir(base, genre, ressource, [&](std::uint8_t g, std::uint32_t r) {
    const std::uint32_t n = occupationSimultane(base, g, r);
    // An unplaced course has no cell to read, so what remains is the course's own tally against
    // the limit. A limit of 0 or 1 raises no conflict here.
    if (!placee) return n >= 2 && !CapaciteRessourceNonAtteinte(base, cours, g, r);
    if (occupation == nullptr) return false;
    const std::vector<std::uint32_t> cases = occupation->OccupationAnnuelle(g, r, g != GenreGroupe, semaines, coursExclu);
    // The cells form 53 rows of equal width, so the width comes from the size and the cell of week
    // w, place s is at w * width + s. The bound on s keeps a course running past the week's end,
    // or an empty vector, inside the data.
    const std::size_t largeur = cases.size() / 53;
    for (std::uint32_t s = place; s < place + duree && s < largeur; ++s)
      for (std::int32_t w = PremiereSemaineAnnee; w <= DerniereSemaineAnnee; ++w) {
        if (!semainesPeriode.Contient(w)) continue;
        const std::uint32_t cellule = cases[static_cast<std::size_t>(w) * largeur + s];
        const std::uint32_t compte = cellule & MasqueCompteOccupation;
        // The test on 0 keeps an empty cell free even when the limit is 0. With a limit of 2, a
        // count of 1 passes and 2 conflicts; the "several" value 0xFFFFFF exceeds any ordinary
        // limit.
        if (compte != 0 && compte >= n) return true;
        if (testDisponibilite && (cellule & IndisponibiliteOccupation) != 0) return true;
      }
    return false;
  });
  return !conflit;
}

// Adds up, step by step and for each fortnight, how often the children hold the resource, then
// compares the child's own steps with the father's tally. If the father does not hold it, the
// tally is 0 and the child's first step inside the father already answers true.
bool RessourcePriseParCoursFreres(TNetBase* base, std::uint32_t fils, std::uint8_t genre, std::uint32_t ressource,
                                  const TypeDomaineHebdomadaire& semaines) {
  TypeCours c;
  TypeCours pere;
  if (!TCours::Lire(base, fils, c) || c.Parente != PC_CoursFils || !TCours::LirePere(base, fils, pere)) return false;
  const std::uint32_t tenue = occupationTally(base, c.CoursPere, genre, ressource, true, semaines);
  std::vector<std::uint32_t> enA(pere.Duree, 0);
  std::vector<std::uint32_t> enB(pere.Duree, 0);
  for (std::uint32_t f : TCours::GetCoursFils(base, c.CoursPere)) {
    TypeCours frere;
    if (!TCours::Lire(base, f, frere)) continue;
    const std::uint32_t k = occupationTally(base, f, genre, ressource, true, semaines);
    if (k == 0) continue;
    for (std::uint32_t s = frere.Place; s < frere.Place + frere.Duree && s < pere.Duree; ++s) {
      // A child that is not tied to one fortnight adds to both. Say the father holds the resource
      // twice and, at step 0, one weekly child and one week A child hold it once each: enA[0] is 2
      // and enB[0] is 1, so a week A or weekly child is refused there and a week B child is not.
      if (frere.Periode != PS_SemaineA) enB[s] += k;
      if (frere.Periode != PS_SemaineB) enA[s] += k;
    }
  }
  for (std::uint32_t s = c.Place; s < c.Place + c.Duree && s < pere.Duree; ++s) {
    const bool a = enA[s] >= tenue;
    const bool b = enB[s] >= tenue;
    if (c.Periode == PS_SemaineA ? a : c.Periode == PS_SemaineB ? b : (a || b)) return true;
  }
  return false;
}

bool RessourceDansCoursFreres(TNetBase* base, std::uint32_t fils, std::uint8_t genre, std::uint32_t ressource) {
  TypeCours c;
  if (!TCours::Lire(base, fils, c) || c.Parente != PC_CoursFils) return false;
  for (std::uint32_t f : TCours::GetCoursFils(base, c.CoursPere)) {
    TypeCours frere;
    if (f == fils || !TCours::Lire(base, f, frere) || frere.StatutCours != 0) continue;
    if (!occupationChevauchent(c, frere)) continue;
    // Two children in different fortnights do not meet even on the same steps; a weekly one meets
    // both.
    if (c.Periode != PS_SemaineAB && frere.Periode != PS_SemaineAB && c.Periode != frere.Periode) continue;
    if (occupationTally(base, f, genre, ressource, true, TypeDomaineHebdomadaire::AnneeEntiere()) > 0) return true;
  }
  return false;
}

// Refuses a resource the course already holds, itself or through a related one. The sibling rule
// then depends on the limit: up to 1, an overlapping sibling holding it is enough to refuse; above
// 1, the siblings' tallies are compared with the father's, after the occupancy test. `semaines`
// serves that last comparison alone, the occupancy being read on the course's own weeks.
bool RessourceAjoutableAuCours(TNetBase* base, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                               const TypeDomaineHebdomadaire& semaines, bool sansLeCours) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c)) return false;
  if (occupationTally(base, cours, genre, ressource, true, TypeDomaineHebdomadaire::AnneeEntiere()) > 0) return false;
  const std::uint32_t n = occupationSimultane(base, genre, ressource);
  const bool fils = c.Parente == PC_CoursFils;
  if (n <= 1 && fils && RessourceDansCoursFreres(base, cours, genre, ressource)) return false;
  bool resultat = true;
  const std::uint32_t place = TCours::GetPlaceDe(base, c);
  if (place < TCours::NonPlace(base)) {
    const TypeDomaineHebdomadaire semainesCours =
        c.DomaineCours & TypeDomaineHebdomadaire::AnneeEntiere() &
        DomaineFrequence(GrilleDeBase(base), FrequenceDeQuinzaine(c.Periode));
    // Unavailability is not tested here, so a place marked unavailable does not prevent the
    // addition. An excluded course of 0 means that none is left out.
    resultat = RessourceLibrePourCours(base, cours, genre, ressource, c.Periode, false, sansLeCours ? cours : 0,
                                       semainesCours, c.Duree, place);
  }
  if (n > 1 && resultat && fils && RessourcePriseParCoursFreres(base, cours, genre, ressource, semaines))
    resultat = false;
  return resultat;
}

// Child courses are skipped, as are courses outside the period. Related resources are followed for
// a teacher or a class when `seulementRessource` is false; another genre is tested alone whatever
// the flag says.
bool RessourceACoursDansPeriode(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t periode,
                                bool seulementRessource) {
  if (base == nullptr || ressource == 0) return false;
  const TypeDomaineHebdomadaire semaines = TPeriode::GetDomaine(base, periode);
  const auto aCours = [&](std::uint8_t g, std::uint32_t r) {
    return TRelationCoursRessource::PourChaqueCoursDeRessourceDansStatuts(
        base, g, r, {0, 4}, semaines, 0, [&](const TVisiteCours& v) {
          TypeCours c;
          return TCours::Lire(base, v.Cours, c) && c.Parente != PC_CoursFils && !TCours::HorsPeriode(base, v.Cours, periode);
        });
  };
  const bool liees = !seulementRessource && (genre == GenreProfesseur || genre == GenreClasse);
  return liees ? occupationParcourir(base, genre, ressource, aCours) : aCours(genre, ressource);
}

std::uint32_t AlternanceAttendueCoursFils(TNetBase* base, std::uint32_t fils) {
  TypeCours c;
  TypeCours pere;
  if (!TCours::Lire(base, fils, c) || !TCours::LirePere(base, fils, pere)) return 0;
  if (c.Periode == pere.Periode) return pere.Alternance;
  return TCours::CalculerAlternance(base, c, c.DomainePotentiel);
}

TPropositionPlaceFils ProposerPlaceCoursFils(TNetBase* base, std::uint32_t fils) {
  TPropositionPlaceFils proposition;
  TypeCours c;
  TypeCours pere;
  if (!TCours::Lire(base, fils, c) || c.Parente != PC_CoursFils || !TCours::LirePere(base, fils, pere))
    return proposition;
  proposition.Etat = c.Etat;

  IReferencesEmploiDuTemps* references =
      base->Contexte() != nullptr ? ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).References : nullptr;
  const std::uint32_t neutre = references != nullptr ? references->PonderationNeutre() : 0;
  // A weighting other than the neutral one is enough to give the child its own settings; with the
  // neutral one, its alternation must differ from the expected one. The teacher tests below can
  // still overturn this.
  bool propres = c.Ponderation == neutre ? c.Alternance != AlternanceAttendueCoursFils(base, fils) : true;

  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  const bool consultation = zok != nullptr && zok->EstEnLectureSeule();
  bool plusieurs = false;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::vector<std::uint32_t> professeurs =
      consultation ? std::vector<std::uint32_t>{}
                   : TRelationCoursRessource::RelationsDuCoursDeGenreSurDomaine(base, fils, GenreProfesseur, annee);
  if (professeurs.empty()) {
    propres = false;  // no teacher, or a base opened for consultation
  } else {
    const std::uint32_t relation = professeurs.front();
    const std::uint32_t professeur = TRelationCoursRessource::GetNumeroRessource(base, relation);
    plusieurs = TRelationCoursRessource::NombreFilsAvecRessource(base, c.CoursPere, GenreProfesseur, professeur,
                                                                 annee) > 1;
    if (c.Matiere != pere.Matiere) {
      propres = true;
    } else if (!propres) {
      // Another relation of the child follows the teacher's in (course, genre, resource) order.
      const std::vector<std::uint32_t> toutes = TRelationCoursRessource::RelationsDuCours(base, fils);
      const auto it = std::find(toutes.begin(), toutes.end(), relation);
      // With relations {teacher, class} the teacher's has a successor and the answer is true; when
      // it comes last the answer is false.
      propres = it != toutes.end() && it + 1 != toutes.end();
    }
  }
  proposition.PlusieursProfesseurs = plusieurs;
  proposition.ReglagesPropres = propres;
  if (consultation) return proposition;

  const std::uint32_t duree = pere.Duree;
  // The father's Periode rules; the child's is used when the father's is PS_SemaineQ.
  const std::uint8_t periode = pere.Periode == PS_SemaineQ ? c.Periode : pere.Periode;
  std::vector<std::uint32_t> prisA(duree, 0);
  std::vector<std::uint32_t> prisB(duree, 0);
  if (IOccupationRessources* occupation = occupationDe(base)) {
    occupation->OccupationFilsDuPere(fils, prisA, prisB);
    // The loop below indexes both vectors up to the father's duration, so they are brought back to
    // that size whatever the interface left in them.
    prisA.resize(duree, 0);
    prisB.resize(duree, 0);
  }
  if (periode == PS_SemaineQ) return proposition;  // no week to test: no start
  // Keeps the first free run, not the longest. The week choice is fixed at the first free step,
  // and the run ends once a retained week is taken. For a weekly course with prisA {1,0,0,1} and
  // prisB {1,1,1,1}, step 1 is free in week A alone, so Debut is 1, Alternance 0 and Longueur 2. A
  // run begun on both weeks stops as soon as either is taken.
  for (std::uint32_t i = 0; i < duree; ++i) {
    const bool libreA = prisA[i] == 0;
    const bool libreB = prisB[i] == 0;
    if (!proposition.Debut) {
      if (periode == PS_SemaineAB && (libreA || libreB)) {
        proposition.Debut = i;
        proposition.Longueur = 1;
        proposition.Alternance = !libreA ? 1 : (!libreB ? 0 : 2);
      } else if ((periode == PS_SemaineA && libreA) || (periode == PS_SemaineB && libreB)) {
        proposition.Debut = i;
        proposition.Longueur = 1;
        proposition.Alternance = periode;
      }
    } else {
      if ((proposition.Alternance != 1 && !libreA) || (proposition.Alternance != 0 && !libreB)) break;
      ++proposition.Longueur;
    }
  }
  return proposition;
}

}  // namespace brevanor
