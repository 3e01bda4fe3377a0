// The replacement summary over the daily lists' base: the kind of slot each step of a
// replacement falls in, one line per week and a total line per teacher, and the levels.
#include <gtest/gtest.h>

#include "daily/windows/models/EssaiQuotidien.h"
#include "daily/windows/models/RecapitulatifRemplacementModele.h"
#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/reference/Matieres.h"
#include "model/timetable/Disponibilite.h"

namespace brevanor::test {

class RecapitulatifRemplacementEssai : public BaseQuotidienneEssai {
 protected:
  void SetUp() override {
    BaseQuotidienneEssai::SetUp();
    absent = AjouterRessource(GA_AbsProfesseur);
    remplacant = AjouterRessource(GA_AbsProfesseur);
    cours = Cours({{GA_AbsProfesseur, absent}});
  }
  // The replacing teacher's first-priority slot on Tuesday's first step, every week.
  void CreneauPriorite1() {
    TypeDisponibilite d = InitialiserDisponibilite();
    d.GenreArticle = GA_Professeur;
    d.NumeroArticle = remplacant;
    d.PlaceDebut = d.PlaceFin = S;
    d.GenreDisponibilite = GD_RemplacementPriorite1;
    d.DomaineDisponibilite = TypeDomaineHebdomadaire::AnneeEntiere();
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerDisponibiliteSurModele(base, d, &r)) << Codes(r);
  }
  double Steps(TDuree d) { return d.Valeur() / Pas(1); }
  std::uint32_t absent = 0, remplacant = 0, cours = 0;
};

// A two-step replacement with its first step in a first-priority slot: the second step is on a
// day of presence when the teacher has another course that Tuesday, else other. The
// substitute's own course never makes the day one of presence.
TEST_F(RecapitulatifRemplacementEssai, TheSecondStepIsOnADayOfPresenceOnlyWithAnotherCourse) {
  CreneauPriorite1();
  (void)Substitut(cours, 3, S, 2, {{GA_AbsProfesseur, remplacant}});
  struct TCas {
    bool AutreCours;
    double Etab, Autre;
  };
  for (const TCas cas : {TCas{false, 0, 1}, TCas{true, 1, 0}}) {
    SCOPED_TRACE(cas.AutreCours);
    if (cas.AutreCours) (void)Cours({{GA_AbsProfesseur, remplacant}}, S + 5);
    TRecapitulatifRemplacement recap(base);
    recap.CalculerRecapitulatif({remplacant}, 2, true);
    ASSERT_EQ(recap.NombreLignesAffichees(), 2u);
    TypeLigneRecapitulatifRemplacement l;
    ASSERT_TRUE(recap.LireLigne(2, l));
    EXPECT_FALSE(l.EstTotal);
    EXPECT_EQ(l.CoursRemplace, cours);
    EXPECT_EQ(l.RessourcesRemplacees[GA_AbsProfesseur], (std::set<std::uint32_t>{absent}));
    EXPECT_DOUBLE_EQ(Steps(l.Durees[DR_P1]), 1);
    EXPECT_DOUBLE_EQ(Steps(l.Durees[DR_P2]), 0);
    EXPECT_DOUBLE_EQ(Steps(l.Durees[DR_Etab]), cas.Etab);
    EXPECT_DOUBLE_EQ(Steps(l.Durees[DR_Autre]), cas.Autre);
    EXPECT_DOUBLE_EQ(Steps(recap.Totaux[DR_Duree]), 2);
  }
}

// A substitute on two weeks gives two detail lines and one total line; at level 1 only the
// total line shows.
TEST_F(RecapitulatifRemplacementEssai, TwoWeeksTwoLinesOneTotalAndTheLevels) {
  TypeCours m = Modele(S, 2);
  m.StatutCours = SC_Remplacement;
  TypeDomaineHebdomadaire semaines = Semaine(3);
  semaines.Inclure(4);
  m.DomaineCours = m.DomainePotentiel = semaines;
  const std::uint32_t s = CreerCours(m);
  AjouterRelation(s, GA_AbsProfesseur, remplacant, semaines);
  ASSERT_EQ(CreerRelationCoursSubstitut(base, cours, s, semaines), nullptr);
  TRecapitulatifRemplacement recap(base);
  recap.CalculerRecapitulatif({remplacant}, 2, true);
  ASSERT_EQ(recap.NombreLignesAffichees(), 3u);
  TypeLigneRecapitulatifRemplacement l;
  ASSERT_TRUE(recap.LireLigne(1, l));
  EXPECT_TRUE(l.EstTotal);
  EXPECT_DOUBLE_EQ(Steps(l.Durees[DR_Duree]), 4);
  EXPECT_DOUBLE_EQ(Steps(l.Durees[DR_Autre]), 4);
  ASSERT_TRUE(recap.LireLigne(2, l));
  EXPECT_EQ(l.Semaine, Semaine(3));
  ASSERT_TRUE(recap.LireLigne(3, l));
  EXPECT_EQ(l.Semaine, Semaine(4));
  recap.AppliquerNiveau(1);
  ASSERT_EQ(recap.NombreLignesAffichees(), 1u);
  ASSERT_TRUE(recap.LireLigne(1, l));
  EXPECT_TRUE(l.EstTotal);
}

// Relations that name the empty subject teach their course's subject: the replacement's and the
// replaced course's subjects are the courses' own, not the empty one.
TEST_F(RecapitulatifRemplacementEssai, RelationsWithTheEmptySubjectGiveTheCoursesSubject) {
  TPossede<TOrdreDBReseauModal> defaut(
      CreerOrdreGenre(GenreMatiere, "TOrdreCreerMatieresParDefaut", TMatiere::Table(base), 0));
  ASSERT_EQ(Codes(defaut->Executer()), (TTroisCodes{}));
  const std::uint32_t vide = TMatiere::NumeroVide(base);
  ASSERT_NE(vide, 0u);
  const std::uint32_t latin = AjouterMatiere("Latin"), grec = AjouterMatiere("Grec");
  const auto donner = [&](std::uint32_t c, std::uint32_t matiere) {
    TypeCours article;
    ASSERT_TRUE(TCours::Lire(base, c, article));
    article.Matiere = matiere;
    ASSERT_TRUE(TypeQo::Modifier(TCours::Table(base)->Curseur(), c, &article));
    for (const std::uint32_t x : TRelationCoursRessource::RelationsDuCours(base, c)) {
      TypeRelationCoursRessource r = Relation(x);
      r.Matiere = vide;
      ASSERT_TRUE(TypeQo::Modifier(TRelationCoursRessource::Table(base)->Curseur(), x, &r));
    }
  };
  const std::uint32_t s = Substitut(cours, 3, S, 2, {{GA_AbsProfesseur, remplacant}});
  donner(cours, latin);
  donner(s, grec);
  TRecapitulatifRemplacement recap(base);
  recap.CalculerRecapitulatif({remplacant}, 2, true);
  ASSERT_EQ(recap.NombreLignesAffichees(), 2u);
  TypeLigneRecapitulatifRemplacement l;
  ASSERT_TRUE(recap.LireLigne(2, l));
  EXPECT_EQ(l.MatiereRemplacement, grec);
  EXPECT_EQ(l.MatiereCoursRemplace, latin);
}

}  // namespace brevanor::test
