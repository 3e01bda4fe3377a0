#pragma once
// The constraint settings of an open base as the engine reads them: the teachers', groups',
// classes', class parts' and rooms' records, the subject constraints of classes, the empty
// and not-designated articles and the weight limits (ISourceContraintes), the analysis of its
// complex courses (IAnalyseCoursComplexe) and the temporary course of the manual block
// creation (ICoursTemporaire), each over the base of its number at every call. The base's
// engine installs them in its services with the resource evaluation of its course sets,
// unless a caller put its own there.
#include <cstdint>

#include "engine/constraints/ParametresContraintes.h"
#include "engine/constraints/ParametresMoteur.h"

namespace brevanor {

class TContexteApplication;
class TContexteEvaluation;
class TNetBase;

// The settings a resource's record holds, in the record's own fields (a teacher's all of them,
// a class's its half-days, hours and shortened days, a room's NombreDOccurences, a group's and
// a class part's none) and for a class part its class in `classe`; false when the record does
// not exist or its table is missing. No table's position moves.
bool LireContraintesRessourceBase(TNetBase* base, std::uint8_t genre, std::uint32_t numero,
                                  TypeParametresContraintesRessource& valeurs, std::uint32_t& classe);

class TSourceContraintesBase : public ISourceContraintes {
 public:
  TSourceContraintesBase(TContexteApplication& contexte, std::int32_t numeroBase)
      : Contexte(contexte), NumeroBase(numeroBase) {}

  std::uint32_t NumeroCourant(std::uint8_t genre) override;
  bool Lire(std::uint8_t genre, std::uint32_t numero, TypeParametresContraintesRessource& valeurs,
            std::uint32_t& classe) override;
  // The change stamp of the genre's table; for a class part the later of its table's and the
  // classes' (a change of either gives a stamp later than any before); 0 without the table.
  std::uint64_t EtatLecture(std::uint8_t genre) override;
  void PourChaque(std::uint8_t genre, const std::function<void(std::uint32_t)>& visite) override;
  void PourChaqueContrainteMatiere(const std::function<void(const TContrainteMatiereClasseLue&)>& visite) override;
  std::uint32_t EnseignantVide() override;
  std::uint32_t EnseignantNonDesigne() override;
  std::uint32_t ClasseVide() override;
  std::uint32_t MatiereVide() override;
  // The base holds no feature settings yet: the classes' worked half-days always count, as the
  // engine's half-day rules apply them to classes.
  bool DJTPourClasse() override { return true; }
  void LimitesPoids(std::int32_t& matin, std::int32_t& jour, std::int32_t& apresMidi) override;

 private:
  TNetBase* Base() const;
  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
};

// The analysis of a father course's children over the base: bit 1 they cover its whole
// occupation, 2 they have its subject, 4 its site (none when the occupation is not covered).
class TAnalyseCoursComplexeBase : public IAnalyseCoursComplexe {
 public:
  TAnalyseCoursComplexeBase(TContexteApplication& contexte, std::int32_t numeroBase)
      : Contexte(contexte), NumeroBase(numeroBase) {}
  std::uint8_t AnalyserCoursComplexe(std::uint32_t cours) override;

 private:
  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
};

// The temporary course of the manual block creation, a working course of the base's course
// table (a negative ident, never journaled) with temporary relations, freed with them.
class TCoursTemporaireBase : public ICoursTemporaire {
 public:
  TCoursTemporaireBase(TContexteApplication& contexte, std::int32_t numeroBase)
      : Contexte(contexte), NumeroBase(numeroBase) {}
  // Of that status and subject, at the place over the duration, possible on the weeks, of the
  // week kind given, with the week choice 3; 0 when it cannot be made.
  std::uint32_t CreerCoursTemporaire(std::uint8_t statut, std::uint32_t matiere, std::uint32_t place,
                                     std::uint32_t duree, TMotSemaines semaines, std::uint8_t periode) override;
  void AjouterRessourceCoursTemporaire(std::uint32_t cours, std::uint8_t genre, std::uint32_t numero,
                                       TMotSemaines semaines) override;
  void SupprimerCoursTemporaire(std::uint32_t cours) override;

 private:
  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
};

// Makes the base's sources for its engine and puts each in the engine's services where the
// slot is empty (a former engine's are taken back first).
void InstallerSourceContraintesBase(TContexteApplication& contexte, std::int32_t numeroBase,
                                    TContexteEvaluation& evaluation);
// Takes the base's own sources out of its engine's services (another owner's stay) and frees them.
void RetirerSourceContraintesBase(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
