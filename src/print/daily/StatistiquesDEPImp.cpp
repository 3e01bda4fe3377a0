/*
 * Turns a span of dates into one row per month plus a total row, then draws those rows as a
 * five-column list. ConstruireLignesDEP gathers the monthly figures through TInfosAnneeDEP and
 * numbers the rows from 1, the numbering AllerALigne expects. The printable reads Lignes,
 * DemiJournees and Couleurs, which must be filled before drawing. DefinirColonnes ties each column
 * to a drawing method; header cells depend only on their row number, while body cells read the row
 * AllerALigne last left in Courante.
 */
#include "print/daily/StatistiquesDEPImp.h"

#include <cmath>

#include "kernel/Traduire.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TImprimableStatistiquesDEP, TImprimableOldListe)

namespace {

constexpr std::uint8_t sdTous = BordureHaut | BordureDroite | BordureBas | BordureGauche;
// Indexed by status minus one, like TValeursMoisDEP::Absences; both must keep the same order or a
// caption would stand over another status's figures.
constexpr std::array<const char*, NombreStatutsDEP> sdStatuts = {"FicAffStatDEPFormation", "FicAffStatDEPSystEduc",
                                                                 "FicAffStatDEPRaisonInd"};

}  // namespace

void TInfosAnneeDEP::CalculerMois(const ICalculMoisDEP& calcul) {
  ListeMois.clear();
  // Reversed dates leave the list empty, so the totals are 0.
  if (Derniere < Premiere) return;
  const platform::TDateJMA p = platform::DecoderDate(Premiere), d = platform::DecoderDate(Derniere);
  // Only year and month steer the loop, so partial months at either end are asked for whole: 15
  // November to 3 February gives months 11, 12, 1 and 2.
  for (std::int32_t a = p.Annee, m = p.Mois; a < d.Annee || (a == d.Annee && m <= d.Mois);) {
    ListeMois.push_back({a, m, calcul.CalculerMois(a, m)});
    if (++m > 12) {
      m = 1;
      ++a;
    }
  }
}

double TInfosAnneeDEP::TotalFermeture() const {
  double t = 0;
  for (const TInfosMoisDEP& m : ListeMois) t += m.Valeurs.Fermeture;
  return t;
}

double TInfosAnneeDEP::TotalJoursAbsence(std::size_t statut) const {
  double t = 0;
  // A status outside 1 to 3 gives 0. The lower bound matters as much as the upper: statut is
  // unsigned, and 0 - 1 would wrap to a huge index.
  if (statut >= 1 && statut <= NombreStatutsDEP)
    for (const TInfosMoisDEP& m : ListeMois) t += m.Valeurs.Absences[statut - 1];
  return t;
}

std::vector<TLigneDEP> ConstruireLignesDEP(double premiere, double derniere, const ICalculMoisDEP& calcul,
                                           const std::array<std::string, 12>& nomsLongsMois) {
  TInfosAnneeDEP annee(premiere, derniere);
  annee.CalculerMois(calcul);
  std::vector<TLigneDEP> lignes;
  for (const TInfosMoisDEP& m : annee.Mois())
    lignes.push_back({static_cast<std::int32_t>(lignes.size()) + 1, TGenreLigneDEP::Mois,
                      platform::PremiersCaracteres(nomsLongsMois[static_cast<std::size_t>(m.Mois - 1)], LongueurLibelleDEP),
                      m.Valeurs});
  // Added even when there is no month, so the result has at least one row. After twelve months its
  // number is 13.
  TLigneDEP total{static_cast<std::int32_t>(lignes.size()) + 1, TGenreLigneDEP::Total,
                  platform::PremiersCaracteres(TraduireOuCle("FicAffStatDEPTotal"), LongueurLibelleDEP), {}};
  total.Valeurs.Fermeture = annee.TotalFermeture();
  for (std::size_t k = 1; k <= NombreStatutsDEP; ++k) total.Valeurs.Absences[k - 1] = annee.TotalJoursAbsence(k);
  lignes.push_back(std::move(total));
  return lignes;
}

std::int32_t NombreDemiJourneesOuvrees(const TGrilleSemaine& grille) {
  std::int32_t n = 0;
  // Bounded by MaxJours as well as by the grid's own day count. Five days with both halves worked
  // give 10.
  for (std::uint32_t j = 0; j < grille.NombreJours && j < TGrilleSemaine::MaxJours; ++j)
    for (std::uint32_t demi = 0; demi < 2; ++demi) n += grille.Ouvree(j, demi) ? 1 : 0;
  return n;
}

std::int32_t NombreDemiJourneesDEP(std::int32_t reglage, const TGrilleSemaine& grille) {
  // Any setting other than 0 wins, even a negative one; the grid is counted only for 0.
  return reglage != 0 ? reglage : NombreDemiJourneesOuvrees(grille);
}

std::string TexteJoursDEP(double jours) { return platform::FormaterReelGeneral(jours); }

// ---- The printable

void TImprimableStatistiquesDEP::DefinirColonnes() {
  // The weights 100 + 90 + 3 x 70 make 400, so the columns share ten times the printable width:
  // for a width of 200, w is 5 and the columns take 500, 450 and three times 350.
  const double w = LargeurImprimable() * 10 / 400;
  const auto largeur = [w](double poids) { return static_cast<std::int32_t>(std::lround(poids * w)); };
  // The order of these calls gives the column numbers used by the header spans: 1 month, 2
  // closing, 3 to 5 absences. The lambdas hold this object's address and must not be called after
  // it is gone.
  AjouterColonneDessin([this](TImprimableOldListe&, std::int32_t l, bool t, bool, const TRect& r,
                              TCanevasImp& c) { DessinerMois(l, t, r, c); },
                       largeur(100));
  AjouterColonneDessin([this](TImprimableOldListe&, std::int32_t l, bool t, bool, const TRect& r,
                              TCanevasImp& c) { DessinerFermeture(l, t, r, c); },
                       largeur(90));
  // k is captured by value, so each column keeps its own status once the loop has ended.
  for (std::int32_t k = 1; k <= static_cast<std::int32_t>(NombreStatutsDEP); ++k)
    AjouterColonneDessin([this, k](TImprimableOldListe&, std::int32_t l, bool t, bool, const TRect& r,
                                   TCanevasImp& c) { DessinerJoursAbsence(l, t, r, c, k); },
                         largeur(70));
}

void TImprimableStatistiquesDEP::AllerALigne(std::int32_t n) {
  // Row numbers start at 1; any other number clears Courante and the body cells then draw nothing.
  // The pointer goes into Lignes, so changing that vector calls for a new AllerALigne before the
  // next drawing.
  Courante = n >= 1 && n <= static_cast<std::int32_t>(Lignes.size()) ? &Lignes[static_cast<std::size_t>(n - 1)] : nullptr;
}

// Courante must not be null here; the callers test it. The total row is white on the dark colour;
// in black and white DessinerCellule's rules turn the white text black as they whiten a coloured
// background.
void TImprimableStatistiquesDEP::DessinerValeur(const TRect& r, TCanevasImp& c, double valeur) {
  const bool total = Courante->Genre == TGenreLigneDEP::Total;
  DessinerCellule(c, r, true, total ? clWhite : clBlack, total ? StyleGras : 0, total ? Couleurs.Foncee : clWhite, sdTous,
                  DT_RIGHT | DT_VCENTER, TexteJoursDEP(valeur));
}

void TImprimableStatistiquesDEP::DessinerMois(std::int32_t ligne, bool titre, const TRect& r, TCanevasImp& c) {
  if (titre) {
    TRect t = r;
    if (ligne == 0) {
      // The number of half-days over the first two rows and every column, never shortened.
      EtendueColonnes(t, 1, 5);
      EtendueLignes(t, 0, 1);
      AppliquerPolice(c, clBlack, StyleGras);
      DessinerTexte(c, t, "", false, DT_VCENTER,
                    TraduireOuCle("FicAffStatDEPNbDemiJournees") + " " + std::to_string(DemiJournees));
    } else if (ligne == 2) {
      EtendueLignes(t, 2, 3);
      DessinerCellule(c, t, true, clBlack, StyleGras, clSilver, sdTous, DT_CENTER | DT_VCENTER,
                      TraduireOuCle("FicAffStatDEPMois"));
    }
    // Rows 1 and 3 draw nothing in this column: they lie inside the rectangles already drawn from
    // rows 0 and 2.
    return;
  }
  if (Courante == nullptr) return;
  const bool total = Courante->Genre == TGenreLigneDEP::Total;
  DessinerCellule(c, r, true, total ? clWhite : clBlack, StyleGras, total ? Couleurs.Foncee : clSilver, sdTous,
                  DT_VCENTER, Courante->Libelle);
}

void TImprimableStatistiquesDEP::DessinerFermeture(std::int32_t ligne, bool titre, const TRect& r, TCanevasImp& c) {
  if (titre) {
    if (ligne != 2) return;
    TRect t = r;
    EtendueLignes(t, 2, 3);
    const std::string texte = TraduireOuCle("FicAffStatDEPFermetureEtab");
    DessinerFond(c, t, true, clSilver);
    // Set before the measure below, so that the fit is judged in the bold font the caption is
    // drawn with.
    AppliquerPolice(c, clBlack, StyleGras);
    // On one line when it fits, else wrapped from the top over the two rows.
    const bool uneLigne = c.LargeurTexte("i" + texte + "i") < t.Right - t.Left;
    DessinerTexte(c, t, "", false, uneLigne ? DT_CENTER | DT_VCENTER : DT_CENTER | DT_WORDBREAK, texte);
    DessinerBordures(c, t, clBlack, sdTous);
    return;
  }
  if (Courante != nullptr) DessinerValeur(r, c, Courante->Valeurs.Fermeture);
}

void TImprimableStatistiquesDEP::DessinerJoursAbsence(std::int32_t ligne, bool titre, const TRect& r, TCanevasImp& c,
                                                      std::int32_t statut) {
  if (titre) {
    // The first status draws the common heading for all three columns; the other two leave row 2
    // alone, or they would paint over it.
    if (ligne == 2 && statut == 1) {
      TRect t = r;
      EtendueColonnes(t, 3, 5);
      DessinerCellule(c, t, true, clBlack, StyleGras, clSilver, sdTous, DT_CENTER | DT_VCENTER,
                      TraduireOuCle("FicAffStatDEPJoursDAbsence"));
    } else if (ligne == 3) {
      DessinerCellule(c, r, true, clBlack, StyleGras, clSilver, sdTous, DT_CENTER | DT_VCENTER,
                      TraduireOuCle(sdStatuts[static_cast<std::size_t>(statut - 1)]));
    }
    return;
  }
  if (Courante != nullptr) DessinerValeur(r, c, Courante->Valeurs.Absences[static_cast<std::size_t>(statut - 1)]);
}

}  // namespace brevanor
