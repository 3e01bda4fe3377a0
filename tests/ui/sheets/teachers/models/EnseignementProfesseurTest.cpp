// The teaching of a teacher over a school built through the product's orders: lines merged by
// subject, taught resources and coefficient; a group named for the classes it covers; the
// weighting columns and the zero-weighting option; the HSA line's tolerance; the status list
// without a none item; and looking at a teacher makes no administrative record.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/people/InfosProfesseurs.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/Ponderations.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresCreationCours.h"
#include "ui/sheets/teachers/models/EnseignementProfesseur.h"

namespace brevanor::test {
namespace {

// Each test gets a fresh school. Courses are given to Professeur through Cours, then Calculer
// fills e, which is what the checks read. A weighting has to be created with Ponderation before
// the course that takes its number.
class EnseignementProfesseurTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process number and the test's name are both in the folder's name, so tests run in
    // parallel processes don't write over each other's base.
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-ensprof-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(0, 2, 2, 3, 1);
    // Set before the school is built, since the orders read the description only once.
    d.Groupes = 1;  // G1: C1 and C2
    // A fatal failure here skips the test's body, so no test runs on a half-built school; TearDown
    // still runs.
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    edt = TEmploiDuTemps::Instance(contexte, 0);
    ASSERT_NE(edt, nullptr);
    Professeur = ecole.Professeurs[0];
  }
  void TearDown() override {
    std::error_code ignore;
    // The error_code overload doesn't throw for a folder that can't be removed, so cleaning up
    // doesn't fail the test.
    std::filesystem::remove_all(Dossier, ignore);
  }
  // A weekly course of the subject for the first teacher with one resource; its number.
  std::uint32_t Cours(std::uint32_t matiere, std::uint8_t genre, std::uint32_t ressource, std::uint32_t duree = 1,
                      std::uint32_t ponderation = 0) {
    const std::uint32_t profs[] = {Professeur};
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
    const std::uint32_t c = CreerUnCoursSimple(*edt, 1, FC_Hebdomadaire, annee, duree, matiere, 0, GenreProfesseur, profs);
    // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which a function
    // returning a number can't do.
    EXPECT_NE(c, 0u);
    const std::uint32_t cible[] = {c};
    (void)ModifierRessourcesCours(*edt, cible, genre, {}, {ressource}, annee);
    // With 0 no weighting order is sent at all, and the course stays as it was created.
    if (ponderation != 0) (void)ModifierPonderationCours(*edt, cible, ponderation, annee);
    return c;
  }
  // Gives back the weighting's number, read from the table's current article just after the
  // creation; another order placed between the two lines could move that current article.
  std::uint32_t Ponderation(double n, double d) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerPonderation(base, n, d, false, &r)) << (r ? r->Message() : "");
    return NumeroCourantTable(TPonderation::Table(base));
  }
  // Expected hours are read back from the stored course, so the tests don't depend on how long one
  // unit of duree lasts.
  TDuree Duree(std::uint32_t cours) { return TCours::GetDureeStockee(base, cours); }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TEmploiDuTemps* edt = nullptr;
  std::uint32_t Professeur = 0;
  TEnseignementProfesseur e;
};

TEST_F(EnseignementProfesseurTest, LignesFusionneesParMatiereRessourcesEtCoefficient) {
  const std::uint32_t m1 = ecole.Matieres[0], c1 = ecole.Classes[0];
  // Same subject, class and coefficient, lasting 1 and 2: these two must end up on one line.
  const std::uint32_t a = Cours(m1, GenreClasse, c1, 1), b = Cours(m1, GenreClasse, c1, 2);
  const std::uint32_t demi = Ponderation(3, 2);
  const std::uint32_t c = Cours(m1, GenreClasse, c1, 2, demi);
  e.Calculer(base, Professeur, {});
  // Three courses give two lines: a and b together, c apart because of its 3/2 alone.
  ASSERT_EQ(e.Lignes.size(), 2u);
  // The order of the two lines isn't part of what is tested, so each is found by its coefficient.
  const TLigneEnseignementProfesseur& simple = e.Lignes[0].Coefficient == 1.0 ? e.Lignes[0] : e.Lignes[1];
  const TLigneEnseignementProfesseur& pondere = e.Lignes[0].Coefficient == 1.0 ? e.Lignes[1] : e.Lignes[0];
  EXPECT_TRUE(TDuree::Egal(simple.HEns, Duree(a) + Duree(b)));
  EXPECT_TRUE(TDuree::Egal(simple.HPond, 0.0));
  EXPECT_EQ(simple.Noms, "C1");
  // The key is made of a kind letter and the article's number, while Noms holds the name shown:
  // two different things even when both start with C.
  EXPECT_EQ(simple.Cle, "C" + std::to_string(c1));
  EXPECT_EQ(pondere.Coefficient, 1.5);
  // 1.5 on the course's hours adds half of them.
  EXPECT_TRUE(TDuree::Egal(pondere.HPond, TDuree::Multiplier(Duree(c), 0.5)));
  // The weighted course counts here for its plain hours; what the weighting adds goes only into
  // the other total.
  EXPECT_TRUE(TDuree::Egal(e.TotalHeuresEnseignement, Duree(a) + Duree(b) + Duree(c)));
  EXPECT_TRUE(TDuree::Egal(e.TotalHeuresPonderation, pondere.HPond));
  // Coefficient 1 leaves the weighting cells empty; the other line shows them.
  const std::size_t iSimple = &simple == &e.Lignes[0] ? 0 : 1;
  // Detail columns: 5 is the teaching hours, 6 the weighting as a fraction, 7 the hours it adds.
  EXPECT_EQ(e.TexteDetail(base, iSimple, 6), "");
  EXPECT_EQ(e.TexteDetail(base, iSimple, 7), "");
  EXPECT_EQ(e.TexteDetail(base, 1 - iSimple, 6), "3/2");
  EXPECT_EQ(e.TexteDetail(base, 1 - iSimple, 7), HeuresEtMinutes(pondere.HPond));
  EXPECT_EQ(e.TexteDetail(base, iSimple, 5), HeuresEtMinutes(simple.HEns));
  // In the total row, column 8 holds the label and column 10 the hours.
  EXPECT_EQ(e.TexteTotal(10), HeuresEtMinutes(e.TotalHeuresEnseignement));
  EXPECT_EQ(e.TexteTotal(8), TraduireOuCle("FicAffInfosProfesseurEnseignementTotalDesHeuresEnseignement"));
}

TEST_F(EnseignementProfesseurTest, UnGroupeRemplaceLesClassesQuIlCouvre) {
  ASSERT_EQ(ecole.Groupes.size(), 1u);
  const std::uint32_t g = ecole.Groupes[0];
  (void)Cours(ecole.Matieres[0], GenreGroupe, g, 1);
  (void)Cours(ecole.Matieres[1], GenreClasse, ecole.Classes[2], 1);
  e.Calculer(base, Professeur, {});
  ASSERT_EQ(e.Lignes.size(), 2u);
  EXPECT_EQ(e.Lignes[0].Matiere, ecole.Matieres[0]);
  // The group's own name stands in place of C1 and C2, and the key's letter becomes G.
  EXPECT_EQ(e.Lignes[0].Noms, "G1");
  EXPECT_EQ(e.Lignes[0].Cle, "G" + std::to_string(g));
  // C3 isn't in the group, so it keeps its class name.
  EXPECT_EQ(e.Lignes[1].Noms, "C3");
}

TEST_F(EnseignementProfesseurTest, PonderationNulleSelonLOption) {
  // 0 over 1, a coefficient of zero, which is not the same as a course without weighting.
  const std::uint32_t zero = Ponderation(0, 1);
  const std::uint32_t a = Cours(ecole.Matieres[0], GenreClasse, ecole.Classes[0], 1);
  (void)Cours(ecole.Matieres[1], GenreClasse, ecole.Classes[0], 2, zero);
  e.Calculer(base, Professeur, {});
  // The default options show the zero-weighted course.
  EXPECT_EQ(e.Lignes.size(), 2u);
  TOptionsEnseignementProfesseur sans;
  sans.AfficherPonderationNulle = false;
  e.Calculer(base, Professeur, sans);
  ASSERT_EQ(e.Lignes.size(), 1u);
  // The hidden line leaves the totals too: only the hours of a remain.
  EXPECT_TRUE(TDuree::Egal(e.TotalHeuresEnseignement, Duree(a)));
  EXPECT_TRUE(TDuree::Egal(e.TotalHeuresPonderation, 0.0));
}

TEST_F(EnseignementProfesseurTest, SansCoursNiAHE) {
  // The second teacher, to whom this test gives no course.
  e.Calculer(base, ecole.Professeurs[1], {});
  EXPECT_TRUE(e.Lignes.empty());
  EXPECT_TRUE(e.RelationsAHE.empty());
  // The label column changes to the message for no teaching hours instead of showing a total of
  // zero.
  EXPECT_EQ(e.TexteTotal(8), TraduireOuCle("FicAffInfosProfesseurEnseignementAucuneHeureDEnseignement"));
  EXPECT_EQ(e.TexteTotal(10), "");
  EXPECT_EQ(e.TexteTotal(12), "");
  EXPECT_EQ(e.TexteTotalAHE(4), "");
}

TEST_F(EnseignementProfesseurTest, RegarderNeCreeAucuneFicheAdministrative) {
  (void)Cours(ecole.Matieres[0], GenreClasse, ecole.Classes[0], 1);
  // Checked first, because a record already there would make the checks after Calculer
  // meaningless.
  ASSERT_EQ(TInfosProfesseur::ChercherParProfesseur(base, Professeur), 0u);
  const std::uint32_t avant = TInfosProfesseur::Table(base)->NombreArticles();
  e.Calculer(base, Professeur, {});
  EXPECT_EQ(TInfosProfesseur::ChercherParProfesseur(base, Professeur), 0u);
  // The count also catches a record made for someone else, which the search by teacher would miss.
  EXPECT_EQ(TInfosProfesseur::Table(base)->NombreArticles(), avant);
  // An empty record: function and nature "none", the main support.
  EXPECT_EQ(e.Fonctions.Selection, 0);
  EXPECT_EQ(e.NaturesSupport.Selection, 0);
  EXPECT_EQ(e.Supports.Selection, 0);
  EXPECT_EQ(e.EtablissementsVS.Selection, 0);
}

TEST_F(EnseignementProfesseurTest, StatutsSansArticleAucun) {
  e.Calculer(base, Professeur, {});
  // Fatal, since the selection is used below as an index into this list.
  ASSERT_FALSE(e.Statuts.Items.empty());
  TypeProfesseur p;
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, Professeur, p));
  // The selection is a row, so it is turned back into an article number before being compared with
  // the stored status.
  EXPECT_EQ(e.Statuts.Numero(e.Statuts.Selection), p.Statut);
  // A teacher without status selects no status (never the first of the list).
  EXPECT_EQ(ItemDeValeur(e.Statuts, 0), -1);
  // A teacher without discipline: no item; the empty discipline is "none".
  EXPECT_EQ(e.Disciplines.Items[0].first, TraduireOuCle("FicLstEditionAucune"));
}

// Pure calculation on durations, so it needs neither fixture nor base.
TEST(EnseignementProfesseurHSA, ToleranceDUneMinute) {
  // Durations are fractions of a day: one minute is 1/1440.
  const double minute = 1.0 / 1440.0;
  const std::string titre = TraduireOuCle("FicAffInfosProfesseurEnseignementTitreHSA");
  const std::string complet = titre + TraduireOuCle("FicAffInfosProfesseurEnseignementSComplet");
  EXPECT_EQ(TexteLigneHSA(TDuree(0.0)), complet);
  EXPECT_EQ(TexteLigneHSA(TDuree(0.99 * minute)), complet);
  EXPECT_EQ(TexteLigneHSA(TDuree(-0.99 * minute)), complet);
  // The tolerance excludes its bound: 0.99 minute short is still complete, one full minute short
  // is incomplete and shown in brackets.
  EXPECT_EQ(TexteLigneHSA(TDuree(-minute)), titre + TraduireOuCle("FicAffInfosProfesseurEnseignementSIncomplet") +
                                                " (" + HeuresEtMinutes(TDuree(-minute)) + ")");
  // A surplus of 90 minutes follows the title directly, without brackets.
  EXPECT_EQ(TexteLigneHSA(TDuree(90 * minute)), titre + HeuresEtMinutes(TDuree(90 * minute)));
  // The AHE counts with AHE_E, the discharge with AHE_A.
  const TDuree o(10.0 / 24), q(8.0 / 24), a(1.0 / 24), dch(0.5 / 24);
  // 10 h less 8 h gives 2 h when no option is set.
  EXPECT_TRUE(TDuree::Egal(CalculerHSA(o, q, a, dch, 0), 2.0 / 24));
  // Bit 0x02 adds the 1 h of AHE: 3 h.
  EXPECT_TRUE(TDuree::Egal(CalculerHSA(o, q, a, dch, 0x02), 3.0 / 24));
  // Both bits add the half hour of discharge as well: 3.5 h.
  EXPECT_TRUE(TDuree::Egal(CalculerHSA(o, q, a, dch, 0x03), 3.5 / 24));
}

}  // namespace
}  // namespace brevanor::test
