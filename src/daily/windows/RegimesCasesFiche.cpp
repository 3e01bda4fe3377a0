/*
 * Lets the user tick the boxes of a filter in a selection window that is kept from one call to the
 * next. Each call opens a temporary choice on the boxes, rebuilds the window's single column over
 * them, runs the window and closes the choice with its result. Drawing and clicks work directly on
 * the caller's list, so that list must last for the whole call.
 */
#include "daily/windows/RegimesCasesFiche.h"

#include <QPainter>

#include "kernel/Traduire.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/coursedialogs/models/ListeSelection.h"
#include "ui/coursedialogs/models/SessionSelection.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

// Constructor and destructor are defined here because the header only declares the types held by
// the unique_ptr members, and destroying them needs the full types.
TChoixCasesArticles::TChoixCasesArticles() = default;
TChoixCasesArticles::~TChoixCasesArticles() = default;

bool TChoixCasesArticles::Choisir(TNetBase* base, TListeCasesArticles& cases, const TRect& rectangle,
                                  const QString& titre, int largeur) {
  // The window is reused while the base stays the same. On a change the old window goes first,
  // because it was created on the session and source that are replaced next.
  if (!Fiche || Base != base) {
    Fiche.reset();
    Session = std::make_unique<TSessionSelection>();
    Source = std::make_unique<TSourceSelectionBase>(base);
    Fiche.reset(TFicheSelection::Creer(*Session, *Source));
    Base = base;
  }
  cases.OuvrirChoix();
  TFicheSelection& d = *Fiche;
  d.hide();
  d.Preparer(SelectionLibre, 0, false, false, false);
  d.SetCaption(titre);
  d.BoutonAnnuler->SetCaption(QString::fromStdString(TraduireOuCle("FicAffPermanenceEleveAnnuler")));
  TBVSkinListe& liste = *d.ListeSelection;
  liste.SupprimerColonnes();
  liste.SetFixedRows(0);
  liste.SetZoKOptions(TZoKOptions{});
  liste.ListeInterne()->SetOptions(goHorzLine);
  TBVSkinListe* l = &liste;
  const QImage coche = ImageParNom("CocheVerte");
  // The single column draws its whole cell: a square as wide as the row is high for the tick, then
  // the label.
  liste.AjouterColonne("1", largeur, {}, {},
                       [l, &cases, coche](TZoKCustomList*, int, int rangee, TListZoKDrawState, TRect& rect) {
                         QPainter* p = l->Canevas();
                         const int rang = rangee - l->FixedRows();
                         // Rows outside the list of boxes are left undrawn.
                         if (p == nullptr || rang < 0 || static_cast<std::size_t>(rang) >= cases.Cases.size()) return;
                         const TCaseArticle& c = cases.Cases[static_cast<std::size_t>(rang)];
                         p->fillRect(VersQRect(rect), Qt::white);
                         const int carre = rect.Hauteur();
                         if (c.CocheTemporaire)
                           p->drawImage(rect.Left + (carre - coche.width()) / 2,
                                        rect.Top + (rect.Hauteur() - coche.height()) / 2, coche);
                         TRect texte = rect;
                         texte.Left += carre;
                         p->save();
                         p->setPen(QColor(Qt::black));
                         DessinerTexteCelluleSansFond(*p, texte, 2, 0, QString::fromStdString(c.Libelle),
                                                      DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
                         p->restore();
                       });
  // A click toggles the row's tick; the window keeps no selection.
  d.NotificationSelection = [&d, &cases] {
    if (d.ListeSelection->NombreLignesSelectionnees() == 0) return;
    const std::uint32_t ligne = d.ListeSelection->LigneSelectionnee(1);
    // The row is read before the selection is emptied. Emptying it lets a second click on the same
    // row count as a new selection and untick it.
    d.ListeSelection->ViderSelection();
    // Selected rows count from 1, boxes from 0: row 3 toggles box 2.
    if (ligne >= 1) cases.BasculerChoix(ligne - 1);
    d.BoutonValider->setEnabled(true);
    d.ListeSelection->ListeInterne()->update();
  };
  d.Session->Etat.PlacerPresDuRectangle = true;
  const int resultat = d.Executer(rectangle, static_cast<std::uint32_t>(cases.Cases.size()), {}, {}, false, 0);
  // The handler refers to the caller's boxes, while the window outlives this call, so it is
  // removed before returning.
  d.NotificationSelection = nullptr;
  // Only result 1 counts as a validation; any other way out closes the choice as refused.
  return cases.FermerChoix(resultat == 1);
}

}  // namespace brevanor
