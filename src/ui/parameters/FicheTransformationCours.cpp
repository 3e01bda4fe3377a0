/*
 * Presents a course transformation model as a hand-painted table with totals, and edits it by
 * clicks, in a rounded modal window with two buttons. No cell is a widget: painting and hit
 * testing both take their places from RectangleCellule, so what is drawn and what answers a click
 * stay aligned. A click edits the model, then Change repaints and calls SurChangement, which the
 * window binds to Actualiser so that the transform button follows the totals. The window must
 * receive its model through Preparer before it is executed. The model is held by reference and
 * pointer, never copied, so it has to outlive the window.
 */
#include "ui/parameters/FicheTransformationCours.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>
#include <memory>

#include "kernel/Traduire.h"
#include "ui/kit/Activation.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

constexpr int ftcMarge = 8, ftcLargeurBouton = 90, ftcHauteurBouton = 26;
const QColor ftcVert(0, 150, 0), ftcRouge(200, 0, 0);

QString ftcTexte(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// Null when the kit has no context or the program has no application object; the caller then falls
// back on a fixed colour.
TBVbsSkinData* ftcSkin() {
  return ContexteKit() && EtatAffichages().Application ? EtatAffichages().Application->SkinPrincipale() : nullptr;
}

// The list's background is the skin's light colour, or a fixed pale blue when there is no skin or
// its colour set is empty.
QColor ftcFondListe() {
  TBVbsSkinData* skin = ftcSkin();
  if (skin != nullptr && !skin->SkinJeuxCouleurs().EstVide()) return VersQColor(skin->SkinJeuxCouleurs().Legere);
  return QColor(232, 236, 244);
}

// The green tick "CocheVerte", centred in the cell.
void ftcCoche(QPainter& p, const QRect& r) {
  // The tick is at most 12 pixels wide and leaves 4 pixels of the cell's height free: a row 18
  // high gives min(14, 12) = 12, so the path runs from 6 pixels left of the centre to 6 pixels
  // right of it.
  const int h = std::min(r.height() - 4, 12);
  const QPointF c = QRectF(r).center();
  QPainterPath chemin;
  chemin.moveTo(c.x() - h / 2.0, c.y());
  chemin.lineTo(c.x() - h / 6.0, c.y() + h / 2.5);
  chemin.lineTo(c.x() + h / 2.0, c.y() - h / 2.5);
  p.save();
  p.setPen(QPen(ftcVert, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(chemin);
  p.restore();
}

// An up/down pair: two small arrows, the top half up, the bottom half down.
void ftcFleches(QPainter& p, const QRect& r) {
  p.save();
  p.setPen(QColor(120, 120, 120));
  p.setBrush(QColor(248, 248, 248));
  // The lower half takes the odd pixel, so that the two boxes cover the cell exactly: a height of
  // 19 gives 9 and 10.
  const QRect haut(r.left(), r.top(), r.width(), r.height() / 2), bas(r.left(), r.top() + r.height() / 2, r.width(),
                                                                       r.height() - r.height() / 2);
  // A one-pixel outline reaches one pixel past the rectangle it is given, on the right and at the
  // bottom; shrinking the box keeps it inside its half.
  p.drawRect(haut.adjusted(0, 0, -1, -1));
  p.drawRect(bas.adjusted(0, 0, -1, -1));
  p.setBrush(QColor(60, 60, 60));
  p.setPen(Qt::NoPen);
  const QPointF ch = QRectF(haut).center(), cb = QRectF(bas).center();
  p.drawPolygon(
      QPolygonF({QPointF(ch.x() - 3, ch.y() + 1.5), QPointF(ch.x() + 3, ch.y() + 1.5), QPointF(ch.x(), ch.y() - 1.5)}));
  p.drawPolygon(
      QPolygonF({QPointF(cb.x() - 3, cb.y() - 1.5), QPointF(cb.x() + 3, cb.y() - 1.5), QPointF(cb.x(), cb.y() + 1.5)}));
  p.restore();
}

}  // namespace

// ---- The frame.

TCadreTransformationCours::TCadreTransformationCours(QWidget* parent, TModeleTransformation& modele,
                                                     std::function<std::string(std::uint32_t)> texteDuree)
    : QWidget(parent), Modele(modele), TexteDureePas(std::move(texteDuree)) {
  setObjectName("CadreTransformation");
  // The size depends on the model and on the duration text, both already set by the initialisers
  // above.
  resize(LargeurTotale(), HauteurTotale());
}

// Adds the widths of the shown columns: 378 pixels without the split column, 513 with it.
int TCadreTransformationCours::LargeurListe() const {
  int l = 0;
  for (int c = ColCoche; c <= ColDedoublement; ++c)
    if (Visible(static_cast<EColonne>(c))) l += Largeurs[c];
  return l;
}

int TCadreTransformationCours::LargeurTotale() const {
  const QFontMetrics m(font());
  QFont gras = font();
  gras.setBold(true);
  const QFontMetrics g(gras);
  // Room is kept for a large total, 99 days' worth of steps in bold with the half mark, because
  // the window takes its width once and the total changes with later clicks.
  const int totaux =
      m.horizontalAdvance(TexteTotaux()) + g.horizontalAdvance(TexteDuree(Modele.PasParJour() * 99) + "½") + 4;
  return std::max({LargeurListe(), totaux, m.horizontalAdvance(ftcTexte("FicTransExplicationLigne")) + 4});
}

// 44 pixels above the list, 16 rows of 18 and one more pixel for the bottom border: 333. The
// height is the same however many rows the model has.
int TCadreTransformationCours::HauteurTotale() const { return HautListe + LignesVisibles * HauteurLigne + 1; }

// Adds the shown columns before this one; for the duration column, 30 + 30 + 14 + 105 = 179.
int TCadreTransformationCours::Gauche(EColonne colonne) const {
  int x = 0;
  for (int c = ColCoche; c < colonne; ++c)
    if (Visible(static_cast<EColonne>(c))) x += Largeurs[c];
  return x;
}

// With Premiere at 2, row 5 has rank 3 and its top at 44 + 3 * 18 = 98. A row scrolled out of view
// or a hidden column gives an empty rectangle, which contains no point, so Cliquer needs no test
// of its own for them.
QRect TCadreTransformationCours::RectangleCellule(int ligne, EColonne colonne) const {
  const int rang = ligne - Premiere;
  if (rang < 0 || rang >= LignesVisibles || !Visible(colonne)) return {};
  return QRect(Gauche(colonne), HautListe + rang * HauteurLigne, Largeurs[colonne], HauteurLigne);
}

QString TCadreTransformationCours::TexteDuree(std::uint32_t pas) const {
  // Without a formatting function the bare number of steps is shown.
  return QString::fromStdString(TexteDureePas ? TexteDureePas(pas) : std::to_string(pas));
}

QString TCadreTransformationCours::TexteTotaux() const {
  const TTotauxTransformation t = Modele.Totaux();
  return ftcTexte("FicTransTransformationDeChaqueCours") + " " + QString::number(t.Cours) + " " +
         ftcTexte("FicTransCoursDUneDureeTotaleDe") + " ";
}

QRect TCadreTransformationCours::RectangleDureeTotale() const {
  const QFontMetrics m(font());
  const int x = m.horizontalAdvance(TexteTotaux());
  const TTotauxTransformation t = Modele.Totaux();
  // The total is counted in half steps, so it is halved to get whole steps; the odd half is left
  // to the painting.
  const int l = m.horizontalAdvance(TexteDuree(static_cast<std::uint32_t>(t.DemiPas / 2))) + 2;
  return QRect(x, HautTotaux, l, HauteurTotaux);
}

void TCadreTransformationCours::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const TTotauxTransformation t = Modele.Totaux();
  // The totals: the total duration green, or red when it does not match the service.
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(QRect(0, HautTotaux, width(), HauteurTotaux), Qt::AlignLeft | Qt::AlignVCenter, TexteTotaux());
  QFont gras = font();
  gras.setBold(true);
  p.setFont(gras);
  p.setPen(t.Correspond ? ftcVert : ftcRouge);
  const QRect duree = RectangleDureeTotale();
  // The rectangle was measured in the plain font and without the half mark; 40 more pixels make
  // room for the bold text and the mark. A total of 7 half steps is written as the duration of 3
  // steps followed by "½".
  p.drawText(duree.adjusted(0, 0, 40, 0), Qt::AlignLeft | Qt::AlignVCenter,
             TexteDuree(static_cast<std::uint32_t>(t.DemiPas / 2)) + (t.DemiPas % 2 != 0 ? "½" : ""));
  p.setFont(font());
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(QRect(0, HauteurTotaux, width(), HauteurExplication), Qt::AlignLeft | Qt::AlignVCenter,
             ftcTexte("FicTransExplicationLigne"));
  // The rows.
  const QRect liste(0, HautListe, LargeurListe(), LignesVisibles * HauteurLigne);
  p.fillRect(liste, ftcFondListe());
  // Stops at the last row of the model or after 16 rows, whichever comes first; the rest of the
  // list keeps its background.
  for (int i = Premiere; i < static_cast<int>(Modele.NombreLignes()) && i < Premiere + LignesVisibles; ++i) {
    const TLigneTransformation& l = Modele.Ligne(static_cast<std::size_t>(i));
    const bool choisie = l.Selectionnee != 0;
    const QRect ligne(0, HautListe + (i - Premiere) * HauteurLigne, LargeurListe(), HauteurLigne);
    if (choisie) p.fillRect(ligne, Qt::white);
    p.setPen(choisie ? ftcVert : palette().color(QPalette::WindowText));
    // Text stays 3 pixels off both sides of its cell. The pen set for the row, green when
    // selected, applies to each of its texts.
    const auto texte = [&](EColonne c, const QString& s, int alignement) {
      p.drawText(RectangleCellule(i, c).adjusted(3, 0, -3, 0), alignement | Qt::AlignVCenter, s);
    };
    if (choisie) ftcCoche(p, RectangleCellule(i, ColCoche));
    texte(ColNombre, QString::number(l.Nombre), Qt::AlignRight);
    texte(ColTexte, ftcTexte("FicTransDeCours"), Qt::AlignLeft);
    texte(ColDuree, TexteDuree(l.Duree), Qt::AlignRight);
    texte(ColRythme, ftcTexte(l.Rythme == RythmeHebdomadaire ? "FicTransHebdomadaire" : "FicTransEnQuinzaine"),
          Qt::AlignLeft);
    if (Modele.ColonneDedoublement())
      texte(ColDedoublement, Modele.EstDedoublee(static_cast<std::size_t>(i)) ? "Dédoublement" : "Classe entière",
            Qt::AlignLeft);
    // The arrows save and restore the painter, so the row's pen and brush are not disturbed by
    // them.
    ftcFleches(p, RectangleCellule(i, ColNombrePas));
    ftcFleches(p, RectangleCellule(i, ColDureePas));
    p.setPen(QColor(200, 200, 200));
    p.drawLine(ligne.bottomLeft(), ligne.bottomRight());
  }
  p.setPen(QColor(150, 150, 150));
  p.setBrush(Qt::NoBrush);
  // The bottom edge is not pulled in as the right one is: it falls on y = 332, the extra pixel
  // that HauteurTotale counts.
  p.drawRect(liste.adjusted(0, 0, -1, 0));
}

void TCadreTransformationCours::Cliquer(QPoint point) {
  // The totals and the explanation take no clicks. Without this test y = 40 would compute as the
  // first shown row, since (40 - 44) / 18 is 0 in integer division.
  if (point.y() < HautListe) return;
  // With Premiere at 2, a click at y = 100 gives 2 + 56 / 18 = row 5.
  const int i = Premiere + (point.y() - HautListe) / HauteurLigne;
  if (i < 0 || i >= static_cast<int>(Modele.NombreLignes())) return;
  const auto n = static_cast<std::size_t>(i);
  for (int c = ColCoche; c <= ColDedoublement; ++c) {
    const auto colonne = static_cast<EColonne>(c);
    const QRect r = RectangleCellule(i, colonne);
    if (!r.contains(point)) continue;
    // The upper part of a cell raises the value by one and the lower part lowers it; only the two
    // arrow columns use this direction.
    const int sens = point.y() < r.center().y() ? 1 : -1;
    switch (colonne) {
      case ColCoche: Modele.BasculerSelection(n); break;
      case ColNombrePas: Modele.ChangerNombre(n, sens); break;
      // Returns without notifying: the menu may be cancelled, and ChoisirDuree calls Change itself
      // once a duration is chosen.
      case ColDuree: ChoisirDuree(i); return;
      case ColDureePas: Modele.ChangerDuree(n, sens); break;
      case ColRythme: Modele.BasculerRythme(n); break;
      case ColDedoublement: Modele.BasculerDedoublement(n); break;
      // The count and the "de cours" text are display only, so a click there changes nothing and
      // notifies nobody.
      default: return;
    }
    Change();
    return;
  }
}

void TCadreTransformationCours::ChoisirDuree(int ligne) {
  QMenu menu(this);
  menu.setTitle(ftcTexte("FicTransTansformerPlusieurs"));
  menu.addSection(ftcTexte("FicTransTansformerPlusieurs"));
  // One entry for each duration from a single step to a full day, carrying its step count as data
  // so that the label never has to be parsed back.
  for (std::uint32_t pas = 1; pas <= Modele.PasParJour(); ++pas) menu.addAction(TexteDuree(pas))->setData(pas);
  menu.addSeparator();
  menu.addAction(ftcTexte("FicTransAnnuler"));
  const QAction* choix = menu.exec(mapToGlobal(RectangleCellule(ligne, ColDuree).bottomLeft()));
  // Closing the menu gives no action, and the cancel entry has no data; both leave the model
  // untouched.
  if (choix == nullptr || !choix->data().isValid()) return;
  Modele.DefinirDuree(static_cast<std::size_t>(ligne), choix->data().toInt());
  Change();
}

// Every edit of the model made here must end with this call, or the table and the transform button
// would show the earlier state.
void TCadreTransformationCours::Change() {
  update();
  if (SurChangement) SurChangement();
}

void TCadreTransformationCours::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) ProtegerGestionnaire([&] { Cliquer(e->position().toPoint()); });
}

void TCadreTransformationCours::wheelEvent(QWheelEvent* e) {
  // The number of rows that do not fit is also the highest first row: 20 rows give 4, so Premiere
  // stays from 0 to 4. With 16 rows or fewer there is nothing to scroll.
  const int plus = static_cast<int>(Modele.NombreLignes()) - LignesVisibles;
  if (plus <= 0) return;
  // One event moves one row, however large its delta.
  Premiere = std::clamp(Premiere + (e->angleDelta().y() < 0 ? 1 : -1), 0, plus);
  update();
}

// ---- The window.

TFicheTransformationCours::TFicheTransformationCours(QWidget* owner) : TBVSkinFormArrondie(owner) {}

TFicheTransformationCours* TFicheTransformationCours::Creer() {
  // The set-up function is registered under the class name before the window is created, so that
  // it is already known at creation.
  EnregistrerConstructeurFenetreArrondie("TFicheTransformationCours", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheTransformationCours*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheTransformationCours>();
}

void TFicheTransformationCours::FormCreate() {
  setObjectName("FicheTransformationCours");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
}

// Builds the panel, the table and the buttons, and sizes the window around them. Each call creates
// new controls, so it belongs once on a newly created window.
void TFicheTransformationCours::Preparer(TModeleTransformation& modele,
                                         std::function<std::string(std::uint32_t)> texteDuree,
                                         std::function<bool()> transformer) {
  Modele = &modele;
  Transformer = std::move(transformer);
  SetCaption(ftcTexte("FictransDistribuer"));
  auto* client = new TZoKPanel(this);
  client->setObjectName("PanelFond");
  client->SetBevelOuter(bvNone);
  Cadre = new TCadreTransformationCours(client, modele, std::move(texteDuree));
  Cadre->move(ftcMarge, ftcMarge);
  // The wider of the table and the two buttons with their gap, plus both margins: a table of 378
  // gives max(378, 188) + 16 = 394.
  const int largeur = std::max(Cadre->LargeurTotale(), 2 * ftcLargeurBouton + ftcMarge) + 2 * ftcMarge;
  // Three margins: above the table, between the table and the buttons, and below the buttons.
  const int hauteur = Cadre->HauteurTotale() + 3 * ftcMarge + ftcHauteurBouton;
  Cadre->resize(Cadre->LargeurTotale(), Cadre->HauteurTotale());
  SetClientWidth(largeur);
  SetClientHeight(hauteur);
  client->setGeometry(contentsRect().left(), contentsRect().top(), largeur, hauteur);
  const auto bouton = [client, hauteur](const char* nom, int gauche) {
    auto* b = new TBVbsSkinButton(client);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->setGeometry(gauche, hauteur - ftcHauteurBouton - ftcMarge, ftcLargeurBouton, ftcHauteurBouton);
    return b;
  };
  // The transform button first: it takes the focus when the window opens.
  BtnTransformer = bouton("BtnTransformer", largeur - 2 * (ftcMarge + ftcLargeurBouton));
  BtnAnnuler = bouton("BtnAnnuler", largeur - ftcMarge - ftcLargeurBouton);
  BtnTransformer->SetCaption(ftcTexte("FictransTransformer"));
  BtnAnnuler->SetCaption(ftcTexte("FictransAnnuler"));
  BtnTransformer->SetDefault(true);
  BtnAnnuler->Cancel = true;
  BtnTransformer->OnClick = [this](QWidget*) { ProtegerGestionnaire([this] { TransformerClick(); }); };
  BtnAnnuler->OnClick = [this](QWidget*) { ProtegerGestionnaire([this] { AnnulerClick(); }); };
  // The callback is bound first, then the button is refreshed once by hand, since no change has
  // happened yet to trigger it.
  Cadre->SurChangement = [this] { Actualiser(); };
  Actualiser();
}

void TFicheTransformationCours::Actualiser() {
  // Does nothing before Preparer has supplied the model and the button.
  if (Modele != nullptr && BtnTransformer != nullptr)
    DefinirActivation(BtnTransformer, Modele->Totaux().TransformationPermise);
}

void TFicheTransformationCours::TransformerClick() {
  // The permission is asked again here because this method is public and can be reached without
  // the button.
  if (Modele == nullptr || !Modele->Totaux().TransformationPermise) return;
  // Cancel is disabled before the transformation starts, so that it cannot be pressed once the
  // work is under way.
  DefinirActivation(BtnAnnuler, false);
  // An absent function counts as success; one that answers false closes the window as if it had
  // been cancelled.
  const bool fait = !Transformer || Transformer();
  ModalResult = fait ? mrOk : mrCancel;
  hide();
}

void TFicheTransformationCours::AnnulerClick() {
  DefinirActivation(BtnTransformer, false);
  ModalResult = mrCancel;
  hide();
}

int ExecuterTransformationCours(TModeleTransformation& modele, std::function<std::string(std::uint32_t)> texteDuree,
                                std::function<bool()> transformer) {
  // The window is freed when this function returns, so the model and both functions are needed
  // only for the length of the call.
  std::unique_ptr<TFicheTransformationCours> f(TFicheTransformationCours::Creer());
  f->Preparer(modele, std::move(texteDuree), std::move(transformer));
  return f->Executer();
}

}  // namespace brevanor
