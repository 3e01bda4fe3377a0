// The pupils per MEF and forecast class display over forecast classes linked to MEF through the
// orders: the cells and the totals line, the typed counts (a text that is not a non-negative
// 32-bit integer changes nothing), consultation; the window entered offscreen, the notice
// without MEF, a double click typing a class's pupils.
#include "forecast/servicedisplays/models/AffichageRepartitionClassesPrev.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "forecast/servicedisplays/FicheRepartitionClassesPrev.h"
#include "forecast/windows/models/EssaiStructures.h"
#include "kernel/Traduire.h"
#include "model/forecast/LiensPrevision.h"
#include "model/forecast/RelationsClassePrevMef.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor::test {
namespace {

struct TRenduRepartition : KitTest {
  using KitTest::Rendu;
};

class RepartitionClassesPrev : public EssaiStructures {
 protected:
  // M1 (40 planned) followed by 6A (12) and 6B (20); M2 by nobody.
  void Remplir() {
    M1 = MefNiveau("M1", 24, 40);
    M2 = MefNiveau("M2", 24, 10);
    C6A = ClassePrev("6A", {});
    C6B = ClassePrev("6B", {});
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerLien(GenreRelationClassePrevMef, Base, C6A, M1, 12, &r, 0)) << Texte(r);
    ASSERT_TRUE(CreerLien(GenreRelationClassePrevMef, Base, C6B, M1, 20, &r, 0)) << Texte(r);
  }
  std::uint32_t M1 = 0, M2 = 0, C6A = 0, C6B = 0;
};

}  // namespace

TEST_F(RepartitionClassesPrev, CellsTotalsAndTypedCounts) {
  Remplir();
  TAffichageRepartitionClassesPrev a(Base, false);
  ASSERT_EQ(a.NombreMEF(), 2u);
  ASSERT_EQ(a.NombreClasses(), 2u);
  EXPECT_EQ(a.TexteCodeMEF(0), "M1");
  EXPECT_EQ(a.NomClasse(0), "6A");
  EXPECT_EQ(a.TexteCellule(0, 0), "12");
  EXPECT_FALSE(a.ALien(0, 1));
  EXPECT_EQ(a.TexteCellule(0, 1), "");
  const std::string sur = " " + TraduireOuCle("FicAffRepartitionClassePrevSur") + " ";
  EXPECT_EQ(a.TexteTotal(0), "32" + sur + a.TexteEffectifMEF(0));
  EXPECT_EQ(a.TexteTotal(1), "");  // no class follows M2
  struct TCas {
    const char* Texte;
    bool Ecrit;
  };
  for (const TCas& c : {TCas{"7", true}, TCas{" 9 ", true}, TCas{"", false}, TCas{"  ", false}, TCas{"-1", false},
                        TCas{"+3", false}, TCas{"abc", false}, TCas{"4x", false}, TCas{"2147483648", false},
                        TCas{"2147483647", true}}) {
    const std::string avant = a.TexteCellule(0, 0);
    std::string erreur;
    EXPECT_EQ(a.SaisirEffectifClasse(0, 0, c.Texte, erreur), c.Ecrit) << "'" << c.Texte << "'";
    if (c.Ecrit) {
      std::int32_t v = 0;
      ASSERT_TRUE(LireEffectifSaisi(c.Texte, v));
      EXPECT_EQ(EffectifDeClassePrevEtMef(Base, C6A, M1), v) << c.Texte;
    } else {
      EXPECT_EQ(a.TexteCellule(0, 0), avant) << c.Texte;
    }
  }
  std::string erreur;
  EXPECT_FALSE(a.SaisirEffectifClasse(0, 1, "5", erreur));  // no link to M2
  ASSERT_TRUE(a.SaisirEffectifMEF(1, "33", erreur)) << erreur;
  EXPECT_EQ(TMEF::GetEffectifMEF(Base, M2), 33u);
  // Consultation: nothing typed changes the base.
  TAffichageRepartitionClassesPrev consultation(Base, true);
  EXPECT_FALSE(consultation.SaisirEffectifClasse(1, 0, "3", erreur));
  EXPECT_FALSE(consultation.SaisirEffectifMEF(0, "3", erreur));
  EXPECT_EQ(EffectifDeClassePrevEtMef(Base, C6B, M1), 20);
  EXPECT_EQ(TMEF::GetEffectifMEF(Base, M1), 40u);
}

TEST_F(RepartitionClassesPrev, TheWindowShowsTheNoticeThenTheGridAndTypesOnDoubleClick) {
  auto kit = std::make_unique<TContexteKit>();
  TApplicationEssai application;
  InstallerApplicationKit(&application);
  {
    TFicheAffRepartitionClassePrev fiche(Base);
    fiche.resize(500, 200);
    fiche.Entrer();
    fiche.show();
    EXPECT_FALSE(fiche.LabelAucunMEF->isHidden());
    EXPECT_EQ(fiche.LabelAucunMEF->text().toStdString(), TraduireOuCle("FicAffRepartitionClassePrevAucunMEF"));
    Remplir();
    fiche.Actualiser(0);
    ASSERT_FALSE(fiche.Grille->isHidden());
    EXPECT_TRUE(fiche.LabelAucunMEF->isHidden());
    fiche.Grille->Saisir = [](const QRect&, std::string& texte) {
      EXPECT_EQ(texte, "12");
      texte = "15";
      return true;
    };
    QTest::mouseDClick(fiche.Grille, Qt::LeftButton, {}, fiche.Grille->RectangleCellule(2, 1).center());
    EXPECT_EQ(EffectifDeClassePrevEtMef(Base, C6A, M1), 15);
    // A cell without a link opens nothing.
    fiche.Grille->Saisir = [](const QRect&, std::string&) {
      ADD_FAILURE() << "an editor on a class without the MEF";
      return false;
    };
    QTest::mouseDClick(fiche.Grille, Qt::LeftButton, {}, fiche.Grille->RectangleCellule(2, 2).center());
    const QImage image = TRenduRepartition::Rendu(fiche, "repartition-classes-prev");
    const QPoint o = fiche.Grille->mapTo(&fiche, QPoint(0, 0));
    const QRect total = fiche.Grille->RectangleCellule(4, 1);
    EXPECT_EQ(image.pixelColor(o + total.topLeft() + QPoint(2, 2)), VersQColor(JeuCouleursPredefini(0).Foncee));
    const QRect classe = fiche.Grille->RectangleCellule(2, 1);
    EXPECT_EQ(image.pixelColor(o + classe.bottomRight() - QPoint(3, 3)), QColor(Qt::white));
  }
  InstallerApplicationKit(nullptr);
}

}  // namespace brevanor::test
