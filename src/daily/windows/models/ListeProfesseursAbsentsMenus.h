#pragma once
// The title-row menus of the absent-teacher list: a left press on the title of the councils
// column opens the menu of the council session periods, "FicPerCnsTous" (tag 0) then each
// period of the base in name order (tags from 1), the tag being what the main window's choice
// of the session period reads; one on the title of the family column opens the families menu,
// "FicPerCnsNouveau" (tag 0) then each teacher family in name order (tags from 1), the tag
// being what the main window's choice of the family reads.
#include <cstdint>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

inline constexpr const char* ColonneConseilsListeAbsenceProfesseurs = "ColProfCns";
inline constexpr const char* ColonneFamillesListeAbsenceProfesseurs = "ColProfFamille";

// An item of either menu.
struct TEntreeMenuPeriodesSession {
  std::string Cle;      // a text key (the first item), else empty
  std::string Libelle;  // the period's name
  std::int32_t Tag = 0;
  bool operator==(const TEntreeMenuPeriodesSession&) const = default;
};

// A press opens it only with the left button on the title row over the councils column.
bool OuvreMenuPeriodesSession(const std::string& colonne, bool boutonGauche, int ligne);
std::vector<TEntreeMenuPeriodesSession> MenuPeriodesSession(TNetBase* base);
// The same for the families menu over the family column; its items (the kit's families menu).
bool OuvreMenuFamillesProfesseurs(const std::string& colonne, bool boutonGauche, int ligne);
std::vector<TEntreeMenuPeriodesSession> MenuFamillesProfesseurs(TNetBase* base);

}  // namespace brevanor
