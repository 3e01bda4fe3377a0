#pragma once
// The debug options the application's layers read, by name, each with its default until a
// value is given: "dev.GestionQuotidienne" 1 (the daily-management layout of the work groups
// when not 0), "dev.infosdynamiques" 1 (the news feed may start: only at 1) and
// "impression.infos_fiche" 0 (the key and option set of a print window shown before it opens)
// and "dev.FicheCoursSurListeAbsence" 1 (the daily lists show the selected course in the course
// card, and a click in their replacement cell only deploys).
#include <map>
#include <string>
#include <string_view>

namespace brevanor {

inline constexpr std::string_view OptionDebugGestionQuotidienne = "dev.GestionQuotidienne";
inline constexpr std::string_view OptionDebugInfosDynamiques = "dev.infosdynamiques";
inline constexpr std::string_view OptionDebugFicheCoursSurListeAbsence = "dev.FicheCoursSurListeAbsence";

class TOptionsDebugApplication {
 public:
  TOptionsDebugApplication();
  // The option's value; 0 for a name that has neither a value nor a default.
  int Valeur(std::string_view nom) const;
  bool Active(std::string_view nom) const { return Valeur(nom) != 0; }
  void Definir(std::string_view nom, int valeur);

 private:
  std::map<std::string, int, std::less<>> valeurs_;
};

}  // namespace brevanor
