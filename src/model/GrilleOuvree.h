#pragma once
// The worked half-days of a base's weekly grid (a place is day x steps per day + step),
// and the closing dates held per half-day (TArrayDemiJourOfTDateTime, with its stream form).
#include <array>
#include <cstdint>
#include <vector>

#include "core/objets/ObjetInterfacable.h"
#include "core/objets/Classe.h"

namespace brevanor {

class TNetBase;
class TContexteApplication;
class TArrayOfTDateTime;
class IFormatter;
struct TypeInfosBase;

// The grid parameters of a base that the tools read.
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
};

// What the school parameters give: the grid of a base. Installed in the base's settings
// services (ServicesParametres(...).Grille); none: GrilleDeBase reads the settings record.
struct IParametresGrille {
  virtual ~IParametresGrille() = default;
  virtual TGrilleSemaine Grille() = 0;
};

// The grid of the base: the installed parameters, else the settings record (worked days and
// free half-days, steps per day, half-days meeting at mid-day, seven days).
TGrilleSemaine GrilleDeBase(TNetBase* base);
TGrilleSemaine GrilleDesInfos(const TypeInfosBase& infos);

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
