// The main window's work-group bar over a base made by the program's own command: the twelve
// work groups declared in the order of their layout, the present ones on the bar in that order
// with their captions painted at their tabs, and a display whose window class has no builder
// hosted as the panel that says so.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>

#include "app/OutilsAffichages.h"
#include "app/application/GroupesDeTravail.h"
#include "app/windows/OutilsGroupes.h"
#include "ui/kit/OutilsBaseNouvelle.h"

namespace brevanor::test {
namespace {

class BarreGroupesTest : public BaseNouvelleKitTest {
 protected:
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BaseNouvelleKitTest::TearDown();
  }
  // The pixels of the zone that differ from the colour.
  static int PixelsAutres(const QImage& image, const QRect& zone, QColor fond) {
    int n = 0;
    const QRect r = zone.intersected(image.rect());
    for (int y = r.top(); y < r.top() + r.height(); ++y)
      for (int x = r.left(); x < r.left() + r.width(); ++x) n += image.pixelColor(x, y) != fond;
    return n;
  }
  static std::vector<std::string> Noms(const TGroupesDeTravailApp& groupes, bool presentsSeuls) {
    std::vector<std::string> noms;
    for (int i = 0; i < groupes.Nombre(); ++i)
      if (!presentsSeuls || groupes.Element(i)->Visible) noms.push_back(groupes.Element(i)->Nom);
    return noms;
  }
  TContexteAffichagesEssai Conditions;
};

using TNoms = std::vector<std::string>;

TEST_F(BarreGroupesTest, LesGroupesPresentsDansLOrdreDeLaBarreEtUnAffichageNonDisponible) {
  struct TCas {
    bool Quotidienne;
    TNoms Declares, Barre, Absents;
  };
  const TNoms classique{"PREV", "PREP", "PRER", "ZOK", "SERV", "ZOKANNUEL", "GEP", "ABS", "QUOTI", "CONS", "RENC", "COUR"};
  for (const TCas& c : {TCas{false, classique,
                              {"PREV", "PREP", "ZOK", "SERV", "GEP", "ABS", "CONS", "RENC", "COUR"},
                              {"PRER", "ZOKANNUEL", "QUOTI"}},
                         TCas{true,
                              {"PREV", "PREP", "PRER", "ZOK", "SERV", "ZOKANNUEL", "ABS", "QUOTI", "RENC", "CONS", "GEP", "COUR"},
                              {"PRER", "ZOKANNUEL", "QUOTI", "RENC", "CONS", "GEP", "COUR"},
                              {"ZOK", "SERV", "ABS", "PREV", "PREP"}}}) {
    SCOPED_TRACE(c.Quotidienne ? "default layout" : "\"dev.GestionQuotidienne\" 0");
    Conditions.Quotidienne = c.Quotidienne;
    // Every work group's own feature on.
    Conditions.Fonctionnalites = {"PrevisionServices", "GestionServices", "GestionGEP",      "GestionAbsences",
                                  "GestionConseils",   "GestionRencontre", "GestionCourrier"};
    TGroupesDeTravailZOK groupes(Conditions);
    groupes.CreerGroupesDeTravail();
    bool change = false;
    groupes.MettreAJourArborescence(change);
    EXPECT_EQ(Noms(groupes, false), c.Declares);
    EXPECT_EQ(Noms(groupes, true), c.Barre);
    for (const std::string& absent : c.Absents) EXPECT_FALSE(groupes.Chercher(absent)->Visible) << absent;

    TFenetreGroupesEssai fenetre(groupes, 1280, 420);
    fenetre.move(40, 300);  // away from the pointer: no tab hovered
    fenetre.Montrer();
    // The subjects list of the layout; its window class has no builder in this version.
    const std::string groupeListe = groupes.CleGroupeDeTravail("ZOK", "MAT", "LISTE");
    ASSERT_TRUE(groupes.ActiverAffichage(groupeListe, "MAT", false, "LISTE"));
    QCoreApplication::processEvents();
    std::vector<TGraphicTab*> onglets = fenetre.Barre->Onglets;
    std::sort(onglets.begin(), onglets.end(), [](TGraphicTab* a, TGraphicTab* b) { return a->x() < b->x(); });
    TNoms lus;
    for (TGraphicTab* t : onglets) lus.push_back(t->Objet->Nom);
    EXPECT_EQ(lus, c.Barre);

    QImage image(fenetre.size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    fenetre.render(&image);
    if (!c.Quotidienne) KitTest::Enregistrer(image, "groupes-de-travail");
    for (TGraphicTab* t : onglets) {
      const auto* g = dynamic_cast<const TGroupeDeTravailZOK*>(t->Objet);
      ASSERT_NE(g, nullptr);
      EXPECT_FALSE(t->Texte.isEmpty()) << g->Nom;
      EXPECT_EQ(t->Texte, g->Libelle) << g->Nom;
      // Its caption is painted inside the tab, over the tab's own colour.
      const QRect tab = t->geometry().translated(fenetre.Barre->pos());
      const QRect texte(tab.left() + 8, tab.top() + 4, tab.width() - 16, tab.height() - 8);
      const QColor fond = image.pixelColor(tab.left() + 4, tab.top() + tab.height() - 3);
      EXPECT_GT(PixelsAutres(image, texte, fond), 10) << g->Nom << " has no caption painted";
    }

    // The subjects list hosts the "not available" panel, its text painted in it.
    const auto panneaux = EnfantsDe<TBVSkinPanel>(fenetre.Hote, false);
    ASSERT_EQ(panneaux.size(), 1u);
    const TBVSkinPanel* panneau = panneaux.front();
    EXPECT_EQ(panneau->Caption.toStdString(), "Affichage non disponible dans cette version : TFicheAffichageEnListe");
    const QRect zone(panneau->mapTo(&fenetre, QPoint(0, 0)), panneau->size());
    ASSERT_GT(zone.width(), 300);
    ASSERT_GT(zone.height(), 100);
    const QFontMetrics mesure(panneau->font());
    const int largeurTexte = mesure.horizontalAdvance(panneau->Caption);
    const QRect ligne(zone.center().x() - largeurTexte / 2, zone.center().y() - mesure.height() / 2, largeurTexte,
                      mesure.height());
    const QColor fondPanneau = image.pixelColor(zone.left() + 5, zone.top() + 5);
    EXPECT_GT(PixelsAutres(image, ligne, fondPanneau), 50);
    EXPECT_EQ(PixelsAutres(image, QRect(zone.left() + 5, zone.top() + 5, 40, 20), fondPanneau), 0);
    groupes.ChangerAffichage(nullptr, nullptr);
  }
}

}  // namespace
}  // namespace brevanor::test

#include "model/courses/Calendriers.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/DomaineAffiche.h"

namespace brevanor::test {
namespace {

// The display model's view of the calendars and periods of a base made by the program.
TEST_F(BarreGroupesTest, LesPeriodesDUneBaseNouvelle) {
  std::unique_ptr<IPeriodesAffichages> periodes = PeriodesDeLaBase(*Contexte, [] { return 0; });
  EXPECT_EQ(periodes->NombreCalendriers(), TCalendrier::Nombre(Base));
  EXPECT_EQ(periodes->NombrePeriodes(), TPeriode::Nombre(Base));
  const std::uint32_t annee = TPeriode::NumeroAnneeComplete(Base);
  ASSERT_NE(annee, 0u);
  EXPECT_EQ(periodes->PeriodeAnneeComplete(), annee);
  EXPECT_TRUE(periodes->PeriodeExiste(annee));
  EXPECT_FALSE(periodes->PeriodeExiste(TPeriode::Nombre(Base) + 100));
  EXPECT_EQ(periodes->DomaineDePeriode(annee), TypeDomaineHebdomadaire::AnneeEntiere());

  const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Intervalle(3, 9);
  periodes->DefinirCourant(annee, semaines, true);
  const TDomaineAffiche& d = DomaineAffiche(*Contexte, 0);
  EXPECT_EQ(d.PeriodeCourante, annee);
  EXPECT_EQ(d.Domaine, semaines);
  for (const TypeDomaineHebdomadaire& c : d.ParCalendrier) EXPECT_EQ(c, semaines);
  EXPECT_EQ(periodes->PeriodeCourante(), annee);
  for (std::uint32_t rang = 1; rang <= periodes->NombreCalendriers(); ++rang)
    EXPECT_EQ(periodes->PeriodeCouranteDansCalendrier(rang),
              TPeriode::ExisteRelation(Base, annee, TCalendrier::NumeroDeRang(Base, rang)))
        << rang;
  EXPECT_FALSE(periodes->PeriodeCouranteDansCalendrier(periodes->NombreCalendriers() + 1));
  periodes->DefinirCourant(annee, TypeDomaineHebdomadaire::AnneeEntiere(), false);
  periodes->CalculerDomainesDesCalendriers();
  EXPECT_EQ(DomaineAffiche(*Contexte, 0).Domaine, TypeDomaineHebdomadaire::AnneeEntiere());
}

}  // namespace
}  // namespace brevanor::test
