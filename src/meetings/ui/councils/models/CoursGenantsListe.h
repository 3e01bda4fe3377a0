#pragma once
// The courses that hinder a council session, as the hindering courses display lists them: each
// placed course that may hinder a council of the session and falls in the session, listed
// once, with its priority for the session; the sort keys of the six columns; the waiting
// rule of a large selection change; and the quick priority dialog's rules.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

struct TLigneCoursGenant {
  std::uint32_t Cours = 0;
  bool Prioritaire = false;
  std::int64_t Cle = 0;
};

// The sort key ids of the columns "1" to "6" (2, 1, 7, 11, 12, 13); column "3" (priority) is 7.
inline constexpr std::uint8_t CleTriPriorite = 7;
std::uint8_t IdCleColonneCoursGenants(std::string_view colonne);

class TCoursGenantsSession {
 public:
  // The rows of the session (none for session 0), in course order.
  void Remplir(TNetBase* base, std::uint32_t session);
  // The rows in the order of the key id: priority courses first for 7, else the value given
  // for the course and the id (the course list's sort value); ties in course order.
  void Trier(std::uint8_t idCle, const std::function<std::int64_t(std::uint32_t cours, std::uint8_t idCle)>& valeur);
  const std::vector<TLigneCoursGenant>& Lignes() const { return Rangees; }
  // The row (from 1) of a course; 0 when it is not listed.
  std::uint32_t Ligne(std::uint32_t cours) const;
  // The listed courses of the rows given (from 1), and the rows of the listed courses given.
  std::vector<std::uint32_t> CoursDesLignes(const std::vector<std::uint32_t>& lignes) const;
  std::vector<std::uint32_t> LignesDesCours(const std::vector<std::uint32_t>& cours) const;

 private:
  std::vector<TLigneCoursGenant> Rangees;
};

// The course is recorded as priority for the session (a course without a record counts as
// priority, as a new record would).
bool PrioriteCoursGenantSession(TNetBase* base, std::uint32_t session, std::uint32_t cours);

// A selection change of 51 rows or more runs under the waiting window.
inline bool SelectionSousAttente(std::uint32_t avant, std::uint32_t maintenant) {
  return (avant > maintenant ? avant - maintenant : maintenant - avant) >= 51;
}

// The quick priority dialog: the captions of its four choices and whether the two selection
// choices are enabled, for the number of selected rows.
struct TEtatChoixPriorite {
  std::string AffecterTous, AffecterSelection, EnleverTous, EnleverSelection;
  bool SelectionPossible = true;
};
TEtatChoixPriorite EtatChoixPriorite(std::uint32_t selection);
// The choices 0 make all priority, 1 make the selected priority, 2 make all not priority, 3
// make the selected not priority: (make priority, every course).
struct TChoixPriorite {
  bool Prioritaire = true;
  bool Tous = true;
};
TChoixPriorite ChoixPriorite(std::uint8_t choix);

}  // namespace brevanor
