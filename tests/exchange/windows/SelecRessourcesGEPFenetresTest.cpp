// The GEP selection windows, headless, on a school built through the product's orders with GEP
// records made by their orders: rows, texts and fonts read at computed points of the painted
// window.
#include <gtest/gtest.h>

#include <QApplication>

#include "exchange/windows/SelecRessourcesGEPFenetres.h"
#include "exchange/gep/CorrespondancesGEP.h"
#include "exchange/windows/OutilsFenetresGEP.h"
#include "model/courses/Classes.h"
#include "model/reference/Matieres.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {
namespace {

// Helpers that read an open selection window: its decorating frame, and the ink of a painted cell.
class SelecGEPEssai : public essai::TFenetresGEPEssai {
 protected:
  static TFrameDecoCorrespondanceGEP* Cadre(QWidget* w) {
    // The search goes through all descendants and picks by C++ type. The null returned when there
    // is no frame is itself a result: the plain window of the last test is recognised by it.
    for (QWidget* enfant : w->findChildren<QWidget*>())
      if (auto* c = dynamic_cast<TFrameDecoCorrespondanceGEP*>(enfant)) return c;
    return nullptr;
  }
  // The dark pixels (text) of a data row's first cell in the painted window.
  static int Encre(TBVSelec* s, const QImage& image, int ligne, int colonne = 0) {
    // The cell's rectangle is in the inner list's coordinates and the image in the window's, hence
    // the mapping.
    QWidget* l = s->ListeChoix->ListeInterne();
    const TRect r = s->ListeChoix->RectangleDeCellule(colonne, ligne);
    const QPoint haut = l->mapTo(s, QPoint(r.Left, r.Top));
    int n = 0;
    // Right and bottom edges are excluded. Points outside the image are skipped, so a row beyond
    // the last one counts 0 instead of reading invalid pixels.
    for (int y = haut.y(); y < haut.y() + (r.Bottom - r.Top); ++y)
      for (int x = haut.x(); x < haut.x() + (r.Right - r.Left); ++x)
        if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 100) ++n;
    return n;
  }
};

TEST_F(SelecGEPEssai, TheBoxHidesTheLinkedDivisionsAndTheUnlinkedOnesAreBold) {
  const std::uint32_t d1 = Division("3A"), d2 = Division("3B");
  (void)Division("3C");
  (void)Division("3B1", d2);  // a part: never offered to a class
  // Links 3A alone, which leaves 3B and 3C without a class.
  ASSERT_TRUE(gep::MettreEnCorrespondanceClasse(base, ecole.Classes[0], d1));
  // The starting values differ from the expected ones, so the checks fail if the window never
  // opens.
  int avant = -1, apres = -1, grasse = 0, normale = 0, vide = -1;
  bool cocheAuDepart = true;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* s = dynamic_cast<TBVSelec*>(w);
    ASSERT_NE(s, nullptr);
    TFrameDecoCorrespondanceGEP* cadre = Cadre(s);
    ASSERT_NE(cadre, nullptr);
    // Read before any click, as the box keeps its state from one window to the next.
    cocheAuDepart = cadre->CBSansCorrespondance->Checked();
    EXPECT_EQ(s->windowTitle(), QString("Classes GEP"));
    avant = s->Nombre();  // none, 3A, 3B, 3C
    const QImage image = KitTest::Rendu(*s, "exchange-gep-selec-classes");
    // Rows are none, 3A, 3B, 3C from 0, so 3B is row 2.
    grasse = Encre(s, image, 2);  // 3B, not linked: bold
    // With 4 rows, this is row 5, past the end: it must hold no ink.
    vide = Encre(s, image, avant + 1);
    cadre->CBSansCorrespondance->Click();
    apres = s->Nombre();  // none, 3B, 3C
    const QImage cochee = KitTest::Rendu(*s, "exchange-gep-selec-classes-sans-correspondance");
    // Ticking the box removes 3A, so 3B moves up to row 1. The same text is measured in both
    // images, which leaves the font's weight to explain the difference in ink.
    normale = Encre(s, cochee, 1);  // 3B in the normal font
    // Row 1 is now 3B; validating it must link the second class to d2.
    s->SetSelection({1});
    s->Valider();
  });
  ASSERT_TRUE(gep::ChoisirCorrespondanceClasse(base, ecole.Classes[1], Etablissement, FenetreChoixGEP()));
  EXPECT_FALSE(cocheAuDepart);
  EXPECT_EQ(avant, 4);
  EXPECT_EQ(apres, 3);
  EXPECT_GT(normale, 0);
  EXPECT_GT(grasse, normale);
  EXPECT_EQ(vide, 0);
  TypeClasse c;
  ASSERT_TRUE(TAccesClasses::LireArticle(base, ecole.Classes[1], c));
  EXPECT_EQ(c.DivisionGEP, d2);

  // The box's state is kept for the next window; cancelled, nothing changes.
  bool coche = false;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    TFrameDecoCorrespondanceGEP* cadre = Cadre(w);
    ASSERT_NE(cadre, nullptr);
    coche = cadre->CBSansCorrespondance->Checked();
    cadre->CBSansCorrespondance->Click();  // unticked again for the tests that follow
    // Closing without validating counts as a cancel: the choice returns false and the class keeps
    // d2.
    w->close();
  });
  EXPECT_FALSE(gep::ChoisirCorrespondanceClasse(base, ecole.Classes[1], Etablissement, FenetreChoixGEP()));
  EXPECT_TRUE(coche);
  // The record is read again from the base, so the check doesn't rest on the copy read earlier.
  ASSERT_TRUE(TAccesClasses::LireArticle(base, ecole.Classes[1], c));
  EXPECT_EQ(c.DivisionGEP, d2);
}

TEST_F(SelecGEPEssai, TheGroupWindowShowsDivisionRowsThatCannotBeChosen) {
  const std::uint32_t d1 = Division("3A"), d2 = Division("3B");
  ASSERT_TRUE(gep::MettreEnCorrespondanceClasse(base, ecole.Classes[0], d1));
  ASSERT_TRUE(gep::MettreEnCorrespondanceClasse(base, ecole.Classes[1], d2));
  // The group spans both linked divisions, so the window has its row and those of 3A and 3B to
  // show.
  const std::uint32_t h = GroupeGEP("LATIN", {d1, d2});
  int nombre = -1, encreDivision = 0;
  // Set to the opposite of what is expected, so an action that never runs is noticed.
  bool groupeChoisissable = false, divisionChoisissable = true;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* s = dynamic_cast<TBVSelec*>(w);
    ASSERT_NE(s, nullptr);
    TFrameDecoCorrespondanceGEP* cadre = Cadre(s);
    ASSERT_NE(cadre, nullptr);
    nombre = s->Nombre();  // none, LATIN, 3A, 3B
    groupeChoisissable = cadre->EstSelectionnable(s, 1, 0);
    // Row 2 is 3A, a division row: shown with its text, but refused as a choice.
    divisionChoisissable = cadre->EstSelectionnable(s, 2, 0);
    const QImage image = KitTest::Rendu(*s, "exchange-gep-selec-groupes");
    encreDivision = Encre(s, image, 2);
    s->SetSelection({1});
    s->Valider();
  });
  // The link asks for a confirmation. The answer is installed before the call, otherwise nothing
  // here would reply Yes.
  DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t,
                                                      const std::string&) {
    Messages.push_back(texte);
    return 6;  // Yes to the confirmation
  };
  ASSERT_TRUE(gep::ChoisirCorrespondanceGroupe(base, ecole.Groupes[0], Etablissement, false, FenetreChoixGEP()));
  EXPECT_EQ(nombre, 4);
  EXPECT_TRUE(groupeChoisissable);
  EXPECT_FALSE(divisionChoisissable);
  EXPECT_GT(encreDivision, 0);
  EXPECT_EQ(TAccesGroupes::GetGroupeGEP(base, ecole.Groupes[0]), h);
}

TEST_F(SelecGEPEssai, TheSubjectsWithoutEquivalentComeInAPlainWindowWithoutNone) {
  (void)MatiereGEP("MATH", "Maths");
  (void)MatiereGEP("PHYS", "", "Physique");
  int nombre = -1;
  bool avecCadre = true;
  QString premiere;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    // The cast to the GEP selection type tells this window from another one; the missing frame is
    // checked next.
    auto* s = dynamic_cast<TBVSelecRessourceGEP*>(w);
    ASSERT_NE(s, nullptr);
    avecCadre = Cadre(s) != nullptr;
    // Two subjects make two rows: there is no "none" row, so row 0 is already a subject.
    nombre = s->Nombre();
    const QImage image = KitTest::Rendu(*s, "exchange-gep-selec-matieres-sans-equivalent");
    // Column 1 is measured, to see that the second column is painted too.
    EXPECT_GT(Encre(s, image, 0, 1), 0);
    // Row 1 is PHYS, whose second argument was left empty: the subject created must take
    // "Physique" as its label.
    s->SetSelection({1});
    s->Valider();
  });
  std::uint32_t faite = 0;
  ASSERT_TRUE(gep::CreerMatiereDepuisMatiereGEP(base, true, 0, Etablissement, FenetreChoixGEP(), faite));
  EXPECT_FALSE(avecCadre);
  EXPECT_EQ(nombre, 2);
  ASSERT_NE(faite, 0u);
  EXPECT_EQ(TMatiere::LibelleDe(base, faite), "Physique");
}

}  // namespace
}  // namespace brevanor
