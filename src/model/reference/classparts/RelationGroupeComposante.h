#pragma once
// Group components: a group is made of classes and class parts, each a (group, component)
// record of the kind "RELATIONGROUPECOMPOSANTE" (module 97): 16-byte wire records (the
// group's ident, the component's ident in the table of its genre, the genre), indexes 3
// (group, genre, component; unique) and 4 (genre, component, group). `TRelationGroupeComposante`
// gathers the lookups and walks of a base's table: the components of a group, the groups of
// a component, the groups that the classes and parts of a course cover. Walks take a snapshot
// of record numbers, so that a routine may change or delete records of the walk; a routine
// answering non-zero stops the walk, which answers that value.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

struct TypeRelationGroupeComposante {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Groupe = 0;
  std::uint32_t Composante = 0;      // in the table of its genre
  std::uint8_t GenreComposante = 0;  // 2 class, 3 class part
};
static_assert(offsetof(TypeRelationGroupeComposante, GenreComposante) == 16);

inline constexpr std::uint32_t ModuleRelationGroupeComposante = 97;
inline constexpr std::uint32_t TailleReseauRelationGroupeComposante = 16;
extern const TGenreTable GenreRelationGroupeComposante;  // "RELATIONGROUPECOMPOSANTE"

// A component or a group: its genre (1 group, 2 class, 3 class part) and number.
using TComposanteGroupe = std::pair<std::uint8_t, std::uint32_t>;
// The classes (genre 2) and class parts (genre 3) taking part somewhere.
struct TEnsemblesComposantes {
  std::set<std::uint32_t> Classes;
  std::set<std::uint32_t> Parties;
  void Ajouter(std::uint8_t genre, std::uint32_t numero);
  bool Contient(std::uint8_t genre, std::uint32_t numero) const;
};

// Routines of the walks: the relation and the group; the component's genre and number.
using TVisiteGroupe = std::function<std::uint32_t(std::uint32_t relation, std::uint32_t groupe)>;
using TVisiteComposante = std::function<std::uint32_t(std::uint8_t genre, std::uint32_t composante)>;

class TRelationGroupeComposante {
 public:
  // The table of the base; nil when it has none.
  static TNetGenre* Table(TNetBase* base);
  static bool Lire(TNetBase* base, std::uint32_t numero, TypeRelationGroupeComposante& relation);
  static std::uint32_t NombreRelations(TNetBase* base);

  // The relation (group, genre, component) (index 3); 0 when none. Chercher... makes it current.
  static std::uint32_t Numero(TNetBase* base, std::uint32_t groupe, std::uint8_t genre, std::uint32_t composante);
  static bool ChercherRelationGroupeComposante(TNetBase* base, std::uint32_t groupe, std::uint32_t composante,
                                               std::uint8_t genre);
  static bool EstComposanteDeGroupe(TNetBase* base, std::uint32_t groupe, std::uint8_t genre, std::uint32_t composante);
  // Whether the component belongs to at least one group.
  static bool EstComposanteDUnGroupe(TNetBase* base, std::uint8_t genre, std::uint32_t composante);

  // The groups of a class (2) or class part (3), ascending (another genre visits nothing
  // and answers 0).
  static std::uint32_t ParcourirGroupesDeComposante(TNetBase* base, std::uint8_t genre, std::uint32_t composante,
                                                    const TVisiteGroupe& visite);
  // The components of a group: classes first, then parts, each ascending.
  static std::uint32_t ParcourirComposantesGroupe(TNetBase* base, std::uint32_t groupe, const TVisiteComposante& visite);
  static std::uint32_t NombreComposantesGroupe(TNetBase* base, std::uint32_t groupe);
  static std::uint32_t NombreComposantesGroupeDeGenre(TNetBase* base, std::uint32_t groupe, std::uint8_t genre);
  // The same for the current record of the group table ("GROUPE"), or of the table of the
  // genre ("CLASSE", "PARTIEDECLASSE"); 0 when none is current.
  static std::uint32_t NombreComposantesGroupeCourant(TNetBase* base);
  static std::uint32_t ParcourirComposantesGroupeCourant(TNetBase* base, const TVisiteComposante& visite);
  static std::uint32_t ParcourirGroupesDeComposanteCourante(TNetBase* base, std::uint8_t genre,
                                                            const TVisiteGroupe& visite);
  static std::uint32_t NombreClassesDuGroupeCourant(TNetBase* base);
  // The relation (component, genre, group), made current through index 4; false when none.
  static bool ChercherRelationGroupeComposanteParComposante(TNetBase* base, std::uint32_t composante,
                                                            std::uint8_t genre, std::uint32_t groupe);
  // The distinct classes of the group's components (a class, or a part's class), ascending.
  static std::uint32_t ParcourirClassesDuGroupe(TNetBase* base, std::uint32_t groupe,
                                                const std::function<std::uint32_t(std::uint32_t classe)>& visite);
  static std::uint32_t NombreClassesDuGroupe(TNetBase* base, std::uint32_t groupe);

  static std::vector<std::uint32_t> RelationsDuGroupe(TNetBase* base, std::uint32_t groupe);
  static std::vector<std::uint32_t> RelationsDeComposante(TNetBase* base, std::uint8_t genre, std::uint32_t composante);
  // (genre, number) pairs; the groups are given with genre 1.
  static std::vector<TComposanteGroupe> ListeComposantesGroupe(TNetBase* base, std::uint32_t groupe);
  static std::vector<TComposanteGroupe> ListeGroupesDeComposante(TNetBase* base, std::uint8_t genre,
                                                                 std::uint32_t composante);

  // Whether every component of the group is in the sets; every group of the table so
  // covered, ascending.
  static bool ComposantesGroupeIncluses(TNetBase* base, const TEnsemblesComposantes& ensembles, std::uint32_t groupe);
  static std::vector<std::uint32_t> GroupesCouvertsPar(TNetBase* base, const TEnsemblesComposantes& ensembles);
  // The groups covered by the classes and class parts taking part in the course on the
  // weeks; true when any.
  static bool GroupesCouvertsParCours(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                      std::vector<std::uint32_t>& groupes);

  // Whether the class part, one of the parts linked to it, or its class is a component of the group.
  static bool PartieDansGroupe(TNetBase* base, std::uint32_t partie, std::uint32_t groupe);
  // Whether the resource or one tied to it (a class with its parts) is in the group: a
  // class as a component, a part by PartieDansGroupe.
  static bool RessourceLieeAuGroupe(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t groupe);

  // The components' names: classes then parts (a part in the name format given, between
  // "<" and ">" for format 0), each with "(" headcount or "-" ")" when asked, joined by the
  // separator and a blank.
  static std::string TexteComposantesGroupe(TNetBase* base, std::uint32_t groupe, bool avecEffectif,
                                            std::int32_t formatNom, const std::string& separateur);
};

// The procedures the windows call (results through TResultatParCode::Succes; mode 0 apply,
// 1 check only, 2 check every element then apply). A created relation becomes current.
bool CreerRelationGroupeComposante(TNetBase* base, const TypeRelationGroupeComposante& modele,
                                   TResultatParCode** resultat, std::uint8_t mode = 0);
bool CreerComposanteDeGroupe(TNetBase* base, std::uint32_t groupe, std::uint32_t composante, std::uint8_t genre,
                             TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerRelationGroupeComposanteCourante(TNetBase* base, bool forcer, TResultatParCode** resultat,
                                               std::uint8_t mode = 0);
// The component number of the current relation, checked in the table of the genre given.
bool ModifierNumeroComposanteRelationGroupeComposante(TNetBase* base, std::uint32_t composante, std::uint8_t genre,
                                                      TResultatParCode** resultat, std::uint8_t mode = 0);

// Registers the kind and its orders.
void InitialiserRelationGroupeComposante();

}  // namespace brevanor
