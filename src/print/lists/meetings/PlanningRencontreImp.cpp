/*
 * Lays out and draws the teacher planning of a meeting session and backs the dialog that sets its
 * options. The dialog content passes the session and options to the printable, then
 * LignesPlanningRencontre cuts the teacher columns into pages of typed rows. DessinerCase receives
 * one cell at a time and picks the drawing from the row's Sorte, so rows and printable fields must
 * come from the same settings. PreparerDemande and ApresImpression form a pair around a
 * black-and-white run, sharing NoirEtBlancCible.
 */
#include "print/lists/meetings/PlanningRencontreImp.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "print/framework/ImpressionCanevas.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImpressionUnites.h"
#include "print/lists/PagesListe.h"
#include "ui/kit/models/ChoixPeriodes.h"
#include "ui/kit/models/FormatsTexte.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimablePlanningRencontre, TImprimableListeRessources)

namespace {

constexpr std::uint8_t tousCotesPr = BordureHaut | BordureDroite | BordureBas | BordureGauche;
// Also the stride of the three blocks in a row's Valeurs: teachers from 0, same-room counts from
// nPr, group ends from 2 * nPr.
constexpr std::size_t nPr = ColonnesPlanningMax;
// The options' controls.
constexpr std::int32_t optionDesiderataPr = 0, optionClassePr = 1, optionProfesseursPr = 2, optionMinutesPr = 3;

}  // namespace

TColor CouleurVoeuPlanning(std::uint8_t voeu, bool noirEtBlanc) {
  static constexpr TColor couleurs[] = {static_cast<TColor>(0xFFFFFF), static_cast<TColor>(0x39A4F7),
                                        static_cast<TColor>(0x20E451)};
  static constexpr TColor gris[] = {static_cast<TColor>(0xFFFFFF), clBtnFace, static_cast<TColor>(0x808080)};
  // Must come before the lookup, as both palettes hold entries for 0 to 2 only.
  if (voeu > 2) return clNone;
  return noirEtBlanc ? gris[voeu] : couleurs[voeu];
}

std::vector<TLigneListeRessource> LignesPlanningRencontre(const std::vector<TColonnePlanningRencontreImp>& colonnes,
                                                           const TSessionRencontreImp& session, std::string_view titre,
                                                           const TMiseEnPagePlanning& m) {
  const std::int32_t L = m.LignesParPage;
  // A page is a title and two blank rows, three rows, and with the legend four rows more.
  if (L < (m.Desiderata ? 10 : 6)) throw EExceptionImpressionImpossibleEspace("");
  // At most nPr columns a page, otherwise an index k would run from one block of Valeurs into the
  // next.
  const std::int32_t n = std::clamp(m.ProfesseursParPage, 1, static_cast<std::int32_t>(nPr));
  const std::int32_t U = std::max(m.MinutesParPage, 15);
  // Rounds up so that a last partial slice gets its page: 200 minutes at 180 a page give (200 +
  // 179) / 180 = 2. A session of zero minutes gives no slice and so no page.
  const std::int32_t tranches = (std::max(session.Duree, 0) + U - 1) / U;
  TPagesListe pages(L, SorteBlanchePlanning);
  const auto ligne = [&](std::int32_t sorte, std::int32_t tranche) -> TLigneListeRessource& {
    TLigneListeRessource& l = pages.Ajouter();
    l.Sorte = sorte;
    l.Valeur = tranche;
    l.Valeurs.assign(3 * nPr, 0);
    return l;
  };
  const auto total = static_cast<std::int32_t>(colonnes.size());
  // All slices of one teacher group come before the next group. Eight columns at six a page over
  // two slices make four pages: columns 1 to 6 twice, then 7 and 8 twice.
  for (std::int32_t premier = 0; premier < total; premier += n) {
    for (std::int32_t tranche = 1; tranche <= tranches; ++tranche) {
      ligne(SorteTitrePlanning, tranche).Textes = {std::string(titre)};
      ligne(SorteBlanchePlanning, tranche);
      ligne(SorteBlanchePlanning, tranche);
      std::vector<std::uint32_t> valeurs(3 * nPr, 0);
      for (std::int32_t k = 0; k < n && premier + k < total; ++k) {
        const std::size_t i = static_cast<std::size_t>(premier + k);
        valeurs[static_cast<std::size_t>(k)] = colonnes[i].Professeur;
        // Cut at 0 before the cast, since a negative count would become a huge unsigned one.
        valeurs[nPr + static_cast<std::size_t>(k)] = static_cast<std::uint32_t>(std::max(colonnes[i].MemeSalleAvant, 0));
        // A room group ends at the page's last column, at the last column of all, or where the
        // next column starts a new room. Counts 0, 1, 2, 0 give ends 0, 0, 1, 1. The test order
        // matters: colonnes[i + 1] is read only once the last column is ruled out.
        const bool fin = k == n - 1 || premier + k == total - 1 || colonnes[i + 1].MemeSalleAvant == 0;
        valeurs[2 * nPr + static_cast<std::size_t>(k)] = fin ? 1 : 0;
      }
      const std::int32_t ordre[3] = {m.RegroupementParSalle ? SorteSallePlanning : SorteProfesseurPlanning,
                                     m.RegroupementParSalle ? SorteProfesseurPlanning : SorteSallePlanning,
                                     SorteGrillePlanning};
      // The room, teacher and grid rows carry the same values, so each can be drawn without
      // looking at its neighbours.
      for (std::int32_t sorte : ordre) ligne(sorte, tranche).Valeurs = valeurs;
      if (m.Desiderata) {
        // Pushes the legend down to the fourth line from the bottom. With 30 lines, six are used
        // and 24 remain, so 20 blank rows go in first. With the minimum of 10 there are none. The
        // three blank rows after the legend give it height, because it draws below its own row.
        for (std::int32_t b = pages.Restantes() - 4; b > 0; --b) ligne(SorteBlanchePlanning, tranche);
        ligne(SorteLegendePlanning, tranche);
        for (int b = 0; b < 3; ++b) ligne(SorteBlanchePlanning, tranche);
      } else {
        pages.CompleterPage();
      }
    }
  }
  // The explicit move avoids copying all rows, as a member of a local object is not moved on
  // return by itself.
  return std::move(pages.Lignes);
}

// ---- The printable

void TImprimablePlanningRencontre::DefinirColonnes() {
  // Column 1 holds the hours and columns 2 to n + 1 the teachers. The callbacks test
  // LigneCourante() because DessinerCase dereferences it without a check.
  const std::int32_t n = Colonnes();
  AjouterColonneDessin([this](TImprimableOldListe&, std::int32_t ligne, bool titre, bool donnee, const TRect& r,
                              TCanevasImp& c) { if (!titre && donnee && LigneCourante() != nullptr) DessinerCase(1, ligne, r, c); },
                       100);
  // What the 100 of the hour column leaves, shared equally. The division rounds down, so the
  // columns never add up to more than the width: a printable width of 190 and six teachers give
  // (1900 - 100) / 6 = 300 each.
  const std::int32_t largeur = static_cast<std::int32_t>((LargeurImprimable() * 10 - 100) / n);
  for (std::int32_t k = 2; k <= n + 1; ++k)
    AjouterColonneDessin([this, k](TImprimableOldListe&, std::int32_t ligne, bool titre, bool donnee, const TRect& r,
                                   TCanevasImp& c) { if (!titre && donnee && LigneCourante() != nullptr) DessinerCase(k, ligne, r, c); },
                         largeur);
}

// Draws the part of a row that belongs to column k. Cells that span several columns or lines are
// drawn once, by a single column that widens its own rectangle, while the other columns return
// without drawing.
void TImprimablePlanningRencontre::DessinerCase(std::int32_t k, std::int32_t ligne, const TRect& cellule, TCanevasImp& c) {
  const TLigneListeRessource& l = *LigneCourante();
  if (l.Sorte == SorteBlanchePlanning) return;
  const std::int32_t taille = c.Police.Taille();
  // Puts the font size back on every return path, since the cases below change it on a canvas used
  // by the following cells. Only the size is restored, so each case sets its own colour and style.
  struct TTaille {
    TCanevasImp& C;
    std::int32_t T;
    ~TTaille() { C.Police.SetTaille(T); }
  } garde{c, taille};
  const TOptionsImprimableOldListe& o = GetOptionsOldListe();
  const std::int32_t L = std::max(o.NombreLignesParPage, 1);
  const std::int32_t enTete = o.NombreLignesEnTete;
  const std::int32_t n = Colonnes();
  const std::size_t position = static_cast<std::size_t>(std::max(k - 2, 0));
  // Teacher columns start at k = 2, hence the shift. Zero means no teacher, either in the hour
  // column or past the end of a short last group, and the room, teacher and grid cases then leave
  // the cell empty.
  const std::uint32_t professeur = k >= 2 && position < nPr ? l.Valeurs[position] : 0;
  TRect r = cellule;
  switch (l.Sorte) {
    case SorteTitrePlanning: {
      if (k != 1) return;
      EtendueColonnes(r, 1, n + 1);
      EtendueLignes(r, ligne, ligne + 1);
      DessinerFond(c, r, true, clWhite);
      AppliquerPolice(c, clBlack, StyleGras);
      c.Police.SetTaille(taille + 2);
      DessinerTexte(c, r, ".", true, DT_CENTER, l.Textes.empty() ? std::string_view() : std::string_view(l.Textes[0]));
      return;
    }
    case SorteProfesseurPlanning: {
      if (professeur == 0) return;
      const std::string texte = " " + NomProfesseurRencontre(Rencontres != nullptr ? Rencontres->Base() : nullptr, professeur, 3) + " ";
      // Bold is set before the width is measured, as it changes the width. The size then drops
      // point by point until the name fits its column or reaches 5.
      AppliquerPolice(c, clBlack, StyleGras);
      while (c.Police.Taille() > 5 && c.LargeurTexte(texte) >= r.Largeur()) c.Police.SetTaille(c.Police.Taille() - 1);
      DessinerFond(c, r, true, clWhite);
      DessinerTexte(c, r, ".", true, DT_CENTER | DT_VCENTER, texte);
      if (MiseEnPage.RegroupementParSalle) DessinerBordures(c, r, clBlack, tousCotesPr);
      return;
    }
    case SorteSallePlanning: {
      if (professeur == 0) return;
      std::string salle =
          Rencontres != nullptr ? RognerImp(Rencontres->SalleProfesseur(professeur, NumeroSession)) : std::string();
      if (salle.empty()) salle = "Sans salle";
      if (MiseEnPage.RegroupementParSalle) {
        if (l.Valeurs[2 * nPr + position] == 0) return;  // drawn by the column ending the group
        // The span reaches back over the same-room columns but stops at column 2, because a group
        // may have begun on the previous page. At k = 5 with three before, it covers 2 to 5. At k
        // = 2 with three before, it covers only column 2.
        const auto avant = static_cast<std::int32_t>(l.Valeurs[nPr + position]);
        EtendueColonnes(r, std::max(k - avant, 2), k);
        DessinerFond(c, r, true, clWhite);
        AppliquerPolice(c, clBlack, StyleGras);
      } else {
        AppliquerPolice(c, clBlack, 0);
        r.Top += r.Hauteur() / 8;
        // Uses the untouched cell's height: r is already shorter once its top has moved, and a
        // smaller shift here would change the height of the text area.
        r.Bottom += cellule.Hauteur() / 8;
      }
      c.Police.SetTaille(c.Police.Taille() - 1);
      DessinerTexte(c, r, ".", true, DT_CENTER | DT_VCENTER, salle);
      if (MiseEnPage.RegroupementParSalle) DessinerBordures(c, r, clBlack, tousCotesPr);
      return;
    }
    case SorteGrillePlanning: {
      // The grid is a single row in the list but is stretched to the foot of the page. Four lines
      // are held back for the legend row and its three blank rows.
      EtendueLignes(r, ligne, enTete + L - 1 - (MiseEnPage.Desiderata ? 4 : 0));
      if (k == 1) DessinerGrilleHeures(l, r, c);
      else if (professeur != 0) DessinerGrilleProfesseur(l, professeur, r, c);
      return;
    }
    case SorteLegendePlanning: {
      if (k != 2) return;
      EtendueColonnes(r, 2, n + 1);
      if (c.Police.Taille() < 6) r = {r.Left, r.Top - r.Hauteur(), r.Right, r.Top};
      DessinerLegende(r, c);
      return;
    }
    default: return;
  }
}

void TImprimablePlanningRencontre::DessinerGrilleHeures(const TLigneListeRessource& l, const TRect& r, TCanevasImp& c) {
  // The same floor of 15 as in LignesPlanningRencontre, so that slice numbers mean the same
  // minutes here.
  const std::int32_t U = std::max(MiseEnPage.MinutesParPage, 15);
  // Whole units per minute, rounded down: a height of 1000 for 180 minutes gives 5, and the last
  // 100 stay unused. DessinerGrilleProfesseur computes the same value, which keeps the ticks level
  // with the boxes.
  const std::int32_t u = r.Hauteur() / U;
  // The last slice may be shorter than a page: for 200 minutes at 180 a page, slice 2 has min(180,
  // 200 - 180) = 20.
  const std::int32_t m = std::min(U, Session.Duree - (l.Valeur - 1) * U);
  const std::int32_t t0 = Session.Debut + (l.Valeur - 1) * U;
  c.Police.SetTaille(7);
  AppliquerPolice(c, clBlack, StyleGras);
  c.Stylo = {clBlack, 1, TStyleStylo::Plein};
  // Includes m, so the scale is closed by a tick at its end. That last tick gets no label.
  for (std::int32_t k = 0; k <= m; ++k) {
    const std::int32_t minute = t0 + k, y = r.Top + k * u;
    // Lengths follow the clock and not the distance from the start: a session starting at minute
    // 1025 has its first full-width tick at k = 10, minute 1035.
    const std::int32_t longueur = minute % 15 == 0 ? r.Largeur() : minute % 5 == 0 ? r.Largeur() / 3 : r.Largeur() / 8;
    c.Ligne(r.Right - longueur, y, r.Right, y);
    if (minute % 15 == 0 && k < m)
      DessinerTexte(c, {r.Left, y, r.Right, k == 0 ? r.Bottom : y + 6 * u}, "", false, 0, HeuresMinutesRencontre(minute));
  }
}

void TImprimablePlanningRencontre::DessinerGrilleProfesseur(const TLigneListeRessource& l, std::uint32_t professeur,
                                                            const TRect& r, TCanevasImp& c) {
  const std::int32_t U = std::max(MiseEnPage.MinutesParPage, 15);
  const std::int32_t u = r.Hauteur() / U;
  const std::int32_t m = std::min(U, Session.Duree - (l.Valeur - 1) * U);
  const std::int32_t t0 = Session.Debut + (l.Valeur - 1) * U;
  c.Police.SetTaille(8);
  // Kept because DessinerRencontre shrinks the font to fit its box. Each meeting must start again
  // from this size.
  const std::int32_t taille = c.Police.Taille();
  c.Stylo = {clBlack, 1, TStyleStylo::Plein};
  c.Ligne(r.Left, r.Top, r.Right, r.Top);
  // The sides are drawn minute by minute up to m, so a short last slice has no frame below its
  // end. Cross lines fall on clock quarters, plus one after the last minute.
  for (std::int32_t k = 0; k < m; ++k) {
    const std::int32_t y = r.Top + k * u;
    c.Ligne(r.Left, y, r.Left, y + u);
    c.Ligne(r.Right - 1, y, r.Right - 1, y + u);
    if ((t0 + k + 1) % 15 == 0 || k == m - 1) c.Ligne(r.Left, y + u, r.Right, y + u);
  }
  if (Rencontres == nullptr) return;
  // Goes through the teacher's meetings for every page. DessinerRencontre drops those that fall
  // outside the slice.
  for (const TRencontreImp& rencontre : Rencontres->RencontresProfesseur(NumeroSession, professeur)) {
    if (!rencontre.EstPlacee()) continue;
    c.Police.SetTaille(taille);
    DessinerRencontre(rencontre, l, r, u, c);
  }
}

// Draws the part of a meeting that falls in the row's slice: background, border, then up to four
// centred lines of text. The text is fitted by shrinking the font and joining lines.
void TImprimablePlanningRencontre::DessinerRencontre(const TRencontreImp& rencontre, const TLigneListeRessource& l,
                                                     const TRect& cellule, std::int32_t u, TCanevasImp& c) {
  const std::int32_t U = std::max(MiseEnPage.MinutesParPage, 15);
  // Its start from the session's start; a meeting outside the session is on no page.
  const bool dansSession = rencontre.Place >= Session.Debut && rencontre.Place < Session.Debut + Session.Duree;
  // The value 1440 marks a meeting outside the session and makes the overlap test below return.
  const std::int32_t s = dansSession ? rencontre.Place - Session.Debut : 1440;
  const std::int32_t d = rencontre.Duree;
  const std::int32_t p0 = (l.Valeur - 1) * U, p1 = l.Valeur * U;
  // Ends are exclusive, so a meeting that stops exactly where the slice begins is not drawn. One
  // that crosses a page break appears on both pages: start 170 and length 20 at 180 a page give
  // 170 to 180, then 180 to 190.
  if (!(s < p0 + U && s + d > p0) || s == 1440) return;
  const std::int32_t b = std::max(s, p0), e = std::min(s + d, p1);
  const TRect boite{cellule.Left, cellule.Top + (b - p0) * u, cellule.Right, cellule.Top + (b - p0) * u + (e - b) * u};
  if (MiseEnPage.Desiderata) {
    if (const TColor f = CouleurVoeuPlanning(rencontre.VoeuProfesseur, NoirEtBlanc); f != clNone)
      TDessinImp::Remplir(c, boite, f);
    // The corner shows the family's wish only where it differs from the teacher's, so a box in one
    // colour means both agree. It is three minutes high at most, less in a shorter box.
    if (rencontre.VoeuEleve != rencontre.VoeuProfesseur) {
      const std::int32_t o = std::min(e - b, 3) * u;
      RemplirCoinRencontre(c, boite, o, o, CouleurVoeuPlanning(rencontre.VoeuEleve, NoirEtBlanc));
    }
  } else {
    TDessinImp::Remplir(c, boite, NoirEtBlanc ? clBtnFace : FondRencontreSansVoeu);
  }
  DessinerBordures(c, boite, clBlack, tousCotesPr);
  AppliquerPolice(c, clBlack, 0);
  TNetBase* base = Rencontres != nullptr ? Rencontres->Base() : nullptr;
  std::array<std::string, 4> lignes;
  lignes[0] = NomPrenomEleve(base, rencontre.Eleve);
  if (ClasseEleve) lignes[0] += " (" + NomClasseRencontre(base, ClasseEleveRencontre(base, rencontre.Eleve)) + ") ";
  if (!rencontre.Responsables.empty()) {
    lignes[1] = CiviliteNomResponsable(base, rencontre.Responsables[0]);
    if (rencontre.Responsables.size() > 1) lignes[1] += ", " + CiviliteNomResponsable(base, rencontre.Responsables[1]);
  }
  if (Fenetres != nullptr) {
    lignes[2] = Fenetres->TexteContenuRencontre(rencontre.Numero, 2);
    lignes[3] = Fenetres->TexteContenuRencontre(rencontre.Numero, 3);
  }
  // Fitting: the font between 4 points and its size, the lines joined when the box is short.
  const std::int32_t W = boite.Largeur() - boite.Largeur() * 2 / 60;
  // Reduces the size until the widest line fits or 4 points is reached. At 4 points a line may
  // still be wider than W.
  const auto ajusterLargeur = [&] {
    if (c.Police.Taille() < 4) c.Police.SetTaille(4);
    while (c.Police.Taille() > 4 &&
           std::any_of(lignes.begin(), lignes.end(), [&](const std::string& t) { return c.LargeurTexte(t) > W; }))
      c.Police.SetTaille(c.Police.Taille() - 1);
  };
  ajusterLargeur();
  const auto B = static_cast<std::int32_t>(std::count_if(lignes.begin(), lignes.end(), [](const std::string& t) { return !t.empty(); }));
  const std::int32_t taille = c.Police.Taille();
  c.Police.SetTaille(4);
  const std::int32_t hT4 = std::max(c.HauteurTexte("T"), 1);
  c.Police.SetTaille(taille);
  // The number of lines the box could hold at the smallest size, which decides how many must be
  // joined. The chosen size is put back first, as the measure was taken at 4 points.
  const std::int32_t w = boite.Hauteur() / hT4;
  // With no text, or a box too low for one line at 4 points, only the coloured box remains.
  if (B == 0 || w <= 0) return;
  const auto joindre = [](std::string& a, const std::string& b) {
    if (b.empty()) return;
    a = a.empty() ? b : a + " - " + b;
  };
  // With four filled lines: room for three joins the last two, room for two makes student with
  // guardians and both content lines together, and room for one puts everything on a single line.
  if (w - B == -1) {
    joindre(lignes[2], lignes[3]);
    lignes[3].clear();
  } else if (w - B == -2) {
    joindre(lignes[0], lignes[1]);
    joindre(lignes[2], lignes[3]);
    // Moves the second pair up to follow the first. Slots left empty are skipped when drawing.
    lignes[1] = lignes[2];
    lignes[2].clear();
    lignes[3].clear();
  } else if (w - B <= -3) {
    for (std::size_t i = 1; i < 4; ++i) {
      joindre(lignes[0], lignes[i]);
      lignes[i].clear();
    }
  }
  // The smaller of B and w. The height is fitted for that many lines.
  const std::int32_t montrees = B - std::max(B - w, 0);
  while (c.Police.Taille() > 4 && montrees * c.HauteurTexte("T") > boite.Hauteur()) c.Police.SetTaille(c.Police.Taille() - 1);
  // Needed again, because joined lines are wider than those measured before.
  ajusterLargeur();
  const std::int32_t hT = std::max(c.HauteurTexte("T"), 1);
  const auto nonVides =
      static_cast<std::int32_t>(std::count_if(lignes.begin(), lignes.end(), [](const std::string& t) { return !t.empty(); }));
  // Centres the block by the lines left after joining. The floor of 0 keeps a block that is too
  // tall starting at the box's top.
  std::int32_t y = boite.Top + std::max((boite.Hauteur() - nonVides * hT) / 2, 0);
  for (const std::string& t : lignes) {
    if (t.empty()) continue;
    // A line that would cross the bottom edge is left out, not clipped.
    if (boite.Bottom - y >= hT) DessinerTexte(c, {boite.Left, y, boite.Right, y + hT}, ".", true, DT_CENTER, t);
    y += hT;
  }
}

// The height of r is one line of the legend, which fills three: the heading, the teacher's wishes,
// then the parent's, shifted right by one line height.
void TImprimablePlanningRencontre::DessinerLegende(TRect r, TCanevasImp& c) {
  const std::int32_t h = r.Hauteur();
  const std::int32_t w = r.Largeur() / 3;
  const std::int32_t h8 = h / 8;
  AppliquerPolice(c, clBlack, StyleGras);
  DessinerTexte(c, {r.Left, r.Top, r.Left + w, r.Top + h}, "", false, 0, "Légende");
  AppliquerPolice(c, clBlack, 0);
  static constexpr const char* textes[2][2] = {{"Souhaitée par le professeur", "Indispensable pour le professeur"},
                                               {"Souhaitée par le parent", "Indispensable pour le parent"}};
  for (std::int32_t rang = 0; rang < 2; ++rang) {
    const std::int32_t y = r.Top + (rang + 1) * h;
    const std::int32_t gauche = r.Left + (rang == 1 ? h : 0);
    for (std::int32_t item = 0; item < 2; ++item) {
      const std::int32_t x = gauche + item * (w + 2 * h - h8);
      // Wishes 1 and 2 only, in the palette used for the boxes. Wish 0 has no entry.
      const TColor couleur = CouleurVoeuPlanning(static_cast<std::uint8_t>(item + 1), NoirEtBlanc);
      const TRect carre{x + h, y + h8, x + 2 * h, y + h - h8};
      // Follows the drawing of a meeting: the teacher's colour fills the square except its corner,
      // the parent's fills the corner alone.
      if (rang == 0) RemplirSaufCoinRencontre(c, carre, h / 2, h / 2, couleur);
      else RemplirCoinRencontre(c, carre, h / 2, h / 2, couleur);
      const std::int32_t yt = y + (rang == 1 ? h8 : 0);
      DessinerTexte(c, {carre.Right + h8, yt, x + w, yt + h}, "", false, 0, textes[rang][item]);
    }
  }
}

// ---- The dialog

namespace {

using TGMp = IContenuListeRessource::TGroupeMembre;
using TOMp = IContenuListeRessource::TOptionMembre;
using TGCMp = IContenuListeRessource::TGenreControleMembre;

constexpr TGMp groupesPlanning[] = {{"GroupBoxOptions", "FicImpGrilleRencontreProfesseurOptions", 8, 8, 520},
                                    {"GroupBoxDisposition", "FicImpPlanningRencontreDisposition", 8, 70, 520}};
// The option numbers given here are those tested by ValeurOption, ListeMembre and
// ChoisirListeMembre, so a new control needs its number handled there too.
constexpr TOMp optionsPlanning[] = {
    {TGCMp::Case, "CheckBoxDesiderata", "FicImpGrilleRencontreProfesseurImprimerDesiderata", 0, 12, 20, 480,
     optionDesiderataPr},
    {TGCMp::Case, "CheckBoxClasseEleve", "FicImpGrilleRencontreProfesseurImprimerClasseEleve", 0, 12, 40, 480,
     optionClassePr},
    {TGCMp::Libelle, "LabelNombreProfesseursParPage", "FicImpPlanningRencontreNombreProfesseurParPage", 1, 12, 22, 300},
    {TGCMp::Liste, "BoxNombreProfesseursParPage", nullptr, 1, 320, 20, 80, optionProfesseursPr, -1, nullptr, nullptr,
     false, 20},
    {TGCMp::Libelle, "LabelNombreHeuresParPage", "FicImpPlanningRencontreNombreHeuresParPage", 1, 12, 46, 300},
    {TGCMp::Liste, "BoxNombreHeuresParPage", nullptr, 1, 320, 44, 80, optionMinutesPr, -1, nullptr, nullptr, false, 20},
};

}  // namespace

const TDeclarationListeRessource DeclarationPlanningRencontre{
    "TFicheImpPlanningRencontre",
    0,
    0,
    "FicImpPlanningRencontreImpressionPlanning",
    "FicImpPlanningRencontreImpressionPlanning",
    553,
    472,
    false,
    false,
    nullptr,
    nullptr,
};

TContenuPlanningRencontreImp::TContenuPlanningRencontreImp(TNetBase* base, IRencontresImp* rencontres,
                                                           IFenetresRencontresImp* fenetres)
    : TContenuMembreListe(base, groupesPlanning, optionsPlanning), Rencontres(rencontres), Fenetres(fenetres) {}

// Without a session this returns a default-built one, so callers test Duree instead of a missing
// value.
TSessionRencontreImp TContenuPlanningRencontreImp::SessionCourante() const {
  if (Rencontres == nullptr) return {};
  return Rencontres->Session(Rencontres->SessionCourante()).value_or(TSessionRencontreImp{});
}

std::string TContenuPlanningRencontreImp::TexteRefus(const TDeclarationListeRessource&, TNetBase*) {
  // No teacher column, or a session without minutes: nothing to lay out.
  const bool rien = Rencontres == nullptr || Fenetres == nullptr || Fenetres->ColonnesPlanning().empty() ||
                    SessionCourante().Duree <= 0;
  return rien ? TraduireOuCle("WinImpressionAucuneDonneeAImprimer") : std::string();
}

void TContenuPlanningRencontreImp::LireOptions(const TProprietes* sac) {
  Options = LireOptionsPlanningRencontre(sac);
  // Stored minutes may come from a longer session. They are brought within the current one so that
  // ListeMembre can turn them into an index.
  Options.MinutesParPage = MinutesParPageSession(Options.MinutesParPage, SessionCourante().Duree);
}

// Gives direct access to the field in Options, so a change made through the pointer takes effect
// at once. The list options return null and go through ListeMembre.
bool* TContenuPlanningRencontreImp::ValeurOption(std::int32_t valeur) {
  if (valeur == optionDesiderataPr) return &Options.Desiderata;
  if (valeur == optionClassePr) return &Options.ClasseEleve;
  return nullptr;
}

IContenuListeRessource::TListeMembre TContenuPlanningRencontreImp::ListeMembre(std::int32_t valeur) {
  TListeMembre l;
  if (valeur == optionProfesseursPr) {
    for (int i = 1; i <= 10; ++i) l.Elements.push_back(std::to_string(i));
    l.Index = Options.ProfesseursParPage - 1;
  } else if (valeur == optionMinutesPr) {
    // The session rounded up to a quarter hour: 100 minutes give 114 / 15 * 15 = 105, hence seven
    // entries from 15 to 105. A choice of 105 has index 105 / 15 - 1 = 6.
    const std::int32_t plafond = (std::max(SessionCourante().Duree, 0) + 14) / 15 * 15;
    for (std::int32_t m = 15; m <= plafond; m += 15) l.Elements.push_back(HeuresMinutesRencontre(m));
    l.Index = Options.MinutesParPage / 15 - 1;
  }
  return l;
}

// The reverse of ListeMembre: index 6 gives back 6 * 15 + 15 = 105 minutes. A negative index,
// meaning no selection, changes nothing.
void TContenuPlanningRencontreImp::ChoisirListeMembre(std::int32_t valeur, std::int32_t index) {
  if (index < 0) return;
  if (valeur == optionProfesseursPr && index < 10) Options.ProfesseursParPage = index + 1;
  if (valeur == optionMinutesPr) Options.MinutesParPage = MinutesParPageSession(index * 15 + 15, SessionCourante().Duree);
}

void TContenuPlanningRencontreImp::PreparerDemande(TDemandeListeRessource&) {
  if (Imprimable == nullptr || Rapport == nullptr) return;
  // The planning draws its own title; its columns follow the teachers a page.
  Rapport->GetOptionsListe().AvecTitre = false;
  // Colonnes() reads this value, so it has to be set before DefinirColonnes runs. LignesListe sets
  // it again with the rest of the layout.
  Imprimable->MiseEnPage.ProfesseursParPage = Options.ProfesseursParPage;
  Imprimable->MiseEnPage.Desiderata = Options.Desiderata;
  // A black-and-white run prints the planning's own grey palette: the printer's conversion is
  // off for the run and given back after it.
  Imprimable->NoirEtBlanc = Imprimable->EstNoirEtBlanc();
  if (Imprimable->NoirEtBlanc)
    if (TCibleRapport* cible = Rapport->GetCible())
      if (auto* o = dynamic_cast<TOptionsCibleImprimante*>(cible->Options.get())) {
        o->NoirEtBlanc = false;
        // Remembered only when the option was switched off here. The target's options must live
        // until ApresImpression, which writes through this pointer.
        NoirEtBlancCible = &o->NoirEtBlanc;
      }
}

// Gives the option back only if PreparerDemande took it, then forgets it, so a second call leaves
// the target alone.
void TContenuPlanningRencontreImp::ApresImpression() {
  if (NoirEtBlancCible != nullptr) *NoirEtBlancCible = true;
  NoirEtBlancCible = nullptr;
  if (Imprimable != nullptr) Imprimable->NoirEtBlanc = false;
}

// Fills the printable with everything the drawing methods read, then builds the rows from the same
// layout. Returns no rows when a source is missing or the session has no minutes.
std::vector<TLigneListeRessource> TContenuPlanningRencontreImp::LignesListe(std::int32_t) {
  if (Imprimable == nullptr || Rencontres == nullptr || Fenetres == nullptr) return {};
  const TSessionRencontreImp s = SessionCourante();
  if (s.Duree <= 0) return {};
  Imprimable->Rencontres = Rencontres;
  Imprimable->Fenetres = Fenetres;
  Imprimable->Session = s;
  Imprimable->NumeroSession = Rencontres->SessionCourante();
  Imprimable->ClasseEleve = Options.ClasseEleve;
  TMiseEnPagePlanning& m = Imprimable->MiseEnPage;
  m.ProfesseursParPage = Options.ProfesseursParPage;
  // Limited again against the session just read, which may differ from the one current when the
  // options were loaded.
  m.MinutesParPage = MinutesParPageSession(Options.MinutesParPage, s.Duree);
  m.LignesParPage = Imprimable->LignesParPage;
  m.Desiderata = Options.Desiderata;
  m.RegroupementParSalle = Fenetres->RegroupementParSalle();
  // A session without a day keeps its place in the sentence with an empty date. The end time is
  // the start plus the length.
  const std::string titre =
      TraduireOuCle("FicImpPlanningRencontrePlanningSession") + " " + s.Libelle + " " +
      TraduireOuCle("FicImpDesiderataProfesseurDu") + " " + (s.Jour > 0 ? periodes::TexteDateCourte(s.Jour) : std::string()) +
      " " + TraduireOuCle("FicImpDesiderataProfesseurDe") + " " + HeuresMinutesRencontre(s.Debut) + " " +
      TraduireOuCle("FicImpDesiderataProfesseurA") + " " + HeuresMinutesRencontre(s.Debut + s.Duree);
  return LignesPlanningRencontre(Fenetres->ColonnesPlanning(), s, CouperTexteListe(titre, 255), m);
}

}  // namespace brevanor
