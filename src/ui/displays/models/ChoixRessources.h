#pragma once
// The free-resource dialog of the course sheet and the resource-choice dialog of the planning
// without the selection dialog they set up: their captions and columns, the texts of the
// column headers, what each painter shows of a row (the name's forms, the group-or-seats
// text, the occurrences, the compatibility and diagnostic marks), the entry of a number of
// occurrences, and the two tests on the course sheet the selection dialog reads. Resource
// genres: 0 teacher, 1 group, 2 class, 3 class part, 4 room.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/timetable/ServicesFicheCours.h"

namespace brevanor {

class TNetBase;

// What a column paints.
enum class TPeintreChoix : std::uint8_t { Nom, NomParCalendrier, GroupeOuEffectif, Occurrences, Compatibilite, Diagnostic };

struct TColonneChoix {
  std::string Nom;
  int Largeur = 0;
  TPeintreChoix Peintre = TPeintreChoix::Nom;
  bool AvecEnTete = true;          // the header painter draws its header row
  bool EditionOccurrences = false;  // the occurrences edit, else the dialog's default edit
  std::string CleEnTete;            // the header's key; empty: the kind's (CleEnTeteChoix)
  bool operator==(const TColonneChoix&) const = default;
};

// What the free-resource dialog's layout depends on.
struct TEntreeChoixLibre {
  std::uint8_t Genre = 0;
  std::uint8_t ContexteFiche = 0;  // the sheet's mode (0 normal)
  bool CoursPlace = false;         // a course of the sheet is placed
  bool Remplacement = false;       // a resource of the sheet is being replaced
  bool ColonneCompatibilite = false;
  bool ParCalendrier = false;      // the dialog groups its rows by calendar
  bool Diagnostic = false;         // the dialog shows diagnostics
};

// The caption key of the free-resource dialog: singular in a special mode or when no course
// of the sheet is placed, plural otherwise; and the planning's choice.
std::string_view CleTitreChoixLibre(std::uint8_t genre, std::uint8_t contexteFiche, bool coursPlace);
std::string_view CleTitreChoixPlanning(std::uint8_t genre);
// The occurrences column is offered: a normal sheet with no placed course and no resource
// being replaced, or the modes 1 and 4.
bool OccurrencesModifiables(std::uint8_t contexteFiche, bool coursPlace, bool remplacement);
std::vector<TColonneChoix> ColonnesChoixLibre(const TEntreeChoixLibre& e);
std::vector<TColonneChoix> ColonnesChoixPlanning(std::uint8_t genre);
// The header rows of the free-resource dialog: none in calendar-grouped mode unless
// diagnostics show, one otherwise.
int LignesEnTeteChoixLibre(bool parCalendrier, bool diagnostic);
// The text key of a header cell (rooms by column name; other kinds by position, 0-based).
std::string_view CleEnTeteChoix(std::uint8_t genre, std::string_view colonne, int position, bool compatibilite);

// The name painter's texts: the no-resource row, the heading row of a partition, a class
// part (at most 17 characters of its name) and a room followed by its group's name.
std::string_view CleAucuneRessource(std::uint8_t genre);
std::string TexteEnTetePartition(const std::string& partition);
std::string TextePartieChoix(const std::string& nom);
std::string TexteSalleChoix(const std::string& nom, const std::string& groupe);
// The title of a calendar group: the kind's trimester or semester title when the calendar's
// name is the translation of those keys, else the kind's plural and the name.
std::string TitreCalendrierChoix(std::uint8_t genre, const std::string& nomCalendrier);

// The group-or-seats cell: "WinLibreGr" for a resource taking several courses at once, the
// seat count (a red "<" before it when the room has fewer seats than needed), " - " without.
struct TCelluleGroupeOuEffectif {
  std::string Texte;
  bool Inferieur = false;
};
TCelluleGroupeOuEffectif CelluleGroupeOuEffectif(bool plusieurs, std::uint32_t effectif, std::int32_t ecart);
// The occurrences cell of a room taking several courses at once: "chosen / maximum".
std::string TexteOccurrences(std::uint32_t choisi, std::uint32_t maximum);

// The occurrences entry: the number kept and the message shown (none for a number in range);
// nothing for a text that is not a whole number (refused, the row keeps its number).
struct TSaisieOccurrences {
  std::uint32_t Choisi = 1;
  std::string Message, Titre;  // translated; empty: no message
};
std::optional<TSaisieOccurrences> SaisirOccurrences(std::string_view texte, std::uint32_t maximum);

// The compatibility square: none for 0, green for 1, red for 2.
enum class TMarqueCompatibilite : std::uint8_t { Aucune, Verte, Rouge };
TMarqueCompatibilite MarqueCompatibilite(std::uint8_t compatibilite);
// The diagnostic cell: the square of the availability palette and the pictures in order.
enum class TCarreDiagnostic : std::uint8_t { Aucun, Rouge, Orange, Vert };
TCarreDiagnostic CarreDiagnostic(std::uint64_t diagnostics);
std::vector<std::string_view> ImagesDiagnostic(std::uint64_t diagnostics);

// The calendar rank common to the sheet's groups, classes and parts, the resource being
// replaced left out: 0 none, 3 when two different ranks meet; a resource of rank 0 counts
// for nothing, whatever the order of the resources.
std::uint32_t CalendrierRessourcesFicheCours(const TypeFicheCours& fiche,
                                             const std::function<std::uint32_t(std::uint8_t, std::uint32_t)>& rang);
// A course of the sheet is placed (its state 1, 2 or 3).
bool AuMoinsUnCoursPlace(const TypeFicheCours& fiche, const std::function<std::uint8_t(std::uint32_t)>& etat);
// The same over a base: the ranks of the resources' calendars, the states of its courses
// (the course table's position kept).
std::uint32_t CalendrierRessourcesFicheCours(TNetBase* base, const TypeFicheCours& fiche);
bool AuMoinsUnCoursPlace(TNetBase* base, const TypeFicheCours& fiche);

}  // namespace brevanor
