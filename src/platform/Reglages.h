#pragma once
// Settings store in place of the registry. Two hives:
//  - the user's, a file "registre.ini" under $XDG_CONFIG_HOME/brevanor (or ~/.config/brevanor),
//    read and written;
//  - the machine's, "/etc/xdg/brevanor/registre.ini" (or $BREVANOR_REGLAGES_MACHINE), read only.
// A key is a path of names separated by '\' ("Software\Brevanor\Traces"); key and value
// names compare with ASCII letters folded, as the registry does. Values are texts; numbers
// are stored as their decimal text.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class TRuche { Utilisateur, Machine };

class TReglages {
 public:
  static std::optional<std::string> Lire(TRuche ruche, const std::string& cle, const std::string& nom);
  static std::optional<std::int64_t> LireEntier(TRuche ruche, const std::string& cle, const std::string& nom);
  // False for the machine hive (read only) or when the file cannot be written.
  [[nodiscard]] static bool Ecrire(TRuche ruche, const std::string& cle, const std::string& nom, const std::string& valeur);
  [[nodiscard]] static bool SupprimerValeur(TRuche ruche, const std::string& cle, const std::string& nom);
  static bool CleExiste(TRuche ruche, const std::string& cle);
  static std::vector<std::string> NomsValeurs(TRuche ruche, const std::string& cle);
  // The file behind a hive.
  static std::string Fichier(TRuche ruche);
};

}  // namespace platform
