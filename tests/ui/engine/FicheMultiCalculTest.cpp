// The multi-calculation window opened headless over the small school of the series' tests,
// with the engine's series in the caller's thread: the criteria grid and the count as painted,
// a range edit, a series interrupted from its cancel button while the window refuses to close,
// a whole series of two runs, and the modal window freed once closed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTest>

#include "engine/models/OutilsModelesCalculEssai.h"
#include "engine/search/OutilsMultiCalcul.h"
#include "netbase/ControleBase.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/charts/Jauge.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/engine/FicheMultiCalcul.h"
#include "ui/engine/OutilsFenetresMoteur.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class TApplicationMultiFicheEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }
};

class FicheMultiCalculTest : public SerieEssai {
 protected:
  void SetUp() override {
    SerieEssai::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&ApplicationKit);
    Reponses = std::make_unique<essai::TReponsesModeleEssai>(contexte);
    // Two runs: criterion 1 from 1 to 2, the others one value each.
    criteres.Critere(1).Fin = 2;
    CriteresMultiCalcul(contexte) = criteres;
    EcrireValeurSession("Base RES", reglages.Dossier().string() + "/");
    Services = std::make_unique<TApplicationMultiCalculProgramme>(Application, contexte, 0);
    Lanceur = std::make_unique<TLanceurMultiCalculBase>(contexte, 0, Parametres(1));
  }
  void TearDown() override {
    Fiche.reset();
    Services.reset();
    EcrireValeurSession("Base RES", "");
    InstallerApplicationKit(nullptr);
    Kit.reset();
    SerieEssai::TearDown();
  }
  TFicheMultiCalcul& Ouvrir() {
    Fiche.reset(TFicheMultiCalcul::Creer(contexte, 0, *Services, *Lanceur, nullptr));
    Fiche->show();
    return *Fiche;
  }
  static QString Texte(const char* cle) { return QString::fromStdString(TexteModele(cle)); }
  static int Pixels(const QImage& image, const QRect& zone, const std::function<bool(QColor)>& test) {
    int n = 0;
    const QRect r = zone.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += test(QColor(image.pixel(x, y)));
    return n;
  }
  static bool Rouge(QColor c) { return c.red() > 160 && c.green() < 90 && c.blue() < 90; }
  static bool Sombre(QColor c) { return qGray(c.rgb()) < 96 && !Rouge(c); }
  QRect Zone(const QWidget* w) const { return ZoneDans(Fiche.get(), w); }
  // A cell of the criteria grid (data row from 1, column from 0), in the window's coordinates.
  QRect Cellule(int colonne, int ligne) const {
    TBVSkinListe& g = *Fiche->GrilleCriteres;
    const TRect r = g.RectangleDeCellule(colonne, ligne + g.FixedRows() - 1);
    return QRect(g.ListeInterne()->mapTo(Fiche.get(), QPoint(r.Left, r.Top)), QSize(r.Largeur(), r.Hauteur()));
  }
  TFichierResultats Relire() {
    TFichierResultats lu;
    EXPECT_EQ(ChargerFichierResultats(*TEmplacementResultats::Depuis(reglages.Dossier().string(), "genres.RES"), lu),
              TLectureResultats::Lu);
    return lu;
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai ApplicationKit;
  TApplicationMultiFicheEssai Application;
  std::unique_ptr<essai::TReponsesModeleEssai> Reponses;
  std::unique_ptr<TApplicationMultiCalculProgramme> Services;
  std::unique_ptr<TLanceurMultiCalculBase> Lanceur;
  std::unique_ptr<TFicheMultiCalcul> Fiche;
};

}  // namespace

// Customised criteria open on the grid: the seven rows with their ranges, the count of two runs
// in black, the file named after the base; an edit recounts; past the limit the count is red.
TEST_F(FicheMultiCalculTest, OuverteGrilleCompteEtEdition) {
  TFicheMultiCalcul& f = Ouvrir();
  EXPECT_EQ(f.Caption(), Texte("FicmcalcMulticalculateur"));
  EXPECT_FALSE(f.PanelInfo->isVisible()) << "the criteria are not the standard ones";
  EXPECT_EQ(f.BtnDefault->Caption(), Texte("FicMCalcValeursStandard"));
  EXPECT_EQ(f.LabValTotal->Caption(), "2");
  EXPECT_TRUE(f.BoutonLancerCalcul->isEnabled());
  EXPECT_EQ(f.BoutonAnnuler->Caption(), Texte("FicmcalcAnnuler"));
  EXPECT_EQ(f.GBFichierResultat->text(), "genres");
  EXPECT_EQ(f.GrilleCriteres->RowCount(), 1 + 7);
  EXPECT_FALSE(f.CBIconifier->isVisible());

  const QImage image = KitTest::Rendu(f, "FicheMultiCalcul");
  EXPECT_GT(Pixels(image, Zone(f.LabValTotal), Sombre), 5) << "the count in black";
  EXPECT_EQ(Pixels(image, Zone(f.LabValTotal), Rouge), 0);
  EXPECT_GT(Pixels(image, Cellule(0, 1), Sombre), 40) << "the criterion's name and range";
  EXPECT_GT(Pixels(image, Cellule(2, 1), Sombre), 5) << "its end";
  EXPECT_GT(Pixels(image, Zone(f.BoutonLancerCalcul), Sombre), 20);

  // A double click on the end of row 1 opens the list's editor, validated with its text.
  TZoKStringList& liste = *f.GrilleCriteres->ListeInterne();
  const TRect fin = liste.RectangleDeCellule(2, 1);
  bool edite = false;
  Ensuite([&] {
    auto* editeur = liste.findChild<TChampsSaisieSimple*>();
    ASSERT_NE(editeur, nullptr);
    EXPECT_EQ(editeur->text(), "2");
    editeur->setText("1 ");
    edite = TerminerSaisieEnCours(false);
  });
  QTest::mouseDClick(&liste, Qt::LeftButton, {}, QPoint((fin.Left + fin.Right) / 2, (fin.Top + fin.Bottom) / 2));
  EXPECT_TRUE(edite);
  EXPECT_EQ(CriteresMultiCalcul(contexte).Critere(1).Fin, 1);
  EXPECT_EQ(f.LabValTotal->Caption(), "1");
  f.ValiderEdition(1, 3, "6");
  moteurBase->Etat().OptionsDebug.LimiteCalculs = 3;
  f.ValiderEdition(1, 4, "1");  // the same step: a recount against the new limit
  EXPECT_EQ(f.LabValTotal->Caption(), "6");
  EXPECT_FALSE(f.BoutonLancerCalcul->isEnabled());
  const QImage rouge = f.grab().toImage();
  EXPECT_GT(Pixels(rouge, Zone(f.LabValTotal), Rouge), 5) << "past the limit, in red";
}

// The cancel button during the series only asks to stop it; the window refuses to close
// meanwhile. The interrupted series keeps no run; the next one writes both, over the old file.
TEST_F(FicheMultiCalculTest, SerieInterrompuePuisComplete) {
  TFicheMultiCalcul& f = Ouvrir();
  bool vu = false;
  Ensuite([&] {
    vu = true;
    EXPECT_EQ(f.BoutonAnnuler->Caption(), Texte("FicmcalcArreterCalcul"));
    EXPECT_FALSE(f.BoutonLancerCalcul->isEnabled());
    EXPECT_FALSE(f.GrilleCriteres->isEnabled());
    f.close();
    EXPECT_TRUE(f.isVisible()) << "no close during the series";
    Reponses->Script = {ReponseModeleOui};
    f.BoutonAnnuler->OnClick(f.BoutonAnnuler);
    EXPECT_TRUE(f.isVisible());
  });
  f.BoutonLancerCalcul->OnClick(f.BoutonLancerCalcul);
  ASSERT_TRUE(vu);
  ASSERT_TRUE(f.Modele().Bilan);
  EXPECT_EQ(f.Modele().Bilan->Issue, TIssueMultiCalcul::Interrompu);
  EXPECT_EQ(Relire().Resultats.size(), 0u);
  EXPECT_EQ(Reponses->Questions, (std::vector<std::string>{TexteModele("WinCalcuVVInterromprePlacementAutomatique")}));
  EXPECT_EQ(f.BoutonAnnuler->Caption(), Texte("FicmcalcFermer"));
  EXPECT_TRUE(f.BoutonLancerCalcul->isEnabled());

  Reponses->Questions.clear();
  Reponses->Script = {ReponseModeleOui};  // the file exists: replace it
  f.BoutonLancerCalcul->OnClick(f.BoutonLancerCalcul);
  EXPECT_EQ(f.Modele().Bilan->Issue, TIssueMultiCalcul::Termine);
  EXPECT_EQ(Relire().Resultats.size(), 2u);
  EXPECT_EQ(Reponses->Questions,
            (std::vector<std::string>{TexteModele("FicmcalcfichierExisteDeja"), TexteModele("WinBouclCalcultermine")}));
  EXPECT_EQ(f.Jauge1->GetProgress(), 0u);
  f.BoutonAnnuler->OnClick(f.BoutonAnnuler);
  EXPECT_FALSE(f.isVisible());
}

// The window the command shows: modal, closed by its idle cancel button, freed; no base, no
// window.
TEST_F(FicheMultiCalculTest, MontreeModalementPuisLiberee) {
  QPointer<TFicheMultiCalcul> ouverte;
  Ensuite([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFicheMultiCalcul*>(w); f != nullptr && f->isVisible()) ouverte = f;
    ASSERT_FALSE(ouverte.isNull());
    EXPECT_TRUE(ouverte->EnExecution());
    ouverte->BoutonAnnuler->OnClick(ouverte->BoutonAnnuler);
  });
  EXPECT_TRUE(ExecuterFicheMultiCalcul(Application, contexte, 0, nullptr, Parametres(1)));
  EXPECT_TRUE(ouverte.isNull()) << "freed once closed";
  EXPECT_FALSE(ExecuterFicheMultiCalcul(Application, contexte, 2, nullptr));
}
