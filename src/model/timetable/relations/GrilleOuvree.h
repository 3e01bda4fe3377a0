#pragma once
// The worked half-days of a base's weekly grid (a place is day x steps per day + step),
// and the closing dates held per half-day (TArrayDemiJourOfTDateTime, with its stream form).
#include <array>
#include <cstdint>
#include <vector>

#include "core/objects/Classe.h"
#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/ObjetInterfacable.h"

namespace brevanor {

class TNetBase;
class TContexteApplication;
class TArrayOfTDateTime;
struct IFormatter;
struct TypeInfosBase;

// The grid parameters of a base that the tools read: the one reader of the base's settings
// record for the grid (the week's days and steps, the school week and the school year).
struct TGrilleSemaine {
  static constexpr std::size_t MaxJours = 8;
  std::uint32_t NombreJours = 5;
  std::uint32_t PasParJour = 20;
  std::uint32_t FinMatin = 10;        // first step that is not a morning step
  std::uint32_t DebutApresMidi = 10;  // first afternoon step
  std::uint32_t PlaceNonPlacee = 0xFFFFFFFFu;
  std::array<std::array<bool, 2>, MaxJours> DemiJourneeOuvree{};  // [day][0 morning, 1 afternoon]
  std::array<bool, MaxJours> JourConcerneParDemiPension{};
  bool Ouvree(std::uint32_t jour, std::uint32_t demi) const {
    return jour < MaxJours && demi < 2 && DemiJourneeOuvree[jour][demi];
  }

  // The school week and year. Lengths are stored durations (days).
  std::uint32_t PasParHeure = 2;                  // steps of one hour (sequence) of the grid
  double LongueurHeure = 1.0 / 24;                // length of one hour of the grid
  double LongueurPas = 1.0 / 48;                  // length of one step
  std::uint32_t PremierJourSemaine = 2;           // weekday of school-week day 0: Sunday 1 .. Saturday 7
  std::array<bool, 7> JoursOuvres{true, true, true, true, true, false, false};  // by school-week day
  std::uint32_t NombreSemaines = 36;              // teaching weeks of the year (1 to 52)
  double DebutAnnee = 0.0;                        // first day of the school year
  double FinAnnee = 0.0;                          // last day of the school year
  TypeDomaineHebdomadaire SemainesFeriees{};      // weeks that lie in holidays
  std::array<TypeDomaineHebdomadaire, 3> DomainesFrequences{};  // 0 every week, 1 Q1, 2 Q2

  std::uint32_t HeuresParJour() const { return PasParHeure == 0 ? 0 : PasParJour / PasParHeure; }
  // The places of the week: NONPLACE, the place of a course off the grid.
  std::uint32_t PlacesParSemaine() const { return PlaceNonPlacee; }
  bool JourOuvre(std::uint32_t jourSemaine) const { return jourSemaine < 7 && JoursOuvres[jourSemaine]; }
};

// What the school parameters give: the grid of a base. Installed in the base's settings
// services (ServicesParametres(...).Grille); none: GrilleDeBase reads the settings record.
struct IParametresGrille {
  virtual ~IParametresGrille() = default;
  virtual TGrilleSemaine Grille() = 0;
};
// The program's grid parameters of a base: those of its settings record (GrilleDesInfos);
// the grid's defaults for no base or a base without a record. GrilleDeBase uses it when
// nothing is installed for the base.
class TParametresGrilleBase final : public IParametresGrille {
 public:
  explicit TParametresGrilleBase(TNetBase* base) : Base(base) {}
  TGrilleSemaine Grille() override;

 private:
  TNetBase* Base;
};

// The grid of the base: the installed parameters, else the settings record (worked days and
// free half-days, steps per day, half-days meeting at mid-day, seven days).
TGrilleSemaine GrilleDeBase(TNetBase* base);
// The place of a course off the grid of the base (GrilleDeBase(base).PlaceNonPlacee), read
// without building the rest of the grid.
std::uint32_t PlaceNonPlaceeDeBase(TNetBase* base);
TGrilleSemaine GrilleDesInfos(const TypeInfosBase& infos);
// The grid of a base by number: the parameters installed for that number, else those of the
// base (made on first use by the context); of the current base.
TGrilleSemaine GrilleDeNumero(TContexteApplication& contexte, std::int32_t numeroBase);
TGrilleSemaine GrilleCourante(TContexteApplication& contexte);

// The school-week day (0 .. 6) of open day n (from 0); 7 when the week has no such open day.
std::uint32_t JourOuvreNumero(const TGrilleSemaine& grille, std::uint32_t n);
// The open days among the first d days of the school week (d above 7 counts the week).
std::uint32_t NombreJoursOuvres(const TGrilleSemaine& grille, std::uint32_t d);
// The weeks of a frequency: 0 every week, 1 those of Q1, 2 those of Q2; none for another index.
TypeDomaineHebdomadaire DomaineFrequence(const TGrilleSemaine& grille, std::uint32_t frequence);
// A place of week `semaine` (1 to 52) on the year's continuous scale: the place in the
// seven-day week (its day taken to the weekday of its open day) + the steps of seven days
// x (week - 1). A place off the grid, of a day without open day, or a week outside the year
// has no yearly place (PlaceAnnuelleAucune).
inline constexpr std::uint32_t PlaceAnnuelleAucune = 0xFFFFFFFFu;
std::uint32_t PlaceAnnuelle(const TGrilleSemaine& grille, std::uint32_t place, std::int32_t semaine);

// A morning step needs a worked morning, an afternoon step a worked afternoon, a step
// between the end of the morning and the start of the afternoon both.
bool PlaceDansDemiJourneeOuvree(std::uint32_t place, const TGrilleSemaine& grille);
bool PlaceDansDemiJourneeOuvree(std::uint32_t place, TNetBase* base);
// The worked places of the week.
std::uint32_t NombrePlacesOuvrees(const TGrilleSemaine& grille);
std::uint32_t NombrePlacesOuvrees(TNetBase* base);
// Over the days that take part in half-board, their half-days that are not worked.
std::uint32_t NombreDemiJourneesNonOuvreesDemiPension(const TGrilleSemaine& grille);

// Adds the date to increasing dates (kept once), or removes it.
void AjouterOuRetirerDate(std::vector<double>& dates, bool ajout, double date);

// Two arrays of dates, 0 the mornings and 1 the afternoons (32 elements per page). Stream
// form: per half-day a 32-bit count, then the 8-byte dates; a count beyond the bytes left
// raises the read error and leaves the object as it was.
class TArrayDemiJourOfTDateTime : public TObjetInterfacable {
  BV_CLASSE(TArrayDemiJourOfTDateTime)

 public:
  explicit TArrayDemiJourOfTDateTime(bool avecDoublons = false);
  ~TArrayDemiJourOfTDateTime() override;
  // The array of the half-day (high bit ignored; any value above 1 is the afternoon's).
  TArrayOfTDateTime* Tableau(std::uint8_t demiJour) const;
  bool Lire(IFormatter* f);
  bool Ecrire(IFormatter* f) const;
  void Copier(const TArrayDemiJourOfTDateTime& source);
  // The dates of a half-day, in their order.
  std::vector<double> Dates(std::uint8_t demiJour) const;

 private:
  std::array<TPossede<TArrayOfTDateTime>, 2> Tableaux;
};

// Adds the date to (or removes it from) the array of the half-day.
void AjouterOuRetirerDateDemiJour(TArrayDemiJourOfTDateTime& tableau, std::uint8_t demiJour, bool ajout, double date);

}  // namespace brevanor
