#pragma once
// The academy calendar dialog without its window: the academy chosen (the main school's at
// opening), the four boxes (first day, last day, national public holidays, the zone's
// holidays), what may stay ticked when the zone has no holidays for the year, the
// validation button's state, and the validation itself. The validation runs as one base
// transaction: the academy written into every school, the first and last days taken from the
// zone's summer holidays and the year moved to them, the days off replaced or kept as the
// user answers, the national public holidays computed and the zone's holidays made days off;
// a Cancel at the question on existing days off, or a refusal, leaves the base as it was.
// Qt-free: the window shows and ticks, this decides; messages go through the data layers'
// message hook, the long work under their waiting window.
#include <cstdint>

#include "model/reference/year/VacancesAcademie.h"

namespace brevanor {

class TContexteApplication;

// The boxes a missing holiday calendar unticks.
enum class CaseDatesAcademie : std::uint8_t { DebutAnnee, FinAnnee, VacancesZone };

class TModeleChoixDatesAcademie {
 public:
  // On the context's current base; the holidays from the source (the calendar file when empty).
  explicit TModeleChoixDatesAcademie(TContexteApplication& contexte, TSourceVacancesScolaires source = {});

  // The academy selected (1 to 35, 0 none) and the boxes, all ticked at creation.
  std::uint32_t Academie = 0;
  bool DebutAnnee = true, FinAnnee = true, FeriesNationaux = true, VacancesZone = true;
  bool ValiderActif = false;
  // Whether the validation changed the first or last day of the school year.
  bool Resultat = false;

  // When shown: the main school's academy selected, then brought up to date.
  void Afficher();
  // Without holidays for the zone of the academy (0 without one) the three boxes that need
  // them are unticked; validation is enabled when one of them is ticked with an academy, or
  // when none is and the national holidays box is.
  void MettreAJour();
  void ChoisirAcademie(std::uint32_t academie);
  void CocherFeriesNationaux(bool coche);
  // A box ticked or unticked by the user: ticking it when the zone has no holidays unticks it
  // again and says so.
  void Cocher(CaseDatesAcademie boite, bool coche);

  // The new first and last days of the school year [premier, dernier] from the holidays of a
  // zone read for year Y, as the boxes ask.
  struct TDatesAnnee {
    double Premier = 0;
    double Dernier = 0;
  };
  static TDatesAnnee NouvellesDates(const TypeTableauVacancesScolaires& vacances, std::uint8_t zone, std::int32_t annee,
                                    double premier, double dernier, bool debut, bool fin,
                                    std::int32_t premierJourSemaine);

  // The validation; false when nothing was done (cancelled, or a refusal shown, the base then
  // as it was).
  bool Valider();

 private:
  std::uint8_t Zone() const;
  bool VacancesDisponibles() const;
  TContexteApplication& Contexte;
  TSourceVacancesScolaires Source;
};

}  // namespace brevanor
