/*
 * Shows HTML messages in a skinned window after stripping their pictures. Creer registers the
 * design routine and makes the window; Dessiner then builds the controls, and Disposer lays them
 * out at the end of the design, at each resize and when shown. ChargerHTML passes the text through
 * HtmlSansRessources before the editor gets it, and clicked links come back through SuivreLien,
 * which lets only https through.
 */
#include "app/windows/NavigateurSkinne.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <vector>

#include "app/application/BasesVedaderir.h"
#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/MessagesRiches.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_Messages{"NavigateurSkinne_RS_Messages", "Messages"};
constexpr TChaineDeRessource RS_MarquerLus{"NavigateurSkinne_RS_MarquerLus", "Marquer les messages comme lus"};

// A document that never loads a resource: no file, no address, no program resource.
class TDocumentSansRessources : public QTextDocument {
 public:
  using QTextDocument::QTextDocument;

 protected:
  // An empty result replaces Qt's default loading, which could read local files named by the HTML.
  QVariant loadResource(int, const QUrl&) override { return {}; }
};

// "#rrggbb" of a colour of the kit.
std::string navigateurRgb(TColor c) {
  // Each channel gives two hex digits, high half first: 200 is 0xC8, so "c8".
  const QColor q = VersQColor(c);
  static constexpr char chiffres[] = "0123456789abcdef";
  std::string t = "#";
  for (const int v : {q.red(), q.green(), q.blue()}) {
    t += chiffres[(v >> 4) & 0xF];
    t += chiffres[v & 0xF];
  }
  return t;
}

}  // namespace

QString HtmlSansRessources(const QString& html) {
  TDocumentSansRessources document;
  document.setHtml(html);
  // Pictures go (from the end, so the positions before stay good); background pictures of
  // blocks, characters, frames and table cells are cleared (the characters' first: clearing
  // a property moves nothing).
  std::vector<std::pair<int, int>> images;
  // Character formats are noted here and changed after the walk, because changing them can merge
  // or split the fragments being iterated.
  std::vector<std::pair<std::pair<int, int>, QTextCharFormat>> fonds;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    if (b.blockFormat().hasProperty(QTextFormat::BackgroundImageUrl)) {
      QTextBlockFormat f = b.blockFormat();
      f.clearProperty(QTextFormat::BackgroundImageUrl);
      QTextCursor(b).setBlockFormat(f);
    }
    for (auto i = b.begin(); !i.atEnd(); ++i) {
      const QTextFragment fragment = i.fragment();
      // Identical neighbouring pictures can share one fragment, so the length is kept with the
      // position.
      if (fragment.charFormat().isImageFormat()) images.emplace_back(fragment.position(), fragment.length());
      if (fragment.charFormat().hasProperty(QTextFormat::BackgroundImageUrl))
        fonds.push_back({{fragment.position(), fragment.length()}, fragment.charFormat()});
    }
  }
  // This must come before the pictures are removed, since the noted positions refer to the text at
  // its full length.
  for (auto& [place, format] : fonds) {
    format.clearProperty(QTextFormat::BackgroundImageUrl);
    QTextCursor c(&document);
    c.setPosition(place.first);
    c.setPosition(place.first + place.second, QTextCursor::KeepAnchor);
    c.setCharFormat(format);
  }
  // With pictures at 5 and 9, removing 9 first leaves 5 valid; the other order would shift the
  // second to 8.
  for (auto i = images.rbegin(); i != images.rend(); ++i) {
    QTextCursor c(&document);
    c.setPosition(i->first);
    c.setPosition(i->first + i->second, QTextCursor::KeepAnchor);
    c.removeSelectedText();
  }
  // An explicit stack walks the frame tree from the root. Tables are frames too, so nested ones
  // are reached through their parents' children.
  std::vector<QTextFrame*> cadres{document.rootFrame()};
  while (!cadres.empty()) {
    QTextFrame* cadre = cadres.back();
    cadres.pop_back();
    QTextFrameFormat f = cadre->frameFormat();
    if (f.hasProperty(QTextFormat::BackgroundImageUrl)) {
      f.clearProperty(QTextFormat::BackgroundImageUrl);
      cadre->setFrameFormat(f);
    }
    if (auto* table = qobject_cast<QTextTable*>(cadre))
      for (int l = 0; l < table->rows(); ++l)
        for (int c = 0; c < table->columns(); ++c) {
          // A merged cell is returned for each position it covers; after the first visit its
          // property is gone and the test below skips it.
          QTextTableCell cellule = table->cellAt(l, c);
          QTextCharFormat fc = cellule.format();
          if (!fc.hasProperty(QTextFormat::BackgroundImageUrl)) continue;
          fc.clearProperty(QTextFormat::BackgroundImageUrl);
          cellule.setFormat(fc);
        }
    for (QTextFrame* enfant : cadre->childFrames()) cadres.push_back(enfant);
  }
  return document.toHtml();
}

TFicheSkinneeBrowser::TFicheSkinneeBrowser(QWidget* owner) : TBVSkinFormArrondie(owner) {}

TFicheSkinneeBrowser* TFicheSkinneeBrowser::Creer(QWidget* owner, TBVbsSkinData* skin) {
  // The design routine is registered under the class name before the window is made, so that it is
  // known by then.
  EnregistrerConstructeurFenetreArrondie("TFicheSkinneeBrowser", &TFicheSkinneeBrowser::Concevoir);
  auto* f = CreerFenetreArrondie<TFicheSkinneeBrowser>(owner);
  if (skin != nullptr) f->SetBVSkinData(skin);
  return f;
}

void TFicheSkinneeBrowser::Concevoir(TBVCustomFormArrondie* fenetre) {
  // A window of another class is left untouched.
  if (auto* f = dynamic_cast<TFicheSkinneeBrowser*>(fenetre)) f->Dessiner();
}

// Builds the window's controls once. The size is set before they exist, so a resize event at that
// point finds no bottom panel and Disposer returns at once; the closing call does the first real
// layout.
void TFicheSkinneeBrowser::Dessiner() {
  setObjectName("FicheSkinneeBrowser");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(QString::fromStdString(TexteRessource(RS_Messages)));
  Resizeable = true;
  SetClientWidth(Largeur);
  SetClientHeight(Hauteur);
  Navigateur = CreerCadre<TBVSkinCadreEditeur>(this);
  Navigateur->setObjectName("WebBrowser");
  Navigateur->Editeur->setReadOnly(true);
  // Clicks go to this window's SuivreLien rather than straight to the editor's, so the https test
  // comes first.
  Navigateur->Editeur->OnLien = [this](const QString& cible) { SuivreLien(cible); };
  PanelBas = new TBVSkinPanel(this);
  PanelBas->setObjectName("PanelBas");
  CBMessageLus = new TBVSkinCheckBox(PanelBas);
  CBMessageLus->setObjectName("CBMessageLus");
  CBMessageLus->SetCaption(QString::fromStdString(TexteRessource(RS_MarquerLus)));
  CBMessageLus->SetAutoSize(true);
  BtnFermer = new TBVbsSkinButton(PanelBas);
  BtnFermer->setObjectName("BtnFermer");
  BtnFermer->SetCaption(QString::fromStdString(TexteCleBase("WinConstFermer")));
  BtnFermer->ModalResult = 1;
  BtnFermer->SetDefault(true);
  // Closing sets the window's own result to 1 and hides it.
  BtnFermer->OnClick = [this](QWidget*) {
    ModalResult = 1;
    hide();
  };
  Disposer();
}

void TFicheSkinneeBrowser::Disposer() {
  if (PanelBas == nullptr) return;
  const QRect zone = contentsRect();
  // The panel keeps its 41 pixels and the document takes the rest: a height of 459 leaves 418. In
  // a zone 30 high the document gets 0 and the panel 30.
  const int bas = std::max(0, zone.height() - HauteurPanneauBas);
  Navigateur->setGeometry(zone.x(), zone.y(), zone.width(), bas);
  Navigateur->Disposer();
  PanelBas->setGeometry(zone.x(), zone.y() + bas, zone.width(), std::min(zone.height(), HauteurPanneauBas));
  CBMessageLus->move(10, (HauteurPanneauBas - CBMessageLus->height()) / 2);
  // Coordinates are relative to the panel: for a width of 668 the button starts at 583, and (41 -
  // 25) / 2 puts it 8 down.
  BtnFermer->setGeometry(zone.width() - 10 - 75, (HauteurPanneauBas - 25) / 2, 75, 25);
}

void TFicheSkinneeBrowser::resizeEvent(QResizeEvent* e) {
  TBVSkinFormArrondie::resizeEvent(e);
  Disposer();
}

void TFicheSkinneeBrowser::showEvent(QShowEvent* e) {
  // Centred on the screen.
  const TContexteKit* kit = ContexteKit();
  const std::vector<TMoniteur> moniteurs = kit != nullptr ? kit->MoniteursEcran() : std::vector<TMoniteur>{};
  // Without a kit context or a monitor the window keeps its position.
  if (!moniteurs.empty()) {
    const TRect& z = moniteurs.front().ZoneTravail;
    // Centring uses the first monitor's work area, including its origin: from 0 with a width of
    // 1920, a window 668 wide goes to 626.
    move(z.Left + (z.Largeur() - width()) / 2, z.Top + (z.Hauteur() - height()) / 2);
  }
  TBVSkinFormArrondie::showEvent(e);
  // The layout is redone after the base's handling, to fit the contents rectangle as it then
  // stands.
  Disposer();
}

void TFicheSkinneeBrowser::ChargerHTML(const std::string& html) {
  Navigateur->SetContenu(HtmlSansRessources(QString::fromStdString(html)));
  Navigateur->Disposer();
}

std::string TFicheSkinneeBrowser::StyleBarresDefilement() {
  const TBVbsSkinData* skin = GetBVSkinData();
  // Without a skin, or with an empty colour set, there is no style text.
  if (skin == nullptr || skin->SkinJeuxCouleurs().EstVide()) return {};
  const TJeuxCouleurs& c = skin->SkinJeuxCouleurs();
  // Face: the set's clear colour; light: its light one; highlight: its lightest; 3D light:
  // its first middle one.
  const std::string face = navigateurRgb(c.Claire), clair = navigateurRgb(c.Legere), vif = navigateurRgb(c.Light),
                    relief = navigateurRgb(c.Moyen1), noir = navigateurRgb(0);
  // The seven markers are filled in list order: the face colour also serves as shadow, and the
  // light one as both track and arrow.
  return Formater(
      "BODY {scrollbar-face-color:%s; scrollbar-track-color:%s; scrollbar-arrow-color:%s;scrollbar-shadow-color:%s; "
      "scrollbar-highlight-color:%s; scrollbar-3dlight-color:%s; scrollbar-darkshadow-color:%s;",
      {face, clair, clair, face, vif, relief, noir});
}

void TFicheSkinneeBrowser::AfficherCaseLus(bool afficher) { CBMessageLus->setVisible(afficher); }

bool TFicheSkinneeBrowser::CaseLusCochee() { return CBMessageLus->Checked(); }

void TFicheSkinneeBrowser::SuivreLien(const QString& cible) {
  const QUrl adresse = AdresseLienRiche(cible);
  // An empty address or a scheme other than https is dropped silently; http, file and mailto links
  // do nothing.
  if (adresse.isEmpty() || adresse.scheme().toLower() != QLatin1String("https")) return;
  Navigateur->SuivreLien(cible);
}

}  // namespace brevanor
