#pragma once
// The links between courses and GEP services ("RELATIONCOURSSERVICEGEP", module 91; key
// (course, service) unique). Deleting a course or a GEP service deletes its links; deleting a
// link of a group service clears the precision that the course's only teacher relation
// carries with the GEP group's name.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleRelationCoursServiceGEP = 91;
inline constexpr std::uint32_t TailleReseauRelationCoursServiceGEP = 12;

struct TypeRelationCoursServiceGEP {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Cours = 0;
  std::uint32_t ServiceGEP = 0;
};

extern const TGenreTable GenreRelationCoursServiceGEP;
void InitialiserRelationsCoursServicesGEP();

class TRelationCoursServiceGEP {
 public:
  static TNetGenre* Table(TNetBase* base);
  static bool Chercher(TNetBase* base, std::uint32_t cours, std::uint32_t service);
  static std::vector<std::uint32_t> RelationsDeCours(TNetBase* base, std::uint32_t cours);
  static std::vector<std::uint32_t> RelationsDeServiceGEP(TNetBase* base, std::uint32_t service);
  // The name of the GEP group of the service of the course's first link (index 3 order) when
  // it is a group service; empty otherwise.
  static std::string NomGroupeGEPDeCours(TNetBase* base, std::uint32_t cours);

  static bool Creer(TNetBase* base, std::uint32_t cours, std::uint32_t service, TResultatParCode** resultat = nullptr,
                    std::uint8_t mode = 0);
  static bool Supprimer(TNetBase* base, std::uint32_t relation, TResultatParCode** resultat = nullptr,
                        std::uint8_t mode = 0);
};

}  // namespace brevanor
