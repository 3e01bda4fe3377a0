// The periods and calendars page without a window, over a school built through the product's
// orders: calendars created by kind, named, replaced and deleted; the merge button's rule and
// the merge of periods; the deletions from a list.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/constraints/MoteurBase.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/courses/RelaisRessourcesClasses.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/parameters/models/EcolePeriodesEssai.h"
#include "ui/parameters/models/PagePeriodes.h"

namespace brevanor {
namespace {

class PagePeriodes : public essai::EcolePeriodesEssai {
 protected:
  void Ouvrir(std::uint32_t cours = 2) {
    Construire(cours);
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
    Moteur = true;
    Page = std::make_unique<TModelePagePeriodes>(contexte, Services);
    Page->Creer();
  }
  void TearDown() override {
    Page.reset();
    if (Moteur) LibererMoteurBase(contexte, 0);
    EcolePeriodesEssai::TearDown();
  }
  // The index of a kind in the rank's choice; -1 when not offered.
  std::int32_t Indice(std::int32_t rang, std::uint8_t genre) {
    const auto& g = Page->Rang(rang).Genres;
    const auto i = std::find(g.begin(), g.end(), genre);
    return i == g.end() ? -1 : static_cast<std::int32_t>(i - g.begin());
  }
  // A calendar of that rank and kind made through the page.
  std::uint32_t Choisir(std::int32_t rang, std::uint8_t genre) {
    Page->CreerCalendrier(rang);
    Page->ChoisirGenre(rang, Indice(rang, genre));
    return Page->Calendriers[static_cast<std::size_t>(rang - 1)];
  }
  // A personalised calendar of rank 1 cut at weeks 10 and 20: three periods.
  std::uint32_t TroisPeriodes() {
    const std::uint32_t c = Choisir(1, MC_Personnalise);
    EXPECT_TRUE(Page->Bornes.DomaineDesPeriodesSurCreationPeriode(1, 10, 40).has_value());
    EXPECT_TRUE(Page->Bornes.DomaineDesPeriodesSurCreationPeriode(1, 20, 40).has_value());
    Page->ActualiserPeriodes();
    return c;
  }
  bool Message(const std::string& cle) {
    const std::string texte = TraduireOuCle(cle);
    return std::any_of(Messages.begin(), Messages.end(),
                       [&](const std::string& m) { return m.find(texte) != std::string::npos; });
  }

  std::uint32_t Cours(std::size_t i) const { return ecole.Cours[i]; }

  bool Moteur = false;
  IServicesPagePeriodes Services;
  std::unique_ptr<TModelePagePeriodes> Page;
};

TEST_F(PagePeriodes, ABaseWithoutCalendarShowsTheFirstButtonThenTheKindChoice) {
  Ouvrir();
  EXPECT_TRUE(Page->PanneauCommentairesVisible);
  EXPECT_FALSE(Page->PanneauCalendriersVisible);
  EXPECT_FALSE(Page->Rang(1).Visible);
  Page->CreerCalendrier(1);
  EXPECT_FALSE(Page->PanneauCommentairesVisible);
  EXPECT_TRUE(Page->Rang(1).Visible);
  EXPECT_FALSE(Page->Rang(1).ListeVisible);  // the red panel
  EXPECT_EQ(Page->Rang(1).Genres, (std::vector<std::uint8_t>{MC_Trimestriel, MC_Semestriel, MC_Personnalise}));
  EXPECT_EQ(Page->Rang(1).Choix, -1);
  EXPECT_EQ(TCalendrier::Nombre(base), 0u);  // no record before a kind is chosen
  EXPECT_FALSE(Page->DeuxiemeCalendrierActif);
}

// The trimester kind: the calendar named by its kind name with its three default periods, the
// classes and courses without calendar given it; the kind no longer offered to rank 2.
TEST_F(PagePeriodes, TheTrimesterKindCreatesItsPeriodsAndIsNoLongerOfferedToTheOtherRank) {
  Ouvrir();
  const std::uint32_t c = Choisir(1, MC_Trimestriel);
  ASSERT_NE(c, 0u);
  EXPECT_EQ(TCalendrier::GetNom(base, c), TraduireOuCle("WinCalendrierTrimestriel"));
  EXPECT_EQ(Periodes(c).size(), 3u);
  EXPECT_EQ(Page->Lignes(1).size(), 3u);
  EXPECT_TRUE(Page->Rang(1).ListeVisible);
  EXPECT_EQ(Page->Rang(1).Genres[static_cast<std::size_t>(Page->Rang(1).Choix)], MC_Trimestriel);
  for (const std::uint32_t cours : ecole.Cours) EXPECT_EQ(TCours::GetCalendrier(base, cours), c) << cours;
  EXPECT_TRUE(Page->DeuxiemeCalendrierVisible);
  EXPECT_TRUE(Page->DeuxiemeCalendrierActif);
  Page->CreerCalendrier(2);
  EXPECT_EQ(Page->Rang(2).Genres, (std::vector<std::uint8_t>{MC_Semestriel, MC_Personnalise}));
  EXPECT_EQ(TMethodesDomaine::NombreSemaines(Page->Rang(1).DebutsPeriodes), 2);  // the second and third starts
}

TEST_F(PagePeriodes, TwoPersonalisedCalendarsEndInOneAndTwo) {
  Ouvrir();
  const std::uint32_t a = Choisir(1, MC_Personnalise), b = Choisir(2, MC_Personnalise);
  const std::string nom = TraduireOuCle("WinCalendrierPersonnalise");
  EXPECT_EQ(TCalendrier::GetNom(base, a), nom + "1");
  EXPECT_EQ(TCalendrier::GetNom(base, b), nom + "2");
  EXPECT_TRUE(Page->Rang(1).NomVisible && Page->Rang(2).NomVisible);
  EXPECT_EQ(Page->NombreCalendriers, 2);
  EXPECT_FALSE(Page->DeuxiemeCalendrierVisible);
  Page->RenommerCalendrier(2, "Options");
  EXPECT_EQ(TCalendrier::GetNom(base, b), "Options");
  EXPECT_EQ(Page->Rang(2).Nom, "Options");
  // Rank 1 reinitialised: its name freed by its deletion, it keeps the ending "1".
  Reponses = {6};
  Page->ChoisirGenre(1, Indice(1, MC_Personnalise));
  EXPECT_EQ(TCalendrier::GetNom(base, Page->Calendriers[0]), nom + "1");
}

// Choosing again the calendar's own kind asks first; Yes recreates it with its default periods.
TEST_F(PagePeriodes, ChoosingTheSameKindAgainAsksAndYesRecreatesIt) {
  Ouvrir();
  const std::uint32_t c = Choisir(1, MC_Semestriel);
  ASSERT_TRUE(Page->Regles.EditerNomPeriode(1, {1}, [](std::string& t, std::size_t) { return t = "Automne", true; }));
  Reponses = {7};
  Page->ChoisirGenre(1, Indice(1, MC_Semestriel));
  EXPECT_EQ(Page->Calendriers[0], c);
  EXPECT_NE(Periode(c, "Automne"), 0u);
  ASSERT_TRUE(Message("FicParametreEtablissementPeriodesReinitialisationCalendrier"));
  Reponses = {6};
  Page->ChoisirGenre(1, Indice(1, MC_Semestriel));
  const std::uint32_t nouveau = Page->Calendriers[0];
  ASSERT_NE(nouveau, 0u);
  EXPECT_EQ(Periodes(nouveau).size(), 2u);
  EXPECT_EQ(Periode(nouveau, "Automne"), 0u);
  EXPECT_EQ(TCalendrier::Nombre(base), 1u);
  EXPECT_EQ(TCours::GetCalendrier(base, Cours(0)), nouveau);
}

TEST_F(PagePeriodes, DeletingRankOneOfTwoMovesTheOtherToRankOne) {
  Ouvrir();
  const std::uint32_t a = Choisir(1, MC_Trimestriel), b = Choisir(2, MC_Semestriel);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  Reponses = {6};
  Page->SupprimerCalendrier(1);
  EXPECT_TRUE(Message("FicParametreEtablissementPeriodesConfirmationSuppressionCalendrier"));
  EXPECT_FALSE(TCalendrier::Existe(base, a));
  EXPECT_EQ(TCalendrier::NumeroDeRang(base, 1), b);
  EXPECT_EQ(Page->Calendriers[0], b);
  EXPECT_EQ(Page->Calendriers[1], 0u);
  EXPECT_EQ(Page->NombreCalendriers, 1);
  EXPECT_FALSE(Page->Rang(2).Visible);
  EXPECT_EQ(Page->Lignes(1).size(), 2u);
  EXPECT_EQ(TCours::GetCalendrier(base, Cours(0)), b);
  // No: nothing is deleted.
  Reponses = {7};
  Page->SupprimerCalendrier(1);
  EXPECT_TRUE(TCalendrier::Existe(base, b));
}

// Adjacent periods are joined by removing their boundary: the merge button stays disabled for
// them; the first and third of three enable it.
TEST_F(PagePeriodes, TheMergeButtonWantsPeriodsApart) {
  Ouvrir();
  TroisPeriodes();
  ASSERT_EQ(Page->Lignes(1).size(), 3u);
  Page->SelectionListe(1, {1});
  EXPECT_FALSE(Page->ReunionActive);
  EXPECT_TRUE(Page->Rang(1).ModificationCellules);
  Page->SelectionListe(1, {1, 2});
  EXPECT_FALSE(Page->ReunionActive);
  EXPECT_FALSE(Page->Rang(1).ModificationCellules);
  Page->SelectionListe(1, {1, 3});
  EXPECT_TRUE(Page->ReunionActive);
  EXPECT_EQ(Page->Rang(1).Selection, Semaines(1, 9) | Semaines(20, 40));
  // A week of the control selects its period alone.
  Page->SelectionDomaine(1, 15);
  EXPECT_EQ(Page->Rang(1).LignesSelectionnees, (std::vector<std::int32_t>{2}));
  EXPECT_FALSE(Page->ReunionActive);
}

TEST_F(PagePeriodes, MergingJoinsThePeriodsApartUnlessACourseStraddlesThem) {
  Ouvrir();
  const std::uint32_t c = TroisPeriodes();
  TEmploiDuTemps& facade = *TEmploiDuTemps::Instance(contexte, 0);
  ASSERT_EQ(ModifierDomaineUnCours(facade, Cours(0), Semaines(1, 9)), 0u);
  Page->SelectionListe(1, {1, 3});
  ASSERT_TRUE(Page->ReunionActive);
  Page->ReunirPeriodes();
  EXPECT_TRUE(Message("FicParametreEtablissementCoursPasSurLesperiodesAReunir"));
  EXPECT_EQ(Periodes(c).size(), 3u);
  // The course on every week: the merge goes through, the first period keeps its name.
  ASSERT_EQ(ModifierDomaineUnCours(facade, Cours(0), TypeDomaineHebdomadaire::AnneeEntiere()), 0u);
  Messages.clear();
  Page->SelectionListe(1, {1, 3});
  Page->ReunirPeriodes();
  EXPECT_TRUE(Messages.empty()) << Messages.front();
  const std::uint32_t k = Periode(c, "ZOK 1");
  ASSERT_NE(k, 0u);
  EXPECT_EQ(TPeriode::GetDomaine(base, k), Semaines(1, 9) | Semaines(20, 40));
  EXPECT_EQ(Periode(c, "ZOK 3"), 0u);
  EXPECT_FALSE(TPeriode::Existe(base, Periode(c, "ZOK 3")));
  EXPECT_EQ(Page->Lignes(1).size(), 3u);  // two runs of the merged period and the middle one
}

// Trimesters of rank 1 beside a personalised calendar of rank 2: the first and third merged in
// rank 1 only, their alternations gone; rank 2 keeps its period.
TEST_F(PagePeriodes, MergingTrimestersOfOneCalendarLeavesTheOtherCalendarAlone) {
  Ouvrir();
  const std::uint32_t c1 = Choisir(1, MC_Trimestriel), c2 = Choisir(2, MC_Personnalise);
  ASSERT_TRUE(Page->Bornes.DomaineDesPeriodesSurCreationPeriode(2, 10, 40).has_value());
  Page->ActualiserPeriodes();
  const auto autre = Periodes(c2);
  const auto avant = Periodes(c1);
  ASSERT_EQ(avant.size(), 3u);
  Page->SelectionListe(1, {1, 3});
  ASSERT_TRUE(Page->ReunionActive);
  Page->ReunirPeriodes();
  EXPECT_TRUE(Messages.empty()) << Messages.front();
  const auto apres = Periodes(c1);
  ASSERT_EQ(apres.size(), 2u);
  const std::uint32_t k = Periode(c1, std::get<0>(avant[0]));
  ASSERT_NE(k, 0u);
  EXPECT_EQ(TPeriode::GetDomaine(base, k), Semaines(std::get<1>(avant[0]), std::get<2>(avant[0])) |
                                               Semaines(std::get<1>(avant[2]), std::get<2>(avant[2])));
  EXPECT_EQ(Periode(c1, std::get<0>(avant[2])), 0u);
  EXPECT_EQ(Periodes(c2), autre);
  EXPECT_EQ(Page->Lignes(1).size(), 3u);
  EXPECT_FALSE(NomTemporaire());
}

TEST_F(PagePeriodes, AListDeletionWantsOneRowAndAnOpenPeriod) {
  Ouvrir();
  const std::uint32_t c = TroisPeriodes();
  Page->SupprimerDeListe(1, {1, 2});
  EXPECT_TRUE(Message("FicParametreEtablissementPeriodesSelectionnezUnePeriode"));
  EXPECT_EQ(Periodes(c).size(), 3u);
  // The middle period goes to the one before it.
  Reponses = {6};
  Page->SupprimerDeListe(1, {2});
  EXPECT_EQ(Periodes(c), (std::vector<essai::TPeriodeVue>{{"ZOK 1", 1, 19}, {"ZOK 3", 20, 40}}));
  EXPECT_FALSE(NomTemporaire());
  // A closed period is not deleted.
  ASSERT_TRUE(Page->Regles.BasculerCloturePeriode(1, {2}));
  Messages.clear();
  Page->SupprimerDeListe(1, {2});
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_NE(Messages.front().find(TraduireOuCle("FicParametreEtablissementPeriodesPeriodeCloturee") + " ZOK 3"),
            std::string::npos);
  EXPECT_EQ(Periodes(c).size(), 2u);
  // The first period, starting at week 1, goes to the one after it.
  ASSERT_TRUE(Page->Regles.BasculerCloturePeriode(1, {2}));
  Reponses = {6};
  Page->SupprimerDeListe(1, {1});
  EXPECT_EQ(Periodes(c), (std::vector<essai::TPeriodeVue>{}));
}

// A replacement refused by the courses: nothing changes and the choice shows the calendar's
// kind again.
TEST_F(PagePeriodes, AReplacementRefusedByItsCoursesChangesNothing) {
  Ouvrir();
  const std::uint32_t c = Choisir(1, MC_Trimestriel);
  const std::uint32_t premier = Page->Lignes(1).front()->Periode;
  TEmploiDuTemps& facade = *TEmploiDuTemps::Instance(contexte, 0);
  ASSERT_EQ(ModifierDomaineUnCours(facade, Cours(0), TPeriode::GetDomaine(base, premier)), 0u);
  Page->ChoisirGenre(1, Indice(1, MC_Semestriel));
  EXPECT_TRUE(Message("FicParametreEtablissementPeriodesCoursPasAnnuels"));
  EXPECT_EQ(Page->Calendriers[0], c);
  EXPECT_TRUE(TCalendrier::Existe(base, c));
  EXPECT_EQ(Page->Rang(1).Genres[static_cast<std::size_t>(Page->Rang(1).Choix)], MC_Trimestriel);
  // Deleting it offers the extraction of that course instead.
  Reponses = {6};
  Page->SupprimerCalendrier(1);
  EXPECT_TRUE(TCalendrier::Existe(base, c));
  EXPECT_TRUE(TCours::GetEstExtrait(base, Cours(0)) != 0);
  EXPECT_FALSE(TCours::GetEstExtrait(base, Cours(1)) != 0);
}

// The class services refusing to give classes a calendar (the calendar of a deleted calendar's
// classes, 0, passes).
class TClassesRefusantPp : public TRelaisRessourcesClasses {
 public:
  using TRelaisRessourcesClasses::TRelaisRessourcesClasses;
  TResultat* ModifierCalendrierClasses(const std::vector<std::uint32_t>& classes, std::uint32_t calendrier,
                                       std::uint8_t mode) override {
    if (calendrier != 0) return Creer<TResultatParCode>(ModuleCalendrier, 9, calendrier);
    return TRelaisRessourcesClasses::ModifierCalendrierClasses(classes, calendrier, mode);
  }
};

// A replacement whose last step is refused: the refusal shown, the old calendar back whole with
// its periods, its classes and its courses.
TEST_F(PagePeriodes, AReplacementRefusedAtItsLastStepLeavesTheBaseAsItWas) {
  Ouvrir();
  const std::uint32_t c = Choisir(1, MC_Trimestriel);
  const auto avant = Periodes(c);
  TServicesClasses& services = ServicesClasses(contexte, 0);
  IRessourcesClasses* reelles = services.Classes;
  TClassesRefusantPp refusantes(reelles);
  services.Classes = &refusantes;
  Page->ChoisirGenre(1, Indice(1, MC_Semestriel));
  services.Classes = reelles;
  EXPECT_FALSE(Messages.empty());
  EXPECT_TRUE(TCalendrier::Existe(base, c));
  EXPECT_EQ(TCalendrier::Nombre(base), 1u);
  EXPECT_EQ(Page->Calendriers[0], c);
  EXPECT_EQ(Periodes(c), avant);
  for (const std::uint32_t classe : reelles->ListeRessources(2)) EXPECT_EQ(reelles->Calendrier(2, classe), c);
  for (const std::uint32_t cours : ecole.Cours) EXPECT_EQ(TCours::GetCalendrier(base, cours), c);
  EXPECT_EQ(Page->Rang(1).Genres[static_cast<std::size_t>(Page->Rang(1).Choix)], MC_Trimestriel);
}

}  // namespace
}  // namespace brevanor
