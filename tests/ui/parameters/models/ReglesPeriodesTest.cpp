// The period list rules on a school built through the product's orders: the sort keys, the
// rename of a shared period and the join of two periods given one name, the free default
// number, the colour of a new period, the closing of a shared period, and the cells and edits
// of a closed period.
#include <gtest/gtest.h>

#include "model/reference/year/Alternances.h"
#include "model/reference/year/DomainesAnnee.h"
#include "ui/parameters/models/EcolePeriodesEssai.h"

namespace brevanor {
namespace {

using essai::EcolePeriodesEssai;
using TVue = essai::TPeriodeVue;

// Checks the period list of a calendar against the records it stands for. A test builds the school
// with Construire, makes calendars by rank, cuts them into periods, then drives the list object
// regles with row positions and a callback playing the part of the dialog. Results are read back
// from both the displayed rows and the base, because one period record may belong to several
// calendars and an edit in one list can reach another. Row order depends on the last build or sort
// of the list, so tests rebuild it where they need fresh rows.
class ReglesPeriodes : public EcolePeriodesEssai {
 protected:
  // A personalised calendar of rank 1 cut at weeks 10 and 20: ZOK 1, ZOK 2, ZOK 3.
  std::uint32_t TroisPeriodes() {
    const std::uint32_t c = Calendrier(1, MC_Personnalise, "Perso1");
    // EXPECT and not ASSERT: the helper returns a value, and a fatal assertion needs a void
    // function. The first cut leaves weeks 1 to 9 and 10 to 40, the second splits the latter into
    // 10 to 19 and 20 to 40.
    EXPECT_TRUE(bornes.DomaineDesPeriodesSurCreationPeriode(1, 10, 40).has_value());
    EXPECT_TRUE(bornes.DomaineDesPeriodesSurCreationPeriode(1, 20, 40).has_value());
    return c;
  }
  std::vector<std::string> NomsAffiches(std::int32_t rang) {
    // Keeps the order of the displayed rows, so it shows the effect of the last sort.
    std::vector<std::string> noms;
    for (const TLignePeriode* l : regles.LignesAffichees(rang)) noms.push_back(l->Libelle);
    return noms;
  }
  static TEditeurTextePeriode Taper(const std::string& texte) {
    // The text is captured by copy because the editor outlives the argument it was made from.
    // Returning true confirms the entry; the second argument is ignored.
    return [texte](std::string& t, std::size_t) {
      t = texte;
      return true;
    };
  }
  // A period of default root and weeks in calendar C.
  void PeriodeParDefaut(std::uint32_t c, const std::string& nom, std::int32_t semaine) {
    TypePeriode m = InitialiserPeriode();
    EcrireTexteCourt(&m.Libelle, LargeurLibellePeriode, nom);
    // The root is written apart from the name, so that even "ZOK 3a" carries the default root and
    // only its name sets it apart.
    EcrireTexteCourt(&m.LibelleRacine, LargeurLibellePeriode, RacinePeriodeParDefaut);
    m.DomainePeriode = Semaines(semaine, semaine);
    std::uint32_t cree = 0;
    // A failure here leaves this helper only; the calling test goes on.
    ASSERT_TRUE(CreerPeriodeSurModele(base, m, c, cree, nullptr)) << nom;
  }
};

TEST_F(ReglesPeriodes, SortKeysOrderTheRows) {
  Construire();
  // A fatal failure inside Construire returns from that function alone, so the test has to stop
  // itself before using a half-built base.
  ASSERT_FALSE(HasFatalFailure());
  const std::uint32_t c = TroisPeriodes();
  // ZOK 1 gets an alternation of its own, the others have none.
  const std::uint32_t a = CreerAlternance(base, "A1", 9, FrequenceChaqueSemaine, Semaines(1, 9));
  ASSERT_NE(a, 0u);
  std::uint32_t choisie = 0;
  // The callback stands for the choice dialog: it is offered every alternation of the base and
  // hands back the chosen one. The proposals held in the context must be gone once the call
  // returns.
  regles.ChoisirAlternancePeriode(1, Positions(1, Periode(c, "ZOK 1")),
                                  [&](const std::vector<std::uint32_t>& proposees, std::uint32_t& sortie) {
                                    EXPECT_EQ(proposees.size(), TAlternance::Nombre(base));
                                    sortie = choisie = a;
                                    return true;
                                  });
  EXPECT_EQ(choisie, a);
  EXPECT_TRUE(ContexteParametres(contexte).Periodes.AlternancesProposees.empty());
  regles.ConstruireListePeriodesCalendrier(1);
  EXPECT_EQ(NomsAffiches(1), (std::vector<std::string>{"ZOK 1", "ZOK 2", "ZOK 3"}));  // first week
  // Sort keys share the column numbers of the cells: 7 is the alternation. Rows without one come
  // first and keep their order, so ZOK 1 drops to the end.
  regles.TrierListePeriodes(1, 7);
  EXPECT_EQ(NomsAffiches(1), (std::vector<std::string>{"ZOK 2", "ZOK 3", "ZOK 1"}));
  const std::vector<const TLignePeriode*> lignes = regles.LignesAffichees(1);
  // Nine weeks were given to A1, hence 9 over the number of weeks in the year.
  EXPECT_EQ(TexteAlternancePeriode(base, *lignes[2]),
            "A1  ( 9/" + std::to_string(TAlternance::NombreSemainesAnnee(base)) + " )");
  // Worked weeks: the shortest first; then the abbreviations in their order.
  regles.TrierListePeriodes(1, 6);
  // The periods span 9, 10 and 21 weeks, which is already the calendar order.
  EXPECT_EQ(NomsAffiches(1), (std::vector<std::string>{"ZOK 1", "ZOK 2", "ZOK 3"}));
  // "zz" sorts after the other two abbreviations, so key 3 must move ZOK 1 to the end. The next
  // sort, on key 5, must then bring it back to the front.
  ASSERT_TRUE(regles.EditerAbreviationPeriode(1, Positions(1, Periode(c, "ZOK 1")), Taper("zz")));
  regles.ConstruireListePeriodesCalendrier(1);
  regles.TrierListePeriodes(1, 3);
  EXPECT_EQ(NomsAffiches(1), (std::vector<std::string>{"ZOK 2", "ZOK 3", "ZOK 1"}));
  regles.TrierListePeriodes(1, 5);
  EXPECT_EQ(NomsAffiches(1), (std::vector<std::string>{"ZOK 1", "ZOK 2", "ZOK 3"}));
}

TEST_F(ReglesPeriodes, RenamingASharedPeriodLeavesTheOtherCalendarACopyUnderTheOldName) {
  Construire();
  ASSERT_FALSE(HasFatalFailure());
  const std::uint32_t c1 = TroisPeriodes();
  const std::uint32_t c2 = Calendrier(2, MC_Personnalise, "Perso2");
  const std::uint32_t p = Periode(c1, "ZOK 2");
  // A relation with the empty alternation is enough to put the same record p into the second
  // calendar; no second period is made.
  ASSERT_TRUE(CreerRelationAlternancePeriodeCalendrier(base, TAlternance::NumeroVide(base), p, c2));
  TypePeriode avant;
  ASSERT_TRUE(TPeriode::LireArticle(base, p, avant));

  // The blanks around the typed name are expected to be dropped. The edited calendar keeps record
  // p under the new name, and the other one receives a new record.
  EXPECT_TRUE(regles.EditerNomPeriode(1, Positions(1, p), Taper("  Stage ")));
  EXPECT_EQ(TPeriode::GetNom(base, p), "Stage");
  TypePeriode apres;
  ASSERT_TRUE(TPeriode::LireArticle(base, p, apres));
  EXPECT_EQ(LireTexteCourt(&apres.LibelleRacine), "Stage");  // a personalised calendar
  EXPECT_EQ(TPeriode::CalendriersDeLaPeriode(base, p), std::vector<std::uint32_t>{c1});
  const std::uint32_t copie = Periode(c2, "ZOK 2");
  ASSERT_NE(copie, 0u);
  ASSERT_NE(copie, p);
  TypePeriode c;
  ASSERT_TRUE(TPeriode::LireArticle(base, copie, c));
  EXPECT_EQ(c.DomainePeriode, avant.DomainePeriode);
  EXPECT_EQ(c.Couleur, avant.Couleur);
  EXPECT_EQ(TPeriode::CalendriersDeLaPeriode(base, copie), std::vector<std::uint32_t>{c2});
}

// The copy for the other calendar cannot be made (a period of its name and weeks exists): the
// refusal is shown and the rename is undone whole, the shared period still shared.
TEST_F(ReglesPeriodes, ARefusedStepOfARenameLeavesTheBaseAsItWas) {
  Construire();
  ASSERT_FALSE(HasFatalFailure());
  const std::uint32_t c1 = TroisPeriodes();
  const std::uint32_t c2 = Calendrier(2, MC_Personnalise, "Perso2");
  const std::uint32_t p = Periode(c1, "ZOK 2");
  ASSERT_TRUE(CreerRelationAlternancePeriodeCalendrier(base, TAlternance::NumeroVide(base), p, c2));
  ASSERT_TRUE(CreerPeriode(base, "ZOK 21", TPeriode::GetDomaine(base, p), nullptr, 0, nullptr, c2));
  // Counted after the obstacle is created, so the same count at the end proves that no copy was
  // left behind.
  const std::uint32_t periodes = TPeriode::Nombre(base);
  // Drops whatever the set-up produced, so that the single message counted below is the refusal.
  Messages.clear();
  EXPECT_FALSE(regles.EditerNomPeriode(1, Positions(1, p), Taper("Stage")));
  EXPECT_EQ(Messages.size(), 1u);
  EXPECT_EQ(TPeriode::GetNom(base, p), "ZOK 2");
  EXPECT_EQ(TPeriode::CalendriersDeLaPeriode(base, p), (std::vector<std::uint32_t>{c1, c2}));
  EXPECT_NE(ChercherRelationAlternancePeriodeCalendrier(base, TAlternance::NumeroVide(base), p, c2), 0u);
  EXPECT_EQ(TPeriode::Nombre(base), periodes);
}

TEST_F(ReglesPeriodes, RenamingToTheNameOfAPeriodOfTheOtherCalendarSharesIt) {
  Construire();
  ASSERT_FALSE(HasFatalFailure());
  const std::uint32_t c1 = TroisPeriodes();
  const std::uint32_t c2 = Calendrier(2, MC_Personnalise, "Perso2");
  std::uint32_t bloc = 0;
  // Same weeks as ZOK 2, 10 to 19, so the two periods differ by name and calendar and can be
  // joined.
  ASSERT_TRUE(CreerPeriode(base, "Bloc", Semaines(10, 19), nullptr, 0, &bloc, c2));
  const std::uint32_t p = Periode(c1, "ZOK 2");
  // Neither is a default period: this calendar now uses the other's period.
  EXPECT_FALSE(regles.EditerNomPeriode(1, Positions(1, p), Taper("Bloc")));
  // The edit returned false although the base changed: the result does not tell whether a join
  // took place. Record p is gone and Bloc stands in its row.
  EXPECT_FALSE(TPeriode::Existe(base, p));
  EXPECT_EQ(TPeriode::CalendriersDeLaPeriode(base, bloc), (std::vector<std::uint32_t>{c1, c2}));
  EXPECT_EQ(Periodes(c1), (std::vector<TVue>{{"ZOK 1", 1, 9}, {"Bloc", 10, 19}, {"ZOK 3", 20, 40}}));
}

TEST_F(ReglesPeriodes, ADefaultTrimesterGivenTheNameOfAnOrdinaryPeriodTakesItsPlace) {
  Construire();
  ASSERT_FALSE(HasFatalFailure());
  const std::uint32_t c1 = Calendrier(1, MC_Trimestriel, "Trimestres");
  const std::uint32_t c2 = Calendrier(2, MC_Personnalise, "Perso2");
  const std::uint32_t t2 = Periode(c1, "Trimestre 2");
  ASSERT_NE(t2, 0u);
  std::uint32_t bloc = 0;
  // Takes its weeks from the trimester itself, so that the two match whatever the cut of the year.
  ASSERT_TRUE(CreerPeriode(base, "Bloc", TPeriode::GetDomaine(base, t2), nullptr, 0, &bloc, c2));
  regles.ConstruireListePeriodesCalendrier(1);
  EXPECT_FALSE(regles.EditerNomPeriode(1, Positions(1, t2), Taper("Bloc")));
  // The other calendar now uses the trimester, which keeps its default name.
  EXPECT_FALSE(TPeriode::Existe(base, bloc));
  EXPECT_EQ(TPeriode::CalendriersDeLaPeriode(base, t2), (std::vector<std::uint32_t>{c1, c2}));
  EXPECT_EQ(TPeriode::GetNom(base, t2), "Trimestre 2");
}

TEST_F(ReglesPeriodes, TheFreeDefaultNumberSkipsUsedNumbersAndIgnoresOtherNames) {
  Construire();
  ASSERT_FALSE(HasFatalFailure());
  // With no default period yet, numbering starts at 1.
  EXPECT_EQ(NumeroPeriodeLibre(base), 1u);
  const std::uint32_t c = Calendrier(1, MC_Personnalise, "Perso1");
  PeriodeParDefaut(c, "ZOK 1", 1);
  PeriodeParDefaut(c, "ZOK 2", 2);
  PeriodeParDefaut(c, "ZOK 4", 4);
  PeriodeParDefaut(c, "ZOK 3a", 5);
  PeriodeParDefaut(c, "ZOK -3", 6);
  PeriodeParDefaut(c, "ZOK 0", 7);
  // 1, 2 and 4 are taken. "3a", "-3" and "0" do not count as numbers in use, so the first gap is
  // 3.
  EXPECT_EQ(NumeroPeriodeLibre(base), 3u);
}

TEST_F(ReglesPeriodes, ANewPeriodTakesTheLeastUsedColourFromEntrySix) {
  Construire();
  ASSERT_FALSE(HasFatalFailure());
  // Only the whole year (all 52 weeks, not counted).
  EXPECT_EQ(CouleurNouvellePeriode(base, 0, 0), 0x000066CCu);
  // The last two arguments are colours to avoid, 0 meaning none. Barring the first candidate gives
  // the next entry, and barring both gives the one after.
  EXPECT_EQ(CouleurNouvellePeriode(base, 0x000066CC, 0), 0x00FFFF00u);
  EXPECT_EQ(CouleurNouvellePeriode(base, 0x000066CC, 0x00FFFF00), 0x00996600u);
  // The trimesters use entries 3, 4 and 5: never chosen, never counted against 6 to 15.
  (void)Calendrier(1, MC_Trimestriel, "Trimestres");
  EXPECT_EQ(CouleurNouvellePeriode(base, 0, 0), 0x000066CCu);
  const std::uint32_t c = Calendrier(2, MC_Personnalise, "Perso2");
  ASSERT_TRUE(bornes.DomaineDesPeriodesSurCreationPeriode(2, 10, 40).has_value());  // entries 6 and 7
  // The cut at week 10 left two periods holding entries 6 and 7. The entries after them are
  // equally unused, and the lowest wins.
  EXPECT_EQ(CouleurNouvellePeriode(base, 0, 0), 0x00996600u);
  (void)c;
}

TEST_F(ReglesPeriodes, ClosingASharedPeriodClosesItsWeeksInBothCalendars) {
  Construire();
  ASSERT_FALSE(HasFatalFailure());
  const std::uint32_t c1 = TroisPeriodes();
  const std::uint32_t c2 = Calendrier(2, MC_Personnalise, "Perso2");
  const std::uint32_t p = Periode(c1, "ZOK 2");
  ASSERT_TRUE(CreerRelationAlternancePeriodeCalendrier(base, TAlternance::NumeroVide(base), p, c2));
  CalculerSemainesClotureesDesCalendriers(base, {c1, c2});
  // A reference, not a copy: the checks after each toggle read the current closed weeks through
  // it.
  const auto& fermees = ParametresEvaluation(base)->SemainesCloturees;

  EXPECT_TRUE(regles.BasculerCloturePeriode(1, Positions(1, p)));
  EXPECT_TRUE(TPeriode::EstCloturee(base, p));
  // Fatal, since the loop below indexes three entries.
  ASSERT_EQ(fermees.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(fermees[k], Semaines(10, 19)) << k;
  // A closed row: its cells read-only and hatched, its name and abbreviation not edited.
  regles.ConstruireListePeriodesCalendrier(1);
  const TLignePeriode& ligne = *regles.LignesAffichees(1)[1];
  EXPECT_TRUE(ligne.Cloturee);
  EXPECT_TRUE(DecrireCellulePeriode(base, ligne, 1, false).Hachuree);
  // Column 2 of an open row has the plain list background. On a closed row it takes the skin
  // background, unless the last argument is true.
  EXPECT_EQ(DecrireCellulePeriode(base, ligne, 2, false).Fond, FondCellulePeriode::FondSkinListe);
  EXPECT_EQ(DecrireCellulePeriode(base, ligne, 2, true).Fond, FondCellulePeriode::Liste);
  EXPECT_TRUE(DecrireCellulePeriode(base, ligne, 8, false).Coche);
  EXPECT_TRUE(DecrireCellulePeriode(base, ligne, 6, false).ADroite);
  bool ouvert = false;
  // The assignment both records that the editor was opened and returns true. Since ouvert stays
  // false, the refusal comes before any text is asked for.
  const auto editeur = [&](std::string&, std::size_t) { return ouvert = true; };
  EXPECT_FALSE(regles.EditerNomPeriode(1, Positions(1, p), editeur));
  EXPECT_FALSE(regles.EditerAbreviationPeriode(1, Positions(1, p), editeur));
  EXPECT_FALSE(ouvert);
  EXPECT_EQ(TPeriode::GetNom(base, p), "ZOK 2");

  // Opened again from the second calendar's list: out of both.
  regles.ConstruireListePeriodesCalendrier(2);
  EXPECT_TRUE(regles.BasculerCloturePeriode(2, Positions(2, p)));
  // One toggle from either list is enough, as the closed state belongs to the shared record.
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(fermees[k], TypeDomaineHebdomadaire{}) << k;
}

TEST_F(ReglesPeriodes, TheSelectionCollectsEachPeriodOnceAndTheCellsShowTheRow) {
  Construire();
  ASSERT_FALSE(HasFatalFailure());
  const std::uint32_t c = TroisPeriodes();
  regles.ConstruireListePeriodesCalendrier(1);
  // Positions count from 1, while the vector of displayed rows counts from 0. Row 3 is given twice
  // but collected once, and the result follows ZOK 1, ZOK 3, not the order of the selection.
  EXPECT_EQ(regles.CollecterSelectionListe(1, {3, 1, 3}), Periode(c, "ZOK 3"));
  EXPECT_EQ(regles.PeriodesSelectionnees, (std::vector<std::uint32_t>{Periode(c, "ZOK 1"), Periode(c, "ZOK 3")}));
  const TLignePeriode& l = *regles.LignesAffichees(1)[0];
  EXPECT_EQ(DecrireCellulePeriode(base, l, 4, false).Texte, "2 septembre 24");
  // ZOK 1 ends with week 9: 63 days counted from 2 September, the last being 3 November.
  EXPECT_EQ(DecrireCellulePeriode(base, l, 5, false).Texte, "3 novembre 24");
  EXPECT_EQ(DecrireCellulePeriode(base, l, 4, false).Fond, FondCellulePeriode::FondSkinListe);
  EXPECT_EQ(DecrireCellulePeriode(base, l, 2, false).Fond, FondCellulePeriode::Liste);
  const TCellulePeriode alternance = DecrireCellulePeriode(base, l, 7, false);
  EXPECT_EQ(alternance.Texte, TexteAlternancePeriode(base, l));
  TypeDomaineHebdomadaire debuts{};
  for (const TLignePeriode* x : regles.LignesAffichees(1)) AjouterDebutPeriode(*x, debuts);
  // The starts add up in one set of weeks. ZOK 1 begins in week 1 and adds nothing, so only weeks
  // 10 and 20 are marked.
  EXPECT_EQ(debuts, TypeDomaineHebdomadaire::Intervalle(10, 10) | TypeDomaineHebdomadaire::Intervalle(20, 20));
  // The colour chosen in the dialog.
  EXPECT_TRUE(regles.ChoisirCouleurPeriode(1, {2}, [](std::uint32_t& couleur) {
    couleur = 0x00123456;
    return true;
  }));
  // Read again from the base, to prove that the colour reached the record and not just the row.
  TypePeriode a;
  ASSERT_TRUE(TPeriode::LireArticle(base, Periode(c, "ZOK 2"), a));
  EXPECT_EQ(a.Couleur, 0x00123456u);
}

}  // namespace
}  // namespace brevanor
