/*
 * Builds a white message panel with a title, a message and either a column of options or a row of
 * buttons. ConteneurPanel holds a viewport, PanelTexteEtScrollBar, and the option panel; the text
 * panel slides inside the viewport when the scroll bar moves. Both Creer methods keep the same
 * order: PlacerTextes sizes the texts, an Initialiser method fills the option panel,
 * LimiterHauteur fits the total between two heights, and only then does the option panel get its
 * final y. Controls carry their position, from 1, as a property that Tag and RetournerCheckBox
 * read back.
 */
#include "ui/kit/windows/PanneauMessage.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <type_traits>

namespace brevanor {

namespace {
constexpr const char* ProprieteTag = "Tag";

QWidget* PanneauBlanc(QWidget* parent) {
  auto* p = new QWidget(parent);
  // A plain child QWidget paints no background of its own, so the white palette colour would not
  // show without this.
  p->setAutoFillBackground(true);
  QPalette pal = p->palette();
  pal.setColor(QPalette::Window, Qt::white);
  p->setPalette(pal);
  return p;
}

QLabel* Libelle(QWidget* parent, bool gras) {
  auto* l = new QLabel(parent);
  // Otherwise QLabel guesses the format and may render a text containing tags as rich text.
  l->setTextFormat(Qt::PlainText);
  l->setWordWrap(true);
  QFont f("Arial");
  f.setPixelSize(12);
  f.setBold(gras);
  l->setFont(f);
  return l;
}

// Automatic size of a wrapped label at its width; an empty text takes no room.
void AjusterHauteur(QLabel* l) {
  // The wrapped height depends on the width already set, so callers give the label its width
  // first.
  const int h = l->text().isEmpty() ? 0 : std::max(l->heightForWidth(l->width()), l->sizeHint().height());
  l->resize(l->width(), h);
}

int Bas(const QWidget* w) { return w->y() + w->height(); }
}  // namespace

TFichePanelZOKMessage::TFichePanelZOKMessage(QWidget* parent) : QWidget(parent) {
  ConteneurPanel = PanneauBlanc(this);
  PanelTexteEtScrollBar = PanneauBlanc(ConteneurPanel);
  PanelCheckBoxEtRadioBouton = PanneauBlanc(ConteneurPanel);
  ScrollBarPanel = new QScrollBar(Qt::Vertical, PanelTexteEtScrollBar);
  ScrollBarPanel->setFixedWidth(15);
  ScrollBarPanel->setPageStep(0);
  ScrollBarPanel->hide();
  PanelTexte = PanneauBlanc(PanelTexteEtScrollBar);
  Titre = Libelle(PanelTexte, true);
  TexteMessage = Libelle(PanelTexte, false);
  // The viewport clips whatever part of the text panel leaves it, so moving the panel up by the
  // value is all the scrolling needs.
  QObject::connect(ScrollBarPanel, &QScrollBar::valueChanged, PanelTexte,
                   [this](int v) { PanelTexte->move(PanelTexte->x(), -v); });
}

TFichePanelZOKMessage::~TFichePanelZOKMessage() = default;

// Widths are set before heights because wrapping depends on them, and the option panel drops to
// height 0 so that a call without options adds nothing. With largeur 300 the labels are 270 wide;
// a title 15 high ends at 19, the message starts at 34 and, if 30 high, gives a text panel of 34 +
// 30 + 3 = 67.
void TFichePanelZOKMessage::PlacerTextes(const QString& titre, const QString& message, int largeur) {
  PanelTexteEtScrollBar->resize(largeur, PanelTexteEtScrollBar->height());
  PanelTexte->resize(largeur, PanelTexte->height());
  ConteneurPanel->resize(largeur, ConteneurPanel->height());
  PanelCheckBoxEtRadioBouton->resize(PanelCheckBoxEtRadioBouton->width(), 0);
  const int l = PanelTexte->width() - 30;
  Titre->setText(titre);
  Titre->setGeometry(15, 4, l, 0);
  AjusterHauteur(Titre);
  TexteMessage->setText(message);
  TexteMessage->setGeometry(15, Bas(Titre) + 15, l, 0);
  AjusterHauteur(TexteMessage);
  const int h = (titre.isEmpty() && message.isEmpty()) ? 0 : Bas(TexteMessage) + 3;
  PanelTexte->setGeometry(0, 0, PanelTexte->width(), h);
  PanelTexteEtScrollBar->setGeometry(PanelTexteEtScrollBar->x(), 0, PanelTexteEtScrollBar->width(), h);
}

// Only the viewport gives up height, so the options stay fully visible. With contenu 500, a
// maximum of 400 and texts 350 high, the viewport shrinks to 250 and the bar runs from 0 to 100,
// just enough to reach the last text line.
void TFichePanelZOKMessage::LimiterHauteur(int contenu, int hauteurMin, int hauteurMax) {
  ConteneurPanel->resize(ConteneurPanel->width(), contenu);
  if (contenu < hauteurMin) {
    ConteneurPanel->resize(ConteneurPanel->width(), hauteurMin);
  } else if (contenu > hauteurMax) {
    ScrollBarPanel->setRange(0, contenu - hauteurMax);
    ScrollBarPanel->setValue(0);
    const int b = ScrollBarPanel->width();
    // Widening the viewport by the bar keeps the labels at the width they were wrapped for; the
    // bar's geometry below reads this new size.
    PanelTexteEtScrollBar->resize(PanelTexteEtScrollBar->width() + b,
                                  PanelTexteEtScrollBar->height() - (contenu - hauteurMax));
    ScrollBarPanel->setGeometry(PanelTexteEtScrollBar->width() - b, 0, b, PanelTexteEtScrollBar->height());
    ScrollBarPanel->show();
    ConteneurPanel->resize(ConteneurPanel->width() + b, hauteurMax);
  }
}

QWidget* TFichePanelZOKMessage::CreerPanelZOKMessageAvecCheckBox(const QString& titre, const QString& message,
                                                                 int largeur, int hauteurMin, int hauteurMax,
                                                                 bool listeEnBas, bool radio, int nombre,
                                                                 const TEntreesCases& entrees) {
  PlacerTextes(titre, message, largeur);
  // The 30 pixels given up equal the left indent applied further down, so the list still ends
  // level with the texts.
  const int retrait = listeEnBas ? 0 : 30;
  if (nombre > 0) {
    if (radio)
      InitialiserListeDeRadioBouton(PanelTexte->width() - retrait, nombre, PanelCheckBoxEtRadioBouton, entrees);
    else
      InitialiserListeDeBoiteACoche(PanelTexte->width() - retrait, nombre, PanelCheckBoxEtRadioBouton, entrees);
  }
  PanelCheckBoxEtRadioBouton->move(listeEnBas ? 5 : 30, PanelCheckBoxEtRadioBouton->y());
  LimiterHauteur(PanelCheckBoxEtRadioBouton->height() + PanelTexte->height() + 24, hauteurMin, hauteurMax);
  // Needs the final heights, hence its place after LimiterHauteur. With texts of 100 and a list of
  // 60 the container is 184 high if the limits allow it: the list starts at 124 when kept at the
  // bottom, at 100 otherwise.
  const int haut = listeEnBas ? ConteneurPanel->height() - PanelCheckBoxEtRadioBouton->height()
                              : Bas(PanelTexteEtScrollBar);
  PanelCheckBoxEtRadioBouton->move(PanelCheckBoxEtRadioBouton->x(), haut);
  return ConteneurPanel;
}

QWidget* TFichePanelZOKMessage::CreerPanelZOKMessageAvecBouton(const QString& titre, const QString& message,
                                                               int largeur, int hauteurMin, int hauteurMax, int nombre,
                                                               const TEntreesBoutons& entrees) {
  PlacerTextes(titre, message, largeur);
  if (nombre > 0) InitialiserListeDeBouton(PanelTexte->width(), nombre, PanelCheckBoxEtRadioBouton, entrees);
  PanelCheckBoxEtRadioBouton->move(0, PanelCheckBoxEtRadioBouton->y());
  // The texts count as well as the button row.
  LimiterHauteur(PanelTexte->height() + PanelCheckBoxEtRadioBouton->height() + 4, hauteurMin, hauteurMax);
  PanelCheckBoxEtRadioBouton->move(0, Bas(PanelTexteEtScrollBar));
  return ConteneurPanel;
}

// Stacks one control and its wrapped label per entry, ten at most, and lets the panel's height
// follow. Two labels 15 high sit at y 4 and 23, leaving y at 42 and the panel 46 high.
template <class TCase>
void TFichePanelZOKMessage::RemplirListe(int largeur, int nombre, QWidget* panel, const TEntreesCases& entrees,
                                         bool garder) {
  panel->resize(largeur, panel->height());
  int y = 4;
  for (int i = 1; i <= std::min(nombre, 10); ++i) {
    const TypeTexteEventCheckedPourCheckBox& e = entrees[static_cast<std::size_t>(i - 1)];
    auto* c = new TCase(panel);
    auto* l = new QLabel(panel);
    l->setTextFormat(Qt::PlainText);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
    QFont f("Arial");
    f.setPointSize(9);
    l->setFont(f);
    l->setWordWrap(true);
    l->setText(e.Texte);
    l->setGeometry(24, y, largeur - 28, 0);
    AjusterHauteur(l);
    l->show();
    c->setGeometry(4, y, 16, 16);
    // Radio buttons sharing a parent exclude each other, so if several entries are marked the last
    // one stays checked.
    c->setChecked(e.Coche);
    c->setProperty(ProprieteTag, i);
    // setChecked does not emit clicked, so the initial state runs no callback. The callback is
    // captured by value and outlives the entries array.
    if (e.Evenement) QObject::connect(c, &QAbstractButton::clicked, c, [c, ev = e.Evenement] { ev(c); });
    c->show();
    // Decided at compile time, since a QRadioButton pointer could not be stored in CasesACocher.
    if constexpr (std::is_same_v<TCase, QCheckBox>)
      if (garder) CasesACocher[static_cast<std::size_t>(i - 1)] = c;
    y += l->height() + 4;
  }
  panel->resize(panel->width(), y + 4);
}

void TFichePanelZOKMessage::InitialiserListeDeBoiteACoche(int largeur, int nombre, QWidget* panel,
                                                          const TEntreesCases& entrees) {
  RemplirListe<QCheckBox>(largeur, nombre, panel, entrees, true);
}

void TFichePanelZOKMessage::InitialiserListeDeRadioBouton(int largeur, int nombre, QWidget* panel,
                                                          const TEntreesCases& entrees) {
  RemplirListe<QRadioButton>(largeur, nombre, panel, entrees, false);
}

// Each button is as wide as its text plus 25, with a gap of 8: a first text of 40 pixels gives a
// width of 65 and puts the next button at x 77. At most four entries are read.
void TFichePanelZOKMessage::InitialiserListeDeBouton(int largeur, int nombre, QWidget* panel,
                                                     const TEntreesBoutons& entrees) {
  panel->resize(largeur, panel->height());
  int x = 4;
  for (int i = 1; i <= std::min(nombre, 4); ++i) {
    const TypeTexteEventPourBouton& e = entrees[static_cast<std::size_t>(i - 1)];
    auto* b = new QPushButton(panel);
    b->setText(e.Texte);
    b->setProperty(ProprieteTag, i);
    b->setGeometry(x, 4, fontMetrics().horizontalAdvance(e.Texte) + 25, 25);
    if (e.Evenement) QObject::connect(b, &QAbstractButton::clicked, b, [b, ev = e.Evenement] { ev(b); });
    b->show();
    x += b->width() + 8;
  }
  panel->resize(panel->width(), 29);
}

// Answers 0 for a null object or one without the property; real positions start at 1.
int TFichePanelZOKMessage::Tag(const QObject* objet) {
  return objet ? objet->property(ProprieteTag).toInt() : 0;
}

// The labels are siblings too but have no tag; without the isValid test they would read as 0 and
// match a search for 0.
QObject* TFichePanelZOKMessage::RetournerCheckBox(QObject* controle, int tag) {
  QObject* parent = controle ? controle->parent() : nullptr;
  if (!parent) return nullptr;
  for (QObject* o : parent->children())
    if (o->property(ProprieteTag).isValid() && Tag(o) == tag) return o;
  return nullptr;
}

}  // namespace brevanor
