// The class calendar change: the analysis's closures on a described set of classes (groups,
// links, forecast alignments, classes whose courses do not fit), the questions and refusals
// through the identity translation, and the commands on a school built by the product's orders:
// the one calendar order of a class with its carried classes, the alignment removals rolled back
// with a refused order, the selection with an impossible class, the confirmations switched off,
// the read-only base and the week selection of the period chooser.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresClasse.h"
#include "netbase/FichierReseau.h"
#include "ui/resources/models/CalendrierClasses.h"
#include "ui/resources/models/ListeClasses.h"
#include "ui/resources/models/ModificationsListes.h"
#include "ui/resources/models/ReglagesListes.h"

namespace brevanor::test {
namespace {

using Numeros = std::vector<std::uint32_t>;

// Hands each key back unchanged, so the expected titles and texts below are the keys themselves
// with names and punctuation inserted, and do not depend on a language file.
const TTraductionAction calIdentite = [](std::string_view cle) { return std::string(cle); };

// Classes described by maps; every read is counted so that the closures' single visits show.
class TFausseSource : public ISourceCalendrierClasses {
 public:
  // A class without an entry is in calendar 1, which differs from the default target 2 of
  // calAnalyser, so an undescribed class counts as needing the change. Testing with count avoids
  // inserting an entry on a read.
  std::uint32_t CalendrierDeClasse(std::uint32_t c) override { return Calendriers.count(c) ? Calendriers[c] : 1; }
  std::string NomClasse(std::uint32_t c) override { return Noms.count(c) ? Noms[c] : "C" + std::to_string(c); }
  // The calendar argument is ignored: a class put in Incompatibles fits no calendar at all,
  // whichever one is asked for. The call is counted before the answer, so refusals count too.
  bool Incompatible(std::uint32_t c, std::uint32_t) override {
    ++Tests[c];
    return Incompatibles.count(c) != 0;
  }
  bool PerteDisponibilites(std::uint32_t c, std::uint32_t) override { return Pertes.count(c) != 0; }
  // The operator[] of the map creates an empty list for an unknown class, which reads as "no
  // group". The three getters below rely on the same behaviour.
  Numeros GroupesDeClasse(std::uint32_t c) override { return Groupes[c]; }
  Numeros ClassesDeGroupe(std::uint32_t g) override { return ClassesGroupe[g]; }
  // Links go one way only: Liees[4] = {5} leads from 4 to 5, while 5 has no link back unless the
  // test writes it.
  Numeros ClassesLiees(std::uint32_t c) override { return Liees[c]; }
  Numeros ClassesAlignees(std::uint32_t c) override { return Alignees[c]; }
  // A group made of the classes.
  void Groupe(std::uint32_t g, const Numeros& classes) {
    // The class list of the group is replaced but the group is appended to each class, so call
    // this once per group number. A second call would leave the two maps out of step.
    ClassesGroupe[g] = classes;
    for (const std::uint32_t c : classes) Groupes[c].push_back(g);
  }
  // Records the alignment on both sides, so either class can be the starting point of an analysis.
  void Aligner(std::uint32_t a, std::uint32_t b) {
    Alignees[a].push_back(b);
    Alignees[b].push_back(a);
  }
  std::map<std::uint32_t, std::uint32_t> Calendriers;
  std::map<std::uint32_t, std::string> Noms;
  std::set<std::uint32_t> Incompatibles, Pertes;
  std::map<std::uint32_t, Numeros> Groupes, ClassesGroupe, Liees, Alignees;
  // Counts add up over successive analyses and are not reset, so a check for single visits has to
  // come before a second analysis on the same source.
  std::map<std::uint32_t, int> Tests;
};

// Starts from a fresh result each time, so nothing from an earlier analysis can leak into the next
// expectation. Note the order of the product call: calendar first, then class.
TypeAnalyseCalendrier calAnalyser(TFausseSource& s, std::uint32_t classe, std::uint32_t calendrier = 2) {
  TypeAnalyseCalendrier a;
  AnalyserChangementCalendrier(s, calendrier, classe, a);
  return a;
}
// The returned function keeps a reference to the source and reads names when it is called, so the
// source must outlive it.
TNomClasseCalendrier calNoms(TFausseSource& s) {
  return [&s](std::uint32_t c) { return s.NomClasse(c); };
}

TEST(AnalyseCalendrierClasses, Fermetures) {
  // 1 shares group 10 with 2 and 3; 3 shares group 11 with 4; 5 is linked to 4; 6 stands alone.
  TFausseSource s;
  s.Groupe(10, {1, 2, 3});
  s.Groupe(11, {3, 4});
  s.Liees[4] = {5};
  // The closure is followed step by step: group 10 gives 2 and 3, then 3 gives 4 through group 11,
  // then 4 gives 5 through its link. The starting class 1 is not listed among the carried ones.
  TypeAnalyseCalendrier a = calAnalyser(s, 1);
  EXPECT_TRUE(a.Possible);
  EXPECT_EQ(a.Entrainees, (Numeros{2, 3, 4, 5}));
  EXPECT_TRUE(a.Bloquantes.empty());
  // Class 3 can be reached through both groups, yet is tested once. Only classes that were tested
  // have an entry here, so this shows the absence of repeats and not that each class was visited.
  for (const auto& [classe, n] : s.Tests) EXPECT_EQ(n, 1) << "classe " << classe;

  // A carried class that does not fit blocks; the availability loss is then cleared.
  s.Incompatibles = {4};
  // The loss is put on class 1 itself, so without the block it would be reported. This makes the
  // false expected below meaningful.
  s.Pertes = {1};
  a = calAnalyser(s, 1);
  EXPECT_FALSE(a.Possible);
  EXPECT_EQ(a.Bloquantes, Numeros{4});
  EXPECT_FALSE(a.PerteDisponibilites);

  // Nothing is done when the class already has the calendar.
  s.Calendriers[1] = 2;
  // Class 4 is still incompatible here, so a positive answer with no carried class shows that the
  // analysis stops before it explores the groups.
  a = calAnalyser(s, 1);
  EXPECT_TRUE(a.Possible);
  EXPECT_TRUE(a.Entrainees.empty());
}

TEST(AnalyseCalendrierClasses, AlignementsEtendusEtDetaches) {
  // 1 is aligned with 2 (which shares a group with 3) and with 4, whose courses do not fit;
  // 7 is aligned with 8, which shares a group with 9 whose courses do not fit.
  TFausseSource s;
  s.Aligner(1, 2);
  s.Aligner(1, 4);
  s.Groupe(10, {2, 3});
  s.Incompatibles = {4};
  s.Pertes = {3};
  // Unlike a class carried by a group, an aligned class that does not fit does not block: 4 moves
  // to the detached list. Class 2 fits and brings 3 with it through group 10, so both are listed
  // as aligned.
  TypeAnalyseCalendrier a = calAnalyser(s, 1);
  EXPECT_TRUE(a.Possible);
  EXPECT_TRUE(a.Entrainees.empty());
  EXPECT_EQ(a.Alignees, (Numeros{2, 3}));
  EXPECT_EQ(a.Detachees, Numeros{4});
  EXPECT_TRUE(a.PerteDisponibilites);  // by an aligned class

  s.Aligner(7, 8);
  s.Groupe(11, {8, 9});
  s.Incompatibles.insert(9);
  // Here 8 fits by itself and fails only through 9. It therefore appears in both lists, whereas 4
  // above, which fails by its own courses, was only in the detached one.
  a = calAnalyser(s, 7);
  EXPECT_TRUE(a.Possible);
  EXPECT_EQ(a.Alignees, Numeros{8});  // the detached class stays aligned, its closure dropped
  EXPECT_EQ(a.Detachees, Numeros{8});
}

// The question of one class: title, text, ask flag and kind.
TEST(QuestionsCalendrierClasses, UneClasse) {
  // One row per analysis result. Avis marks a refusal that is only shown, Demander a question
  // awaiting an answer; with both false there is nothing to pose.
  struct Cas {
    const char* Nom;
    TypeAnalyseCalendrier Analyse;
    std::string Titre, Texte;
    bool Demander, Avis;
  };
  TFausseSource s;
  TypeAnalyseCalendrier impossible;
  // Not possible with no blocking class means that the courses of the class itself do not fit. The
  // two copies below are taken after this line so that they inherit the refusal.
  impossible.Possible = false;
  TypeAnalyseCalendrier uneBloquante = impossible, deuxBloquantes = impossible;
  uneBloquante.Bloquantes = {2};
  deuxBloquantes.Bloquantes = {2, 3};
  TypeAnalyseCalendrier deux, une, perte;
  // Carried and aligned classes are kept apart in the analysis but joined in one list in the text:
  // {2} and {3} give "C2, C3" and the plural key.
  deux.Entrainees = {2};
  deux.Alignees = {3};
  deux.PerteDisponibilites = true;
  une.Alignees = {3};
  perte.PerteDisponibilites = true;
  const std::string T = "WinRessoModificationCalendrierImpossible";
  const std::vector<Cas> cas{
      {"propres cours", impossible, T, "WinRessoModificationCalendrierCoursClasseIncompatibles", false, true},
      {"une bloquante", uneBloquante, T,
       "WinRessoModificationCalendrierEntraineModifClasse C2\r\nWinRessoModificationCalendrierMaisCoursClasseIncompatibles",
       false, true},
      {"deux bloquantes", deuxBloquantes, T,
       "WinRessoModificationCalendrierEntraineModifClasses C2, C3.\r\n"
       "WinRessoModificationCalendrierMaisCoursClassesIncompatibles",
       false, true},
      {"entrainee et alignee", deux, "",
       "WinRessoModificationCalendriernécessiteModifClasses C2, C3.\r\n"
       "WinRessoModificationCalendrierSuppressionDisponibilite\r\nWinRessoModificationCalendrierConfirmezVous",
       true, false},
      {"une alignee", une, "",
       "WinRessoModificationCalendriernécessiteModifClasse C3.\r\nWinRessoModificationCalendrierConfirmezVous", true,
       false},
      {"perte seule", perte, "",
       "WinRessoModificationCalendrierSuppressionDisponibiliteClasse\r\n"
       "WinRessoModificationCalendrierConfirmationModification",
       true, false},
      {"rien", TypeAnalyseCalendrier{}, "", "", false, false},
  };
  for (const Cas& c : cas) {
    const TQuestionAction q = QuestionChangementCalendrierClasse(c.Analyse, calNoms(s), calIdentite);
    EXPECT_EQ(q.Titre, c.Titre) << c.Nom;
    EXPECT_EQ(q.Texte, c.Texte) << c.Nom;
    EXPECT_EQ(q.Demander, c.Demander) << c.Nom;
    EXPECT_EQ(q.Avis, c.Avis) << c.Nom;
    // A refusal also carries Toujours, which goes with its being shown when confirmations are
    // switched off. Confirmation questions do not carry it.
    EXPECT_EQ(q.Toujours, c.Avis) << c.Nom;
    // The kind follows from the two flags: 3 for a refusal, 1 for a question, 0 when there is
    // nothing to say.
    EXPECT_EQ(q.Genre, c.Avis ? 3 : c.Demander ? 1 : 0) << c.Nom;
  }
}

TEST(QuestionsCalendrierClasses, Selection) {
  // The braces of S read in order: selected classes, those refused by their own courses, those
  // refused through another class, the other classes concerned, and whether availabilities are
  // lost.
  struct Cas {
    const char* Nom;
    TChangementCalendrierSelection S;
    std::string Texte;
    bool Avis, Demander;
  };
  TFausseSource s;
  // Refused classes are weighed against the selection. With {1, 2, 3} and only 2 refused, the text
  // says (1/3) and asks about the rest; with {1, 2} and both refused, it is a notice. Other
  // classes that are already selected are not named: {5, 1} with 1 selected gives "C5" alone, and
  // {1} alone raises no question.
  const std::vector<Cas> cas{
      {"toutes par leurs cours", {{1, 2}, {1, 2}, {}, {}, false}, "WinRessoModificationCoursClassesIncompatibles", true,
       false},
      {"une par ses cours", {{1}, {1}, {}, {}, false}, "WinRessoModificationCoursClasseIncompatible", true, false},
      {"une par une entrainee", {{1}, {}, {1}, {5}, false},
       "WinRessoModificationClasseNecessiteModifClasse C5.\r\nWinRessoModificationMaisCoursClasseIncompatible", true,
       false},
      {"deux par une entrainee", {{1, 2}, {}, {1, 2}, {5, 1}, false},
       "WinRessoModificationClassesNecessiteModifClasse C5.\r\nWinRessoModificationMaisCoursClasseIncompatible", true,
       false},
      {"une par deux entrainees", {{1}, {}, {1}, {5, 6}, false},
       "WinRessoModificationClassesNecessiteModifClasses C5, C6.\r\nWinRessoModificationMaisCoursClassesIncompatibles",
       true, false},
      {"mélange sans autres", {{1, 2}, {1}, {2}, {}, false},
       "WinRessoModificationCalendrierCoursCertainesClassesIncompatibles : C1", true, false},
      {"mélange avec une autre", {{1, 2}, {1}, {2}, {5}, false},
       "WinRessoModificationCalendrierCoursCertainesClassesIncompatibles\r\n"
       "WinRessoModificationAutresClassesNecessiteModifClasse C5.\r\nWinRessoModificationMaisCoursClasseIncompatible",
       true, false},
      {"une sur trois", {{1, 2, 3}, {2}, {}, {}, false},
       "WinRessoModificationDesClassesNePeuventPasEtreModifiees(1/3).\r\n"
       "WinRessoModificationCalendrierConfirmationAutresClasses",
       false, true},
      {"une sur deux avec autres et perte", {{1, 2}, {}, {2}, {5, 6}, true},
       "WinRessoModificationDesClassesNePeuventPasEtreModifiees(1/2).\r\n"
       "WinRessoModificationAutresClassesNecessiteModifClasses C5, C6.\r\n"
       "WinRessoModificationCalendrierSuppressionDisponibilite\r\nWinRessoModificationCalendrierConfirmationModifications",
       false, true},
      {"possibles sans autres", {{1, 2}, {}, {}, {1}, false}, "", false, false},
      {"possibles avec perte", {{1, 2}, {}, {}, {}, true},
       "WinRessoModificationCalendrierSuppressionDisponibiliteSelection\r\n"
       "WinRessoModificationCalendrierConfirmationModifications",
       false, true},
      {"une avec deux autres", {{1}, {}, {}, {5, 6}, false},
       "\r\nWinRessoModificationClasseNecessiteModifClasses C5, C6.\r\n"
       "WinRessoModificationCalendrierConfirmationModifications",
       false, true},
      {"deux avec une autre", {{1, 2}, {}, {}, {5}, false},
       "\r\nWinRessoModificationClassesNecessiteModifClasse C5.\r\nWinRessoModificationCalendrierConfirmationModifications",
       false, true},
  };
  for (const Cas& c : cas) {
    const TQuestionAction q = QuestionChangementCalendrierClasses(c.S, calNoms(s), calIdentite);
    EXPECT_EQ(q.Texte, c.Texte) << c.Nom;
    EXPECT_EQ(q.Avis, c.Avis) << c.Nom;
    EXPECT_EQ(q.Demander, c.Demander) << c.Nom;
    // Only refusals have a title here; questions, and the empty result, leave it blank.
    EXPECT_EQ(q.Titre, c.Avis ? "WinRessoModificationCalendrierImpossible" : "") << c.Nom;
  }
  // The calendar and class names are set between two translated pieces, so the expected title also
  // fixes the spaces and the final mark.
  const TQuestionAction r = RefusCalendrierSemainesSelectionnees("Semestre", "6A", calIdentite);
  EXPECT_EQ(r.Titre, "WinAffClasseAffectationDuCalendrier Semestre WinAffClasseImpossiblePourLaClasse 6A !");
  EXPECT_EQ(r.Texte, "WinAffClassePourChangerLesClassesDeCalendrier");
  EXPECT_TRUE(r.Avis && r.Toujours);
}

// ---- On a school built by the product's orders

class TFauxServicesCalendrier : public IServicesModificationsListes, public IServicesCalendrierClasses {
 public:
  // Answers only for the class list; another kind of list gets an empty selection.
  Numeros ElementsSelectionnes(std::uint8_t g) override { return g == genreaffichage::Classes ? Selection : Numeros{}; }
  bool RessourceDeLigne(std::uint8_t, std::uint32_t e, std::uint32_t& n, std::uint8_t& g, std::uint32_t& n2,
                        std::uint8_t& g2) override {
    // The first pair always names the class, with 2. The second names the part, with 3, when the
    // element holds one, and otherwise repeats the class. This is how a part row can be told from
    // a class row.
    n = ClasseDElement(e);
    g = 2;
    n2 = PartieDElement(e) != 0 ? PartieDElement(e) : n;
    g2 = PartieDElement(e) != 0 ? 3 : 2;
    return true;
  }
  std::int32_t ChoisirDansListe(const TChoixListe& choix) override {
    // Keeps the whole request, so that a test can inspect its columns and legend after the
    // dialogue has been answered.
    Choix.push_back(choix);
    return Ligne;
  }
  void ActualiserListe(std::uint8_t option) override { Actualisations.push_back(option); }
  // Records notices and questions alike and gives the same prepared answer to each, so the order
  // and number of entries show what the user would have seen.
  bool Poser(const TQuestionAction& q) override {
    Posees.push_back(q);
    return Oui;
  }
  bool SelectionSemainesActive() override { return Semaines; }
  Numeros Selection;
  std::int32_t Ligne = 2;
  bool Oui = true, Semaines = false;
  std::vector<TChoixListe> Choix;
  std::vector<TQuestionAction> Posees;
  std::vector<std::uint8_t> Actualisations;
};

// The forecast alignments: the removals asked; each one writes the class's information text
// through an order, so that a rollback shows on the base.
class TFauxAlignements : public IAlignementsPrevisionnels {
 public:
  // Always empty: the alignments used by the analyses come from TFausseSource, and this class
  // serves only for finding and removing services.
  Numeros ClassesAlignees(std::uint32_t) override { return {}; }
  // Packs both classes in one number that can be checked later: classes 1 and 4 give 104, and 104
  // / 100 gives back 1. This holds while the second class is below 100.
  Numeros ServicesAlignesAvec(std::uint32_t classe, std::uint32_t autre) override { return {classe * 100 + autre}; }
  bool SupprimerAlignements(const Numeros& services) override {
    // This list lives in memory and is untouched by a rollback, so it proves that the removal was
    // attempted even when the base shows no trace of it.
    Supprimes.insert(Supprimes.end(), services.begin(), services.end());
    // The class is recovered from the first service, so the list must not be empty. All the
    // services of one request are expected to concern that same class.
    auto tableau = CreerPossede<TArrayOfNumero>();
    (void)tableau->Ajouter(services[0] / 100);
    return ModifierInfosTableauClasses(TAccesClasses::Table(Base), *tableau, "alignement retire");
  }
  TNetBase* Base = nullptr;
  Numeros Supprimes;
};

class CalendrierClassesEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test name keep the folders of tests running at the same time
    // apart.
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-calendriers-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "calendriers.ZOK");
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(4, 1, 2, 5, 2);
    // One group is requested so that SourceDeLaBase has a real group to read; the other tests
    // describe their groups in the false source.
    d.Groupes = 1;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    ASSERT_EQ(Ecole.Classes.size(), 5u);
    // Two calendars, every class in the first one.
    ASSERT_TRUE(CreerCalendrier(Base, "Annee", 0, 1));
    ASSERT_TRUE(CreerCalendrier(Base, "Semestre", 1, 2));
    // The numbers are looked up by rank instead of being assumed, since the orders take numbers
    // while the cell toggles between ranks.
    Cal1 = TCalendrier::NumeroDeRang(Base, 1);
    Cal2 = TCalendrier::NumeroDeRang(Base, 2);
    ASSERT_NE(Cal1, Cal2);
    auto tableau = CreerPossede<TArrayOfNumero>();
    for (const std::uint32_t c : Ecole.Classes) (void)tableau->Ajouter(c);
    ASSERT_TRUE(ModifierCalendrierTableauClasses(TAccesClasses::Table(Base), *tableau, Cal1));
    // Copies the starting state of the base into the false source. Later orders change only the
    // base, so a test that goes on after a change has to update Source itself.
    for (const std::uint32_t c : Ecole.Classes) {
      Source.Calendriers[c] = Calendrier(c);
      Source.Noms[c] = TAccesClasses::GetNom(Base, c);
    }
    ASSERT_EQ(Calendrier(C(0)), Cal1);
    // The contexts hold plain pointers to members of the fixture. L and K share one Services
    // object, so dialogues from either path land in the same records.
    Alignements.Base = Base;
    L.Base = Base;
    L.Reglages = &Reglages;
    L.Services = &Services;
    L.Traduction = calIdentite;
    K.Listes = &L;
    K.Source = &Source;
    K.Alignements = &Alignements;
    K.Services = &Services;
  }
  void TearDown() override { std::filesystem::remove_all(Dossier); }

  std::uint32_t C(std::size_t i) const { return Ecole.Classes[i]; }
  // Reads the base, not the false source, and so shows what the orders really wrote. EXPECT is
  // used because ASSERT cannot return from a function that gives a value.
  std::uint32_t Calendrier(std::uint32_t c) const {
    TypeClasse a;
    EXPECT_TRUE(TAccesClasses::LireArticle(Base, c, a));
    return a.Calendrier;
  }
  // Follows the order of Ecole.Classes, so position i of an expected list is the class C(i).
  Numeros Calendriers() const {
    Numeros r;
    for (const std::uint32_t c : Ecole.Classes) r.push_back(Calendrier(c));
    return r;
  }
  std::string Infos(std::uint32_t c) const {
    TypeClasse a;
    EXPECT_TRUE(TAccesClasses::LireArticle(Base, c, a));
    // The text is stored with its length, which is passed on instead of relying on a terminator.
    return std::string(a.Infos.Caracteres, a.Infos.Longueur);
  }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  std::uint32_t Cal1 = 0, Cal2 = 0;
  TReglagesListes Reglages;
  TFausseSource Source;
  TFauxAlignements Alignements;
  TFauxServicesCalendrier Services;
  TContexteModificationsListes L;
  TContexteCalendrierClasses K;
};

TEST_F(CalendrierClassesEssai, SourceDeLaBase) {
  // The only test here that uses the source reading the base; it checks that groups and classes
  // refer to each other in both directions.
  TSourceCalendrierClassesBase s(Base, nullptr, nullptr);
  ASSERT_EQ(Ecole.Groupes.size(), 1u);
  const std::uint32_t g = Ecole.Groupes[0];
  const Numeros classes = s.ClassesDeGroupe(g);
  ASSERT_EQ(classes.size(), 2u);
  for (const std::uint32_t c : classes) EXPECT_EQ(s.GroupesDeClasse(c), Numeros{g});
  EXPECT_EQ(s.CalendrierDeClasse(C(0)), Cal1);
  EXPECT_EQ(s.NomClasse(C(0)), Source.Noms[C(0)]);
  EXPECT_TRUE(s.ClassesAlignees(C(0)).empty());
}

TEST_F(CalendrierClassesEssai, CelluleSesPropresCoursRefuse) {
  Source.Incompatibles = {C(0)};
  L.AfficherConfirmations = false;  // refusals still show
  EXPECT_FALSE(BasculerCalendrierClasse(K, C(0)));
  ASSERT_EQ(Services.Posees.size(), 1u);
  EXPECT_EQ(Services.Posees[0].Texte, "WinRessoModificationCalendrierCoursClasseIncompatibles");
  // Parentheses matter: they build five copies of Cal1, where braces would build a list of the two
  // values 5 and Cal1.
  EXPECT_EQ(Calendriers(), Numeros(5, Cal1));
}

TEST_F(CalendrierClassesEssai, CelluleGroupeAvecUneClasseQuiNeConvientPas) {
  Source.Groupe(10, {C(0), C(1)});
  Source.Incompatibles = {C(1)};
  EXPECT_FALSE(BasculerCalendrierClasse(K, C(0)));
  ASSERT_EQ(Services.Posees.size(), 1u);
  EXPECT_NE(Services.Posees[0].Texte.find(Source.Noms[C(1)]), std::string::npos);
  EXPECT_TRUE(Services.Posees[0].Avis);
  EXPECT_EQ(Calendriers(), Numeros(5, Cal1));
}

TEST_F(CalendrierClassesEssai, CelluleGroupeDeTroisClassesEnUnOrdre) {
  Source.Groupe(10, {C(0), C(1), C(2)});
  EXPECT_TRUE(BasculerCalendrierClasse(K, C(0)));
  ASSERT_EQ(Services.Posees.size(), 1u);
  EXPECT_EQ(Services.Posees[0].Texte, "WinRessoModificationCalendriernécessiteModifClasses " + Source.Noms[C(1)] + ", " +
                                          Source.Noms[C(2)] + ".\r\nWinRessoModificationCalendrierConfirmezVous");
  // The two classes outside the group keep Cal1, so the order reached only the chosen class and
  // those it carries.
  EXPECT_EQ(Calendriers(), (Numeros{Cal2, Cal2, Cal2, Cal1, Cal1}));
  EXPECT_EQ(Services.Actualisations, std::vector<std::uint8_t>{1});

  // Rank 2 goes back to rank 1; a No changes nothing.
  Source.Calendriers[C(0)] = Cal2;
  // With C(0) now in Cal2 on both sides, the toggle aims at Cal1, and the refused question has to
  // leave Cal2 in place.
  Services.Oui = false;
  EXPECT_FALSE(BasculerCalendrierClasse(K, C(0)));
  EXPECT_EQ(Calendrier(C(0)), Cal2);
}

TEST_F(CalendrierClassesEssai, AlignementDetacheSurOui) {
  Source.Aligner(C(0), C(3));
  Source.Incompatibles = {C(3)};
  EXPECT_TRUE(BasculerCalendrierClasse(K, C(0)));
  EXPECT_EQ(Alignements.Supprimes, Numeros{C(0) * 100 + C(3)});
  EXPECT_EQ(Infos(C(0)), "alignement retire");
  // The detached class C(3) stays in Cal1: its alignment is removed instead of its calendar being
  // changed.
  EXPECT_EQ(Calendriers(), (Numeros{Cal2, Cal1, Cal1, Cal1, Cal1}));
}

TEST_F(CalendrierClassesEssai, OrdreRefuseRemetLesAlignements) {
  Source.Aligner(C(0), C(3));
  Source.Incompatibles = {C(3)};
  TypeAnalyseCalendrier a;
  // The analysis is made for a valid calendar and applied with another number, so that the
  // removals run first and the failure comes only from the calendar order.
  AnalyserChangementCalendrier(Source, Cal2, C(0), a);
  ASSERT_EQ(a.Detachees, Numeros{C(3)});
  EXPECT_FALSE(AppliquerChangementCalendrier(K, 999, C(0), a));  // no such calendar: the order refuses
  EXPECT_EQ(Alignements.Supprimes.size(), 1u);
  // The removal was recorded above but the text it wrote is gone, which shows that both orders
  // stand or fall together.
  EXPECT_EQ(Infos(C(0)), "");
  EXPECT_EQ(Calendriers(), Numeros(5, Cal1));
}

TEST_F(CalendrierClassesEssai, MenuTroisDontUneImpossible) {
  // Four rows but three classes: the row built with a part does not count, hence (1/3) in the
  // question, with C(1) as the one refused.
  Services.Selection = {ElementClasse(C(0)), ElementClasse(C(1)), ElementClasse(C(2), Ecole.Parties[0]),
                        ElementClasse(C(3))};
  Source.Incompatibles = {C(1)};
  // Sorting by the calendar column makes the change affect the row order, so a new sort must be
  // requested at the end.
  Reglages.CritereTriClasses = ColClasseCalendrier;
  EXPECT_TRUE(ModifierCalendrierClassesSelectionnees(K));
  ASSERT_EQ(Services.Choix.size(), 1u);
  const TChoixListe& choix = Services.Choix[0];
  EXPECT_EQ(choix.Legende, "WinAffClasseCalendrier");
  EXPECT_EQ(choix.Annuler, "WinAffClasseAnnuler");
  EXPECT_FALSE(choix.AvecModification);
  EXPECT_EQ(choix.NombreLignes, static_cast<std::int32_t>(TCalendrier::Nombre(Base)));
  ASSERT_EQ(choix.Colonnes.size(), 1u);
  EXPECT_EQ(choix.Colonnes[0].Largeur, 150);
  // Column texts are indexed from 0 while the answer counts from 1: index 1 shows the same
  // calendar as answer 2.
  EXPECT_EQ(choix.Colonnes[0].Texte(1), TCalendrier::GetNom(Base, Cal2));
  ASSERT_EQ(Services.Posees.size(), 1u);
  EXPECT_EQ(Services.Posees[0].Texte,
            "WinRessoModificationDesClassesNePeuventPasEtreModifiees(1/3).\r\n"
            "WinRessoModificationCalendrierConfirmationAutresClasses");
  EXPECT_EQ(Calendriers(), (Numeros{Cal2, Cal1, Cal1, Cal2, Cal1}));  // a part row is no class
  EXPECT_EQ(Reglages.ReTriClassesAFaire, 1);
}

TEST_F(CalendrierClassesEssai, ConfirmationsCoupees) {
  L.AfficherConfirmations = false;
  Services.Selection = {ElementClasse(C(0))};
  Source.Groupe(10, {C(0), C(1)});
  // Switching confirmations off skips the question but not the closure: C(1) still follows C(0)
  // through the group.
  EXPECT_TRUE(ModifierCalendrierClassesSelectionnees(K));
  EXPECT_TRUE(Services.Posees.empty());
  EXPECT_EQ(Calendriers(), (Numeros{Cal2, Cal2, Cal1, Cal1, Cal1}));

  Services.Selection = {ElementClasse(C(2))};
  // C(2) is alone in the selection and outside the group, so its refusal covers the whole
  // selection and becomes a notice, which is shown all the same.
  Source.Incompatibles = {C(2)};
  EXPECT_FALSE(ModifierCalendrierClassesSelectionnees(K));
  ASSERT_EQ(Services.Posees.size(), 1u);
  EXPECT_EQ(Services.Posees[0].Texte, "WinRessoModificationCoursClasseIncompatible");
  EXPECT_EQ(Calendrier(C(2)), Cal1);
}

TEST_F(CalendrierClassesEssai, RefusAvantToutDialogue) {
  Services.Selection = {ElementClasse(C(0))};
  // The mode is saved and put back because the second half of the test needs orders to be accepted
  // again.
  const std::uint8_t mode = Base->GetModeOuverture();
  Base->DefinirModeOuverture(GOF_LectureSeule);
  EXPECT_FALSE(ModifierCalendrierClassesSelectionnees(K));
  EXPECT_FALSE(BasculerCalendrierClasse(K, C(0)));
  EXPECT_TRUE(Services.Choix.empty());
  EXPECT_TRUE(Services.Posees.empty());
  Base->DefinirModeOuverture(mode);

  // Weeks selected in the period chooser: the cell refuses with its message, the menu works.
  Services.Semaines = true;
  // The refusal names the calendar the toggle would have given, Cal2, although nothing is written.
  EXPECT_FALSE(BasculerCalendrierClasse(K, C(0)));
  ASSERT_EQ(Services.Posees.size(), 1u);
  EXPECT_EQ(Services.Posees[0].Titre, "WinAffClasseAffectationDuCalendrier " + TCalendrier::GetNom(Base, Cal2) +
                                          " WinAffClasseImpossiblePourLaClasse " + Source.Noms[C(0)] + " !");
  EXPECT_EQ(Calendrier(C(0)), Cal1);
  EXPECT_TRUE(ModifierCalendrierClassesSelectionnees(K));
  EXPECT_EQ(Calendrier(C(0)), Cal2);
}

TEST_F(CalendrierClassesEssai, LieesEtApplicationSansQuestion) {
  Source.Groupe(10, {C(0), C(4)});
  Numeros liees;
  Source.Calendriers[C(0)] = Cal2;  // the carried classes for rank 1
  // The call takes no calendar. C(0) has to be elsewhere in Source first, since an analysis
  // towards the calendar a class already has returns no carried class.
  ClassesLieesParCalendrier(K, C(0), liees);
  EXPECT_EQ(liees, Numeros{C(4)});
  // Put back for the same reason: left in Cal2, the class would seem to have the target already
  // and C(4) would not follow.
  Source.Calendriers[C(0)] = Cal1;
  EXPECT_TRUE(AppliquerCalendrierAvecLiees(K, C(0), Cal2));
  // This path applies the change to the class and those it carries without posing anything, even
  // though confirmations were not switched off.
  EXPECT_TRUE(Services.Posees.empty());
  EXPECT_EQ(Calendriers(), (Numeros{Cal2, Cal1, Cal1, Cal1, Cal2}));
}

}  // namespace
}  // namespace brevanor::test
