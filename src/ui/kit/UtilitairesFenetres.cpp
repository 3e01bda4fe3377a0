/*
 * Small window, focus, text and drawing helpers that keep no state between calls. The stacking
 * functions build on one another: GarderAuPremierPlan calls MettreAuPremierPlan, which first asks
 * EstAuPremierPlan. Several text and drawing helpers change their reference arguments, so a caller
 * can go on from the new rectangle, text or width.
 */
#include "ui/kit/UtilitairesFenetres.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMainWindow>
#include <QPainter>
#include <QWidget>
#include <vector>

#include "ui/kit/ApplicationKit.h"
#include "ui/kit/lists/Cellules.h"

namespace brevanor {

namespace {

const QString ellipseLibelle = QStringLiteral("...");
constexpr TColor utilitairesGris = 0x808080;

bool utilitairesGrandesPolices() {
  // The context is tested before the display state is read; without a context or an application
  // the answer is false, which gives the 7 point font.
  if (!ContexteKit()) return false;
  IApplicationKit* a = EtatAffichages().Application;
  return a && a->GrandesPolices();
}

}  // namespace

bool EstAuPremierPlan(const QWidget* fenetre) {
  // Reads the window flag, not the actual stacking: a flagged window can still lie under another
  // flagged one, which is why GarderAuPremierPlan also raises it.
  return fenetre && fenetre->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void MettreAuPremierPlan(QWidget* fenetre) {
  if (!fenetre || EstAuPremierPlan(fenetre)) return;
  // Changing a window's flags hides it: shown again where it was, without taking the focus.
  const bool visible = fenetre->isVisible();
  const QRect place = fenetre->geometry();
  // The attribute is set just for the show() below and then put back, so later shows activate the
  // window as before. A hidden window gets the flag but stays hidden.
  const bool sansActivation = fenetre->testAttribute(Qt::WA_ShowWithoutActivating);
  fenetre->setAttribute(Qt::WA_ShowWithoutActivating, true);
  fenetre->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  fenetre->setGeometry(place);
  if (visible) fenetre->show();
  fenetre->setAttribute(Qt::WA_ShowWithoutActivating, sansActivation);
}

void GarderAuPremierPlan(QWidget* fenetre) {
  if (fenetre == nullptr || !fenetre->isVisible()) return;
  MettreAuPremierPlan(fenetre);
  fenetre->raise();
}

QWidget* FenetrePrincipaleKit() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isWindow() && qobject_cast<QMainWindow*>(w) != nullptr) return w;
  return nullptr;
}

bool AmenerDevantSiPrincipaleReduite(QWidget* fenetre, QWidget* principale) {
  if (principale == nullptr) principale = FenetrePrincipaleKit();
  if (fenetre == nullptr || principale == nullptr || principale == fenetre || !principale->isMinimized()) return false;
  // Clears the minimised bit alone, so a window that was maximised before comes back maximised.
  if (fenetre->isMinimized()) fenetre->setWindowState((fenetre->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  fenetre->raise();
  fenetre->activateWindow();
  return true;
}

int LargeurTexteEcran(const QFont& police, const QString& texte) {
  return QFontMetrics(police).horizontalAdvance(texte);
}

QWidget* ControleSuivant(QWidget* parent, QWidget* courant, bool avant, bool arretsTabulation, bool enfantsDirects) {
  if (!parent) return nullptr;
  // The parent's tab order: its descendants along the focus chain.
  std::vector<QWidget*> liste;
  // The focus chain is a ring through the whole window, so widgets outside the parent are filtered
  // out. The count of the window's widgets plus one bounds the walk should it not come back to the
  // parent.
  qsizetype tours = parent->window()->findChildren<QWidget*>().size() + 1;
  for (QWidget* w = parent->nextInFocusChain(); w && w != parent && tours-- > 0; w = w->nextInFocusChain())
    if (parent->isAncestorOf(w)) liste.push_back(w);
  if (liste.empty()) return nullptr;
  const auto qualifie = [&](QWidget* w) {
    // isVisibleTo disregards whether the parent itself is shown, so the search also works before
    // the window appears.
    return w->focusPolicy() != Qt::NoFocus && w->isEnabled() && w->isVisibleTo(parent) &&
           (!arretsTabulation || (w->focusPolicy() & Qt::TabFocus)) && (!enfantsDirects || w->parentWidget() == parent);
  };
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(liste.size());
  // The start lies one step before the first candidate. With 4 controls, forward starts at 3 and
  // tries (3 + 1) % 4 = 0; backward starts at 0 and tries (0 + 3) % 4 = 3.
  std::ptrdiff_t i = avant ? n - 1 : 0;
  for (std::ptrdiff_t k = 0; k < n; ++k)
    if (liste[static_cast<std::size_t>(k)] == courant) i = k;
  // After n steps the search is back at its start, so the current control itself is returned when
  // it alone qualifies.
  for (std::ptrdiff_t pas = 0; pas < n; ++pas) {
    i = avant ? (i + 1) % n : (i + n - 1) % n;
    if (qualifie(liste[static_cast<std::size_t>(i)])) return liste[static_cast<std::size_t>(i)];
  }
  return nullptr;
}

void DessinerTexteListe(QPainter& canevas, TRect& r, const QString& texte, bool gras, bool italique, int alignement,
                        bool gris, bool avancer) {
  QFont police = PoliceKit(QStringLiteral("Arial"), utilitairesGrandesPolices() ? 8 : 7, gras);
  police.setItalic(italique);
  canevas.setFont(police);
  const QPen stylo = canevas.pen();
  if (gris) canevas.setPen(VersQColor(utilitairesGris));
  DessinerTexteCellule(canevas, r, 3, 2, texte, alignement | DT_VCENTER | DT_SINGLELINE);
  canevas.setPen(stylo);
  // With a left edge of 10 and a left-aligned text 30 wide, the text covers 13 to 43 and the edge
  // becomes 42; the next text then starts at 45, leaving a gap of 2.
  if (avancer) r.Left += QFontMetrics(police).horizontalAdvance(texte) + 2;
}

void SeparerDernier(QString& texte, const QString& delimiteurs, QString& suffixe) {
  for (qsizetype i = texte.size() - 1; i >= 0; --i)
    if (delimiteurs.contains(texte[i])) {
      // The suffix is copied before the text is cut. "a.b.c" with "." gives "a.b" and "c"; the
      // delimiter itself is in neither part.
      suffixe = texte.mid(i + 1);
      texte.truncate(i);
      return;
    }
  suffixe.clear();
}

void RectangleEcran(const QWidget* controle, TRect& r) {
  if (!controle) return;
  const QRect g = controle->geometry();
  r = DepuisQRect(g);
  // A child's geometry is relative to its parent, so the parent does the mapping. A null control
  // leaves r unchanged.
  if (const QWidget* parent = controle->parentWidget()) {
    const QPoint hautGauche = parent->mapToGlobal(QPoint(r.Left, r.Top));
    const QPoint basDroit = parent->mapToGlobal(QPoint(r.Right, r.Bottom));
    r = TRect{hautGauche.x(), hautGauche.y(), basDroit.x(), basDroit.y()};
  }
}

bool TronquerLibelle(const QWidget* libelle, int largeur, QString& texte, int& largeurTexte) {
  const QFontMetrics mesure(libelle ? libelle->font() : QFont());
  largeurTexte = mesure.horizontalAdvance(texte);
  if (largeurTexte <= largeur) return false;
  while (!texte.isEmpty() && mesure.horizontalAdvance(texte) > largeur) texte.chop(1);
  // With characters 10 wide and a width of 70, a text of 12 is cut to 7, then becomes 4 characters
  // and the dots. A rest under 3 characters keeps them all and gains the dots, so largeurTexte can
  // exceed largeur.
  if (texte.size() < 3) texte += ellipseLibelle;
  else texte.replace(texte.size() - 3, 3, ellipseLibelle);
  largeurTexte = mesure.horizontalAdvance(texte);
  return true;
}

}  // namespace brevanor
