#pragma once
// The working-time rules of a teacher or a class: the gathering of the mornings,
// afternoons, days and middays a resource already works in each week (shared with the
// replacement rules), the guaranteed free days and half-days, the maximum of worked
// half-days (and never both half-days of a day), and the guaranteed shortened days.
#include <array>

#include "engine/constraints/ParametresContraintes.h"
#include "engine/constraints/ReglesCours.h"

namespace brevanor {

// The settings of the evaluated resource (a class part reads its class), the context's kept
// read while the source's tables are unchanged, the tables' state asked once a pass over a
// group for all its rules; false without the source of settings.
bool ParametresRessourceEvaluee(TContexteContraintesCours& ctx, TypeParametresContraintesRessource& p);

class TContrainteRepartitionDemiJournees : public TContrainteIndirecteCours {
 public:
  TContrainteRepartitionDemiJournees(TypeDiagnostics causes, std::uint8_t diagnostic)
      : TContrainteIndirecteCours(causes, diagnostic, nullptr) {}
  void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;

 protected:
  // The start s of the day is skipped for the week when the hindering occupation holds it
  // (without diagnostics, or without the domain filter).
  bool Saute(std::uint32_t jour, std::uint32_t s, std::int32_t semaine) const;
  bool Ferme(std::uint32_t jour, std::uint32_t demi) const;
  TMotSemaines Rencontrees = 0;
  std::array<TMotSemaines, 7> Matins{}, ApresMidis{}, Journees{}, Midis{};
};

class TContraintePlagesHorairesGaranties : public TContrainteRepartitionDemiJournees {
 public:
  static constexpr TDeclarationRegle Declaration{3, TypeDiagnostics::De({DiagPlageHoraireGarantie}),
                                                 DiagPlageHoraireGarantie, GenresProfesseur};
  TContraintePlagesHorairesGaranties()
      : TContrainteRepartitionDemiJournees(Declaration.Causes, Declaration.Diagnostic) {}
  bool EstActive(TMotSemaines semaines) override;
  void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) override;

 private:
  TypeParametresContraintesRessource Ressource;
};

class TContrainteMaxDemiJourneesTravaillees : public TContrainteRepartitionDemiJournees {
 public:
  static constexpr TDeclarationRegle Declaration{3, TypeDiagnostics::De({DiagDemiJourneeTravaillee}),
                                                 DiagDemiJourneeTravaillee, GenresProfesseur | GenresClasses};
  TContrainteMaxDemiJourneesTravaillees()
      : TContrainteRepartitionDemiJournees(Declaration.Causes, Declaration.Diagnostic) {}
  bool EstActive(TMotSemaines semaines) override;
  void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) override;

 private:
  TypeParametresContraintesRessource Ressource;
};

class TContrainteJoursEcourtesGarantis : public TContrainteIndirecteCours {
 public:
  static constexpr TDeclarationRegle Declaration{3, TypeDiagnostics::De({DiagJoursEcourtesGarantis}),
                                                 DiagJoursEcourtesGarantis, GenresProfesseur | GenresClasses};
  TContrainteJoursEcourtesGarantis() : TContrainteIndirecteCours(Declaration.Causes, Declaration.Diagnostic, nullptr) {}
  bool EstActive(TMotSemaines semaines) override;
  void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) override;

 private:
  bool Saute(std::uint32_t jour, std::uint32_t s, std::int32_t semaine) const;
  TypeParametresContraintesRessource Ressource;
  std::int32_t MargeMatin = 0, MargeApresMidi = 0;  // signed bytes
  std::uint32_t LimiteMatin = 0, LimiteApresMidi = 0;
  TMotSemaines Rencontrees = 0;
  std::array<TMotSemaines, 7> MatinsCoupes{}, ApresMidisCoupes{};
};

}  // namespace brevanor
