// The MEF choice of a group of classes on a product base: the states read from the links,
// their cycle, and the application that links, unlinks and gives services only where a link
// was made.
#include <gtest/gtest.h>

#include "forecast/windows/models/EssaiPrevision.h"
#include "forecast/windows/models/SelectionMef.h"

namespace brevanor::test {
namespace {

using SelectionMef = EssaiPrevision;

TEST_F(SelectionMef, InitialStateComesFromTheLinksOfTheClasses) {
  const std::uint32_t mef = Mef("M1", "Seconde");
  const std::uint32_t a = Classe("2A"), b = Classe("2B");
  Lier(a, mef);
  const std::vector<std::uint32_t> vide, deux{a, b}, avec{a}, sans{b};
  struct Cas {
    const std::vector<std::uint32_t>* classes;
    std::uint8_t etat;
  } cas[] = {{nullptr, EtatMefAucun}, {&vide, EtatMefTous}, {&avec, EtatMefTous},
             {&sans, EtatMefAucun},   {&deux, EtatMefCertains}};
  for (const Cas& k : cas) {
    const TSelectionMef s(Base, mef, k.classes);
    EXPECT_EQ(s.GetEtatInitial(), k.etat);
    EXPECT_EQ(s.GetEtat(), k.etat);
  }
  const TSelectionMef s(Base, mef, &deux);
  EXPECT_EQ(s.GetCode(), "M1");
  EXPECT_EQ(s.GetLibelle(), "Seconde");
  EXPECT_EQ(TSelectionMef(Base, 999, nullptr).GetLibelle(), "");
}

TEST_F(SelectionMef, CyclingVisitsThePartialStateOnlyWhenTheMEFStartedPartial) {
  const std::uint32_t mef = Mef("M1", "Seconde");
  const std::uint32_t a = Classe("2A"), b = Classe("2B");
  Lier(a, mef);
  const std::vector<std::uint32_t> deux{a, b}, avec{a};
  TSelectionMef partiel(Base, mef, &deux);
  std::vector<int> vus;
  for (int i = 0; i < 4; ++i) vus.push_back(partiel.Basculer());
  EXPECT_EQ(vus, (std::vector<int>{0, 1, 2, 0}));
  TSelectionMef tous(Base, mef, &avec);
  vus.clear();
  for (int i = 0; i < 3; ++i) vus.push_back(tous.Basculer());
  EXPECT_EQ(vus, (std::vector<int>{1, 0, 1}));
}

TEST_F(SelectionMef, ListFollowsTheCodesAndTellsWhenNoneIsChosen) {
  const std::uint32_t b = Mef("M2", "Premiere"), a = Mef("M1", "Seconde");
  const std::uint32_t c = Classe("2A");
  TListeSelectionMefPrev liste(Base, {c});
  ASSERT_EQ(liste.Nombre(), 2u);
  EXPECT_EQ(liste.Items(0).GetMEF(), a);
  EXPECT_EQ(liste.Items(1).GetMEF(), b);
  EXPECT_TRUE(liste.ToutesAucune());
  liste.Items(1).Basculer();
  EXPECT_FALSE(liste.ToutesAucune());
  liste.FixerEtat(EtatMefAucun);
  EXPECT_TRUE(liste.ToutesAucune());
  EXPECT_FALSE(TListeSelectionMefPrev(Base, {}).ToutesAucune());  // an empty group: every MEF "all"
}

// A linked class in state "all" gets nothing more; the new link brings the MEF's services; a
// class in state "none" loses its link; a partial MEF is left alone.
TEST_F(SelectionMef, ApplyingLinksUnlinksAndGivesServicesOnlyToNewLinks) {
  const std::uint32_t mef = Mef("M1", "Seconde"), autre = Mef("M2", "Premiere"), partiel = Mef("M3", "Terminale");
  (void)Relation(mef, "MATHS", 4.0 / 24);
  const std::uint32_t a = Classe("2A"), b = Classe("2B");
  Lier(a, mef);
  Lier(a, autre);
  Lier(a, partiel);
  const std::uint32_t servicesA = ServicesDe(a);
  TListeSelectionMefPrev liste(Base, {a, b});
  ASSERT_EQ(liste.Nombre(), 3u);
  liste.Items(0).SetEtat(EtatMefTous);
  liste.Items(1).SetEtat(EtatMefAucun);
  EXPECT_EQ(liste.Items(2).GetEtat(), EtatMefCertains);
  EXPECT_EQ(liste.Appliquer(), "");
  EXPECT_TRUE(ExisteRelationClasseMEF(Base, b, mef));
  EXPECT_FALSE(ExisteRelationClasseMEF(Base, a, autre));
  EXPECT_TRUE(ExisteRelationClasseMEF(Base, a, partiel));
  EXPECT_FALSE(ExisteRelationClasseMEF(Base, b, partiel));
  EXPECT_EQ(ServicesDe(a), servicesA);
  EXPECT_GE(ServicesDe(b), 1u);
}

// One refused link undoes the whole choice: the class linked before it loses its link again.
TEST_F(SelectionMef, ARefusedLinkUndoesTheWholeChoice) {
  const std::uint32_t mef = Mef("M1", "Seconde");
  const std::uint32_t a = Classe("2A"), sansNom = TAccesClasses::NumeroVide(Base);
  ASSERT_NE(sansNom, 0u);
  TListeSelectionMefPrev liste(Base, {a, sansNom});
  liste.FixerEtat(EtatMefTous);
  EXPECT_NE(liste.Appliquer(), "");
  EXPECT_FALSE(ExisteRelationClasseMEF(Base, a, mef));
  EXPECT_EQ(ServicesDe(a), 0u);
}

}  // namespace
}  // namespace brevanor::test
