// The periods seen from their calendars: the names of a period's calendars, the standard
// period tests, the periods of one fortnight, the dates that hold the periods, the visits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/OutilsGrille.h"
#include "model/OutilsPeriodes.h"
#include "model/courses/Calendriers.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/OrdresParametres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

TypeDomaineHebdomadaire PcSemaines(std::int32_t premiere, std::int32_t derniere) {
  return TypeDomaineHebdomadaire::Intervalle(premiere, derniere);
}

class PeriodesCalendriersEssai : public BasePeriodesEssai {
 protected:
  void SetUp() override {
    BasePeriodesEssai::SetUp();
    ASSERT_TRUE(CreerPeriodesParDefaut(base));
    annee = TPeriode::NumeroAnneeComplete(base);
    ASSERT_NE(annee, 0u);
  }
  void TearDown() override {
    ServicesParametres(contexte, 0).Grille = nullptr;
    BasePeriodesEssai::TearDown();
  }
  // Writes a text field of period P through its order (class of the order).
  void Ecrire(std::uint32_t periode, const char* classe, const std::string& texte) {
    ASSERT_TRUE(TablePeriodes(base)->AllerA(periode));
    TResultatParCode* r = nullptr;
    TOrdreDBReseauModal* o = OrdrePeriode(base, classe, 0);
    o->SetChaine(0, texte);
    EXPECT_TRUE(ExecuterOrdreGenre(o, &r)) << TexteResultat(r);
    Liberer(r);
  }
  // A grid whose year starts on that date, with fortnight weeks Q1 and Q2.
  void Grille(double debut, const TypeDomaineHebdomadaire& q1 = {}, const TypeDomaineHebdomadaire& q2 = {}) {
    grille.Valeur = GrilleEssai(60, 10, {0, 1, 2, 3, 4}, 2, debut, debut + 300);
    grille.Valeur.DomainesFrequences = {TypeDomaineHebdomadaire::AnneeEntiere(), q1, q2};
    ServicesParametres(contexte, 0).Grille = &grille;
  }
  static std::string Cle(const char* cle) {
    std::string t;
    TraduireCle(cle, t);
    return t;
  }

  std::uint32_t annee = 0;
  TGrilleFixe grille;
};

TEST_F(PeriodesCalendriersEssai, NomsDesCalendriersDUnePeriode) {
  const std::uint32_t a = CalendrierEssai(base, 1, "Lycée"), b = CalendrierEssai(base, 2, "Collège");
  const std::uint32_t commune = Periode("P1", PcSemaines(1, 10), a);
  Relier(commune, b);
  const std::uint32_t seule = Periode("P2", PcSemaines(11, 20));
  EXPECT_EQ(NomsCalendriersDePeriode(base, commune), "Lycée, Collège");
  EXPECT_EQ(NomsCalendriersDePeriode(base, seule), "");
  EXPECT_EQ(NomsCalendriersDePeriode(base, annee), Cle("WinCalendrierAnneeComplete"));
  EXPECT_EQ(NomsCalendriersDePeriode(base, 9999), "");
}

// A period keeps a standard name of its calendar's model as its root name: renamed or not,
// it is standard only in a related calendar of model 0 (trimester names) or 1 (semesters).
TEST_F(PeriodesCalendriersEssai, PeriodesStandard) {
  const std::uint32_t tri = CalendrierEssai(base, 1, "T", MC_Trimestriel);
  const std::uint32_t sem = CalendrierEssai(base, 2, "S", MC_Semestriel);
  const std::uint32_t perso = CalendrierEssai(base, 3, "P", MC_Personnalise);
  const std::uint32_t t1 = Periode(Cle("WinPeriodeTrimestre1"), PcSemaines(1, 12), tri);
  Relier(t1, sem);
  Relier(t1, perso);
  Ecrire(t1, "TOrdreModifierLibelleRacinePeriode", Cle("WinPeriodeTrimestre1"));
  const std::uint32_t s2 = Periode("Second semestre", PcSemaines(20, 33), sem);
  Ecrire(s2, "TOrdreModifierLibelleRacinePeriode", Cle("WinPeriodeSemestre2"));
  const std::uint32_t autre = Periode("Stage", PcSemaines(13, 15), tri);
  Ecrire(autre, "TOrdreModifierLibelleRacinePeriode", "Stage");
  Relier(annee, tri);
  struct {
    std::uint32_t periode, calendrier;
    bool nonRenommee, renommee;
  } const cas[] = {
      {t1, tri, true, false},      {t1, sem, false, false},     {t1, perso, false, false},
      {s2, sem, false, true},      {s2, tri, false, false},     {autre, tri, false, false},
      {annee, tri, false, false},  {t1, 9999, false, false},    {9999, tri, false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.periode) + " / " + std::to_string(c.calendrier));
    EXPECT_EQ(EstPeriodeStandardNonRenommee(base, c.periode, c.calendrier), c.nonRenommee);
    EXPECT_EQ(EstPeriodeStandardRenommee(base, c.periode, c.calendrier), c.renommee);
  }
}

// Periods wholly in the odd or wholly in the even weeks, limited to given calendars.
TEST_F(PeriodesCalendriersEssai, PeriodesDUneQuinzaine) {
  TypeDomaineHebdomadaire impaires{}, paires{};
  for (std::int32_t s = 1; s <= 52; ++s) (s % 2 != 0 ? impaires : paires).Inclure(s);
  Grille(0.0, impaires, paires);
  const std::uint32_t cal = CalendrierEssai(base, 1);
  TypeDomaineHebdomadaire i1{}, p1{};
  i1.Inclure(1), i1.Inclure(3);
  p1.Inclure(4), p1.Inclure(6);
  const std::uint32_t a = Periode("Impaires", i1, cal), b = Periode("Paires", p1);
  (void)Periode("Mêlées", PcSemaines(7, 8), cal);
  EXPECT_EQ(PeriodesDUneQuinzaine(base), (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(PeriodesDUneQuinzaine(base, {cal}), (std::vector<std::uint32_t>{a}));
  EXPECT_EQ(DomaineDesPeriodesDUneQuinzaine(base), i1 | p1);
  Grille(0.0);  // no fortnights: no period of one
  EXPECT_TRUE(PeriodesDUneQuinzaine(base).empty());
}

// D1 not after the period's first day and D2 not before the first day of its last week; the
// closed periods outside the dates.
TEST_F(PeriodesCalendriersEssai, PeriodesEntreDates) {
  Grille(1000.0);
  const std::uint32_t p = Periode("P", PcSemaines(3, 5));  // days 1014 to 1034 (last week from 1028)
  struct {
    double d1, d2;
    bool tenue;
  } const cas[] = {{1014, 1028, true}, {1000, 1100, true}, {1015, 1100, false}, {1000, 1027, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.d1) + " " + std::to_string(c.d2));
    EXPECT_EQ(PeriodeEntreDates(base, p, c.d1, c.d2), c.tenue);
    ASSERT_TRUE(TablePeriodes(base)->AllerA(p));
    EXPECT_EQ(PeriodeCouranteEntreDates(base, c.d1, c.d2), c.tenue);
  }
  EXPECT_FALSE(PeriodeEntreDates(base, 9999, 0, 2000));
  EXPECT_FALSE(ExistePeriodeClotureeHorsDates(base, 1015, 1100));  // not closed
  ASSERT_TRUE(TablePeriodes(base)->AllerA(p));
  TResultatParCode* r = nullptr;
  TOrdreDBReseauModal* o = OrdrePeriode(base, "TOrdreModifierEstClotureePeriode", 0);
  o->SetCardinal(0, 1);
  ASSERT_TRUE(ExecuterOrdreGenre(o, &r)) << TexteResultat(r);
  EXPECT_TRUE(ExistePeriodeClotureeHorsDates(base, 1015, 1100));
  EXPECT_FALSE(ExistePeriodeClotureeHorsDates(base, 1014, 1028));
}

// The visits: each visitor over every period, the table's position kept.
TEST_F(PeriodesCalendriersEssai, VisiteursDesPeriodes) {
  const std::uint32_t cal = CalendrierEssai(base, 1), cal2 = CalendrierEssai(base, 2);
  TypeDomaineHebdomadaire deux = PcSemaines(1, 3) | PcSemaines(8, 9);
  const std::uint32_t a = Periode("A", deux, cal);
  const std::uint32_t b = Periode("B", PcSemaines(20, 22), cal);
  Relier(b, cal2);
  ASSERT_TRUE(TablePeriodes(base)->AllerA(b));
  TResultatParCode* r = nullptr;
  TOrdreDBReseauModal* o = OrdrePeriode(base, "TOrdreModifierEstClotureePeriode", 0);
  o->SetCardinal(0, 1);
  ASSERT_TRUE(ExecuterOrdreGenre(o, &r)) << TexteResultat(r);
  ASSERT_TRUE(TablePeriodes(base)->AllerA(a));

  TPeriodesVisitees v;
  PourChaquePeriode(base, 1, &AjouterPeriodeCloturee, &v);
  EXPECT_EQ(v.Periodes, std::vector<std::uint32_t>{b});
  v = {};
  v.Domaine = PcSemaines(1, 10);
  PourChaquePeriode(base, 1, &AjouterPeriodeContenueDansDomaine, &v);
  EXPECT_EQ(v.Periodes, std::vector<std::uint32_t>{a});
  v = {};
  PourChaquePeriode(base, 1, &AjouterPeriodeDUnSeulCalendrier, &v);
  EXPECT_EQ(v.Periodes, std::vector<std::uint32_t>{a});
  TypeDomaineHebdomadaire d{};
  PourChaquePeriode(base, 1, &UnirDomainePeriodeCloturee, &d);
  EXPECT_EQ(d, PcSemaines(20, 22));
  d = {};
  PourChaquePeriode(base, 1, &UnirDomainePeriode, &d);
  EXPECT_EQ(d, TypeDomaineHebdomadaire::AnneeEntiere());
  d = {};
  PourChaquePeriode(base, 1, &MarquerDebutsDePeriode, &d);
  TypeDomaineHebdomadaire debuts{};
  debuts.Inclure(8), debuts.Inclure(20);
  EXPECT_EQ(d, debuts);  // week 1 (A's and the whole year's start) is never marked
  EXPECT_EQ(TypeQo::ArticleCourant(TablePeriodes(base)->Curseur()), a);
}

}  // namespace
