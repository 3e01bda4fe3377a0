// The meeting solver window opened headless over a base made through the product's orders (the
// program's answers) with a meeting session in memory and the landed displacement solver: its
// captions, counts, pass and gauge as painted, the 6-second timer on the kit's clock, a search
// it will not be closed under, and the command that shows it modally.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>

#include "FicheCalculRencontresEssai.h"
#include "engine/models/ModeleCalculPlacement.h"
#include "engine/models/OutilsModelesCalculEssai.h"
#include "engine/search/OutilsStrategies.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/charts/Jauge.h"
#include "ui/engine/FicheResoluteurRencontres.h"
#include "ui/engine/OutilsFenetresMoteur.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class TApplicationResoluteurFicheEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }
};

class FicheResoluteurRencontresTest : public CalculEssai {
 protected:
  void SetUp() override {
    CalculEssai::SetUp();
    Kit = std::make_unique<TContexteKit>();
    Kit->SetHorlogeManuelle(true);
    InstallerApplicationKit(&ApplicationKit);
    contexte.DefinirHorlogeStable([this] { return Maintenant; });
    Reponses = std::make_unique<essai::TReponsesModeleEssai>(contexte);
    Services = std::make_unique<TApplicationResoluteurRencontresProgramme>(Application, contexte, 0, Session);
  }
  void TearDown() override {
    Fiche.reset();
    Services.reset();
    contexte.DefinirHorlogeStable(nullptr);
    InstallerSourcesRencontres(nullptr);
    essai::SessionCommande() = nullptr;
    InstallerApplicationKit(nullptr);
    Kit.reset();
    CalculEssai::TearDown();
  }
  TFicheResoluteurRencontres& Ouvrir() {
    Fiche.reset(TFicheResoluteurRencontres::Creer(contexte, 0, *Services, Session, nullptr, nullptr));
    Fiche->show();
    return *Fiche;
  }
  // A meeting of the first teacher's guardian placed at 100, and one of another teacher with
  // the same guardian in failure (free at 110); a third teacher fully booked by locked meetings
  // and a fourth meeting of his in failure, which nothing can place.
  void SessionAvecEchecs() {
    Session.Ajouter(1, 1, 3, 100);
    Resoluble = Session.Ajouter(2, 1, 0);
    Session.Ajouter(3, 2, 1, 100);
    Session.Ajouter(3, 3, 1, 110);
    Session.Ajouter(3, 4, 1, 120);
    Session.Ajouter(3, 5, 0);
  }
  QRect Zone(const QWidget* w) const { return ZoneDans(Fiche.get(), w); }
  QRgb PixelFait(const QImage& image, TJauge& jauge, bool apres = false) const {
    return image.pixel(PointFaitJauge(Fiche.get(), jauge, apres));
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai ApplicationKit;
  TApplicationResoluteurFicheEssai Application;
  std::unique_ptr<essai::TReponsesModeleEssai> Reponses;
  essai::TSessionRencontresEssai Session;
  std::unique_ptr<TApplicationResoluteurRencontresProgramme> Services;
  std::unique_ptr<TFicheResoluteurRencontres> Fiche;
  std::uint64_t Maintenant = 5000;
  std::uint32_t Resoluble = 0;
};

}  // namespace

TEST_F(FicheResoluteurRencontresTest, SansEchecLancerInactifEtInterrompreActif) {
  Session.Ajouter(1, 1, 3, 100);
  TFicheResoluteurRencontres& f = Ouvrir();
  EXPECT_EQ(f.Caption(), QString::fromUtf8("Résolution des rencontres en échec"));
  EXPECT_EQ(f.Timer1.GetInterval(), 6000);
  EXPECT_FALSE(f.Timer1.GetEnabled());
  EXPECT_EQ(f.Label1->Caption(), QString::fromUtf8("Aucune rencontre en échec"));
  EXPECT_FALSE(f.Label1->isHidden());
  EXPECT_TRUE(f.LabelHelpSauvegarde->isHidden());
  EXPECT_FALSE(f.BtnLancer->isEnabled());
  EXPECT_TRUE(f.BtnInterrompre->isEnabled());
  EXPECT_EQ(f.PanelNbAResoudre->Caption, "0");
  EXPECT_EQ(Session.FichesMasquees, 1);
}

// Two meetings in failure: the search resolves the one a free start takes and leaves the other;
// the timer's first tick of a minute rewrites the elapsed time; the window is not closed while
// the search runs.
TEST_F(FicheResoluteurRencontresTest, LaRechercheResoutEtLaFenetreNeFermePasPendant) {
  SessionAvecEchecs();
  TFicheResoluteurRencontres& f = Ouvrir();
  EXPECT_EQ(f.PanelNbAResoudre->Caption, "2");
  EXPECT_EQ(f.LabelPasse->Caption(), QString::fromUtf8("(1ère passe)"));
  EXPECT_TRUE(f.BtnLancer->isEnabled());
  EXPECT_FALSE(f.BtnInterrompre->isEnabled());
  EXPECT_EQ(f.LabelEchecs->Caption(), QString::fromUtf8("Échecs"));
  EXPECT_EQ(f.LabelSansSolution->Caption(), QString::fromUtf8("Rencontres sans solution"));
  EXPECT_EQ(f.BtnFermer->Caption(), QString::fromUtf8("Fermer"));

  int vus = 0;
  Session.PendantResolution = [&](essai::TRencontreSession&) {
    if (vus++ > 0) return;
    EXPECT_TRUE(f.Timer1.GetEnabled());
    EXPECT_EQ(f.LabelTemps->Caption(), QString::fromUtf8("0mn"));
    EXPECT_FALSE(f.BtnLancer->isEnabled() || f.BtnFermer->isEnabled());
    EXPECT_TRUE(f.BtnInterrompre->isEnabled());
    f.close();
    EXPECT_TRUE(f.isVisible()) << "no close during the search";
    f.BtnFermer->OnClick(f.BtnFermer);
    EXPECT_TRUE(f.isVisible());
    // The tick that opens the second minute.
    Maintenant += 60005;
    Kit->AvancerHorloge(6000);
    EXPECT_EQ(f.LabelTemps->Caption(), QString::fromUtf8("1mn"));
  };
  f.BtnLancer->OnClick(f.BtnLancer);
  EXPECT_GT(vus, 0);
  EXPECT_EQ(Session.R(Resoluble).Place, 110u);
  EXPECT_NE(Session.R(Resoluble).Etat, 0);
  EXPECT_FALSE(f.Timer1.GetEnabled());
  EXPECT_EQ(f.PanelNbResolus->Caption, "1");
  EXPECT_EQ(f.Label1->Caption(), QString::fromUtf8("Recherche terminée"));
  EXPECT_EQ(f.Label2->Caption(), QString::fromUtf8("Il reste 1 échec non résolu"));
  EXPECT_FALSE(f.Label2->isHidden());
  EXPECT_TRUE(f.LabelHelpSauvegarde->isHidden());
  EXPECT_TRUE(f.BtnLancer->isEnabled() && f.BtnFermer->isEnabled());
  EXPECT_FALSE(f.BtnInterrompre->isEnabled());
  const TModeleResoluteurRencontres& m = f.Modele();
  EXPECT_EQ(f.PanelNbAResoudre->Caption, QString::number(m.NombreAResoudre));
  EXPECT_EQ(f.PanelNbIrremediables->Caption, QString::number(m.NombreIrremediables));
  EXPECT_EQ(f.JaugeEchecs->GetProgress(), static_cast<std::uint32_t>(m.Jauge.Valeur));

  const QImage image = KitTest::Rendu(f, "FicheResoluteurRencontres");
  EXPECT_GT(PixelsSombres(image, Zone(f.Label2)), 20) << "the result is painted";
  EXPECT_GT(PixelsSombres(image, Zone(f.PanelNbResolus)), 3) << "the count is painted";
  EXPECT_GT(PixelsSombres(image, Zone(f.LabelSolution)), 10) << "the row caption is painted";
  EXPECT_GT(PixelsSombres(image, Zone(f.BtnLancer)), 10) << "the launch caption is painted";
  if (m.Jauge.Valeur > 0)
    EXPECT_EQ(QColor(PixelFait(image, *f.JaugeEchecs)), VersQColor(CouleurModeleBleu)) << "the pass's progress";
  if (m.Jauge.Valeur < m.Jauge.Maximum)
    EXPECT_NE(QColor(PixelFait(image, *f.JaugeEchecs, true)), VersQColor(CouleurModeleBleu));

  f.BtnFermer->OnClick(f.BtnFermer);
  EXPECT_FALSE(f.isVisible());
}

// The interrupt button asks; Yes stops the search at its next poll and disables the button.
TEST_F(FicheResoluteurRencontresTest, InterrompreConfirmeArreteLaRecherche) {
  SessionAvecEchecs();
  TFicheResoluteurRencontres& f = Ouvrir();
  Reponses->Script = {ReponseModeleOui};
  Session.PendantResolution = [&](essai::TRencontreSession&) {
    if (f.BtnInterrompre->isEnabled()) f.BtnInterrompre->OnClick(f.BtnInterrompre);
    EXPECT_FALSE(f.BtnInterrompre->isEnabled());
  };
  f.BtnLancer->OnClick(f.BtnLancer);
  EXPECT_EQ(Reponses->Questions.size(), 1u);
  EXPECT_TRUE(f.Modele().DemandeInterruption);
  EXPECT_FALSE(f.Label2->isHidden());
}

// The command shows the window modally over the main base, closed by its button and freed;
// without the meetings' sources it says it is not available.
TEST_F(FicheResoluteurRencontresTest, LaCommandeMontreLaFenetreModalement) {
  SessionAvecEchecs();
  EXPECT_FALSE(ExecuterFicheResoluteurRencontres(Application, contexte, 0, nullptr)) << "no sources";
  essai::SessionCommande() = &Session;
  InstallerSourcesRencontres(&essai::FabriqueSessionCommande);
  QPointer<TFicheResoluteurRencontres> ouverte;
  Ensuite([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFicheResoluteurRencontres*>(w); f != nullptr && f->isVisible()) ouverte = f;
    ASSERT_FALSE(ouverte.isNull());
    EXPECT_TRUE(ouverte->EnExecution());
    EXPECT_EQ(ouverte->PanelNbAResoudre->Caption, "2");
    ouverte->BtnFermer->OnClick(ouverte->BtnFermer);
  });
  EXPECT_TRUE(ExecuterFicheResoluteurRencontres(Application, contexte, 0, nullptr));
  EXPECT_TRUE(ouverte.isNull()) << "freed once closed";
  EXPECT_FALSE(ExecuterFicheResoluteurRencontres(Application, contexte, 2, nullptr));
}
