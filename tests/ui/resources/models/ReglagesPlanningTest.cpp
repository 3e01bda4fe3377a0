// The planning settings on a school built by the product's orders, with a room group inside
// another: the grouping of the chosen resources, the refused teachers, the day settings of a
// base, and the record in the display-preferences stream with its malformed forms.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/Professeurs.h"
#include "model/courses/Ressources.h"
#include "model/orders/OrdresParametres.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "model/timetable/MarquesExtraction.h"
#include "platform/Flux.h"
#include "ui/resources/models/ListeProfesseurs.h"
#include "ui/resources/models/ListesPlanning.h"
#include "ui/resources/models/ReglagesPlanning.h"

namespace brevanor::test {
namespace {

using Octets = std::vector<std::uint8_t>;

// Stands in for the grid service with a chosen number of days, so a base can seem to have none,
// five or seven.
class TGrilleJours : public IParametresGrille {
 public:
  explicit TGrilleJours(std::uint32_t jours) : Jours(jours) {}
  TGrilleSemaine Grille() override {
    TGrilleSemaine g;
    g.NombreJours = Jours;
    return g;
  }
  std::uint32_t Jours;
};

// The settings are built on a school whose rooms are nested two deep: a member room lies in the
// school's group, which itself lies in Englobant. Tests add resources to Reglages and compare its
// rows, or the bytes it writes.
class ReglagesPlanningEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-planning-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "planning.ZOK");
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(4, 1, 3, 2, 5);
    d.GroupesDeSalles = 1;
    d.SallesParGroupe = 2;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    ASSERT_EQ(Ecole.GroupesDeSalles.size(), 1u);
    // A room group holding the first group: the first group's rooms are grouped under it.
    Englobant = Salle("GX", 5);
    TypeRelationSalles r;
    // The record goes whole to the order, so the fields not set here must be zero.
    essai::detail::ecoleOrdresZero(r);
    r.NumeroGroupe = Englobant;
    r.NumeroSalle = Ecole.GroupesDeSalles.front();
    r.Priorite = 1;
    ASSERT_NE(essai::detail::ecoleOrdresCreer(Base, "RELATIONSALLES", "TOrdreCreerRelationSallesSurModele", r, Ecole), 0u)
        << Ecole.Erreur;
    Reglages = std::make_unique<TReglagesPlanning>(Base);
    // Done before any resource is added; the tests that add to settings of their own make the same
    // call first.
    Reglages->CreerRessourcesPlanning();
  }
  void TearDown() override {
    Reglages.reset();
    // The service points to a grid local to a test, so it must not outlive that test. The
    // settings, built on the base, are released before.
    ServicesParametres(Contexte, Base->GetNumero()).Grille = nullptr;
    std::filesystem::remove_all(Dossier);
  }
  // Makes a room through its order and returns its number, 0 when refused. Site and SalleGEP come
  // from the base's initial record; the fields not set here stay zero.
  std::uint32_t Salle(const std::string& nom, std::uint32_t occurences) {
    TypeSalle s;
    essai::detail::ecoleOrdresZero(s);
    const TypeSalle defaut = TAccesSalles::InitialiserArticle(Base);
    s.Site = defaut.Site;
    s.SalleGEP = defaut.SalleGEP;
    s.NombreDOccurences = occurences;
    EcrireTexteCourt(&s.Nom, LongueurNomSalle, nom);
    const std::uint32_t n = essai::detail::ecoleOrdresCreer(Base, "SALLE", "TOrdreCreerSalleSurModele", s, Ecole);
    EXPECT_NE(n, 0u) << Ecole.Erreur;
    return n;
  }
  // Builds an expected row: the resource it is grouped under, then the resource chosen, each with
  // kind, number and rank. A part of a class gives kind 2 with the class, then kind 3 with the
  // part. Ranks are asked of the base, as they depend on its sort order.
  static TypeRessourcePlanning Rangee(TNetBase* base, std::uint8_t genre, std::uint32_t numero, std::uint8_t genreOrigine,
                                      std::uint32_t numeroOrigine) {
    return {genre, numero, RangRessource(base, genre, numero), genreOrigine, numeroOrigine,
            RangRessource(base, genreOrigine, numeroOrigine)};
  }
  // The bytes the current settings write, for checking their size or altering them before a read.
  Octets Ecrit() {
    platform::TFluxMemoire flux;
    EXPECT_TRUE(Reglages->EcrireReglagesPlanning(&flux));
    return flux.Octets();
  }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  std::uint32_t Englobant = 0;
  std::unique_ptr<TReglagesPlanning> Reglages;
};

TEST_F(ReglagesPlanningEssai, AClassPartIsKeptUnderItsClassAndARoomOfANestedGroupUnderTheOutermostGroup) {
  const std::uint32_t partie = Ecole.Parties.front();
  const std::uint32_t classe = TAccesPartiesDeClasse::GetClasse(Base, partie);
  const std::uint32_t membre = Ecole.Salles.front();  // in the first group, itself in GX
  const std::uint32_t simple = Ecole.Salles.back();
  const std::uint32_t professeur = Ecole.Professeurs.front();
  // The root is the outermost group, not the one the room is directly in; the row expected below
  // depends on it.
  ASSERT_EQ(TRelationSalles::GroupeRacineDeSalle(Base, membre), Englobant);
  EXPECT_TRUE(Reglages->AjouterRessourcePlanning(RessourcePlanningSalle, membre));
  EXPECT_TRUE(Reglages->AjouterRessourcePlanning(RessourcePlanningPartie, partie));
  EXPECT_TRUE(Reglages->AjouterRessourcePlanning(RessourcePlanningSalle, simple));
  EXPECT_TRUE(Reglages->AjouterRessourcePlanning(RessourcePlanningProfesseur, professeur));
  EXPECT_FALSE(Reglages->AjouterRessourcePlanning(RessourcePlanningPartie, partie)) << "chosen once";
  // 7 is not a known kind, so even an existing number is refused.
  EXPECT_FALSE(Reglages->AjouterRessourcePlanning(7, professeur));
  // Rows come by kind and then by rank, not in the order they were added: the teacher, added last,
  // is first.
  std::vector<TypeRessourcePlanning> attendu{
      Rangee(Base, 0, professeur, 0, professeur), Rangee(Base, 2, classe, 3, partie),
      Rangee(Base, 4, Englobant, 4, membre), Rangee(Base, 4, simple, 4, simple)};
  // Which of GX and the simple room ranks first is up to the base, so the expected order follows
  // the ranks.
  if (attendu[2].Rang > attendu[3].Rang) std::swap(attendu[2], attendu[3]);
  EXPECT_EQ(Reglages->RessourcesPlanning(), attendu);
  // A row is removed by the resource chosen, the part, and not by the class it is shown under. A
  // second removal finds nothing and answers false.
  EXPECT_TRUE(Reglages->RetirerRessourcePlanning(RessourcePlanningPartie, partie));
  EXPECT_FALSE(Reglages->RetirerRessourcePlanning(RessourcePlanningPartie, partie));
  EXPECT_EQ(Reglages->RessourcesPlanning().size(), 3u);
}

TEST_F(ReglagesPlanningEssai, ATeacherWhoMayTakeTwoCoursesAtOnceIsRefused) {
  const std::uint32_t nonDesigne = TAccesProfesseurs::NumeroNonDesigne(Base);
  // Makes sure the refusal below is due to the number of simultaneous courses, which must be at
  // least 2 for this teacher.
  ASSERT_GE(NombreSimultaneRessource(Base, RessourcePlanningProfesseur, nonDesigne), 2u);
  EXPECT_FALSE(Reglages->AjouterRessourcePlanning(RessourcePlanningProfesseur, nonDesigne));
  // Nothing was added, so there is nothing to remove either.
  EXPECT_FALSE(Reglages->RetirerRessourcePlanning(RessourcePlanningProfesseur, nonDesigne));
  EXPECT_TRUE(Reglages->RessourcesPlanning().empty());
}

TEST_F(ReglagesPlanningEssai, ABaseOfNoDayGetsDaysZeroToFiveAndSixVisible) {
  // The three numbers are the first day, the last day and the count visible. Five days give 0, 4
  // and 5; a base of none is treated like one of six.
  struct Cas {
    std::uint32_t jours;
    TJoursPlanning attendu;
  } cas[] = {{0, {0, 5, 6}}, {5, {0, 4, 5}}, {7, {0, 6, 7}}};
  for (const Cas& c : cas) {
    TGrilleJours grille(c.jours);
    ServicesParametres(Contexte, Base->GetNumero()).Grille = &grille;
    // Values other than the defaults, so the 0 and 7 expected below prove that the reset wrote
    // them.
    Reglages->JourChoisiPlanning = 3;
    Reglages->OptionsSallesPlanning = 1;
    Reglages->InitialiserReglagesPlanning();
    Reglages->InitialiserReglagesPlanning2();
    EXPECT_EQ(Reglages->Jours, c.attendu) << c.jours;
    EXPECT_EQ(Reglages->Jours2, c.attendu) << c.jours;
    EXPECT_EQ(Reglages->JourChoisiPlanning, 0);
    EXPECT_EQ(Reglages->OptionsSallesPlanning, 7);
    // The grid dies at the end of this turn, so the service must let go of it here.
    ServicesParametres(Contexte, Base->GetNumero()).Grille = nullptr;
  }
}

TEST_F(ReglagesPlanningEssai, SettingsSavedWithAResourceDeletedSinceReadBackWithoutIt) {
  const std::uint32_t partie = Ecole.Parties.front();
  const std::uint32_t professeur = Ecole.Professeurs.front();
  // This room exists only to be deleted between the writing and the reading.
  const std::uint32_t passagere = Salle("Passage", 1);
  ASSERT_TRUE(Reglages->AjouterRessourcePlanning(RessourcePlanningSalle, passagere));
  ASSERT_TRUE(Reglages->AjouterRessourcePlanning(RessourcePlanningPartie, partie));
  ASSERT_TRUE(Reglages->AjouterRessourcePlanning(RessourcePlanningProfesseur, professeur));
  Reglages->Jours = {1, 4, 2};
  Reglages->OptionsSallesPlanning = 5;
  const Octets octets = Ecrit();
  // Four blocks of a 4-byte length and a 4-byte value, one block per row with a length and six
  // 4-byte values, then the options as a length and one byte: 32 + 84 + 5 = 121.
  ASSERT_EQ(octets.size(), 4u * 8 + 3u * 28 + 5u);
  // The deletion takes no room number: it works on the table's current record, so the cursor is
  // placed first.
  ASSERT_TRUE(TAccesSalles::Table(Base)->AllerA(passagere));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(SupprimerSalle(Base, false, &r)) << essai::detail::ecoleOrdresTexte(r);

  // Fresh settings, read without a call to CreerRessourcesPlanning.
  TReglagesPlanning relus(Base);
  platform::TFluxMemoire flux(octets);
  ASSERT_TRUE(relus.LireReglagesPlanning(&flux));
  EXPECT_EQ(relus.Jours, (TJoursPlanning{1, 4, 2}));
  EXPECT_EQ(relus.OptionsSallesPlanning, 5);
  const std::uint32_t classe = TAccesPartiesDeClasse::GetClasse(Base, partie);
  EXPECT_EQ(relus.RessourcesPlanning(), (std::vector<TypeRessourcePlanning>{Rangee(Base, 0, professeur, 0, professeur),
                                                                            Rangee(Base, 2, classe, 3, partie)}));
  // Without a stream, reading and writing both answer true.
  EXPECT_TRUE(relus.LireReglagesPlanning(nullptr));
  EXPECT_TRUE(relus.EcrireReglagesPlanning(nullptr));
}

// Every malformed record answers false and leaves the settings and the chosen resources as
// they were; a row of an unknown kind or ident is left out of a sound record.
TEST_F(ReglagesPlanningEssai, AMalformedRecordKeepsTheSettingsAndABadRowIsLeftOut) {
  const std::uint32_t professeur = Ecole.Professeurs.front();
  ASSERT_TRUE(Reglages->AjouterRessourcePlanning(RessourcePlanningProfesseur, professeur));
  Reglages->Jours = {0, 4, 5};
  const Octets sain = Ecrit();  // 4 blocks, 1 row, options
  // Overwrites the value of one of the four leading blocks, past its 4-byte length: block 0 is the
  // first day, 1 the last, 2 the count visible and 3 the number of rows.
  const auto entier = [](Octets& o, std::size_t bloc, std::uint32_t v) { std::memcpy(&o[bloc * 8 + 4], &v, 4); };
  const auto lire = [&](const Octets& o) {
    TReglagesPlanning r(Base);
    r.CreerRessourcesPlanning();
    // Days and teacher both differ from those of the record, so a read that fails halfway but has
    // already changed something is noticed.
    r.Jours = {2, 3, 1};
    EXPECT_TRUE(r.AjouterRessourcePlanning(RessourcePlanningProfesseur, Ecole.Professeurs.back()));
    const auto avant = r.RessourcesPlanning();
    platform::TFluxMemoire flux(o);
    const bool lu = r.LireReglagesPlanning(&flux);
    if (!lu) {
      EXPECT_EQ(r.Jours, (TJoursPlanning{2, 3, 1}));
      EXPECT_EQ(r.RessourcesPlanning(), avant);
      // The options were never set here, so 7 is their initial value.
      EXPECT_EQ(r.OptionsSallesPlanning, 7);
    }
    return std::pair{lu, r.RessourcesPlanning().size()};
  };
  struct Cas {
    const char* nom;
    std::function<void(Octets&)> changer;
    bool lu;
    // Compared only when the read succeeds. A sound record replaces the earlier choice: with its
    // single row left out, 0 rows remain, and the teacher added before the read is gone too.
    std::size_t lignes;
  } cas[] = {
      {"sound", [](Octets&) {}, true, 1},
      {"a day of 7", [&](Octets& o) { entier(o, 1, 7); }, false, 0},
      {"a negative day", [&](Octets& o) { entier(o, 0, 0xFFFFFFFFu); }, false, 0},
      {"the first day after the last", [&](Octets& o) { entier(o, 0, 5); }, false, 0},
      {"no day visible", [&](Octets& o) { entier(o, 2, 0); }, false, 0},
      {"eight days visible", [&](Octets& o) { entier(o, 2, 8); }, false, 0},
      {"more rows than bytes", [&](Octets& o) { entier(o, 3, 0x7FFFFFFFu); }, false, 0},
      {"a row block of 23 bytes", [](Octets& o) { o[32] = 23; }, false, 0},
      {"the options missing", [](Octets& o) { o.resize(o.size() - 5); }, false, 0},
      {"the stream cut in a row", [](Octets& o) { o.resize(40); }, false, 0},
      {"a row of kind 9", [](Octets& o) { o[36 + 12] = 9; }, true, 0},
      {"a row of an unknown ident", [](Octets& o) { std::memset(&o[36 + 16], 0xEE, 4); }, true, 0},
  };
  for (const Cas& c : cas) {
    // Each case alters its own copy. The row's length is at byte 32 and its values start at 36, so
    // 36 + 12 is the kind of the resource chosen and 36 + 16 its number.
    Octets o = sain;
    c.changer(o);
    const auto [lu, lignes] = lire(o);
    EXPECT_EQ(lu, c.lu) << c.nom;
    if (lu) {
      EXPECT_EQ(lignes, c.lignes) << c.nom;
    }
  }
}

// The teachers' copy is taken from the shared teacher list and keeps its rows when the list
// changes; the rooms' copy is a fill of the extracted rooms by the room options (the group
// rows, the outer group's member group among them, only with option 1); another genre has no
// copy.
class TSourcesPlanning : public ISourcesListesPlanning {
 public:
  // The genre is asked again at each call, so a test switches copies by changing the field.
  std::uint8_t GenreAffichageCourant() override { return Genre; }
  std::uint8_t Genre = AffichagePlanningProfesseurs;
};

TEST_F(ReglagesPlanningEssai, ThePlanningCopiesAreTakenFromTheCurrentLists) {
  TSourcesPlanning sources;
  TListesPlanning listes(Base, sources, *Reglages);
  TListeProfesseursCourante professeurs(Base);
  professeurs.Contenu.Remplir(ColonneTriNomProfesseurs, SourceTous);
  const std::uint32_t n = professeurs.Contenu.NombreLignes();
  ASSERT_EQ(n, Ecole.Professeurs.size());
  listes.CopierListePourPlanning();
  // Emptying the shared list after the copy shows that the rows were copied, not referred to.
  professeurs.Contenu.Vider();
  EXPECT_EQ(listes.NombreLignesCopiePlanning(), n);
  std::uint32_t numero = 0;
  // Preset to a kind that doesn't exist, so the teacher's kind must have been written by the call.
  std::uint8_t genre = 9;
  ASSERT_TRUE(listes.RessourceCopiePlanning(1, numero, genre));
  EXPECT_EQ(genre, RessourcePlanningProfesseur);
  EXPECT_NE(std::find(Ecole.Professeurs.begin(), Ecole.Professeurs.end(), numero), Ecole.Professeurs.end());
  // The current list is now empty, so position 1 exists in the copy alone.
  EXPECT_FALSE(listes.RessourceListeCourante(1, numero, genre));
  EXPECT_FALSE(listes.RessourceCopiePlanning(n + 1, numero, genre));
  // Positions run from 1 to n; a failed call sets the number to 0 rather than leaving the last one
  // found.
  EXPECT_EQ(numero, 0u);

  sources.Genre = AffichagePlanningSalles;
  // Clears the marks of all rooms first, so the copy can only come from the two marked next.
  SetExtraitTousGenre(Base, 4, false);
  const std::uint32_t simple = Ecole.Salles.back();
  SetExtraitSalle(Base, simple, true);
  SetExtraitSalle(Base, Englobant, true);
  // With the simple rooms alone, GX is left out though it is extracted. With the groups as well,
  // GX brings in the group it holds, which was not marked itself.
  struct Cas {
    std::uint8_t options;
    std::vector<std::uint32_t> salles;
  } cas[] = {{SallesPlanningSimples, {simple}}, {SallesPlanningGroupes | SallesPlanningSimples, {Englobant, Ecole.GroupesDeSalles.front(), simple}}};
  for (const Cas& c : cas) {
    // Must be set before the copy, which is filled according to these options.
    Reglages->OptionsSallesPlanning = c.options;
    listes.CopierListePourPlanning();
    std::vector<std::uint32_t> salles;
    // The first position past the end answers false and stops the loop.
    for (std::uint32_t p = 1; listes.RessourceCopiePlanning(p, numero, genre); ++p) {
      EXPECT_EQ(genre, RessourcePlanningSalle);
      salles.push_back(numero);
    }
    // Both sides are sorted because only the set of rooms matters here, not the order of the rows.
    std::sort(salles.begin(), salles.end());
    std::vector<std::uint32_t> attendu = c.salles;
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(salles, attendu) << int(c.options);
  }
  // The planning's option bits are translated into those of the room list: all three set, 7, give
  // 216.
  EXPECT_EQ(TListesPlanning::OptionsSallesCopie(7), 8 + 64 + 16 + 128);
  sources.Genre = 7;
  // The rooms' copy is still filled, but a genre without a copy must report no rows rather than
  // those of the last one.
  EXPECT_EQ(listes.NombreLignesCopiePlanning(), 0u);
  EXPECT_FALSE(listes.RessourceCopiePlanning(1, numero, genre));
}

}  // namespace
}  // namespace brevanor::test
