// The main window's period chooser over a new base of the program, with two calendars made
// through the product's orders: its rows cut into the calendars' periods, the
// periods painted in their colours, and a click on a period making it current.
#include <gtest/gtest.h>

#include <QTest>

#include "app/application/BaseApplication.h"
#include "app/windows/ChoixPeriodesEcranPrincipal.h"
#include "common/ReglagesTemporaires.h"
#include "model/courses/Calendriers.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/ChoixPeriodes.h"

namespace brevanor::test {
namespace {

class ChoixPeriodesEcranTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    (void)QFontMetrics(QFont("Liberation Sans")).horizontalAdvance("x");  // fontconfig reads its folder once
    Reglages = std::make_unique<TReglagesTemporaires>();
    Contexte = std::make_unique<TContexteApplication>(&CreerBaseApplication);
    Base = static_cast<TNetBaseZoK*>(Contexte->BaseParNumero(0));
    Base->CreerBase((Reglages->Dossier() / "College.ZOK").string(), {}, nullptr);
    Contexte->DefinirNumeroBaseCourante(0);
    // The school year the school parameters give: 2 September 2024 to 4 July 2025.
    Base->Infos().DatesHeures[0] = 45537;
    Base->Infos().DatesHeures[1] = 45842;
  }
  void TearDown() override {
    Base = nullptr;
    Contexte.reset();
    Reglages.reset();
    KitTest::TearDown();
  }
  std::uint32_t Calendrier(std::uint32_t rang, const char* libelle) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(ExecuterOrdreGenre(OrdreCreerCalendrier(Base, libelle, 0, rang, MC_Personnalise), &r));
    return TCalendrier::NumeroDeRang(Base, rang);
  }
  std::uint32_t Periode(const char* libelle, int premiere, int derniere, std::uint32_t calendrier,
                        std::uint32_t couleur) {
    TResultatParCode* r = nullptr;
    std::uint32_t n = 0;
    EXPECT_TRUE(CreerPeriode(Base, libelle, TypeDomaineHebdomadaire::Intervalle(premiere, derniere), &r, 0, &n,
                             calendrier));
    EXPECT_TRUE(TablePeriodes(Base)->AllerA(n));
    TOrdreDBReseauModal* o = OrdrePeriode(Base, "TOrdreModifierCouleurPeriode", 0);
    o->SetCardinal(0, couleur);
    EXPECT_TRUE(ExecuterOrdreGenre(o, &r));
    return n;
  }
  // The middle of week s of row n, in the chooser's coordinates.
  QPoint Semaine(const TBVChoixPeriodes& choix, int rang, int s) {
    const TCustomPanelPeriode* bande = choix.Calendrier(rang)->Bande();
    return bande->mapTo(&choix, QPoint((s - 1) * bande->LargeurSemaine + bande->LargeurSemaine / 2,
                                       bande->height() / 2));
  }

  std::unique_ptr<TReglagesTemporaires> Reglages;
  std::unique_ptr<TContexteApplication> Contexte;
  TNetBaseZoK* Base = nullptr;
};

TEST_F(ChoixPeriodesEcranTest, DeuxCalendriersDonnentDeuxRangsEtUnClicChoisitLaPeriode) {
  const std::uint32_t trimestres = Calendrier(1, "Trimestres"), semestres = Calendrier(2, "Semestres");
  Periode("Trimestre 1", 1, 12, trimestres, 0x3030E0);
  const std::uint32_t t2 = Periode("Trimestre 2", 13, 24, trimestres, 0x30C030);
  Periode("Trimestre 3", 25, 36, trimestres, 0xE03030);
  Periode("Semestre 1", 1, 18, semestres, 0x30E0E0);
  const std::uint32_t s2 = Periode("Semestre 2", 19, 36, semestres, 0xE030E0);

  TBVChoixPeriodes choix;
  choix.resize(760, 50);
  choix.show();
  TCibleChoixPeriodes cible(choix);
  int modifications = 0;
  TActionsPeriodesEcranPrincipal actions;
  actions.SignalerModification = [&] { ++modifications; };
  TPeriodesEcranPrincipal modele(*Contexte, cible, actions);
  RelierChoixPeriodes(choix, modele);
  modele.Remplir();

  ASSERT_EQ(choix.NombreCalendrier(), 2);
  EXPECT_FALSE(choix.isHidden());
  EXPECT_FALSE(choix.Selectionne());
  ASSERT_GE(choix.NombreSemaines(), 37);
  EXPECT_EQ(choix.Calendrier(1)->DebutsPeriodes(), (std::vector<int>{1, 13, 25, 37}));
  EXPECT_EQ(choix.Calendrier(2)->DebutsPeriodes(), (std::vector<int>{1, 19, 37}));
  EXPECT_EQ(choix.Calendrier(1)->NomPeriode(1), "Trimestre 2");
  EXPECT_EQ(choix.Calendrier(2)->NomPeriode(2), " ");  // after the calendar's last period

  // Each period in its colour, the weeks after them white.
  const QImage image = KitTest::Rendu(choix, "ChoixPeriodesEcranPrincipal");
  const auto couleur = [&](int rang, int s) {
    const QPoint p = Semaine(choix, rang, s);
    return image.pixelColor(p.x(), p.y() - 6);
  };
  EXPECT_EQ(couleur(1, 14), VersQColor(0x30C030));
  EXPECT_EQ(couleur(1, 2), VersQColor(0x3030E0));
  EXPECT_EQ(couleur(2, 30), VersQColor(0xE030E0));
  EXPECT_EQ(couleur(2, choix.NombreSemaines() - 1), VersQColor(0xFFFFFF));

  // A click in the second term: it is current, shown on its row only, the work session opens.
  QTest::mouseClick(choix.Calendrier(1)->Bande(), Qt::LeftButton, {},
                    choix.Calendrier(1)->Bande()->mapFrom(&choix, Semaine(choix, 1, 15)));
  EXPECT_EQ(DomaineAffiche(*Contexte, 0).PeriodeCourante, t2);
  EXPECT_EQ(DomaineAffiche(*Contexte, 0).Domaine, TypeDomaineHebdomadaire::Intervalle(13, 24));
  EXPECT_EQ(choix.Calendrier(1)->DomaineSelectionne(), TypeDomaineHebdomadaire::Intervalle(13, 24));
  EXPECT_EQ(choix.Calendrier(2)->DomaineSelectionne(), TypeDomaineHebdomadaire{});
  EXPECT_TRUE(choix.Selectionne());
  EXPECT_EQ(modifications, 1);
  QTest::mouseClick(choix.Calendrier(2)->Bande(), Qt::LeftButton, {},
                    choix.Calendrier(2)->Bande()->mapFrom(&choix, Semaine(choix, 2, 20)));
  EXPECT_EQ(DomaineAffiche(*Contexte, 0).PeriodeCourante, s2);
  EXPECT_EQ(choix.Calendrier(1)->DomaineSelectionne(), TypeDomaineHebdomadaire{});

  // Filled again: the current half-year selected on its row.
  modele.Remplir();
  EXPECT_TRUE(choix.Selectionne());
  EXPECT_EQ(choix.Calendrier(2)->DomaineSelectionne(), TypeDomaineHebdomadaire::Intervalle(19, 36));
  DelierChoixPeriodes(choix);
}

}  // namespace
}  // namespace brevanor::test
