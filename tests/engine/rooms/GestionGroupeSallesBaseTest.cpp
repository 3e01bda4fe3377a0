// The room-group display model over a base: placeholder rows, classes of the other rooms,
// priority tables and the operations that change the group.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/rooms/GestionGroupeSalles.h"
#include "model/OutilsSalles.h"
#include "model/people/PrioriteGroupeDeSalles.h"
#include "model/people/RelationSalles.h"
#include "netbase/NetBaseZoK.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class GestionGroupeBase : public BaseSallesOrdres {
 protected:
  // G (3 courses at once) holds A; X and Y are free rooms.
  void SetUp() override {
    BaseSallesOrdres::SetUp();
    g = Salle("G", 3);
    a = Salle("A");
    x = Salle("X");
    y = Salle("Y", 2);
    (void)Membre(g, a, 1);
  }
  // A course at place 3 for one step, in the group.
  std::uint32_t CoursDuGroupe() {
    const std::uint32_t c = CreerCours(Modele(3, 1));
    (void)AjouterRelation(c, GenreSalle, g);
    return c;
  }
  TInfosAffichageSalleGestionGroupe Modele_(std::uint8_t genre = GenreProfesseur) {
    return TInfosAffichageSalleGestionGroupe(base, g, false, false, genre, false, TypeDomaineHebdomadaire::AnneeEntiere());
  }
  std::vector<std::uint32_t> Lignes(const TInfosAffichageSalleGestionGroupe& m, std::uint8_t table) {
    std::vector<std::uint32_t> v;
    for (std::int32_t i = 0; i < m.NombreLignes(table); ++i) v.push_back(m.Element(table, i));
    return v;
  }
  std::vector<std::uint32_t> Membres() {
    std::vector<std::uint32_t> v;
    for (std::uint32_t r : TRelationSalles::RelationsParPriorite(base, g)) {
      TypeRelationSalles rs;
      if (TRelationSalles::Lire(base, r, rs)) v.push_back(rs.NumeroSalle);
    }
    return v;
  }
  std::uint32_t g = 0, a = 0, x = 0, y = 0;
};

using GgbListe = std::vector<std::uint32_t>;

}  // namespace

TEST_F(GestionGroupeBase, PlaceholdersForTheRoomsMissingAtThePeakComeFirst) {
  for (int i = 0; i < 3; ++i) (void)CoursDuGroupe();
  const auto m = Modele_();
  EXPECT_EQ(m.OccupationMax, 3u);
  EXPECT_EQ(m.OccurencesSalles, 1u);
  EXPECT_EQ(m.SallesManquantes, 2);
  EXPECT_EQ(Lignes(m, TGS_SallesDuGroupe), (GgbListe{vide, vide, a}));
  EXPECT_TRUE(m.EstSalleNecessaire(1));
  EXPECT_FALSE(m.EstSalleNecessaire(2));
  // The other rooms: the free ones in name order, the member among the unavailable ones with
  // its reason, the group itself nowhere.
  EXPECT_EQ(Lignes(m, TGS_SallesTotales), (GgbListe{x, y}));
  EXPECT_EQ(Lignes(m, TGS_SallesIndisponibles), (GgbListe{a}));
  EXPECT_EQ(m.RaisonsDeLigne(0), RR_DejaMembre);
  EXPECT_EQ(Lignes(m, TGS_SallesPartielles), GgbListe{});
  EXPECT_EQ(m.TexteSalle(g), "G (3)");
  EXPECT_EQ(m.TexteCapacite(x), "-");
}

TEST_F(GestionGroupeBase, AddingRoomsRefusesThoseThatNoLongerFitAndKeepsTheOthers) {
  auto m = Modele_();
  const std::uint32_t z = Salle("Z");
  // X joins; then Y (2 at once) no longer fits beside A and X; Z does.
  EXPECT_EQ(m.AjouterSalles({x, y, z}, std::nullopt), 1);
  EXPECT_EQ(TInfosAffichageSalleGestionGroupe::MessageAjoutImpossible(1, 3),
            "1 salle(s) sur 3 n'ont pas pu être ajoutées au groupe.");
  EXPECT_EQ(Membres(), (GgbListe{a, x, z}));
  EXPECT_EQ(Lue(x).Site, site);
  EXPECT_EQ(m.NombreSalles, 3u);
  EXPECT_EQ(Lignes(m, TGS_SallesDuGroupe), (GgbListe{a, x, z}));
  // Taking rooms out renumbers the others.
  EXPECT_TRUE(m.RetirerSalles({a, y}));
  EXPECT_EQ(Membres(), (GgbListe{x, z}));
  EXPECT_EQ(Lignes(m, TGS_SallesDuGroupe), (GgbListe{x, z}));
}

TEST_F(GestionGroupeBase, AddingAtARowShiftsTheRoomsAfterIt) {
  (void)CoursDuGroupe();
  (void)CoursDuGroupe();
  const std::uint32_t b = Salle("B");
  (void)Membre(g, b, 2);
  auto m = Modele_();
  ASSERT_EQ(Lignes(m, TGS_SallesDuGroupe), (GgbListe{a, b}));
  // Row 1 is B's: X goes before it.
  EXPECT_EQ(m.AjouterSalles({x}, 1), 0);
  EXPECT_EQ(Membres(), (GgbListe{a, x, b}));
}

TEST_F(GestionGroupeBase, AFailedOrderLeavesTheGroupAsItWas) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  ASSERT_NE(zok, nullptr);
  const bool modifiee = zok->GetModifiee();
  {
    auto m = Modele_();
    // A is already a member: its relation cannot be made twice.
    EXPECT_EQ(m.AjouterSalles({a}, std::nullopt), -1);
    EXPECT_EQ(Membres(), GgbListe{a});
  }
  // A group written without a site: X joins it, then cannot take its site; X's relation goes too.
  TypeSalle sansSite = Lue(g);
  sansSite.Site = 0;
  ASSERT_TRUE(TypeQo::Modifier(Salles()->Curseur(), g, &sansSite));
  auto m = Modele_();
  EXPECT_EQ(m.AjouterSalles({x}, std::nullopt), -1);
  EXPECT_EQ(Membres(), GgbListe{a});
  EXPECT_EQ(Lue(x).Site, site);
  EXPECT_EQ(zok->GetModifiee(), modifiee);
  EXPECT_EQ(Lignes(m, TGS_SallesDuGroupe), GgbListe{a});
}

TEST_F(GestionGroupeBase, MovingRoomsRewritesTheirPrioritiesAndNeverAPlaceholder) {
  for (int i = 0; i < 4; ++i) (void)CoursDuGroupe();
  const std::uint32_t b = Salle("B"), c = Salle("C");
  (void)Membre(g, b, 2);
  (void)Membre(g, c, 3);
  auto m = Modele_();
  ASSERT_EQ(Lignes(m, TGS_SallesDuGroupe), (GgbListe{vide, a, b, c}));
  EXPECT_TRUE(m.DeplacerSalles(DGS_Descendre, {a}, std::nullopt));
  EXPECT_EQ(Membres(), (GgbListe{b, a, c}));
  EXPECT_EQ(Lignes(m, TGS_SallesDuGroupe), (GgbListe{vide, b, a, c}));
  // To the placeholder's row: the first real row.
  EXPECT_TRUE(m.DeplacerSalles(DGS_VersLaCible, {c}, 0));
  EXPECT_EQ(Membres(), (GgbListe{c, b, a}));
  EXPECT_EQ(Lignes(m, TGS_SallesDuGroupe), (GgbListe{vide, c, b, a}));
}

TEST_F(GestionGroupeBase, PriorityTablesFollowTheGroupsCoursesAndMove) {
  const std::uint32_t p1 = AjouterRessource(GenreProfesseur), p2 = AjouterRessource(GenreProfesseur);
  const std::uint32_t k = AjouterRessource(GenreClasse);
  const std::uint32_t c1 = CoursDuGroupe(), c2 = CoursDuGroupe();
  (void)AjouterRelation(c1, GenreProfesseur, p1);
  (void)AjouterRelation(c2, GenreProfesseur, p2);
  (void)AjouterRelation(c2, GenreClasse, k);
  auto m = Modele_();
  const GgbListe profs = Lignes(m, TGS_Professeurs);
  ASSERT_EQ(profs.size(), 2u);
  EXPECT_EQ(m.ListePriorite(), profs);
  EXPECT_EQ(Lignes(m, TGS_Classes), GgbListe{k});
  EXPECT_TRUE(m.DeplacerPriorites(DGS_Monter, {profs[1]}, std::nullopt));
  EXPECT_EQ(m.ListePriorite(), (GgbListe{profs[1], profs[0]}));
  EXPECT_EQ(TInfosAffichageSalleGestionGroupe(base, g, false, false, GenreProfesseur, false,
                                              TypeDomaineHebdomadaire::AnneeEntiere())
                .ListePriorite(),
            (GgbListe{profs[1], profs[0]}));
  // The other genre: the classes, the teachers' priorities untouched.
  m.GenrePriorite = GenreClasse;
  EXPECT_TRUE(m.Calculer(5));
  EXPECT_EQ(m.ListePriorite(), GgbListe{k});
  EXPECT_EQ(Lignes(m, TGS_Professeurs), (GgbListe{profs[1], profs[0]}));
}
