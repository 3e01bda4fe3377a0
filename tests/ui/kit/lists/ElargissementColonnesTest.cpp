// Sharing extra width among weighted columns, and the automatic sizing of a list's columns
// towards a target width, on a list of named columns held in memory.
#include <map>
#include <string>
#include <vector>

#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/lists/ElargissementColonnes.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {
namespace {

// Named columns: the needed width is the sum of the shown columns' widths.
class TColonnesEssai : public IColonnesNommees {
 public:
  std::vector<std::string> Noms;
  std::map<std::string, int> Largeurs;
  std::map<std::string, bool> Cachees;
  // A column with no entry in Cachees counts as shown.
  bool ColonneVisible(const std::string& nom) const override { return !Cachees.count(nom) || !Cachees.at(nom); }
  // An unknown name throws here and in LargeurNecessaire, so each name added to Noms needs an
  // entry in Largeurs.
  int GetLargeurColonneNommee(const std::string& nom) const override { return Largeurs.at(nom); }
  void SetLargeurColonneNommee(const std::string& nom, int l) override { Largeurs[nom] = l; }
  int LargeurNecessaire() const override {
    int s = 0;
    for (const auto& n : Noms)
      if (ColonneVisible(n)) s += Largeurs.at(n);
    return s;
  }
  int NombreColonnesNommees() const override { return static_cast<int>(Noms.size()); }
};

class ElargissementColonnesTest : public KitTest {};

TEST_F(ElargissementColonnesTest, LesColonnesAvecMaximumPassentParRapportCroissant) {
  TTableElargissementsColonnes table;
  // The sort key is maximum divided by weight: A gives 100 / 2 = 50, B 30 / 1 = 30. A maximum of 0
  // means no limit, which puts C last.
  table.AjouterColonne("A", 2, 100);
  table.AjouterColonne("B", 1, 30);
  table.AjouterColonne("C", 1, 0);
  table.AjouterColonne("Z", 0, 10);   // no weight: nothing added
  table.AjouterColonne("D", 4, 200);  // ratio 50, before A of equal ratio
  std::vector<std::string> ordre;
  for (int i = 0; i < table.NombreEntrees(); ++i) ordre.push_back(table.Entree(i).Nom);
  EXPECT_EQ(ordre, (std::vector<std::string>{"B", "D", "A", "C"}));
}

TEST_F(ElargissementColonnesTest, RepartirDonneAChaqueColonneMontreeSaPart) {
  struct Cas {
    bool CCachee;
    int PlusA, PlusB, PlusC;
  };
  // With C shown the weights total 4: B gets 120 / 4 = 30, exactly its maximum, then A and C share
  // the other 90 as 60 and 30. With C hidden the weights total 3: B's share would be 40 but stops
  // at 30, and A takes the remaining 90, still under its maximum of 100. Serving the lowest ratio
  // first is what lets B's excess pass to the others.
  for (const Cas& c : {Cas{false, 60, 30, 30}, Cas{true, 90, 30, 0}}) {
    SCOPED_TRACE(c.CCachee);
    TTableElargissementsColonnes table;
    table.AjouterColonne("A", 2, 100);
    table.AjouterColonne("B", 1, 30);
    table.AjouterColonne("C", 1, 0);
    TColonnesEssai liste;
    liste.Noms = {"A", "B", "C"};
    liste.Largeurs = {{"A", 10}, {"B", 10}, {"C", 10}};
    liste.Cachees["C"] = c.CCachee;
    EXPECT_EQ(table.Repartir(liste, 120), 120);
    EXPECT_EQ(liste.Largeurs["A"], 10 + c.PlusA);
    EXPECT_EQ(liste.Largeurs["B"], 10 + c.PlusB);
    EXPECT_EQ(liste.Largeurs["C"], 10 + c.PlusC);
  }
}

TEST_F(ElargissementColonnesTest, SansPoidsMontreRienNEstDonne) {
  TColonnesEssai liste;
  liste.Noms = {"A"};
  liste.Largeurs = {{"A", 10}};
  liste.Cachees["A"] = true;
  TTableElargissementsColonnes vide;
  EXPECT_EQ(vide.Repartir(liste, 50), 0);
  TTableElargissementsColonnes table;
  table.AjouterColonne("A", 1, 0);
  // The only weighted column is hidden, so nothing is given and its width must not change.
  EXPECT_EQ(table.Repartir(liste, 50), 0);
  EXPECT_EQ(liste.Largeurs["A"], 10);
  // Only columns with a maximum: what they cannot take is not given.
  liste.Cachees["A"] = false;
  TTableElargissementsColonnes bornee;
  bornee.AjouterColonne("A", 1, 20);
  EXPECT_EQ(bornee.Repartir(liste, 50), 20);
}

TEST_F(ElargissementColonnesTest, SurUneListeSkinneeLaPartVaAuxColonnesAffichees) {
  TBVSkinListe liste;
  liste.AjouterColonne("A", 40);
  liste.AjouterColonne("B", 40);
  liste.AjouterColonne("C", 40);
  liste.AfficherColonne("B", false);
  TTableElargissementsColonnes table;
  table.AjouterColonne("A", 1, 0);
  table.AjouterColonne("B", 1, 0);
  table.AjouterColonne("C", 3, 0);
  // Measured after B is hidden, so the difference below reflects only the shares. The shown
  // weights total 1 + 3 = 4: A gains 20 and C 60, while B keeps its 40.
  const int avant = liste.LargeurNecessaire();
  EXPECT_EQ(table.Repartir(&liste, 80), 80);
  EXPECT_EQ(liste.GetLargeurColonneNommee("A"), 60);
  EXPECT_EQ(liste.GetLargeurColonneNommee("B"), 40);
  EXPECT_EQ(liste.GetLargeurColonneNommee("C"), 100);
  EXPECT_EQ(liste.LargeurNecessaire(), avant + 80);
}

// Four columns: initial widths 37, 37, 188, 67 for class 1 (and class 3 widths 10 more),
// minimums 35, 35, 180, 66, steps 1, 1, 4, 1, the third absorbing the rest.
class RetaillageTest : public ElargissementColonnesTest {
 protected:
  void SetUp() override {
    ElargissementColonnesTest::SetUp();
    auto liste = std::make_unique<TColonnesEssai>();
    // Ownership passes to Retaillage below; this plain pointer lets the tests inspect the list and
    // is valid only while Retaillage lives.
    Liste = liste.get();
    Liste->Noms = {"Nom", "Prenom", "Matieres", "Classe"};
    for (const auto& n : Liste->Noms) Liste->Largeurs[n] = 0;
    Retaillage = std::make_unique<TRetaillageAutoColonnesListe>(std::move(liste));
    // The initial widths total 329, the minimums 316 and the steps 7 per pass; the targets in the
    // tests are chosen around these sums.
    const int initiales[] = {37, 37, 188, 67}, minimums[] = {35, 35, 180, 66}, pas[] = {1, 1, 4, 1};
    for (std::size_t i = 0; i < 4; ++i) {
      const int v = initiales[i];
      // One entry per width class, counted from 1: the third is the one that differs, by 10.
      Retaillage->AjouterColonne(Liste->Noms[i], TableLargeurs(v, v, v + 10, v, v, v, v, v, v, v),
                                 TableLargeurs(minimums[i], minimums[i], minimums[i], minimums[i], minimums[i],
                                               minimums[i], minimums[i], minimums[i], minimums[i], minimums[i]),
                                 i == 2, pas[i]);
    }
  }
  std::vector<int> Largeurs() const {
    std::vector<int> r;
    for (const auto& n : Liste->Noms) r.push_back(Liste->Largeurs.at(n));
    return r;
  }
  TColonnesEssai* Liste = nullptr;
  std::unique_ptr<TRetaillageAutoColonnesListe> Retaillage;
};

TEST_F(RetaillageTest, ReduireFinitExactementSurLaCible) {
  EXPECT_TRUE(Retaillage->Retailler(329 - 10));
  EXPECT_EQ(Liste->LargeurNecessaire(), 319);
  // A first pass takes 7 and leaves 36, 36, 184, 66, or 322, with the fourth column at its
  // minimum. The first two then drop to 35, giving 320, and the third ends at 183 rather than a
  // full step lower, so the total is exactly 319.
  EXPECT_EQ(Largeurs(), (std::vector<int>{35, 35, 183, 66}));
}

TEST_F(RetaillageTest, AgrandirPuisLaColonneAbsorbanteRevientSurLaCible) {
  // One pass gives 7, the next 1 + 1 + 4 (13, 3 over), the third column gives 3 back.
  EXPECT_TRUE(Retaillage->Retailler(329 + 10));
  EXPECT_EQ(Liste->LargeurNecessaire(), 339);
  // Widths go from 38, 38, 192, 68 (336) to 39, 39, 196 (342 in total). The target is passed
  // before the fourth column's second step, so it stays at 68, and 196 - 3 = 193.
  EXPECT_EQ(Largeurs(), (std::vector<int>{39, 39, 193, 68}));
}

TEST_F(RetaillageTest, ToutAuMinimumSArreteApresUnePasseSansChangement) {
  // The target is below the 316 of the minimums, so it cannot be met; the call must still end, and
  // it returns true.
  EXPECT_TRUE(Retaillage->Retailler(100));
  EXPECT_EQ(Largeurs(), (std::vector<int>{35, 35, 180, 66}));
}

TEST_F(RetaillageTest, LaClasseDeLargeurCouranteChoisitLesTables) {
  // The class is read from shared display state, so it must be set before Initialiser picks the
  // widths: 37 + 10 = 47 for the first column.
  EtatAffichages().DispositionCourante.NiveauLargeur = 3;
  Retaillage->Initialiser();
  EXPECT_EQ(Largeurs(), (std::vector<int>{47, 47, 198, 77}));
}

TEST_F(RetaillageTest, PlusDeColonnesNommeesQueDInscritesEchoue) {
  // The list now names five columns while four were registered with Retaillage, and that mismatch
  // makes the call return false.
  Liste->Noms.push_back("Autre");
  Liste->Largeurs["Autre"] = 5;
  EXPECT_FALSE(Retaillage->Retailler(1000));
}

TEST_F(RetaillageTest, DesColonnesCacheesNeFontPasGrandirSansFin) {
  // Hidden columns add nothing to the needed width, so it stays 0 however much they grow. The
  // target of 50 is out of reach and the loop must stop by itself.
  for (const auto& n : Liste->Noms) Liste->Cachees[n] = true;
  EXPECT_TRUE(Retaillage->Retailler(50));
  EXPECT_EQ(Liste->LargeurNecessaire(), 0);
}

}  // namespace
}  // namespace brevanor
