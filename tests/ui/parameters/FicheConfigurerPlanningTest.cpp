// The planning configuration dialog, headless, on a school built through the product's orders:
// the day combos filled from the worked days and read back painted at their places, the first
// and last day kept in order by the user's keys, "Appliquer" and Escape closing it with the
// planning's refreshes; and its opening routine hosting the genres panel of the planning's
// display choices, made through the application, sized to it, and giving it back at closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "kernel/Traduire.h"
#include "netbase/NetBase.h"
#include "netbase/SessionTravail.h"
#include "ui/displays/FicheChoixAffichagePlanning.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/parameters/FicheConfigurerPlanning.h"
#include "ui/parameters/models/EcoleConfigurerPlanning.h"
#include "ui/resources/models/EtatAffichagesRessources.h"

namespace brevanor {
namespace {

class TApplicationKitPlanningEssai : public IApplicationKit {
 public:
  TApplicationKitPlanningEssai() { EtatAffichages().Application = this; }
  ~TApplicationKitPlanningEssai() override { EtatAffichages().Application = nullptr; }
  QWidget* CreerFiche(const std::string& classe) override { return ConstruireFiche(classe); }
  int NumeroBaseCourante() const override { return 0; }
  bool BaseChargee() const override { return true; }
  bool ModeConsultation() const override { return false; }
  bool GrandesPolices() const override { return false; }
  TBVbsSkinData* SkinPrincipale() const override { return Skin; }
  TBVbsSkinData* Skin = nullptr;
};

class FicheConfigurerPlanningTest : public KitTest, public essai::EcoleConfigurerPlanning {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Construire();
  }
  void TearDown() override {
    Detruire();
    KitTest::TearDown();
  }
  static QRect Dans(QWidget* fiche, QWidget* w) { return QRect(w->mapTo(fiche, QPoint(0, 0)), w->size()); }
  // Pixels darker than mid-grey in the rectangle: written text.
  static int Sombres(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (image.valid(x, y) && qGray(image.pixel(x, y)) < 100) ++n;
    return n;
  }
  static QStringList Textes(QComboBox* c) {
    QStringList t;
    for (int i = 0; i < c->count(); ++i) t << c->itemText(i);
    return t;
  }
  essai::TApplicationConfigurerPlanningEssai Planning;
};

TEST_F(FicheConfigurerPlanningTest, DaysChosenInOrderAndApplied) {
  ASSERT_TRUE(DefinirJourOuvre(2, false));
  ASSERT_TRUE(DefinirJourOuvre(5, true));
  std::unique_ptr<TFicheConfigurerPlanning> f(TFicheConfigurerPlanning::Creer(contexte, Planning));
  // The planning's values: Monday to Tuesday, four days on the screen.
  f->Preparer(0, 1, 3);
  f->show();
  QApplication::setActiveWindow(f.get());
  EXPECT_EQ(f->Caption(), QString::fromStdString(TraduireOuCle("FicCfGplTitreFiche")));
  EXPECT_EQ(f->BoutonFermer->Caption(), "Appliquer");
  const QStringList jours{"Lundi", "Mardi", "Jeudi", "Vendredi", "Samedi"};
  EXPECT_EQ(Textes(f->PremierJour), jours);
  EXPECT_EQ(Textes(f->DernierJour), jours);
  EXPECT_EQ(Textes(f->NombreJours), (QStringList{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(f->DernierJour->currentText(), "Mardi");
  EXPECT_EQ(f->NombreJours->currentText(), "4");
  // No display choices to host: the days alone, in the window's width.
  EXPECT_EQ(f->Choix(), nullptr);
  EXPECT_EQ(f->ClientHeight(), TFicheConfigurerPlanning::HauteurJours);
  EXPECT_EQ(f->width(), 245);
  // "Du" and its combo left of "au" and its combo, the number below, "Appliquer" at its right.
  EXPECT_LT(Dans(f.get(), f->PremierJour).right(), Dans(f.get(), f->Label21).left());
  EXPECT_LT(Dans(f.get(), f->Label21).right(), Dans(f.get(), f->DernierJour).left());
  EXPECT_GT(Dans(f.get(), f->NombreJours).top(), Dans(f.get(), f->JourAAfficher).bottom());
  EXPECT_GT(Dans(f.get(), f->BoutonFermer).left(), Dans(f.get(), f->GroupBox1).right());
  EXPECT_LE(Dans(f.get(), f->BoutonFermer).right(), f->contentsRect().right());

  // Thursday as first day, by the keys: the last day follows.
  f->PremierJour->setFocus();
  QTest::keyClick(f->PremierJour, Qt::Key_Down);
  QTest::keyClick(f->PremierJour, Qt::Key_Down);
  EXPECT_EQ(f->PremierJour->currentText(), "Jeudi");
  EXPECT_EQ(f->DernierJour->currentText(), "Jeudi");
  EXPECT_EQ(f->Modele().DernierJour, 2);
  // A last day before the first moves the first.
  QTest::keyClick(f->DernierJour, Qt::Key_Up);
  EXPECT_EQ(f->PremierJour->currentText(), "Mardi");
  EXPECT_EQ(f->NombreJours->currentText(), "4");

  const QImage image = KitTest::Rendu(*f, "FicheConfigurerPlanningJours");
  for (QWidget* w : std::initializer_list<QWidget*>{f->PremierJour, f->DernierJour, f->NombreJours, f->BoutonFermer,
                                                    f->Label21, f->Label22})
    EXPECT_GT(Sombres(image, Dans(f.get(), w)), 10) << w->objectName().toStdString();

  EXPECT_TRUE(Planning.Appels.empty());
  QTest::mouseClick(f->BoutonFermer, Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(f->ModalResult, 1);
  EXPECT_EQ(Planning.Appels, (std::vector<std::string>{"RafraichirGrillePlanning", "SignalerModification"}));

  // Escape applies too.
  f->show();
  QApplication::setActiveWindow(f.get());
  f->ModalResult = 0;
  f->NombreJours->setFocus();
  QTest::keyClick(f->focusWidget() != nullptr ? f->focusWidget() : f.get(), Qt::Key_Escape);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(f->ModalResult, 1);
  EXPECT_EQ(Planning.Appels.size(), 4u);
}

// The opening routine: the genres panel of the display choices, made through the application,
// hosted under the days, the dialog widened and sized to it; its genre combo marks the base
// changed; its own close button applies; the values come back and the choices' window is freed.
TEST_F(FicheConfigurerPlanningTest, OpeningHostsTheDisplayChoices) {
  TBVbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  TApplicationKitPlanningEssai application;
  application.Skin = &skin;
  TEtatAffichagesRessources ressources;
  TEtatChoixAffichagePlanning etat;
  TApplicationChoixAffichagePlanningProgramme choix(contexte, 0, ressources);
  EnregistrerFicheChoixAffichagePlanning(etat, choix);
  base->Session()->Fermer();
  ASSERT_FALSE(base->GetModifiee());

  bool vu = false;
  Ensuite([&] {
    auto* f = dynamic_cast<TFicheConfigurerPlanning*>(TrouverFenetreParNom("FicheConfigurerPlanning"));
    ASSERT_NE(f, nullptr);
    vu = true;
    struct Fermer {
      TFicheConfigurerPlanning* f;
      ~Fermer() {
        if (f->isVisible()) QTest::mouseClick(f->BoutonFermer, Qt::LeftButton);
      }
    } fermer{f};
    TFicheChoixAffichagePlanning* c = f->Choix();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->PanelGenres->parentWidget(), f->PanelGenrePriorite);
    EXPECT_EQ(f->ClientHeight(), TFicheConfigurerPlanning::HauteurJours + c->PanelGenres->height());
    EXPECT_GE(f->ClientWidth(), c->PanelGenres->width());
    EXPECT_EQ(Dans(f, c->PanelGenres).top(), Dans(f, f->PanelJoursAAfficher).bottom() + 1);
    EXPECT_EQ(f->PremierJour->currentText(), "Mardi");
    EXPECT_EQ(f->DernierJour->currentText(), "Mercredi");
    EXPECT_EQ(f->NombreJours->currentText(), "3");

    const QImage image = KitTest::Rendu(*f, "FicheConfigurerPlanning");
    EXPECT_GT(Sombres(image, Dans(f, c->ListGenres)), 50);
    EXPECT_GT(Sombres(image, Dans(f, c->ComboChoixRessource)), 10);
    EXPECT_GT(Sombres(image, Dans(f, f->PremierJour)), 10);

    // The genre combo, by the user: the base marked changed.
    c->ComboChoixRessource->setFocus();
    QTest::keyClick(c->ComboChoixRessource, Qt::Key_Down);
    EXPECT_EQ(c->ComboChoixRessource->currentIndex(), 1);
    EXPECT_TRUE(base->GetModifiee());
    // Thursday as last day, then the hosted panel's own button closes the dialog.
    QTest::keyClick(f->DernierJour, Qt::Key_Down);
    QTest::mouseClick(c->BtnFermer, Qt::LeftButton);
  });
  int premier = 1, dernier = 2, nombre = 2;
  ASSERT_TRUE(ConfigurerPlanning(contexte, nullptr, premier, dernier, nombre));
  EXPECT_TRUE(vu);
  EXPECT_EQ(premier, 1);
  EXPECT_EQ(dernier, 3);
  EXPECT_EQ(nombre, 2);
  EXPECT_EQ(TrouverFenetreParNom("FicheChoixAffichagePlanning"), nullptr);
  EXPECT_EQ(TrouverFenetreParNom("FicheConfigurerPlanning"), nullptr);

  // Without a current base nothing opens.
  contexte.DefinirNumeroBaseCourante(3);
  EXPECT_FALSE(ConfigurerPlanning(contexte, nullptr, premier, dernier, nombre));
}

}  // namespace
}  // namespace brevanor
