#pragma once
// Compaction of courses: course records that share one IdentifiantCours (left by placing a
// course on part of its weeks or by splitting it) are merged back into one when they became
// identical in every compared field and resource; the second is absorbed into the first,
// its weeks, relations and substitution links going over. Suspended while the base's
// compaction lock is above 0.
#include <cstdint>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TEmploiDuTempsParSemaine;
class TNetBase;

// The tests of the comparison of two courses, one bit each.
enum : std::uint32_t {
  CI_Parente = 1, CI_CoursFilsVolatiles = 2, CI_Matiere = 4, CI_Site = 8, CI_Ponderation = 16,
  CI_AlternanceAutomatique = 32, CI_Modalite = 64, CI_CoEnseignement = 128, CI_Discipline = 256,
  CI_ModaliteDElection = 512, CI_AvecInterClasse = 1024, CI_InfosCours = 2048, CI_LibelleCours = 4096,
  CI_Etat = 8192, CI_Place = 16384, CI_Duree = 32768, CI_Periode = 65536, CI_ChoixSemaine = 131072,
  CI_DomainesDisjoints = 262144, CI_PotentielsDisjoints = 524288, CI_ModeRepartition = 1048576,
  CI_Ressources = 2097152,
  // Every test but the distribution mode.
  MasqueCompactageCours = 3145727,
};

// What compaction asks of the cancellations when a normal course absorbs another: the
// absorbed course's cancellations and substitution links go over to the kept one on the
// weeks (none given: the base's week-by-week timetable carries them,
// TEmploiDuTempsParSemaine::ReporterModificationsCours).
struct IReportModificationsCours {
  virtual ~IReportModificationsCours() = default;
  virtual bool ReporterModificationsCours(std::uint32_t absorbe, std::uint32_t garde,
                                          const TypeDomaineHebdomadaire& semaines) = 0;
};

class TCompactageCours {
 public:
  TCompactageCours() = delete;

  // Both exist and every test the mask selects holds (stops at the first that fails).
  [[nodiscard]] static bool CoursIdentiquesSelonMasque(TNetBase* base, std::uint32_t a, std::uint32_t b,
                                                       std::uint32_t masque);
  // The teachers of A that B also has (itself or a related resource) carry the same
  // precisions in both; precision tells whether a teacher relation of A (else, when the
  // answer is true, of B) carries one.
  [[nodiscard]] static bool MemesRessources(TNetBase* base, std::uint32_t a, std::uint32_t b, bool& precision);
  // The family roots of the other courses of the course's identifier identical to it;
  // true when the list is empty.
  static bool ChercherCoursIdentiques(TNetBase* base, std::uint32_t cours, std::vector<std::uint32_t>& liste);
  // As above, then for a father every child narrows the list; true when candidates remain.
  static bool ChercherCoursACompacter(TNetBase* base, std::uint32_t cours, std::vector<std::uint32_t>& liste);
  // The kept course P absorbs A (and each child of P the matching child of A); A is then
  // deleted. One operation: nothing stays when a step fails.
  static bool FusionnerCours(TEmploiDuTempsParSemaine& edt, std::uint32_t p, std::uint32_t a,
                             IReportModificationsCours* report = nullptr);
  // Merges the course with every identical course of its identifier, until none is left
  // (nothing while compaction is suspended; a missing course just stops).
  static void CompacterCours(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                             IReportModificationsCours* report = nullptr);
  // The same whatever the lock level: for the compaction order, which holds a level of its
  // own while it compacts.
  static void CompacterCoursIdentifiant(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                        IReportModificationsCours* report = nullptr);
};

}  // namespace brevanor
