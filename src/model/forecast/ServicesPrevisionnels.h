#pragma once
// The forecast services ("SERVICEPREVISIONNEL", module 140): the teaching of one subject to
// one class next year, with its whole-class, split and reduced weekly durations, its teacher,
// discipline, course modality, weighting and election mode; a parent service may be cut into
// sub-services, a service may belong to a subject alignment. 80 bytes stored; indexes 3 to 8.
#include <cstdint>

#include "model/forecast/GenresDureePrevision.h"
#include "model/orders/Genres.h"
#include "model/people/PrevisionsClasses.h"  // ModuleServicePrevisionnel

namespace brevanor {

class TNetBase;
class TNetGenre;

// The memory record (durations in days).
struct TypeServicePrevisionnel {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint8_t EstPere = 0;
  std::uint8_t Desactive = 0;
  std::uint32_t NombreDeFils = 0;
  std::uint32_t AlignementMatierePrevisionnel = 0;
  std::uint32_t Professeur = 0;
  std::uint32_t NumeroServicePere = 0;  // the root: the parent of a sub-service, else the service itself
  std::uint32_t NombreDeGroupes = 0;
  std::uint32_t Discipline = 0;
  std::uint32_t Classe = 0;
  std::uint32_t Matiere = 0;
  std::uint32_t Modalite = 0;
  std::uint32_t Effectif = 0;
  double DureeClasse = 0;
  double DureeDedoublee = 0;
  double DureeReduite = 0;
  std::uint32_t Ponderation = 0;
  std::uint8_t ModaliteDElection = 0;
  // Held in memory only: the minute counts of the layouts before 13 (before 12: the total and
  // the split minutes).
  std::uint32_t MinutesAnciennes[3] = {};
};


extern const TGenreTable GenreServicePrevisionnel;
void InitialiserServicesPrevisionnels();

TNetGenre* TableServicesPrevisionnels(TNetBase* base);
// The default record: all zero, a parent, no election mode, the base's neutral weighting.
void ArticleParDefautServicePrevisionnel(TNetBase* base, TypeServicePrevisionnel& article);
// Service N read (false when missing; the table's position kept).
bool LireServicePrevisionnel(TNetBase* base, std::uint32_t service, TypeServicePrevisionnel& article);
// DureeClasse + DureeDedoublee + DureeReduite.
double DureeTotaleService(const TypeServicePrevisionnel& service);

}  // namespace brevanor
