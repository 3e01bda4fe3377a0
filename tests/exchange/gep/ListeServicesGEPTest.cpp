/*
 * Checks the list that arranges GEP services as a tree of disciplines, teachers and services, and
 * the change of the number of weeks in the year. Rows keep their index in the full list, while
 * opening, closing and choosing a level change which indexes are visible. The list test is one
 * sequence, so each expected set of rows depends on the calls before it.
 */
#include "exchange/gep/ListeServicesGEP.h"

#include <gtest/gtest.h>

#include <cstring>

#include "exchange/gep/OutilsEcoleGEP.h"
#include "model/administration/AlternancesGEP.h"
#include "model/administration/ConstantesGEP.h"
#include "model/administration/ModalitesGEP.h"
#include "model/administration/ServicesGEP.h"
#include "model/orders/ResultatParCode.h"

using namespace brevanor;
using namespace brevanor::gep;

class ListeServicesGEP : public essai::TEcoleGEPEssai {
 protected:
  std::uint32_t Service(std::uint32_t matiere, std::uint32_t professeur, std::uint32_t division, std::uint32_t duree) {
    // The modality is created with the first service and shared by the later ones.
    if (Modalite == 0) {
      EXPECT_TRUE(TModaliteGEP::Creer(base, "CG"));
      Modalite = NumeroCourantTable(TModaliteGEP::Table(base));
    }
    TypeServiceGEP s = TServiceGEP::InitialiserArticle(base);
    s.ModaliteGEP = Modalite;
    // The counter gives the services distinct numbers: S1, S2, S3.
    EcrireTexteCourt(&s.Matricule, LargeurMatriculeServiceGEP, "S" + std::to_string(++Services));
    s.MatiereGEP = matiere;
    s.ProfesseurGEP = professeur;
    s.GroupeOuDivision = division;
    s.DureeEnseignee = duree;
    s.DureeCoursPlaces = duree;
    // Receives the order's result, so that a refused creation prints its message.
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TServiceGEP::CreerSurModele(base, s, &r)) << (r != nullptr ? r->Message() : "");
    return NumeroCourantTable(TServiceGEP::Table(base));
  }
  std::uint32_t Modalite = 0;
  std::uint32_t Services = 0;
};

TEST_F(ListeServicesGEP, ServicesAreATreeOfDisciplinesAndTeachersWithTotals) {
  const std::uint32_t m = MatiereGEP("MATH", "Maths");
  const std::uint32_t p = ProfesseurGEP("000000003", "DUPONT", "Anne");
  const std::uint32_t d1 = Division("3A"), d2 = Division("3B");
  const std::uint32_t s1 = Service(m, p, d1, 6), s2 = Service(m, p, d2, 4), s3 = Service(m, 0, d1, 2);
  TListeServicesGEP liste;
  // The rows come out as 0 discipline, 1 no teacher, 2 s3, 3 the teacher, 4 s1, 5 s2.
  liste.Actualiser(base, Etablissement);
  // One discipline row (none), a row for the service without teacher, one for the teacher.
  ASSERT_EQ(liste.Lignes().size(), 6u);
  const auto& l = liste.Lignes();
  EXPECT_TRUE(l[0].EstDiscipline());
  // 6 + 4 + 2 over the three services; the teacher's row further down holds 6 + 4 = 10.
  EXPECT_EQ(l[0].Duree[1], 12u);
  // The column comes before the row in TexteCellule.
  EXPECT_EQ(liste.TexteCellule(base, 1, 0), "Sans discipline");
  EXPECT_EQ(liste.TexteCellule(base, 2, 0), "");
  EXPECT_EQ(liste.TexteCellule(base, 6, 0), "6");
  EXPECT_EQ(liste.TexteCellule(base, 2, 1), "Sans professeur");
  EXPECT_EQ(l[2].Service, s3);
  EXPECT_EQ(liste.TexteCellule(base, 2, 3), "DUPONT Anne");
  EXPECT_EQ(l[3].Duree[1], 10u);
  EXPECT_EQ(l[4].Service, s1);
  EXPECT_EQ(l[5].Service, s2);
  EXPECT_EQ(liste.TexteCellule(base, 3, 4), "MATH Maths");
  EXPECT_EQ(liste.TexteCellule(base, 4, 5), "3B");
  EXPECT_EQ(liste.TexteCellule(base, 7, 5), "CG");
  EXPECT_EQ(liste.TexteCellule(base, 7, 3), "");
  EXPECT_EQ(liste.LignesVisibles().size(), 6u);

  // Closing the teacher hides his services; closing the discipline hides all below it.
  liste.Basculer(3);
  EXPECT_EQ(liste.LignesVisibles(), (std::vector<std::uint32_t>{0, 1, 2, 3}));
  liste.Basculer(0);
  EXPECT_EQ(liste.LignesVisibles(), (std::vector<std::uint32_t>{0}));
  liste.Basculer(0);
  // Reopening the discipline shows its teacher rows closed, including row 1, which was open
  // before.
  EXPECT_EQ(liste.LignesVisibles(), (std::vector<std::uint32_t>{0, 1, 3}));
  liste.Basculer(4);  // a service row: nothing
  EXPECT_EQ(liste.LignesVisibles(), (std::vector<std::uint32_t>{0, 1, 3}));
  liste.ChoisirNiveau(3);  // already the level: nothing
  EXPECT_EQ(liste.LignesVisibles(), (std::vector<std::uint32_t>{0, 1, 3}));
  liste.ChoisirNiveau(2);
  EXPECT_EQ(liste.LignesVisibles(), (std::vector<std::uint32_t>{0, 1, 3}));
  // ChoisirNiveau counts from 1 and Niveau from 0, so level 2 is stored as 1.
  EXPECT_EQ(liste.Niveau, 1);
  liste.ChoisirNiveau(3);
  EXPECT_EQ(liste.LignesVisibles().size(), 6u);
  EXPECT_EQ(liste.Niveau, 2);
  liste.ChoisirNiveau(1);
  EXPECT_EQ(liste.LignesVisibles(), (std::vector<std::uint32_t>{0}));
  // The level is kept by the next refresh.
  liste.Actualiser(base, Etablissement);
  EXPECT_EQ(liste.LignesVisibles(), (std::vector<std::uint32_t>{0}));
}

TEST_F(ListeServicesGEP, TheWeeksAreBroughtIntoTheYearWithTheAlternationH) {
  // Without a constants record there is nowhere to store the weeks, so the change is refused.
  EXPECT_FALSE(ModifierSemainesGEP(base, 30));  // no constants
  TypeConstanteGEP c;
  c.NombreSemainesAnnuelles = 36;
  ASSERT_TRUE(CreerConstanteGEPSurModele(base, c, nullptr));
  AlternanceH(36);
  struct {
    // The value entered is brought into the range 1 to 53: 0 and -4 give 1, 80 gives 53, and 35 is
    // kept.
    std::int32_t Saisie, Stocke;
  } const cas[] = {{0, 1}, {-4, 1}, {80, 53}, {35, 35}};
  for (const auto& k : cas) {
    ASSERT_TRUE(ModifierSemainesGEP(base, k.Saisie)) << k.Saisie;
    EXPECT_EQ(SemainesGEP(base), k.Stocke) << k.Saisie;
    // The numerator of the alternation H must follow the stored value, not the one entered.
    EXPECT_EQ(NumerateurH(), static_cast<std::uint32_t>(k.Stocke)) << k.Saisie;
  }
}
