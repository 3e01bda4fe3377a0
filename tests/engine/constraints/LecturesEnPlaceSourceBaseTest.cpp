// The engine's source of a base reads a course's state (also over the course table taken once),
// its status, the course and a relation as the record itself holds them, read whole from its
// table: for every number up to past the highest, with free numbers left by deleted records, a
// record added in a freed number, and changes inside a transaction then rolled back; twice at
// each step, so that the second read goes through what the first kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "engine/OutilsMoteurSurBase.h"
#include "engine/constraints/SourceCoursBase.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/Transactions.h"

namespace brevanor {
namespace {

class LecturesEnPlaceSourceBase : public essai::TPetiteEcoleAvecPeresEssai {
 protected:
  // Each reading of the source against the record read whole from its table.
  void Comparer(TSourceCoursBase& source, const std::string& etape) {
    std::size_t libres = 0;
    for (const std::uint32_t n : NumerosLus(Cours())) {
      TypeCours c{};
      const bool existe = n != 0 && TypeQo::LireArticle(Cours(), n, &c);
      const std::uint32_t pere = c.Parente == PC_CoursFils ? c.CoursPere : 0;
      libres += !existe && n != 0 && n < (1u << 22) ? 1 : 0;
      TSourceCoursBase::TEtatCours etat{7, 7, 7};
      ASSERT_EQ(source.LireEtatCours(n, etat), existe) << etape << ": course " << n;
      EXPECT_EQ(etat.Etat, existe ? c.Etat : 0) << etape << ": course " << n;
      EXPECT_EQ(etat.Parente, existe ? c.Parente : 0) << etape << ": course " << n;
      EXPECT_EQ(etat.CoursPere, existe ? pere : 0) << etape << ": course " << n;
      // The same read over the table taken once, as a walk of many courses makes it.
      TSourceCoursBase::TEtatCours surTable{7, 7, 7};
      ASSERT_EQ(TSourceCoursBase::LireEtatCoursDe(source.TableCours(), n, surTable), existe)
          << etape << ": course " << n;
      EXPECT_EQ(surTable.Etat, etat.Etat) << etape << ": course " << n;
      EXPECT_EQ(surTable.Parente, etat.Parente) << etape << ": course " << n;
      EXPECT_EQ(surTable.CoursPere, etat.CoursPere) << etape << ": course " << n;
      ISourceCours::TStatutCoursLu statut{7, 7};
      ASSERT_EQ(source.LireStatutCours(n, statut), existe) << etape << ": course " << n;
      EXPECT_EQ(statut.Numero, existe ? n : 0) << etape << ": course " << n;
      EXPECT_EQ(statut.StatutCours, existe ? c.StatutCours : 0) << etape << ": course " << n;
      TCoursMoteur lu;
      lu.Numero = 0xDEAD;
      ASSERT_EQ(source.LireCours(n, lu), existe) << etape << ": course " << n;
      EXPECT_EQ(lu, CoursDuRecord(n)) << etape << ": course " << n;
    }
    for (const std::uint32_t n : NumerosLus(Relations())) {
      TypeRelationCoursRessource r{};
      const bool existe = n != 0 && TypeQo::LireArticle(Relations(), n, &r);
      TRelationMoteur lue;
      lue.Numero = 0xDEAD;
      ASSERT_EQ(source.LireRelation(n, lue), existe) << etape << ": relation " << n;
      // A missing relation leaves the reading as it was.
      TRelationMoteur attendue;
      attendue.Numero = 0xDEAD;
      if (existe) {
        attendue.Numero = n;
        attendue.Cours = r.Cours;
        attendue.Genre = r.GenreRessource;
        attendue.Ressource = r.Ressource;
        attendue.Domaine = MotDe(r.DomaineRelation);
        attendue.Matiere = r.Matiere;
      }
      EXPECT_EQ(lue, attendue) << etape << ": relation " << n;
    }
    EXPECT_GT(libres, 3u) << etape;
  }
  void ComparerDeuxFois(TSourceCoursBase& source, const std::string& etape) {
    Comparer(source, etape);
    Comparer(source, etape + ", read again");
  }
};

TEST_F(LecturesEnPlaceSourceBase, CommeLeRecordAvecNumerosLibresEtAnnulation) {
  ASSERT_FALSE(ecole.Fils.empty());
  // The courses other than the child deleted.
  std::vector<std::uint32_t> autres;
  for (const std::uint32_t c : ecole.Cours)
    if (c != ecole.Fils[0]) autres.push_back(c);
  ASSERT_GE(autres.size(), 8u);
  const std::vector<std::uint32_t> relations = TRelationCoursRessource::RelationsDuCours(base, autres[0]);
  ASSERT_FALSE(relations.empty());
  TSourceCoursBase source(base);
  // Read once on the whole school, then courses deleted among the others: free numbers.
  TCoursMoteur avant;
  for (const std::uint32_t c : ecole.Cours) (void)source.LireCours(c, avant);
  ASSERT_TRUE(TypeQo::Supprimer(Cours(), autres[2]));
  ASSERT_TRUE(TypeQo::Supprimer(Cours(), ecole.Fils[0]));
  ASSERT_TRUE(TypeQo::Supprimer(Cours(), autres[5]));
  ASSERT_TRUE(TypeQo::Supprimer(Relations(), relations[0]));
  ComparerDeuxFois(source, "courses and a relation deleted");
  // A new course, which takes a freed number, and a course changed.
  TypeCours nouveau;
  ASSERT_TRUE(TypeQo::LireArticle(Cours(), autres[3], &nouveau));
  nouveau.Ident = 900101;
  nouveau.Etat = EtatPose;
  nouveau.StatutCours = SC_Permanence;
  ASSERT_NE(TypeQo::AjouterDepuisTampon(Cours(), &nouveau), 0u);
  Reecrire<TypeCours>(Cours(), autres[4], [](TypeCours& c) {
    c.Etat = EtatNonPlace;
    c.StatutCours = SC_Annule;
    c.Place = 11;
  });
  ComparerDeuxFois(source, "a course added and one written");
  {
    TTransactionGardee transaction(base->DebuterTransaction(false));
    ASSERT_TRUE(TypeQo::Supprimer(Cours(), autres[6]));
    ASSERT_TRUE(TypeQo::Supprimer(Cours(), autres[7]));
    Reecrire<TypeCours>(Cours(), autres[1], [](TypeCours& c) {
      c.Parente = PC_CoursFils;
      c.CoursPere = 3;
    });
    ASSERT_TRUE(TypeQo::Supprimer(Relations(), relations.back()));
    ComparerDeuxFois(source, "changed in a transaction");
    transaction.Annuler();
  }
  ComparerDeuxFois(source, "rolled back");
  // Over no table, no course, its state all zero.
  TSourceCoursBase::TEtatCours aucun{7, 7, 7};
  EXPECT_FALSE(TSourceCoursBase::LireEtatCoursDe(nullptr, autres[0], aucun));
  EXPECT_EQ(aucun.Etat, 0);
  EXPECT_EQ(aucun.Parente, 0);
  EXPECT_EQ(aucun.CoursPere, 0u);
}

}  // namespace
}  // namespace brevanor
