/*
 * Checks that the HTML view TBVhtmlLite hides its scroll bars, follows its parent's colour and
 * font until told not to, loads no picture and hands only web addresses to the opener. The tests
 * load markup with ChargerTexte, then look at the document, the rendered pixels or the addresses
 * recorded by a replaced service.
 */
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "ui/kit/Commun.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/HtmlLeger.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {
namespace {

using HtmlLegerKit = KitTest;

TEST_F(HtmlLegerKit, TheViewHasNoBarsAndItsParentsColour) {
  TZoKPanel panneau;
  panneau.SetColor(0x80FFFF);
  panneau.resize(220, 120);
  auto* h = new TBVhtmlLite(&panneau);
  h->setGeometry(10, 10, 200, 60);
  panneau.show();
  // The request for bars is ignored, and the property reads back as ssNone.
  h->SetScrollBars(ssBoth);
  EXPECT_EQ(h->ScrollBars(), ssNone);
  QString long_;
  for (int i = 0; i < 40; ++i) long_ += QString("<p>Ligne %1 du message</p>").arg(i);
  h->ChargerTexte(long_);
  EXPECT_TRUE(h->document()->baseUrl().isEmpty());
  // The text still overflows the view, so the scroll range exists although its bar is hidden.
  EXPECT_GT(h->verticalScrollBar()->maximum(), 0);
  EXPECT_FALSE(h->verticalScrollBar()->isVisible());
  EXPECT_FALSE(h->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(h->isReadOnly());
  QImage i = KitTest::Rendu(*h, "html-leger");
  // The point lies near the bottom right of the 200 x 60 view, past the short lines, so it shows
  // the background.
  EXPECT_EQ(DepuisQColor(i.pixelColor(195, 55)), 0x80FFFFu);
  h->SetParentColor(false);
  i = KitTest::Rendu(*h, "html-leger-fenetre");
  EXPECT_EQ(DepuisQColor(i.pixelColor(195, 55)), DepuisQColor(VersQColor(clWindow)));
  // The parent's font is the default; off, the kit's Arial 8.
  QFont grande = PoliceKit("Arial", 12);
  // Set after the view was created, which shows that it follows later changes too.
  panneau.setFont(grande);
  EXPECT_EQ(h->font().pixelSize(), grande.pixelSize());
  h->SetParentFont(false);
  EXPECT_EQ(h->font().pixelSize(), PoliceKit("Arial", 8).pixelSize());
}

TEST_F(HtmlLegerKit, NoResourceIsLoaded) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  QImage rouge(20, 20, QImage::Format_RGB32);
  // Plain red appears nowhere else in the page, so one red pixel in the render would mean that the
  // file was loaded.
  rouge.fill(Qt::red);
  const QString fichier = dossier.filePath("image.png");
  ASSERT_TRUE(rouge.save(fichier));
  TBVhtmlLite h;
  h.resize(200, 80);
  h.show();
  const QUrl adresse = QUrl::fromLocalFile(fichier);
  h.ChargerTexte("<p>Photo <img src=\"" + adresse.toString() + "\" width=20 height=20></p>"
                 "<img src=\"https://exemple.fr/suivi.png\"><script>alert(1)</script>");
  EXPECT_FALSE(h.document()->resource(QTextDocument::ImageResource, adresse).isValid());
  const QImage i = KitTest::Rendu(h, "html-leger-sans-image");
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x) ASSERT_NE(i.pixelColor(x, y), QColor(Qt::red)) << x << "," << y;
  EXPECT_FALSE(h.toPlainText().contains("alert"));
}

TEST_F(HtmlLegerKit, OnlyWebLinksOpen) {
  std::vector<QUrl> ouvertes;
  // Records each address instead of opening it.
  ServicesMessagesRiches().OuvrirAdresse = [&](const QUrl& u) { ouvertes.push_back(u); };
  TBVhtmlLite h;
  h.resize(300, 80);
  h.show();
  for (const char* cible : {"https://www.exemple.fr/aide", "file:///etc/passwd", "javascript:alert(1)"}) {
    h.ChargerTexte(QString("<p><a href=\"%1\">Lien vers la page</a></p>").arg(cible));
    QTextCursor c(h.document()->firstBlock());
    // Three characters into the text, so that the point computed next falls inside the link.
    c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
    const QPoint point = h.cursorRect(c).center();
    // Without this check a click beside the link would also open nothing, and the two refused
    // addresses would pass for the wrong reason.
    ASSERT_EQ(h.anchorAt(point), cible);
    QTest::mouseClick(h.viewport(), Qt::LeftButton, {}, point);
  }
  EXPECT_EQ(ouvertes, std::vector<QUrl>{QUrl("https://www.exemple.fr/aide")});
}

}  // namespace
}  // namespace brevanor
