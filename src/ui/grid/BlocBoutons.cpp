/*
 * Draws the strip of numbered buttons on a card holding several courses and turns clicks on it
 * into course selections. The layout, scrolling and selected positions come from TEtatBoutons,
 * while this code supplies the orientation from the grid and the courses from the card. Dessiner
 * brings the button count and zone up to date before painting, and Clic relies on that layout to
 * find the button under the mouse. A click then passes from the button to a position, to the
 * card's course, and on to the council planning or the timetable grid.
 */
#include "ui/grid/BlocBoutons.h"

#include <QPainter>
#include <QPolygon>

#include "model/courses/Cours.h"
#include "netbase/NetBase.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleZoom.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

namespace {

// The low byte is red and the high byte blue, so 0x0000FF is red and 0x00FFFF yellow.
constexpr TColor NoirBouton = 0x000000;
constexpr TColor BlancBouton = 0xFFFFFF;
constexpr TColor JauneBouton = 0x00FFFF;
constexpr TColor RougeBouton = 0x0000FF;
constexpr TColor BleuBouton = 0xFF0000;


TNetBase* BaseBoutons() {
  TContexteGrilles* ctx = ContexteGrilles();
  return ctx != nullptr ? ctx->Base : nullptr;
}

// A black triangle inside the button shrunk by 2 pixels, towards the direction.
void DessinerFleche(QPainter& p, const TRect& bouton, bool enColonnes, bool versLeDebut) {
  // Right and bottom edges are exclusive, hence the - 1 on the points. In columns, a button of 0,
  // 0, 14, 14 shrinks to 2, 2, 12, 12 and its arrow towards the start has the points (7, 2), (2,
  // 11) and (11, 11).
  const TRect r{bouton.Left + 2, bouton.Top + 2, bouton.Right - 2, bouton.Bottom - 2};
  if (r.Vide()) return;
  const int mx = (r.Left + r.Right) / 2, my = (r.Top + r.Bottom) / 2;
  QPolygon t;
  if (enColonnes)
    t << (versLeDebut ? QPoint(mx, r.Top) : QPoint(mx, r.Bottom - 1))
      << (versLeDebut ? QPoint(r.Left, r.Bottom - 1) : QPoint(r.Left, r.Top))
      << (versLeDebut ? QPoint(r.Right - 1, r.Bottom - 1) : QPoint(r.Right - 1, r.Top));
  else
    t << (versLeDebut ? QPoint(r.Left, my) : QPoint(r.Right - 1, my))
      << (versLeDebut ? QPoint(r.Right - 1, r.Top) : QPoint(r.Left, r.Top))
      << (versLeDebut ? QPoint(r.Right - 1, r.Bottom - 1) : QPoint(r.Left, r.Bottom - 1));
  p.setPen(VersQColor(NoirBouton));
  p.setBrush(VersQColor(NoirBouton));
  p.drawPolygon(t);
}

}  // namespace

TBlocBoutons::TBlocBoutons(TBlocShape* forme) : Forme(forme) {}

TBlocBoutons::~TBlocBoutons() = default;

namespace {
bool OrientationBoutons(const TBlocShape* forme) {
  const TBloc* bloc = forme != nullptr ? forme->Bloc : nullptr;
  // Without a card or a grid the buttons are laid out as for columns.
  return bloc == nullptr || bloc->Grille == nullptr || bloc->Grille->CadrePrioritaire() == ssVertical;
}
}  // namespace

void TBlocBoutons::SetNombreCours(int nombre) {
  // Read again from the grid before the inherited method runs, so that it does not work with an
  // outdated orientation; SetZone does the same.
  EnColonnes = OrientationBoutons(Forme);
  TEtatBoutons::SetNombreCours(nombre);
}

void TBlocBoutons::SetZone(const cartes::TRectCarte& zone) {
  EnColonnes = OrientationBoutons(Forme);
  TEtatBoutons::SetZone(zone);
}

// The rectangle is both input and result: on return it has lost the side taken by the buttons,
// leaving the caller the rest of the card. In columns, 0, 0, 100, 40 with a zone whose right edge
// is 12 comes back as 11, 0, 100, 40.
void TBlocBoutons::Dessiner(QPainter& canvas, TRect& rectangle) {
  TBloc* bloc = Forme != nullptr ? Forme->Bloc : nullptr;
  rectangle = {rectangle.Left + 1, rectangle.Top + 1, rectangle.Right - 1, rectangle.Bottom - 1};
  cartes::TGeometrieCarte g;
  if (bloc != nullptr && bloc->Grille != nullptr)
    g = {bloc->Grille->CadrePrioritaire() == ssVertical, bloc->Grille->ColWidth(), bloc->Grille->RowHeight()};
  const int duree = bloc != nullptr ? static_cast<int>(bloc->Duree) : 1;
  const int b = cartes::TailleBouton(g, duree);
  EnColonnes = g.EnColonnes;
  // The card may have gained or lost courses since the last painting; the count is corrected
  // before the zone is set and the buttons are drawn.
  if (bloc != nullptr && bloc->NombreCours() != NombreCours) SetNombreCours(bloc->NombreCours());
  SetZone(g.EnColonnes ? cartes::TRectCarte{1, 1, b, rectangle.Bottom} : cartes::TRectCarte{1, 1, rectangle.Right, b});
  canvas.save();
  const TRect zone = Zone;
  if (Forme != nullptr && Forme->Famille == 0) {
    canvas.fillRect(VersQRect(zone), VersQColor(NoirBouton));
    canvas.fillRect(VersQRect(zone), QBrush(VersQColor(clBtnFace), Qt::BDiagPattern));
    TRect cadre = zone;
    DessinerCadre3D(canvas, cadre, clBtnHighlight, clBtnShadow, 1);
  }
  TNetBase* base = BaseBoutons();
  TContexteGrilles* ctx = ContexteGrilles();
  const std::uint8_t genre = Forme != nullptr ? Forme->Genre() : 0;
  QFont police = canvas.font();
  // Qt refuses a point size of 0 or less, hence the minimum of 1.
  police.setPointSize(std::max(1, TaillePolice));
  police.setBold(true);
  canvas.setFont(police);
  for (int i = 1; i <= NombreBoutons(); ++i) {
    TRect r = RectangleBouton(i);
    if (EstFlecheHaut(i) || EstFlecheBas(i)) {
      canvas.fillRect(VersQRect(r), VersQColor(clBtnFace));
      DessinerFleche(canvas, r, EnColonnes, EstFlecheHaut(i));
      TRect bord = r;
      DessinerCadre3D(canvas, bord, clBtnHighlight, clBtnShadow, 1);
      continue;
    }
    const int p = PositionDuBouton(i);
    // 0 stands for a position without a course: the button is still drawn with its number, but the
    // course's state is not looked up.
    const std::uint32_t cours = bloc != nullptr && p >= 1 && p <= bloc->NombreCours() ? bloc->CoursA(p) : 0;
    TColor fond = clBtnFace, texte = NoirBouton, clair = clBtnHighlight, sombre = clBtnShadow;
    // A mark takes precedence over a selection. Both swap the light and dark edges, which makes
    // the button look pressed.
    if (Marques.Contient(static_cast<std::uint32_t>(p))) {
      fond = JauneBouton;
      std::swap(clair, sombre);
    } else if (Selection.Contient(static_cast<std::uint32_t>(p))) {
      fond = BlancBouton;
      std::swap(clair, sombre);
    }
    // Replaces the background chosen above but not the swapped edges, so a marked or selected
    // button still looks pressed.
    if (genre == GenreBlocAbsences && base != nullptr && cours != 0 && TCours::GetStatut(base, cours) == 2) {
      fond = BlancBouton;
      texte = BleuBouton;
    }
    if (cours != 0 && base != nullptr) {
      if (genre == GenreBlocOccupationConseil && ctx != nullptr && ctx->GetConseils().CoursConcerneParConseilCourant(cours))
        texte = RougeBouton;
      else if (genre == GenreBlocCours && TCours::GetEtat(base, cours) == 1)
        texte = RougeBouton;
    }
    canvas.fillRect(VersQRect(r), VersQColor(fond));
    canvas.setPen(VersQColor(texte));
    canvas.setBrush(VersQColor(fond));
    DessinerTexteCelluleSansFond(canvas, r, 0, 0, QString::number(p), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    TRect bord = r;
    DessinerCadre3D(canvas, bord, clair, sombre, 1);
  }
  canvas.restore();
  // The inner edge of the zone becomes the new limit, then the 1 pixel margin removed at the start
  // is given back on the four sides.
  if (EnColonnes)
    rectangle.Left = std::max(rectangle.Left, Zone.Right);
  else
    rectangle.Top = std::max(rectangle.Top, Zone.Bottom);
  rectangle = {rectangle.Left - 1, rectangle.Top - 1, rectangle.Right + 1, rectangle.Bottom + 1};
}

void TBlocBoutons::Clic(TEtatSouris etat, int x, int y) {
  TContexteGrilles* ctx = ContexteGrilles();
  // Comes before the test of the mouse buttons, so a right click on the strip hides the weekly
  // course sheet too.
  if (ctx != nullptr) ctx->GetQuotidien().MasquerFicheCoursParSemaine();
  if (!(etat.Boutons & Qt::LeftButton) || (etat.Boutons & Qt::RightButton)) return;
  const int bouton = BoutonSousPoint(x, y);
  if (bouton == 0 || Forme == nullptr) return;
  if (EstFlecheHaut(bouton) || EstFlecheBas(bouton)) {
    // The control is repainted only when the scrolling reports a change.
    if (Defiler(bouton)) Forme->update();
    return;
  }
  TBloc* bloc = Forme->Bloc;
  const int p = PositionDuBouton(bouton);
  if (bloc == nullptr || p < 1 || p > bloc->NombreCours()) return;
  const std::uint32_t cours = bloc->CoursA(p);
  // An inactive course is handed to the control alone: the button selection and the grid's
  // selection are not changed from here.
  if (bloc->EstCoursInactif(cours)) {
    Forme->SelectionnerCoursBloc(cours);
    return;
  }
  const bool ctrl = (etat.Touches & Qt::ControlModifier) != 0;
  // The button selection is updated before the planning or the grid is told, so both branches
  // below start from the new one.
  CliquerPosition(p, ctrl);
  TCustomGrilleZoom* zoom = Forme->GrilleZoom();
  const bool planning = bloc->GenreGrille() == ContextePlanningConseils;
  // A council planning handles the selection itself, and the timetable steps further down are not
  // run for it.
  if (planning && ctx != nullptr) {
    ctx->GetConseils().SelectionnerCoursPlanning(bloc, cours, ctrl);
    Forme->update();
    return;
  }
  if (zoom == nullptr || zoom->FicheCours == nullptr) {
    Forme->update();
    return;
  }
  // The card and its control are used again after this call, so the grid must not free them while
  // selecting.
  zoom->SelectionnerCours(bloc, cours, etat);
  Forme->update();
  // Only a click without Ctrl or Alt activates the selection, and only when a floating card is on
  // show.
  if (!ctrl && !(etat.Touches & Qt::AltModifier) && zoom->BlocFlottant() != nullptr && zoom->BlocFlottant()->EstVisible())
    zoom->ActiverSelection(true);
  if (ctx == nullptr) return;
  switch (bloc->GenreGrille()) {
    case ContexteGrilleSemaine:
      ctx->GetQuotidien().AfficherFicheCoursParSemaine(zoom->FicheCours->Cours, zoom->SemainesAffichees());
      break;
    case ContextePlanningHebdomadaire:
      // The weeks are those of the card's own strip when it has one, whereas the week grid above
      // passes the weeks it shows as a whole.
      ctx->GetQuotidien().AfficherFicheCoursParSemaine(zoom->FicheCours->Cours, bloc->Domaine());
      break;
    case ContexteGrilleAbsences:
      break;
    default:
      ctx->GetFenetreFicheCours().Rafraichir();
  }
}

// Courses count as the same when they have the same father: selected courses with fathers 10 and
// 10 give true, 10 and 20 give false. With no card or at most one selected button the answer is
// true.
bool TBlocBoutons::MemeCoursSelectionne() const {
  TBloc* bloc = Forme != nullptr ? Forme->Bloc : nullptr;
  if (bloc == nullptr || NombreSelectionnes() <= 1) return true;
  TNetBase* base = BaseBoutons();
  std::uint32_t premier = 0;
  for (int i = 1; i <= NombreSelectionnes(); ++i) {
    const int p = PositionSelectionnee(i);
    // A selected position beyond the card's present courses is ignored, as CoursA would raise on
    // it.
    if (p < 1 || p > bloc->NombreCours()) continue;
    const std::uint32_t c = bloc->CoursA(p);
    // Without a base the fathers are unknown and each course is compared by its own number.
    const std::uint32_t pere = base != nullptr ? TCours::NumeroPere(base, c) : c;
    if (premier == 0)
      premier = pere;
    else if (pere != premier)
      return false;
  }
  return true;
}

}  // namespace brevanor
