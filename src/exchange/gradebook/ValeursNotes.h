#pragma once
// The value rules of the grade-book dBase tables: how a stored value becomes the text of a
// field. Numbers are whole, written by TexteNombreDBase (never the process's locale) and
// refused when wider than their field; durations and grid steps become minutes; grid places
// become minutes from the start of the school week; stored enumerations become their fixed
// texts. Pure functions over the few grid settings they need, so that each is tested alone.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace brevanor {

// The grid settings the conversions read, taken once from the base at the start of a run.
struct TGrilleNotes {
  std::uint32_t PlacesParJour = 0;
  std::int32_t MinutesParPas = 0;
  // Minutes from midnight of the start of the first place of the day.
  std::int32_t DebutJournee = 0;
  // Day d (0..6) of the school week, counted from its first weekday, is open.
  std::array<bool, 7> JoursOuverts{};
  // The weekday (1 Sunday .. 7 Saturday) of day 0 of the school week.
  int PremierJourSemaine = 2;
};

// The text of a whole number in a field of that width (a real rounded half away from zero);
// nothing when the text is wider than the field.
std::optional<std::string> TexteEntierNotes(double nombre, std::uint8_t largeur);

// Minutes of a stored duration (a real number of days), to the nearest minute.
std::int32_t MinutesDeDuree(double jours);
// n grid steps in minutes; 0 for the none value (all bits set).
std::int32_t MinutesDePas(const TGrilleNotes& grille, std::uint32_t pas);
// The start of a place of the week in minutes from the start of the school week; -1 for a
// place beyond the week's open days.
std::int32_t MinutesDansSemaine(const TGrilleNotes& grille, std::uint32_t place);
// "hh:nn" (the minutes may be empty) in minutes from midnight; 0 for a text that is no time.
std::int32_t MinutesDeTexteHeure(std::string_view texte);
// The calendar days from the date to session day n: the open days from the date counted from
// 0, closed days skipped (0 when no day of the week is open).
std::int32_t JoursCalendairesSession(const TGrilleNotes& grille, std::uint32_t n, double date);

// A stored enumeration's text: the entry of the value, blank beyond the table (or the text
// given for the values beyond it).
std::string TexteEnumerationNotes(std::span<const char* const> textes, std::uint32_t valeur,
                                  const char* horsTable = "");

// The fixed texts of the stored enumerations.
inline constexpr std::array<const char*, 5> TextesEtatCours{"Echec", "Impose", "TjsPose", "Pose", "APoser"};
inline constexpr std::array<const char*, 4> TextesPeriodeCours{"SemaineA", "SemaineB", "SemaineAB", "SemaineQ"};
inline constexpr std::array<const char*, 6> TextesModeRepartition{"",        "Simple",   "Alterne",
                                                                  "SimpleQ", "AlterneQ", "Personnalise"};
inline constexpr std::array<const char*, 3> TextesParenteCours{"", "Pere", "Fils"};
inline constexpr std::array<const char*, 6> TextesModaliteElection{"", "S", "O", "F", "N", "X"};
inline constexpr std::array<const char*, 5> TextesGenreParticipant{"Professeur", "President", "Eleve", "ParentDEleve",
                                                                   "Autre"};
inline constexpr std::array<const char*, 2> TextesBornePlage{"Debut", "Fin"};
inline constexpr std::array<const char*, 5> TextesTypeMotifAbsence{"Aucun", "Administratif", "Personnel",
                                                                   "Accompagnateur", "Eleve"};
inline constexpr std::array<const char*, 4> TextesEtatServiceRepartition{"NonAttribue", "Attribue", "Verrouille",
                                                                         "EnEchec"};
inline constexpr std::array<const char*, 3> TextesSupportProfesseur{"Principal", "Secondaire", "Gele"};
inline constexpr const char* TexteSupportProfesseurAutre = "?";
// Translation keys: the subject-class constraint kinds and the course statuses.
inline constexpr std::array<const char*, 7> ClesContrainteMatiereClasse{
    "WinContrainteMatiereClasseMemeDemiJournee", "WinContrainteMatiereClasseMemeJournee",
    "WinContrainteMatiereClasseDeuxJours",       "WinContrainteMatiereClasseSuccInterdite",
    "WinContrainteMatiereClasseMHDemiJour",      "WinContrainteMatiereClasseMHJour",
    "WinContrainteMatiereClasseAucune"};
inline constexpr std::array<const char*, 5> ClesStatutCours{
    "WinCoursEnseignementNormal", "WinCoursConseilDeClasse", "WinCoursEnseignementRemplacement",
    "WinCoursEnseignementAnnule", "WinCoursEnseignementPermanence"};
inline constexpr std::array<const char*, 5> TextesGenreRessource{"Professeur", "Groupe", "Classe", "PartieDivision",
                                                                 "Salle"};

}  // namespace brevanor
