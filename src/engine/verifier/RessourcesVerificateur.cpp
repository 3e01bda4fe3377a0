/*
 * Loads the courses and limits of a resource, splits the year into sets of weeks and has each set
 * checked. The data comes from the source installed for the base; without one, nothing is loaded.
 * Preparer must run before Verifier, since it builds the types and courses that the check walks.
 * CurseurType is shared: the check moves it and RemplirEchec copies it into the failure. The
 * service and team variants add linked resources, listed in Liees but held in the verifier's
 * pools, and keep a failure only if it vanishes once the links are ignored.
 */
#include "engine/verifier/RessourcesVerificateur.h"

#include <algorithm>
#include <set>

#include "containers/Tas.h"
#include "netbase/ContexteApplication.h"
#include "engine/verifier/Verificateur.h"
#include "engine/verifier/Zones.h"

namespace brevanor {

namespace {

constexpr std::uint32_t ressourcesAucune = 0xFFFFFFFFu;

// Larger first.
std::int32_t ressourcesCmp(std::uint32_t x, std::uint32_t y) { return x > y ? -1 : (x < y ? 1 : 0); }

// A stored maximum of 0 means that no maximum is set, so it must not be read as zero hours
// allowed.
std::uint32_t ressourcesMax(std::uint32_t v) { return v == 0 ? ressourcesAucune : v; }

}  // namespace

ISourceRessourcesVerificateur::~ISourceRessourcesVerificateur() = default;

namespace {
using TSourcesVerificateurEtat = TEtatsParBase<ISourceRessourcesVerificateur*>;
// Used by address as the key of the per-base state; the value plays no part.
const char sourcesVerificateurCle = 0;
}  // namespace

ISourceRessourcesVerificateur* SourceVerificateur(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TSourcesVerificateurEtat::Installe(contexte, &sourcesVerificateurCle, numeroBase);
}

void InstallerSourceVerificateur(TContexteApplication& contexte, std::int32_t numeroBase,
                                 ISourceRessourcesVerificateur* source) {
  TSourcesVerificateurEtat::Installer(contexte, &sourcesVerificateurCle, numeroBase, source);
}

// --- TVCours

std::uint8_t TVCours::FrequenceDe(std::uint8_t periode, std::uint8_t choix) {
  // Period 2 wins over the choice of week. Otherwise choice 1 gives 0, choice 2 gives 1 and any
  // other value gives 3.
  if (periode == 2) return 2;
  if (choix == 1) return 0;
  return choix == 2 ? 1 : 3;
}

// A stored weight of 0 is raised to 1, so the zonal course is never built with a zero weight.
TVCours::TVCours(TVConteneur* ressource, const TCoursRessourceLu& lu)
    : TVCoursZonal(ressource, FrequenceDe(lu.Periode, lu.ChoixSemaine), lu.Duree, std::max<std::uint32_t>(lu.Poids, 1)),
      PeriodeC(lu.Periode),
      ChoixC(lu.ChoixSemaine) {
  Numero = lu.Numero;
  PartieClasse = lu.PartieClasse;
  Semaines = lu.Semaines;
}

TVCours::~TVCours() = default;

// Sort rank, not the frequency itself: with the larger rank first, courses come in the order 2, 0,
// 1, then the rest.
std::uint32_t TVCours::RangFrequence() const {
  switch (Frequence) {
    case 2: return 4;
    case 0: return 3;
    case 1: return 2;
    default: return 1;
  }
}

bool TVCours::DepasseCapacite() const {
  const auto* r = ProprietaireDe<TVRessource>();
  TVerificateur* v = r != nullptr ? r->Verificateur() : nullptr;
  return v != nullptr && v->DepasseCapaciteMinimale(Duree);
}

// Orders by frequency rank, then by duration, longest first. Flag 0x20 makes the weighted duration
// the first key and the plain one the tie-break; without it the two swap. Courses equal on all
// three compare as 0.
std::int32_t TVCours::Comparer(const TVListe&, const TVElementDe* autreElement, const TVParamTri*,
                               std::uint32_t drapeaux) const {
  const auto* autre = static_cast<const TVCours*>(autreElement);
  const bool pondere = (drapeaux & 0x20) != 0;
  std::int32_t r = ressourcesCmp(RangFrequence(), autre->RangFrequence());
  if (r == 0) r = ressourcesCmp(DureeCours(pondere), autre->DureeCours(pondere));
  if (r == 0) r = ressourcesCmp(DureeCours(!pondere), autre->DureeCours(!pondere));
  return r;
}

// --- TVRessource

TVRessource::TVRessource(TVerificateur* verificateur, std::int32_t genre, std::uint32_t numero)
    : TVRessourceDomaines(verificateur, genre), NumeroR(numero) {}

TVRessource::~TVRessource() {
  TypesR.Vider();
  CoursR.Vider();
}

// Null without a verifier or without a source. The callers below test for it and then leave their
// result empty or neutral.
ISourceRessourcesVerificateur* TVRessource::Source() const {
  const TVerificateur* v = Verificateur();
  return v != nullptr ? v->SourceRessources() : nullptr;
}

TVPool* TVRessource::ListeDuGenre(std::int32_t genre) {
  if (genre == genrev::Cours) return &CoursR;
  return genre == genrev::TypesDomaine ? &TypesR : nullptr;
}

// Fallback for the limits a resource does not set. The answer tells whether the diagnostic is
// known, not whether a limit applies: active is false on both paths. The neutral value depends on
// the sense of the limit, "no limit" for a maximum and 0 for a guaranteed quantity.
bool TVRessource::LireLimite(std::uint32_t diagnostic, std::int32_t sousIndice, std::uint32_t& valeur, bool& active) {
  switch (diagnostic) {
    case DiagPlageHoraireGarantie:
    case DiagDemiJourneeTravaillee: valeur = sousIndice == 9 || sousIndice == 10 ? ressourcesAucune : 0; break;
    case DiagMaximumHoraireRessourceJourneeAB:
    case DiagMaximumHoraireRessourceMatinAB:
    case DiagMaximumHoraireRessourceSoirAB:
    case DiagMaximumHoraireRessourceJourneeQ:
    case DiagMaximumHoraireRessourceMatinQ:
    case DiagMaximumHoraireRessourceSoirQ:
    case DiagPoidsPedagogiquesJournee:
    case DiagPoidsPedagogiquesMatin:
    case DiagPoidsPedagogiquesSoir:
    case DiagPoidsPedagogiquesMatinOuSoir: valeur = ressourcesAucune; break;
    case DiagJoursEcourtesGarantis: valeur = 0; break;
    default:
      valeur = ressourcesAucune;
      active = false;
      return false;
  }
  active = false;
  return true;
}

// Turns the stored constraints into limits. Maxima leave the switch by break and are active unless
// they equal the "no limit" value; guaranteed quantities return early and are active when not 0.
// Whatever the resource has no field for goes to the neutral answer of TVRessource::LireLimite.
bool TVRessource::LireLimiteRessource(std::uint32_t diagnostic, std::int32_t sousIndice, std::uint32_t& valeur,
                                      bool& active, bool professeur) {
  const TContraintesRessourceLues& c = ContraintesR;
  switch (diagnostic) {
    case DiagMaximumHoraireRessourceJourneeAB: valeur = ressourcesMax(c.MaxHeuresParJour); break;
    case DiagMaximumHoraireRessourceMatinAB: valeur = ressourcesMax(c.MaxHeuresMatin); break;
    case DiagMaximumHoraireRessourceSoirAB: valeur = ressourcesMax(c.MaxHeuresApresMidi); break;
    case DiagDemiJourneeTravaillee:
      if (sousIndice == 9) {
        // Here 0 is a real limit, unlike for the hours: 0 allows no morning, 3 allows three, and 8
        // or more means no limit.
        valeur = c.MaxMatinsTravailles > 7 ? ressourcesAucune : c.MaxMatinsTravailles;
      } else if (sousIndice == 10) {
        valeur = c.MaxApresMidisTravailles > 7 ? ressourcesAucune : c.MaxApresMidisTravailles;
      } else if (sousIndice == 11) {
        valeur = c.TravailEnDemiJournee;
        active = valeur != 0;
        return true;
      } else {
        return TVRessource::LireLimite(diagnostic, sousIndice, valeur, active);
      }
      break;
    case DiagJoursEcourtesGarantis:
      if (sousIndice == 26)
        valeur = CompacterJoursEcourtes(c.JoursEcourtesMatin, c.HeuresEcourteesMatin);
      else if (sousIndice == 27)
        valeur = CompacterJoursEcourtes(c.JoursEcourtesApresMidi, c.HeuresEcourteesApresMidi);
      else
        return TVRessource::LireLimite(diagnostic, sousIndice, valeur, active);
      active = valeur != 0;
      return true;
    case DiagPlageHoraireGarantie:
      // Free half-days and free days are guaranteed to teachers only; a class gets the inactive
      // answer.
      if (!professeur || (sousIndice != 7 && sousIndice != 8))
        return TVRessource::LireLimite(diagnostic, sousIndice, valeur, active);
      valeur = sousIndice == 7 ? c.DemiJoursLibresGarantis : c.JoursLibresGarantis;
      active = valeur != 0;
      return true;
    case DiagPoidsPedagogiquesJournee:
    case DiagPoidsPedagogiquesMatin:
    case DiagPoidsPedagogiquesSoir:
      // Pedagogical weights are set for the whole verifier, not per resource, and never apply to a
      // teacher.
      if (professeur || Verificateur() == nullptr) return TVRessource::LireLimite(diagnostic, sousIndice, valeur, active);
      return Verificateur()->LireLimite(diagnostic, sousIndice, valeur, active);
    default: return TVRessource::LireLimite(diagnostic, sousIndice, valeur, active);
  }
  active = valeur != ressourcesAucune;
  return true;
}

void TVRessource::CollecterCours(const TypeDomaineHebdomadaire& semaines) {
  ISourceRessourcesVerificateur* s = Source();
  if (s == nullptr) return;
  std::vector<TCoursRessourceLu> cours;
  s->Cours(Genre(), NumeroR, semaines, cours);
  for (const TCoursRessourceLu& lu : cours) (void)AjouterCours(lu);
}

// A parent course is skipped and False returned. The frequency of an added course is marked so
// that AUneFrequence can answer without walking the list.
bool TVRessource::AjouterCours(const TCoursRessourceLu& lu) {
  if (lu.EstPere) return false;
  TCoursRessourceLu c = lu;
  // The weight counts for a class only; any other genre sees its courses with weight 1.
  if (Genre() != 2) c.Poids = 1;
  TVCours* cours = CreerElement<TVCours>(this, c);
  MarquerFrequence(cours->Frequence);
  return true;
}

// Splits the weeks at the start and just after the end of each period, so the resulting types
// never overlap. Periods 1 to 10 and 5 to 20 give the bounds 1, 5, 11, 21 and the types 1 to 4, 5
// to 10 and 11 to 20. Only the first and last weeks of a period are used, and a gap between two
// periods also becomes a type if it has active weeks.
void TVRessource::TypesParBornes(const std::vector<TypeDomaineHebdomadaire>& periodes,
                                 const TypeDomaineHebdomadaire& actives) {
  std::set<std::int32_t> bornes;
  for (const TypeDomaineHebdomadaire& p : periodes) {
    const std::int32_t premiere = TMethodesDomaine::PremiereSemaine(p);
    // A first week of 0 marks a period without weeks, which must not add a bound.
    if (premiere == 0) continue;
    bornes.insert(premiere);
    bornes.insert(TMethodesDomaine::DerniereSemaine(p) + 1);
  }
  for (auto it = bornes.begin(); it != bornes.end(); ++it) {
    auto suivante = std::next(it);
    if (suivante == bornes.end()) break;
    const TypeDomaineHebdomadaire w = TypeDomaineHebdomadaire::Intervalle(
                                          static_cast<std::uint32_t>(*it), static_cast<std::uint32_t>(*suivante - 1)) &
                                      actives;
    // An interval without active weeks would make an empty type.
    if (w.EstVide()) continue;
    (void)CreerElement<TVTypeDomaine>(this, w);
    UnionSemaines = UnionSemaines | w;
  }
}

void TVRessource::ConstruireTypesDomaine() {
  UnionSemaines = TypeDomaineHebdomadaire{};
  ISourceRessourcesVerificateur* s = Source();
  if (s != nullptr) TypesParBornes(s->Periodes(Genre(), NumeroR, false), s->SemainesActives());
}

// A class keeps its periods whole, one type for each that has active weeks, instead of cutting
// them at their bounds. Types may therefore overlap when the periods do.
void TVClasse::ConstruireTypesDomaine() {
  UnionSemaines = TypeDomaineHebdomadaire{};
  ISourceRessourcesVerificateur* s = Source();
  if (s == nullptr) return;
  const TypeDomaineHebdomadaire actives = s->SemainesActives();
  for (const TypeDomaineHebdomadaire& p : s->Periodes(Genre(), NumeroR, true)) {
    const TypeDomaineHebdomadaire w = p & actives;
    if (w.EstVide()) continue;
    (void)CreerElement<TVTypeDomaine>(this, w);
    UnionSemaines = UnionSemaines | w;
  }
}

void TVRessource::Vider() {
  TypesR.Vider();
  CoursR.Vider();
  CurseurType = -1;
}

// The types come first because courses are collected on the union of their weeks. Constraints are
// read last, and only if there is a course. False means there is nothing to check, and the types
// already built are then dropped.
bool TVRessource::Preparer() {
  Vider();
  ConstruireTypesDomaine();
  if (!UnionSemaines.EstVide()) {
    // Cleared before the collection, which marks the frequencies again course by course.
    std::fill(std::begin(Frequences), std::end(Frequences), std::uint8_t{0});
    CollecterCours(UnionSemaines);
    if (CoursR.Nombre() > 0) {
      if (ISourceRessourcesVerificateur* s = Source()) s->Contraintes(Genre(), NumeroR, ContraintesR);
      return true;
    }
  }
  TypesR.Vider();
  return false;
}

// Checks the types in order and stops at the first failure kept. The optional callback may reject
// a failure, and the walk then goes on; without a callback any failure is kept. On a false return
// the failing type keeps its domains and CurseurType stays on it.
bool TVRessource::VerifierTypes(const std::function<bool(TVTypeDomaine&)>& echecRetenu) {
  CurseurType = -1;
  TVElementDe* e = nullptr;
  while (ElementSuivant(genrev::TypesDomaine, CurseurType, e)) {
    auto* t = static_cast<TVTypeDomaine*>(e);
    if (!t->CreerDomaines()) continue;
    if (!t->ControlerDomaines() && (!echecRetenu || echecRetenu(*t))) return false;
    t->ViderDomaines();
  }
  return true;
}

bool TVRessource::Verifier() { return VerifierTypes(nullptr); }

// Tells whether the last failure is due to the linked resources. Its rules are checked again on
// the current domain with Reverification set, which makes the variants ignore their links. If the
// check now passes, the links were the cause and the failure stands. If it still fails, the
// recorded failures are emptied and false is returned. When there is nothing to check again, the
// failure is kept.
bool TVRessource::VerifierSansRessourcesLiees(TVTypeDomaine& type) {
  TVerificateur* v = Verificateur();
  TVEchec* dernier = v != nullptr ? v->DernierEchec() : nullptr;
  TVTypeFrequenceDomaine* d = type.DomaineCourant();
  TVZones* z = v != nullptr ? v->ZonesCourantes() : nullptr;
  if (dernier == nullptr || d == nullptr || z == nullptr) return true;
  const TypeDiagnostics ensemble = dernier->Ensemble;
  bool passe = false;
  Reverification = true;
  try {
    (void)d->Remplir();
    TypeDiagnostics sortie;
    passe = z->Preparer(*d) && z->Verifier(ensemble, *d, sortie);
  } catch (...) {
    // Left set, the flag would make later checks ignore the linked resources.
    Reverification = false;
    throw;
  }
  // Must come before the second Remplir, so that the domain is filled again with the links
  // counted.
  Reverification = false;
  (void)d->Remplir();
  if (!passe) {
    v->ViderEchecs();
    return false;
  }
  return true;
}

bool TVRessource::AUneFrequence() const {
  return std::any_of(std::begin(Frequences), std::end(Frequences), [](std::uint8_t f) { return f != 0; });
}

void TVRessource::OccupationAnnuelle(const TypeDomaineHebdomadaire& semaines, TypeZOKRessource& semaine) {
  // Cleared first because callers reuse one week for several resources; without a source the
  // result is an empty week.
  ViderSemaineSimple(semaine, NombrePlacesSemaine());
  if (ISourceRessourcesVerificateur* s = Source()) s->Occupation(Genre(), NumeroR, semaines, semaine);
}

void TVRessource::SemaineIndisponibilitesCours(const TVCoursZonal& cours, const TypeDomaineHebdomadaire& semaines,
                                               TypeZOKRessource& semaine) {
  if (ISourceRessourcesVerificateur* s = Source()) s->IndisponibilitesCours(cours.Numero, semaines, semaine);
}

// Finds the heaviest set of parts that are all linked to one another, by a search that takes or
// leaves each part in the heap's order. It empties the heap, writes the chosen parts and returns
// their total. With values 5, 4 and 3 where only the first two are not linked, it takes 5 and 3
// for 8; without the 5, at most 7 remains and that branch is cut.
std::uint32_t TVRessource::MeilleurCumul(TTas& tas, std::vector<std::uint32_t>& parties,
                                         const std::function<bool(std::uint32_t, std::uint32_t)>& liees) {
  std::vector<std::uint32_t> valeurs, numeros;
  while (tas.NonVide()) {
    // The priority must be read before Extraire removes the top. A negative one counts as 0.
    valeurs.push_back(static_cast<std::uint32_t>(std::max(0, tas.PrioriteSommet())));
    numeros.push_back(tas.Extraire());
  }
  parties.clear();
  const std::size_t n = valeurs.size();
  if (n == 0) return 0;
  std::vector<std::uint64_t> suffixes(n + 1, 0);
  // Each entry is the sum of the values from that rank to the end, the most a branch can still
  // gain.
  for (std::size_t i = n; i-- > 0;) suffixes[i] = suffixes[i + 1] + valeurs[i];
  std::uint64_t meilleur = 0;
  std::vector<std::uint32_t> selection;
  std::int32_t noeuds = 0;
  std::function<void(std::size_t, std::uint64_t)> chercher = [&](std::size_t d, std::uint64_t total) {
    if (d == n) {
      if (total > meilleur) {
        meilleur = total;
        parties = selection;
      }
      return;
    }
    // Strict, so a branch that can only equal the best is dropped and the first set found stays.
    if (!(meilleur < total + suffixes[d])) return;
    // Bounds the time on large inputs. Past 15000 nodes the best set found so far is returned,
    // which may not be the heaviest.
    if (++noeuds > 15000 && meilleur != 0) return;
    const bool liee = std::all_of(selection.begin(), selection.end(),
                                  [&](std::uint32_t p) { return liees(p, numeros[d]); });
    if (liee) {
      selection.push_back(numeros[d]);
      chercher(d + 1, total + valeurs[d]);
      selection.pop_back();
    }
    chercher(d + 1, total);
  };
  chercher(0, 0);
  // Totals are kept on 64 bits and capped here instead of wrapping.
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(meilleur, 0xFFFFFFFFu));
}

std::uint32_t TVRessource::MeilleurCumulPartiesLiees(TTas& tas, std::vector<std::uint32_t>& parties) {
  ISourceRessourcesVerificateur* s = Source();
  // Without a source no two parts count as linked, so the result is the single heaviest part.
  return MeilleurCumul(tas, parties, [s](std::uint32_t a, std::uint32_t b) {
    return s != nullptr && s->SontPartiesLiees(a, b);
  });
}

void TVRessource::RemplirEchec(TVEchec& echec) {
  // Meaningful while VerifierTypes or Verifier is walking the types, since it is the cursor of
  // that walk.
  echec.PositionTypeDomaine = CurseurType;
  echec.Numero = NumeroR;
  echec.GenreRessource = Genre();
  echec.Capacite = Capacite();
  if (TVerificateur* v = Verificateur()) v->NoterPosition(echec);
}

bool TVRessource::TauxOccupationAcceptable() const {
  // The rate is asked of the source once and then kept. Exactly 100 is still acceptable, and a
  // missing source counts as 0.
  if (TauxACalculer != 0) {
    ISourceRessourcesVerificateur* s = Source();
    Taux = s != nullptr ? s->TauxOccupation(Genre(), NumeroR) : 0;
    TauxACalculer = 0;
  }
  return Taux <= 100;
}

TVRessource* TVRessource::RessourceLiee(std::uint32_t numero) const {
  auto it = Liees.find(numero);
  return it != Liees.end() ? it->second : nullptr;
}

bool TVClasse::LireLimite(std::uint32_t diagnostic, std::int32_t sousIndice, std::uint32_t& valeur, bool& active) {
  return LireLimiteRessource(diagnostic, sousIndice, valeur, active, false);
}

bool TVProfesseur::LireLimite(std::uint32_t diagnostic, std::int32_t sousIndice, std::uint32_t& valeur, bool& active) {
  return LireLimiteRessource(diagnostic, sousIndice, valeur, active, true);
}

namespace {

TPossede<TTableauIndices> serviceListe() { return CreerPossede<TTableauIndices>(16); }

}  // namespace

TVCoursAvecClassesService::TVCoursAvecClassesService(TVConteneur* ressource, const TCoursRessourceLu& lu)
    : TVCours(ressource, lu), Classes(serviceListe()) {
  for (std::uint32_t c : lu.Classes) (void)Classes->Inserer(c);
}

TVCoursAvecClassesService::~TVCoursAvecClassesService() = default;

// The cursor starts at 0 and is raised before the read, as elements are numbered from 1. With two
// classes, cursors 0 and 1 give elements 1 and 2, and 2 ends the walk.
bool TVCoursAvecClassesService::ClasseSuivante(std::int32_t& curseur, std::uint32_t& classe) const {
  if (curseur < 0 || curseur >= Classes->GetNombreElements()) return false;
  ++curseur;
  classe = Classes->Element(curseur);
  return true;
}

TVClasseDeService::TVClasseDeService(TVerificateur* verificateur, std::uint32_t numero,
                                     TVProfesseurAvecService* professeur)
    : TVClasse(verificateur, numero), Professeur(professeur) {
  // Read at construction because the teacher asks this class for its limits without ever calling
  // Preparer on it.
  if (ISourceRessourcesVerificateur* s = Source()) s->Contraintes(Genre(), numero, ContraintesR);
}

// Merges the teacher's limit with that of the current class and keeps the stricter. Daily maxima
// of 6 and 4 give 4. If one side alone is active, its value is taken as it is. During a re-check,
// or with no current class, the teacher's own limit stands.
bool TVProfesseurAvecService::LireLimite(std::uint32_t diagnostic, std::int32_t sousIndice, std::uint32_t& valeur,
                                         bool& active) {
  const bool r = TVProfesseur::LireLimite(diagnostic, sousIndice, valeur, active);
  const bool combinee = diagnostic == DiagMaximumHoraireRessourceJourneeAB ||
                        diagnostic == DiagMaximumHoraireRessourceMatinAB ||
                        diagnostic == DiagMaximumHoraireRessourceSoirAB || diagnostic == DiagDemiJourneeTravaillee ||
                        diagnostic == DiagJoursEcourtesGarantis;
  if (!combinee || Reverification || Courante == nullptr) return r;
  std::uint32_t v = 0;
  bool a = false;
  (void)Courante->LireLimite(diagnostic, sousIndice, v, a);
  if (!a) return r;
  if (!active) {
    valeur = v;
    active = true;
    return true;
  }
  // For these limits the larger value is the more demanding, so the maximum is taken instead of
  // the minimum.
  const bool plusGrande =
      (diagnostic == DiagDemiJourneeTravaillee && sousIndice == 11) || diagnostic == DiagJoursEcourtesGarantis;
  valeur = plusGrande ? std::max(valeur, v) : std::min(valeur, v);
  return true;
}

bool TVProfesseurAvecService::AjouterCours(const TCoursRessourceLu& lu) {
  if (lu.EstPere) return false;
  TCoursRessourceLu c = lu;
  c.Poids = 1;
  // The element type matters: Preparer and CoursConcerne cast the teacher's courses to it without
  // a test.
  MarquerFrequence(CreerElement<TVCoursAvecClassesService>(this, c)->Frequence);
  return true;
}

bool TVProfesseurAvecService::CoursConcerne(const TVCoursZonal& cours) const {
  // With no class in play, or during a re-check, all the teacher's courses count.
  if (Courante == nullptr || Reverification) return true;
  return static_cast<const TVCoursAvecClassesService&>(cours).ConcerneClasse(Courante->Numero());
}

// Marks as taken for the teacher the places where the current class is occupied, whichever of the
// two occupation bits is set. Marks are added to the grid and none is removed.
void TVProfesseurAvecService::AjouterOccupationLiee(TypeZOKRessource& grille, const TypeDomaineHebdomadaire& semaines) {
  if (Reverification || Courante == nullptr) return;
  TypeZOKRessource occupation;
  InitialiserSemaineSimple(occupation, NombrePlacesSemaine());
  Courante->OccupationAnnuelle(semaines, occupation);
  for (std::size_t w = 0; w < 2; ++w)
    for (std::size_t p = 0; p < grille[w].size() && p < occupation[w].size(); ++p)
      if ((occupation[w][p] & (CaseDispoGenre1 | CaseDispoGenre2)) != 0) grille[w][p] |= CaseDispoGenre2;
}

void TVProfesseurAvecService::Vider() {
  TVProfesseur::Vider();
  // Courante and the verifier's linked resource point at elements freed just below, so both are
  // reset first. Liees is cleared last because the loop reads it.
  Courante = nullptr;
  if (TVerificateur* v = Verificateur()) {
    v->ReinitialiserRessourceLiee();
    for (const auto& [numero, r] : Liees)
      if (TVPool* pool = v->ListeDuGenre(r->GenreElement())) pool->Liberer(r->PositionElement());
  }
  Liees.clear();
}

// Creates one linked class for each distinct class met in the courses; a class shared by several
// courses is created once.
bool TVProfesseurAvecService::Preparer() {
  if (!TVProfesseur::Preparer()) return false;
  TVerificateur* v = Verificateur();
  TVElementDe* e = nullptr;
  std::int32_t curseur = -1;
  while (v != nullptr && ElementSuivant(genrev::Cours, curseur, e)) {
    const auto* c = static_cast<const TVCoursAvecClassesService*>(e);
    std::int32_t k = 0;
    std::uint32_t classe = 0;
    while (c->ClasseSuivante(k, classe))
      if (RessourceLiee(classe) == nullptr) AjouterRessourceLiee(CreerElement<TVClasseDeService>(v, classe, this));
  }
  return true;
}

// Checks the types once for each linked class, with that class current. The first failure that
// vanishes without the class ends both loops. A teacher with no linked class passes without any
// check.
bool TVProfesseurAvecService::Verifier() {
  TVerificateur* v = Verificateur();
  bool domaines = false;
  bool reponse = true;
  for (const auto& [numero, r] : Liees) {
    Courante = static_cast<TVClasseDeService*>(r);
    if (v != nullptr) v->FixerRessourceLiee(r);
    CurseurType = -1;
    TVElementDe* e = nullptr;
    while (ElementSuivant(genrev::TypesDomaine, CurseurType, e)) {
      auto* t = static_cast<TVTypeDomaine*>(e);
      // The domains are built during the first class's pass and reused for the next ones, which is
      // why they are not emptied between passes.
      if (!domaines) (void)t->CreerDomaines();
      if (!t->ControlerDomaines() && VerifierSansRessourcesLiees(*t)) {
        reponse = false;
        break;
      }
    }
    domaines = true;
    if (!reponse) break;
  }
  // After a failure the domains and Courante stay in place, still describing the case that failed.
  if (reponse) {
    TVElementDe* e = nullptr;
    std::int32_t curseur = -1;
    while (ElementSuivant(genrev::TypesDomaine, curseur, e)) static_cast<TVTypeDomaine*>(e)->ViderDomaines();
    Courante = nullptr;
  }
  return reponse;
}

void TVProfesseurAvecService::RemplirEchec(TVEchec& echec) {
  // Names the class being checked when the failure is recorded, hence the need for Courante to be
  // set by then.
  if (Courante != nullptr) {
    echec.GenreRessourcesLiees = Courante->Genre();
    (void)echec.RessourcesLiees->Inserer(Courante->Numero());
  }
  TVProfesseur::RemplirEchec(echec);
}

// --- The teaching-team variant

TVCoursAvecProfsEquipe::TVCoursAvecProfsEquipe(TVConteneur* ressource, const TCoursRessourceLu& lu)
    : TVCours(ressource, lu), Professeurs(serviceListe()) {
  for (std::uint32_t p : lu.Professeurs) (void)Professeurs->Inserer(p);
}

TVCoursAvecProfsEquipe::~TVCoursAvecProfsEquipe() = default;

// Same cursor convention as ClasseSuivante: start at 0, elements numbered from 1.
bool TVCoursAvecProfsEquipe::ProfesseurSuivant(std::int32_t& curseur, std::uint32_t& professeur) const {
  if (curseur < 0 || curseur >= Professeurs->GetNombreElements()) return false;
  ++curseur;
  professeur = Professeurs->Element(curseur);
  return true;
}

TVClasseAvecEquipe::TVClasseAvecEquipe(TVerificateur* verificateur, std::uint32_t numero)
    : TVClasse(verificateur, numero), EnJeu(serviceListe()) {}

TVClasseAvecEquipe::~TVClasseAvecEquipe() = default;

bool TVClasseAvecEquipe::AjouterCours(const TCoursRessourceLu& lu) {
  if (lu.EstPere) return false;
  // The weight is kept as read, unlike for a teacher. Preparer and AjouterOccupationLiee rely on
  // this element type in their casts.
  MarquerFrequence(CreerElement<TVCoursAvecProfsEquipe>(this, lu)->Frequence);
  return true;
}

// Gathers in EnJeu the linked teachers of the courses in ListeDomaine, then blocks the places they
// have in common. EnJeu is filled even during a re-check, when the grid is left alone, and
// RemplirEchec reads it afterwards.
void TVClasseAvecEquipe::AjouterOccupationLiee(TypeZOKRessource& grille, const TypeDomaineHebdomadaire& semaines) {
  EnJeu->Vider();
  if (ListeDomaine == nullptr) return;
  std::vector<TVRessource*> professeurs;
  for (std::int32_t i = 0; i < ListeDomaine->Nombre(); ++i) {
    const auto* c = static_cast<const TVCoursAvecProfsEquipe*>(ListeDomaine->Element(i));
    std::int32_t k = 0;
    std::uint32_t p = 0;
    while (c != nullptr && c->ProfesseurSuivant(k, p)) {
      TVRessource* r = RessourceLiee(p);
      // Inserer refuses a number already present, so a teacher of several courses is counted once.
      if (r != nullptr && EnJeu->Inserer(p)) professeurs.push_back(r);
    }
  }
  // The list serves for one call; it must be set again before the next, or no teacher is taken
  // into account.
  ListeDomaine = nullptr;
  if (Reverification || professeurs.empty()) return;
  // Only the places where every team teacher is occupied count.
  AjouterOccupationCommune(professeurs, semaines, NombrePlacesSemaine(), grille);
}

void TVClasseAvecEquipe::Vider() {
  TVClasse::Vider();
  EnJeu->Vider();
  ListeDomaine = nullptr;
  if (TVerificateur* v = Verificateur()) {
    // The linked teachers live in the verifier's pools and are freed there before the map that
    // points at them is cleared.
    for (const auto& [numero, r] : Liees)
      if (TVPool* pool = v->ListeDuGenre(r->GenreElement())) pool->Liberer(r->PositionElement());
  }
  Liees.clear();
}

bool TVClasseAvecEquipe::Preparer() {
  if (!TVClasse::Preparer()) return false;
  TVerificateur* v = Verificateur();
  TVElementDe* e = nullptr;
  std::int32_t curseur = -1;
  while (v != nullptr && ElementSuivant(genrev::Cours, curseur, e)) {
    const auto* c = static_cast<const TVCoursAvecProfsEquipe*>(e);
    std::int32_t k = 0;
    std::uint32_t p = 0;
    // A teacher met in several courses is linked once.
    while (c->ProfesseurSuivant(k, p))
      if (RessourceLiee(p) == nullptr) AjouterRessourceLiee(CreerElement<TVProfesseurDEquipe>(v, p, this));
  }
  return true;
}

bool TVClasseAvecEquipe::Verifier() {
  // Passing the re-check as the callback drops the failures that the class would have without its
  // teachers.
  return VerifierTypes([this](TVTypeDomaine& type) { return VerifierSansRessourcesLiees(type); });
}

void TVClasseAvecEquipe::RemplirEchec(TVEchec& echec) {
  // Genre 0 stands for teachers and is set even when none is in play.
  echec.GenreRessourcesLiees = 0;
  if (EnJeu->GetNombreElements() > 0) echec.RessourcesLiees->AjouterTableau(*EnJeu);
  TVClasse::RemplirEchec(echec);
}

// Marks in the grid the places where all the given resources are occupied at once. If one is taken
// at places 3 and 4 and another at 4 and 5, only 4 is marked. With no resource the grid is left
// alone, as an empty condition would otherwise hold everywhere.
void AjouterOccupationCommune(const std::vector<TVRessource*>& ressources, const TypeDomaineHebdomadaire& semaines,
                              std::uint32_t nombrePlaces, TypeZOKRessource& grille) {
  if (ressources.empty()) return;
  TypeZOKRessource commune, semaine;
  InitialiserSemaineSimple(commune, nombrePlaces);
  InitialiserSemaineSimple(semaine, nombrePlaces);
  for (std::size_t k = 0; k < ressources.size(); ++k) {
    ressources[k]->OccupationAnnuelle(semaines, semaine);
    for (std::size_t w = 0; w < 2; ++w)
      for (std::uint32_t p = 0; p < nombrePlaces && p < semaine[w].size() && p < commune[w].size(); ++p) {
        const bool occupee = (semaine[w][p] & (CaseDispoGenre1 | CaseDispoGenre2)) != 0;
        // The first resource sets the common places and the following ones can only clear them.
        if (k == 0)
          commune[w][p] = occupee ? 1 : 0;
        else if (!occupee)
          commune[w][p] = 0;
      }
  }
  for (std::size_t w = 0; w < 2; ++w)
    for (std::uint32_t p = 0; p < nombrePlaces && p < grille[w].size() && p < commune[w].size(); ++p)
      if (commune[w][p] != 0) grille[w][p] |= CaseDispoGenre2;
}

}  // namespace brevanor
