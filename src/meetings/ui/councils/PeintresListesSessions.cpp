// The painting of the session lists over their column tables.
#include "meetings/ui/councils/PeintresListesSessions.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>

#include "kernel/Traduire.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

namespace {
constexpr int plsMarge = 3, plsDecalage = 2;

// Null as soon as the list, its inner list or the canvas is missing; the painting functions then
// draw nothing.
QPainter* plsCanevas(TBVSkinListe* liste) {
  return liste != nullptr && liste->ListeInterne() != nullptr ? liste->ListeInterne()->Canevas() : nullptr;
}

// The text in bold (and in that colour when given), then the painter as it was.
void plsGras(QPainter& p, const TRect& rect, const QString& texte, const QColor* couleur, int taille = 0) {
  const QFont avant = p.font();
  const QPen crayon = p.pen();
  QFont f = avant;
  f.setBold(true);
  // A size of 0 keeps the size of the font already set on the painter.
  if (taille > 0) f.setPointSize(taille);
  p.setFont(f);
  if (couleur != nullptr) p.setPen(*couleur);
  DessinerTexteCellule(p, rect, plsMarge, plsDecalage, texte, DT_CENTER);
  p.setPen(crayon);
  p.setFont(avant);
}
}  // namespace

// Returns a pointer into the caller's table, valid as long as that table, or null when no column
// has the name. Names are compared by content, and the first match wins.
const TColonneListeConseils* ColonneNommee(const TColonneListeConseils* colonnes, int n, std::string_view nom) {
  for (int i = 0; i < n; ++i)
    if (nom == colonnes[i].Nom) return &colonnes[i];
  return nullptr;
}

void PeindreTitreListeSessions(TBVSkinListe* liste, const TColonneListeConseils* colonnes, int n, int colonne,
                               int ligne, TRect& rect) {
  QPainter* p = plsCanevas(liste);
  // Row 0 holds the titles; other rows are left to the other painters.
  if (ligne != 0 || p == nullptr) return;
  // The column number counts from 0 here and from 1 in the list, so column 0 asks for name 1.
  // Looking the column up by its displayed name, not by its index in the table, ties the title to
  // the column shown there.
  const TColonneListeConseils* c = ColonneNommee(colonnes, n, liste->GetNomColonneAffichee(colonne + 1));
  // An unknown column or an empty title key leaves the cell without a title.
  if (c == nullptr || *c->CleTitre == 0) return;
  plsGras(*p, rect, QString::fromStdString(TraduireOuCle(c->CleTitre)), nullptr);
}

void PeindreTexteListeSessions(TBVSkinListe* liste, const TColonneListeConseils& colonne, const std::string& texte,
                               TRect& rect) {
  if (QPainter* p = plsCanevas(liste))
    DessinerTexteCellule(*p, rect, colonne.Marge, plsDecalage, QString::fromStdString(texte),
                         colonne.ADroite ? static_cast<int>(DT_RIGHT) : 0);
}

void PeindreCreationListeSessions(TBVSkinListe* liste, const char* cle, TRect& rect, int taillePolice) {
  QPainter* p = plsCanevas(liste);
  if (p == nullptr) return;
  const QColor bleu(0, 0, 128);
  plsGras(*p, rect, QString::fromStdString(TraduireOuCle(cle)), &bleu, taillePolice);
}

}  // namespace brevanor
