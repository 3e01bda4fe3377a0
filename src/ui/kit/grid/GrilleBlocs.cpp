/*
 * Turns the mouse events of a grid into the life of one block, driven by the number in Etat: 0
 * idle, 1 an accepted press, 2 a creation under way, 3 a block that follows the pointer, 4 its
 * validation. A press records its point and asks the descendant through Commencer; moves lead to
 * Creer, then to Etendre; the release calls Valider and ApresValidation. Arreter is the shared
 * clean-up of the hint timer, the hint window and the override cursor.
 */
#include "ui/kit/grid/GrilleBlocs.h"

#include <QGuiApplication>
#include <QPainter>
#include <cmath>

#include "ui/kit/Ressources.h"
#include "ui/kit/lists/Cellules.h"

namespace brevanor {

namespace {
constexpr int blocsCurseurInterdit = 15, blocsCurseurCreation = 26;
constexpr int blocsLargeurBulle = 250;
}  // namespace

// --- Block creation --------------------------------------------------------------------------

BV_DEFINIR_CLASSE(TCreationBlocManuelle, TObjetInterfacable, ICreationBlocManuelle)

TCreationBlocManuelle::TCreationBlocManuelle(TCustomGrille* grille)
    : TObjetInterfacable(nullptr, true), GrilleServie(grille), Minuterie(std::make_unique<TZoKTimer>()) {
  Minuterie->SetEnabled(false);
  Minuterie->SetInterval(300);
  Minuterie->OnTimer = [this] { AfficherBulle(); };
}

// The timer goes first, so that its handler cannot run on a half-destroyed object. Posing cursor 0
// takes back an override still in place, which would otherwise outlive the object for the whole
// application.
TCreationBlocManuelle::~TCreationBlocManuelle() {
  Minuterie.reset();
  delete FenetreBulle.data();
  PoserCurseurEcran(0);
}

// Qt stacks override cursors, so this keeps at most one of ours there: the first number pushes, a
// later one replaces it, and 0 pops it. CurseurPose must change nowhere else, or pushes and pops
// stop matching.
void TCreationBlocManuelle::PoserCurseurEcran(int numero) {
  if (numero == CurseurPose) return;
  if (numero == 0)
    QGuiApplication::restoreOverrideCursor();
  else if (CurseurPose == 0)
    QGuiApplication::setOverrideCursor(CurseurNomme(numero));
  else
    QGuiApplication::changeOverrideCursor(CurseurNomme(numero));
  CurseurPose = numero;
}

bool TCreationBlocManuelle::AutreBoutonEnfonce(TEtatSouris etat, Qt::MouseButton bouton) {
  const Qt::MouseButtons b = etat.Boutons;
  switch (bouton) {
    case Qt::LeftButton: return (b & (Qt::RightButton | Qt::MiddleButton)) != 0;
    case Qt::RightButton: return (b & (Qt::LeftButton | Qt::MiddleButton)) != 0;
    case Qt::MiddleButton: return (b & (Qt::RightButton | Qt::LeftButton)) != 0;
    default: return false;
  }
}

// For vertical blocks, a cell from 100 to 140 has its middle line at 120: a press at 110 with the
// pointer at 125 gives Cote 0, and with the pointer at 115 gives Cote 1. The fields before Cote
// are filled even when the answer is false.
bool TCreationBlocManuelle::CalculerPosition(TEtatSouris etat, int x, int y, int ligne, int colonne,
                                             TPositionBloc& position) const {
  position.X = x;
  position.Y = y;
  position.Ligne = ligne;
  position.Colonne = colonne;
  position.Touches = etat;
  const TRect r = GrilleServie->RectangleCase({colonne, ligne});
  const bool vertical = GrilleServie->DirectionBlocs() == ssVertical;
  if (vertical ? (colonne != AppuiColonne || y < AppuiY) : (ligne != AppuiLigne || x < AppuiX)) return false;
  // The middle line across the block direction, against the press point and the pointer.
  const int m = vertical ? r.Left + r.Largeur() / 2 : r.Top + r.Hauteur() / 2;
  const int appui = vertical ? AppuiX : AppuiY, pointeur = vertical ? x : y;
  if ((m > appui && m <= pointeur) || (m < appui && m >= pointeur))
    position.Cote = 0;
  else if (m > appui && m > pointeur)
    position.Cote = 1;
  else if (m < appui && m < pointeur)
    position.Cote = 2;
  else
    return false;
  const int milieu = vertical ? r.Top + r.Hauteur() / 2 : r.Left + r.Largeur() / 2;
  position.Moitie = (vertical ? y : x) >= milieu ? 1 : 0;
  return true;
}

// Counts the cells from premier to dernier, the last one only once the pointer is in its second
// half. From 3 to 5 that is 2 in the first half and 3 in the second; a block within one cell
// counts 1.
int TCreationBlocManuelle::Longueur(const TPositionBloc& position, int premier, int dernier) const {
  const int l = dernier - premier;
  return l + ((position.Moitie == 1 || l <= 0) ? 1 : 0);
}

void TCreationBlocManuelle::SourisEnfoncee(TEtatSouris etat, Qt::MouseButton bouton, int x, int y, int ligne,
                                           int colonne) {
  if (!EstActive() || Etat == 2) return;
  if (AutreBoutonEnfonce(etat, bouton)) {
    if (!EstOccupe()) return;
    if (EnCreation()) {
      Annuler();
    } else {
      Etat = 0;
      Arreter();
    }
    return;
  }
  Etat = 0;
  // The press point must be stored before CalculerPosition, which compares the pointer with it.
  AppuiX = x;
  AppuiY = y;
  AppuiLigne = ligne;
  AppuiColonne = colonne;
  TPositionBloc position;
  if (!CalculerPosition(etat, x, y, ligne, colonne, position)) return;
  QString message;
  switch (Commencer(position, message)) {
    case 1:
      PoserCurseurEcran(blocsCurseurInterdit);
      if (!message.isEmpty()) {
        BulleX = x + 16;
        BulleY = y + 16;
        TexteBulle = message;
        Minuterie->SetEnabled(true);
      }
      break;
    case 2:
      // Arreter puts this cursor number back when the press or the block ends.
      Sauve = GrilleServie->GrilleCursor();
      Etat = 1;
      PoserCurseurEcran(blocsCurseurCreation);
      break;
    default:
      break;
  }
}

void TCreationBlocManuelle::SourisDeplacee(TEtatSouris etat, int x, int y, int ligne, int colonne) {
  if (Etat == 2) return;
  TPositionBloc position;
  if (!CalculerPosition(etat, x, y, ligne, colonne, position)) return;
  if (Etat == 1) {
    const bool vertical = GrilleServie->DirectionBlocs() == ssVertical;
    const int parGroupe = vertical ? GrilleServie->CellulesParLigne() : GrilleServie->CellulesParColonne();
    const double facteur = parGroupe == 1 ? 0.6 : 0.8;
    const int indice = vertical ? ligne : colonne, indiceAppui = vertical ? AppuiLigne : AppuiColonne;
    const int avance = vertical ? y - AppuiY : x - AppuiX;
    const int taille = vertical ? GrilleServie->RowHeight() : GrilleServie->ColWidth();
    if (indice < indiceAppui) return;
    // Inside the pressed cell the drag must cover 0.6 or 0.8 of the cell: 12 or 16 pixels for a
    // cell of 20. Reaching a later cell is enough whatever the distance.
    if (indice == indiceAppui && avance < static_cast<int>(std::nearbyint(taille * facteur))) return;
    if (!PeutCreer(position)) return;
    // State 2 makes presses and moves that arrive while Creer runs return at once. A refusal goes
    // back to 1, so a later move can try again.
    Etat = 2;
    Etat = Creer(position) ? 3 : 1;
  } else if (Etat == 3) {
    (void)Etendre(position);  // a block that cannot follow the pointer stays as it is
  }
}

void TCreationBlocManuelle::SourisRelachee(TEtatSouris etat, Qt::MouseButton bouton, int, int, int, int) {
  if (AutreBoutonEnfonce(etat, bouton) && EnCreation()) {
    Annuler();
    return;
  }
  // Arreter turns state 1 into 0 but leaves 3 alone, so only a block that was really created
  // reaches Valider.
  Arreter();
  if (Etat == 3) {
    Etat = 4;
    Valider();
    ApresValidation();
  }
  Etat = 0;
}

void TCreationBlocManuelle::Annuler() {
  Etat = 0;
  Arreter();
}

void TCreationBlocManuelle::Arreter() {
  // An accepted press that has not become a block is over (an escape or a lost mouse stops it).
  if (Etat == 1) Etat = 0;
  Minuterie->SetEnabled(false);
  delete FenetreBulle.data();
  FenetreBulle = nullptr;
  PoserCurseurEcran(Sauve);
}

// Stops the timer first, so the hint is shown once for each press that armed it. The window
// belongs to the surface, which may delete it earlier; the QPointer is then null and the delete
// does nothing.
void TCreationBlocManuelle::AfficherBulle() {
  Minuterie->SetEnabled(false);
  delete FenetreBulle.data();
  QWidget* surface = GrilleServie->Surface();
  FenetreBulle = ClasseBulle ? ClasseBulle(surface) : new TFenetreBulle(surface);
  QPalette palette = FenetreBulle->palette();
  palette.setColor(QPalette::Window, VersQColor(clInfoBkHint));
  FenetreBulle->setPalette(palette);
  const QSize taille = FenetreBulle->CalculerTaille(TexteBulle, blocsLargeurBulle);
  const QPoint hg = surface->mapToGlobal(QPoint(BulleX, BulleY));
  FenetreBulle->Activer({hg.x(), hg.y(), hg.x() + taille.width(), hg.y() + taille.height()}, TexteBulle);
}

}  // namespace brevanor
