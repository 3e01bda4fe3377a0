// The meetings calculation window opened headless over a base made through the product's orders
// (the program's answers) with a meeting session in memory: its captions, counts and gauge as
// painted, the other windows disabled while it shows, a run it will not be closed under, and the
// command that shows it modelessly and frees it once closed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>

#include "FicheCalculRencontresEssai.h"
#include "engine/models/ModeleCalculPlacement.h"
#include "engine/models/OutilsModelesCalculEssai.h"
#include "engine/search/OutilsStrategies.h"
#include "netbase/NetBase.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/charts/Jauge.h"
#include "ui/kit/windows/Patience.h"
#include "ui/engine/OutilsFenetresMoteur.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class TApplicationRencontresFicheEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }
};

class FicheCalculRencontresTest : public CalculEssai {
 protected:
  void SetUp() override {
    CalculEssai::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&ApplicationKit);
    Reponses = std::make_unique<essai::TReponsesModeleEssai>(contexte);
    Services = std::make_unique<TApplicationCalculRencontresProgramme>(Application, contexte, 0, Session);
  }
  void TearDown() override {
    Fiche.reset();
    Services.reset();
    InstallerSourcesRencontres(nullptr);
    essai::SessionCommande() = nullptr;
    InstallerApplicationKit(nullptr);
    Kit.reset();
    CalculEssai::TearDown();
  }
  TFicheCalculRencontres& Ouvrir() {
    Fiche.reset(TFicheCalculRencontres::Creer(contexte, 0, *Services, Session, nullptr));
    Services->Fenetre = Fiche.get();
    Fiche->show();
    return *Fiche;
  }
  QRect Zone(const QWidget* w) const { return ZoneDans(Fiche.get(), w); }
  // The middle of the gauge's done part as last painted, or of what lies right of it.
  QRgb PixelFait(const QImage& image, TJauge& jauge, bool apres = false) const {
    return image.pixel(PointFaitJauge(Fiche.get(), jauge, apres));
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai ApplicationKit;
  TApplicationRencontresFicheEssai Application;
  std::unique_ptr<essai::TReponsesModeleEssai> Reponses;
  essai::TSessionRencontresEssai Session;
  std::unique_ptr<TApplicationCalculRencontresProgramme> Services;
  std::unique_ptr<TFicheCalculRencontres> Fiche;
};

}  // namespace

TEST_F(FicheCalculRencontresTest, OuverteLibellesComptesEtJaugePeints) {
  Session.Ajouter(1, 1, 0);                       // in failure
  Session.Ajouter(1, 2, 1, 100);                  // locked
  Session.Ajouter(2, 3, 3, 100);                  // placed
  Session.Ajouter(2, 4, 3, 110);                  // placed
  Session.R(Session.Ajouter(2, 5, 3, 120)).Extraite = false;  // placed, outside the extraction
  Session.Ajouter(3, 6);                          // to place
  Session.R(Session.Ajouter(3, 7)).VoeuFamille = 3;  // not wanted: in no count
  essai::TRencontreSession& sansVoeu = Session.R(Session.Ajouter(3, 8));  // no wish: not wanted either
  sansVoeu.VoeuProfesseur = sansVoeu.VoeuFamille = 0;

  TFicheCalculRencontres& f = Ouvrir();
  EXPECT_EQ(f.Caption(), QString::fromUtf8("Placement automatique des rencontres"));
  EXPECT_EQ(f.ClientWidth(), 440);
  EXPECT_EQ(f.LabelTitre->Caption(), QString::fromUtf8("Rencontres de la session Trimestre 1 du 05/12/2026"));
  EXPECT_EQ(f.PanelResultats->Caption(), QString::fromUtf8("Résultats"));
  EXPECT_EQ(f.LabelExtraites->Caption(), QString::fromUtf8("Extraites"));
  EXPECT_EQ(f.LabelTotal->Caption(), QString::fromUtf8("Session"));
  EXPECT_EQ(f.LabelReste->Caption(), QString::fromUtf8("Reste à placer"));
  EXPECT_EQ(f.CheckBoxArretSur1erEchec->Caption(), QString::fromUtf8("Arrêter au premier échec"));
  EXPECT_EQ(f.GroupBoxCompacter->Caption(), QString::fromUtf8("Compacter les rencontres"));
  EXPECT_EQ(f.BoutonLancerCalcul->Caption(), QString::fromUtf8("Lancer le calcul"));
  EXPECT_EQ(f.BoutonAnnuler->Caption(), QString::fromUtf8("Fermer"));
  const std::pair<TBVLabel*, const char*> comptes[] = {
      {f.LabEchecsExt, "1"}, {f.LabEchecsTot, "1"}, {f.LabVerrousExt, "1"}, {f.LabVerrousTot, "1"},
      {f.LabPosesExt, "2"},  {f.LabPosesTot, "3"},  {f.LabResteExt, "1"},   {f.LabResteTot, "1"}};
  for (const auto& [label, texte] : comptes) EXPECT_EQ(label->Caption(), texte) << label->objectName().toStdString();
  // Preference byte 2: compact for parents only; the scheduler does not stop at the first failure.
  EXPECT_FALSE(f.CheckBoxCompacterPourProfs->Checked());
  EXPECT_TRUE(f.CheckBoxCompacterPourParents->Checked());
  EXPECT_FALSE(f.CheckBoxArretSur1erEchec->Checked());
  // Five extracted meetings, four of them no longer to place.
  EXPECT_EQ(f.GaugeCalculateur->GetArrive(), 5u);
  EXPECT_EQ(f.GaugeCalculateur->GetProgress(), 4u);
  EXPECT_EQ(Session.FichesMasquees, 1);

  const QImage image = KitTest::Rendu(f, "FicheCalculRencontres");
  EXPECT_GT(PixelsSombres(image, Zone(f.LabelTitre)), 20) << "the title is painted";
  EXPECT_GT(PixelsSombres(image, Zone(f.LabPosesTot)), 5) << "the count is painted";
  EXPECT_GT(PixelsSombres(image, Zone(f.LabelExtraites)), 5) << "the column caption is painted";
  EXPECT_GT(PixelsSombres(image, Zone(f.BoutonLancerCalcul)), 20) << "the launch caption is painted";
  EXPECT_EQ(QColor(PixelFait(image, *f.GaugeCalculateur)), VersQColor(CouleurModeleBleu)) << "four fifths done";
  EXPECT_NE(QColor(PixelFait(image, *f.GaugeCalculateur, true)), VersQColor(CouleurModeleBleu));
}

// The boxes write the scheduler's flag and the base's preference byte (the base then counts as
// modified); the other task windows are disabled while the window shows.
TEST_F(FicheCalculRencontresTest, CasesEtAutresFenetresDesactivees) {
  QWidget autre;
  autre.show();
  TFicheCalculRencontres& f = Ouvrir();
  EXPECT_FALSE(autre.isEnabled());
  EXPECT_TRUE(f.isEnabled());
  f.CheckBoxCompacterPourProfs->SetCoche(true);
  f.CheckBoxCompacterPourProfs->OnClick(f.CheckBoxCompacterPourProfs);
  f.CheckBoxCompacterPourParents->SetCoche(false);
  f.CheckBoxCompacterPourParents->OnClick(f.CheckBoxCompacterPourParents);
  EXPECT_EQ(Session.Preference, 1);
  f.CheckBoxArretSur1erEchec->SetCoche(true);
  f.CheckBoxArretSur1erEchec->OnClick(f.CheckBoxArretSur1erEchec);
  EXPECT_TRUE(Session.Arret);
  f.BoutonAnnuler->OnClick(f.BoutonAnnuler);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(autre.isEnabled()) << "enabled again once hidden";
}

// During the run the window refuses to close, Cancel reads Interrompre and asks; a Yes stops
// the scheduler; the counts follow the run, and the count to reclassify shows in lime.
TEST_F(FicheCalculRencontresTest, LeCalculPlaceEtLaFenetreNeFermePasPendant) {
  const std::uint32_t a = Session.Ajouter(1, 1);
  const std::uint32_t b = Session.Ajouter(1, 2);
  Session.Ajouter(1, 3);
  Session.Ajouter(1, 4);  // the teacher's fourth meeting: no start left
  TFicheCalculRencontres& f = Ouvrir();
  Reponses->Script = {ReponseModeleNon};
  int vus = 0;
  Session.PendantCalcul = [&](essai::TRencontreSession& r) {
    if (++vus > 1) return;
    f.close();
    EXPECT_TRUE(f.isVisible()) << "no close during the run";
    EXPECT_FALSE(f.BoutonLancerCalcul->isEnabled());
    EXPECT_FALSE(f.GroupBoxCompacter->isEnabled());
    EXPECT_EQ(f.BoutonAnnuler->Caption(), QString::fromUtf8("Interrompre"));
    f.BoutonAnnuler->OnClick(f.BoutonAnnuler);  // No: the run goes on
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(r.Numero, a);
    Session.AReclasser = 7;
    f.Modele().SignalerProgression(TModeleCalculRencontres::PCR_AReclasser);
    EXPECT_EQ(f.LabelAReclasser->Caption(), "7");
    EXPECT_EQ(f.LabelAReclasser->Color(), CouleurModeleVert);
  };
  f.BoutonLancerCalcul->OnClick(f.BoutonLancerCalcul);
  EXPECT_EQ(Reponses->Questions.size(), 1u);
  EXPECT_EQ(vus, 4);
  EXPECT_EQ(Session.R(a).Place, 100u);
  EXPECT_EQ(Session.R(b).Place, 110u);
  EXPECT_EQ(f.LabPosesExt->Caption(), "3");
  EXPECT_EQ(f.LabEchecsExt->Caption(), "1");
  EXPECT_EQ(f.LabResteExt->Caption(), "0");
  EXPECT_EQ(f.BoutonAnnuler->Caption(), QString::fromUtf8("Fermer"));
  EXPECT_TRUE(f.BoutonLancerCalcul->isEnabled());

  // A confirmed interruption stops the scheduler before its next meeting.
  Session.Ajouter(2, 5);
  Session.Ajouter(2, 6);
  Reponses->Script = {ReponseModeleOui};
  Session.PendantCalcul = [&](essai::TRencontreSession&) { f.BoutonAnnuler->OnClick(f.BoutonAnnuler); };
  f.BoutonLancerCalcul->OnClick(f.BoutonLancerCalcul);
  EXPECT_EQ(f.LabResteExt->Caption(), "1");
}

// The optimisation steps show the kit's waiting window, which the next handled meeting closes.
TEST_F(FicheCalculRencontresTest, EtapesDOptimisationDansLaFenetreDAttente) {
  Session.Ajouter(1, 1);
  TFicheCalculRencontres& f = Ouvrir();
  Session.PendantCalcul = [&](essai::TRencontreSession&) {
    f.Modele().SignalerProgression(TModeleCalculRencontres::PCR_Optimisation);
    ASSERT_NE(Services->Attente(), nullptr);
    EXPECT_EQ(Services->Attente()->Texte->Caption, QString::fromUtf8("Optimisation......"));
    for (int i = 0; i < 50; ++i) f.Modele().SignalerProgression(TModeleCalculRencontres::PCR_Optimisation);
    EXPECT_EQ(Services->Attente()->Texte->Caption, QString::fromUtf8("Optimisation.     "));
  };
  f.BoutonLancerCalcul->OnClick(f.BoutonLancerCalcul);
  EXPECT_EQ(Services->Attente(), nullptr);
  EXPECT_EQ(f.LabPosesExt->Caption(), "1");
}

// The command opens the window modelessly over the main base and it frees itself once closed;
// without the meetings' sources the menu says it is not available.
TEST_F(FicheCalculRencontresTest, LaCommandeOuvreLaFenetreQuiSeLibere) {
  Session.Ajouter(1, 1);
  EXPECT_EQ(OuvrirFicheCalculRencontres(Application, contexte, 0, nullptr), nullptr) << "no sources";
  essai::SessionCommande() = &Session;
  InstallerSourcesRencontres(&essai::FabriqueSessionCommande);
  EXPECT_EQ(OuvrirFicheCalculRencontres(Application, contexte, 2, nullptr), nullptr) << "no base there";
  QPointer<TFicheCalculRencontres> ouverte = OuvrirFicheCalculRencontres(Application, contexte, 0, nullptr);
  ASSERT_FALSE(ouverte.isNull());
  EXPECT_TRUE(ouverte->isVisible());
  EXPECT_FALSE(ouverte->EnExecution()) << "modeless";
  EXPECT_EQ(ouverte->LabResteExt->Caption(), "1");
  ouverte->BoutonAnnuler->OnClick(ouverte->BoutonAnnuler);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(ouverte.isNull()) << "freed once closed";
}
