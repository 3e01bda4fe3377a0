// Group components: the orders' checks and writes, the genre kept by a change of the
// component, the contract step, the verifiers, and the walks of groups and components.
#include <gtest/gtest.h>

#include "core/services/Qo.h"
#include "model/OutilsClasses.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/RelationGroupeComposante.h"

namespace brevanor::test {

// Exercises the relations that tie a group to its components, classes (genre 2) or class parts
// (genre 3). The fixture supplies two classes, two parts of the first one and two groups. Creer
// goes through the checked procedure, while Inscrire writes straight into the table to plant
// records that the procedure refuses. The table's current record is shared state: the change and
// deletion orders act on it, so a test moves the table to a relation before calling them. Results
// are then read back through the static reads and walks of TRelationGroupeComposante.
class GroupesComposantes : public BaseClassesEssai {
 protected:
  void SetUp() override {
    BaseClassesEssai::SetUp();
    classe = NouvelleClasse();
    autreClasse = NouvelleClasse();
    // Both parts belong to classe and none to autreClasse; the count of a group's classes further
    // down relies on this.
    partie = NouvellePartie(classe, 1);
    autrePartie = NouvellePartie(classe, 2);
    groupe = NouveauGroupe();
    autreGroupe = NouveauGroupe();
  }
  TNetGenre* Composantes() const { return TRelationGroupeComposante::Table(base); }
  // Creates (group, genre, component) with the procedure; its codes.
  TTroisCodes Creer(std::uint32_t g, std::uint8_t genre, std::uint32_t c, std::uint8_t mode = 0) {
    TResultatParCode* r = nullptr;
    // The call has its own statement because C++ does not fix the order in which the arguments of
    // one EXPECT_EQ are evaluated. Success must leave r null and a failure must fill it.
    const bool ok = CreerComposanteDeGroupe(base, g, c, genre, &r, mode);  // before r is read
    EXPECT_EQ(ok, r == nullptr);
    return Codes(r);
  }
  // A relation written straight into the table, whatever it holds.
  std::uint32_t Inscrire(std::uint32_t g, std::uint8_t genre, std::uint32_t c) {
    TypeRelationGroupeComposante a;
    a.Groupe = g;
    a.GenreComposante = genre;
    a.Composante = c;
    return Ajouter(GenreRelationGroupeComposante, &a);
  }
  std::uint32_t classe = 0, autreClasse = 0, partie = 0, autrePartie = 0, groupe = 0, autreGroupe = 0;
};

TEST_F(GroupesComposantes, CreationChecksInOrderAndRefusesATwin) {
  EXPECT_EQ(Creer(groupe, 2, classe), TTroisCodes{});
  // Numero answers the relation's number from group, genre and component, in that order.
  const std::uint32_t n = TRelationGroupeComposante::Numero(base, groupe, 2, classe);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(TypeQo::ArticleCourant(Composantes()->Curseur()), n);  // the new relation is current
  // The third code of a twin's refusal is the number of the relation already there, not that of
  // the component.
  EXPECT_EQ(Creer(groupe, 2, classe), (TTroisCodes{97, 37, n}));
  EXPECT_EQ(Creer(groupe, 3, partie, 1), TTroisCodes{});  // check only: nothing written
  EXPECT_FALSE(TRelationGroupeComposante::EstComposanteDeGroupe(base, groupe, 3, partie));
  // The class record still exists; the fake services merely report it as empty, which is refused
  // with 13 where a missing component gives 17.
  classes.Vides.insert({2, autreClasse});
  // Each row breaks one rule, except the last, which has both a missing group and a wrong genre:
  // getting 42 and not 16 proves which check runs first.
  const struct {
    std::uint32_t Groupe;
    std::uint8_t Genre;
    std::uint32_t Composante;
    TTroisCodes Attendu;
  } cas[] = {
      {groupe, 2, autreClasse, {97, 13, autreClasse}},  // the empty class
      {groupe, 3, 999, {97, 17, 999}},
      {groupe, 1, autreGroupe, {97, 42, NumeroAucun}},
      {groupe, 4, 1, {97, 42, NumeroAucun}},
      {999, 3, partie, {97, 16, 999}},
      {999, 4, 1, {97, 42, NumeroAucun}},  // the component before the group
  };
  for (const auto& c : cas) EXPECT_EQ(Creer(c.Groupe, c.Genre, c.Composante), c.Attendu) << int(c.Genre);
  // One relation is left from the first creation: the twin, the check-only call and the six
  // refusals added none.
  EXPECT_EQ(TRelationGroupeComposante::NombreRelations(base), 1u);
}

// A change of the component keeps the stored genre: another genre is refused, nothing written.
TEST_F(GroupesComposantes, ChangingTheComponentKeepsTheGenre) {
  ASSERT_EQ(Creer(groupe, 3, partie), TTroisCodes{});
  const std::uint32_t n = TRelationGroupeComposante::Numero(base, groupe, 3, partie);
  TResultatParCode* r = nullptr;
  // The order takes no relation number, so the table is moved to n before each call instead of
  // trusting where the previous one left it.
  ASSERT_TRUE(Composantes()->AllerA(n));
  // classe is an existing class, so the refusal comes from genre 2 differing from the stored 3.
  EXPECT_FALSE(ModifierNumeroComposanteRelationGroupeComposante(base, classe, 2, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{97, 42, NumeroAucun}));
  TypeRelationGroupeComposante a;
  ASSERT_TRUE(TRelationGroupeComposante::Lire(base, n, a));
  EXPECT_EQ(a.Composante, partie);
  EXPECT_EQ(a.GenreComposante, 3);
  ASSERT_TRUE(Composantes()->AllerA(n));
  EXPECT_FALSE(ModifierNumeroComposanteRelationGroupeComposante(base, 999, 3, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{97, 17, 999}));
  ASSERT_TRUE(Composantes()->AllerA(n));
  // Same genre and an existing part: the relation is changed in place and keeps its number n.
  EXPECT_TRUE(ModifierNumeroComposanteRelationGroupeComposante(base, autrePartie, 3, &r)) << Codes(r);
  ASSERT_TRUE(TRelationGroupeComposante::Lire(base, n, a));
  EXPECT_EQ(a.Composante, autrePartie);
  EXPECT_EQ(a.GenreComposante, 3);
}

TEST_F(GroupesComposantes, ContractFollowsCreationAndDeletion) {
  // Turns on the contract step, whose updates the fake services record by group.
  classes.AvecImportSTSWEB = true;
  ASSERT_EQ(Creer(groupe, 2, classe), TTroisCodes{});
  ASSERT_EQ(Creer(groupe, 3, partie, 1), TTroisCodes{});  // check only: no contract
  EXPECT_EQ(classes.ContratsMisAJour, std::vector<std::uint32_t>{groupe});
  classes.ContratsEnEchec.insert(autreGroupe);
  // The contract step fails after the checks have passed, so the creation answers 5 with no
  // element and its relation must not remain.
  EXPECT_EQ(Creer(autreGroupe, 2, classe), (TTroisCodes{97, 5, NumeroAucun}));
  EXPECT_FALSE(TRelationGroupeComposante::EstComposanteDeGroupe(base, autreGroupe, 2, classe));  // undone
  // The component comes before the genre here, the reverse of Numero. The search also makes the
  // relation current, which the deletion below needs.
  ASSERT_TRUE(TRelationGroupeComposante::ChercherRelationGroupeComposante(base, groupe, classe, 2));
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(SupprimerRelationGroupeComposanteCourante(base, false, &r)) << Codes(r);
  // The second entry comes from the deletion; the failed update of autreGroupe left none.
  EXPECT_EQ(classes.ContratsMisAJour, (std::vector<std::uint32_t>{groupe, groupe}));
  EXPECT_EQ(TRelationGroupeComposante::NombreRelations(base), 0u);
}

// Records of a wrong genre or naming a missing group or component are reported and deleted.
TEST_F(GroupesComposantes, VerifiersRemoveWrongRecords) {
  const std::uint32_t sain = Inscrire(groupe, 2, classe);
  // The component is an existing group, so the genre alone makes this record wrong.
  const std::uint32_t genre1 = Inscrire(groupe, 1, autreGroupe);
  const std::uint32_t genre4 = Inscrire(autreGroupe, 4, 1);
  const std::uint32_t sansPartie = Inscrire(groupe, 3, 999);
  // The group's record stays in the table but is reported as empty, which the verifier treats as a
  // wrong group number.
  classes.Vides.insert({1, autreGroupe});
  const std::uint32_t groupeVide = Inscrire(autreGroupe, 3, partie);
  const std::string signale = VerifierTable(Composantes(), false);
  // The closing ";" ends the number, so that N°1 is not found inside N°12.
  EXPECT_NE(signale.find("GenreComposante incorrecte pour le RelationGroupeComposante RelationGroupeComposante : N°" +
                         std::to_string(genre1) + ";"),
            std::string::npos)
      << signale;
  EXPECT_NE(signale.find("NumeroComposante incorrecte pour le RelationGroupeComposante RelationGroupeComposante : N°" +
                         std::to_string(sansPartie) + ";"),
            std::string::npos)
      << signale;
  EXPECT_NE(signale.find("NumeroGroupe incorrect pour le RelationGroupeComposante RelationGroupeComposante : N°" +
                         std::to_string(groupeVide) + ";"),
            std::string::npos)
      << signale;
  // Without correction the verifier reports but deletes nothing: all five records are still there.
  EXPECT_EQ(TRelationGroupeComposante::NombreRelations(base), 5u);
  const std::string corrige = VerifierTable(Composantes(), true);
  for (std::uint32_t n : {genre1, genre4, sansPartie, groupeVide}) {
    EXPECT_FALSE(Composantes()->Existe(n)) << n;
    EXPECT_NE(corrige.find("Suppression du RelationGroupeComposanteRelationGroupeComposante : N°" +
                           std::to_string(n) + ";"),
              std::string::npos)
        << corrige;
  }
  EXPECT_TRUE(Composantes()->Existe(sain));
  // A second correcting pass has nothing to say, so the first left no wrong record and the sound
  // one raises no message.
  EXPECT_EQ(VerifierTable(Composantes(), true), "");
}

TEST_F(GroupesComposantes, WalksOfGroupsAndComponents) {
  // autreGroupe has the higher number but is linked first, and a class is added between two parts,
  // so the orders expected below cannot come from the order of insertion.
  ASSERT_EQ(Creer(autreGroupe, 3, partie), TTroisCodes{});
  ASSERT_EQ(Creer(groupe, 3, partie), TTroisCodes{});
  ASSERT_EQ(Creer(groupe, 2, autreClasse), TTroisCodes{});
  ASSERT_EQ(Creer(groupe, 3, autrePartie), TTroisCodes{});
  std::vector<std::uint32_t> vus;
  // None of these is a component genre: the routine is not called and the walk answers 0.
  for (std::uint8_t genre : {0, 1, 4})
    EXPECT_EQ(TRelationGroupeComposante::ParcourirGroupesDeComposante(
                  base, genre, partie, [&](std::uint32_t, std::uint32_t g) { return vus.push_back(g), 0u; }),
              0u);
  EXPECT_TRUE(vus.empty());
  // Ascending groups; a non-zero answer stops the walk and is answered.
  EXPECT_EQ(TRelationGroupeComposante::ParcourirGroupesDeComposante(
                base, 3, partie, [&](std::uint32_t, std::uint32_t g) { return vus.push_back(g), g == autreGroupe ? 7u : 0u; }),
            7u);
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{groupe, autreGroupe}));
  // Classes first, then parts.
  EXPECT_EQ(TRelationGroupeComposante::ListeComposantesGroupe(base, groupe),
            (std::vector<TComposanteGroupe>{{2, autreClasse}, {3, partie}, {3, autrePartie}}));
  EXPECT_EQ(TRelationGroupeComposante::NombreComposantesGroupeDeGenre(base, groupe, 3), 2u);
  // partie and autrePartie both count for classe, and autreClasse is a component itself: three
  // components, two classes.
  EXPECT_EQ(TRelationGroupeComposante::NombreClassesDuGroupe(base, groupe), 2u);  // the parts' class and the other
  EXPECT_TRUE(TRelationGroupeComposante::EstComposanteDUnGroupe(base, 2, autreClasse));
  // Having its parts in a group does not make classe itself a component.
  EXPECT_FALSE(TRelationGroupeComposante::EstComposanteDUnGroupe(base, 2, classe));
  EXPECT_EQ(TRelationGroupeComposante::ListeGroupesDeComposante(base, 3, partie),
            (std::vector<TComposanteGroupe>{{1, groupe}, {1, autreGroupe}}));
  // The current group of the group table.
  ASSERT_TRUE(Table(GenresRessourcesEssai[1])->AllerA(groupe));
  // The "Courant" forms take the group from the current record of the group table, hence the move
  // just before.
  EXPECT_EQ(TRelationGroupeComposante::NombreComposantesGroupeCourant(base), 3u);
  EXPECT_EQ(TRelationGroupeComposante::NombreClassesDuGroupeCourant(base), 2u);
  ASSERT_TRUE(Table(GenresRessourcesEssai[3])->AllerA(partie));
  // The routine answers the group number, which is not zero, so the walk stops at the lowest group
  // and returns it.
  EXPECT_EQ(TRelationGroupeComposante::ParcourirGroupesDeComposanteCourante(
                base, 3, [&](std::uint32_t, std::uint32_t g) { return g; }),
            groupe);
  EXPECT_TRUE(TRelationGroupeComposante::ChercherRelationGroupeComposanteParComposante(base, partie, 3, autreGroupe));
  EXPECT_EQ(TypeQo::ArticleCourant(Composantes()->Curseur()), TRelationGroupeComposante::Numero(base, autreGroupe, 3, partie));
  // A walk whose routine deletes the relation it visits goes on.
  std::uint32_t visites = 0;
  (void)TRelationGroupeComposante::ParcourirComposantesGroupe(base, groupe, [&](std::uint8_t g, std::uint32_t c) {
    // In this walk g is the genre and c the component, whereas g was the group above. Three visits
    // prove that deleting the current relation makes the walk neither skip nor repeat one.
    ++visites;
    EXPECT_TRUE(TRelationGroupeComposante::ChercherRelationGroupeComposante(base, groupe, c, g));
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(SupprimerRelationGroupeComposanteCourante(base, false, &r));
    return 0u;
  });
  EXPECT_EQ(visites, 3u);
  EXPECT_EQ(TRelationGroupeComposante::NombreComposantesGroupe(base, groupe), 0u);
}

TEST_F(GroupesComposantes, GroupsCoveredByACourse) {
  const std::uint32_t complet = groupe, incomplet = autreGroupe;
  ASSERT_EQ(Creer(complet, 2, autreClasse), TTroisCodes{});
  ASSERT_EQ(Creer(complet, 3, partie), TTroisCodes{});
  ASSERT_EQ(Creer(incomplet, 3, partie), TTroisCodes{});
  ASSERT_EQ(Creer(incomplet, 3, autrePartie), TTroisCodes{});
  const std::uint32_t cours = CreerCours(Modele());
  AjouterRelation(cours, 2, autreClasse);
  AjouterRelation(cours, 3, partie);
  // autrePartie is in the course for weeks 1 to 10 only, which is what separates the two groups.
  AjouterRelation(cours, 3, autrePartie, Semaines(1, 10));
  std::vector<std::uint32_t> groupes;
  // Weeks 20 to 30 miss weeks 1 to 10, so autrePartie is absent and incomplet is not covered.
  EXPECT_TRUE(TRelationGroupeComposante::GroupesCouvertsParCours(base, cours, Semaines(20, 30), groupes));
  EXPECT_EQ(groupes, std::vector<std::uint32_t>{complet});
  // Weeks 1 to 10 lie within the range asked, and that is enough: a component need not be there
  // every week. The vector still held complet, so the result replaces its content.
  EXPECT_TRUE(TRelationGroupeComposante::GroupesCouvertsParCours(base, cours, Semaines(1, 52), groupes));
  EXPECT_EQ(groupes, (std::vector<std::uint32_t>{complet, incomplet}));
  const std::uint32_t vide = CreerCours(Modele(5));
  // A course with no resource covers no group: the answer is false and the earlier content of the
  // vector is cleared.
  EXPECT_FALSE(TRelationGroupeComposante::GroupesCouvertsParCours(base, vide, Semaines(1, 52), groupes));
  EXPECT_TRUE(groupes.empty());
}

TEST_F(GroupesComposantes, TextOfTheComponents) {
  classes.Noms[{2, autreClasse}] = "6A";
  classes.Noms[{3, partie}] = "Latin";
  classes.Effectifs[{2, autreClasse}] = 28;
  // The part is linked first, yet the text starts with the class.
  ASSERT_EQ(Creer(groupe, 3, partie), TTroisCodes{});
  ASSERT_EQ(Creer(groupe, 2, autreClasse), TTroisCodes{});
  // With headcounts asked, the part without one shows "-". Option 0 puts the part's name in angle
  // brackets and option 1 leaves it bare; a space follows the separator given.
  EXPECT_EQ(TRelationGroupeComposante::TexteComposantesGroupe(base, groupe, true, 0, ","), "6A(28), <Latin>(-)");
  EXPECT_EQ(TRelationGroupeComposante::TexteComposantesGroupe(base, groupe, false, 1, " +"), "6A + Latin");
}

// The dump shows the component's genre by its caption (a genre without one as "???").
TEST_F(GroupesComposantes, TheDumpShowsTheGenreByItsCaption) {
  for (const auto& [genre, texte] : std::initializer_list<std::pair<std::uint8_t, const char*>>{
           {2, "Classe"}, {3, "Partie de classe"}, {9, "???"}}) {
    // Inscrire is needed because the creation procedure would refuse genre 9.
    const std::uint32_t n = Inscrire(groupe, genre, classe);
    // The mask has bit 5 alone set, and GenreComposante is then the sole field in the text.
    EXPECT_EQ(DecrireArticle(Composantes(), n, 1u << 5), std::string("RelationGroupeComposante : GenreComposante = ") +
                                                             texte + ";");
  }
}

}  // namespace brevanor::test
