/*
 * Finds the declaration of a work group from its key by walking a fixed table of addresses, so
 * callers share one static object and own nothing.
 */
#include "app/application/GroupesDeTravail.h"

namespace brevanor {

const TDeclarationGroupe* DeclarationGroupeDeTravail(std::string_view cle) {
  struct TEntree {
    std::string_view Cle;
    const TDeclarationGroupe* Declaration;
  };
  static const TEntree Entrees[] = {
      {"PRER", &GroupeDeTravailPreRentree},   {"PREV", &GroupeDeTravailPrevision},
      {"PREP", &GroupeDeTravailPreparation},  {"ZOK", &GroupeDeTravailDonnee},
      {"ZOKANNUEL", &GroupeDeTravailZOKAnnuel}, {"SERV", &GroupeDeTravailService},
      {"GEP", &GroupeDeTravailGEP},           {"ABS", &GroupeDeTravailAbsence},
      {"QUOTI", &GroupeDeTravailVieQuotidienne}, {"CONS", &GroupeDeTravailConseil},
      {"RENC", &GroupeDeTravailRencontre},    {"COUR", &GroupeDeTravailCourrier},
  };
  // The comparison is exact: "ZOK" never matches the entry "ZOKANNUEL", and "zok" finds nothing.
  for (const TEntree& e : Entrees)
    if (e.Cle == cle) return e.Declaration;
  return nullptr;
}

}  // namespace brevanor
