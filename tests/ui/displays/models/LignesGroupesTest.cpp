// The rows of the groups display as the other windows' sorted lists read them: emptied rows,
// texts kept once computed, equality of resource sets, the match of a component by its names
// and the lists' colour callbacks.
#include <gtest/gtest.h>

#include <string>

#include "model/courses/Classes.h"
#include "model/orders/OrdresGenres.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/displays/models/GroupesDeRessource.h"
#include "ui/displays/models/GroupesDeRessourceEcole.h"
#include "ui/displays/models/TableAffichageGroupes.h"

namespace brevanor::essai {
namespace {

// Checks the row helpers of the groups display against a school held in Base, whose classes and
// parts the fixture looks up. Component rows are made by Ligne, which resets a row and then gives
// it a kind and a number. The name functions compute a text on the first request and keep it in
// the row, and CorrespondanceComposante compares those kept texts with the names of the given
// resource. RenommerClasse changes the school under an existing row, which tells a kept text from
// a fresh one.
class LignesGroupesTest : public EcoleGroupesTest {
 protected:
  // Class i renamed through the product's order.
  void RenommerClasse(int i, const std::string& nom) {
    TOrdreDBReseauModal* o =
        CreerOrdreGenre(GenreTableClasse, "TOrdreModifierNomClasse", TAccesClasses::Table(Base), 0);
    // A failed ASSERT leaves only this helper, and the calling test goes on with its next
    // statement.
    ASSERT_NE(o, nullptr);
    if (auto* u = dynamic_cast<TOrdreDBReseauUnitaire*>(o)) u->SetNumeroCible(Classe(i));
    o->SetChaine(0, nom);
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(ExecuterOrdreGenre(o, &r));
    // Read back from the base, so that a text still showing the old name later proves it was kept,
    // not that the renaming failed.
    ASSERT_EQ(TAccesClasses::GetNom(Base, Classe(i)), nom);
  }
  static TypeAffichageComposantesDeGroupe Ligne(std::uint8_t genre, std::uint32_t numero) {
    // The reset must come first: it puts Genre and Numero back to 0 and would wipe values set
    // before it.
    TypeAffichageComposantesDeGroupe k;
    InitialiserLigneComposante(k);
    k.Genre = genre;
    k.Numero = numero;
    return k;
  }
};

TEST_F(LignesGroupesTest, EmptiedRowsHoldNothingAndAComponentRowMarksItsTextsNotComputed) {
  TypeAffichageGroupeDeRessource g;
  g.Numero = 4;
  g.Nom = "GA";
  g.CodeMatiere = "MAT";
  g.Ressources = {{GenreClasse, 1}};
  ViderLigneGroupe(g);
  EXPECT_EQ(g.Numero, 0u);
  EXPECT_TRUE(g.Nom.empty() && g.CodeMatiere.empty() && g.LibelleMatiere.empty() && g.Ressources.empty());

  TypeAffichageComposantesDeGroupe k = Ligne(GenreClasse, Classe(1));
  // Computing the class name first gives the reset below a real text, "C1", to replace.
  EXPECT_EQ(NomClasseComposante(Base, k), "C1");
  k.Groupes = {3};
  InitialiserLigneComposante(k);
  EXPECT_EQ(k.Genre, 0);
  EXPECT_EQ(k.Numero, 0u);
  EXPECT_TRUE(k.Groupes.empty());
  // The marker is not an empty string because "" is a valid answer, as for the partition of a
  // class row.
  for (const std::string* t : {&k.NomClasse, &k.NomPartition, &k.NomPartie, &k.Effectif})
    EXPECT_EQ(*t, "Pas encore évalué");
}

TEST_F(LignesGroupesTest, TextsByKindAndTheClassNameKeptUntilTheRowIsInitialisedAgain) {
  const TypeAffichageComposantesDeGroupe classe = Ligne(GenreClasse, Classe(2));
  EXPECT_EQ(NomClasseComposante(Base, classe), "C2");
  EXPECT_EQ(NomPartitionComposante(Base, classe), "");
  EXPECT_EQ(NomPartieComposante(Base, classe), "");
  EXPECT_EQ(EffectifComposante(Base, classe), std::to_string(TAccesClasses::GetEffectif(Base, Classe(2))));
  TypeAffichageComposantesDeGroupe partie = Ligne(GenrePartieDeClasse, Partie(1, 'a'));
  EXPECT_EQ(NomClasseComposante(Base, partie), "C1");
  EXPECT_EQ(NomPartitionComposante(Base, partie), "Demi 1");
  EXPECT_EQ(NomPartieComposante(Base, partie), "C1a");
  EXPECT_EQ(EffectifComposante(Base, partie), "0");
  const TypeAffichageComposantesDeGroupe autre = Ligne(GenreSalle, 1);
  EXPECT_EQ(NomClasseComposante(Base, autre), "");
  EXPECT_EQ(EffectifComposante(Base, autre), "0");

  RenommerClasse(1, "X1");
  // The row computed "C1" before the renaming and does not read the base again.
  EXPECT_EQ(NomClasseComposante(Base, partie), "C1");
  const TEnsemblePaires classe1 = {{GenreClasse, Classe(1)}};
  TypeAffichageComposantesDeGroupe ligne1 = Ligne(GenreClasse, Classe(1));
  EXPECT_TRUE(CorrespondanceComposante(Base, ligne1, classe1));  // computed after the change
  // Assigning a new row drops the kept "C1", so the next request computes "X1".
  partie = Ligne(GenrePartieDeClasse, Partie(1, 'a'));
  EXPECT_EQ(NomClasseComposante(Base, partie), "X1");
}

TEST_F(LignesGroupesTest, AComponentMatchesOneResourceOfTheSameNames) {
  TypeAffichageComposantesDeGroupe classe = Ligne(GenreClasse, Classe(1));
  TypeAffichageComposantesDeGroupe partie = Ligne(GenrePartieDeClasse, Partie(2, 'b'));
  struct TCas {
    const char* Nom;
    // Cases point to the two shared rows instead of copying them, so texts computed by one case
    // stay in the row for the next ones and for the checks after the loop.
    const TypeAffichageComposantesDeGroupe* Ligne;
    TEnsemblePaires Ensemble;
    bool Attendu;
  };
  const TCas cas[] = {
      {"the class itself", &classe, {{GenreClasse, Classe(1)}}, true},
      {"another class", &classe, {{GenreClasse, Classe(2)}}, false},
      {"an empty set", &classe, {}, false},
      {"two pairs", &classe, {{GenreClasse, Classe(1)}, {GenreClasse, Classe(2)}}, false},
      {"a part of the class", &classe, {{GenrePartieDeClasse, Partie(1, 'a')}}, false},
      {"a teacher", &classe, {{GenreProfesseur, 1}}, false},
      {"the part itself", &partie, {{GenrePartieDeClasse, Partie(2, 'b')}}, true},
      {"the other half", &partie, {{GenrePartieDeClasse, Partie(2, 'a')}}, false},
      {"the same half of another class", &partie, {{GenrePartieDeClasse, Partie(3, 'b')}}, false},
      // the set's kind decides: a class is matched on the class name alone
      {"the part's class", &partie, {{GenreClasse, Classe(2)}}, true},
      {"another class than the part's", &partie, {{GenreClasse, Classe(3)}}, false},
      {"two pairs with the part", &partie, {{GenrePartieDeClasse, Partie(2, 'b')}, {GenreClasse, Classe(2)}}, false},
  };
  for (const TCas& c : cas) EXPECT_EQ(CorrespondanceComposante(Base, *c.Ligne, c.Ensemble), c.Attendu) << c.Nom;

  // The match is by names: a row whose texts are computed still names its component after
  // its number changed.
  classe.Numero = Classe(3);
  // The loop left "C1" in the row, so class 1 still matches although Numero now designates class
  // 3.
  EXPECT_TRUE(CorrespondanceComposante(Base, classe, {{GenreClasse, Classe(1)}}));
  EXPECT_FALSE(CorrespondanceComposante(Base, classe, {{GenreClasse, Classe(3)}}));
}

TEST_F(LignesGroupesTest, AGroupsResourcesEqualTheSetOnlyWhenTheyAreTheSame) {
  TypeAffichageGroupeDeRessource g;
  // Two empty sides count as equal.
  EXPECT_TRUE(EgaliteRessourcesGroupe(g, {}));
  g.Ressources = {{GenreClasse, Classe(1)}, {GenreProfesseur, 2}};
  // The pairs are given in the opposite order, which must not matter.
  EXPECT_TRUE(EgaliteRessourcesGroupe(g, {{GenreProfesseur, 2}, {GenreClasse, Classe(1)}}));
  EXPECT_FALSE(EgaliteRessourcesGroupe(g, {{GenreProfesseur, 2}}));
  // Same number of pairs but another class: comparing sizes alone would not be enough.
  EXPECT_FALSE(EgaliteRessourcesGroupe(g, {{GenreProfesseur, 2}, {GenreClasse, Classe(2)}}));
  EXPECT_FALSE(EgaliteRessourcesGroupe(g, {{GenreProfesseur, 2}, {GenreClasse, Classe(1)}, {GenreSalle, 1}}));
  EXPECT_FALSE(EgaliteRessourcesGroupe(g, {}));
}

TEST(CouleursListesGroupes, TheProposedColourOrTheSetsSecondOne) {
  TJeuxCouleurs jeu;
  // Two distinct values show which field is returned.
  jeu.Light = 0x111111;
  jeu.Legere = 0x222222;
  // The flag has no effect here: true and false both give back the proposed colour.
  EXPECT_EQ(CouleurInchangee(0xABCDEF, jeu, true), 0xABCDEFu);
  EXPECT_EQ(CouleurInchangee(0xABCDEF, jeu, false), 0xABCDEFu);
  EXPECT_EQ(CouleurSelonJeu(0xABCDEF, jeu, true), 0xABCDEFu);
  // Only a false flag replaces the proposed colour, and the result is Legere, not Light.
  EXPECT_EQ(CouleurSelonJeu(0xABCDEF, jeu, false), 0x222222u);
}

}  // namespace
}  // namespace brevanor::essai
