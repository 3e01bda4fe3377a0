/*
 * Moves the sort cursors along the strip and turns their moves into sort requests for the owner of
 * the list. A drag runs through Presser, Deplacer and Relacher; the release finds the column under
 * the picture's centre and passes it to SetColonneNommee, then SetColonne, which reports to
 * SignalerChangementTri. That method swaps the two cursors if they meet on one column, then calls
 * SurTrierColonnes or SurInverserTri. Two list fields link these steps: TrisChanges gathers the
 * changed levels, and DepotEnCours marks a user's choice, for which picking the same column again
 * means inversion.
 */
#include "ui/kit/lists/CurseursTri.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "core/objects/Traduction.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/lists/BarresListe.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

namespace {
constexpr TChaineDeRessource RS_Trier{"CurseursTri_RS_Trier", "Trier"};
}  // namespace

// --- The cursor ----------------------------------------------------------------------------

TCurseurTri::TCurseurTri(TBVSkinListe* liste, int niveau)
    : TZoKPanel(liste->BandeTri()), Niveau(niveau), Liste(liste), Libelle(new QLabel(this)) {
  BevelOuter = bvNone;
  Origine = ImageParNom("TriCurseur");
  LargeurImage = Origine.width();
  HauteurImage = Origine.height();
  Libelle->hide();
  Libelle->installEventFilter(this);
  Recolorer();
  if (auto* bande = dynamic_cast<TZoKPanel*>(liste->BandeTri())) SetColor(bande->Color);
  setGeometry(0, 1, LargeurImage, std::max(0, liste->BandeTri()->height() - 2));
}

void TCurseurTri::Recolorer() {
  // Starts from Origine, which keeps its loaded colours, so that a second skin change does not
  // recolour an already recoloured picture.
  Dessin = Origine.convertToFormat(QImage::Format_ARGB32);
  Liste->RecolorerImage(Dessin);
  update();
}

void TCurseurTri::paintEvent(QPaintEvent* e) {
  TZoKPanel::paintEvent(e);
  QPainter p(this);
  p.drawImage(0, (height() - HauteurImage) / 2, Dessin);
}

void TCurseurTri::resizeEvent(QResizeEvent* e) {
  TZoKPanel::resizeEvent(e);
  Libelle->move(LargeurImage + Ecart, (height() - Libelle->height()) / 2);
}

std::string TCurseurTri::GetLibelle() const { return Libelle->text().toStdString(); }

void TCurseurTri::SetLibelle(const std::string& texte) {
  Libelle->setText(QString::fromStdString(texte));
  Libelle->adjustSize();
  Libelle->setVisible(!texte.empty());
  Libelle->move(LargeurImage + Ecart, (height() - Libelle->height()) / 2);
  Placer();
}

void TCurseurTri::Placer() {
  // A cursor being dragged stays under the mouse while the list scrolls.
  if (NumeroColonne <= 0 || Glissement) return;
  const std::string nom = Liste->GetNomColonne(NumeroColonne);
  const int x = Liste->XDefile(Liste->XColonneNommee(nom));
  // Centres the picture, not the caption: a column at 100, 60 wide, with a picture 16 wide gives
  // 100 + (60 - 16) / 2 = 122.
  const int gauche = x + (Liste->GetLargeurColonne(NumeroColonne) - LargeurImage) / 2;
  // isHidden looks only at the caption's own state, so the width is right even while the strip
  // itself is hidden.
  const int largeur = LargeurImage + Ecart + (Libelle->isHidden() ? 0 : Libelle->width());
  if (gauche != this->x() || largeur != width()) setGeometry(gauche, y(), largeur, height());
}

void TCurseurTri::SetColonne(int n) {
  if (n <= 0 || n > Liste->NombreColonnesNommees()) return;
  const int ancienne = NumeroColonne;
  // A hidden or excluded column is replaced by the nearest fitting one in display order, leftwards
  // first, then rightwards. If rank 4 is hidden while 3 and 5 are shown, the column at rank 3 is
  // taken.
  if (n == ColonneExclue || !Liste->ColonneVisibleParNumero(n)) {
    const int p = Liste->GetRangColonne(n), total = Liste->NombreColonnesNommees();
    auto convient = [&](int rang) {
      const int c = Liste->NumeroColonneDeRang(rang);
      return c > 0 && c != ColonneExclue && Liste->ColonneVisibleParNumero(c) ? c : 0;
    };
    int trouvee = 0;
    for (int r = p; r >= 1 && !trouvee; --r) trouvee = convient(r);
    for (int r = p; r <= total && !trouvee; ++r) trouvee = convient(r);
    // No shown column other than the excluded one: the cursor stays where it is.
    if (!trouvee) return;
    n = trouvee;
  }
  NumeroColonne = n;
  // Done before the test for an unchanged column, because the column may have moved, scrolled or
  // changed width under the same number.
  Placer();
  if (!Liste->DepotEnCours && n == ancienne) return;
  Liste->TrisChanges |= TriNiveau(Niveau);
  Liste->SignalerChangementTri(this, false, n, ancienne);
}

void TCurseurTri::SetColonneNommee(const std::string& nom) {
  // A cursor not yet placed leaves the bits alone, so first placements add up. Starting from 0,
  // placing level 1 gives 2, and placing level 2 gives 6, reported once both cursors have a
  // column.
  if (NumeroColonne > 0) Liste->TrisChanges = 0;
  SetColonne(Liste->NumeroColonne(nom));
}

// Takes and returns the picture's centre in strip coordinates. With a strip of 200 and a cursor of
// 16 without caption, c is 8 and d is 184: a wanted centre of 5 becomes 9, and 195 becomes 191
// during the drag or 192 on release.
int TCurseurTri::CentreBorne(int x, bool defiler, bool relache) {
  const int c = LargeurImage / 2;
  const int d = Liste->BandeTri()->width() - width();
  auto* h = dynamic_cast<TBVAscenseurListe*>(Liste->AscenseurH());
  const bool barre = Liste->ScrollBars() == ssHorizontal || Liste->ScrollBars() == ssBoth;
  if (x <= c) {
    x = c + 1;
    if (defiler && barre && h) h->EnvoyerDefilement(h->Barre(), 0);
  } else if (x - c > d) {
    x = relache ? d + c : d + c - 1;
    if (defiler && barre && h) h->EnvoyerDefilement(h->Barre(), 1);
  }
  return x;
}

void TCurseurTri::Presser(int x, bool) {
  if (TesterSaisieEnCours()) {
    (void)TerminerSaisieEnCours(false);  // the press only ends the edit
    return;
  }
  // Distance from the pressed point to the picture's centre, kept for the whole drag so the
  // picture does not jump. Pressed at 5 on a picture 16 wide, it is 3; it is negative for a press
  // on the caption.
  Prise = LargeurImage / 2 - x;
  raise();
  setCursor(Qt::BlankCursor);
  Glissement = true;
}

void TCurseurTri::Deplacer(int x) {
  if (!Glissement) return;
  const int c = LargeurImage / 2;
  const int centre = CentreBorne(x + this->x() + Prise, true, false);
  if (centre - c != this->x()) move(centre - c, y());
}

void TCurseurTri::Relacher(int x) {
  // Also drops the release that follows a double click or a press that only ended an edit, since
  // neither started a drag.
  if (!Glissement) return;
  unsetCursor();
  // Must come before the column is set: Placer does nothing during a drag, and the cursor would
  // not snap to its column.
  Glissement = false;
  const int centre = Liste->XNonDefile(CentreBorne(x + this->x() + Prise, false, true));
  Liste->DepotEnCours = true;
  SetColonneNommee(Liste->NomColonneEnX(centre));
  Liste->DepotEnCours = false;
}

// Asks for a sort on the current column, never an inversion, because the double-click flag keeps
// SignalerChangementTri from treating it as a same-column drop.
void TCurseurTri::DoubleCliquer() {
  Liste->TrisChanges = TriNiveau(Niveau);
  Liste->SignalerChangementTri(this, true, NumeroColonne, NumeroColonne);
}

void TCurseurTri::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) ProtegerGestionnaire([&] { Presser(e->position().toPoint().x(), false); });
}

void TCurseurTri::mouseMoveEvent(QMouseEvent* e) {
  ProtegerGestionnaire([&] { Deplacer(e->position().toPoint().x()); });
}

void TCurseurTri::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) ProtegerGestionnaire([&] { Relacher(e->position().toPoint().x()); });
}

void TCurseurTri::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) ProtegerGestionnaire([&] { DoubleCliquer(); });
}

bool TCurseurTri::eventFilter(QObject* o, QEvent* e) {
  if (o != Libelle) return TZoKPanel::eventFilter(o, e);
  // The caption shares the picture's handlers, in the cursor's coordinates.
  auto* m = dynamic_cast<QMouseEvent*>(e);
  if (!m) return false;
  const int x = m->position().toPoint().x() + Libelle->x();
  switch (e->type()) {
    case QEvent::MouseButtonPress:
      if (m->button() == Qt::LeftButton) ProtegerGestionnaire([&] { Presser(x, true); });
      return true;
    case QEvent::MouseMove: ProtegerGestionnaire([&] { Deplacer(x); }); return true;
    case QEvent::MouseButtonRelease:
      if (m->button() == Qt::LeftButton) ProtegerGestionnaire([&] { Relacher(x); });
      return true;
    default: return false;
  }
}

// --- The skinned list's sort protocol ------------------------------------------------------

void TBVSkinListe::SetNombreTris(int n) {
  const int v = std::clamp(n, 0, 2);
  if (v != Tris) {
    Tris = v;
    for (int niveau = 1; niveau <= 2; ++niveau)
      if (niveau > v) {
        if (TCurseurTri* c = CurseurTriExistant(niveau)) c->hide();
      } else {
        CurseurTri(niveau)->show();
      }
    Bande->setVisible(Tris > 0);
    Disposer();
  }
  // Rebuilt even when the count is unchanged; the items depend on the captions too.
  ConstruireMenuTri();
}

void TBVSkinListe::SetColonneTri(int niveau, const std::string& nom) {
  if (TCurseurTri* c = CurseurTri(niveau)) c->SetColonneNommee(nom);
}

std::string TBVSkinListe::GetColonneTri(int niveau) const {
  const TCurseurTri* c = CurseurTriExistant(niveau);
  return c ? GetNomColonne(c->Colonne()) : std::string();
}

void TBVSkinListe::SetLibelleTri(int niveau, const std::string& texte) {
  if (TCurseurTri* c = CurseurTri(niveau)) c->SetLibelle(texte);
  ConstruireMenuTri();
}

std::string TBVSkinListe::GetLibelleTri(int niveau) const {
  const TCurseurTri* c = CurseurTriExistant(niveau);
  return c ? c->GetLibelle() : std::string();
}

void TBVSkinListe::PlacerCurseursTri() {
  TCurseurTri* c1 = Curseurs[0];
  TCurseurTri* c2 = Curseurs[1];
  // Each cursor is barred from the other's column while both are checked, so one that leaves a
  // hidden column does not land on its neighbour. Setting a cursor to its own column repositions
  // it, and signals only if it had to change.
  if (Tris == 2 && c1 && c2) {
    c1->ColonneExclue = c2->Colonne();
    c2->ColonneExclue = c1->Colonne();
  }
  for (TCurseurTri* c : {c1, c2})
    if (c) c->SetColonne(c->Colonne());
  for (TCurseurTri* c : {c1, c2})
    if (c) c->ColonneExclue = 0;
}

void TBVSkinListe::SignalerChangementTri(TCurseurTri* curseur, bool doubleClic, int nouvelle, int ancienne) {
  if (Tris == 0) return;
  if (curseur->Niveau == 2 && Tris == 1) return;
  const bool meme = !doubleClic && nouvelle == ancienne;
  bool pret = false;
  TCurseurTri* c1 = Curseurs[0];
  TCurseurTri* c2 = Curseurs[1];
  if (Tris == 2 && c1 && c2) {
    pret = c1->Colonne() > 0 && c2->Colonne() > 0;
    TCurseurTri* autre = curseur == c2 ? c1 : curseur == c1 ? c2 : nullptr;
    // Swap: with level 1 on column 3 and level 2 on 5, dropping level 1 on 5 sends level 2 to 3.
    // The nested SetColonne signals with both bits set, so pret is cleared here to avoid a second
    // event.
    if (autre && !meme && nouvelle == autre->Colonne()) {
      autre->ColonneExclue = nouvelle;
      autre->SetColonne(ancienne);
      autre->ColonneExclue = 0;
      pret = false;
    }
  } else {
    pret = c1 && c1->Colonne() > 0;
  }
  if (!pret && !meme) return;
  // Copied because a handler that sets a sort column changes the field.
  const TypeTrisChanges changes = TrisChanges;
  const bool inverser = meme && DepotEnCours;
  // Cleared before the handler runs, so that a column set from inside it is not taken for a drop.
  DepotEnCours = false;
  if (inverser) {
    if (SurInverserTri) ProtegerGestionnaire([&] { SurInverserTri(this, changes); });
  } else if (SurTrierColonnes) {
    ProtegerGestionnaire([&] { SurTrierColonnes(this, changes); });
  }
  Invalidate();
  MontrerSelection();
}

void TBVSkinListe::ChoixMenuTri(int niveau) {
  // Treats the choice as a drop, so picking the column already sorted inverts it.
  DepotEnCours = true;
  if (TCurseurTri* c = CurseurTri(niveau)) c->SetColonneNommee(ColonneClicBande);
  DepotEnCours = false;
}

void TBVSkinListe::ConstruireMenuTri() {
  // The menu is first created at two levels, as a single level sorts directly on a click.
  // CreerMenuTri has to set MenuDeTri, which is used right after.
  if (!MenuDeTri) {
    if (Tris < 2) return;
    TBVPopupMenu* m = CreerMenuTri();
    m->Degrade = false;
    m->BarWidth = 10;
  }
  MenuDeTri->clear();
  for (int niveau = 1; niveau <= Tris; ++niveau) {
    const std::string libelle = GetLibelleTri(niveau);
    QAction* a = MenuDeTri->AjouterItem(QString::fromStdString(libelle.empty() ? TexteRessource(RS_Trier) : libelle),
                                        [this, niveau] { ChoixMenuTri(niveau); });
    a->setData(niveau);
  }
}

// From unscrolled to strip coordinates; fixed columns do not move. If the first scrolling column
// starts at 50 and the leftmost one now shown at 170, 200 becomes 80, and XNonDefile turns 80 back
// into 200.
int TBVSkinListe::XDefile(int x) const {
  const TInfosDessin i = Liste->CalculerInfosDessin();
  if (x < i.FixeX) return x;
  return x + XColonneNommee(GetNomColonneAffichee(FixedCols() + 1)) -
         XColonneNommee(GetNomColonneAffichee(GetColonneGauche() + 1));
}

int TBVSkinListe::XNonDefile(int x) const {
  const TInfosDessin i = Liste->CalculerInfosDessin();
  if (x < i.FixeX) return x;
  return x - XColonneNommee(GetNomColonneAffichee(FixedCols() + 1)) +
         XColonneNommee(GetNomColonneAffichee(GetColonneGauche() + 1));
}

void TBVSkinListe::ClicBandeTri(int x, const QPoint& global) {
  // Stored first, because the menu item reads it later, when the user chooses a level.
  ColonneClicBande = NomColonneEnX(XNonDefile(x));
  if (Tris == 1) ChoixMenuTri(1);
  else if (Tris == 2 && MenuDeTri) MenuDeTri->Popup(global.x(), global.y());
}

}  // namespace brevanor

namespace brevanor {

namespace {

// The strip's left-button release, handed to the list.
class TFiltreBandeTri : public QObject {
 public:
  TFiltreBandeTri(TBVSkinListe* liste, QObject* bande) : QObject(bande), Liste(liste) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::MouseButtonRelease) return false;
    auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() != Qt::LeftButton) return false;
    ProtegerGestionnaire([&] { Liste->ClicBandeTri(m->position().toPoint().x(), m->globalPosition().toPoint()); });
    return false;
  }

 private:
  TBVSkinListe* Liste;
};

}  // namespace

// The filter is a child of the strip and dies with it. Call this once per strip: each call adds a
// filter, and each filter would answer the same click.
void TBVSkinListe::RelayerClicBandeTri() { Bande->installEventFilter(new TFiltreBandeTri(this, Bande)); }

}  // namespace brevanor
