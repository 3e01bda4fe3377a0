// The unavailability grid and the guardian pages opened offscreen on a base made by the
// orders, painted and checked at computed cells: the minutes outside the session, a minute
// unavailable for one of two teachers hatched and for both red, a drag that writes the
// teachers' records, the sessions' pauses and gap combos, a read-only base, and the pages of a
// student's two guardians.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <set>

#include "meetings/ui/meetings/IndisponibiliteRencontreFiches.h"
#include "meetings/ui/meetings/OngletsResponsable.h"
#include "meetings/ui/meetings/EssaiFenetresRencontres.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/TablesComposition.h"
#include "model/meetings/DisponibilitesRencontre.h"
#include "model/reference/TypesDispo.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/grid/Grille.h"

namespace brevanor::test {
namespace {

using TMIR = TMethodesIndisponibiliteRencontre;

class IndisponibiliteRencontreFichesTest : public EssaiFenetresRencontres {
 protected:
  void Fermer() override { Fiche.reset(); }
  void Ouvrir(std::uint8_t genre) {
    Services.Genre = genre;
    Fiche = std::make_unique<TFicheAffIndisponibiliteRencontre>(Base, &Services);
    Fiche->resize(655, 615);
    Fiche->Entrer();
    Fiche->show();
  }
  // The surface point at the middle of cell (c, r).
  QPoint Milieu(int c, int r) const {
    const TRect rect = Fiche->Grille->RectangleCase({c, r});
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
  }
  QColor Case(const QImage& image, int c, int r) const {
    return image.pixelColor(Fiche->Grille->Surface()->mapTo(Fiche.get(), Milieu(c, r)));
  }
  // The colours found along the cell's middle row.
  std::set<QRgb> Couleurs(const QImage& image, int c, int r) const {
    const TRect rect = Fiche->Grille->RectangleCase({c, r});
    std::set<QRgb> couleurs;
    for (int x = rect.Left + 2; x < rect.Right - 2; ++x)
      couleurs.insert(image.pixel(Fiche->Grille->Surface()->mapTo(Fiche.get(), QPoint(x, (rect.Top + rect.Bottom) / 2))));
    return couleurs;
  }
  void Tirer(int c0, int r0, int c1, int r1) {
    TCustomGrille& g = *Fiche->Grille;
    const TEtatSouris bas{Qt::LeftButton, Qt::NoModifier};
    const QPoint a = Milieu(c0, r0), b = Milieu(c1, r1);
    g.SourisBas(Qt::LeftButton, bas, a.x(), a.y());
    g.SourisDeplacee(bas, b.x(), b.y());
    g.SourisHaut(Qt::LeftButton, {Qt::NoButton, Qt::NoModifier}, b.x(), b.y());
  }
  void Indisponible(std::uint32_t s, std::uint8_t genre, std::uint32_t element, std::uint16_t de, std::uint16_t a) {
    TIndisponibiliteRencontre e{};
    for (std::uint16_t m = de; m <= a; ++m) TMIR::DefinirIndisponible(e, m, true);
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerDisponibiliteRencontre(Base, s, element, genre, e, &r, 0));
    delete r;
  }

  std::unique_ptr<TFicheAffIndisponibiliteRencontre> Fiche;
};

TEST_F(IndisponibiliteRencontreFichesTest, TwoTeachersMinutesAreHatchedOrRedAndADragWritesBothRecords) {
  const std::uint32_t s = Session("Octobre", 1065, 90);  // 17:45 - 19:15
  ChoisirSessionRencontre(Base, s);
  const std::uint32_t p1 = Ecole.Professeurs[0], p2 = Ecole.Professeurs[1];
  Indisponible(s, GER_Professeur, p1, 1080, 1094);  // 18:00 - 18:14
  Indisponible(s, GER_Professeur, p2, 1080, 1084);  // 18:00 - 18:04
  Selectionner(2, {p1, p2});
  Ouvrir(2);
  TCustomGrille& g = *Fiche->Grille;
  EXPECT_EQ(g.GrilleCursor(), 22);
  EXPECT_FALSE(Fiche->PanelDureeInterRencontres->isVisible());
  ASSERT_EQ(g.ColCount(), 3);
  EXPECT_EQ(g.RowCount(), 12);
  EXPECT_EQ(g.TitreColonnes().value(0), "17h00");
  EXPECT_EQ(g.TitreLignes().value(9), "45");
  EXPECT_EQ(Fiche->TexteTitre().rfind("2 professeurs", 0), 0u) << Fiche->TexteTitre();

  const QImage image = KitTest::Rendu(*Fiche, "indisponibilites-rencontres");
  const QColor rouge = VersQColor(CouleurTypeDispoRouge(Contexte)), gris = VersQColor(clGray);
  EXPECT_EQ(Case(image, 0, 8), VersQColor(clBtnFace));  // 17:40, before the session
  EXPECT_EQ(Case(image, 0, 9), gris);                   // 17:45, free
  EXPECT_EQ(Case(image, 1, 0), rouge);                  // 18:00, both unavailable
  EXPECT_EQ(Couleurs(image, 1, 1), (std::set<QRgb>{gris.rgb(), rouge.rgb()}));  // 18:05, only p1: hatched
  EXPECT_EQ(Case(image, 2, 3), VersQColor(clBtnFace));  // 19:15

  // A drag from 18:30 to 18:40 on a free minute paints both teachers 18:30 to 18:44.
  const int avant = Services.Actualisations;
  Tirer(1, 6, 1, 8);
  for (const std::uint32_t p : {p1, p2}) {
    const auto e = TDisponibiliteRencontre::Ensemble(Base, s, GER_Professeur, p);
    EXPECT_FALSE(TMIR::Indisponible(e, 1109));
    EXPECT_TRUE(TMIR::Indisponible(e, 1110));
    EXPECT_TRUE(TMIR::Indisponible(e, 1124));
    EXPECT_FALSE(TMIR::Indisponible(e, 1125));
  }
  // On the teachers' tab the general refresh follows.
  EXPECT_EQ(Services.Actualisations, avant + 1);
  EXPECT_TRUE(Services.Messages.empty());
  Fiche->Actualiser(0);
  EXPECT_EQ(Case(KitTest::Rendu(*Fiche, "indisponibilites-rencontres-peintes"), 1, 7), rouge);

  // Starting on an unavailable minute erases: 18:00 to 18:14 of both; p2's record, left
  // empty, is deleted.
  Tirer(1, 0, 1, 2);
  EXPECT_FALSE(TMIR::Indisponible(TDisponibiliteRencontre::Ensemble(Base, s, GER_Professeur, p1), 1080));
  EXPECT_TRUE(TMIR::Indisponible(TDisponibiliteRencontre::Ensemble(Base, s, GER_Professeur, p1), 1110));
  Tirer(1, 6, 1, 8);
  EXPECT_EQ(TDisponibiliteRencontre::Chercher(Base, s, GER_Professeur, p2), 0u);
  EXPECT_EQ(TDisponibiliteRencontre::Chercher(Base, s, GER_Professeur, p1), 0u);

  // A press before the session starts nothing.
  Tirer(0, 2, 0, 11);
  EXPECT_EQ(TDisponibiliteRencontre::Chercher(Base, s, GER_Professeur, p1), 0u);
}

TEST_F(IndisponibiliteRencontreFichesTest, TheSessionsPausesAndGapsAndAReadOnlyBaseThatChangesNothing) {
  const std::uint32_t s = Session("Octobre", 1020, 120);  // 17:00 - 19:00
  ChoisirSessionRencontre(Base, s);
  Ouvrir(11);
  EXPECT_EQ(Fiche->Grille->GrilleCursor(), 17);
  EXPECT_EQ(Fiche->Genre(), GER_SessionRencontre);
  EXPECT_EQ(Fiche->TexteTitre(), "Octobre - Pauses");
  ASSERT_TRUE(Fiche->PanelDureeInterRencontres->isVisible());
  for (auto* combo : {Fiche->ComboDureeInterRencontreProfesseurs, Fiche->ComboDureeInterRencontreResponsables}) {
    ASSERT_EQ(combo->count(), 11);
    EXPECT_EQ(combo->itemText(0), "Aucune");
    EXPECT_EQ(combo->itemText(10), "10 mn");
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_TRUE(combo->isEnabled());
  }
  // The guardians' combo ends inside the group box.
  EXPECT_LE(Fiche->ComboDureeInterRencontreResponsables->geometry().right(),
            Fiche->GBDureeInterRencontres->width() - 10);
  // The teachers' gap becomes 2 minutes.
  Fiche->ComboDureeInterRencontreProfesseurs->setCurrentIndex(2);
  EXPECT_EQ(Article(s).DureeInterRencontresProfesseurs, 2);
  EXPECT_EQ(Article(s).DureeInterRencontresResponsables, 0);

  // A drag on free minutes paints pauses, shown 0xCC6600; one starting on a pause erases.
  Tirer(0, 0, 0, 1);
  EXPECT_TRUE(TMIR::Indisponible(TDisponibiliteRencontre::Ensemble(Base, s, GER_SessionRencontre, s), 1029));
  EXPECT_EQ(Case(KitTest::Rendu(*Fiche, "pauses-rencontres"), 0, 1), VersQColor(CouleurPauseSessionRencontre));
  Tirer(0, 1, 0, 1);
  EXPECT_FALSE(TMIR::Indisponible(TDisponibiliteRencontre::Ensemble(Base, s, GER_SessionRencontre, s), 1029));
  EXPECT_TRUE(TMIR::Indisponible(TDisponibiliteRencontre::Ensemble(Base, s, GER_SessionRencontre, s), 1020));

  // Read-only: the no-entry cursor, the combos disabled, a drag changes nothing.
  Fiche.reset();
  Services.Consulte = true;
  Ouvrir(11);
  EXPECT_EQ(Fiche->Grille->GrilleCursor(), 15);
  EXPECT_FALSE(Fiche->ComboDureeInterRencontreProfesseurs->isEnabled());
  Tirer(1, 0, 1, 3);
  EXPECT_FALSE(TMIR::Indisponible(TDisponibiliteRencontre::Ensemble(Base, s, GER_SessionRencontre, s), 1080));
  Fiche->ChoisirDureeInterRencontres(1, 5);
  EXPECT_EQ(Article(s).DureeInterRencontresResponsables, 0);
}

TEST_F(IndisponibiliteRencontreFichesTest, AStudentsGuardiansShareOneGridOrHaveAPageEach) {
  const std::uint32_t s = Session("Octobre", 1020, 120);
  ChoisirSessionRencontre(Base, s);
  // A student with two guardians.
  TypeResponsablesEleve re;
  const std::uint32_t eleve = EleveAvecDeuxResponsables(re);
  ASSERT_NE(eleve, 0u) << "the school has no student with two guardians";
  Indisponible(s, GER_Responsable, re.Responsable1, 1020, 1029);
  Selectionner(4, {eleve});
  Services.Genre = 4;
  ContexteRencontres(Base).OptionResponsablesRencontre = 3;
  TFicheAffichageOngletDisponibiliteResponsable onglets(Base, &Services);
  onglets.resize(655, 615);
  onglets.Entrer();
  onglets.show();
  auto* interieure = dynamic_cast<TFicheAffIndisponibiliteRencontre*>(onglets.Interieur());
  ASSERT_NE(interieure, nullptr);
  // Both guardians in one grid, without pages; a minute of only one of them is hatched.
  EXPECT_FALSE(onglets.Pages->isVisible());
  EXPECT_EQ(interieure->Ressources(), (std::vector<std::uint32_t>{re.Responsable1, re.Responsable2}));
  EXPECT_EQ(interieure->TexteTitre(), CiviliteNomResponsable(Base, re.Responsable1) + " et de " +
                                          CiviliteNomResponsable(Base, re.Responsable2) + " - Indisponibilités");
  EXPECT_EQ(interieure->DrapeauxMinute(1020) & (MasqueElement | MasqueTous), MasqueElement);
  EXPECT_TRUE(interieure->ControlePrincipal()->isVisible());
  // The first guardian's page: its name on the tab, only him in the grid; the second page
  // sets the option to 2.
  ContexteRencontres(Base).OptionResponsablesRencontre = 1;
  onglets.Actualiser(0);
  EXPECT_TRUE(onglets.Pages->isVisible());
  EXPECT_EQ(onglets.Onglets[0]->Caption().toStdString(), CiviliteNomResponsable(Base, re.Responsable1));
  EXPECT_EQ(onglets.Onglets[1]->Caption().toStdString(), CiviliteNomResponsable(Base, re.Responsable2));
  EXPECT_EQ(interieure->Ressources(), std::vector<std::uint32_t>{re.Responsable1});
  EXPECT_EQ(interieure->DrapeauxMinute(1020) & (MasqueElement | MasqueTous), MasqueElement | MasqueTous);
  EXPECT_EQ(interieure->ControlePrincipal()->parentWidget(), onglets.Onglets[0]);
  (void)KitTest::Rendu(onglets, "indisponibilites-responsables");
  onglets.ChoisirPage(1);
  EXPECT_EQ(ContexteRencontres(Base).OptionResponsablesRencontre, 2);
  EXPECT_EQ(interieure->Ressources(), std::vector<std::uint32_t>{re.Responsable2});
  EXPECT_EQ(interieure->ControlePrincipal()->parentWidget(), onglets.Onglets[1]);
  onglets.Sortir();
  EXPECT_EQ(onglets.Interieur(), nullptr);
}

}  // namespace
}  // namespace brevanor::test
