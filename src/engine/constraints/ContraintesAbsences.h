#pragma once
// The rules of daily life, held by the week-by-week set only: a course never goes where a
// resource is absent, and a replacement given to a teacher keeps the teacher's replacement
// slots, falls inside a gap of the teacher's day and on a day and half-day the teacher
// already teaches.
#include <vector>

#include "engine/constraints/ContraintesDemiJournees.h"

namespace brevanor {

class TContrainteAbsenceRessource : public TContrainteCours {
 public:
  static constexpr TDeclarationRegle Declaration{2, TypeDiagnostics::De({DiagAbsenceRessource}), 0, GenresTous};
  TContrainteAbsenceRessource() : TContrainteCours(Declaration.Causes, Declaration.Diagnostic, nullptr) {}
  bool EstActive(TMotSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
};

class TContraintePrioriteRemplacementProf : public TContrainteCours {
 public:
  static constexpr TDeclarationRegle Declaration{
      2, TypeDiagnostics::De({DiagRemplacementHorsPriorite1, DiagRemplacementHorsPriorite2}), 0, GenresProfesseur};
  TContraintePrioriteRemplacementProf() : TContrainteCours(Declaration.Causes, Declaration.Diagnostic, nullptr) {}
  bool EstActive(TMotSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;

 private:
  std::vector<TMotSemaines> Places;  // per place, the weeks outside the slots
};

// Runs with its cause ignored too: it then only costs.
class TContrainteRemplacementDansTrou : public TContrainteIndirecteCours {
 public:
  static constexpr TDeclarationRegle Declaration{3, TypeDiagnostics::De({DiagRemplacementHorsTrou}), 0,
                                                 GenresProfesseur};
  TContrainteRemplacementDansTrou() : TContrainteIndirecteCours(Declaration.Causes, Declaration.Diagnostic, nullptr) {}
  bool EstActive(TMotSemaines semaines) override;
  void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) override;

 private:
  // Per place of the week and week (place x 52 + week - 1): the earliest offset at which a
  // course of the teacher starts after it, the latest at which one ending before it ends.
  std::vector<std::uint32_t> Suivant, Precedent;
};

class TContrainteRemplacementOuDejaPresent : public TContrainteRepartitionDemiJournees {
 public:
  static constexpr TDeclarationRegle Declaration{
      3, TypeDiagnostics::De({DiagRemplacementHorsJourneePresence, DiagRemplacementHorsDemiJourneePresence}), 0,
      GenresProfesseur};
  TContrainteRemplacementOuDejaPresent()
      : TContrainteRepartitionDemiJournees(Declaration.Causes, Declaration.Diagnostic) {}
  bool EstActive(TMotSemaines semaines) override;
  void Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
};

}  // namespace brevanor
