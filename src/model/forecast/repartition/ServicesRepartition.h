#pragma once
// The distribution services ("SERVICEREPARTITION", module 141): next year's teaching hours of
// one subject and discipline that the distribution gives to a teacher. Services are grouped
// under fathers whose hours follow their children; the father fields mirror the father-child
// relations ("RELATIONSERVICESREPARTITION"). 56 bytes stored; 40 bytes (hundredths of an hour)
// before 13, 48 bytes before 14; indexes 3 to 8.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleServiceRepartition = 141;

// EtatService
inline constexpr std::uint8_t EtatNonAttribue = 0, EtatAttribue = 1, EtatVerrouilleRepart = 2, EtatEnEchecRepart = 3;

// The memory record (the duration in days).
struct TypeServiceRepartition {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint8_t EstPere = 0;
  std::uint8_t ProfDeLaDiscipline = 0;
  std::uint8_t EtatService = 0;
  std::uint8_t CauseEchec = 0;
  std::uint32_t NombreDeFils = 0;
  std::uint32_t NumeroServicePere = 0;  // a top-level service holds its own number
  std::uint32_t Discipline = 0;
  std::uint32_t Professeur = 0;
  std::uint32_t ProfInitial = 0;
  std::uint32_t IndiceProfInitial = 0;
  std::uint32_t Matiere = 0;
  double DureeService = 0;
  std::uint8_t EstRattache = 0;
  std::uint32_t CentiemesLus = 0;  // working field: the hundredths of an hour of the 40-byte layout
};

extern const TGenreTable GenreServiceRepartition;
void InitialiserServicesRepartition();

TNetGenre* TableServicesRepartition(TNetBase* base);
// The default record: all zero, top-level, "NonAttribue", the base's empty discipline.
void InitialiserServiceRepartition(TNetBase* base, TypeServiceRepartition& article);
// Service N read (false when missing; the table's position kept).
bool LireServiceRepartition(TNetBase* base, std::uint32_t service, TypeServiceRepartition& article);

// Lookups (the table's position kept).
bool ExisteServiceRepartition(TNetBase* base, std::uint32_t service);
bool ChercherServiceRepartitionParIdent(TNetBase* base, std::uint32_t ident);  // positions on it
std::uint32_t GetIdentServiceRepartition(TNetBase* base, std::uint32_t service);
std::uint32_t NumeroServiceRepartitionDIdent(TNetBase* base, std::uint32_t ident);

// The walks: the visitor is called with the service's number, the table positioned on it,
// until it answers true (returned). The services are taken before the first visit, so a
// visitor may change or delete the current one; the position is kept. With avecFils the
// children of each father met are visited too (see each walk).
using TVisiteurServiceRepartition = std::function<bool(std::uint32_t service)>;
// Every top-level service, by initial teacher then rank.
bool PourChaqueServiceRepartitionPere(TNetBase* base, const TVisiteurServiceRepartition& visiteur);
// The top-level services of the discipline by teacher, subject, longest first; with the
// flag, each father's children after it (the walk then answers what the children answered).
bool PourChaqueServiceRepartitionDeDiscipline(TNetBase* base, std::uint32_t discipline, bool avecFils,
                                              const TVisiteurServiceRepartition& visiteur);
// The top-level services given to the teacher, longest first; with the flag, a father's
// children are visited only when the visitor answered false for the father.
bool PourChaqueServiceRepartitionDeProfesseur(TNetBase* base, std::uint32_t professeur, bool avecFils,
                                              const TVisiteurServiceRepartition& visiteur);
// The top-level services of that initial teacher by rank; the flag as for the discipline.
bool PourChaqueServiceRepartitionDeProfInitial(TNetBase* base, std::uint32_t professeur, bool avecFils,
                                               const TVisiteurServiceRepartition& visiteur);
// Every service, father or child, of that initial teacher, in record order.
bool PourChaqueServiceRepartitionAvecProfInitial(TNetBase* base, std::uint32_t professeur,
                                                 const TVisiteurServiceRepartition& visiteur);
// Every service of the subject: the children first, then the top-level ones.
bool PourChaqueServiceRepartitionDeMatiere(TNetBase* base, std::uint32_t matiere,
                                           const TVisiteurServiceRepartition& visiteur);

// The collectors: the services those walks visit (the array emptied first); their count.
std::size_t GetServicesRepartitionDeMatiere(TNetBase* base, std::uint32_t matiere, std::vector<std::uint32_t>& services);
std::size_t GetServicesRepartitionDeDiscipline(TNetBase* base, std::uint32_t discipline, bool avecFils,
                                               std::vector<std::uint32_t>& services);
std::size_t GetServicesRepartitionDeProfesseur(TNetBase* base, std::uint32_t professeur, bool avecFils,
                                               std::vector<std::uint32_t>& services);
std::size_t GetServicesRepartitionAvecProfInitial(TNetBase* base, std::uint32_t professeur,
                                                  std::vector<std::uint32_t>& services);
std::size_t GetServicesRepartitionPeres(TNetBase* base, std::vector<std::uint32_t>& services);
// The services of the initial teacher's walk without teacher, none of whose course links
// leads to a course of a discipline other than the empty one.
std::size_t GetServicesRepartitionSansProfDuProfInitial(TNetBase* base, std::uint32_t professeur, bool avecFils,
                                                        std::vector<std::uint32_t>& services);
// The services of the teacher's walk marked ProfDeLaDiscipline that have a teacher or an
// initial teacher.
std::size_t GetServicesRepartitionProfDeLaDisciplineDuProfesseur(TNetBase* base, std::uint32_t professeur,
                                                                 bool avecFils, std::vector<std::uint32_t>& services);

// The disciplines of the services: into a when marked ProfDeLaDiscipline, else into b.
void RepartirDisciplinesDesServicesRepartition(TNetBase* base, const std::vector<std::uint32_t>& services,
                                               std::set<std::uint32_t>& a, std::set<std::uint32_t>& b);
void AjouterMatieresDesServicesRepartition(TNetBase* base, const std::vector<std::uint32_t>& services,
                                           std::set<std::uint32_t>& matieres);
// Walk routines on the current service: its hours in minutes (rounded) added to the counter;
// its hours added to the total when it is "NonAttribue" or "EnEchecRepart".
bool AjouterDureeServiceEnMinutes(TNetBase* base, std::int64_t& minutes);
bool CumulerDureeServiceARepartir(TNetBase* base, double& duree);

// The dump of service N (the field set of DecrireArticle; "ServiceRepartition N°n inconnu"
// for a missing one), of the current service.
std::string DecrireServiceRepartition(TNetBase* base, std::uint32_t service, std::uint64_t champs = ~0ull,
                                      std::int32_t retrait = 0, std::string_view suffixe = {}, bool details = false,
                                      bool parIdent = false);
std::string DecrireServiceRepartitionCourant(TNetBase* base, std::uint64_t champs = ~0ull, std::int32_t retrait = 0,
                                             std::string_view suffixe = {}, bool details = false,
                                             bool parIdent = false);

// Runners: the order built for the base, run in the mode; true on success, the failure in
// resultat when given.
bool ExecuterCreerServiceRepartitionSurModele(TNetBase* base, const TypeServiceRepartition& modele,
                                              TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ExecuterSupprimerServiceRepartition(TNetBase* base, std::uint32_t service, TResultatParCode** resultat = nullptr,
                                         std::uint8_t mode = 0);
bool ExecuterSupprimerServicesRepartition(TNetBase* base, const std::vector<std::uint32_t>& services,
                                          TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ExecuterModifierServiceRepartitionSurModele(TNetBase* base, std::uint32_t service,
                                                 const TypeServiceRepartition& modele,
                                                 TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// The duration upkeep on service N (a signed difference, in days): code 3 when it is missing.
bool ExecuterModifierDureeServiceDe(TNetBase* base, std::uint32_t service, double difference,
                                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// ProfInitial and IndiceProfInitial cleared on every top-level service in one array order.
bool EffacerProfsInitiauxServicesPeres(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// The deletion of service N that keeps groups whole: a father with all its descendants; a
// child, and then its father when that father is left with one child (the child made
// top-level with the father's teacher). One base transaction, all or nothing.
bool SupprimerServiceRepartitionEtRegroupement(TNetBase* base, std::uint32_t service,
                                               TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

}  // namespace brevanor
