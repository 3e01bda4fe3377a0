/*
 * Gathers the state of a list drag, from the list itself and from the running grid context, and
 * lets CouleursFantome turn it into the ghost's two colours. Without a grid context the
 * zoomed-grid and read-only fields keep their defaults.
 */
#include "ui/grid/FantomeListes.h"

#include <QCursor>

#include "netbase/NetBaseZoK.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/kit/lists/ListeChaines.h"

namespace brevanor {

namespace {

bool SurGrilleZoom(TContexteGrilles& ctx, QPoint ecran) {
  IAffichagesGrilles& affichages = ctx.GetAffichages();
  if (!affichages.GrilleZoomOuverte()) return false;
  const int n = affichages.NiveauZoomGrilleZoom();
  // Panels are numbered from 2: a zoom level of 3 tests panels 2, 3 and 4, a level of 0 tests
  // none.
  for (int panneau = 2; panneau <= n + 1; ++panneau)
    if (affichages.PointSurPanneauGrilleZoom(panneau, ecran.x(), ecran.y())) return true;
  return false;
}

}  // namespace

TCouleursFantome CouleursFantomeListeAuPoint(const TZoKCustomList& liste, QPoint ecran) {
  TEtatFantomeListe etat;
  etat.GlisserDeplacer = liste.Activite() == TActiviteListe::GlisserDeplacer;
  etat.PointeurDansListe = liste.rect().contains(liste.mapFromGlobal(ecran));
  etat.CouleurSelection = liste.CouleurSelection();
  if (TContexteGrilles* ctx = ContexteGrilles()) {
    // A pointer still inside the list is not counted as over a zoomed grid, even when one lies
    // beneath it.
    etat.SurGrilleZoom = etat.GlisserDeplacer && !etat.PointeurDansListe && SurGrilleZoom(*ctx, ecran);
    if (const auto* zok = dynamic_cast<const TNetBaseZoK*>(ctx->Base)) etat.BaseLectureSeule = zok->EstEnLectureSeule();
  }
  return CouleursFantome(etat);
}

void CouleursFantomeListe(QWidget* liste, TColor& fond, TColor& texte) {
  const auto* l = dynamic_cast<const TZoKCustomList*>(liste);
  if (l == nullptr) return;
  const TCouleursFantome c = CouleursFantomeListeAuPoint(*l, QCursor::pos());
  fond = c.Fond;
  texte = c.Texte;
}

void InstallerCouleursFantomeListe(TZoKCustomList& liste) { liste.SurAccederCouleursFantome = &CouleursFantomeListe; }

void LibererCurseur() {
  if (TContexteGrilles* ctx = ContexteGrilles()) ctx->CurseurLibere = true;
}

}  // namespace brevanor
