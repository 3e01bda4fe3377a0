// The second pass over every course of a school, in every mode, with plain and softened
// values, allocates nothing: the reserve, the pools, the lists and the tables warmed by the
// first pass serve it.
#include <gtest/gtest.h>

#include "engine/constraints/subjects/ContraintesMatiereClasse.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/OutilsAllocations.h"
#include "engine/OutilsEcole.h"
#include "engine/OutilsEcoleBase.h"
#include "engine/OutilsPassagesJeu.h"
#include "engine/OutilsRegles.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/EvaluationRessource.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/ValeursPlacesAssouplies.h"
#include "engine/constraints/softenings/Assouplissements.h"
#include "engine/constraints/softenings/GestionViolations.h"
#include "model/OutilsRelations.h"

std::atomic<bool> brevanor::essai::AllocationsComptees{false};
std::atomic<long> brevanor::essai::AllocationsNombre{0};

namespace {
using brevanor::essai::AllocationsComptees;
using brevanor::essai::AllocationsNombre;

void* allocationsPrendre(std::size_t taille) {
  if (AllocationsComptees.load(std::memory_order_relaxed)) AllocationsNombre.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(taille == 0 ? 1 : taille)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t taille) { return allocationsPrendre(taille); }
void* operator new[](std::size_t taille) { return allocationsPrendre(taille); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The no-throw forms too (a sort's temporary buffer takes one), so that every block of the
// program comes from the same allocator as the one that frees it.
void* operator new(std::size_t taille, const std::nothrow_t&) noexcept {
  if (AllocationsComptees.load(std::memory_order_relaxed)) AllocationsNombre.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(taille == 0 ? 1 : taille);
}
void* operator new[](std::size_t taille, const std::nothrow_t& n) noexcept { return operator new(taille, n); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

using brevanor::essai::AllocationsDe;

using namespace brevanor;

namespace {
// Two passes over the courses in every mode, the rule of occupation applied in groups 3 and
// 4: the allocations of the second pass, the rule's applications in the first and in both.
struct TPassagesAllocations {
  long Allocations = 0;
  int AppelsPremier = 0, AppelsTotal = 0;
};
TPassagesAllocations allocationsPassages(ISourceCours& source, const TParametresGrilleMoteur& p,
                                         std::span<const std::uint32_t> lesCours) {
  auto occupation = std::make_unique<essai::TOccupationEssai>();
  auto* appliquee = occupation.get();
  essai::TJeuDeuxGroupesEssai jeu(source, p, std::move(occupation), std::make_unique<essai::TOccupationEssai>());
  auto passage = [&] { jeu.PasserCours(lesCours); };
  passage();
  TPassagesAllocations r;
  r.AppelsPremier = appliquee->Appels;
  r.Allocations = AllocationsDe(passage);
  r.AppelsTotal = appliquee->Appels;
  return r;
}

class AllocationsBaseEssai : public test::BaseRelationsEssai {};
}  // namespace

// A stable sort takes its buffer through the no-throw form and gives it back through the
// plain one: both ends go through the counting allocator.
TEST(AllocationsEvaluation, UnTriStableRendSonTamponAuMemeAllocateur) {
  std::vector<int> valeurs(4096);
  for (std::size_t i = 0; i < valeurs.size(); ++i) valeurs[i] = static_cast<int>((i * 7919U) % 1000U);
  const long allocations = AllocationsDe([&] { std::stable_sort(valeurs.begin(), valeurs.end()); });
  EXPECT_TRUE(std::is_sorted(valeurs.begin(), valeurs.end()));
  EXPECT_GE(allocations, 1);
}

TEST(AllocationsEvaluation, SecondPassageSansAllocation) {
  essai::TEcoleGeneree g;
  essai::GenererEcole(g, 7, 160);
  const TPassagesAllocations r = allocationsPassages(g.Ecole, g.Parametres, g.Cours);
  EXPECT_EQ(r.Allocations, 0);
  // The second pass applied the hindering courses as the first did.
  EXPECT_GT(r.AppelsPremier, 1000);
  EXPECT_EQ(r.AppelsTotal, 2 * r.AppelsPremier);
}

// The same school in a base, read through the base's source: its lists, derived at the first
// pass, serve the second.
TEST_F(AllocationsBaseEssai, SecondPassageSansAllocationSurUneBase) {
  essai::TEcoleGenereeEnBase e(base, 7, 160);
  ASSERT_TRUE(e.Ecrite);
  essai::TEcoleGeneree& g = e.Generee;
  const TPassagesAllocations r = allocationsPassages(e.Source, g.Parametres, e.Correspondances.Cours);
  EXPECT_EQ(r.Allocations, 0);
  EXPECT_GT(r.AppelsPremier, 1000);
  EXPECT_EQ(r.AppelsTotal, 2 * r.AppelsPremier);
  // The school reads alike from the base: the same hindering courses applied.
  EXPECT_EQ(r.AppelsPremier, allocationsPassages(g.Ecole, g.Parametres, g.Cours).AppelsPremier);
}

TEST(AllocationsEvaluation, ReglesDesCoursSansAllocation) {
  essai::TEcoleGeneree g;
  essai::GenererEcole(g, 11, 40);
  TParametresGrilleMoteur p = g.Parametres;
  essai::TReglesEcole regles(g.Ecole);
  essai::GenererRegles(g, regles, p);
  TServicesContraintes services = regles.Services();
  TPoidsMatieres poids(g.Ecole, p, regles, &regles);
  services.PoidsMatieres = &poids;
  // Every standard softening active, the violations of a private manager tracked.
  const TSourceAssouplissements source{&g.Ecole, &p, &regles, &regles, nullptr, &poids};
  const auto assouplissements = TJeuDAssouplissements::CreerStandard(source);
  assouplissements->ValeursStandards();
  TGestionViolationsTmp violations(source);
  for (const auto& [parSemaine, assouplies] : {std::pair{false, false}, {true, false}, {false, true}}) {
    TEtatEvaluation etat;
    TEvaluationRessourceMoteur evaluation(g.Ecole, p, etat, &services);
    services.EvaluationRessource = &evaluation;
    TDiagnostics courants(p.Dimensions.NombrePlaces, MotAnnee, &g.Ecole),
        secondaires(p.Dimensions.NombrePlaces, MotAnnee, &g.Ecole);
    etat.DiagnosticsCourants = &courants;
    etat.DiagnosticsSecondaires = &secondaires;
    const TypeDiagnostics exclus = parSemaine ? TypeDiagnostics::De({DiagAucun, DiagRepartitionQuinzaine})
                                              : TypeDiagnostics::Intervalle(55, 61);
    TJeuDeContraintesCours jeu(p, g.Ecole, etat, parSemaine, exclus, &services);
    AjouterReglesCours(jeu);
    TValeursPlaces simples(etat, p.Dimensions);
    TValeursPlacesAssouplies assouplis(etat, p.Dimensions, assouplissements.get(), &violations);
    TValeursPlaces& valeurs = assouplies ? assouplis : simples;
    std::size_t potentielles = 0;
    // The first 24 weeks, which hold the holidays and absences of the generated rules.
    const TMotSemaines semaines = MotAnnee & ((TMotSemaines{1} << 25) - 1);
    auto passage = [&] {
      for (std::uint32_t cours : g.Cours)
        for (std::uint8_t mode = 0; mode <= 5; ++mode) {
          const bool diag = mode % 2 == 1;
          if (mode == 5)
            jeu.RemplirValeursPlacesALaPlace(cours, semaines, cours % p.Dimensions.NombrePlaces, valeurs, {}, diag);
          else
            jeu.RemplirValeursPlaces(cours, semaines, mode, diag, {}, valeurs);
          if (assouplies)
            for (std::uint32_t place = 0; place < p.Dimensions.NombrePlaces; ++place)
              potentielles += assouplis.PotentiellesALaPlace(place).size();
        }
    };
    // The pooled cumuls change hands from one pass to the next: two passes bring every
    // one of them to the sizes the evaluations need.
    passage();
    passage();
    const long allocations = AllocationsDe(passage);
    const char* const jeuNom = assouplies ? "annuel assoupli" : parSemaine ? "par semaine" : "annuel";
    EXPECT_EQ(allocations, 0) << jeuNom;
    // The softened passes did note potential violations.
    if (assouplies) {
      EXPECT_GT(potentielles, 0u);
    }
  }
}

#include "engine/placement/DispositionsFils.h"
#include "engine/placement/EvaluationCours.h"
#include "engine/placement/OutilsPlacement.h"

namespace {
class AllocationsPlacementEssai : public test::PlacementEssai {
 protected:
  // A father not placed, with one child for each of the two teachers (volatile when asked).
  std::uint32_t PereDeDeuxFils(bool volatils) {
    TypeCours m = Modele(NonPlace(), 2);
    m.Etat = EC_NonPlace;
    m.DomaineCours = {};
    m.Parente = PC_CoursPere;
    m.CoursFilsVolatiles = volatils ? 1 : 0;
    const std::uint32_t pere = CreerCours(m);
    for (std::uint32_t enseignant : {prof, prof2}) {
      TypeCours f = Modele(0, 1);
      f.Etat = EC_NonPlace;
      f.DomaineCours = {};
      f.Parente = PC_CoursFils;
      f.CoursPere = pere;
      AjouterRelation(CreerCours(f), GenreProfesseur, enseignant);
      AjouterRelation(pere, GenreProfesseur, enseignant);
    }
    return pere;
  }
};
}  // namespace

// Course evaluations on a warmed engine context: placed and unplaced courses of shared
// teachers and of classes, a father with volatile children valued with its current arrangement, the
// counts read back and dropped; the third pass allocates nothing.
TEST_F(AllocationsPlacementEssai, EvaluationsDesCoursSansAllocation) {
  std::vector<std::uint32_t> lesCours;
  for (std::uint32_t i = 0; i < 6; ++i) {
    const std::uint32_t c = i < 4 ? Cours(1 + i % 3, {{GenreProfesseur, i % 2 == 0 ? prof : prof2}})
                                  : Cours(1 + i % 3, {{GenreProfesseur, prof}, {GenreClasse, i == 4 ? classe : classe2}});
    if (i % 2 == 0) {
      ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, 2 * i)));
    }
    lesCours.push_back(c);
  }
  const std::uint32_t pere = PereDeDeuxFils(true);
  // A subject rule of the first class, which the evaluation of its course reads.
  TypeContrainteMatiereClasse regle = TContrainteMatiereClasse::Initialiser();
  regle.NumeroClasse = classe;
  regle.NumeroMatiere1 = 1;
  regle.NumeroMatiere2 = 2;
  ASSERT_NE(Ajouter(GenreContrainteMatiereClasse, &regle), 0u);
  ASSERT_EQ(TContrainteMatiereClasse::ContraintesDeClasse(base, classe).size(), 1u);
  TEvaluationCours& evaluation = EvaluationCours(contexte, 0);
  TypeEvaluationCours r;
  auto passage = [&] {
    for (std::uint32_t c : lesCours) {
      evaluation.EvaluerCoursAvecRecherche(c, MotAnnee, r);
      evaluation.EvaluerPlacesCours(c, EvaluationNombrePlaces, 0, {}, MotAnnee, false, r);
      (void)evaluation.NombrePlacesCours(c);
      Moteur().NombresPlaces.Oublier(c);
    }
    evaluation.EvaluerPlacesCours(pere, EvaluationComplete, 0, {}, MotAnnee, true, r);
  };
  passage();
  passage();
  EXPECT_EQ(AllocationsDe(passage), 0);
  EXPECT_LT(r.Place, NonPlace());
}

#include "engine/search/RechercheMeilleurePlace.h"

// The search's own work on each course on a warmed context: its place values and candidate
// places classified into the level's scratch, the displaced entries sorted by their possible
// places, the budget; the third pass allocates nothing.
TEST_F(AllocationsPlacementEssai, CandidatsDeLaRechercheSansAllocation) {
  std::vector<std::uint32_t> lesCours;
  for (std::uint32_t i = 0; i < 6; ++i) {
    const std::uint32_t c = Cours(1 + i % 3, {{GenreProfesseur, i % 2 == 0 ? prof : prof2}, {GenreClasse, classe}});
    if (i % 2 == 0) {
      ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, 3 * i)));
    }
    lesCours.push_back(c);
  }
  TRechercheMeilleurePlace recherche(contexte, 0, nullptr, MotAnnee, 8);
  recherche.CoursFiges = {lesCours[0]};
  recherche.Options = ORP_PlacesAssouplies;
  TNiveauRecherche& niveau = BrouillonsRecherche(Moteur()).Niveau(3);
  TypeListeCoursDeposes entrees;
  for (std::uint32_t c : lesCours) {
    TypeCoursDepose e = recherche.InitialiserCoursDepose(c, 2);
    e.Semaines = MotAnnee;
    entrees.push_back(e);
  }
  std::size_t candidats = 0;
  std::int64_t budgets = 0;
  auto passage = [&] {
    candidats = 0;
    for (const TypeCoursDepose& e : entrees) {
      niveau.DansBranche.clear();
      InclureCours(niveau.DansBranche, e.Cours);
      TRechercheMeilleurePlace::TParametresCandidats parametres;
      parametres.MasquePeriodes = 4;
      parametres.DernierePlace = 19;
      (void)recherche.ValeursEtCandidats(e, MotAnnee, parametres, niveau);
      candidats += niveau.Libres.size() + niveau.AvecDeplacements.size();
      budgets += recherche.BudgetDeplacements(e.Profondeur, niveau.DansBranche.size());
    }
    recherche.TrierCoursDeposes(std::span(entrees).first(2), std::span(entrees).subspan(2), MotAnnee, false, true,
                                niveau.Reste2, niveau.Deplaces2);
  };
  passage();
  passage();
  EXPECT_EQ(AllocationsDe(passage), 0);
  EXPECT_GT(candidats, 0u);
  EXPECT_EQ(niveau.Deplaces2.size(), 4u);
}

#include "engine/placement/PrimitivesPlacement.h"

// The collision test of placements on a warmed context: courses of shared teachers, of a class
// and a father with its children tested on free places, on a place taken by an imposed course
// (refused) and across the end of a day; the third pass allocates nothing.
TEST_F(AllocationsPlacementEssai, TestsDePlacementSansAllocation) {
  std::vector<std::uint32_t> lesCours;
  for (std::uint32_t i = 0; i < 4; ++i)
    lesCours.push_back(Cours(1 + i % 2, {{GenreProfesseur, i % 2 == 0 ? prof : prof2}, {GenreClasse, classe}}));
  const std::uint32_t impose = Cours(1, {{GenreProfesseur, prof}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(impose, 15)));
  Etat(impose, EC_Impose);
  const std::uint32_t pere = PereDeDeuxFils(false);
  lesCours.push_back(pere);
  TPrimitivesPlacement primitives(contexte, 0);
  int acceptes = 0, refuses = 0;
  auto passage = [&] {
    acceptes = refuses = 0;
    for (std::uint32_t c : lesCours)
      for (std::uint32_t place : {0u, 3u, 9u, 15u}) {
        TypeRefusPlacement refus;
        const std::uint32_t duree = Lire(c).Duree;
        (primitives.TesterPlacement(c, place, duree, PS_SemaineAB, MotAnnee, OPP_Moteur, refus) ? acceptes : refuses)++;
      }
  };
  passage();
  passage();
  EXPECT_EQ(AllocationsDe(passage), 0);
  EXPECT_GT(acceptes, 0);
  EXPECT_GT(refuses, 0);
}

#include "netbase/Transactions.h"

// Nested transactions over record changes on a warmed base: an attempt rolled back and one
// committed inside an enclosing transaction, itself rolled back. The transaction objects,
// their lists, their undo records and the tables' undo logs of the first passes serve the
// third, which allocates nothing and restores every record.
TEST_F(AllocationsPlacementEssai, TransactionsImbriqueesSansAllocation) {
  const std::uint32_t c1 = Cours(1, {{GenreProfesseur, prof}}), c2 = Cours(2, {{GenreClasse, classe}});
  TNetGenre* table = TableCours();
  bool ecrits = true;
  auto ecrire = [&](std::uint32_t c, std::uint32_t place) {
    TypeCours a = Lire(c);
    a.Place = place;
    TErreur* e = table->Modifier(c, &a);
    ecrits = ecrits && e == nullptr;
    Liberer(e);
  };
  std::uint32_t dedans1 = 0, dedans2 = 0;
  auto passage = [&] {
    TTransactionGardee englobante(base->DebuterTransaction(false));
    ecrire(c1, 3);
    {
      TTransactionGardee essai(base->DebuterTransaction(false));
      ecrire(c1, 5);
      ecrire(c2, 7);
      essai.Annuler();
    }
    {
      TTransactionGardee gardee(base->DebuterTransaction(false));
      ecrire(c2, 8);
      Liberer(gardee.Valider());
    }
    dedans1 = Lire(c1).Place;
    dedans2 = Lire(c2).Place;
    englobante.Annuler();
  };
  passage();
  passage();
  EXPECT_EQ(AllocationsDe(passage), 0);
  EXPECT_TRUE(ecrits);
  EXPECT_EQ(dedans1, 3u);
  EXPECT_EQ(dedans2, 8u);
  EXPECT_EQ(Lire(c1).Place, NonPlace());
  EXPECT_EQ(Lire(c2).Place, NonPlace());
}

// Placements and removals through the base in engine mode on a warmed context: courses of
// shared teachers and of a class placed, one placed where it takes another off, an attempt
// rolled back inside a nested transaction, the others taken off again, so that each pass
// leaves the base as it found it. The transactions, the tables' undo logs, the publications
// no one listens to, the neighbour lists, the orders each placement runs (compaction lock,
// splitting, the dates of the marked resources, taken from the context's order reserve) and
// the lists of the marks serve the third pass, which allocates nothing.
TEST_F(AllocationsPlacementEssai, PlacementsEtRetraitsSansAllocation) {
  std::vector<std::uint32_t> lesCours;
  for (std::uint32_t i = 0; i < 5; ++i)
    lesCours.push_back(
        Cours(1 + i % 2, {{GenreProfesseur, i % 2 == 0 ? prof : prof2}, {GenreClasse, i < 4 ? classe : classe2}}));
  TPrimitivesPlacement primitives(contexte, 0);
  const std::uint32_t nonPlace = NonPlace();
  TypeRefusPlacement refus;
  int placesApres = 0, otes = 0, retenus = 0;
  auto placer = [&](std::uint32_t c, std::uint32_t place) {
    primitives.PlacerCoursDansBase(c, place, refus, 0, 0, TypeDomaineHebdomadaire::AnneeEntiere(), PS_SemaineAB);
    return !TEmploiDuTemps::EstRefuse(refus);
  };
  auto passage = [&] {
    placesApres = otes = retenus = 0;
    for (std::uint32_t i = 0; i < 4; ++i) retenus += placer(lesCours[i], 4 * i);
    // The last course at the first one's place: the first is taken off.
    retenus += placer(lesCours[4], 0);
    otes += static_cast<int>(refus.CoursGenants.size());
    {
      // The search's attempt: a nested transaction, a placement, the rollback.
      TTransactionGardee essai(base->DebuterTransaction(false));
      retenus += placer(lesCours[1], 12);
      essai.Annuler();
    }
    for (std::uint32_t c : lesCours) placesApres += TCours::GetPlace(base, c) < nonPlace;
    for (std::uint32_t i = 1; i < 5; ++i)
      primitives.DeposerCoursDansBase(lesCours[i], TypeDomaineHebdomadaire::AnneeEntiere(), false, false);
  };
  passage();
  passage();
  EXPECT_EQ(AllocationsDe(passage), 0);
  EXPECT_EQ(retenus, 6);
  EXPECT_EQ(otes, 1);
  EXPECT_EQ(placesApres, 4);
  for (std::uint32_t c : lesCours) EXPECT_EQ(TCours::GetPlace(base, c), nonPlace);
}
