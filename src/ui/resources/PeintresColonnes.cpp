/*
 * Draws list column cells on the list's own canvas: skin background, aligned text and publication
 * state. TCanevasPublicationListe adapts that canvas to the fill and image calls that
 * DessinerEtatPublication makes, and a list without a canvas draws nothing.
 */
#include "ui/resources/PeintresColonnes.h"

#include <QImage>
#include <QPainter>

#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/NetBase.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

// Only sets the brush, for painting that follows. A selected cell keeps the brush already on the
// canvas.
void FondSkinCellule(TZoKCustomList* liste, TListZoKDrawState etat) {
  if (liste == nullptr || liste->Canevas() == nullptr || (etat & gdSelected) != 0) return;
  liste->Canevas()->setBrush(VersQColor(TBVSkinListe::CouleurFondSkinListe(liste)));
}

void DessinerTexteColonne(TZoKCustomList* liste, TRect& rect, const std::string& texte, std::uint16_t alignement) {
  if (liste == nullptr || liste->Canevas() == nullptr) return;
  const int format = alignement == AlignementCentre ? DT_CENTER : alignement == AlignementDroite ? DT_RIGHT : 0;
  DessinerTexteCellule(*liste->Canevas(), rect, 3, 2, QString::fromStdString(texte), format);
}

void TCanevasPublicationListe::Remplir(std::int32_t gauche, std::int32_t haut, std::int32_t droite, std::int32_t bas,
                                       bool selectionne) {
  QPainter* p = Liste.Canevas();
  if (p == nullptr) return;
  // The right and bottom bounds are exclusive, while QRect built from two points includes both
  // corners, hence the -1: 10 to 30 fills columns 10 to 29, 20 pixels.
  const QRect r(QPoint(gauche, haut), QPoint(droite - 1, bas - 1));
  if (selectionne)
    p->fillRect(r, p->brush());
  else
    p->fillRect(r, VersQColor(TBVSkinListe::CouleurFondSkinListe(&Liste)));
}

void TCanevasPublicationListe::TailleImage(const std::string& nom, std::int32_t& largeur, std::int32_t& hauteur) {
  // Set before the test, so an absent image measures 0 by 0.
  largeur = hauteur = 0;
  if (!RessourcePresente(nom, TGenreRessource::Image)) return;
  const QImage image = ImageParNom(nom);
  largeur = image.width();
  hauteur = image.height();
}

void TCanevasPublicationListe::DessinerImage(const std::string& nom, std::int32_t x, std::int32_t y) {
  QPainter* p = Liste.Canevas();
  if (p != nullptr && RessourcePresente(nom, TGenreRessource::Image)) p->drawImage(x, y, ImageParNom(nom));
}

void DessinerEtatPublicationCellule(TZoKCustomList* liste, TNetBase* base, std::uint8_t genre,
                                    std::uint32_t ressource, TListZoKDrawState etat, const TRect& rect) {
  if (liste == nullptr || liste->Canevas() == nullptr || base == nullptr) return;
  // The weeks displayed for this base's number when it has a context, otherwise the entire year.
  const TypeDomaineHebdomadaire semaines = base->Contexte() != nullptr
                                               ? DomaineAffiche(*base->Contexte(), base->GetNumero()).Domaine
                                               : TypeDomaineHebdomadaire::AnneeEntiere();
  TCanevasPublicationListe canevas(*liste);
  DessinerEtatPublication(base, genre, ressource, PublicationImpression, semaines, 0, canevas, rect.Left, rect.Top,
                          rect.Right, rect.Bottom, (etat & gdSelected) != 0);
}

}  // namespace brevanor
