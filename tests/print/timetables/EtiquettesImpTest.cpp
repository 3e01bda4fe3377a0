// Label sheets: the positions a run visits and the label printed at each, the fit of the labels
// on the page, the labels laid on their places for several sheets, the lines of a label, and
// the options read back from a bag within their bounds.
#include "print/timetables/EtiquettesImp.h"

#include <gtest/gtest.h>

#include "OutilsEtiquettesEssai.h"
#include "print/framework/CiblesRapport.h"
#include "ui/kit/models/StylesPolice.h"

using namespace brevanor;

namespace {

class EtiquettesImp : public ::testing::Test {
 protected:
  void SetUp() override {
    contexte.AfficherMessage = [this](const std::string& t, const std::string& titre) {
      messages.push_back(titre + "|" + t);
    };
  }
  // A print on an A4 portrait sheet with the printer border given (cm).
  std::unique_ptr<TImpressionEtiquettes> Impression(double bord = 0) {
    services.Bord = bord;
    auto i = std::make_unique<TImpressionEtiquettes>(contexte, TTextesEnTeteRapport{}, services, &adresses);
    i->GetRapport().Options().Orientation = 0;
    i->AppliquerOrientation();
    i->PreparerRapport();
    return i;
  }

  TContexteImpression contexte;
  essai::TServicesEtiquettesEssai services;
  essai::TAdressesEtiquettesEssai adresses;
  std::vector<std::string> messages;
};

}  // namespace

TEST(PositionsEtiquettes, PositionsAndTheLabelPrintedAtEachFollowTheOrder) {
  struct Cas {
    std::int32_t Position, X, Y;
    std::uint8_t Ordre;
    TPositionEtiquette Attendue;
    std::int32_t Numero;
  };
  const Cas cas[] = {
      {1, 2, 8, OrdreGaucheADroite, {0, 1, 1}, 1},  {2, 2, 8, OrdreGaucheADroite, {0, 2, 1}, 2},
      {3, 2, 8, OrdreGaucheADroite, {0, 1, 2}, 3},  {17, 2, 8, OrdreGaucheADroite, {1, 1, 1}, 17},
      {2, 2, 8, OrdreDeHautEnBas, {0, 2, 1}, 9},    {3, 2, 8, OrdreDeHautEnBas, {0, 1, 2}, 2},
      {16, 2, 8, OrdreDeHautEnBas, {0, 2, 8}, 16},  {18, 2, 8, OrdreDeHautEnBas, {1, 2, 1}, 25},
      {23, 3, 8, OrdreDeHautEnBas, {0, 2, 8}, 16},  {5, 1, 1, OrdreDeHautEnBas, {4, 1, 1}, 5},
      // Counts below 1 count as 1: no division by zero.
      {4, 0, 0, OrdreDeHautEnBas, {3, 1, 1}, 4},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(PositionEtiquette(c.Position, c.X, c.Y), c.Attendue) << c.Position << " " << c.X << "x" << c.Y;
    EXPECT_EQ(NumeroEtiquette(c.Position, c.X, c.Y, c.Ordre), c.Numero) << c.Position << " " << c.X << "x" << c.Y;
  }
}

TEST(PositionsEtiquettes, TheLastPositionVisitedAndTheWalkOfTheSources) {
  TOptionsImprimableEtiquette o(CreerPossede<TRenduEtiquetteZOK>(TMarges()));
  struct Cas {
    std::int32_t Nombre, X, Y;
    std::uint8_t Ordre;
    std::int32_t Dernier;
  };
  const Cas cas[] = {{10, 2, 8, OrdreDeHautEnBas, 15}, {16, 2, 8, OrdreDeHautEnBas, 16},
                     {16, 3, 8, OrdreDeHautEnBas, 23}, {1, 2, 8, OrdreDeHautEnBas, 1},
                     {8, 2, 8, OrdreDeHautEnBas, 15},  {17, 2, 8, OrdreDeHautEnBas, 17},
                     {26, 2, 8, OrdreDeHautEnBas, 31}, {17, 2, 8, OrdreGaucheADroite, 17}};
  for (const Cas& c : cas) {
    o.RenduPlanche->NombreEtiquettesX = c.X, o.RenduPlanche->NombreEtiquettesY = c.Y;
    o.OrdreParcours = c.Ordre;
    TSourcesEtiquettes s;
    s.CalculerDernier(c.Nombre, o);
    EXPECT_EQ(s.Dernier, c.Dernier) << c.Nombre << " on " << c.X << "x" << c.Y;
  }
  // Nothing for no label; an unknown order leaves the last position.
  TSourcesEtiquettes s;
  s.Dernier = 4;
  s.CalculerDernier(0, o);
  o.OrdreParcours = 7;
  s.CalculerDernier(3, o);
  EXPECT_EQ(s.Dernier, 4);

  // A table of three: positions 1 to 3, then finished and back at 0; without a table nothing.
  o.OrdreParcours = OrdreGaucheADroite;
  TRessourceEtiquettes r;
  EXPECT_EQ(r.Preparer(o), 0);
  EXPECT_TRUE(r.EstFini());
  r.SetRessources(essai::TableEtiquettesEssai(3));
  EXPECT_EQ(r.Preparer(o), 3);
  std::vector<std::int32_t> vus;
  while (!r.EstFini()) {
    vus.push_back(r.GetCourant());
    r.Suivant();
  }
  EXPECT_EQ(vus, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(r.GetCourant(), 0);
  r.Vider();
  EXPECT_EQ(r.NombreRessources(), 0);
}

TEST_F(EtiquettesImp, TheLabelsFitThePageWithinOnePerCent) {
  auto i = Impression();
  TRenduPlanche& p = i->Planche();
  TRenduEtiquetteZOK& r = i->Rendu();
  // The defaults fit an A4 sheet without cut.
  EXPECT_EQ(i->EspaceDisponible(true), 2100);
  EXPECT_EQ(i->EspaceDisponible(false), 2970);
  EXPECT_TRUE(i->TaillesCompatibles(true) && i->TaillesCompatibles(false));
  EXPECT_FALSE(i->DoitAjusterDernier(true) || i->DoitAjusterDernier(false));
  EXPECT_TRUE(i->VerifierTailles());
  EXPECT_NEAR(r.Padding.Valeurs[0], 370 / 100.0 / 7, 1e-9);

  struct Cas {
    std::int32_t X, Largeur;
    double GouttiereCm;
    bool Compatible, Ajuster;
  };
  // With gutters the tolerance is taken on the room between the margins: 3 x 69.8 mm and two
  // gutters of 1 mm overshoot 210 mm by 0.67 %.
  const Cas cas[] = {{3, 703, 0, true, true},    {3, 710, 0, false, false},  {3, 700, 0, true, false},
                     {3, 650, 0.3, true, false}, {3, 698, 0.1, true, true}, {3, 695, 0.2, false, false},
                     {0, 1050, 0, false, false}};
  for (const Cas& c : cas) {
    p.NombreEtiquettesX = c.X;
    r.Largeur = c.Largeur;
    p.Gouttieres.Vertical() = c.GouttiereCm;
    EXPECT_EQ(i->TaillesCompatibles(true), c.Compatible) << c.X << " x " << c.Largeur << " + " << c.GouttiereCm;
    EXPECT_EQ(i->DoitAjusterDernier(true), c.Ajuster) << c.X << " x " << c.Largeur << " + " << c.GouttiereCm;
    EXPECT_EQ(i->VerifierTailles(), c.Compatible) << c.X << " x " << c.Largeur;
  }
  // A gutter of 2.3 cm counts as 230 tenths of a millimetre, never 229.
  p.NombreEtiquettesX = 2, p.Gouttieres.Vertical() = 2.3;
  EXPECT_EQ(i->EspaceDisponible(true), 2100 - 230);
  // Inner margins that fill the label are refused.
  auto j = Impression(0.6);
  j->Rendu().Hauteur = 110;
  j->Planche().NombreEtiquettesY = 8;
  EXPECT_FALSE(j->VerifierTailles());
}

TEST_F(EtiquettesImp, LabelsSitOnTheirPlacesForSeveralSheets) {
  struct Cas {
    const char* Nom;
    double Bord;
    std::int32_t X, Y, Largeur, Hauteur;
    double MargeGauche, MargeHaut, GouttiereColonnes, GouttiereLignes;
    std::uint8_t Ordre;
    std::uint32_t Nombre;
    // The label, its page, the top-left of its place on the paper (tenths of a millimetre).
    std::vector<std::array<std::int32_t, 4>> Attendues;
  };
  const Cas cas[] = {
      {"defaults", 0, 2, 8, 1050, 370, 0, 0, 0, 0, OrdreGaucheADroite, 16,
       {{1, 1, 0, 0}, {2, 1, 1050, 0}, {3, 1, 0, 370}, {16, 1, 1050, 2590}}},
      {"margins and gutters", 0, 3, 7, 650, 370, 0.5, 1.0, 0.2, 0.3, OrdreGaucheADroite, 21,
       {{1, 1, 50, 100}, {2, 1, 720, 100}, {3, 1, 1390, 100}, {4, 1, 50, 500}, {21, 1, 1390, 2500}}},
      {"second sheet", 0, 2, 8, 1050, 370, 0, 0, 0, 0, OrdreGaucheADroite, 17, {{16, 1, 1050, 2590}, {17, 2, 0, 0}}},
      {"top to bottom", 0, 2, 8, 1050, 370, 0, 0, 0, 0, OrdreDeHautEnBas, 10,
       {{1, 1, 0, 0}, {2, 1, 0, 370}, {8, 1, 0, 2590}, {9, 1, 1050, 0}, {10, 1, 1050, 370}}},
      // The printer cannot reach the first 5 mm: the outer labels keep their inner edges.
      {"printer border", 0.5, 2, 8, 1050, 370, 0, 0, 0, 0, OrdreGaucheADroite, 4,
       {{1, 1, 0, 0}, {2, 1, 1050, 0}, {3, 1, 0, 370}, {4, 1, 1050, 370}}},
      // Sheet margins of 3 mm inside a border of 5 mm: only 2 mm are out of reach, the labels
      // keep their places from 3 mm on.
      {"margins within the border", 0.5, 2, 8, 1020, 370, 0.3, 0.3, 0, 0, OrdreGaucheADroite, 3,
       {{1, 1, 30, 30}, {2, 1, 1050, 30}, {3, 1, 30, 400}}},
  };
  for (const Cas& c : cas) {
    auto i = Impression(c.Bord);
    TRenduPlanche& p = i->Planche();
    p.NombreEtiquettesX = c.X, p.NombreEtiquettesY = c.Y;
    p.Marges.Gauche() = c.MargeGauche, p.Marges.Haut() = c.MargeHaut;
    p.Gouttieres.Vertical() = c.GouttiereColonnes, p.Gouttieres.Horizontal() = c.GouttiereLignes;
    i->Rendu().Largeur = c.Largeur, i->Rendu().Hauteur = c.Hauteur;
    i->Options().OrdreParcours = c.Ordre;
    i->PreparerRapport();
    adresses.Simples(c.Nombre);
    const TTableRessourcesImp table = essai::TableEtiquettesEssai(c.Nombre);
    ASSERT_TRUE(i->Imprimer(&table, true)) << c.Nom << (messages.empty() ? "" : messages.back());
    const std::int32_t bord = static_cast<std::int32_t>(c.Bord * 100 + 0.5);
    // The text starts after the inner margin (one seventh of the height) and the text margin.
    const std::int32_t retrait = ArrondiImp(c.Hauteur / 7.0) + 4;
    for (const auto& [numero, page, x, y] : c.Attendues) {
      const auto* t = services.Trouver("Nom " + std::to_string(numero));
      ASSERT_NE(t, nullptr) << c.Nom << " " << numero;
      EXPECT_EQ(t->Page, page) << c.Nom << " " << numero;
      EXPECT_EQ(t->X + bord, x + retrait) << c.Nom << " " << numero;
      EXPECT_GT(t->Y + bord, y) << c.Nom << " " << numero;
      EXPECT_LT(t->Y + bord + t->Hauteur, y + c.Hauteur) << c.Nom << " " << numero;
      // The address line under the name, left-aligned with it.
      const auto* rue = services.Trouver(std::to_string(numero) + " rue");
      ASSERT_NE(rue, nullptr);
      EXPECT_EQ(rue->X, t->X);
      EXPECT_GT(rue->Y, t->Y);
    }
  }
}

TEST_F(EtiquettesImp, ALabelTooLongIsCutInsideItsLabelAndTheLastColumnAtThePageEdge) {
  auto i = Impression();
  TRenduPlanche& p = i->Planche();
  p.NombreEtiquettesX = 3;
  i->Rendu().Largeur = 703;
  adresses.Simples(3);
  adresses.Adresses[2].Nom = std::string(3000, 'W');
  const TTableRessourcesImp table = essai::TableEtiquettesEssai(3);
  ASSERT_TRUE(i->Imprimer(&table, true));
  EXPECT_TRUE(i->Imprimable().AjusterDerniereColonne);
  EXPECT_FALSE(i->Imprimable().AjusterDerniereLigne);
  // The long name gives way to "..." inside label 2; its neighbours keep their texts.
  EXPECT_EQ(services.Trouver(std::string(3000, 'W')), nullptr);
  const auto* marque = services.Trouver("...");
  ASSERT_NE(marque, nullptr);
  EXPECT_GE(marque->X, 703);
  EXPECT_LT(marque->X + 3, 2 * 703);
  ASSERT_NE(services.Trouver("Nom 1"), nullptr);
  ASSERT_NE(services.Trouver("Nom 3"), nullptr);
  EXPECT_EQ(services.Trouver("Nom 3")->X, 2 * 703 + 53 + 4);
  EXPECT_EQ(services.Pages, 1);
}

TEST_F(EtiquettesImp, AnEmptyTableOrSizesThatDoNotFitPrintNothing) {
  auto i = Impression();
  TTableRessourcesImp vide(16);
  EXPECT_FALSE(i->Imprimer(nullptr, true));
  EXPECT_FALSE(i->Imprimer(&vide, true));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(services.Apercus, 0);

  i->Planche().NombreEtiquettesX = 3;
  const TTableRessourcesImp table = essai::TableEtiquettesEssai(2);
  EXPECT_FALSE(i->Imprimer(&table, true));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "Impression impossible !|Les tailles respectives de la planche, des étiquettes et des gouttières ne sont "
            "pas en adéquation.\r\nIl est impératif de les redéfinir.");
  EXPECT_EQ(services.Apercus, 0);
  // A preview closed without printing answers false.
  i->Planche().NombreEtiquettesX = 2;
  services.ResultatApercu = false;
  EXPECT_FALSE(i->Imprimer(&table, true));
  EXPECT_EQ(services.Apercus, 1);
}

TEST_F(EtiquettesImp, TheLinesOfALabel) {
  auto i = Impression();
  i->Rendu().InitialiserPaysParDefaut("FRANCE");
  adresses.Adresses[1] = {"  M. DURAND Paul ", {"", " 2 rue Haute", "Bât. B", ""}, "75001", "PARIS", "FRANCE"};
  adresses.Adresses[2] = {"DUPONT Marie", {"1 place", "", "", ""}, "", "LYON", "France"};
  adresses.Adresses[3] = {"", {"", "", "", ""}, "", "", ""};
  TRessourceEtiquettes& s = i->Imprimable().Sources();
  TTableRessourcesImp table(16);
  for (std::uint32_t n : {1u, 2u, 3u, 9u}) table.Ajouter(n, n == 2 ? 7 : 0);
  s.SetRessources(table);
  const TOptionsImprimableEtiquette& o = i->Options();
  const TypeInfosCours attendues1{{"M. DURAND Paul", 0, 1}, {"2 rue Haute", 0, 1}, {"Bât. B", 0, 2},
                                  {"75001", 0, 1},          {"PARIS", 0, 3}};
  EXPECT_EQ(s.GetLignes(1, o), attendues1);
  // A country that differs in case from the default one is printed.
  const TypeInfosCours attendues2{{"DUPONT Marie", 0, 1}, {"1 place", 0, 1}, {"LYON", 0, 3}, {"France", 0, 2}};
  EXPECT_EQ(s.GetLignes(2, o), attendues2);
  EXPECT_TRUE(s.GetLignes(3, o).empty());
  EXPECT_TRUE(s.GetLignes(4, o).empty());  // no record
  EXPECT_TRUE(s.GetLignes(5, o).empty());  // past the table
  i->Rendu().AvecStyleBold = true;
  for (const TypeInfoCours& l : s.GetLignes(2, o)) EXPECT_EQ(l.Style, StyleGras);
  // The default country is kept to 30 characters.
  i->Rendu().InitialiserPaysParDefaut(std::string(40, 'Z'));
  EXPECT_EQ(i->Rendu().PaysParDefaut, std::string(30, 'Z'));
}

TEST_F(EtiquettesImp, OptionsAreWrittenWholeAndReadBackKeyByKeyWithinTheirBounds) {
  auto i = Impression();
  TRenduPlanche& p = i->Planche();
  p.NombreEtiquettesX = 3, p.NombreEtiquettesY = 7;
  p.Marges = TMarges(0.5, 0.6, 0.7, 0.8);
  p.Gouttieres.Horizontal() = 0.2, p.Gouttieres.Vertical() = 0.3;
  i->Rendu().Largeur = 640, i->Rendu().Hauteur = 380, i->Rendu().AvecStyleBold = true;
  i->Options().OrdreParcours = OrdreDeHautEnBas;
  i->Options().Police.Nom = "Courier", i->Options().Police.TailleSouhaitee = 11;
  i->GetRapport().Options().Orientation = 1;
  auto sac = CreerPossede<TProprietes>();
  sac->Ajouter("Restant", ValeurPropEntier(1));
  i->EcrireOptions(*sac);
  EXPECT_FALSE(sac->Existe("Restant"));
  EXPECT_TRUE(sac->Existe("OptionsRapport") && sac->Existe("CibleEtiquetteImprimante"));
  EXPECT_EQ(sac->LireEntier("Imprimable1.OptionsImprimable.RenduPlanche.NombreEtiquettesX", 0), 3);
  EXPECT_DOUBLE_EQ(sac->Lire("Imprimable1.OptionsImprimable.RenduPlanche.Gouttieres.Vertical").Extended(), 0.3);
  EXPECT_EQ(sac->LireEntier("Imprimable1.OptionsImprimable.Largeur", 0), 640);

  auto j = Impression();
  j->LireOptions(*sac);
  EXPECT_EQ(j->Planche().NombreEtiquettesX, 3);
  EXPECT_EQ(j->Planche().NombreEtiquettesY, 7);
  EXPECT_EQ(j->Planche().Marges, p.Marges);
  EXPECT_DOUBLE_EQ(j->Planche().Gouttieres.Horizontal(), 0.2);
  EXPECT_DOUBLE_EQ(j->Planche().Gouttieres.Vertical(), 0.3);
  EXPECT_EQ(j->Rendu().Largeur, 640);
  EXPECT_TRUE(j->Rendu().AvecStyleBold);
  EXPECT_EQ(j->Options().OrdreParcours, OrdreDeHautEnBas);
  EXPECT_EQ(j->Options().Police.Nom, "Courier");
  EXPECT_EQ(j->GetRapport().Options().Orientation, 1);
  // The fixed settings after reading: the sheet's margins as the page's, the gutters crossed.
  EXPECT_EQ(j->GetRapport().Options().Marges.Valeurs, p.Marges.Valeurs);
  EXPECT_DOUBLE_EQ(j->Options().Gouttieres.Horizontal(), 0.3);
  EXPECT_EQ(j->GetRapport().TaillePapierX, 2970);
  EXPECT_EQ(j->Options().Police.TailleMin, 1);
  EXPECT_FALSE(j->GetRapport().Options().EnteteDate || j->GetRapport().Options().AvecMention);

  // Out of bounds keeps the value held; a missing report node leaves the rest read.
  auto borne = CreerPossede<TProprietes>();
  const std::string o = "Imprimable1.OptionsImprimable.";
  borne->Ajouter(o + "RenduPlanche.NombreEtiquettesX", ValeurPropEntier(0));
  borne->Ajouter(o + "RenduPlanche.NombreEtiquettesY", ValeurPropEntier(150));
  borne->Ajouter(o + "RenduPlanche.Marges.Gauche", ValeurPropExtended(12.0));
  borne->Ajouter(o + "RenduPlanche.Marges.Haut", ValeurPropExtended(0.4));
  borne->Ajouter(o + "RenduPlanche.Gouttieres.Vertical", ValeurPropExtended(-1.0));
  borne->Ajouter(o + "Largeur", ValeurPropEntier(50));
  borne->Ajouter(o + "Hauteur", ValeurPropEntier(420));
  borne->Ajouter(o + "OrdreParcours", ValeurPropEntier(5));
  borne->Ajouter("CibleEtiquetteImprimante", ValeurPropEntier(3));  // not a node: ignored
  auto k = Impression();
  k->LireOptions(*borne);
  EXPECT_EQ(k->Planche().NombreEtiquettesX, 2);
  EXPECT_EQ(k->Planche().NombreEtiquettesY, 8);
  EXPECT_DOUBLE_EQ(k->Planche().Marges.Gauche(), 0);
  EXPECT_DOUBLE_EQ(k->Planche().Marges.Haut(), 0.4);
  EXPECT_DOUBLE_EQ(k->Planche().Gouttieres.Vertical(), 0);
  EXPECT_EQ(k->Rendu().Largeur, 1050);
  EXPECT_EQ(k->Rendu().Hauteur, 420);
  EXPECT_EQ(k->Options().OrdreParcours, OrdreGaucheADroite);
  EXPECT_EQ(k->GetRapport().Options().Orientation, 0);
  // Paths through values read nothing and raise nothing.
  auto plat = CreerPossede<TProprietes>();
  plat->Ajouter("Imprimable1", ValeurPropEntier(1));
  plat->Ajouter("OptionsRapport", ValeurPropChaine("x"));
  EXPECT_NO_THROW(k->LireOptions(*plat));
  EXPECT_EQ(k->Planche().NombreEtiquettesY, 8);
}

TEST_F(EtiquettesImp, TheMailMergePrintsWithTheSharedOptionsAndItsDefaultCountry) {
  // The dialog's options, written into the bag the mail-merge reads.
  auto sac = CreerPossede<TProprietes>();
  {
    auto d = Impression();
    d->Planche().NombreEtiquettesY = 4;
    d->Rendu().Hauteur = 740;
    d->EcrireOptions(*sac);
  }
  adresses.Adresses[1] = {"Nom 1", {"1 rue", "", "", ""}, "", "", "FRANCE"};
  adresses.Adresses[2] = {"Nom 2", {"2 rue", "", "", ""}, "", "", "ITALIE"};
  TTableRessourcesImp table(16);
  table.Ajouter(1, 7), table.Ajouter(2, 5);
  services.Bord = 0;
  TImpressionEtiquettes i(contexte, TTextesEnTeteRapport{}, services, &adresses);
  EXPECT_TRUE(ImprimerEtiquettesPublipostage(i, sac.get(), "FRANCE", table));
  EXPECT_EQ(i.Planche().NombreEtiquettesY, 4);
  EXPECT_EQ(i.Rendu().PaysParDefaut, "FRANCE");
  const TOptionsImprimableEtiquette& o = i.Options();
  TRessourceEtiquettes& s = i.Imprimable().Sources();
  s.SetRessources(table);
  EXPECT_EQ(s.GetLignes(1, o).size(), 2u);
  EXPECT_EQ(s.GetLignes(2, o).back().Texte, "ITALIE");
}
