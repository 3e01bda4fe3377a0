// Head counts: the per-base cache of computed values (pupils of classes and parts, sums of
// groups), the head count of a course on the periods of its calendar against its rooms, and
// the reset of the courses' move markers.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "core/services/Qo.h"
#include "model/OutilsClasses.h"
#include "model/courses/Classes.h"
#include "model/courses/ClassesRessources.h"
#include "model/courses/Effectifs.h"
#include "model/orders/OrdresGenres.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/year/Periodes.h"

namespace brevanor::test {

class Effectifs : public BaseClassesEssai {
 protected:
  void SetUp() override {
    BaseClassesEssai::SetUp();
    (void)InstallerClassesDuGenre(base);  // classes from their kind, rooms from the fake; parts and
    // groups have their head counts entered on their own records
    InstallerElevesEffectifs(contexte, 0, &eleves);
    classes.AvecEleves = true;
  }
  void TearDown() override {
    LibererEffectifs(base);
    InstallerElevesEffectifs(contexte, 0, nullptr);
    RetirerClassesDuGenre(base);
    BaseClassesEssai::TearDown();
  }
  std::uint32_t Classe(std::uint32_t effectif, std::uint32_t nombreEleves = 0) {
    TypeClasse c;
    TAccesClasses::InitialiserArticle(base, c);
    EcrireTexteCourt(&c.Nom, LongueurNomClasse, "C" + std::to_string(++nombreClasses));
    c.Effectif = effectif;
    const std::uint32_t n = Ajouter(GenreTableClasse, &c);
    eleves.Nombres[{2, n}] = nombreEleves;
    return n;
  }
  std::uint32_t Partie(std::uint32_t classe, std::uint32_t effectif, std::uint32_t nombreEleves = 0) {
    const std::uint32_t n = NouvellePartie(classe);
    EffectifPartie(n, effectif);
    eleves.Nombres[{3, n}] = nombreEleves;
    return n;
  }
  std::uint32_t Groupe(std::initializer_list<std::pair<std::uint8_t, std::uint32_t>> composantes) {
    const std::uint32_t g = NouveauGroupe();
    EffectifGroupe(g, 0);
    for (const auto& [genre, composante] : composantes) NouvelleComposante(g, genre, composante);
    return g;
  }
  // The head count entered on the part's or the group's own record (by its kind's order).
  void EffectifPartie(std::uint32_t partie, std::uint32_t effectif) {
    TPossede<TOrdreDBReseauModal> o(
        OrdreModifierPartieDeClasse(base, "TOrdreModifierEffectifPartieDeClasse", partie, effectif));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(Codes(o->Executer()), TTroisCodes{});
  }
  void EffectifGroupe(std::uint32_t groupe, std::uint32_t effectif) {
    TNetGenre* t = TAccesGroupes::Table(base);
    ASSERT_TRUE(t->AllerA(groupe));
    TPossede<TOrdreDBReseauModal> o(CreerOrdreGenre(GenreTableGroupe, "TOrdreModifierEffectifGroupe", t, 0));
    ASSERT_NE(o, nullptr);
    o->SetCardinal(0, effectif);
    EXPECT_EQ(Codes(o->Executer()), TTroisCodes{});
  }
  std::uint32_t Salle(std::uint32_t capacite) {
    const std::uint32_t n = AjouterRessource(4);
    classes.Effectifs[{4, n}] = capacite;
    return n;
  }

  TFauxElevesEffectifs eleves;
  std::uint32_t nombreClasses = 0;
};

TEST_F(Effectifs, AGroupSumsTheHeadCountsOfItsComponentsOnceTheCacheIsRebuilt) {
  const std::uint32_t a = Classe(20), b = Classe(20);
  const std::uint32_t p = Partie(a, 10);
  const std::uint32_t g = Groupe({{2, a}, {2, b}, {3, p}});
  EXPECT_EQ(EffectifCalcule(base, 1, g), 0u);  // nothing before the first rebuild
  RecalculerEffectifs(base);
  EXPECT_EQ(EffectifCalcule(base, 1, g), 50u);
  EXPECT_EQ(EffectifRessourceNumero(base, 1, g), 50u);
  EXPECT_EQ(TexteEffectifRessourceNumero(base, 1, g), "50");
  // An entered head count wins over the computed one, which stays cached.
  EffectifGroupe(g, 45);
  EXPECT_EQ(EffectifRessourceNumero(base, 1, g), 45u);
  EXPECT_EQ(EffectifCalcule(base, 1, g), 50u);
  // A changed component counts only from the next rebuild.
  EffectifPartie(p, 12);
  EXPECT_EQ(EffectifCalcule(base, 1, g), 50u);
  RecalculerEffectifs(base);
  EXPECT_EQ(EffectifCalcule(base, 1, g), 52u);
  // Another base number has a cache of its own; a release empties this one.
  EXPECT_EQ(EffectifCalcule(nullptr, 1, g), 0u);
  LibererEffectifs(base);
  EXPECT_EQ(EffectifCalcule(base, 1, g), 0u);
  EXPECT_EQ(EffectifRessourceNumero(base, 1, g), 45u);
}

// Pupils count only in a base that manages them one by one; what has a head count entered
// keeps it; a group of classes and parts without one sums what their pupils give.
TEST_F(Effectifs, PupilsGiveTheHeadCountOfWhatHasNoneEnteredWhenTheBaseManagesThem) {
  const std::uint32_t saisie = Classe(12, 25), vide = Classe(0, 25);
  const std::uint32_t partie = Partie(vide, 0, 7);
  const std::uint32_t mixte = Groupe({{2, saisie}, {2, vide}, {3, partie}});
  const std::uint32_t sansSaisie = Groupe({{2, vide}});
  for (const bool gere : {true, false}) {
    SCOPED_TRACE(gere);
    classes.AvecEleves = gere;
    RecalculerEffectifs(base);
    EXPECT_EQ(TAccesClasses::GetEffectif(base, saisie), 12u);
    EXPECT_EQ(TAccesClasses::GetEffectif(base, vide), gere ? 25u : 0u);
    EXPECT_EQ(TAccesClasses::TexteEffectif(base, vide), "-");
    EXPECT_EQ(EffectifRessourceNumero(base, 3, partie), gere ? 7u : 0u);
    EXPECT_EQ(EffectifCalcule(base, 1, mixte), gere ? 44u : 12u);
    EXPECT_EQ(EffectifCalcule(base, 1, sansSaisie), gere ? 25u : 0u);
  }
  // The current record of a genre's table; genres beyond rooms have no head count.
  classes.AvecEleves = true;
  RecalculerEffectifs(base);
  ASSERT_TRUE(TAccesClasses::Table(base)->AllerA(vide));
  EXPECT_EQ(EffectifCalculeCourant(base, 2), 25u);
  EXPECT_EQ(TexteEffectifRessource(base, 2), "25");
  classes.Courants[1] = mixte;
  EXPECT_EQ(TexteEffectifCalculeCourant(base, 1), "44");
  EXPECT_EQ(EffectifRessourceNumero(base, 5, 1), 0u);
  // Pupils linked later count from the next rebuild.
  eleves.Nombres[{2, vide}] = 30;
  EXPECT_EQ(TAccesClasses::GetEffectif(base, vide), 25u);
  RecalculerEffectifs(base);
  EXPECT_EQ(TAccesClasses::GetEffectif(base, vide), 30u);
}

TEST_F(Effectifs, ACourseIsTooBigForItsRoomsOnAPeriodUnlessOneRoomIsUnlimited) {
  const std::uint32_t trente = Classe(30), dix = Classe(10);
  const std::uint32_t cinq = Partie(dix, 5);
  const std::uint32_t salle = Salle(24), illimitee = Salle(0), grande = Salle(40);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();

  // One class of 30 in one room of 24 on every week; a group does not count.
  const std::uint32_t cours = CreerCours(Modele());
  ASSERT_NE(cours, 0u);
  AjouterRelation(cours, 2, trente);
  AjouterRelation(cours, 1, Groupe({{2, dix}}));
  AjouterRelation(cours, 4, salle);
  ASSERT_TRUE(TableCours()->AllerA(cours));
  EXPECT_EQ(EffectifCoursCourant(base), 30u);
  EXPECT_EQ(CapaciteSallesCoursCourant(base), 24u);
  EXPECT_TRUE(SallesTropPetitesSurPeriodes(base, annee));
  AjouterRelation(cours, 4, illimitee);
  EXPECT_EQ(CapaciteSallesCoursCourant(base), CapaciteIllimitee);
  EXPECT_FALSE(SallesTropPetitesSurPeriodes(base, annee));

  // A calendar of two periods: the class of 30 in the first, the class of 10 and its part of
  // 5 in the second; the room of 24 only in the first, a room of 40 in the second.
  std::uint32_t seconde = 0;
  const std::uint32_t calendrier = CalendrierEnDeuxPeriodes(nullptr, &seconde);
  TypeCours modele = Modele();
  modele.Calendrier = calendrier;
  const std::uint32_t parPeriodes = CreerCours(modele);
  ASSERT_NE(parPeriodes, 0u);
  AjouterRelation(parPeriodes, 2, trente, Semaines(1, 20));
  AjouterRelation(parPeriodes, 2, dix, Semaines(21, 52));
  AjouterRelation(parPeriodes, 3, cinq, Semaines(21, 52));
  AjouterRelation(parPeriodes, 4, salle, Semaines(1, 20));
  AjouterRelation(parPeriodes, 4, grande, Semaines(21, 52));
  ASSERT_TRUE(TableCours()->AllerA(parPeriodes));
  EXPECT_EQ(EffectifMaxCoursSurPeriodes(base, annee), 30u);
  EXPECT_EQ(EffectifMaxCoursSurPeriodes(base, Semaines(30, 31)), 15u);
  EXPECT_TRUE(SallesTropPetitesSurPeriodes(base, annee));
  EXPECT_FALSE(SallesTropPetitesSurPeriodes(base, Semaines(21, 52)));
  // The period table's position is given back; the current period chooses the weeks.
  ASSERT_TRUE(TablePeriodes(base)->AllerA(seconde));
  (void)SallesTropPetitesSurPeriodes(base, annee);
  EXPECT_EQ(TypeQo::ArticleCourant(TablePeriodes(base)->Curseur()), seconde);
  EXPECT_EQ(EffectifCoursCourant(base), 15u);
  EXPECT_EQ(CapaciteSallesCoursCourant(base), 40u);
}

TEST_F(Effectifs, ResettingTheMoveMarkersKeepsEachCoursePlaceAndClearsTheMovedBit) {
  const std::uint32_t a = CreerCours(Modele(3)), b = CreerCours(Modele(7));
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  for (std::uint32_t n : {a, b}) {
    TypeCours c = Lire(n);
    c.DrapeauxDeplacement = 0x81;
    c.PlaceAvantDeplacement = 99;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), n, &c));
  }
  ASSERT_TRUE(TableCours()->AllerA(b));
  EffacerDrapeauxDeplacementCours(base);
  for (std::uint32_t n : {a, b}) {
    const TypeCours c = Lire(n);
    EXPECT_EQ(c.DrapeauxDeplacement, 0x01) << n;  // the other markers kept
    EXPECT_EQ(c.PlaceAvantDeplacement, c.Place) << n;
  }
  EXPECT_EQ(reinterpret_cast<const TypeCours*>(TableCours()->Article())->PlaceAvantDeplacement, Lire(b).Place);
}

}  // namespace brevanor::test
