// The procedures of alternations and of their period links: copying a period's links creates
// only the missing ones, moving them is whole or nothing with its failure handed out, a missing
// link is refused by number, and the week shift of the school year leaves the whole year and no
// week alone, shifts the others and hands a failure to its caller.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/services/Qo.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsPeriodes.h"
#include "model/administration/ProceduresAlternances.h"
#include "model/reference/year/Alternances.h"
#include "netbase/Modes.h"

namespace brevanor::test {

class ProceduresAlternances : public BasePeriodesEssai {
 protected:
  std::uint32_t Alternance(const std::string& code, const TypeDomaineHebdomadaire& semaines) {
    TResultatParCode* r = nullptr;
    const std::uint32_t n = CreerAlternance(base, code, 1, 0, semaines, &r);
    EXPECT_NE(n, 0u) << TexteResultat(r);
    return n;
  }
  std::uint32_t Lien(std::uint32_t alt, std::uint32_t periode, std::uint32_t calendrier) {
    TypeRelationAlternancePeriodeCalendrier rel;
    rel.NumeroAlternance = alt;
    rel.NumeroPeriode = periode;
    rel.NumeroCalendrier = calendrier;
    return Ajouter(GenreRelationAlternancePeriodeCalendrier, &rel);
  }
  // The alternations linked to the period in the calendar, increasing.
  std::vector<std::uint32_t> AlternancesDe(std::uint32_t periode, std::uint32_t calendrier) {
    std::vector<std::uint32_t> a;
    for (std::uint32_t n : RelationsDeCalendrierEtPeriode(base, calendrier, periode)) {
      TypeRelationAlternancePeriodeCalendrier rel;
      EXPECT_TRUE(TypeQo::LireArticle(Table(GenreRelationAlternancePeriodeCalendrier)->Curseur(), n, &rel));
      a.push_back(rel.NumeroAlternance);
    }
    std::sort(a.begin(), a.end());
    return a;
  }
  TypeDomaineHebdomadaire Semaines(std::uint32_t alt) {
    TypeAlternance a;
    EXPECT_TRUE(TAlternance::Lire(base, alt, a));
    return a.DomaineAlternance;
  }
};

TEST_F(ProceduresAlternances, CopyingAPeriodsLinksCreatesOnlyTheMissingOnes) {
  const std::uint32_t calendrier = Calendrier();
  const std::uint32_t source = Periode("P1", TypeDomaineHebdomadaire::Intervalle(1, 10), calendrier);
  const std::uint32_t cible = Periode("P2", TypeDomaineHebdomadaire::Intervalle(11, 20), calendrier);
  const std::uint32_t b = Alternance("B", TypeDomaineHebdomadaire::Intervalle(1, 5));
  const std::uint32_t c = Alternance("C", TypeDomaineHebdomadaire::Intervalle(2, 6));
  (void)Lien(b, source, calendrier);
  (void)Lien(c, source, calendrier);
  (void)Lien(b, cible, calendrier);
  const std::vector<std::uint32_t> avant = AlternancesDe(cible, calendrier);
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(CopierRelationsAlternancesDePeriode(base, cible, source, calendrier, &r, 1)) << TexteResultat(r);
  EXPECT_EQ(AlternancesDe(cible, calendrier), avant);
  EXPECT_TRUE(CopierRelationsAlternancesDePeriode(base, cible, source, calendrier, &r)) << TexteResultat(r);
  std::vector<std::uint32_t> attendu = AlternancesDe(source, calendrier);
  EXPECT_EQ(AlternancesDe(cible, calendrier), attendu);
  EXPECT_EQ(r, nullptr);
}

// A link of the old period whose alternation already has one in the new period cannot move: the
// whole move is undone and the failure handed out; without that link, everything moves.
TEST_F(ProceduresAlternances, MovingAPeriodsLinksIsWholeOrNothing) {
  const std::uint32_t calendrier = Calendrier();
  const std::uint32_t ancienne = Periode("P1", TypeDomaineHebdomadaire::Intervalle(1, 10), calendrier);
  const std::uint32_t nouvelle = Periode("P2", TypeDomaineHebdomadaire::Intervalle(11, 20), calendrier);
  // The new period starts without links, so that only the last link of the old one cannot move.
  TResultatParCode* r = nullptr;
  for (std::uint32_t n : RelationsDeCalendrierEtPeriode(base, calendrier, nouvelle))
    ASSERT_TRUE(SupprimerRelationAlternancePeriodeCalendrierDeNumero(base, n, true, &r)) << TexteResultat(r);
  const std::uint32_t b = Alternance("B", TypeDomaineHebdomadaire::Intervalle(1, 5));
  const std::uint32_t c = Alternance("C", TypeDomaineHebdomadaire::Intervalle(2, 6));
  (void)Lien(b, ancienne, calendrier);
  (void)Lien(c, ancienne, calendrier);
  const std::uint32_t dejaC = Lien(c, nouvelle, calendrier);
  const auto avantAncienne = AlternancesDe(ancienne, calendrier);
  const auto avantNouvelle = AlternancesDe(nouvelle, calendrier);
  EXPECT_FALSE(DeplacerRelationsAlternancesDePeriode(base, calendrier, ancienne, nouvelle, &r));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Codes(r).Code, ModuleRelationAlternancePeriodeCalendrier) << Codes(r);
  Liberer(r);
  EXPECT_EQ(AlternancesDe(ancienne, calendrier), avantAncienne);
  EXPECT_EQ(AlternancesDe(nouvelle, calendrier), avantNouvelle);
  // A missing link is refused by its number; then the move goes whole.
  EXPECT_FALSE(SupprimerRelationAlternancePeriodeCalendrierDeNumero(base, dejaC + 50, false, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleRelationAlternancePeriodeCalendrier, 3, dejaC + 50}));
  Liberer(r);
  ASSERT_TRUE(SupprimerRelationAlternancePeriodeCalendrierDeNumero(base, dejaC, false, &r)) << TexteResultat(r);
  std::vector<std::uint32_t> attendu = AlternancesDe(ancienne, calendrier);
  for (std::uint32_t a : AlternancesDe(nouvelle, calendrier)) attendu.push_back(a);
  std::sort(attendu.begin(), attendu.end());
  ASSERT_FALSE(attendu.empty());
  ASSERT_TRUE(DeplacerRelationsAlternancesDePeriode(base, calendrier, ancienne, nouvelle, &r)) << TexteResultat(r);
  EXPECT_EQ(AlternancesDe(ancienne, calendrier), std::vector<std::uint32_t>{});
  EXPECT_EQ(AlternancesDe(nouvelle, calendrier), attendu);
}

// Whole year and no week stay; a set is shifted and extended over the weeks added at the end
// it touched; a write refused is handed to the caller and the whole shift is undone.
TEST_F(ProceduresAlternances, ShiftingTheYearsWeeks) {
  const std::uint32_t annee = Alternance("A", TypeDomaineHebdomadaire::AnneeEntiere());
  const std::uint32_t vide = Alternance("V", TypeDomaineHebdomadaire{});
  const std::uint32_t milieu = Alternance("M", TypeDomaineHebdomadaire::Intervalle(10, 12));
  const std::uint32_t debut = Alternance("D", TypeDomaineHebdomadaire::Intervalle(1, 3));
  const auto anneeAvant = Semaines(annee), videAvant = Semaines(vide);
  // Two weeks earlier: week w becomes w + 2; a set touching week 1 gets weeks 1 and 2.
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(DecalerDomainesAlternances(base, -2, 50, 52, &r)) << TexteResultat(r);
  EXPECT_EQ(Semaines(annee), anneeAvant);
  EXPECT_EQ(Semaines(vide), videAvant);
  EXPECT_EQ(Semaines(milieu), TypeDomaineHebdomadaire::Intervalle(12, 14));
  EXPECT_EQ(Semaines(debut), TypeDomaineHebdomadaire::Intervalle(1, 5));
  // On a base opened for consultation every write is refused: the failure comes back.
  ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
  base->DefinirModeOuverture(GOF_LectureSeule);
  EXPECT_FALSE(DecalerDomainesAlternances(base, 1, 52, 52, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{2, 4, NumeroAucun}));
  Liberer(r);
  ASSERT_TRUE(TypeQo::AllerA(TAlternance::Table(base)->Curseur(), milieu));
  EXPECT_FALSE(DecalerDomaineAlternanceCourante(base, 1, 52, 52, &r));
  Liberer(r);
  EXPECT_EQ(Semaines(milieu), TypeDomaineHebdomadaire::Intervalle(12, 14));
}

}  // namespace brevanor::test
