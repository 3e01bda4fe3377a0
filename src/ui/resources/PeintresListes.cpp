/*
 * Turns a grid column of a resource list into a heading, and a row number into a civility or a
 * duration, then writes the text in the cell. The painters for groups, classes and rooms differ
 * only by the list number they pass to the shared heading painter. That painter finds the column's
 * name through the list, looks it up in the context's catalogue for the current display mode, and
 * picks the title by measured width. Nothing is kept between calls, apart from the painter's font,
 * which is put back.
 */
#include "ui/resources/PeintresListes.h"

#include <QFontMetrics>
#include <QPainter>

#include "kernel/Traduire.h"
#include "ui/kit/displays/FichesListes.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/models/ColonnesListes.h"

namespace brevanor {

ICatalogueColonnes& TContextePeintresCatalogue::Catalogue() {
  ICatalogueColonnes* c = CatalogueColonnesListes();
  // The pointer is asked for at each call, so a catalogue given later is picked up. Until then the
  // member `Vide` gives callers a valid reference.
  return c != nullptr ? *c : Vide;
}

bool TrouverTitreColonneListe(IContextePeintresListes& contexte, TZoKCustomList* liste, std::uint8_t numeroListe,
                              int colonne, TLigneCatalogueColonne& ligne) {
  std::string nom;
  // Grid column c shows the column at display position c + 1.
  if (auto* chaines = dynamic_cast<TZoKStringList*>(liste))
    nom = chaines->GetNomColonne(chaines->NumeroColonneAffichee(colonne + 1));
  // A null list, or one that is not a TZoKStringList, leaves the name empty and the search still
  // runs with it.
  return TrouverColonne(contexte.Catalogue(), contexte.ModeAffichageCourant(), numeroListe, nom, ligne);
}

void DessinerTitreColonneListe(IContextePeintresListes& contexte, TZoKCustomList* liste, std::uint8_t numeroListe,
                               int colonne, int ligne, const TRect& rect) {
  if (ligne != 0 || liste == nullptr || liste->Canevas() == nullptr) return;
  QPainter& p = *liste->Canevas();
  const QFont avant = p.font();
  QFont gras = avant;
  gras.setBold(true);
  p.setFont(gras);
  TLigneCatalogueColonne ligneCatalogue;
  if (TrouverTitreColonneListe(contexte, liste, numeroListe, colonne, ligneCatalogue)) {
    // Measured with the bold font that draws the title; the normal font could give a smaller width
    // and let a title through that does not fit.
    const int largeurLong = QFontMetrics(gras).horizontalAdvance(QString::fromStdString(ligneCatalogue.TitreLong));
    const std::string& titre =
        TitreSelonLargeur(ligneCatalogue.TitreCourt, ligneCatalogue.TitreLong, largeurLong, rect.Largeur());
    DessinerTexteCellule(p, rect, 3, 2, QString::fromStdString(titre), DT_CENTER);
  }
  // Outside the test above, so the font also comes back when the catalogue has no row; the list's
  // next cells use the same painter.
  p.setFont(avant);
}

const std::string& TitreSelonLargeur(const std::string& titreCourt, const std::string& titreLong, int largeurTitreLong,
                                     int largeurCellule) {
  // In a cell of 100 pixels a long title of 90 is kept and one of 91 gives way to the short one.
  // The result refers to one of the arguments, so both strings must outlive its use.
  return largeurTitreLong > largeurCellule - 10 ? titreCourt : titreLong;
}

void DessinerTitreColonneSalles(IContextePeintresListes& contexte, TZoKCustomList* liste, int colonne, int ligne,
                                const TRect& rect) {
  DessinerTitreColonneListe(contexte, liste, 14, colonne, ligne, rect);
}

void DessinerTitreColonneGroupes(IContextePeintresListes& contexte, TZoKCustomList* liste, int colonne, int ligne,
                                 const TRect& rect) {
  DessinerTitreColonneListe(contexte, liste, ListeGroupes, colonne, ligne, rect);
}

void DessinerTitreColonneClasses(IContextePeintresListes& contexte, TZoKCustomList* liste, int colonne, int ligne,
                                 const TRect& rect) {
  DessinerTitreColonneListe(contexte, liste, ListeClasses, colonne, ligne, rect);
}

void DessinerCiviliteOuRien(IContextePeintresListes& contexte, TZoKCustomList* liste, int ligne, const TRect& rect) {
  if (liste == nullptr || liste->Canevas() == nullptr) return;
  std::string texte;
  // Row 1 reads position 2, so position 1 is never asked for here. A negative row leaves the text
  // empty.
  if (ligne == 0)
    TraduireCle("FicRessoRien", texte);
  else if (ligne > 0 && contexte.GestionCivilite())
    texte = contexte.LibelleCivilite(ligne + 1);
  DessinerTexteCellule(*liste->Canevas(), rect, 3, 2, QString::fromStdString(texte), 0);
}

void DessinerDureeDemiHeures(IContextePeintresListes& contexte, TZoKCustomList* liste, int ligne, const TRect& rect) {
  if (liste == nullptr || liste->Canevas() == nullptr) return;
  // Row 3 gives 90 minutes, row 0 gives 0.
  DessinerTexteCellule(*liste->Canevas(), rect, 0, 2, QString::fromStdString(contexte.FormaterMinutes(ligne * 30)),
                       DT_CENTER);
}

}  // namespace brevanor
