/*
 * Holds the calculations behind a year cut into periods: sets of cut weeks become an ascending
 * list of starts, from which period domains, lookups and strip boxes follow. The layout functions
 * pick widths that are a whole number of pixels per week plus one, in line with LargeurBande.
 * BandeMois places the months on the same strip through one integer scale. The last functions
 * convert between first and last days, week counts and short-date text, using the user's regional
 * settings.
 */
#include "ui/kit/models/ChoixPeriodes.h"

#include <algorithm>
#include <cmath>

#include "platform/Dates.h"
#include "platform/Texte.h"
#include "ui/kit/models/SaisieDate.h"

namespace brevanor::periodes {

TDomaine Semaines(int n) { return TDomaine::Intervalle(PremiereSemaineAnnee, std::min(n, DerniereSemaineAnnee)); }

int MulDivArrondi(std::int64_t a, std::int64_t b, std::int64_t c) {
  if (c == 0) return 0;
  const std::int64_t p = a * b;
  const bool negatif = (p < 0) != (c < 0);
  // Doubling both terms and adding the divisor rounds to nearest in pure integers: 7 / 2 becomes
  // (14 + 2) / 4 = 4. The sign is put back afterwards, so -7 / 2 gives -4.
  const std::int64_t q = (std::llabs(p) * 2 + std::llabs(c)) / (std::llabs(c) * 2);
  return static_cast<int>(negatif ? -q : q);
}

std::vector<int> DebutsPeriodes(const TDomaine& decoupage, int nombreSemaines) {
  std::vector<int> debuts{1};
  // Weeks are scanned upwards, so the starts come out sorted, which DomainePeriode and
  // PeriodeDeSemaine rely on. Cuts at 5 and 10 in 12 weeks give 1, 5, 10.
  for (int w = 1; w <= DerniereSemaineAnnee; ++w)
    if (w != 1 && w <= nombreSemaines && decoupage.Contient(w)) debuts.push_back(w);
  return debuts;
}

TDomaine DomainePeriode(const std::vector<int>& debuts, std::size_t i, int nombreSemaines) {
  if (i >= debuts.size()) return {};
  const int s = debuts[i];
  // A period ends the week before the next start: starts 1, 5, 10 in 12 weeks give 1-4, 5-9 and
  // 10-12. The maximum below keeps at least one week if the last start lies past nombreSemaines.
  const int e = i + 1 < debuts.size() ? debuts[i + 1] - 1 : nombreSemaines;
  return TDomaine::Intervalle(s, std::max(s, e));
}

std::size_t PeriodeDeSemaine(const std::vector<int>& debuts, int semaine) {
  // The walk stops at the last start not after the week, so a week beyond the year falls in the
  // last period.
  std::size_t i = 0;
  while (i + 1 < debuts.size() && debuts[i + 1] <= semaine) ++i;
  return i;
}

bool DecouperSelonDomaine(TDomaine& decoupage, const TDomaine& domaine, int nombreSemaines) {
  bool coupe = false;
  int w = PremiereSemaineAnnee;
  while (w <= DerniereSemaineAnnee) {
    if (!domaine.Contient(w)) {
      ++w;
      continue;
    }
    const int f = w;
    while (w + 1 <= DerniereSemaineAnnee && domaine.Contient(w + 1)) ++w;
    const int l = w;
    ++w;
    // This is overwritten for every run, so the answer reflects the last one alone even if earlier
    // runs added cuts.
    coupe = f <= l && f >= 1 && l <= nombreSemaines;
    // A cut is the first week of a period. In 20 weeks the run 3-5 adds a cut at 6, while 18-20
    // has no following week and is cut at 18.
    if (coupe) decoupage.Inclure(l == nombreSemaines ? f : l + 1);
  }
  return coupe;
}

TLargeurBande LargeurBande(int largeur, int nombreSemaines) {
  if (nombreSemaines <= 0 || largeur < 1) return {};
  // One pixel is set aside before dividing: 630 pixels for 52 weeks give 12 per week and 5 to
  // remove, leaving 625 = 52 * 12 + 1.
  return {(largeur - 1) / nombreSemaines, (largeur - 1) % nombreSemaines};
}

int SemaineSousX(int x, int largeurSemaine, int nombreSemaines) {
  // With weeks 12 pixels wide, x from 0 to 11 is week 1 and 12 is week 2. A width of 0 falls back
  // to week 1 instead of dividing by zero.
  const int w = largeurSemaine > 0 ? x / largeurSemaine + 1 : 1;
  return std::clamp(w, 1, std::max(1, nombreSemaines));
}

bool DansZoneSemaines(int x, int y, int largeurSemaine, int nombreSemaines, int hauteur) {
  return x >= 1 && x <= (nombreSemaines + 1) * largeurSemaine + 1 && y >= 0 && y <= hauteur;
}

TBornes BoitePeriode(int debut, int fin, int largeurSemaine, bool derniere) {
  // At 12 pixels a week, weeks 1-4 span 1 to 48 excluded and the next box starts at 49, leaving
  // column 48 free between them. The last period has no neighbour and takes the extra pixel.
  return {(debut - 1) * largeurSemaine + 1, fin * largeurSemaine + 1 - (derniere ? 0 : 1)};
}

bool Inclus(const TDomaine& partie, const TDomaine& tout) {
  if (partie.EstVide()) return false;
  // Any bit set in the part but not in the whole rules out inclusion.
  for (std::size_t i = 0; i < TDomaine::size(); ++i)
    if ((partie[i] & ~tout[i]) != 0) return false;
  return true;
}

TEtatPeriode EtatPeriode(const TDomaine& selection, const TDomaine& periode, int nombreSemaines) {
  // This must come first: with the whole year selected, every period would otherwise count as
  // chosen.
  if (selection == Semaines(nombreSemaines)) return TEtatPeriode::Simple;
  return Inclus(periode, selection) ? TEtatPeriode::Choisie : TEtatPeriode::Grisee;
}

TColor CouleurPeriodeDefaut(int numero) {
  static constexpr TColor Table[10] = {0x008000, 0x800080, 0x008080, 0x808000, 0x00FF00,
                                       0x00FFFF, 0xFF00FF, 0xFFFF00, 0xC0C0C0, 0x0000FF};
  // The second modulo brings negative numbers back into the table: -1 gives entry 9.
  return Table[((numero % 10) + 10) % 10];
}

TDispositionCalendrier DispositionCalendrier(int W, int H, int b, int N, int leftDomaine, bool infosMois, bool dessus,
                                             int M) {
  TDispositionCalendrier d;
  if (N <= 1) return d;
  d.Placee = true;
  const int L = leftDomaine == -1 ? W / 8 : leftDomaine;
  int S = W;
  if (L != 0) {
    // S - 1 is made a multiple of N, and the label takes the remainder. For W = 1000, N = 52 and L
    // = 125, 874 % 52 is 42, so S is 833 = 16 * 52 + 1 and the label gets 167.
    S = W - L - ((W - L - 1) % N);
    d.AvecLibelle = true;
    d.Libelle = {b, b, W - S, H - 2 * b};
  }
  const int x = W - S - b;
  if (!infosMois) {
    d.Bande = {x, b, S, H - 2 * b};
    d.Mois = {W, H, 1, 1};
  } else if (dessus) {
    d.AvecMois = true;
    d.Mois = {x, b, S, M};
    d.Bande = {x, b + M, S, H - 2 * b - M};
  } else {
    d.AvecMois = true;
    d.Mois = {x, H - 2 * b - (M - 3), S, M};
    d.Bande = {x, b, S, H - 2 * b - M};
  }
  return d;
}

int NombreCalendriersBorne(int n) { return std::clamp(n, 0, 2); }

TDispositionConteneur DispositionConteneur(int W, int H, int b, int N, int leftDomaine, int n) {
  TDispositionConteneur d;
  n = NombreCalendriersBorne(n);
  if (n == 0 || N <= 0) return d;
  const int L = leftDomaine == -1 ? W / 8 : leftDomaine;
  // The n calendars share what is left after n + 1 borders: H = 200, b = 2 and n = 2 give 97 each,
  // at tops 2 and 101. The early return above rules out n = 0 here.
  const int A = (H - b * (n + 1)) / n;
  const int S = W - L - ((W - L - 1) % N);
  for (int i = 1; i <= n; ++i) d.Calendriers.push_back({W - S - b, i * b + (i - 1) * A, S, A});
  d.Libelle = {b, b, W - S - 2 * b, H - 2 * b};
  return d;
}

TBandeMois BandeMois(double premierJour, int N, int largeurSemaine) {
  TBandeMois bande;
  if (N <= 0) return bande;
  const auto F = static_cast<std::int64_t>(std::floor(premierJour));
  const std::int64_t E = F + 7 * static_cast<std::int64_t>(N) - 1;
  if (E == F) return bande;
  // With 52 weeks of 12 pixels, 624 pixels over 363 days give K = 1719. A 30-day month starting on
  // the first day then has lines at 0 and 52 and a box from 3 to 50.
  bande.K = MulDivArrondi(static_cast<std::int64_t>(largeurSemaine) * N, 1000, E - F);
  auto x = [&](std::int64_t d) { return MulDivArrondi(bande.K, d - F, 1000); };
  const platform::TDateJMA j = platform::DecoderDate(static_cast<double>(F));
  int annee = j.Annee, mois = j.Mois;
  // The walk starts at the first of the month holding the first day, so the first line can have a
  // negative x. Traits ends up with one entry more than Mois.
  auto d = static_cast<std::int64_t>(platform::EncoderDate(annee, mois, 1));
  bande.Traits.push_back(x(d));
  while (d < E) {
    const std::int64_t suivant = d + platform::JoursDuMois(annee, mois);
    bande.Mois.push_back({x(d) + 3, x(suivant) - 2, mois});
    bande.Traits.push_back(x(suivant));
    d = suivant;
    if (++mois > 12) {
      mois = 1;
      ++annee;
    }
  }
  return bande;
}

bool NomsMoisCourts(int k, int largeurNomLongNeuvieme) { return MulDivArrondi(k, 31, 1000) < largeurNomLongNeuvieme + 8; }

double DernierJourDe(double premierJour, int nombreSemaines) {
  return std::floor(premierJour) + 7.0 * nombreSemaines - 1;
}

bool SemainesEntre(double premierJour, double dernierJour, int& nombreSemaines) {
  const auto jours = static_cast<std::int64_t>(std::floor(dernierJour) - std::floor(premierJour));
  if (jours < 0) return false;
  // A week that has begun counts whole: 363 days apart gives 52, matching DernierJourDe, and 7
  // days apart gives 2. When the answer is false the count is left untouched.
  nombreSemaines = static_cast<int>(std::min<std::int64_t>(jours / 7 + 1, DerniereSemaineAnnee));
  return true;
}

std::string TexteDateCourte(double date) {
  return platform::FormaterDate(platform::ParametresRegionaux()->FormatDateCourte, std::floor(date));
}

namespace {

bool ChampNumerique(std::string_view champ, int& valeur) {
  // Four digits at most rule out overflow. Signs and spaces are refused too, and valeur may hold a
  // partial number after a failure.
  if (champ.empty() || champ.size() > 4) return false;
  valeur = 0;
  for (char c : champ) {
    if (c < '0' || c > '9') return false;
    valeur = valeur * 10 + (c - '0');
  }
  return true;
}

}  // namespace

double LireDateCourte(std::string_view texte) {
  const auto p = platform::ParametresRegionaux();
  // An empty separator would match at every position, so a slash replaces it.
  const std::string sep = p->SeparateurDate.empty() ? std::string("/") : p->SeparateurDate;
  // The field order is read from a sample date put in the user's own format, whose year, month and
  // day all differ.
  const TOrdreDate ordre = OrdreDate(platform::FormaterDate(p->FormatDateCourte, platform::EncoderDate(9999, 12, 31)), sep);
  std::vector<std::string_view> champs;
  std::string_view reste = texte;
  while (champs.size() < 3) {
    const std::size_t i = reste.find(sep);
    champs.push_back(reste.substr(0, i));
    if (i == std::string_view::npos) break;
    reste.remove_prefix(i + sep.size());
    // After the second separator the whole rest is the third field, so a text such as 1/2/3/4
    // leaves "3/4", which ChampNumerique refuses.
    if (champs.size() == 2) {
      champs.push_back(reste);
      break;
    }
  }
  int v[3] = {0, 0, 0};
  bool bon = champs.size() == 3;
  for (std::size_t i = 0; bon && i < 3; ++i) bon = ChampNumerique(champs[i], v[i]);
  if (bon) {
    int annee = v[ordre.Annee];
    // The number of digits decides, not the value: "24" means 2024 but "0024" stays year 24.
    if (champs[static_cast<std::size_t>(ordre.Annee)].size() <= 2) annee += 2000;
    const int mois = v[ordre.Mois], jour = v[ordre.Jour];
    // The month is checked before it is passed to JoursDuMois, and the short-circuit keeps that
    // order.
    bon = annee >= 1 && mois >= 1 && mois <= 12 && jour >= 1 && jour <= platform::JoursDuMois(annee, mois);
    if (bon) return platform::EncoderDate(annee, mois, jour);
  }
  throw platform::EConvertError("'" + std::string(texte) + "' n'est pas une date correcte");
}

}  // namespace brevanor::periodes
