#pragma once
// The services of forecast classes ("SERVICECLASSEPREV", module 138, 72 bytes): what one
// forecast class is taught in one subject. A father stands for one subject of the class with
// one election mode and keeps a link to each subject-MEF relation it stands for; a child is a
// copy of its father, linked to it and to its father's relations. The structures of forecast
// classes follow the services' durations, subject, discipline, weighting and election mode.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TOrdreDBReseauModal;
class TResultatParCode;

inline constexpr std::uint32_t ModuleServiceClassePrev = 138;
// The headcount value that asks for the headcount computed from the links.
inline constexpr std::int32_t EffectifServiceClassePrevCalcule = -101;

struct TypeServiceClassePrev {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint8_t EstPere = 0;
  std::uint32_t ClassePrev = 0;
  std::uint32_t Matiere = 0;
  std::uint32_t Discipline = 0;
  std::uint32_t Modalite = 0;
  std::uint32_t Ponderation = 0;
  std::uint8_t Desactive = 0;
  std::int32_t Effectif = 0;
  double DureeClasse = 0;
  double DureeReduite = 0;
  double DureeDedoublee = 0;
  std::uint8_t Reserve[4] = {};
  std::uint8_t ModaliteDElection = 0;
  // Held in memory only: the signed minute counts of the layout before 13.
  std::int32_t MinutesAnciennes[3] = {};
};

extern const TGenreTable GenreServiceClassePrev;
void InitialiserServicesClassePrev();

class TServicesClassePrev {
 public:
  static TNetGenre* Table(TNetBase* base);
  // A cleared record with the no-discipline record and the neutral weighting.
  static void Initialiser(TNetBase* base, TypeServiceClassePrev& service);
  static bool Lire(TNetBase* base, std::uint32_t service, TypeServiceClassePrev& sortie);
  static bool Existe(TNetBase* base, std::uint32_t service);
  // The duration of that kind (0 whole class, 1 split, 2 reduced); 0 otherwise or missing.
  static double Duree(TNetBase* base, std::uint32_t service, std::uint32_t genre);
  // The headcount computed from the links: the sum of the class's headcounts in the MEF of its
  // relations, 0 as soon as one relation is not taken by its whole MEF.
  static std::int32_t EffectifCalcule(TNetBase* base, std::uint32_t service);
  // The smallest headcount by group of its relations; 0 without relations.
  static std::uint32_t EffectifParGroupe(TNetBase* base, std::uint32_t service);
  static bool RelieAuMEF(TNetBase* base, std::uint32_t service, std::uint32_t mef);
  // The father of that class that can take that relation: same subject and election mode,
  // weighting, discipline and durations as the relation's establishment ones, linked to no
  // relation of its MEF and without child; 0 when none.
  static std::uint32_t PerePourRelation(TNetBase* base, std::uint32_t classe, std::uint32_t relation);
  static std::string DecrireArticle(TNetBase* base, std::uint32_t service, std::uint64_t champs = ~0ull,
                                    std::string_view suffixe = {}, std::int32_t retrait = 0);
};

// A step of an order on the structures of service S for the duration kinds given (bit N for
// kind N), the structures' order of that class name run locally in the order's mode, its
// refusal raised. Nothing to do (no structures to ungroup or delete, no duration of those
// kinds to make structures of) runs nothing; a base whose structures lack the order refuses
// (code, element).
void StructuresServiceClassePrev(TOrdreDBReseauModal* ordre, const char* classe, std::uint32_t service,
                                 std::uint32_t genres, std::uint32_t code, std::uint32_t element);
// The ungrouping of the three kinds' structures of service S.
void DegrouperStructuresServiceClassePrev(TOrdreDBReseauModal* ordre, std::uint32_t service, std::uint32_t code,
                                          std::uint32_t element);

// The procedures of the windows: the order built and run, its error in the result place;
// true on success; a creation makes the new service current.
bool CreerServiceClassePrevSurModele(TNetBase* base, const TypeServiceClassePrev& modele,
                                     TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool CreerServiceClassePrev(TNetBase* base, std::uint32_t pere, std::uint32_t classe, std::uint32_t matiere,
                            std::uint8_t modaliteDElection, TResultatParCode** resultat = nullptr,
                            std::uint8_t mode = 0);
bool SupprimerServiceClassePrev(TNetBase* base, std::uint32_t service, bool forcer,
                                TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierEffectifServiceClassePrev(TNetBase* base, std::uint32_t service, std::int32_t effectif,
                                       TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

}  // namespace brevanor
