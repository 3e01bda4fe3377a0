#pragma once
// The orders that change one attribute of a list of courses and carry it to the children of
// father courses: lock state, failure state, subject and election modality, divisibility,
// anchoring of a father's children and the five enumerated fields. On the wire each takes
// the courses as idents first, then its own parameters; the response carries the refusals
// (one element per code). A course that does not exist is refusal 1 and the next course is
// taken. Each father is written with its children in one transaction of its own, undone
// whole when one of their writes fails, so that a father and its children never end in
// different states. The course table's position is kept.
#include <cstdint>
#include <functional>
#include <vector>

#include "model/orders/OrdreEmploiDuTemps.h"

namespace brevanor {

struct TypeCours;

// What the attribute orders share: the courses, the refusals, the wire of both, and the
// write of one course and of one father's group.
class TOrdreAttributCours : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreAttributCours)

 public:
  TOrdreAttributCours() = default;
  TOrdreAttributCours(TContexteApplication* contexte, std::uint32_t numeroBase, std::vector<std::uint32_t> cours)
      : TOrdreEmploiDuTemps(contexte, numeroBase), Cours(std::move(cours)) {}

  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;

  std::vector<std::uint32_t> Cours;
  TypeRefusMultiple Refus;

 protected:
  // The base, its course table and its timetable access are there.
  bool Pret() const;
  // Course N made current, changed in the table's buffer and written back through the
  // timetable access: nil, or the write's error (TErreurArticleInexistant when missing).
  [[nodiscard]] TResultat* EcrireCoursModifie(std::uint32_t cours, const std::function<void(TypeCours&)>& changer);
  // Runs the writes of one father and its children in a nested base transaction: kept when
  // the work answers nil, undone when it answers an error or raises. The work's answer.
  [[nodiscard]] TResultat* EnGroupe(const std::function<TResultat*()>& travail);
  // One group (EnGroupe): course N changed and written back, then, for a father, each child
  // that retenir keeps (every existing child without it) changed by changerFils. Nil when all
  // was written; else the error, filsEchoue telling whether a child's write failed (the
  // father's group is undone either way).
  [[nodiscard]] TResultat* EcrireAvecFils(std::uint32_t cours, bool pere, const std::function<void(TypeCours&)>& changer,
                                          const std::function<void(TypeCours&)>& changerFils,
                                          const std::function<bool(const TypeCours& fils)>& retenir,
                                          bool& filsEchoue);
  // What a group's answer makes of the order: nil goes on; a child's write error is dropped
  // and refused with 24 (the order goes on: nil); the course's own error is answered.
  [[nodiscard]] TResultat* IssueDuGroupe(TResultat* r, bool filsEchoue);
  // The shape of the lock and failure orders: a course for which refus answers a code is
  // refused with it; the others are changed with their children (for a father), each group
  // in one transaction; a write error ends the order.
  [[nodiscard]] TResultat* ChangerAvecFils(const std::function<std::uint8_t(std::uint32_t cours)>& refus,
                                           const std::function<void(TypeCours&)>& changer);
};

// The lock state: mode 0 "Posé", 1 "Imposé", 2 "ToujoursPosé"; a course not placed is refusal 7;
// a mode above 2 is TErreurArgumentsInvalides. Wire: the mode as a block of one byte.
class TOrdreVerrouCours : public TOrdreAttributCours {
  BV_CLASSE(TOrdreVerrouCours)

 public:
  TOrdreVerrouCours() = default;
  TOrdreVerrouCours(TContexteApplication* contexte, std::uint32_t numeroBase, std::vector<std::uint32_t> cours,
                    std::uint8_t mode)
      : TOrdreAttributCours(contexte, numeroBase, std::move(cours)), Mode(mode) {}
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  TResultat* Traiter() override;

  std::uint8_t Mode = 0;
};

// The failure state: reason 11 gives "NonPlacé" with RaisonEchec 0, a reason 0 to 10 "EnEchec"
// with that reason; a placed course is refusal 8; a reason above 11 is
// TErreurArgumentsInvalides. Wire: the reason as a block of one byte.
class TOrdreEchecCours : public TOrdreAttributCours {
  BV_CLASSE(TOrdreEchecCours)

 public:
  TOrdreEchecCours() = default;
  TOrdreEchecCours(TContexteApplication* contexte, std::uint32_t numeroBase, std::vector<std::uint32_t> cours,
                   std::uint8_t raison)
      : TOrdreAttributCours(contexte, numeroBase, std::move(cours)), Raison(raison) {}
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  TResultat* Traiter() override;

  std::uint8_t Raison = 0;
};

// The subject (0 keeps it) and the election modality; the children of a father that had the
// father's former subject and modality take the new ones (a child's failed write is refusal
// 24, its father's group undone). A subject that does not exist is TErreurArticleInexistant.
// Each course changed stamps its resources modified (both kinds, weeks 1 to 52). Wire: the
// subject as its ident, the modality as a 4-byte integer.
class TOrdreModifierMatiereCours : public TOrdreAttributCours {
  BV_CLASSE(TOrdreModifierMatiereCours)

 public:
  TOrdreModifierMatiereCours() = default;
  TOrdreModifierMatiereCours(TContexteApplication* contexte, std::uint32_t numeroBase,
                             std::vector<std::uint32_t> cours, std::uint32_t matiere, std::int32_t modalite)
      : TOrdreAttributCours(contexte, numeroBase, std::move(cours)), Matiere(matiere), Modalite(modalite) {}
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  TResultat* Traiter() override;

  std::uint32_t Matiere = 0;
  std::int32_t Modalite = 0;

 private:
  bool MatiereInconnue = false;  // read from an ident that names nothing
};

// Fractionnable; a child course is refusal 5; the children of a father that had its former
// value take the new one (a child's failed write undoes the father's group: refusal 24).
// Wire: a Boolean.
class TOrdreFractionnabiliteCours : public TOrdreAttributCours {
  BV_CLASSE(TOrdreFractionnabiliteCours)

 public:
  TOrdreFractionnabiliteCours() = default;
  TOrdreFractionnabiliteCours(TContexteApplication* contexte, std::uint32_t numeroBase,
                              std::vector<std::uint32_t> cours, bool fractionnable)
      : TOrdreAttributCours(contexte, numeroBase, std::move(cours)), Fractionnable(fractionnable) {}
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  TResultat* Traiter() override;

  bool Fractionnable = false;
};

// Anchors (true) or releases (false) the children of father courses: CoursFilsVolatiles = not
// the value. A course that is not a father is refusal 6; releasing a father whose children
// have more than 120 arrangements (the engine's count) is refusal 28; releasing without an
// engine installed is TErreurNonImplemente. Wire: a Boolean.
class TOrdreAncrageCoursPere : public TOrdreAttributCours {
  BV_CLASSE(TOrdreAncrageCoursPere)

 public:
  TOrdreAncrageCoursPere() = default;
  TOrdreAncrageCoursPere(TContexteApplication* contexte, std::uint32_t numeroBase, std::vector<std::uint32_t> cours,
                         bool ancre)
      : TOrdreAttributCours(contexte, numeroBase, std::move(cours)), Ancre(ancre) {}
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  TResultat* Traiter() override;

  bool Ancre = false;
};

// The enumerated fields (kind: the field set to the value's low byte).
enum : std::int32_t {
  EK_StatusExportMorVane = 0,   // a father passes it to its children
  EK_ModeRepartitionReel = 1,   // only 0 on a course that is not a father (else refusal 6)
  EK_ImpressionMonoBloc = 2,    // a bit set
  EK_TypeImpressionSeances = 3,
  EK_ChoixSemaine = 4,          // a set: 0 none, 1 "S1", 2 "S2", 3 "H"
  EK_ActualiserPere = 5,        // a father brought up to date after a child changed (value unused)
};

// Sets the field of the kind on each course. Kind 1 also sets bit C_BitRessourceInutilisee
// of InfosCours when the course is a father with a teacher, class, class part or room that
// none of its children uses, else clears it. Kind 0 carries the value to a father's children
// (the first failed child write is refusal 24, the father's group undone). A course's write
// error does not stop the loop: the FIRST error is the order's result. Kind 5 brings a father
// up to date after one of its children was placed again: its bit C_BitRessourceInutilisee is
// recomputed as kind 1 does, nothing else changes; a course that is not a father is refusal
// 6. A kind outside 0 to 5 is TErreurArgumentsInvalides. Wire: the kind and the value as 4-byte integers.
class TOrdreEnumCours : public TOrdreAttributCours {
  BV_CLASSE(TOrdreEnumCours)

 public:
  TOrdreEnumCours() = default;
  TOrdreEnumCours(TContexteApplication* contexte, std::uint32_t numeroBase, std::vector<std::uint32_t> cours,
                  std::int32_t genre, std::int32_t valeur)
      : TOrdreAttributCours(contexte, numeroBase, std::move(cours)), Genre(genre), Valeur(valeur) {}
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  TResultat* Traiter() override;

  std::int32_t Genre = 0;
  std::int32_t Valeur = 0;
};

void InitialiserOrdresAttributsCours();

}  // namespace brevanor
