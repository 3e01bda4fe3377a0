#include <gtest/gtest.h>

#include "core/services/Qo.h"
#include "model/OutilsParSemaine.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {
TypeDomaineHebdomadaire semainesTP(std::int32_t a, std::int32_t b) { return TypeDomaineHebdomadaire::Intervalle(a, b); }
}  // namespace

class TemporairesParSemaineTest : public BaseParSemaineEssai {
 protected:
  std::uint32_t NombreCours() const { return TypeQo::NombreArticles(TableCours()->Curseur()); }
  std::uint32_t NombreRelations() const {
    return TypeQo::NombreArticles(TRelationCoursRessource::Table(base)->Curseur());
  }
};

TEST_F(TemporairesParSemaineTest, IdentsNegatifsRelationsCopieesRienNeReste) {
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t salle = AjouterRessource(GenreSalle);
  const std::uint32_t source = CoursA(12, 2, semainesTP(1, 52));
  AjouterRelation(source, GenreProfesseur, prof, semainesTP(1, 26));
  AjouterRelation(source, GenreSalle, salle, semainesTP(27, 52));
  const std::uint32_t cours = NombreCours(), relations = NombreRelations();
  const std::uint32_t identMax = TableCours()->GetIdentMax();

  const std::uint32_t t1 = Edt().CreerCoursTemporaire(source, semainesTP(1, 10), 3, semainesTP(5, 6));
  const std::uint32_t t2 = Edt().CreerCoursTemporaire(0, {}, 1, semainesTP(5, 6));
  ASSERT_NE(t1, 0u);
  EXPECT_EQ(TCours::GetIdent(base, t1), 0xFFFFFFFFu);  // -1
  EXPECT_EQ(TCours::GetIdent(base, t2), 0xFFFFFFFEu);  // -2
  const TypeCours c = Lire(t1);
  EXPECT_EQ(c.StatutCours, SC_Remplacement);
  EXPECT_EQ(c.Duree, 3u);
  EXPECT_EQ(c.Etat, EC_NonPlace);
  EXPECT_TRUE(c.DomaineCours.EstVide());
  EXPECT_EQ(c.DomainePotentiel, semainesTP(5, 6));
  const auto copiees = TRelationCoursRessource::RelationsDuCours(base, t1);
  ASSERT_EQ(copiees.size(), 1u);  // the room's weeks do not meet 1-10
  EXPECT_EQ(Relation(copiees[0]).Ressource, prof);
  EXPECT_EQ(Relation(copiees[0]).DomaineRelation, semainesTP(5, 6));
  EXPECT_EQ(TableCours()->GetIdentMax(), identMax);

  Edt().LibererCoursTemporaire(source);  // not a temporary course: stays
  Edt().LibererCoursTemporaire(t1);
  Edt().LibererCoursTemporaire(t2);
  EXPECT_EQ(NombreCours(), cours);
  EXPECT_EQ(NombreRelations(), relations);
  EXPECT_TRUE(TCours::Existe(base, source));
  // A father gives none.
  TypeCours p = Modele(30, 1);
  p.Parente = PC_CoursPere;
  EXPECT_EQ(Edt().CreerCoursTemporaire(CreerCours(p), semainesTP(1, 52), 1, semainesTP(1, 52)), 0u);
}

TEST_F(TemporairesParSemaineTest, PlacerAvecRessourceFaitPlacePuisLibere) {
  const std::uint32_t normal = CoursA(12, 2, semainesTP(1, 52));
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t cours = NombreCours(), relations = NombreRelations();
  EXPECT_THROW(Edt().PlacerCoursTemporaireAvecRessource(GenreProfesseur, prof, false, 0, 1, 13, semainesTP(7, 8)),
               EErreurPoseSubstitutFairePlace);
  EXPECT_EQ(NombreCours(), cours);
  EXPECT_TRUE(absences.Annulations(0).empty());
  Edt().PlacerCoursTemporaireAvecRessource(GenreProfesseur, prof, true, 0, 1, 13, semainesTP(7, 8));
  EXPECT_EQ(absences.Domaine(normal, CauseAnnulationTemporaire), semainesTP(7, 8));
  EXPECT_EQ(NombreCours(), cours);
  EXPECT_EQ(NombreRelations(), relations);
}
