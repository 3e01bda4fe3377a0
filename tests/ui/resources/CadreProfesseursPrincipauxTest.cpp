// The main-teacher choice window on a school built through the orders, run offscreen: the
// teaching team offered, then every teacher once the box is unticked, the ticks of the two
// chosen teachers painted at their rows, a third click ignored, the class's main teachers after
// validation; the refusal on a read-only base; the nomination's check-box question on the kit.
#include "ui/resources/CadreProfesseursPrincipaux.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QTemporaryDir>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "ui/kit/windows/Selec.h"

namespace brevanor::test {
namespace {

bool cppVert(QRgb p) { return qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40; }
bool cppSombre(QRgb p) { return qGray(p) < 110; }

class CadreProfesseursPrincipauxTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(16, 1, 5, 2, 2), ecole))
        << ecole.Erreur;
    c.Base = base;
    classe = ecole.Classes[0];
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    KitTest::TearDown();
  }
  static TFrameDecoChoixPPPourClasse* Cadre(QWidget* w) {
    for (QWidget* enfant : w->findChildren<QWidget*>())
      if (auto* f = dynamic_cast<TFrameDecoChoixPPPourClasse*>(enfant)) return f;
    return nullptr;
  }
  static QRect Cellule(TBVSelec* s, int colonne, int item) {
    TBVSkinListe& l = *s->ListeChoix;
    return VersQRect(l.RectangleDeCellule(colonne, item)).translated(l.ListeInterne()->mapTo(s, QPoint(0, 0)));
  }
  static bool Contient(const QImage& image, const QRect& r, bool (*test)(QRgb)) {
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (image.valid(x, y) && test(image.pixel(x, y))) return true;
    return false;
  }

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TContexteProfPrincipal c;
  std::uint32_t classe = 0;
};

TEST_F(CadreProfesseursPrincipauxTest, EquipePuisTousLesProfesseursCochesPeintsEtValidation) {
  const std::uint32_t p0 = ecole.Professeurs[0], p1 = ecole.Professeurs[1], p2 = ecole.Professeurs[2];
  int equipe = 0, tous = 0;
  bool vu = false;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* s = dynamic_cast<TBVSelec*>(w);
    TFrameDecoChoixPPPourClasse* cadre = Cadre(w);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(cadre, nullptr);
    vu = true;
    EXPECT_EQ(s->Caption().toStdString(), TraduireOuCle("FicheZOK_DecoChoixPPPourClasseTitre"));
    EXPECT_TRUE(cadre->BVSkinCheckBoxEquipe->Checked());
    equipe = s->Nombre();
    cadre->BVSkinCheckBoxEquipe->Click();
    tous = s->Nombre();
    const TChoixProfsPrincipaux& m = cadre->Modele;
    const int i0 = m.PositionDe(p0), i1 = m.PositionDe(p1), i2 = m.PositionDe(p2);
    ASSERT_GT(i0, 0);
    ASSERT_GT(i1, 0);
    ASSERT_GT(i2, 0);
    // Nobody chosen: the no-teacher row ticked.
    QImage image = KitTest::Rendu(*s, "professeurs-principaux-aucun");
    EXPECT_TRUE(Contient(image, Cellule(s, 0, 0), &cppVert));
    EXPECT_FALSE(Contient(image, Cellule(s, 0, i0), &cppVert));
    s->CliquerItem(i0);
    s->CliquerItem(i1);
    s->CliquerItem(i2);  // a third: ignored
    EXPECT_EQ(m.Premier, p0);
    EXPECT_EQ(m.Second, p1);
    image = KitTest::Rendu(*s, "professeurs-principaux");
    EXPECT_FALSE(Contient(image, Cellule(s, 0, 0), &cppVert));
    EXPECT_TRUE(Contient(image, Cellule(s, 0, i0), &cppVert));
    EXPECT_TRUE(Contient(image, Cellule(s, 0, i1), &cppVert));
    EXPECT_FALSE(Contient(image, Cellule(s, 0, i2), &cppVert));
    // The names at their rows, as wide as their text.
    const QFontMetrics fm(s->ListeChoix->ListeInterne()->font());
    for (const int i : {0, i0, i2}) {
      const QRect r = Cellule(s, 1, i).adjusted(1, 1, -1, -1);
      int g = r.right() + 1, d = r.left();
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
          if (cppSombre(image.pixel(x, y))) {
            g = std::min(g, x);
            d = std::max(d, x + 1);
          }
      EXPECT_NEAR(d - g, fm.horizontalAdvance(cadre->TexteItem(1, i)), 3) << i;
      EXPECT_NEAR(g, r.left() + 1 + 2, 3) << i;
    }
    EXPECT_EQ(cadre->TexteItem(1, 0).toStdString(), TraduireOuCle("FicheZOK_DecoChoixPPPourClasseAucun"));
    EXPECT_EQ(cadre->TexteItem(1, i0).toStdString(), TAccesProfesseurs::GetNomFormate(base, p0, 5));
    s->Valider();
  });
  ASSERT_TRUE(ChoisirProfPrincipal(c, classe));
  ASSERT_TRUE(vu);
  // Unticked: every teacher of the school and the no-teacher, never the not-designated one.
  EXPECT_EQ(tous, static_cast<int>(ecole.Professeurs.size()) + 1);
  EXPECT_GE(equipe, 2);
  EXPECT_LE(equipe, tous);
  TypeClasse a;
  ASSERT_TRUE(TAccesClasses::LireArticle(base, classe, a));
  EXPECT_EQ(a.ProfPrincipal, p0);
  EXPECT_EQ(a.ProfPrincipal2, p1);
  // A cancelled window changes nothing.
  AgirSurProchaineFenetreModale([](QWidget* w) { w->close(); });
  EXPECT_FALSE(ChoisirProfPrincipal(c, classe));
  ASSERT_TRUE(TAccesClasses::LireArticle(base, classe, a));
  EXPECT_EQ(a.ProfPrincipal, p0);
}

TEST_F(CadreProfesseursPrincipauxTest, RefuseSurUneBaseEnConsultationSansFenetre) {
  c.Consultation = true;
  // Would wait for the user if a window were shown.
  EXPECT_FALSE(ChoisirProfPrincipal(c, classe));
}

TEST_F(CadreProfesseursPrincipauxTest, LaQuestionAvecCaseDuKit) {
  const TMessageProfPrincipal m =
      MessageNominationPP(PPContraintesNomination, "DUPONT Jean", "C1", [](std::string_view k) { return TraduireOuCle(k); });
  QString texte, libelle;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    INCheckBox& n = CommeNCheckBox(w);
    texte = n.GetMessage();
    libelle = n.GetLibelleCheckBoxBas();
    EXPECT_FALSE(n.GetCheckBoxBasCochee());
    n.SetCheckBoxBasCochee(true);
    dynamic_cast<TBVCustomBoiteDeDialogue*>(w)->Bouton(BVBYes)->Cliquer();
  });
  TQuestionsProfPrincipalKit kit;
  const TReponseProfPrincipal r = kit.Poser(m);
  EXPECT_TRUE(r.Oui);
  EXPECT_TRUE(r.Coche);
  EXPECT_EQ(libelle.toStdString(), TraduireOuCle("WinAffClasseNepastenirCompteDesCours"));
  EXPECT_TRUE(texte.contains(QString::fromStdString(TraduireOuCle("WinAffClasseConfirmerNominationEtDepositionnement"))));
  // Ticked: the councils unplaced, the courses kept.
  EXPECT_EQ(ContraintesAHonorerPP(DrapeauxApresReponsePP(PPContraintesNomination, r)), PPConseilsADepositionner);
}

}  // namespace
}  // namespace brevanor::test
