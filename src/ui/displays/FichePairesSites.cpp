/*
 * Shows the site pairs in a read-only list whose cells are painted on demand, so no cell text is
 * stored here. The constructor declares the columns and ties each one to the two paint methods;
 * Actualiser rebuilds the pairs in the shared state, then fits the row count to them and asks for
 * a repaint. Painting reads the same state through the reference Etat, so the state must outlive
 * the widget.
 */
#include "ui/displays/FichePairesSites.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <iterator>
#include <string>

#include "core/objects/Traduction.h"
#include "ui/kit/Kit.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

namespace {

constexpr int fpsHauteurRangee = 18, fpsMarge = 4;
constexpr int fpsFormat = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

// The columns: name, title key, share of the width in eighths.
struct TColonnePairesSites {
  // The key under which a column is added and by which resizeEvent finds it again to set its
  // width.
  const char* Nom;
  const char* Titre;
  int Huitiemes;
};
// The order matters: the paint methods tell the columns apart by their index here.
constexpr TColonnePairesSites fpsColonnes[] = {
    {"PremierSite", "FicPairesSitesPremierSite", 3},
    {"SecondSite", "FicPairesSitesSecondSite", 3},
    {"DureeTrajet", "FicPairesSitesDureeTrajet", 2},
};

QString fpsTexte(const std::string& t) { return QString::fromStdString(t); }

}  // namespace

TFichePairesSites::TFichePairesSites(TEtatPairesSites& etat, QWidget* parent) : QWidget(parent), Etat(etat) {
  setObjectName("FichePairesSites");
  ListePairesSites = new TBVSkinListe(this);
  ListePairesSites->setObjectName("ListePairesSites");
  TBVSkinListe* l = ListePairesSites;
  l->SetScrollBars(ssVertical);
  l->ListeInterne()->Editable = false;
  l->ListeInterne()->SetDefaultRowHeight(fpsHauteurRangee);
  l->SetFixedRows(1);
  l->SetFixedCols(0);
  l->SetZoKOptions(SansSelection);
  l->SupprimerColonnes();
  // Each callback captures c by value, since the loop variable is gone by the time a cell is
  // painted. The width of 100 only holds until resizeEvent shares out the real one.
  for (int c = 0; c < static_cast<int>(std::size(fpsColonnes)); ++c)
    l->AjouterColonne(
        fpsColonnes[c].Nom, 100, TexteTraduit(fpsColonnes[c].Titre), {},
        [this, c](TZoKCustomList* liste, int, int ligne, TListZoKDrawState, TRect& r) { PeindreCellule(liste, c, ligne, r); },
        {}, [this, c](TZoKCustomList* liste, int, int, TListZoKDrawState, TRect& r) { PeindreTitre(liste, c, r); });
  l->SetRowCount(1);
}

void TFichePairesSites::Actualiser(TNetBase* base) {
  ConstruirePairesSites(Etat, base);
  // One row more than the pairs, for the fixed title row: 6 pairs give 13 - 6 = 7 rows.
  ListePairesSites->SetRowCount(1 + static_cast<int>(NombrePairesSites(Etat)));
  ListePairesSites->Invalidate();
}

void TFichePairesSites::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  ListePairesSites->setGeometry(0, 0, width(), height());
  const int utile =
      width() - TBVSkinListe::LargeurAscenseurListe() - 2 * TBVSkinListe::EpaisseurBordureListe() - 4;
  int reste = utile;
  for (int c = 0; c < static_cast<int>(std::size(fpsColonnes)); ++c) {
    const bool derniere = c + 1 == static_cast<int>(std::size(fpsColonnes));
    // The last column takes what rounding leaves. With 403 usable pixels the first two get 403 * 3
    // / 8 = 151 each and the last gets 101, where its own share would give 100.
    const int largeur = derniere ? reste : utile * fpsColonnes[c].Huitiemes / 8;
    ListePairesSites->SetLargeurColonneNommee(fpsColonnes[c].Nom, std::max(largeur, 10));
    reste -= largeur;
  }
}

void TFichePairesSites::PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, TRect& rect) {
  QPainter* p = liste->Canevas();
  TypePaireSites paire;
  // A row that LirePaireSites refuses is left blank.
  if (p == nullptr || !LirePaireSites(Etat, static_cast<std::uint32_t>(ligne), paire)) return;
  const std::string texte = colonne == 0 ? PremierSitePaire(paire) : colonne == 1 ? SecondSitePaire(paire)
                                                                                  : TexteDureePaire(paire);
  p->setPen(VersQColor(clWindowText));
  DessinerTexteCelluleSansFond(*p, rect, fpsMarge, 0, fpsTexte(texte), fpsFormat | (colonne == 2 ? DT_CENTER : 0));
}

void TFichePairesSites::PeindreTitre(TZoKCustomList* liste, int colonne, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  QFont gras = p->font();
  gras.setBold(true);
  // The save and restore keep the bold font and the pen from spilling into cells painted later
  // with the same painter.
  p->save();
  p->setFont(gras);
  p->setPen(VersQColor(clWindowText));
  DessinerTexteCelluleSansFond(*p, rect, fpsMarge, 0, fpsTexte(TexteTraduit(fpsColonnes[colonne].Titre)),
                               fpsFormat | DT_CENTER);
  p->restore();
}

}  // namespace brevanor
