// The class service summary display over preparation services the forecast transfer made: the
// level box with or without the item of the classes without level, the columns of each class
// by its duration kinds, a click switching a service and nothing in consultation; the window
// entered offscreen, painted and clicked.
#include "forecast/servicedisplays/models/AffichageRecapitulatif.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "forecast/preparation/RecuperationClassesPrev.h"
#include "forecast/servicedisplays/FicheRecapitulatifServiceClasse.h"
#include "forecast/windows/models/EssaiStructures.h"
#include "kernel/Traduire.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/forecast/ServicesPrevisionnels.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Saisies.h"

namespace brevanor::test {
namespace {

struct TRenduRecapitulatif : KitTest {
  using KitTest::Rendu;
};

class RecapitulatifServiceClasse : public EssaiStructures {
 protected:
  void SetUp() override {
    EssaiStructures::SetUp();
    Niveau2 = NiveauDeLigne(Base, 2);
    const std::uint32_t mef = MefNiveau("M1");
    Maths = Matiere("MATHS");
    const std::vector<std::uint32_t> relations{RelationDe(mef, Maths, 3 * Heure)};
    ClassePrev("6A", relations);
    DureeService(ServiceClasse(ClassePrev("6B", relations), Maths), "TOrdreModifierDureeDedoubleeServiceClassePrev", Heure);
    TResultatParCode* r = nullptr;
    const std::uint32_t c5 = ClassePrev("5A", relations);
    ASSERT_TRUE(ModifierNiveauClassePrev(Base, c5, Niveau2, &r)) << Texte(r);
    ASSERT_TRUE(RecupererClassesEtServicesPrevisionnels(Base, [](const std::string&) { return true; }).Faite);
  }
  bool Active(const TAffichageRecapitulatif& a, std::size_t classe) {
    TypeServicePrevisionnel s;
    EXPECT_TRUE(LireServicePrevisionnel(Base, a.Cellule(0, classe)->Service, s));
    return s.Desactive == 0;
  }
  std::uint32_t Niveau2 = 0, Maths = 0;
};

}  // namespace

TEST_F(RecapitulatifServiceClasse, TheLevelBoxOffersTheClassesWithoutLevelFromTwoOfThem) {
  TAffichageRecapitulatif a(Base, false, 0);
  // Every class has a level: no item for the classes without one; the first level current.
  EXPECT_EQ(a.Niveaux().Niveaux, (std::vector<std::uint32_t>{Niveau1, Niveau2}));
  EXPECT_FALSE(a.Niveaux().SansNiveau);
  EXPECT_EQ(a.ItemCourant(), 0);
  EXPECT_EQ(a.NombreClasses(), 2u);
  a.ChoisirItem(1);
  EXPECT_EQ(a.Recapitulatif().Niveau(), Niveau2);
  ASSERT_EQ(a.NombreClasses(), 1u);
  EXPECT_EQ(a.Recapitulatif().NomClasseLigne(0), "5A");
  struct TCas {
    const char* Classe;
    bool SansNiveau;
  };
  for (const TCas& c : {TCas{"X1", false}, TCas{"X2", true}}) {
    (void)Classe(c.Classe);
    a.Actualiser();
    EXPECT_EQ(a.Niveaux().SansNiveau, c.SansNiveau) << c.Classe;
  }
  const std::vector<std::string> items = a.Niveaux().Items(Base);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0], TraduireOuCle("FicAffPreparationRecapitulatifServiceClasseSansNiveau"));
  EXPECT_EQ(a.Niveaux().NiveauDeItem(2), Niveau2);
  EXPECT_EQ(a.ItemCourant(), 2);  // the level chosen stays
  a.ChoisirItem(0);
  EXPECT_EQ(a.Recapitulatif().Niveau(), 0u);
  EXPECT_EQ(a.NombreClasses(), 2u);  // X1 and X2
}

TEST_F(RecapitulatifServiceClasse, ColumnsFollowTheKindsAndAClickSwitchesOutsideConsultation) {
  TAffichageRecapitulatif consultation(Base, true, Niveau1);
  ASSERT_EQ(consultation.NombreMatieres(), 1u);
  ASSERT_EQ(consultation.NombreClasses(), 2u);
  EXPECT_EQ(consultation.LargeurClasse(0), 67);   // 6A: whole class only
  EXPECT_EQ(consultation.LargeurClasse(1), 117);  // 6B: whole class and split
  EXPECT_EQ(consultation.TextesCellule(0, 1).size(), 2u);
  EXPECT_EQ(consultation.MarqueMatiere(0), "");
  EXPECT_FALSE(consultation.Cliquer(0, 0, [] { return true; }));
  EXPECT_TRUE(Active(consultation, 0));
  TAffichageRecapitulatif a(Base, false, Niveau1);
  ASSERT_TRUE(a.Cliquer(0, 0, [] { return true; }));
  EXPECT_FALSE(Active(a, 0));
  EXPECT_FALSE(a.Cellule(0, 0)->Active);
  ASSERT_TRUE(a.Cliquer(0, 0, [] { return true; }));
  EXPECT_TRUE(Active(a, 0));
}

TEST_F(RecapitulatifServiceClasse, TheWindowPaintsTheGridAndSwitchesOnClick) {
  auto kit = std::make_unique<TContexteKit>();
  TApplicationEssai application;
  InstallerApplicationKit(&application);
  {
    TFicheAffPreparationRecapitulatifServiceClasse fiche(Base, nullptr, [] { return true; });
    fiche.resize(560, 200);
    fiche.Entrer();
    fiche.show();
    ASSERT_NE(fiche.Grille, nullptr);
    ASSERT_EQ(fiche.ComboNiveau->count(), 2);
    EXPECT_EQ(fiche.ComboNiveau->currentIndex(), 0);
    // The level box lies after the title's text, on its line.
    const int finTitre = fiche.LabelTitre->x() + fiche.LabelTitre->fontMetrics().horizontalAdvance(fiche.LabelTitre->text());
    EXPECT_GT(fiche.ComboNiveau->x(), finTitre);
    EXPECT_LT(fiche.ComboNiveau->x(), finTitre + 20);
    EXPECT_EQ(fiche.ComboNiveau->y(), fiche.LabelTitre->y());
    const QRect cellule = fiche.Grille->RectangleCellule(0, 1);
    EXPECT_EQ(cellule.x(), TAffichageRecapitulatif::LargeurEntetes + 67);
    const QPoint origine = fiche.Grille->mapTo(&fiche, QPoint(0, 0));
    QImage image = TRenduRecapitulatif::Rendu(fiche, "recapitulatif-services");
    // The header's grey, the white of a cell, the grey panel at the right of the grid.
    EXPECT_EQ(image.pixelColor(origine + QPoint(cellule.center().x(), 5)), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(image.pixelColor(origine + QPoint(cellule.right() - 3, cellule.bottom() - 2)), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(origine.x() + fiche.Grille->width() + 5, origine.y() + 5), QColor(0xD4, 0xD4, 0xD4));
    QTest::mouseClick(fiche.Grille, Qt::LeftButton, {}, cellule.center());
    EXPECT_FALSE(fiche.Modele()->Cellule(0, 1)->Active);
    // Choosing the second level shows its class.
    fiche.ComboNiveau->activated(1);
    EXPECT_EQ(fiche.Modele()->NombreClasses(), 1u);
  }
  InstallerApplicationKit(nullptr);
}

}  // namespace brevanor::test
