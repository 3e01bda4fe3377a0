// The needs against means: needs from the forecast structures by MEF and by forecast class,
// the teachers' means by status, the restitution and the overtime hours, the texts of the
// columns and the allotment gaps, on product bases built through the orders.
#include <gtest/gtest.h>

#include "forecast/windows/models/EssaiBesoinsMoyens.h"

namespace brevanor::test {

// Exercises the table that sets each discipline's needs in hours against what its teachers bring.
// Each test builds structures and teachers with the fixture's helpers, runs Calculer with false
// for the structures by MEF or true for those by forecast class, then compares rows, cell texts
// and totals. Durations are written as multiples of Heure so that the sums can be followed by
// hand. The last two tests turn to the allotment gaps and to the orders that change a discipline's
// durations.
TEST_F(EssaiBesoinsMoyens, WithNothingThereIsNoRowAndTheTotalsAreZero) {
  TTableTRMD t;
  t.Calculer(Base, false);
  EXPECT_EQ(t.Nombre(), 0u);
  EXPECT_EQ(t.Totaux().B, 0.0);
  EXPECT_EQ(t.Totaux().T, 0.0);
  EXPECT_EQ(t.Totaux().PostesProvisoires, 0u);
  EXPECT_EQ(t.TexteTotal(Base, ColTRMDB), TexteDureeTRMD(Base, TDuree()));
  EXPECT_FALSE(t.TexteTotal(Base, ColTRMDB).empty());
  for (std::uint8_t c = ColTRMDPonderes; c <= ColTRMDTMoinsB; ++c)
    if (c != ColTRMDB) EXPECT_EQ(t.TexteTotal(Base, c), "") << int(c);
}

// MATHS brings 4h per entry: two classes make 8h for MATH, one class and one group make 8h for
// PHYS. SVT adds one class of 2h to PHYS, weighted 3/2, so 3h. PHYS therefore reaches 8 + 3 = 11h
// and the whole table 8 + 11 = 19h.
TEST_F(EssaiBesoinsMoyens, ByMEFEachClassOrGroupBringsOneDurationToItsDiscipline) {
  const std::uint32_t math = Discipline("MATH"), phys = Discipline("PHYS");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPonderation(Base, 3, 2, false, &r)) << Texte(r);
  // The weighting just created is the table's current record; its number is kept here for the SVT
  // structure.
  const std::uint32_t demi = TypeQo::ArticleCourant(TPonderation::Table(Base)->Curseur());
  StructureMEF("MATHS", 4 * Heure, {math, math, phys}, {phys});
  StructureMEF("SVT", 2 * Heure, {phys}, {}, demi);
  TTableTRMD t;
  t.Calculer(Base, false);
  ASSERT_EQ(t.Nombre(), 2u);
  EXPECT_EQ(Total(t, math, &TLigneTRMD::BesoinsPonderes), TDuree(8 * Heure));
  EXPECT_EQ(Total(t, phys, &TLigneTRMD::BesoinsPonderes), TDuree(11 * Heure));
  EXPECT_EQ(Total(t, phys, &TLigneTRMD::B), TDuree(11 * Heure));
  EXPECT_EQ(t.Totaux().B, TDuree(19 * Heure));
  // Rows in the name order of the disciplines.
  EXPECT_EQ(t.Lignes()[0].Discipline, math);
  EXPECT_EQ(t.TexteDiscipline(Base, 0, 3), "MATH");
}

// The durations given to each teacher are the service, the discharge and the AHE, in that order.
// The teacher without a name and the one counted for two bring nothing to any figure; the others
// are added under their status, and a discharge above the service counts as negative hours.
TEST_F(EssaiBesoinsMoyens, TeachersBringTheirContributionByStatusOnlyOnce) {
  // The two durations are the discipline's HSA, 2h, and its restitution, 3h.
  const std::uint32_t math = Discipline("MATH", 2 * Heure, 3 * Heure);
  const std::uint32_t lett = Discipline("LETT");
  StructureMEF("MATHS", 10 * Heure, {math}, {});
  Professeur({"DEF", math, Definitif(), 18 * Heure, 0, 1 * Heure});
  Professeur({"DECH", math, Definitif(), 2 * Heure, 5 * Heure});  // lowers D
  Professeur({"PROV", math, Provisoire(), 9 * Heure, 0, 2 * Heure});
  Professeur({"", math, Definitif(), 18 * Heure});                          // no name
  Professeur({"DOUBLE", math, Definitif(), 18 * Heure, 0, 0, 2});           // two at once
  Professeur({"SANS", math, StatutInconnu, 6 * Heure});                             // unknown status
  Professeur({"LET", lett, Definitif(), 15 * Heure, 0, 4 * Heure});         // no needs
  TTableTRMD t;
  t.Calculer(Base, false);
  ASSERT_EQ(t.Nombre(), 2u);
  const TLigneTRMD& m = *t.LigneDeDiscipline(math);
  // DEF brings 18h and DECH 2 - 5 = -3h, hence 15h from two teachers.
  EXPECT_EQ(m.D, TDuree(15 * Heure));
  EXPECT_EQ(m.Definitifs.size(), 2u);
  // The teacher of an unknown status is counted once, as provisional.
  EXPECT_EQ(m.P, TDuree(15 * Heure));
  EXPECT_EQ(m.Provisoires.size(), 2u);
  // 1h from DEF and 2h from PROV: the AHE is gathered across both statuses.
  EXPECT_EQ(m.AHE, TDuree(3 * Heure));
  // The restitution lowers T, not B, and follows P after " - ".
  EXPECT_EQ(m.B, TDuree(13 * Heure));
  // Rows are sorted by discipline, so the test looks up MATH's index instead of assuming it; with
  // exactly two rows, 1 - im is then LETT.
  const std::size_t im = t.Lignes()[0].Discipline == math ? 0 : 1;
  // D 15 + P 15 + HSA 2 - restitution 3 = 29h. The AHE is not part of T: it goes to B, which is
  // 10h of structures + 3h of AHE = 13h.
  EXPECT_EQ(t.T(Base, im), TDuree(29 * Heure));
  EXPECT_EQ(t.TexteCellule(Base, im, ColTRMDP),
            TexteDureeTRMD(Base, TDuree(15 * Heure)) + " - " + TexteDureeTRMD(Base, TDuree(3 * Heure)));
  EXPECT_EQ(t.TexteCellule(Base, im, ColTRMDPostesDefinitifs), "2");
  EXPECT_EQ(t.TexteCellule(Base, im, ColTRMDHSA), TexteDureeTRMD(Base, TDuree(2 * Heure)));
  // A discipline with teachers and no needs: B is their AHE.
  EXPECT_EQ(Total(t, lett, &TLigneTRMD::B), TDuree(4 * Heure));
  EXPECT_EQ(t.TexteCellule(Base, 1 - im, ColTRMDPonderes), "");
  const TTotauxTRMD& s = t.Totaux();
  // MATH's 15h and LETT's 15h.
  EXPECT_EQ(s.D, TDuree(30 * Heure));
  EXPECT_EQ(s.P, TDuree(15 * Heure));
  // The total of P is kept both raw, 15h, and less the restitution, 12h; the total's text shows
  // the second as a single duration, where the row's cell spells out both parts.
  EXPECT_EQ(s.PMoinsRestitution, TDuree(12 * Heure));
  EXPECT_EQ(s.PostesProvisoires, 2u);
  EXPECT_EQ(s.HSA, TDuree(2 * Heure));
  EXPECT_EQ(s.T, TDuree((30 + 15 + 2 - 3) * Heure));
  // 13h for MATH and 4h for LETT, whose needs are its teacher's AHE alone.
  EXPECT_EQ(s.B, TDuree(17 * Heure));
  EXPECT_EQ(t.TexteTotal(Base, ColTRMDP), TexteDureeTRMD(Base, TDuree(12 * Heure)));
}

TEST_F(EssaiBesoinsMoyens, TheEmptyDisciplineComesFirstAndTheLabelFollowsAboveWidthClassThree) {
  const std::uint32_t math = Discipline("MATH");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierLibelleDiscipline(Base, math, "Mathematiques", &r)) << Texte(r);
  // The same subject gives one class to MATH and one to the empty discipline, so both get a row.
  StructureMEF("MATHS", 2 * Heure, {math, TDiscipline::NumeroVide(Base)}, {});
  Professeur({"SANS", TDiscipline::NumeroVide(Base), Definitif(), 18 * Heure});  // the empty discipline
  TTableTRMD t;
  t.Calculer(Base, false);
  ASSERT_EQ(t.Nombre(), 2u);
  EXPECT_EQ(t.TexteDiscipline(Base, 0, 7), TraduireOuCle("FicAffPrevisionTRMDSansDiscipline"));
  // The teacher attached to the empty discipline is counted on its row like any other.
  EXPECT_EQ(t.Lignes()[0].Definitifs.size(), 1u);
  // From width class 4 the label follows the code after two spaces; at 3 the code stands alone.
  EXPECT_EQ(t.TexteDiscipline(Base, 1, 4), "MATH  Mathematiques");
  EXPECT_EQ(t.TexteDiscipline(Base, 1, 3), "MATH");
}

TEST_F(EssaiBesoinsMoyens, ByForecastClassOnlyStructuresWithAChildlessServiceAndANumberCount) {
  const std::uint32_t math = Discipline("MATH"), phys = Discipline("PHYS");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerClassePrev(Base, "6A", &r)) << Texte(r);
  const std::uint32_t classe = NumeroCourantTable(TableDuGenre(Base, "CLASSEPREV"));
  // Creates a service of the forecast class with a split duration of half the full one, and
  // returns its number. Passing 0 as pere marks it as a parent; both calls do so and neither
  // service is given a child.
  auto service = [&](std::uint32_t pere, const std::string& matiere, double heures) {
    TypeServiceClassePrev s;
    TServicesClassePrev::Initialiser(Base, s);
    s.ClassePrev = classe;
    s.Matiere = Matiere(matiere);
    s.Ponderation = Neutre;
    s.DureeClasse = heures * Heure;
    s.DureeDedoublee = heures / 2 * Heure;
    s.EstPere = pere == 0 ? 1 : 0;
    EXPECT_TRUE(CreerServiceClassePrevSurModele(Base, s, &r)) << Texte(r);
    return NumeroCourantTable(TServicesClassePrev::Table(Base));
  };
  // Creates a structure of the given discipline and links it to the service, from which its hours
  // come. Genre 0 takes the full class duration and genre 1 the split one.
  auto structure = [&](std::uint32_t discipline, std::uint8_t genre, std::uint32_t nombre, std::uint32_t sv) {
    EXPECT_TRUE(CreerStructureClassePrev(Base, discipline, genre, nombre, &r, 0)) << Texte(r);
    const std::uint32_t s = NumeroCourantTable(TableStructuresClassePrev(Base));
    EXPECT_TRUE(CreerLien(GenreRelationStructureServiceClassePrev, Base, s, sv, 0, &r, 0)) << Texte(r);
    return s;
  };
  const std::uint32_t maths = service(0, "MATHS", 4);
  structure(math, 0, 2, maths);           // 2 x 4h
  structure(math, 1, 1, maths);           // 1 x 2h split
  structure(phys, 0, 0, service(0, "PC", 3));  // no structure: nothing
  TTableTRMD t;
  t.Calculer(Base, true);
  ASSERT_EQ(t.Nombre(), 1u) << "a structure numbered 0 makes no row";
  // 2 x 4h + 1 x 2h = 10h.
  EXPECT_EQ(Total(t, math, &TLigneTRMD::BesoinsPonderes), TDuree(10 * Heure));
  // The same base by MEF has no forecast structure.
  t.Calculer(Base, false);
  EXPECT_EQ(t.Nombre(), 0u);
}

// The needs are 20h and the discipline's HSA 5h throughout; only the allotment changes from case
// to case. With 10h and 2h, for instance, the gaps are 10 - 20 = -10h and 2 - 5 = -3h, both red,
// while the post hours, 10 - 2 = 8h, are not.
TEST_F(EssaiBesoinsMoyens, AllotmentGapsAndTheirRedConditions) {
  const std::uint32_t math = Discipline("MATH", 5 * Heure);
  StructureMEF("MATHS", 20 * Heure, {math}, {});
  TTableTRMD t;
  t.Calculer(Base, false);
  struct Cas {
    double DGH, HS;
    bool RougeTotal, RougeHS, RougePoste;
  };
  for (const Cas c : {Cas{30, 6, false, false, false}, Cas{10, 2, true, true, false}, Cas{4, 8, true, false, true}}) {
    // Names the case by its total allotment in failure messages, since the three cases share the
    // same checks.
    SCOPED_TRACE(c.DGH);
    auto& infos = Base->Infos();
    ASSERT_TRUE(ReglageReussi(SetDureeTotalDGH(Contexte, infos, c.DGH * Heure)));
    ASSERT_TRUE(ReglageReussi(SetDureeTotalHSA(Contexte, infos, c.HS * Heure)));
    const TDotationTRMD d = t.Dotation(Base);
    EXPECT_EQ(d.EcartTotal.Valeur, TDuree((c.DGH - 20) * Heure));
    EXPECT_EQ(d.EcartTotal.Rouge, c.RougeTotal);
    EXPECT_EQ(d.EcartHS.Valeur, TDuree((c.HS - 5) * Heure));
    EXPECT_EQ(d.EcartHS.Rouge, c.RougeHS);
    // Red only in the last case, where more overtime than total hours gives 4 - 8 = -4h.
    EXPECT_EQ(d.HeuresPoste.Valeur, TDuree((c.DGH - c.HS) * Heure));
    EXPECT_EQ(d.HeuresPoste.Rouge, c.RougePoste);
    // Does not move with the allotment: 20h of needs less 5h of HSA leave 15h in each case.
    EXPECT_EQ(d.EcartHPoste.Valeur, TDuree(15 * Heure));
    EXPECT_FALSE(d.EcartHPoste.Rouge);
  }
}

TEST_F(EssaiBesoinsMoyens, TheDisciplineDurationProceduresRefuseAMissingDiscipline) {
  const std::uint32_t math = Discipline("MATH");
  const std::uint32_t phys = Discipline("PHYS");
  TResultatParCode* r = nullptr;
  // The restitution keeps the table on its current discipline.
  ASSERT_TRUE(TDiscipline::Table(Base)->AllerA(phys));
  // Takes the discipline by number, whereas the HSA order below acts on the current one. If this
  // call moved the cursor to MATH, the 2h would land on the wrong discipline.
  ASSERT_TRUE(ModifierRestitutionMoyensDiscipline(Base, math, TDuree(Heure), &r)) << Texte(r);
  EXPECT_EQ(TypeQo::ArticleCourant(TDiscipline::Table(Base)->Curseur()), phys);
  EXPECT_EQ(TDiscipline::GetRestitutionMoyens(Base, math), TDuree(Heure));
  ASSERT_TRUE(ModifierHSADisciplineCourante(Base, TDuree(2 * Heure), &r)) << Texte(r);
  TypeDiscipline d;
  ASSERT_TRUE(TDiscipline::LireArticle(Base, phys, d));
  EXPECT_EQ(TDuree(d.HSADiscipline), TDuree(2 * Heure));
  EXPECT_FALSE(ModifierRestitutionMoyensDiscipline(Base, 987654, TDuree(Heure), &r));
  ASSERT_NE(r, nullptr);
  // The refusal is described in r: the module as code and the missing number as the record
  // concerned. It has to be read before the release below.
  EXPECT_EQ(r->GetCode(), ModuleDiscipline);
  EXPECT_EQ(r->GetCodeSecondaire(), 3u);
  EXPECT_EQ(r->GetNumero(), 987654u);
  Liberer(r);
}

}  // namespace brevanor::test
