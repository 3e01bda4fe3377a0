/*
 * Gives the timetable checker, its editors and the resolution lists their readings from an open
 * base and carries their changes back to it. Readings go through one interpretation source held by
 * the checker's side, which the resolution side reaches through it. Changes to a course are made
 * on a copy of its record and submitted as an order, or passed to the timetable; weights and
 * subject constraints are written through their own tables. Outcomes of writes are mostly not
 * reported, so a caller that needs the result reads the value again. Course durations and
 * frequencies are open to change only while the course is off the grid.
 */
#include "engine/models/SourcesModelesBase.h"

#include <algorithm>
#include <array>
#include <set>

#include "core/objects/Classe.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/SourceCours.h"
#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "engine/constraints/subjects/FicheJoursGarantis.h"
#include "engine/constraints/subjects/MatieresMoteurBase.h"
#include "engine/constraints/subjects/RelationsClasseMatiere.h"
#include "engine/verifier/PausesGrille.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/FrequenceCours.h"
#include "model/timetable/OrdresCoursSurModele.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {

// Failed and not placed are the two states without a position on the grid; DureesCours and
// ModifierFrequenceCours rely on this test to decide what may change.
constexpr bool sourcesModelesHorsGrille(std::uint8_t etat) { return etat == EC_EnEchec || etat == EC_NonPlace; }

ChampTempsTravail sourcesModelesChamp(TChampContrainteHoraire champ) {
  using C = TChampContrainteHoraire;
  using T = ChampTempsTravail;
  // A field added to TChampContrainteHoraire needs its own case here: without one it would reach
  // the final return and be written as the daily maximum.
  switch (champ) {
    case C::MaxHeuresParJour: return T::MaxHeuresParJour;
    case C::MaxHeuresMatin: return T::MaxHeuresMatin;
    case C::MaxHeuresApresMidi: return T::MaxHeuresApresMidi;
    case C::JoursLibresGarantis: return T::JoursLibresGarantis;
    case C::DemiJoursLibresGarantis: return T::DemiJoursLibresGarantis;
    case C::MaxMatinsTravailles: return T::MaxMatinsTravailles;
    case C::MaxApresMidisTravailles: return T::MaxApresMidisTravailles;
    case C::TravailEnDemiJournee: return T::TravailEnDemiJournee;
    case C::JoursEcourtesMatin: return T::JoursEcourtesMatin;
    case C::HeuresEcourteesMatin: return T::HeuresEcourteesMatin;
    case C::JoursEcourtesApresMidi: return T::JoursEcourtesApresMidi;
    case C::HeuresEcourteesApresMidi: return T::HeuresEcourteesApresMidi;
  }
  return T::MaxHeuresParJour;
}

// The course record's order over the course changed by the change; its refusal leaves the
// course as it was.
template <class F>
void sourcesModelesEcrireCours(TSourceInterpretationBase& lectures, std::uint32_t cours, F&& changement) {
  // The whole record is read first and the change touches only the local copy, so fields the
  // change does not set go back with the values just read.
  TypeCours c;
  if (!lectures.LireCours(cours, c)) return;
  changement(c);
  TPossede<TOrdreModifierCoursSurModele> ordre = CreerPossede<TOrdreModifierCoursSurModele>(
      &lectures.Contexte(), static_cast<std::uint32_t>(lectures.NumeroBase()), c, cours);
  // The order's result is released unread. A caller learns whether the change was accepted by
  // reading the course again, as ModifierDureeCours does.
  Liberer(ordre->Executer());
}

}  // namespace

// ---- The checker and its editors.

TSourceCoherenceBase::TSourceCoherenceBase(TContexteApplication& contexte, std::int32_t numeroBase)
    : LecturesBase(contexte, numeroBase) {}

// This reading and the similar ones below pass unchanged to LecturesBase, the object the
// resolution lists also use, so both sides share the same texts and extraction marks.
TContraintesHoraires TSourceCoherenceBase::ContraintesHoraires(std::uint8_t genre, std::uint32_t numero) {
  return LecturesBase.ContraintesHoraires(genre, numero);
}
std::string TSourceCoherenceBase::NomRessource(std::uint8_t genre, std::uint32_t numero) {
  return LecturesBase.NomRessource(genre, numero);
}
std::string TSourceCoherenceBase::CodeMatiere(std::uint32_t matiere) { return LecturesBase.CodeMatiere(matiere); }
std::string TSourceCoherenceBase::TexteNombreDePas(double pas) { return LecturesBase.TexteNombreDePas(pas); }
bool TSourceCoherenceBase::InfosCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                      TInfosCoursInterpretation& infos) {
  return LecturesBase.InfosCours(cours, semaines, infos);
}
void TSourceCoherenceBase::EffacerExtraction(std::uint8_t genre) { LecturesBase.EffacerExtraction(genre); }
void TSourceCoherenceBase::MarquerExtraction(std::uint8_t genre, std::uint32_t numero) {
  LecturesBase.MarquerExtraction(genre, numero);
}
void TSourceCoherenceBase::EffacerExtractionMatieres() { LecturesBase.EffacerExtractionMatieres(); }
void TSourceCoherenceBase::MarquerExtractionMatiere(std::uint32_t matiere) {
  LecturesBase.MarquerExtractionMatiere(matiere);
}

std::uint8_t TSourceCoherenceBase::EtatCours(std::uint32_t cours) {
  TypeCours c;
  // A course that cannot be read is reported as not placed.
  return LecturesBase.LireCours(cours, c) ? c.Etat : static_cast<std::uint8_t>(EC_NonPlace);
}

std::string TexteHeurePlaceBase(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t place) {
  IServicesClasses* s = ServicesDesClasses(contexte, numeroBase);
  if (s == nullptr) return {};
  // The place after the day's last one starts when that one ends.
  const std::uint32_t p = GrilleDeBase(contexte.BaseExistante(numeroBase)).PasParJour;
  // With 20 places a day, place 19 gives its own start, while place 20 gives the end of place 19;
  // larger places give that same end. When the day has no places, the number is passed as it
  // stands, which also keeps p - 1 from wrapping round.
  return place < p || p == 0 ? s->TexteHeurePlace(0, place) : s->TexteHeurePlace(1, p - 1);
}

bool SitesGeresBase(TContexteApplication& contexte, std::int32_t numeroBase) {
  const TContexteEvaluation* evaluation = ContexteEvaluation(contexte, numeroBase);
  // Without an evaluation context the sites count as not managed.
  return evaluation != nullptr && evaluation->Parametres().Regles.ModeTransitionsSites != 0;
}

std::string TSourceCoherenceBase::TexteHeurePlace(std::uint32_t place) {
  return TexteHeurePlaceBase(LecturesBase.Contexte(), LecturesBase.NumeroBase(), place);
}

std::string TSourceCoherenceBase::TexteDuree(std::uint32_t pas) { return LecturesBase.TexteNombreDePas(pas); }

bool TSourceCoherenceBase::AvecInterClasse() {
  // The grid keeps two such flags; one of them set is enough.
  const TPausesGrille p = PausesGrille(LecturesBase.Contexte(), LecturesBase.NumeroBase());
  return p.AvecInterClasse[0] || p.AvecInterClasse[1];
}

bool TSourceCoherenceBase::CoursExiste(std::uint32_t cours) {
  return cours != 0 && TCours::Existe(LecturesBase.Base(), cours);
}

std::uint32_t TSourceCoherenceBase::CoursPrincipal(std::uint32_t cours) {
  TypeCours c;
  if (!LecturesBase.LireCours(cours, c)) return 0;
  // A child course leads to its parent. A parent, a simple course or a child without a parent
  // number is its own main course, and 0 is kept for a course that cannot be read.
  return c.Parente == PC_CoursFils && c.CoursPere != 0 ? c.CoursPere : cours;
}

TDureesCoursCoherence TSourceCoherenceBase::DureesCours(std::uint32_t cours) {
  TNetBase* base = LecturesBase.Base();
  TypeCours c;
  TDureesCoursCoherence d;
  // An unreadable course gives the default values of the structure.
  if (!LecturesBase.LireCours(cours, c)) return d;
  d.Duree = c.Duree;
  d.RespecteRecreations = c.AvecInterClasse != 0;
  // A placed course's occupation follows its duration: it keeps it here.
  if (!sourcesModelesHorsGrille(c.Etat)) {
    d.DureeMin = d.DureeMax = c.Duree;
    return d;
  }
  // At least one step is assumed, so the upper bound stays usable even if the grid has no steps in
  // its day.
  const std::uint32_t pasParJour = std::max<std::uint32_t>(GrilleDeBase(base).PasParJour, 1);
  // A parent must still cover its children: if they extend over 5 steps, it cannot go below 5.
  // Other courses may shrink to one step.
  d.DureeMin = c.Parente == PC_CoursPere ? std::max<std::uint32_t>(TCours::EtendueDesFils(base, cours), 1) : 1;
  d.DureeMax = pasParJour;
  TypeCours pere;
  if (c.Parente == PC_CoursFils && TCours::Lire(base, c.CoursPere, pere))
    d.DureeMax = pere.Duree > c.Place ? pere.Duree - c.Place : 1;
  // A child was limited just above to what remains of its parent from the child's place: a parent
  // of 8 steps and a child at place 6 leave 2. The day's length caps this, and the minimum is
  // applied last so that the range is never empty; with a day of 10 steps and children extending
  // over 12, both bounds become 12.
  d.DureeMax = std::max(std::min(d.DureeMax, pasParJour), d.DureeMin);
  return d;
}

void TSourceCoherenceBase::ModifierContrainte(std::uint8_t genre, std::uint32_t numero, TChampContrainteHoraire champ,
                                              std::int32_t valeur) {
  (void)LecturesBase.Base();
  // A negative value must stop here, because the cast to unsigned further down would turn -1 into
  // a huge limit. Resource 0 designates nothing.
  if (valeur < 0 || numero == 0) return;
  TRessourcesTempsTravailBase ressources(LecturesBase.Contexte(), LecturesBase.NumeroBase());
  const std::array<std::uint32_t, 1> numeros{numero};
  // The follow-up work is done only when the write reports success.
  if (ressources.Ecrire(genre, sourcesModelesChamp(champ), numeros, static_cast<std::uint32_t>(valeur)))
    ressources.ApresEcritures(genre, numeros);
}

std::uint32_t TSourceCoherenceBase::ModifierDureeCours(std::uint32_t coursPrincipal, std::uint32_t duree) {
  // The bounds are computed again at the time of the change, so a value chosen from an older
  // reading is still checked. For a placed course of 4 steps both bounds are 4, and a request for
  // 6 changes nothing.
  const TDureesCoursCoherence d = DureesCours(coursPrincipal);
  if (duree != d.Duree && duree >= d.DureeMin && duree <= d.DureeMax)
    sourcesModelesEcrireCours(LecturesBase, coursPrincipal, [&](TypeCours& c) { c.Duree = duree; });
  // The duration is read back from the base, so the caller gets the one really stored, whether the
  // request was accepted or not.
  return DureesCours(coursPrincipal).Duree;
}

void TSourceCoherenceBase::ModifierRecreationsCours(std::uint32_t cours, bool respecter) {
  (void)LecturesBase.Base();
  TEmploiDuTemps* facade = TEmploiDuTemps::Instance(LecturesBase.Contexte(), LecturesBase.NumeroBase());
  // Nothing is done without a timetable or for a course that no longer exists; otherwise the
  // setting is applied to the whole year.
  if (facade == nullptr || !CoursExiste(cours)) return;
  const std::array<std::uint32_t, 1> liste{cours};
  (void)ModifierAvecInterClasseCours(*facade, liste, respecter, TypeDomaineHebdomadaire::AnneeEntiere());
}

// ---- The resolution lists.

TSourceListesResolutionBase::TSourceListesResolutionBase(TSourceCoherenceBase& coherence)
    : Coherence(coherence), Poids(coherence.Lectures().Contexte(), coherence.Lectures().NumeroBase()) {}

bool TSourceListesResolutionBase::EstFils(std::uint32_t cours) {
  TypeCours c;
  return Coherence.Lectures().LireCours(cours, c) && c.Parente == PC_CoursFils;
}

TTextesCoursResolution TSourceListesResolutionBase::TextesCours(std::uint32_t cours) {
  TSourceInterpretationBase& l = Coherence.Lectures();
  TNetBase* base = l.Base();
  TTextesCoursResolution t;
  TypeCours c;
  // An unreadable course leaves all the texts empty.
  if (!l.LireCours(cours, c)) return t;
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  t.Duree = l.TexteNombreDePas(c.Duree);
  LibelleFrequenceCours(base, c, t.Frequence, t.SemainesDifferentes);
  if (c.Matiere != 0) {
    // The base has a reserved subject meaning that none is designated yet. It gets a translated
    // text, and the subject's ordinary name serves if that translation comes back empty.
    if (c.Matiere == TMatiere::NumeroVide(base)) TraduireCle("WinConstMatiereNonEncoreDesignee", t.Matiere);
    if (t.Matiere.empty()) t.Matiere = l.NomMatiere(c.Matiere);
  }
  // The last argument is a mask with one bit per resource kind, and the names are asked for over
  // the whole year. Classes and parts of classes are requested together, so both appear in the
  // same column.
  t.Professeurs = l.NomsRessourcesCours(cours, annee, 1u << GenreMoteurProfesseur);
  t.Classes = l.NomsRessourcesCours(cours, annee, 1u << GenreMoteurClasse | 1u << GenreMoteurPartie);
  t.Salles = l.NomsRessourcesCours(cours, annee, 1u << GenreMoteurSalle);
  return t;
}

void TSourceListesResolutionBase::FrequenceCours(std::uint32_t cours, std::uint8_t& frequence,
                                                 std::uint8_t& drapeaux) {
  TypeCours c;
  // These values are the answer for a course that cannot be read; the caller gets no other sign of
  // it.
  frequence = 2;
  drapeaux = 0;
  if (!Coherence.Lectures().LireCours(cours, c)) return;
  frequence = FrequenceEffectiveCours(Coherence.Lectures().Base(), c);
  drapeaux = c.ChoixSemaine;
}

void TSourceListesResolutionBase::ModifierFrequenceCours(std::uint32_t cours, std::uint8_t frequence,
                                                         std::uint8_t drapeaux) {
  TypeCours c;
  // A placed course keeps its frequency, since changing its weeks would change its occupation of
  // the grid. Parent courses and frequencies above 3 are left alone too.
  if (frequence > 3 || !Coherence.Lectures().LireCours(cours, c) || !sourcesModelesHorsGrille(c.Etat) ||
      c.Parente == PC_CoursPere)
    return;
  // Stored as the creation of a course off the grid stores it: every week, or a fortnight
  // whose week choice says which (1 week A, 2 week B, 3 either).
  sourcesModelesEcrireCours(Coherence.Lectures(), cours, [&](TypeCours& a) {
    // Weeks A and B are not stored as periods of their own: PS_SemaineB becomes the period
    // PS_SemaineQ with week choice 2. For PS_SemaineQ, flags 1 to 3 are kept and others, such as 0
    // or 5, become 3. PS_SemaineAB takes 3 whatever the flags.
    a.Periode = frequence == PS_SemaineAB ? PS_SemaineAB : PS_SemaineQ;
    if (frequence == PS_SemaineA)
      a.ChoixSemaine = 1;
    else if (frequence == PS_SemaineB)
      a.ChoixSemaine = 2;
    else
      a.ChoixSemaine = frequence == PS_SemaineQ && drapeaux >= 1 && drapeaux <= 3 ? drapeaux : 3;
  });
}

// The deletion is done by the namespace function of the same name, which has to be called with its
// qualifier: inside this method the plain name would find the method itself.
void TSourceListesResolutionBase::SupprimerCours(const std::vector<std::uint32_t>& cours) {
  TSourceInterpretationBase& l = Coherence.Lectures();
  (void)l.Base();
  TEmploiDuTemps* facade = TEmploiDuTemps::Instance(l.Contexte(), l.NumeroBase());
  if (facade == nullptr || cours.empty()) return;
  // Locked courses and closed weeks are refused.
  (void)brevanor::SupprimerCours(*facade, cours, 0);
}

std::vector<TPoidsMatiereResolution> TSourceListesResolutionBase::PoidsClasse(std::uint32_t classe) {
  TSourceInterpretationBase& l = Coherence.Lectures();
  TNetBase* base = l.Base();
  std::vector<TPoidsMatiereResolution> lignes;
  if (classe == 0) return lignes;
  // The subjects of each of the class's courses, on every week.
  ISourceCours& source = l.SourceCours();
  TContexteEvaluation* evaluation = ContexteEvaluation(l.Contexte(), l.NumeroBase());
  // The weights service is optional; without it, the subject written in the course record is used.
  IPoidsMatieres* poids = evaluation != nullptr ? evaluation->Services().PoidsMatieres : nullptr;
  std::vector<std::vector<std::uint32_t>> matieresDesCours;
  std::set<std::uint32_t> vus;
  const auto relations = source.RelationsDeRessource(GenreMoteurClasse, classe);
  // The numbers are copied so that the loop does not depend on the source's own list staying in
  // place while it is asked for relations and courses.
  const std::vector<std::uint32_t> copie(relations.begin(), relations.end());
  for (std::uint32_t n : copie) {
    TRelationMoteur r;
    TCoursMoteur c;
    // A course linked to the class by several relations is kept at its first appearance only;
    // otherwise it would be counted several times in NombreCours.
    if (!source.LireRelation(n, r) || !source.LireCours(r.Cours, c) || !vus.insert(c.Numero).second) continue;
    std::vector<std::uint32_t> matieres;
    if (poids != nullptr) poids->MatieresDuCours(c.Numero, GenreMoteurClasse, classe, matieres);
    // A course for which the service gives no subject still counts under its own one, if it has
    // one. A course with neither adds an empty list, which matches no row.
    if (matieres.empty() && c.Matiere != 0) matieres.push_back(c.Matiere);
    matieresDesCours.push_back(std::move(matieres));
  }
  // The rows come from the class's subject relations, not from its courses: a subject without
  // courses still has a row with 0, and a subject taught without a relation has none.
  for (std::uint32_t relation : TRelationClasseMatiere::RelationsDeClasse(base, classe)) {
    TypeRelationClasseMatiere r;
    if (!TRelationClasseMatiere::Lire(base, relation, r)) continue;
    TPoidsMatiereResolution ligne{r.NumeroMatiere, l.NomMatiere(r.NumeroMatiere), r.Poids, 0};
    // A course counts once for each of its subjects. With courses on {3}, {3, 7} and {7}, the rows
    // for 3 and 7 both show 2, so the sum of the rows may exceed the number of courses.
    for (const std::vector<std::uint32_t>& m : matieresDesCours)
      if (std::find(m.begin(), m.end(), r.NumeroMatiere) != m.end()) ++ligne.NombreCours;
    lignes.push_back(std::move(ligne));
  }
  return lignes;
}

bool TSourceListesResolutionBase::ModifierPoids(std::uint32_t classe, std::uint32_t matiere, std::uint32_t poids) {
  TNetBase* base = Coherence.Lectures().Base();
  // The guard is taken before the search and lasts until the method returns, so it covers both the
  // lookup and the write. The constraint methods below follow the same order.
  const TPositionGardee garde(TRelationClasseMatiere::Table(base));
  const std::uint32_t relation = TRelationClasseMatiere::Numero(base, classe, matiere);
  // False means that the class has no relation with this subject; none is created here.
  if (relation == 0) return false;
  (void)TRelationsClasseMatiereBase(base).ModifierPoids(relation, poids);
  return true;
}

void TSourceListesResolutionBase::RecalculerPoids() {
  // The weights logic reads the relations again once they changed; the course weights it
  // kept are dropped now, so that nothing reads an old one.
  TSourceInterpretationBase& l = Coherence.Lectures();
  TContexteEvaluation* evaluation = ContexteEvaluation(l.Contexte(), l.NumeroBase());
  // Both the evaluation context and its subject engine may be absent, in which case there is no
  // kept weight to drop.
  if (evaluation != nullptr && evaluation->MatieresMoteur() != nullptr)
    evaluation->MatieresMoteur()->Poids.ReinitialiserCachePoidsCours();
}

TLimitesPoidsResolution TSourceListesResolutionBase::LimitesPoids() {
  const TLimitesPoids l = Poids.Limites();
  // The limits are signed in the base but unsigned for the window: -1 becomes 0 instead of
  // wrapping to a very large number.
  const auto positif = [](std::int32_t v) { return v > 0 ? static_cast<std::uint32_t>(v) : 0u; };
  return {positif(l.LimiteMaximale), positif(l.LimiteJournee), positif(l.LimiteMatin), positif(l.LimiteApMidi)};
}

void TSourceListesResolutionBase::ModifierLimitePoids(std::uint8_t limite, std::uint32_t valeur) {
  // The weights display numbers them morning 0, afternoon 1, day 2.
  static constexpr std::array<std::uint8_t, 3> limitesFenetre{2, 0, 1};
  // The window counts day 0, morning 1, afternoon 2, the order in which LimitesPoids returns them
  // after the overall maximum. Its 0 therefore writes limit 2 and its 1 writes limit 0. Numbers
  // from 3 up are ignored, which also leaves the overall maximum out of reach here.
  if (limite < limitesFenetre.size())
    (void)Poids.ModifierLimite(limitesFenetre[limite], static_cast<std::int32_t>(valeur));
}

bool TSourceListesResolutionBase::LireContrainteMatiere(std::uint32_t enregistrement, std::uint32_t& matiereA,
                                                        std::uint32_t& matiereB, std::uint8_t& genre) {
  TypeContrainteMatiereClasse c;
  // The three output values are set only when the record is read; on false they keep what the
  // caller had in them.
  if (!TContrainteMatiereClasse::Lire(Coherence.Lectures().Base(), enregistrement, c)) return false;
  matiereA = c.NumeroMatiere1;
  matiereB = c.NumeroMatiere2;
  genre = c.Incompatibilite;
  return true;
}

bool TSourceListesResolutionBase::ContrainteExiste(std::uint32_t classe, std::uint32_t a, std::uint32_t b,
                                                   std::uint8_t genre, std::uint32_t& maximum) {
  TNetBase* base = Coherence.Lectures().Base();
  const TPositionGardee garde(TContrainteMatiereClasse::Table(base));
  // The kind is part of the key along with the class and the two subjects, so a constraint of
  // another kind on the same pair is not found here.
  const std::uint32_t n = TContrainteMatiereClasse::Numero(base, classe, a, b, genre);
  // The maximum is left untouched when there is no such constraint, so it has a meaning only when
  // the answer is true.
  if (n == 0) return false;
  maximum = TContrainteMatiereClasse::GetMaxHeures(base, n);
  return true;
}

void TSourceListesResolutionBase::CreerContrainte(std::uint32_t classe, std::uint32_t a, std::uint32_t b,
                                                  std::uint8_t genre, std::uint32_t maximum) {
  TNetBase* base = Coherence.Lectures().Base();
  const TPositionGardee garde(TContrainteMatiereClasse::Table(base));
  // The creation may hand back a result object through this pointer; it belongs to this method,
  // which releases it without passing it on.
  TResultatParCode* r = nullptr;
  // A new constraint takes the place of those of the pair it contradicts.
  (void)TContrainteMatiereClasse::Creer(base, classe, a, b, genre, maximum, true, false, &r);
  Liberer(r);
}

void TSourceListesResolutionBase::SupprimerContrainte(std::uint32_t classe, std::uint32_t a, std::uint32_t b,
                                                      std::uint8_t genre) {
  TNetBase* base = Coherence.Lectures().Base();
  const TPositionGardee garde(TContrainteMatiereClasse::Table(base));
  const std::uint32_t n = TContrainteMatiereClasse::Numero(base, classe, a, b, genre);
  TResultatParCode* r = nullptr;
  // Deleting a constraint that does not exist does nothing. The pointer then stays null and goes
  // to Liberer as such, so that function has to accept null.
  if (n != 0) (void)TContrainteMatiereClasse::SupprimerNumero(base, n, false, &r);
  Liberer(r);
}

void TSourceListesResolutionBase::ModifierMaximumContrainte(std::uint32_t classe, std::uint32_t a, std::uint32_t b,
                                                            std::uint8_t genre, std::uint32_t maximum) {
  TNetBase* base = Coherence.Lectures().Base();
  const TPositionGardee garde(TContrainteMatiereClasse::Table(base));
  // The constraint is looked up by its full key at the time of the change, so the window needs to
  // keep no record number that a deletion could make stale. If it is gone, the maximum is not
  // written and no constraint is created.
  const std::uint32_t n = TContrainteMatiereClasse::Numero(base, classe, a, b, genre);
  TResultatParCode* r = nullptr;
  if (n != 0) (void)TContrainteMatiereClasse::ModifierMaxHeuresNumero(base, n, maximum, &r);
  Liberer(r);
}

std::unique_ptr<TSourcesCoherenceBase> CreerSourcesCoherenceBase(TContexteApplication& contexte,
                                                                std::int32_t numeroBase) {
  // The caller owns the sources; the context is received by reference and stays the caller's to
  // keep.
  return std::make_unique<TSourcesCoherenceBase>(contexte, numeroBase);
}

}  // namespace brevanor
