/*
 * Draws the blocks of the meeting grids with the painter it is given and keeps nothing between
 * calls. A meeting block is read from the base at each painting, then built up in layers:
 * background, information lines, corner triangle, lock and frames, so a later layer covers an
 * earlier one. The moving block and the proposal read no meeting and need only a rectangle and the
 * edge width, which BordBlocRencontre derives from the cell size.
 */
#include "meetings/ui/meetings/PeintureBlocRencontre.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <array>
#include <optional>

#include "meetings/ui/meetings/models/GrilleRencontreModele.h"
#include "meetings/ui/meetings/models/PlacementGrilleRencontre.h"
#include "model/meetings/Rencontres.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/models/FormatsTexte.h"

namespace brevanor {

namespace {

// Without a kit context the normal colours apply.
bool pbrDaltonien() {
  const TContexteKit* k = ContexteKit();
  return k != nullptr && k->ModeDaltonien;
}

// Right and Bottom are exclusive here, unlike QRect::right(): x 10 with width 20 gives 30, where
// Qt would answer 29. This is why the drawing below uses Right - 1 for the last pixel.
TRect pbrRect(const QRect& r) { return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()}; }

}  // namespace

// Cells of 100 by 25 give 25 / 7 = 3; 100 by 60 gives 8, brought down to 4; a 5-pixel row gives 0,
// raised to 2.
std::int32_t BordBlocRencontre(std::int32_t largeurColonne, std::int32_t hauteurLigne) {
  return std::clamp(std::min(largeurColonne, hauteurLigne) / 7, 2, 4);
}

TColor VertBlocDeplacementRencontre() { return pbrDaltonien() ? 0x00CC00 : 0x00BF00; }

void PeindreBlocRencontre(QPainter& p, const QRect& q, const TPeintureBlocRencontre& d) {
  TypeRencontre m;
  // With no options or an unreadable meeting nothing is drawn, and the return comes before save(),
  // so the painter's stack stays balanced.
  if (d.Options == nullptr || !TRencontre::LireArticle(d.Base, d.Rencontre, m)) return;
  p.save();
  const TRect r = pbrRect(q);
  const std::int32_t h = std::max(d.HauteurLigne, 1), w = d.Bord;
  const bool desiderata = d.Options->AfficherDesiderata == 1;
  // The grid's own party colours the block and the other one gets the corner: on a guardians' grid
  // (3) the student's wish comes first, otherwise the teacher's.
  const std::uint8_t voeu = d.Genre == 3 ? m.VoeuEleve : m.VoeuProfesseur;
  const std::uint8_t autre = d.Genre == 3 ? m.VoeuProfesseur : m.VoeuEleve;
  // A wish above 3 is coloured as wish 0. When wishes are not displayed the block is silver.
  const TColor fond = desiderata ? CouleurVoeuRencontre(voeu <= 3 ? voeu : 0, false) : clSilver;
  p.fillRect(q, VersQColor(fond));

  // The information lines, by rank.
  std::array<std::optional<std::size_t>, 5> infos;
  for (std::int32_t rang = 0; rang < 5; ++rang)
    infos[static_cast<std::size_t>(rang)] = InfoDeRang(*d.Options, d.Genre, rang);
  const TLignesBlocRencontre textes = LignesBlocRencontre(d.Base, d.Rencontre, d.Genre, d.Responsable, infos);
  QFont police("Arial");
  police.setBold(true);
  // Gives the layout the pixel width and height of a text at a candidate point size, in the same
  // bold font used for the drawing below, so measured and drawn lines agree.
  const auto mesure = [&police](const std::string& texte, std::int32_t taille) {
    QFont f = police;
    f.setPointSize(taille);
    const QFontMetrics fm(f);
    return std::pair<std::int32_t, std::int32_t>(fm.horizontalAdvance(QString::fromStdString(texte)), fm.height());
  };
  const std::vector<TLigneInfoBlocRencontre> lignes =
      DisposerLignesInfoBloc(r, h, textes.Voulues, static_cast<std::int32_t>(m.Duree), textes.Textes,
                             TaillePoliceBlocRencontre(d.HauteurLigne), mesure);
  p.setBrush(VersQColor(fond));
  // The text contrasts with the background, except when the background equals the grid line
  // colour, where it is black.
  p.setPen(VersQColor(fond != d.CouleurGrille ? CouleurTexteContrastee(fond) : clBlack));
  for (const TLigneInfoBlocRencontre& l : lignes) {
    QFont f = police;
    f.setPointSize(l.Taille);
    p.setFont(f);
    // The text is found by the line's rank and not by its position in the list, so lines may be
    // left out without shifting the others.
    DessinerTexteCellule(p, l.Rectangle, 0, 0, QString::fromStdString(textes.Textes[static_cast<std::size_t>(l.Rang)]),
                         DT_CENTER | DT_VCENTER);
  }

  // The other party's wish in the bottom right corner.
  if (desiderata && voeu != autre) {
    // A right triangle with 30-pixel legs. For a block from 0,0 to 100,40 its corners are 99,39,
    // then 69,39 and 99,9.
    const QColor c = VersQColor(CouleurVoeuRencontre(autre <= 3 ? autre : 0, false));
    p.setPen(c);
    p.setBrush(c);
    p.drawPolygon(QPolygon({QPoint(r.Right - 1, r.Bottom - 1), QPoint(r.Right - 31, r.Bottom - 1),
                            QPoint(r.Right - 1, r.Bottom - 31)}));
  }
  // The lock of a locked meeting, further inside when the selection frame is drawn.
  const std::int32_t o = d.Selectionnee ? 2 + w + 2 * (w / 2) : w / 2;
  // With an edge width of 4, o is 2 + 4 + 4 = 10 under a selection frame and 2 otherwise, so the
  // lock sits 12 or 4 pixels in from the top right. If the image resource is absent the lock is
  // simply not drawn.
  if ((m.Etat == EtatRencontreVerrouilleDure || m.Etat == EtatRencontreVerrouilleSouple) &&
      RessourcePresente("VerrouRougePetit", TGenreRessource::Image)) {
    const QImage verrou = ImageParNom("VerrouRougePetit");
    p.drawImage(r.Right - verrou.width() - o - 2, r.Top + o + 2, verrou);
  }
  // The frames work on a copy, one after the other: the thin outer relief, then for a selected
  // meeting the coloured band and a relief with its two colours swapped.
  TRect cadre = r;
  DessinerCadre3D(p, cadre, clWhite, clBlack, 1);
  if (d.Selectionnee) {
    const TColor selection = pbrDaltonien() ? 0x000099 : clHighlight;
    DessinerCadre3D(p, cadre, selection, selection, w);
    DessinerCadre3D(p, cadre, clBlack, clWhite, w / 2 + 1);
  }
  p.restore();
}

void PeindreBlocDeplacementRencontre(QPainter& p, const QRect& q, std::int32_t w) {
  TRect r = pbrRect(q).Reduit(w / 2 + 1);
  const TColor vert = VertBlocDeplacementRencontre();
  DessinerCadre3D(p, r, vert, vert, w);
  DessinerCadre3D(p, r, clWhite, clWhite, 1);
}

void PeindreBlocPropositionRencontre(QPainter& p, const QRect& q, std::int32_t w) {
  p.save();
  // With a width of 4 the rectangle is reduced by 5, so the thick pen, centred on its line, stays
  // within the block. Each side stops 8 pixels short of the corners, and the hatching begins 2
  // pixels further in.
  TRect r = pbrRect(q).Reduit(2 * (w / 2) + 1);
  p.setPen(QPen(VersQColor(clAqua), w));
  p.drawLine(r.Left + 2 * w, r.Top, r.Right - 2 * w, r.Top);
  p.drawLine(r.Left + 2 * w, r.Bottom, r.Right - 2 * w, r.Bottom);
  p.drawLine(r.Left, r.Top + 2 * w, r.Left, r.Bottom - 2 * w);
  p.drawLine(r.Right, r.Top + 2 * w, r.Right, r.Bottom - 2 * w);
  r = r.Reduit(w / 2);
  p.setPen(VersQColor(clBlue));
  HachurerRectangle(p, r, 4, clBlue, clBlue);
  p.restore();
}

}  // namespace brevanor
