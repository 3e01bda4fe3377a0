// The councils calculation window opened headless over a base made through the product's
// orders (the program's answers) with an in-memory council session: its captions, counts and
// gauge as painted, a run it will not be closed under, and the command that shows it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>

#include "engine/OutilsConseils.h"
#include "engine/constraints/councils/CalculConseils.h"
#include "engine/models/ModeleCalculPlacement.h"
#include "engine/models/OutilsModelesCalculEssai.h"
#include "engine/search/OutilsStrategies.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/SessionTravail.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/charts/Jauge.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/engine/FicheCalculConseils.h"
#include "ui/engine/OutilsFenetresMoteur.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// The same instance serves both paths of these tests: SetUp builds Services on it, and the command
// test passes it straight to ExecuterFicheCalculConseils.
class TApplicationConseilsFicheEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }
};

// The sources the meetings subsystem would give: one session of one day of four places.
struct TSourcesConseilsEssai : ISourcesCalculConseils {
  // Session is built on Ecole, so Ecole must stay declared above it: members are constructed in
  // declaration order, whatever the initialiser list says.
  TSourcesConseilsEssai() : Session(Ecole) { Numero = Session.AjouterSession(1, 4); }
  ISourceCours& Cours() override { return Ecole; }
  ISourceConseils& Conseils() override { return Session; }
  INiveauxResolutionConseils& Niveaux() override { return NiveauxEssai; }
  std::uint32_t SessionSelectionnee() override { return Numero; }
  // Adds a council to the single session and returns its number, which the tests use to look the
  // council up again. With EtatNonPlace it stays as AjouterConseil made it.
  std::uint32_t Conseil(std::uint8_t etat, bool extrait = true) {
    const std::uint32_t k = Session.AjouterConseil(Numero, 1);
    Session.DansSession[k].second = extrait;
    // A failed council gets PlaceAucuneConseil; every other state goes to place 0, even when
    // several councils share it. That is enough for tests that count councils by state, but it is
    // not a realistic timetable.
    if (etat != EtatNonPlace) Session.Poser(k, etat == EtatEnEchec ? PlaceAucuneConseil : 0, etat);
    return k;
  }
  essai::TEcole Ecole;
  essai::TSessionConseilsEssai Session;
  essai::TNiveauxConseilsEssai NiveauxEssai;
  std::uint32_t Numero = 0;
};

// Not an owner: the command test points it at the fixture's Sources, and TearDown clears it before
// those die.
TSourcesConseilsEssai* sourcesCommande = nullptr;
// The view reads sourcesCommande at each call rather than when it is made, so the pointer must
// stay set for as long as the view is in use. Destroying the view leaves the test's sources
// intact.
std::unique_ptr<ISourcesCalculConseils> fabriqueConseilsEssai(TContexteApplication&, std::int32_t) {
  // The test keeps its sources: the window gets a view of them.
  struct TVue : ISourcesCalculConseils {
    ISourceCours& Cours() override { return sourcesCommande->Cours(); }
    ISourceConseils& Conseils() override { return sourcesCommande->Conseils(); }
    INiveauxResolutionConseils& Niveaux() override { return sourcesCommande->Niveaux(); }
    std::uint32_t SessionSelectionnee() override { return sourcesCommande->SessionSelectionnee(); }
  };
  return std::make_unique<TVue>();
}

class FicheCalculConseilsTest : public CalculEssai {
 protected:
  // The base fixture goes first because the answers, the services and the calculation are all
  // built on contexte. The calculation then receives the session that the constructor of Sources
  // has already added.
  void SetUp() override {
    CalculEssai::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&ApplicationKit);
    Reponses = std::make_unique<essai::TReponsesModeleEssai>(contexte);
    Services = std::make_unique<TApplicationCalculConseilsProgramme>(Application, contexte, 0);
    Calcul = std::make_unique<TCalculConseils>(Sources.Ecole, Sources.Session, Sources.NiveauxEssai, &contexte);
    Calcul->DefinirSession(Sources.Numero);
  }
  // The window goes first, since it was created on Calcul and Services. The installed sources,
  // sourcesCommande and the kit application outlive a single test unless cleared, and the command
  // test begins by expecting that no sources are installed.
  void TearDown() override {
    Fiche.reset();
    Calcul.reset();
    Services.reset();
    InstallerSourcesCalculConseils(nullptr);
    sourcesCommande = nullptr;
    InstallerApplicationKit(nullptr);
    Kit.reset();
    CalculEssai::TearDown();
  }
  // The fixture owns the window and the returned reference lasts until TearDown or the next call.
  // The tests add their councils before calling it, so that the opening counts include them.
  TFicheCalculConseils& Ouvrir() {
    Fiche.reset(TFicheCalculConseils::Creer(contexte, 0, *Services, *Calcul, Sources.Ecole, Sources.Session, nullptr));
    Fiche->show();
    return *Fiche;
  }
  static QString Texte(const char* cle) { return QString::fromStdString(TexteModele(cle)); }
  QRect Zone(const QWidget* w) const { return ZoneDans(Fiche.get(), w); }
  // The middle of the gauge's done part as last painted, or of what lies right of it.
  QRgb PixelFait(const QImage& image, TJauge& jauge, bool apres = false) const {
    return image.pixel(PointFaitJauge(Fiche.get(), jauge, apres));
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai ApplicationKit;
  TApplicationConseilsFicheEssai Application;
  std::unique_ptr<essai::TReponsesModeleEssai> Reponses;
  std::unique_ptr<TApplicationCalculConseilsProgramme> Services;
  // Declared before Calcul and Fiche, which are built on it: members are destroyed in reverse
  // order, so the sources outlive both.
  TSourcesConseilsEssai Sources;
  std::unique_ptr<TCalculConseils> Calcul;
  std::unique_ptr<TFicheCalculConseils> Fiche;
};

}  // namespace

// Six councils, five of them extracted: 2 failed, 1 locked, 1 placed and 1 left make the 5 of the
// gauge's end, and 5 - 1 left gives its progress of 4. The sixth, placed but not extracted, only
// raises the session's placed count from 1 to 2.
TEST_F(FicheCalculConseilsTest, OuverteLibellesComptesEtJaugePeints) {
  const std::uint32_t traite = Sources.Conseil(EtatEnEchec);
  Sources.Conseil(EtatEnEchec);
  Sources.Conseil(EtatPose);
  Sources.Conseil(EtatImpose);
  Sources.Conseil(EtatNonPlace);
  Sources.Conseil(EtatPose, false);
  Sources.Session.Raisons[traite] = RaisonEchecConseilDefaut;

  TFicheCalculConseils& f = Ouvrir();
  EXPECT_EQ(f.Caption(), QString::fromUtf8("Placement automatique"));
  EXPECT_EQ(f.ClientWidth(), 468);
  EXPECT_EQ(f.ClientHeight(), 287);
  EXPECT_EQ(f.TPlacement->Caption(), QString::fromUtf8("LE PLACEMENT AUTOMATIQUE DES CONSEILS DE CLASSE"));
  EXPECT_EQ(f.PanelResultats->objectName(), "PanelResultats");
  EXPECT_EQ(f.BoutonInterrompre->Caption(), QString::fromUtf8("Arrêter le calcul"));
  EXPECT_EQ(f.BoutonLancerCalcul->Caption(), QString::fromUtf8("Lancer le calcul"));
  EXPECT_EQ(f.BoutonAnnuler->Caption(), QString::fromUtf8("Fermer"));
  EXPECT_EQ(f.Label2->Caption(), QString::fromUtf8("Extraits :"));
  EXPECT_EQ(f.Label9->Caption(), QString::fromUtf8("Reste"));
  EXPECT_EQ(f.LabelEchecs->Caption(), QString::fromUtf8("Traitement des échecs"));
  // Failed, locked, placed and left councils, extracted and of the session.
  const std::pair<TBVLabel*, const char*> comptes[] = {
      {f.LabEchecsExt, "2"}, {f.LabEchecsTot, "2"}, {f.LabVerrousExt, "1"}, {f.LabVerrousTot, "1"},
      {f.LabPosesExt, "1"},  {f.LabPosesTot, "2"},  {f.LabResteExt, "1"},   {f.LabResteTot, "1"}};
  for (const auto& [label, texte] : comptes) EXPECT_EQ(label->Caption(), texte) << label->objectName().toStdString();
  EXPECT_EQ(f.GaugeCalculateur->GetArrive(), 5u);
  EXPECT_EQ(f.GaugeCalculateur->GetProgress(), 4u);
  // One of the two failures already carries a reason, yet the failure gauge is expected to open at
  // zero.
  EXPECT_EQ(f.GaugeEchecs->GetProgress(), 0u);
  EXPECT_TRUE(f.BoutonLancerCalcul->isEnabled());
  EXPECT_FALSE(f.BoutonInterrompre->isEnabled());

  const QImage image = KitTest::Rendu(f, "FicheCalculConseils");
  // The pixel counts are low bounds: they tell painted text from an empty zone without fixing the
  // exact shape of the letters.
  EXPECT_GT(PixelsSombres(image, Zone(f.TPlacement)), 20) << "the title is painted";
  EXPECT_GT(PixelsSombres(image, Zone(f.LabPosesTot)), 5) << "the count is painted";
  EXPECT_GT(PixelsSombres(image, Zone(f.Label6)), 5) << "the column caption is painted";
  EXPECT_GT(PixelsSombres(image, Zone(f.BoutonLancerCalcul)), 20) << "the launch caption is painted";
  // The two samples work as a pair: an empty gauge fails the first and a completely filled one
  // fails the second.
  EXPECT_EQ(QColor(PixelFait(image, *f.GaugeCalculateur)), VersQColor(CouleurModeleBleu)) << "four fifths done";
  EXPECT_NE(QColor(PixelFait(image, *f.GaugeCalculateur, true)), VersQColor(CouleurModeleBleu));
}

// During the run the window refuses to close and only the stop button works; after a completed
// run the councils are placed and the launch stays disabled.
TEST_F(FicheCalculConseilsTest, LeCalculPlaceEtLaFenetreNeFermePasPendant) {
  const std::uint32_t a = Sources.Conseil(EtatNonPlace);
  const std::uint32_t b = Sources.Conseil(EtatNonPlace);
  TFicheCalculConseils& f = Ouvrir();
  int refus = 0;
  // Puts itself back in the queue until it has seen one refusal, so it does not matter if it first
  // fires before the run has begun. PeutFermer being false is what tells it that the run is under
  // way.
  std::function<void()> fermer = [&] {
    if (!f.Modele().PeutFermer()) {
      f.close();
      // Adds 1 only if the window survived close(). Had it closed, refus would stay at 0 and the
      // check after the run would fail.
      refus += f.isVisible();
      EXPECT_FALSE(f.BoutonLancerCalcul->isEnabled());
      EXPECT_FALSE(f.BoutonAnnuler->isEnabled());
      EXPECT_TRUE(f.BoutonInterrompre->isEnabled());
      EXPECT_EQ(f.LabelPlacement->CouleurPolice(), CouleurModeleRouge);
    }
    if (refus == 0) Ensuite(fermer);
  };
  // Must be queued before the click: OnClick returns only when the run is over, so the attempt to
  // close has to be handled inside it.
  Ensuite(fermer);
  f.BoutonLancerCalcul->OnClick(f.BoutonLancerCalcul);
  EXPECT_EQ(refus, 1);
  EXPECT_EQ(Sources.Ecole.Un(a).Etat, EtatPose);
  EXPECT_EQ(Sources.Ecole.Un(b).Etat, EtatPose);
  EXPECT_EQ(f.LabPosesExt->Caption(), "2");
  EXPECT_EQ(f.LabResteExt->Caption(), "0");
  EXPECT_FALSE(f.BoutonLancerCalcul->isEnabled()) << "a completed run is not launched again";
  EXPECT_TRUE(f.BoutonAnnuler->isEnabled());
  // The same window that refused to close during the run now accepts, which shows that the refusal
  // was tied to the run.
  f.BoutonAnnuler->OnClick(f.BoutonAnnuler);
  EXPECT_FALSE(f.isVisible());
}

// A confirmed stop during the run is asked once; the launch button comes back after.
TEST_F(FicheCalculConseilsTest, ArretConfirmeUneFoisPuisRelancePossible) {
  for (int i = 0; i < 3; ++i) Sources.Conseil(EtatNonPlace);
  TFicheCalculConseils& f = Ouvrir();
  // A single Yes is scripted for two clicks on the stop button; a second question would bring
  // Questions to 2 and fail the check below.
  Reponses->Script = {ReponseModeleOui};
  // Waits for the stop button to be enabled, the sign that the run has started, and queues itself
  // again until then.
  std::function<void()> arreter = [&] {
    if (f.BoutonInterrompre->isEnabled()) {
      f.BoutonInterrompre->OnClick(f.BoutonInterrompre);
      f.BoutonInterrompre->OnClick(f.BoutonInterrompre);  // already stopping: nothing asked
    } else {
      Ensuite(arreter);
    }
  };
  Ensuite(arreter);
  f.BoutonLancerCalcul->OnClick(f.BoutonLancerCalcul);
  EXPECT_EQ(Reponses->Questions.size(), 1u);
  // The stop has to take effect before all three councils are handled, so at least one is still
  // left to place. Unlike after a completed run, the launch button is enabled again.
  EXPECT_GT(f.LabResteExt->Caption().toInt(), 0);
  EXPECT_TRUE(f.BoutonLancerCalcul->isEnabled());
}

// The command shows the window modally over the main base, closed by its button and freed;
// without the council sessions' sources it says it is not available.
TEST_F(FicheCalculConseilsTest, LaCommandeMontreLaFenetreModalement) {
  Sources.Conseil(EtatNonPlace);
  EXPECT_FALSE(ExecuterFicheCalculConseils(Application, contexte, 0, nullptr)) << "no sources";
  sourcesCommande = &Sources;
  InstallerSourcesCalculConseils(&fabriqueConseilsEssai);
  // A QPointer turns null when its object is destroyed, so the test can check that the window was
  // freed without touching a dangling pointer.
  QPointer<TFicheCalculConseils> ouverte;
  // Queued beforehand because the command blocks until its window closes. The command returns only
  // a bool, so the window is looked for among the visible top-level widgets.
  Ensuite([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFicheCalculConseils*>(w); f != nullptr && f->isVisible()) ouverte = f;
    ASSERT_FALSE(ouverte.isNull());
    EXPECT_TRUE(ouverte->EnExecution());
    EXPECT_EQ(ouverte->LabResteExt->Caption(), "1");
    // This click ends the modal execution; without it the call below would not return.
    ouverte->BoutonAnnuler->OnClick(ouverte->BoutonAnnuler);
  });
  EXPECT_TRUE(ExecuterFicheCalculConseils(Application, contexte, 0, nullptr));
  EXPECT_TRUE(ouverte.isNull()) << "freed once closed";
  // The sources are still installed here, so the refusal comes from the number 2 and not from a
  // lack of sources.
  EXPECT_FALSE(ExecuterFicheCalculConseils(Application, contexte, 2, nullptr));
}
