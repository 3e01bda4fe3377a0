/*
 * Shows HTML in a read-only rich-text view over a document of its own that answers each resource
 * request with an empty value. ChargerTexte fills the document, and paintEvent lays the background
 * and, while ParentFont is on, brings the text colour in line before the base class draws the
 * text. Both are worked out from the parent at paint time, so nothing has to be stored when the
 * parent changes colour.
 */
#include "ui/kit/controls/HtmlLeger.h"

#include <QPainter>
#include <QTextDocument>
#include <QUrl>

#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

namespace {
// A document that asks for no resource: its pictures, style sheets and files stay unread,
// whatever their address.
class TDocumentSansRessource : public QTextDocument {
 public:
  using QTextDocument::QTextDocument;

 protected:
  QVariant loadResource(int, const QUrl&) override { return {}; }
};
}  // namespace

TBVhtmlLite::TBVhtmlLite(QWidget* parent) : TEditeurRiche(parent) {
  setDocument(new TDocumentSansRessource(this));
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
  viewport()->setAutoFillBackground(false);
  // AdresseLienRiche filters the target first; an empty result means the link is refused and the
  // click does nothing.
  OnLien = [](const QString& cible) {
    const QUrl adresse = AdresseLienRiche(cible);
    if (!adresse.isEmpty()) OuvrirAdresseRiche(adresse);
  };
}

void TBVhtmlLite::SetParentColor(bool v) {
  if (v == CouleurDuParent) return;
  CouleurDuParent = v;
  viewport()->update();
}

TColor TBVhtmlLite::CouleurAffichee() const {
  const QWidget* parent = parentWidget();
  if (!CouleurDuParent || !parent) return clWindow;
  if (const auto* panneau = dynamic_cast<const TZoKCustomPanel*>(parent)) return panneau->Color;
  if (const auto* boite = dynamic_cast<const TBVCustomGroupBox*>(parent)) return boite->Couleur();
  return DepuisQColor(parent->palette().color(QPalette::Window));
}

void TBVhtmlLite::SetParentFont(bool v) {
  if (v == PoliceDuParent) return;
  PoliceDuParent = v;
  if (v) {
    // A default QFont and QPalette carry no explicit settings, so Qt lets the widget inherit the
    // parent's again.
    setFont(QFont());
    setPalette(QPalette());
  } else {
    setFont(PoliceKit("Arial", 8));
    QPalette p = palette();
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
  }
}

void TBVhtmlLite::ChargerTexte(const QString& html) {
  // Cleared before parsing, so that relative addresses in the new text cannot resolve against an
  // earlier base.
  document()->setBaseUrl(QUrl());
  setHtml(html);
}

void TBVhtmlLite::paintEvent(QPaintEvent* e) {
  {
    // The inner block ends this painter before the base class opens its own on the viewport; Qt
    // allows one active painter per device.
    QPainter fond(viewport());
    fond.fillRect(viewport()->rect(), VersQColor(CouleurAffichee()));
  }
  // The text takes the parent's text colour with its font.
  if (PoliceDuParent && parentWidget()) {
    const QColor texte = parentWidget()->palette().color(QPalette::WindowText);
    // Setting a palette schedules another paint, so it is written only on a difference; otherwise
    // each paint would call for the next.
    if (palette().color(QPalette::Text) != texte) {
      QPalette p = palette();
      p.setColor(QPalette::Text, texte);
      setPalette(p);
    }
  }
  TEditeurRiche::paintEvent(e);
}

}  // namespace brevanor
