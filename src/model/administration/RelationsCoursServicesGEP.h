#pragma once
// The links between courses and GEP services ("RELATIONCOURSSERVICEGEP", module 91; key
// (course, service) unique). Deleting a course or a GEP service deletes its links; deleting a
// link of a group service clears the precision that the course's only teacher relation
// carries with the GEP group's name.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/orders/Genres.h"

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
  // The links of a course (index 3), the GEP service table positioned on each
  // link's service, or of a GEP service (index 4), the course table positioned
  // on each link's course; each link made current. A true answer stops the
  // walk and is returned; both positions are kept.
  static bool ParcourirServicesGEPDeCours(TNetBase* base, std::uint32_t cours,
                                          const std::function<bool(std::uint32_t)>& visiteur);
  static bool ParcourirCoursDeServiceGEP(TNetBase* base, std::uint32_t service,
                                         const std::function<bool(std::uint32_t)>& visiteur);
  static std::string Decrire(TNetBase* base, std::uint32_t relation, std::uint64_t champs,
                             std::string_view suffixe = {}, std::int32_t retrait = 0);
  static bool SupprimerCourante(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

  // A creation from the model; the new record current.
  static bool CreerSurModele(TNetBase* base, const TypeRelationCoursServiceGEP& modele, TResultatParCode** resultat = nullptr,
                             std::uint8_t mode = 0);
  static bool Creer(TNetBase* base, std::uint32_t cours, std::uint32_t service, TResultatParCode** resultat = nullptr,
                    std::uint8_t mode = 0);
  static bool Supprimer(TNetBase* base, std::uint32_t relation, TResultatParCode** resultat = nullptr,
                        std::uint8_t mode = 0);
};

}  // namespace brevanor
