/*
 * Paints single cells of the course choice lists: each function turns a row number into a record,
 * modality, period or week kind, then draws its text and marks in the rectangle given.
 * Table-backed rows go through choixALaPosition and modality rows through choixModalite; both
 * answer 0 when the row has no record, and the painters then draw an empty or a "none" text.
 * Painters that add marks or prefixes fill the background themselves before drawing text over it.
 * Pens and fonts changed on the way are put back, since the painter belongs to the caller.
 */
#include "ui/resources/PeintresChoixCours.h"

#include <string>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/administration/Modalites.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/ListesPeriodes.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/Kit.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/resources/models/TextesCours.h"

namespace brevanor {

namespace {

constexpr int choixHaut = 2;       // every row's text 2 pixels below the top
constexpr std::int32_t choixIndexNom = 1;  // the tables' first key index (names, codes)

// The record at the position of the table's name index; 0 when none. The table's position is kept.
std::uint32_t choixALaPosition(TNetGenre* table, std::int64_t position) {
  // Positions count from 1. The test comes before the cast to unsigned, where a negative position
  // would turn into a very large one.
  if (table == nullptr || position < 1) return 0;
  return TypeQo::ArticleALaPosition(table->Curseur(), static_cast<std::uint32_t>(position), choixIndexNom);
}

void choixTexte(QPainter& p, const TRect& rect, int marge, const std::string& texte, int format = 0) {
  DessinerTexteCellule(p, rect, marge, choixHaut, QString::fromStdString(texte), format);
}

// Answers 0 for the fixed rows and for rows past the end. With 1 fixed row and 3 modalities, row 1
// gives index 0, row 3 gives index 2, and rows 0 and 4 give 0.
std::uint32_t choixModalite(const TChoixModalitesCellule& choix, int ligne) {
  const int k = ligne - choix.LignesFixes;
  return k >= 0 && k < static_cast<int>(choix.Modalites.size()) ? choix.Modalites[static_cast<std::size_t>(k)] : 0;
}

// The mark at the left of a period row, vertically centred; answers its width.
int choixCoche(QPainter& p, const TRect& rect, const char* nom) {
  // No mark or no image answers 0, so the text starts at the cell's left. An image 12 pixels wide
  // answers 14: the 2 pixels before it and its own width.
  if (nom == nullptr) return 0;
  const QImage image = ImageParNom(nom);
  if (image.isNull()) return 0;
  p.drawImage(rect.Left + 2, rect.Top + (rect.Hauteur() - image.height()) / 2, image);
  return image.width() + 2;
}

}  // namespace

void DessinerCelluleChoixPeriode(QPainter& p, const TChoixPeriodesCellule& choix, int ligne, const TRect& rect) {
  // The list and the row within it (-1: its creation entry).
  std::size_t liste = 0;
  int rang = ligne - 1;
  // With 3 periods in the first list and 2 in the second, rows 0 to 3 give ranks -1 to 2 of the
  // first. Row 4 starts at rank 3, which becomes 3 - 4 = -1 in the second, and rows 5 and 6 are
  // its ranks 0 and 1.
  if (!choix.Listes.empty() && rang >= static_cast<int>(choix.Listes[0].Periodes.size()) && choix.Listes.size() > 1) {
    liste = 1;
    rang -= static_cast<int>(choix.Listes[0].Periodes.size()) + 1;
  }
  // Rows past the last period, or a choice without lists, get the background only. The sizes are
  // cast to int because rank -1 compared as unsigned would count as past the end and blank the
  // creation entry.
  if (liste >= choix.Listes.size() || rang >= static_cast<int>(choix.Listes[liste].Periodes.size())) {
    p.fillRect(VersQRect(rect), p.brush());
    return;
  }
  const TListePeriodesChoixCours& l = choix.Listes[liste];
  // The right tenth of the cell is kept for the hatching even when there is none, so texts end at
  // the same place in each row: a cell 205 pixels wide keeps 20.
  const TRect bande{rect.Right - rect.Largeur() / 10, rect.Top, rect.Right, rect.Bottom};
  const TRect texte{rect.Left, rect.Top, bande.Left, rect.Bottom};
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const QPen crayon = p.pen();
  bool hachuree = false;
  if (rang < 0) {
    p.fillRect(VersQRect(rect), VersQColor(clBtnFace));
    // Green needs the chosen weeks alone to make the whole year; grey is tried only after that,
    // and only when the full year is asked for.
    const char* coche = choix.Choisies == annee ? "CocheVerte"
                        : (choix.AnneeCompleteDemandee && (choix.Choisies | choix.Utilisees) == annee) ? "CocheGrise"
                                                                                                        : nullptr;
    const int marge = choixCoche(p, rect, coche);
    DessinerTexteCelluleSansFond(p, {texte.Left + marge, texte.Top, texte.Right, texte.Bottom}, 2, choixHaut,
                                 QString::fromStdString(TraduireOuCle("FicCreateCalendrier") + " " + l.NomCalendrier),
                                 0);
    // A creation entry is hatched when its calendar covers the whole year, while a period follows
    // its own flag.
    hachuree = l.Semaines == annee;
  } else {
    const TPeriodeChoixCours& periode = l.Periodes[static_cast<std::size_t>(rang)];
    p.fillRect(VersQRect(rect), p.brush());
    // One week in common is enough for a mark. Green is tested first, so a period both chosen and
    // used shows green.
    const char* coche = !(choix.Choisies & periode.Semaines).EstVide()      ? "CocheVerte"
                        : !(choix.Utilisees & periode.Semaines).EstVide() ? "CocheGrise"
                                                                            : nullptr;
    const int marge = choixCoche(p, rect, coche);
    const std::string t = periode.Nom + " (" + TexteDateDebutPeriode(periode.Semaines, choix.PremierJour, choix.Decalage) +
                          " - " + TexteDateFinPeriode(periode.Semaines, choix.PremierJour, choix.Decalage) + ") ";
    DessinerTexteCelluleSansFond(p, {texte.Left + marge, texte.Top, texte.Right, texte.Bottom}, 2, choixHaut,
                                 QString::fromStdString(t), 0);
    hachuree = periode.Marquee;
  }
  if (hachuree) {
    p.setPen(Qt::black);
    HachurerRectangle(p, bande, 4, TColor{0}, TColor{0});
  }
  // Puts back the caller's pen, which the hatching turned black.
  p.setPen(crayon);
}

void DessinerCelluleChoixDiscipline(QPainter& p, TNetBase* base, int ligne, const TRect& rect) {
  if (ligne == 0) {
    choixTexte(p, rect, 6, TraduireOuCle("FicCoursAucune"));
    return;
  }
  // Row 1 reads position 2, so position 1 of the index is not shown by any row. The sum is made in
  // 64 bits, so it cannot overflow.
  const std::uint32_t d = choixALaPosition(TDiscipline::Table(base), std::int64_t{ligne} + 1);
  choixTexte(p, rect, 6, d != 0 ? TDiscipline::GetNom(base, d) : std::string());
}

void DessinerCelluleChoixLibelleDiscipline(QPainter& p, TNetBase* base, int ligne, const TRect& rect) {
  // Same row-to-position rule as the name cell, so both columns describe the same discipline; row
  // 0 stays blank here.
  const std::uint32_t d = ligne == 0 ? 0 : choixALaPosition(TDiscipline::Table(base), std::int64_t{ligne} + 1);
  choixTexte(p, rect, 3, d != 0 ? TDiscipline::GetLibelle(base, d) : std::string());
}

void DessinerCelluleChoixModalite(QPainter& p, const TChoixModalitesCellule& choix, int ligne, const TRect& rect) {
  const std::uint32_t m = choixModalite(choix, ligne);
  std::string texte = m != 0 ? TModalite::GetCode(choix.Base, m) : std::string();
  // Covers the fixed rows, rows past the end and a modality whose code is empty.
  if (texte.empty()) texte = TraduireOuCle("FicCoursAucune");
  if (!choix.Colore) {
    choixTexte(p, rect, 3, texte);
    return;
  }
  p.fillRect(VersQRect(rect), p.brush());
  // Calling an empty std::function throws, so it is tested first and the row then counts as
  // unmarked. The function receives the list's row number, fixed rows included, not the index in
  // Modalites.
  const bool marque = choix.Marque && choix.Marque(ligne);
  p.fillRect(VersQRect({rect.Left + 2, rect.Top + 4, rect.Left + 32, rect.Bottom - 4}),
             marque ? QColor(0, 128, 0) : QColor(255, 0, 0));
  // The coloured area ends at 32 pixels from the left, so the text starts at 34 with no margin of
  // its own.
  DessinerTexteCelluleSansFond(p, {rect.Left + 34, rect.Top, rect.Right, rect.Bottom}, 0, choixHaut,
                               QString::fromStdString(texte), 0);
}

void DessinerCelluleChoixTexteModalite(QPainter& p, const TChoixModalitesCellule& choix, int ligne,
                                       const TRect& rect) {
  const std::uint32_t m = choixModalite(choix, ligne);
  choixTexte(p, rect, 3, m != 0 ? TModalite::GetLibelle(choix.Base, m) : std::string());
}

void DessinerCelluleChoixAlternance(QPainter& p, TNetBase* base, int ligne, const TRect& rect) {
  // Row 0 reads position 2 of the index; the weeks cell below uses the same offset to stay on the
  // same alternation.
  const std::uint32_t a = choixALaPosition(TAlternance::Table(base), std::int64_t{ligne} + 2);
  choixTexte(p, rect, 24, a != 0 ? TAlternance::Code(base, a) : std::string());
}

void DessinerCelluleChoixSemainesAlternance(QPainter& p, TNetBase* base, int ligne, const TRect& rect) {
  const std::uint32_t a = choixALaPosition(TAlternance::Table(base), std::int64_t{ligne} + 2);
  p.fillRect(VersQRect(rect), p.brush());
  // Right-aligned against a limit 24 pixels inside the cell's right edge.
  DessinerTexteCelluleSansFond(p, {rect.Left, rect.Top, rect.Right - 24, rect.Bottom}, 0, choixHaut,
                               QString::fromStdString(a != 0 ? TexteSemainesAlternance(base, a) : std::string()),
                               DT_RIGHT);
}

void DessinerCelluleChoixFrequence(QPainter& p, bool places, int ligne, const TRect& rect) {
  struct TLigne {
    const char* Prefixe;  // nil: no prefix
    bool Souligne;
    const char* Cle;
  };
  // Row 0 and unknown rows keep this weekly entry. When placed, the fortnight takes rows 1 and 2,
  // one for each prefix, instead of row 1 alone, which moves week A from row 2 to 3 and week B
  // from row 3 to 4.
  TLigne l{nullptr, false, "FicCoursHebdomadaire"};
  switch (ligne) {
    case 1: l = places ? TLigne{"Q1 ", false, "FicCoursEnQuinzaine"} : TLigne{nullptr, false, "FicCoursQuinzaine"}; break;
    case 2:
      l = places ? TLigne{"Q2 ", false, "FicCoursEnQuinzaine"} : TLigne{"Q1 ", true, "FicCoursSemaineEspaceA"};
      break;
    case 3:
      l = places ? TLigne{"Q1 ", true, "FicCoursSemaineEspaceA"} : TLigne{"Q2 ", true, "FicCoursSemaineEspaceB"};
      break;
    case 4: l = {"Q2 ", true, "FicCoursSemaineEspaceB"}; break;
    default: break;
  }
  p.fillRect(VersQRect(rect), p.brush());
  int gauche = rect.Left;
  if (l.Prefixe != nullptr) {
    const QFont police = p.font();
    QFont soulignee = police;
    soulignee.setUnderline(l.Souligne);
    p.setFont(soulignee);
    DessinerTexteCelluleSansFond(p, {rect.Left, rect.Top, rect.Left + 20, rect.Bottom}, 2, choixHaut,
                                 QString::fromLatin1(l.Prefixe), 0);
    // The underline is for the prefix only, so the font is restored before the caption, which
    // starts after the prefix's 20 pixels.
    p.setFont(police);
    gauche = rect.Left + 20;
  }
  DessinerTexteCelluleSansFond(p, {gauche, rect.Top, rect.Right, rect.Bottom}, 2, choixHaut,
                               QString::fromStdString(TraduireOuCle(l.Cle)), 0);
}

}  // namespace brevanor
