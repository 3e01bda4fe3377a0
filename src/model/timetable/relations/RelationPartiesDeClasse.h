#pragma once
// Links between class parts of one class: two parts (of different partitions) that may have
// pupils in common, so that their courses are never at the same time. The kind
// "RELATIONPARTIESDECLASSE" (module 107): 16-byte wire records (the parts' idents and the
// two flags), indexes 3 (part 1, part 2; unique) and 4 (part 2, part 1), a layout below
// 13.0 without `CreationManuelle` (read as false). A link is stored in both directions; the
// reciprocity verifier completes a link stored one way (with its flags) and deletes one it
// cannot complete. `TRelationPartiesDeClasse` gathers the lookups, walks and the conflict
// rule between two parts; walks take a snapshot, so that a routine may delete the link it
// visits, and a routine answering non-zero stops the walk, which answers that value.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;

struct TypeRelationPartiesDeClasse {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Partie1 = 0;
  std::uint32_t Partie2 = 0;
  std::uint8_t Obligatoire = 0;       // pupils belong to both parts
  std::uint8_t CreationManuelle = 0;  // made by re-establishing the links
};
static_assert(offsetof(TypeRelationPartiesDeClasse, Obligatoire) == 16);

inline constexpr std::uint32_t ModuleRelationPartiesDeClasse = 107;
inline constexpr std::uint32_t TailleReseauRelationPartiesDeClasse = 16;
extern const TGenreTable GenreRelationPartiesDeClasse;  // "RELATIONPARTIESDECLASSE"

// What keeps two parts from being linked: a course of the first that the second takes part
// in or meets, or a group that has both as components (the other value 0).
struct TObstacleLien {
  std::uint32_t Partie1 = 0, Partie2 = 0, Cours = 0, Groupe = 0;
  bool operator==(const TObstacleLien&) const = default;
};

// Routine of the walks: the link and the part at its other end.
using TVisitePartieLiee = std::function<std::uint32_t(std::uint32_t relation, std::uint32_t partie)>;

class TRelationPartiesDeClasse {
 public:
  // The table of the base; nil when it has none.
  static TNetGenre* Table(TNetBase* base);
  static bool Lire(TNetBase* base, std::uint32_t numero, TypeRelationPartiesDeClasse& lien);
  // The link (p1, p2) (index 3); 0 when none.
  static std::uint32_t Numero(TNetBase* base, std::uint32_t p1, std::uint32_t p2);
  static bool SontPartiesLiees(TNetBase* base, std::uint32_t p1, std::uint32_t p2);
  // Makes the link (p1, p2) current; false when there is none.
  static bool ChercherRelationPartiesDeClasse(TNetBase* base, std::uint32_t p1, std::uint32_t p2);
  // The links whose first part is p (index 3), or whose second part is p (index 4).
  static std::uint32_t ParcourirPartiesLiees(TNetBase* base, std::uint32_t partie, const TVisitePartieLiee& visite);
  static std::uint32_t ParcourirPartiesLieesParPartie2(TNetBase* base, std::uint32_t partie,
                                                       const TVisitePartieLiee& visite);
  // The same for the current record of the part table ("PARTIEDECLASSE"); 0 when none.
  static std::uint32_t ParcourirPartiesLieesCourante(TNetBase* base, const TVisitePartieLiee& visite);
  static std::uint32_t ParcourirPartiesLieesParPartie2Courante(TNetBase* base, const TVisitePartieLiee& visite);
  // The links with p on either side; the links (p1, p2) and (p2, p1) that exist.
  static std::vector<std::uint32_t> RelationsDePartie(TNetBase* base, std::uint32_t partie);
  static std::vector<std::uint32_t> RelationsEntreParties(TNetBase* base, std::uint32_t p1, std::uint32_t p2);

  // Whether two parts conflict: a group has both as components, or a course of the other
  // part concerns the part (it takes part in it, or a course of it or of its class lies at
  // the same time on common weeks). A part never conflicts with itself.
  static bool PartiesIncompatibles(TNetBase* base, std::uint32_t partie, std::uint32_t autre);
  // Whether nothing keeps the parts from being linked; each obstacle found is added to the
  // list when one is given.
  static bool LienPossible(TNetBase* base, std::uint32_t p1, std::uint32_t p2,
                           std::vector<TObstacleLien>* obstacles = nullptr);
};

// Pupils and class parts (through the class services): whether the pupil may go into the
// part (same class, no part of the pupil in conflict with it); puts the pupil into a class
// or part, telling the user through the routine given when a part refuses it; puts the
// pupil into each part of its class among those given (a refusal sets echec).
bool PartieAffectableAEleve(TNetBase* base, std::uint32_t partie, std::uint32_t eleve);
bool AffecterEleveAvecMessage(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t eleve,
                              const std::function<void(const std::string&)>& informer);
void AffecterEleveAuxPartiesDeSaClasse(TNetBase* base, const std::vector<std::uint32_t>& parties, std::uint32_t eleve,
                                       bool& echec, const std::function<void(const std::string&)>& informer);
// Puts the pupil into the class of the GEP division its division code names (nothing when
// no division has that code, nothing more when it is there already); without such a class
// its class is dropped, the pupil-management setting passed on. False when refused.
bool AffecterEleveASaDivision(TNetBase* base, std::uint32_t eleve);
// The same for a pupil without a class; nothing (true) for the others.
bool AffecterEleveSansClasse(TNetBase* base, std::uint32_t eleve);

// Registers the kind and its orders.
void InitialiserRelationPartiesDeClasse();

}  // namespace brevanor
