#pragma once
// The links of a distribution service to the courses it covers ("RELATIONSERVICEREPARTCOURS",
// module 122): the hours of the course counted in the service, the teacher of that part and
// its rank, the weeks covered. 40 bytes stored; 24 bytes with minutes before 12 (the weeks then
// the course's potential weeks), 32 bytes before 13. A service's hours follow its links'.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleRelationServiceRepartCours = 122;

struct TypeRelationServiceRepartCours {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t ServiceRepart = 0;
  std::uint32_t Cours = 0;
  double DureeCours = 0;
  std::uint32_t Professeur = 0;
  std::uint32_t IndiceProfDuCours = 0;
  TypeDomaineHebdomadaire DomaineRelation;
  std::uint8_t DomaineDuCours = 0;  // working field: the 24-byte layout takes the course's weeks
  std::uint32_t MinutesLues = 0;    // working field: the minutes of the 24-byte layout
};

extern const TGenreTable GenreRelationServiceRepartCours;
void InitialiserRelationsServiceRepartCours();

TNetGenre* TableRelationsServiceRepartCours(TNetBase* base);
bool LireRelationServiceRepartCours(TNetBase* base, std::uint32_t lien, TypeRelationServiceRepartCours& article);
// The link of that service and course (0: none), the table's position kept.
std::uint32_t ChercherRelationServiceRepartCours(TNetBase* base, std::uint32_t service, std::uint32_t cours);
// The links of the service; of the course; of the teacher (record order).
std::vector<std::uint32_t> GetRelationsCoursDuServiceRepartition(TNetBase* base, std::uint32_t service);
std::vector<std::uint32_t> GetRelationsServiceRepartitionDuCours(TNetBase* base, std::uint32_t cours);
std::vector<std::uint32_t> GetRelationsServiceRepartCoursDuProfesseur(TNetBase* base, std::uint32_t professeur);

// Runners (true on success, the failure in resultat when given).
bool ExecuterCreerRelationServiceRepartCoursSurModele(TNetBase* base, const TypeRelationServiceRepartCours& modele,
                                                      TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ExecuterSupprimerRelationServiceRepartCours(TNetBase* base, std::uint32_t lien, bool avecDuree,
                                                 TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ExecuterModifierDureeCoursRelationServiceRepartCours(TNetBase* base, std::uint32_t lien, double duree,
                                                          TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

// A course leaves the distribution: a service it fills entirely goes (with its links), the
// other services lose its link and its hours. Both steps in the mode given; true when both
// succeeded.
bool RetirerCoursDesServicesRepartition(TNetBase* base, std::uint32_t cours, std::uint8_t mode,
                                        TResultatParCode** resultat = nullptr);
// Moves link N to service P: into P's link to the same course when P has one (refused, false,
// when their weeks meet), else the link itself; the hours leave the old service and reach P and
// their fathers. One base transaction, all or nothing. The link holding the hours afterwards
// in tenant.
bool DeplacerRelationServiceRepartCours(TNetBase* base, std::uint32_t lien, std::uint32_t service,
                                        std::uint32_t& tenant, TResultatParCode** resultat = nullptr);

}  // namespace brevanor
