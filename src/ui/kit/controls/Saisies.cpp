/*
 * Gives the Qt entry controls the kit's skin and their own rules for lists, text, numbers, dates
 * and up-down buttons. SaisieSkinEvenement watches a control's events and calls
 * SaisieSkinAppliquer, which sets the palette and the mask. The date edit keeps its format in its
 * validator, which judges the typing and is read again by Date and SetDate; its limits are held
 * twice, for typing and for the calendar. Numbers and dates are read back from the text, so
 * writing and reading must agree on separators and field order.
 */
#include "ui/kit/controls/Saisies.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QValidator>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "core/objects/Traduction.h"
#include "platform/Dates.h"
#include "platform/Nombres.h"
#include "ui/kit/controls/Calendrier.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/windows/MenusSurgissants.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_SaisieAnnuler{"BVbsSkinCtrls_RS_Annuler", "Annuler"};
constexpr TChaineDeRessource RS_SaisieCouper{"BVbsSkinCtrls_RS_Couper", "Couper"};
constexpr TChaineDeRessource RS_SaisieCopier{"BVbsSkinCtrls_RS_Copier", "Copier"};
constexpr TChaineDeRessource RS_SaisieColler{"BVbsSkinCtrls_RS_Coller", "Coller"};
constexpr TChaineDeRessource RS_SaisieSupprimer{"BVbsSkinCtrls_RS_Supprimer", "Supprimer"};
constexpr TChaineDeRessource RS_SaisieToutSelectionner{"BVbsSkinCtrls_RS_SelectionnerTout", "Sélectionner tout"};

QString saisiesTexte(const TChaineDeRessource& r) { return QString::fromStdString(TexteRessource(r)); }

// Used both to place the list's bar and to widen the drop-down in LargeurListe, so the two stay in
// step.
constexpr int saisiesLargeurBarre = 16;

// The date template and its order, from the user's short date format.
struct TFormatSaisieDate {
  std::string Separateur;
  // Annee, Mois and Jour index the fields obtained by splitting the text at the separator;
  // Plafonds holds a ceiling per field.
  TOrdreDate Ordre;
  QString Masque;          // empty when the month is written in letters
  std::string Format;      // the short format with two-digit days and months
};

// Reads the short format run by run of equal letters. With "d/M/yyyy" and the separator "/", the
// mask becomes 99\/99\/9999 followed by "; ", and Format becomes "dd/mm/yyyy": one-letter days and
// months are widened so that a written date fills the mask.
TFormatSaisieDate saisiesFormatDate() {
  const auto p = platform::ParametresRegionaux();
  TFormatSaisieDate f;
  f.Separateur = p->SeparateurDate;
  // The sample date has parts that cannot be confused: 31 can only be the day, 12 the month, and
  // 9999 (or 99) the year.
  f.Ordre = OrdreDate(platform::FormaterDate("ddddd", platform::EncoderDate(9999, 12, 31)), f.Separateur);
  const std::string& c = p->FormatDateCourte;
  for (std::size_t i = 0; i < c.size();) {
    const char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c[i])));
    std::size_t n = 1;
    while (i + n < c.size() && std::tolower(static_cast<unsigned char>(c[i + n])) == l) ++n;
    if (l == 'd' || l == 'm' || l == 'y') {
      const bool longue = l == 'y' && n > 2;
      if (l == 'm' && n > 2) f.Ordre.GabaritChiffres = false;
      f.Masque += longue ? "9999" : "99";
      f.Format += longue ? "yyyy" : std::string(2, l);
    } else {
      const QString s = c[i] == '/' ? QString::fromStdString(f.Separateur) : QString(QChar(c[i]));
      // Each separator character is escaped, since a bare letter or digit could be read as a mask
      // symbol.
      for (QChar x : s) f.Masque += QStringLiteral("\\") + x;
      f.Format += std::string(n, c[i]);
    }
    i += n;
  }
  // A month in letters has no fixed length, so no mask is used. Otherwise the "; " ending makes
  // the space the blank character, which the validator and Date look for.
  if (!f.Ordre.GabaritChiffres) f.Masque.clear();
  else f.Masque += QStringLiteral("; ");
  return f;
}

// Compares with the long and short names of the regional settings, ignoring case: the third name
// gives 3, and a text that matches none gives 0.
int saisiesMoisEnLettres(std::string_view texte) {
  const auto p = platform::ParametresRegionaux();
  const QString t = QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
  for (int m = 0; m < 12; ++m)
    if (t.compare(QString::fromStdString(p->MoisLongs[static_cast<std::size_t>(m)]), Qt::CaseInsensitive) == 0 ||
        t.compare(QString::fromStdString(p->MoisCourts[static_cast<std::size_t>(m)]), Qt::CaseInsensitive) == 0)
      return m + 1;
  return 0;
}

// The typing check of the date edit.
class TValidateurDate : public QValidator {
 public:
  // The edit is also the parent, so the validator lives as long as the edit it points to.
  TValidateurDate(TBVbsSkinDateEdit* edit, TFormatSaisieDate format) : QValidator(edit), Edit(edit), Format(std::move(format)) {}
  State validate(QString& texte, int&) const override {
    const std::string t = texte.toStdString();
    if (!SaisieDateAcceptable(t, Format.Ordre, Format.Separateur, Edit->DatesInterdites(), saisiesMoisEnLettres))
      return Invalid;
    // A remaining space is an unfilled mask position: the text is kept while typing but is not yet
    // a complete date.
    return t.find(' ') == std::string::npos ? Acceptable : Intermediate;
  }
  TBVbsSkinDateEdit* Edit;
  TFormatSaisieDate Format;
};

}  // namespace

// --- The skin link of entry controls ------------------------------------------------------

void SaisieSkinInitialiser(QWidget* w, int hauteur) {
  w->setFont(PoliceKit("Arial", 8));
  if (hauteur > 0) w->resize(w->width(), hauteur);
}

void SaisieSkinAppliquer(QWidget* w, TBVCustomSkinnable& lien, TEtatSaisieSkin& etat) {
  // The palette is rebuilt only when the skin data differs from the data last applied, whereas the
  // region and mask are redone at each call because they depend on the widget's size.
  TBVbsSkinData* d = lien.GetBVSkinData();
  if (d != etat.Applique) {
    etat.Applique = d;
    // An empty colour set leaves the present palette in place, though the data is still noted as
    // applied.
    if (d && !d->SkinJeuxCouleurs().EstVide()) {
      const TJeuxCouleurs& jeu = d->SkinJeuxCouleurs();
      QPalette pal = w->palette();
      pal.setColor(QPalette::Base, VersQColor(jeu.Light));
      pal.setColor(QPalette::Window, VersQColor(jeu.Light));
      pal.setColor(QPalette::Text, Qt::black);
      pal.setColor(QPalette::Highlight, VersQColor(jeu.Foncee));
      pal.setColor(QPalette::HighlightedText, Qt::white);
      pal.setColor(QPalette::Button, VersQColor(jeu.Claire));
      // A disabled entry's text in the grey set's darkest shade, as the skinned buttons' captions:
      // it reads over the set's light faces and stays apart from the black of an enabled entry.
      const QColor desactive = VersQColor(JeuCouleursPredefini(0).Sombre);
      for (const QPalette::ColorRole r : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        pal.setColor(QPalette::Disabled, r, desactive);
      w->setPalette(pal);
    }
  }
  // The mask needs skin data, an element name, an image for it and a region kind of at least 0.
  // Failing one of these the widget goes back to its full rectangle, so a mask from an earlier
  // skin does not linger.
  const bool avecElement = d && etat.Element && !d->ImageSkin(etat.Element).isNull() && etat.GenreRegion >= 0;
  etat.Region = avecElement ? RegionContour(w, etat.GenreRegion) : QRegion();
  if (avecElement) w->setMask(etat.Region);
  else w->clearMask();
}

void SaisieSkinEvenement(QWidget* w, TBVCustomSkinnable& lien, TEtatSaisieSkin& etat, QEvent* e) {
  switch (e->type()) {
    case QEvent::ParentChange:
      // A new parent can mean another skin, so the link is checked before anything is applied.
      lien.VerifierSkin();
      SaisieSkinAppliquer(w, lien, etat);
      break;
    case QEvent::Paint:
      // A control that still has no skin looks for one when painted; once found, the test fails at
      // later paints and the search stops.
      if (!lien.AvecSkin() && lien.ChercherSkin()) SaisieSkinAppliquer(w, lien, etat);
      break;
    case QEvent::Resize:
      SaisieSkinAppliquer(w, lien, etat);
      break;
    default:
      break;
  }
}

// --- Drop-down list -------------------------------------------------------------------------

TBVbsPopupListBox::TBVbsPopupListBox(QWidget* parent) : QListView(parent), Barre(new TBVbsSkinScrollBar(this, Qt::Vertical)) {
  // Qt's own bar is hidden but still holds the range and value; the skinned bar mirrors it.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Barre->hide();
  // The two bars drive each other. The exchange ends because QScrollBar emits valueChanged only
  // when its value really changes.
  Barre->OnChange = [this](QWidget*) { verticalScrollBar()->setValue(Barre->Position()); };
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) { Barre->SetPosition(v); });
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int) { Synchroniser(); });
}

bool TBVbsPopupListBox::AvecBarre() const { return verticalScrollBar()->maximum() > verticalScrollBar()->minimum(); }

void TBVbsPopupListBox::Synchroniser() {
  const QScrollBar* q = verticalScrollBar();
  const bool avec = AvecBarre();
  setViewportMargins(0, 0, avec ? saisiesLargeurBarre : 0, 0);
  Barre->setVisible(avec);
  Barre->setGeometry(width() - saisiesLargeurBarre - frameWidth(), frameWidth(), saisiesLargeurBarre, height() - 2 * frameWidth());
  // Qt's maximum is the last top position, while the skinned bar's range includes the last page: 0
  // to 20 with a page of 10 becomes 0 to 29. The page is at least 1, so the end never falls below
  // Qt's maximum.
  Barre->SetRange(q->minimum(), q->maximum() + std::max(1, q->pageStep()) - 1, std::max(1, q->pageStep()));
  Barre->SetPosition(q->value());
}

void TBVbsPopupListBox::resizeEvent(QResizeEvent* e) {
  QListView::resizeEvent(e);
  Synchroniser();
}

void TBVbsPopupListBox::updateGeometries() {
  // Qt calls this when the list's content or layout changes, which can alter the range without a
  // resize.
  QListView::updateGeometries();
  Synchroniser();
}

// --- Combo box ------------------------------------------------------------------------------

TBVbsSkinComboBox::TBVbsSkinComboBox(QWidget* parent)
    : TSaisieSkinnable<QComboBox>(parent, "combobox", 1), ListeDeroulante(new TBVbsPopupListBox) {
  // The combo takes ownership of the view, which is why the list was created without a parent.
  setView(ListeDeroulante);
}

void TBVbsSkinComboBox::Vider() {
  // Deselecting first lets the index change be signalled while the items are still there.
  setCurrentIndex(-1);
  clear();
}

// Ignores case and answers the first match when a text occurs twice, or -1.
int TBVbsSkinComboBox::IndiceDe(const QString& texte) const {
  for (int i = 0; i < count(); ++i)
    if (itemText(i).compare(texte, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int TBVbsSkinComboBox::Selectionner(const QString& texte) {
  const int i = IndiceDe(texte);
  // An unknown text leaves the selection as it was; the caller learns of it from the -1.
  if (i >= 0) setCurrentIndex(i);
  return i;
}

int TBVbsSkinComboBox::LargeurListe() const {
  const QFontMetrics fm(ListeDeroulante->font());
  int l = 0;
  for (int i = 0; i < count(); ++i) l = std::max(l, fm.horizontalAdvance(itemText(i)));
  // With a widest item of 150 pixels, the need is 170. A combo 200 wide keeps 200; one 120 wide
  // gets 170, or 186 when there are more items than visible rows and the bar takes 16.
  l += 20;
  if (width() >= l) return width();
  if (count() > maxVisibleItems()) l += saisiesLargeurBarre;
  return l;
}

void TBVbsSkinComboBox::showPopup() {
  // Set before the base call, which works out the popup's size; 0 lifts a minimum left by an
  // earlier opening.
  ListeDeroulante->setMinimumWidth(AutoListSize ? LargeurListe() : 0);
  QComboBox::showPopup();
}

namespace {

// The drop-down rows of an owner-drawn combo: the background of the row's state, then the
// combo's drawing of the item.
class saisiesDelegueCombo : public QStyledItemDelegate {
 public:
  explicit saisiesDelegueCombo(TBVbsSkinComboBox* combo) : QStyledItemDelegate(combo), Combo(combo) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selectionne = (option.state & QStyle::State_Selected) != 0;
    // The owner's drawing may change the pen, font or clip; save and restore keep that from
    // reaching the next row.
    p->save();
    p->fillRect(option.rect, option.palette.brush(selectionne ? QPalette::Highlight : QPalette::Base));
    p->setPen(option.palette.color(selectionne ? QPalette::HighlightedText : QPalette::Text));
    p->setFont(option.font);
    Combo->DessinerElement(*p, option.rect, index.row(), selectionne, false);
    p->restore();
  }

 private:
  TBVbsSkinComboBox* Combo;
};

}  // namespace

void TBVbsSkinComboBox::SetDessinElement(TDessinElementCombo dessin) {
  // The delegates are children of the combo, because a view does not own the delegate it is given.
  // An empty function brings back the standard rows.
  DessinElement = std::move(dessin);
  if (DessinElement)
    ListeDeroulante->setItemDelegate(new saisiesDelegueCombo(this));
  else
    ListeDeroulante->setItemDelegate(new QStyledItemDelegate(this));
  update();
}

void TBVbsSkinComboBox::DessinerElement(QPainter& p, const QRect& r, int indice, bool selectionne, bool edition) const {
  // The range test also covers a combo without a selection, whose index of -1 draws nothing.
  if (DessinElement && indice >= 0 && indice < count()) DessinElement(p, r, indice, selectionne, edition);
}

void TBVbsSkinComboBox::paintEvent(QPaintEvent* e) {
  if (!DessinElement) {
    QComboBox::paintEvent(e);
    return;
  }
  // The frame and the button as the style draws them, the edit part by the owner's drawing.
  QPainter p(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText.clear();
  style()->drawComplexControl(QStyle::CC_ComboBox, &option, &p, this);
  const QRect zone = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  // The clip keeps the owner's drawing off the frame and the button drawn just before.
  p.setClipRect(zone);
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
  p.setFont(font());
  DessinerElement(p, zone, currentIndex(), false, true);
}

// --- Spin edit ------------------------------------------------------------------------------

TBVbsSkinSpinEdit::TBVbsSkinSpinEdit(QWidget* parent) : TSaisieSkinnable<QSpinBox>(parent, "spinedit", 0) {}

TBVbsSkinSpinEdit::~TBVbsSkinSpinEdit() { Destruction = true; }

// --- Edits ----------------------------------------------------------------------------------

TBVbsSkinEdit::TBVbsSkinEdit(QWidget* parent, const char* element) : TSaisieSkinnable<QLineEdit>(parent, element, 0) {
  // A long text given by the program would otherwise show its end, the cursor being put after it.
  connect(this, &QLineEdit::textChanged, this, [this] {
    // The caret goes back to the start only for text set by the program. Typing, input methods,
    // drops and menu commands run inside EnSaisie, so their caret stays where the edit left it
    // even when the edit lacks the focus.
    if (!SaisieEnCours && !hasFocus()) setCursorPosition(0);
  });
}

template <class F>
void TBVbsSkinEdit::EnSaisie(F&& f) {
  // The former value is put back rather than false, so a nested call does not end the outer one's
  // protection.
  const bool avant = SaisieEnCours;
  SaisieEnCours = true;
  f();
  SaisieEnCours = avant;
}

void TBVbsSkinEdit::keyPressEvent(QKeyEvent* e) {
  EnSaisie([&] { QLineEdit::keyPressEvent(e); });
}

void TBVbsSkinEdit::inputMethodEvent(QInputMethodEvent* e) {
  EnSaisie([&] { QLineEdit::inputMethodEvent(e); });
}

void TBVbsSkinEdit::dropEvent(QDropEvent* e) {
  EnSaisie([&] { QLineEdit::dropEvent(e); });
}

void TBVbsSkinEdit::focusOutEvent(QFocusEvent* e) {
  // Leaving the edit brings the beginning of a long text back into view.
  setCursorPosition(0);
  QLineEdit::focusOutEvent(e);
}

TBVSkinPopupMenu* TBVbsSkinEdit::MenuContextuel() {
  // Each call replaces the previous menu, so a pointer obtained earlier is no longer valid.
  // Rebuilding also lets the items reflect the selection, undo state and clipboard of the moment.
  delete Menu;
  auto* m = new TBVSkinPopupMenu(this);
  m->PopupComponent = this;
  Menu = m;
  const bool selection = hasSelectedText(), ecriture = !isReadOnly();
  const QMimeData* presse = QApplication::clipboard()->mimeData();
  const bool texte = presse && presse->hasText();
  m->AjouterItem(saisiesTexte(RS_SaisieAnnuler), [this] { EnSaisie([this] { undo(); }); })->setEnabled(isUndoAvailable());
  m->addSeparator();
  m->AjouterItem(saisiesTexte(RS_SaisieCouper), [this] { EnSaisie([this] { cut(); }); })->setEnabled(selection && ecriture);
  m->AjouterItem(saisiesTexte(RS_SaisieCopier), [this] { copy(); })->setEnabled(selection);
  m->AjouterItem(saisiesTexte(RS_SaisieColler), [this] { EnSaisie([this] { paste(); }); })->setEnabled(texte && ecriture);
  m->AjouterItem(saisiesTexte(RS_SaisieSupprimer), [this] { EnSaisie([this] { del(); }); })->setEnabled(selection && ecriture);
  m->addSeparator();
  // "Select all" is disabled only when the whole text is already selected.
  const bool tout = selectionStart() == 0 && selectedText().size() == text().size() && !text().isEmpty();
  m->AjouterItem(saisiesTexte(RS_SaisieToutSelectionner), [this] { selectAll(); })->setEnabled(!tout);
  return m;
}

void TBVbsSkinEdit::contextMenuEvent(QContextMenuEvent* e) {
  TBVSkinPopupMenu* m = MenuContextuel();
  m->Popup(e->globalPos().x(), e->globalPos().y());
}

TBVbsSkinMaskEdit::TBVbsSkinMaskEdit(QWidget* parent) : TSaisieSkinnable<QLineEdit>(parent, "edit", 0) {}

TBVbsSkinPasswordEdit::TBVbsSkinPasswordEdit(QWidget* parent) : TSaisieSkinnable<QLineEdit>(parent, "edit", 0) {
  setEchoMode(QLineEdit::Password);
}

// --- Number edit ----------------------------------------------------------------------------

TBVbsSkinNumericEdit::TBVbsSkinNumericEdit(QWidget* parent) : TSaisieSkinnable<QLineEdit>(parent, "edit", 0) {
  setAlignment(Qt::AlignRight);
}

bool TBVbsSkinNumericEdit::Lire(double& v) const {
  const std::string t = text().toStdString();
  if (ValueType == vtInteger) {
    double r = 0;
    // The control character stands in for a decimal separator that nobody types, so "1,5" is not
    // read as a number; a value that still has a fraction is refused as well.
    if (!platform::LireReel(t, '\x01', r) || r != std::trunc(r)) return false;
    v = r;
    return true;
  }
  return platform::LireReel(t, static_cast<char>(SeparateurDecimalEditeurs.unicode()), v);
}

// Reads the text as it stands; when it is not a number, as with a lone "-", the last value set is
// answered.
double TBVbsSkinNumericEdit::Value() const {
  double v = Courante;
  return Lire(v) ? v : Courante;
}

void TBVbsSkinNumericEdit::SetValue(double v) {
  // Equal bounds mean no limits. Rounding comes after clamping, so an integer edit given 2.6 holds
  // 3.
  if (MaxValue != MinValue) v = std::clamp(v, MinValue, MaxValue);
  Courante = ValueType == vtInteger ? std::round(v) : v;
  // Fifteen significant digits hide binary noise: 0.1 is written as 0.1. The point is then
  // replaced, since Lire expects the editors' separator.
  QString t = QString::number(Courante, 'g', 15);
  t.replace(QLatin1Char('.'), SeparateurDecimalEditeurs);
  setText(t);
}

void TBVbsSkinNumericEdit::keyPressEvent(QKeyEvent* e) {
  // The point key types the editors' decimal separator, so a keypad point works with a comma
  // setting too.
  if (e->text() == QStringLiteral(".") && ValueType == vtFloat) {
    QKeyEvent remplace(e->type(), e->key(), e->modifiers(), QString(SeparateurDecimalEditeurs));
    QLineEdit::keyPressEvent(&remplace);
    return;
  }
  const QString t = e->text();
  // Only single printable characters are filtered; arrows, Backspace and shortcuts pass through.
  // Signs and E are let in anywhere, and Lire judges the whole text later.
  if (t.size() == 1 && t[0].isPrint() && !t[0].isDigit() && t[0] != QLatin1Char('-') && t[0] != QLatin1Char('+') &&
      !(ValueType == vtFloat && (t[0] == SeparateurDecimalEditeurs || t[0].toUpper() == QLatin1Char('E'))))
    return;  // not part of a number
  QLineEdit::keyPressEvent(e);
}

void TBVbsSkinNumericEdit::focusOutEvent(QFocusEvent* e) {
  setCursorPosition(0);
  if (OnAutoCorrectionMinMax || MaxValue != MinValue) {
    const double v = Value();
    if ((v < MinValue || v > MaxValue) && OnAutoCorrectionMinMax)
      ProtegerGestionnaire([&] { OnAutoCorrectionMinMax(this); });
    SetValue(v);
  }
  QLineEdit::focusOutEvent(e);
}

// --- Date edit ------------------------------------------------------------------------------

TBVbsSkinDateEdit::TBVbsSkinDateEdit(QWidget* parent) : TSaisieSkinnable<QLineEdit>(parent, "edit", 0) {
  TFormatSaisieDate f = saisiesFormatDate();
  if (!f.Masque.isEmpty()) setInputMask(f.Masque);
  // Date and SetDate cast validator() to this class without a test, so no other validator may be
  // set on the edit. The mask is read before the move, which empties f.
  setValidator(new TValidateurDate(this, std::move(f)));
  QPixmap fleche(9, 9);
  fleche.fill(Qt::transparent);
  {
    QPainter p(&fleche);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QPoint pts[3] = {{1, 3}, {8, 3}, {4, 7}};
    p.drawPolygon(pts, 3);
  }
  QAction* bouton = addAction(QIcon(fleche), QLineEdit::TrailingPosition);
  connect(bouton, &QAction::triggered, this, [this] { Deroulant(); });
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (OnChange) ProtegerGestionnaire([this] { OnChange(this); });
  });
  Popup = new TBVbsSkinPopupMonthCalendar(this);
  Popup->OnDayClick = [this](QWidget*) {
    // The date must be set before the popup hides: the in-place date editor takes the hiding as
    // acceptance and ends with the date then in the text.
    SetDate(Popup->Date());
    Popup->hide();
    setFocus();
  };
}

TBVbsSkinDateEdit::~TBVbsSkinDateEdit() = default;

void TBVbsSkinDateEdit::SetJoursInterdits(TJoursSemaine jours) {
  // Limits go both to Interdites, which the typing check consults, and to the calendar; changing
  // just one would let the two ways of entry disagree.
  Interdites.Jours = jours;
  Popup->SetJoursInterdits(jours);
}

void TBVbsSkinDateEdit::SetMinDate(double d) {
  Interdites.Min = d;
  Popup->SetDateMin(d);
}

void TBVbsSkinDateEdit::SetMaxDate(double d) {
  Interdites.Max = d;
  Popup->SetDateMax(d);
}

void TBVbsSkinDateEdit::SetJoursListe(std::vector<int> jours) {
  // Copied here first, because the next line moves the list away.
  Interdites.Liste = jours;
  Popup->SetJoursListe(std::move(jours));
}

double TBVbsSkinDateEdit::Date() const {
  const auto* v = static_cast<const TValidateurDate*>(validator());
  // text() would drop the blanks and hide an unfinished field; here a remaining space makes the
  // answer 0.
  const QString t = displayText();  // with the mask's blanks
  const QStringList champs = t.split(QString::fromStdString(v->Format.Separateur));
  if (champs.size() != 3 || t.contains(QLatin1Char(' '))) return 0;
  const TOrdreDate& o = v->Format.Ordre;
  bool ok1 = false, ok2 = false, ok3 = false;
  int annee = champs[o.Annee].toInt(&ok1);
  const QString m = champs[o.Mois];
  int mois = m.toInt(&ok2);
  if (!ok2) {
    const QByteArray b = m.toUtf8();
    mois = saisiesMoisEnLettres(std::string_view(b.constData(), static_cast<std::size_t>(b.size())));
    ok2 = mois > 0;
  }
  const int jour = champs[o.Jour].toInt(&ok3);
  // A ceiling of 99 marks a two-digit year: "15/03/24" in day, month, year order reads as 15 March
  // 2024.
  if (o.Plafonds[static_cast<std::size_t>(o.Annee)] == 99) annee += 2000;
  // An impossible date also answers 0: 30 February 2024 fails because that month has 29 days.
  if (!ok1 || !ok2 || !ok3 || annee < 1 || annee > 9999 || mois < 1 || mois > 12 || jour < 1 ||
      jour > platform::JoursDuMois(annee, mois))
    return 0;
  return platform::EncoderDate(annee, mois, jour);
}

void TBVbsSkinDateEdit::SetDate(double d) {
  const auto* v = static_cast<const TValidateurDate*>(validator());
  // Zero stands for no date, in agreement with what Date answers for an empty edit.
  if (d == 0) {
    clear();
    return;
  }
  setText(QString::fromStdString(platform::FormaterDate(v->Format.Format, d)));
}

void TBVbsSkinDateEdit::SetDateSansEvenement(double d) {
  // OnChange is emptied for the length of the call and put back by the destructor, even if SetDate
  // throws. Qt's textChanged is still emitted; only the kit's event is silent.
  struct TRemise {
    std::function<void(QWidget*)>& Evenement;
    std::function<void(QWidget*)> Garde;
    ~TRemise() { Evenement = std::move(Garde); }
  } remise{OnChange, std::exchange(OnChange, nullptr)};
  SetDate(d);
}

void TBVbsSkinDateEdit::Deroulant() {
  const double d = Date();
  // An empty or unreadable date opens the calendar on today, leaving the text untouched.
  Popup->SetDate(d != 0 ? d : TBVbsSkinMonthCalendar::Aujourdhui());
  Popup->move(mapToGlobal(QPoint(0, height())));
  Popup->show();
}

// --- Scroll box and up-down buttons ---------------------------------------------------------

TBVbsSkinScrollBox::TBVbsSkinScrollBox(QWidget* parent) : TSaisieSkinnable<QScrollArea>(parent, nullptr, -1, 0) {
  setAutoFillBackground(true);
}

TBVbsSkinUpDown::TBVbsSkinUpDown(QWidget* parent) : TControleSkinnable(parent) { resize(17, 17); }

void TBVbsSkinUpDown::SetPosition(int p) {
  // The bounds are put in order first, since std::clamp requires the lower one not to exceed the
  // upper.
  Pos = std::clamp(p, std::min(Min, Max), std::max(Min, Max));
  update();
}

void TBVbsSkinUpDown::Cliquer(TUDBtnType bouton) {
  int p = Pos + (bouton == btNext ? Increment : -Increment);
  // With Min 0, Max 10 and Increment 3, btNext from 9 gives 12, hence 0 with Wrap and 10 without.
  // The overshoot is not carried over the end.
  if (p > Max) p = Wrap ? Min : Max;
  if (p < Min) p = Wrap ? Max : Min;
  Pos = p;
  update();
  // The handler runs after the position has changed, and also when a bound kept it where it was.
  if (OnClick) ProtegerGestionnaire([&] { OnClick(this, bouton); });
}

void TBVbsSkinUpDown::mousePressEvent(QMouseEvent* e) {
  // The upper half counts up and the lower half down: at height 17 the limit is 8.5.
  if (e->button() == Qt::LeftButton) Cliquer(e->position().y() < height() / 2.0 ? btNext : btPrev);
}

void TBVbsSkinUpDown::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const TBVbsSkinData* d = GetBVSkinData();
  const bool jeu = d && !d->SkinJeuxCouleurs().EstVide();
  p.fillRect(rect(), VersQColor(jeu ? d->SkinJeuxCouleurs().Light : clBtnFace));
  p.setPen(Qt::NoPen);
  p.setBrush(VersQColor(jeu ? d->SkinJeuxCouleurs().Foncee : clWindowText));
  const int cx = width() / 2, h = height() / 2;
  // At 17 x 17, cx and h are both 8: the upper triangle has its tip at (8, 2) and its base at y 6,
  // the lower one its base at y 10 and its tip at (8, 14).
  const QPoint haut[3] = {{cx - 3, h - 2}, {cx + 4, h - 2}, {cx, h - 6}};
  const QPoint bas[3] = {{cx - 3, h + 2}, {cx + 4, h + 2}, {cx, h + 6}};
  p.drawPolygon(haut, 3);
  p.drawPolygon(bas, 3);
}

}  // namespace brevanor
