// The solver window opened headless over a placement base made through the product's orders,
// with the base's launcher: its captions, counts and gauge as painted, a search it will not be
// closed under with its timer on the kit clock and its interruption clicked during the engine's
// polls, the councils layout, the options and place it keeps, and the modal entry.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>

#include "engine/OutilsConseils.h"
#include "engine/constraints/councils/CalculConseils.h"
#include "engine/models/ModeleCalculPlacement.h"
#include "engine/models/OutilsModelesCalculEssai.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/search/EtatCalcul.h"
#include "engine/search/OutilsStrategies.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Traitements.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/charts/Jauge.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/engine/FicheSolutioneur.h"
#include "ui/engine/OutilsFenetresMoteur.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class TApplicationSolveurFicheEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }
};

// The base's launcher, its search replaced when the test scripts the engine's calls.
class TLanceurSolveurFicheEssai : public TLanceurSolveurBase {
 public:
  using TLanceurSolveurBase::TLanceurSolveurBase;
  void PlacerEchecsSelonStrategie(IProgressionPlacement* p, std::uint8_t options,
                                  const TypeDiagnostics& tolerees) override {
    ++Lancements;
    Options.push_back(options);
    if (Pilote)
      Pilote(*p);
    else
      TLanceurSolveurBase::PlacerEchecsSelonStrategie(p, options, tolerees);
  }
  std::function<void(IProgressionPlacement&)> Pilote;
  int Lancements = 0;
  std::vector<std::uint8_t> Options;
};

class FicheSolutioneurTest : public CalculEssai {
 protected:
  void SetUp() override {
    CalculEssai::SetUp();
    Kit = std::make_unique<TContexteKit>();
    Kit->SetHorlogeManuelle(true);
    InstallerApplicationKit(&ApplicationKit);
    Reponses = std::make_unique<essai::TReponsesModeleEssai>(contexte);
    Services = std::make_unique<TApplicationSolveurProgramme>(Application, contexte, 0);
    Lanceur = std::make_unique<TLanceurSolveurFicheEssai>(contexte, 0);
  }
  void TearDown() override {
    Fiche.reset();
    Services.reset();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    CalculEssai::TearDown();
  }
  TFicheSolutioneur& Ouvrir(bool conseils = false, ILanceurSolveur* lanceur = nullptr) {
    Fiche.reset(TFicheSolutioneur::Creer(contexte, 0, *Services, lanceur != nullptr ? *lanceur : *Lanceur,
                                         EtatCalcul(contexte, 0).NiveauxDeResolution(), conseils, nullptr));
    Fiche->show();
    return *Fiche;
  }
  // Two failed courses and a placed one.
  void DeuxEchecs() {
    Etat(CoursCalcul(1, {{GenreProfesseur, prof}}), EC_EnEchec);
    Etat(CoursCalcul(1, {{GenreProfesseur, prof2}}), EC_EnEchec);
    const std::uint32_t place = CoursCalcul(1, {{GenreClasse, classe}});
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(place, 0)));
  }
  static QString Texte(const char* cle) { return QString::fromStdString(TexteModele(cle)); }
  // A control's rectangle in the window's coordinates.
  QRect Zone(const QWidget* w) const { return ZoneDans(Fiche.get(), w); }
  // The middle of the gauge's done part as last painted, or of what lies right of it.
  QRgb PixelFait(const QImage& image, TJauge& jauge, bool apres = false) const {
    return image.pixel(PointFaitJauge(Fiche.get(), jauge, apres));
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai ApplicationKit;
  TApplicationSolveurFicheEssai Application;
  std::unique_ptr<essai::TReponsesModeleEssai> Reponses;
  std::unique_ptr<TApplicationSolveurProgramme> Services;
  std::unique_ptr<TLanceurSolveurFicheEssai> Lanceur;
  std::unique_ptr<TFicheSolutioneur> Fiche;
};

}  // namespace

TEST_F(FicheSolutioneurTest, OuverteLibellesEtComptesPeints) {
  DeuxEchecs();
  TFicheSolutioneur& f = Ouvrir();
  EXPECT_EQ(f.Caption(), Texte("FicSolutTitreFicheCours"));
  EXPECT_EQ(f.LabelSansSolution->Caption(), Texte("FicSolutLabelCoursSans"));
  EXPECT_EQ(f.GroupBoxOptions->Caption(), " " + Texte("FicSolutGroupeOptions") + " ");
  EXPECT_EQ(f.CheckInit->Caption(), "  " + Texte("FicSolutLabelCheckInit"));
  EXPECT_EQ(f.BtnLancer->Caption(), Texte("FicSolutLabelBtnLancer"));
  EXPECT_EQ(f.BtnReprendre->Caption(), QString::fromUtf8("Reprendre au niveau 0"));
  EXPECT_EQ(f.LabelPasse->Caption(), " :");
  EXPECT_EQ(f.PanelEchecs->Caption, "2");
  EXPECT_EQ(f.PanelSolution->Caption, "0");
  EXPECT_EQ(f.JaugeEchecs->GetArrive(), 2u);
  EXPECT_TRUE(f.JaugeEchecs->GetDepartVisible() && f.JaugeEchecs->GetArriveVisible());
  EXPECT_TRUE(f.BtnLancer->isEnabled());
  EXPECT_TRUE(f.BtnReprendre->isVisible());
  EXPECT_FALSE(f.BtnReprendre->isEnabled()) << "no kept level";
  EXPECT_FALSE(f.BtnInterrompre->isEnabled());
  EXPECT_FALSE(f.Label1->isVisible());
  EXPECT_FALSE(f.LabelHelp5->isVisible()) << "the application has no save task";
  EXPECT_FALSE(f.ComboBoxNiveauMethodeAvancee->isEnabled());
  EXPECT_TRUE(f.RadioBtnMethodeStandard->Checked());
  EXPECT_EQ(f.ClientHeight(), f.PanelBoutons->geometry().bottom() + 1 + 8);

  const QImage image = KitTest::Rendu(f, "FicheSolutioneur");
  EXPECT_GT(PixelsSombres(image, Zone(f.PanelEchecs)), 5) << "the count is painted";
  EXPECT_GT(PixelsSombres(image, Zone(f.LabelEchecs)), 20) << "its label is painted";
  EXPECT_GT(PixelsSombres(image, Zone(f.BtnLancer)), 20) << "the launch caption is painted";
  EXPECT_GT(PixelsSombres(image, Zone(f.CheckSurIndispProf)), 20) << "the option is painted";
  EXPECT_NE(QColor(PixelFait(image, *f.JaugeEchecs, true)), VersQColor(CouleurModeleVertJauge)) << "nothing done yet";
  for (QWidget* w : std::initializer_list<QWidget*>{f.PanelVisu, f.GroupBoxOptions, f.GroupBoxMethode, f.PanelBoutons})
    EXPECT_TRUE(f.Corps->rect().contains(Zone(w).translated(-f.Corps->pos()))) << w->objectName().toStdString();
}

// A poll of the engine where nothing the window shows has changed paints nothing again.
TEST_F(FicheSolutioneurTest, UnPassageDesMessagesSansChangementNeRepeintRien) {
  DeuxEchecs();
  TFicheSolutioneur& f = Ouvrir();
  ASSERT_TRUE(ContexteMoteur(contexte, 0).TraiterMessagesEnAttente);
  ContexteMoteur(contexte, 0).TraiterMessagesEnAttente();
  QCoreApplication::processEvents();
  TCompteurPeintures compteur(f);
  for (int i = 0; i < 3; ++i) ContexteMoteur(contexte, 0).TraiterMessagesEnAttente();
  EXPECT_EQ(compteur.Peintures, 0) << ::testing::PrintToString(compteur.Peints);
}

// The search runs under the window: it refuses to close, its timer counts the minutes on the
// kit clock, the interrupt button clicked during the engine's polls only sets the flag (the
// launch buttons start nothing then), and the counts and end messages follow.
TEST_F(FicheSolutioneurTest, RechercheSousLaFenetreMinuterieEtInterruption) {
  DeuxEchecs();
  TFicheSolutioneur& f = Ouvrir();
  QImage pendant;
  bool fin = false;
  Lanceur->Pilote = [&](IProgressionPlacement& p) {
    EXPECT_EQ(ContexteMoteur(contexte, 0).ContexteCalcul, 1);
    p.SignalerTentative(1, 0);
    p.SignalerCompteurs(2, 1, 2, 1, 0);
    EtatCalcul(contexte, 0).EchecsDuDernierCalcul = 1;
    f.close();
    EXPECT_TRUE(f.isVisible()) << "no close during a search";
    TraiterMessagesEnAttenteDonnees(&contexte);  // the engine's poll shows the window's state
    EXPECT_EQ(f.LabelTemps->Caption(), "0mn");
    Kit->AvancerHorloge(58000);
    EXPECT_EQ(f.LabelTemps->Caption(), "0mn");
    Kit->AvancerHorloge(2000);
    EXPECT_EQ(f.LabelTemps->Caption(), "1mn");
    Ensuite([&] {
      pendant = f.grab().toImage();
      EXPECT_FALSE(f.BtnFermer->isEnabled());
      EXPECT_FALSE(f.GroupBoxOptions->isEnabled());
      EXPECT_TRUE(f.BtnInterrompre->isEnabled());
      Reponses->Script = {ReponseModeleOui};
      f.BtnInterrompre->OnClick(f.BtnInterrompre);
      f.BtnLancer->OnClick(f.BtnLancer);
    });
    while (!p.EstInterrompu()) TraiterMessagesEnAttenteDonnees(&contexte);
    f.close();
    EXPECT_TRUE(f.isVisible()) << "the engine still reports to the window";
    fin = true;
  };
  f.BtnLancer->OnClick(f.BtnLancer);
  EXPECT_TRUE(fin);
  EXPECT_EQ(Lanceur->Lancements, 1);
  ASSERT_EQ(Reponses->Questions.size(), 1u);
  EXPECT_EQ(Reponses->Questions[0], TexteModele("FicSolutInterrompreRecherche"));
  ASSERT_FALSE(pendant.isNull());
  TJauge& jauge = *f.JaugeEchecs;
  const graphes::TRectJauge& fait = jauge.Disposition.Fait;
  EXPECT_EQ(QColor(pendant.pixel(jauge.mapTo(&f, QPoint(fait.Left + fait.Largeur / 2, fait.Top + fait.Hauteur / 2)))),
            VersQColor(CouleurModeleVertJauge))
      << "half the failures done";
  EXPECT_EQ(f.PanelSolution->Caption, "1");
  EXPECT_EQ(f.PanelEchecs->Caption, "1");
  EXPECT_EQ(f.LabelPasse->Caption(), QString::fromUtf8("(1ère passe) :"));
  EXPECT_EQ(f.Label1->Caption(), Texte("FicSolutRechercheTerminee"));
  EXPECT_EQ(f.Label2->Caption(), Texte("FicSolutReste1EchecNonResolu"));
  EXPECT_TRUE(f.Label2->isVisible());
  EXPECT_FALSE(f.Minuterie->GetEnabled());
  EXPECT_TRUE(f.BtnLancer->isEnabled() && f.BtnFermer->isEnabled());
  EXPECT_TRUE(base->GetModifiee());
  f.BtnFermer->OnClick(f.BtnFermer);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(ContexteMoteur(contexte, 0).ContexteCalcul, 0);
}

// The base's launcher runs strategy 3 over every failed course with the standard method's
// options and the base's tolerated causes; the advanced method passes its level's options.
TEST_F(FicheSolutioneurTest, LanceurDeLaBaseOptionsEtMethodes) {
  DeuxEchecs();
  TFicheSolutioneur& f = Ouvrir();
  f.CheckSurIndispProf->SetChecked(true);
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  ASSERT_NE(zok, nullptr);
  EXPECT_EQ(zok->Infos().Ensembles[2], (std::array<std::uint8_t, 8>{0, 0, 0, 1 << 6, 0, 0, 0, 0})) << "cause 30 alone";
  EXPECT_EQ(Services->OptionsPlacement(), TypeDiagnostics::De({30}));
  EtatCalcul(contexte, 0).EchecsDuDernierCalcul = 0;
  strategies->Refuser = [](std::uint8_t, std::uint32_t) { return true; };
  f.BtnLancer->OnClick(f.BtnLancer);
  ASSERT_EQ(strategies->Appels.size(), 1u);
  EXPECT_EQ(strategies->Appels[0].Strategie, 3);
  EXPECT_EQ(strategies->Appels[0].Cours, 0u) << "every failed course";
  EXPECT_EQ(f.Label2->Caption(), Texte("FicSolutTousEchecsResolus"));

  // The advanced method at its second level.
  f.RadioBtnMethodeAvancee->SetChecked(true);
  EXPECT_FALSE(f.RadioBtnMethodeStandard->Checked());
  EXPECT_TRUE(f.ComboBoxNiveauMethodeAvancee->isEnabled());
  emit f.ComboBoxNiveauMethodeAvancee->activated(1);
  f.BtnLancer->OnClick(f.BtnLancer);
  EXPECT_EQ(Lanceur->Options, (std::vector<std::uint8_t>{3, 19}));
  EXPECT_TRUE(f.ComboBoxNiveauMethodeAvancee->isEnabled()) << "again after the search";
}

TEST_F(FicheSolutioneurTest, SansEchecLesDeuxBoutonsDeLancementInactifs) {
  CoursCalcul(1, {{GenreProfesseur, prof}});
  TFicheSolutioneur& f = Ouvrir();
  EXPECT_EQ(f.Label1->Caption(), Texte("FicSolutAucunCoursEnEchec"));
  EXPECT_TRUE(f.Label1->isVisible());
  EXPECT_FALSE(f.BtnLancer->isEnabled());
  EXPECT_FALSE(f.BtnReprendre->isEnabled());
  EXPECT_FALSE(f.JaugeEchecs->GetDepartVisible());
  EXPECT_EQ(f.PanelEchecs->Caption, "0");
}

// In councils mode the options, the methods, CheckInit and BtnReprendre are gone and the window
// ends around the counts and the buttons.
TEST_F(FicheSolutioneurTest, ModeConseilsRetrecitAutourDesComptes) {
  essai::TEcole ecole;
  essai::TSessionConseilsEssai session(ecole);
  essai::TNiveauxConseilsEssai niveaux;
  TCalculConseils calcul(ecole, session, niveaux, &contexte);
  TLanceurSolveurBase lanceur(contexte, 0, &calcul);
  TFicheSolutioneur& f = Ouvrir(true, &lanceur);
  EXPECT_EQ(f.Caption(), Texte("FicSolutTitreFicheConseil"));
  EXPECT_EQ(f.LabelSansSolution->Caption(), Texte("FicSolutLabelConseilSans"));
  for (QWidget* w : std::initializer_list<QWidget*>{f.GroupBoxOptions, f.GroupBoxMethode, f.CheckInit, f.BtnReprendre,
                                                    f.BtnAssouplissements, f.CheckBoxDeplacerCoursFixe})
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  const QRect visu = Zone(f.PanelVisu), boutons = Zone(f.PanelBoutons);
  EXPECT_EQ(boutons.top(), visu.top() + visu.height() + 25);
  EXPECT_EQ(boutons.width(), visu.width() + 15);
  EXPECT_EQ(f.ClientHeight(), f.PanelBoutons->geometry().bottom() + 1 + 5);
  EXPECT_EQ(Zone(f.BtnFermer).right(), boutons.right()) << "right-aligned";
  EXPECT_LT(Zone(f.BtnInterrompre).right(), Zone(f.BtnFermer).left());
  EXPECT_LT(Zone(f.BtnLancer).right(), Zone(f.BtnInterrompre).left());
  EXPECT_EQ(f.Label1->Caption(), Texte("FicSolutAucunConseilEnEchec"));
  const QImage image = KitTest::Rendu(f, "FicheSolutioneurConseils");
  EXPECT_GT(PixelsSombres(image, Zone(f.BtnFermer)), 20);
  EXPECT_LT(image.height() - Zone(f.PanelBoutons).bottom(), 5 + 4 + 4) << "nothing below the buttons";
}

// The window's place is kept under its class name and read back within the desktop.
TEST_F(FicheSolutioneurTest, PlaceGardeeDansLeBureau) {
  DeuxEchecs();
  TFicheSolutioneur& f = Ouvrir();
  f.move(40, 30);
  f.hide();
  TProprietes& sac = *InterfaceurPrincipal()->Proprietes();
  EXPECT_EQ(sac.LireEntier("TFicheSolutioneur.Left", -1), 40);
  EXPECT_EQ(sac.LireEntier("TFicheSolutioneur.Top", -1), 30);
  EXPECT_EQ(Ouvrir().pos(), QPoint(40, 30));
  Fiche->hide();
  sac.Modifier("TFicheSolutioneur.Left", ValeurPropEntier(TailleBureau().width()));  // off the desktop
  sac.Modifier("TFicheSolutioneur.Top", ValeurPropEntier(0));
  const TFicheSolutioneur& g = Ouvrir();
  EXPECT_EQ(g.x(), std::max(0, (TailleBureau().width() - g.width()) / 2)) << "centred again";
}

// The window the command shows over the base, modal, with the softenings it opens; closed by
// its close button and freed. No base, or councils without a calculation: no window.
TEST_F(FicheSolutioneurTest, MontreeModalementPuisFermeeEtLiberee) {
  DeuxEchecs();
  QPointer<TFicheSolutioneur> ouverte;
  int assouplissements = 0;
  Ensuite([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFicheSolutioneur*>(w); f != nullptr && f->isVisible()) ouverte = f;
    ASSERT_FALSE(ouverte.isNull());
    EXPECT_TRUE(ouverte->EnExecution());
    EXPECT_TRUE(ouverte->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(ouverte->PanelEchecs->Caption, "2");
    ouverte->BtnAssouplissements->OnClick(ouverte->BtnAssouplissements);
    ouverte->BtnFermer->OnClick(ouverte->BtnFermer);
  });
  EXPECT_TRUE(ExecuterFicheSolutioneur(Application, contexte, 0, false, nullptr, nullptr, [&] { ++assouplissements; }));
  EXPECT_TRUE(ouverte.isNull()) << "freed once closed";
  EXPECT_EQ(assouplissements, 1);
  EXPECT_FALSE(ExecuterFicheSolutioneur(Application, contexte, 0, true, nullptr, nullptr));
  EXPECT_FALSE(ExecuterFicheSolutioneur(Application, contexte, 2, false, nullptr, nullptr));
}
