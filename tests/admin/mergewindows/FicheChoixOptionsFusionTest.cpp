// The merge option window, headless, over the period lists of a school built through the
// orders: the merge button disabled until a period is ticked (its tick painted in its row),
// and with dates that differ until the courses box is checked, the sessions' title ticking
// every session; the establishment line on the main establishment, changed through the
// chooser, and the explanation button opening the window's help topic; the period that
// received the timetable named by the report.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <filesystem>

#include "admin/bases/ChoixOptionsFusion.h"
#include "admin/mergewindows/EcoleFenetresFusion.h"
#include "admin/mergewindows/FicheChoixOptionsFusion.h"
#include "admin/mergewindows/FicheRapportFusion.h"
#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "model/orders/Genres.h"
#include "model/reference/Etablissements.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Titres.h"
#include "engine/EcolesPlaceesEssai.h"
#include "model/courses/Calendriers.h"
#include "model/reference/year/Periodes.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {
namespace {

using test::TOptionsEssai;

// How many pixels of the rectangle are clearly green.
int Verts(const QImage& image, const QRect& r) {
  int n = 0;
  for (int y = std::max(0, r.top()); y <= std::min(image.height() - 1, r.bottom()); ++y)
    for (int x = std::max(0, r.left()); x <= std::min(image.width() - 1, r.right()); ++x) {
      const QColor c(image.pixel(x, y));
      n += c.green() > 120 && c.green() > c.red() + 40 && c.green() > c.blue() + 40;
    }
  return n;
}

class FicheChoixOptionsFusionEssai : public TEcoleFenetresFusion {
 protected:
  void SetUp() override {
    TEcoleFenetresFusion::SetUp();
    // A calendar of trimesters, through its orders.
    ASSERT_TRUE(CreerCalendrier(base, "Trimestres", 0, 1));
    const std::uint32_t calendrier = TCalendrier::NumeroDeRang(base, 1);
    ASSERT_NE(calendrier, 0u);
    ASSERT_TRUE(CreerPeriodesPourCalendrier(base, 0, calendrier));
  }
};

TEST_F(FicheChoixOptionsFusionEssai, TheMergeButtonWaitsForAPeriodWhoseTickIsPainted) {
  const std::vector<TListePeriodesFusion> periodes = ListesPeriodesFusion(base);
  ASSERT_EQ(periodes.size(), 1u);
  ASSERT_EQ(periodes[0].Periodes.size(), 3u);
  ASSERT_FALSE(periodes[0].Periodes.empty());
  std::unique_ptr<TFicheChoixOptionsFusion> f(TFicheChoixOptionsFusion::Creer(
      TModeleChoixOptionsFusion(TOptionsEssai(FusionPeriodeAChoisir | FusionDonneesQuotidiennes), periodes, {}, {}),
      "autre.ZOK", "ecole", "01/09/2025", "30/06/2026"));
  f->show();
  QApplication::processEvents();
  ASSERT_FALSE(f->ListesPeriodes.empty());
  ASSERT_NE(f->CBAbsences, nullptr);
  EXPECT_EQ(f->CBAjouterCours, nullptr);
  EXPECT_FALSE(f->BtnFusionner->isEnabled());
  TListeCocheFusion* liste = f->ListesPeriodes[0];
  const QRect ligne = liste->Ligne(1);
  // The period's hint: its name and the dates of its first and last weeks.
  QMouseEvent survol(QEvent::MouseMove, QPointF(ligne.center()), QPointF(liste->mapToGlobal(ligne.center())),
                     Qt::NoButton, Qt::NoButton, {});
  QApplication::sendEvent(liste, &survol);
  const std::string bulle = liste->toolTip().toStdString();
  EXPECT_EQ(bulle, periodes[0].Periodes[0].Bulle);
  EXPECT_EQ(bulle.rfind(periodes[0].Periodes[0].Nom + " (", 0), 0u) << bulle;
  EXPECT_NE(bulle.find(" - "), std::string::npos);
  EXPECT_EQ(bulle.substr(bulle.size() - 2), ") ");
  QTest::mouseClick(liste, Qt::LeftButton, {}, ligne.center());
  QApplication::processEvents();
  EXPECT_TRUE(f->BtnFusionner->isEnabled());
  EXPECT_EQ(f->Modele().CalendrierChoisi(), periodes[0].Calendrier);
  const QImage image = KitTest::Rendu(*f, "admin-fusion-options");
  const QPoint origine = liste->mapTo(f.get(), QPoint(0, 0));
  // The tick in the period's row, none in the title's.
  const QRect coche(origine.x() + 1, origine.y() + ligne.top(), TListeCocheFusion::HauteurLigne, TListeCocheFusion::HauteurLigne);
  EXPECT_GT(Verts(image, coche), 10);
  EXPECT_EQ(Verts(image, coche.translated(0, -TListeCocheFusion::HauteurLigne)), 0);
  EXPECT_TRUE(f->rect().contains(f->BtnAnnuler->geometry()));
}

TEST_F(FicheChoixOptionsFusionEssai, WithOtherDatesTheButtonWaitsForTheCoursesBoxAndTheTitleTicksEverySession) {
  const std::vector<TSessionFusion> conseils{{1, "Trimestre 1"}, {2, "Trimestre 2"}};
  std::unique_ptr<TFicheChoixOptionsFusion> f(TFicheChoixOptionsFusion::Creer(
      TModeleChoixOptionsFusion(TOptionsEssai(FusionCalendriersDifferents), {}, conseils, {}), "autre.ZOK", "ecole",
      "01/09/2025", "30/06/2026"));
  f->show();
  QApplication::processEvents();
  ASSERT_NE(f->CBAjouterCours, nullptr);
  ASSERT_NE(f->ListeSessionsConseils, nullptr);
  EXPECT_EQ(f->ListeSessionsRencontres, nullptr);
  EXPECT_FALSE(f->BtnFusionner->isEnabled());
  f->CBAjouterCours->SetChecked(true);
  EXPECT_TRUE(f->BtnFusionner->isEnabled());
  EXPECT_FALSE(f->CBConseils->Checked());
  QTest::mouseClick(f->ListeSessionsConseils, Qt::LeftButton, {}, f->ListeSessionsConseils->Ligne(0).center());
  EXPECT_TRUE(f->CBConseils->Checked());
  EXPECT_TRUE(f->Modele().TousChoisis(TModeleChoixOptionsFusion::ListeConseils));
  const QImage image = KitTest::Rendu(*f, "admin-fusion-options-dates");
  const QPoint origine = f->ListeSessionsConseils->mapTo(f.get(), QPoint(0, 0));
  EXPECT_GT(Verts(image, QRect(origine.x() + 1, origine.y() + TListeCocheFusion::HauteurLigne,
                               TListeCocheFusion::HauteurLigne, TListeCocheFusion::HauteurLigne)),
            10);
}

// How many pixels of the rectangle are dark.
int Sombres(const QImage& image, const QRect& r) {
  int n = 0;
  for (int y = std::max(0, r.top()); y <= std::min(image.height() - 1, r.bottom()); ++y)
    for (int x = std::max(0, r.left()); x <= std::min(image.width() - 1, r.right()); ++x)
      n += QColor(image.pixel(x, y)).lightness() < 80;
  return n;
}

TEST_F(FicheChoixOptionsFusionEssai, TheEstablishmentLineStartsOnTheMainOneAndTheChooserChangesIt) {
  const std::uint32_t principal = TEtablissement::NumeroPrincipal(base);
  const std::uint32_t sud = test::DeuxEtablissements(base);
  ASSERT_FALSE(HasFailure());
  // The help service of the program, put back at the end.
  const TServicesAide avant = ServicesAide;
  std::vector<std::string> sujets;
  ServicesAide.AfficherAide = [&](const std::string& sujet) { sujets.push_back(sujet); };
  ServicesAide.TitreAide = [](const std::string& sujet) {
    return sujet == TFicheChoixOptionsFusion::SujetAide ? std::string("Fusionner deux bases") : std::string();
  };
  struct TRetour {
    TServicesAide Avant;
    ~TRetour() { ServicesAide = Avant; }
  } retour{avant};

  std::unique_ptr<TFicheChoixOptionsFusion> f(TFicheChoixOptionsFusion::Creer(
      TModeleChoixOptionsFusion(TOptionsEssai(FusionEtablissementAChoisir), {}, {}, {}), "autre.ZOK", "ecole",
      "01/09/2025", "30/06/2026", base));
  f->show();
  QApplication::processEvents();
  ASSERT_NE(f->LabelEtablissement, nullptr);
  ASSERT_NE(f->BtnChoixEtablissement, nullptr);
  const std::optional<TEtablissementFusion> e = EtablissementFusion(base, principal);
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(f->LabelEtablissement->Caption().toStdString(), e->Libelle);
  EXPECT_NE(e->Libelle.find(" - 0750001A"), std::string::npos);
  EXPECT_EQ(f->Modele().CodeEtablissement, "0750001A");
  EXPECT_TRUE(f->BtnFusionner->isEnabled());

  // The chooser starts on the establishment of the current code; the chosen one gives the code.
  std::uint32_t depart = 0;
  f->ChoisirEtablissementListe = [&](std::uint32_t& etablissement) {
    depart = etablissement;
    etablissement = sud;
    return true;
  };
  QTest::mouseClick(f->BtnChoixEtablissement, Qt::LeftButton, {}, f->BtnChoixEtablissement->rect().center());
  EXPECT_EQ(depart, principal);
  EXPECT_NE(f->LabelEtablissement->Caption().toStdString().find("Collège Sud - 0750002B"), std::string::npos);
  TOptionsEssai o(f->Modele().Drapeaux());
  f->Modele().Appliquer(o);
  EXPECT_EQ(o.CodeEtablissement, "0750002B");
  EXPECT_EQ(o.NumeroRNE, "0750002B");
  // A refused choice changes nothing.
  f->ChoisirEtablissementListe = [](std::uint32_t&) { return false; };
  QTest::mouseClick(f->BtnChoixEtablissement, Qt::LeftButton, {}, f->BtnChoixEtablissement->rect().center());
  EXPECT_EQ(f->Modele().CodeEtablissement, "0750002B");

  // The explanation button: the topic's title as its hint, the topic opened by a click.
  ASSERT_NE(f->BtnExplication, nullptr);
  EXPECT_EQ(f->BtnExplication->toolTip(), QString("Fusionner deux bases"));
  QTest::mouseClick(f->BtnExplication, Qt::LeftButton, {}, f->BtnExplication->rect().center());
  EXPECT_EQ(sujets, std::vector<std::string>{"MFicheFusionModifZOKSemaine"});

  // Painted: the line's text, the chooser's dots at its right, the help picture; all inside.
  const QImage image = KitTest::Rendu(*f, "admin-fusion-options-etablissement");
  for (QWidget* w : std::initializer_list<QWidget*>{f->LabelEtablissement, f->BtnChoixEtablissement, f->BtnExplication,
                                                    f->BtnFusionner, f->BtnAnnuler})
    EXPECT_TRUE(f->rect().contains(w->geometry())) << w->objectName().toStdString();
  EXPECT_LT(f->LabelEtablissement->geometry().right(), f->BtnChoixEtablissement->geometry().left());
  EXPECT_LT(f->BtnExplication->geometry().right(), f->BtnFusionner->geometry().left());
  EXPECT_GT(Sombres(image, f->LabelEtablissement->geometry()), 20);
  EXPECT_GT(Sombres(image, f->BtnChoixEtablissement->geometry().adjusted(2, 2, -2, -2)), 2);
  // The picture: many pixels of its face unlike the button's own colour at its edge.
  const QRect aide = f->BtnExplication->geometry().adjusted(4, 4, -4, -4);
  const QColor fond(image.pixel(f->BtnExplication->geometry().left() + 2, f->BtnExplication->geometry().top() + 2));
  int differents = 0;
  for (int y = aide.top(); y <= aide.bottom(); ++y)
    for (int x = aide.left(); x <= aide.right(); ++x) {
      const QColor c(image.pixel(x, y));
      differents += std::abs(c.red() - fond.red()) + std::abs(c.green() - fond.green()) + std::abs(c.blue() - fond.blue()) > 90;
    }
  EXPECT_GT(differents, 20);
}

TEST_F(FicheChoixOptionsFusionEssai, TheReportNamesThePeriodThatReceivedTheTimetable) {
  const std::uint32_t calendrier = TCalendrier::NumeroDeRang(base, 1);
  const std::vector<std::uint32_t> periodes = TPeriode::PeriodesDuCalendrier(base, calendrier, false);
  ASSERT_EQ(periodes.size(), 3u);
  TOptionsEssai options(FusionPeriodeAChoisir);
  options.Calendrier = calendrier;
  // The whole year: no period named.
  EXPECT_EQ(NomPeriodeFusion(base, options), "");
  // The second trimester, and a set that starts in it.
  const TypeDomaineHebdomadaire deuxieme = TPeriode::GetDomaine(base, periodes[1]);
  options.Semaines = deuxieme;
  const std::string nom = TPeriode::GetNom(base, periodes[1]);
  ASSERT_FALSE(nom.empty());
  EXPECT_EQ(NomPeriodeFusion(base, options), nom);
  options.Semaines = TypeDomaineHebdomadaire::Intervalle(TMethodesDomaine::PremiereSemaine(deuxieme), 52);
  EXPECT_EQ(NomPeriodeFusion(base, options), nom);

  TRapportFusion rapport;
  rapport.Creer(nullptr, nullptr, false, true, true, false);
  rapport.NomSource = "autre";
  rapport.NomDestination = "ecole";
  rapport.NomPeriode = NomPeriodeFusion(base, options);
  std::unique_ptr<TFicheRapportFusion> f(TFicheRapportFusion::Creer(rapport));
  f->show();
  QApplication::processEvents();
  ASSERT_NE(f->LabelInfo2, nullptr);
  EXPECT_EQ(f->LabelInfo2->Caption().toStdString(),
            Formater(TraduireOuCle("FicRapportFusionImporteesDansPeriode"), {nom}));
  EXPECT_TRUE(f->rect().contains(f->LabelNomBase2->geometry()));
  const QImage image = KitTest::Rendu(*f, "admin-fusion-rapport-periode");
  EXPECT_GT(Sombres(image, f->LabelInfo2->geometry()), 20);
}

}  // namespace
}  // namespace brevanor
