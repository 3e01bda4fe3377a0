// The week strip of a calendar's periods over a new base of the program: the school year and
// the trimesters of the default trimester calendar set through the product's orders, the strip
// filled from them as the periods window does, painted and read at computed points.
#include <QTest>

#include "model/courses/Calendriers.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/OrdresParametres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "platform/Dates.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsBaseNouvelle.h"
#include "ui/kit/domains/Domaine.h"

namespace brevanor {
namespace {

class DomaineSurBase : public BaseNouvelleKitTest {
 protected:
  // The new base opened again for writing: the orders below change it.
  void SetUp() override {
    BaseNouvelleKitTest::SetUp();
    if (HasFatalFailure()) return;
    Base = nullptr;
    Contexte = std::make_unique<TContexteApplication>(
        [](TContexteApplication& c, std::int32_t n) -> TNetBase* { return Creer<TBaseNouvelleKit>(&c, n); });
    Base = static_cast<TBaseNouvelleKit*>(Contexte->BaseParNumero(0));
    Base->OuvrirBase(Chemin, {GOF_LectureEcriture}, nullptr);
    ASSERT_EQ(Base->Avertissements, nullptr);
  }
  // The school year from Monday 1 September 2003 to Friday 2 July 2004 (a new base has none)
  // and the trimesters of the trimester calendar (a new base has only the whole year).
  void PreparerAnnee() {
    {  // the year of the test, whatever a new base's default year is
      const std::pair<std::int32_t, double> dates[] = {{0, platform::EncoderDate(2003, 9, 1)},
                                                       {1, platform::EncoderDate(2004, 7, 2)}};
      for (const auto& [genre, date] : dates) {
        TPossede<TOrdreParametre> o(CreerOrdreParametre(Contexte.get(), "TOrdreModifierParametreTDateTime"));
        ASSERT_NE(o.get(), nullptr);
        o->SetDateHeure(1, date);
        o->SetEntier(2, genre);
        TResultat* r = o->Executer();
        ASSERT_EQ(r, nullptr) << r->Message() << (r->NombreResultats() > 0 ? " | " + r->Resultat(0)->Message() : "");
      }
    }
    TResultatParCode* r = nullptr;
    if (TCalendrier::Nombre(Base) == 0) {
      ASSERT_TRUE(ExecuterOrdreGenre(OrdreCreerCalendrier(Base, "Trimestres", 0, 1, MC_Trimestriel), &r));
      Liberer(r);
    }
    for (std::uint32_t rang = 1; rang <= TCalendrier::Nombre(Base); ++rang) {
      TypeCalendrier c;
      const std::uint32_t n = TCalendrier::NumeroDeRang(Base, rang);
      if (TCalendrier::LireArticle(Base, n, c) && c.ModeleCalendrier == MC_Trimestriel) Calendrier = n;
    }
    ASSERT_NE(Calendrier, 0u) << TCalendrier::Nombre(Base);
    if (TPeriode::PeriodesDuCalendrier(Base, Calendrier, false).size() < 2) {
      r = nullptr;
      ASSERT_TRUE(CreerPeriodesPourCalendrier(Base, 0, Calendrier, &r));
      Liberer(r);
    }
  }
  std::uint32_t Calendrier = 0;
};

TEST_F(DomaineSurBase, TheTrimestersOfANewBaseOnTheWeekStrip) {
  PreparerAnnee();
  if (HasFatalFailure()) return;
  const TGrilleSemaine g = GrilleDeBase(Base);
  ASSERT_EQ(g.DebutAnnee, platform::EncoderDate(2003, 9, 1));
  // The periods window's filling: the year, the period starts, their names.
  TypeDomaineHebdomadaire debuts;
  std::vector<std::pair<int, std::string>> noms;
  for (std::uint32_t p : TPeriode::PeriodesDuCalendrier(Base, Calendrier, false)) {
    const int premiere = TMethodesDomaine::PremiereSemaine(TPeriode::GetDomaine(Base, p));
    if (premiere > 1) debuts.Inclure(premiere);
    noms.emplace_back(premiere, TPeriode::GetNom(Base, p));
  }
  ASSERT_EQ(noms.size(), 3u);
  TCustomDomaine d;
  d.SetPremierJourDate(g.DebutAnnee);
  d.SetDernierJourDate(g.FinAnnee);
  ASSERT_EQ(d.NombreSemaines(), 44);
  d.SetModeEdition(mePeriode);
  d.SetOptions(Ocd_Nombres | Ocd_Rect3d);
  d.SetInfosMois(true);
  d.SurAccederNomPeriode = [&](QWidget*, int semaine) {
    for (const auto& [debut, nom] : noms)
      if (debut == semaine) return QString::fromStdString(nom);
    return QString();
  };
  d.resize(44 * 16 + 3, 70);  // cells of 16 pixels
  d.SetDomainePeriodes(debuts);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  ASSERT_EQ(d.RangeeSemaines()->LargeurCellule(), 16);
  ASSERT_EQ(d.Marqueurs().size(), 3u);
  const QImage image = Rendu(d, "domaine-periodes-base");

  // Each period's weeks in its palette colour; week numbers in the contrasting colour.
  const QPoint rangee = d.RangeeSemaines()->mapTo(&d, QPoint(0, 0));
  const int haut = rangee.y(), hauteur = d.RangeeSemaines()->height();
  for (int s : {1, 20, 40}) {
    const int gauche = rangee.x() + 1 + (s - 1) * 16;
    EXPECT_EQ(DepuisQColor(image.pixelColor(gauche + 2, haut + 2)), d.CouleurPeriodeSemaine(s)) << s;
    int texte = 0;  // the number, in the colour that contrasts with the period's
    for (int y = haut + 2; y < haut + hauteur - 2; ++y)
      for (int x = gauche + 2; x < gauche + 14; ++x)
        texte += DepuisQColor(image.pixelColor(x, y)) == CouleurTexteContrastee(d.CouleurPeriodeSemaine(s));
    EXPECT_GT(texte, 5) << s;
  }
  EXPECT_NE(d.CouleurPeriodeSemaine(1), d.CouleurPeriodeSemaine(40));
  // Markers 2 and 3: black triangles whose tip points at the first week of their period;
  // marker 1 is not drawn.
  const QPoint periodes = d.RangeePeriodes()->mapTo(&d, QPoint(0, 0));
  const int w = 14;
  for (std::size_t i = 1; i < 3; ++i) {
    const int semaine = d.Marqueurs()[i]->Semaine();
    EXPECT_TRUE(debuts.Contient(semaine));
    const int x = periodes.x() + domaines::GaucheMarqueur(semaine, w, d.RangeePeriodes()->width());
    EXPECT_EQ(image.pixelColor(x + w / 2, periodes.y() + 1), Qt::black) << semaine;
    EXPECT_EQ(image.pixelColor(x + w / 2, periodes.y() + d.RangeePeriodes()->height() - 2), Qt::black) << semaine;
  }
  EXPECT_FALSE(d.Marqueurs()[0]->isVisible());
  EXPECT_NE(image.pixelColor(periodes.x() + 1 + w / 2, periodes.y() + 1), Qt::black);
  // The name of the second trimester between markers 2 and 3.
  const auto* nom = d.NomsPeriodes()[1];
  const QRect zoneNom(nom->mapTo(&d, QPoint(0, 0)), nom->size());
  EXPECT_GT(PixelsSombres(image, zoneNom), 10);
}

}  // namespace
}  // namespace brevanor
