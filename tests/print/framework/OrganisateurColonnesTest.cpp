#include "print/framework/OrganisateurColonnes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace brevanor;

namespace {

// A manager that records what the organiser asks of it.
class TGestionnaireOrganisateurEnregistreur : public IGestionnaireColonnesImp {
 public:
  void ActualiserInfosColonnes() override { Appels.push_back("Enregistrer"); }
  void ColonneDeplacee() override { Appels.push_back("Remplir"); }
  void TrierColonnes(std::int32_t n) override { Appels.push_back("Tri" + std::to_string(n)); }
  void ClicBoutonBas(std::uint32_t, std::uint32_t) override {}
  void ClicBoutonHaut(std::uint32_t, std::uint32_t) override {}
  bool AutoriserBoutonBas() override { return true; }
  bool AutoriserBoutonHaut() override { return true; }
  void ListeModifiee() override {}
  bool AutoriserPassage(std::uint32_t) override { return true; }
  std::vector<std::string> Appels;
};

// A group of 510 pixels: 500 available, a ruler of 400 + 1; a 190 mm printed zone.
class OrganisateurColonnes : public ::testing::Test {
 protected:
  void SetUp() override {
    o.Disposer(510);
    o.SetLargeurImprimee(190.0);
  }
  void Colonne(const std::string& id, std::int32_t largeur, std::int32_t position, bool affichee = true) {
    o.AjouterColonne({id, largeur, position, true, affichee});
  }
  double Millimetres(std::int32_t position) { return o.PixelsEnMillimetres(o.LargeurColonneAffichee(position) + 1); }
  TOrganisateurColonnes o;
};

}  // namespace

TEST_F(OrganisateurColonnes, WithoutPrintedWidthTheConversionsGiveZero) {
  TOrganisateurColonnes vide;
  EXPECT_EQ(vide.EchelleDixiemesMm(), 1.0);  // no ruler yet
  vide.Disposer(510);
  EXPECT_EQ(vide.LargeurReglette(), 401);
  EXPECT_EQ(vide.PixelsEnMillimetres(100), 0.0);
  EXPECT_EQ(vide.MillimetresEnPixels(35), 0);
  EXPECT_EQ(vide.EchelleDixiemesMm(), 0.0);
  EXPECT_EQ(vide.Legende(), "Zone imprimée : 0 mm");
}

TEST_F(OrganisateurColonnes, RatioTakesOnlyValuesAboveZeroAndAtMostOne) {
  int actualisations = 0;
  o.ActualiserPointeurInfosColonne = [&] { ++actualisations; };
  for (double r : {0.0, -0.5, 1.5, std::nan("")}) o.SetRapportPositionHorsZone(r);
  EXPECT_EQ(o.RapportPositionHorsZone(), 0.8);
  EXPECT_EQ(actualisations, 0);
  o.SetRapportPositionHorsZone(0.5);
  EXPECT_EQ(o.LargeurReglette(), 251);
  EXPECT_EQ(o.LargeurDisponible(), 500);
  EXPECT_EQ(actualisations, 1);
  o.SetRapportPositionHorsZone(1.0);
  EXPECT_EQ(o.LargeurReglette(), 501);
}

TEST_F(OrganisateurColonnes, LastPrintedColumnIsCutAtTheRulersEndAndThoseAfterItGetZero) {
  Colonne("ColC", 200, 30);
  Colonne("ColA", 100, 10);
  Colonne("ColCachee", 500, 15, false);
  Colonne("ColB", 150, 20);
  Colonne("ColD", 50, 40);
  // 101 and 151 before it: the third begins at 252 < 401 and ends past the ruler.
  ASSERT_EQ(o.NombreColonnesImprimees(), 3);
  EXPECT_EQ(o.NomColonneAffichee(1), "ColA");
  EXPECT_EQ(o.NomColonneAffichee(3), "ColC");
  const double e = 1900.0 / 401;
  EXPECT_EQ(o.LargeurImprimeeColonne(1), static_cast<std::int32_t>(101 * e));
  EXPECT_EQ(o.LargeurImprimeeColonne(2), static_cast<std::int32_t>(151 * e));
  EXPECT_EQ(o.LargeurImprimeeColonne(3), static_cast<std::int32_t>((401 - 252) * e));
  EXPECT_EQ(o.LargeurImprimeeColonne(4), 0);
  EXPECT_LE(o.LargeurImprimeeColonne(1) + o.LargeurImprimeeColonne(2) + o.LargeurImprimeeColonne(3), 1900);
  // As the list print reads them.
  EXPECT_EQ(o.NombreColonnesDansZone(), 3);
  EXPECT_EQ(o.NomColonneALaPosition(0), "ColA");
  EXPECT_EQ(o.LargeurZoneColonne("ColC"), o.LargeurImprimeeColonne(3));
  EXPECT_EQ(o.LargeurZoneColonne("ColD"), 0);
  EXPECT_EQ(o.LargeurZoneColonne("ColCachee"), 0);
  EXPECT_TRUE(o.EstImprimee("ColB"));
  EXPECT_EQ(o.PositionImprimee("ColB"), 2);
  EXPECT_FALSE(o.EstImprimee("ColD"));
  EXPECT_FALSE(o.EstImprimee("ColInconnue"));
}

TEST_F(OrganisateurColonnes, NamesAreCutAtThirtyCharacters) {
  const std::string longue(40, 'x');
  Colonne(longue, 10, 1);
  EXPECT_EQ(o.NomColonneAffichee(1), std::string(30, 'x'));
  EXPECT_TRUE(o.EstImprimee(longue));
}

TEST_F(OrganisateurColonnes, PortraitToLandscapeKeepsEveryColumnsWidthInMillimetres) {
  for (int i = 0; i < 6; ++i) Colonne("Col" + std::to_string(i), 90 + 10 * i, i + 1);
  std::vector<double> avant;
  for (int p = 1; p <= 6; ++p) avant.push_back(Millimetres(p));
  const std::int32_t imprimeesAvant = o.NombreColonnesImprimees();
  int actualisations = 0, masquages = 0;
  o.ActualiserPointeurInfosColonne = [&] { ++actualisations; };
  o.SurMasquage = [&](bool) { ++masquages; };
  o.SetLargeurImprimee(277.0);
  EXPECT_EQ(o.Legende(), "Zone imprimée : 277 mm");
  for (int p = 1; p <= 6; ++p) EXPECT_NEAR(Millimetres(p), avant[p - 1], 277.0 / 401 / 2 + 1e-9) << p;
  EXPECT_GT(o.NombreColonnesImprimees(), imprimeesAvant);
  EXPECT_EQ(actualisations, 1);
  EXPECT_EQ(masquages, 2);  // hidden during the change, shown again
  o.SetLargeurImprimee(277.0);  // unchanged: nothing raised
  EXPECT_EQ(actualisations, 1);
}

TEST_F(OrganisateurColonnes, TypedWidthsAreReadWithoutSpacesAndZeroIsRefused) {
  Colonne("ColA", 60, 1);
  struct Cas {
    const char* saisie;
    bool acceptee;
    const char* refus;
  } cas[] = {{"0", false, "VclQrListeParametrableColonneNulle"},
             {"00", false, "VclQrListeParametrableColonneNulle"},
             {"abc", false, "VclQrListeParametrableColonneEntiere"},
             {"-5", false, "VclQrListeParametrableColonneEntiere"},
             {"", false, "VclQrListeParametrableColonneEntiere"},
             {"99999999999", false, "VclQrListeParametrableColonneEntiere"},
             {"3 5", true, ""}};
  int actualisations = 0;
  o.ActualiserPointeurInfosColonne = [&] { ++actualisations; };
  for (const Cas& c : cas) {
    const TSaisieLargeurColonne r = o.SaisirLargeurColonne(1, c.saisie);
    EXPECT_EQ(r.Acceptee, c.acceptee) << c.saisie;
    EXPECT_EQ(r.CleRefus, c.refus) << c.saisie;
    if (!c.acceptee) {
      EXPECT_EQ(o.LargeurColonneAffichee(1), 60) << c.saisie;
    }
  }
  EXPECT_EQ(o.LargeurColonneAffichee(1), static_cast<std::int32_t>(std::lround(35 * 401 / 190.0)) - 1);
  EXPECT_EQ(o.TexteLargeurColonne(1), "35");
  EXPECT_EQ(actualisations, 1);
}

TEST_F(OrganisateurColonnes, WithoutHandlersTheColumnManagerIsCalled) {
  TGestionnaireOrganisateurEnregistreur g;
  o.Gestionnaire = &g;
  Colonne("ColA", 50, 10);
  Colonne("ColX", 50, 15, false);
  Colonne("ColB", 50, 20);
  Colonne("ColC", 50, 30);
  o.DeplacerColonne(3, 1);
  EXPECT_EQ((std::vector<std::string>{"Enregistrer", "Remplir"}), g.Appels);
  // The moved columns take the places the displayed ones held; the hidden one keeps its own.
  EXPECT_EQ(o.NomColonneAffichee(1), "ColC");
  EXPECT_EQ(o.NomColonneAffichee(2), "ColA");
  std::map<std::string, std::int32_t> positions;
  for (const auto& c : o.Colonnes()) positions[c.Identifiant] = c.Position;
  EXPECT_EQ(positions, (std::map<std::string, std::int32_t>{{"ColA", 20}, {"ColB", 30}, {"ColC", 10}, {"ColX", 15}}));
  g.Appels.clear();
  o.TrierColonnes(2);
  o.TrierColonnes(1);
  o.RetaillerColonne(1, 80);
  EXPECT_EQ((std::vector<std::string>{"Tri2", "Tri1", "Enregistrer"}), g.Appels);

  // With handlers, the manager hears nothing.
  g.Appels.clear();
  std::vector<std::string> evenements;
  o.ActualiserPointeurInfosColonne = [&] { evenements.push_back("Actualiser"); };
  o.SurColonneDeplacee = [&](std::int32_t de, std::int32_t vers) {
    evenements.push_back("Deplacee" + std::to_string(de) + std::to_string(vers));
  };
  o.SurTrierColonnes = [&](std::int32_t n) { evenements.push_back("Tri" + std::to_string(n)); };
  o.DeplacerColonne(1, 2);
  o.TrierColonnes(1);
  EXPECT_TRUE(g.Appels.empty());
  EXPECT_EQ((std::vector<std::string>{"Actualiser", "Deplacee12", "Tri1"}), evenements);
}

TEST_F(OrganisateurColonnes, RulerFollowsTheListsScrollingNeverRightOfZero) {
  Colonne("ColA", 100, 1);
  Colonne("ColB", 150, 2);
  Colonne("ColC", 200, 3);
  o.DefilerVers(3);
  EXPECT_EQ(o.DecalageReglette(), -252);
  EXPECT_EQ(o.XMarqueur(), -252 + 401);
  o.DefilerVers(1);
  EXPECT_EQ(o.DecalageReglette(), 0);
  o.DefilerVers(-4);
  EXPECT_EQ(o.DecalageReglette(), 0);
}

TEST_F(OrganisateurColonnes, WidthCellShowsTheUnitOnlyWhenItFits) {
  Colonne("ColA", 73, 1);  // 74 ruler pixels: 35 mm
  auto unitaire = [](std::string_view t) { return static_cast<std::int32_t>(t.size()); };
  EXPECT_EQ(o.EnTeteColonne(1, 5, unitaire).Texte, "35 mm");
  EXPECT_EQ(o.EnTeteColonne(1, 4, unitaire).Texte, "35");
  EXPECT_EQ(o.EnTeteColonne(2, 40, unitaire).Texte, "");
}

TEST_F(OrganisateurColonnes, StoredWidthsAreScreenPixelsAtTrueSize) {
  // 190 mm are 718 screen pixels at 96 dpi, shown on a ruler of 401.
  const std::int32_t liste = o.LargeurDepuisStockee(100);
  EXPECT_EQ(liste, std::lround(100 * 401 / 718.0));
  EXPECT_EQ(o.LargeurVersStockee(liste), 100);
}
