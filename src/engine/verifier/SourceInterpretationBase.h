#pragma once
// What the interpretations of the verifier's failures read of an open base, and the
// extraction marks they set there: names of resources and courses, subject codes, durations,
// a course's kind, frequency and resources on a week set, the time constraints of teachers and
// classes. Courses and their resources are read through the engine's source of the base (the
// one the verifier reads); records through the model's kinds. The extraction marks are the
// working flags of the records (teachers, courses, classes, rooms, subjects), written straight
// into their tables, neither journaled nor published, as every extraction is. A read on a base
// that is no longer open, or without its engine, raises.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/verifier/InterpretationEchec.h"

namespace brevanor {

class ISourceCours;
class TContexteApplication;
class TNetBase;
struct TypeCours;

class TSourceInterpretationBase : public ISourceInterpretation {
 public:
  TSourceInterpretationBase(TContexteApplication& contexte, std::int32_t numeroBase);

  TContraintesHoraires ContraintesHoraires(std::uint8_t genre, std::uint32_t numero) override;
  // Genre 1 names a course by its teachers and classes.
  std::string NomRessource(std::uint8_t genre, std::uint32_t numero) override;
  std::string CodeMatiere(std::uint32_t matiere) override;
  std::string TexteNombreDePas(double pas) override;
  bool InfosCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                  TInfosCoursInterpretation& infos) override;
  // Genre 0 teachers, 1 courses, 2 classes, 4 rooms; the class parts (3) have no mark.
  void EffacerExtraction(std::uint8_t genre) override;
  // A child course marks its father; a father marks its children with it.
  void MarquerExtraction(std::uint8_t genre, std::uint32_t numero) override;
  void EffacerExtractionMatieres() override;
  void MarquerExtractionMatiere(std::uint32_t matiere) override;

  // The reads the checker's other sources share.
  TContexteApplication& Contexte() const { return ContexteBase; }
  std::int32_t NumeroBase() const { return Numero; }
  // The open base; raises when it is not open or has no course table.
  TNetBase* Base() const;
  // The engine's source of the base; raises without an engine.
  ISourceCours& SourceCours() const;
  bool LireCours(std::uint32_t cours, TypeCours& article) const;
  std::string NomMatiere(std::uint32_t matiere) const;
  // The names of the course's resources of the genres (engine genres, bit g for genre g) whose
  // relations meet the weeks, each once, joined by ", " in the order of the relations.
  std::string NomsRessourcesCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                  std::uint32_t genres) const;

 private:
  TContexteApplication& ContexteBase;
  std::int32_t Numero;
};

}  // namespace brevanor
