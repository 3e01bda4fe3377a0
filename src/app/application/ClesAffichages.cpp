#include "app/application/ClesAffichages.h"

namespace brevanor {
namespace {

// The displays of the older data work group that moved to daily management.
bool clesVersVieQuotidienne(const IContexteAffichages& c, std::string_view onglet, std::string_view affichage) {
  return c.Fonctionnalite("GestionAbsences") &&
         (affichage == "ETATDEBUTCOURS" || (onglet == "CLA" && affichage == "CLASSESANSCOURS") ||
          (onglet == "ELEVE" && affichage == "PERMANENCE"));
}

}  // namespace

std::vector<std::string_view> OrdreGroupesDeTravail(bool gestionQuotidienne) {
  std::vector<std::string_view> ordre{"PREV", "PREP", "PRER", "ZOK", "SERV", "ZOKANNUEL"};
  if (!gestionQuotidienne) ordre.push_back("GEP");
  ordre.insert(ordre.end(), {"ABS", "QUOTI"});
  if (gestionQuotidienne)
    ordre.insert(ordre.end(), {"RENC", "CONS", "GEP"});
  else
    ordre.insert(ordre.end(), {"CONS", "RENC"});
  ordre.push_back("COUR");
  return ordre;
}

TCleAffichage DecouperCleAffichage(std::string_view cle) {
  TCleAffichage r;
  std::string* parties[] = {&r.Groupe, &r.Onglet, &r.Affichage};
  for (std::string* partie : parties) {
    if (cle.empty()) break;
    const auto point = cle.find('.');
    *partie = std::string(cle.substr(0, point));
    if (point == std::string_view::npos) break;
    cle.remove_prefix(point + 1);
  }
  return r;
}

std::uint8_t TypeGroupeDeTravail(const IContexteAffichages& c, std::uint8_t type, std::string_view onglet,
                                 std::string_view affichage) {
  if (!c.GestionQuotidienne()) return type;
  switch (type) {
    case 2:
    case 3:
      return 1;
    case 4:
      return clesVersVieQuotidienne(c, onglet, affichage) ? 9 : 5;
    case 6:
      return onglet == "BILANZOK" ? 9 : 5;
    case 8:
      return 9;
    default:
      return type;
  }
}

std::string CleGroupeDeTravail(const IContexteAffichages& c, std::string_view cle, std::string_view onglet,
                               std::string_view affichage) {
  if (!c.GestionQuotidienne()) return std::string(cle);
  if (cle == "PREV" || cle == "PREP") return "PRER";
  if (cle == "ZOK") return clesVersVieQuotidienne(c, onglet, affichage) ? "QUOTI" : "ZOKANNUEL";
  if (cle == "SERV") return onglet == "BILANZOK" ? "QUOTI" : "ZOKANNUEL";
  if (cle == "ABS") return "QUOTI";
  return std::string(cle);
}

std::uint8_t TypeDeLAffichage(const IContexteAffichages& c, std::uint8_t typeGroupe, std::string_view onglet,
                              std::string_view affichage) {
  if (!c.GestionQuotidienne()) return typeGroupe;
  if (onglet == "PROF" && affichage == "SERVS") return 6;
  return TypeGroupeDeTravail(c, typeGroupe, onglet, affichage);
}

bool OngletAvecEtiquettes(std::string_view groupe, std::string_view onglet) {
  static constexpr std::string_view Onglets[][2] = {
      {"ZOKANNUEL", "PROF"}, {"QUOTI", "PROF"},  {"RENC", "PROF"}, {"CONS", "PROF"}, {"ZOKANNUEL", "ELEVE"},
      {"QUOTI", "ELEVE"},    {"RENC", "ELEVE"}, {"CONS", "ELEVE"}, {"RENC", "RESP"}, {"CONS", "RESP"},
  };
  for (const auto& o : Onglets)
    if (o[0] == groupe && o[1] == onglet) return true;
  return false;
}

}  // namespace brevanor
