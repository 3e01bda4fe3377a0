#pragma once
// The timetable access of a base: the one place where a course or a course-resource
// relation changed in its table's current-record buffer is written back (its references
// checked, its father-child relation and CoursPere kept in step, its identifier and date of
// change given, the council courses announced), created or deleted; the base of the
// timetable facades; and the errors of the timetable orders. One access per open base, held
// in the base's context (ServicesEmploiDuTemps(...).Acces). Each write-back runs in a
// nested base transaction, rolled back whole when it fails: a refused write-back leaves
// nothing behind.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/objects/ObjetInterfacable.h"
#include "core/services/Resultat.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
struct TypeCours;
struct IResultatParCode;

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

// The tables of the write-backs (CodeTable).
inline constexpr std::uint32_t TableAccesCours = 1;
inline constexpr std::uint32_t TableAccesRelationCoursRessource = 2;
inline constexpr std::uint32_t TableAccesAnnulationCours = 4;
inline constexpr std::uint32_t TableAccesRelationCoursSubstitut = 5;
inline constexpr std::uint32_t TableAccesViolation = 6;
inline constexpr std::uint32_t TableAccesRelationViolationCours = 7;

// The topic of the council courses' announcements on the base's publisher.
inline constexpr const char* SujetConseil = "conseil";

// What the deletion of a course removes first (its label relations, GEP service relations,
// the councils it hinders, its forecast service relations...), with orders of the mode
// given: installed on the access by the course operations; none installed: nothing to
// remove. Nil or the failure.
struct IDependancesCoursAcces {
  virtual ~IDependancesCoursAcces() = default;
  [[nodiscard]] virtual TResultat* SupprimerDependances(std::uint32_t cours, std::uint8_t mode) = 0;
  // Deletes the records of courses hindering a council session that name the course (a
  // course becoming a father); nil, or the failure. By default there are none.
  [[nodiscard]] virtual TResultat* SupprimerConseilsGenes(std::uint32_t /*cours*/) { return nullptr; }
};

// Leaves an order with a timetable error that the order then answers (its message says it
// may be ignored in the debugger). Holds the result by a counted reference.
class EResultatInterne : public std::runtime_error {
 public:
  explicit EResultatInterne(IResultat* resultat);
  IResultat* GetResultat() const { return Resultat.Get(); }

 private:
  TRef<IResultat> Resultat;
};

class TAccesEmploiDuTemps : public TObject {
  BV_CLASSE(TAccesEmploiDuTemps)

 public:
  TAccesEmploiDuTemps() = default;
  TAccesEmploiDuTemps(TContexteApplication* contexte, std::int32_t numeroBase)
      : Contexte(contexte), NumeroBase(numeroBase) {}
  TNetBase* Base() const;
  std::int32_t GetNumeroBase() const { return NumeroBase; }
  // The access of base slot N of the context (installed with the course table; nil before).
  static TAccesEmploiDuTemps* Instance(TContexteApplication& contexte, std::int32_t numeroBase);
  // The mode given to the deletion orders of the write-backs and their callers: apply.
  static constexpr std::uint8_t ModeOrdre() { return 0; }
  // Publishes the council course on the topic "conseil" of the base's publisher with the
  // event (ES_AvantCreation...) and the record.
  void NotifierConseil(std::uint32_t numero, std::int32_t evenement, const TypeCours& article);

  // Writes back the course changed in the buffer: 109 without a current course, 106 when a
  // reference names nothing (the stored record back in the buffer); a child turned into
  // another course loses its father-child relation; a course without identifier gets the
  // next one; a father whose possible weeks, duration, week kind, weighting or alternation
  // changed gets the real distribution mode 5; its date of change is the context's clock.
  // All or nothing; on failure the stored record is back in the buffer. Nil, or
  // TErreurModification.
  [[nodiscard]] TResultat* EnregistrerCoursCourant();
  // Creates the course held in the buffer (it becomes current): 106 when a reference names
  // nothing; a child course gets its relation to the father of its CoursPere; all or
  // nothing. Nil, TErreurCreation or TErreurModification; on failure the buffer is reloaded.
  [[nodiscard]] TResultat* CreerCoursCourant();
  // Deletes the current course: 109 without one, 107 for a father that still has a child
  // (both before anything changes), 108 when its dependants could not be removed; a child
  // loses its relation. All or nothing. Nil or TErreurSuppression.
  [[nodiscard]] TResultat* SupprimerCoursCourant();

  // The same for the current course-resource relation (table 2): 109 without one, 106 when
  // a reference (course, resource in the table of its genre, alternation, weighting,
  // subject) names nothing; the deletion removes the relation's precisions first (108 when
  // that fails). On success the relation's course is marked modified.
  [[nodiscard]] TResultat* EnregistrerRelationCourante();
  [[nodiscard]] TResultat* CreerRelationCourante();
  [[nodiscard]] TResultat* SupprimerRelationCourante();

  // Stamps the course as modified now (not a father) and, for a father or a child, stamps
  // the father and sets bit 0 of its InfosCours to whether some teacher, class, class part
  // or room of the father takes part in none of its children. The course table's position
  // is kept.
  void MarquerCoursModifie(std::uint32_t cours);

  // Installed by the course operations; not owned.
  IDependancesCoursAcces* Dependances = nullptr;

 private:
  TContexteApplication* Contexte = nullptr;  // not owned
  std::int32_t NumeroBase = 0;
};

// The base of the timetable facades: the access of its base (not owned) and the last
// result of an order.
class TAPIEmploiDuTemps : public TObject {
  BV_CLASSE(TAPIEmploiDuTemps)

 public:
  TAPIEmploiDuTemps() = default;
  explicit TAPIEmploiDuTemps(TAccesEmploiDuTemps* acces) : Acces(acces) {}
  ~TAPIEmploiDuTemps() override;
  TAccesEmploiDuTemps* GetAcces() const { return Acces; }
  // The base number of the access (-1 without one).
  std::int32_t NumeroBase() const;
  // Keeps the result of the last order (nil: none).
  void NoterResultat(TRef<IResultat> resultat) { Dernier = std::move(resultat); }
  // The last result as a result by code: the kept one when it already is one, else a new
  // result by code wrapping it; nil when none.
  TRef<IResultatParCode> DernierResultat();

 protected:
  TAccesEmploiDuTemps* Acces = nullptr;  // not owned
  TRef<IResultat> Dernier;
};

void InitialiserAccesEmploiDuTemps();

}  // namespace brevanor
