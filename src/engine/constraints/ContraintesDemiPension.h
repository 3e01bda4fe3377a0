#pragma once
// The half-board rules: the count of the classes at each lunch service without the
// classes of the course (which services are open and least loaded), the refusal of the
// starts that leave a resource no lunch service or only full ones, and the lunch window and
// split records of every occurrence that the half-day counting rules read.
#include <array>
#include <vector>

#include "engine/constraints/ContraintesDisponibilites.h"

namespace brevanor {

class TZoKAnnuelRessource;

// The split record of an occurrence (nine counts, index 0 for field 1) of the steps F..L of
// the course started at step `debut` of the day, against the lunch window [w0, w1); cut at
// every gap of `occupe` (bit k: offset k occupied in the week) when `couper`.
using TRepartition = std::array<std::uint32_t, 9>;
TRepartition RepartirOccurrence(std::uint32_t debut, std::uint32_t premier, std::uint32_t dernier, std::uint32_t w0,
                                std::uint32_t w1, std::uint32_t finMatin, std::uint32_t debutApresMidi, bool couper,
                                const TMasqueCours* masque, std::int32_t semaine);
// The lunch window of a set of services (bit s for service s), skipping those whose places
// meet the steps [debut, debut + longueur) when longueur is not 0: (SA, EM) with none.
std::array<std::uint32_t, 2> FenetreServices(const TParametresGrilleMoteur& p, std::uint8_t services,
                                             std::uint32_t debut = 0, std::uint32_t longueur = 0);
// The lunch-service record of a day and week in the context (none outside 0..6 and 1..52).
std::uint32_t* ZoneServices(TContexteContraintesCours& ctx, std::uint32_t jour, std::int32_t semaine);
enum : std::uint32_t { ServicesUtilisables = 0, ServicesOuverts = 1, ServicesMoinsCharges = 2 };

class TContrainteInitialisationInfosDP : public TContrainteCours {
 public:
  static constexpr TDeclarationRegle Declaration{0, DiagnosticsDemiPension, 0, GenresTous};
  explicit TContrainteInitialisationInfosDP(bool parSemaine);
  ~TContrainteInitialisationInfosDP() override;
  bool EstActive(TMotSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  // The classes counted at a service for a day and week (after the last run).
  std::uint32_t Compte(std::uint32_t service, std::int32_t semaine, std::uint32_t jour) const {
    return Frequentation[service][static_cast<std::size_t>(semaine - 1)][jour];
  }

 private:
  void RetirerClasse(std::uint32_t classe, TMotSemaines semaines);
  std::uint32_t SupplementCours(TMotSemaines semaines);
  bool ParSemaine;
  std::unique_ptr<TZoKAnnuelRessource> Occupation;  // kept between runs, emptied at each use
  std::vector<std::uint32_t> Classes;
  TFrequentationServices Frequentation{};
};

class TContrainteDeDemiPension : public TContrainteIndirecteCours {
 public:
  static constexpr TDeclarationRegle Declaration{3, DiagnosticsDemiPension, DiagDemiPensionPasDeService,
                                                 GenresProfesseur | GenresClasses | (1 << GenreMoteurGroupe)};
  TContrainteDeDemiPension();
  bool EstActive(TMotSemaines semaines) override;
  void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) override;

 private:
  bool TropLong(const TContexteContraintesCours& ctx, TMotSemaines semaines) const;
  std::uint32_t CauseFiltree(std::uint32_t cause, std::uint32_t jour) const;
  void EcrireInfosJour(TContexteContraintesCours& ctx, std::uint32_t jour, std::int32_t semaine);
  static bool MemeSemaine(TContexteContraintesCours& ctx, std::uint32_t jour, std::int32_t a, std::int32_t b);
  std::uint8_t JoursRessource = 0;
  std::uint8_t ServicesActifs = 0;
};

}  // namespace brevanor
