/*
 * Reads the relation tables of a base to tell which groups, classes, parts or rooms are tied to a
 * resource. The walk gathers the relatives into a list first, by genre and by the options asked,
 * and only then hands them to the visitor. The object that does this is held per base in the
 * application context, and a bare pointer to it goes into the base's services. RessourceLiee
 * answers the narrower question of two given resources straight from the tables, without the list,
 * and puts back the table position it disturbs.
 */
#include "model/timetable/relations/RessourcesRelationsBase.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "model/courses/Classes.h"
#include "model/courses/Ressources.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationSalles.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TRessourceLiee = std::pair<std::uint8_t, std::uint32_t>;

// The walk's list: each resource once, in the order met.
class TRessourcesLiees {
 public:
  // Number 0 stands for no resource and is dropped here, so a caller can pass on a lookup's answer
  // untested, as liensDe does with the class of a part.
  void Ajouter(std::uint8_t genre, std::uint32_t ressource) {
    if (ressource != 0 && Vues.insert({genre, ressource}).second) Liste.emplace_back(genre, ressource);
  }
  const std::vector<TRessourceLiee>& Ordre() const { return Liste; }

 private:
  std::set<TRessourceLiee> Vues;
  std::vector<TRessourceLiee> Liste;
};

void liensGroupesDe(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, TRessourcesLiees& r) {
  if (TRelationGroupeComposante::Table(base) == nullptr) return;
  (void)TRelationGroupeComposante::ParcourirGroupesDeComposante(base, genre, ressource,
                                                              [&](std::uint32_t, std::uint32_t groupe) {
                                                                r.Ajouter(GenreGroupe, groupe);
                                                                return 0u;
                                                              });  // the visit never stops the walk
}

// The rooms a room group holds, nested groups walked down, each room once.
void liensSallesDuGroupe(TNetBase* base, std::uint32_t groupe, TRessourcesLiees& r, std::set<std::uint32_t>& vus) {
  // Marking the group before going down ends a circular nesting: if 5 holds 6 and 6 holds 5, the
  // walk does 5, then 6, and the second visit of 5 returns at once.
  if (!vus.insert(groupe).second) return;
  for (const std::uint32_t relation : TRelationSalles::RelationsDuGroupe(base, groupe)) {
    TypeRelationSalles lien;
    if (!TRelationSalles::Lire(base, relation, lien) || lien.NumeroSalle == 0) continue;
    r.Ajouter(GenreSalle, lien.NumeroSalle);
    // Rooms and room groups share one genre, so each room found is tried as a group in its turn;
    // one without relations of its own adds nothing more.
    liensSallesDuGroupe(base, lien.NumeroSalle, r, vus);
  }
}

// The order of the list matters to a visitor that stops early: containing groups, and the class of
// a part, come before the resource itself. With all options, part 12 of class 7, held by group 3
// and linked to part 15, gives group 3, class 7, part 12, part 15.
std::vector<TRessourceLiee> liensDe(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                    const TOptionsRessourcesLiees& options) {
  TRessourcesLiees r;
  switch (genre) {
    case GenreGroupe:
      r.Ajouter(genre, ressource);
      if (options.PartiesComposantesLiens && TRelationGroupeComposante::Table(base) != nullptr)
        (void)TRelationGroupeComposante::ParcourirComposantesGroupe(base, ressource, [&](std::uint8_t g, std::uint32_t n) {
          r.Ajouter(g, n);
          return 0u;
        });  // the visit never stops the walk
      break;
    case GenreClasse:
      if (options.GroupesContenant) liensGroupesDe(base, genre, ressource, r);
      r.Ajouter(genre, ressource);
      if (options.PartiesComposantesLiens)
        for (const std::uint32_t partie : TAccesClasses::GetPartiesDeClasse(base, ressource))
          r.Ajouter(GenrePartieDeClasse, partie);
      break;
    case GenrePartieDeClasse:
      if (options.GroupesContenant) liensGroupesDe(base, genre, ressource, r);
      if (options.ClasseDePartie && TAccesPartiesDeClasse::Table(base) != nullptr)
        r.Ajouter(GenreClasse, TAccesPartiesDeClasse::GetClasse(base, ressource));
      r.Ajouter(genre, ressource);
      // Both walks feed the same list through one visitor, and a part met by the two of them is
      // kept once.
      if (options.PartiesComposantesLiens && TRelationPartiesDeClasse::Table(base) != nullptr) {
        const auto lier = [&](std::uint32_t, std::uint32_t partie) {
          r.Ajouter(GenrePartieDeClasse, partie);
          return 0u;
        };
        (void)TRelationPartiesDeClasse::ParcourirPartiesLiees(base, ressource, lier);
        (void)TRelationPartiesDeClasse::ParcourirPartiesLieesParPartie2(base, ressource, lier);
      }
      break;
    case GenreSalle: {
      r.Ajouter(genre, ressource);
      // The walked groups need a set of their own: r already holds the starting room, which still
      // has to be walked.
      std::set<std::uint32_t> vus;
      if (options.PartiesComposantesLiens && TRelationSalles::Table(base) != nullptr)
        liensSallesDuGroupe(base, ressource, r, vus);
      break;
    }
    default:
      r.Ajouter(genre, ressource);
      break;
  }
  return r.Ordre();
}

// The base of one number, looked up at each question.
class TRessourcesRelationsBase final : public IRessourcesRelations {
 public:
  // Keeps the number and not a pointer to the base, so that a base that has gone since is noticed
  // as null at the next question.
  TRessourcesRelationsBase(TContexteApplication& contexte, std::int32_t numero) : Contexte(contexte), Numero(numero) {}

  std::uint32_t NombreSimultane(std::uint8_t genre, std::uint32_t ressource) override {
    TNetBase* base = Contexte.BaseExistante(Numero);
    return base != nullptr ? NombreSimultaneRessource(base, genre, ressource) : 0;
  }
  // The relatives are gathered before the first visit, so that a visit moving a table does
  // not disturb the walk.
  bool ParcourirRessourcesLiees(std::uint8_t genre, std::uint32_t ressource, const TOptionsRessourcesLiees& options,
                                const std::function<bool(std::uint8_t, std::uint32_t)>& visite) override {
    TNetBase* base = Contexte.BaseExistante(Numero);
    // Without the base no relative can be read, but the resource itself is still visited and the
    // visitor's answer returned.
    if (base == nullptr) return visite(genre, ressource);
    for (const auto& [g, n] : liensDe(base, genre, ressource, options))
      if (visite(g, n)) return true;
    return false;
  }

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
};

using TRessourcesRelationsEtats = TEtatsParBase<std::unique_ptr<TRessourcesRelationsBase>>;
// Only the address of this constant serves, as the key of the state in the context; its value is
// never read.
const char rrbCle = 0;

}  // namespace

// Can be called repeatedly for a base: the object is made once, and a service already in the slot
// stays there. The context's state owns the object, while the slot merely points to it.
void InstallerRessourcesRelationsBase(TNetGenre* table) {
  TNetBase* base = table != nullptr ? table->GetBase() : nullptr;
  if (base == nullptr || base->Contexte() == nullptr) return;
  TContexteApplication& contexte = *base->Contexte();
  auto& nous = TRessourcesRelationsEtats::Obtenir(contexte, &rrbCle, base->GetNumero());
  if (!nous) nous = std::make_unique<TRessourcesRelationsBase>(contexte, base->GetNumero());
  IRessourcesRelations*& installe = ServicesRelations(contexte, base->GetNumero()).Ressources;
  if (installe == nullptr) installe = nous.get();
}

// The first pair is the container and the second the content, so the order of the arguments
// counts. Class 7 then part 12 asks whether 12 is a part of 7; with the pairs swapped the answer
// is false, since a part accepts only another part.
bool RessourceLiee(TNetBase* base, std::uint8_t genreR, std::uint32_t ressourceR, std::uint8_t genre,
                   std::uint32_t ressource) {
  if (base == nullptr || ressourceR == 0 || ressource == 0) return false;
  // Each search keeps its table's current record: the walks asking this are often inside
  // another walk of the same table.
  switch (genreR) {
    case GenreGroupe: {
      if ((genre != GenreClasse && genre != GenrePartieDeClasse) || TRelationGroupeComposante::Table(base) == nullptr)
        return false;
      const TPositionGardee garde(TRelationGroupeComposante::Table(base));
      return TRelationGroupeComposante::EstComposanteDeGroupe(base, ressourceR, genre, ressource);
    }
    case GenreClasse: {
      if (genre != GenrePartieDeClasse || TAccesPartiesDeClasse::Table(base) == nullptr) return false;
      const TPositionGardee garde(TAccesPartiesDeClasse::Table(base));
      return TAccesPartiesDeClasse::GetClasse(base, ressource) == ressourceR;
    }
    case GenrePartieDeClasse: {
      if (genre != GenrePartieDeClasse || TRelationPartiesDeClasse::Table(base) == nullptr) return false;
      const TPositionGardee garde(TRelationPartiesDeClasse::Table(base));
      return TRelationPartiesDeClasse::Numero(base, ressourceR, ressource) != 0;
    }
    case GenreSalle: {
      if (genre != GenreSalle || TRelationSalles::Table(base) == nullptr) return false;
      const TPositionGardee garde(TRelationSalles::Table(base));
      if (TRelationSalles::Existe(base, ressourceR, ressource)) return true;
      // Only the one group that GroupeDeSalle gives is tried, unlike the full descent of
      // liensSallesDuGroupe. If room 21 has group 30 and 30 is in group 40, asking about 40 and 21
      // fails directly, then succeeds through 30.
      const std::uint32_t groupe = TRelationSalles::GroupeDeSalle(base, ressource);
      return groupe != 0 && TRelationSalles::Existe(base, ressourceR, groupe);
    }
    default:
      return false;
  }
}

}  // namespace brevanor
