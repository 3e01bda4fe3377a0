// The optimisation window opened headless over a placed base made through the product's orders,
// with the base's optimiser: its captions, priority boxes, curves and gauge as painted, a run it
// will not be closed under with its timer and interruption, the resume at the kept level, the
// priorities and the loss written to the base, its place kept bounded by the desktop, the
// advanced parameters dialog and the priority preference frame.
#include <gtest/gtest.h>

#include <stdexcept>

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPointer>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/models/MoteurFenetres.h"
#include "engine/models/OutilsModelesCalculEssai.h"
#include "engine/search/EtatCalcul.h"
#include "engine/search/OutilsStrategies.h"
#include "kernel/Traduire.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Traitements.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/charts/Graphe.h"
#include "ui/kit/charts/Jauge.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/engine/FicheOptimisation.h"
#include "ui/engine/OutilsFenetresMoteur.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class TApplicationOptimGeneraleEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }
};

// The program's answers, in the advanced mode when the test asks it.
class TDonneesOptimGeneraleEssai : public TDonneesOptimisationProgramme {
 public:
  using TDonneesOptimisationProgramme::TDonneesOptimisationProgramme;
  TOptionsFenetreOptimisation Options() override {
    TOptionsFenetreOptimisation o = TDonneesOptimisationProgramme::Options();
    o.ModeAvance = Avance;
    return o;
  }
  bool Avance = false;
};

class FicheOptimisationTest : public CalculEssai {
 protected:
  void SetUp() override {
    // The font database is loaded before the checker of leaks may see it: fontconfig keeps
    // blocks of its configuration through pointers the checker does not always find, and this
    // window is often the first to draw text in its process.
    {
#if defined(__SANITIZE_ADDRESS__)
      __lsan::ScopedDisabler sansControle;
#endif
      (void)QFontDatabase::families();
    }
    CalculEssai::SetUp();
    Kit = std::make_unique<TContexteKit>();
    Kit->SetHorlogeManuelle(true);
    InstallerApplicationKit(&ApplicationKit);
    Reponses = std::make_unique<essai::TReponsesModeleEssai>(contexte);
    // Two courses of a teacher and a class, placed: the timetable the run improves.
    for (const std::uint32_t p : {0u, 4u}) {
      const std::uint32_t c = CoursCalcul(1, {{GenreProfesseur, prof}, {GenreClasse, classe}});
      EXPECT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, p)));
      Etat(c, EC_Pose);
    }
  }
  void TearDown() override {
    Fiche.reset();
    Donnees.reset();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    CalculEssai::TearDown();
  }
  TFicheOptimisation& Ouvrir(std::uint8_t genre = GenreOptimiseProfesseurs) {
    Fiche.reset();
    if (!Donnees) Donnees = std::make_unique<TDonneesOptimGeneraleEssai>(Application, contexte, 0);
    Fiche.reset(TFicheOptimisation::Creer(contexte, 0, *Donnees, FabriqueOptimiseurBase(contexte, 0), genre, nullptr));
    Fiche->show();
    return *Fiche;
  }
  static QString Texte(const char* cle) { return QString::fromStdString(TexteModele(cle)); }
  static std::string Traduit(const char* cle) {
    std::string t;
    TraduireCle(cle, t);
    return t;
  }
  QRect Zone(const QWidget* w) const { return ZoneDans(Fiche.get(), w); }
  QPoint Point(const QWidget* w, int x, int y) const { return w->mapTo(Fiche.get(), QPoint(x, y)); }
  // A choice in a box, as the user makes it.
  static void Choisir(TBVbsSkinComboBox& boite, std::uint8_t critere) {
    const int i = boite.findData(int{critere});
    ASSERT_GE(i, 0) << "criterion " << int{critere} << " offered";
    boite.setCurrentIndex(i);
    emit boite.activated(i);
  }
  static std::vector<int> Criteres(const TBVbsSkinComboBox& boite) {
    std::vector<int> c;
    for (int i = 0; i < boite.count(); ++i) c.push_back(boite.itemData(i).toInt());
    return c;
  }
  TParametresOptimisation Criteres() { return EtatCalcul(contexte, 0).Statistiques.LireCriteresOptimisation(false); }
  TNiveauDeResolutionOptimisation& Niveaux() { return EtatCalcul(contexte, 0).NiveauxDeResolution(); }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai ApplicationKit;
  TApplicationOptimGeneraleEssai Application;
  std::unique_ptr<essai::TReponsesModeleEssai> Reponses;
  std::unique_ptr<TDonneesOptimGeneraleEssai> Donnees;
  std::unique_ptr<TFicheOptimisation> Fiche;
};

}  // namespace

TEST_F(FicheOptimisationTest, OuverteLibellesCriteresCourbesEtJaugePeints) {
  TFicheOptimisation& f = Ouvrir();
  EXPECT_EQ(f.Caption(), Texte("FicOptimTitre"));
  EXPECT_EQ(f.BtnLancer->Caption(), Texte("FicOptimLancerOptim"));
  EXPECT_EQ(f.BtnFermer->Caption(), Texte("FicOptimFermer"));
  EXPECT_FALSE(f.BtnInterrompre->isEnabled());
  EXPECT_FALSE(f.BtnReprendre->isEnabled()) << "no level kept";
  EXPECT_FALSE(f.ButtonParams->isVisible()) << "only in the advanced mode";
  EXPECT_TRUE(f.RBtProf->Checked());
  EXPECT_FALSE(f.RBtClasse->Checked());
  EXPECT_EQ(f.RBtProf->Caption(), QString::fromUtf8("Optimisation de l'emploi du temps des professeurs"));
  EXPECT_FALSE(f.CheckBoxDeplacerCoursFixe->isVisible()) << "one period";
  // The rows: their labels, the four choices of each rank, the rank's criterion chosen.
  for (std::size_t k = 0; k < 2; ++k)
    for (std::size_t r = 0; r < 3; ++r) {
      EXPECT_EQ(f.Lignes[k].Libelles[r]->Caption(), QString::fromUtf8("Critère %1 :").arg(r + 1));
      EXPECT_EQ(Criteres(*f.Lignes[k].Boites[r]), (std::vector<int>{0, 1, 2, 3}));
      EXPECT_EQ(f.Lignes[k].Boites[r]->currentData().toInt(), static_cast<int>(r));
    }
  EXPECT_EQ(f.Lignes[0].Boites[0]->itemText(3), QString::fromUtf8(" <supprimer>"));
  EXPECT_EQ(f.Lignes[0].Lignes[0]->objectName(), "PanelProfPrio1");
  // The loss of the classes is the one open while the teachers are optimised.
  EXPECT_EQ(f.LabelPerteQualite[0]->Caption(), QString::fromUtf8("Perte de qualité tolérée pour les classes :"));
  EXPECT_TRUE(f.PerteQualite[0]->isEnabled());
  EXPECT_FALSE(f.PerteQualite[1]->isEnabled());
  EXPECT_EQ(f.PerteQualite[1]->text(), "0");
  // The curves: each criterion's in its rank's row with its first point, the classes' passive.
  for (std::size_t k = 0; k < 2; ++k)
    for (std::size_t c = 0; c < 3; ++c) {
      TVCLGraphe& g = *f.Courbes[k].Graphes[c];
      EXPECT_EQ(g.parentWidget(), f.Lignes[k].Lignes[c]) << k << "/" << c;
      EXPECT_TRUE(g.GetActive());
      EXPECT_EQ(g.GetModePassif(), k == 1);
      ASSERT_EQ(g.Donnees().size(), 1u);
    }
  EXPECT_EQ(f.Courbes[0].Graphes[0]->objectName(), "GrapheDJLibres");
  EXPECT_EQ(f.Courbes[0].Graphes[1]->GetTextLegende(), Traduit("FicOptimTrou"));
  EXPECT_EQ(f.Jauge1->GetArrive(), 2u) << "the base's courses";

  const QImage image = KitTest::Rendu(f, "FicheOptimisation");
  EXPECT_GT(PixelsSombres(image, Zone(f.Lignes[0].Libelles[0])), 10) << "the rank's label is painted";
  EXPECT_GT(PixelsSombres(image, Zone(f.BtnLancer)), 20) << "the launch caption is painted";
  EXPECT_GT(PixelsSombres(image, Zone(f.RBtProf)), 20);
  // The first point of a curve in its point colour; an active curve on grey, a passive one on silver.
  for (std::size_t k = 0; k < 2; ++k) {
    TVCLGraphe& g = *f.Courbes[k].Graphes[1];
    ASSERT_EQ(g.Points.size(), 1u);
    EXPECT_EQ(QColor(image.pixel(Point(&g, g.Points[0].X, g.Points[0].Y))), VersQColor(g.GetCouleurPoint()));
    const QPoint fond = Point(&g, g.Zone.Left + g.Zone.Largeur / 2, g.Zone.Top + 3);
    EXPECT_EQ(QColor(image.pixel(fond)), VersQColor(k == 0 ? 0x808080 : 0xC0C0C0)) << k;
  }
  EXPECT_LT(image.height() - Zone(f.BtnFermer).bottom(), 8 + 4 + 4) << "nothing below the buttons";
}

// The run over the base: during it the window refuses to close, its timer ticks the elapsed time
// and the curves, the gauge follows the optimiser; an interruption only sets the flag and the
// run then ends; after it the window closes.
TEST_F(FicheOptimisationTest, LaRunSurLaBaseMinuterieJaugeEtInterruption) {
  TFicheOptimisation& f = Ouvrir();
  int recherches = 0;
  QImage pendant;
  QPoint fait, reste;
  strategies->ScriptRecherche = [&](TRechercheScriptee&, std::uint32_t) {
    if (++recherches > 1) return false;
    f.close();
    EXPECT_TRUE(f.isVisible()) << "no close during the run";
    EXPECT_FALSE(f.BtnLancer->isEnabled());
    EXPECT_FALSE(f.BtnFermer->isEnabled());
    EXPECT_TRUE(f.BtnInterrompre->isEnabled());
    EXPECT_FALSE(f.Lignes[0].Boites[0]->isEnabled());
    EXPECT_EQ(f.LabelTemps->Caption(), Texte("FicOptim0mn"));
    // One minute of the kit's clock: 30 ticks of the shared timer.
    for (int i = 0; i < 30; ++i) Kit->AvancerHorloge(2000);
    EXPECT_EQ(f.Modele().SecondesEcoulees(), 60u);
    EXPECT_EQ(f.LabelTemps->Caption(), QString::fromStdString("1" + Traduit("FicOptimMinuteMin")));
    EXPECT_EQ(f.Courbes[0].Graphes[0]->Donnees().size(), 2u) << "a point a minute";
    f.Modele().Progression().FixerMaximumJauge(4);
    f.Modele().Progression().PositionnerJauge(1);
    f.Afficher();
    pendant = f.grab().toImage();
    const graphes::TRectJauge& r = f.Jauge1->Disposition.Fait;
    fait = Point(f.Jauge1, r.Left + r.Largeur / 2, r.Top + r.Hauteur / 2);
    reste = Point(f.Jauge1, r.Right() + (f.Jauge1->width() - r.Right()) / 2, r.Top + r.Hauteur / 2);
    // Interrupting: No goes on, Yes only sets the flag.
    Reponses->Script = {ReponseModeleNon, ReponseModeleOui};
    f.BtnInterrompre->OnClick(f.BtnInterrompre);
    EXPECT_FALSE(f.Modele().InterruptionDemandee());
    f.BtnInterrompre->OnClick(f.BtnInterrompre);
    EXPECT_TRUE(f.Modele().InterruptionDemandee());
    EXPECT_EQ(f.Courbes[0].Graphes[0]->Donnees().size(), 3u) << "a last point";
    return false;
  };
  f.BtnLancer->OnClick(f.BtnLancer);
  EXPECT_GE(recherches, 1);
  ASSERT_EQ(Reponses->Questions.size(), 2u);
  EXPECT_EQ(Reponses->Questions[1], TexteModele("FicOptimVVInterrompreRecherche"));
  ASSERT_FALSE(pendant.isNull());
  EXPECT_EQ(QColor(pendant.pixel(fait)), VersQColor(CouleurModeleVertJauge)) << "a quarter done";
  EXPECT_NE(QColor(pendant.pixel(reste)), VersQColor(CouleurModeleVertJauge));
  EXPECT_FALSE(f.Minuterie.GetEnabled()) << "the timer stops with the run";
  EXPECT_TRUE(f.BtnLancer->isEnabled());
  EXPECT_FALSE(f.BtnInterrompre->isEnabled());
  Kit->AvancerHorloge(10000);
  EXPECT_EQ(f.Modele().SecondesEcoulees(), 60u);
  f.close();
  EXPECT_FALSE(f.isVisible());
}

// A run that raises leaves the window as after any run: launch again, no interruption, the
// timer stopped, the close allowed.
TEST_F(FicheOptimisationTest, UneRunQuiLeveRendLaFenetre) {
  TFicheOptimisation& f = Ouvrir();
  strategies->ScriptRecherche = [&](TRechercheScriptee&, std::uint32_t) -> bool {
    EXPECT_TRUE(f.Minuterie.GetEnabled());
    throw std::runtime_error("panne");
  };
  EXPECT_THROW(f.BtnLancer->OnClick(f.BtnLancer), std::runtime_error);
  EXPECT_TRUE(f.BtnLancer->isEnabled());
  EXPECT_TRUE(f.BtnFermer->isEnabled());
  EXPECT_FALSE(f.BtnInterrompre->isEnabled());
  EXPECT_TRUE(f.Lignes[0].Boites[0]->isEnabled());
  EXPECT_FALSE(f.Minuterie.GetEnabled());
  f.close();
  EXPECT_FALSE(f.isVisible());
}

// Resuming keeps the level the strategy kept; a fresh launch starts at the base level.
TEST_F(FicheOptimisationTest, ReprendreAuNiveauConserve) {
  (void)Niveaux().ChoisirStrategie(GenreOptimiseProfesseurs, false);
  Niveaux().MonterNiveau();
  Niveaux().MonterNiveau();
  Niveaux().Terminer();
  TFicheOptimisation& f = Ouvrir();
  EXPECT_TRUE(f.BtnReprendre->isEnabled());
  std::string reprendre;
  TraduireFormat("FicOptimReprendreOptimisation", {3}, reprendre);
  EXPECT_EQ(f.BtnReprendre->Caption(), QString::fromStdString(reprendre));
  std::vector<std::uint32_t> niveaux;
  strategies->ScriptRecherche = [&](TRechercheScriptee&, std::uint32_t) {
    niveaux.push_back(Niveaux().Niveau(GenreOptimiseProfesseurs));
    Reponses->Script = {ReponseModeleOui};
    f.BtnInterrompre->OnClick(f.BtnInterrompre);
    return false;
  };
  f.BtnReprendre->OnClick(f.BtnReprendre);
  ASSERT_FALSE(niveaux.empty());
  EXPECT_EQ(niveaux.front(), NiveauxDeBase[GenreOptimiseProfesseurs] + 2);
  niveaux.clear();
  f.BtnLancer->OnClick(f.BtnLancer);
  ASSERT_FALSE(niveaux.empty());
  EXPECT_EQ(niveaux.front(), NiveauxDeBase[GenreOptimiseProfesseurs]);
}

// The boxes change the program's orders, the base's weights and the curves' rows; the classes'
// window checks its own kind and edits the teachers' loss.
TEST_F(FicheOptimisationTest, PrioritesEtPerteEcritesDansLaBase) {
  TFicheOptimisation& f = Ouvrir();
  EXPECT_EQ(Criteres()[0].PoidsDemiJourneesLibres, 6) << "the weights of the orders, once";
  Choisir(*f.Lignes[0].Boites[0], 2);
  EXPECT_EQ(EtatOptimisationProgramme(contexte).Priorites[0], (TOrdreCriteres{2, 1, 0}));
  EXPECT_EQ(Criteres()[0].PoidsCoursIsoles, 6);
  EXPECT_EQ(Criteres()[0].PoidsDemiJourneesLibres, 2);
  EXPECT_EQ(f.Courbes[0].Graphes[2]->parentWidget(), f.Lignes[0].Lignes[0]);
  EXPECT_EQ(f.Courbes[0].Graphes[0]->parentWidget(), f.Lignes[0].Lignes[2]);
  EXPECT_EQ(f.Lignes[0].Boites[0]->currentData().toInt(), 2);
  // None at the classes' rank 1: the ranks move up, the last holds none, the curve of free
  // half-days has no rank.
  Choisir(*f.Lignes[1].Boites[0], CritereAucun);
  EXPECT_EQ(EtatOptimisationProgramme(contexte).Priorites[1], (TOrdreCriteres{1, 2, 3}));
  EXPECT_EQ(Criteres()[2].PoidsDemiJourneesLibres, 0);
  EXPECT_EQ(Criteres()[2].PoidsTrous, 6);
  EXPECT_EQ(Criteres()[3], Criteres()[2]) << "the class parts follow the classes";
  EXPECT_EQ(Criteres(*f.Lignes[1].Boites[2]), (std::vector<int>{0, 3}));
  EXPECT_EQ(f.Lignes[1].Boites[2]->currentText(), QString::fromUtf8(" Aucun"));
  EXPECT_FALSE(f.Courbes[1].Graphes[0]->GetActive());
  EXPECT_EQ(f.Courbes[1].Graphes[0]->parentWidget(), f.Lignes[1].Lignes[2]);

  // The classes' loss: a negative one is 0, a text that is no number is refused and the old
  // value stays.
  const struct {
    const char* Saisi;
    std::int32_t Perte;
    const char* Montre;
    bool Message;
  } cas[] = {{"12", 12, "12", false}, {"-5", 0, "0", false}, {"7", 7, "7", false}, {"a7", 7, "7", true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Saisi);
    const std::size_t questions = Reponses->Questions.size();
    f.PerteQualite[0]->setText(QString::fromUtf8(c.Saisi));
    emit f.PerteQualite[0]->editingFinished();
    EXPECT_EQ(Criteres()[2].PerteQualiteToleree, c.Perte);
    EXPECT_EQ(f.PerteQualite[0]->text(), QString::fromUtf8(c.Montre));
    EXPECT_EQ(Reponses->Questions.size(), questions + (c.Message ? 1 : 0));
    if (c.Message) {
      EXPECT_EQ(Reponses->Questions.back(), TexteModele("FicOptimErreurSaisieNumerique"));
    }
  }
  EXPECT_EQ(Criteres()[0].PerteQualiteToleree, 0);
  // The kind changed by its radio button: the teachers' loss opens, the classes' curves are
  // the active ones.
  f.RBtClasse->SetChecked(true);
  EXPECT_EQ(f.Modele().GenreOptimise(), GenreOptimiseClasses);
  EXPECT_FALSE(f.PerteQualite[0]->isEnabled());
  EXPECT_TRUE(f.PerteQualite[1]->isEnabled());
  EXPECT_FALSE(f.Courbes[1].Graphes[1]->GetModePassif());
  EXPECT_TRUE(f.Courbes[0].Graphes[1]->GetModePassif());
  f.PerteQualite[1]->setText("30");
  emit f.PerteQualite[1]->editingFinished();
  EXPECT_EQ(Criteres()[0].PerteQualiteToleree, 30);
  // Shown again, the window puts every loss back to 0; the orders stay for the program's run.
  f.close();
  TFicheOptimisation& g = Ouvrir(GenreOptimiseClasses);
  EXPECT_TRUE(g.RBtClasse->Checked());
  EXPECT_EQ(Criteres()[0].PerteQualiteToleree, 0);
  EXPECT_EQ(Criteres()[2].PerteQualiteToleree, 0);
  EXPECT_EQ(g.Lignes[0].Boites[0]->currentData().toInt(), 2);
}

// The spreading box writes the base's setting through its settings order; the box that lets the
// fixed courses move shows with more than the year's period and is kept for the program's run.
TEST_F(FicheOptimisationTest, EtalerLesCoursReglageDeLaBase) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  ASSERT_NE(zok, nullptr);
  const bool avant = zok->Infos().Booleens[4] != 0;
  TFicheOptimisation& f = Ouvrir();
  EXPECT_EQ(f.CheckBoxEtalerCours->Checked(), avant);
  EXPECT_EQ(f.CheckBoxEtalerCours->Caption(), Texte("FicOptimEtalerCours"));
  f.CheckBoxEtalerCours->SetChecked(!avant);
  EXPECT_EQ(zok->Infos().Booleens[4] != 0, !avant);
  EXPECT_EQ(Donnees->LireParametres()[0].MinimiserDemiJourneesLibres, !avant) << "read from the setting";
  f.CheckBoxEtalerCours->SetChecked(avant);
  EXPECT_EQ(zok->Infos().Booleens[4] != 0, avant);
  Donnees->DefinirAutoriserDeplacementCoursFixes(true);
  EXPECT_TRUE(EtatOptimisationProgramme(contexte).AutoriserDeplacementCoursFixes);
}

// The window's place is kept under its class name and taken back when it lies on the desktop.
TEST_F(FicheOptimisationTest, PlaceGardeeBorneeParLeBureau) {
  TFicheOptimisation& f = Ouvrir();
  f.move(40, 30);
  f.close();
  TProprietes& sac = *InterfaceurPrincipal()->Proprietes();
  EXPECT_EQ(sac.Lire("TFicheOptimisation.Left").Entier(), 40);
  EXPECT_EQ(sac.Lire("TFicheOptimisation.Top").Entier(), 30);
  TFicheOptimisation& g = Ouvrir();
  EXPECT_EQ(g.pos(), QPoint(40, 30));
  g.close();
  sac.Modifier("TFicheOptimisation.Left", ValeurPropEntier(TailleBureau().width()));
  sac.Modifier("TFicheOptimisation.Top", ValeurPropEntier(20));
  TFicheOptimisation& h = Ouvrir();
  EXPECT_EQ(h.pos(), QPoint(0, 20)) << "a place beyond the desktop is forgotten";
}

// In the advanced mode the parameters button opens the dialog over a copy of the criteria: OK
// writes the sliders and boxes to the base, Cancel leaves it.
TEST_F(FicheOptimisationTest, ParametresAvances) {
  Donnees = std::make_unique<TDonneesOptimGeneraleEssai>(Application, contexte, 0);
  Donnees->Avance = true;
  TFicheOptimisation& f = Ouvrir();
  ASSERT_TRUE(f.ButtonParams->isVisible());
  f.MontrerParametres = [&](TFichePreferenceOptim& d) {
    EXPECT_EQ(d.TrackBarDJ[0]->Value(), 6);
    EXPECT_EQ(d.TrackBarTrous[1]->Value(), 4);
    EXPECT_TRUE(d.ButtonOK->isEnabled());
    d.TrackBarTrous[0]->SetValue(9);
    d.CheckBoxUnJourMax->SetChecked(true);
    d.CheckBoxIgnEquiteClasses->SetChecked(true);
    const QImage image = KitTest::Rendu(d, "FichePreferenceOptim");
    const QRect caseUnJour(d.CheckBoxUnJourMax->mapTo(&d, QPoint(0, 0)), d.CheckBoxUnJourMax->size());
    EXPECT_GT(PixelsSombres(image, caseUnJour), 20) << "the box and its caption are painted";
    EXPECT_LT(caseUnJour.bottom(), d.ButtonOK->mapTo(&d, QPoint(0, 0)).y()) << "above the buttons";
    d.ButtonOK->OnClick(d.ButtonOK);
  };
  f.ButtonParams->OnClick(f.ButtonParams);
  EXPECT_EQ(Criteres()[0].PoidsTrous, 9);
  EXPECT_TRUE(Criteres()[0].UnJourLibreMax);
  EXPECT_TRUE(Criteres()[2].IgnorerEquite);
  EXPECT_FALSE(Criteres()[2].UnJourLibreMax);
  f.MontrerParametres = [&](TFichePreferenceOptim& d) {
    d.TrackBarTrous[0]->SetValue(1);
    d.ButtonCancel->OnClick(d.ButtonCancel);
  };
  f.ButtonParams->OnClick(f.ButtonParams);
  EXPECT_EQ(Criteres()[0].PoidsTrous, 9);
}

// The preference frame edits the same orders without curves; in consultation it is disabled.
TEST_F(FicheOptimisationTest, CadreDesPreferences) {
  Donnees = std::make_unique<TDonneesOptimGeneraleEssai>(Application, contexte, 0);
  TFicheParametreOptimZOK cadre(*Donnees, false);
  cadre.show();
  const QImage image = KitTest::Rendu(cadre, "FicheParametreOptimZOK");
  EXPECT_EQ(cadre.GroupBoxPourProfs->Caption(), Texte("FicParametreOptimisationZOKPourProfs"));
  EXPECT_EQ(cadre.Lignes[1].Libelles[0]->Caption(), "1 ");
  EXPECT_EQ(cadre.Lignes[0].Boites[2]->objectName(), "ComboBoxProf3");
  Choisir(*cadre.Lignes[1].Boites[1], CritereAucun);
  EXPECT_EQ(EtatOptimisationProgramme(contexte).Priorites[1], (TOrdreCriteres{0, 2, 3}));
  EXPECT_EQ(Criteres()[2].PoidsTrous, 0);
  // A rank after a rank holding none offers only none.
  Choisir(*cadre.Lignes[1].Boites[1], CritereAucun);
  EXPECT_EQ(EtatOptimisationProgramme(contexte).Priorites[1], (TOrdreCriteres{0, 3, 3}));
  EXPECT_EQ(Criteres(*cadre.Lignes[1].Boites[2]), (std::vector<int>{3}));
  TFicheParametreOptimZOK consultation(*Donnees, true);
  EXPECT_FALSE(consultation.GroupBoxPourClasses->isEnabled());
  EXPECT_FALSE(consultation.Lignes[0].Boites[0]->isEnabled());
}

// The window the command's entry shows over the base: modal, closed by its close button, freed;
// the classes' kind checks its button; no base or no kind, no window.
TEST_F(FicheOptimisationTest, MontreeModalementPuisFermeeEtLiberee) {
  QPointer<TFicheOptimisation> ouverte;
  Ensuite([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFicheOptimisation*>(w); f != nullptr && f->isVisible()) ouverte = f;
    ASSERT_FALSE(ouverte.isNull());
    EXPECT_TRUE(ouverte->EnExecution());
    EXPECT_TRUE(ouverte->RBtClasse->Checked());
    ouverte->BtnFermer->OnClick(ouverte->BtnFermer);
  });
  EXPECT_TRUE(ExecuterFicheOptimisation(Application, contexte, 0, GenreOptimiseClasses, nullptr));
  EXPECT_TRUE(ouverte.isNull()) << "freed once closed";
  EXPECT_FALSE(ExecuterFicheOptimisation(Application, contexte, 2, GenreOptimiseProfesseurs, nullptr));
  EXPECT_FALSE(ExecuterFicheOptimisation(Application, contexte, 0, 0, nullptr));
}
