// The parameter choice lists without their popup, on a school built through the product's
// orders: the alternations' rows and the none row, the election modalities, the disciplines in
// label order with their search, and the travel duration's choice.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/objects/Classe.h"
#include "core/services/Qo.h"
#include "model/reference/OutilDuree.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/administration/ProceduresAlternances.h"
#include "model/establishment/TrajetsSites.h"
#include "model/orders/OrdresParametres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Ponderations.h"
#include "model/reference/Sites.h"
#include "model/reference/year/Alternances.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"
#include "ui/parameters/models/ChoixParametres.h"

namespace brevanor {
namespace {

class ChoixParametresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-choixparametres-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 1, 1, 1), ecole)) << ecole.Erreur;
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t,
                                                        const std::string&) {
      Messages.push_back(texte);
      return 1;
    };
  }
  void TearDown() override {
    DialoguesDonnees(contexte).AfficherMessage = nullptr;
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  std::vector<std::string> Lignes(const TChoixParametre& c, std::size_t colonne = 0) const {
    std::vector<std::string> l;
    for (std::int32_t r = 0; r < c.Liste.NombreLignes; ++r) l.push_back(c.Liste.Colonnes.at(colonne).Texte(r));
    return l;
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::vector<std::string> Messages;
};

// Code order, "code = numerator/weeks"; without the none row the empty alternation is left out,
// with it the first row stands for it and, chosen, leaves it current.
TEST_F(ChoixParametresTest, AlternationsReadCodeNumeratorAndWeeks) {
  const std::uint32_t q1 = TAlternance::NumeroDeCode(base, "Q1");
  ASSERT_NE(q1, 0u);
  // A year of 52 weeks (the weeks' setting, cardinal 4) and Q1 on 26 of them.
  TPossede<TOrdreParametre> semaines(CreerOrdreParametre(&contexte, "TOrdreModifierParametreCardinal"));
  semaines->SetCardinal(1, 52);
  semaines->SetEntier(2, 4);
  Liberer(semaines->Executer());
  ASSERT_EQ(TAlternance::NombreSemainesAnnee(base), 52u);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(ModifierNumerateurAlternance(base, q1, 26, &r));
  Liberer(r);
  ASSERT_EQ(TAlternance::Numerateur(base, q1), 26u);
  EXPECT_EQ(TexteAlternanceChoix(base, q1), "Q1 = 26/52");
  const TChoixParametre sans = ListeChoixAlternances(base, false);
  EXPECT_EQ(sans.Liste.Legende, TraduireOuCle("FicPrAppAlternances"));
  EXPECT_EQ(sans.Liste.Annuler, TraduireOuCle("FicPrAppBoutonFermer"));
  ASSERT_EQ(sans.Liste.Colonnes.size(), 1u);
  EXPECT_EQ(sans.Liste.Colonnes[0].Largeur, 130);
  const std::uint32_t vide = TAlternance::NumeroVide(base);
  EXPECT_EQ(std::count(sans.Valeurs.begin(), sans.Valeurs.end(), vide), 0);
  EXPECT_EQ(sans.Valeurs.size(), TAlternance::Nombre(base) - 1);
  const auto textes = Lignes(sans);
  EXPECT_NE(std::find(textes.begin(), textes.end(), "Q1 = 26/52"), textes.end());

  const TChoixParametre avec = ListeChoixAlternances(base, true);
  ASSERT_EQ(avec.Valeurs.size(), sans.Valeurs.size() + 1);
  EXPECT_EQ(Lignes(avec).front(), TraduireOuCle("FicPrAppAucune"));
  ASSERT_TRUE(TAlternance::Table(base)->AllerA(q1));
  ASSERT_TRUE(AppliquerChoixAlternance(base, avec, 1));
  EXPECT_EQ(NumeroCourantTable(TAlternance::Table(base)), vide);
  // Another row makes its alternation current; no row (cancelled) leaves the table as it was.
  const auto q1Rang = std::find(avec.Valeurs.begin(), avec.Valeurs.end(), q1) - avec.Valeurs.begin();
  ASSERT_TRUE(AppliquerChoixAlternance(base, avec, static_cast<std::int32_t>(q1Rang) + 1));
  EXPECT_EQ(NumeroCourantTable(TAlternance::Table(base)), q1);
  EXPECT_FALSE(AppliquerChoixAlternance(base, avec, 0));
  EXPECT_FALSE(AppliquerChoixAlternance(base, avec, static_cast<std::int32_t>(avec.Valeurs.size()) + 1));
  EXPECT_EQ(NumeroCourantTable(TAlternance::Table(base)), q1);
}

// The rows the caller prepared: 0 reads "FicPrAppAucune", a weighting its name; the coloured
// form's square; the chosen weighting made current.
TEST_F(ChoixParametresTest, WeightingsReadTheirNamesAndTheChosenOneBecomesCurrent) {
  const std::uint32_t neutre = TPonderation::NumeroNeutre(base);
  ASSERT_NE(neutre, 0u);
  const TChoixParametre c = ListeChoixPonderations(base, {{0, false}, {neutre, true}});
  EXPECT_EQ(c.Liste.Legende, TraduireOuCle("FicPrAppPonderations"));
  EXPECT_EQ(c.Liste.Colonnes.at(0).Largeur, 50);
  EXPECT_EQ(Lignes(c), (std::vector<std::string>{TraduireOuCle("FicPrAppAucune"), TPonderation::GetNom(base, neutre)}));
  EXPECT_EQ(c.Drapeaux, (std::vector<bool>{false, true}));
  EXPECT_EQ(CarrePonderation(TRect{10, 20, 60, 39}), (TRect{12, 24, 42, 35}));
  std::uint32_t choisie = 99;
  ASSERT_TRUE(AppliquerChoixPonderation(base, c, 2, choisie));
  EXPECT_EQ(choisie, neutre);
  EXPECT_EQ(NumeroCourantTable(TPonderation::Table(base)), neutre);
  // The none row is a choice (of no weighting); no row is none.
  ASSERT_TRUE(AppliquerChoixPonderation(base, c, 1, choisie));
  EXPECT_EQ(choisie, 0u);
  EXPECT_FALSE(AppliquerChoixPonderation(base, c, 0, choisie));
}

// Six rows, "FicPrAppAucune" standing for 0, each row its code.
TEST_F(ChoixParametresTest, ElectionModalitiesAnswerTheirCode) {
  const TChoixParametre c = ListeChoixModalitesElection();
  EXPECT_EQ(c.Liste.Legende, TraduireOuCle("FicPrAppModalitesDElection"));
  EXPECT_EQ(c.Liste.Colonnes.at(0).Largeur, 140);
  const auto textes = Lignes(c);
  ASSERT_EQ(textes.size(), 6u);
  EXPECT_EQ(textes[0], TraduireOuCle("FicPrAppAucune"));
  EXPECT_EQ(textes[5], TraduireOuCle("FicPrAppModaliteExtraCode"));
  std::uint32_t code = 99;
  ASSERT_TRUE(c.ValeurDeLigne(1, code));
  EXPECT_EQ(code, 0u);
  ASSERT_TRUE(c.ValeurDeLigne(4, code));
  EXPECT_EQ(code, 3u);
  EXPECT_FALSE(c.ValeurDeLigne(0, code));
  EXPECT_FALSE(c.ValeurDeLigne(7, code));
}

// Disciplines in label order with code and label; the chosen one made current.
TEST_F(ChoixParametresTest, DisciplinesInLabelOrderAndTheChosenOneCurrent) {
  for (const auto& [nom, libelle] : {std::pair{"MATH", "Maths"}, std::pair{"ALL", "Allemand"}}) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerDiscipline(base, nom, &r));
    Liberer(r);
    r = nullptr;
    ASSERT_TRUE(ModifierLibelleDiscipline(base, NumeroCourantTable(TDiscipline::Table(base)), libelle, &r));
    Liberer(r);
  }
  const TChoixParametre c = ListeChoixDisciplines(base);
  EXPECT_EQ(c.Liste.Legende, TraduireOuCle("FicRessoDisciplines"));
  ASSERT_EQ(c.Liste.Colonnes.size(), 2u);
  EXPECT_EQ(c.Liste.Colonnes[0].Largeur, 70);
  EXPECT_EQ(c.Liste.Colonnes[1].Largeur, 120);
  const auto libelles = Lignes(c, 1);
  const auto allemand = std::find(libelles.begin(), libelles.end(), "Allemand");
  const auto maths = std::find(libelles.begin(), libelles.end(), "Maths");
  ASSERT_NE(allemand, libelles.end());
  ASSERT_NE(maths, libelles.end());
  EXPECT_LT(allemand, maths);
  EXPECT_EQ(Lignes(c, 0)[static_cast<std::size_t>(allemand - libelles.begin())], "ALL");
  const auto ligne = static_cast<std::int32_t>(maths - libelles.begin()) + 1;
  ASSERT_TRUE(AppliquerChoixDiscipline(base, c, ligne));
  EXPECT_EQ(TDiscipline::GetLibelleCourant(base), "Maths");
}

// The durations offered go from 0 to one day in grid steps; the same duration runs no order,
// another one changes the travel.
TEST_F(ChoixParametresTest, TravelDurationSameRunsNoOrderOtherChangesIt) {
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerSite(base, "Nord", 0, &r));
  Liberer(r);
  r = nullptr;
  const std::uint32_t nord = NumeroCourantTable(TSite::Table(base));
  ASSERT_TRUE(CreerSite(base, "Sud", 0, &r));
  Liberer(r);
  r = nullptr;
  const std::uint32_t sud = NumeroCourantTable(TSite::Table(base));
  std::vector<std::uint32_t> trajets = TrajetsDuSite(base, nord);
  if (trajets.empty()) {
    ASSERT_TRUE(CreerTrajetSite(base, nord, sud, 0, &r));
    Liberer(r);
    trajets = TrajetsDuSite(base, nord);
  }
  ASSERT_FALSE(trajets.empty());
  const std::uint32_t trajet = trajets.front();
  TContexteApplication& c = *base->Contexte();
  const double uneHeure = TOutilDuree::PasVersDuree(c, TOutilDuree::DureeVersPas(c, TDuree(1.0 / 24))).Valeur();
  ASSERT_EQ(AppliquerDureeTrajet(base, trajet, 0, TOutilDuree::DureeVersPas(c, TDuree(1.0 / 24))),
            DureeTrajetModifiee);
  const TypeTrajetSite t = LireTrajetSite(base, trajet);
  EXPECT_DOUBLE_EQ(t.DureeTrajet, uneHeure);
  const TChoixDureeTrajet choix = PreparerDureeTrajet(base, t.DureeTrajet);
  EXPECT_EQ(choix.Maximum, TOutilDuree::DureeVersPas(c, TDuree(1.0)));
  EXPECT_EQ(choix.Courant, TOutilDuree::DureeVersPas(c, TDuree(1.0 / 24)));
  // The same again: answered 1 with no order run (the travel table's change stamp stays).
  const std::uint64_t estampille = TypeQo::EstampilleDe(TableTrajetsSites(base)->Curseur());
  EXPECT_EQ(AppliquerDureeTrajet(base, trajet, t.DureeTrajet, choix.Courant), DureeTrajetInchangee);
  EXPECT_EQ(TypeQo::EstampilleDe(TableTrajetsSites(base)->Curseur()), estampille);
  EXPECT_EQ(AppliquerDureeTrajet(base, trajet, t.DureeTrajet, -1), DureeTrajetAnnulee);
  EXPECT_TRUE(Messages.empty());
}

}  // namespace
}  // namespace brevanor
