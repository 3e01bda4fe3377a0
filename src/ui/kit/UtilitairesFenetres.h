#pragma once
// Free operations the windows share: keeping a card window above the others, bringing a dialog
// to the front over a minimised main window, measuring a text
// outside any painting, moving through a parent's tab order, drawing short texts side by side
// in a list cell, splitting a text at its last delimiter, a control's rectangle on the screen,
// and shortening a label's text with an ellipsis.
#include <QFont>
#include <QString>

#include "ui/kit/controls/Controles.h"

class QPainter;
class QWidget;

namespace brevanor {

// True when the window stays above the others.
bool EstAuPremierPlan(const QWidget* fenetre);
// Places the window (nil: nothing) above the others when it is not there yet, without
// activating, moving or resizing it.
void MettreAuPremierPlan(QWidget* fenetre);
// Puts a shown window (nil or hidden: nothing) back on top of all the windows, above the other
// windows that stay on top too, without activating, moving or resizing it (a card window
// calls it when it is activated).
void GarderAuPremierPlan(QWidget* fenetre);
// The program's main window: the first top-level main window of the application (nil: none).
QWidget* FenetrePrincipaleKit();
// While the main window (nil: the program's) is minimised, the window is brought to the front:
// restored when it is minimised itself, raised and activated. True when it was; nothing
// otherwise.
bool AmenerDevantSiPrincipaleReduite(QWidget* fenetre, QWidget* principale = nullptr);
// The width in pixels of the text drawn with the font.
int LargeurTexteEcran(const QFont& police, const QString& texte);
// The next control after the current one in the parent's tab order (nested containers
// included), forward or backward with wrap-around, that can take the focus and, when asked,
// stops on Tab and has the parent as its direct parent; a current control outside the list
// starts the search as if it stood last (forward) or first (backward). Nil when none qualifies.
QWidget* ControleSuivant(QWidget* parent, QWidget* courant, bool avant, bool arretsTabulation, bool enfantsDirects);
// Draws a short text in a list cell with the painter of the list's drawing ("Arial" 8 points
// with large fonts, 7 otherwise, the style given, grey when asked, the pen restored), margin 3,
// top offset 2, single line centred vertically; with advance the rectangle's left edge then
// moves right by the text's width + 2.
void DessinerTexteListe(QPainter& canevas, TRect& r, const QString& texte, bool gras, bool italique, int alignement,
                        bool gris, bool avancer);
// Splits the text at the last character that is one of the delimiters: the text keeps what
// precedes it, the suffix gets what follows it; none: the suffix is empty, the text unchanged.
void SeparerDernier(QString& texte, const QString& delimiteurs, QString& suffixe);
// The control's bounds, in screen coordinates when it has a parent.
void RectangleEcran(const QWidget* controle, TRect& r);
// Shortens the text to the width with the label's font: false (text unchanged) when it fits;
// else characters are cut from the end until it fits, the last three become "..." ("..." is
// added to a shorter rest) and the answer is true. The text's final width is given back.
bool TronquerLibelle(const QWidget* libelle, int largeur, QString& texte, int& largeurTexte);

}  // namespace brevanor
