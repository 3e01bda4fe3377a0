/*
 * Checks a class's subject constraints by running the same domain checks over ever larger sets of
 * subjects and teachers in play. Collecting a course first loads the constraints of its subjects,
 * keeps the course only if one of them is constrained, and notes its teachers as linked resources.
 * Verifier then drives phases: one subject, one teacher, one pair of subjects, then a subject with
 * its partners. The phase and mode are shared state that PreparerPhase, CoursConcerne and
 * PreparerListeCours read to decide which courses, subjects, teachers and constraints take part. A
 * failure copies those sets, so they must still describe the run that failed.
 */
#include "engine/verifier/ClasseMatiere.h"

#include <algorithm>

#include "engine/constraints/ZoKAnnuel.h"
#include "engine/verifier/Verificateur.h"

namespace brevanor {

namespace {

// Stands for "no value", both for a constraint without a maximum and for an unknown father
// duration. Sums are capped one below it so that a real total can't be mistaken for it.
constexpr std::uint32_t matiereAucune = 0xFFFFFFFFu;

// Larger first.
std::int64_t matiereCmp(std::int64_t x, std::int64_t y) { return x > y ? -1 : (x < y ? 1 : 0); }

// Genres 4 and 5 carry a limit of their own: the constructor keeps the value for them alone, and
// they stay in play even when their second subject is not.
bool matiereMaximum(std::uint8_t genre) { return genre == 4 || genre == 5; }

TPossede<TTableauIndices> matiereListe() { return CreerPossede<TTableauIndices>(16); }

// Replaces the content instead of adding to it, which lets the loops over subjects or teachers
// reuse the same in-play list at each step.
void matiereUn(TTableauIndices& liste, std::uint32_t valeur) {
  liste.Vider();
  (void)liste.Inserer(valeur);
}

}  // namespace

// --- TVContrainteMatiere

TVContrainteMatiere::TVContrainteMatiere(TVerificateur* verificateur, std::uint32_t numero, std::uint32_t premiere,
                                         std::uint32_t seconde, std::uint8_t genre, std::uint32_t valeur)
    : TVElementDeVerificateur(verificateur, genrev::ContraintesMatiere),
      NumeroC(numero),
      Premiere(premiere),
      Seconde(seconde),
      Genre(genre),
      ValeurC(matiereMaximum(genre) ? valeur : matiereAucune) {}

// --- TVListeCoursMatiereMemePere

void TVListeCoursMatiereMemePere::AjouterCoursMemePere(TVCoursMatiere* c) {
  CoursL.push_back(c);
  const std::size_t f = Borne(c->Frequence);
  Frequences[f].push_back(c);
  // A course of frequency 2 is filed under 0 and 1 as well. With courses of frequencies 0, 2 and
  // 3, list 0 holds two courses and lists 1, 2 and 3 hold one each, so durations of different
  // lists must not be added together.
  if (f == 2) {
    Frequences[0].push_back(c);
    Frequences[1].push_back(c);
  }
}

// Starts a new selection. The exclusion set is kept by address, not copied, so the caller must
// keep it alive while courses are selected or durations read.
void TVListeCoursMatiereMemePere::PreparerSelection(const std::set<const TVCoursMatiere*>* exclusions) {
  for (auto& s : Selections) s.clear();
  Exclusions = exclusions;
}

// Given a course, selects that one alone under the frequency; given null, selects the whole
// frequency list. Excluded courses are dropped in both cases, but a course selected twice is
// stored twice.
void TVListeCoursMatiereMemePere::Selectionner(std::int32_t frequence, TVCoursMatiere* cours) {
  const std::size_t f = Borne(frequence);
  if (cours != nullptr) {
    if (!Exclu(cours)) Selections[f].push_back(cours);
    return;
  }
  for (TVCoursMatiere* c : Frequences[f]) {
    if (Exclu(c)) continue;
    // Courses of frequency 3 are spread over selections 0 and 1, each going to the shorter one and
    // to 0 on a tie. From empty selections, three such courses go to 0, 1 and 0.
    if (f == 3)
      (Selections[1].size() < Selections[0].size() ? Selections[1] : Selections[0]).push_back(c);
    else
      Selections[f].push_back(c);
  }
}

// Common sum behind the four duration methods. A null class means no filter on the subject;
// otherwise a course counts only if it teaches the subject with a teacher in play.
std::uint32_t TVListeCoursMatiereMemePere::Somme(const std::vector<TVCoursMatiere*>& liste, bool pondere,
                                                 bool sansExclus, const TVClasseMatiere* classe,
                                                 std::uint32_t matiere) const {
  std::uint64_t s = 0;
  for (const TVCoursMatiere* c : liste) {
    if (sansExclus && Exclu(c)) continue;
    if (classe != nullptr && !c->EnseigneMatiere(matiere, classe->ProfesseursEnJeu())) continue;
    s += c->DureeCours(pondere);
  }
  // The total is built in 64 bits and then capped, so a long list can neither wrap around nor
  // reach the "no value" mark. Only the unweighted total goes through Borner.
  const std::uint32_t v = static_cast<std::uint32_t>(std::min<std::uint64_t>(s, matiereAucune - 1));
  return pondere ? v : Borner(v);
}

// The frequency lists still contain the excluded courses, hence the request to skip them while
// summing.
std::uint32_t TVListeCoursMatiereMemePere::DureeFrequence(std::int32_t f, bool pondere) const {
  return Somme(ListeFrequence(f), pondere, true, nullptr, 0);
}

std::uint32_t TVListeCoursMatiereMemePere::DureeFrequencePourMatiere(std::int32_t f, const TVClasseMatiere& classe,
                                                                     std::uint32_t matiere, bool pondere) const {
  return Somme(ListeFrequence(f), pondere, true, &classe, matiere);
}

// Selectionner has already left the excluded courses out, so they are not tested again here.
std::uint32_t TVListeCoursMatiereMemePere::DureeSelection(std::int32_t f, bool pondere) const {
  return Somme(Selection(f), pondere, false, nullptr, 0);
}

std::uint32_t TVListeCoursMatiereMemePere::DureeSelectionPourMatiere(std::int32_t f, const TVClasseMatiere& classe,
                                                                     std::uint32_t matiere, bool pondere) const {
  return Somme(Selection(f), pondere, false, &classe, matiere);
}

// An index outside 0 to 3 answers false instead of being brought into range. Exclusions are not
// looked at. With avecAlternative, courses of frequency 3 also count for 0, 1 and 2; for 3 itself
// they are not counted twice.
bool TVListeCoursMatiereMemePere::ContientFrequence(std::int32_t f, bool avecAlternative) const {
  if (f < 0 || f > 3) return false;
  std::size_t n = Frequences[static_cast<std::size_t>(f)].size();
  if (avecAlternative && f != 3) n += Frequences[3].size();
  return n != 0;
}

// Weeks and frequencies are crossed: week 0 looks at frequency 1 and week 1 at frequency 0. Other
// values pass through unchanged.
bool TVListeCoursMatiereMemePere::ContientFrequenceSemaine(std::int32_t semaine, bool avecAlternative) const {
  if (semaine == 0) return ContientFrequence(1, avecAlternative);
  if (semaine == 1) return ContientFrequence(0, avecAlternative);
  return ContientFrequence(semaine, avecAlternative);
}

// --- TVCoursMatiere

TVCoursMatiere::TVCoursMatiere(TVClasseMatiere* classe, const TCoursRessourceLu& lu,
                               const std::vector<std::uint32_t>& matieres)
    : TVCours(classe, lu),
      PereC(lu.Pere),
      DureePereC(lu.DureePere < 0 ? matiereAucune : static_cast<std::uint32_t>(lu.DureePere)),
      ProfesseursC(matiereListe()),
      MatieresC(matiereListe()) {
  for (std::uint32_t p : lu.Professeurs) (void)ProfesseursC->Inserer(p);
  // Receives just the constrained subjects chosen by AjouterCours, not every subject read for the
  // course.
  for (std::uint32_t m : matieres) (void)MatieresC->Inserer(m);
  // Needs the constraints of these subjects to be loaded in the class already, which is why
  // AjouterCours loads them before it creates the course.
  for (std::uint32_t m : matieres) {
    const auto* parSeconde = classe != nullptr ? classe->ContraintesDeMatiere(m) : nullptr;
    if (parSeconde == nullptr) continue;
    for (const auto& [seconde, c] : *parSeconde)
      if (c->DeuxJours()) DeuxJoursC = true;
  }
  // Who teaches what matters only with several teachers and several subjects. Otherwise both maps
  // stay empty, and the methods below read empty maps as "every teacher of the course teaches
  // every subject of it".
  if (ProfesseursC->GetNombreElements() > 1 && MatieresC->GetNombreElements() > 1) {
    for (const auto& [p, m] : lu.MatieresDesProfesseurs) {
      if (!ProfesseursC->Contient(p) || !MatieresC->Contient(m)) continue;
      MatieresDesProfesseurs.emplace(p, m);
      ProfesseursDesMatieres.emplace(m, p);
    }
  }
}

TVCoursMatiere::~TVCoursMatiere() = default;

TVClasseMatiere* TVCoursMatiere::Classe() const { return ProprietaireDe<TVClasseMatiere>(); }

// Tells whether the course joins a teacher and a subject in play. Sharing both is not enough when
// pairs are known: if T1 teaches M1 and T2 teaches M2, then T1 with M2 is refused.
bool TVCoursMatiere::Correspond(const TTableauIndices& professeurs, const TTableauIndices& matieres) const {
  if (!PartageProfesseur(professeurs) || !PartageMatiere(matieres)) return false;
  if (MatieresDesProfesseurs.empty() || professeurs.GetNombreElements() == 0 || matieres.GetNombreElements() == 0)
    return true;
  // Only the first entry of each list is compared with the pairs (Element counts from 1). That
  // suits the refinement phase, where one teacher and one subject are in play.
  const std::uint32_t p = professeurs.Element(1), m = matieres.Element(1);
  auto [debut, fin] = MatieresDesProfesseurs.equal_range(p);
  return std::any_of(debut, fin, [m](const auto& e) { return e.second == m; });
}

// An empty teacher list means no condition on the teacher, so holding the subject is enough. With
// pairs known, at least one listed teacher must be paired with this subject, not merely present in
// the course.
bool TVCoursMatiere::EnseigneMatiere(std::uint32_t matiere, const TTableauIndices& professeurs) const {
  const bool vide = professeurs.GetNombreElements() == 0;
  if (!vide && !PartageProfesseur(professeurs)) return false;
  if (!MatieresC->Contient(matiere)) return false;
  if (ProfesseursDesMatieres.empty() || vide) return true;
  auto [debut, fin] = ProfesseursDesMatieres.equal_range(matiere);
  return std::any_of(debut, fin, [&](const auto& e) { return professeurs.Contient(e.second); });
}

// Adds to the list without emptying it, so that calls over several courses accumulate their
// teachers. Without pairs or without subjects, all the course's teachers are added; otherwise just
// those paired with a listed subject.
void TVCoursMatiere::AjouterProfesseursDesMatieres(TTableauIndices& professeurs, const TTableauIndices& matieres) const {
  if (ProfesseursDesMatieres.empty() || matieres.GetNombreElements() == 0) {
    for (std::int32_t i = 1; i <= ProfesseursC->GetNombreElements(); ++i) (void)professeurs.Inserer(ProfesseursC->Element(i));
    return;
  }
  for (const auto& [m, p] : ProfesseursDesMatieres)
    if (matieres.Contient(m)) (void)professeurs.Inserer(p);
}

// Mirror of the previous method: gathers the subjects the listed teachers give in this course, or
// all its subjects when there are no pairs or no teachers.
void TVCoursMatiere::AjouterMatieresDesProfesseurs(TTableauIndices& matieres, const TTableauIndices& professeurs) const {
  if (MatieresDesProfesseurs.empty() || professeurs.GetNombreElements() == 0) {
    for (std::int32_t i = 1; i <= MatieresC->GetNombreElements(); ++i) (void)matieres.Inserer(MatieresC->Element(i));
    return;
  }
  for (const auto& [p, m] : MatieresDesProfesseurs)
    if (professeurs.Contient(p)) (void)matieres.Inserer(m);
}

// The cursor is the number of subjects already returned, so it starts at 0. With two subjects it
// moves to 1, then 2, and the third call returns false, leaving cursor and subject untouched.
bool TVCoursMatiere::MatiereSuivante(std::int32_t& curseur, std::uint32_t& matiere) const {
  if (curseur < 0 || curseur >= MatieresC->GetNombreElements()) return false;
  ++curseur;
  matiere = MatieresC->Element(curseur);
  return true;
}

// Null without a father, without a class, or when the father has a single course in the list,
// because RegrouperCoursMemePere removes such groups. Index 1 is the weighted list, any other the
// simple one.
TVListeCoursMatiereMemePere* TVCoursMatiere::ListeMemePere(std::int32_t indice) const {
  const TVClasseMatiere* c = Classe();
  return PereC == 0 || c == nullptr ? nullptr : c->ListePere(PereC, indice);
}

// A course alone under its father gives 0, not 1, since its group was removed.
std::int32_t TVCoursMatiere::NombreMemePere(std::int32_t indice) const {
  const TVListeCoursMatiereMemePere* l = ListeMemePere(indice);
  return l != nullptr ? l->Nombre() : 0;
}

// Sort order, with larger values first for each key. Flag 0x20 picks weighted durations and the
// weighted father groups; flag 0x10 moves the frequency rank ahead of the constraint count. The
// father groups, the courses by subject and the constraints in play must be ready before sorting,
// as the keys are read from them.
std::int32_t TVCoursMatiere::Comparer(const TVListe&, const TVElementDe* autreElement, const TVParamTri*,
                                      std::uint32_t drapeaux) const {
  const auto* autre = static_cast<const TVCoursMatiere*>(autreElement);
  const bool pondere = (drapeaux & 0x20) != 0;
  const bool frequenceDabord = (drapeaux & 0x10) != 0;
  const std::int32_t liste = pondere ? 1 : 0;
  std::int64_t r = matiereCmp(NombreMemePere(liste), autre->NombreMemePere(liste));
  if (r == 0 && frequenceDabord) r = matiereCmp(RangFrequence(), autre->RangFrequence());
  if (r == 0) {
    // The count is cached in the course at its first use, so it is not recomputed at every
    // comparison and keeps the same value through the sort.
    const TVClasseMatiere* c = Classe();
    if (c != nullptr) r = matiereCmp(c->NombreContraintesCours(*this), c->NombreContraintesCours(*autre));
  }
  if (r == 0 && !frequenceDabord) {
    if (Frequence == 0 && autre->Frequence == 3) r = -1;
    if (Frequence == 3 && autre->Frequence == 0) r = 1;
  }
  if (r == 0) r = matiereCmp(DureeCours(pondere), autre->DureeCours(pondere));
  if (r == 0 && !frequenceDabord) r = matiereCmp(RangFrequence(), autre->RangFrequence());
  // Last resort between courses still equal: the duration of the other kind, simple if the sort is
  // weighted and weighted if it is not.
  if (r == 0) r = matiereCmp(DureeCours(!pondere), autre->DureeCours(!pondere));
  return static_cast<std::int32_t>(r);
}

// --- TVProfesseurDeClasseMatiere

TVProfesseurDeClasseMatiere::TVProfesseurDeClasseMatiere(TVerificateur* verificateur, std::uint32_t numero,
                                                         TVClasseMatiere* classe)
    : TVProfesseur(verificateur, numero), ClasseP(classe) {
  if (ISourceRessourcesVerificateur* s = Source()) s->Contraintes(Genre(), numero, ContraintesR);
}

// --- TVClasseMatiere

TVClasseMatiere::TVClasseMatiere(TVerificateur* verificateur, std::uint32_t numero)
    : TVClasse(verificateur, numero),
      MatieresJeu(matiereListe()),
      ContraintesJeu(matiereListe()),
      ProfesseursJeu(matiereListe()),
      ContraintesChargees(matiereListe()),
      ProfesseursMatieres(matiereListe()) {}

TVClasseMatiere::~TVClasseMatiere() {
  // The courses point at the same-father lists: they go first.
  CoursR.Vider();
}

// Constraints are filed by first subject, then by second. A constraint from 7 to 9 is found under
// 7 and not under 9. The returned pointer goes stale once Vider clears the map.
const std::multimap<std::uint32_t, TVContrainteMatiere*>* TVClasseMatiere::ContraintesDeMatiere(
    std::uint32_t matiere) const {
  auto it = ParMatiere.find(matiere);
  return it != ParMatiere.end() ? &it->second : nullptr;
}

std::vector<std::uint32_t> TVClasseMatiere::MatieresContraintes() const {
  std::vector<std::uint32_t> m;
  for (const auto& [matiere, parSeconde] : ParMatiere)
    if (!parSeconde.empty()) m.push_back(matiere);
  return m;
}

// Returns how many loadable constraints have this subject as their first one, including those
// already loaded. AjouterCours uses the count to decide whether the subject is constrained, so it
// must not drop to 0 for a constraint met earlier.
std::int32_t TVClasseMatiere::ChargerContraintes(std::uint32_t matiere, TTableauIndices& chargees) {
  ISourceRessourcesVerificateur* s = Source();
  if (s == nullptr) return 0;
  std::int32_t nombre = 0;
  (void)s->PourChaqueContrainteMatiere(NumeroR, [&](const TContrainteMatiereLue& lue) {
    if (lue.Matiere1 != matiere || !TVContrainteMatiere::GenreCharge(lue.Genre)) return false;
    ++nombre;
    // Counted above but not created a second time: the number may have come in with a previous
    // call.
    if (chargees.Contient(lue.Numero)) return false;
    (void)chargees.Inserer(lue.Numero);
    TVContrainteMatiere* c =
        CreerElement<TVContrainteMatiere>(Verificateur(), lue.Numero, lue.Matiere1, lue.Matiere2, lue.Genre, lue.MaxHeures);
    (void)RangerContrainte(c);
    return false;
  });
  return nombre;
}

// Keeps one constraint per first subject, second subject and genre. The first one stored wins, and
// a later duplicate is refused with false.
bool TVClasseMatiere::RangerContrainte(TVContrainteMatiere* c) {
  auto& parSeconde = ParMatiere[c->Matiere(0)];
  auto [debut, fin] = parSeconde.equal_range(c->Matiere(1));
  for (auto it = debut; it != fin; ++it)
    if (it->second->GenreContrainte() == c->GenreContrainte()) return false;
  parSeconde.emplace(c->Matiere(1), c);
  return true;
}

// Gathers the constraint numbers that apply to a set of subjects. deuxJours is raised but never
// lowered here, so the caller resets it when it starts afresh.
void TVClasseMatiere::CollecterContraintes(const TTableauIndices& matieres, TTableauIndices& contraintes, bool etendre,
                                           bool& deuxJours) const {
  std::vector<const TVContrainteMatiere*> notees;
  for (std::int32_t i = 1; i <= matieres.GetNombreElements(); ++i) {
    const std::uint32_t s = matieres.Element(i);
    const auto* parSeconde = ContraintesDeMatiere(s);
    if (parSeconde == nullptr) continue;
    for (const auto& [autre, c] : *parSeconde) {
      // A constraint towards an absent subject has nothing to compare with and is left out, unless
      // it is a maximum, which applies to its first subject alone. With only 7 in play, 7 to 7 is
      // kept, while 7 to 9 is kept for genres 4 and 5 only.
      if (autre != s && !matieres.Contient(autre) && !matiereMaximum(c->GenreContrainte())) {
        if (etendre) notees.push_back(c);
        continue;
      }
      if (c->DeuxJours()) deuxJours = true;
      (void)contraintes.Inserer(c->Numero());
    }
  }
  // The constraints back from a subject out of play to the subject in play: their numbers
  // join the constraints in play (a failure names them).
  for (const TVContrainteMatiere* c : notees) {
    const auto* retour = ContraintesDeMatiere(c->Matiere(1));
    if (retour == nullptr) continue;
    auto [debut, fin] = retour->equal_range(c->Matiere(0));
    for (auto it = debut; it != fin; ++it) (void)contraintes.Inserer(it->second->Numero());
  }
}

// The pair is recorded in both directions, but only constraints going from m1 to m2 are added.
// With 7 and 9, paires gets 9 under 7 and 7 under 9, and a second call with the subjects swapped
// is needed for the constraints from 9 to 7.
void TVClasseMatiere::AjouterContraintesPaire(std::uint32_t m1, std::uint32_t m2, TPaires* paires,
                                              TTableauIndices& contraintes) const {
  if (paires != nullptr) {
    (*paires)[m1].insert(m2);
    (*paires)[m2].insert(m1);
  }
  const auto* parSeconde = ContraintesDeMatiere(m1);
  if (parSeconde == nullptr) return;
  auto [debut, fin] = parSeconde->equal_range(m2);
  for (auto it = debut; it != fin; ++it) (void)contraintes.Inserer(it->second->Numero());
}

TVProfesseurDeClasseMatiere* TVClasseMatiere::ProfesseurCourant() const {
  TVerificateur* v = Verificateur();
  TVRessource* r = v != nullptr ? v->RessourceLieeCourante() : nullptr;
  // The verifier's current resource is accepted only if it is the very object this class has
  // linked. The cast below relies on it, since CollecterCours links objects of that type.
  if (r == nullptr || RessourceLiee(r->Numero()) != r) return nullptr;
  return static_cast<TVProfesseurDeClasseMatiere*>(r);
}

// Clears what the coming run will rebuild and keeps what the caller has set. It must run before
// the courses are filtered, because CoursConcerne reads these lists.
void TVClasseMatiere::PreparerPhase() {
  DeuxJoursC = false;
  CoursParMatiere.clear();
  // Here the caller has chosen subjects and constraints, so they stay. The teachers are emptied
  // and gathered again from the courses by PreparerListeCours.
  if (PhaseC == PhaseMatiere || PhaseC == PhaseGroupe) {
    ProfesseursJeu->Vider();
    return;
  }
  ContraintesJeu->Vider();
  // Refinement keeps the single teacher and subject set by the caller; only the constraints are
  // collected anew.
  if (PhaseC == PhaseAffinage) return;
  MatieresJeu->Vider();
  ProfesseursJeu->Vider();
  if (PhaseC == PhasePreparee && ModeC == SansProfesseurs) return;
  if (PhaseC == PhasePreparee && ModeC == ProfesseursEnsemble) {
    ProfesseursJeu->Assigner(*ProfesseursMatieres);
    return;
  }
  if (const TVProfesseurDeClasseMatiere* p = ProfesseurCourant()) (void)ProfesseursJeu->Inserer(p->Numero());
}

// Decides whether a course takes part in the current phase. In the subject phases, a mode with
// teachers also drops courses that have none. The prepared phase without teachers takes every
// course; its other modes fall through to the test on teachers in play.
bool TVClasseMatiere::CoursConcerne(const TVCoursZonal& cours) const {
  const auto& c = static_cast<const TVCoursMatiere&>(cours);
  switch (PhaseC) {
    case PhaseMatiere:
    case PhaseGroupe: return c.PartageMatiere(*MatieresJeu) && (ModeC == SansProfesseurs || !c.SansProfesseur());
    case PhaseAffinage: return c.Correspond(*ProfesseursJeu, *MatieresJeu);
    case PhasePreparee:
      if (ModeC == SansProfesseurs) return true;
      [[fallthrough]];
    default: return c.PartageProfesseur(*ProfesseursJeu);
  }
}

// Files the course under each subject it teaches with the given teachers, so one course can appear
// in several lists. Returns the number of lists it joined.
std::int32_t TVClasseMatiere::RepartirCoursParMatiere(TVCoursMatiere& cours, const TTableauIndices& professeurs) {
  std::int32_t n = 0;
  for (std::int32_t i = 1; i <= cours.Matieres().GetNombreElements(); ++i) {
    const std::uint32_t m = cours.Matieres().Element(i);
    if (!cours.EnseigneMatiere(m, professeurs)) continue;
    CoursParMatiere[m].push_back(&cours);
    ++n;
  }
  return n;
}

void TVClasseMatiere::PreparerListeCours(TVListe& liste) {
  const bool parMatieres = PhaseC == PhaseMatiere || PhaseC == PhaseGroupe;
  for (std::int32_t i = 0; i < liste.Nombre(); ++i) {
    auto* c = static_cast<TVCoursMatiere*>(liste.Element(i));
    if (c == nullptr) continue;
    // Must come before the distribution below: the course's own teachers have to be in play for
    // its subjects to be recognised as taught.
    if (parMatieres) c->AjouterProfesseursDesMatieres(*ProfesseursJeu, *MatieresJeu);
    // Zero marks the cached count as not computed. Without this reset, the sort would use the
    // count of an earlier set of courses.
    c->NombreContraintes = 0;
    (void)RepartirCoursParMatiere(*c, *ProfesseursJeu);
    if (PhaseC == PhasePreparee || PhaseC == PhaseProfesseur) c->AjouterMatieresDesProfesseurs(*MatieresJeu, *ProfesseursJeu);
    if (c->DeuxJours()) DeuxJoursC = true;
  }
  // Done after the loop because the subjects in play are complete only once every course has added
  // its own. In the subject phases the caller has already filled the constraints.
  if (!parMatieres) CollecterContraintes(*MatieresJeu, *ContraintesJeu, true, DeuxJoursC);
}

// Indexes by first subject the constraints that can really be checked. ContraintesJeu may also
// hold numbers kept just to be named in a failure, such as those starting from an absent subject;
// they do not enter this index.
void TVClasseMatiere::PreparerContraintesEnJeu() {
  EnJeuParMatiere.clear();
  for (std::int32_t i = 1; i <= MatieresJeu->GetNombreElements(); ++i) {
    const std::uint32_t s = MatieresJeu->Element(i);
    const auto* parSeconde = ContraintesDeMatiere(s);
    if (parSeconde == nullptr) continue;
    for (const auto& [autre, c] : *parSeconde) {
      if (!ContraintesJeu->Contient(c->Numero())) continue;
      if (MatieresJeu->Contient(autre) || matiereMaximum(c->GenreContrainte())) EnJeuParMatiere[s].push_back(c);
    }
  }
}

const std::vector<const TVContrainteMatiere*>* TVClasseMatiere::ContraintesEnJeuDeMatiere(std::uint32_t matiere) const {
  auto it = EnJeuParMatiere.find(matiere);
  return it != EnJeuParMatiere.end() ? &it->second : nullptr;
}

// Each constraint is filed under its first subject alone, and a course holds a subject once, so
// none is listed twice. The list is emptied first and stays empty during a recheck.
std::int32_t TVClasseMatiere::ContraintesDuCours(const TVCoursMatiere& cours,
                                                 std::vector<const TVContrainteMatiere*>& liste) const {
  liste.clear();
  if (Reverification) return 0;
  for (std::int32_t i = 1; i <= cours.Matieres().GetNombreElements(); ++i)
    if (const auto* l = ContraintesEnJeuDeMatiere(cours.Matieres().Element(i))) liste.insert(liste.end(), l->begin(), l->end());
  return static_cast<std::int32_t>(liste.size());
}

std::int32_t TVClasseMatiere::NombreCoursMatiere(std::uint32_t matiere) const {
  auto it = CoursParMatiere.find(matiere);
  return it != CoursParMatiere.end() ? static_cast<std::int32_t>(it->second.size()) : 0;
}

// Measures how many other courses in play compete with this one: the course counts of the distinct
// subjects its constraints name, leaving itself out. If it teaches 7 and is constrained from 7 to
// 9, with three courses in 7 and two in 9, the result is 2 + 2 = 4.
std::uint32_t TVClasseMatiere::NombreContraintesCours(const TVCoursMatiere& cours) const {
  if (cours.NombreContraintes != 0) return cours.NombreContraintes;
  std::vector<const TVContrainteMatiere*> liste;
  (void)ContraintesDuCours(cours, liste);
  std::set<std::uint32_t> vues;
  std::int64_t somme = 0;
  for (const TVContrainteMatiere* c : liste) {
    for (std::int32_t k = 0; k < 2; ++k) {
      const std::uint32_t m = c->Matiere(k);
      // A subject named by several constraints, or twice by the same one, is counted once.
      if (!vues.insert(m).second) continue;
      std::int64_t n = NombreCoursMatiere(m);
      // Takes the course itself out of the count; the test on the total keeps it from going below
      // zero.
      if (cours.EnseigneMatiere(m, *ProfesseursJeu) && somme + n != 0) --n;
      somme += n;
    }
  }
  // The result is at least 1 because 0 means "not computed" in the cache.
  cours.NombreContraintes = somme < 2 ? 1u : static_cast<std::uint32_t>(std::min<std::int64_t>(somme, matiereAucune - 1));
  return cours.NombreContraintes;
}

// Walks through the course's subjects that are in play, moving the cursor past those it skips. A
// course without a teacher is not held to the teachers in play.
bool TVClasseMatiere::MatiereSuivanteEnJeu(const TVCoursMatiere& cours, std::int32_t& curseur,
                                           std::uint32_t& matiere) const {
  std::uint32_t m = 0;
  while (cours.MatiereSuivante(curseur, m)) {
    if (!MatieresJeu->Contient(m)) continue;
    if (ProfesseursJeu->GetNombreElements() > 0 && !cours.SansProfesseur() && !cours.EnseigneMatiere(m, *ProfesseursJeu))
      continue;
    matiere = m;
    return true;
  }
  return false;
}

TVListeCoursMatiereMemePere* TVClasseMatiere::ListePere(std::uint32_t pere, std::int32_t indice) const {
  const auto& m = MemePere[indice == 1 ? 1 : 0];
  auto it = m.find(pere);
  return it != m.end() ? it->second.get() : nullptr;
}

// Rebuilds the groups of courses sharing a father, index 0 from the simple list and 1 from the
// weighted one. Lists obtained earlier through ListePere are destroyed and must not be kept across
// this call.
void TVClasseMatiere::RegrouperCoursMemePere(TVListe& simple, TVListe& ponderee) {
  TVListe* listes[2] = {&simple, &ponderee};
  for (std::int32_t k = 0; k < 2; ++k) {
    auto& m = MemePere[k];
    m.clear();
    for (std::int32_t i = 0; i < listes[k]->Nombre(); ++i) {
      auto* c = static_cast<TVCoursMatiere*>(listes[k]->Element(i));
      if (c == nullptr || c->Pere() == 0) continue;
      auto& groupe = m[c->Pere()];
      // The group takes its father duration from the first course met for that father.
      if (!groupe) groupe = std::make_unique<TVListeCoursMatiereMemePere>(c->DureePere());
      groupe->AjouterCoursMemePere(c);
    }
    // A group of one has no sibling to compare with. With fathers 5, 5 and 8, only the group of 5
    // remains.
    for (auto it = m.begin(); it != m.end();) it = it->second->Nombre() <= 1 ? m.erase(it) : std::next(it);
  }
}

void TVClasseMatiere::AjouterOccupationLiee(TypeZOKRessource& grille, const TypeDomaineHebdomadaire& semaines) {
  // Placed before the early returns because the index is needed even when no teacher counts, for a
  // run without teachers.
  PreparerContraintesEnJeu();
  if (Reverification || ModeC == SansProfesseurs) return;
  std::vector<TVRessource*> professeurs;
  if (ModeC == UnProfesseur) {
    if (TVProfesseurDeClasseMatiere* p = ProfesseurCourant()) professeurs.push_back(p);
  } else {
    for (std::int32_t i = 1; i <= ProfesseursJeu->GetNombreElements(); ++i)
      if (TVRessource* p = RessourceLiee(ProfesseursJeu->Element(i))) professeurs.push_back(p);
  }
  if (professeurs.empty()) return;
  // Only the places occupied by every teacher count (one teacher: its own).
  AjouterOccupationCommune(professeurs, semaines, NombrePlacesSemaine(), grille);
}

// For the diagnostics listed below, combines the class's limit with its teacher's and keeps the
// stricter. Other diagnostics, or a run without teachers, keep the class's answer.
bool TVClasseMatiere::LireLimite(std::uint32_t diagnostic, std::int32_t sousIndice, std::uint32_t& valeur,
                                 bool& active) {
  const bool r = TVClasse::LireLimite(diagnostic, sousIndice, valeur, active);
  const bool combinee = diagnostic == DiagMaximumHoraireRessourceJourneeAB ||
                        diagnostic == DiagMaximumHoraireRessourceMatinAB ||
                        diagnostic == DiagMaximumHoraireRessourceSoirAB || diagnostic == DiagPlageHoraireGarantie ||
                        diagnostic == DiagDemiJourneeTravaillee || diagnostic == DiagJoursEcourtesGarantis;
  if (!combinee || ModeC == SansProfesseurs) return r;
  TVRessource* p = ProfesseurCourant();
  // With no current teacher, a single teacher in play serves instead. With several, no one
  // teacher's limit can stand for them all, so the class's limit is left as it is.
  if (p == nullptr && ProfesseursJeu->GetNombreElements() == 1) p = RessourceLiee(ProfesseursJeu->Element(1));
  if (p == nullptr) return r;
  std::uint32_t v = 0;
  bool a = false;
  (void)p->LireLimite(diagnostic, sousIndice, v, a);
  if (!a) return r;
  if (!active) {
    valeur = v;
    active = true;
    return true;
  }
  // For a guarantee the larger value is the stricter; for a maximum it is the smaller. Guaranteed
  // values 2 and 3 give 3, while maxima 6 and 4 give 4.
  const bool plusGrande = (diagnostic == DiagDemiJourneeTravaillee && sousIndice == 11) ||
                          diagnostic == DiagPlageHoraireGarantie || diagnostic == DiagJoursEcourtesGarantis;
  valeur = plusGrande ? std::max(valeur, v) : std::min(valeur, v);
  return true;
}

// The caches are emptied before the collection because AjouterCours fills them. The teachers are
// linked afterwards, when the list gathered from the courses is complete.
void TVClasseMatiere::CollecterCours(const TypeDomaineHebdomadaire& semaines) {
  MatieresChargees.clear();
  ContraintesChargees->Vider();
  ProfesseursMatieres->Vider();
  TVClasse::CollecterCours(semaines);
  TVerificateur* v = Verificateur();
  for (std::int32_t i = 1; i <= ProfesseursMatieres->GetNombreElements(); ++i) {
    const std::uint32_t t = ProfesseursMatieres->Element(i);
    // A teacher already linked is kept, so a repeated collection does not create it twice.
    if (v == nullptr || RessourceLiee(t) != nullptr) continue;
    AjouterRessourceLiee(CreerElement<TVProfesseurDeClasseMatiere>(v, t, this));
  }
}

// Keeps a course only if it is not a father and has at least one constrained subject. With
// subjects 7 and 9 and constraints starting from 7 only, the course is created with 7 alone.
bool TVClasseMatiere::AjouterCours(const TCoursRessourceLu& lu) {
  if (lu.EstPere) return false;
  std::vector<std::uint32_t> matieres;
  for (std::uint32_t m : lu.Matieres) {
    auto it = MatieresChargees.find(m);
    // The count is remembered even when it is zero, so a subject's constraints are searched once
    // per collection however many courses share it.
    if (it == MatieresChargees.end()) it = MatieresChargees.emplace(m, ChargerContraintes(m, *ContraintesChargees)).first;
    if (it->second > 0 && std::find(matieres.begin(), matieres.end(), m) == matieres.end()) matieres.push_back(m);
  }
  if (matieres.empty()) return false;
  TVCoursMatiere* c = CreerElement<TVCoursMatiere>(this, lu, matieres);
  for (std::int32_t i = 1; i <= c->Professeurs().GetNombreElements(); ++i)
    (void)ProfesseursMatieres->Inserer(c->Professeurs().Element(i));
  MarquerFrequence(c->Frequence);
  return true;
}

// Releases the courses, linked teachers and constraints along with the indexes that refer to them.
// The load caches are not touched here; CollecterCours empties them.
void TVClasseMatiere::Vider() {
  for (auto& m : MemePere) m.clear();
  TVClasse::Vider();
  if (TVerificateur* v = Verificateur()) {
    // The current teacher is forgotten before the linked teachers are released, so the verifier
    // doesn't keep a pointer to a released one.
    v->ReinitialiserRessourceLiee();
    for (const auto& [numero, r] : Liees)
      if (TVPool* pool = v->ListeDuGenre(r->GenreElement())) pool->Liberer(r->PositionElement());
    v->ViderGenre(genrev::ContraintesMatiere);
  }
  Liees.clear();
  // These two maps hold plain pointers to the constraints just emptied from the verifier, so they
  // have to be cleared with them.
  ParMatiere.clear();
  EnJeuParMatiere.clear();
  CoursParMatiere.clear();
  MatieresJeu->Vider();
  ContraintesJeu->Vider();
  ProfesseursJeu->Vider();
  DeuxJoursC = false;
}

bool TVClasseMatiere::Preparer() {
  const bool r = TVClasse::Preparer();
  FixerPhase(PhasePreparee, UnProfesseur);
  return r;
}

// The in-play lists are prepared again for each domain type, since the previous one has filled
// them. When the domain check fails, the answer is the opposite of what
// VerifierSansRessourcesLiees returns.
bool TVClasseMatiere::VerifierTypePhase(TVTypeDomaine& type) {
  PreparerPhase();
  if (type.ControlerDomaines()) return true;
  return !VerifierSansRessourcesLiees(type);
}

// Stops at the first failing type. The cursor is a member so that it still points at that type
// afterwards, where VerifierParMatiere picks it up to refine the failure.
bool TVClasseMatiere::VerifierTypesPhase() {
  CurseurType = -1;
  TVElementDe* e = nullptr;
  while (ElementSuivant(genrev::TypesDomaine, CurseurType, e))
    if (!VerifierTypePhase(*static_cast<TVTypeDomaine*>(e))) return false;
  return true;
}

// Runs the three narrow passes for one mode, from the smallest sets to the pairs, and stops at the
// first failure. paires comes back filled only for ProfesseursEnsemble, and null if no subject has
// two partners.
bool TVClasseMatiere::VerifierParMatiere(std::uint8_t mode, std::unique_ptr<TPaires>& paires) {
  TVerificateur* v = Verificateur();
  const auto typeCourant = [this]() { return static_cast<TVTypeDomaine*>(ElementDuGenre(genrev::TypesDomaine, CurseurType)); };
  // One subject at a time.
  FixerPhase(PhaseMatiere, mode);
  for (std::uint32_t m : MatieresContraintes()) {
    matiereUn(*MatieresJeu, m);
    ContraintesJeu->Vider();
    CollecterContraintes(*MatieresJeu, *ContraintesJeu, true, DeuxJoursC);
    if (!VerifierTypesPhase()) {
      // Narrows the failure down to one teacher while the phase and the failing type are still the
      // current ones.
      if (TVTypeDomaine* t = typeCourant()) RetrouverProfesseurFautif(*t);
      return false;
    }
  }
  // One subject teacher at a time.
  FixerPhase(PhaseProfesseur, mode == ProfesseursEnsemble ? UnProfesseur : SansProfesseurs);
  for (const auto& [numero, r] : Liees) {
    if (v != nullptr) v->FixerRessourceLiee(r);
    if (!VerifierTypesPhase()) {
      if (TVTypeDomaine* t = typeCourant()) RetrouverMatiereFautive(*t);
      return false;
    }
  }
  // Otherwise the last teacher of the loop would remain current and be picked up by the passes
  // that follow.
  if (v != nullptr) v->ReinitialiserRessourceLiee();
  // One pair of constrained subjects at a time.
  FixerPhase(PhaseGroupe, mode);
  paires = std::make_unique<TPaires>();
  TVElementDe* e = nullptr;
  std::int32_t curseur = -1;
  while (v != nullptr && v->ElementSuivant(genrev::ContraintesMatiere, curseur, e)) {
    const auto* c = static_cast<const TVContrainteMatiere*>(e);
    const std::uint32_t a = c->Matiere(0), b = c->Matiere(1);
    // A constraint of a subject with itself was covered by the pass over single subjects.
    if (c->MemeMatiere()) continue;
    auto deja = paires->find(a);
    // Pairs are recorded both ways, so a constraint from 9 to 7, or one of another genre, does not
    // run the pair 7 and 9 again.
    if (deja != paires->end() && deja->second.count(b) != 0) continue;
    MatieresJeu->Vider();
    (void)MatieresJeu->Inserer(a);
    (void)MatieresJeu->Inserer(b);
    ContraintesJeu->Vider();
    // Only this call records the pair, as it does so in both directions. The next three add the
    // opposite constraints and those of each subject with itself.
    AjouterContraintesPaire(a, b, paires.get(), *ContraintesJeu);
    AjouterContraintesPaire(b, a, nullptr, *ContraintesJeu);
    AjouterContraintesPaire(a, a, nullptr, *ContraintesJeu);
    AjouterContraintesPaire(b, b, nullptr, *ContraintesJeu);
    if (!VerifierTypesPhase()) {
      paires.reset();
      return false;
    }
  }
  if (mode == ProfesseursEnsemble) {
    // A subject with one partner has just been checked as a pair. With pairs 7-9 and 7-12, only 7
    // keeps two partners, which leaves one group to check: 7, 9 and 12.
    for (auto it = paires->begin(); it != paires->end();) it = it->second.size() <= 1 ? paires->erase(it) : std::next(it);
    if (paires->empty()) paires.reset();
  } else {
    paires.reset();
  }
  return true;
}

// Checks a subject together with all its partners, to catch what no pair shows alone. The
// constraints cover every ordered pair in the group and each subject with itself; for 7, 9 and 12
// that makes nine combinations.
bool TVClasseMatiere::VerifierGroupesDeMatieres(std::uint8_t mode, const TPaires& paires) {
  FixerPhase(PhaseGroupe, mode);
  for (const auto& [s, partenaires] : paires) {
    matiereUn(*MatieresJeu, s);
    for (std::uint32_t p : partenaires) (void)MatieresJeu->Inserer(p);
    ContraintesJeu->Vider();
    AjouterContraintesPaire(s, s, nullptr, *ContraintesJeu);
    for (std::uint32_t p : partenaires) {
      AjouterContraintesPaire(s, p, nullptr, *ContraintesJeu);
      AjouterContraintesPaire(p, s, nullptr, *ContraintesJeu);
      AjouterContraintesPaire(p, p, nullptr, *ContraintesJeu);
    }
    for (std::uint32_t p : partenaires)
      for (std::uint32_t q : partenaires)
        if (p != q) AjouterContraintesPaire(p, q, nullptr, *ContraintesJeu);
    if (MatieresJeu->GetNombreElements() > 1 && !VerifierTypesPhase()) return false;
  }
  return true;
}

// Tries to replace a failure found with several teachers together by a more precise one naming a
// single teacher. It applies to the single-subject phase only.
void TVClasseMatiere::RetrouverProfesseurFautif(TVTypeDomaine& type) {
  if (PhaseC != PhaseMatiere || ModeC != ProfesseursEnsemble || ProfesseursJeu->GetNombreElements() <= 1) return;
  TVerificateur* v = Verificateur();
  if (v == nullptr) return;
  // The failure is set aside so that a more precise one can take its place; if no teacher fails
  // alone, it is put back at the end.
  std::unique_ptr<TVEchec> pris = v->ExtraireDernierEchec();
  std::vector<std::uint32_t> professeurs;
  // A copy is needed because the loop overwrites ProfesseursJeu with one teacher at a time.
  ProfesseursJeu->VersTableauCardinal(professeurs);
  FixerPhase(PhaseAffinage, UnProfesseur);
  for (std::uint32_t t : professeurs) {
    TVRessource* r = RessourceLiee(t);
    if (r == nullptr) continue;
    matiereUn(*ProfesseursJeu, t);
    v->FixerRessourceLiee(r);
    PreparerPhase();
    if (!type.ControlerDomaines()) return;  // its failure stays; the taken one is freed
  }
  v->AjouterEchec(std::move(pris));
}

// Same search the other way round: the teacher in play stays and the subjects gathered for that
// teacher are tried one by one. The teacher is still current from the caller's loop, so it is not
// set again.
void TVClasseMatiere::RetrouverMatiereFautive(TVTypeDomaine& type) {
  if (PhaseC != PhaseProfesseur || MatieresJeu->GetNombreElements() <= 1) return;
  TVerificateur* v = Verificateur();
  if (v == nullptr) return;
  std::unique_ptr<TVEchec> pris = v->ExtraireDernierEchec();
  std::vector<std::uint32_t> matieres;
  MatieresJeu->VersTableauCardinal(matieres);
  FixerPhase(PhaseAffinage, UnProfesseur);
  for (std::uint32_t m : matieres) {
    matiereUn(*MatieresJeu, m);
    PreparerPhase();
    if (!type.ControlerDomaines()) return;
  }
  v->AjouterEchec(std::move(pris));
}

// The domains are created once, shared by the passes, and emptied when every pass has succeeded.
// Old failures are cleared first, so that any failure found afterwards belongs to this run.
bool TVClasseMatiere::Verifier() {
  TVerificateur* v = Verificateur();
  TVElementDe* e = nullptr;
  std::int32_t curseur = -1;
  while (ElementSuivant(genrev::TypesDomaine, curseur, e)) (void)static_cast<TVTypeDomaine*>(e)->CreerDomaines();
  if (v != nullptr) v->ViderEchecs();
  std::unique_ptr<TPaires> paires;
  // The second call replaces the pairs left by the first, and its groups then serve both modes
  // below.
  if (!VerifierParMatiere(SansProfesseurs, paires) || !VerifierParMatiere(ProfesseursEnsemble, paires)) return false;
  if (paires && (!VerifierGroupesDeMatieres(SansProfesseurs, *paires) ||
                 !VerifierGroupesDeMatieres(ProfesseursEnsemble, *paires)))
    return false;
  curseur = -1;
  while (ElementSuivant(genrev::TypesDomaine, curseur, e)) static_cast<TVTypeDomaine*>(e)->ViderDomaines();
  return true;
}

// Copies the sets in play into the failure, so it has to run before another phase changes them.
void TVClasseMatiere::RemplirEchec(TVEchec& echec) {
  // The mode is tested too, because the subject phases gather teachers even when the run is made
  // without them; naming them would blame teachers who played no part.
  if (ProfesseursJeu->GetNombreElements() > 0 && ModeC != SansProfesseurs) {
    echec.GenreRessourcesLiees = 0;
    echec.RessourcesLiees->AjouterTableau(*ProfesseursJeu);
  }
  echec.Contraintes->Assigner(*ContraintesJeu);
  echec.Matieres->Assigner(*MatieresJeu);
  TVClasse::RemplirEchec(echec);
}

}  // namespace brevanor
