/*
 * Works out colours, rectangles and line coordinates for painting timetable cells and returns them
 * as plain values, drawing nothing and keeping no state between calls. A cell is first cut by
 * DemisCellule, and the margin, the inset and the inner marks are then computed from those halves,
 * so the cut comes first. Place colours come from testing diagnostic causes against two fixed
 * sets. Stripes and break lines are returned as lists of segments in the coordinates of the
 * rectangle passed in.
 */
#include "ui/grid/models/CouleursCellules.h"

#include <algorithm>

#include "model/reference/TypesDispo.h"

namespace brevanor {

// An empty rectangle is left out rather than merged, since its coordinates, such as the zeros of a
// default one, would stretch the result towards the origin.
TRectCellule UnionRect(const TRectCellule& a, const TRectCellule& b) {
  if (a.Vide()) return b;
  if (b.Vide()) return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

TRectCellule Reduire(const TRectCellule& r, int dx, int dy) {
  return {r.Left + dx, r.Top + dy, r.Right - dx, r.Bottom - dy};
}

// The order of the tests decides when several bits are set: bit 30 wins over 29, and 29 over 28.
std::uint32_t CouleurDispoDemi(TContexteApplication& contexte, std::uint32_t indicateurs, std::uint32_t couleurGrille) {
  if ((indicateurs & BitDispo30) != 0) return CouleurTypeDispoBrun(contexte);
  if ((indicateurs & BitDispo29) != 0) return CouleurTypeDispoOcre(contexte);
  if ((indicateurs & BitDispo28) != 0) return CouleurTypeDispoVertFonce(contexte);
  return couleurGrille;
}

TypeDiagnostics CausesInterdisantPlace() {
  return TypeDiagnostics::Intervalle(DiagSitesIncompatiblesHeureTransition, DiagDemiPensionMaximaDepasses) |
         TypeDiagnostics::De({DiagIndisponibiliteDureRessource, DiagOccupe, DiagOccupeVerrouilleSouple,
                              DiagOccupeVerrouilleDure, DiagPeriodeCloturee, DiagIndisponibiliteEtablissement,
                              DiagAbsenceRessource, DiagJourFerie});
}

TypeDiagnostics CausesPlaceAssouplissable() {
  // Minus binds tighter than the bar, so DiagRecreation is taken out of the interval only, and the
  // three causes are added afterwards.
  return TypeDiagnostics::Intervalle(DiagRepartitionQuinzaine, DiagPoidsPedagogiquesMatinOuSoir) -
             TypeDiagnostics::De({DiagRecreation}) |
         TypeDiagnostics::De({DiagIndisponibiliteCours, DiagChoixSemaineCours, DiagJoursEcourtesGarantis});
}

// The forbidding causes are tested first, so a place with both sorts of cause keeps the grid
// colour. The complementary causes count only when the main ones hold neither sort, and marque,
// cleared on entry, becomes true in that case alone.
std::uint32_t CouleurPlaceCours(TypeDiagnostics causes, TypeDiagnostics complementaires, std::uint32_t couleurGrille,
                                bool& marque) {
  marque = false;
  if (causes.Rencontre(CausesInterdisantPlace())) return couleurGrille;
  if (causes.Rencontre(CausesPlaceAssouplissable())) return CouleurPlaceAssouplissable;
  if (complementaires.Rencontre(CausesPlaceAssouplissable())) {
    marque = true;
    return CouleurPlaceAssouplissable;
  }
  return CouleurPlaceLibre;
}

TRectCellule TDemisCellule::Union() const {
  if (Premiere && Seconde) return UnionRect(*Premiere, *Seconde);
  if (Premiere) return *Premiere;
  if (Seconde) return *Seconde;
  return {};
}

TDemisCellule DemisCellule(const TRectCellule& cellule, std::uint8_t quinzaine, bool joursEnColonnes) {
  TDemisCellule d;
  if (quinzaine != 1) d.Premiere = cellule;
  if (quinzaine != 0) d.Seconde = cellule;
  // Only value 2 cuts the cell, and both halves are then set, so the dereferences hold. The middle
  // is excluded from the first half and starts the second: Left 10 and Right 21 give 10 to 15 and
  // 15 to 21, the odd pixel going to the second.
  if (quinzaine == 2) {
    if (joursEnColonnes) {
      const int milieu = (cellule.Left + cellule.Right) / 2;
      d.Premiere->Right = milieu;
      d.Seconde->Left = milieu;
    } else {
      const int milieu = (cellule.Top + cellule.Bottom) / 2;
      d.Premiere->Bottom = milieu;
      d.Seconde->Top = milieu;
    }
  }
  return d;
}

// The margin is a fifth of the smallest shown side, capped at 5, and is dropped for black lines
// when below the threshold. A single 60 by 30 half gives 5 against 3 and keeps it; 100 by 24 gives
// 4 against 5, because its ratio exceeds 3, and gets black lines.
TMargeCellule MargeCellule(const TDemisCellule& demis, bool avecMarge) {
  if (!avecMarge) return {0, true};
  auto petit = [](const TRectCellule& r) { return std::min(r.Largeur(), r.Hauteur()); };
  int h = 0;
  if (demis.Premiere && demis.Seconde) h = std::min(petit(*demis.Premiere), petit(*demis.Seconde));
  else h = petit(demis.Union());
  const int marge = std::min(h / 5, 5);
  // The conditional yields a temporary whose life the reference extends, so the result of Union()
  // stays valid here.
  const TRectCellule& reference = demis.Premiere ? *demis.Premiere : demis.Union();
  const int seuil = reference.Hauteur() > 0 && reference.Largeur() / reference.Hauteur() > 3 ? 5 : 3;
  if (marge < seuil) return {0, true};
  return {marge, false};
}

void RetraitInterdit(const TDemisCellule& demis, int marge, int& dx, int& dy) {
  const TRectCellule r = demis.Premiere ? *demis.Premiere : demis.Union();
  // The quarter caps leave at least half of each dimension inside the inset. Margin 5 gives 12
  // across, or 10 when the half is 40 wide.
  dx = std::min(marge * 2 + marge / 2, r.Largeur() / 4);
  dy = std::min(marge / 2, r.Hauteur() / 4);
}

TRectCellule MarqueInterieure(const TRectCellule& zone) {
  const int retrait = std::max(std::min(zone.Largeur(), zone.Hauteur()) / 5, 1);
  return Reduire(zone, retrait, retrait);
}

std::vector<TRectCellule> MarquesCellule(const TDemisCellule& demis, bool marquePremiere, bool marqueSeconde,
                                         std::uint8_t periode) {
  std::vector<TRectCellule> marques;
  const bool premiere = marquePremiere && demis.Premiere;
  const bool seconde = marqueSeconde && demis.Seconde;
  if (premiere && seconde && periode == 2) {
    marques.push_back(MarqueInterieure(demis.Union()));
    return marques;
  }
  if (premiere) marques.push_back(MarqueInterieure(*demis.Premiere));
  if (seconde) marques.push_back(MarqueInterieure(*demis.Seconde));
  return marques;
}

TRectCellule RectRemplissage(const TRectCellule& zone, bool avecMarge) {
  TRectCellule r = zone;
  r.Right -= 1;
  if (avecMarge) r.Bottom -= 1;
  return r;
}

// The place is split into day and step: with 10 steps a day, place 23 is step 3 of day 2. With
// FinMatin 4 and DebutApresMidi 6, steps 4 and 5 belong to neither half-day and so count only when
// both are free.
bool EstDansDemiJourneeLibre(const TGrilleSemaine& grille, std::uint32_t place) {
  if (grille.PasParJour == 0) return false;
  const std::uint32_t jour = place / grille.PasParJour;
  const std::uint32_t pas = place % grille.PasParJour;
  if (jour >= grille.NombreJours || jour >= TGrilleSemaine::MaxJours) return false;
  const bool matinLibre = !grille.Ouvree(jour, 0);
  const bool apresMidiLibre = !grille.Ouvree(jour, 1);
  if (matinLibre && apresMidiLibre) return true;
  if (matinLibre && pas < grille.FinMatin) return true;
  return apresMidiLibre && pas >= grille.DebutApresMidi;
}

int DecalageHachures(int taille) {
  if (taille <= 0) return 0;
  // From 13 pixels up, the size plus the offset is a multiple of 12: 30 gives 6, making 36.
  return taille < 13 ? 12 % taille : 12 - taille % 12;
}

std::vector<TLigneHachure> LignesHachures(const TRectCellule& r, int periode, int decalageLigne, int decalageColonne,
                                          int debut, int ligne, int colonne, int n, const bool* presentes) {
  std::vector<TLigneHachure> lignes;
  const int w = r.Largeur(), h = r.Hauteur();
  if (periode <= 0 || w <= 0 || h <= 0) return lignes;
  // This is four pixels per colour for 3, 4 or 5 colours, matching the 4 * k spacing below.
  const int reduction = n == 5 ? 20 : n == 4 ? 16 : 12;
  for (int k = 1; k <= n; ++k) {
    if (!presentes[k - 1]) continue;
    // The remainder of a negative sum is negative in C++, hence the second modulo: -5 with period
    // 12 becomes 7. With zero offsets and debut 0, three colours start at 3, 7 and 11.
    int s = debut + ((decalageColonne * colonne + decalageLigne * ligne + 4 * k - 1) % periode + periode) % periode;
    if (s > reduction) s -= reduction;
    for (; s < w + h; s += periode) {
      for (int t = s; t <= s + 1; ++t) {  // two adjacent one-pixel lines
        if (t < 0 || t > w + h - 2) continue;
        // x + y = t from the top-left corner: from the lower left towards the upper right.
        const int x1 = std::max(0, t - (h - 1));
        // Both ends are clipped to the rectangle: for w 10, h 6 and t 8, the line runs from (3, 5)
        // to (8, 0).
        const int x2 = std::min(w - 1, t);
        if (x1 > x2) continue;
        lignes.push_back({r.Left + x1, r.Top + (t - x1), r.Left + x2, r.Top + (t - x2), k - 1});
      }
    }
  }
  return lignes;
}

std::vector<TTrait> TraitsInterClasses(const TRectCellule& c, std::uint32_t pas, const int placesInterClasse[2],
                                       bool joursEnColonnes) {
  std::vector<TTrait> traits;
  bool avant = false, apres = false;
  for (int d = 0; d < 2; ++d) {
    // A negative value must be skipped before the cast, which would turn it into a huge unsigned
    // step.
    if (placesInterClasse[d] < 0) continue;
    if (static_cast<std::uint32_t>(placesInterClasse[d]) == pas) avant = true;
    // A break at 5 is drawn twice, at the end edge of step 4 and the start edge of step 5.
    if (static_cast<std::uint32_t>(placesInterClasse[d]) == pas + 1) apres = true;
  }
  if (avant) {
    if (joursEnColonnes) traits.push_back({c.Left, c.Top + 1, c.Right, c.Top + 1, 3, CouleurJaune});
    else traits.push_back({c.Left + 1, c.Top, c.Left + 1, c.Bottom, 3, CouleurJaune});
  }
  if (apres) {
    if (joursEnColonnes) traits.push_back({c.Left, c.Bottom - 1, c.Right, c.Bottom - 1, 3, CouleurJaune});
    else traits.push_back({c.Right - 1, c.Top, c.Right - 1, c.Bottom, 3, CouleurJaune});
  }
  return traits;
}

std::optional<TTrait> TraitDebutJournee(const TRectCellule& c, std::uint32_t pas, std::uint32_t placesJournee,
                                        std::uint32_t pasParJour, std::uint32_t couleur, bool joursEnColonnes) {
  if (pas != 0 || placesJournee <= pasParJour) return std::nullopt;
  if (joursEnColonnes) return TTrait{c.Left, c.Top - 1, c.Right, c.Top - 1, 6, couleur};
  return TTrait{c.Left - 1, c.Top, c.Left - 1, c.Bottom, 3, couleur};
}

std::vector<TTrait> TraitsMiJournee(const TRectCellule& c, std::uint32_t pas, std::uint32_t finMatin,
                                    std::uint32_t debutApresMidi, std::uint32_t couleur, bool joursEnColonnes,
                                    bool sansTest) {
  std::vector<TTrait> traits;
  if (pas == finMatin) {
    if (joursEnColonnes) traits.push_back({c.Left, c.Top + 2, c.Right, c.Top + 2, 2, couleur});
    else traits.push_back({c.Left + 1, c.Top, c.Left + 1, c.Bottom, 2, couleur});
  }
  // The test above zero keeps the unsigned subtraction from wrapping. When both limits are 4, step
  // 4 already draws that boundary, so step 3 adds its line only with sansTest.
  if (debutApresMidi > 0 && pas == debutApresMidi - 1 && (sansTest || finMatin != debutApresMidi)) {
    if (joursEnColonnes) traits.push_back({c.Left, c.Bottom - 2, c.Right, c.Bottom - 2, 2, couleur});
    else traits.push_back({c.Right - 2, c.Top, c.Right - 2, c.Bottom, 2, couleur});
  }
  return traits;
}

std::uint32_t CouleurBoiteOccupation(std::uint32_t nombre) {
  if (nombre <= 1) return 0x6666CCu;
  if (nombre == 2) return 0x2E31A7u;
  return 0x000066u;
}

// The mask is applied before the merge, so that masked-off bits cannot decide the maximum. Type 2
// keeps the larger count, not the sum: 3 and 2 give 3 and 0.
TComptesPlace ComptesPlace(std::uint32_t n1, std::uint32_t n2, std::uint32_t p1, std::uint32_t p2,
                           std::uint32_t masque, std::uint8_t typeFiche) {
  TComptesPlace c{n1, n2, p1 & masque, p2 & masque};
  if (typeFiche == 2) {
    c.N1 = std::max(c.N1, c.N2);
    c.N2 = 0;
    c.P1 = std::max(c.P1, c.P2);
    c.P2 = 0;
  }
  return c;
}

int ImageEchecs(std::uint32_t nombre) { return nombre == 0 ? 0 : nombre >= 3 ? 3 : static_cast<int>(nombre); }

int TaillePoliceGroupeSalles(std::uint32_t pasParHeure) {
  if (pasParHeure == 6) return 6;
  if (pasParHeure == 4) return 8;
  return 0;
}

}  // namespace brevanor
