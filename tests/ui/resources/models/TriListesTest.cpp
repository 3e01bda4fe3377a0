// The list sorts: the course values on a school built by the product's orders (states, missing
// teachers, modification dates, the level options, fathers and children), the subjects'
// values, the runners of the lists that keep their own keys, and the student keys.
#include "ui/resources/models/TriListes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/placement/ContexteMoteur.h"
#include "model/OutilsPersonnes.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/orders/PositionGardee.h"
#include "model/reference/Matieres.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBase.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "platform/Dates.h"
#include "ui/resources/courses/models/ColonnesCours.h"
#include "ui/resources/courses/models/ColonnesCoursSources.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/ReglagesListes.h"

namespace brevanor::test {

namespace {

// Records what the sorts ask of the windows; the waiting window runs the work at once.
class TServicesTrisEssai : public IServicesTrisListes {
 public:
  // Calls are logged as text in the order they arrive, and tests compare the whole list. That
  // checks at once which calls were made, which were not, and their order.
  std::vector<std::string> Appels;
  // What the fake says the current display shows. Tests set these two to decide whether a sort has
  // to refresh the display.
  std::uint8_t GenreRessource = 255, GenreAffichage = 0;
  void ExecuterAvecPatience(const std::function<void()>& travail) override {
    // Logged before the work runs, so anything the work itself records comes after it.
    Appels.push_back("patience");
    travail();
  }
  void RedessinerListe(std::uint8_t genre) override { Appels.push_back("redessiner " + std::to_string(genre)); }
  void ActualiserAffichages(bool optionCours) override {
    Appels.push_back(std::string("actualiser ") + (optionCours ? "cours" : "-"));
  }
  std::uint8_t GenreAffichageCourant() override { return GenreAffichage; }
  std::uint8_t GenreRessourceAffichageCourant() override { return GenreRessource; }
  std::vector<std::uint32_t> CopierSelectionFicheCours() override {
    Appels.push_back("copier fiche");
    // One course number is enough: the test sees "afficher fiche 1" later, which shows that the
    // list copied here is the one handed back.
    return {42};
  }
  void AfficherCoursDansFiches(const std::vector<std::uint32_t>& cours) override {
    Appels.push_back("afficher fiche " + std::to_string(cours.size()));
  }
};

}  // namespace

// Builds a school with two fathers and adds two simple courses that lack opposite things: Simple
// has a teacher and no room, Sans a room and no teacher. The sort functions store their results in
// the ValeurTri1 and ValeurTri2 fields of the course records, so tests often plant a value there,
// sort, and read the records again.
class TriCoursEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-tricours-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "tri.ZOK");
    essai::TDescriptionEcole d;
    // With 100 percent fathers, both courses ordered here become fathers with children. The plain
    // courses the tests need are therefore created separately below.
    d.NombreCours = 2;
    d.Matieres = 3;
    d.Professeurs = 3;
    d.Classes = 1;
    d.Groupes = 0;
    d.Salles = 2;
    d.GroupesDeSalles = 0;
    d.PourcentPeres = 100;  // two fathers, each with its children
    d.PourcentQuinzaines = 0;
    d.ProfesseursIndisponibles = 0;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    // The tests on fathers take Peres[0] without checking it, so an empty list has to stop here.
    ASSERT_FALSE(Ecole.Peres.empty());
    Edt = TEmploiDuTemps::Instance(Contexte, 0);
    ASSERT_NE(Edt, nullptr);
    // One teacher and nothing else, so this course has no audience and no room until a test adds
    // one.
    Simple = CreerUnCoursSimple(*Edt, 1, FC_Hebdomadaire, Annee, 1, Ecole.Matieres[0], 0, GenreProfesseur,
                                std::vector<std::uint32_t>{Ecole.Professeurs[0]});
    ASSERT_NE(Simple, 0u);
    // A course with a room and no teacher.
    Sans = CreerUnCoursSimple(*Edt, 1, FC_Hebdomadaire, Annee, 1, Ecole.Matieres[0], 0, GenreSalle,
                              std::vector<std::uint32_t>{Ecole.Salles[0]});
    ASSERT_NE(Sans, 0u);
    // A plain pointer to a member: Services is declared before Tris and so outlives it.
    Tris.Services = &Services;
    // The source needs an open base, which is why it is built here and held by pointer.
    SourceBase = std::make_unique<TSourceColonnesCoursBase>(Base);
  }

  // A field of a course's record set straight into its table.
  void Ecrire(std::uint32_t cours, const std::function<void(TypeCours&)>& changer) {
    TNetGenre* t = TCours::Table(Base);
    TypeCours c;
    ASSERT_TRUE(TCours::Lire(Base, cours, c));
    changer(c);
    const TPositionGardee garde(t);
    ASSERT_TRUE(TypeQo::Modifier(t->Curseur(), cours, &c));
  }
  TypeCours Lire(std::uint32_t cours) {
    TypeCours c;
    EXPECT_TRUE(TCours::Lire(Base, cours, c));
    return c;
  }
  // The value is computed on the table's current course, which this helper moves and does not put
  // back. A test that cares about the current course must set it after its last call here.
  std::int32_t Valeur(std::uint32_t cours, std::string_view colonne) {
    EXPECT_TRUE(TCours::Table(Base)->AllerA(cours));
    return ValeurColonneCours(Base, Source(), colonne);
  }

  // Declared before Contexte so that it is destroyed after it, and the folder is removed once the
  // base is no longer in use.
  struct TDossier : std::filesystem::path {
    using std::filesystem::path::operator=;
    ~TDossier() {
      std::error_code e;
      if (!empty()) std::filesystem::remove_all(*this, e);
    }
  } Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBase* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  TEmploiDuTemps* Edt = nullptr;
  std::uint32_t Simple = 0, Sans = 0;
  const TypeDomaineHebdomadaire Annee = TypeDomaineHebdomadaire::AnneeEntiere();
  TServicesTrisEssai Services;
  TTrisListes Tris;
  std::unique_ptr<TSourceColonnesCoursBase> SourceBase;
  ISourceColonnesCours& Source() { return *SourceBase; }
};

TEST_F(TriCoursEssai, TheStateOrdersFailedThenNotPlacedThenPlacedThenImposed) {
  // The second number is the rank the list sorts on, in ascending order, so failed courses come
  // out on top and imposed ones at the bottom.
  const std::pair<std::uint8_t, std::int32_t> cas[] = {
      {EC_EnEchec, 0}, {EC_NonPlace, 1}, {EC_Pose, 2}, {EC_ToujoursPose, 3}, {EC_Impose, 4}};
  for (const auto& [etat, attendu] : cas) {
    // The state is copied into a capture of its own because C++17 does not let a lambda capture a
    // structured binding directly.
    Ecrire(Simple, [etat = etat](TypeCours& c) { c.Etat = etat; });
    EXPECT_EQ(Valeur(Simple, "ColCoursEtat"), attendu) << int(etat);
  }
  // An identifier of no course column, and the placeholder, give 0.
  EXPECT_EQ(Valeur(Simple, "ColProfNom"), 0);
  EXPECT_EQ(Valeur(Simple, ""), 0);
}

TEST_F(TriCoursEssai, ACourseWithoutTeacherSortsLastOnTheTeacherColumn) {
  // 2147483647 is the largest 32-bit signed integer. Columns use it for "no value", so such
  // courses fall after all those that have one in an ascending sort.
  EXPECT_EQ(Valeur(Sans, "ColCoursProf"), 2147483647);
  const std::int32_t avec = Valeur(Simple, "ColCoursProf");
  // The value is the teacher's position in index 3 of the teachers' table. Courses thus follow
  // that index's order without any name being stored in them, and the value goes stale if teachers
  // change places in it.
  EXPECT_EQ(avec, static_cast<std::int32_t>(TypeQo::PositionDeArticle(TAccesProfesseurs::Table(Base)->Curseur(),
                                                                      Ecole.Professeurs[0], 3)));
  EXPECT_LT(avec, 2147483647);
}

TEST_F(TriCoursEssai, PlainFlagsAndModesGiveTheirTableValues) {
  Ecrire(Simple, [](TypeCours& c) {
    c.CoEnseignement = 1;
    c.AvecInterClasse = 0;
    c.Fractionnable = 1;
    c.ModeRepartitionReel = 7;
    c.Periode = PS_SemaineA;
    c.ChoixSemaine = 1;
  });
  // Here the flag that is set gives the lower value, so courses having the property come first.
  EXPECT_EQ(Valeur(Simple, "ColCoursCoEns"), 0);
  EXPECT_EQ(Valeur(Sans, "ColCoursCoEns"), 1);  // not co-taught: after the co-taught ones
  // Unlike co-teaching, a course without this flag gets the "no value" number and not 1.
  EXPECT_EQ(Valeur(Simple, "ColCoursInterclasse"), 2147483647);
  EXPECT_EQ(Valeur(Simple, "ColCoursFractionnable"), 0);
  // Modes are turned into ranks and not used as they are: mode 7 gives 2.
  EXPECT_EQ(Valeur(Simple, "ColCoursRepartition"), 2);
  EXPECT_EQ(Valeur(Simple, "ColCoursFrequence"), 5);
  EXPECT_EQ(Valeur(Simple, "ColCoursDuree"), static_cast<std::int32_t>(Lire(Simple).Duree));
}

TEST_F(TriCoursEssai, ValuesReadThroughTheCellsSources) {
  // Answers the same kind whatever the course, and the flags the test has just set, so the loop
  // below can go through combinations without changing the course.
  struct TControle : IControleExportSTSWEB {
    std::uint32_t Drapeaux = 0;
    void ControlerCours(std::uint32_t, std::uint8_t& genre, std::uint32_t& drapeaux) override {
      genre = 2;
      drapeaux = Drapeaux;
    }
  } sts;
  struct TServices : IServicesColonnesCours {
    std::string Groupe;
    std::uint32_t NombrePlacesPossibles(std::uint32_t) override { return 17; }
    std::string TexteGroupeAGenerer(std::uint32_t, const TypeDomaineHebdomadaire&) override { return Groupe; }
  } services;
  // A separate source, wired to the two fakes above; the fixture's own source is built without
  // them.
  TSourceColonnesCoursBase source(Base, &sts, &services);
  // The lambda below reads the current course and never moves, so setting the position once serves
  // for the whole group of checks.
  ASSERT_TRUE(TCours::Table(Base)->AllerA(Simple));
  const auto valeur = [&](std::string_view colonne) { return ValeurColonneCours(Base, source, colonne); };
  EXPECT_EQ(valeur("ColCoursNbPlacesPossibles"), 17);
  // Flags combine by priority and not by sum. 0x10 alone gives 3, but 0x14, which is 0x10 with
  // 0x4, gives 2: the 0x4 bit wins.
  const std::pair<std::uint32_t, std::int32_t> drapeaux[] = {{0, 0}, {0x1, 1}, {0x10, 3}, {0x200, 2}, {0x14, 2}};
  for (const auto& [d, attendu] : drapeaux) {
    sts.Drapeaux = d;
    EXPECT_EQ(valeur("ColCoursStatusExportSTSWEB"), attendu) << d;
  }
  // The fake's group text is still empty here, which counts as no value; a text moves the course
  // ahead of those without one.
  EXPECT_EQ(valeur("ColCoursGroupeAGenerer"), 2147483647);
  services.Groupe = "G1";
  const std::int32_t groupe = valeur("ColCoursGroupeAGenerer");
  EXPECT_GT(groupe, 0);
  EXPECT_LT(groupe, 2147483647);
  // The same column answers two ways: the colour as a rule, the course's own number once Numeros
  // is set. The first check would mean nothing if both happened to be equal, hence the comparison
  // with the number.
  EXPECT_NE(valeur("ColCoursCouleur"), static_cast<std::int32_t>(Simple));
  source.Numeros = true;  // the debug option that shows course numbers
  EXPECT_EQ(valeur("ColCoursCouleur"), static_cast<std::int32_t>(Simple));
  // Another status than normal teaching has no export or printing value.
  Ecrire(Simple, [](TypeCours& c) { c.StatutCours = SC_Permanence; });
  // Ecrire worked on the same table, so the course is made current again before its columns are
  // read.
  ASSERT_TRUE(TCours::Table(Base)->AllerA(Simple));
  for (const char* colonne : {"ColCoursStatusExportSTSWEB", "ColCoursImpressionMonoBloc", "ColCoursImpressionSeancesprofs"})
    EXPECT_EQ(valeur(colonne), 2147483647) << colonne;
}

TEST_F(TriCoursEssai, AClassSortsBeforeItsPartsAndACourseWithoutAudienceLast) {
  // The test borrows a part of the school's only class, so the construction must have produced at
  // least one.
  ASSERT_FALSE(Ecole.Parties.empty());
  const auto ajouter = [&](std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) {
    const std::uint32_t cible[] = {cours};
    EXPECT_FALSE(essai::detail::ecoleOrdresRefus(ModifierRessourcesCours(*Edt, cible, genre, {}, {ressource}, Annee)));
  };
  // Simple has just a teacher at this point, so it has no audience and sorts last.
  EXPECT_EQ(Valeur(Simple, "ColCoursClasse"), 2147483647);
  ajouter(Simple, GenreClasse, Ecole.Classes[0]);
  ajouter(Sans, GenrePartieDeClasse, Ecole.Parties[0]);
  // Simple now holds the whole class and Sans only a part of it, so the two values compare the
  // class with its own part.
  const std::int32_t classe = Valeur(Simple, "ColCoursClasse"), partie = Valeur(Sans, "ColCoursClasse");
  EXPECT_LT(classe, partie);
  EXPECT_LT(partie, 2147483647);
  // The class wins over a part in the same course.
  ajouter(Sans, GenreClasse, Ecole.Classes[0]);
  // Sans holds both the part and the class now. Its value equals that of a course with the class
  // alone, so the part no longer weighs.
  EXPECT_EQ(Valeur(Sans, "ColCoursClasse"), classe);
}

TEST_F(TriCoursEssai, TheLatestModificationSortsFirst) {
  // Taken from the base's grid, so the test does not depend on which year the new school starts
  // in.
  const double jour = GrilleDeBase(Base).DebutAnnee + 20;
  Ecrire(Simple, [&](TypeCours& c) { c.DerniereModif = jour; });
  // One minute later (a day has 1440), enough to give the two courses different values.
  Ecrire(Sans, [&](TypeCours& c) { c.DerniereModif = jour + 1.0 / 1440; });
  std::uint8_t options = OptionTriNiveau1;
  TrierListeCours(Tris, Base, Source(), options, ColDateDerniereModifCours, ColCoursProf, false, false, false);
  EXPECT_EQ(options, 0);
  const TypeCours plusTot = Lire(Simple), plusTard = Lire(Sans);
  // The value falls as the date rises, which is how an ascending sort shows the latest change
  // first. The next check confirms it with the comparison the list uses.
  EXPECT_LT(plusTard.ValeurTri1, plusTot.ValeurTri1);
  EXPECT_TRUE(AvantDansListeCours(plusTard, plusTot));
  // A modification before the year's origin has no value.
  Ecrire(Simple, [&](TypeCours& c) { c.DerniereModif = GrilleDeBase(Base).DebutAnnee - 400; });
  EXPECT_EQ(Valeur(Simple, "ColDateDerniereModifCours"), 2147483647);
  // A date past any count keeps the low 32 bits of its count; a date that is no number has no value.
  Ecrire(Simple, [&](TypeCours& c) { c.DerniereModif = 1e300; });
  (void)Valeur(Simple, "ColDateDerniereModifCours");
  // 1.7e308 is still a finite double, just under the maximum of about 1.8e308, but doubling it is
  // enough to give infinity. 1e300 above leaves room for such a scaling, which is why the two are
  // expected to behave differently.
  for (const double date : {std::nan(""), 1.7e308}) {
    Ecrire(Simple, [&](TypeCours& c) { c.DerniereModif = date; });
    EXPECT_EQ(Valeur(Simple, "ColDateDerniereModifCours"), 2147483647) << date;
  }
}

TEST_F(TriCoursEssai, OptionTwoComputesOnlyTheFirstValueAndKeepsTheCurrentCourse) {
  // -7 marks a value as untouched: none of the results expected in this test is negative.
  for (const std::uint32_t c : {Simple, Sans}) Ecrire(c, [](TypeCours& x) { x.ValeurTri1 = x.ValeurTri2 = -7; });
  // Sans is made current so that the check after the sort can tell whether the position was put
  // back once the courses had been visited.
  ASSERT_TRUE(TCours::Table(Base)->AllerA(Sans));
  std::uint8_t options = OptionTriNiveau1;
  TrierListeCours(Tris, Base, Source(), options, ColCoursProf, ColCoursEtat, true, true, true);
  // A second column was passed too, but its level is not in the options, so the planted values
  // survive.
  EXPECT_EQ(Lire(Simple).ValeurTri2, -7);
  EXPECT_EQ(Lire(Sans).ValeurTri2, -7);
  EXPECT_EQ(Lire(Sans).ValeurTri1, 2147483647);
  EXPECT_NE(Lire(Simple).ValeurTri1, -7);
  EXPECT_EQ(TCours::Courant(Base), Sans);
  EXPECT_EQ(options, 0);
  // The order matters: the selection of the course sheet is copied before the values are rewritten
  // and shown again afterwards, and the list is redrawn last. The three true arguments ask for
  // these steps; the later call with three false ones is made without them.
  EXPECT_EQ(Services.Appels,
            (std::vector<std::string>{"copier fiche", "patience", "afficher fiche 1", "redessiner 7"}));

  // Options 0: nothing happens.
  Services.Appels.clear();
  options = 0;
  TrierListeCours(Tris, Base, Source(), options, ColCoursEtat, ColCoursEtat, true, true, true);
  // Still the teacher value from the first sort. Had the state column been applied, it would be
  // one of the ranks from 0 to 4.
  EXPECT_EQ(Lire(Sans).ValeurTri1, 2147483647);
  EXPECT_TRUE(Services.Appels.empty());

  // Option 4 alone: the second value.
  options = OptionTriNiveau2;
  // The state column is passed for level 1 but not asked for, so ValeurTri1 keeps its old value;
  // level 2 gives 1, the value of a course that is not co-taught.
  TrierListeCours(Tris, Base, Source(), options, ColCoursEtat, ColCoursCoEns, false, false, false);
  EXPECT_EQ(Lire(Sans).ValeurTri1, 2147483647);
  EXPECT_EQ(Lire(Sans).ValeurTri2, 1);
}

TEST_F(TriCoursEssai, TheSortValuesAreViewStateWrittenOnABaseOpenedForConsultation) {
  // Kept so that the mode can be put back at the end and the base is closed as it was opened.
  const std::uint8_t mode = Base->GetModeOuverture();
  Base->DefinirModeOuverture(GOF_LectureSeule);
  Ecrire(Sans, [](TypeCours& c) { c.Etat = EC_Pose; });
  std::uint8_t options = OptionTriNiveau1;
  TrierListeCours(Tris, Base, Source(), options, ColCoursEtat, ColCoursProf, false, false, false);
  // 2 is the rank of a placed course, so the sort wrote its value although the base is open for
  // reading only.
  EXPECT_EQ(Lire(Sans).ValeurTri1, 2);
  Base->DefinirModeOuverture(mode);
}

TEST_F(TriCoursEssai, ChildCoursesCarryTheirFathersTwoValues) {
  const std::uint32_t pere = Ecole.Peres[0];
  const std::vector<std::uint32_t> fils = TCours::GetCoursFils(Base, pere);
  ASSERT_FALSE(fils.empty());
  // The children's own data differ from the father's.
  Ecrire(pere, [](TypeCours& c) { c.CoEnseignement = 1; });
  // Left to their own data, the children would get 1 on the co-teaching column where the father
  // gets 0. Finding 0 in them therefore proves that the value was copied.
  for (const std::uint32_t f : fils) Ecrire(f, [](TypeCours& c) { c.CoEnseignement = 0; c.Etat = EC_EnEchec; });
  std::uint8_t options = OptionTriNiveau1 | OptionTriNiveau2;
  TrierListeCours(Tris, Base, Source(), options, ColCoursCoEns, ColCoursDuree, false, false, false);
  const TypeCours p = Lire(pere);
  EXPECT_EQ(p.ValeurTri1, 0);
  EXPECT_EQ(p.ValeurTri2, static_cast<std::int32_t>(p.Duree));
  for (const std::uint32_t f : fils) {
    EXPECT_EQ(Lire(f).ValeurTri1, p.ValeurTri1);
    EXPECT_EQ(Lire(f).ValeurTri2, p.ValeurTri2);
  }
}

TEST_F(TriCoursEssai, OneCourseIsSortedAgainAfterAChangeAndAChildThroughItsFather) {
  const std::uint32_t pere = Ecole.Peres[0];
  const std::uint32_t fils = TCours::GetCoursFils(Base, pere).front();
  // Two different signs are planted: the state should produce rank 4 at level 1, and -3 at level 2
  // must not be recomputed.
  Ecrire(pere, [](TypeCours& c) { c.Etat = EC_Impose; c.ValeurTri2 = -3; });
  ASSERT_TRUE(TCours::Table(Base)->AllerA(Simple));
  // Called with the child's number, yet the work is done on its father and then passed down to the
  // children.
  RecalculerValeursTriCours(Base, Source(), fils, OptionTriNiveau1, ColCoursEtat, ColCoursProf);
  EXPECT_EQ(Lire(pere).ValeurTri1, 4);
  EXPECT_EQ(Lire(fils).ValeurTri1, 4);
  // Level 2 was not asked for, but the child now holds the father's -3. Both values are copied to
  // the children each time, not just the recomputed one.
  EXPECT_EQ(Lire(fils).ValeurTri2, -3);
  // The course that was current before the call still is, although father and child were both
  // rewritten.
  EXPECT_EQ(TCours::Courant(Base), Simple);
  EXPECT_NE(Lire(Sans).ValeurTri1, 1);  // the other courses untouched
}

TEST_F(TriCoursEssai, TheEngineSortsTheCourseListOnTheScreenSettings) {
  TReglagesListes r;
  InitialiserReglagesListes(r);
  TContexteMoteur& moteur = ContexteMoteur(Contexte, 0);
  // Fills the two function members of the engine context, so that the engine can sort the course
  // list without knowing the screen's settings.
  InstallerTrisMoteur(moteur, Tris, r, Base, Source());
  EXPECT_EQ(moteur.ColonnesTriListeCours(), (std::pair<std::uint8_t, std::uint8_t>(ColCoursEtat, ColCoursProf)));
  Ecrire(Sans, [](TypeCours& c) { c.Etat = EC_Impose; c.ValeurTri1 = c.ValeurTri2 = -1; });
  // The engine passes only the levels. The columns come from the settings, here state then
  // teacher, so an imposed course gets 4 on level 1.
  moteur.TrierListeCours(OptionTriNiveau1);
  EXPECT_EQ(Lire(Sans).ValeurTri1, 4);
  EXPECT_EQ(Lire(Sans).ValeurTri2, -1);
  // The request is cleared in the settings as well, so the same sort is not asked for twice.
  EXPECT_EQ(r.OptionsTriCours, 0);
  // The settings are local to this test, while the engine context is reached through Contexte and
  // lives longer. Both callbacks are dropped before the settings go out of scope.
  moteur.TrierListeCours = nullptr;
  moteur.ColonnesTriListeCours = nullptr;
}

TEST_F(TriCoursEssai, ASortEventStoresTheChangedLevelsColumnAndSortsOnIt) {
  TReglagesListes r;
  InitialiserReglagesListes(r);
  Ecrire(Simple, [](TypeCours& c) { c.CoEnseignement = 1; c.ValeurTri2 = -5; });
  // Both column names arrive, but the option tells which level changed, and only that one is
  // stored and sorted on.
  ChangerTriListeCours(Tris, r, Base, Source(), OptionTriNiveau1, "ColCoursCoEns", "ColCoursSalle");
  EXPECT_EQ(r.CritereTriCours1, ColCoursCoEns);
  EXPECT_EQ(r.CritereTriCours2, ColCoursProf);  // level 2 did not change
  EXPECT_EQ(r.OptionsTriCours, 0);
  EXPECT_EQ(Lire(Simple).ValeurTri1, 0);
  EXPECT_EQ(Lire(Sans).ValeurTri1, 1);
  EXPECT_EQ(Lire(Simple).ValeurTri2, -5);
  // The name for level 1 may be empty here because that level is not the one that changed.
  ChangerTriListeCours(Tris, r, Base, Source(), OptionTriNiveau2, "", "ColCoursSalle");
  EXPECT_EQ(r.CritereTriCours2, ColCoursSalle);
  EXPECT_EQ(Lire(Simple).ValeurTri2, 2147483647);  // a course without room
}

TEST_F(TriCoursEssai, SubjectValuesFollowTheChosenColumnAndSkipTheEmptySubject) {
  TReglagesListes r;
  InitialiserReglagesListes(r);
  // The setting for printing differs from the one for the screen, so the two sorts below show
  // which one each mode reads.
  r.CritereTriMatieresImpression = 1;  // the colour
  TNetGenre* t = TMatiere::Table(Base);
  std::vector<std::uint32_t> parNom;
  // Walks the subjects in the order of index 3, the order the first sort is expected to number
  // them in.
  for (bool ok = TypeQo::Premier(t->Curseur(), 3); ok; ok = TypeQo::Suivant(t->Curseur(), 3))
    parNom.push_back(TypeQo::ArticleCourant(t->Curseur()));
  ASSERT_GE(parNom.size(), 3u);
  const auto valeur = [&](std::uint32_t m) {
    TypeMatiere a;
    EXPECT_TRUE(TypeQo::LireArticle(t->Curseur(), m, &a));
    return a.ValeurTriMatiere;
  };
  // Read before the sort, to show afterwards that the subject with the empty name kept its value.
  const std::uint32_t premiere = valeur(parNom[0]);
  TrierListeMatieres(Tris, r, Base, 0, true, true);
  EXPECT_EQ(r.CritereTriMatieresCourant, 3);
  EXPECT_EQ(r.ReTriMatieresAFaire, 0);
  EXPECT_EQ(valeur(parNom[0]), premiere);  // the subject with the empty name is not visited
  // Values are ranks counted from 1, and the empty subject at index 0 still takes up the first.
  // The first real subject, at i = 1, therefore gets 2.
  for (std::size_t i = 1; i < parNom.size(); ++i) EXPECT_EQ(valeur(parNom[i]), i + 1) << i;

  // Mode 1 takes the printing criterion, so the stored values become colours in place of the
  // ranks.
  TrierListeMatieres(Tris, r, Base, 1, false, false);
  EXPECT_EQ(r.CritereTriMatieresCourant, 1);
  TypeMatiere a;
  ASSERT_TRUE(TypeQo::LireArticle(t->Curseur(), parNom[1], &a));
  EXPECT_EQ(a.ValeurTriMatiere, a.CouleurMatiere);
  // No family in the colour set: last; a code with no value leaves the value as it was.
  EXPECT_EQ(ValeurTriMatiere(Base, Services, parNom[1], 6, -1), 2147483647);
  EXPECT_EQ(ValeurTriMatiere(Base, Services, parNom[1], 0, -1), -1);
  EXPECT_EQ(ValeurTriMatiere(Base, Services, parNom[1], 7, -1), -1);
  // Both sorts redraw the subject list; only the first went through the waiting window. The direct
  // calls to ValeurTriMatiere log nothing.
  EXPECT_EQ(Services.Appels, (std::vector<std::string>{"patience", "redessiner 1", "redessiner 1"}));
}

// ---- Runners

TEST(TrisListes, ARunnerHandsItsListTheScreenColumnThenRedrawsAndRefreshesForItsKind) {
  TServicesTrisEssai services;
  TTrisListes k;
  k.Services = &services;
  TReglagesListes r;
  InitialiserReglagesListes(r);
  std::vector<std::string> tris;
  // A sorter stands for an open list. These only note the columns they receive, so the test sees
  // what the runner passes without any real list.
  k.Trieurs.TrierSalles = [&](std::uint8_t c) { tris.push_back("salles " + std::to_string(c)); };
  k.Trieurs.TrierResponsables = [&](std::uint8_t a, std::uint8_t b) {
    tris.push_back("responsables " + std::to_string(a) + " " + std::to_string(b));
  };
  r.CritereTriSalles = 5;
  // A pending request, set so that the check after the sort can see it cleared.
  r.ReTriSallesAFaire = 1;
  services.GenreRessource = GenreProfesseur;
  TrierListeSalles(k, r, 0, true, true);
  EXPECT_EQ(tris, (std::vector<std::string>{"salles 5"}));
  EXPECT_EQ(r.ReTriSallesAFaire, 0);
  // The current display shows teachers: no refresh for a room sort.
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"patience", "redessiner 6"}));

  services.Appels.clear();
  services.GenreRessource = GenreSalle;
  services.GenreAffichage = 7;
  // The sort is skipped because the mode differs, but the redraw still happens, and the refresh
  // too: the display now shows rooms. Display kind 7 is what turns the refresh's option on, hence
  // "cours".
  TrierListeSalles(k, r, 1, false, true);  // another mode: no sort
  EXPECT_EQ(tris.size(), 1u);
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"redessiner 6", "actualiser cours"}));

  // Guardians: both columns, the displays always refreshed.
  services.Appels.clear();
  services.GenreRessource = GenreProfesseur;
  services.GenreAffichage = 0;
  // The display is set back to teachers, which held back the refresh for rooms earlier but does
  // not for guardians. 2 and 3 are the two columns the settings start with.
  TrierListeResponsables(k, r, 0, false, true);
  EXPECT_EQ(tris.back(), "responsables 2 3");
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"redessiner 17", "actualiser -"}));

  // A list not open (no sorter registered) only clears its request and redraws.
  services.Appels.clear();
  r.ReTriClassesAFaire = 1;
  // The waiting window was asked for, yet "patience" is not logged: with no sorter there is no
  // work to run. The request is cleared all the same.
  TrierListeClasses(k, r, 0, true, false);
  EXPECT_EQ(r.ReTriClassesAFaire, 0);
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"redessiner 3"}));
}

TEST(TrisListes, ARunnerStartedFromInsideARunningSortDoesNothing) {
  // No services are attached, so this also covers the runners working without any window.
  TTrisListes k;
  TReglagesListes r;
  InitialiserReglagesListes(r);
  int professeurs = 0, groupes = 0;
  k.Trieurs.TrierGroupes = [&](std::uint8_t) { ++groupes; };
  // The teacher sorter starts the group runner while its own sort is still running, which is the
  // nested call the runner has to turn away.
  k.Trieurs.TrierProfesseurs = [&](std::uint8_t c) {
    ++professeurs;
    EXPECT_EQ(c, 2);
    r.ReTriGroupesAFaire = 1;
    TrierListeGroupes(k, r, 0, false, false);
  };
  TrierListeProfesseurs(k, r, 0, true, false);
  EXPECT_EQ(professeurs, 1);
  EXPECT_EQ(groupes, 0);
  // The inner call left before clearing the request, so the group sort is still pending and not
  // lost. The call at the end, made once the flag is down, carries it out.
  EXPECT_EQ(r.ReTriGroupesAFaire, 1);
  EXPECT_FALSE(k.TriEnCours);
  TrierListeGroupes(k, r, 0, false, false);
  EXPECT_EQ(groupes, 1);
}

TEST(TrisListes, ThePoleSortTakesTheSettingOfItsTarget) {
  TTrisListes k;
  TReglagesListes r;
  InitialiserReglagesListes(r);
  r.CritereTriPolesImpression = 2;
  std::vector<int> tris;
  k.Trieurs.TrierPoles = [&](std::uint8_t c) { tris.push_back(c); };
  // Target 0 uses the screen setting, 1, and target 1 the printing setting, 2. Target 2 sorts
  // nothing but still clears the request, so three calls give just {1, 2}.
  for (const std::uint8_t cible : {0, 1, 2}) {
    r.ReTriPolesAFaire = 1;
    TrierListePoles(k, r, cible, false);
    EXPECT_EQ(r.ReTriPolesAFaire, 0);
  }
  EXPECT_EQ(tris, (std::vector<int>{1, 2}));
}

TEST(TrisListes, AFamilyOrPeriodChangeSortsTheListOnlyWhenItIsSortedOnThatColumn) {
  TTrisListes k;
  TReglagesListes r;
  InitialiserReglagesListes(r);
  ITextesTriEleves textes;
  std::vector<int> tris;
  k.Trieurs.TrierProfesseurs = [&](std::uint8_t c) { tris.push_back(c); };
  r.CritereTriProfesseurs = 4;
  // The teachers are sorted on column 4, so a change to column 29 leaves the list alone, while the
  // same call with 4 sorts it.
  TrierListeSiTrieeSur(k, r, nullptr, textes, 2, 29, TypeGroupeZOK);
  EXPECT_TRUE(tris.empty());
  TrierListeSiTrieeSur(k, r, nullptr, textes, 2, 4, TypeGroupeZOK);
  EXPECT_EQ(tris, std::vector<int>{4});
  // Students: the options of the levels sorted on the column, cleared by the sort.
  r.CritereTriEleves2 = 15;
  // The base is null and no rows are attached: the sort ends before it needs either, and clears
  // the options on its way.
  TrierListeSiTrieeSur(k, r, nullptr, textes, 4, 15, TypeGroupeZOK);
  EXPECT_EQ(r.OptionsTriEleves, 0);
  // Column 4 is the teachers' sort column, but list kind 5 is asked for. The kind and the column
  // must both match.
  TrierListeSiTrieeSur(k, r, nullptr, textes, 5, 4, TypeGroupeZOK);
  EXPECT_EQ(tris.size(), 1u);
}

// ---- Students

class TriElevesEssai : public BasePersonnesEssai {
 protected:
  // Links up to two guardians to a student, each with a flag telling whether he is convoked; 0 as
  // a guardian's number means none. Returns the number of the link found for the student.
  std::uint32_t Lier(std::uint32_t eleve, std::uint32_t r1, std::uint8_t convoque1, std::uint32_t r2,
                     std::uint8_t convoque2) {
    TypeResponsablesEleve l;
    l.Eleve = eleve;
    l.Responsable1 = r1;
    l.Responsable1Convoque = convoque1;
    l.Responsable2 = r2;
    l.Responsable2Convoque = convoque2;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerResponsablesEleveSurModele(base, l, &r)) << TexteResultat(r);
    // The result is freed only after the check above, which may still need it for its message.
    Liberer(r);
    return TResponsablesEleve::PourEleve(base, eleve);
  }
  ITextesTriEleves textes;
};

TEST_F(TriElevesEssai, MissingValuesSortLastAndAnEmptyNameFirst) {
  const std::uint32_t date = Eleve("DURAND", "Marie", platform::EncoderDate(2010, 5, 3));
  const std::uint32_t sansDate = Eleve("MARTIN", "");
  // Year, month and day in that order and at a fixed width, so comparing the texts compares the
  // dates.
  EXPECT_EQ(CleTriEleveCode(base, textes, date, 3), "20100503");
  // "zzzz" comes after any key made of digits, so students without a birth date end up last. The
  // empty first name below is treated the same way.
  EXPECT_EQ(CleTriEleveCode(base, textes, sansDate, 3), "zzzz");
  EXPECT_EQ(CleTriEleveCode(base, textes, sansDate, 2), "zzzz");
  EXPECT_EQ(CleTriEleveCode(base, textes, date, 2), "Marie");
  EXPECT_EQ(CleTriEleveCode(base, textes, date, 1), "DURAND");
  // Codes with no column behind them also answer "zzzz", so an unknown setting gives all students
  // the same key.
  for (const std::uint8_t code : {0, 13, 20, 99}) EXPECT_EQ(CleTriEleveCode(base, textes, date, code), "zzzz");
  // By identifier, on the current student.
  ASSERT_TRUE(TEleve::Table(base)->AllerA(sansDate));
  // This form takes a column identifier and no student number: it works on the current student,
  // set just above.
  EXPECT_EQ(CleTriEleve(base, textes, "ColEleveNaissance"), "zzzz");
  EXPECT_EQ(CleTriEleve(base, textes, "ColEleveNom"), "MARTIN");
}

// Each column's text, and which ones stand "zzzz" for an empty text.
TEST_F(TriElevesEssai, EachColumnKeysOnItsTextAndAnEmptyTextSortsLastWhereItIsAValue) {
  class TTextes : public ITextesTriEleves {
   public:
    // One switch empties all the texts at once, so the same table of cases serves for both passes.
    bool Vides = false;
    std::string t(const char* texte) const { return Vides ? std::string() : std::string(texte); }
    std::string TexteSexe(std::uint32_t) override { return t("sexe"); }
    std::string TexteClasse(std::uint32_t) override { return t("classe"); }
    std::string TexteMajeur(std::uint32_t) override { return t("majeur"); }
    std::string TexteFormation(std::uint32_t) override { return t("formation"); }
    std::string TexteOptions(std::uint32_t) override { return t("options"); }
    // The rank comes back in the text, which lets the table check that codes 10, 11 and 12 ask for
    // options 1, 2 and 3.
    std::string TexteOption(std::uint32_t, std::uint8_t rang) override {
      return Vides ? std::string() : "option" + std::to_string(rang);
    }
    std::string TexteGroupes(std::uint32_t) override { return t("groupes"); }
    std::string NomFamille(std::uint32_t) override { return t("famille"); }
    std::string TexteDelegue(std::uint32_t) override { return t("delegue"); }
    std::string TexteRegime(std::uint32_t) override { return t("regime"); }
    std::string TexteRegimeSortie(std::uint32_t) override { return t("sortie"); }
  } textes;
  const std::uint32_t e = Eleve("NOM", "Prenom");
  struct Cas {
    std::uint8_t code;
    const char* cle;
    const char* vide;
  };
  // Codes 4, 17 and 18 keep an empty text as it is, which puts those students first; the others
  // replace it with "zzzz". Codes 7 and 19 give "zzzz" in both passes, so they read none of these
  // texts.
  const Cas cas[] = {{4, "sexe", ""},           {5, "classe", "zzzz"},    {6, "majeur", "zzzz"},
                     {8, "formation", "zzzz"},  {9, "options", "zzzz"},   {10, "option1", "zzzz"},
                     {11, "option2", "zzzz"},   {12, "option3", "zzzz"},  {14, "groupes", "zzzz"},
                     {15, "famille", "zzzz"},   {16, "delegue", "zzzz"},  {17, "regime", ""},
                     {18, "sortie", ""},        {7, "zzzz", "zzzz"},      {19, "zzzz", "zzzz"}};
  for (const Cas& c : cas) EXPECT_EQ(CleTriEleveCode(base, textes, e, c.code), c.cle) << int(c.code);
  textes.Vides = true;
  for (const Cas& c : cas) EXPECT_EQ(CleTriEleveCode(base, textes, e, c.code), c.vide) << int(c.code);
}

TEST_F(TriElevesEssai, KeysAreCutToFortyCharacters) {
  class TTextesLongs : public ITextesTriEleves {
   public:
    std::string TexteOption(std::uint32_t, std::uint8_t rang) override {
      // The rank, 50 plain letters and an accented one make 52 characters, well over the limit.
      return std::to_string(rang) + std::string(50, 'e') + "é";
    }
  } longs;
  const std::uint32_t e = Eleve("LEROY", "Jean");
  const std::string cle = CleTriEleveCode(base, longs, e, 11);
  // Code 11 asks for option 2. The rank digit counts as one of the 40 characters, so 39 letters
  // follow it.
  EXPECT_EQ(cle, "2" + std::string(39, 'e'));
}

TEST_F(TriElevesEssai, InTheMeetingsWorkGroupStudentsWithAConvokedGuardianComeFirst) {
  const std::uint32_t a = Eleve("ALBERT", "Luc"), b = Eleve("BERNARD", "Zoé"), c = Eleve("CLAUDE", "Ana");
  const std::uint32_t r1 = Responsable("PERE"), r2 = Responsable("MERE");
  // Only the second guardian is convoked here, which shows that one of the two is enough. CLAUDE
  // has a guardian who is not convoked, and ALBERT has no link at all.
  Lier(b, r1, 0, r2, 1);
  Lier(c, r1, 0, 0, 0);
  std::vector<TLigneTriEleve> lignes{{a, "x", "x"}, {b, "x", "x"}, {c, "x", "x"}};
  ASSERT_TRUE(TEleve::Table(base)->AllerA(c));
  std::uint8_t options = OptionTriNiveau1 | OptionTriNiveau2;
  // In this work group the first level ignores its column and takes "aaaa" or "zzzz" according to
  // the convocation. The second level still follows its own column, here the first name.
  TrierTableEleves(base, textes, &lignes, options, 1, 2, TypeGroupeRENC);
  EXPECT_EQ(options, 0);
  EXPECT_EQ(lignes[0].Cle1, "zzzz");
  EXPECT_EQ(lignes[1].Cle1, "aaaa");
  EXPECT_EQ(lignes[2].Cle1, "zzzz");
  EXPECT_EQ(lignes[1].Cle2, "Zoé");
  EXPECT_EQ(TypeQo::ArticleCourant(TEleve::Table(base)->Curseur()), c);  // the position kept

  // Another work group: the first column's key; option 4 alone leaves the first keys.
  options = OptionTriNiveau1;
  TrierTableEleves(base, textes, &lignes, options, 1, 2, TypeGroupeZOK);
  EXPECT_EQ(lignes[1].Cle1, "BERNARD");
  options = OptionTriNiveau2;
  // The birth date column is passed for level 1, but that level is not asked for: the name from
  // the previous sort stays, and the meetings' "aaaa" is not written either.
  TrierTableEleves(base, textes, &lignes, options, 3, 1, TypeGroupeRENC);
  EXPECT_EQ(lignes[1].Cle1, "BERNARD");
  EXPECT_EQ(lignes[1].Cle2, "BERNARD");
}

TEST_F(TriElevesEssai, AStudentSortEventStoresTheColumnAndBuildsThatLevelsKeys) {
  TTrisListes k;
  TReglagesListes r;
  InitialiserReglagesListes(r);
  // The row starts with "x" and "y" as keys, so a level that was not rebuilt can be told from one
  // that was.
  std::vector<TLigneTriEleve> lignes{{Eleve("ROUX", "", platform::EncoderDate(2011, 1, 2)), "x", "y"}};
  k.LignesAffichageEleves = &lignes;
  ChangerTriListeEleves(k, r, base, textes, OptionTriNiveau2, "ColEleveNom", "ColEleveNaissance", TypeGroupeZOK);
  EXPECT_EQ(r.CritereTriEleves1, 1);
  EXPECT_EQ(r.CritereTriEleves2, 3);
  EXPECT_EQ(r.OptionsTriEleves, 0);
  // Only level 2 changed, so the first key is left alone although a column was given for it.
  EXPECT_EQ(lignes[0].Cle1, "x");
  EXPECT_EQ(lignes[0].Cle2, "20110102");
}

TEST_F(TriElevesEssai, AStudentSortWithoutRowsOnlyClearsItsOptions) {
  TServicesTrisEssai services;
  TTrisListes k;
  k.Services = &services;
  std::uint8_t options = OptionTriNiveau1;
  // No rows are attached yet, which is how a list that is not shown looks. The options are cleared
  // all the same, or the request would stay pending, and nothing is redrawn.
  TrierListeEleves(k, base, textes, options, 1, 2, TypeGroupeZOK);
  EXPECT_EQ(options, 0);
  EXPECT_TRUE(services.Appels.empty());
  std::vector<TLigneTriEleve> lignes{{Eleve("ROUX", "Eva"), "", ""}};
  k.LignesAffichageEleves = &lignes;
  // The first call cleared the options, so the level has to be asked for again. With rows present,
  // the key is built and the student list is redrawn.
  options = OptionTriNiveau1;
  TrierListeEleves(k, base, textes, options, 2, 1, TypeGroupeZOK);
  EXPECT_EQ(lignes[0].Cle1, "Eva");
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"redessiner 4"}));
}

}  // namespace brevanor::test
