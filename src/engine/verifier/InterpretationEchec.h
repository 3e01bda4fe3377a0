#pragma once
// What the user reads of one failure of the verifier: a one-sentence statement, suggested
// actions, an HTML detail of the resources and course concerned and a summary of the
// durations at stake; the extraction marks of what the failure concerns; the fingerprint by
// which an ignored failure is remembered and the signature by which a failure is known again
// after the data changed.
//
// Every name, code and course text put into the HTML is escaped. A translated pattern that
// does not fit its arguments falls back to the built-in text.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "engine/constraints/TypesDiagnostics.h"
#include "engine/verifier/VerificateurAcces.h"

namespace brevanor {

// The time constraints of a teacher or a class. Lu is false for any other genre: every value
// is then 0 and the resource has no family of constraints.
struct TContraintesHoraires {
  bool Lu = false;
  std::int32_t MaxHeuresParJour = 0, MaxHeuresMatin = 0, MaxHeuresApresMidi = 0;  // steps, 0 none
  std::int32_t JoursLibresGarantis = 0, DemiJoursLibresGarantis = 0;               // 0 for a class
  std::int32_t MaxMatinsTravailles = 0, MaxApresMidisTravailles = 0;              // 8 no limit
  bool TravailEnDemiJournee = false;
  std::int32_t JoursEcourtesMatin = 0, HeuresEcourteesMatin = 0;
  std::int32_t JoursEcourtesApresMidi = 0, HeuresEcourteesApresMidi = 0;

  bool AMaxima() const;
  bool APlagesLibres() const;
  bool ADemiJourneesTravaillees() const;
  bool AJoursEcourtes() const;
};

// What the detail of a course without a place shows of that course, on the failure's weeks.
struct TInfosCoursInterpretation {
  bool EstFils = false;
  // More than one teacher, class or class part on the weeks.
  bool Complexe = false;
  std::string Duree, DureePere;  // formatted durations
  std::uint8_t Frequence = 2;    // 2: the plain weekly frequency
  std::string LibelleFrequence;
  std::string Professeurs, Classes;  // names, "" when none
};

// The time constraints of a teacher or a class in the current base (its table position kept).
class ISourceContraintesHoraires {
 public:
  virtual ~ISourceContraintesHoraires() = default;
  // Asked for genre 0 (teacher) and 2 (class) only.
  virtual TContraintesHoraires ContraintesHoraires(std::uint8_t genre, std::uint32_t numero) = 0;
};

// What an interpretation reads of the current base and the marks it sets there. Each read
// keeps the position of the table it walks.
class ISourceInterpretation : public ISourceContraintesHoraires {
 public:
  // The name of a resource (genre 0 teacher, 2 class, 3 class part, 4 room) or a course.
  virtual std::string NomRessource(std::uint8_t genre, std::uint32_t numero) = 0;
  virtual std::string CodeMatiere(std::uint32_t matiere) = 0;
  // A number of grid steps as a duration text.
  virtual std::string TexteNombreDePas(double pas) = 0;
  // False when there is no such course.
  virtual bool InfosCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                          TInfosCoursInterpretation& infos) = 0;
  // Extraction marks: every element of a genre (1 for the courses) cleared; one set (nothing
  // when it does not exist).
  virtual void EffacerExtraction(std::uint8_t genre) = 0;
  virtual void MarquerExtraction(std::uint8_t genre, std::uint32_t numero) = 0;
  virtual void EffacerExtractionMatieres() = 0;
  virtual void MarquerExtractionMatiere(std::uint32_t matiere) = 0;
};

// The pattern's translation applied to the arguments; when it does not fit them, the
// built-in text is.
std::string FormaterTraduction(std::string_view traduction, const TChaineDeRessource& chaine,
                               std::initializer_list<TArgFormat> arguments);
std::string FormaterRessource(const TChaineDeRessource& chaine, std::initializer_list<TArgFormat> arguments);

// The four word forms of a genre: subject, "de" form, plural subject, "des" form.
std::array<std::string, 4> MotsDuGenre(std::uint8_t genre);
// The time constraints of a teacher or a class; all 0 for any other genre.
TContraintesHoraires LireContraintesHoraires(ISourceContraintesHoraires& source, std::uint8_t genre, std::uint32_t numero);

// Every group of rules (resource maxima, unavailabilities, occupation, pedagogical weights)
// that meets the set is added whole.
TypeDiagnostics NormaliserDiagnostics(TypeDiagnostics ensemble);

class TInterpretationEchec {
 public:
  // A new interpretation owning the record; null (the record freed) when the record is null,
  // refuses nothing, or is of no known variant.
  static std::unique_ptr<TInterpretationEchec> CreerInterpretation(std::unique_ptr<TVerificateurEchecAcces> echec);
  // The fingerprint of a record: CRC-32 of its little-endian image (rules, genre, number,
  // weeks, secondary genre, first secondary resource, first subject, and the class parts of a
  // class failure of variant 1 or 5). Courses and durations are not part of it.
  static std::uint32_t EmpreinteEchec(const TVerificateurEchecAcces& echec);

  explicit TInterpretationEchec(std::unique_ptr<TVerificateurEchecAcces> echec);
  virtual ~TInterpretationEchec();
  TInterpretationEchec(const TInterpretationEchec&) = delete;
  TInterpretationEchec& operator=(const TInterpretationEchec&) = delete;

  virtual void Preparer() {}
  virtual std::string Detail(ISourceInterpretation& source) const;
  virtual void Extraire(ISourceInterpretation& source) const;
  virtual std::string Enonce(ISourceInterpretation& source) const = 0;
  // One line a suggested action, each beginning with "- ".
  virtual std::vector<std::string> Suggestions(ISourceInterpretation& source) const = 0;
  virtual std::string Bilan(ISourceInterpretation& source) const;

  const TVerificateurEchecAcces& Echec() const { return *EchecPossede; }
  // 0 without a secondary resource, 1 with exactly one, 2 with several.
  std::int32_t NombreRessourcesSecondaires() const;
  std::uint32_t Numero() const { return EchecPossede->Numero; }
  // The normalised refused rules; for variant 5 also the subject rules 14 to 19 and 21 to 28.
  TypeDiagnostics Signature() const;
  std::uint32_t Empreinte() const { return EmpreinteEchec(*EchecPossede); }

 protected:
  TypeDiagnostics Refuses() const { return EchecPossede->EnsembleReduit; }
  std::uint8_t Mode() const;
  std::string DetailBase(ISourceInterpretation& source) const;
  std::string DetailParties(ISourceInterpretation& source) const;

 private:
  std::unique_ptr<TVerificateurEchecAcces> EchecPossede;
};

class TInterpretationEchecSimpleOccupation : public TInterpretationEchec {
 public:
  using TInterpretationEchec::TInterpretationEchec;
  std::string Detail(ISourceInterpretation& source) const override;
  std::string Enonce(ISourceInterpretation& source) const override;
  std::vector<std::string> Suggestions(ISourceInterpretation& source) const override;
};

class TInterpretationEchecSimpleMaxima : public TInterpretationEchec {
 public:
  using TInterpretationEchec::TInterpretationEchec;
  std::string Detail(ISourceInterpretation& source) const override;
  std::string Enonce(ISourceInterpretation& source) const override;
  std::vector<std::string> Suggestions(ISourceInterpretation& source) const override;
};

class TInterpretationEchecCroiseOccupation : public TInterpretationEchec {
 public:
  using TInterpretationEchec::TInterpretationEchec;
  std::string Enonce(ISourceInterpretation& source) const override;
  std::vector<std::string> Suggestions(ISourceInterpretation& source) const override;
};

class TInterpretationEchecCroiseMaxima : public TInterpretationEchec {
 public:
  using TInterpretationEchec::TInterpretationEchec;
  std::string Enonce(ISourceInterpretation& source) const override;
  std::vector<std::string> Suggestions(ISourceInterpretation& source) const override;
};

class TInterpretationEchecCoursNonPlacable : public TInterpretationEchec {
 public:
  using TInterpretationEchec::TInterpretationEchec;
  std::string Detail(ISourceInterpretation& source) const override;
  void Extraire(ISourceInterpretation& source) const override;
  std::string Enonce(ISourceInterpretation& source) const override;
  std::vector<std::string> Suggestions(ISourceInterpretation& source) const override;
  std::string Bilan(ISourceInterpretation& source) const override;
};

class TInterpretationEchecMatiere : public TInterpretationEchec {
 public:
  using TInterpretationEchec::TInterpretationEchec;
  std::string Detail(ISourceInterpretation& source) const override;
  void Extraire(ISourceInterpretation& source) const override;
  std::string Enonce(ISourceInterpretation& source) const override;
  std::vector<std::string> Suggestions(ISourceInterpretation& source) const override;
};

}  // namespace brevanor
