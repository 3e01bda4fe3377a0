// The meeting table's rows, columns and cells over meetings made by the orders; the rows in the
// order of the students' then the first guardians' names, case ignored.
#include <gtest/gtest.h>

#include "meetings/ui/meetings/models/EssaiRencontres.h"
#include "meetings/ui/meetings/models/TableRencontres.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/forecast/LiensPrevision.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/meetings/SallesProfesseursSession.h"
#include "model/people/Responsables.h"

namespace brevanor::test {
namespace {

class TableRencontresTest : public EssaiRencontres {
 protected:
  void Attacher(std::uint32_t rencontre, std::uint32_t responsable) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerLien(GenreRelationRencontreResponsable, Base, rencontre, responsable, 0, &r, 0));
    delete r;
  }
  void Salle(std::uint32_t professeur, std::uint32_t session, std::uint32_t salle) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(AffecterSalleDuProfesseurPourSessionRencontre(Base, professeur, session, salle, &r, 0));
    delete r;
  }
};

TEST_F(TableRencontresTest, SeparatedGuardiansGiveTwoRowsAMeetingWithoutGuardianNoCell) {
  const std::uint32_t s = Session("Octobre");
  const std::uint32_t p0 = Ecole.Professeurs[0], p1 = Ecole.Professeurs[1], p2 = Ecole.Professeurs[2];
  const std::uint32_t e = Ecole.Eleves[0];
  TypeResponsablesEleve re;
  ASSERT_NE(TResponsablesEleve::PourEleve(Base, e, &re), 0u);
  // The guardians met separately by one teacher, together by another; a third meeting has none.
  const std::uint32_t a = Rencontre(s, e, p0), b = Rencontre(s, e, p0), c = Rencontre(s, e, p1);
  const std::uint32_t sans = Rencontre(s, Ecole.Eleves[1], p2);
  Attacher(a, re.Responsable1);
  Attacher(b, re.Responsable2);
  Attacher(c, re.Responsable1);
  Attacher(c, re.Responsable2);
  TTableRencontres t;
  t.Remplir(Base, s, 0, false);
  ASSERT_EQ(t.Colonnes().size(), 3u);
  // Rows: (e, g1), (e, g2), (e, g1 and g2), and the student without guardian.
  ASSERT_EQ(t.Lignes().size(), 4u);
  const auto colonne = [&](std::uint32_t p) {
    for (std::size_t k = 0; k < t.Colonnes().size(); ++k)
      if (t.Colonnes()[k].Professeur == p) return k;
    return std::size_t{99};
  };
  const auto cellule = [&](std::uint32_t g1, std::uint32_t g2, std::uint32_t p) {
    for (const auto& l : t.Lignes())
      if (l.Eleve == e && l.Responsable1 == g1 && l.Responsable2 == g2) return l.Rencontres[colonne(p)];
    return std::uint32_t{99};
  };
  EXPECT_EQ(cellule(re.Responsable1, 0, p0), a);
  EXPECT_EQ(cellule(re.Responsable2, 0, p0), b);
  EXPECT_EQ(cellule(std::min(re.Responsable1, re.Responsable2), std::max(re.Responsable1, re.Responsable2), p1), c);
  EXPECT_EQ(cellule(std::min(re.Responsable1, re.Responsable2), std::max(re.Responsable1, re.Responsable2), p0), a)
      << "the guardians of a lone guardian's meeting are all the row's";
  for (const auto& l : t.Lignes())
    if (l.Eleve == Ecole.Eleves[1]) EXPECT_EQ(l.Rencontres[colonne(p2)], 0u) << "a meeting without guardian: no cell";
  // The class filter keeps the class's meetings only.
  ASSERT_EQ(ArticleRencontre(sans).PointeurClasse, Ecole.Classes[0]);
  t.Remplir(Base, s, Ecole.Classes[0], false);
  EXPECT_EQ(t.Colonnes().size(), 3u);
  t.Remplir(Base, s, Ecole.Classes[1], false);
  EXPECT_TRUE(t.Colonnes().empty());
}

TEST_F(TableRencontresTest, RowsFollowTheStudentsThenTheFirstGuardiansNamesCaseIgnored) {
  const std::uint32_t s = Session("Octobre");
  const std::uint32_t e0 = Ecole.Eleves[0], e1 = Ecole.Eleves[1];  // "E1-1", "E1-2"
  TypeResponsablesEleve re0, re1;
  ASSERT_NE(TResponsablesEleve::PourEleve(Base, e0, &re0), 0u);
  ASSERT_NE(TResponsablesEleve::PourEleve(Base, e1, &re1), 0u);
  // Made in the reverse order of the names: the second student first, then the first one's
  // guardians met separately, the father ("E1-1 père") before the mother renamed "e1-1 mère".
  Attacher(Rencontre(s, e1, Ecole.Professeurs[0]), re1.Responsable1);
  Attacher(Rencontre(s, e0, Ecole.Professeurs[0]), re0.Responsable1);
  Attacher(Rencontre(s, e0, Ecole.Professeurs[1]), re0.Responsable2);
  ASSERT_TRUE(TAccesResponsables::Table(Base)->AllerA(re0.Responsable2));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierChampResponsable(Base, "TOrdreModifierNomResponsable", "e1-1", &r));
  delete r;
  TTableRencontres t;
  t.Remplir(Base, s, 0, false);
  ASSERT_EQ(t.Lignes().size(), 3u);
  const auto rangee = [&](std::size_t i) { return std::pair{t.Lignes()[i].Eleve, t.Lignes()[i].Responsable1}; };
  EXPECT_EQ(rangee(0), std::pair(e0, re0.Responsable2)) << t.Lignes()[0].TexteResponsable1;
  EXPECT_EQ(rangee(1), std::pair(e0, re0.Responsable1)) << t.Lignes()[1].TexteResponsable1;
  EXPECT_EQ(rangee(2), std::pair(e1, re1.Responsable1));
  EXPECT_EQ(t.Lignes()[0].TexteResponsable1, "e1-1 mère");
}

TEST_F(TableRencontresTest, GroupedByRoomNeighbouringColumnsOfOneRoomShareTheirHeader) {
  const std::uint32_t s = Session("Octobre");
  const std::uint32_t p0 = Ecole.Professeurs[0], p1 = Ecole.Professeurs[1], p2 = Ecole.Professeurs[2];
  for (const std::uint32_t p : {p0, p1, p2}) Rencontre(s, Ecole.Eleves[0], p);
  // p0 and p2 share a room, p1 has another.
  Salle(p0, s, Ecole.Salles[1]);
  Salle(p2, s, Ecole.Salles[1]);
  Salle(p1, s, Ecole.Salles[0]);
  TTableRencontres t;
  t.Remplir(Base, s, 0, true);
  ASSERT_EQ(t.Colonnes().size(), 3u);
  EXPECT_EQ(t.Colonnes()[0].Professeur, p1);
  EXPECT_EQ(t.MemeSalleAutour(0), (std::pair<int, int>{0, 0}));
  EXPECT_EQ(t.MemeSalleAutour(1), (std::pair<int, int>{0, 1}));
  EXPECT_EQ(t.MemeSalleAutour(2), (std::pair<int, int>{1, 0}));
  t.Remplir(Base, s, 0, false);
  EXPECT_EQ(t.Colonnes()[0].Professeur, p0) << "without grouping, the teachers' order";
}

}  // namespace
}  // namespace brevanor::test
