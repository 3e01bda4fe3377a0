/*
 * Checks the e-mail header frame against the options it edits, in one test that plays a whole
 * session. The frame gets its tag masks and options, then is initialised; from there the subject,
 * the body and the two boxes write into the options as they change, with no OK step. Later steps
 * build on earlier ones, since the kind chosen in the combo decides which texts and tag buttons
 * are current.
 */
#include "print/outputs/EnTeteEmailForme.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "print/outputs/OutilsCadresEmploi.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Memo.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"

using namespace brevanor;

namespace {

// Whether a widget's rectangle holds a dark pixel (text) in the host's image.
bool EncreEnTete(const QImage& image, const QWidget& w, const QWidget& hote) {
  // QRect's right and bottom are the last pixels inside, hence <= in both loops; the image's size
  // stops the scan for a widget running past its edge.
  const QRect r(w.mapTo(&hote, QPoint(0, 0)), w.size());
  for (int y = r.top(); y <= r.bottom() && y < image.height(); ++y)
    for (int x = r.left(); x <= r.right() && x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 100) return true;
  return false;
}

class EnTeteEmailForme : public essai::EcoleCadresEmploi {
 protected:
  EnTeteEmailForme() : EcoleCadresEmploi("entete-email.ZOK") {}
};

}  // namespace

TEST_F(EnTeteEmailForme, KindsTextsTagsAndTheTwoBoxesFollowTheModel) {
  TOptionsCibleEmailZOK options;
  options.SetProposes(BitDestinataire(destEleves) | BitDestinataire(destProfesseurs));
  options.SetTextes(destEleves, "EDT", "Bonjour", "");
  options.SetTextes(destProfesseurs, "Service", "", "");
  options.DocumentImprimable = true, options.ApercuDansEditeur = false;
  // Declared after the options, so destroyed before them, and it deletes its child frame: the
  // frame never outlives the options it points to.
  QWidget hote;
  hote.resize(470, 250);
  auto* f = new TFrameEnTeteEmail(&hote);
  // One mask of tag bits per entry: two bits for the students give two buttons, one for the
  // teachers gives one.
  f->Modele.Balises = {static_cast<std::uint8_t>(1u << baliseNomEleve | 1u << baliseNomClassePartie), 0,
                       static_cast<std::uint8_t>(1u << baliseNomProfesseur), 0};
  f->Modele.SetOptionsEmail(&options);
  f->Initialiser();
  hote.show();

  // The offered kinds only, the first current with its texts and its two tags.
  ASSERT_EQ(f->ComboGenre->count(), 2);
  EXPECT_EQ(f->ComboGenre->itemText(0), "Élèves");
  EXPECT_EQ(f->ComboGenre->itemText(1), "Professeurs");
  EXPECT_EQ(f->EditObjet->text(), "EDT");
  EXPECT_EQ(f->MemoContenu->toPlainText(), "Bonjour");
  ASSERT_EQ(f->BoutonsBalises.size(), 2u);
  EXPECT_EQ(f->BoutonsBalises[0]->Caption(), QString::fromStdString(TexteBaliseImp(baliseNomEleve)));
  // No overlap: a first button at x 0, 80 wide, ends at 79, so the second may start at 80.
  EXPECT_GT(f->BoutonsBalises[1]->x(), f->BoutonsBalises[0]->x() + f->BoutonsBalises[0]->width() - 1);

  // A tag clicked goes into the body at the cursor, past an accented character.
  f->MemoContenu->setPlainText("Élève ");
  QTextCursor c = f->MemoContenu->textCursor();
  // Just after the É: one position for the cursor, but two bytes in the UTF-8 strings compared
  // below.
  c.setPosition(1);
  f->MemoContenu->setTextCursor(c);
  QTest::mouseClick(f->BoutonsBalises[0], Qt::LeftButton);
  const std::string attendu = "É" + TexteBaliseImp(baliseNomEleve) + "lève ";
  EXPECT_EQ(options.Textes[destEleves].Contenu, attendu);
  EXPECT_EQ(f->MemoContenu->toPlainText().toStdString(), attendu);
  // The subject typed; a pasted line break is refused and the subject stays.
  f->EditObjet->clear();
  QTest::keyClicks(f->EditObjet, "Emploi");
  EXPECT_EQ(options.Textes[destEleves].Objet, "Emploi");
  f->EditObjet->setText("Emploi\nsuite");
  EXPECT_EQ(options.Textes[destEleves].Objet, "Emploi");
  EXPECT_EQ(f->EditObjet->text(), "Emploi");

  // The other kind: its texts and its own tag.
  f->ComboGenre->setCurrentIndex(1);
  EXPECT_EQ(f->Modele.Genre(), destProfesseurs);
  EXPECT_EQ(f->EditObjet->text(), "Service");
  ASSERT_EQ(f->BoutonsBalises.size(), 1u);
  EXPECT_EQ(f->BoutonsBalises[0]->Caption(), QString::fromStdString(TexteBaliseImp(baliseNomProfesseur)));

  // The two boxes are never both unticked.
  EXPECT_TRUE(f->CheckBoxVersionImprimable->Checked());
  EXPECT_FALSE(f->CheckBoxImageDansMail->Checked());
  QTest::mouseClick(f->CheckBoxVersionImprimable, Qt::LeftButton);
  EXPECT_FALSE(options.DocumentImprimable);
  EXPECT_TRUE(options.ApercuDansEditeur);
  EXPECT_TRUE(f->CheckBoxImageDansMail->Checked());
  QTest::mouseClick(f->CheckBoxImageDansMail, Qt::LeftButton);
  EXPECT_TRUE(options.DocumentImprimable);
  EXPECT_FALSE(options.ApercuDansEditeur);
  EXPECT_TRUE(f->CheckBoxVersionImprimable->Checked());

  // The teachers are still the current kind, so the tag button searched is theirs.
  const QImage image = Rendu(hote, "entete-email");
  EXPECT_TRUE(EncreEnTete(image, *f->LabelObjet, hote));
  EXPECT_TRUE(EncreEnTete(image, *f->CheckBoxImageDansMail, hote));
  EXPECT_TRUE(EncreEnTete(image, *f->BoutonsBalises[0], hote));
}
