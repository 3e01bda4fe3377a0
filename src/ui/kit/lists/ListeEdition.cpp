// The editing loops of the list (creation and modification) and the in-place editors.
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "ui/kit/controls/Edition.h"
#include "ui/kit/controls/SaisieDateRectangle.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

// Decimal separator shown in the numeric editors. A typed point is turned into it, and Pas turns
// it back into a point before converting the text to a number.
QChar SeparateurDecimalEditeurs = QLatin1Char(',');

namespace {

// FinSaisie is a set of bits joined with OR, and its value 0 means that the entry is still
// running.
std::uint8_t editionMarque(TMarqueFinSaisie m) { return static_cast<std::uint8_t>(m); }

// Sets a flag for the span of a callback and puts the saved value back, also on an exception.
struct TEditionDrapeau {
  bool& Drapeau;
  // The earlier value is kept, not assumed false, so a nested span leaves the flag true for the
  // outer one.
  bool Sauve;
  explicit TEditionDrapeau(bool& d) : Drapeau(d), Sauve(d) { Drapeau = true; }
  ~TEditionDrapeau() { Drapeau = Sauve; }
};

bool editionRequisVide(const TChampsSaisieSimple* e) { return e->Requis && e->TexteLu().isEmpty(); }

}  // namespace

// --- Continuations --------------------------------------------------------------------------

void TZoKCustomList::ReponseParDefaut(const TListCoord&, TypeToucheDeValidation touche, TListCoord& offset) {
  // In creation, X counts steps in the edit order, not grid columns. A key other than Return gives
  // 0, so the same position is edited again.
  offset = {touche == tvRetour ? 1 : 0, 0};
}

// Turns the ending key into a move of one cell in the grid: Return goes down one row, Tab goes one
// column right. A key outside these cases gives {0, 0}, which makes EditionModification reopen the
// same cell.
void TZoKCustomList::OffsetSelonTouche(TypeToucheDeValidation touche, TListCoord& offset) {
  switch (touche) {
    case tvRetour: case tvFlecheBas: case tvPageBas: offset = {0, 1}; break;
    case tvFlecheHaut: case tvPageHaut: offset = {0, -1}; break;
    case tvTabulationAvant: case tvFin: case tvFlecheDroite: offset = {1, 0}; break;
    case tvTabulationArriere: case tvDebut: case tvFlecheGauche: offset = {-1, 0}; break;
    default: offset = {0, 0}; break;
  }
}

void TZoKCustomList::ContinuerEdition(const TListCoord& cellule, TypeToucheDeValidation touche, TListCoord& offset) {
  if (ActiviteListe == TActiviteListe::Creation) ReponseParDefaut(cellule, touche, offset);
  else OffsetSelonTouche(touche, offset);
}

// --- Loops ----------------------------------------------------------------------------------

void TZoKCustomList::EditionCreation(TListCoord cellule) {
  // A refused creation is treated as a plain click on the list.
  if (!RequeteCreation(cellule)) {
    if (OnClick) OnClick(this);
    return;
  }
  auto viderSelection = [this] {
    // The old selection is copied first because ViderSelection runs before ChangerSelection, which
    // needs it.
    const TypeTableauIndices ancienne = Selection;
    ViderSelection();
    ChangerSelection(ancienne);
  };
  const int r = cellule.Y;
  // Range selection is switched off while cells are edited; the end of the method puts it back and
  // clears goEditing.
  auto enEdition = [this] { OptionsListe = static_cast<TListOptions>((OptionsListe & ~goRangeSelect) | goEditing); };
  // Without named columns there is no loop to run here: the cell becomes current and the method
  // returns with ActiviteListe still at Creation and goEditing still set.
  if (!AvecColonnesNommees()) {
    viderSelection();
    ActiviteListe = TActiviteListe::Creation;
    enEdition();
    DeplacerCourante(cellule.X, cellule.Y, true);
    if (OnClick) OnClick(this);
    return;
  }
  // Limits a cell to the last column and row, so X = 7 in a list of 5 columns becomes 4.
  auto borner = [this](TListCoord p) {
    return TListCoord{p.X < ColCount() ? p.X : ColCount() - 1, p.Y < RowCount() ? p.Y : RowCount() - 1};
  };
  const TListCoord memoire = borner(Courant);
  ActiviteListe = TActiviteListe::Creation;
  enEdition();
  bool continuer = true;
  TContexteKit* k = ContexteKit();
  // TEditionDrapeau needs a bool to refer to; this local one takes the place of the context's flag
  // when there is no context.
  bool sansContexte = false;
  TListCoord dernier = cellule;
  // Each turn of the outer loop enters one new item, and the inner loop walks through its columns
  // in edit order, counted from 1.
  while (continuer) {
    viderSelection();
    int position = 1;
    // Stays true when a whole pass finds no editable column. The outer loop then stops, as it
    // would otherwise turn forever without opening an editor.
    bool rien = true;
    while (continuer) {
      TypeToucheDeValidation touche = tvRetour;
      const int n = NombreColonnesEdition();
      // Stepping outside 1..n ends the pass while continuer stays true, which marks the item as
      // complete. With n = 3, Return on position 3 gives 4 and leaves here.
      if (position < 1 || position > n) break;
      const int numero = NumeroEditionA(position);
      if (numero < 1 || numero > n) break;
      // PositionEditable counts from 1, so the grid column is d - 1. For a column that is not
      // editable, touche keeps tvRetour and the default step of 1 passes over it.
      if (const int d = PositionEditable(numero); d > 0) {
        rien = false;
        const int g = d - 1;
        DeplacerCourante(g, r, true);
        RendreCelluleVisible(Courant);
        // The cell is marked before repaint, which paints at once, so the mark is already taken
        // into account when the callback starts.
        if (EffacerAvantEdition) CelluleBlanche = {g, r};
        repaint();
        {
          TEditionDrapeau enCours(k ? k->EditionListeEnCours : sansContexte);
          TEditionDrapeau rappel(RappelEdition);
          // Resets the blanked cell when the block is left, also when the callback throws.
          struct Blanche {
            TListCoord& c;
            ~Blanche() { c = {-1, -1}; }
          } blanche{CelluleBlanche};
          // continuer and touche are read again after this call: the first decides whether the
          // loop goes on, the second where it goes.
          AppelerRappel(g, r, continuer, touche);
        }
        dernier = {g, r};
      }
      if (continuer) {
        TListCoord offset{0, 0};
        // A handler replaces the default step entirely. It receives the last cell edited, which is
        // not the current position when a column was skipped.
        if (SurContinuerEdition) SurContinuerEdition(this, dernier, touche, offset);
        else ContinuerEdition(dernier, touche, offset);
        position += offset.X;
      }
    }
    // After a complete pass the handler decides whether another item follows. Without a handler,
    // the next pass starts straight away.
    if (rien) continuer = false;
    else if (continuer && SurTerminerCreation) continuer = SurTerminerCreation(this);
    // Goes back to the cell that was current before the creation. It is limited again because the
    // callbacks may have changed the number of rows.
    const TListCoord m = borner(memoire);
    DeplacerCourante(m.X, m.Y, true);
    RendreCelluleVisible(Courant);
  }
  // The handler runs before ActiviteListe is reset, so it still sees Creation.
  if (SurTerminerEdition) SurTerminerEdition(this);
  ActiviteListe = TActiviteListe::Aucune;
  OptionsListe = static_cast<TListOptions>((OptionsListe | goRangeSelect) & ~goEditing);
  RedessinerLigne(FixedRows() - 1);
}

void TZoKCustomList::EditionModification(TListCoord cellule) {
  if (!RequeteModification(cellule)) return;
  SignalerModification();
  // Makes row r the only selected one. Selection indices count from 1 after the fixed rows: with 2
  // fixed rows, grid row 2 is index 1. Both the old and the new rows are redrawn, otherwise the
  // old highlight could stay on screen.
  auto seule = [this](int c, int r) {
    const TypeTableauIndices ancienne = Selection;
    ViderSelection();
    SelectionnerLigne(r - FixedRows() + 1);
    RedessinerLignes(ancienne);
    RedessinerLignes(Selection);
    DeplacerCourante(c, r, true);
  };
  ActiviteListe = TActiviteListe::Modification;
  OptionsListe = static_cast<TListOptions>((OptionsListe & ~goRangeSelect) | goEditing);
  if (!AvecColonnesNommees()) {
    seule(cellule.X, cellule.Y);
    return;
  }
  int c = cellule.X, r = cellule.Y;
  // If the starting column is not editable the loop does not run at all, and SurTerminerEdition is
  // not called.
  bool continuer = ColonneEditable(c);
  TypeToucheDeValidation touche = tvRetour;
  TContexteKit* k = ContexteKit();
  bool sansContexte = false;
  while (continuer) {
    DeplacerCourante(c, r, true);
    RendreCelluleVisible(Courant);
    if (EffacerAvantEdition) CelluleBlanche = {c, r};
    repaint();
    {
      TEditionDrapeau enCours(k ? k->EditionListeEnCours : sansContexte);
      TEditionDrapeau rappel(RappelEdition);
      SuspendreHints();
      // Declared after the two flags, so it is destroyed first: the cell marks and hints are
      // restored while the flags are still set, also when the callback throws.
      struct Fin {
        TZoKCustomList* l;
        ~Fin() {
          l->CelluleEdition = {-1, -1};
          l->CelluleBlanche = {-1, -1};
          l->RestaurerHints();
        }
      } fin{this};
      CelluleEdition = {c, r};
      AppelerRappel(c, r, continuer, touche);
    }
    int c2 = c, r2 = r;
    if (continuer) {
      TListCoord offset{0, 0};
      if (SurContinuerEdition) SurContinuerEdition(this, {c, r}, touche, offset);
      else ContinuerEdition({c, r}, touche, offset);
      c2 = c + offset.X;
      r2 = r + offset.Y;
      // Leaving the rows, or passing the last column, ends the editing. A step left past column 0
      // is caught by the search below.
      continuer = c2 < ColCount() && r2 >= FixedRows() && r2 < RowCount();
      // A step of one column looks for the next editable one in the same direction. If column 2 is
      // not editable, Tab from column 1 lands on 3; if none is left, the editing ends.
      if (continuer && (offset.X == 1 || offset.X == -1)) {
        for (int s = c + offset.X;; s += offset.X) {
          if (s + 1 <= 0 || s + 1 > ColCount()) {
            continuer = false;
            break;
          }
          if (ColonneEditable(s)) {
            c2 = s;
            break;
          }
        }
      } else if (continuer && offset.X != 0) {
        // A longer jump does not search: the column it lands on must itself be editable.
        continuer = ColonneEditable(c2);
      }
    }
    if (continuer) {
      c = c2;
      r = r2;
      // The selection follows the edited cell before the next editor opens, so a move to another
      // row also changes the selected row.
      seule(c, r);
      MontrerSelection();
      SignalerSelection();
    } else if (SurTerminerEdition) {
      SurTerminerEdition(this);
    }
  }
  ActiviteListe = TActiviteListe::Aucune;
  OptionsListe = static_cast<TListOptions>((OptionsListe | goRangeSelect) & ~goEditing);
}

// --- Key routines ---------------------------------------------------------------------------

bool ToucheRetour(int touche, Qt::KeyboardModifiers, bool, bool, TypeToucheDeValidation& finale) {
  // Qt has two codes, one for the main Return key and one for Enter on the keypad. finale is left
  // untouched when neither matches.
  if (touche != Qt::Key_Return && touche != Qt::Key_Enter) return false;
  finale = tvRetour;
  return true;
}

// Qt reports Shift+Tab as Key_Backtab, so only the forward Tab is taken here.
bool ToucheRetourOuTabulation(int touche, Qt::KeyboardModifiers s, bool d, bool f, TypeToucheDeValidation& finale) {
  if (touche == Qt::Key_Tab) {
    finale = tvTabulationAvant;
    return true;
  }
  return ToucheRetour(touche, s, d, f, finale);
}

// --- Editors --------------------------------------------------------------------------------

TChampsSaisieSimple::TChampsSaisieSimple(QWidget* parent, bool avecBordure) : QLineEdit(parent) {
  hide();
  // A new editor starts with no end mark, otherwise the marks of the previous entry would end it
  // at once.
  if (TContexteKit* k = ContexteKit()) k->FinSaisie = 0;
  setFrame(avecBordure);
  setFocusPolicy(Qt::StrongFocus);
}

TChampsSaisieSimple::~TChampsSaisieSimple() {
  if (MotDePasse) {
    // The typed password does not stay in the editor's buffer.
    setText(QString(text().size(), QLatin1Char(' ')));
    clear();
  }
}

// Adds an end mark and wakes the waiting loop. The mark must come first, because editionExecuter
// goes back into the loop while FinSaisie is 0.
void TChampsSaisieSimple::Marquer(TMarqueFinSaisie m) {
  if (TContexteKit* k = ContexteKit()) k->FinSaisie |= editionMarque(m);
  if (Boucle) Boucle->quit();
}

// Ends the entry from outside the keyboard. A required field left empty is cancelled even when
// accepting was asked for, so the caller does not receive an empty text.
void TChampsSaisieSimple::Clore(bool accepter) {
  if (!accepter || editionRequisVide(this)) {
    Marquer(TMarqueFinSaisie::Annule);
  } else {
    Marquer(TMarqueFinSaisie::Valide);
    Marquer(TMarqueFinSaisie::Quitte);
  }
}

// Shows the editor over r, one pixel smaller in width and height: a cell of 100 by 20 gets an
// editor of 99 by 19. An empty rectangle hides it without touching the focus.
void TChampsSaisieSimple::Placer(const TRect& r, bool redessiner) {
  if (r.Vide()) {
    hide();
    return;
  }
  const bool visible = isVisible();
  setGeometry(r.Left, r.Top, r.Largeur() - 1, r.Hauteur() - 1);
  setTextMargins(2, 0, 1, 0);
  show();
  if (redessiner || !visible) update();
  setFocus(Qt::OtherFocusReason);
}

// Tab is caught here because QWidget uses it for focus navigation before keyPressEvent would see
// it.
bool TChampsSaisieSimple::event(QEvent* e) {
  if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab) {
    auto* k = static_cast<QKeyEvent*>(e);
    TypeToucheDeValidation jetee = tvAucune;
    // Only asks whether the key is wanted and throws the answer away; keyPressEvent then calls
    // FonctionTouche again to fill ToucheFinale. The function therefore runs twice for a Tab it
    // takes and should have no side effects.
    const bool prend = FonctionTouche && FonctionTouche(k->key(), k->modifiers(), false, false, jetee);
    if (prend) {
      keyPressEvent(k);
    } else {
      // The window's own focus navigation ends the editor by its focus loss.
      if (QWidget* w = parentWidget()) w->setFocus(Qt::TabFocusReason);
      else clearFocus();
    }
    return true;
  }
  return QLineEdit::event(e);
}

void TChampsSaisieSimple::keyPressEvent(QKeyEvent* e) {
  // A return in here leaves only the lambda, so the event is still accepted below and the key does
  // not go on to the parent list.
  ProtegerGestionnaire([&] {
    const int key = e->key();
    if (key == Qt::Key_Escape) {
      Marquer(TMarqueFinSaisie::Annule);
      return;
    }
    // Both are true for an empty text. They let FonctionTouche take an arrow key only when the
    // caret has nowhere left to go.
    const bool debut = !hasSelectedText() && cursorPosition() == 0;
    const bool fin = !hasSelectedText() && cursorPosition() == text().size();
    // FonctionTouche comes before the normal handling and may claim any key except Escape. When a
    // required field is empty the key is swallowed and the editor stays open, unlike a focus loss,
    // which cancels.
    if (FonctionTouche && FonctionTouche(key, e->modifiers(), debut, fin, ToucheFinale)) {
      if (!editionRequisVide(this)) Marquer(TMarqueFinSaisie::Valide);
      return;
    }
    // Return validates even if FonctionTouche does not claim it; ToucheFinale is then not set by
    // this branch.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (!editionRequisVide(this)) Marquer(TMarqueFinSaisie::Valide);
      return;
    }
    // A password never reaches the clipboard.
    if (MotDePasse && (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Cut))) return;
    if (FiltrerCaractere(e)) return;
    QLineEdit::keyPressEvent(e);
  });
  e->accept();
}

// True means that the key has been dealt with and must not reach QLineEdit. The base editor lets
// everything through.
bool TChampsSaisieSimple::FiltrerCaractere(QKeyEvent*) { return false; }

void TChampsSaisieSimple::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  TContexteKit* k = ContexteKit();
  // A hidden editor ignores the focus loss, so the hide() at the end of an entry adds no marks.
  if (!k || !isVisible()) return;
  // No mark yet means that the user moved elsewhere: the text is accepted, or cancelled if it is
  // required and empty.
  if (k->FinSaisie == 0) {
    if (editionRequisVide(this)) {
      Marquer(TMarqueFinSaisie::Annule);
    } else {
      Marquer(TMarqueFinSaisie::Valide);
      Marquer(TMarqueFinSaisie::Quitte);
    }
  } else if ((k->FinSaisie & editionMarque(TMarqueFinSaisie::Quitte)) && editionRequisVide(this)) {
    // Assigned, not joined with OR: the Valide and Quitte marks already set are replaced, so an
    // empty required field is not accepted.
    k->FinSaisie = editionMarque(TMarqueFinSaisie::Annule);
    if (Boucle) Boucle->quit();
  }
}

TChampsSaisieNumerique::TChampsSaisieNumerique(QWidget* parent, bool avecBoutons) : TChampsSaisieSimple(parent, false) {
  if (avecBoutons) {
    // The buttons are children of the parent, not of the editor, because they are drawn beside it.
    BoutonPlus = new QToolButton(parent);
    BoutonMoins = new QToolButton(parent);
    BoutonPlus->setArrowType(Qt::UpArrow);
    BoutonMoins->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {BoutonPlus, BoutonMoins}) {
      // Without NoFocus a click on a button could take the focus from the editor, and
      // focusOutEvent would end the entry.
      b->setFocusPolicy(Qt::NoFocus);
      b->hide();
    }
    QObject::connect(BoutonPlus, &QToolButton::clicked, this, [this] { Pas(1); });
    QObject::connect(BoutonMoins, &QToolButton::clicked, this, [this] { Pas(-1); });
  }
}

// The buttons belong to the parent, which outlives the editor, so they are deleted here or they
// would pile up at each entry.
TChampsSaisieNumerique::~TChampsSaisieNumerique() {
  delete BoutonPlus;
  delete BoutonMoins;
}

void TChampsSaisieNumerique::Placer(const TRect& r, bool redessiner) {
  // Tested here too, because the base method would only hide the editor and the lines below would
  // go on to resize it.
  if (r.Vide()) {
    hide();
    return;
  }
  TChampsSaisieSimple::Placer(r, redessiner);
  if (BoutonPlus) {
    // Makes room for the buttons. A rectangle of 100 by 20 first gives 99 by 19, then a width of
    // 99 - 9 = 90. The buttons are 8 wide and share a height of 21 as 10 and 11, so no pixel is
    // lost to the odd half.
    resize(width() - (r.Hauteur() - 1) / 2, height());
    const int l = height() / 2 - 1, h = height() + 2;
    BoutonPlus->setGeometry(x() + width(), y() - 1, l, h / 2);
    BoutonMoins->setGeometry(x() + width(), y() - 1 + h / 2, l, h - h / 2);
  }
}

namespace {

// Integer and decimal digits of a picture mask (no mask: any number of digits).
void editionMasque(const QString& masque, int& entiers, int& decimales) {
  if (masque.isEmpty()) {
    entiers = 18;
    decimales = 9;
    return;
  }
  // The mask uses a point whatever the separator on screen, and only # counts as a digit: "###.##"
  // gives 3 and 2.
  const int point = masque.indexOf(QLatin1Char('.'));
  entiers = static_cast<int>((point < 0 ? masque : masque.left(point)).count(QLatin1Char('#')));
  decimales = point < 0 ? 0 : static_cast<int>(masque.mid(point + 1).count(QLatin1Char('#')));
}

}  // namespace

// Builds the text as it would be after the key and keeps it only if it still fits the mask.
// Printable characters are consumed either way, so QLineEdit cannot insert a refused one.
bool TChampsSaisieNumerique::FiltrerCaractere(QKeyEvent* e) {
  if (e->text().isEmpty()) return false;
  QChar c = e->text()[0];
  // Control characters such as Backspace go on to QLineEdit, which does the editing.
  if (c.unicode() < 32) return false;
  if (c == QLatin1Char('-') && !NegatifPermis) return true;  // swallowed
  if (c == QLatin1Char('.')) c = SeparateurDecimalEditeurs;
  int entiers, decimales;
  editionMasque(Masque, entiers, decimales);
  QString t = text();
  // The typed character replaces the selection, or is inserted at the caret when there is none.
  const int debut = hasSelectedText() ? selectionStart() : cursorPosition();
  const int longueur = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
  t.replace(debut, longueur, c);
  const QString sep = QRegularExpression::escape(QString(SeparateurDecimalEditeurs));
  // For "###.##" with a comma and no sign, this is ^\d{0,3}(,\d{0,2})?$: "12,34" fits and "12,345"
  // does not. Unfinished texts such as "" or "12," must also fit, or typing could not go on. With
  // no decimals, (?!) can match nothing, so the separator is refused.
  const QRegularExpression forme(QStringLiteral("^%1\\d{0,%2}(%3\\d{0,%4})?$")
                                     .arg(NegatifPermis ? QStringLiteral("-?") : QString())
                                     .arg(entiers)
                                     .arg(decimales > 0 ? sep : QStringLiteral("(?!)"))
                                     .arg(decimales));
  if (forme.match(t).hasMatch()) {
    setText(t);
    // setText puts the caret at the end, so it is moved back to just after the typed character.
    setCursorPosition(debut + 1);
  }
  return true;
}

// Adds or removes one unit of the last decimal: with two decimals, "1,20" becomes "1,21". An empty
// text counts as 0.
void TChampsSaisieNumerique::Pas(int sens) {
  int entiers, decimales;
  editionMasque(Masque, entiers, decimales);
  QString t = text();
  t.replace(SeparateurDecimalEditeurs, QLatin1Char('.'));
  double v = t.toDouble();
  v += sens * std::pow(10.0, -decimales);
  if (v < 0 && !NegatifPermis) v = 0;
  // Largest number the mask can hold: 3 and 2 digits give 1000 - 0.01 = 999.99.
  const double max = std::pow(10.0, entiers) - std::pow(10.0, -decimales);
  v = std::min(v, max);
  QString r = QString::number(v, 'f', decimales);
  r.replace(QLatin1Char('.'), SeparateurDecimalEditeurs);
  setText(r);
}

// --- Editor calls ---------------------------------------------------------------------------

namespace {

// Gathers the options of all the editor calls, so that each public function sets only what differs
// from these defaults.
struct TParametresEditeur {
  QWidget* Parent = nullptr;
  TZoKCustomList* Liste = nullptr;  // cell variants
  TRect Rect;
  int Longueur = 255;
  bool Selection = false, Requis = false, Bordure = false, MotDePasse = false, Nombre = false, Boutons = false,
       Negatif = false;
  QString Masque;
  TFonctionToucheSaisie Touche;
};

// Opens an editor and waits in a local event loop until an end mark is set. texte is both the
// starting text and the result, and changes only when true is returned.
bool editionExecuter(const TParametresEditeur& p, TypeToucheDeValidation& finale, QString& texte) {
  TContexteKit* k = ContexteKit();
  if (!k || !p.Parent) return false;
  // An entry already open is asked to end and this one is not opened: the outer loop can return
  // only once this call has unwound. The cell variants skip the test.
  if (!p.Liste && TerminerSaisieEnCours(false)) return false;
  if (p.Rect.Vide()) {
    // Nothing to place the editor over: nothing is opened.
    finale = tvAucune;
    return false;
  }
  std::unique_ptr<TChampsSaisieSimple> editeur;
  TChampsSaisieNumerique* nombre = nullptr;
  if (p.Nombre) {
    auto n = std::make_unique<TChampsSaisieNumerique>(p.Parent, p.Boutons);
    nombre = n.get();
    editeur = std::move(n);
    k->EditeurNombre = editeur.get();
  } else {
    editeur = std::make_unique<TChampsSaisieSimple>(p.Parent, p.Bordure);
    k->EditeurTexte = editeur.get();
  }
  // Declared after editeur, so the context's pointer is cleared before the editor is deleted.
  struct Courant {
    QWidget*& w;
    ~Courant() { w = nullptr; }
  } courant{p.Nombre ? k->EditeurNombre : k->EditeurTexte};
  QFont police = p.Liste ? p.Liste->font() : p.Parent->font();
  editeur->setFont(police);
  QPalette pal = editeur->palette();
  pal.setColor(QPalette::Text, Qt::black);
  editeur->setPalette(pal);
  // Set before the text, so a starting text that is too long is cut as well. A length of 0 becomes
  // 1, and 1000 becomes 255.
  editeur->setMaxLength(std::clamp(p.Longueur, 1, 255));
  editeur->setText(texte);
  editeur->setCursorPosition(0);
  editeur->Requis = p.Requis;
  if (p.MotDePasse) {
    editeur->MotDePasse = true;
    editeur->setEchoMode(QLineEdit::Password);
  }
  if (nombre) {
    nombre->Masque = p.Masque;
    nombre->NegatifPermis = p.Negatif;
  }
  auto gestionnaire = k->GestionnaireExceptions;
  TChampsSaisieSimple* e = editeur.get();
  k->GestionnaireExceptions = [e](const std::exception& x) {
    // Marked before the message opens: the focus loss it causes then finds FinSaisie different
    // from 0 and does not validate the text.
    e->Marquer(TMarqueFinSaisie::ErreurAffichee);
    AfficherMessage(false, x.what(), "", 5, MDBOk);
  };
  // The handler above holds a plain pointer to the editor, so the previous one must be back before
  // the editor is destroyed, on every way out.
  struct Remettre {
    TContexteKit* k;
    std::function<void(const std::exception&)> g;
    ~Remettre() { k->GestionnaireExceptions = std::move(g); }
  } remettre{k, gestionnaire};
  editeur->FonctionTouche = p.Touche ? p.Touche : TFonctionToucheSaisie(ToucheRetour);
  // exec is repeated until a mark is present, so a loop that returns without one does not end the
  // entry.
  QEventLoop boucle;
  // The loop and the cleared marks must be ready before Placer shows the editor, so that an end
  // mark set during placement is kept.
  editeur->Boucle = &boucle;
  k->FinSaisie = 0;
  editeur->Placer(p.Rect, true);
  if (p.Selection && !p.MotDePasse) editeur->selectAll();
  if (nombre) {
    nombre->deselect();
    if (nombre->BoutonPlus) {
      nombre->BoutonPlus->show();
      nombre->BoutonMoins->show();
    }
  }
  while (k->FinSaisie == 0) boucle.exec();
  // Cleared before the local loop disappears, as Marquer and TerminerSaisieEnCours call quit
  // through this pointer.
  editeur->Boucle = nullptr;
  if (nombre && nombre->BoutonPlus) {
    nombre->BoutonPlus->hide();
    nombre->BoutonMoins->hide();
  }
  editeur->hide();
  finale = editeur->ToucheFinale;
  // Covers an entry in a cell that was ended from outside while its required text was empty.
  if (p.Liste && !p.MotDePasse && (k->FinSaisie & editionMarque(TMarqueFinSaisie::Quitte)) && editionRequisVide(e))
    k->FinSaisie = editionMarque(TMarqueFinSaisie::Annule);
  // Annule wins over Valide: TerminerSaisieEnCours(true) sets both and the text is refused.
  const bool accepte =
      (k->FinSaisie & editionMarque(TMarqueFinSaisie::Valide)) && !(k->FinSaisie & editionMarque(TMarqueFinSaisie::Annule));
  if (accepte) {
    texte = editeur->TexteLu();
    if (nombre) {
      const int v = static_cast<int>(texte.indexOf(QLatin1Char(',')));
      if (v >= 0) texte[v] = SeparateurDecimalEditeurs;
    }
  }
  return accepte;
}

// The editor over cell (c, r) of the list, shifted by the list's single border.
TParametresEditeur editionSurCellule(TZoKCustomList* liste, int c, int r, int longueur, bool requis,
                                     TFonctionToucheSaisie touche) {
  TParametresEditeur p;
  p.Parent = p.Liste = liste;
  // A null list leaves Parent null, and editionExecuter then returns false without opening
  // anything.
  if (liste) {
    p.Rect = liste->RectangleCellule(c, r);
    // All four sides move by the same 2 pixels, so the size stays that of the cell.
    const int b = liste->BorderStyle() == bsSingle ? 2 : 0;
    p.Rect = {p.Rect.Left + b, p.Rect.Top + b, p.Rect.Right + b, p.Rect.Bottom + b};
  }
  p.Longueur = longueur;
  p.Requis = requis;
  p.Touche = std::move(touche);
  return p;
}

// The editor over a rectangle of the parent.
TParametresEditeur editionDansRectangle(QWidget* parent, const TRect& rect, bool requis, bool bordure,
                                        TFonctionToucheSaisie touche) {
  TParametresEditeur p;
  p.Parent = parent;
  p.Rect = rect;
  p.Requis = requis;
  p.Bordure = bordure;
  p.Touche = std::move(touche);
  return p;
}

}  // namespace

// Blocks the caller until the entry ends, while events are still handled, so the list may change
// in the meantime.
bool EditerCelluleTexte(TZoKCustomList* liste, int, int c, int r, int longueur, bool selection, bool requis,
                        TFonctionToucheSaisie touche, TypeToucheDeValidation& finale, QString& texte) {
  TParametresEditeur p = editionSurCellule(liste, c, r, longueur, requis, std::move(touche));
  p.Selection = selection;
  return editionExecuter(p, finale, texte);
}

bool EditerTexteDansRectangle(QWidget* parent, int, const TRect& rect, int longueur, bool selection, bool requis,
                              bool bordure, TFonctionToucheSaisie touche, TypeToucheDeValidation& finale, QString& texte) {
  TParametresEditeur p = editionDansRectangle(parent, rect, requis, bordure, std::move(touche));
  p.Longueur = longueur;
  p.Selection = selection;
  return editionExecuter(p, finale, texte);
}

bool EditerMotDePasseCellule(TZoKCustomList* liste, int, int c, int r, int longueur, bool requis,
                             TFonctionToucheSaisie touche, TypeToucheDeValidation& finale, QString& texte) {
  TParametresEditeur p = editionSurCellule(liste, c, r, longueur, requis, std::move(touche));
  p.MotDePasse = true;
  return editionExecuter(p, finale, texte);
}

bool EditerMotDePasseDansRectangle(QWidget* parent, int, const TRect& rect, int longueur, bool requis, bool bordure,
                                   TFonctionToucheSaisie touche, TypeToucheDeValidation& finale, QString& texte) {
  TParametresEditeur p = editionDansRectangle(parent, rect, requis, bordure, std::move(touche));
  p.Longueur = longueur;
  p.MotDePasse = true;
  return editionExecuter(p, finale, texte);
}

// The length keeps its default, as the mask is what limits the digits.
bool EditerNombreDansRectangle(QWidget* parent, int, const TRect& rect, const QString& masque, bool boutons,
                               bool selection, bool requis, TFonctionToucheSaisie touche, TypeToucheDeValidation& finale,
                               QString& texte, bool negatif) {
  TParametresEditeur p = editionDansRectangle(parent, rect, requis, false, std::move(touche));
  p.Masque = masque;
  p.Boutons = boutons;
  p.Selection = selection;
  p.Nombre = true;
  p.Negatif = negatif;
  return editionExecuter(p, finale, texte);
}

// An editor counts only while it is visible; one that is registered but hidden does not.
bool SaisieOuverte() {
  TContexteKit* k = ContexteKit();
  if (!k) return false;
  return (k->EditeurTexte && k->EditeurTexte->isVisible()) || (k->EditeurNombre && k->EditeurNombre->isVisible()) ||
         (k->EditeurDate && k->EditeurDate->isVisible()) || SaisieDureeOuverte();
}

bool TesterSaisieEnCours() {
  TContexteKit* k = ContexteKit();
  // A function set in the context replaces the built-in test.
  if (k && k->TesterSaisieEnCours) return k->TesterSaisieEnCours();
  return SaisieOuverte();
}

// Asks the open entry to end, as cancelled or as accepted. It only sets marks and wakes the loops:
// the editor still exists on return and closes once control is back in its own loop. False means
// that nothing was open.
bool TerminerSaisieEnCours(bool annuler) {
  if (!TesterSaisieEnCours()) return false;
  TContexteKit* k = ContexteKit();
  if (!k) return false;
  k->FinSaisie |= editionMarque(TMarqueFinSaisie::Valide);
  k->FinSaisie |= editionMarque(annuler ? TMarqueFinSaisie::Annule : TMarqueFinSaisie::Quitte);
  // dynamic_cast gives null for a null pointer, so editors that are not registered are passed
  // over.
  for (QWidget* w : {k->EditeurTexte, k->EditeurNombre})
    if (auto* e = dynamic_cast<TChampsSaisieSimple*>(w); e && e->Boucle) e->Boucle->quit();
  if (auto* e = dynamic_cast<TChampsSkinSaisieDate*>(k->EditeurDate); e && e->Boucle) e->Boucle->quit();
  if (k->SaisieDureeEnCours && k->SaisieDureeEnCours->Boucle) k->SaisieDureeEnCours->Boucle->quit();
  return true;
}

// Closes the first visible text or number editor as accepted, though Clore still cancels an empty
// required one. Date and duration entries are not handled here.
bool CloreEditeurOuvert() {
  TContexteKit* k = ContexteKit();
  if (!k) return false;
  for (QWidget* w : {k->EditeurTexte, k->EditeurNombre})
    if (auto* e = dynamic_cast<TChampsSaisieSimple*>(w); e && e->isVisible()) {
      e->Clore(true);
      return true;
    }
  return false;
}

}  // namespace brevanor
