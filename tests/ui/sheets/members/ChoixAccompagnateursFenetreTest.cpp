// The accompanying-teacher window run offscreen on a school built through the product's
// orders, its absences faked: its title, the rows with the teachers already chosen ticked, the
// teaching-team box narrowing the rows and kept for the next use, the choice validated; a
// cancelled window answers false and leaves the caller's array.
#include "ui/sheets/members/ChoixAccompagnateurs.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <map>

#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Selec.h"
#include "ui/sheets/members/models/EquipeEssai.h"

namespace brevanor::test {
namespace {

// Runs a modal teacher-choice window from inside a callback: the test queues what to do to the
// next modal window, then makes the blocking call, and the callback reads, clicks and closes while
// that call waits. The fixture holds a school and this fake, which knows absence 7 only and
// reports its class and the teachers already on it. The team-only flag is shared state outside the
// fixture, so it is reset before and after the test.
class TAbsencesFenetreEssai : public IAbsencesAccompagnement {
 public:
  std::uint32_t Classe = 0;
  std::vector<std::uint32_t> Deja;
  bool Existe(std::uint32_t a) override { return a == 7; }
  bool Lire(std::uint32_t a, std::uint8_t& genre, std::uint32_t& ressource) override {
    genre = GenreClasse;
    ressource = Classe;
    return a == 7;
  }
  std::vector<std::uint32_t> AccompagnateursAbsence(std::uint32_t) override { return Deja; }
};

// Green must lead both red and blue by more than 40, so greys and black or white text never count:
// (60,160,60) passes, (200,200,200) does not.
bool cafVert(QRgb p) { return qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40; }

class ChoixAccompagnateursFenetreTest : public KitTest, public TEcoleEquipe {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    PreparerEcoleEquipe();
    // A fatal assertion in the helper only leaves the helper, so the fixture has to stop here
    // itself.
    if (HasFatalFailure()) return;
    (void)Cours(Prof(1), 1, {{GenreClasse, Classe(1)}});
    (void)Cours(Prof(2), 1, {{GenreClasse, Classe(1)}});
    absences.Classe = Classe(1);
    // Prof(5) gets no course with the class here, so its place in the team view rests on being
    // already chosen.
    absences.Deja = {Prof(5)};
    InstallerServicesAbsencesAccompagnement(&absences);
    AccompagnateursEquipeSeule() = false;
  }
  void TearDown() override {
    InstallerServicesAbsencesAccompagnement(nullptr);
    AccompagnateursEquipeSeule() = false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    KitTest::TearDown();
  }
  static TFrameSelectionAccompagnateur* Cadre(QWidget* w) {
    for (QWidget* enfant : w->findChildren<QWidget*>())
      if (auto* f = dynamic_cast<TFrameSelectionAccompagnateur*>(enfant)) return f;
    return nullptr;
  }
  static QRect Cellule(TBVSelec* s, int colonne, int item) {
    TBVSkinListe& l = *s->ListeChoix;
    // The list gives the cell in its inner widget's coordinates; they are shifted to the window's,
    // which the rendered picture uses.
    return VersQRect(l.RectangleDeCellule(colonne, item)).translated(l.ListeInterne()->mapTo(s, QPoint(0, 0)));
  }
  static bool Contient(const QImage& image, const QRect& r, bool (*test)(QRgb)) {
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (image.valid(x, y) && test(image.pixel(x, y))) return true;
    return false;
  }
  TAbsencesFenetreEssai absences;
};

TEST_F(ChoixAccompagnateursFenetreTest, LesDejaChoisisCochesLaCaseDEquipeEtLaValidation) {
  // An assertion that fails in the callback leaves only the callback, so this flag tells the test
  // body that the window was really found.
  bool vu = false;
  int tous = 0, equipe = 0;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* s = dynamic_cast<TBVSelec*>(w);
    TFrameSelectionAccompagnateur* cadre = Cadre(w);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(cadre, nullptr);
    vu = true;
    EXPECT_EQ(s->Caption(), QStringLiteral("Choisir un accompagnateur"));
    EXPECT_FALSE(cadre->SkinCheckBoxEquipePedagogique->Checked());
    tous = s->Nombre();
    const std::vector<std::uint32_t>& affiches = cadre->Modele.Affiches();
    // Row 0 is "Aucun", so a teacher at index i of the model is on row i + 1.
    const int deja = static_cast<int>(std::find(affiches.begin(), affiches.end(), Prof(5)) - affiches.begin()) + 1;
    const QImage image = KitTest::Rendu(*s, "choix-accompagnateurs");
    EXPECT_TRUE(Contient(image, Cellule(s, 0, deja), &cafVert));
    EXPECT_FALSE(Contient(image, Cellule(s, 0, 0), &cafVert));
    EXPECT_EQ(cadre->LibelleLigne(0), QStringLiteral("Aucun"));
    EXPECT_EQ(cadre->LibelleLigne(-1), QStringLiteral("Professeur"));
    // The team only: Prof(1), Prof(2) and the one already chosen.
    cadre->SkinCheckBoxEquipePedagogique->Click();
    equipe = s->Nombre();
    // Read again after the box is clicked, since the narrowed list gives Prof(1) another possible
    // row.
    const std::vector<std::uint32_t> vus = cadre->Modele.Affiches();
    const int p1 = static_cast<int>(std::find(vus.begin(), vus.end(), Prof(1)) - vus.begin()) + 1;
    s->CliquerItem(p1);
    (void)KitTest::Rendu(*s, "choix-accompagnateurs-equipe");
    s->Valider();
  });
  // 42 is a marker: its absence from the result shows that validating replaces the array rather
  // than adding to it.
  std::vector<std::uint32_t> choisis{42};
  ASSERT_TRUE(ChoisirAccompagnateurs(base, 7, choisis));
  ASSERT_TRUE(vu);
  EXPECT_EQ(tous, static_cast<int>(ecole.Professeurs.size()) + 1);
  // Three teachers plus the "Aucun" row.
  EXPECT_EQ(equipe, 4);
  std::vector<std::uint32_t> attendus{Prof(1), Prof(5)};
  // The comparison is order-sensitive and the result is expected in ascending numbers, whatever
  // order the school numbered its teachers in.
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(choisis, attendus);
  // The box's state is kept for the next use; a cancelled window leaves the array.
  EXPECT_TRUE(AccompagnateursEquipeSeule());
  bool coche = false;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    if (TFrameSelectionAccompagnateur* cadre = Cadre(w)) coche = cadre->SkinCheckBoxEquipePedagogique->Checked();
    w->close();
  });
  EXPECT_FALSE(ChoisirAccompagnateurs(base, 7, choisis));
  EXPECT_TRUE(coche);
  EXPECT_EQ(choisis, attendus);
}

}  // namespace
}  // namespace brevanor::test
