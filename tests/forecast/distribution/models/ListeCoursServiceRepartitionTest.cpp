// A service's course list on bases whose services and course links are made through their
// orders: the columns it shows, the texts of its rows and the checked links kept sorted; and
// the per-teacher display's splitting of a plain service by its courses.
#include <gtest/gtest.h>

#include <algorithm>

#include "forecast/distribution/models/EssaiCoursRepartition.h"
#include "forecast/distribution/models/EssaiRepartiteur.h"
#include "forecast/distribution/models/ListeCoursServiceRepartition.h"
#include "forecast/distribution/models/ModeleRepartitionParProfesseur.h"
#include "model/forecast/repartition/ReconstructionServices.h"
#include "model/reference/OutilDuree.h"
#include "netbase/ContexteApplication.h"

namespace brevanor::test {
namespace {

class ListeCoursServiceRepartitionEssai : public AvecCoursRepartition<RepartiteurEssai> {
 protected:
  std::string Duree(double jours) {
    std::string t;
    TOutilDuree::FormaterDuree(contexte, TDuree(jours), t);
    return t;
  }
  std::vector<std::uint32_t> Liens(std::uint32_t service) {
    std::vector<std::uint32_t> l = GetRelationsCoursDuServiceRepartition(base, service);
    std::sort(l.begin(), l.end());
    return l;
  }
};

// The needs are the weekly equivalent of the course's hours: the whole duration for a course of
// every week, half of it for a course of week A only.
TEST_F(ListeCoursServiceRepartitionEssai, TheNeedsOfACourseOfEveryWeekAreItsWholeDuration) {
  const std::uint32_t martin = Professeur("Martin"), sixA = Classe("6A");
  const std::uint32_t chaque = Cours(2, maths, {{GenreClasse, sixA}, {GenreProfesseur, martin}}, 0, PS_SemaineAB);
  const std::uint32_t semaineA = Cours(2, maths, {{GenreClasse, sixA}, {GenreProfesseur, martin}});
  const std::uint32_t s = Donne(0, martin, EtatAttribue, martin);
  (void)Lien(s, chaque, martin);
  (void)Lien(s, semaineA, martin);
  TListeCoursServiceRepartition liste;
  liste.Remplir(contexte, base, s, false);
  ASSERT_EQ(liste.Lignes.size(), 2u);
  const double heures = TCours::GetDureeStockee(base, chaque).Valeur();
  ASSERT_GT(heures, 0);
  EXPECT_EQ(liste.Lignes[0].TexteBesoins, Duree(heures));
  EXPECT_EQ(liste.Lignes[1].TexteBesoins, Duree(heures / 2));
}

// The rows follow the links; a class reached through one of its parts is named once; the
// wished teacher at rank 0 heads every row; the weighted course brings twice its hours; the
// weighting column shows only once a listed course is weighted other than 1, the period
// column never on a base of one period; the checked links stay sorted.
TEST_F(ListeCoursServiceRepartitionEssai, TheRowsColumnsAndCheckedCoursesOfAService) {
  const std::uint32_t martin = Professeur("Martin"), durand = Professeur("Durand");
  const std::uint32_t sixA = Classe("6A"), sixB = Classe("6B"), groupe = Partie("6A g1", sixA);
  const std::uint32_t simple = Cours(2, maths, {{GenreClasse, sixA}, {GenrePartieDeClasse, groupe},
                                                {GenreClasse, sixB}, {GenreProfesseur, martin}});
  const std::uint32_t neutre = Cours(2, maths, {{GenreClasse, sixB}, {GenreProfesseur, martin}}, Ponderation(1));
  const std::uint32_t double_ = Cours(2, maths, {{GenreClasse, sixB}, {GenreProfesseur, martin}}, Ponderation(2));
  const std::uint32_t s = Donne(0, durand, EtatAttribue, martin);
  const std::uint32_t l1 = Lien(s, simple, martin), l2 = Lien(s, neutre, martin);

  TListeCoursServiceRepartition liste;
  liste.Remplir(contexte, base, s, false);
  ASSERT_EQ(liste.Lignes.size(), 2u);
  EXPECT_FALSE(liste.ColonneVisible(ColCoursPonderation)) << "a neutral weighting shows no column";
  EXPECT_FALSE(liste.ColonneVisible(ColCoursPeriode));
  EXPECT_FALSE(liste.ColonneVisible(ColCoursSelection));
  const TLigneCoursServiceRepartition& premiere = liste.Lignes[0];
  EXPECT_EQ(premiere.Relation, l1);
  EXPECT_EQ(premiere.TexteClasses, "6A, 6B");
  EXPECT_EQ(premiere.TexteProfesseur, "Martin");
  EXPECT_EQ(premiere.TexteMatiere, TMatiere::GetCode(base, maths));
  EXPECT_EQ(premiere.TexteDuree, Duree(TCours::GetDureeStockee(base, simple).Valeur()));
  const double hebdo = DureeHebdoCoursService(base, neutre, martin, 0, TypeDomaineHebdomadaire::AnneeEntiere());
  ASSERT_GT(hebdo, 0);
  EXPECT_EQ(liste.Lignes[1].TexteBesoins, Duree(hebdo));

  const std::uint32_t l3 = Lien(s, double_, martin);
  liste.Remplir(contexte, base, s, true);
  ASSERT_EQ(liste.Lignes.size(), 3u);
  EXPECT_TRUE(liste.ColonneVisible(ColCoursPonderation)) << "the weighted course, last in the list";
  EXPECT_TRUE(liste.ColonneVisible(ColCoursSelection));
  EXPECT_EQ(liste.Lignes[2].TexteBesoins, Duree(2 * hebdo)) << "the weighting of 2 doubles the hours";

  liste.Basculer(2);
  liste.Basculer(0);
  liste.Basculer(7);  // out of the list: nothing
  EXPECT_EQ(liste.Cochees, (std::vector<std::uint32_t>{l1, l3}));
  liste.Basculer(2);
  liste.Basculer(1);
  EXPECT_EQ(liste.Cochees, (std::vector<std::uint32_t>{l1, l2}));
}

// "Répartir" on a plain service of three courses: two links checked move out into one new
// service with their hours, the third stays; checking every link, or one of another service,
// changes nothing; a service of one course cannot be split.
TEST_F(ListeCoursServiceRepartitionEssai, SplittingAPlainServiceMovesTheCheckedCoursesToOneNewService) {
  const std::uint32_t sixA = Classe("6A");
  const std::uint32_t a = Cours(2, maths, {{GenreClasse, sixA}}), b = Cours(2, maths, {{GenreClasse, sixA}}),
                      c = Cours(4, maths, {{GenreClasse, sixA}});
  const std::uint32_t s = Service(4), seul = Service(1);  // 1h, 1h and 2h of courses
  const std::uint32_t la = Lien(s, a), lb = Lien(s, b), lc = Lien(s, c), autre = Lien(seul, a);
  const double total = Lu(s).DureeService;
  ASSERT_NEAR(total, TCours::GetDureeStockee(base, a).Valeur() * 4, 1e-9);

  TModeleRepartitionParProfesseur m(contexte, 0);
  m.Actualiser();
  m.Selection = {seul};
  EXPECT_FALSE(m.PeutRepartir()) << "one course";
  m.Selection = {s};
  ASSERT_TRUE(m.PeutRepartir());
  ASSERT_EQ(m.ServiceARepartir(), s);
  EXPECT_FALSE(m.SortirCours({la, lb, lc})) << "the service would keep no course";
  EXPECT_FALSE(m.SortirCours({la, autre}));
  EXPECT_EQ(Liens(s), (std::vector<std::uint32_t>{la, lb, lc}));

  ASSERT_TRUE(m.SortirCours({lb, lc})) << m.Message;
  EXPECT_EQ(Liens(s), std::vector<std::uint32_t>{la});
  std::uint32_t nouveau = 0;
  TypeRelationServiceRepartCours r;
  ASSERT_TRUE(LireRelationServiceRepartCours(base, lb, r));
  nouveau = r.ServiceRepart;
  ASSERT_NE(nouveau, s);
  ASSERT_TRUE(LireRelationServiceRepartCours(base, lc, r));
  EXPECT_EQ(r.ServiceRepart, nouveau) << "the second link joins the service the first made";
  EXPECT_EQ(Lu(nouveau).EstPere, 1);
  EXPECT_NEAR(Lu(s).DureeService + Lu(nouveau).DureeService, total, 1e-9);
  EXPECT_NEAR(Lu(nouveau).DureeService, TCours::GetDureeStockee(base, b).Valeur() + TCours::GetDureeStockee(base, c).Valeur(), 1e-9);
}

}  // namespace
}  // namespace brevanor::test
