#pragma once
// The direct rules of availability: the lunch information prepared for the course, the
// closed periods and the week choice of its calendar, its own availability records and
// fortnight choice with the attraction of the courses of its identifier, the public
// holidays, the availability records of each resource with the closed half-days of the
// establishment, and the inter-class breaks of a class.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/constraints/ReglesCours.h"

namespace brevanor {

struct TDisponibiliteMoteur;
class TJeuDeContraintesCours;

// The lunch-related causes: 4 to 11, 15 to 19, 21 to 28, 33 to 36, 40, 41.
inline constexpr TypeDiagnostics DiagnosticsDemiPension =
    TypeDiagnostics::Intervalle(4, 11) | TypeDiagnostics::Intervalle(15, 19) | TypeDiagnostics::Intervalle(21, 28) |
    TypeDiagnostics::Intervalle(33, 36) | TypeDiagnostics::De({40, 41});

// Empties the lunch information and gives every admitted day and week its empty window.
class TContrainteInitialisationInfosDJ : public TContrainteCours {
 public:
  static constexpr TDeclarationRegle Declaration{0, DiagnosticsDemiPension, 0, GenresTous};
  TContrainteInitialisationInfosDJ() : TContrainteCours(Declaration.Causes, Declaration.Diagnostic, nullptr) {}
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
};

class TContraintePeriodesClotureesCours : public TContrainteCours {
 public:
  static constexpr TDeclarationRegle Declaration{
      1, TypeDiagnostics::De({DiagChoixSemaineCours, DiagPeriodeCloturee}), 0, GenresTous};
  TContraintePeriodesClotureesCours() : TContrainteCours(Declaration.Causes, Declaration.Diagnostic, nullptr) {}
  bool EstActive(TMotSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
};

class TContrainteIndisponibilitesEtVoeuxCours : public TContrainteCours {
 public:
  static constexpr TDeclarationRegle Declaration{
      1,
      TypeDiagnostics::De({DiagVoeuCours, DiagIndisponibiliteSoupleCours, DiagIndisponibiliteCours,
                           DiagChoixSemaineCours}),
      0, GenresTous};
  TContrainteIndisponibilitesEtVoeuxCours() : TContrainteCours(Declaration.Causes, Declaration.Diagnostic, nullptr) {}
  bool EstActive(TMotSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
};

class TContrainteJoursFeries : public TContrainteCours {
 public:
  static constexpr TDeclarationRegle Declaration{1, TypeDiagnostics::De({DiagJourFerie}), 0, GenresTous};
  TContrainteJoursFeries() : TContrainteCours(Declaration.Causes, Declaration.Diagnostic, nullptr) {}
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
};

class TContrainteIndisponibilitesEtVoeuxRessource : public TContrainteCours {
 public:
  static constexpr TDeclarationRegle Declaration{
      2,
      TypeDiagnostics::De({DiagVoeuRessource, DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf,
                           DiagIndisponibiliteSoupleSalle, DiagIndisponibiliteDureRessource,
                           DiagIndisponibiliteEtablissement}),
      0, GenresTous};
  // The week-by-week set keeps, per place, the weeks in which a replacement slot lifts the
  // unavailabilities.
  explicit TContrainteIndisponibilitesEtVoeuxRessource(bool parSemaine)
      : TContrainteCours(Declaration.Causes, Declaration.Diagnostic, nullptr), ParSemaine(parSemaine) {}
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;

 private:
  // The resource's records (some), with its soft cause; out of line, as most resources have none.
  [[gnu::noinline]] void AppliquerDisponibilites(TValeursPlaces& valeurs, TMotSemaines semaines,
                                                 std::span<const TDisponibiliteMoteur> dispos, std::uint32_t souple,
                                                 TJeuDeContraintesCours* jeu);
  // The evaluation of resources running, if any.
  void FermeturesEtablissement(TValeursPlaces& valeurs, TMotSemaines semaines, const IEvaluationRessource* evaluation);
  // The closed half-days' refusals on the weeks given, out of line: most resources of an
  // evaluation find every week already refused.
  [[gnu::noinline]] void RefuserFermetures(TValeursPlaces& valeurs, TMotSemaines semaines);
  // The closed half-days refused in the running evaluation of resources, with what their
  // starts depend on: the place values, the duration, the grid's days and half-days, and the
  // days admitted. Refused again on weeks already refused, they would change nothing but the
  // step the diagnostics read.
  struct TCleFermetures {
    const void* Evaluation = nullptr;
    std::uint64_t Numero = 0;
    const TValeursPlaces* Valeurs = nullptr;
    std::uint32_t Duree = 0, PlacesParJour = 0, FinMatin = 0, DebutApresMidi = 0, Jours = 0;
    std::uint32_t Admis = 0;   // bit d: day d admitted
    std::uint32_t Libres = 0;  // bit 2d: day d's morning closed, bit 2d + 1: its afternoon
    bool operator==(const TCleFermetures&) const = default;
  } CleFermetures;
  // The key of the running evaluation, compared in line; taken again out of line when it changed.
  [[gnu::always_inline]] static TCleFermetures CleDe(const TContexteContraintesCours& ctx, const TValeursPlaces& valeurs,
                                                     const IEvaluationRessource* evaluation);
  [[gnu::noinline]] void NouvelleCleFermetures(const TContexteContraintesCours& ctx, const TValeursPlaces& valeurs,
                                               const IEvaluationRessource* evaluation);
  TMotSemaines FermeturesRefusees = 0;
  bool ParSemaine;
  std::vector<TMotSemaines> Leves;  // per place (week-by-week set only)
};

class TContrainteRecreation : public TContrainteCours {
 public:
  static constexpr TDeclarationRegle Declaration{2, TypeDiagnostics::De({DiagRecreation}), 0, GenresClasses};
  TContrainteRecreation() : TContrainteCours(Declaration.Causes, Declaration.Diagnostic, nullptr) {}
  bool EstActive(TMotSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;

 private:
  void Traiter(TValeursIntermediaires& vi, const TCoursMoteur& c, std::uint32_t decalage, TMotSemaines semaines);
};

}  // namespace brevanor
