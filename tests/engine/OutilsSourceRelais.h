/*
 * Wraps a borrowed course source so that the same data can be read by two routes. Calls go to the
 * wrapped object with arguments and results unchanged, writes included, except in three methods.
 * The status read and the read of a resource's relations pick their route from a flag fixed at
 * construction, and the in-place statuses come from a field of the relay itself. No answer is
 * cached here, so the relay adds no staleness of its own.
 */
#pragma once
// A source of courses that forwards every read to another source, which the engine then sees as
// any other source: its resources' relations are read again at every ask, and a course's status
// taken from its whole reading, unless the readings the source behind keeps are asked for.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/constraints/SourceCours.h"

namespace brevanor::essai {

class TSourceRelaisEssai final : public ISourceCours {
 public:
  // Only a reference to s is kept, so s must outlive the relay, and two relays over one source
  // share what is written through either.
  explicit TSourceRelaisEssai(ISourceCours& s, bool lecturesGardees = true) : S(s), LecturesGardees(lecturesGardees) {}
  bool LireCours(std::uint32_t c, TCoursMoteur& lu) override { return S.LireCours(c, lu); }
  // With LecturesGardees false, the qualified call runs the interface's own version on this
  // object, and the virtual reads it makes land on the overrides here. Without the qualifier the
  // call would dispatch back to this method and recurse without end.
  bool LireStatutCours(std::uint32_t c, TStatutCoursLu& lu) override {
    return LecturesGardees ? S.LireStatutCours(c, lu) : ISourceCours::LireStatutCours(c, lu);
  }
  bool ExisteCours(std::uint32_t c) override { return S.ExisteCours(c); }
  std::span<const std::uint32_t> CoursFils(std::uint32_t p) override { return S.CoursFils(p); }
  std::span<const std::uint32_t> TousLesCours() override { return S.TousLesCours(); }
  void EcrireHomogeneite(std::uint32_t c, std::uint8_t h) override { S.EcrireHomogeneite(c, h); }
  bool LireRelation(std::uint32_t r, TRelationMoteur& lue) override { return S.LireRelation(r, lue); }
  std::span<const std::uint32_t> RelationsDuCours(std::uint32_t c) override { return S.RelationsDuCours(c); }
  std::span<const std::uint32_t> RelationsDeRessource(std::uint8_t g, std::uint32_t r) override {
    return S.RelationsDeRessource(g, r);
  }
  // Takes the same flag as LireStatutCours, so both switch together. A span owns no storage: keep
  // tampon alive and unchanged while reading the result, whichever route answered.
  std::span<const TRelationLue> RelationsLuesDeRessource(std::uint8_t g, std::uint32_t r,
                                                         std::vector<TRelationLue>& tampon) override {
    return LecturesGardees ? S.RelationsLuesDeRessource(g, r, tampon) : ISourceCours::RelationsLuesDeRessource(g, r, tampon);
  }
  bool ExisteRessource(std::uint8_t g, std::uint32_t r) override { return S.ExisteRessource(g, r); }
  std::span<const std::uint32_t> RessourcesDuGenre(std::uint8_t g) override { return S.RessourcesDuGenre(g); }
  std::uint32_t NombreSimultane(std::uint8_t g, std::uint32_t r) override { return S.NombreSimultane(g, r); }
  std::span<const std::uint32_t> PartiesDeClasse(std::uint32_t c) override { return S.PartiesDeClasse(c); }
  std::uint32_t ClasseDePartie(std::uint32_t p) override { return S.ClasseDePartie(p); }
  std::span<const std::uint32_t> PartiesLiees(std::uint32_t p) override { return S.PartiesLiees(p); }
  bool EstClasseParDefaut(std::uint32_t p) override { return S.EstClasseParDefaut(p); }
  void EcrireMarqueCalcul(std::uint32_t p, std::uint8_t v) override { S.EcrireMarqueCalcul(p, v); }
  std::uint8_t MarqueCalcul(std::uint32_t p) override { return S.MarqueCalcul(p); }
  std::span<const TGenreNumeroMoteur> ComposantesGroupe(std::uint32_t g) override { return S.ComposantesGroupe(g); }
  std::span<const std::uint32_t> GroupesDeComposante(std::uint8_t g, std::uint32_t r) override {
    return S.GroupesDeComposante(g, r);
  }
  std::uint32_t GroupeDeSalle(std::uint32_t s) override { return S.GroupeDeSalle(s); }
  std::span<const std::uint32_t> SallesDuGroupe(std::uint32_t g) override { return S.SallesDuGroupe(g); }
  std::uint32_t SiteDeSalle(std::uint32_t s) override { return S.SiteDeSalle(s); }
  std::uint32_t RessourceCourante(std::uint8_t g) override { return S.RessourceCourante(g); }
  bool CoursModifieSurDomaine(std::uint32_t c, TMotSemaines w) override { return S.CoursModifieSurDomaine(c, w); }
  TMotSemaines SemainesDansCalendrier(std::uint32_t c, TMotSemaines w) override {
    return S.SemainesDansCalendrier(c, w);
  }
  // Does not ask S: the caller sees the value-initialised EnPlace until a test assigns the public
  // field.
  TStatutsEnPlace StatutsEnPlace() override { return EnPlace; }

  // Where the walks read the courses' statuses in place (none: each is asked of this source).
  TStatutsEnPlace EnPlace{};

 private:
  ISourceCours& S;
  bool LecturesGardees;
};

}  // namespace brevanor::essai
