#pragma once
// Putting a resource into a course or taking it out on some weeks (the groups that contain
// a class or a class part following it), taking a resource out of every course before it is
// deleted, and the replacement request that asks the constraint set whether a course could
// keep its place with one of its resources replaced. The changes go through the base's
// timetable facade (ServicesRemplacement); each operation that changes several relations
// runs in one base transaction, rolled back whole at the first refusal.
#include <cstdint>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TContexteApplication;

// A resource on some weeks.
struct TRessourceSurSemaines {
  TypeDomaineHebdomadaire Semaines;
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
};

// The facade's change of the course's resources of the genre on the weeks: the resource
// taken out and the one put in (0: none); option 8 when neither flag is set, 0 with A only,
// 24 with B only, 16 with both. 0 on success, else the facade's refusal code.
std::uint32_t ModifierDomaineCours(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours,
                                   std::uint8_t genre, std::uint32_t retiree, bool drapeauA, bool drapeauB,
                                   const TypeDomaineHebdomadaire& semaines, std::uint32_t ajoutee);
// Puts the resource into the course on its weeks, then the course's sort values.
std::uint32_t AjouterRessourceAuCoursCourant(TContexteApplication& contexte, std::int32_t numeroBase,
                                             std::uint32_t cours, const TRessourceSurSemaines& ressource);
// Takes the resource out of the course on its weeks; for a class or a class part, first every
// group of the course (and of each child course of a father) that has it as a direct
// component. One transaction: at a refusal nothing is taken out and the code is answered.
std::uint32_t RetirerRessourceDuCoursCourant(TContexteApplication& contexte, std::int32_t numeroBase,
                                             std::uint32_t cours, const TRessourceSurSemaines& ressource);
// Removes every relation of the resource that meets weeks 1 to 52, in one transaction; at a
// refusal nothing is removed and the check failure 105 is raised with the resource number
// as element (TExceptionInfosResultatParCode).
void RetirerRessourceDeTousSesCours(TContexteApplication& contexte, std::int32_t numeroBase, std::uint8_t genre,
                                    std::uint32_t ressource);

// A request to replace one resource of a course by another.
class TRemplacementRessource {
 public:
  // Both the replaced and the replacing resource are the one given; the caller then sets
  // the replacing one.
  TRemplacementRessource(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours,
                         std::uint32_t ressource, std::uint8_t genre)
      : Contexte(contexte),
        NumeroBase(numeroBase),
        Cours(cours),
        Genre(genre),
        Remplacee(ressource),
        Remplacante(ressource) {}

  // The constraint set's diagnosis on the course's weeks within the displayed ones (and
  // within its placed weeks when placed); refused with no cause for a missing course.
  void Diagnostiquer(bool& refuse, std::uint64_t& causes) const;
  // No refusal, and the resource lists accept the replacing resource.
  bool EstPossible() const;

  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
  std::uint32_t Cours;
  std::uint8_t Genre;
  std::uint32_t Remplacee;
  std::uint32_t Remplacante;
};

}  // namespace brevanor
