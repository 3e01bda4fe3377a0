/*
 * Records which courses break which resource constraints, and answers questions about the result.
 * A violation record holds an identity, its violated weeks and one tally and one count per week;
 * relation records tie it to the contributing courses and to their accomplices. Recording a
 * potential violation finds or creates the record, sums the contributions of the resource's placed
 * courses into the weekly tallies, then stores in each relation the weeks that would stay violated
 * without its course. The counting and comparing questions read those stored weeks instead of
 * summing again, so they are right only once that last step has run. Creating, modifying and
 * deleting go through methods that TGestionViolationsTmp implements on two tables of its own.
 */
#include "engine/constraints/softenings/GestionViolations.h"

#include <algorithm>
#include <cstring>

#include "core/services/Qo.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/OccupationRessources.h"
#include "engine/constraints/ParametresMoteur.h"
#include "engine/constraints/SourceCours.h"

namespace brevanor {

namespace {

// The records of a table an index walk meets from the key on while the test holds.
template <class T, class F>
std::vector<std::uint32_t> gestionCollecter(void* table, std::int32_t index, const T& cle, F&& tient) {
  std::vector<std::uint32_t> numeros;
  if (table == nullptr) return numeros;
  TypeCurseurQo curseur;
  // The walk starts at the key and stops at the first record that fails the test, so it finds all
  // the matches only if the index keeps them side by side from the key on.
  TypeQo::OuvrirCurseur(curseur, table, index, &cle);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article)) {
    T lu;
    // The record is copied out of the table's raw bytes before it is tested, and only numbers are
    // returned, so callers may modify or delete the records while going through the list.
    std::memcpy(&lu, article, sizeof lu);
    if (!tient(lu)) break;
    numeros.push_back(curseur.Numero);
  }
  return numeros;
}

// Both bounds are inclusive: days 1 to 3 and 3 to 5 overlap on day 3, while 1 to 2 and 3 to 5 do
// not.
bool gestionJoursSeChevauchent(const TypeIdentiteViolation& a, const TypeIdentiteViolation& b) {
  return a.PremierJour <= b.DernierJour && b.PremierJour <= a.DernierJour;
}

}  // namespace

TGestionViolations::TGestionViolations(TSourceAssouplissements source) : SourceGestion(source) {}

TGestionViolations::~TGestionViolations() = default;

// Number 0 stands for no record, and a table that is not open reads as a failure, so callers need
// only test the result.
bool TGestionViolations::LireViolation(std::uint32_t numero, TypeArticleViolation& violation) const {
  return Violations != nullptr && numero != 0 && TypeQo::LireArticle(Violations, numero, &violation);
}

bool TGestionViolations::LireRelation(std::uint32_t numero, TypeRelationViolationCours& relation) const {
  return Relations != nullptr && numero != 0 && TypeQo::LireArticle(Relations, numero, &relation);
}

// Gives 0 when no violation has this identity, which callers take as the sign to create one.
std::uint32_t TGestionViolations::ChercherViolation(const TypeIdentiteViolation& identite) const {
  TypeArticleViolation cle;
  cle.Identite = identite;
  const std::vector<std::uint32_t> trouves = gestionCollecter(
      Violations, 3, cle, [&](const TypeArticleViolation& v) { return v.Identite == identite; });
  return trouves.empty() ? 0 : trouves.front();
}

// The index decides which relation field numero is compared with: 5 the course, 6 the accomplice,
// 7 the course's father, 8 the accomplice's father, anything else the violation itself through
// index 3. The same member pointer fills the key and tests the records, so the two cannot drift
// apart.
std::vector<std::uint32_t> TGestionViolations::RelationsDIndex(std::int32_t index, std::uint32_t numero,
                                                               std::uint32_t violation, bool avecViolation) const {
  TypeRelationViolationCours cle;
  cle.NumeroViolation = violation;
  std::uint32_t TypeRelationViolationCours::* champ = &TypeRelationViolationCours::NumeroViolation;
  switch (index) {
    case 5: champ = &TypeRelationViolationCours::NumeroCours; break;
    case 6: champ = &TypeRelationViolationCours::NumeroCompliceEsclave; break;
    case 7: champ = &TypeRelationViolationCours::NumeroCoursPere; break;
    case 8: champ = &TypeRelationViolationCours::NumeroPereCompliceEsclave; break;
    default: index = 3; break;
  }
  cle.*champ = numero;
  // Without a violation to match, the key starts from violation 0, ahead of the real numbers, so
  // that the walk can take in the course's relations whatever their violation.
  if (!avecViolation) cle.NumeroViolation = 0;
  std::vector<std::uint32_t> numeros = gestionCollecter(Relations, index, cle, [&](const TypeRelationViolationCours& r) {
    // On index 3 numero is already the violation, so the second comparison is needed only on the
    // course indexes.
    return r.*champ == numero && (!avecViolation || index == 3 || r.NumeroViolation == violation);
  });
  // Callers get the relations in number order, whichever index was walked.
  std::sort(numeros.begin(), numeros.end());
  return numeros;
}

std::vector<std::uint32_t> TGestionViolations::RelationsDeViolation(std::uint32_t violation) const {
  return RelationsDIndex(3, violation, violation, true);
}

std::vector<std::uint32_t> TGestionViolations::ViolationsDeRessource(std::uint8_t genre, std::uint32_t ressource,
                                                                     std::uint8_t diagnostic, bool tous) const {
  TypeArticleViolation cle;
  cle.Identite.Genre = genre;
  cle.Identite.Ressource = ressource;
  // When every diagnostic is wanted the key begins at diagnostic 0, and the test then holds on
  // genre and resource alone.
  cle.Identite.Diagnostic = tous ? 0 : diagnostic;
  return gestionCollecter(Violations, 4, cle, [&](const TypeArticleViolation& v) {
    return v.Identite.Genre == genre && v.Identite.Ressource == ressource &&
           (tous || v.Identite.Diagnostic == diagnostic);
  });
}

TCoursMoteur TGestionViolations::Cours(std::uint32_t numero) const {
  TCoursMoteur c;
  // A course that is 0 or has no source comes back as a default record, and callers go on with its
  // default fields instead of testing for an error.
  if (SourceGestion.Source != nullptr && numero != 0) (void)SourceGestion.Source->LireCours(numero, c);
  return c;
}

// The weeks of the school year in use, within the grid's weeks of the course frequency.
TMotSemaines TGestionViolations::SemainesEnUsage(std::uint8_t frequence) const {
  if (SourceGestion.Parametres == nullptr) return MotAnnee;
  return SourceGestion.Parametres->Frequences[0] & SemainesDeFrequenceCours(*SourceGestion.Parametres, frequence);
}

template <class F>
void TGestionViolations::ParcourirRessourcesDe(std::uint8_t genre, std::uint32_t ressource, F&& f) {
  // Without a source no links are known, so the resource stands alone.
  if (SourceGestion.Source == nullptr) {
    f(genre, ressource);
    return;
  }
  // The resource, the members sharing its timetable, and the class of a part.
  if (!ParcourirRessourcesLiees(*SourceGestion.Source, genre, ressource, LiensMembres | LiensClasse,
                                [&](const TRessourceLiee& r) {
                                  f(r.Genre, r.Numero);
                                  // Returning false keeps the walk going, so f sees each linked
                                  // resource. The existence test that follows covers a resource
                                  // the source does not know: f is then called on it directly, so
                                  // that its violations are still found.
                                  return false;
                                }) &&
      !SourceGestion.Source->ExisteRessource(genre, ressource))
    f(genre, ressource);
}

std::vector<std::uint32_t> TGestionViolations::ViolationsDesRessourcesLiees(std::uint8_t genre, std::uint32_t ressource) {
  std::vector<std::uint32_t> numeros;
  ParcourirRessourcesDe(genre, ressource, [&](std::uint8_t g, std::uint32_t r) {
    const std::vector<std::uint32_t> trouvees = ViolationsDeRessource(g, r, 0, true);
    numeros.insert(numeros.end(), trouvees.begin(), trouvees.end());
  });
  return numeros;
}

// ---------------------------------------------------------------------------
// Recording

void TGestionViolations::EnregistrerContributionsDuCours(std::uint32_t cours, TMotSemaines semaines,
                                                         std::uint32_t place, std::uint8_t frequence,
                                                         const IViolationsPotentiellesDesPlaces& valeurs) {
  const TCoursMoteur c = Cours(cours);
  // The weeks come from the potential domain because the course is being tried at a place, not
  // read where it stands.
  const TMotSemaines w = semaines & c.DomainePotentiel;
  const auto enregistrer = [&](std::uint32_t numero, std::uint32_t decalage) {
    TypeContexteContribution contexte;
    contexte.AvecFrequence = true;
    contexte.Place = place + decalage;
    contexte.Frequence = frequence;
    // The potential violations are read at the place given for the whole course, even for a child;
    // only the place in the context moves by the child's offset.
    for (const TViolationPotentielle& p : valeurs.PotentiellesALaPlace(place))
      if ((p.Semaines & w) != 0) (void)EnregistrerViolation(numero, w, p, valeurs.JeuAssouplissements(), contexte);
  };
  // A father is recorded through its children, whose own place is an offset from the father's:
  // with the father tried at 100 and a child at 4, the child contributes at 104. The father itself
  // gets no relation here.
  if (c.Parente == ParentePere && SourceGestion.Source != nullptr) {
    const std::span<const std::uint32_t> fils = SourceGestion.Source->CoursFils(cours);
    // The list is copied first because the recording inside the loop queries the source again.
    const std::vector<std::uint32_t> enfants(fils.begin(), fils.end());
    for (std::uint32_t f : enfants) enregistrer(f, Cours(f).Place);
    return;
  }
  enregistrer(cours, 0);
}

// Works out what one course adds to a potential violation, and in which weeks. It returns false
// when no week is left; esclave is reset in every case, but contribution keeps its old content if
// the course has none of the weeks.
bool TGestionViolations::CalculerContribution(std::uint32_t cours, const TViolationPotentielle& potentielle,
                                              const TypeContexteContribution& contexte, TMotSemaines semaines,
                                              TypeContributionViolation& contribution, std::uint32_t& esclave) {
  const TCoursMoteur c = Cours(cours);
  const TMotSemaines x = semaines & (contexte.AvecFrequence ? c.DomainePotentiel : c.DomaineCours);
  esclave = 0;
  if (x == 0) return false;
  // The computation receives its own copy of the context, so the caller can use the same one for
  // several courses.
  TypeContexteContribution ctx = contexte;
  contribution = {};
  potentielle.Contribuer(SourceGestion, cours, ctx, esclave, contribution);
  // Weeks the contribution claims outside the course's own are dropped, otherwise the course would
  // weigh on tallies of weeks it is not held in.
  contribution.Semaines &= x;
  return contribution.Semaines != 0;
}

// Returns true only if the violation is still recorded at the end. False covers no common week, no
// contribution, a failed creation, and a violation deleted again because nothing supports it or no
// violated week remains.
bool TGestionViolations::EnregistrerViolation(std::uint32_t cours, TMotSemaines semaines,
                                              const TViolationPotentielle& potentielle, TJeuDAssouplissements* jeu,
                                              const TypeContexteContribution& contexte, bool evaluerSemaines) {
  const TCoursMoteur c = Cours(cours);
  // A trial brings its own frequency; a course read where it stands uses its own period.
  const std::uint8_t frequence = contexte.AvecFrequence ? contexte.Frequence : c.Periode;
  const TMotSemaines w = semaines & SemainesEnUsage(frequence);
  // Two week sets are kept: w, the weeks in use, serves to find the resource's other courses,
  // while wv, narrowed to the potential violation's weeks, limits what is summed.
  const TMotSemaines wv = w & potentielle.Semaines;
  if (wv == 0) return false;
  TypeContributionViolation contribution;
  std::uint32_t esclave = 0;
  if (!CalculerContribution(cours, potentielle, contexte, wv, contribution, esclave)) return false;

  const std::uint8_t diagnostic = potentielle.Identite.Diagnostic;
  std::uint32_t numero = ChercherViolation(potentielle);
  TMotSemaines anciennes = 0;
  bool recree = false;
  TypeArticleViolation image;
  if (numero != 0 && LireViolation(numero, image)) {
    anciennes = MotDe(image.SemainesViolees);
    // A violation whose located span changed is rebuilt from scratch.
    if (image.PlaceSituee != potentielle.PlaceSituee || image.LongueurSituee != potentielle.Excedent) {
      SupprimerViolationCourante(numero, nullptr, true);
      numero = 0;
    }
  } else {
    numero = 0;
  }
  if (numero == 0) {
    anciennes = 0;
    image = TypeArticleViolation{};
    image.Identite = potentielle.Identite;
    image.PlaceSituee = potentielle.PlaceSituee;
    image.LongueurSituee = potentielle.Excedent;
    image.SemainesViolees = DomaineDe(wv);
    // The record is created before its tallies are known because the relations need its number;
    // the complete image is written at the end.
    numero = CreerViolation(image);
    if (numero == 0) return false;
    (void)LireViolation(numero, image);
    recree = true;
  }
  image.SemainesViolees = DomaineDe(anciennes | wv);
  // Tallies are summed again only if the record is new, gains a week or the course is a slave.
  // With weeks 1 to 3 recorded, a call for 2 and 3 changes nothing, but a call for 3 and 4 clears
  // both of those weeks and sums them again, leaving 1 and 2 as they were.
  const bool change = recree || (anciennes | wv) != anciennes || esclave != 0;
  // The weeks summed again start from nothing (tallies and counts alike).
  if (change)
    PourChaqueSemaine(wv, [&](std::int32_t s) {
      // Week 1 is entry 0 and week 52 entry 51; other week numbers have no entry and must not
      // reach the arrays.
      if (s < 1 || s > 52) return;
      image.Cumuls[static_cast<std::size_t>(s - 1)] = {};
      image.Comptes[static_cast<std::size_t>(s - 1)] = 0;
    });

  if (esclave == 0) AjouterRelation(cours, diagnostic, contribution, numero, image, change);
  TAssouplissement* s = jeu != nullptr ? jeu->ChercherPourIdentite(potentielle.Identite, potentielle.Semaines) : nullptr;
  // A slave course gets no relation of its own, so it justifies the violation only if another
  // course names it as accomplice in the loop below.
  bool garder = esclave == 0;

  if (change && SourceGestion.Source != nullptr) {
    std::vector<std::uint32_t> relations;
    CollecterCousinsDeRessource(*SourceGestion.Source, potentielle.Identite.Genre, potentielle.Identite.Ressource,
                                StatutsEnseignement, w, &CoursPlaceSurSemaines, relations, true, false);
    for (std::uint32_t rel : relations) {
      TRelationMoteur r;
      // The course being recorded is skipped because its contribution was handled above; adding it
      // again would count it twice in the cleared weeks.
      if (!SourceGestion.Source->LireRelation(rel, r) || r.Cours == cours) continue;
      TypeContributionViolation autre;
      std::uint32_t esclaveAutre = 0;
      // The other courses are measured where they stand, hence the empty context, and only in the
      // weeks of their own link to the resource. Those that turn out to be slaves are left to the
      // course that names them.
      if (!CalculerContribution(r.Cours, potentielle, TypeContexteContribution{}, wv & r.Domaine, autre, esclaveAutre) ||
          esclaveAutre != 0)
        continue;
      if (autre.Complice == cours) garder = true;
      AjouterRelation(r.Cours, diagnostic, autre, numero, image, true);
    }
  }

  // With no supporting course the violation goes together with its relations, including those just
  // added in the loop.
  if (!garder) {
    SupprimerViolationCourante(numero, s, true);
    return false;
  }
  // Here each week is judged on its full tally against the constraint's own limit, without the
  // threshold. If weeks 5 and 6 were recorded and only 6 is over, 5 is removed; without a
  // softening to judge by, both stay violated. Weeks outside wv keep their earlier state.
  if (c.Parente == ParenteFils || evaluerSemaines) {
    TMotSemaines violees = MotDe(image.SemainesViolees);
    PourChaqueSemaine(wv, [&](std::int32_t k) {
      if (k < 1 || k > 52) return;
      if (s != nullptr && s->Evaluer(image.Identite, image.Cumuls[static_cast<std::size_t>(k - 1)]).Respecte != 0)
        violees &= ~MotSemaine(k);
      else
        violees |= MotSemaine(k);
    });
    image.SemainesViolees = DomaineDe(violees);
    if (violees == 0) {
      SupprimerViolationCourante(numero, s, true);
      return false;
    }
  }
  (void)ModifierViolation(numero, image);
  // This must follow the write of the image, because the method reads the violation back from the
  // table and would otherwise work on old tallies.
  MettreAJourDomainesSiAbsent(numero, s);
  return true;
}

// Creates or extends the relation of a course, then adds its contribution to the image in memory;
// the caller has to store the image. forcer means the tallies of these weeks have just been
// cleared, so weeks the relation already covers must be added again.
void TGestionViolations::AjouterRelation(std::uint32_t cours, std::uint8_t diagnostic,
                                         TypeContributionViolation contribution, std::uint32_t violation,
                                         TypeArticleViolation& image, bool forcer) {
  TypeRelationViolationCours cle;
  cle.NumeroViolation = violation;
  cle.NumeroCours = cours;
  cle.NumeroCompliceEsclave = contribution.Complice;
  const std::vector<std::uint32_t> trouves =
      gestionCollecter(Relations, 4, cle, [&](const TypeRelationViolationCours& r) {
        return r.NumeroViolation == violation && r.NumeroCours == cours &&
               r.NumeroCompliceEsclave == contribution.Complice;
      });
  TypeRelationViolationCours relation;
  if (!trouves.empty() && LireRelation(trouves.front(), relation)) {
    const TMotSemaines deja = MotDe(relation.DomaineContribution);
    const TMotSemaines nouvelles = contribution.Semaines & ~deja;
    if (nouvelles != 0) {
      // With weeks 1 and 2 already in the relation and a contribution for 2 and 3, an unforced
      // call adds week 3 only, since 2 is already in the tally; a forced call adds 2 and 3. The
      // relation covers 1 to 3 either way.
      if (!forcer) contribution.Semaines = nouvelles;
      relation.DomaineContribution = DomaineDe(deja | contribution.Semaines);
      (void)ModifierRelation(trouves.front(), relation);
    } else if (!forcer || contribution.Complice != 0) {
      return;
    }
  } else {
    relation = TypeRelationViolationCours{};
    relation.NumeroCours = cours;
    relation.NumeroCoursPere = SourceGestion.Source != nullptr ? CoursPereDe(*SourceGestion.Source, cours) : cours;
    relation.NumeroViolation = violation;
    relation.DomaineContribution = DomaineDe(contribution.Semaines);
    relation.Contribution = contribution.Contribution;
    relation.NumeroCompliceEsclave = contribution.Complice;
    relation.NumeroPereCompliceEsclave = contribution.PereComplice;
    // If the relation cannot be created the tallies stay untouched, so they never include a
    // contribution that no relation could later take off.
    if (CreerRelation(relation) == 0) return;
  }
  PourChaqueSemaine(contribution.Semaines, [&](std::int32_t s) {
    if (s < 1 || s > 52) return;
    const auto k = static_cast<std::size_t>(s - 1);
    // The amount added is the one stored in the relation, which is also the one taken off when the
    // course's absence is simulated; the two must be equal for the subtraction to be exact.
    AjouterContribution(diagnostic, image.Cumuls[k], relation.Contribution);
    image.Comptes[k] += PoidsRelation(relation);
  });
}

void TGestionViolations::SupprimerViolationCourante(std::uint32_t violation, TAssouplissement* assouplissement,
                                                    bool avecRelations) {
  if (assouplissement != nullptr) assouplissement->ViolationRetiree();
  // The relations are listed before the violation disappears. It is deleted first so that removing
  // its last relation does not lead to a second deletion of the same violation.
  const std::vector<std::uint32_t> relations = RelationsDeViolation(violation);
  (void)SupprimerViolation(violation);
  if (!avecRelations) return;
  for (std::uint32_t r : relations) (void)SupprimerRelation(r);
}

void TGestionViolations::SupprimerViolationSansRelation(std::uint32_t violation) {
  if (violation == 0 || Violations == nullptr || !TypeQo::Existe(Violations, violation)) return;
  // A violation lives only as long as a relation refers to it; while one remains this does
  // nothing.
  if (RelationsDeViolation(violation).empty()) (void)SupprimerViolation(violation);
}

// ---------------------------------------------------------------------------
// Questions

TMotSemaines TGestionViolations::SemainesViolationSansCours(std::uint32_t violation, std::uint32_t cours) const {
  TypeArticleViolation v;
  if (!LireViolation(violation, v)) return 0;
  TMotSemaines semaines = MotDe(v.SemainesViolees);
  if (cours == 0) return semaines;
  const bool pere = Cours(cours).Parente == ParentePere;
  // For a father the indexes on the father's number are used, so that its children's relations are
  // all taken away together.
  for (std::int32_t index : {pere ? 7 : 5, pere ? 8 : 6})
    for (std::uint32_t n : RelationsDIndex(index, cours, violation, true)) {
      TypeRelationViolationCours r;
      if (LireRelation(n, r)) semaines &= MotDe(r.DomaineSiAbsent);
    }
  return semaines;
}

// Computes for each relation the weeks still violated without its course. Weeks the course does
// not contribute to stay in the set, since its absence changes nothing there. It has to run again
// after any change to the tallies, and excluded relations keep their former weeks.
void TGestionViolations::MettreAJourDomainesSiAbsent(std::uint32_t violation, const TAssouplissement* assouplissement,
                                                     std::span<const std::uint32_t> relationsExclues) {
  TypeArticleViolation v;
  if (!LireViolation(violation, v)) return;
  for (std::uint32_t n : RelationsDeViolation(violation)) {
    if (std::find(relationsExclues.begin(), relationsExclues.end(), n) != relationsExclues.end()) continue;
    TypeRelationViolationCours r;
    if (!LireRelation(n, r)) continue;
    TMotSemaines siAbsent = MotDe(v.SemainesViolees);
    PourChaqueSemaine(MotDe(r.DomaineContribution), [&](std::int32_t s) {
      if (s < 1 || s > 52) return;
      const auto k = static_cast<std::size_t>(s - 1);
      // The subtraction works on a copy, so each relation is tested against the full tally and not
      // against what the previous one left.
      TypeCumulSemaine reste = v.Cumuls[k];
      RetirerContribution(v.Identite.Diagnostic, reste, r.Contribution);
      // A count of 1 or 2 clears the week without any evaluation. From 3 on, the week is cleared
      // only if the softening finds the remaining tally acceptable; without a softening it stays
      // violated.
      if (v.Comptes[k] < 3 ||
          (assouplissement != nullptr && assouplissement->Evaluer(v.Identite, reste).Respecte != 0))
        siAbsent &= ~MotSemaine(s);
    });
    r.DomaineSiAbsent = DomaineDe(siAbsent);
    (void)ModifierRelation(n, r);
  }
}

// Returns a sum of bits: 1 when some week's tally exceeds the threshold, 2 when the resource has
// too many violations of this kind, 4 when it has too many different diagnostics. A result of 3
// means the first two together, and 0 that the softening absorbs the violation. Without a
// softening, or if the violation cannot be read, the answer is 1.
std::uint32_t TGestionViolations::ProblemesDeViolation(std::uint32_t violation, const TAssouplissement* assouplissement,
                                                       TMotSemaines semaines) {
  if (assouplissement == nullptr) return 1;
  TypeArticleViolation v;
  if (!LireViolation(violation, v)) return 1;
  const TMotSemaines w = assouplissement->Semaines() & semaines & MotDe(v.SemainesViolees);
  std::uint32_t masque = 0;
  for (std::int32_t s = 1; s <= 52; ++s) {
    if (!MotContient(w, s)) continue;
    if (!assouplissement->RespecteSeuil(
            assouplissement->EvaluerAvecSeuil(v.Identite, v.Cumuls[static_cast<std::size_t>(s - 1)]))) {
      masque |= 1;
      // One failing week is enough for this bit; the two counts below are still made.
      break;
    }
  }
  // An inactive softening allows none, and since the count includes the violation being examined,
  // a single one already sets bit 2.
  const std::uint32_t autorisees = assouplissement->Actif() ? assouplissement->NbViolationsAutoriseesParRessource() : 0;
  if (CompterViolationsRessource(v.Identite, w, 0) > autorisees) masque |= 2;
  const TJeuDAssouplissements* jeu = assouplissement->Jeu();
  const std::uint32_t maximum = jeu != nullptr ? jeu->NbMaxContraintesAssoupliesParRessource() : 0;
  // A maximum of 0 means no limit, so the count is skipped.
  if (maximum != 0 && CompterDiagnosticsRessource(v.Identite.Genre, v.Identite.Ressource, w, 0) > maximum) masque |= 4;
  return masque;
}

// Counts over the resource and its linked ones the violations of the same diagnostic that share a
// week with semaines, ignoring those that would vanish without coursExclu.
std::uint32_t TGestionViolations::CompterViolationsRessource(const TypeIdentiteViolation& identite,
                                                             TMotSemaines semaines, std::uint32_t coursExclu) {
  std::uint32_t nombre = 0;
  ParcourirRessourcesDe(identite.Genre, identite.Ressource, [&](std::uint8_t genre, std::uint32_t ressource) {
    for (std::uint32_t n : ViolationsDeRessource(genre, ressource, identite.Diagnostic, false)) {
      TypeArticleViolation v;
      if (!LireViolation(n, v)) continue;
      // When a course is excluded, the caller's own violation is left out, so the result is the
      // number of others.
      if (coursExclu != 0 && v.Identite == identite) continue;
      // This quick test spares the reading of relations; the next one works on a subset of these
      // weeks, so nothing is lost.
      if ((MotDe(v.SemainesViolees) & semaines) == 0) continue;
      if ((semaines & SemainesViolationSansCours(n, coursExclu)) != 0) ++nombre;
    }
  });
  return nombre;
}

bool TGestionViolations::ExisteViolationMemesJours(const TypeIdentiteViolation& identite, TMotSemaines semaines,
                                                   std::uint32_t coursExclu) {
  bool existe = false;
  ParcourirRessourcesDe(identite.Genre, identite.Ressource, [&](std::uint8_t genre, std::uint32_t ressource) {
    // The return inside the loop leaves only the current resource; this test makes the rest of the
    // walk do nothing once a match is found.
    if (existe) return;
    for (std::uint32_t n : ViolationsDeRessource(genre, ressource, identite.Diagnostic, false)) {
      TypeArticleViolation v;
      if (!LireViolation(n, v) || (coursExclu != 0 && v.Identite == identite)) continue;
      if ((semaines & SemainesViolationSansCours(n, coursExclu)) != 0 && gestionJoursSeChevauchent(v.Identite, identite)) {
        existe = true;
        return;
      }
    }
  });
  return existe;
}

// Counts different diagnostics, not violations: three violations with diagnostics 5, 5 and 9 give
// 2, even when they belong to different linked resources.
std::uint32_t TGestionViolations::CompterDiagnosticsRessource(std::uint8_t genre, std::uint32_t ressource,
                                                              TMotSemaines semaines, std::uint32_t coursExclu) {
  TypeDiagnostics comptes;
  std::uint32_t nombre = 0;
  ParcourirRessourcesDe(genre, ressource, [&](std::uint8_t g, std::uint32_t r) {
    for (std::uint32_t n : ViolationsDeRessource(g, r, 0, true)) {
      TypeArticleViolation v;
      if (!LireViolation(n, v) || comptes.Contient(v.Identite.Diagnostic)) continue;
      if ((semaines & SemainesViolationSansCours(n, coursExclu)) == 0) continue;
      // The diagnostic is marked only after the week test, so a violation that does not count
      // cannot hide a later one with the same diagnostic.
      comptes.Inclure(v.Identite.Diagnostic);
      ++nombre;
    }
  });
  return nombre;
}

void TGestionViolations::CollecterRelationsDuCours(std::uint32_t cours, TMotSemaines semaines,
                                                   TypeDiagnostics diagnostics, std::vector<std::uint32_t>& commeCours,
                                                   std::vector<std::uint32_t>& commeComplice) {
  commeCours.clear();
  commeComplice.clear();
  const bool pere = Cours(cours).Parente == ParentePere;
  const auto retenir = [&](std::int32_t index, std::vector<std::uint32_t>& liste) {
    for (std::uint32_t n : RelationsDIndex(index, cours, 0, false)) {
      TypeRelationViolationCours r;
      TypeArticleViolation v;
      if (!LireRelation(n, r) || !LireViolation(r.NumeroViolation, v)) continue;
      // The violated weeks, the course's contribution and the requested weeks must share at least
      // one same week; meeting two by two is not enough.
      if ((MotDe(v.SemainesViolees) & MotDe(r.DomaineContribution) & semaines) == 0) continue;
      // An empty diagnostic set means no filter, not that nothing is wanted.
      if (diagnostics.Bits != 0 && !diagnostics.Contient(v.Identite.Diagnostic)) continue;
      liste.push_back(n);
    }
  };
  retenir(pere ? 7 : 5, commeCours);
  retenir(pere ? 8 : 6, commeComplice);
}

// Calls the function with role 0 for relations where the course contributes and role 1 where it is
// the accomplice, in that order. The first true answer stops the walk and is returned.
bool TGestionViolations::ParcourirRelationsDuCours(std::uint32_t cours, TMotSemaines semaines,
                                                   TypeDiagnostics diagnostics, const TFonctionRelation& fonction) {
  std::vector<std::uint32_t> commeCours, commeComplice;
  CollecterRelationsDuCours(cours, semaines, diagnostics, commeCours, commeComplice);
  for (std::uint8_t role : {std::uint8_t{0}, std::uint8_t{1}})
    for (std::uint32_t n : role == 0 ? commeCours : commeComplice) {
      TypeRelationViolationCours r;
      // The lists were built beforehand, so each relation is read again: one deleted by an earlier
      // call is skipped.
      if (LireRelation(n, r) && fonction(role, n, r.NumeroViolation)) return true;
    }
  return false;
}

void TGestionViolations::EnregistrerViolationsDuCours(std::uint32_t cours, TMotSemaines semaines,
                                                      const IViolationsPotentiellesDesPlaces& valeurs,
                                                      std::vector<std::uint32_t>& violations) {
  const TCoursMoteur c = Cours(cours);
  // Unlike the trial of a place, this uses the weeks the course really has.
  const TMotSemaines w = semaines & c.DomaineCours;
  const std::uint32_t place = SourceGestion.Source != nullptr ? PlaceAbsolueCours(*SourceGestion.Source, cours) : c.Place;
  for (const TViolationPotentielle& p : valeurs.PotentiellesALaPlace(place)) {
    if ((p.Semaines & w) == 0) continue;
    std::uint32_t numero = 0;
    // Numbers are appended to the caller's list, which is not cleared first.
    if (EnregistrerViolationPotentielle(cours, w, p, valeurs.JeuAssouplissements(), &numero))
      violations.push_back(numero);
  }
}

bool TGestionViolations::EnregistrerViolationPotentielle(std::uint32_t cours, TMotSemaines semaines,
                                                         const TViolationPotentielle& potentielle,
                                                         TJeuDAssouplissements* jeu, std::uint32_t* numero,
                                                         bool evaluerSemaines) {
  const TMotSemaines enUsage = SourceGestion.Parametres != nullptr ? SourceGestion.Parametres->Frequences[0] : MotAnnee;
  if (!EnregistrerViolation(cours, semaines & enUsage, potentielle, jeu, TypeContexteContribution{}, evaluerSemaines))
    return false;
  // Recording reports only success, and it may have deleted and rebuilt the record under another
  // number, so the number is looked up afterwards. The caller's numero is left as it was when
  // recording fails.
  const std::uint32_t trouve = ChercherViolation(potentielle);
  if (numero != nullptr) *numero = trouve;
  return trouve != 0;
}

// ---------------------------------------------------------------------------
// Private tables

TGestionViolationsTmp::TGestionViolationsTmp(TSourceAssouplissements source) : TGestionViolations(source) {
  (void)OuvrirTables();
}

// Closing here ties the life of both tables to this object.
TGestionViolationsTmp::~TGestionViolationsTmp() { (void)FermerTables(); }

bool TGestionViolationsTmp::OuvrirTables() {
  // Refuses to open over an open table, whose pointer would otherwise be overwritten and the table
  // never destroyed.
  if (Violations != nullptr || Relations != nullptr) return false;
  CreerTableDuGenre(GenreViolation, Violations, false);
  CreerTableDuGenre(GenreRelationViolationCours, Relations, false);
  return true;
}

bool TGestionViolationsTmp::FermerTables() {
  if (Violations != nullptr) TypeQo::DetruireTable(Violations);
  if (Relations != nullptr) TypeQo::DetruireTable(Relations);
  // Clearing the pointers makes a second close harmless, such as the destructor's after an
  // explicit one, and lets the tables be opened again.
  Violations = Relations = nullptr;
  return true;
}

std::uint32_t TGestionViolationsTmp::CreerViolation(const TypeArticleViolation& violation) {
  // Without a table the result is 0, the same value the recording treats as a failed creation.
  return Violations != nullptr ? TypeQo::AjouterDepuisTampon(Violations, &violation) : 0;
}

bool TGestionViolationsTmp::ModifierViolation(std::uint32_t numero, const TypeArticleViolation& violation) {
  return Violations != nullptr && TypeQo::Modifier(Violations, numero, &violation);
}

bool TGestionViolationsTmp::SupprimerViolation(std::uint32_t numero) {
  return Violations != nullptr && TypeQo::Supprimer(Violations, numero);
}

std::uint32_t TGestionViolationsTmp::CreerRelation(const TypeRelationViolationCours& relation) {
  return Relations != nullptr ? TypeQo::AjouterDepuisTampon(Relations, &relation) : 0;
}

bool TGestionViolationsTmp::ModifierRelation(std::uint32_t numero, const TypeRelationViolationCours& relation) {
  return Relations != nullptr && TypeQo::Modifier(Relations, numero, &relation);
}

bool TGestionViolationsTmp::SupprimerRelation(std::uint32_t numero) {
  TypeRelationViolationCours r;
  // The relation is read before it is deleted because its violation's number is needed afterwards:
  // when this was the last relation, the violation is deleted too.
  if (!LireRelation(numero, r) || !TypeQo::Supprimer(Relations, numero)) return false;
  SupprimerViolationSansRelation(r.NumeroViolation);
  return true;
}

}  // namespace brevanor
