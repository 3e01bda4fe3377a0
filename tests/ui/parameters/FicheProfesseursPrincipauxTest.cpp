// The window of a teacher's classes as main teacher on a school built through the orders, run
// offscreen: the rows and column titles, the ticks and locked cells painted at their cells, a
// click that unlocks the first, the classes' main teachers after validation, and the refusal
// on a read-only base.
#include "ui/parameters/FicheProfesseursPrincipaux.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/ProceduresClasse.h"
#include "model/courses/Professeurs.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Selec.h"

namespace brevanor::test {
namespace {

// Green has to exceed both red and blue by more than 40, so white and greys, whose channels are
// equal, never count, nor does a pale green such as (200, 240, 200), where 240 is not above 200 +
// 40.
bool fpptVert(QRgb p) { return qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40; }
bool fpptSombre(QRgb p) { return qGray(p) < 110; }

class FicheProfesseursPrincipauxTest : public KitTest {
 protected:
  // Each ASSERT here returns from SetUp at once, so a school that could not be built leaves the
  // later fields at their zero or null defaults.
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(4, 1, 8, 3, 2), ecole))
        << ecole.Erreur;
    c.Base = base;
    const auto annee = TypeDomaineHebdomadaire::AnneeEntiere();
    // Stops at the first course that has both a class and a teacher. A course may be linked to
    // parts of a class rather than to the class itself, so each part is first turned into its
    // class.
    for (const std::uint32_t k : ecole.Cours) {
      auto classes = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, k, GenreClasse, annee);
      for (const std::uint32_t p :
           TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, k, GenrePartieDeClasse, annee))
        classes.push_back(TAccesPartiesDeClasse::GetClasse(base, p));
      const auto profs = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, k, GenreProfesseur, annee);
      if (!classes.empty() && !profs.empty()) {
        classe = classes.front();
        professeur = profs.front();
        break;
      }
    }
    // 0 is the starting value, left in place when no course had both.
    ASSERT_NE(professeur, 0u);
    // No break here: the last teacher who differs from professeur is the one kept.
    for (const std::uint32_t p : ecole.Professeurs)
      if (p != professeur) autre = p;
    // The teacher is second of his class, another is first.
    TNetGenre* t = TableClasse(base);
    ASSERT_TRUE(ProcedureClasseParNumero(t, classe, nullptr, [&](TResultatParCode** r) {
      return ModifierProfPrincipalClasseCourante(t, autre, r);
    }));
    ASSERT_TRUE(ProcedureClasseParNumero(t, classe, nullptr, [&](TResultatParCode** r) {
      return ModifierProfPrincipal2ClasseCourante(t, professeur, r);
    }));
  }
  void TearDown() override {
    // Objects passed to deleteLater are destroyed only when this event is delivered, so it is
    // forced here, before the base class tears down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    KitTest::TearDown();
  }
  // Returns the first descendant of that type in findChildren order, or null, which the caller
  // asserts on.
  static TTFrameDecoClassePP* Cadre(QWidget* w) {
    for (QWidget* enfant : w->findChildren<QWidget*>())
      if (auto* f = dynamic_cast<TTFrameDecoClassePP*>(enfant)) return f;
    return nullptr;
  }
  // The cell of data column k on list row r , in the window's coordinates.
  static QRect Cellule(TBVSelec* s, int colonne, int ligne) {
    // The cell's rectangle is relative to the inner list; adding that list's position in the
    // window makes it index the pixels of the rendered window.
    TBVSkinListe& l = *s->ListeChoix;
    return VersQRect(l.RectangleDeCellule(colonne, ligne)).translated(l.ListeInterne()->mapTo(s, QPoint(0, 0)));
  }
  static int Compter(const QImage& image, const QRect& r, bool (*test)(QRgb)) {
    int n = 0;
    // QRect's bottom and right are the last pixels inside, hence the inclusive bounds; points
    // outside the image are skipped.
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (image.valid(x, y) && test(image.pixel(x, y))) ++n;
    return n;
  }

  // Declared before contexte, so destroyed after it: the folder outlives the context.
  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TContexteProfPrincipal c;
  std::uint32_t classe = 0, professeur = 0, autre = 0;
};

TEST_F(FicheProfesseursPrincipauxTest, LignesVerrousCochesEtValidation) {
  bool vu = false;
  // Registered before the window is opened, because the body runs inside the
  // ChoisirClassesProfPrincipal call below. A failed ASSERT leaves only this lambda, and vu then
  // stays false if the window or its frame was not found.
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* s = dynamic_cast<TBVSelec*>(w);
    TTFrameDecoClassePP* cadre = Cadre(w);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(cadre, nullptr);
    vu = true;
    EXPECT_FALSE(cadre->BVSkinCheckBoxClassesSansPP->Checked());
    EXPECT_TRUE(cadre->BVSkinCheckBoxClassesEnseignees->Checked());
    // A reference, not a copy, so the checks after the clicks read the current state.
    const TClassesProfPrincipal& m = cadre->Modele;
    // One list row per model line, which lets i serve as both the model index and the row.
    ASSERT_EQ(s->Nombre(), m.Nombre());
    int i = -1;
    for (int k = 0; k < m.Nombre(); ++k)
      if (m.Lignes()[static_cast<std::size_t>(k)].Classe == classe) i = k;
    ASSERT_GE(i, 0);
    EXPECT_EQ(cadre->TexteItem(0, -1).toStdString(), TraduireOuCle("FicheZOK_DecoProfPrincipalClasseLabelClasse"));
    EXPECT_EQ(cadre->TexteItem(0, i).toStdString(), m.Lignes()[static_cast<std::size_t>(i)].Libelle);
    EXPECT_FALSE(cadre->HintItem(1, i).isEmpty());
    // Second: the tick in column 2, column 1 locked and empty.
    QImage image = KitTest::Rendu(*s, "professeurs-principaux-classes");
    const QRect premier = Cellule(s, 1, i), second = Cellule(s, 2, i);
    EXPECT_GT(Compter(image, second, &fpptVert), 5);
    EXPECT_EQ(Compter(image, premier, &fpptVert), 0);
    // The three column titles written on the title row.
    for (int k = 0; k < 3; ++k) {
      const QRect t = cadre->RectangleTitre(k).translated(cadre->mapTo(s, QPoint(0, 0)));
      ASSERT_GT(t.width(), 0) << k;
      EXPECT_GT(Compter(image, t, &fpptSombre), 5) << k;
    }
    EXPECT_TRUE(m.EstVerrouillee(i, 1));
    // The locked colour is sampled from the painting, 2 pixels inside the corner, and compared
    // again after the clicks.
    const QRgb fondVerrou = image.pixel(premier.left() + 2, premier.top() + 2);
    cadre->CliquerCellule(i, 1);  // locked: nothing
    EXPECT_FALSE(m.EstCoche(i, 1));
    // Order matters: unticking the second place frees column 1, whose click was ignored just
    // above.
    cadre->CliquerCellule(i, 2);
    cadre->CliquerCellule(i, 1);
    EXPECT_TRUE(s->BoutonValider->isEnabled());
    // The earlier image is a snapshot and would still show the old ticks.
    image = KitTest::Rendu(*s, "professeurs-principaux-classes-premier");
    EXPECT_GT(Compter(image, premier, &fpptVert), 5);
    EXPECT_EQ(Compter(image, second, &fpptVert), 0);
    // The second is now the locked one, the first no longer painted as locked.
    EXPECT_EQ(image.pixel(second.left() + 2, second.top() + 2), fondVerrou);
    EXPECT_NE(image.pixel(premier.left() + 2, premier.top() + 2), fondVerrou);
    s->Valider();
  });
  ASSERT_TRUE(ChoisirClassesProfPrincipal(c, professeur));
  ASSERT_TRUE(vu);
  TypeClasse a;
  ASSERT_TRUE(TAccesClasses::LireArticle(base, classe, a));
  EXPECT_EQ(a.ProfPrincipal, professeur);
  // An empty second place may be stored as 0 or as the number of the empty teacher.
  EXPECT_TRUE(a.ProfPrincipal2 == 0 || a.ProfPrincipal2 == TAccesProfesseurs::NumeroVide(base));
  // Read-only: no window, nothing changed.
  c.Consultation = true;
  EXPECT_FALSE(ChoisirClassesProfPrincipal(c, professeur));
}

}  // namespace
}  // namespace brevanor::test
