#pragma once
// The 60 columns of the teacher lists: one descriptor per column (text, number, emptiness,
// creation and apply routines, edit kind, maximum length, required flag), the routines that
// compute the columns' values from the row's teacher, and the text services other windows
// call. The columns read the teacher by number and never move the teacher table.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/resources/models/DescriptionsColonnes.h"

namespace brevanor {

class TContenuListe;
class TNetBase;

// The timetable statistics of a teacher: totals over the weeks counted.
struct TStatistiquesProfesseur {
  std::int32_t Semaines = 0;
  std::int32_t Trous = 0;           // gaps of any length
  std::int32_t PasTrous1 = 0, PasTrous2 = 0;  // the two counters of cumulated gap steps
  std::int32_t TrousDemiHeure = 0, Trous1h = 0, TrousNh = 0;
  std::int32_t CoursIsoles = 0;
  std::int32_t DemiJours = 0;
  std::int32_t Evaluation = 0;
};

// What the columns read besides the teacher record, from kinds and windows built elsewhere;
// every answer has a "none" default.
class IServicesColonnesProfesseurs {
 public:
  virtual ~IServicesColonnesProfesseurs() = default;
  // The column catalogue's display mode of the list.
  virtual std::uint8_t ModeAffichage() { return 0; }
  // The base's service-counting setting (bit 1: discharge, bit 2: AHE added to the HSA).
  virtual std::uint32_t ComptageService() { return 0; }
  // The days of the base's school week (0 to 7) and whether a day takes part in half-board.
  virtual std::uint8_t JoursSemaine() { return 0; }
  virtual bool JourDemiPension(std::uint8_t /*jour*/) { return false; }
  virtual std::string NomJour(std::uint8_t /*jour*/) { return {}; }
  // The teacher's family in the current colour set (empty: none).
  virtual std::string NomFamille(std::uint32_t /*professeur*/) { return {}; }
  // The occupation of the teacher, in seconds.
  virtual std::int32_t OccupationSecondes(std::uint32_t /*professeur*/) { return 0; }
  virtual std::string TexteOccupation(std::uint32_t /*professeur*/) { return {}; }
  // The occupation rate of the teacher (percent).
  virtual std::int32_t TauxOccupation(std::uint32_t /*professeur*/) { return 0; }
  virtual TStatistiquesProfesseur Statistiques(std::uint32_t /*professeur*/) { return {}; }
  // The names of the teacher's classes, in list order.
  virtual std::string ClassesDuProfesseur(std::uint32_t /*professeur*/) { return {}; }
  // The teacher's class-council counts (kinds 0 and 1) for the period chosen.
  virtual std::int32_t NombreConseils(std::uint32_t /*professeur*/, std::uint8_t /*genre*/) { return 0; }
  // The current meeting session: its places, those unavailable to the teacher, the teacher's
  // meetings and room.
  virtual std::int32_t PlacesSession() { return 0; }
  virtual std::int32_t PlacesIndisponiblesSession(std::uint32_t /*professeur*/) { return 0; }
  virtual std::int32_t RencontresSession(std::uint32_t /*professeur*/) { return 0; }
  virtual std::string SalleRencontre(std::uint32_t /*professeur*/) { return {}; }
  // The linked GEP teacher's name (0) or first name (1); empty without a link.
  virtual std::string NomProfesseurGEP(std::uint32_t /*professeur*/, std::uint8_t /*champ*/) { return {}; }
  // The administrative record's columns (36 to 46): text and sort number.
  virtual std::string TexteAdministratif(std::uint32_t /*professeur*/, std::int32_t /*colonne*/) { return {}; }
  virtual std::int32_t NombreAdministratif(std::uint32_t /*professeur*/, std::int32_t /*colonne*/) { return 0; }
  // The publication state of the teacher for the weeks shown.
  virtual std::int32_t EtatPublication(std::uint32_t /*professeur*/) { return 0; }
};

// What the teacher kind answers itself over its base: a teacher's class-council counts (kind
// 0 every council, kind 1 those where he is mandatory) over the council period chosen in the
// teachers' display; every other answer "none".
class TServicesColonnesProfesseursBase : public IServicesColonnesProfesseurs {
 public:
  explicit TServicesColonnesProfesseursBase(TNetBase* base) : Base(base) {}
  std::int32_t NombreConseils(std::uint32_t professeur, std::uint8_t genre) override;
  std::uint32_t PeriodeConseil = 0;  // 0: all

 private:
  TNetBase* Base;
};

// The part of a teacher list's contents record the columns read and write.
struct TLigneColonnesProfesseurs {
  TNetBase* Base = nullptr;
  std::uint32_t Professeur = 0;  // the row's teacher
  std::string ValeurSaisie;      // the value typed in a cell
  std::uint32_t Sources = 0;     // the contents' source bits
  std::string NomCreation;       // the name typed on the creation row, kept until the first name
  IServicesColonnesProfesseurs* Services = nullptr;  // none: every answer "none"
  IServicesColonnesProfesseurs& Servir();
};

// Source bit of a list whose cells are shown read-only (every cell but the mode 8 and 9 exceptions).
inline constexpr std::uint32_t SourceProfesseursLectureSeule = 0x20;
inline constexpr std::size_t NombreColonnesProfesseurs = 60;

using TDescriptionColonneProfesseur = TDescriptionColonne<TLigneColonnesProfesseurs>;
extern const std::array<TDescriptionColonneProfesseur, NombreColonnesProfesseurs> DescriptionsColonnesProfesseurs;

// The column number of an identifier of the column catalogue ("ColProfNom": 2); -1 when none.
std::int32_t NumeroColonneProfesseur(std::string_view identifiant);

std::string TexteColonneProfesseur(TLigneColonnesProfesseurs& l, std::int32_t colonne);
std::int32_t ValeurTriColonneProfesseur(TLigneColonnesProfesseurs& l, std::int32_t colonne);
bool ColonneProfesseurVide(TLigneColonnesProfesseurs& l, std::int32_t colonne);
// False (the cell looks editable) in display modes 8 and 9 for columns 32 and 33, and when the
// contents lack the read-only source bit and the column's edit kind is not 0; true otherwise.
bool ColonneProfesseurNonModifiable(TLigneColonnesProfesseurs& l, std::int32_t colonne);

// The text of the column for the teacher at that position (from 1) of the list contents' sort
// order; empty when the position does not exist. The row's teacher is kept.
std::string TexteColonneProfesseurALaPosition(TLigneColonnesProfesseurs& l, const TContenuListe& contenu,
                                              std::uint32_t position, std::int32_t colonne);

// ---- Text services

// The row's teacher's statistics.
TStatistiquesProfesseur StatistiquesProfesseurLigne(TLigneColonnesProfesseurs& l);
// The HSA text and the class names of teacher N (empty for a number with no teacher).
std::string TexteHSAProfesseur(TLigneColonnesProfesseurs& l, std::uint32_t professeur);
std::string ClassesDuProfesseur(TLigneColonnesProfesseurs& l, std::uint32_t professeur);
std::string TexteFamilleProfesseur(TLigneColonnesProfesseurs& l);
std::string TexteSalleRencontreProfesseur(TLigneColonnesProfesseurs& l);

// The average of a statistic over the weeks: the integer part, then the decimal separator and
// the first decimal when it is not 0 (no rounding); empty for 0 weeks.
std::string TexteMoyenneStatistique(std::int32_t total, std::int32_t semaines);
// The half-board days: "Aucun" when none, "Tous" when all, else the day names joined by ", "
// (long form) or the teacher's count, "/" and the half-board day count.
std::string TexteDemiPensionProfesseur(TLigneColonnesProfesseurs& l, bool formeLongue);
// The half-board days of a resource among the open days (at most 8): "none", "all", or its
// days' names (listeJours) or their count over the half-board days' count.
std::string TexteJoursDemiPension(std::uint8_t jours, std::uint8_t ensemble,
                                  const std::function<bool(std::uint8_t)>& jourDemiPension,
                                  const std::function<std::string(std::uint8_t)>& nomJour, bool listeJours);
// Weighted occupation less the service quota, plus AHE and discharge as the setting says, in
// days.
double ServiceHSAProfesseur(TLigneColonnesProfesseurs& l);
std::string TexteHSACourant(TLigneColonnesProfesseurs& l);
std::string TexteServiceProfesseur(TLigneColonnesProfesseurs& l);
std::string TexteCivilitePrenomNom(TLigneColonnesProfesseurs& l);
// The meeting occupation rate; ValeurTriAbsente when no place remains.
std::int32_t TauxOccupationRencontres(TLigneColonnesProfesseurs& l);
// A rate as the number followed by "%", "XXX" from 100000 up.
std::string TexteTaux(std::int32_t taux);

}  // namespace brevanor
