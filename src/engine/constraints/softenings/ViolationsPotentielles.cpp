/*
 * Turns the record of a refused placement into a potential violation, then works out what one
 * course adds to it: on which weeks, with which figures and, for a pair of courses, with which
 * partner. The diagnostic picks a family through a table built at compile time, and that family
 * decides how the figures are laid out. Contribuer does the main work: it handles the slave of a
 * pair first, then cuts the weeks by place, resource and frequency, and lastly lets the family
 * adjust the result. The smaller functions it relies on read courses and relations through the
 * source and keep no state of their own.
 */
#include "engine/constraints/softenings/ViolationsPotentielles.h"

#include <algorithm>
#include <vector>

#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/ParametresContraintes.h"
#include "engine/constraints/ParametresMoteur.h"
#include "engine/constraints/SourceCours.h"

namespace brevanor {

namespace {

using FV = FamilleViolation;

// The registrations, in their order: each family with its diagnostics.
struct TEnregistrementClasseViolation {
  FV Famille;
  std::uint32_t Premier, Dernier;
  std::uint32_t Autre = 0;  // one more diagnostic (0: none)
};
// Both bounds are inclusive. The ranges are disjoint, so their order has no effect on the table
// today; if two rows overlapped, the later one would win.
constexpr TEnregistrementClasseViolation potentiellesRegistre[] = {
    {FV::CumulMatiere, 21, 28},
    {FV::PoidsPedagogiques, 33, 36},
    {FV::SuccessionMatiere, 14, 14},
    {FV::IncompatibiliteMatiere, 15, 19},
    {FV::Site, 37, 38},
    {FV::RepartitionDemiJournees, 12, 13},
    {FV::JoursEcourtesGarantis, 54, 54},
    {FV::DemiPension, 40, 40},
    {FV::PicOccurrences, 45, 45},
};

// Diagnostics that no row covers, such as 39, keep the plain family. The test d < 62 keeps a row
// that reaches too far from writing past the table.
constexpr std::array<FV, 62> potentiellesClasses = [] {
  std::array<FV, 62> t{};
  t.fill(FV::Simple);
  for (const TEnregistrementClasseViolation& e : potentiellesRegistre)
    for (std::uint32_t d = e.Premier; d <= e.Dernier && d < 62; ++d) t[d] = e.Famille;
  return t;
}();

// The subjects the course brings to the resource over the weeks (its own subject included).
void potentiellesMatieresDuCours(const TSourceAssouplissements& s, std::uint32_t cours, std::uint8_t genre,
                                 std::uint32_t ressource, std::vector<std::uint32_t>& matieres) {
  // Cleared first so that a reused vector carries nothing over; if there are no weights and the
  // course cannot be read, the list stays empty.
  matieres.clear();
  if (s.Poids != nullptr) {
    s.Poids->MatieresDuCoursPourRessource(cours, genre, ressource, true, matieres);
    return;
  }
  TCoursMoteur c;
  if (s.Source != nullptr && s.Source->LireCours(cours, c)) matieres.push_back(c.Matiere);
}

bool potentiellesContient(const std::vector<std::uint32_t>& v, std::uint32_t n) {
  return std::find(v.begin(), v.end(), n) != v.end();
}

// The course's weeks as a contribution takes them: with a frequency the potential weeks of that
// frequency, else its own weeks.
TMotSemaines potentiellesSemainesCours(const TSourceAssouplissements& s, const TCoursMoteur& c,
                                       const TypeContexteContribution& contexte) {
  if (!contexte.AvecFrequence) return c.DomaineCours;
  // Without grid parameters the mask is the whole year, so the potential weeks pass uncut.
  const TMotSemaines f = s.Parametres != nullptr ? SemainesDeFrequenceCours(*s.Parametres, contexte.Frequence) : MotAnnee;
  return c.DomainePotentiel & f;
}

}  // namespace

std::string_view NomClasseViolation(FamilleViolation famille) {
  switch (famille) {
    case FV::Simple: return "TViolationPotentielle";
    case FV::MaitreEsclave: return "TViolationMaitreEsclave";
    case FV::SuccessionMatiere: return "TViolationSuccessionMatiere";
    case FV::Site: return "TViolationSite";
    case FV::CumulMatiere: return "TViolationCumulMatiere";
    case FV::IncompatibiliteMatiere: return "TViolationIncompatibiliteMatiere";
    case FV::PoidsPedagogiques: return "TViolationPoidsPedagogiques";
    case FV::PicOccurrences: return "TViolationPicOccurrences";
    case FV::RepartitionDemiJournees: return "TViolationRepartitionDemiJournees";
    case FV::JoursEcourtesGarantis: return "TViolationJoursEcourtesGarantis";
    case FV::DemiPension: return "TViolationDemiPension";
  }
  return "TViolationPotentielle";
}

FamilleViolation ClasseDeViolation(std::uint32_t diagnostic) {
  // The bound test lets callers pass a diagnostic the table does not hold.
  return diagnostic < potentiellesClasses.size() ? potentiellesClasses[diagnostic] : FV::Simple;
}

TViolationPotentielle CreerViolationPotentielle(const TEnregistrementViolation& d) {
  TViolationPotentielle v;
  v.Famille = ClasseDeViolation(d.Diagnostic);
  v.Identite = IdentiteDe(d);
  v.Semaines = d.Semaines;
  v.PlaceSituee = d.PlaceSituee;
  v.Excedent = d.Excedent;
  v.PremierePlace = d.PremierePlace;
  v.Longueur = d.NombrePlaces;
  // Needs Famille, set above. The record's first two words are taken as courses for the pair
  // families alone; elsewhere both course numbers stay 0.
  if (v.EstMaitreEsclave()) {
    v.CoursMaitre = d.Mots[0];
    v.CoursEsclave = d.Mots[1];
  }
  return v;
}

TMotSemaines SemainesDeFrequenceCours(const TParametresGrilleMoteur& p, std::uint8_t frequence) {
  // A value that is neither of the two fortnight constants takes Frequences[0], including the
  // context's default of 3.
  return frequence == PeriodeSemaineA ? p.Frequences[1] : frequence == PeriodeSemaineB ? p.Frequences[2] : p.Frequences[0];
}

std::uint32_t CoursPereDe(ISourceCours& source, std::uint32_t cours) {
  TCoursMoteur c;
  if (!source.LireCours(cours, c)) return cours;
  // A child whose father number is 0 counts as its own father, as does a course that cannot be
  // read, so the caller gets back the number it gave.
  return c.Parente == ParenteFils && c.CoursPere != 0 ? c.CoursPere : cours;
}

std::uint32_t PlaceAbsolueCours(ISourceCours& source, std::uint32_t cours) {
  TCoursMoteur c;
  if (!source.LireCours(cours, c)) return 0;
  if (c.Parente != ParenteFils || c.CoursPere == 0) return c.Place;
  TCoursMoteur pere;
  source.LireCours(c.CoursPere, pere);
  // A child's place is an offset from its father's: father at 40 and child at 2 give 42. One level
  // is followed; a father's own father is not looked up.
  return pere.Place + c.Place;
}

bool EstMemeRessourceEtDiagnostic(ISourceCours& source, const TViolationPotentielle& potentielle,
                                  const TypeIdentiteViolation& identite) {
  if (identite.Diagnostic != potentielle.Identite.Diagnostic) return false;
  // The walk starts from the identity's resource and looks for the potential violation's among
  // those linked to it, so swapping the two resources may change the answer.
  return ParcourirRessourcesLiees(source, identite.Genre, identite.Ressource, LiensMembres | LiensClasse,
                                  [&](const TRessourceLiee& r) {
                                    return r.Genre == potentielle.Identite.Genre &&
                                           r.Numero == potentielle.Identite.Ressource;
                                  });
}

TMotSemaines SemainesRessourceDansCours(ISourceCours& source, std::uint32_t cours, std::uint8_t genre,
                                        std::uint32_t ressource, TMotSemaines semaines) {
  TMotSemaines sortie = 0;
  const std::span<const std::uint32_t> relations = source.RelationsDuCours(cours);
  ParcourirRessourcesLiees(source, genre, ressource, LiensMembres | LiensClasse, [&](const TRessourceLiee& r) {
    for (std::uint32_t n : relations) {
      TRelationMoteur rel;
      if (source.LireRelation(n, rel) && rel.Genre == r.Genre && rel.Ressource == r.Numero) sortie |= rel.Domaine;
    }
    // Answering false keeps the walk going, so the weeks of all the linked resources are united
    // instead of stopping at the first match.
    return false;
  });
  return sortie & semaines;
}

void SemainesDesMatieres(const TSourceAssouplissements& s, std::uint32_t cours, bool avecFrequence,
                         std::uint8_t frequence, const TContrainteMatiereMoteur& contrainte, TMotSemaines& s1,
                         TMotSemaines& s2) {
  // Set before the early return, so an unreadable course carries neither subject.
  s1 = s2 = 0;
  TCoursMoteur c;
  if (s.Source == nullptr || !s.Source->LireCours(cours, c)) return;
  TMotSemaines w = c.DomaineCours;
  // A course with no weeks of its own falls back on its potential weeks even when no frequency was
  // asked for.
  if (avecFrequence || c.DomaineCours == 0)
    w = c.DomainePotentiel & (s.Parametres != nullptr ? SemainesDeFrequenceCours(*s.Parametres, frequence) : MotAnnee);
  std::uint32_t matierePere = 0;
  if (c.Parente == ParenteFils && c.CoursPere != 0) {
    TCoursMoteur pere;
    if (s.Source->LireCours(c.CoursPere, pere)) matierePere = pere.Matiere;
  }
  // The test on 0 matters because matierePere is 0 when there is no father: a constraint with an
  // empty subject would otherwise match. A child also carries its father's subject.
  const auto porte = [&](std::uint32_t m) { return m != 0 && (c.Matiere == m || matierePere == m); };
  if (porte(contrainte.Matiere1)) s1 = w;
  if (porte(contrainte.Matiere2)) s2 = w;
  for (std::uint32_t n : s.Source->RelationsDuCours(cours)) {
    TRelationMoteur r;
    if (!s.Source->LireRelation(n, r) || r.Matiere == 0) continue;
    // Relation weeks are added without being cut by w, so the result can exceed the course's
    // weeks; Contribuer intersects it with weeks already limited.
    if (r.Matiere == contrainte.Matiere1) s1 |= r.Domaine;
    if (r.Matiere == contrainte.Matiere2) s2 |= r.Domaine;
  }
}

bool TViolationPotentielle::EstEgale(const TViolationPotentielle& autre) const {
  if (!(Identite == autre.Identite)) return false;
  // Two different pairs of courses can share one identity, so a pair is told apart by its courses
  // as well.
  if (!EstMaitreEsclave()) return true;
  return CoursMaitre == autre.CoursMaitre && CoursEsclave == autre.CoursEsclave;
}

std::uint32_t TViolationPotentielle::RecouvrementAvecCours(std::uint32_t place, std::uint32_t duree) const {
  // Widened to 64 bits so that adding a length to a large place cannot wrap.
  const std::uint64_t p = place, d = duree, debut = PremierePlace, l = Longueur;
  // Spans are half-open: a course ending exactly where the violation starts shares no step with
  // it.
  if (p >= debut + l || debut >= p + d) return 0;
  // For a span of 4 steps from 10, a course at 8 lasting 3 overlaps by min(4, 8 + 3 - 10) = 1. In
  // the other branch, a course at 12 lasting 5 gives min(5, 10 + 4 - 12) = 2.
  if (p < debut) return static_cast<std::uint32_t>(std::min(l, p + d - debut));
  return static_cast<std::uint32_t>(std::min(d, debut + l - p));
}

void TViolationPotentielle::Contribuer(const TSourceAssouplissements& s, std::uint32_t cours,
                                       TypeContexteContribution& contexte, std::uint32_t& complice,
                                       TypeContributionViolation& contribution) const {
  contribution = {};
  complice = 0;
  TCoursMoteur c;
  if (s.Source == nullptr || !s.Source->LireCours(cours, c)) return;
  ISourceCours& source = *s.Source;

  // The master and slave of a pair: only the master carries a count; the slave gives its
  // weeks and names the master.
  if (EstMaitreEsclave()) {
    // If master and slave are the same course, it goes on below as the master and gets the
    // figures.
    if (cours == CoursEsclave && cours != CoursMaitre) {
      contribution.Semaines = potentiellesSemainesCours(s, c, contexte);
      complice = CoursMaitre;
      // Only the master carries a count; a succession's weeks are those of the two subjects.
      if (Famille == FV::SuccessionMatiere && contribution.Semaines != 0) {
        TContrainteMatiereMoteur m;
        TMotSemaines a1 = 0, a2 = 0, b1 = 0, b2 = 0;
        if (ContrainteMatiereDeIdentite(s, Identite, m)) {
          SemainesDesMatieres(s, CoursMaitre, contexte.AvecFrequence, contexte.Frequence, m, a1, a2);
          SemainesDesMatieres(s, CoursEsclave, contexte.AvecFrequence, contexte.Frequence, m, b1, b2);
        }
        // The order of the subjects counts: the master must carry the first and the slave the
        // second in the same week. If the constraint is not found, both masks are 0 and no week
        // remains. The master's branch below applies the same cut, so the two must change
        // together.
        contribution.Semaines &= a1 & b2;
      }
      return;
    }
    if (cours != CoursMaitre) return;
  }

  // The context is also an output: without a frequency, the caller's Place is overwritten with the
  // course's absolute place.
  if (!contexte.AvecFrequence) contexte.Place = PlaceAbsolueCours(source, cours);
  const std::uint32_t place = contexte.Place, duree = c.Duree;
  if (Chevauchent(place, duree, PremierePlace, Longueur)) {
    // A week survives if it belongs to the violation, the resource or a linked one attends the
    // course, and the course takes place then.
    TMotSemaines w = SemainesRessourceDansCours(source, cours, Identite.Genre, Identite.Ressource, Semaines);
    w &= potentiellesSemainesCours(s, c, contexte);
    contribution.Semaines = w;
  }
  if (contribution.Semaines == 0) return;
  std::uint32_t compte = RecouvrementAvecCours(place, duree);
  const std::uint32_t places = s.Parametres != nullptr ? s.Parametres->Dimensions.NombrePlaces : 0;
  // A joker span counts double, less one, when the course also meets the located place: 3 shared
  // steps become 5. Without parameters places is 0, so this does not apply.
  if (Identite.GenrePlage == PlageJoker && PlaceSituee < places && Chevauchent(place, duree, PlaceSituee, Excedent))
    compte = compte * 2 - 1;
  contribution.Contribution[0] = static_cast<std::int8_t>(static_cast<std::uint8_t>(compte));

  const std::uint32_t pj = s.Parametres != nullptr ? s.Parametres->Dimensions.PlacesParJour : 0;
  // With 20 places a day, place 47 is step 7 of day 2, days counting from 0.
  const std::uint32_t f = pj != 0 ? place % pj : 0, jour = pj != 0 ? place / pj : 0;
  switch (Famille) {
    case FV::MaitreEsclave:
    case FV::Site:
    case FV::SuccessionMatiere: {
      contribution.Complice = CoursEsclave;
      contribution.PereComplice = CoursPereDe(source, CoursEsclave);
      // A site change counts once for the pair, however many steps overlap.
      if (Famille == FV::Site) contribution.Contribution[0] = 1;
      if (Famille == FV::SuccessionMatiere) {
        TContrainteMatiereMoteur m;
        TMotSemaines a1 = 0, a2 = 0, b1 = 0, b2 = 0;
        if (ContrainteMatiereDeIdentite(s, Identite, m)) {
          SemainesDesMatieres(s, CoursMaitre, contexte.AvecFrequence, contexte.Frequence, m, a1, a2);
          SemainesDesMatieres(s, CoursEsclave, contexte.AvecFrequence, contexte.Frequence, m, b1, b2);
        }
        contribution.Semaines &= a1 & b2;
        contribution.Contribution[0] = 1;
      }
      break;
    }
    case FV::CumulMatiere:
    case FV::IncompatibiliteMatiere: {
      TContrainteMatiereMoteur m;
      TMotSemaines a = 0, b = 0;
      if (ContrainteMatiereDeIdentite(s, Identite, m)) {
        SemainesDesMatieres(s, cours, contexte.AvecFrequence, contexte.Frequence, m, a, b);
        std::vector<std::uint32_t> matieres;
        potentiellesMatieresDuCours(s, cours, Identite.Genre, Identite.Ressource, matieres);
        // A subject the course carries but does not bring to this resource is dropped.
        if (!potentiellesContient(matieres, m.Matiere1)) a = 0;
        if (!potentiellesContient(matieres, m.Matiere2)) b = 0;
      }
      contribution.Semaines &= a | b;
      // An incompatibility counts a course once, whereas an accumulation keeps its number of
      // steps.
      if (Famille == FV::IncompatibiliteMatiere && contribution.Contribution[0] != 0) contribution.Contribution[0] = 1;
      break;
    }
    case FV::PoidsPedagogiques: {
      const std::uint32_t poids =
          s.Poids != nullptr ? s.Poids->PoidsDuCours(Identite.Genre, Identite.Ressource, cours, false) : 1;
      // Multiplies the step count, joker doubling included; without a weight source the weight is
      // 1 and the count is unchanged.
      contribution.Contribution[0] = static_cast<std::int8_t>(static_cast<std::uint8_t>(compte * poids));
      break;
    }
    case FV::PicOccurrences:
      if (contribution.Contribution[0] != 0) contribution.Contribution[0] = 1;
      break;
    case FV::RepartitionDemiJournees: {
      contribution.Contribution = {};
      // The tally has 21 bytes, three for each of seven days, so a day above 6 would write past
      // its end.
      if (jour > 6 || s.Parametres == nullptr) break;
      const std::uint32_t em = s.Parametres->FinMatin, da = s.Parametres->DebutApresMidi;
      // Each day holds morning, midday and afternoon marks in that order. With the morning ending
      // at 8 and the afternoon starting at 10, a course at step 7 lasting 4 on day 1 sets indexes
      // 3, 4 and 5.
      if (f < em) contribution.Contribution[3 * jour] = 1;
      if (da < f + duree) contribution.Contribution[3 * jour + 2] = 1;
      if (em < f + duree && f < da) contribution.Contribution[3 * jour + 1] = 1;
      break;
    }
    case FV::JoursEcourtesGarantis: {
      contribution.Contribution = {};
      // With these defaults, a course that stays within its day gets no mark; genres other than 0,
      // 2 and 3 keep them.
      std::uint32_t m = 0, g = pj;
      if (s.Contraintes != nullptr && (Identite.Genre == 0 || Identite.Genre == 2 || Identite.Genre == 3)) {
        TypeParametresContraintesRessource r;
        ParametresContraintesRessource(*s.Contraintes, Identite.Genre, Identite.Ressource, r);
        if (r.JoursEcourtesMatin[0] != 0) m = static_cast<std::uint32_t>(std::max(r.JoursEcourtesMatin[1], 0));
        if (JoursEcourtesComplets(r.JoursEcourtesApresMidi))
          g = pj - std::min(pj, static_cast<std::uint32_t>(std::max(r.JoursEcourtesApresMidi[1], 0)));
      }
      bool marque = false;
      if (jour <= 6 && f < m) contribution.Contribution[2 * jour] = 1, marque = true;
      if (jour <= 6 && g < f + duree) contribution.Contribution[2 * jour + 1] = 1, marque = true;
      // A course touching neither end of the day contributes nothing, so its weeks are withdrawn
      // too.
      if (!marque) contribution.Semaines = 0;
      break;
    }
    case FV::DemiPension: {
      for (std::size_t k = 0; k < 4; ++k) contribution.Contribution[k] = 0;
      std::uint8_t services = 0;
      if (s.Parametres != nullptr)
        for (std::size_t i = 0; i < 4; ++i) {
          const TServiceDemiPensionMoteur& sv = s.Parametres->ServicesDemiPension[i];
          // One bit for each service in use that the course overlaps: services 0 and 2 give 5. The
          // figure is therefore a mask, not a count to add up.
          if (sv.Utilise && sv.Debut < f + duree && f < sv.Fin) services |= static_cast<std::uint8_t>(1u << i);
        }
      contribution.Contribution[0] = static_cast<std::int8_t>(services);
      if (services == 0) contribution.Semaines = 0;
      break;
    }
    // The plain family keeps the step count computed before the switch.
    case FV::Simple: break;
  }
}

}  // namespace brevanor
