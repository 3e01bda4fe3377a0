#pragma once
// The links of the students to their class and class parts ("RELATIONRESSOURCEELEVE", module
// 117): one record per student and resource (a class, genre 2, or a class part, genre 3). A
// student joins one class at a time and only parts of its class compatible with its other
// parts; parts that share a student are linked (they must not be taught at the same time), and
// the link goes when they share none any more.
#include <cstdint>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TArrayOfNumero;
struct IRessourcesClasses;
class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleRelationRessourceEleve = 117;

struct TypeRelationRessourceEleve {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint8_t GenreRessource = 2;
  std::uint32_t Ressource = 0;
  std::uint32_t Eleve = 0;
};

extern const TGenreTable GenreRelationRessourceEleve;  // "RELATIONRESSOURCEELEVE"

class TRelationRessourceEleve {
 public:
  static TNetGenre* Table(TNetBase* base);
  static bool Lire(TNetBase* base, std::uint32_t n, TypeRelationRessourceEleve& lien);
  // The link (genre, resource, student); 0 when none.
  static std::uint32_t Numero(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t eleve);
  // The student's class (0 when none) and class parts, ascending.
  static std::uint32_t ClasseDEleve(TNetBase* base, std::uint32_t eleve);
  static std::vector<std::uint32_t> PartiesDEleve(TNetBase* base, std::uint32_t eleve);
  // The links of a student, of a resource; the students of a resource.
  static std::vector<std::uint32_t> RelationsDEleve(TNetBase* base, std::uint32_t eleve);
  static std::vector<std::uint32_t> RelationsDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource);
  static std::vector<std::uint32_t> ElevesDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource);
  // The students of both parts; whether one other than the given one is.
  static std::uint32_t NombreElevesCommuns(TNetBase* base, std::uint32_t p1, std::uint32_t p2);
  static bool AutreEleveDansLesDeuxParties(TNetBase* base, std::uint32_t p1, std::uint32_t p2, std::uint32_t eleve);
};

// Puts the student into a class (2) or a class part (3) by the rule of assignment: a new class
// replaces the old one (the class it already has is kept as it is); a part only of its class
// (a student without a class first joins the part's class) and compatible with its other parts,
// which it is then linked to; the student marked modified. True when the student is in the
// resource; gestionEleveDelegue: a delegate who loses its class loses its status (never the
// student itself in a reassignment).
bool AffecterEleveARessource(TNetBase* base, std::uint32_t ressource, std::uint32_t eleve, std::uint8_t genre,
                             bool gestionEleveDelegue);
bool CreerRelationRessourceEleve(TNetBase* base, std::uint32_t ressource, std::uint32_t eleve, std::uint8_t genre,
                                 TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// Deletes link n with the flags.
bool SupprimerRelationRessourceEleve(TNetBase* base, std::uint32_t n, bool gestionParEleve, bool supprimerLiensAuto,
                                     bool gestionEleveDelegue, TResultatParCode** resultat = nullptr,
                                     std::uint8_t mode = 0);
bool SupprimerTableauDeRelationsRessourceEleve(TNetBase* base, TArrayOfNumero* liens, bool gestionParEleve,
                                               bool supprimerLiensAuto, bool gestionEleveDelegue,
                                               TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// The student's class link, when it has one.
bool SupprimerClasseDEleve(TNetBase* base, std::uint32_t eleve, bool gestionParEleve, bool gestionEleveDelegue,
                           std::uint8_t mode = 0);

// The students' reads of the class services (their class, their parts, assignments) answered
// from the links; installed in the chain of the base.
IRessourcesClasses* InstallerElevesDuGenre(TNetBase* base);

void InitialiserRelationsRessourceEleve();

}  // namespace brevanor
