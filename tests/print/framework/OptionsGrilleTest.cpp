#include "print/framework/OptionsGrille.h"

#include <gtest/gtest.h>

#include "print/framework/ImpressionUnites.h"
#include "ui/kit/models/SauvegardeurProprietes.h"

namespace brevanor {
namespace {

TEST(OptionsImprimableGrille, WrittenThenReadGivesBackEveryPersistedField) {
  TOptionsImprimableGrille o;
  TRenduGrille& r = *o.RenduGrille;
  o.NbGrillesMaxParPage = 4, o.OptimiserNbGrillesParPage = true, o.IgnorerGrillesVides = true;
  o.HorairesAffiches = 2, o.PositionsHoraire = PlaceAvantGrille | PlaceApresGrille, o.PositionsTranche = PlaceApresGrille;
  r.HeureDebut = 3, r.HeureFin = 17, r.JoursUtiles = {4, 0, 2}, r.HorairesEnLignes = false, r.QuadrillerFond = true;
  r.CouleurCoursUni = 0x00D9D9D9, r.Disponibilites = 5, r.SeulementTranchesUtiles = true;
  o.PiedGrilles = "Pied", o.AutoriserRepetitionGrilles = true, o.LargeurMaxTranche = 2.5;
  o.PoliceTranches = TPoliceImpression(9, 6, "Times");
  o.GestionRenvois = 1;
  auto sac = CreerPossede<TProprietes>();
  o.EcrireProprietes(*sac);
  EXPECT_EQ(sac->Lire("RenduGrille.JoursUtiles.Jour0").Cardinal(), 4u);
  EXPECT_FALSE(sac->Existe("RenduGrille.JoursUtiles.Jour3"));

  TOptionsImprimableGrille lu;
  lu.LireProprietes(*sac);
  const TRenduGrille& l = *lu.RenduGrille;
  EXPECT_EQ(lu.NbGrillesMaxParPage, 4);
  EXPECT_TRUE(lu.OptimiserNbGrillesParPage && lu.IgnorerGrillesVides && lu.AutoriserRepetitionGrilles);
  EXPECT_EQ(lu.HorairesAffiches, 2);
  EXPECT_EQ(lu.PositionsHoraire, 3);
  EXPECT_EQ(lu.PositionsTranche, 2);
  EXPECT_EQ(l.HeureDebut, 3u);
  EXPECT_EQ(l.HeureFin, 17u);
  EXPECT_EQ(l.JoursUtiles, (std::vector<std::uint32_t>{4, 0, 2}));
  EXPECT_FALSE(l.HorairesEnLignes);
  EXPECT_TRUE(l.QuadrillerFond && l.SeulementTranchesUtiles);
  EXPECT_EQ(l.CouleurCoursUni, 0x00D9D9D9u);
  EXPECT_EQ(l.Disponibilites, 5);
  EXPECT_EQ(lu.PiedGrilles, "Pied");
  EXPECT_DOUBLE_EQ(lu.LargeurMaxTranche, 2.5);
  EXPECT_EQ(lu.PoliceTranches, TPoliceImpression(9, 6, "Times"));
  EXPECT_EQ(lu.GestionRenvois, 1);  // the base's keys first
}

TEST(OptionsImprimableGrille, AbsentKeysKeepFieldsAndTheDaysListIsReplacedOnlyByItsNode) {
  // A bag holding only the count changes the count and keeps the days.
  auto partiel = CreerPossede<TProprietes>();
  partiel->Ajouter("NbGrillesMaxParPage", ValeurPropEntier(2));
  TOptionsImprimableGrille o;
  o.LireProprietes(*partiel);
  EXPECT_EQ(o.NbGrillesMaxParPage, 2);
  EXPECT_EQ(o.RenduGrille->JoursUtiles, (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(o.RenduGrille->HorairesEnLignes);

  // An empty list written on purpose reads back empty.
  o.RenduGrille->JoursUtiles.clear();
  auto vide = CreerPossede<TProprietes>();
  o.EcrireProprietes(*vide);
  TOptionsImprimableGrille relu;
  relu.LireProprietes(*vide);
  EXPECT_TRUE(relu.RenduGrille->JoursUtiles.empty());

  // Days outside 0..6 and out-of-range codes are dropped; a wrong kind raises the bag's error.
  auto corrompu = CreerPossede<TProprietes>();
  corrompu->Ajouter("RenduGrille", ValeurPropProprietes(CreerPossede<TProprietes>()));
  corrompu->Ajouter("RenduGrille.JoursUtiles", ValeurPropProprietes(CreerPossede<TProprietes>()));
  corrompu->Ajouter("RenduGrille.JoursUtiles.Jour0", ValeurPropCardinal(4000000000u));
  corrompu->Ajouter("RenduGrille.JoursUtiles.Jour1", ValeurPropCardinal(3));
  corrompu->Ajouter("RenduGrille.JoursUtiles.Jour7", ValeurPropCardinal(5));
  corrompu->Ajouter("HorairesAffiches", ValeurPropEntier(9));
  corrompu->Ajouter("LargeurMaxTranche", ValeurPropExtended(-1));
  TOptionsImprimableGrille c;
  c.LireProprietes(*corrompu);
  EXPECT_EQ(c.RenduGrille->JoursUtiles, (std::vector<std::uint32_t>{3}));
  EXPECT_EQ(c.HorairesAffiches, 0);
  EXPECT_EQ(c.LargeurMaxTranche, 0);
  corrompu->Modifier("PiedGrilles", ValeurPropEntier(1));
  EXPECT_THROW(c.LireProprietes(*corrompu), EExceptionProprieteTypeMismatch);
}

TEST(OptionsImprimableGrille, OlderPublicationParametersBroughtUpToDate) {
  platform::TDocumentXml doc;
  platform::TElementXml parametres = doc.Racine("Parametres");
  auto ancien = CreerPossede<TProprietes>();
  ancien->Ajouter("GestionRenvois", ValeurPropEntier(2));
  ancien->Ajouter("EstRenvoisParBloc", ValeurPropBooleen(1));
  ancien->Ajouter("Police", ValeurPropProprietes(CreerPossede<TProprietes>()));
  ancien->Ajouter("Police.Nom", ValeurPropChaine("Times"));
  TSauvegardeurXML::EcrireProprietesXML(*ancien, parametres.AjouterEnfant("Imprimable"));

  auto rapport = CreerPossede<TProprietes>(), grille = CreerPossede<TProprietes>(), image = CreerPossede<TProprietes>();
  rapport->Ajouter("Orientation", ValeurPropEntier(0));
  grille->Ajouter("GestionRenvois", ValeurPropEntier(1));  // present: kept
  grille->Ajouter("RenduGrille", ValeurPropProprietes(CreerPossede<TProprietes>()));
  grille->Ajouter("RenduGrille.JourDebut", ValeurPropCardinal(1));
  grille->Ajouter("RenduGrille.JourFin", ValeurPropCardinal(5));
  MettreAJourParametresPublication(*rapport, *grille, *image, parametres);
  EXPECT_EQ(image->Lire("Orientation").Entier(), 0);
  EXPECT_EQ(grille->Lire("GestionRenvois").Entier(), 1);
  EXPECT_TRUE(grille->Lire("EstRenvoisParBloc").Booleen());
  EXPECT_EQ(grille->Lire("Police.Nom").Chaine(), "Times");
  EXPECT_FALSE(grille->Existe("RenduGrille.JoursUtiles.Jour0"));
  EXPECT_EQ(grille->Lire("RenduGrille.JoursUtiles.Jour5").Cardinal(), 5u);

  TOptionsImprimableGrille o;
  o.LireProprietes(*grille);
  EXPECT_EQ(o.RenduGrille->JoursUtiles, (std::vector<std::uint32_t>{1, 2, 3, 4, 5}));

  // An end before the start stores no day.
  auto inverse = CreerPossede<TProprietes>();
  inverse->Ajouter("RenduGrille", ValeurPropProprietes(CreerPossede<TProprietes>()));
  inverse->Ajouter("RenduGrille.JourDebut", ValeurPropCardinal(4));
  inverse->Ajouter("RenduGrille.JourFin", ValeurPropCardinal(2));
  MettreAJourParametresPublication(*rapport, *inverse, *image, {});
  TOptionsImprimableGrille sans;
  sans.LireProprietes(*inverse);
  EXPECT_TRUE(sans.RenduGrille->JoursUtiles.empty());
}

TEST(RenduGrille, PenWidthsAtLeastOnePixel) {
  const TRenduGrille r;
  EXPECT_EQ(r.GetEpaisseurJours(TConvertisseurUnitesImp(300, 300)), 1);
  EXPECT_EQ(r.GetEpaisseurJours(TConvertisseurUnitesImp(96, 96)), 1);
  EXPECT_EQ(r.GetEpaisseurDemiPension(TConvertisseurUnitesImp(1200, 1200)), 9);  // 0.02 cm at 1200 dpi: 9.45
}

}  // namespace
}  // namespace brevanor
