#pragma once
// The substitution orders: every change of a substitution course that the week-by-week
// timetable makes travels as one of these timetable orders. Their common parent carries the
// two placement refusals back to the caller: Traiter holds a copy of a refusal met on its way
// (the order then counts as failed for the order path, so its work is rolled back), the
// response carries it, and ExecuterEtRelever raises it on the caller's side.
// On the wire a course is its ident; an ident that names nothing reads as 0, which every
// order refuses as an argument.
#include <cstdint>
#include <optional>

#include "model/orders/OrdreEmploiDuTemps.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"

namespace brevanor {

struct TServicesSubstituts;
class TNetGenre;

class TOrdreSubstitut;

// One walk of an order's fields serves both wire directions: each field is written in turn
// on the way out and read back in the same turn on the way in. A course or another record
// travels as its ident; an ident naming nothing reads as 0.
class TChampsSubstitut {
 public:
  TChampsSubstitut(const TOrdreSubstitut& ordre, IFormatter* f, bool lecture) : Ordre(ordre), F(f), Lecture(lecture) {}
  bool EnLecture() const { return Lecture; }
  void Cours(std::uint32_t& cours);
  // A record of the kind named ("MATIERE", ...).
  void Reference(const char* genre, std::uint32_t& numero);
  void Cardinal(std::uint32_t& v);
  void Octet(std::uint8_t& v);
  void Domaine(TypeDomaineHebdomadaire& d);

 private:
  const TOrdreSubstitut& Ordre;
  IFormatter* F;
  bool Lecture;
};

class TOrdreSubstitut : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreSubstitut)

 public:
  TOrdreSubstitut() = default;
  TOrdreSubstitut(TContexteApplication* contexte, std::uint32_t numeroBase) : TOrdreEmploiDuTemps(contexte, numeroBase) {}

  // Runs the work of the order (TraiterSubstitut); a placement refusal met on the way is
  // held (Capturer) and the answer is nil; other exceptions pass.
  TResultat* Traiter() final;
  // Runs the order and answers its result; when the result is no error, raises the held
  // refusal (the room-making one first). Both are let go in every case.
  [[nodiscard]] TResultat* ExecuterEtRelever();
  // Holds a copy of the refusal.
  void Capturer(const EErreurPoseSubstitut& refus);
  bool EchecRetenu() const override { return ErreurFairePlace.has_value() || ErreurSansRessource.has_value(); }
  // The week-by-week timetable of the order's base.
  TEmploiDuTempsParSemaine* EmploiDuTempsParSemaine() const;
  // The substitution services of the order's base; nil without a context.
  TServicesSubstituts* ServicesSubstitut() const;

  // Request: the course, then the order's own fields (ChampsRequete).
  void SerialiserModeRequete(IFormatter* f) final;
  void DeserialiserModeRequete(IFormatter* f) final;
  // Response: byte 1 when a room-making refusal is held, then its kinds (low 16 bits) in
  // set form over 2 bytes, its occupation as 16 raw bytes and the courses in the way as
  // idents; then byte 1 when a refusal for want of resources is held; then the order's own
  // fields (ChampsReponse).
  void SerialiserModeReponse(IFormatter* f) final;
  void DeserialiserModeReponse(IFormatter* f) final;

  // The course the order acts on (or takes as its source).
  std::uint32_t Cours = 0;
  std::optional<EErreurPoseSubstitutFairePlace> ErreurFairePlace;
  std::optional<EErreurPoseSubstitutSansRessource> ErreurSansRessource;

  // An ident of a record of the kind named (0 when it names nothing), and back.
  std::uint32_t IdentDe(const char* genre, std::uint32_t numero) const;
  std::uint32_t NumeroDe(const char* genre, std::uint32_t ident) const;

 protected:
  virtual TResultat* TraiterSubstitut();
  // The order's own fields after the course, in wire order; none by default.
  virtual void ChampsRequete(TChampsSubstitut&) {}
  virtual void ChampsReponse(TChampsSubstitut&) {}
  // The grid's number of places (a place at or above it is not on the grid).
  std::uint32_t NombrePlaces() const;
  // The order's base, its course table (with a current record), its timetable access and its
  // week-by-week timetable; false when one of them is missing.
  bool Preparer(TNetBase*& base, TNetGenre*& table, TAccesEmploiDuTemps*& acces,
                TEmploiDuTempsParSemaine*& edt) const;
  // When the course's weeks less those kept are not empty, a copy of the course keeps them
  // unchanged (DupliquerSubstitut); the course table is put back on the course.
  [[nodiscard]] TResultat* SeparerAutresSemaines(std::uint32_t cours, const TypeDomaineHebdomadaire& gardees);
};

// The orders that answer the course they leave as the result (0 when none): it travels in
// the response.
class TOrdreSubstitutResultat : public TOrdreSubstitut {
  BV_CLASSE(TOrdreSubstitutResultat)

 public:
  using TOrdreSubstitut::TOrdreSubstitut;
  std::uint32_t CoursResultat = 0;

 protected:
  void ChampsReponse(TChampsSubstitut& c) override { c.Cours(CoursResultat); }
};

// Moves a substitution course: the weeks DomaineRetire leave it, it is placed at Place for
// Duree on Domaine, making room (forced or not); the weeks it keeps elsewhere stay on a copy
// at the old place.
class TOrdrePoserSubstitut : public TOrdreSubstitutResultat {
  BV_CLASSE(TOrdrePoserSubstitut)

 public:
  using TOrdreSubstitutResultat::TOrdreSubstitutResultat;

  TypeDomaineHebdomadaire DomaineRetire;
  TypeDomaineHebdomadaire Domaine;
  std::uint32_t Place = 0;
  std::uint32_t Duree = 0;
  std::uint8_t Forcer = 0;

 protected:
  TResultat* TraiterSubstitut() override;
  void ChampsRequete(TChampsSubstitut& c) override;
};

// Cuts a hole in a course on some weeks: the parts before and after the hole become
// substitution courses, and the course leaves the hole's weeks.
class TOrdreTrouerSubstitut : public TOrdreSubstitut {
  BV_CLASSE(TOrdreTrouerSubstitut)

 public:
  using TOrdreSubstitut::TOrdreSubstitut;

  TypeOccupation Trou{};
  std::uint8_t Fait = 0;

 protected:
  TResultat* TraiterSubstitut() override;
  void ChampsRequete(TChampsSubstitut& c) override;
  void ChampsReponse(TChampsSubstitut& c) override { c.Octet(Fait); }
};

// Creates a substitution course at a place, from a source course (weeks DomaineSource taken
// from it) or from nothing.
class TOrdreCreerSubstitutPlace : public TOrdreSubstitutResultat {
  BV_CLASSE(TOrdreCreerSubstitutPlace)

 public:
  using TOrdreSubstitutResultat::TOrdreSubstitutResultat;

  TypeDomaineHebdomadaire DomaineSource;
  TypeDomaineHebdomadaire Domaine;
  std::uint32_t Place = 0;
  std::uint32_t Duree = 0;
  std::uint8_t Forcer = 0;
  std::uint8_t EnPermanence = 0;
  std::uint8_t SansRessourcesIndisponibles = 0;

 protected:
  TResultat* TraiterSubstitut() override;
  void ChampsRequete(TChampsSubstitut& c) override;
};

// Changes the subject of a course on some weeks (of one teacher's relation when given and
// the course has several teachers).
class TOrdreModifierMatiereSubstitut : public TOrdreSubstitutResultat {
  BV_CLASSE(TOrdreModifierMatiereSubstitut)

 public:
  using TOrdreSubstitutResultat::TOrdreSubstitutResultat;

  std::uint32_t Matiere = 0;
  std::uint32_t Professeur = 0;
  TypeDomaineHebdomadaire Domaine;

 protected:
  TResultat* TraiterSubstitut() override;
  void ChampsRequete(TChampsSubstitut& c) override;
};

// The weeks of a substitution course and of all its relations become Domaine.
class TOrdreModifierDomaineSubstitut : public TOrdreSubstitut {
  BV_CLASSE(TOrdreModifierDomaineSubstitut)

 public:
  using TOrdreSubstitut::TOrdreSubstitut;

  TypeDomaineHebdomadaire Domaine;

 protected:
  TResultat* TraiterSubstitut() override;
  void ChampsRequete(TChampsSubstitut& c) override;
};

// A substitution course becomes a study hall on some weeks (or stops being one).
class TOrdrePermanenceSubstitut : public TOrdreSubstitut {
  BV_CLASSE(TOrdrePermanenceSubstitut)

 public:
  using TOrdreSubstitut::TOrdreSubstitut;

  TypeDomaineHebdomadaire Domaine;
  std::uint8_t EnPermanence = 0;

 protected:
  TResultat* TraiterSubstitut() override;
  void ChampsRequete(TChampsSubstitut& c) override;
};

// Changes the weighting of a substitution course on some weeks.
class TOrdreModifierPonderationSubstitut : public TOrdreSubstitut {
  BV_CLASSE(TOrdreModifierPonderationSubstitut)

 public:
  using TOrdreSubstitut::TOrdreSubstitut;

  std::uint32_t Ponderation = 0;
  TypeDomaineHebdomadaire Domaine;

 protected:
  TResultat* TraiterSubstitut() override;
  void ChampsRequete(TChampsSubstitut& c) override;
};

// Merges the substitution courses of the same normal course that became identical to this
// one into it (nothing while compaction is suspended for the base).
class TOrdreCompacterSubstitut : public TOrdreSubstitut {
  BV_CLASSE(TOrdreCompacterSubstitut)

 public:
  using TOrdreSubstitut::TOrdreSubstitut;

 protected:
  TResultat* TraiterSubstitut() override;
};

void InitialiserOrdresSubstitut();

}  // namespace brevanor
