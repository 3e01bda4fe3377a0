// The class lists' contents and column values on a school built by the product's orders: three
// classes of two parts each. The sources and their normalisation, the part rows under their
// class whatever the sort column, the rows of a list-window operation, the new rows, and the
// quotient texts with their guard for a count of 0.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/Classes.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/MarquesExtraction.h"
#include "platform/Nombres.h"
#include "ui/resources/models/ListeClasses.h"

namespace brevanor::test {
namespace {

using Numeros = std::vector<std::uint32_t>;

class TFauxServicesClasses : public IServicesListeClasses {
 public:
  Numeros Selectionnes() override { return Selection; }
  std::int32_t TauxOccupation(std::uint32_t classe) override { return Taux.count(classe) ? Taux[classe] : 0; }
  TEvaluationClasse Evaluation(std::uint32_t classe, std::uint32_t partie) override {
    TEvaluationClasse e;
    e.Semaines = Semaines;
    e.Trous = partie != 0 ? 5 : 4;
    e.TrousCumulSecondes = partie != 0 ? 9000 : 3600;
    (void)classe;
    return e;
  }
  std::string TexteDuree(std::int32_t secondes) override { return std::to_string(secondes) + "s"; }
  std::vector<TBesoinNiveau> BesoinsNiveaux() override { return Besoins; }
  std::string LibelleNiveau(std::uint32_t niveau) override { return niveau == 3 ? "3e" : ""; }
  std::uint32_t EffectifMEFNiveau(std::uint32_t niveau) override { return niveau == 3 ? 40 : 0; }
  bool PrevisionParClasses() override { return ParClasses; }
  bool PeriodeAnneeEntiere() override { return AnneeEntiere; }
  bool CalendrierDansPeriode(std::uint32_t) override { return false; }
  bool AnneeEntiere = true;
  std::vector<TBesoinNiveau> Besoins;
  bool ParClasses = false;
  Numeros Selection;
  std::map<std::uint32_t, std::int32_t> Taux;
  std::int32_t Semaines = 2;
};

class ListeClassesEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-listeclasses-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "classes.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, essai::DescriptionEcoleSimple(4, 1, 2, 3, 2), Ecole)) << Ecole.Erreur;
    ASSERT_EQ(Ecole.Classes.size(), 3u);
    ASSERT_EQ(Ecole.Parties.size(), 6u);
    C = Ecole.Classes;
    P = Ecole.Parties;  // C1a, C1b, C2a, C2b, C3a, C3b
    SetExtraitTousGenre(Base, 2, false);
    Contenu = std::make_unique<TContenuListeClasses>(Base, &Services);
  }
  void TearDown() override {
    Contenu.reset();
    std::filesystem::remove_all(Dossier);
  }
  Numeros Lignes() const { return Contenu->Contenu.RessourcesTriees(); }
  std::uint32_t Cl(std::size_t i) const { return ElementClasse(C[i]); }
  std::uint32_t Pa(std::size_t i) const { return ElementClasse(C[i / 2], P[i]); }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  Numeros C, P;
  TFauxServicesClasses Services;
  std::unique_ptr<TContenuListeClasses> Contenu;
};

TEST_F(ListeClassesEssai, SourcesDuRemplissage) {
  ASSERT_TRUE(SetExtraitClasse(Base, C[1], true));
  // Flags 0: the extracted classes only (the extraction flag forced on).
  RemplirListeClasses(*Contenu, ColonneTriNomClasses, 0);
  EXPECT_EQ(Lignes(), (Numeros{Cl(1)}));
  EXPECT_NE(Contenu->Genre.Drapeaux & RL_Extraites, 0);
  EXPECT_NE(Contenu->Genre.Drapeaux & RL_Cles, 0);
  // Every class but the empty one, extracted or not; the extraction flag forced off.
  RemplirListeClasses(*Contenu, ColonneTriNomClasses, RL_SaufVide | RL_Extraites);
  EXPECT_EQ(Lignes(), (Numeros{Cl(0), Cl(1), Cl(2)}));
  EXPECT_EQ(Contenu->Genre.Drapeaux & RL_Extraites, 0);
  EXPECT_EQ(CompteursClasses(*Contenu, 0).Total, 3u);
  EXPECT_EQ(CompteursClasses(*Contenu, 0).Listees, 3u);
  // The class list's flags: parts listed when the display option is on.
  RemplirListeClasses(*Contenu, ColonneTriNomClasses, DrapeauxListeClasses);
  EXPECT_EQ(Lignes(), (Numeros{Cl(1)}));
  EXPECT_EQ(ToutesLesClasses(*Contenu), (Numeros{C[0], C[1], C[2]}));
}

// Out of the current period: every class here (their calendar takes no part in it). The rows are
// dropped only when asked, and never in the whole-year period.
TEST_F(ListeClassesEssai, HorsPeriode) {
  RemplirListeClasses(*Contenu, ColonneTriNomClasses, RL_SaufVide | RL_SansHorsPeriode);
  EXPECT_EQ(Lignes().size(), 3u);
  EXPECT_EQ(Contenu->Genre.Drapeaux & (RL_MarquerHorsPeriode | RL_SansHorsPeriode), 0);
  Services.AnneeEntiere = false;
  RemplirListeClasses(*Contenu, ColonneTriNomClasses, RL_SaufVide | RL_MarquerHorsPeriode);
  EXPECT_EQ(Lignes().size(), 3u);
  EXPECT_FALSE(Contenu->Genre.DansPeriode(Cl(0)));
  // Out of period: found by no typed text, selected by no element.
  EXPECT_EQ(PositionTexteListeClasses(*Contenu, "C2"), 3u);
  const Numeros elements{Cl(0)};
  EXPECT_TRUE(PositionsElementsClasses(*Contenu, elements).empty());
  RemplirListeClasses(*Contenu, ColonneTriNomClasses, RL_SaufVide | RL_SansHorsPeriode);
  EXPECT_TRUE(Lignes().empty());
  EXPECT_NE(Contenu->Genre.Drapeaux & RL_MarquerHorsPeriode, 0);
}

TEST_F(ListeClassesEssai, PartieSelectionneeSeule) {
  Services.Selection = {Pa(3)};
  RemplirListeClasses(*Contenu, ColonneTriNomClasses, RL_Selection);
  EXPECT_EQ(Lignes(), (Numeros{Pa(3)}));
  EXPECT_EQ(Contenu->Genre.Drapeaux & RL_Cles, 0);
  EXPECT_EQ(GenreDeLigne(*Contenu, 1), LignePartie);
  // With keys asked, the class row stays above its part.
  RemplirListeClasses(*Contenu, ColonneTriNomClasses, RL_Selection | RL_Cles);
  EXPECT_EQ(Lignes(), (Numeros{Cl(1), Pa(3)}));
  // The selection's title names the part.
  EXPECT_EQ(TexteSelectionListeClasses(*Contenu), "C2b");
  // The cleaning keeps both; a lone part of a list filled without keys stays too.
  NettoyerContenuClasses(*Contenu);
  EXPECT_EQ(Lignes(), (Numeros{Cl(1), Pa(3)}));
  RemplirListeClasses(*Contenu, ColonneTriNomClasses, RL_Selection);
  NettoyerContenuClasses(*Contenu);
  EXPECT_EQ(Lignes(), (Numeros{Pa(3)}));
}

TEST_F(ListeClassesEssai, PartiesSousLeurClasseQuelleQueSoitLaColonne) {
  // Rates 50, 150 and 80: the highest first (the key is minus the rate), each class's parts
  // under it by partition and name.
  Services.Taux = {{C[0], 50}, {C[1], 150}, {C[2], 80}};
  RemplirListeClasses(*Contenu, ColClasseTOP, RL_SaufVide | RL_Parties);
  EXPECT_EQ(Lignes(), (Numeros{Cl(1), Pa(2), Pa(3), Cl(2), Pa(4), Pa(5), Cl(0), Pa(0), Pa(1)}));
  // On the name column, and on a column where every class ties.
  for (std::uint8_t colonne : {std::uint8_t{ColClasseNom}, std::uint8_t{ColClasseEff}}) {
    ChangerCritereTriClasses(*Contenu, colonne);
    EXPECT_EQ(Lignes(), (Numeros{Cl(0), Pa(0), Pa(1), Cl(1), Pa(2), Pa(3), Cl(2), Pa(4), Pa(5)})) << int(colonne);
  }
  // A list filled without keys keeps its order on a new column, the column stored.
  Services.Selection = {Cl(2), Cl(0)};
  RemplirListeClasses(*Contenu, ColClasseNom, RL_Selection);
  ChangerCritereTriClasses(*Contenu, ColClasseTOP);
  EXPECT_EQ(Lignes(), (Numeros{Cl(0), Cl(2)}));
  EXPECT_EQ(Contenu->Contenu.CritereTri, ColClasseTOP);
}

TEST_F(ListeClassesEssai, OperationsDeLaFenetreListe) {
  RemplirListeClasses(*Contenu, ColonneTriNomClasses, RL_SaufVide | RL_Parties);
  std::uint32_t n1 = 9, n2 = 9;
  std::uint8_t g1 = 9, g2 = 9;
  ASSERT_TRUE(RessourceDeLigneClasse(*Contenu, Pa(3), n1, g1, n2, g2));
  EXPECT_EQ((Numeros{n1, g1, n2, g2}), (Numeros{C[1], 2, P[3], 3}));
  ASSERT_TRUE(RessourceDeLigneClasse(*Contenu, Cl(2), n1, g1, n2, g2));
  EXPECT_EQ((Numeros{n1, g1, n2, g2}), (Numeros{C[2], 2, C[2], 2}));
  EXPECT_FALSE(RessourceDeLigneClasse(*Contenu, ElementClasse(C[2], P[0]), n1, g1, n2, g2));
  EXPECT_EQ((Numeros{n1, g1, n2, g2}), (Numeros{0, 0, 0, 0}));
  // Positions 1 and 5 (C1 and C2b): both, or the first without multi-selection.
  const std::vector<std::uint32_t> positions{1, 6};
  EXPECT_EQ(ElementsSelectionnesClasses(*Contenu, positions, true), (Numeros{Cl(0), Pa(3)}));
  EXPECT_EQ(ElementsSelectionnesClasses(*Contenu, positions, false), (Numeros{Cl(0)}));
  const Numeros elements{Pa(3), Cl(0), ElementClasse(999)};
  EXPECT_EQ(PositionsElementsClasses(*Contenu, elements), (std::vector<std::uint32_t>{6, 1}));
  EXPECT_EQ(ClassesAffichees(*Contenu), (Numeros{C[0], C[1], C[2]}));
  // The typed search finds the class of a part's text, and past every row gives the count.
  EXPECT_EQ(PositionTexteListeClasses(*Contenu, "C2"), 4u);
  EXPECT_EQ(PositionTexteListeClasses(*Contenu, "ZZ"), 9u);
  // A copy has its own rows.
  TContenuListeClasses copie(Base, &Services);
  CopierContenuClasses(*Contenu, copie);
  ViderListeClasses(*Contenu);
  EXPECT_EQ(copie.Contenu.RessourcesTriees().size(), 9u);
  EXPECT_EQ(copie.Contenu.RessourceALaPosition(4), Cl(1));
}

// The next empty cell below a row: the next row of the same kind whose value is empty.
TEST_F(ListeClassesEssai, ProchaineCelluleVide) {
  Services.Taux = {{C[0], 10}, {C[2], 30}};
  RemplirListeClasses(*Contenu, ColonneTriNomClasses, RL_SaufVide | RL_Parties);
  // C2 (position 4) has a rate of 0, shown "0%": never empty; the headcount of every class is.
  EXPECT_EQ(EcartProchaineCelluleVide(*Contenu, "ColClasseEff", 1), 3);   // C1 -> C2
  EXPECT_EQ(EcartProchaineCelluleVide(*Contenu, "ColClasseEff", 2), 1);   // C1a -> C1b
  EXPECT_EQ(EcartProchaineCelluleVide(*Contenu, "ColClasseEff", 7), 0);   // C3: none below
  EXPECT_EQ(EcartProchaineCelluleVide(*Contenu, "ColClasseTOP", 1), 0);
  EXPECT_EQ(EcartProchaineCelluleVide(*Contenu, "Inconnue", 1), 0);
}

// The preparation list: one row per level, each followed by its classes (those with no level
// under the no-level row), on the level column whatever the column asked.
TEST_F(ListeClassesEssai, LignesDeNiveaux) {
  Services.Besoins = {{3, 2}, {5, 0}};
  RemplirListeClasses(*Contenu, ColClasseTOP, DrapeauxPreparationClasses);
  EXPECT_EQ(Contenu->Contenu.CritereTri, ColClasseNiv);
  EXPECT_EQ(Lignes(), (Numeros{ElementNiveau(0), Cl(0), Cl(1), Cl(2), ElementNiveau(3)}));
  EXPECT_EQ(GenreDeLigne(*Contenu, 1), LigneNiveau);
  EXPECT_EQ(ValeurColonneALaPosition(*Contenu, 1, ColClasseNiv).Texte, "Sans niveau (effectif MEF : 0)");
  EXPECT_EQ(ValeurColonneALaPosition(*Contenu, 5, ColClasseNiv).Texte,
            "3e (effectif MEF : 40) - 2 classes nécessaires");
  EXPECT_EQ(ValeurColonneALaPosition(*Contenu, 5, ColClasseNom).Texte, "");
  Services.Besoins = {{3, 1}};
  EXPECT_EQ(ValeurColonneALaPosition(*Contenu, 5, ColClasseNiv).Texte, "3e (effectif MEF : 40) - 1 classe nécessaire");
  Services.ParClasses = true;
  EXPECT_EQ(ValeurColonneALaPosition(*Contenu, 5, ColClasseNiv).Texte, "3e (effectif MEF : 40)");
  ChangerCritereTriClasses(*Contenu, ColClasseNom);
  EXPECT_EQ(Contenu->Contenu.CritereTri, ColClasseNiv);
  // A selected level row brings its classes.
  const std::vector<std::uint32_t> niveau0{1}, niveau3{5};
  EXPECT_EQ(ElementsSelectionnesClasses(*Contenu, niveau0, true), (Numeros{Cl(0), Cl(1), Cl(2)}));
  EXPECT_TRUE(ElementsSelectionnesClasses(*Contenu, niveau3, true).empty());
  std::uint32_t n1 = 9, n2 = 9;
  std::uint8_t g1 = 9, g2 = 9;
  EXPECT_FALSE(RessourceDeLigneClasse(*Contenu, ElementNiveau(3), n1, g1, n2, g2));
  // A level row's resource always exists; a class row's while its class does.
  ASSERT_TRUE(AllerALigneClasse(*Contenu, 5));
  EXPECT_TRUE(RessourceLigneExiste(*Contenu));
  ASSERT_TRUE(AllerALigneClasse(*Contenu, 2));
  EXPECT_EQ(NumeroCourantTable(TAccesClasses::Table(Base)), C[0]);
  EXPECT_FALSE(AllerALigneClasse(*Contenu, 6));
}

// After records went: their rows go, and a part's row with its class; the others stay in order.
TEST_F(ListeClassesEssai, NettoyageApresSuppression) {
  RemplirListeClasses(*Contenu, ColonneTriNomClasses, RL_SaufVide | RL_Parties);
  TNetGenre* parties = TAccesPartiesDeClasse::Table(Base);
  TNetGenre* classes = TAccesClasses::Table(Base);
  ASSERT_TRUE(TypeQo::Supprimer(parties->Curseur(), P[3]));
  ASSERT_TRUE(TypeQo::Supprimer(classes->Curseur(), C[2]));
  NettoyerContenuClasses(*Contenu);
  EXPECT_EQ(Lignes(), (Numeros{Cl(0), Pa(0), Pa(1), Cl(1), Pa(2)}));
  EXPECT_TRUE(ValeurColonneClasse(Contenu->Genre.LigneValeur(Cl(2)), ColClasseNom).NonModifiable);
  EXPECT_EQ(ValeurColonneClasse(Contenu->Genre.LigneValeur(Cl(2)), ColClasseNom).Texte, "");
}

TEST_F(ListeClassesEssai, NouvellesLignesEnTete) {
  TReglagesListes reglages;
  TContexteListeClasses contexte(Base, reglages, &Services);
  TContenuListeClasses& c = contexte.ContenuListeClasses;
  Services.Selection = {Cl(0), Cl(1)};
  RemplirListeClasses(c, ColonneTriNomClasses, RL_Selection | RL_Cles);
  MarquerNouvellesLignes(c);
  ASSERT_TRUE(c.Contenu.AjouterLigneCreee(Cl(2)));
  EXPECT_EQ(c.Contenu.RessourcesTriees(), (Numeros{Cl(2), Cl(0), Cl(1)}));
  EXPECT_TRUE(ActualiserListeClassesApresModification(contexte));
  EXPECT_EQ(c.Contenu.RessourcesTriees(), (Numeros{Cl(0), Cl(1), Cl(2)}));
  EXPECT_FALSE(ActualiserListeClassesApresModification(contexte));
}

TEST_F(ListeClassesEssai, ExtractionParLaSelection) {
  Services.Selection = {Pa(2), Cl(2)};
  ExtraireClasses(*Contenu, 1);
  RemplirListeClasses(*Contenu, ColonneTriNomClasses, 0);
  EXPECT_EQ(Lignes(), (Numeros{Cl(1), Cl(2)}));
  Services.Selection = {Cl(2)};
  ExtraireClasses(*Contenu, 2);
  RemplirListeClasses(*Contenu, ColonneTriNomClasses, 0);
  EXPECT_EQ(Lignes(), (Numeros{Cl(1)}));
  ExtraireClasses(*Contenu, 0);
  RemplirListeClasses(*Contenu, ColonneTriNomClasses, 0);
  EXPECT_EQ(Lignes().size(), 3u);
  EXPECT_FALSE(EstExtraitGenre(Base, 2, TAccesClasses::NumeroVide(Base)));
}

TEST_F(ListeClassesEssai, ValeursDesColonnes) {
  Services.Taux = {{C[0], TauxIncalculable}, {C[1], 120}};
  RemplirListeClasses(*Contenu, ColonneTriNomClasses, RL_SaufVide | RL_Parties);
  const TValeurCelluleClasse xxx = ValeurColonneALaPosition(*Contenu, 1, ColClasseTOP);
  EXPECT_EQ(xxx.Texte, "XXX");
  EXPECT_EQ(xxx.Cle, -TauxIncalculable);
  EXPECT_TRUE(xxx.NonModifiable);
  EXPECT_EQ(ValeurColonneALaPosition(*Contenu, 4, ColClasseTOP).Texte, "120%");
  // Holes of a class over 2 weeks, and of its part as the difference from the class.
  EXPECT_EQ(ValeurColonneALaPosition(*Contenu, 1, ColClasseTrouGlobal).Texte, "2");
  EXPECT_EQ(ValeurColonneALaPosition(*Contenu, 2, ColClasseTrouGlobal).Texte,
            std::string("+0") + platform::SeparateurDecimal() + "5");
  EXPECT_EQ(ValeurColonneALaPosition(*Contenu, 1, ColClasseTrouCumul).Texte, "1800s");
  EXPECT_EQ(ValeurColonneALaPosition(*Contenu, 2, ColClasseTrouCumul).Texte, "+2700s");
  // No week counted: empty texts, the empty key, no division.
  Services.Semaines = 0;
  for (std::uint32_t position : {1u, 2u}) {
    const TValeurCelluleClasse cumul = ValeurColonneALaPosition(*Contenu, position, ColClasseTrouCumul);
    EXPECT_EQ(cumul.Texte, "");
    EXPECT_EQ(cumul.Cle, CleVideClasse);
    EXPECT_EQ(ValeurColonneALaPosition(*Contenu, position, ColClasseTrouGlobal).Texte, "");
  }
  // The name, a computed column's alignment, a position with no row.
  EXPECT_EQ(ValeurColonneALaPosition(*Contenu, 1, ColClasseNom).Texte, "C1");
  EXPECT_EQ(ValeurColonneALaPosition(*Contenu, 2, ColClasseNom).Texte, "     C1a");
  // The hint of the name left-trimmed; an identifier that is no class column gives none.
  EXPECT_EQ(TexteBulleCelluleClasse(*Contenu, "ColClasseNom", 2), "C1a");
  EXPECT_EQ(TexteBulleCelluleClasse(*Contenu, "ColClasseNo", 2), "");
  EXPECT_EQ(TexteBulleCelluleClasse(*Contenu, "ColClasseTOP", 4), "120%");
  EXPECT_EQ(ValeurColonneALaPosition(*Contenu, 1, ColClasseEff).Texte, "-");
  EXPECT_EQ(ValeurColonneALaPosition(*Contenu, 1, ColClasseEff).Cle, CleVideClasse);
  EXPECT_TRUE(ValeurColonneALaPosition(*Contenu, 99, ColClasseNom).Vide);
}

TEST(TextesQuotients, QuotientEtEcartMoyen) {
  const std::string virgule(1, platform::SeparateurDecimal());
  EXPECT_EQ(TexteQuotient(7, 2), "3" + virgule + "5");
  EXPECT_EQ(TexteQuotient(6, 2), "3");
  EXPECT_EQ(TexteQuotient(7, 0), "");
  struct Cas {
    std::int32_t a, b, n;
    std::string attendu;
  };
  for (const Cas& c : std::vector<Cas>{{7, 3, 2, "+2"}, {5, 4, 2, "+0" + virgule + "5"}, {4, 4, 2, "-"},
                                       {3, 7, 2, "-2"}, {1, 2, 3, "-0" + virgule + "3"}, {7, 3, 0, ""}, {4, 4, 0, ""}})
    EXPECT_EQ(TexteEcartMoyen(c.a, c.b, c.n), c.attendu) << c.a << " " << c.b << " " << c.n;
}

}  // namespace
}  // namespace brevanor::test
