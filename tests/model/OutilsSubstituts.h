/*
 * Replaces the services behind substitution courses with small in-memory versions. Links live in a
 * plain vector that tests may fill directly or through Lier, and the lookups go through Trouver,
 * which also asks the base whether the course still exists. Placement records the course or
 * throws, and the references return numbers chosen by the test.
 */
#pragma once
// Substitution courses in tests: in-memory substitution links, a placement that takes any
// place (or refuses when told), the empty references of the timetable.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "model/courses/Cours.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/ServicesSubstituts.h"

namespace brevanor::test {

// Link rows are never removed here: emptying a domain or deleting a course leaves its row in
// Liens, and the readers decide what still counts.
class TFauxLiensSubstitut : public ILiensSubstitut {
 public:
  struct TLien {
    std::uint32_t Normal = 0;
    std::uint32_t Substitut = 0;
    TypeDomaineHebdomadaire Domaine;
  };
  explicit TFauxLiensSubstitut(TNetBase* b) : Base(b) {}
  std::vector<TLien> Liens;
  // The link of the substitution course (an emptied link only when there is no other).
  TLien* Trouver(std::uint32_t s) {
    // The first link with weeks wins over an emptied one, wherever they stand. With rows (normal
    // 1, S, no week) then (normal 2, S, week 3), the second is returned. The pointer leads into
    // Liens, so a later Lier may invalidate it.
    TLien* vide = nullptr;
    for (TLien& l : Liens) {
      // A row whose substitution course is gone from the base is treated as no link.
      if (l.Substitut != s || !TCours::Existe(Base, s)) continue;
      if (!l.Domaine.EstVide()) return &l;
      if (vide == nullptr) vide = &l;
    }
    return vide;
  }
  bool EstSubstitut(std::uint32_t cours) override { return Trouver(cours) != nullptr; }
  // Answers 0 when the course has no link.
  std::uint32_t CoursNormalDuSubstitut(std::uint32_t s) override { return Trouver(s) ? Trouver(s)->Normal : 0; }
  TypeDomaineHebdomadaire DomaineDuLien(std::uint32_t s) override {
    return Trouver(s) ? Trouver(s)->Domaine : TypeDomaineHebdomadaire{};
  }
  void PourChaqueSubstitut(std::uint32_t normal, const TypeDomaineHebdomadaire& domaine,
                           const std::function<bool(std::uint32_t, const TypeDomaineHebdomadaire&)>& routine) override {
    // Iterates over a copy because the routine may call Lier or change a domain, which would
    // disturb a loop over Liens itself.
    const std::vector<TLien> copie = Liens;
    // The routine receives the link's full domain, not its intersection with the requested weeks,
    // and stops the walk by returning false.
    for (const TLien& l : copie)
      if (l.Normal == normal && TCours::Existe(Base, l.Substitut) && !(l.Domaine & domaine).EstVide())
        if (!routine(l.Substitut, l.Domaine)) return;
  }
  std::vector<std::uint32_t> TousLesSubstituts() override {
    std::vector<std::uint32_t> s;
    // Unfiltered: a course with two rows appears twice, and emptied links or deleted courses are
    // included.
    for (const TLien& l : Liens) s.push_back(l.Substitut);
    return s;
  }
  bool RefuserLien = false;
  TResultat* Lier(std::uint32_t normal, std::uint32_t s, const TypeDomaineHebdomadaire& d) override {
    // A refusal returns an error before anything is added, so Liens is unchanged.
    if (RefuserLien) return Creer<TErreurCreation>(5u, 100u);
    Liens.push_back({normal, s, d});
    return nullptr;
  }
  TResultat* ModifierDomaineLien(std::uint32_t s, const TypeDomaineHebdomadaire& d) override {
    // A course without a link is ignored, and the null result still reports success.
    if (TLien* l = Trouver(s)) l->Domaine = d;
    return nullptr;
  }
  TypeDomaineHebdomadaire DomaineModifieCours(std::uint32_t) override { return {}; }

 private:
  TNetBase* Base;
};

class TFauxPlacementSubstitut : public IPlacementSubstitut {
 public:
  TypeGenes Refus = 0;  // refuses every placement with these kinds when not 0
  std::vector<std::uint32_t> Places;
  void PlacerEnFaisantPlace(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::uint32_t place, bool,
                            const TypeDomaineHebdomadaire&, std::uint32_t, bool, std::uint32_t duree) override {
    // Thrown before the course is recorded, so Places lists only accepted placements. The
    // exception carries the refused kinds, the occupation asked for and the course.
    if (Refus != 0) throw EErreurPoseSubstitutFairePlace(Refus, FaireOccupation(place, duree, 2, semaines), {cours});
    Places.push_back(cours);
  }
  std::uint32_t CreerCoursTemporaire(std::uint32_t, const TypeDomaineHebdomadaire&, std::uint32_t,
                                     const TypeDomaineHebdomadaire&) override {
    return 0;
  }
  void LibererCoursTemporaire(std::uint32_t) override {}
};

class TReferencesSubstituts : public IReferencesEmploiDuTemps {
 public:
  // All three stay 0 until the test gives them the numbers of its own records.
  std::uint32_t Matiere = 0, Alternance = 0, Ponderation = 0;
  std::uint32_t MatiereVide() override { return Matiere; }
  std::uint32_t AlternanceVide() override { return Alternance; }
  std::uint32_t PonderationNeutre() override { return Ponderation; }
};

// Lists separate weeks, such as {3, 7}, that an interval could not express; an empty list gives an
// empty domain.
inline TypeDomaineHebdomadaire substSemaines(std::initializer_list<std::int32_t> semaines) {
  TypeDomaineHebdomadaire d;
  for (std::int32_t s : semaines) d.Inclure(s);
  return d;
}

}  // namespace brevanor::test
