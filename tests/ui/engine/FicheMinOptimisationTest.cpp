// The single-resource optimisation window opened headless over a placement base made through the
// product's orders, the program's answers and the base's optimiser (its searches scripted): its
// captions, losses and gauge as painted, the extraction around a run, a close during the run
// that interrupts it, and the entry the zoomed grid calls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTest>

#include "engine/models/ModeleCalculPlacement.h"
#include "engine/models/MoteurFenetres.h"
#include "engine/models/OutilsModelesCalculEssai.h"
#include "engine/search/OutilsStrategies.h"
#include "model/orders/ResultatParCode.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/engine/FicheMinOptimisation.h"
#include "ui/engine/OutilsFenetresMoteur.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class TApplicationMinOptimisationEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }
};

// The opening grid, noting its calls.
struct TGrilleEssai : IGrilleOptimisationRessource {
  void MasquerBlocFlottant() override { Journal += "b"; }
  void ActualiserJournees() override { Journal += "j"; }
  std::string Journal;
};

class FicheMinOptimisationTest : public CalculEssai {
 protected:
  void SetUp() override {
    CalculEssai::SetUp();
    // The weeks of the resources without a calendar: the whole year.
    calendriers.Domaines[0] = TypeDomaineHebdomadaire::AnneeEntiere();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&ApplicationKit);
    Reponses = std::make_unique<essai::TReponsesModeleEssai>(contexte);
    Donnees = std::make_unique<TDonneesOptimisationRessourceProgramme>(Application, contexte, 0);
  }
  void TearDown() override {
    DefinirOptionDebug(false);
    Fiche.reset();
    Donnees.reset();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    CalculEssai::TearDown();
  }
  TFicheMinOptimisation& Ouvrir(std::uint8_t genre, std::uint32_t numero) {
    Fiche.reset(TFicheMinOptimisation::Creer(contexte, 0, *Donnees, &Grille, FabriqueOptimiseurBase(contexte, 0), genre,
                                             numero, nullptr));
    Fiche->show();
    return *Fiche;
  }
  // Two placed courses of the class and its teacher; one course of others, extracted before.
  void Cours() {
    for (const std::uint32_t p : {0u, 4u}) {
      const std::uint32_t c = CoursCalcul(1, {{GenreProfesseur, prof}, {GenreClasse, classe}});
      ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, p)));
      Etat(c, EC_Pose);
      DeLaClasse.push_back(c);
    }
    Autre = CoursCalcul(1, {{GenreProfesseur, prof2}, {GenreClasse, classe2}});
  }
  QRect Zone(const QWidget* w) const { return ZoneDans(Fiche.get(), w); }
  static QString Texte(const char* cle) { return QString::fromStdString(TexteModele(cle)); }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai ApplicationKit;
  TApplicationMinOptimisationEssai Application;
  std::unique_ptr<essai::TReponsesModeleEssai> Reponses;
  std::unique_ptr<TDonneesOptimisationRessourceProgramme> Donnees;
  TGrilleEssai Grille;
  std::unique_ptr<TFicheMinOptimisation> Fiche;
  std::vector<std::uint32_t> DeLaClasse;
  std::uint32_t Autre = 0;
};

}  // namespace

// Opened for a class: its captions, the losses at 0 (the global ones reset), the other kind's
// loss and the advanced parameters hidden outside debug mode; Enter in the edit moves on to the
// launch, and a typed loss stays in the working copy.
TEST_F(FicheMinOptimisationTest, OuverteLibellesEtPertes) {
  TParametresOptimisation globales{};
  globales[GenreMoteurClasse].PerteQualiteToleree = 9;
  EtatCalcul(contexte, 0).Statistiques.EcrireCriteresOptimisation(globales);
  TFicheMinOptimisation& f = Ouvrir(GenreClasse, classe);
  EXPECT_EQ(f.Caption(), QString::fromUtf8("Optimisation"));
  EXPECT_EQ(f.PanelTitre2->Caption, QString::fromStdString(f.Modele().PanelTitre2));
  EXPECT_EQ(f.LabelQualite1->Caption(), QString::fromUtf8("Perte de qualité tolérée pour "));
  EXPECT_EQ(f.LabelPourRessource->Caption(), QString::fromUtf8("les classes :"));
  EXPECT_EQ(f.EditQualiteMeme->text(), "0");
  EXPECT_EQ(EtatCalcul(contexte, 0).Statistiques.LireCriteresOptimisation(false)[GenreMoteurClasse].PerteQualiteToleree,
            0);
  EXPECT_TRUE(f.PanelQualiteOther->isHidden());
  EXPECT_TRUE(f.ButtonParametres->isHidden());
  EXPECT_EQ(f.CheckInit->Caption(), QString::fromUtf8("Réinitialiser la famille des cours déplacés"));
  EXPECT_FALSE(f.CheckInit->Checked());
  EXPECT_EQ(f.LabelPasse->Caption(), QString::fromUtf8("1ère passe"));
  EXPECT_EQ(f.BtnFermer->Caption(), QString::fromUtf8("&Fermer"));
  EXPECT_EQ(f.BtnOptimiser->Caption(), QString::fromUtf8("&Optimiser"));
  EXPECT_EQ(f.JaugeOptim->Value(), 0);
  EXPECT_EQ(f.JaugeOptim->MaxValue(), 100);
  EXPECT_EQ(f.focusWidget(), f.BtnFermer);

  f.EditQualiteMeme->setFocus();
  f.EditQualiteMeme->selectAll();
  QTest::keyClicks(f.EditQualiteMeme, "12");
  EXPECT_EQ(f.Modele().CopieCriteres()[GenreMoteurClasse].PerteQualiteToleree, 12);
  QTest::keyClick(f.EditQualiteMeme, Qt::Key_Return);
  EXPECT_EQ(f.focusWidget(), f.BtnOptimiser);

  const QImage image = KitTest::Rendu(f, "FicheMinOptimisation");
  EXPECT_GT(PixelsSombres(image, Zone(f.LabelQualite1)), 20) << "the loss caption is painted";
  EXPECT_GT(PixelsSombres(image, Zone(f.EditQualiteMeme)), 5) << "the loss is painted";
  EXPECT_GT(PixelsSombres(image, Zone(f.CheckInit)), 20) << "the check box caption is painted";
  EXPECT_GT(PixelsSombres(image, Zone(f.BtnOptimiser)), 10) << "the launch caption is painted";
}

// The run works on the class's courses alone; a close during it only interrupts it, after which
// Optimiser stays enabled and every course extracted before is extracted again.
TEST_F(FicheMinOptimisationTest, UneFermeturePendantLeCalculLInterrompt) {
  Cours();
  TFicheMinOptimisation& f = Ouvrir(GenreClasse, classe);
  int essais = 0;
  strategies->ScriptRecherche = [&](TRechercheScriptee&, std::uint32_t cours) {
    if (essais++ > 0) return false;
    EXPECT_NE(std::find(DeLaClasse.begin(), DeLaClasse.end(), cours), DeLaClasse.end());
    EXPECT_EQ(Lire(Autre).EstExtrait, 0) << "the other courses are put aside during the run";
    EXPECT_EQ(f.BtnFermer->Caption(), QString::fromUtf8("&Interrompre"));
    EXPECT_FALSE(f.BtnOptimiser->isEnabled() || f.EditQualiteMeme->isEnabled() || f.CheckInit->isEnabled());
    EXPECT_TRUE(f.focusWidget() == nullptr || f.focusWidget() == &f) << "no control is active during the run";
    EXPECT_EQ(f.JaugeOptim->MaxValue(), 2) << "the class's two placed courses";
    f.close();
    EXPECT_TRUE(f.isVisible()) << "the close interrupts instead";
    EXPECT_TRUE(f.Modele().Arret());
    return false;
  };
  f.BtnOptimiser->OnClick(f.BtnOptimiser);
  EXPECT_GT(essais, 0);
  EXPECT_EQ(Grille.Journal.substr(0, 1), "b") << "the grid's floating card hidden";
  EXPECT_EQ(f.BtnFermer->Caption(), QString::fromUtf8("&Fermer"));
  EXPECT_TRUE(f.BtnOptimiser->isEnabled()) << "interrupted: may run again";
  EXPECT_TRUE(f.EditQualiteMeme->isEnabled() && f.CheckInit->isEnabled());
  EXPECT_EQ(f.focusWidget(), f.BtnFermer);
  for (const std::uint32_t c : DeLaClasse) EXPECT_EQ(Lire(c).EstExtrait, 1);
  EXPECT_EQ(Lire(Autre).EstExtrait, 1);
  // The gauge as painted: the courses studied before the stop out of the run's maximum.
  TBVbsSkinGauge& jauge = *f.JaugeOptim;
  ASSERT_GT(jauge.Value(), jauge.MinValue());
  ASSERT_LT(jauge.Value(), jauge.MaxValue());
  QImage image(f.size(), QImage::Format_ARGB32);
  f.render(&image);
  const int fait = (jauge.width() - 2) * (jauge.Value() - jauge.MinValue()) / (jauge.MaxValue() - jauge.MinValue());
  const auto pixel = [&](int x) { return QColor(image.pixel(jauge.mapTo(&f, QPoint(x, jauge.height() / 2)))); };
  EXPECT_EQ(pixel(1 + fait / 2), VersQColor(jauge.BVCouleur())) << "the part done";
  EXPECT_NE(pixel(1 + fait + (jauge.width() - 2 - fait) / 2), VersQColor(jauge.BVCouleur())) << "the part left";

  // A complete run leaves Optimiser disabled; Fermer then closes the window.
  strategies->ScriptRecherche = nullptr;
  f.BtnOptimiser->OnClick(f.BtnOptimiser);
  EXPECT_FALSE(f.BtnOptimiser->isEnabled());
  f.BtnFermer->OnClick(f.BtnFermer);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.ModalResult, 2);
}

// In debug mode the other kind's loss and the advanced parameters show; the dialog works on a
// copy of the global criteria, written back, and the window's working copy is not read again.
TEST_F(FicheMinOptimisationTest, EnModeDebugLesParametresAvances) {
  DefinirOptionDebug(true);
  TFicheMinOptimisation& f = Ouvrir(GenreProfesseur, prof);
  EXPECT_FALSE(f.PanelQualiteOther->isHidden());
  EXPECT_FALSE(f.ButtonParametres->isHidden());
  EXPECT_EQ(f.ButtonParametres->Caption(), QString::fromUtf8("Parametres avancés"));
  EXPECT_EQ(f.LabelAutreRessource->Caption(), QString::fromUtf8("les autres professeurs :"));
  EXPECT_GT(f.PanelButtons->y(), f.PanelQualiteOther->y() + f.PanelQualiteOther->height()) << "laid out below";
  const std::int32_t copie = f.Modele().CopieCriteres()[GenreMoteurProfesseur].PoidsTrous;
  int montres = 0;
  f.MontrerParametres = [&](TFichePreferenceOptim& d) {
    ++montres;
    d.TrackBarTrous[0]->SetValue(copie == 5 ? 6 : 5);
    d.ButtonOK->OnClick(d.ButtonOK);
  };
  f.ButtonParametres->OnClick(f.ButtonParametres);
  EXPECT_EQ(montres, 1);
  EXPECT_EQ(EtatCalcul(contexte, 0).Statistiques.LireCriteresOptimisation(false)[GenreMoteurProfesseur].PoidsTrous,
            copie == 5 ? 6 : 5);
  EXPECT_EQ(f.Modele().CopieCriteres()[GenreMoteurProfesseur].PoidsTrous, copie);
}

// The grid's entry shows the window modally over the main base for the resource, closed by its
// button and freed; without an open base there is nothing to show.
TEST_F(FicheMinOptimisationTest, LEntreeDeLaGrilleMontreLaFenetreModalement) {
  Cours();
  QPointer<TFicheMinOptimisation> ouverte;
  Ensuite([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFicheMinOptimisation*>(w); f != nullptr && f->isVisible()) ouverte = f;
    ASSERT_FALSE(ouverte.isNull());
    EXPECT_TRUE(ouverte->EnExecution());
    EXPECT_EQ(ouverte->Modele().GenreRessource(), GenreProfesseur);
    ouverte->BtnFermer->OnClick(ouverte->BtnFermer);
  });
  EXPECT_TRUE(ExecuterFicheMinOptimisation(Application, contexte, 0, &Grille, GenreProfesseur, prof, nullptr));
  EXPECT_TRUE(ouverte.isNull()) << "freed once closed";
  EXPECT_FALSE(ExecuterFicheMinOptimisation(Application, contexte, 2, &Grille, GenreProfesseur, prof, nullptr));
}
