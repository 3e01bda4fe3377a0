#pragma once
// The replacement subjects of teachers: the relations teacher-subject by which a teacher may
// stand in for a subject, and the routines behind the buttons of the replacement window (all
// subjects, the taught subjects, a choice of subjects, the removal of one subject), the two
// display colours of that window and the weekly service check of the teacher list.
//
// The relation table is reached through IRelationsRemplacantMatiere (the product's wiring or a
// test's recording stand-in). Each button's work is one base transaction: the relations and
// the potential-substitute flag change together or not at all; a refused order rolls the whole
// action back and the routine answers false. After the work, the teachers that were not yet
// potential substitutes are made so with one array order; `modifies` tells whether any was.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;
class TResultat;

struct IRelationsRemplacantMatiere {
  virtual ~IRelationsRemplacantMatiere() = default;
  // The relations of a teacher in table order; the subject of a relation (0: none).
  virtual std::vector<std::uint32_t> RelationsDeProfesseur(std::uint32_t professeur) = 0;
  virtual std::uint32_t MatiereDeRelation(std::uint32_t relation) = 0;
  // The subjects of the teacher's teaching courses (the empty subject left out), sorted.
  virtual std::vector<std::uint32_t> MatieresEnseignees(std::uint32_t professeur) = 0;
  // "TOrdreCreerRelationRemplacantMatiere" and "TOrdreSupprimerTableauDeRelationsRemplacantMatiere";
  // their failure (nil on success), owned by the caller.
  [[nodiscard]] virtual TResultat* Creer(std::uint32_t professeur, std::uint32_t matiere) = 0;
  [[nodiscard]] virtual TResultat* Supprimer(const std::vector<std::uint32_t>& relations) = 0;
};

// The subjects linked to the teacher, sorted, without duplicates (the array emptied first).
void MatieresRemplacement(IRelationsRemplacantMatiere& relations, std::uint32_t professeur,
                          std::vector<std::uint32_t>& matieres);
// For each teacher, its relations to the subject deleted with one order; false on a refusal
// (nothing deleted then).
bool RetirerMatiereRemplacement(TNetBase* base, IRelationsRemplacantMatiere& relations,
                                const std::vector<std::uint32_t>& professeurs, std::uint32_t matiere);
// Every subject of the base but the empty one that the teacher lacks gets a relation.
bool AjouterToutesMatieresRemplacement(TNetBase* base, IRelationsRemplacantMatiere& relations,
                                       const std::vector<std::uint32_t>& professeurs, bool& modifies);
// The teacher's relations deleted, then one made for each taught subject.
bool AjouterMatieresEnseignees(TNetBase* base, IRelationsRemplacantMatiere& relations,
                               const std::vector<std::uint32_t>& professeurs, bool& modifies);
// The choice of subjects among those shown: false when cancelled, the chosen ones in choisies.
using TChoixMatieresRemplacement =
    std::function<bool(const std::vector<std::uint32_t>& affichees, std::vector<std::uint32_t>& choisies)>;
// Every teacher linked to every chosen subject it lacks; cancelled: nothing changes (true).
bool ChoisirMatieresRemplacement(TNetBase* base, IRelationsRemplacantMatiere& relations,
                                 const std::vector<std::uint32_t>& professeurs,
                                 const std::vector<std::uint32_t>& affichees, const TChoixMatieresRemplacement& choix,
                                 bool& modifies);

// Every week of the set (1 to 52) holds exactly the teacher's weekly hours in places (its
// service times the places per sequence), counting each teaching course of the week by its
// length in places; true for an empty set.
bool ServiceConformeSurSemaines(TNetBase* base, std::uint32_t professeur, const TypeDomaineHebdomadaire& semaines);

// The two colours of the replacement window (RGB), lighter with the display option on.
std::uint32_t CouleurRemplacement1(bool optionClaire);
std::uint32_t CouleurRemplacement2(bool optionClaire);

}  // namespace brevanor
