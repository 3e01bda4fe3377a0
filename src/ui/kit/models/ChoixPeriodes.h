#pragma once
// What the period choice decides without a window: the period starts of a cut year, the cuts
// that make a domain's runs periods, the week under a point of the strip, the strip's week
// width, each period's box and state, the calendar's and the container's layout, the month
// band, the default period colours and the short-date texts of the first and last days.
// Also what the period choice needs of its neighbours (the year's calendars and periods),
// as one interface that the application fills.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor::periodes {

using TDomaine = TypeDomaineHebdomadaire;

// Weeks 1 to n (all weeks: 1 to 52).
TDomaine Semaines(int n);
// a * b / c rounded to the nearest integer, halves away from zero (0 when c is 0).
int MulDivArrondi(std::int64_t a, std::int64_t b, std::int64_t c);

// The period starts: week 1, then each week of the cuts from 1 to 52 at most nombreSemaines.
std::vector<int> DebutsPeriodes(const TDomaine& decoupage, int nombreSemaines);
// The domain of period i (from 0): {s} or [s, e], the last period running to nombreSemaines.
TDomaine DomainePeriode(const std::vector<int>& debuts, std::size_t i, int nombreSemaines);
// The index of the period holding week w (0 when w is before every start).
std::size_t PeriodeDeSemaine(const std::vector<int>& debuts, int semaine);
// Adds cuts so that each run [f, l] of the domain lying within 1..nombreSemaines becomes a
// period: a cut at l + 1, or at f when l is nombreSemaines. The answer: whether the last run
// examined added a cut (false for an empty domain, which changes nothing).
bool DecouperSelonDomaine(TDomaine& decoupage, const TDomaine& domaine, int nombreSemaines);

// The strip's week width and the pixels its width loses so that the weeks fill it plus one.
struct TLargeurBande {
  int LargeurSemaine = 0;
  int Reduction = 0;
};
TLargeurBande LargeurBande(int largeur, int nombreSemaines);
// The week under x on the strip, from 1 to nombreSemaines.
int SemaineSousX(int x, int largeurSemaine, int nombreSemaines);
// Whether (x, y) lies in the weeks area (bounds included).
bool DansZoneSemaines(int x, int y, int largeurSemaine, int nombreSemaines, int hauteur);

// A period's box on the strip: left included, right excluded.
struct TBornes {
  int Gauche = 0, Droite = 0;
};
TBornes BoitePeriode(int debut, int fin, int largeurSemaine, bool derniere);

enum class TEtatPeriode { Simple, Choisie, Grisee };
// Plain while the selection is exactly weeks 1 to nombreSemaines; otherwise chosen (bold) when
// wholly inside the selection, else greyed.
TEtatPeriode EtatPeriode(const TDomaine& selection, const TDomaine& periode, int nombreSemaines);
// Whether a non-empty domain lies wholly inside another.
bool Inclus(const TDomaine& partie, const TDomaine& tout);
// The default colour of period number i (from 1): entry i mod 10 of the table.
TColor CouleurPeriodeDefaut(int numero);

struct TZone {
  int X = 0, Y = 0, Largeur = 0, Hauteur = 0;
  friend bool operator==(const TZone&, const TZone&) = default;
};
// A calendar's layout (W x H, border b, N weeks, label width: -1 one eighth, 0 none; hauteurMois
// the month band's height). Placee is false when N is not above 1 (nothing is placed).
struct TDispositionCalendrier {
  bool Placee = false;
  bool AvecLibelle = false;
  bool AvecMois = false;  // the month band in sight (else moved to (W, H), 1 x 1)
  TZone Libelle, Mois, Bande;
};
TDispositionCalendrier DispositionCalendrier(int largeur, int hauteur, int bordure, int nombreSemaines, int leftDomaine,
                                             bool infosMois, bool infosMoisDessus, int hauteurMois);
// The container's layout for n calendars (0: nothing placed).
struct TDispositionConteneur {
  std::vector<TZone> Calendriers;
  TZone Libelle;
};
TDispositionConteneur DispositionConteneur(int largeur, int hauteur, int bordure, int nombreSemaines, int leftDomaine,
                                           int nombreCalendriers);
// How many calendars a container shows: 0 to 2 (a greater number counts as 2).
int NombreCalendriersBorne(int n);

// The month band (first day f, n weeks, week width): k pixels per 1000 days, the vertical
// lines at the month starts and a box per month started before the end of the weeks.
struct TMoisBande {
  int Gauche = 0, Droite = 0;  // the box from x(start) + 3 to x(next start) - 2
  int Mois = 0;                // 1 to 12
};
struct TBandeMois {
  int K = 0;
  std::vector<int> Traits;
  std::vector<TMoisBande> Mois;
};
TBandeMois BandeMois(double premierJour, int nombreSemaines, int largeurSemaine);
// Short month names when 31 days are narrower than the long name of the ninth month + 8.
bool NomsMoisCourts(int k, int largeurNomLongNeuvieme);

// Week counts and days: the last day of n weeks from the first; the weeks from a first to a
// last day, false when the last day is before the first (ignored).
double DernierJourDe(double premierJour, int nombreSemaines);
bool SemainesEntre(double premierJour, double dernierJour, int& nombreSemaines);
// A date in the user's short date format and back (the day only). A text that is no date
// raises the platform's conversion error.
std::string TexteDateCourte(double date);
double LireDateCourte(std::string_view texte);

// What the period choice asks of the application: the year's first and last days, the number
// of calendars shown, each calendar's periods (its week sets, in order), whether a period is
// chosen, and each calendar's chosen and marked weeks. Filled by the application shell,
// faked in tests.
class IPeriodesAnnee {
 public:
  virtual ~IPeriodesAnnee() = default;
  virtual int NombreCalendriers() const = 0;
  virtual double PremierJour() const = 0;
  virtual double DernierJour() const = 0;
  virtual std::vector<TDomaine> Periodes(int calendrier) const = 0;
  virtual bool Selectionne() const = 0;
  virtual TDomaine Selection(int calendrier) const = 0;
  virtual TDomaine Marque(int calendrier) const = 0;
};

}  // namespace brevanor::periodes
