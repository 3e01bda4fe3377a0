// Periods: the stored record, the whole-year period and its protection, the reads of
// TPeriode, the weeks of the periods a set meets, and the checks of the records.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "core/services/Verification.h"
#include "model/OutilsPeriodes.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/ListesPeriodes.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "platform/Dates.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// Follows a period from its stored bytes to the lists shown for a calendar, through reads, orders
// and the table's own verification. The base starts without the whole-year period, and the tests
// that need it call CreerPeriodesParDefaut themselves. Orders and some searches work on the
// table's current record, so a test places the table with AllerA before building an order. The
// computed school-year weeks are state of the base, set through Annee or CalculerSemainesAnnee,
// and both the verification and DomaineDansPeriodes depend on them.
TypeDomaineHebdomadaire PerSemaines(std::int32_t premiere, std::int32_t derniere) {
  return TypeDomaineHebdomadaire::Intervalle(premiere, derniere);
}

class PeriodesEssai : public BasePeriodesEssai {
 protected:
  // A school year of that many weeks from Monday 2 September 2024.
  void Annee(std::int32_t semaines) {
    // The end date is the last day included. Without the -1, 33 weeks would reach the first day of
    // a 34th and count as 34.
    const double premier = platform::EncoderDate(2024, 9, 2);
    CalculerSemainesAnnee(base, premier, premier + 7 * semaines - 1);
  }
  // Runs with correction switched on, so a call also repairs the table and a second call sees the
  // repaired state. Gives "" when there is nothing to report.
  std::string Verifier() {
    auto o = CreerPossede<TOptionsVerification>(
        OV_Globale, OptionVerification(OV_AvecMessage) | OptionVerification(OV_AvecCorrection), false);
    TErreur* e = TablePeriodes(base)->Verifier(o.get());
    // The message is copied before the error is released.
    const std::string texte = e != nullptr ? e->Message() : "";
    Liberer(e);
    return texte;
  }
  static std::string Texte(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::EnTexte(d, 52); }
};

TEST(PeriodesDeclaration, GenreEnregistre) {
  EXPECT_EQ(DefautDeclaration(GenrePeriode), "");
  EXPECT_EQ(GenreParNom("PERIODE"), &GenrePeriode);
}

// Checks the 76-byte stored form by offset: number at 0, label at 4, weeks at 30, abbreviation at
// 37, root label at 40, colour at 68, closed flag at 72. Each text is a length byte followed by
// its fixed room, so the 25-character label fills 4 to 29.
TEST_F(PeriodesEssai, EnregistrementStocke) {
  TypePeriode p = InitialiserPeriode();
  p.Ident = 0x01020304;
  EcrireTexteCourt(&p.Libelle, 25, "Trimestre 1");
  p.DomainePeriode = PerSemaines(1, 12);
  EcrireTexteCourt(&p.Abreviation, 2, "T1X");  // cut to 2
  EcrireTexteCourt(&p.LibelleRacine, 25, "T1");
  p.Couleur = 0x00AABBCC;
  p.EstCloturee = 1;
  std::array<std::uint8_t, 76> fil{};
  ASSERT_TRUE(ConvertirVersReseau(GenrePeriode, base, &p, fil.data()));
  std::uint32_t v = 0;
  std::memcpy(&v, fil.data(), 4);
  EXPECT_EQ(v, 0x01020304u);
  EXPECT_EQ(fil[4], 11);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&fil[5]), 11), "Trimestre 1");
  // The seven bytes of weeks are stored just as they are in memory.
  EXPECT_EQ(std::memcmp(&fil[30], &p.DomainePeriode, 7), 0);
  EXPECT_EQ(fil[37], 2);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&fil[38]), 2), "T1");
  EXPECT_EQ(fil[40], 2);
  std::memcpy(&v, &fil[68], 4);
  EXPECT_EQ(v, 0x00AABBCCu);
  EXPECT_EQ(fil[72], 1);
  TypePeriode relu;
  ASSERT_TRUE(ConvertirVersMemoire(GenrePeriode, base, fil.data(), &relu));
  EXPECT_EQ(LireTexteCourt(&relu.Libelle), "Trimestre 1");
  EXPECT_EQ(relu.DomainePeriode, p.DomainePeriode);
  EXPECT_EQ(relu.Couleur, p.Couleur);
  EXPECT_EQ(relu.Ident, p.Ident);
  // A stored name longer than its field is refused, never read past it.
  fil[4] = 200;
  // The length byte claims 200 characters where 25 fit. Reading refuses the whole record, whereas
  // writing a text that is too long cuts it, as with the abbreviation above.
  EXPECT_FALSE(ConvertirVersMemoire(GenrePeriode, base, fil.data(), &relu));
}

// Covers the whole-year period's creation, how it is recognised, and the refusal of orders on it.
TEST_F(PeriodesEssai, AnneeCompleteParDefautEtProtegee) {
  EXPECT_EQ(TPeriode::NumeroAnneeCompleteSansDeplacer(base), 0u);
  ASSERT_TRUE(CreerPeriodesParDefaut(base));
  ASSERT_TRUE(CreerPeriodesParDefaut(base));  // nothing more
  EXPECT_EQ(TPeriode::Nombre(base), 1u);
  const std::uint32_t annee = TPeriode::NumeroAnneeComplete(base);
  ASSERT_NE(annee, 0u);
  TypePeriode a;
  ASSERT_TRUE(TPeriode::LireArticle(base, annee, a));
  // The stored label begins with two spaces, which the displayed name below does not have.
  EXPECT_EQ(LireTexteCourt(&a.Libelle), "  Année Complète");
  EXPECT_EQ(LireTexteCourt(&a.LibelleRacine), "  Année Complète");
  EXPECT_EQ(LireTexteCourt(&a.Abreviation), "AC");
  EXPECT_EQ(a.Couleur, 0x0066CCu);
  EXPECT_TRUE(TPeriode::EstAnneeComplete(a));
  EXPECT_EQ(TPeriode::GetDomaine(base, annee), TypeDomaineHebdomadaire::AnneeEntiere());
  EXPECT_TRUE(TPeriode::EstPartagee(base, annee));
  EXPECT_EQ(TPeriode::GetNom(base, annee), "Année complète");  // shown under its translations
  EXPECT_EQ(TPeriode::Abreviation(base, annee), "AC");

  // The same name on other weeks is a plain period.
  const std::uint32_t autre = Periode("  Année Complète", PerSemaines(1, 10));
  // The label alone is not enough: with weeks 1 to 10 the period is not the whole year, and its
  // name is shown as stored, spaces included.
  EXPECT_FALSE(TPeriode::EstAnneeComplete(base, autre));
  EXPECT_EQ(TPeriode::GetNom(base, autre), "  Année Complète");

  // Renaming it or changing any of its fields: 8; deleting it: 38 unless forced.
  auto code = [&](TOrdreDBReseauModal* o) {
    TResultatParCode* r = nullptr;
    const bool ok = ExecuterOrdreGenre(o, &r);
    const std::uint32_t c = ok ? 0 : r->GetCodeSecondaire();
    if (!ok) {
      EXPECT_EQ(r->GetCode(), ModulePeriode);
    }
    Liberer(r);
    return c;
  };
  // The order is given no period number; it applies to the table's current record, hence the
  // repositioning before each one.
  ASSERT_TRUE(TablePeriodes(base)->AllerA(annee));
  TOrdreDBReseauModal* o = OrdrePeriode(base, "TOrdreModifierLibellePeriode", 0);
  o->SetChaine(0, "Autre");
  EXPECT_EQ(code(o), 8u);
  ASSERT_TRUE(TablePeriodes(base)->AllerA(annee));
  o = OrdrePeriode(base, "TOrdreModifierDomainePeriode", 0);
  // The weeks travel in the order as a 64-bit integer.
  o->SetInt64(0, TMethodesDomaine::VersInt64(PerSemaines(1, 20)));
  EXPECT_EQ(code(o), 8u);
  ASSERT_TRUE(TablePeriodes(base)->AllerA(annee));
  // Nor is it recoloured or closed.
  o = OrdrePeriode(base, "TOrdreModifierEstClotureePeriode", 0);
  o->SetCardinal(0, 1);
  EXPECT_EQ(code(o), 8u);
  EXPECT_FALSE(TPeriode::EstCloturee(base, annee));
  ASSERT_TRUE(TablePeriodes(base)->AllerA(annee));
  o = OrdrePeriode(base, "TOrdreModifierCouleurPeriode", 0);
  o->SetCardinal(0, 0x123456);
  EXPECT_EQ(code(o), 8u);
  ASSERT_TRUE(TablePeriodes(base)->AllerA(annee));
  // The order's boolean is left unset here, so this is the ordinary deletion, which is refused.
  EXPECT_EQ(code(OrdrePeriode(base, "TOrdreSupprimerPeriode", 0)), 38u);
  ASSERT_TRUE(TablePeriodes(base)->AllerA(annee));
  o = OrdrePeriode(base, "TOrdreSupprimerPeriode", 0);
  // Setting the boolean forces the deletion, and the protection gives way.
  o->SetBooleen(0, true);
  EXPECT_EQ(code(o), 0u);
  EXPECT_EQ(TPeriode::NumeroAnneeComplete(base), 0u);
}

TEST_F(PeriodesEssai, LecturesEtIdents) {
  const std::uint32_t t1 = Periode("T1", PerSemaines(1, 12));
  const std::uint32_t t2 = Periode("t2", PerSemaines(13, 20));
  // (weeks, name) is unique, names compared without case.
  TResultatParCode* r = nullptr;
  // Same weeks as T1 and a name that differs only by case, so it counts as a duplicate and is
  // refused with 37.
  EXPECT_FALSE(CreerPeriode(base, "t1", PerSemaines(1, 12), &r));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetCodeSecondaire(), 37u);
  Liberer(r);
  const std::uint32_t ident = TPeriode::Ident(base, t2);
  EXPECT_NE(ident, 0u);
  EXPECT_EQ(TPeriode::NumeroDIdent(base, ident), t2);
  EXPECT_EQ(TPeriode::NumeroDIdent(base, 999), 0u);
  EXPECT_EQ(TPeriode::Ident(base, 999), 0u);
  EXPECT_EQ(TPeriode::GetNom(base, 999), "");
  EXPECT_EQ(TPeriode::GetDomaine(base, 999), TypeDomaineHebdomadaire{});
  // Reads keep the table's position.
  ASSERT_TRUE(TablePeriodes(base)->AllerA(t1));
  // Reads another period while the table stands on T1; the position is checked after both reads.
  EXPECT_EQ(TPeriode::GetNom(base, t2), "t2");
  EXPECT_EQ(TPeriode::NumeroAnneeComplete(base), 0u);
  EXPECT_EQ(TypeQo::ArticleCourant(TablePeriodes(base)->Curseur()), t1);
  // Unlike the reads above, a successful search moves the table to the period found.
  EXPECT_TRUE(TPeriode::ChercherParDomaineEtLibelle(base, PerSemaines(13, 20), "T2"));
  EXPECT_EQ(TypeQo::ArticleCourant(TablePeriodes(base)->Curseur()), t2);
  // One week too many is enough to miss: the weeks must match exactly, not merely overlap.
  EXPECT_FALSE(TPeriode::ChercherParDomaineEtLibelle(base, PerSemaines(13, 21), "T2"));
  // Positions count from 1, which leaves 0 free to mean that the period is absent.
  EXPECT_EQ(TPeriode::PositionDansIndex(base, t2, 3), 2u);
  EXPECT_EQ(TPeriode::PositionDansIndex(base, 999, 3), 0u);
}

TEST_F(PeriodesEssai, DomaineDansPeriodes) {
  Annee(33);
  ASSERT_TRUE(CreerPeriodesParDefaut(base));
  const std::uint32_t annee = TPeriode::NumeroAnneeComplete(base);
  const std::uint32_t c = Calendrier(), seul = Calendrier();
  const std::uint32_t p1 = Periode("P1", PerSemaines(1, 12)), p2 = Periode("P2", PerSemaines(13, 33));
  Relier(annee, c);
  Relier(p1, c);
  Relier(p2, c);
  Relier(annee, seul);
  // The flag decides whether the whole-year period is listed; without it only P1 and P2 remain.
  EXPECT_EQ(TPeriode::PeriodesDuCalendrier(base, c, false), (std::vector<std::uint32_t>{p1, p2}));
  EXPECT_EQ(TPeriode::PeriodesDuCalendrier(base, c, true).size(), 3u);
  EXPECT_EQ(TPeriode::CalendriersDeLaPeriode(base, annee), (std::vector<std::uint32_t>{c, seul}));
  EXPECT_EQ(TPeriode::RangDansCalendrier(base, c, p2), 3u);  // by weeks: the whole year, P1, P2
  struct Cas {
    TypeDomaineHebdomadaire semaines;
    std::uint32_t calendrier;
    const char* attendu;
  };
  // The answer is the union of the periods met, not the weeks asked for: 1 to 10 meets P1 and
  // gives 1 to 12. Weeks 12 and 13 meet both periods, which together cover the 33-week school
  // year, and the answer becomes 1 to 52. Weeks 40 and 41 meet neither and give nothing, although
  // the whole year contains them. A calendar with just the whole year gives 1 to 52, and calendar
  // 0 searches without naming a calendar.
  for (const Cas& k : {Cas{PerSemaines(1, 10), c, "[1..12]"}, Cas{PerSemaines(1, 33), c, "[1..52]"},
                       Cas{PerSemaines(12, 13), c, "[1..52]"}, Cas{PerSemaines(40, 41), c, "[]"},
                       Cas{PerSemaines(5, 5), seul, "[1..52]"}, Cas{PerSemaines(14, 14), 0, "[13..33]"}})
    EXPECT_EQ(Texte(DomaineDansPeriodes(base, k.semaines, k.calendrier)), k.attendu)
        << Texte(k.semaines) << " " << k.calendrier;
  EXPECT_TRUE(TPeriode::ExisteContenantSemaine(base, 12, c));
  EXPECT_FALSE(TPeriode::ExisteContenantSemaine(base, 40, c));  // only the whole year holds it
}

// One period is valid, one passes the end of the 33-week year, and one has no calendar; the last
// two must be reported and deleted.
TEST_F(PeriodesEssai, VerificationDesPeriodes) {
  Annee(33);
  ASSERT_TRUE(CreerPeriodesParDefaut(base));
  const std::uint32_t c = Calendrier();
  const std::uint32_t bonne = Periode("Bonne", PerSemaines(1, 12));
  const std::uint32_t horsAnnee = Periode("Hors", PerSemaines(30, 40));
  const std::uint32_t sansCalendrier = Periode("Seule", PerSemaines(2, 3));
  Relier(bonne, c);
  Relier(horsAnnee, c);
  const std::string texte = Verifier();
  // Searched as fragments because one message text gathers both faults.
  EXPECT_NE(texte.find("Domaine hors année scolaire pour la Periode "), std::string::npos) << texte;
  EXPECT_NE(texte.find("Aucun calendrier n'existe pour le Periode "), std::string::npos) << texte;
  EXPECT_TRUE(TPeriode::Existe(base, bonne));
  EXPECT_FALSE(TPeriode::Existe(base, horsAnnee));
  EXPECT_FALSE(TPeriode::Existe(base, sansCalendrier));
  // The whole-year period has no calendar here and runs past week 33, yet it survives: neither
  // rule applies to it.
  EXPECT_NE(TPeriode::NumeroAnneeComplete(base), 0u);
  // The first pass has removed the faulty records, so nothing is left to report.
  EXPECT_EQ(Verifier(), "");
  // Before any computation, and for a long year, the school year is weeks 1 to 52.
  ReinitialiserSemainesAnnee(base);
  EXPECT_EQ(SemainesAnnee(base), TypeDomaineHebdomadaire::AnneeEntiere());
  Annee(60);
  EXPECT_EQ(SemainesAnnee(base), TypeDomaineHebdomadaire::AnneeEntiere());
  // Weeks 1 to W of the year's dates, W counted in seven-day steps from the first date.
  struct {
    // Difference in days between the first and last dates. Whole sevens plus one give the last
    // week: 6 days stay in week 1, 7 reach week 2, 356 give 51 and 357 give 52. An end before the
    // start, or one absurdly far away, falls back to 52.
    double jours;
    std::int32_t derniere;
  } const annees[] = {{0, 1}, {6, 1}, {7, 2}, {356, 51}, {357, 52}, {-3, 52}, {1e300, 52}};
  for (const auto& a : annees) {
    CalculerSemainesAnnee(base, 45537, 45537 + a.jours);
    EXPECT_EQ(SemainesAnnee(base), TypeDomaineHebdomadaire::Intervalle(1, a.derniere)) << a.jours;
  }
}

}  // namespace

namespace {

TEST_F(PeriodesEssai, ListesTemporairesDUnCalendrier) {
  ASSERT_TRUE(CreerPeriodesParDefaut(base));
  const std::uint32_t c = Calendrier(), vide = Calendrier();
  // Two separate runs, 1 to 5 and 8 to 12, so one period can produce two entries.
  TypeDomaineHebdomadaire t1 = PerSemaines(1, 5) | PerSemaines(8, 12);
  const std::uint32_t p1 = Periode("T1", t1, c);
  const std::uint32_t p2 = Periode("T2", PerSemaines(13, 20), c);
  Relier(TPeriode::NumeroAnneeComplete(base), c);
  Relier(TPeriode::NumeroAnneeComplete(base), vide);
  struct Cas {
    std::int32_t mode;
    std::vector<std::string> noms;
  };
  // Modes 0 to 3 make one entry for each run of weeks: mode 1 leaves the names blank, and mode 3
  // numbers the runs of a period that has several, so T2 gets no number. Mode 4 makes one entry
  // for each period. The whole-year period is tied to the calendar but is not listed.
  for (const Cas& k : {Cas{0, {"T1", "T1", "T2"}}, Cas{1, {"", "", ""}}, Cas{2, {"T1", "T1", "T2"}},
                       Cas{3, {"T1 (1)", "T1 (2)", "T2"}}, Cas{4, {"T1", "T2"}}}) {
    ConstruireListePeriodesCalendrier(base, 1, c, k.mode);
    const auto l = ListePeriodesTemporaire(base, 1);
    std::vector<std::string> noms;
    for (const auto& e : l) noms.push_back(e.Libelle);
    EXPECT_EQ(noms, k.noms) << "mode " << k.mode;
  }
  ConstruireListePeriodesCalendrier(base, 1, c, 0, PerSemaines(2, 2));
  auto l = ListePeriodesTemporaire(base, 1);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].Periode, p1);
  EXPECT_EQ(l[0].NombreSemaines, 4u);  // weeks 1 to 5 less holiday week 2
  // The key is 100 times the first week plus the number of weeks counted: week 1 with 4 weeks
  // gives 104, and week 13 with 8 gives 1308.
  EXPECT_EQ(l[0].Cle, 104u);
  EXPECT_EQ(l[2].Periode, p2);
  EXPECT_EQ(l[2].Cle, 1308u);
  // The second list is its own; a calendar with only the whole year leaves no list.
  EXPECT_EQ(NombreEntreesListePeriodes(base, 2), 0u);
  ConstruireListePeriodesCalendrier(base, 1, vide, 3);
  // The list filled earlier is emptied, not left with its old entries.
  EXPECT_EQ(NombreEntreesListePeriodes(base, 1), 0u);
  ConstruireListePeriodesCalendrier(base, 3, c, 3);  // only lists 1 and 2
  EXPECT_EQ(NombreEntreesListePeriodes(base, 3), 0u);
  EXPECT_EQ(TexteAlternanceEntree("Q1", 18, 36), "Q1  ( 18/36 )");
  // A count of zero has no meaningful fraction, so a question mark replaces the whole text.
  EXPECT_EQ(TexteAlternanceEntree("Q1", 0, 36), "?");
}

TEST_F(PeriodesEssai, DatesEtAlternancesDUnePeriode) {
  const double lundi = platform::EncoderDate(2024, 9, 2);
  // Week 3 begins 14 days after the first Monday, on 16 September; week 5 ends 34 days after it,
  // on 6 October.
  EXPECT_EQ(TexteDateDebutPeriode(PerSemaines(3, 5), lundi, 0), "16 septembre 24");
  EXPECT_EQ(TexteDateFinPeriode(PerSemaines(3, 5), lundi, 0), "6 octobre 24");
  EXPECT_EQ(TexteDateDebutPeriode({}, lundi, 0), "");

  const std::uint32_t c = Calendrier();
  const std::uint32_t p = Periode("P", PerSemaines(1, 10), c);
  const std::uint32_t q = Periode("Q", PerSemaines(11, 20), c);
  // The fixture's alternation ties both periods of c: it belongs to neither alone.
  EXPECT_EQ(AlternancesPropresALaPeriode(base, p, c), std::vector<std::uint32_t>{references.AlternanceVide()});
  const std::uint32_t propre = AjouterNombre(GenreAlternanceEssai, 7);
  TypeRelationAlternancePeriodeCalendrier rel;
  rel.NumeroAlternance = propre;
  rel.NumeroPeriode = q;
  rel.NumeroCalendrier = c;
  // The relation is added straight to the table, tying the new alternation to Q alone, which makes
  // it Q's own.
  Ajouter(GenreRelationAlternancePeriodeCalendrier, &rel);
  EXPECT_EQ(AlternancesPropresALaPeriode(base, q, c), std::vector<std::uint32_t>{propre});
  EXPECT_EQ(AlternanceDePeriode(base, q, c), propre);
  // The calendar after c has no relations, so the list is empty, and the single lookup below
  // returns its "not found" value instead of an alternation number.
  EXPECT_TRUE(AlternancesPropresALaPeriode(base, q, c + 1).empty());
  EXPECT_EQ(AlternanceDePeriode(base, q, c + 1), AucuneAlternanceTrouvee);
}

}  // namespace
