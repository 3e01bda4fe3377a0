/*
 * Turns the sizes, dates and pointer positions of the week-set selector into cells, months,
 * selections, marker moves and child zones. Times of day are dropped, so date arithmetic works on
 * whole days. CalculerEchelle must run before XDeDate, MoisEnX and MoisDeLaRangee, which read the
 * scale it returns. A press goes first through TEtatGeste, the only state kept here, which fixes
 * the anchor and the snapshot. AppliquerGeste and AppliquerGesteMois then work from that snapshot
 * and not from the previous step's result.
 */
#include "ui/kit/models/Domaines.h"

#include <algorithm>
#include <cmath>

#include "core/objects/Calendrier.h"
#include "platform/Dates.h"
#include "ui/kit/models/ChoixPeriodes.h"

namespace brevanor::domaines {

namespace {

std::int64_t domJourEntier(double date) { return static_cast<std::int64_t>(std::floor(date)); }

int domMulDiv(std::int64_t a, std::int64_t b, std::int64_t c) { return periodes::MulDivArrondi(a, b, c); }

// The active weeks of the range between the anchor and c.
TDomaine domPlageActive(int ancre, int cellule, const TDomaine& actif) {
  return TDomaine::Intervalle(std::min(ancre, cellule), std::max(ancre, cellule)) & actif;
}

}  // namespace

double DernierJourDe(double premierJour, int nombreSemaines) {
  return std::floor(premierJour) + 7.0 * nombreSemaines - 1;
}

TDernierJour DernierJourEtSemaines(double premierJour, double dernierJourDemande) {
  TDernierJour r;
  const std::int64_t f = domJourEntier(premierJour);
  std::int64_t d = domJourEntier(dernierJourDemande);
  const int jf = platform::JourDeLaSemaine(static_cast<double>(f));
  const int jd = platform::JourDeLaSemaine(static_cast<double>(d));
  // Adds 0 to 6 days so that d falls on the week day before f's. With week days jf = 1 and jd = 3
  // it adds 4, with jd = 7 nothing. After this d - f + 1 is a multiple of 7, which makes the week
  // count below exact: d - f = 13 gives 2.
  d += ((jf - jd + 6) % 7 + 7) % 7;
  if (d < f) return r;
  r.Valide = true;
  r.Jour = static_cast<double>(d);
  r.NombreSemaines = static_cast<int>((d - f) / 7 + 1);
  return r;
}

std::string DernierCaractere(const std::string& texte) {
  if (texte.empty()) return texte;
  // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte, so an accented letter is
  // not cut in half.
  std::size_t i = texte.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(texte[i]) & 0xC0) == 0x80) --i;
  return texte.substr(i);
}

std::string LibelleSemaine(int semaine, bool calendaires, double premierJour, bool couper) {
  std::string t = TMethodesCalendrier::SemaineEnTexte(semaine, calendaires, std::floor(premierJour));
  return couper ? DernierCaractere(t) : t;
}

int LargeurCellule(int largeurRangee, int nombreSemaines) {
  if (nombreSemaines <= 0 || largeurRangee <= 1) return 0;
  // The pixel taken off is the one left of cell 1, which starts at x = 1. The division truncates:
  // 521 pixels for 52 weeks give 10, and any remainder stays unused at the right.
  return (largeurRangee - 1) / nombreSemaines;
}

int CelluleEnX(int x, int largeurCellule, int nombreSemaines) {
  if (largeurCellule <= 0 || nombreSemaines <= 0) return 0;
  if (x < 0) return 1;
  return std::clamp(x / largeurCellule + 1, 1, nombreSemaines);
}

TBornes BornesCellule(int cellule, int largeurCellule) {
  return {1 + (cellule - 1) * largeurCellule, 1 + cellule * largeurCellule};
}

bool SurLesCellules(int x, int largeurCellule, int nombreSemaines) {
  return largeurCellule > 0 && x >= 1 && x <= 1 + nombreSemaines * largeurCellule;
}

TEchelleMois CalculerEchelle(double premierJour, double dernierJour, int largeurCellule, int nombreSemaines,
                             int gaucheRangeeSemaines) {
  TEchelleMois e;
  const std::int64_t f = domJourEntier(premierJour), l = domJourEntier(dernierJour);
  if (largeurCellule <= 0 || nombreSemaines <= 0 || l <= f) return e;
  const platform::TDateJMA j = platform::DecoderDate(static_cast<double>(f));
  const auto m0 = domJourEntier(platform::EncoderDate(j.Annee, j.Mois, 1));
  // The factor 1000 keeps precision in integers: 520 pixels over 363 days is about 1432 per 1000
  // days, where pixels per day would round to 1.
  e.S = domMulDiv(static_cast<std::int64_t>(largeurCellule) * nombreSemaines, 1000, l - f);
  // A very long range on a narrow row can bring the scale down to 0. Leaving Valide false keeps
  // MoisEnX from dividing by it.
  if (e.S <= 0) return e;
  e.Valide = true;
  e.PremierJour = static_cast<double>(f);
  e.DernierJour = static_cast<double>(l);
  e.DebutPremierMois = static_cast<double>(m0);
  // m0 is never after f, so the first month's boundary lies at or left of the weeks row's left
  // edge.
  e.X0 = domMulDiv(e.S, m0 - f, 1000) + gaucheRangeeSemaines;
  return e;
}

int XDeDate(const TEchelleMois& e, double date) {
  return domMulDiv(e.S, domJourEntier(date) - domJourEntier(e.DebutPremierMois), 1000) + e.X0;
}

int MoisEnX(const TEchelleMois& e, int x) {
  if (!e.Valide) return 0;
  // Inverse of XDeDate: pixels from X0 back to days. An x left of X0 falls in an earlier month and
  // gives 0 or a negative number, and nothing caps the result on the right.
  const double d = e.DebutPremierMois + domMulDiv(x - e.X0, 1000, e.S);
  const platform::TDateJMA j0 = platform::DecoderDate(e.DebutPremierMois);
  const platform::TDateJMA j = platform::DecoderDate(d);
  // Counting years as 12 months carries the number over New Year: from September to the next
  // February it is 12 + (2 - 9) + 1 = 6.
  return (j.Annee - j0.Annee) * 12 + (j.Mois - j0.Mois) + 1;
}

std::vector<TMoisRangee> MoisDeLaRangee(const TEchelleMois& e) {
  std::vector<TMoisRangee> r;
  if (!e.Valide) return r;
  const platform::TDateJMA j = platform::DecoderDate(e.DebutPremierMois);
  int annee = j.Annee, mois = j.Mois;
  std::int64_t debut = domJourEntier(e.DebutPremierMois);
  int gauche = e.X0;
  // A month that begins exactly on DernierJour gets no entry. Each boundary is computed from the
  // first month's start, so rounding errors do not add up along the row, and each month's right is
  // the next one's left.
  for (int rang = 1; debut < domJourEntier(e.DernierJour); ++rang) {
    const std::int64_t suivant = debut + platform::JoursDuMois(annee, mois);
    const int droite = XDeDate(e, static_cast<double>(suivant));
    r.push_back({rang, mois, gauche, droite});
    gauche = droite;
    debut = suivant;
    if (++mois > 12) {
      mois = 1;
      ++annee;
    }
  }
  return r;
}

int LargeurMois31(const TEchelleMois& e) { return domMulDiv(e.S, 31, 1000); }

TDomaine SemainesDesMois(TypeEnsembleMois mois, double premierJour, int nombreSemaines) {
  return TMethodesDomaine::DomaineDesMois(mois, std::floor(premierJour)) &
         TDomaine::Intervalle(1, std::min(nombreSemaines, DerniereSemaineAnnee));
}

bool MoisAvecSemaineActive(int rang, double premierJour, int nombreSemaines, const TDomaine& actif) {
  // Rank N is bit N of the month set and bit 0 stays unused. The limit is 13 because 52 weeks that
  // begin in mid-month can touch 13 calendar months.
  if (rang < 1 || rang > 13) return false;
  return !(SemainesDesMois(static_cast<TypeEnsembleMois>(1u << rang), premierJour, nombreSemaines) & actif).EstVide();
}

TDomaine AppliquerGeste(TypeModeEditionCustomDomaine mode, TModificateurs m, int ancre, int cellule,
                        const TDomaine& cliche, const TDomaine& actif) {
  // The range is rebuilt from the anchor at each step, so dragging back gives weeks their snapshot
  // state again. In meDomaine with snapshot {3, 4, 5}, anchor 4 and all weeks active, reaching 6
  // leaves {3} and returning to 4 leaves {3, 5}. Inactive weeks are neither added nor removed.
  const TDomaine plage = domPlageActive(ancre, cellule, actif);
  switch (mode) {
    case meUneSeuleSemaine: {
      TDomaine r;
      if (actif.Contient(cellule)) r.Inclure(cellule);
      return r;
    }
    case meDomaineCommeListe:
      // Ctrl alone toggles by the anchor's state, while Shift alone does the reverse: it extends
      // when the anchor was selected and removes when it was not. No modifier, or both, replaces
      // the selection with the range.
      if (m.Ctrl && !m.Shift) return cliche.Contient(ancre) ? cliche - plage : cliche | plage;
      if (m.Shift && !m.Ctrl) return cliche.Contient(ancre) ? cliche | plage : cliche - plage;
      return plage;
    case meDomaine:
      return cliche.Contient(ancre) ? cliche - plage : cliche | plage;
    default:
      return cliche;
  }
}

TypeEnsembleMois AppliquerGesteMois(int ancre, int mois, TypeEnsembleMois cliche) {
  TypeEnsembleMois plage = 0;
  for (int k = std::max(1, std::min(ancre, mois)); k <= std::min(15, std::max(ancre, mois)); ++k)
    plage = static_cast<TypeEnsembleMois>(plage | (1u << k));
  // The bounds on ancre are tested first, since shifting by a negative count is undefined. An
  // anchor outside 0 to 15 counts as not selected, so the gesture adds.
  const bool dedans = ancre >= 0 && ancre < 16 && (cliche >> ancre & 1) != 0;
  return static_cast<TypeEnsembleMois>(dedans ? (cliche & ~plage) : (cliche | plage));
}

bool TEtatGeste::Appuyer(TypeModeEditionCustomDomaine mode, TModificateurs m, int cellule, const TDomaine& selection,
                         bool active) {
  const bool shiftSeul = m.Shift && !m.Ctrl;
  // In the list mode the first Shift press takes a new snapshot and the following ones reuse it,
  // so each replaces the last extension. After a plain press on 5, Shift on 8 gives 5 to 8, then
  // Shift on 6 gives 5 to 6. ShiftPrecedent must therefore be updated only after this test.
  if (!shiftSeul || (mode == meDomaineCommeListe && !ShiftPrecedent)) Cliche = selection;
  if (!shiftSeul) Ancre = cellule;
  ShiftPrecedent = m.Shift;
  Glissement = active;
  if (active) Derniere = cellule;
  return active;
}

bool TEtatGeste::AppuyerMois(TModificateurs m, int mois, TypeEnsembleMois selection, bool actif) {
  const bool shiftSeul = m.Shift && !m.Ctrl;
  // Ancre, Derniere and ShiftPrecedent are shared with the week row, so a month press overwrites
  // what a week press left there; only the snapshots are separate.
  if (!shiftSeul) {
    ClicheMois = selection;
    Ancre = mois;
  }
  ShiftPrecedent = m.Shift;
  Glissement = actif;
  if (actif) Derniere = mois;
  return actif;
}

TColor CouleurPeriode(TypeModeEditionCustomDomaine mode, const std::vector<int>& semainesMarqueurs, int semaine,
                      bool ferie) {
  if (mode == meFrequence && ferie) return 0x0000FF;  // red
  if (mode == mePeriode) {
    const int k = PeriodeDeSemaine(semainesMarqueurs, semaine);
    if (k > 0) return periodes::CouleurPeriodeDefaut(k);
  }
  return 0x008000;  // green
}

std::vector<int> SemainesMarqueurs(const TDomaine& domainePeriodes) {
  std::vector<int> r{1};
  for (int s = 1; s <= DerniereSemaineAnnee; ++s)
    if (domainePeriodes.Contient(s)) r.push_back(s);
  return r;
}

int PeriodeDeSemaine(const std::vector<int>& semainesMarqueurs, int semaine) {
  int r = 0;
  for (std::size_t i = 0; i < semainesMarqueurs.size(); ++i) {
    // Stopping early relies on increasing order. When a week occurs twice the later marker wins:
    // {1, 1, 10} and week 5 give 2.
    if (semainesMarqueurs[i] > semaine) break;
    r = static_cast<int>(i) + 1;
  }
  return r;
}

int GaucheMarqueur(int semaine, int w, int largeurRangee) {
  // Centres the marker on the week's left boundary, counting w + 2 pixels per week. With w = 8,
  // week 4 gives 30 - 4 = 26. Week 1 would start at -4 and is set to 1 below.
  int g = (semaine - 1) * (w + 2) - w / 2;
  if (g < 0) g = 1;
  if (g > largeurRangee - w) g = largeurRangee - w - 1;
  return g;
}

int MarqueurEnX(const std::vector<int>& gauches, int w, int x) {
  for (std::size_t i = 0; i < gauches.size(); ++i)
    if (gauches[i] < x && x < gauches[i] + w) return static_cast<int>(i) + 1;
  return 0;
}

std::vector<TBornes> BornesNomsPeriodes(const std::vector<int>& gauches, int w, int largeurCellule,
                                        int nombreSemaines) {
  std::vector<TBornes> r;
  if (gauches.size() < 2) return r;
  for (std::size_t i = 0; i < gauches.size(); ++i) {
    const int droite = i + 1 < gauches.size() ? gauches[i + 1] : largeurCellule * nombreSemaines + 1;
    r.push_back({gauches[i] + w, droite});
  }
  return r;
}

TBornes LimitesGlissement(const std::vector<int>& gauches, int index, int w, int largeurCellule, int nombreSemaines) {
  TBornes r;
  const auto i = static_cast<std::size_t>(index - 1);
  // index must lie in 1..gauches.size(). The limit reaches the middle of the previous marker so
  // that a drop can land on its week, which DeposerMarqueur turns into a deletion. With w = 8 and
  // 10-pixel cells, a previous left of 26 (week 4) allows a left of 30, which still reads as week
  // 4.
  r.Gauche = index <= 2 ? -(w / 2) : gauches[i - 1] + w / 2;
  r.Droite = i + 1 >= gauches.size() ? largeurCellule * nombreSemaines + w / 2 + 2 : gauches[i + 1] + w / 2 + 1;
  return r;
}

TDepot DeposerMarqueur(int gauche, int w, int largeurCellule, int nombreSemaines, int semaineAvant,
                       int semainePrecedent, int semaineSuivant) {
  TDepot d;
  const int f = gauche + w / 2;
  int t = CelluleEnX(f, largeurCellule, nombreSemaines);
  // Once the whole marker is past its cell's left boundary, it counts for the next week. With w =
  // 8 and 10-pixel cells, a left of 31 stays in week 4 and 32 gives week 5.
  if ((t - 1) * largeurCellule + 1 < gauche) ++t;
  d.Semaine = t;
  if (t == semainePrecedent) {
    d.Genre = TGenreDepot::Suppression;
    d.AgrandirPrecedent = false;
  } else if ((semaineSuivant > 0 && t == semaineSuivant) || f >= largeurCellule * nombreSemaines - w / 2) {
    d.Genre = TGenreDepot::Suppression;
    d.AgrandirPrecedent = true;
  } else if (t != semaineAvant) {
    d.Genre = TGenreDepot::Deplacement;
  } else {
    d.Genre = TGenreDepot::Selection;
  }
  return d;
}

int SemaineCreation(int x, int largeurCellule, int nombreSemaines) {
  int e = CelluleEnX(x, largeurCellule, nombreSemaines);
  if (e == 0) return 0;
  const TBornes b = BornesCellule(e, largeurCellule);
  // With 10-pixel cells, x = 37 is in cell 4 (31 to 41), past its middle 36, so the answer is 5.
  // Past the middle of the last cell it is nombreSemaines + 1.
  if (x > (b.Gauche + b.Droite) / 2) ++e;
  return e;
}

TDisposition Positionner(const TParametresDisposition& p) {
  TDisposition d;
  const TZone cachee{-2, -2, 1, 1, false};
  d.Mois = d.Periodes = d.Frequence = d.Libelle = d.Valeur = d.Semaines = cachee;
  const int W = p.Largeur, H = p.Hauteur;
  // From here a is the height left for the weeks row and g its top; each optional row takes its
  // share from both, so the order of the blocks matters.
  int a;
  if (p.InfosMois) {
    int n = p.HauteurFontInfosMois;
    if (p.Mode == meMois) n = n * 3 / 2;
    d.Mois = {1, H - n - 5, W - 2, n + 2, true};
    a = H - n - 4;
  } else if (p.SeparateursMois) {
    d.Mois = {1, H - 11, W - 2, 10, true};
    a = H - 12;
  } else {
    a = H - 2;
  }
  const bool modePeriodes = p.Mode == mePeriode || p.Mode == meFrequence;
  int e = 0, g = 1;
  const bool avecPeriodes = p.InfosPeriodes && modePeriodes;
  if (avecPeriodes) {
    // A third of the height, capped by the cell width, but never less than the font needs: a = 48,
    // cells of 10 and a font of 12 give max(12, min(16, 8)) = 12.
    e = std::max(p.HauteurFontInfosPeriodes, std::min(a / 3, p.LargeurCellule - 2));
    a -= e + 2;
    g = e + 1;
  }
  const bool avecFrequence = p.InfosSemaines && p.Mode == meFrequence;
  if (avecFrequence) {
    a -= 15;
    g += 14;
  }
  if (p.AvecLibelle) {
    int t = p.LeftDomaine == -1 ? W / 8 : p.LeftDomaine;
    // The value zone is 30 wide and starts at t - 31, so t must be at least 32 to keep it inside
    // the left edge.
    if (p.EditionValeur) t = std::max(t, 32);
    d.Libelle = {1, g, p.EditionValeur ? t - 32 : t - 1, a, true};
    d.Valeur = {t - 31, g, 30, a, p.EditionValeur};
    d.Semaines = {t, g, W - t, a, true};
  } else {
    d.Valeur = {1, g, 30, a, p.EditionValeur};
    d.Semaines = p.EditionValeur ? TZone{31, g, W - 31, a, true} : TZone{1, g, W - 2, a, true};
  }
  if (!p.EditionValeur) d.Valeur = cachee;
  // Placed last because both rows copy the weeks row's left and width.
  if (avecFrequence) d.Frequence = {d.Semaines.X, avecPeriodes ? e + 1 : 1, d.Semaines.Largeur, 20, true};
  if (avecPeriodes) d.Periodes = {d.Semaines.X, 1, d.Semaines.Largeur, e, true};
  return d;
}

}  // namespace brevanor::domaines
