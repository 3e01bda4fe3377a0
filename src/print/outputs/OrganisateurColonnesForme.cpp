/*
 * Shows and edits the layout of the printed columns, with every visible figure taken from the
 * model Organisateur. Moves, widths and sort choices made in the list go into the model, and
 * Synchroniser rebuilds the list from it before Disposer places the ruler, the list and the
 * marker. EnSynchronisation is raised during a rebuild, so that the list's own move and width
 * events are not taken for the user's. The list counts its columns from 0 and the model its
 * positions from 1, hence the shifts by one between them.
 */
#include "print/outputs/OrganisateurColonnesForme.h"

#include <QEvent>
#include <QPainter>
#include <QResizeEvent>

#include "kernel/Traduire.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {
// A two-pixel line ending in an arrow head at (x1, y).
void FlecheOrganisateur(QPainter& p, int x0, int x1, int y) {
  p.drawLine(x0, y, x1, y);
  p.drawLine(x0, y + 1, x1, y + 1);
  // The head grows from the tip back along the shaft, so the step is +1 for an arrow pointing left
  // and -1 otherwise. Its strokes run from y - 1 to y + 2 at k = 1 and from y - 4 to y + 5 at k =
  // 4, symmetrical about the shaft's rows y and y + 1.
  const int sens = x1 < x0 ? 1 : -1;
  for (int k = 1; k <= 4; ++k) {
    p.drawLine(x1 + sens * k, y - k, x1 + sens * k, y + 1 + k);
  }
}
}  // namespace

// The child controls are created before the model's callbacks are set, because those callbacks
// reach the list, the ruler band and the marker. The skin comes last, as it recolours the marker.
TBVSkinListeParametrable::TBVSkinListeParametrable(QWidget* parent)
    : TAvecLienSkin<QWidget>(parent), Jeu(JeuCouleursPredefini(3)) {
  Lien.SurChangementSkin = [this](TBVbsSkinData* d) { AppliquerSkin(d); };
  Groupe = new TBVSkinGroupBox(this);
  Groupe->setFont(PoliceKit("Arial", 8));
  Groupe->SetBorderWidth(BordGroupe);
  Groupe->SetCaption(" Organisation des colonnes ");
  BandeReglette = new QWidget(Groupe);
  ZoneReglette = new QWidget(BandeReglette);
  ZoneReglette->installEventFilter(this);
  LibelleHorsZone = new QWidget(BandeReglette);
  LibelleHorsZone->installEventFilter(this);
  ListeColonnes = new TBVSkinListe(Groupe);
  ListeColonnes->SetFixedCols(0);
  ListeColonnes->SetFixedRows(Organisateur.NombreLignesTitre);
  // One row follows the title rows: its index equals NombreLignesTitre and it holds the widths.
  ListeColonnes->SetRowCount(Organisateur.NombreLignesTitre + 1);
  ListeColonnes->SetScrollBars(ssHorizontal);
  ListeColonnes->SetBorderStyle(bsNone);
  ListeColonnes->SetNombreTris(Organisateur.NombreTris);
  ListeColonnes->SetZoKOptions(AvecModification | SansSelection);
  TZoKStringList* interne = ListeColonnes->ListeInterne();
  interne->SetOptions(interne->Options() | goColSizing | goColMoving);
  ListeColonnes->LibelleExtraction.SetVisible(false);
  ListeColonnes->LibelleSelection.SetVisible(false);
  // A move of list column 0 to place 2 becomes DeplacerColonne(1, 3). The list is then rebuilt, so
  // the order shown is the model's and not the one left by the drag.
  ListeColonnes->OnColumnMoved = [this](QWidget*, int de, int vers) {
    if (EnSynchronisation) return;
    Organisateur.DeplacerColonne(de + 1, vers + 1);
    Synchroniser();
  };
  ListeColonnes->OnColWidthsChanged = [this](QWidget*) { LargeursChangees(); };
  // Scrolling changes where the printed zone ends on screen: the model learns the first visible
  // column, then the ruler and marker are placed again.
  ListeColonnes->OnTopLeftChanged = [this](QWidget*) {
    Organisateur.DefilerVers(ListeColonnes->GetColonneGauche() + 1);
    Disposer();
  };
  // Only the levels whose column differs are stored and sorted again. Tri is indexed from 1, one
  // entry per sort level.
  ListeColonnes->SurTrierColonnes = [this](QWidget*, TypeTrisChanges) {
    for (int niveau = 1; niveau <= std::min(2, Organisateur.NombreTris); ++niveau) {
      const std::string c = ListeColonnes->GetColonneTri(niveau);
      if (c != Organisateur.Tri[niveau]) {
        Organisateur.Tri[niveau] = c;
        Organisateur.TrierColonnes(niveau);
      }
    }
  };
  // The public handler is looked up at each call, so the host may set it after construction;
  // without one the drag text is empty.
  ListeColonnes->SurAccederInfoFantome = [this](QWidget* s, int c, int r) {
    return SurAccederInfoFantome ? SurAccederInfoFantome(s, c, r) : QString();
  };
  interne->installEventFilter(this);
  LigneMarqueur = new QWidget(Groupe);
  LigneMarqueur->setAutoFillBackground(true);
  AideHaut = new QLabel(Groupe);
  AideBas = new QLabel(Groupe);
  for (QLabel* l : {AideHaut, AideBas}) l->setFont(PoliceKit("Arial", 8));
  AideHaut->setText(QString::fromStdString("- Modifiez l ordre des colonnes en les déplaçant à la souris."));
  AideBas->setText(QString::fromStdString(
      "- Modifiez la largeur des colonnes à la souris ou en saisissant une nouvelle valeur en mm."));
  Organisateur.SurColonnesChangees = [this] { Synchroniser(); };
  Organisateur.SurMasquage = [this](bool masquee) { ListeColonnes->setVisible(!masquee); };
  AppliquerSkin(nullptr);
}

// The model is a member and is destroyed after this body. Its callbacks capture this control, so
// they are cut first and cannot reach it while it is being taken down.
TBVSkinListeParametrable::~TBVSkinListeParametrable() {
  Organisateur.SurColonnesChangees = nullptr;
  Organisateur.SurMasquage = nullptr;
}

// The captions are translated before the host defines its columns. The ruler is repainted at the
// end because its text comes from the model's legend.
void TBVSkinListeParametrable::Charger() {
  Organisateur.TraduireLegendes();
  Groupe->SetCaption(QString::fromStdString(Organisateur.TitreGroupe));
  AideHaut->setText(QString::fromStdString(Organisateur.AideHaut));
  AideBas->setText(QString::fromStdString(Organisateur.AideBas));
  if (Organisateur.SurDefinirColonne) Organisateur.SurDefinirColonne();
  ZoneReglette->update();
}

void TBVSkinListeParametrable::AppliquerSkin(TBVbsSkinData* donnees) {
  // A null skin keeps the colours in use and only applies them again, which the constructor and
  // the first resize rely on.
  if (donnees != nullptr) Jeu = donnees->SkinJeuxCouleurs();
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, VersQColor(Jeu.Foncee));
  pal.setColor(QPalette::Window, VersQColor(Jeu.Light));
  setPalette(pal);
  QPalette marque = LigneMarqueur->palette();
  marque.setColor(QPalette::Window, VersQColor(Redimensionne ? Jeu.Sombre : Jeu.Foncee));
  LigneMarqueur->setPalette(marque);
  update();
}

void TBVSkinListeParametrable::SetNombreTris(int n) {
  // Two levels are the most the sort loops handle, so 5 becomes 2 and -1 becomes 0.
  Organisateur.NombreTris = std::clamp(n, 0, 2);
  ListeColonnes->SetNombreTris(Organisateur.NombreTris);
  Synchroniser();
}

void TBVSkinListeParametrable::SetNombreLignesTitre(int n) {
  Organisateur.NombreLignesTitre = std::max(0, n);
  Synchroniser();
}

void TBVSkinListeParametrable::SetHauteurLigneListe(int h) {
  Organisateur.HauteurLigneListe = std::max(1, h);
  Synchroniser();
}

int TBVSkinListeParametrable::XMarqueurListe() const { return Organisateur.XMarqueur(); }

void TBVSkinListeParametrable::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Groupe->setGeometry(rect());
  // The flag is set before the skin is applied again, since AppliquerSkin picks the marker's
  // colour by it; later resizes skip this step.
  if (!Redimensionne) {
    Redimensionne = true;
    AppliquerSkin(nullptr);
  }
  Disposer();
}

void TBVSkinListeParametrable::Disposer() {
  const QRect c = Groupe->contentsRect();
  Organisateur.Disposer(Groupe->width());
  const int gauche = c.left();
  BandeReglette->setGeometry(gauche, c.top(), c.width(), HauteurBandeReglette);
  const int debut = Organisateur.DecalageReglette();
  ZoneReglette->setGeometry(debut, 0, Organisateur.LargeurReglette(), HauteurReglette);
  // The label of the zone not printed runs from the marker to the right edge and shrinks to
  // nothing when the marker lies beyond it.
  LibelleHorsZone->setGeometry(Organisateur.XMarqueur(), 0, std::max(0, c.width() - Organisateur.XMarqueur()),
                               HauteurReglette);
  const int hautListe = c.top() + HauteurBandeReglette;
  const int hauteurListe = std::max(0, c.height() - HauteurBandeReglette - HauteurBandeAide);
  ListeColonnes->setGeometry(gauche, hautListe, c.width(), hauteurListe);
  LigneMarqueur->setGeometry(gauche + Organisateur.XMarqueur() - 1, hautListe, 2, std::max(0, hauteurListe - 3));
  // The marker and the list share the same parent and overlap, so the marker is raised to stay
  // visible.
  LigneMarqueur->raise();
  AideHaut->setGeometry(gauche, hautListe + hauteurListe, c.width(), HauteurBandeAide / 2);
  AideBas->setGeometry(gauche, hautListe + hauteurListe + HauteurBandeAide / 2, c.width(), HauteurBandeAide / 2);
  // The cells' white and hatched parts depend on the marker, so a new layout needs a repaint even
  // when the list keeps its size.
  ListeColonnes->update();
}

// Removes all the list's columns and adds them again from the model. The test at the top stops a
// rebuild started by an event of the rebuild itself.
void TBVSkinListeParametrable::Synchroniser() {
  if (EnSynchronisation) return;
  EnSynchronisation = true;
  ListeColonnes->SupprimerColonnes();
  const int n = Organisateur.NombreColonnesAffichees();
  auto peintre = [this](TZoKCustomList*, int c, int r, TListZoKDrawState, TRect& rect) { PeindreCellule(c, r, rect); };
  // Opens the text editor on a width cell with the model's current text. The entry goes to
  // SaisirLargeur only when the editor reports success, with list column c as position c + 1.
  auto rappel = [this](TZoKCustomList* liste, int c, int r, bool& continuer, TypeToucheDeValidation& touche) {
    continuer = false;
    QString texte = QString::fromStdString(Organisateur.TexteLargeurColonne(c + 1));
    if (EditerCelluleTexte(liste, 0, c, r, 6, true, false, ToucheRetour, touche, texte))
      SaisirLargeur(c + 1, texte.toStdString());
  };
  for (int p = 1; p <= n; ++p) {
    const std::string nom = Organisateur.NomColonneAffichee(p);
    ListeColonnes->AjouterColonne(nom, Organisateur.LargeurColonneAffichee(p), TitreColonne ? TitreColonne(nom) : nom,
                                  rappel, peintre, {}, peintre);
  }
  ListeColonnes->SetColCount(std::max(1, n));
  ListeColonnes->SetFixedCols(0);
  ListeColonnes->SetRowCount(Organisateur.NombreLignesTitre + 1);
  ListeColonnes->SetFixedRows(Organisateur.NombreLignesTitre);
  // The bound is inclusive so that the width row gets its height too: with two title rows, rows 0,
  // 1 and 2 are set.
  for (int r = 0; r <= Organisateur.NombreLignesTitre; ++r) ListeColonnes->SetHauteurLigne(r, Organisateur.HauteurLigneListe);
  for (int niveau = 1; niveau <= std::min(2, Organisateur.NombreTris); ++niveau)
    if (!Organisateur.Tri[niveau].empty()) ListeColonnes->SetColonneTri(niveau, Organisateur.Tri[niveau]);
  EnSynchronisation = false;
  Disposer();
}

void TBVSkinListeParametrable::LargeursChangees() {
  if (EnSynchronisation) return;
  const int n = Organisateur.NombreColonnesAffichees();
  // Only the widths that differ reach the model. If list column 0 is now 80 wide and the model
  // still has 60 at position 1, RetaillerColonne(1, 80) is called.
  for (int p = 1; p <= n; ++p) {
    const int l = ListeColonnes->LargeurColonneGrille(p - 1);
    if (l != Organisateur.LargeurColonneAffichee(p)) Organisateur.RetaillerColonne(p, l);
  }
  Disposer();
  ZoneReglette->update();
}

bool TBVSkinListeParametrable::SaisirLargeur(int position, const std::string& saisie) {
  const TSaisieLargeurColonne r = Organisateur.SaisirLargeurColonne(position, saisie);
  // A refusal shows a message only when the model names one; otherwise the caller learns of it
  // just from the false result.
  if (!r.Acceptee && !r.CleRefus.empty()) {
    (void)AfficherMessage(true, TraduireOuCle(r.CleRefus), "", 2, 8, this);
  }
  return r.Acceptee;
}

void TBVSkinListeParametrable::PeindreCellule(int colonne, int ligne, const TRect& r) {
  // Without a canvas there is nothing to draw on, so the call ends here.
  QPainter* p = ListeColonnes->Canevas();
  if (p == nullptr) return;
  const int marqueur = Organisateur.XMarqueur();
  const int position = colonne + 1;
  if (ligne < Organisateur.NombreLignesTitre) {
    p->fillRect(VersQRect(r), VersQColor(Jeu.Light));
    p->setPen(VersQColor(clBlack));
    QFont f = PoliceKit("Arial", 8, true);
    p->setFont(f);
    const std::string nom = Organisateur.NomColonneAffichee(position);
    DessinerTexteCelluleSansFond(*p, r, 2, 4, QString::fromStdString(TitreColonne ? TitreColonne(nom) : nom),
                                 DT_CENTER | DT_SINGLELINE);
  } else {
    // The cell is split at the marker, with both edges clamped to the cell. For a cell from 100 to
    // 180 and a marker at 150, white covers 100 to 150 and the tint 150 to 180. With the marker at
    // 90 the white part is empty, and at 200 the tinted one is.
    TRect blanc = r, apres = r;
    blanc.Right = std::min(r.Right, std::max(r.Left, marqueur));
    apres.Left = std::max(r.Left, std::min(r.Right, marqueur));
    p->fillRect(VersQRect(blanc), VersQColor(clWhite));
    p->fillRect(VersQRect(apres), VersQColor(Jeu.Legere));
    p->setPen(VersQColor(clBlack));
    p->setFont(PoliceKit("Arial", 8));
    // The measure handed to the model must match the drawn text, so the font is set on the painter
    // before its metrics are taken.
    const QFontMetrics m(p->font());
    const TEnTeteOrganisateur e = Organisateur.EnTeteColonne(
        position, r.Largeur(), [&](std::string_view t) { return m.horizontalAdvance(QString::fromUtf8(t.data(), static_cast<int>(t.size()))); });
    DessinerTexte(*p, r, QString::fromStdString(e.Texte), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  // Title and width cells alike are hatched beyond the marker, over their text. The clip keeps the
  // strokes inside that part, and save and restore stop it from affecting the cells painted next.
  if (r.Right > marqueur) {
    TRect h = r;
    h.Left = std::max(r.Left, marqueur);
    p->save();
    p->setClipRect(VersQRect(h));
    HachurerRectangle(*p, h, TOrganisateurColonnes::PasHachures, clBlack, clBlack);
    p->restore();
  }
}

void TBVSkinListeParametrable::PeindreReglette() {
  QPainter p(ZoneReglette);
  const QRect r = ZoneReglette->rect();
  p.fillRect(r, VersQColor(Jeu.Light));
  QFont f = PoliceKit("Arial", 10, true);
  p.setFont(f);
  p.setPen(VersQColor(Jeu.Foncee));
  const QString texte = QString::fromStdString(Organisateur.Legende());
  const QFontMetrics m(f);
  const int largeurTexte = m.horizontalAdvance(texte);
  const int x0 = (r.width() - largeurTexte) / 2;
  p.drawText(r, Qt::AlignCenter, texte);
  const int y = r.height() / 2 - 1;
  // The arrows run from the text to both ends: on a ruler 300 wide with a text of 100, from 96 to
  // 0 and from 204 to 299. With 8 pixels or less beside the text they are left out.
  if (x0 > 8) {
    FlecheOrganisateur(p, x0 - 4, 0, y);
    FlecheOrganisateur(p, x0 + largeurTexte + 4, r.width() - 1, y);
  }
}

// Paints the ruler and the outer label here, so neither needs a class of its own; returning true
// keeps their default painting from running afterwards.
bool TBVSkinListeParametrable::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::Paint && o == ZoneReglette) {
    PeindreReglette();
    return true;
  }
  if (e->type() == QEvent::Paint && o == LibelleHorsZone) {
    QPainter p(LibelleHorsZone);
    p.fillRect(LibelleHorsZone->rect(), VersQColor(Jeu.Legere));
    return true;
  }
  if (e->type() == QEvent::MouseMove && o == ListeColonnes->ListeInterne()) {
    TZoKStringList* l = ListeColonnes->ListeInterne();
    const QPoint pt = static_cast<QMouseEvent*>(e)->position().toPoint();
    const TListCoord c = l->PositionCellule(pt.x(), pt.y());
    // The width row shows the text cursor because its cells can be typed in. The event is not
    // consumed, so the list still receives the move for its own dragging and resizing.
    if (c.Y == Organisateur.NombreLignesTitre) l->setCursor(Qt::IBeamCursor);
    else l->unsetCursor();
  }
  return QWidget::eventFilter(o, e);
}

}  // namespace brevanor
