#pragma once
// The page tree of the main parameters window without a window: its five groups and their
// tabs as one constant table (code, title key, the page class and its parameter, the family
// genre of a family tab, the display test), the display tests as a pure function of what they
// read of the program (IConditionsPagesParametres), and the page class of a tab, which for the
// backup page depends on the kind of application.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace brevanor {

// The display test of a tab (the column "shown when").
enum class TConditionOnglet : std::uint8_t {
  Toujours,
  NiveauClasse,  // the feature GestionNiveauClasse
  Modalite,      // the feature GestionModalite
  Absences,      // the feature GestionAbsences and, in consultation, the session's absence rights
  Rencontre,     // the feature GestionRencontre
  Eleves,        // the base manages students
};

// The kinds of application the backup page depends on.
enum class TGenreApplicationParametres : std::uint8_t { Autre, MonoPoste, Client };

struct TDescriptionGroupeParametres {
  const char* Code;
  const char* CleTitre;
};

struct TDescriptionOngletParametres {
  const char* Groupe;
  const char* Code;
  const char* CleTitre;
  const char* ClassePage;  // empty: the class depends on the application (ClassePageOnglet)
  std::int32_t Parametre = -1;
  TConditionOnglet Condition = TConditionOnglet::Toujours;
  std::uint8_t GenreFamille = 0;  // a family tab's genre; 0 for the others
};

// The groups in their order ("ETAB" the default group) and every tab in its group's order
// (the first tab of a group is its default tab).
std::span<const TDescriptionGroupeParametres> GroupesParametresDeclares();
std::span<const TDescriptionOngletParametres> OngletsParametresDeclares();
inline constexpr std::string_view GroupeParametresParDefaut = "ETAB";

// What the display tests read of the program.
class IConditionsPagesParametres {
 public:
  virtual ~IConditionsPagesParametres() = default;
  // A feature setting of the edition by its key ("GestionNiveauClasse").
  virtual bool Fonctionnalite(std::string_view cle) = 0;
  // The current base is open in consultation, and what the rights of the mode it was opened
  // by grant of the absences (AutoriserAbsences) and of their reasons (AutoriserMotifAbsence).
  virtual bool SessionEnConsultation() = 0;
  virtual bool DroitAbsences() = 0;
  virtual bool DroitMotifAbsence() = 0;
  // The current base manages students.
  virtual bool GererEleves() = 0;
  virtual TGenreApplicationParametres GenreApplication() = 0;
};

// Whether a tab with that test is shown.
bool OngletParametresAffiche(TConditionOnglet condition, IConditionsPagesParametres& conditions);
// The page class of a tab: its own, or for the backup page the single-user or the client
// one by the kind of application, none for another kind (empty).
std::string ClassePageOnglet(const TDescriptionOngletParametres& onglet, IConditionsPagesParametres& conditions);

}  // namespace brevanor
