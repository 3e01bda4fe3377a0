// The selection entry dialogs headless on a school built through the product's orders: the
// layout of each mode read at computed points, the password typed in capitals behind bullets
// and validated from 6 characters, and the modal runs that apply the value to the selection
// (one element: no question).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "model/people/Salles.h"
#include "ui/coursedialogs/FichesSaisieSelection.h"
#include "ui/coursedialogs/models/SaisiesSelection.h"
#include "ui/coursedialogs/models/SaisiesSelectionEssai.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/resources/EditionSalles.h"

namespace brevanor {
namespace {

// Drives the two entry dialogs as a user would, with keystrokes and clicks, then checks both the
// widgets and the records written to the base. The fixture adds a prepared school to the kit's
// test setup and answers the kit's messages itself. Layout and password tests create the dialog
// directly, while the modal tests hand a callback to Ensuite before the opening call. That
// callback finds the visible dialog with FicheOuverte, fills it and clicks a button, which lets
// the blocking call return its result.
class FichesSaisieSelectionEssai : public KitTest, public essai::EcoleSaisiesSelection {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Preparer();
    // Every message sent through this hook is answered mrYes at once and only its text is kept, so
    // a test does not wait on a message box.
    CrochetAfficherMessage = [](bool, const std::string& texte, const std::string&, std::uint8_t, std::uint8_t, QWidget*,
                                int, int, int, bool) {
      MessagesKit().push_back(texte);
      return mrYes;
    };
    // The list is static and outlives each test, so texts left by an earlier one are dropped here.
    MessagesKit().clear();
  }
  void TearDown() override {
    Liberer();
    KitTest::TearDown();
  }
  // Static, so that the hook, which captures nothing, can reach the list.
  static std::vector<std::string>& MessagesKit() {
    static std::vector<std::string> m;
    return m;
  }
  // The dark pixels of a widget's rectangle in the form's image.
  static int PixelsSombres(const QImage& image, const QRect& r) {
    int n = 0;
    // QRect::bottom() is the last row inside the rectangle, so two pixels are skipped on each
    // side: for top 0 and height 20, rows 2 to 17 are read. This keeps a thin frame out of the
    // count.
    for (int y = r.top() + 2; y < r.bottom() - 1; ++y)
      for (int x = r.left() + 2; x < r.right() - 1; ++x)
        if (qGray(image.pixel(x, y)) < 96) ++n;
    return n;
  }
  template <class F>
  static F* FicheOuverte() {
    // Hidden dialogs of the same type are passed over; with none visible the result is null, which
    // callers must test.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<F*>(w); f != nullptr && f->isVisible()) return f;
    return nullptr;
  }
};

TEST_F(FichesSaisieSelectionEssai, LayoutOfEachModeFollowsItsTable) {
  for (const std::uint8_t mode : {modesaisie::InfoLibre, modesaisie::Abreviation, modesaisie::MotDePasse}) {
    const TDescriptionSaisieRenseignement& d = DescriptionSaisieRenseignement(mode);
    std::unique_ptr<TFicheSaisieRenseignement> f(TFicheSaisieRenseignement::Creer());
    f->Mode = mode;
    // The mode is set first because the layout checked below depends on it; the dialog is never
    // shown here.
    f->FormShow();
    EXPECT_EQ(f->ClientWidth(), d.LargeurFiche);
    EXPECT_EQ(f->Caption().toStdString(), TraduireOuCle(d.CleTitre));
    const QRect e = f->EditRenseignement->geometry(), l = f->Label1->geometry(), p = f->PanelFond->geometry();
    EXPECT_EQ(e.width(), d.LargeurEdition);
    EXPECT_LE(QFontMetrics(f->Label1->font()).horizontalAdvance(f->Label1->Caption()), l.width()) << int(mode);
    // One pixel of tolerance absorbs the integer halving of odd widths.
    EXPECT_LE(std::abs(e.left() + e.width() / 2 - p.width() / 2), 1) << int(mode);
    // bottom() + 1 is the first row under the label, then come 12 free pixels: a label on rows 10
    // to 24 puts the edit at 37.
    EXPECT_EQ(e.top(), l.bottom() + 1 + 12);
    EXPECT_EQ(p.bottom(), p.top() + e.bottom() + 4);
    EXPECT_EQ(f->EditRenseignement->maxLength(), static_cast<int>(d.LongueurMax));
    const QRect v = f->BtnValider->geometry(), a = f->BtnAnnuler->geometry();
    const QMargins m = f->contentsMargins();
    // Button positions include the form's margins but ClientWidth does not, hence the added left
    // margin.
    EXPECT_EQ(v.right() + 1, m.left() + f->ClientWidth());
    EXPECT_EQ(a.right() + 1, v.left());
    EXPECT_EQ(v.top(), p.bottom() + 1 + 4);
    EXPECT_EQ(f->ClientHeight(), v.bottom() + 1 - m.top());
    // The entry is still empty, which only the password mode refuses.
    EXPECT_EQ(f->BtnValider->isEnabled(), mode != modesaisie::MotDePasse);
  }
}

TEST_F(FichesSaisieSelectionEssai, PasswordIsTypedInCapitalsBehindBulletsAndNeedsSix) {
  std::unique_ptr<TFicheSaisieRenseignement> f(TFicheSaisieRenseignement::Creer());
  f->Mode = modesaisie::MotDePasse;
  f->FormShow();
  f->show();
  // The image covers the whole form, so the edit's rectangle is moved into form coordinates.
  const QRect edit(f->EditRenseignement->mapTo(f.get(), QPoint(0, 0)), f->EditRenseignement->size());
  // With no dark pixel while empty, those counted later come from the typed text.
  EXPECT_EQ(PixelsSombres(Rendu(*f, "FicheSaisieRenseignement-vide"), edit), 0);
  QTest::keyClicks(f->EditRenseignement, "abcde");
  EXPECT_EQ(f->Texte(), "ABCDE");
  EXPECT_EQ(f->EditRenseignement->echoMode(), QLineEdit::Password);
  EXPECT_FALSE(f->BtnValider->isEnabled());
  QTest::keyClicks(f->EditRenseignement, "f");
  EXPECT_EQ(f->Texte(), "ABCDEF");
  EXPECT_TRUE(f->BtnValider->isEnabled());
  // Six bullets are drawn in the edit's left part, its right part stays empty.
  const QImage image = Rendu(*f, "FicheSaisieRenseignement-mot-de-passe");
  EXPECT_GT(PixelsSombres(image, edit), 0);
  EXPECT_EQ(PixelsSombres(image, QRect(edit.left() + edit.width() / 2, edit.top(), edit.width() / 2, edit.height())), 0);
  // Back to five characters: validation must be withdrawn as well as granted.
  QTest::keyClick(f->EditRenseignement, Qt::Key_Backspace);
  EXPECT_FALSE(f->BtnValider->isEnabled());
}

TEST_F(FichesSaisieSelectionEssai, ModalRunAppliesToTheOneSelectedTeacherWithoutQuestion) {
  const std::uint32_t p = ecole.Professeurs[1];
  Selectionner(genreaffichage::Professeurs, {p});
  bool vue = false;
  // Queued before the opening call, which returns only once the dialog is closed; vue proves that
  // the callback really found it.
  Ensuite([&] {
    auto* f = FicheOuverte<TFicheSaisieRenseignement>();
    if (f == nullptr) return;
    vue = true;
    QTest::keyClicks(f->EditRenseignement, "MAR");
    QTest::mouseClick(f->BtnValider, Qt::LeftButton);
  });
  EXPECT_TRUE(OuvrirFicheSaisieRenseignement(K, modesaisie::Abreviation));
  EXPECT_TRUE(vue);
  EXPECT_TRUE(Affichages.Questions.empty());
  TypeProfesseur t;
  // The record is read again from the base, so the check covers what was stored and not what the
  // dialog displayed.
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, p, t));
  EXPECT_EQ(LireTexteCourt(&t.AbreviationNom), "MAR");

  // Cancelled: nothing changes.
  Ensuite([&] {
    if (auto* f = FicheOuverte<TFicheSaisieRenseignement>()) {
      QTest::keyClicks(f->EditRenseignement, "ZZ");
      QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
    }
  });
  EXPECT_FALSE(OuvrirFicheSaisieRenseignement(K, modesaisie::Abreviation));
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(base, p, t));
  EXPECT_EQ(LireTexteCourt(&t.AbreviationNom), "MAR");
}

TEST_F(FichesSaisieSelectionEssai, RoomEntryShowsTheCurrentRoomAndSetsTheSelection) {
  const std::uint32_t s0 = ecole.Salles[0], s1 = ecole.Salles[1];
  Affichages.Selections[genreaffichage::Salles] = {s0, s1};
  TContexteEditionSalles edition;
  edition.Base = base;
  edition.AfficherConfirmations = false;
  // Read before the dialog changes it, to compare with the value first shown: that of s0, the
  // first room selected.
  const auto avant = static_cast<int>(TAccesSalles::GetCapacite(base, s0));
  std::string legende;
  int initiale = -1;
  Ensuite([&] {
    auto* f = FicheOuverte<TFicheSaisieSalle>();
    if (f == nullptr) return;
    legende = f->Caption().toStdString();
    initiale = f->Saisie->value();
    const QRect l = f->LabelSaisie->geometry(), s = f->Saisie->geometry();
    const QMargins m = f->contentsMargins();
    // The free space left of the label equals that right of the entry, within a pixel, so the pair
    // is centred.
    EXPECT_LE(std::abs((l.left() - m.left()) - (m.left() + f->ClientWidth() - 1 - s.right())), 1);
    (void)Rendu(*f, "FicheSaisieSalle");
    f->Saisie->setValue(35);
    QTest::mouseClick(f->BtnValider, Qt::LeftButton);
  });
  EXPECT_TRUE(OuvrirFicheSaisieSalle(K, edition, true));
  EXPECT_EQ(legende, TraduireOuCle("FicSalleSaisieCapacite"));
  EXPECT_EQ(initiale, avant);
  // Both rooms take the 35 entered, though only the first one's capacity was displayed.
  EXPECT_EQ(TAccesSalles::GetCapacite(base, s0), 35u);
  EXPECT_EQ(TAccesSalles::GetCapacite(base, s1), 35u);

  // In consultation the dialog does not open.
  Affichages.Consultation = true;
  // No callback is queued this time, so nothing would close a dialog that opened.
  EXPECT_FALSE(OuvrirFicheSaisieSalle(K, edition, false));
}

}  // namespace
}  // namespace brevanor
