#pragma once
// What the constraint engine reads of a base's courses, course-resource relations and
// resources, through one interface per base (ISourceCours). Every read answers by value or
// as a span over storage the source keeps until the base changes, so that an evaluation
// walks the base without allocating; the model's kinds give a source over their tables,
// tests and benchmarks a hand-built or generated school.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/constraints/SemainesMoteur.h"

namespace brevanor {

// Resource kinds of the engine.
enum : std::uint8_t {
  GenreMoteurProfesseur = 0,
  GenreMoteurGroupe = 1,
  GenreMoteurClasse = 2,
  GenreMoteurPartie = 3,
  GenreMoteurSalle = 4,
  NombreGenresMoteur = 5,
};

// For each kind, the kinds of the other resources that can share its timetable, a bit each: a
// group with classes and parts, a class with groups and parts, a part with groups, classes and
// parts, a room with rooms (its groups); a teacher with none.
inline constexpr std::array<std::uint32_t, NombreGenresMoteur> GenresLiablesMoteur{
    0,                                                  // teacher
    1U << GenreMoteurClasse | 1U << GenreMoteurPartie,  // group
    1U << GenreMoteurGroupe | 1U << GenreMoteurPartie,  // class
    1U << GenreMoteurGroupe | 1U << GenreMoteurClasse | 1U << GenreMoteurPartie,  // part
    1U << GenreMoteurSalle,                                                      // room
};

// Course states, parentage and statuses.
enum : std::uint8_t { EtatEnEchec = 0, EtatImpose = 1, EtatToujoursPose = 2, EtatPose = 3, EtatNonPlace = 4 };
enum : std::uint8_t { ParenteSimple = 0, ParentePere = 1, ParenteFils = 2 };
enum : std::uint8_t {
  StatutEnseignement = 0,
  StatutConseil = 1,
  StatutRemplacement = 2,
  StatutAnnule = 3,
  StatutPermanence = 4,
};
enum : std::uint8_t { PeriodeSemaineA = 0, PeriodeSemaineB = 1, PeriodeSemaineAB = 2, PeriodeSemaineQ = 3 };

// The homogeneity byte of a father course: 1 occupation, 2 subjects, 4 sites, 8 all three.
enum : std::uint8_t { HomogeneOccupation = 1, HomogeneMatieres = 2, HomogeneSites = 4, HomogeneTout = 8 };

// A course record as the engine reads it (an all-zero record for a missing course).
struct TCoursMoteur {
  std::uint32_t Numero = 0;
  std::uint8_t Etat = 0;
  std::uint8_t Periode = 0;
  std::uint8_t Parente = 0;
  std::uint8_t StatutCours = 0;
  std::uint8_t Homogeneite = 0;
  std::uint8_t ChoixSemaine = 0;
  bool EstExtrait = false;
  bool DansDomaine = false;
  std::uint32_t Place = 0;
  std::uint32_t Duree = 0;
  std::uint32_t CoursPere = 0;
  std::uint32_t Matiere = 0;
  std::uint32_t Site = 0;
  std::uint32_t Calendrier = 0;
  TMotSemaines DomaineCours = 0;
  TMotSemaines DomainePotentiel = 0;
  bool EstPlace() const { return Etat >= EtatImpose && Etat <= EtatPose; }
  bool operator==(const TCoursMoteur&) const = default;
};

// A course-resource relation.
struct TRelationMoteur {
  std::uint32_t Numero = 0;
  std::uint32_t Cours = 0;
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
  TMotSemaines Domaine = 0;
  std::uint32_t Matiere = 0;
  bool operator==(const TRelationMoteur&) const = default;
};

struct TGenreNumeroMoteur {
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
  bool operator==(const TGenreNumeroMoteur&) const = default;
};

class ISourceCours {
 public:
  virtual ~ISourceCours() = default;

  // Courses (false and an all-zero record when missing).
  virtual bool LireCours(std::uint32_t cours, TCoursMoteur& lu) = 0;
  virtual bool ExisteCours(std::uint32_t cours) = 0;
  // A course's number and status as LireCours gives them (false, both zero, when missing),
  // without the rest of the reading: what the cousin walk keeps or drops its courses on. By
  // default through LireCours; a source may read the two fields where it holds the course,
  // and then give that record's address and the table holding it (else both nil): valid
  // until that table next changes.
  struct TStatutCoursLu {
    std::uint32_t Numero = 0;
    std::uint8_t StatutCours = 0;
    const void* Article = nullptr;
    const void* Table = nullptr;
  };
  virtual bool LireStatutCours(std::uint32_t cours, TStatutCoursLu& lu) {
    TCoursMoteur c;
    const bool trouve = LireCours(cours, c);
    lu.Numero = c.Numero;
    lu.StatutCours = c.StatutCours;
    lu.Article = nullptr;
    lu.Table = nullptr;
    return trouve;
  }
  // Where a walk over many courses may read their statuses itself, as LireStatutCours reads
  // them: the cell of the course table (never nil when given; the table it holds may be),
  // whose record n, where the table holds it in place, has the status byte at the offset
  // given; the record's and table's addresses are those LireStatutCours gives. A nil cell (by
  // default) for a source that reads them otherwise.
  struct TStatutsEnPlace {
    void* const* Cellule = nullptr;
    std::uint32_t DecalageStatut = 0;
  };
  virtual TStatutsEnPlace StatutsEnPlace() { return {}; }
  // The child courses of a father course, ascending.
  virtual std::span<const std::uint32_t> CoursFils(std::uint32_t pere) = 0;
  // Every course of the base, ascending.
  virtual std::span<const std::uint32_t> TousLesCours() = 0;
  // Writes a father course's homogeneity byte.
  virtual void EcrireHomogeneite(std::uint32_t cours, std::uint8_t homogeneite) = 0;

  // Relations (false when missing), those of a course in the order of the relation index
  // (kind, then resource), those of a resource ascending by course.
  virtual bool LireRelation(std::uint32_t relation, TRelationMoteur& lue) = 0;
  virtual std::span<const std::uint32_t> RelationsDuCours(std::uint32_t cours) = 0;
  virtual std::span<const std::uint32_t> RelationsDeRessource(std::uint8_t genre, std::uint32_t ressource) = 0;
  // A relation of a resource with what LireRelation gives of it.
  struct TRelationLue {
    std::uint32_t Numero = 0;
    bool Lue = false;
    TRelationMoteur Relation;
  };
  // The resource's relations in the order of RelationsDeRessource, each with its reading: by
  // default read into the buffer given; a source may hand out readings it keeps while the
  // relations are unchanged.
  virtual std::span<const TRelationLue> RelationsLuesDeRessource(std::uint8_t genre, std::uint32_t ressource,
                                                                 std::vector<TRelationLue>& tampon) {
    tampon.clear();
    for (const std::uint32_t r : RelationsDeRessource(genre, ressource)) {
      TRelationLue& l = tampon.emplace_back();
      l.Numero = r;
      l.Lue = LireRelation(r, l.Relation);
    }
    return tampon;
  }
  // The change stamp of what RelationsDuCours and LireRelation read: at the same stamp they give
  // the same answers. False (by default) for a source without one: nothing read of them is kept
  // by its readers from one call to the next.
  virtual bool EstampilleRelations(std::uint64_t& estampille) {
    estampille = 0;
    return false;
  }

  // Resources.
  virtual bool ExisteRessource(std::uint8_t genre, std::uint32_t ressource) = 0;
  // Every resource of the kind, ascending (none for a kind above 4).
  virtual std::span<const std::uint32_t> RessourcesDuGenre(std::uint8_t genre) = 0;
  // How many courses the resource may hold at once (a teacher's or a room's count; 1 for
  // groups, classes and class parts).
  virtual std::uint32_t NombreSimultane(std::uint8_t genre, std::uint32_t ressource) = 0;
  virtual std::span<const std::uint32_t> PartiesDeClasse(std::uint32_t classe) = 0;
  virtual std::uint32_t ClasseDePartie(std::uint32_t partie) = 0;
  // The parts linked to a part (first part to second part of the class-part relations).
  virtual std::span<const std::uint32_t> PartiesLiees(std::uint32_t partie) = 0;
  // Whether a class-part relation links the two parts, either way: by default through the
  // first one's linked parts, then the second one's.
  virtual bool PartiesLieesEntre(std::uint32_t a, std::uint32_t b) {
    const std::span<const std::uint32_t> de = PartiesLiees(a);
    if (std::ranges::find(de, b) != de.end()) return true;
    const std::span<const std::uint32_t> vers = PartiesLiees(b);
    return std::ranges::find(vers, a) != vers.end();
  }
  // The other parts of the part's class that no class-part relation links to it, either way,
  // ascending: by default derived into the buffer given; a source may hand out lists it keeps
  // while the parts and their links are unchanged.
  virtual std::span<const std::uint32_t> PartiesSoeursNonLiees(std::uint32_t partie, std::vector<std::uint32_t>& tampon) {
    tampon.clear();
    const std::span<const std::uint32_t> liees = PartiesLiees(partie);
    for (std::uint32_t autre : PartiesDeClasse(ClasseDePartie(partie))) {
      if (autre == partie || std::ranges::find(liees, autre) != liees.end()) continue;
      const std::span<const std::uint32_t> siennes = PartiesLiees(autre);
      if (std::ranges::find(siennes, partie) == siennes.end()) tampon.push_back(autre);
    }
    std::ranges::sort(tampon);
    return tampon;
  }
  // The part stands for the base's default class.
  virtual bool EstClasseParDefaut(std::uint32_t partie) = 0;
  virtual void EcrireMarqueCalcul(std::uint32_t partie, std::uint8_t verdict) = 0;
  virtual std::uint8_t MarqueCalcul(std::uint32_t partie) = 0;
  virtual std::span<const TGenreNumeroMoteur> ComposantesGroupe(std::uint32_t groupe) = 0;
  // The groups that hold a class or class part.
  virtual std::span<const std::uint32_t> GroupesDeComposante(std::uint8_t genre, std::uint32_t ressource) = 0;
  // The room group that directly holds a room (0 when none), and the rooms and groups a room
  // group directly holds.
  virtual std::uint32_t GroupeDeSalle(std::uint32_t salle) = 0;
  virtual std::span<const std::uint32_t> SallesDuGroupe(std::uint32_t groupe) = 0;
  virtual std::uint32_t SiteDeSalle(std::uint32_t salle) = 0;
  // The current record of the kind's table (0 when none, or for a kind above 4).
  virtual std::uint32_t RessourceCourante(std::uint8_t genre) = 0;

  // The week-by-week layer: the course is cancelled or substituted on a week of the set.
  virtual bool CoursModifieSurDomaine(std::uint32_t cours, TMotSemaines semaines) = 0;
  // The weeks of the course's calendar within the weeks (the calendar option of the course
  // weeks); the weeks themselves without a calendar.
  virtual TMotSemaines SemainesDansCalendrier(std::uint32_t cours, TMotSemaines semaines) = 0;
};

}  // namespace brevanor
