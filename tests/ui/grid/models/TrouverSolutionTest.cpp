// Finding a solution step by step on a school built through the product's orders and placed by
// the engine: the trail's bounds, the places a click offers, the steps as nested transactions
// ("Placer", "Retour", "Valider"), a refused step rolled back at once, and the entry that puts
// the tolerated causes and the automatic tasks back on every exit.
#include <gtest/gtest.h>

#include <utility>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/EcolesPlaceesEssai.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/search/PiloteCalcul.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/grid/models/TrouverSolution.h"

namespace brevanor {
namespace {

// ---- Plain rules ----------------------------------------------------------------------------

TypeSolutionPasAPas Solution(std::int32_t place, std::uint8_t periode, std::vector<std::uint32_t> deplaces) {
  TypeSolutionPasAPas s;
  s.Place = place;
  s.Periode = periode;
  s.NombreDeplaces = static_cast<std::int32_t>(deplaces.size());
  s.CoursDeplaces = std::move(deplaces);
  return s;
}

// Every access of the trail is bounded; a fifth course finds no record.
TEST(TraceSolution, LesAccesSontBornesEtLaTraceSeRemplitDansLOrdre) {
  TTraceSolution trace;
  EXPECT_EQ(trace.Enregistrement(-1), nullptr);
  EXPECT_EQ(trace.Enregistrement(4), nullptr);
  EXPECT_EQ(trace.Enregistrement(1000000), nullptr);
  TypeCours copie{};
  trace.Initialiser(7, copie, {Solution(3, 2, {7})});
  EXPECT_EQ(trace.NombreLibres(), 3u);
  EXPECT_EQ(trace.Entrer(0, 11, copie), std::optional<std::size_t>(1));
  EXPECT_EQ(trace.Entrer(0, 12, copie), std::optional<std::size_t>(2));
  EXPECT_EQ(trace.Entrer(1, 13, copie), std::optional<std::size_t>(3));
  EXPECT_EQ(trace.Entrer(2, 14, copie), std::nullopt);
  EXPECT_EQ(trace.NombreLibres(), 0u);
  EXPECT_EQ(trace.Cours(), (std::vector<std::uint32_t>{7, 11, 12, 13}));
  // Going back from step 2 frees what step 1 filled; from step 1 what step 0 filled.
  trace.LibererEntresAvant(2);
  EXPECT_EQ(trace.Cours(), (std::vector<std::uint32_t>{7, 11, 12}));
  trace.LibererEntresAvant(1);
  EXPECT_EQ(trace.Cours(), (std::vector<std::uint32_t>{7}));
  EXPECT_EQ(trace.Enregistrement(1)->EtapeOrigine, -1);
}

// A solution whose courses to move do not fit in the free records is not offered; the course
// itself does not count.
TEST(TraceSolution, UneSolutionQuiNeTientPasNEstPasOfferte) {
  const TypeSolutionsPasAPas solutions = {Solution(0, 2, {5}), Solution(1, 2, {1, 5}), Solution(2, 2, {1, 2, 5}),
                                          Solution(3, 2, {1, 2, 3, 5}), Solution(4, 2, {1, 2, 3, 4})};
  struct {
    std::size_t Libres;
    std::vector<std::int32_t> Places;
  } const cas[] = {{0, {0}}, {1, {0, 1}}, {2, {0, 1, 2}}, {3, {0, 1, 2, 3}}};
  for (const auto& c : cas) {
    std::vector<std::int32_t> places;
    for (const TypeSolutionPasAPas& s : SolutionsOffertes(solutions, 5, PS_SemaineAB, c.Libres)) places.push_back(s.Place);
    EXPECT_EQ(places, c.Places) << c.Libres;
  }
}

// Only the places of the course's week kind are offered; a course of either fortnight takes
// either.
TEST(TraceSolution, SeulesLesPlacesDeSaQuinzaineSontOffertes) {
  const TypeSolutionsPasAPas solutions = {Solution(0, 0, {5}), Solution(1, 1, {5}), Solution(2, 2, {5})};
  struct {
    std::uint8_t Periode;
    std::vector<std::int32_t> Places;
  } const cas[] = {{PS_SemaineA, {0}}, {PS_SemaineB, {1}}, {PS_SemaineAB, {2}}, {PS_SemaineQ, {0, 1}}};
  for (const auto& c : cas) {
    std::vector<std::int32_t> places;
    for (const TypeSolutionPasAPas& s : SolutionsOffertes(solutions, 5, c.Periode, 3)) places.push_back(s.Place);
    EXPECT_EQ(places, c.Places) << int(c.Periode);
  }
}

// The click: the whole cell for an every-week course, else the left half week A and the right
// half week B; only a solution at that place and week kind answers. A cell shows one zone per
// solution, white when it moves nothing.
TEST(TraceSolution, LeClicChoisitLaMoitieEtLaCaseMontreSesZones) {
  struct {
    std::uint8_t Periode;
    bool Droite;
    std::uint8_t Attendue;
  } const clics[] = {{PS_SemaineAB, false, 2}, {PS_SemaineAB, true, 2}, {PS_SemaineA, false, 0},
                     {PS_SemaineA, true, 1},   {PS_SemaineB, false, 0}, {PS_SemaineB, true, 1},
                     {PS_SemaineQ, true, 1}};
  for (const auto& c : clics) EXPECT_EQ(PeriodeDuClic(c.Periode, c.Droite), c.Attendue) << int(c.Periode);
  const TypeSolutionsPasAPas solutions = {Solution(12, 0, {9}), Solution(12, 1, {4, 9}), Solution(20, 2, {9})};
  EXPECT_EQ(SolutionA(solutions, 12, 0), std::optional<std::size_t>(0));
  EXPECT_EQ(SolutionA(solutions, 12, 1), std::optional<std::size_t>(1));
  EXPECT_EQ(SolutionA(solutions, 12, 2), std::nullopt);
  EXPECT_EQ(SolutionA(solutions, 13, 0), std::nullopt);
  EXPECT_EQ(ZonesCaseSolution(solutions, 9, 12),
            (std::vector<TZoneCaseSolution>{{0, true}, {1, false}}));
  EXPECT_EQ(ZonesCaseSolution(solutions, 9, 20), (std::vector<TZoneCaseSolution>{{2, true}}));
  EXPECT_TRUE(ZonesCaseSolution(solutions, 9, 21).empty());
}

// The step's course sheet: a row of a list leads to its line after the header row, only the
// lists after the subjects lead to a resource, the grid shows the first of them; the lines
// at the card's place and without it.
TEST(TraceSolution, LaFicheDuCoursEnSixListes) {
  TFicheSolution fiche;
  fiche[0].push_back({std::nullopt, "Maths"});
  fiche[2].push_back({std::pair<std::uint8_t, std::uint32_t>{GenreGroupe, 7}, "G7", 1});
  fiche[5].push_back({std::pair<std::uint8_t, std::uint32_t>{GenreSalle, 3}, "S3", 2, true});
  fiche[5].push_back({std::pair<std::uint8_t, std::uint32_t>{GenreSalle, 4}, "S4", 1});
  EXPECT_EQ(CleTitreListeSolution(0), "FicTrouvMatieres");
  EXPECT_EQ(CleTitreListeSolution(5), "FicTrouvSalles");
  EXPECT_TRUE(CleTitreListeSolution(6).empty());
  struct Cas {
    std::size_t Liste;
    int Rang;
    const char* Texte;  // nullptr: no line
    bool Ressource;
  };
  for (const Cas& c : {Cas{0, 0, nullptr, false}, Cas{0, 1, "Maths", false}, Cas{0, 2, nullptr, false},
                       Cas{1, 1, nullptr, false}, Cas{2, 1, "G7", true}, Cas{5, 0, nullptr, false},
                       Cas{5, 2, "S4", true}, Cas{5, -1, nullptr, false}, Cas{6, 1, nullptr, false}}) {
    const TLigneFicheSolution* l = LigneDeRang(std::as_const(fiche), c.Liste, c.Rang);
    EXPECT_EQ(l != nullptr, c.Texte != nullptr) << c.Liste << " " << c.Rang;
    if (l != nullptr && c.Texte != nullptr) {
      EXPECT_EQ(l->Texte, c.Texte);
    }
    EXPECT_EQ(RessourceDeRang(fiche, c.Liste, c.Rang).has_value(), c.Ressource) << c.Liste << " " << c.Rang;
  }
  EXPECT_EQ(PremiereRessourceFiche(fiche), (std::pair<std::uint8_t, std::uint32_t>{GenreGroupe, 7}));
  EXPECT_FALSE(PremiereRessourceFiche(TFicheSolution{}).has_value());

  // At the card's place: the rooms' line red with the lock of a locked course, its count at
  // the end of column 1 since it takes several courses at once; the subject red on its
  // conflict, never a lock.
  TLigneFicheSolution& salle = fiche[5][0];
  ActualiserLigneCarte(salle, false, {TypeDiagnostics::De({12}), {}, {}}, TypeDiagnostics::De({49}), 2, false, false);
  EXPECT_TRUE(salle.Rouge);
  EXPECT_EQ(salle.Verrou, "VerrouRougePetit");
  EXPECT_EQ(salle.NombreSalle, 2u);
  EXPECT_EQ(salle.Nombre, 0u);
  EXPECT_EQ(salle.Marques.Images, (std::vector<TImagePermutation>{{13, "DiagFicheCoursOrangeGaranti"}}));
  TLigneFicheSolution& autre = fiche[5][1];
  ActualiserLigneCarte(autre, false, {}, TypeDiagnostics::De({48}), 2, false, false);
  EXPECT_EQ(autre.Verrou, "VerrouVertPetit");
  EXPECT_EQ(autre.NombreSalle, 0u) << "a room of one course at a time";
  TLigneFicheSolution& matiere = fiche[0][0];
  ActualiserLigneCarte(matiere, true, {}, TypeDiagnostics::De({14, 49}), 2, false, false);
  EXPECT_TRUE(matiere.Rouge);
  EXPECT_TRUE(matiere.Verrou.empty());
  // Without the card everything goes back; column 2 counts for a lone course only the room
  // that takes several courses at once, for several courses every resource.
  ActualiserFicheSansCarte(fiche, 1);
  for (const auto& liste : fiche)
    for (const TLigneFicheSolution& l : liste) {
      EXPECT_FALSE(l.Rouge) << l.Texte;
      EXPECT_TRUE(l.Verrou.empty()) << l.Texte;
      EXPECT_TRUE(l.Marques.Images.empty()) << l.Texte;
      EXPECT_EQ(l.NombreSalle, 0u) << l.Texte;
    }
  EXPECT_EQ(fiche[5][0].Nombre, 2u);
  EXPECT_EQ(fiche[5][1].Nombre, 0u);
  EXPECT_EQ(fiche[0][0].Nombre, 0u);
  ActualiserFicheSansCarte(fiche, 2);
  EXPECT_EQ(fiche[2][0].Nombre, 1u);
  EXPECT_EQ(fiche[5][1].Nombre, 1u);
  EXPECT_EQ(fiche[0][0].Nombre, 0u) << "the subject line has no count";
}

// The subject conflicts that turn the subject line red.
TEST(TraceSolution, LesMarquesDeLaFicheALaPlaceDeLaCarte) {
  using TD = TypeDiagnostics;
  using C = TCouleurPermutation;
  struct Cas {
    const char* Nom;
    std::uint8_t Liste, Periode;
    TCausesLigneCarte Causes;
    bool DemiPension, Sites;
    C CarreA, CarreB;
    std::vector<TImagePermutation> Images;
  };
  const Cas cas[] = {
      // The subject squares read each fortnight's weeks, whatever the card's week kind.
      {"subject", 0, 0, {TD::De({20, 3}), TD::De({42}), TD::De({1})}, false, false, C::Rouge, C::Vert,
       {{13, "DiagFicheCoursMarron"}, {21, "DiagFicheCoursRouge"}}},
      {"subject, fortnight distribution alone", 0, 2, {TD::De({3}), TD::De({32}), {}}, false, false, C::Troisieme,
       C::Aucune, {{13, "DiagFicheCoursRouge"}}},
      // A resource's square of a fortnight the card excludes is not drawn.
      {"resource week A", 1, 0, {{}, TD::De({44}), TD::De({44})}, false, false, C::Rouge, C::Aucune, {}},
      {"resource week B", 1, 1, {{}, TD::De({2}), TD::De({30})}, false, false, C::Aucune, C::Troisieme, {}},
      {"resource every week", 5, 2, {{}, TD::De({2}), TD::De({44, 2})}, false, false, C::Vert, C::Rouge, {}},
      // The pictures follow one another 8 pixels apart, in their order.
      {"resource pictures", 2, 2, {TD::De({14, 54, 5, 12}), {}, {}}, false, false, C::Aucune, C::Aucune,
       {{13, "DiagFicheCoursOrangeGaranti"}, {21, "DiagFicheCoursJaune"}, {29, "DiagFicheCoursOrange"},
        {37, "DiagFicheCoursBleuClairSucc"}}},
      {"incompatible and gaps", 1, 2, {TD::De({15, 13}), {}, {}}, false, false, C::Aucune, C::Aucune,
       {{13, "DiagFicheCoursBleuClairIncomp"}, {21, "DiagFicheCoursViolet"}}},
      {"half-board and sites off", 1, 2, {TD::De({40, 33, 37}), {}, {}}, false, false, C::Aucune, C::Aucune,
       {{13, "DiagFicheCoursVert"}}},
      {"half-board and sites on", 1, 2, {TD::De({41, 36, 39}), {}, {}}, true, true, C::Aucune, C::Aucune,
       {{13, "DiagFicheCoursMarronDemiPension"}, {21, "DiagFicheCoursVert"}, {29, "DiagFicheCoursRose"}}},
  };
  for (const Cas& c : cas) {
    const TMarquesPermutation m = MarquesLigneTrouverSolution(c.Liste, c.Causes, c.Periode, c.DemiPension, c.Sites);
    EXPECT_EQ(m.Carres[0], c.CarreA) << c.Nom;
    EXPECT_EQ(m.Carres[1], c.CarreB) << c.Nom;
    EXPECT_EQ(m.Images, c.Images) << c.Nom;
  }
  // Without the card: the count when the sheet holds several courses or for a room that takes
  // several at once.
  EXPECT_EQ(NombreColonneSansCarte(1, 1, false), 0u);
  EXPECT_EQ(NombreColonneSansCarte(1, 1, true), 1u);
  EXPECT_EQ(NombreColonneSansCarte(2, 3, false), 2u);
}

TEST(TraceSolution, LesConflitsDeMatiere) {
  struct {
    std::uint32_t Cause;
    bool Conflit;
  } const cas[] = {{13, false}, {14, true}, {19, true}, {20, false}, {21, true}, {28, true}, {29, false}};
  for (const auto& c : cas) EXPECT_EQ(MatiereEnConflit(TypeDiagnostics::De({c.Cause})), c.Conflit) << c.Cause;
  EXPECT_FALSE(MatiereEnConflit({}));
  struct {
    std::vector<std::uint32_t> Causes;
    bool Conflit;
    const char* Image;
  } const ressources[] = {{{46}, false, ""},
                          {{47}, true, ""},
                          {{48}, true, "VerrouVertPetit"},
                          {{49}, true, "VerrouRougePetit"},
                          {{48, 49}, true, "VerrouRougePetit"},
                          {{50}, false, ""}};
  for (const auto& r : ressources) {
    TypeDiagnostics causes;
    for (std::uint32_t c : r.Causes) causes = causes | TypeDiagnostics::De({c});
    EXPECT_EQ(RessourceEnConflit(causes), r.Conflit) << r.Causes.front();
    EXPECT_EQ(ImageVerrouRessource(causes), r.Image) << r.Causes.front();
  }
}

// The menu's check box is ticked when the base tolerates causes; ticked, the run tolerates the
// optional unavailabilities, else nothing.
TEST(TraceSolution, LePlacementPermisSurLesIndisponibilitesFacultatives) {
  EXPECT_FALSE(PermettrePlacementParDefaut({}));
  EXPECT_TRUE(PermettrePlacementParDefaut(TypeDiagnostics::De({40})));
  EXPECT_EQ(CausesTolereesTrouverSolution(true), TypeDiagnostics::De({29, 30, 31, 32}));
  EXPECT_TRUE(CausesTolereesTrouverSolution(false).EstVide());
}

// ---- The steps on a school ------------------------------------------------------------------

// The program: the refusals shown, the waiting texts, the automatic tasks' state.
struct TProgrammeEssai : IApplicationTrouverSolution {
  std::vector<std::string> Refus, Attentes;
  int Suspensions = 0;
  bool Exclusif = true;
  bool Amenagements = false;
  int ReponseQuestion = 6;
  int Questions = 0, Annulations = 0, Fenetres = 0;
  std::function<void(TPasAPasSolution&)> Fenetre;
  bool LeverApresTravail = false;
  void Patienter(const std::string& cle, const std::function<void()>& travail) override {
    Attentes.push_back(cle);
    travail();
    if (LeverApresTravail) throw std::runtime_error("waiting window");
  }
  void SignalerRefus(const std::string& texte) override { Refus.push_back(texte); }
  bool DemanderModeExclusif(const std::string&) override { return Exclusif; }
  void SuspendreTachesAutomatiques(bool s) override { Suspensions += s ? 1 : -1; }
  bool ExisteAmenagements(const TypeDomaineHebdomadaire&) override { return Amenagements; }
  int Question(const std::string&, const std::string&) override {
    ++Questions;
    return ReponseQuestion;
  }
  void ExecuterFenetre(TPasAPasSolution& p) override {
    ++Fenetres;
    if (Fenetre) Fenetre(p);
  }
  void CreerAnnulationsManquantes() override { ++Annulations; }
};

class PasAPasSolutionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-trouver-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(16, 3, 2, 2, 3);
    d.PourcentQuinzaines = 30;
    ASSERT_EQ(essai::OuvrirEcolePlaceeEssai(contexte, Dossier / "ecole.ZOK", d, ecole, base), "");
  }
  void TearDown() override {
    LibererMoteurBase(contexte, 0);
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
  }
  bool EstPlace(std::uint32_t c) const {
    const std::uint8_t etat = TCours::GetEtat(base, c);
    return etat == EC_Impose || etat == EC_ToujoursPose || etat == EC_Pose;
  }
  // The placed simple courses of that week kind.
  std::vector<std::uint32_t> CoursPlaces(std::uint8_t periode) const {
    std::vector<std::uint32_t> liste;
    for (std::uint32_t c : ecole.Cours)
      if (TCours::GetParente(base, c) == 0 && TCours::GetPeriode(base, c) == periode && EstPlace(c)) liste.push_back(c);
    return liste;
  }
  // Every course record, byte for byte.
  std::vector<std::vector<unsigned char>> Enregistrements() const {
    std::vector<std::vector<unsigned char>> tout;
    for (std::uint32_t c : ecole.Cours) {
      TypeCours a;
      std::vector<unsigned char> octets(sizeof(TypeCours), 0);
      if (TCours::Lire(base, c, a)) std::memcpy(octets.data(), &a, sizeof a);
      tout.push_back(octets);
    }
    return tout;
  }
  // A placed every-week course and its step-0 solutions holding one with and one without
  // courses to move.
  bool CoursAvecDeuxSortesDePlaces(TPasAPasSolution& p, std::size_t& libre, std::size_t& avecGenant) {
    for (std::uint32_t c : CoursPlaces(PS_SemaineAB)) {
      if (!p.Demarrer(c, 1)) continue;
      bool l = false, g = false;
      const TypeSolutionsPasAPas& s = p.SolutionsEtape();
      for (std::size_t i = 0; i < s.size(); ++i) {
        const bool sansGenant = GenantsSolution(s[i], c).empty();
        if (sansGenant && !l) libre = i, l = true;
        if (!sansGenant && !g) avecGenant = i, g = true;
      }
      if (l && g) return true;
    }
    return false;
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitLisibleEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TProgrammeEssai programme;
};

// A place without courses to move completes the solution at once: "Valider" commits the move
// and the window may close.
TEST_F(PasAPasSolutionTest, UnePlaceLibreCompleteLaSolution) {
  TPasAPasSolution p(contexte, 0, programme);
  std::size_t libre = 0, genant = 0;
  ASSERT_TRUE(CoursAvecDeuxSortesDePlaces(p, libre, genant));
  const std::uint32_t cours = p.CoursEtape();
  const TypeSolutionPasAPas s = p.SolutionsEtape()[libre];
  EXPECT_EQ(p.Placer(libre), TIssueEtape::Appliquee);
  EXPECT_EQ(p.Etape, 1);
  EXPECT_TRUE(p.Complete());
  EXPECT_FALSE(p.EtapeSuivante);
  EXPECT_FALSE(p.PeutFermer());
  EXPECT_EQ(p.CoursDeplaces, std::vector<std::uint32_t>{cours});
  EXPECT_EQ(TCours::GetPlace(base, cours), static_cast<std::uint32_t>(s.Place));
  // The step is done: a second "Placer" applies nothing.
  EXPECT_EQ(p.Placer(libre), TIssueEtape::Impossible);
  EXPECT_EQ(p.Valider(), "");
  EXPECT_TRUE(p.PeutFermer());
  EXPECT_EQ(base->GetTransactionCourante(), nullptr);
  EXPECT_EQ(TCours::GetPlace(base, cours), static_cast<std::uint32_t>(s.Place));
  EXPECT_TRUE(programme.Refus.empty());
}

// A place with a course to move: the course enters the trail and waits for its own step;
// "Retour" gives back every course record as before the step, and the trail and sets.
TEST_F(PasAPasSolutionTest, RetourRendChaqueCoursCommeAvantLEtape) {
  TPasAPasSolution p(contexte, 0, programme);
  std::size_t libre = 0, genant = 0;
  ASSERT_TRUE(CoursAvecDeuxSortesDePlaces(p, libre, genant));
  const std::uint32_t cours = p.CoursEtape();
  const std::vector<std::uint32_t> genants = GenantsSolution(p.SolutionsEtape()[genant], cours);
  const auto avant = Enregistrements();
  const std::size_t solutionsAvant = p.SolutionsEtape().size();
  ASSERT_EQ(p.Placer(genant), TIssueEtape::Appliquee);
  EXPECT_EQ(p.Etape, 1);
  EXPECT_FALSE(p.Complete());
  EXPECT_TRUE(p.EtapeSuivante);
  EXPECT_EQ(p.CoursDeposes, genants);
  EXPECT_EQ(p.CoursEtape(), genants.front());
  EXPECT_EQ(p.Trace.Enregistrement(1)->EtapeOrigine, 0);
  EXPECT_FALSE(EstPlace(genants.front()));
  EXPECT_NE(Enregistrements(), avant);
  EXPECT_FALSE(p.PeutFermer());
  // The displaced course's places: the courses moved by the steps stay where they are.
  for (const TypeSolutionPasAPas& s : p.SolutionsEtape())
    for (std::uint32_t c : s.CoursDeplaces) EXPECT_NE(c, cours);

  EXPECT_TRUE(p.Retour());
  EXPECT_EQ(p.Etape, 0);
  EXPECT_EQ(Enregistrements(), avant);
  EXPECT_TRUE(p.CoursDeplaces.empty());
  EXPECT_TRUE(p.CoursDeposes.empty());
  EXPECT_TRUE(p.Trace.Enregistrement(1)->Libre());
  EXPECT_EQ(p.SolutionsEtape().size(), solutionsAvant);
  EXPECT_TRUE(p.PeutFermer());
  EXPECT_EQ(base->GetTransactionCourante(), nullptr);
  EXPECT_EQ(programme.Suspensions, 0);
  EXPECT_FALSE(p.Retour()) << "nothing left to go back to";
  // Refused exclusive mode: no going back.
  ASSERT_EQ(p.Placer(genant), TIssueEtape::Appliquee);
  programme.Exclusif = false;
  EXPECT_FALSE(p.Retour());
  EXPECT_EQ(p.Etape, 1);
}

// A step whose placement is refused is rolled back at once: the courses it took off are back,
// the trail as before, and the refusal is shown; so is a step an exception passes out of.
TEST_F(PasAPasSolutionTest, UneEtapeRefuseeEstAnnuleeEtMontree) {
  TPasAPasSolution p(contexte, 0, programme);
  std::size_t libre = 0, genant = 0;
  ASSERT_TRUE(CoursAvecDeuxSortesDePlaces(p, libre, genant));
  const auto avant = Enregistrements();
  // A place beyond the week: the facade refuses it after the course in the way was taken off.
  p.Trace.Enregistrement(0)->Solutions[genant].Place = 100000;
  EXPECT_EQ(p.Placer(genant), TIssueEtape::Refusee);
  EXPECT_EQ(p.Etape, 0);
  EXPECT_TRUE(p.EtapeSuivante);
  EXPECT_EQ(Enregistrements(), avant);
  EXPECT_TRUE(p.CoursDeposes.empty());
  EXPECT_TRUE(p.CoursDeplaces.empty());
  EXPECT_EQ(p.Trace.NombreLibres(), 3u);
  EXPECT_TRUE(p.PeutFermer());
  ASSERT_EQ(programme.Refus.size(), 1u);
  EXPECT_NE(programme.Refus[0].find(TraduireOuCle("FicTrouvPlacementRefuse")), std::string::npos);
  EXPECT_EQ(base->GetTransactionCourante(), nullptr);
  // An exception passing out of a step that went through: the step rolled back whole.
  programme.LeverApresTravail = true;
  EXPECT_THROW((void)p.Placer(libre), std::runtime_error);
  programme.LeverApresTravail = false;
  EXPECT_EQ(p.Etape, 0);
  EXPECT_EQ(Enregistrements(), avant);
  EXPECT_TRUE(p.PeutFermer());
  EXPECT_EQ(p.Trace.NombreLibres(), 3u);
  EXPECT_EQ(base->GetTransactionCourante(), nullptr);
}

// Two steps: the course asked for displaces a course, which then finds a free place; the
// history lines name the steps made, the courses to move are listed after them, the course
// asked for keeps its always-placed state, and "Valider" commits both steps.
TEST_F(PasAPasSolutionTest, DeuxEtapesValideesEnsemble) {
  TPasAPasSolution p(contexte, 0, programme);
  TEmploiDuTemps& edt = *TEmploiDuTemps::Instance(contexte, 0);
  std::uint32_t cours = 0, gene = 0;
  TypeSolutionPasAPas premiere, seconde;
  for (std::uint32_t c : CoursPlaces(PS_SemaineAB)) {
    ASSERT_EQ(VerrouillerUnCours(edt, c, 2), 0u);
    if (!p.Demarrer(c, 1)) continue;
    const TypeSolutionsPasAPas solutions = p.SolutionsEtape();
    for (std::size_t i = 0; i < solutions.size() && gene == 0; ++i) {
      if (GenantsSolution(solutions[i], c).size() != 1) continue;
      // Before "Placer": line 1 lists the course to move.
      const auto lignes = LignesInformation(contexte, 0, p, i);
      EXPECT_FALSE(lignes[0].Historique);
      EXPECT_EQ(lignes[0].Texte, DescriptionCourteCours(contexte, 0, GenantsSolution(solutions[i], c)[0], true));
      EXPECT_TRUE(lignes[1].Texte.empty());
      ASSERT_EQ(p.Placer(i), TIssueEtape::Appliquee);
      for (const TypeSolutionPasAPas& s : p.SolutionsEtape())
        if (GenantsSolution(s, p.CoursEtape()).empty()) {
          cours = c;
          gene = p.CoursEtape();
          premiere = solutions[i];
          seconde = s;
          break;
        }
      if (gene == 0) ASSERT_TRUE(p.Retour());
    }
    if (gene != 0) break;
  }
  ASSERT_NE(gene, 0u) << "a course whose displaced course finds a free place";
  EXPECT_EQ(TCours::GetEtat(base, cours), EC_ToujoursPose) << "placed again in its always-placed state";
  const auto historique = LignesInformation(contexte, 0, p, std::nullopt);
  EXPECT_TRUE(historique[0].Historique);
  EXPECT_EQ(historique[0].Texte, DescriptionCourteCours(contexte, 0, cours, false));
  EXPECT_TRUE(historique[1].Texte.empty());
  const std::optional<std::size_t> indice = SolutionA(p.SolutionsEtape(), seconde.Place, seconde.Periode);
  ASSERT_TRUE(indice.has_value());
  ASSERT_EQ(p.Placer(*indice), TIssueEtape::Appliquee);
  EXPECT_EQ(p.Etape, 2);
  EXPECT_TRUE(p.Complete());
  EXPECT_EQ(p.NombreEtapesEmpilees(), 2u);
  EXPECT_EQ(p.CoursDeplaces, (std::vector<std::uint32_t>{std::min(cours, gene), std::max(cours, gene)}));
  EXPECT_EQ(TitreGrilleSolution(p), TraduireOuCle("FicTrouvPlacesLibre"));
  const TEtatBoutonsTrouverSolution boutons = EtatBoutonsTrouverSolution(p, false);
  EXPECT_EQ(boutons.CleValider, "FicTrouvValider");
  EXPECT_TRUE(boutons.ValiderActif);
  EXPECT_EQ(boutons.CleAnnuler, "FicTrouvBoutonRetour");
  EXPECT_EQ(LignesInformation(contexte, 0, p, std::nullopt)[1].Texte, DescriptionCourteCours(contexte, 0, gene, false));
  EXPECT_EQ(p.Valider(), "");
  EXPECT_TRUE(p.PeutFermer());
  EXPECT_EQ(base->GetTransactionCourante(), nullptr);
  EXPECT_EQ(TCours::GetPlace(base, cours), static_cast<std::uint32_t>(premiere.Place));
  EXPECT_EQ(TCours::GetPlace(base, gene), static_cast<std::uint32_t>(seconde.Place));
  EXPECT_EQ(p.Trace.Cours(), (std::vector<std::uint32_t>{cours, gene}));
}

// A week-A course is offered left halves only; an every-week course whole cells only.
TEST_F(PasAPasSolutionTest, UnCoursDeSemaineANOffreQueDesMoitiesGauches) {
  const std::vector<std::uint32_t> semaineA = CoursPlaces(PS_SemaineA);
  ASSERT_FALSE(semaineA.empty()) << "the school holds week-A courses";
  const TGrilleSemaine g = GrilleDeBase(base);
  TPasAPasSolution p(contexte, 0, programme);
  bool vu = false;
  for (std::uint32_t c : semaineA) {
    if (!p.Demarrer(c, 1)) continue;
    vu = true;
    int gauches = 0;
    for (std::int32_t place = 0; place < static_cast<std::int32_t>(g.NombreJours * g.PasParJour); ++place) {
      EXPECT_EQ(SolutionA(p.SolutionsEtape(), place, PeriodeDuClic(PS_SemaineA, true)), std::nullopt) << place;
      gauches += SolutionA(p.SolutionsEtape(), place, PeriodeDuClic(PS_SemaineA, false)).has_value() ? 1 : 0;
    }
    EXPECT_GT(gauches, 0);
  }
  EXPECT_TRUE(vu);
  for (std::uint32_t c : CoursPlaces(PS_SemaineAB)) {
    if (!p.Demarrer(c, 1)) continue;
    for (const TypeSolutionPasAPas& s : p.SolutionsEtape()) EXPECT_EQ(s.Periode, PS_SemaineAB);
  }
}

// The search only explores: every course record is as before.
TEST_F(PasAPasSolutionTest, LaRechercheNeChangeRien) {
  const auto avant = Enregistrements();
  TPasAPasSolution p(contexte, 0, programme);
  const std::vector<std::uint32_t> cours = CoursPlaces(PS_SemaineAB);
  for (std::size_t i = 0; i < cours.size() && i < 3; ++i) (void)p.Demarrer(cours[i], 2);
  EXPECT_EQ(Enregistrements(), avant);
  EXPECT_EQ(base->GetTransactionCourante(), nullptr);
}

// The entry: the window runs on the solutions; the tolerated causes are the user's choice
// after the run, and the automatic tasks resume, also when an exception passes; a refused
// question or exclusive mode answers true and searches nothing.
TEST_F(PasAPasSolutionTest, LEntreeRemetLesCausesEtLesTaches) {
  const std::vector<std::uint32_t> cours = CoursPlaces(PS_SemaineAB);
  ASSERT_FALSE(cours.empty());
  TContexteMoteur& moteur = ContexteMoteur(contexte, 0);
  moteur.CausesTolerees = TypeDiagnostics::De({5});
  std::uint32_t ouvert = 0;
  programme.Fenetre = [&](TPasAPasSolution& p) { ouvert = p.CoursEtape(); };
  EXPECT_TRUE(TrouverSolution(contexte, 0, programme, cours.front(), 1, true));
  EXPECT_EQ(ouvert, cours.front());
  EXPECT_EQ(moteur.CausesTolerees, TypeDiagnostics::Intervalle(29, 32));
  EXPECT_EQ(programme.Suspensions, 0);
  EXPECT_EQ(programme.Annulations, 1);

  programme.Fenetre = [](TPasAPasSolution& p) {
    ASSERT_EQ(p.Placer(0), TIssueEtape::Appliquee);
    throw std::runtime_error("window");
  };
  const auto avant = Enregistrements();
  EXPECT_THROW(TrouverSolution(contexte, 0, programme, cours.front(), 1, false), std::runtime_error);
  EXPECT_EQ(moteur.CausesTolerees, TypeDiagnostics{});
  EXPECT_EQ(programme.Suspensions, 0);
  EXPECT_EQ(Enregistrements(), avant) << "the stacked step rolled back";
  EXPECT_EQ(base->GetTransactionCourante(), nullptr);

  programme.Fenetre = nullptr;
  const int fenetres = programme.Fenetres;
  programme.Amenagements = true;
  programme.ReponseQuestion = 7;
  EXPECT_TRUE(TrouverSolution(contexte, 0, programme, cours.front(), 1, true));
  EXPECT_EQ(programme.Questions, 1);
  programme.Amenagements = false;
  programme.Exclusif = false;
  EXPECT_TRUE(TrouverSolution(contexte, 0, programme, cours.front(), 1, true));
  EXPECT_EQ(programme.Fenetres, fenetres);
  EXPECT_EQ(programme.Suspensions, 0);
}

}  // namespace
}  // namespace brevanor
