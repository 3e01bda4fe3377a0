// The links between class parts on a school built through the product's orders: shown only for
// one selected part of a class of several parts, the other parts in name order; a click creates
// a possible link both ways and deletes it again; a mandatory link survives; parts of one group
// and parts with a common course cannot be linked, each with its message.
#include <gtest/gtest.h>

#include "kernel/Traduire.h"
#include "model/reference/classparts/OrdresLiensParties.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "ui/sheets/members/models/EquipeEssai.h"
#include "ui/sheets/members/models/LiensParties.h"

namespace brevanor::test {
namespace {

// The fixture adds nothing of its own: SetUp builds a fresh school in a folder named after the
// process and the test, so links, groups and courses made by one test never reach another.
class LiensPartiesTest : public EquipeEssaiTest {};

TEST_F(LiensPartiesTest, AfficheSeulementPourUnePartieSeuleDUneClasseDePlusieursParties) {
  TLiensParties l(base);
  const std::uint32_t a = Partie(1, 'a');
  // The first call fails on the genre, the next two on the number selected (2, then 0) although
  // the part itself is valid.
  EXPECT_FALSE(l.Actualiser(1, GenreClasse, Classe(1)));
  EXPECT_FALSE(l.Actualiser(2, GenrePartieDeClasse, a));
  EXPECT_FALSE(l.Actualiser(0, GenrePartieDeClasse, a));
  // The refused calls leave no part selected, which reads as 0.
  EXPECT_EQ(l.PartieSelectionnee(), 0u);
  // A class of one part.
  TypeClasse c;
  // Each record is zeroed, then initialised, and gets its own fields last so that the initialiser
  // cannot overwrite them. Class, partition and part are created in that order because each one
  // stores the number of the one before.
  essai::detail::ecoleOrdresZero(c);
  TAccesClasses::InitialiserArticle(base, c);
  EcrireTexteCourt(&c.Nom, 16, "C9");
  const std::uint32_t c9 = essai::detail::ecoleOrdresCreer(base, "CLASSE", "TOrdreCreerClasseSurModele", c, ecole);
  TypePartition p;
  essai::detail::ecoleOrdresZero(p);
  TPartition::InitialiserArticle(base, p);
  EcrireTexteCourt(&p.Nom, 12, "Seule");
  p.Classe = c9;
  const std::uint32_t partition = essai::detail::ecoleOrdresCreer(base, "PARTITION", "TOrdreCreerPartitionSurModele", p, ecole);
  TypePartieDeClasse m;
  essai::detail::ecoleOrdresZero(m);
  TAccesPartiesDeClasse::InitialiserArticle(m);
  EcrireTexteCourt(&m.Nom, LongueurNomPartieDeClasse, "C9a");
  m.Classe = c9;
  m.Partition = partition;
  const std::uint32_t c9a = essai::detail::ecoleOrdresCreer(base, "PARTIEDECLASSE", "TOrdreCreerPartieDeClasseSurModele", m, ecole);
  ASSERT_NE(c9a, 0u) << ecole.Erreur;
  // Makes sure the class has exactly one part, so that the refusal below comes from the part
  // having no possible partner.
  ASSERT_EQ(TAccesPartiesDeClasse::NombrePartiesDeClasse(base, c9), 1u);
  EXPECT_FALSE(l.Actualiser(1, GenrePartieDeClasse, c9a));

  ASSERT_TRUE(l.Actualiser(1, GenrePartieDeClasse, a));
  EXPECT_EQ(l.PartieSelectionnee(), a);
  // The count covers the whole class, C1a and C1b from one partition plus C1c and C1d from the
  // other; the lines leave out the selected part, hence 4 parts but 3 lines.
  EXPECT_EQ(l.NombreParties(), 4u);
  ASSERT_EQ(l.NombreLignes(), 3);
  std::vector<std::string> noms;
  for (int n = 1; n <= 3; ++n) noms.push_back(TAccesPartiesDeClasse::GetNomFormate(base, l.PartieDeLigne(n), 0));
  EXPECT_EQ(noms, (std::vector<std::string>{"C1b", "C1c", "C1d"}));
  // Lines count from 1, and a number past the last gives 0.
  EXPECT_EQ(l.PartieDeLigne(4), 0u);
}

TEST_F(LiensPartiesTest, UnClicCreeLeLienDansLesDeuxSensPuisLeSupprime) {
  TLiensParties l(base);
  const std::uint32_t a = Partie(1, 'a');
  ASSERT_TRUE(l.Actualiser(1, GenrePartieDeClasse, a));
  std::string message;
  EXPECT_TRUE(l.CelluleModifiable(C1c));
  ASSERT_TRUE(l.Cliquer(C1c, message));
  EXPECT_TRUE(message.empty());
  EXPECT_TRUE(TRelationPartiesDeClasse::SontPartiesLiees(base, a, C1c));
  EXPECT_TRUE(TRelationPartiesDeClasse::SontPartiesLiees(base, C1c, a));
  TypeRelationPartiesDeClasse lien;
  // Read from C1c towards the selected part, the reverse of the click, to check the stored flags
  // on that side too.
  ASSERT_TRUE(TRelationPartiesDeClasse::Lire(base, TRelationPartiesDeClasse::Numero(base, C1c, a), lien));
  EXPECT_EQ(lien.Obligatoire, 0);
  EXPECT_EQ(lien.CreationManuelle, 1);
  EXPECT_TRUE(l.SontLiees(C1c));
  EXPECT_EQ(l.NombreLignes(), 3);
  ASSERT_TRUE(l.Cliquer(C1c, message));
  EXPECT_FALSE(l.SontLiees(C1c));
  // Looks at the stored relations themselves, so nothing may remain in the base after the second
  // click.
  EXPECT_TRUE(TRelationPartiesDeClasse::RelationsEntreParties(base, a, C1c).empty());

  // A mandatory link survives a click and cannot be edited.
  TResultatParCode* r = nullptr;
  // This link bypasses the model and comes after Actualiser, so the checks below also need the
  // model to see links made since then.
  ASSERT_TRUE(LierLesParties(base, a, C1d, true, false, &r, 0));
  Liberer(r);
  EXPECT_TRUE(l.LienObligatoire(C1d));
  EXPECT_FALSE(l.CelluleModifiable(C1d));
  EXPECT_FALSE(l.Cliquer(C1d, message));
  EXPECT_TRUE(l.SontLiees(C1d));
}

TEST_F(LiensPartiesTest, UnGroupeOuUnCoursCommunRendentLeLienImpossible) {
  TLiensParties l(base);
  const std::uint32_t a = Partie(1, 'a'), b = Partie(1, 'b');
  (void)Groupe("GL", {{GenrePartieDeClasse, a}, {GenrePartieDeClasse, C1c}});
  (void)Cours(Prof(1), 1, {{GenrePartieDeClasse, b}, {GenrePartieDeClasse, C1d}});
  ASSERT_TRUE(l.Actualiser(1, GenrePartieDeClasse, a));
  std::string message;
  EXPECT_FALSE(l.LienPossible(C1c, &message));
  EXPECT_EQ(message, TraduireOuCle("FicAffLiensLienImpossible2"));
  EXPECT_FALSE(l.CelluleModifiable(C1c));
  // Emptied so that the click has to supply the text itself.
  message.clear();
  EXPECT_FALSE(l.Cliquer(C1c, message));
  EXPECT_EQ(message, TraduireOuCle("FicAffLiensLienImpossible2"));
  EXPECT_FALSE(l.SontLiees(C1c));
  ASSERT_TRUE(l.Actualiser(1, GenrePartieDeClasse, b));
  EXPECT_FALSE(l.Cliquer(C1d, message));
  // The message still held the group text before this click, so the exact match shows it is
  // replaced, not appended to.
  EXPECT_EQ(message, TraduireOuCle("FicAffLiensLienImpossible") + "\r\n" + TraduireOuCle("FicAffLiensCommun"));
  EXPECT_FALSE(TRelationPartiesDeClasse::SontPartiesLiees(base, b, C1d));
  // The obstacle belongs to the pair: C1c shares a group with C1a only, so C1b can still be linked
  // to it.
  EXPECT_TRUE(l.LienPossible(C1c));
  // Without students managed, no count.
  EXPECT_EQ(l.ElevesCommuns(C1c), 0u);
}

}  // namespace
}  // namespace brevanor::test
