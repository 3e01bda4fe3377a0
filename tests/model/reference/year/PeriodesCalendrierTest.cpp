// The periods of a calendar and their alternations: trimesters and semesters cut from the
// school year (holidays pushing a trimester's end), the alternations they carry and their
// courses, a run undone whole when a step fails, the alternation of a period, a period's
// weeks with its alternations, a period taken out of or replaced in a calendar.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/FauxEmploiDuTemps.h"
#include "model/OutilsCalendriers.h"
#include "model/OutilsCours.h"
#include "model/OutilsFusion.h"
#include "model/OutilsGrille.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdresParametres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "platform/Dates.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// Drives the creation, edits and removals of a calendar's periods on a test base, then compares
// the records, relations and snapshots left behind. The fixture lends its own references, facade
// and grid to the context's services, then builds the default alternations, the default periods
// and one trimester calendar, in that order. Course alternations changed by the code under test go
// through the fake facade, and the Ecrire callback does the write; some tests swap that callback
// to make a step fail. Rollback is judged by taking InstantaneGenres before a call and comparing
// it afterwards.
TypeDomaineHebdomadaire PcalSemaines(std::int32_t premiere, std::int32_t derniere) {
  return TypeDomaineHebdomadaire::Intervalle(premiere, derniere);
}

// Expected labels are looked up by key, so the checks do not depend on the wording of the loaded
// translation.
std::string PcalCle(const char* cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

class PeriodesCalendrierEssai : public BaseCoursEssai {
 protected:
  // The services are filled before the default records are created, and the alternations come
  // before the periods. An ASSERT that fails here leaves SetUp at once, so the calendar would stay
  // 0.
  void SetUp() override {
    BaseCoursEssai::SetUp();
    refs.Base = base;
    // The services receive plain addresses of fixture members, so these members must live as long
    // as anything uses the context.
    ServicesEmploiDuTemps(contexte, 0).References = &refs;
    ServicesEmploiDuTemps(contexte, 0).Facade = &facade;
    // Plays the part of the course service: the whole record is read back first so that only its
    // alternation changes. An ASSERT inside the lambda leaves the lambda, not the test.
    facade.Ecrire = [this](std::uint32_t cours, std::uint32_t alt) {
      TypeCours c = Lire(cours);
      c.Alternance = alt;
      ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), cours, &c));
    };
    Annee(36, 36);
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerAlternancesParDefaut(base, &r)) << TexteResultat(r);
    ASSERT_TRUE(CreerPeriodesParDefaut(base, &r)) << TexteResultat(r);
    // Read after the default alternations exist. This number means "no alternation" in the course
    // records and in the plain ties between a period and a calendar, so 0 would make later checks
    // meaningless.
    vide = TAlternance::NumeroVide(base);
    ASSERT_NE(vide, 0u);
    calendrier = CalendrierEssai(base, 1, "Trimestres", MC_Trimestriel);
  }
  // The grid belongs to this fixture and dies with it, so the service must let go of its address
  // before the base fixture is torn down.
  void TearDown() override {
    ServicesParametres(contexte, 0).Grille = nullptr;
    BaseCoursEssai::TearDown();
  }
  // A school year of that many weeks from Monday 2 September 2024, A weeks counted in a year,
  // those holiday weeks.
  void Annee(std::int32_t semaines, std::uint32_t a, const TypeDomaineHebdomadaire& feriees = {}) {
    const double premier = platform::EncoderDate(2024, 9, 2);
    // The last day is the Sunday that closes the last week: 36 weeks end 251 days after the first
    // Monday. The assignment replaces the whole grid value, so the week count and the holidays
    // have to be set after it.
    grille.Valeur = GrilleEssai(60, 10, {0, 1, 2, 3, 4}, 2, premier, premier + 7 * semaines - 1);
    // The counted weeks are independent of the dates: a case below has 36 dated weeks and 35
    // counted ones, and its semesters count 18 and 17.
    grille.Valeur.NombreSemaines = a;
    grille.Valeur.SemainesFeriees = feriees;
    ServicesParametres(contexte, 0).Grille = &grille;
  }
  // Reduces an outcome to a pair, secondary code then record number, with {0, 0} for success. It
  // also takes charge of the result and releases it, so the caller must not read it afterwards.
  std::pair<std::uint32_t, std::uint32_t> Code(bool succes, TResultatParCode* r) {
    std::pair<std::uint32_t, std::uint32_t> c{0, 0};
    // The returned flag and the result must agree. A failure that brings no result object fails
    // here too, because a null result counts as "no error".
    EXPECT_EQ(succes, r == nullptr || !r->EstErreur());
    if (!succes && r != nullptr) {
      EXPECT_EQ(r->GetCode(), ModulePeriode) << TexteResultat(r);
      c = {r->GetCodeSecondaire(), r->GetNumero()};
    }
    Liberer(r);
    return c;
  }
  // Mode 0 writes; mode 1 runs the same call as a check that leaves the base unchanged.
  std::pair<std::uint32_t, std::uint32_t> PourCalendrier(std::uint8_t modele, std::uint8_t mode = 0) {
    TResultatParCode* r = nullptr;
    const bool ok = CreerPeriodesPourCalendrier(base, modele, calendrier, &r, mode);
    return Code(ok, r);
  }
  // Walks the periods and compares translated labels, returning the first match, or 0 when the
  // calendar's periods have not been made. The clean-up loops rely on that 0 to skip absent names.
  std::uint32_t PeriodeDe(const char* cle) {
    for (const auto& [n, p] : TPeriode::Periodes(base, 1))
      if (LireTexteCourt(&p.Libelle) == PcalCle(cle)) return n;
    return 0;
  }
  std::uint32_t AlternanceDe(const char* cle) { return TAlternance::NumeroDeCode(base, PcalCle(cle)); }
  // Tests the exact triple: the same alternation and period tied in another calendar do not count.
  bool Lie(std::uint32_t a, std::uint32_t p, std::uint32_t k) {
    return ChercherRelationAlternancePeriodeCalendrier(base, a, p, k) != 0;
  }
  // A normal course of calendar K on those weeks with that alternation.
  std::uint32_t CoursDe(std::uint32_t k, const TypeDomaineHebdomadaire& semaines, std::uint32_t alt) {
    // The course is created from the model to get its number, then read back and completed, so
    // whatever the creation filled in is kept.
    const std::uint32_t n = CreerCours(Modele());
    TypeCours c = Lire(n);
    c.Calendrier = k;
    c.DomainePotentiel = semaines;
    c.Alternance = alt;
    // Written straight to the table and not through the facade, so preparing courses adds nothing
    // to the facade's recorded calls, which some tests count.
    EXPECT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), n, &c));
    return n;
  }
  // Looks the relation up again after creating it, so the number returned proves that the tie is
  // really stored; 0 means it is not.
  std::uint32_t Relier(std::uint32_t a, std::uint32_t p, std::uint32_t k) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerRelationAlternancePeriodeCalendrier(base, a, p, k, &r)) << TexteResultat(r);
    Liberer(r);
    return ChercherRelationAlternancePeriodeCalendrier(base, a, p, k);
  }
  // Makes the period without a calendar, then ties it with the empty alternation. The period
  // therefore belongs to the calendar without yet having an alternation of its own there.
  std::uint32_t PeriodeLiee(const std::string& libelle, const TypeDomaineHebdomadaire& semaines, std::uint32_t k) {
    TResultatParCode* r = nullptr;
    std::uint32_t n = 0;
    EXPECT_TRUE(CreerPeriode(base, libelle, semaines, &r, 0, &n)) << TexteResultat(r);
    Liberer(r);
    (void)Relier(vide, n, k);
    return n;
  }

  TReferencesAlternanceDeBase refs;
  TFausseFacadeEdt facade;
  TGrilleFixe grille;
  // Both are set by SetUp: the number of the empty alternation and that of the trimester calendar.
  std::uint32_t vide = 0, calendrier = 0;
};

// Creates courses first, then runs the creation twice: the first run shows what is built and which
// courses move, the second that repeating it changes nothing.
TEST_F(PeriodesCalendrierEssai, TrimestresDeLAnneeEtLeursAlternances) {
  const std::uint32_t c1 = CoursDe(calendrier, PcalSemaines(1, 12), vide);
  const std::uint32_t c2 = CoursDe(calendrier, PcalSemaines(13, 24), vide);
  // Same weeks as the first trimester but calendar 0, so only the calendar can explain why this
  // course keeps its alternation.
  const std::uint32_t autre = CoursDe(0, PcalSemaines(1, 12), vide);
  EXPECT_EQ(PourCalendrier(MC_Trimestriel), (std::pair<std::uint32_t, std::uint32_t>{0, 0}));
  const char* periodes[] = {"WinPeriodeTrimestre1", "WinPeriodeTrimestre2", "WinPeriodeTrimestre3"};
  const char* alternances[] = {"WinAlternanceT1", "WinAlternanceT2", "WinAlternanceT3"};
  const char* abreviations[] = {"WinPeriodeT1", "WinPeriodeT2", "WinPeriodeT3"};
  // With 36 weeks and no holiday, each trimester takes 12: 1 to 12, 13 to 24, 25 to 36.
  const TypeDomaineHebdomadaire attendus[] = {PcalSemaines(1, 12), PcalSemaines(13, 24), PcalSemaines(25, 36)};
  const std::uint32_t couleurs[] = {0x00FF00, 0xCC66FF, 0xFF9933};
  std::uint32_t p[3] = {};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    p[k] = PeriodeDe(periodes[k]);
    TypePeriode lu;
    ASSERT_TRUE(TPeriode::LireArticle(base, p[k], lu));
    EXPECT_EQ(lu.DomainePeriode, attendus[k]);
    EXPECT_EQ(LireTexteCourt(&lu.Abreviation), PcalCle(abreviations[k]));
    EXPECT_EQ(LireTexteCourt(&lu.LibelleRacine), PcalCle(periodes[k]));
    EXPECT_EQ(lu.Couleur, couleurs[k]);
    const std::uint32_t a = AlternanceDe(alternances[k]);
    ASSERT_NE(a, 0u);
    EXPECT_EQ(TAlternance::Numerateur(base, a), 12u);
    EXPECT_EQ(TAlternance::Semaines(base, a), attendus[k]);
    EXPECT_TRUE(Lie(vide, p[k], calendrier));
    EXPECT_TRUE(Lie(a, p[k], calendrier));
    // Trimester 1, for instance, is tied to T1, T12 and T13. With several alternations besides the
    // empty one, no single alternation can be given as the period's own.
    EXPECT_EQ(AlternanceDePeriodeDansCalendrier(base, p[k], calendrier), AucuneAlternancePeriode)
        << "the trimester carries its alternation and two pair alternations";
  }
  struct {
    const char* Cle;
    int I, J;
  } paires[] = {{"WinAlternanceT12", 0, 1}, {"WinAlternanceT13", 0, 2}, {"WinAlternanceT23", 1, 2}};
  for (const auto& paire : paires) {
    SCOPED_TRACE(paire.Cle);
    const std::uint32_t a = AlternanceDe(paire.Cle);
    ASSERT_NE(a, 0u);
    EXPECT_EQ(TAlternance::Numerateur(base, a), 24u);
    // The weeks of a pair are a union and may have a gap: T13 holds 1 to 12 and 25 to 36, still 24
    // weeks.
    EXPECT_EQ(TAlternance::Semaines(base, a), attendus[paire.I] | attendus[paire.J]);
    EXPECT_TRUE(Lie(a, p[paire.I], calendrier));
    EXPECT_TRUE(Lie(a, p[paire.J], calendrier));
  }
  // The courses of the calendar on a trimester's weeks take its alternation; others keep theirs.
  EXPECT_EQ(Lire(c1).Alternance, AlternanceDe("WinAlternanceT1"));
  EXPECT_EQ(Lire(c2).Alternance, AlternanceDe("WinAlternanceT2"));
  EXPECT_EQ(Lire(autre).Alternance, vide);

  // Run again, the calendar's periods are found again and nothing is made twice.
  const std::size_t relations = RelationsAlternancePeriodeCalendrier(base).size();
  // Counts taken after the first run. Equal counts after the second mean that existing records
  // were found by the creation and reused.
  const std::uint32_t nombrePeriodes = TPeriode::Nombre(base), nombreAlternances = TAlternance::Nombre(base);
  EXPECT_EQ(PourCalendrier(MC_Trimestriel), (std::pair<std::uint32_t, std::uint32_t>{0, 0}));
  EXPECT_EQ(RelationsAlternancePeriodeCalendrier(base).size(), relations);
  EXPECT_EQ(TPeriode::Nombre(base), nombrePeriodes);
  EXPECT_EQ(TAlternance::Nombre(base), nombreAlternances);
  // The weeks are checked as well as the counts, since a second run could keep the same records
  // and still alter their weeks.
  EXPECT_EQ(TAlternance::Semaines(base, AlternanceDe("WinAlternanceT12")), PcalSemaines(1, 24));
  EXPECT_EQ(TAlternance::Semaines(base, AlternanceDe("WinAlternanceT1")), PcalSemaines(1, 12));
}

// Each case installs its own year, creates the periods, checks them and removes everything, so the
// order of the cases does not matter.
TEST_F(PeriodesCalendrierEssai, LongueursDesTrimestresEtSemestres) {
  struct Cas {
    const char* Nom;
    std::int32_t Semaines;
    // Number of weeks counted in the year, from which the numerators are shared out, apart from
    // the dated weeks above.
    std::uint32_t A;
    TypeDomaineHebdomadaire Feriees;
    std::uint8_t Modele;
    std::vector<TypeDomaineHebdomadaire> Attendus;
    std::vector<std::uint32_t> Numerateurs;
  };
  TypeDomaineHebdomadaire semaine5{};
  semaine5.Inclure(5);
  // Trimesters aim at 12 working weeks: with week 5 off, the first runs from 1 to 13, the second
  // from 14 to 25, and the third takes the 11 weeks left. A 20-week year cannot hold two such
  // trimesters, so the cut becomes 6, 6 and the remaining 8, while the numerators split 20 into 7,
  // 7 and 6. A semester aims at 18 working weeks even in a 30-week year: 1 to 19 with week 5 off,
  // then 20 to 30, with numerators of 15 each.
  const Cas cas[] = {
      {"36 weeks", 36, 36, {}, MC_Trimestriel,
       {PcalSemaines(1, 12), PcalSemaines(13, 24), PcalSemaines(25, 36)}, {12, 12, 12}},
      {"a holiday in the first trimester", 36, 36, semaine5, MC_Trimestriel,
       {PcalSemaines(1, 13), PcalSemaines(14, 25), PcalSemaines(26, 36)}, {12, 12, 12}},
      {"fewer weeks than two trimesters", 20, 20, {}, MC_Trimestriel,
       {PcalSemaines(1, 6), PcalSemaines(7, 12), PcalSemaines(13, 20)}, {7, 7, 6}},
      {"semesters", 36, 35, {}, MC_Semestriel, {PcalSemaines(1, 18), PcalSemaines(19, 36)}, {18, 17}},
      {"semesters of a short year", 30, 30, semaine5, MC_Semestriel,
       {PcalSemaines(1, 19), PcalSemaines(20, 30)}, {15, 15}},
  };
  const char* trimestres[] = {"WinPeriodeTrimestre1", "WinPeriodeTrimestre2", "WinPeriodeTrimestre3"};
  const char* semestres[] = {"WinPeriodeSemestre1", "WinPeriodeSemestre2"};
  const char* altTrimestres[] = {"WinAlternanceT1", "WinAlternanceT2", "WinAlternanceT3"};
  const char* altSemestres[] = {"WinAlternanceS1", "WinAlternanceS2"};
  const auto depart = InstantaneGenres(base);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Replaces the grid set by SetUp before the creation reads it.
    Annee(c.Semaines, c.A, c.Feriees);
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerPeriodesPourCalendrier(base, c.Modele, calendrier, &r)) << TexteResultat(r);
    for (std::size_t k = 0; k < c.Attendus.size(); ++k) {
      const bool tri = c.Modele == MC_Trimestriel;
      EXPECT_EQ(TPeriode::GetDomaine(base, PeriodeDe(tri ? trimestres[k] : semestres[k])), c.Attendus[k]) << k;
      EXPECT_EQ(TAlternance::Numerateur(base, AlternanceDe(tri ? altTrimestres[k] : altSemestres[k])),
                c.Numerateurs[k])
          << k;
    }
    // Each case on a base as it was: the calendar's periods and alternations taken out again.
    for (const char* cle : {"WinPeriodeTrimestre1", "WinPeriodeTrimestre2", "WinPeriodeTrimestre3",
                            "WinPeriodeSemestre1", "WinPeriodeSemestre2"})
      if (const std::uint32_t p = PeriodeDe(cle)) {
        // This calendar is the only one these periods have, so taking them out of it deletes them
        // along with their relations.
        ASSERT_TRUE(RetirerPeriodeDuCalendrier(base, p, calendrier, 0, &r)) << TexteResultat(r);
      }
    for (const char* cle : {"WinAlternanceT1", "WinAlternanceT2", "WinAlternanceT3", "WinAlternanceT12",
                            "WinAlternanceT13", "WinAlternanceT23", "WinAlternanceS1", "WinAlternanceS2"})
      if (const std::uint32_t a = AlternanceDe(cle)) {
        // Done after the periods have gone, so no trimester or semester is still tied to the
        // alternation being deleted.
        ASSERT_TRUE(SupprimerAlternance(base, a, true, &r)) << TexteResultat(r);
      }
    // Proves that the clean-up was complete; a leftover period or alternation would be found again
    // by the next case and falsify its weeks.
    EXPECT_EQ(InstantaneGenres(base), depart);
  }
}

// Both calls succeed without writing: a custom model has no standard periods to cut, and mode 1
// only checks.
TEST_F(PeriodesCalendrierEssai, ModelePersonnaliseEtControleSeulNeCreentRien) {
  const auto avant = InstantaneGenres(base);
  EXPECT_EQ(PourCalendrier(MC_Personnalise), (std::pair<std::uint32_t, std::uint32_t>{0, 0}));
  EXPECT_EQ(PourCalendrier(MC_Trimestriel, 1), (std::pair<std::uint32_t, std::uint32_t>{0, 0}));
  EXPECT_EQ(InstantaneGenres(base), avant);
}

TEST_F(PeriodesCalendrierEssai, EchecAuDeuxiemeTrimestreLaisseLaBaseIntacte) {
  const std::uint32_t c1 = CoursDe(calendrier, PcalSemaines(1, 12), vide);
  const std::uint32_t c2 = CoursDe(calendrier, PcalSemaines(13, 24), vide);
  // The callback refuses the second trimester's course and writes the others normally. The failure
  // therefore comes once the first trimester has been handled and its course changed, which gives
  // the run something to undo.
  facade.Ecrire = [this, c2](std::uint32_t cours, std::uint32_t alt) {
    if (cours == c2) TResultatParCode::LeverSiErreur(Creer<TResultatParCode>(903, 4, cours));
    TypeCours c = Lire(cours);
    c.Alternance = alt;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), cours, &c));
  };
  // Taken after the courses are prepared, so the comparison covers just what the creation does.
  const auto avant = InstantaneGenres(base);
  // The facade's own error 903 does not come out as such: the run reports a period error whose
  // secondary code is 5.
  EXPECT_EQ(PourCalendrier(MC_Trimestriel).first, 5u);
  // An ASSERT rather than an EXPECT, because the next line indexes the recorded calls. Two calls
  // mean one accepted course and one refused.
  ASSERT_EQ(facade.Appels.size(), 2u) << "trimester 1's course was moved before the failure";
  EXPECT_EQ(facade.Appels[0].Cours, c1);
  EXPECT_EQ(InstantaneGenres(base), avant);
  // The course had already received its new alternation, so finding the empty one again shows that
  // the write was rolled back.
  EXPECT_EQ(Lire(c1).Alternance, vide);
}

// A period made from a label and weeks starts as the whole-year record and is tied to the
// calendar given; a calendar that cannot be tied to undoes the creation.
TEST_F(PeriodesCalendrierEssai, CreationDansUnCalendrier) {
  TResultatParCode* r = nullptr;
  std::uint32_t p = 0;
  ASSERT_TRUE(CreerPeriode(base, "Bloc", PcalSemaines(3, 8), &r, 0, &p, calendrier)) << TexteResultat(r);
  TypePeriode lu;
  ASSERT_TRUE(TPeriode::LireArticle(base, p, lu));
  // Neither the abbreviation nor the root name or colour comes from the label "Bloc"; they are
  // those of the whole-year record used as a starting point.
  EXPECT_EQ(LireTexteCourt(&lu.Abreviation), "AC");
  EXPECT_EQ(LireTexteCourt(&lu.LibelleRacine), LibelleAnneeComplete);
  EXPECT_EQ(lu.Couleur, CouleurAnneeComplete);
  EXPECT_TRUE(Lie(vide, p, calendrier));
  const std::uint32_t nombre = TPeriode::Nombre(base);
  // Calendar 999 does not exist, so the failure comes from the tie and not from the label or the
  // weeks, which are valid.
  EXPECT_FALSE(CreerPeriode(base, "Autre", PcalSemaines(3, 8), &r, 0, nullptr, 999));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetCode(), ModulePeriode);
  EXPECT_EQ(r->GetCodeSecondaire(), 5u);
  Liberer(r);
  // An unchanged count shows that no period without a calendar is left behind by the failed call.
  EXPECT_EQ(TPeriode::Nombre(base), nombre);
}

// First the refusals, each with its code and the number of the record at fault, then a successful
// change and its effects on the alternation and a course.
TEST_F(PeriodesCalendrierEssai, AlternanceDUnePeriode) {
  const std::uint32_t annee = TPeriode::NumeroAnneeComplete(base);
  const std::uint32_t h = AlternanceDe("WinAlternanceH");
  const std::uint32_t p = PeriodeLiee("Bloc", PcalSemaines(3, 8), calendrier);
  struct Cas {
    const char* Nom;
    std::uint32_t Periode, Alternance;
    std::pair<std::uint32_t, std::uint32_t> Attendu;
  } cas[] = {
      {"whole year", annee, h, {8, annee}},
      {"missing alternation", p, 999, {11, 999}},
      {"missing period", 999, h, {3, 999}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TResultatParCode* r = nullptr;
    const bool ok = ModifierAlternancePeriode(base, c.Periode, c.Alternance, &r);
    EXPECT_EQ(Code(ok, r), c.Attendu);
  }
  // A period's new alternation takes its weeks and its courses of the calendar.
  const std::uint32_t a = CreerAlternance(base, "B", 6, FrequenceQuinzaine, {});
  ASSERT_NE(a, 0u);
  const std::uint32_t c = CoursDe(calendrier, PcalSemaines(3, 8), vide);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierAlternancePeriode(base, p, a, &r)) << TexteResultat(r);
  EXPECT_TRUE(Lie(a, p, calendrier));
  EXPECT_EQ(TAlternance::Semaines(base, a), PcalSemaines(3, 8));
  // The fortnight frequency is replaced: the alternation now runs in each week of the period, 3 to
  // 8.
  EXPECT_EQ(TAlternance::ChoixFrequence(base, a), FrequenceChaqueSemaine);
  EXPECT_EQ(AlternanceDePeriodeDansCalendrier(base, p, calendrier), a);
  EXPECT_EQ(Lire(c).Alternance, a);
}

// A period leaving a built-in fortnight alternation refreshes that alternation's courses through the
// facade: the automatic whole-year courses without alternation of its week kind get it, a refused
// one is left as it was, and the change itself is never refused for it.
TEST_F(PeriodesCalendrierEssai, QuitterUneAlternanceDeQuinzaineActualiseSesCours) {
  const std::uint32_t q1 = AlternanceDe("WinAlternanceQ1");
  ASSERT_NE(q1, 0u);
  const std::uint32_t p = PeriodeLiee("Bloc", PcalSemaines(3, 8), calendrier);
  // Builds a course that the refresh can pick: whole year, empty alternation, automatic flag set,
  // with the week kind as the one thing that varies.
  const auto coursAutomatique = [&](std::uint8_t semaine) {
    const std::uint32_t n = CoursDe(calendrier, TypeDomaineHebdomadaire::AnneeEntiere(), vide);
    TypeCours c = Lire(n);
    c.Periode = semaine;
    c.AlternanceAutomatique = 1;
    EXPECT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), n, &c));
    return n;
  };
  // Two courses of week A, one of which will be refused, and one of week B that should not be
  // touched.
  const std::uint32_t semaineA = coursAutomatique(PS_SemaineA), autreA = coursAutomatique(PS_SemaineA);
  const std::uint32_t semaineB = coursAutomatique(PS_SemaineB);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierAlternancePeriode(base, p, q1, &r)) << TexteResultat(r);
  EXPECT_EQ(AlternanceDePeriodeDansCalendrier(base, p, calendrier), q1);
  // Taking the fortnight alternation does not move the automatic courses; it is leaving it, below,
  // that does.
  EXPECT_EQ(Lire(semaineA).Alternance, vide);

  const std::uint32_t a = CreerAlternance(base, "B", 6, FrequenceQuinzaine, {});
  // Drops the calls of the first change so that the list examined below belongs to the second.
  facade.Appels.clear();
  facade.Refuses = {autreA};
  ASSERT_TRUE(ModifierAlternancePeriode(base, p, a, &r)) << TexteResultat(r);
  EXPECT_EQ(AlternanceDePeriodeDansCalendrier(base, p, calendrier), a);
  EXPECT_EQ(Lire(semaineA).Alternance, q1);
  EXPECT_EQ(Lire(autreA).Alternance, vide);
  EXPECT_EQ(Lire(semaineB).Alternance, vide);
  // Calls for the new alternation may be in the same list, so only those that give Q1 are kept.
  std::vector<std::uint32_t> rafraichis;
  for (const TFausseFacadeEdt::TAppel& appel : facade.Appels)
    if (appel.Alternance == q1) rafraichis.push_back(appel.Cours);
  // The refused course appears too: it was asked for and declined. The week B course was not even
  // asked for.
  EXPECT_EQ(rafraichis, (std::vector<std::uint32_t>{semaineA, autreA}));
}

// Adds a second calendar and a period tied to an alternation with the same weeks, 3 to 8. The
// tests can then compare an alternation used by one calendar with one shared by two.
class PeriodesDeuxCalendriersEssai : public PeriodesCalendrierEssai {
 protected:
  // The parent's SetUp must come first, since it provides the calendar and the empty alternation
  // used to tie the period.
  void SetUp() override {
    PeriodesCalendrierEssai::SetUp();
    second = CalendrierEssai(base, 2, "Semestres", MC_Semestriel);
    alt = CreerAlternance(base, "B", 6, FrequenceChaqueSemaine, PcalSemaines(3, 8));
    ASSERT_NE(alt, 0u);
    p = PeriodeLiee("Bloc", PcalSemaines(3, 8), calendrier);
    (void)Relier(alt, p, calendrier);
  }
  // Applies new weeks to the fixture's period and gives back just the success flag; the result is
  // released, so its message is not available to the caller.
  bool DomaineEtAlternances(const TypeDomaineHebdomadaire& semaines, std::uint8_t mode = 0) {
    TResultatParCode* r = nullptr;
    const bool ok = ModifierDomainePeriodeEtAlternances(base, p, semaines, mode, &r);
    Liberer(r);
    return ok;
  }
  std::uint32_t second = 0, alt = 0, p = 0;
};

TEST_F(PeriodesDeuxCalendriersEssai, DomaineDUnePeriodeEtSesAlternances) {
  // Weeks inside the old ones with the same ends at a run's edge: the relation is kept.
  EXPECT_TRUE(DomaineEtAlternances(PcalSemaines(3, 8)));
  EXPECT_TRUE(Lie(alt, p, calendrier));
  // New weeks outside: the alternation, tied to no other calendar, takes them.
  EXPECT_TRUE(DomaineEtAlternances(PcalSemaines(3, 10)));
  EXPECT_EQ(TPeriode::GetDomaine(base, p), PcalSemaines(3, 10));
  EXPECT_TRUE(Lie(alt, p, calendrier));
  // The alternation grew with its period, from 3 to 8 up to 3 to 10, which was possible because no
  // other calendar uses it.
  EXPECT_EQ(TAlternance::Semaines(base, alt), PcalSemaines(3, 10));
}

TEST_F(PeriodesDeuxCalendriersEssai, AlternanceDeLAutreCalendrierQuitteLaPeriode) {
  // Ties the same alternation to a period of the second calendar. Its weeks can no longer follow
  // the first period without changing the second calendar as well.
  const std::uint32_t q = PeriodeLiee("Autre", PcalSemaines(20, 30), second);
  (void)Relier(alt, q, second);
  // A course of the first calendar carrying the shared alternation, which will have to lose it
  // when the period leaves.
  const std::uint32_t c = CoursDe(calendrier, TAlternance::Semaines(base, alt), alt);
  // Checking only: nothing written, and the facade asked in that mode.
  const auto avant = InstantaneGenres(base);
  EXPECT_TRUE(DomaineEtAlternances(PcalSemaines(3, 10), 1));
  EXPECT_EQ(InstantaneGenres(base), avant);
  // Even a check goes through the facade, so a course that would refuse the change can be found
  // before anything is written.
  ASSERT_FALSE(facade.Appels.empty());
  EXPECT_EQ(facade.Appels.back().Mode, 1);
  // A failure of the course step undoes the period's weeks too.
  facade.Ecrire = [](std::uint32_t cours, std::uint32_t) {
    TResultatParCode::LeverSiErreur(Creer<TResultatParCode>(903, 4, cours));
  };
  // The earlier snapshot still serves here, since the check before it wrote nothing.
  EXPECT_FALSE(DomaineEtAlternances(PcalSemaines(3, 10)));
  EXPECT_EQ(InstantaneGenres(base), avant);
  // Otherwise the period leaves the alternation, whose courses of the calendar lose it.
  facade.Ecrire = [this](std::uint32_t cours, std::uint32_t a) {
    TypeCours article = Lire(cours);
    article.Alternance = a;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), cours, &article));
  };
  EXPECT_TRUE(DomaineEtAlternances(PcalSemaines(3, 10)));
  EXPECT_EQ(TPeriode::GetDomaine(base, p), PcalSemaines(3, 10));
  EXPECT_FALSE(Lie(alt, p, calendrier));
  EXPECT_TRUE(Lie(alt, q, second));
  // The course falls back to the empty alternation, while the tie in the second calendar stays as
  // it was.
  EXPECT_EQ(Lire(c).Alternance, vide);
}

TEST_F(PeriodesDeuxCalendriersEssai, RetirerEtRemplacerUnePeriode) {
  // A period of two calendars only leaves the one given.
  (void)Relier(vide, p, second);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(RetirerPeriodeDuCalendrier(base, p, second, 0, &r)) << TexteResultat(r);
  EXPECT_TRUE(TPeriode::Existe(base, p));
  EXPECT_TRUE(RelationsDeCalendrierEtPeriode(base, second, p).empty());
  // Its only calendar: the period goes with its relations.
  const std::uint32_t q = PeriodeLiee("Seule", PcalSemaines(20, 22), second);
  ASSERT_TRUE(RetirerPeriodeDuCalendrier(base, q, second, 0, &r)) << TexteResultat(r);
  EXPECT_FALSE(TPeriode::Existe(base, q));
  EXPECT_TRUE(RelationsDePeriode(base, q).empty());

  // Replacing: the old period's relations go to the new one, the old one leaves.
  TypeDomaineHebdomadaire semaines = PcalSemaines(3, 9);
  std::uint32_t nouvelle = 0;
  // Created without a calendar on purpose: its ties must come from the period it replaces.
  ASSERT_TRUE(CreerPeriode(base, "Bloc long", semaines, &r, 0, &nouvelle)) << TexteResultat(r);
  ASSERT_TRUE(RemplacerPeriodeDansCalendrier(base, p, calendrier, nouvelle, 0, &r)) << TexteResultat(r);
  // The old period had already left the second calendar above, so the replacement takes it out of
  // its last one and it is deleted.
  EXPECT_FALSE(TPeriode::Existe(base, p));
  EXPECT_TRUE(Lie(alt, nouvelle, calendrier));
  EXPECT_TRUE(Lie(vide, nouvelle, calendrier));

  // A step refused half-way (the whole-year period cannot leave its only calendar) leaves the
  // base as it was.
  const std::uint32_t annee = TPeriode::NumeroAnneeComplete(base);
  (void)Relier(vide, annee, second);
  // Weeks 1 to 51, one short of the full year, so this period is distinct from the whole-year one
  // it is meant to replace.
  const std::uint32_t remplacante = PeriodeLiee("Remplacante", PcalSemaines(1, 52) - PcalSemaines(52, 52), 0);
  const auto avant = InstantaneGenres(base);
  EXPECT_FALSE(RemplacerPeriodeDansCalendrier(base, annee, second, remplacante, 0, &r));
  EXPECT_NE(r, nullptr);
  Liberer(r);
  // The relations handed to the replacement before the refusal must have gone back to the
  // whole-year period.
  EXPECT_EQ(InstantaneGenres(base), avant);
}

}  // namespace
