// The texts of the current course on a school built by the product's orders: the teachers and
// the audience with their tallies, the head count, the last modification against an injected
// day, the subject, the distribution mode and the alternation.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/OutilsRelations.h"
#include "platform/Dates.h"
#include "model/orders/PositionGardee.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/Matieres.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/reference/year/Alternances.h"
#include "ui/resources/courses/models/ColonnesCoursSources.h"
#include "ui/resources/models/TextesCours.h"

namespace brevanor::test {

// Gives each test its own base, holding a small school and one extra course, Cours, whose sole
// resource at the start is the first teacher. Tests change that course either through the
// product's orders (Ajouter) or straight in the table (Ecrire), then read a text back through
// Texte, which makes the course current first because the text functions take no course number.
class TextesCoursEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name go into the folder name, so two tests, or two runs at the
    // same time, do not open the same file.
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-textescours-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "textes.ZOK");
    essai::TDescriptionEcole d;
    // The counts are small but not free to shrink: the tests index Professeurs[1] and Matieres[1],
    // so at least two teachers and two subjects must remain.
    d.NombreCours = 3;
    d.Matieres = 2;
    d.Professeurs = 3;
    d.Classes = 1;
    d.Groupes = 0;
    d.Salles = 2;
    d.GroupesDeSalles = 0;
    d.PourcentPeres = 0;
    d.PourcentQuinzaines = 0;
    d.ProfesseursIndisponibles = 0;
    // A fatal failure here ends SetUp and keeps the test body from running, while TearDown still
    // runs. Ecole.Erreur is printed to tell which step of the construction refused.
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    Edt = TEmploiDuTemps::Instance(Contexte, 0);
    ASSERT_NE(Edt, nullptr);
    // The relations service gets a plain pointer to a member of the fixture, so a test can change
    // the answers by filling Relations while it runs.
    ServicesRelations(Contexte, 0).Ressources = &Relations;
    // A course with the first teacher alone: the other resources of the school's courses go.
    Cours = CreerUnCoursSimple(*Edt, 1, FC_Hebdomadaire, Annee, 1, Ecole.Matieres[0], 0, GenreProfesseur,
                               std::vector<std::uint32_t>{Ecole.Professeurs[0]});
    ASSERT_NE(Cours, 0u);
  }
  // Detaches the fake before the members are destroyed. Relations goes before Contexte, so without
  // this the context would still hold a pointer to a dead object.
  void TearDown() override { ServicesRelations(Contexte, 0) = {}; }

  std::uint32_t CreerClasse(const char* nom, std::uint32_t effectif) {
    TypeClasse c;
    // Zeroing and InitialiserArticle come before the name and the head count, since either would
    // overwrite fields set earlier.
    essai::detail::ecoleOrdresZero(c);
    TAccesClasses::InitialiserArticle(Base, c);
    EcrireTexteCourt(&c.Nom, 16, nom);
    c.Effectif = effectif;
    return essai::detail::ecoleOrdresCreer(Base, "CLASSE", "TOrdreCreerClasseSurModele", c, Ecole);
  }
  // Creates the group, then a second record that makes the class a component of it. A failure on
  // the second is reported without stopping, and the group's number is returned in both cases, so
  // callers check that number themselves.
  std::uint32_t CreerGroupe(const char* nom, std::uint32_t effectif, std::uint32_t classe) {
    TypeGroupe g;
    essai::detail::ecoleOrdresZero(g);
    TAccesGroupes::InitialiserArticle(Base, g);
    EcrireTexteCourt(&g.Nom, 16, nom);
    g.Effectif = effectif;
    // The group has to exist first: the number it receives here is what the relation below refers
    // to.
    const std::uint32_t groupe = essai::detail::ecoleOrdresCreer(Base, "GROUPE", "TOrdreCreerGroupeSurModele", g, Ecole);
    TypeRelationGroupeComposante r;
    essai::detail::ecoleOrdresZero(r);
    r.Groupe = groupe;
    r.Composante = classe;
    r.GenreComposante = GenreClasse;
    EXPECT_NE(essai::detail::ecoleOrdresCreer(Base, "RELATIONGROUPECOMPOSANTE",
                                              "TOrdreCreerRelationGroupeComposanteSurModele", r, Ecole),
              0u)
        << Ecole.Erreur;
    return groupe;
  }
  // Goes through the order that changes a course's resources and expects it not to be refused. The
  // weeks given become those of the new relation, which is what the tests later filter on.
  void Ajouter(std::uint8_t genre, std::uint32_t ressource, const TypeDomaineHebdomadaire& semaines) {
    const std::uint32_t cible[] = {Cours};
    EXPECT_FALSE(essai::detail::ecoleOrdresRefus(ModifierRessourcesCours(*Edt, cible, genre, {}, {ressource}, semaines)));
  }
  // A field of the course's record set as the base's own stamps do.
  void Ecrire(const std::function<void(TypeCours&)>& changer) {
    TNetGenre* t = TCours::Table(Base);
    TypeCours c;
    ASSERT_TRUE(TCours::Lire(Base, Cours, c));
    changer(c);
    const TPositionGardee garde(t);
    ASSERT_TRUE(TypeQo::Modifier(t->Curseur(), Cours, &c));
  }
  // The text of the course made current.
  std::string Texte(const std::function<void(std::string&)>& lire) {
    EXPECT_TRUE(TCours::Table(Base)->AllerA(Cours));
    // Starts from "?" so that an expected empty string proves the function really emptied the
    // text, and did not just leave it untouched.
    std::string texte = "?";
    lire(texte);
    return texte;
  }
  std::string Nom(std::uint8_t genre, std::uint32_t numero) {
    return TLibellesRessources(Base).LibelleRessource(genre, numero, 0, 2);
  }

  // Declared first, so destroyed last: the folder is removed after Contexte, and the base opened
  // through it, are gone. An empty path, left when SetUp did not get as far as naming the folder,
  // removes nothing, and the error_code overload keeps the destructor from throwing on a file
  // system error.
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
  TFaussesRessourcesRelations Relations;
  std::uint32_t Cours = 0;
  const TypeDomaineHebdomadaire Annee = TypeDomaineHebdomadaire::AnneeEntiere();
};

TEST_F(TextesCoursEssai, ATeacherTwiceInTheCourseWhoTeachesTwoAtOnceIsNamedOnceWithTheCount) {
  const std::uint32_t prof = Ecole.Professeurs[0], autre = Ecole.Professeurs[1];
  Ajouter(GenreProfesseur, autre, Annee);
  // An empty separator means the default one, a comma and a space. The text is kept in seul as the
  // reference for the cases below.
  const std::string seul = Texte([&](std::string& t) { TexteRessourcesCoursCourant(Base, {}, Annee, t); });
  EXPECT_EQ(seul, Nom(0, prof) + ", " + Nom(0, autre));
  // A given separator is used as it stands, with no space added.
  EXPECT_EQ(Texte([&](std::string& t) { TexteRessourcesCoursCourant(Base, ";", Annee, t); }),
            Nom(0, prof) + ";" + Nom(0, autre));

  // A second relation of the first teacher over the year.
  TypeRelationCoursRessource r = TRelationCoursRessource::Initialiser(Base);
  // Written straight into the relations table, with the whole year as its domain, so it overlaps
  // the relation made in SetUp and the course now has two for the same teacher.
  r.Cours = Cours;
  r.GenreRessource = GenreProfesseur;
  r.Ressource = prof;
  r.DomaineRelation = Annee;
  {
    TNetGenre* relations = TRelationCoursRessource::Table(Base);
    const TPositionGardee garde(relations);
    std::uint32_t numero = 0;
    // Creer answers with a null pointer on success and puts the new number in its second argument.
    ASSERT_EQ(relations->Creer(&r, numero), nullptr);
  }
  // One course at a time: named once, no tally.
  EXPECT_EQ(Texte([&](std::string& t) { TexteRessourcesCoursCourant(Base, {}, Annee, t); }), seul);
  // The relations stay as they were and only the fake's answer changes, so the " (2)" comes from
  // the teacher being able to hold two courses at once. The other teacher, with a single relation,
  // gets no count.
  Relations.Simultanes[{GenreProfesseur, prof}] = 2;
  EXPECT_EQ(Texte([&](std::string& t) { TexteRessourcesCoursCourant(Base, {}, Annee, t); }),
            Nom(0, prof) + " (2), " + Nom(0, autre));
  // The list goes in with one teacher already present. The course's relations name prof, autre and
  // prof again, yet the result is {autre, prof}: what was there keeps its place and nobody is
  // added twice.
  std::vector<std::uint32_t> profs{autre};
  // ProfesseursDuCoursCourant is called here without Texte, so the course has to be made current
  // by hand.
  ASSERT_TRUE(TCours::Table(Base)->AllerA(Cours));
  ProfesseursDuCoursCourant(Base, profs, Annee);
  EXPECT_EQ(profs, (std::vector<std::uint32_t>{autre, prof}));
  // Weeks the course has no relation in: nobody.
  EXPECT_EQ(Texte([&](std::string& t) { TexteRessourcesCoursCourant(Base, {}, TypeDomaineHebdomadaire{}, t); }), "");
}

TEST_F(TextesCoursEssai, AClassInsideAListedGroupIsNamedAndCountedOnce) {
  const std::uint32_t ca = CreerClasse("CA", 20), cb = CreerClasse("CB", 10);
  // The group's head count, 25, differs from its class's 20 on purpose. The right total is 25 + 10
  // = 35; counting CA again would give 55, and counting the classes without the group 30.
  const std::uint32_t ga = CreerGroupe("GA", 25, ca);
  ASSERT_NE(ga, 0u) << Ecole.Erreur;
  Ajouter(GenreClasse, ca, Annee);
  Ajouter(GenreClasse, cb, Annee);
  Ajouter(GenreGroupe, ga, Annee);
  // Starts with every bit set, so the check below shows that the call replaced the value by the
  // kinds it found, one bit per kind number.
  std::uint8_t genres = 0xFF;
  // CA is left out because GA contains it. The classes were added to the course before the group,
  // yet the group comes first, in brackets.
  EXPECT_EQ(Texte([&](std::string& t) { TexteClassesCoursCourant(Base, genres, {}, Annee, t); }), "[GA], CB");
  EXPECT_EQ(genres, (1u << GenreGroupe) | (1u << GenreClasse));
  // The group's head count, and the class outside it; never the class inside it again.
  EXPECT_EQ(Texte([&](std::string& t) { TexteEffectifCoursCourant(Base, Annee, t); }), "35");
  EXPECT_EQ(NombreElementsPublicCoursCourant(Base, genres, Annee), 2u);

  // The class sharing the group's timetable follows the group, once; the count stays.
  Relations.Liees[{GenreGroupe, ga}] = {{GenreClasse, ca}};
  EXPECT_EQ(Texte([&](std::string& t) { TexteClassesCoursCourant(Base, genres, " / ", Annee, t); }), "[GA] / CA / CB");
  EXPECT_EQ(NombreElementsPublicCoursCourant(Base, genres, Annee), 3u);
  EXPECT_EQ(Texte([&](std::string& t) { TexteEffectifCoursCourant(Base, Annee, t); }), "35");
}

TEST_F(TextesCoursEssai, ACourseModifiedTodayShowsTodayAndTheTimeOnly) {
  // Dates are days with the time as a fraction: 14:05 is 845 minutes out of 1440, about 0.587. The
  // day is a whole number, so adding less than 1 stays within it.
  const double jour = 46000.0, modif = jour + (14 * 60 + 5) / 1440.0;  // 14:05:00
  Ecrire([&](TypeCours& c) { c.DerniereModif = modif; });
  EXPECT_EQ(Texte([&](std::string& t) { TexteDerniereModifCoursCourant(Base, jour + 0.9, t); }),
            TraduireOuCle("FicCoursAjourdhui") + " 14:05:00");
  // Only about 0.61 of a day has passed since the change, less than 24 hours, but the calendar day
  // is another one. The full date must appear, which a test on elapsed time would miss.
  const std::string hier = Texte([&](std::string& t) { TexteDerniereModifCoursCourant(Base, jour + 1.2, t); });
  EXPECT_EQ(hier, platform::FormaterDate("ddddd", modif) + " 14:05:00");
  // The course list's cell reads the same text against the clock it is given.
  TSourceColonnesCoursBase source(Base);
  // Noon is earlier than the 14:05 of the change. The cell still says today, since the day is what
  // counts and not whether the change lies in the past.
  source.Maintenant = [&] { return jour + 0.5; };
  EXPECT_EQ(source.TexteDateModification(Cours), TraduireOuCle("FicCoursAjourdhui") + " 14:05:00");
  // A stored 0 means no modification, and gives an empty text both in the function and in the
  // list's cell.
  Ecrire([](TypeCours& c) { c.DerniereModif = 0; });
  EXPECT_EQ(Texte([&](std::string& t) { TexteDerniereModifCoursCourant(Base, jour, t); }), "");
  EXPECT_EQ(source.TexteDateModification(Cours), "");
}

TEST_F(TextesCoursEssai, SubjectDistributionAndUnplacedDayByTheRecord) {
  // Subject 1 stands for a subject not yet designated and has a text of its own, whereas 0, below,
  // gives an empty text.
  Ecrire([](TypeCours& c) { c.Matiere = 1; });
  EXPECT_EQ(Texte([&](std::string& t) { TexteMatiereCoursCourant(Base, false, t); }),
            TraduireOuCle("WinConstMatiereNonEncoreDesignee"));
  Ecrire([](TypeCours& c) { c.Matiere = 0; });
  EXPECT_EQ(Texte([&](std::string& t) { TexteMatiereCoursCourant(Base, true, t); }), "");
  const std::uint32_t m = Ecole.Matieres[1];
  Ecrire([&](TypeCours& c) { c.Matiere = m; });
  EXPECT_EQ(Texte([&](std::string& t) { TexteMatiereCoursCourant(Base, false, t); }), TMatiere::LibelleDe(Base, m));
  // The flag puts the code before the label, joined by " - "; without it the label stands alone.
  EXPECT_EQ(Texte([&](std::string& t) { TexteMatiereCoursCourant(Base, true, t); }),
            TMatiere::GetCode(Base, m) + " - " + TMatiere::LibelleDe(Base, m));

  // Only a father shows its distribution mode.
  struct Cas {
    std::uint8_t parente, mode;
    std::string texte;
  };
  // Mode 1 appears twice, with a simple course and with a father, so the empty text of the first
  // case can only come from the kind of course.
  const Cas cas[] = {{PC_CoursSimple, 1, ""},      {PC_CoursPere, 1, "S"},  {PC_CoursPere, 7, "A"},
                     {PC_CoursPere, 6, "SQ"},      {PC_CoursPere, 4, "AQ"},
                     {PC_CoursPere, 9, TraduireOuCle("FicCoursPersoAbrev")}};
  for (const Cas& k : cas) {
    // Both fields are written for each case, so no case depends on what the previous one left in
    // the record.
    Ecrire([&](TypeCours& c) {
      c.Parente = k.parente;
      c.ModeRepartitionReel = k.mode;
    });
    EXPECT_EQ(Texte([&](std::string& t) { TexteRepartitionCoursCourant(Base, t); }), k.texte) << int(k.mode);
  }
  // Off the grid: no day, no time.
  Ecrire([](TypeCours& c) {
    c.Parente = PC_CoursSimple;
    c.Etat = EC_NonPlace;
  });
  EXPECT_EQ(Texte([&](std::string& t) { TexteJourCoursCourant(Base, t); }), "");
  EXPECT_EQ(Texte([&](std::string& t) { TexteHeureCoursCourant(Base, t); }), "");
}

TEST_F(TextesCoursEssai, AlternationFormsAndTheWeeksOfACourseWithoutOne) {
  // Without an alternation: the counted possible weeks, halved off the grid unless every week.
  const TypeDomaineHebdomadaire dix = TypeDomaineHebdomadaire::Intervalle(1, 10);
  // These four fields stay in place for the next checks, which each change one of them.
  Ecrire([&](TypeCours& c) {
    c.Alternance = 0;
    c.Etat = EC_NonPlace;
    c.Periode = PS_SemaineA;
    c.DomainePotentiel = dix;
  });
  // Asked of the base and not written as 10, because some of the ten weeks may not count. The half
  // is rounded up: 9 counted weeks give (9 + 1) / 2 = 5, and 10 also give 5.
  const std::int32_t comptees = NombreSemainesComptees(Base, dix);
  EXPECT_EQ(Texte([&](std::string& t) { TexteAlternanceCoursCourant(Base, 0, false, Annee, t); }),
            std::to_string((comptees + 1) / 2));
  // With the period set to both weeks, the same unplaced course shows the full count.
  Ecrire([](TypeCours& c) { c.Periode = PS_SemaineAB; });
  EXPECT_EQ(Texte([&](std::string& t) { TexteAlternanceCoursCourant(Base, 0, false, Annee, t); }),
            std::to_string(comptees));

  std::uint32_t alternance = 0;
  (void)TAlternance::PourChaque(Base, 0, [&](std::uint32_t numero, const TypeAlternance& a) {
    // The base's empty alternation and those with a zero numerator are passed over, since they
    // would give no meaningful name or fraction to compare.
    if (a.Numerateur != 0 && numero != TAlternance::NumeroVide(Base)) alternance = numero;
    return alternance != 0;
  });
  if (alternance == 0) GTEST_SKIP() << "the new school has no alternation";
  Ecrire([&](TypeCours& c) { c.Alternance = alternance; });
  const std::string nom = TAlternance::Code(Base, alternance);
  const std::string nw = std::to_string(TAlternance::Numerateur(Base, alternance)) + "/" +
                         std::to_string(TAlternance::NombreSemainesAnnee(Base));
  // Form 0 gives the name with the fraction, form 1 the name, form 2 the fraction. Marks are asked
  // for in all three and none appears, so the star seen further down can come only from the
  // changed relation.
  EXPECT_EQ(Texte([&](std::string& t) { TexteAlternanceCoursCourant(Base, 0, true, Annee, t); }), nom + " (" + nw + ")");
  EXPECT_EQ(Texte([&](std::string& t) { TexteAlternanceCoursCourant(Base, 1, true, Annee, t); }), nom);
  EXPECT_EQ(Texte([&](std::string& t) { TexteAlternanceCoursCourant(Base, 2, true, Annee, t); }), nw);

  // A teacher's relation with an alternation of its own marks the text, when marks are asked.
  std::uint32_t autre = 0;
  (void)TAlternance::PourChaque(Base, 0, [&](std::uint32_t numero, const TypeAlternance&) {
    // It must differ from the course's own alternation, or the relation would not stand out from
    // the course.
    if (numero != alternance && numero != TAlternance::NumeroVide(Base)) autre = numero;
    return autre != 0;
  });
  ASSERT_NE(autre, 0u) << "a new school has several alternations";
  const std::vector<std::uint32_t> relations =
      TRelationCoursRessource::RelationsDuCoursDeGenre(Base, Cours, GenreProfesseur);
  ASSERT_FALSE(relations.empty());
  TypeRelationCoursRessource r;
  ASSERT_TRUE(TRelationCoursRessource::Lire(Base, relations.front(), r));
  // Only the alternation of the first teacher relation changes; the rest of the record goes back
  // as it was read.
  r.Alternance = autre;
  {
    TNetGenre* t = TRelationCoursRessource::Table(Base);
    const TPositionGardee garde(t);
    ASSERT_TRUE(TypeQo::Modifier(t->Curseur(), relations.front(), &r));
  }
  EXPECT_EQ(Texte([&](std::string& t) { TexteAlternanceCoursCourant(Base, 1, true, Annee, t); }), nom + " *");
  EXPECT_EQ(Texte([&](std::string& t) { TexteAlternanceCoursCourant(Base, 1, false, Annee, t); }), nom);
}

}  // namespace brevanor::test
