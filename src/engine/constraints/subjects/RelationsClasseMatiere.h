#pragma once
// Class-subject relations ("RELATIONCLASSEMATIERE", module 85): the pedagogical weight
// (0 to 10, 1 in a new relation) of a subject for a class, at most one record per pair
// (index 3 on (class, subject), unique; index 4 on (subject, class)). Relations are made
// from the courses and go with their class or subject (their references cascade); the user
// changes their weight. A pair without relation weighs 1.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleRelationClasseMatiere = 85;
inline constexpr std::uint32_t TailleReseauRelationClasseMatiere = 16;

struct TypeRelationClasseMatiere {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t NumeroClasse = 0;
  std::uint32_t NumeroMatiere = 0;
  std::uint32_t Poids = 1;
};
static_assert(sizeof(TypeRelationClasseMatiere) == 20);

extern const TGenreTable GenreRelationClasseMatiere;
// Registers the kind (module start).
void InitialiserRelationsClasseMatiere();

// The subjects a course brings to a resource over the whole year (the subject weights logic,
// installed per base): the orders that build relations from the courses read them.
struct IMatieresDesCours {
  virtual ~IMatieresDesCours() = default;
  virtual std::vector<std::uint32_t> MatieresDuCoursPourRessource(std::uint32_t cours, std::uint8_t genre,
                                                                  std::uint32_t ressource, bool forcerMatiereCours) = 0;
};
IMatieresDesCours* MatieresDesCours(TContexteApplication& contexte, std::int32_t numeroBase);
void InstallerMatieresDesCours(TContexteApplication& contexte, std::int32_t numeroBase, IMatieresDesCours* service);

// Accessors of a base's relation table; the walks keep the table's position.
class TRelationClasseMatiere {
 public:
  static TNetGenre* Table(TNetBase* base);
  // A blank record: weight 1, the rest zero.
  static TypeRelationClasseMatiere Initialiser();
  static bool Lire(TNetBase* base, std::uint32_t relation, TypeRelationClasseMatiere& article);
  // The relation of the pair made current; false when the pair has none.
  static bool Existe(TNetBase* base, std::uint32_t classe, std::uint32_t matiere);
  static std::uint32_t Numero(TNetBase* base, std::uint32_t classe, std::uint32_t matiere);
  // Its weight, 1 for a pair without relation.
  static std::uint32_t Poids(TNetBase* base, std::uint32_t classe, std::uint32_t matiere);
  // The subjects of the class's relations, ascending.
  static std::vector<std::uint32_t> MatieresDeClasse(TNetBase* base, std::uint32_t classe);
  // The relations of a class (index 3 order), the subject table made current on each; of a
  // subject (index 4 order), the class table made current on each. A visitor answering true
  // stops the walk (the answer); the next relation is read before each visit.
  static bool PourChaqueRelationDeClasse(TNetBase* base, std::uint32_t classe,
                                         const std::function<bool(std::uint32_t)>& visiteur);
  static bool PourChaqueRelationDeMatiere(TNetBase* base, std::uint32_t matiere,
                                          const std::function<bool(std::uint32_t)>& visiteur);
  static std::vector<std::uint32_t> RelationsDeClasse(TNetBase* base, std::uint32_t classe);
  static std::vector<std::uint32_t> RelationsDeMatiere(TNetBase* base, std::uint32_t matiere);
  // The text dump (items 0 number, 1 position, 2 ident, 3 class, 4 subject, 5 weight); with
  // sousChamps, the class and the subject chosen dumped below (those items, width + 2).
  static std::string Decrire(TNetBase* base, std::uint32_t relation, std::uint32_t champs,
                             std::string_view suffixe = {}, std::int32_t retrait = 0, std::uint32_t sousChamps = 0,
                             bool avecIdents = false);

  // Procedures: the order built and run, true on success (an error handed out in resultat).
  // A creation makes the new relation current; the others act on the table's current relation.
  static bool CreerSurModele(TNetBase* base, const TypeRelationClasseMatiere& modele,
                             TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool Creer(TNetBase* base, std::uint32_t classe, std::uint32_t matiere, std::uint32_t poids,
                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool Supprimer(TNetBase* base, bool forcer, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool SupprimerTableau(TNetBase* base, const std::vector<std::uint32_t>& relations,
                               TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierPoids(TNetBase* base, std::uint32_t poids, TResultatParCode** resultat = nullptr,
                            std::uint8_t mode = 0);
  static bool Construire(TNetBase* base, std::uint32_t classe, const std::vector<std::uint32_t>& matieres,
                         TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool CreerSelonCours(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
};

}  // namespace brevanor
