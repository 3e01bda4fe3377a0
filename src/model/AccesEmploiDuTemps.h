#pragma once
// The timetable access of a base: the one place where a course changed in the course
// table's current-record buffer is written back (its references checked, its father-child
// relation and CoursPere kept in step, its identifier and date of change given), created or
// deleted; and the errors of the timetable orders. One access per open base, held in the
// base's context (ServicesEmploiDuTemps(...).Acces).
#include <cstdint>
#include <string>

#include "core/services/Resultat.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;

// The errors of the timetable; the message is the class name.
class TErreurEmploiDuTemps : public TResultat {
  BV_CLASSE(TErreurEmploiDuTemps)

 public:
  TErreurEmploiDuTemps() = default;
  std::string Message() override;
  bool EstErreur() override { return true; }
};

// An order was given arguments it cannot accept.
class TErreurArgumentsInvalides : public TErreurEmploiDuTemps {
  BV_CLASSE(TErreurArgumentsInvalides)
 public:
  TErreurArgumentsInvalides() = default;
};
// An order names a record that does not exist.
class TErreurArticleInexistant : public TErreurEmploiDuTemps {
  BV_CLASSE(TErreurArticleInexistant)
 public:
  TErreurArticleInexistant() = default;
};
class TErreurOperationRefusee : public TErreurEmploiDuTemps {
  BV_CLASSE(TErreurOperationRefusee)
 public:
  TErreurOperationRefusee() = default;
};
class TErreurNonImplemente : public TErreurEmploiDuTemps {
  BV_CLASSE(TErreurNonImplemente)
 public:
  TErreurNonImplemente() = default;
};

// A write-back failed: the table (1 course, 2 course-resource relation, 4 cancellation, 5
// substitution relation, 6 violation, 7 course-violation relation) and the code (100 the
// table refused, the inner result attached; 106 a reference names nothing; 107 a father
// still has children; 108 the dependants could not be deleted; 109 no current record).
// Published: CodeErreur, CodeTable.
class TErreurAccesEmploiDuTemps : public TErreurEmploiDuTemps {
  BV_CLASSE(TErreurAccesEmploiDuTemps)

 public:
  TErreurAccesEmploiDuTemps() = default;
  TErreurAccesEmploiDuTemps(std::uint32_t table, std::uint32_t code) : Table(table), Code(code) {}
  // Code 100 with the inner result attached.
  TErreurAccesEmploiDuTemps(std::uint32_t table, TResultat* interne) : Table(table), Code(100), Interne(interne) {}
  void Construire() override;
  std::string Message() override;
  std::uint32_t GetCodeErreur();
  std::uint32_t GetCodeTable();

 private:
  std::uint32_t Table = 0;
  std::uint32_t Code = 0;
  TResultat* Interne = nullptr;  // attached at construction
};
class TErreurCreation : public TErreurAccesEmploiDuTemps {
  BV_CLASSE(TErreurCreation)
 public:
  using TErreurAccesEmploiDuTemps::TErreurAccesEmploiDuTemps;
  TErreurCreation() = default;
};
class TErreurModification : public TErreurAccesEmploiDuTemps {
  BV_CLASSE(TErreurModification)
 public:
  using TErreurAccesEmploiDuTemps::TErreurAccesEmploiDuTemps;
  TErreurModification() = default;
};
class TErreurSuppression : public TErreurAccesEmploiDuTemps {
  BV_CLASSE(TErreurSuppression)
 public:
  using TErreurAccesEmploiDuTemps::TErreurAccesEmploiDuTemps;
  TErreurSuppression() = default;
};

inline constexpr std::uint32_t TableAccesCours = 1;

class TAccesEmploiDuTemps : public TObject {
  BV_CLASSE(TAccesEmploiDuTemps)

 public:
  TAccesEmploiDuTemps() = default;
  TAccesEmploiDuTemps(TContexteApplication* contexte, std::int32_t numeroBase)
      : Contexte(contexte), NumeroBase(numeroBase) {}
  TNetBase* Base() const;
  std::int32_t GetNumeroBase() const { return NumeroBase; }

  // Writes back the course changed in the buffer: 109 without a current course, 106 when a
  // reference names nothing (the stored record back in the buffer); a child turned into
  // another course loses its father-child relation; a course without identifier gets the
  // next one; its date of change is now. Nil, or TErreurModification.
  [[nodiscard]] TResultat* EnregistrerCoursCourant();
  // Creates the course held in the buffer (it becomes current): 106 when a reference names
  // nothing; a child course gets its relation to the father of its CoursPere; all or
  // nothing. Nil, TErreurCreation or TErreurModification; on failure the buffer is reloaded.
  [[nodiscard]] TResultat* CreerCoursCourant();
  // Deletes the current course: 107 for a father that still has a child; a child loses its
  // relation first. Nil or TErreurSuppression.
  [[nodiscard]] TResultat* SupprimerCoursCourant();

 private:
  TContexteApplication* Contexte = nullptr;  // not owned
  std::int32_t NumeroBase = 0;
};

void InitialiserAccesEmploiDuTemps();

}  // namespace brevanor
