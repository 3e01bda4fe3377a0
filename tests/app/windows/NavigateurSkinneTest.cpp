// The news window over a base made through the product's orders, painted offscreen: its
// layout, the HTML taken at once with no resource loaded, links opened only when https, the
// scroll-bar style from the skin, and the application's showing of the news.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <memory>

#include "OutilsEdition.h"
#include "app/windows/NavigateurSkinne.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/MessagesRiches.h"

namespace brevanor::test {

namespace {

// The pictures the document holds.
int navigateurImages(const QTextDocument& document) {
  int n = 0;
  // A fragment is a run of characters sharing one format, so the inner loop adds 1 for a run of
  // pictures, not 1 per character; the callers compare the result with zero only.
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
    for (auto i = b.begin(); !i.atEnd(); ++i) n += i.fragment().charFormat().isImageFormat();
  return n;
}

// Each test starts with the edition running and its base open, and with link openings diverted
// into Ouvertes, so no browser is launched.
class NavigateurSkinne : public EditionOuverte {
 protected:
  void SetUp() override {
    // The parent step comes first: it creates the base file and the Application that Ouvrir relies
    // on.
    EditionOuverte::SetUp();
    Ouvrir();
    // The hook is shared by the whole process and captures this fixture, so it has to be cleared
    // before the fixture goes away.
    ServicesMessagesRiches().OuvrirAdresse = [this](const QUrl& u) { Ouvertes.push_back(u.toString().toStdString()); };
  }
  void TearDown() override {
    ServicesMessagesRiches().OuvrirAdresse = nullptr;
    EditionOuverte::TearDown();
  }
  std::vector<std::string> Ouvertes;
};

TEST_F(NavigateurSkinne, LaFenetreEtSonPanneauDuBas) {
  // Without a parent the window belongs to the unique_ptr, so it is destroyed at the end of the
  // test body, before TearDown releases the application that supplied the skin.
  std::unique_ptr<TFicheSkinneeBrowser> f(TFicheSkinneeBrowser::Creer(nullptr, Application->SkinPrincipale()));
  f->ChargerHTML("<h2>Nouvelle version</h2><p>Les emplois du temps s'impriment en PDF.</p>");
  f->show();
  EXPECT_EQ(f->Caption().toStdString(), "Messages");
  EXPECT_EQ(f->ClientWidth(), 668);
  EXPECT_EQ(f->ClientHeight(), 459);
  const QRect zone = f->contentsRect();
  // QRect::bottom() is the last row inside the rectangle, hence the + 1. With a zone at y 0 and
  // 459 high, bottom() is 458 and the panel starts at 418, leaving rows 0 to 417 to the browser.
  EXPECT_EQ(f->PanelBas->geometry(), QRect(zone.x(), zone.bottom() + 1 - 41, zone.width(), 41));
  EXPECT_EQ(f->Navigateur->geometry(), QRect(zone.x(), zone.y(), zone.width(), zone.height() - 41));
  EXPECT_EQ(f->BtnFermer->Caption().toStdString(), "Fermer");
  EXPECT_EQ(f->CBMessageLus->Caption().toStdString(), "Marquer les messages comme lus");
  EXPECT_LT(f->CBMessageLus->x() + f->CBMessageLus->width(), f->BtnFermer->x());
  EXPECT_EQ(f->BtnFermer->x() + f->BtnFermer->width(), zone.width() - 10);
  const QImage image = KitTest::Rendu(*f, "NavigateurSkinne");
  EXPECT_GT(PixelsSombres(image, QRect(zone.x() + 5, zone.y() + 5, 300, 60)), 50);  // the title's letters
  EXPECT_GT(PixelsSombres(image, Zone(f->CBMessageLus, f.get())), 10);
  f->AfficherCaseLus(false);
  // isHidden tells an explicit hide, whereas isVisible would also depend on the parents' state.
  EXPECT_TRUE(f->CBMessageLus->isHidden());
  EXPECT_FALSE(f->CaseLusCochee());
  // The box is ticked while still hidden: CaseLusCochee follows the tick, not the visibility.
  f->CBMessageLus->SetChecked(true);
  EXPECT_TRUE(f->CaseLusCochee());
}

TEST_F(NavigateurSkinne, LeTexteEstPrisAussitotSansRessource) {
  // A picture file the document names by its path, and one by an address.
  const std::string image = (Reglages->Dossier() / "image.png").string();
  // The file really exists, so a missing picture in the document cannot be put down to a failed
  // load.
  QImage(8, 8, QImage::Format_RGB32).save(QString::fromStdString(image));
  std::unique_ptr<TFicheSkinneeBrowser> f(TFicheSkinneeBrowser::Creer(nullptr, nullptr));
  // The local picture is named in four places: the body background, an img, a table cell
  // background and a paragraph style. The remote address appears in an img only.
  const std::string html = "<body background=\"file://" + image + "\"><p>Bonjour <b>à tous</b></p><img src=\"file://" +
                           image + "\"><img src=\"https://exemple.org/suivi.png\"><table><tr><td background=\"file://" +
                           image + "\">case</td></tr></table><p style=\"background-image: url(file://" + image +
                           ")\">fond</p><script>alert(1)</script></body>";
  {
    // A plain document keeps what names the picture.
    QTextDocument brut;
    // This is the control: Qt's own document keeps the file name in its HTML, so its absence from
    // the window's content below means something.
    brut.setHtml(QString::fromStdString(html));
    ASSERT_TRUE(brut.toHtml().contains(QStringLiteral("image.png")));
  }
  f->ChargerHTML(html);
  // Taken at once: no window shown, no event handled.
  const QTextDocument& document = *f->Navigateur->Editeur->document();
  EXPECT_TRUE(document.toPlainText().contains(QStringLiteral("Bonjour à tous")));
  EXPECT_FALSE(document.toPlainText().contains(QStringLiteral("alert")));
  EXPECT_EQ(navigateurImages(document), 0);
  // A body background is a property of the root frame, not a text fragment, so the picture count
  // above cannot see it.
  EXPECT_FALSE(document.rootFrame()->frameFormat().hasProperty(QTextFormat::BackgroundImageUrl));
  // Searching the whole content also covers the cell and paragraph backgrounds, which neither
  // check above looks at.
  EXPECT_FALSE(f->Navigateur->Contenu().contains(QStringLiteral("image.png")));
}

TEST_F(NavigateurSkinne, UnLienNOuvreQuUneAdresseHttps) {
  std::unique_ptr<TFicheSkinneeBrowser> f(TFicheSkinneeBrowser::Creer(nullptr, nullptr));
  // The fourth address has the right scheme but an empty host, so a test of the scheme alone would
  // let it through.
  for (const char* refuse : {"http://exemple.org/", "file:///etc/passwd", "javascript:alert(1)", "https:///sanshote",
                             "ftp://exemple.org/"})
    f->Navigateur->Editeur->OnLien(refuse);
  EXPECT_TRUE(Ouvertes.empty());
  f->Navigateur->Editeur->OnLien("https://exemple.org/nouvelles?id=3");
  EXPECT_EQ(Ouvertes, std::vector<std::string>{"https://exemple.org/nouvelles?id=3"});
  // Clicked in the shown document: the http link does nothing, the https one opens.
  Ouvertes.clear();
  f->ChargerHTML("<p><a href=\"http://exemple.org/a\">premier</a></p><p><a href=\"https://exemple.org/b\">second</a></p>");
  // The clicks need a window that is shown and laid out, since their position comes from
  // cursorRect.
  f->show();
  TEditeurRiche* editeur = f->Navigateur->Editeur;
  for (const char* mot : {"premier", "second"}) {
    QTextCursor c = editeur->document()->find(QString::fromLatin1(mot));
    ASSERT_FALSE(c.isNull()) << mot;
    // Two letters in, the point falls inside the link rather than on its edge: "premier" starts at
    // 0 and is clicked at 2, "second" starts at 8, after the paragraph separator, and is clicked
    // at 10.
    c.setPosition(c.selectionStart() + 2);
    // cursorRect is in viewport coordinates, so the click goes to the viewport and not to the
    // editor itself.
    QTest::mouseClick(editeur->viewport(), Qt::LeftButton, {}, editeur->cursorRect(c).center());
  }
  EXPECT_EQ(Ouvertes, std::vector<std::string>{"https://exemple.org/b"});
}

TEST_F(NavigateurSkinne, LeStyleDesBarresSuitLeSkin) {
  std::unique_ptr<TFicheSkinneeBrowser> sans(TFicheSkinneeBrowser::Creer(nullptr, nullptr));
  EXPECT_EQ(sans->StyleBarresDefilement(), "");
  TBVbsSkinData* skin = Application->SkinPrincipale();
  ASSERT_NE(skin, nullptr);
  std::unique_ptr<TFicheSkinneeBrowser> f(TFicheSkinneeBrowser::Creer(nullptr, skin));
  const TJeuxCouleurs& c = skin->SkinJeuxCouleurs();
  // TColor holds red in its low byte, the reverse of the HTML order: 0x0000FF gives #ff0000. The
  // buffer of 8 fits the hash, six digits and the terminator.
  auto rgb = [](TColor t) {
    char texte[8];
    std::snprintf(texte, sizeof texte, "#%02x%02x%02x", t & 0xFF, (t >> 8) & 0xFF, (t >> 16) & 0xFF);
    return std::string(texte);
  };
  // The comparison is exact, spacing included: there is no space before scrollbar-shadow-color.
  // The dark shadow is black whatever the skin.
  EXPECT_EQ(f->StyleBarresDefilement(),
            "BODY {scrollbar-face-color:" + rgb(c.Claire) + "; scrollbar-track-color:" + rgb(c.Legere) +
                "; scrollbar-arrow-color:" + rgb(c.Legere) + ";scrollbar-shadow-color:" + rgb(c.Claire) +
                "; scrollbar-highlight-color:" + rgb(c.Light) + "; scrollbar-3dlight-color:" + rgb(c.Moyen1) +
                "; scrollbar-darkshadow-color:#000000;");
}

// A news feed of the test's: what is new, the messages it shows in the window, the markers.
class TInfosEssai : public IInfosDynamiques {
 public:
  bool NouveautesPour(const TCategoriesInfos& categories, const std::string& cle) override {
    // Only the number of categories is recorded, so {1, 3} reads as 2.
    Journal.push_back("nouveautes " + std::to_string(categories.size()) + " " + cle);
    return Nouveau;
  }
  void AfficherMessages(IFenetreMessages& fenetre, const TCategoriesInfos& categories, std::uint8_t type, bool forcer,
                        const std::string& cle) override {
    // The text is loaded first, then read back from the window, so the journal proves that the
    // message reached the editor. The reference cast throws if the window is of another type.
    fenetre.ChargerHTML("<p>Message</p>");
    Journal.push_back("afficher " + std::to_string(categories.size()) + " " + std::to_string(type) +
                      (forcer ? " force " : " ") + cle + " " +
                      dynamic_cast<TFicheSkinneeBrowser&>(fenetre).Navigateur->Editeur->toPlainText().toStdString());
  }
  void MemoriserMarqueurs(const TCategoriesInfos& categories, const std::string& cle) override {
    Journal.push_back("marquer " + std::to_string(categories.size()) + " " + cle);
  }
  bool Nouveau = false;
  std::vector<std::string> Journal;
};

TEST_F(NavigateurSkinne, LesNouvellesNeSAffichentQueSiNouvelles) {
  auto infos = std::make_unique<TInfosEssai>();
  // The reference is taken before the move and stays valid, as only the ownership changes hands;
  // it ends when the shell's feed is replaced.
  TInfosEssai& essai = *infos;
  Application->Shell().InfosDynamiques = std::move(infos);
  Application->CleUtilisateurInfos = "dupont";
  Application->TypeUtilisateurInfos = 3;
  Application->AfficherInfosDynamiques({1, 3}, false);
  // With nothing new the feed is asked once, and no message or marker entry follows.
  EXPECT_EQ(essai.Journal, std::vector<std::string>{"nouveautes 2 dupont"});
  essai.Nouveau = true;
  Application->AfficherInfosDynamiques({2}, false);
  // The markers are stored after the messages are shown, with the same category count and key.
  EXPECT_EQ(essai.Journal, (std::vector<std::string>{"nouveautes 2 dupont", "nouveautes 1 dupont",
                                                     "afficher 1 3 dupont Message", "marquer 1 dupont"}));
  essai.Journal.clear();
  Application->AfficherToutesInfosDynamiques();
  // Showing everything skips the question and the markers, and passes no category and an empty
  // key; that empty key leaves the two spaces after force.
  EXPECT_EQ(essai.Journal, std::vector<std::string>{"afficher 0 3 force  Message"});
  // The default feed has no message: nothing shows.
  Application->Shell().InfosDynamiques = std::make_unique<IInfosDynamiques>();
  // Nothing is asserted here: the test passes if the call returns normally.
  Application->AfficherToutesInfosDynamiques();
}

}  // namespace

}  // namespace brevanor::test
