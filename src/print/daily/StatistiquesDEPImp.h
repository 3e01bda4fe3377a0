#pragma once
// The DEP absence statistics print, without its window: what it reads of the DEP statistics
// (each month's days of closing and of absence under the three DEP statuses), the year's
// months from the first to the last date with their totals, the rows of one run, the number
// of worked half-days of the header, and the column list printable drawing them under four
// header rows repeated on each page.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/timetable/relations/GrilleOuvree.h"
#include "platform/Dates.h"
#include "print/framework/ImprimableListe.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

// The dialog's class, by which the print catalogue opens it.
inline constexpr const char* ClasseFicheImpStatDEP = "TFicheImpStatDEP";

// DEP statuses of absence reasons, in column order: 1 training, 2 education system,
// 3 individual reason.
inline constexpr std::size_t NombreStatutsDEP = 3;

// A month's days (half-days count one half).
struct TValeursMoisDEP {
  double Fermeture = 0;
  std::array<double, NombreStatutsDEP> Absences{};
};

// How the DEP statistics count a month's closing and absence half-days; the absences
// implement it.
class ICalculMoisDEP {
 public:
  virtual ~ICalculMoisDEP() = default;
  virtual TValeursMoisDEP CalculerMois(std::int32_t annee, std::int32_t mois) const = 0;
};

struct TInfosMoisDEP {
  std::int32_t Annee = 0, Mois = 0;  // month 1 to 12
  TValeursMoisDEP Valeurs;
};

// The months from the month of the first date to the month of the last, in calendar order
// across the change of year, and their sums.
class TInfosAnneeDEP {
 public:
  TInfosAnneeDEP(double premiere, double derniere) : Premiere(premiere), Derniere(derniere) {}
  void CalculerMois(const ICalculMoisDEP& calcul);
  const std::vector<TInfosMoisDEP>& Mois() const { return ListeMois; }
  double TotalFermeture() const;
  double TotalJoursAbsence(std::size_t statut) const;  // statut 1 to 3

 private:
  double Premiere, Derniere;
  std::vector<TInfosMoisDEP> ListeMois;
};

enum class TGenreLigneDEP : std::uint8_t { Mois = 1, Total = 2 };

inline constexpr std::size_t LongueurLibelleDEP = 20;

struct TLigneDEP {
  std::int32_t Numero = 0;
  TGenreLigneDEP Genre = TGenreLigneDEP::Mois;
  std::string Libelle;  // at most 20 characters
  TValeursMoisDEP Valeurs;
};

// One row per month named by the long month names, then the total row.
std::vector<TLigneDEP> ConstruireLignesDEP(double premiere, double derniere, const ICalculMoisDEP& calcul,
                                           const std::array<std::string, 12>& nomsLongsMois);

// Over the worked days of the week, the mornings and afternoons not marked free.
std::int32_t NombreDemiJourneesOuvrees(const TGrilleSemaine& grille);
// The base's setting, or the worked half-days when it is 0.
std::int32_t NombreDemiJourneesDEP(std::int32_t reglage, const TGrilleSemaine& grille);

// Days in the general format ("2,5", "0").
std::string TexteJoursDEP(double jours);

class TImprimableStatistiquesDEP : public TImprimableOldListe {
  BV_CLASSE(TImprimableStatistiquesDEP)

 public:
  using TImprimableOldListe::TImprimableOldListe;
  std::vector<TLigneDEP> Lignes;
  std::int32_t DemiJournees = 0;
  // The colour set of the application's first skin (its dark colour).
  TJeuxCouleurs Couleurs;

  void DefinirColonnes() override;
  void AllerALigne(std::int32_t n) override;

 private:
  void DessinerMois(std::int32_t ligne, bool titre, const TRect& r, TCanevasImp& c);
  void DessinerFermeture(std::int32_t ligne, bool titre, const TRect& r, TCanevasImp& c);
  void DessinerJoursAbsence(std::int32_t ligne, bool titre, const TRect& r, TCanevasImp& c, std::int32_t statut);
  void DessinerValeur(const TRect& r, TCanevasImp& c, double valeur);
  const TLigneDEP* Courante = nullptr;
};

}  // namespace brevanor
