#pragma once
// The context of a course constraint set: what is evaluated (course, duration, parentage,
// weeks, single place, resource, replacement), the hindering course being applied, and the
// scratch the constraints leave per evaluation (per-day half-day information, occupation
// domains of the hindering courses, the subjects of the evaluated resource). Scratch shared
// with a copy is held by reference count: releasing it through one context never leaves the
// other with a dangling view.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/constraints/Contraintes.h"
#include "engine/constraints/ParametresMoteur.h"
#include "engine/constraints/SourceCours.h"

namespace brevanor {

class TMasqueCours;
struct TEtatEvaluation;

// The course bits of the option byte.
enum : std::uint8_t {
  EvaluerRessources = 1,
  GarderDomainesGenants = 2,
  AvecDiagnostics = 4,
  PlaceUnique = 8,
  Remplacement = 16,
  ValeursSansFiltre = 32,
};

// The occupation domains of the hindering courses: per entry (course, kind, resource,
// unique), one week set per place of a day. Reset in place.
class TDomainesGenants {
 public:
  struct TCle {
    std::uint32_t Cours = 0;
    std::uint8_t Genre = 0;
    std::uint32_t Ressource = 0;
    auto operator<=>(const TCle&) const = default;
  };
  explicit TDomainesGenants(std::uint32_t placesParJour) : PlacesParJour(placesParJour) {}
  void Vider() {
    Cles.clear();
    Domaines.clear();
  }
  // A new entry's domain (all empty), to fill before Inserer.
  std::span<TMotSemaines> Nouveau();
  // Inserts the last new domain under the key; false (and the domain dropped) when the key exists.
  bool Inserer(const TCle& cle);
  // The domain of the key, empty when not recorded.
  std::span<const TMotSemaines> Chercher(const TCle& cle) const;
  std::size_t Nombre() const { return Cles.size(); }

 private:
  std::uint32_t PlacesParJour;
  std::vector<std::pair<TCle, std::uint32_t>> Cles;  // sorted; the domain's index in Domaines
  std::vector<TMotSemaines> Domaines;
  std::uint32_t Dernier = 0;
};

// The lunch window and split records of one day and week (filled by the half-board rules).
struct TypeInfoDJ {
  std::uint32_t DebutFenetre = 0, FinFenetre = 0;
  std::vector<std::array<std::uint32_t, 2>> Fenetres;
  std::vector<std::array<std::uint32_t, 9>> Repartitions;
};
void AjouterRepartitions(std::array<std::uint32_t, 9>& a, const std::array<std::uint32_t, 9>& b);

class TContexteContraintesCours : public TContexteContraintes {
 public:
  TContexteContraintesCours(const TParametresGrilleMoteur& parametres, ISourceCours& source, TEtatEvaluation& etat,
                            const TServicesContraintes* services = nullptr);
  ~TContexteContraintesCours() override;

  // The inherited copy, then the course fields; the scratch shared with the source.
  void Copier(const TContexteContraintes& source) override;
  // True when the course is not a father, or when its occupation is homogeneous.
  bool CoursARepartir(std::uint32_t cours) override;

  void ViderInfosDJ();
  void ViderZoneTravail() { ZoneTravail.fill({}); }
  // An empty table of hindering domains (the former one kept for a copy that shares it).
  void ReinitialiserDomainesGenants();
  void LibererDomainesGenants() { Domaines.reset(); }
  bool AvecDomainesGenants() const { return Domaines != nullptr; }
  // Records the occupation of hindering course `cours` for the relation's resource.
  void EnregistrerDomaineGenant(std::uint32_t cours, const TRelationMoteur& relation, bool calculPrepare);
  // Looks up the entry of the hindering course for the relation's resource; the key course
  // is the course itself when it has the evaluated course's father (both possibly none) or
  // no father, else its father.
  bool ChercherDomaineGenant(const TCoursMoteur& genant, const TRelationMoteur& relation);
  std::span<const TMotSemaines> DomaineGenantCourant() const { return DomaineTrouve; }
  std::uint32_t CleDomaineGenant(const TCoursMoteur& genant) const;

  std::uint32_t PlaceCours(const TCoursMoteur& c) const;
  TMotSemaines SemainesCours(const TCoursMoteur& c) const {
    return SemainesPotentielles ? c.DomainePotentiel : c.DomaineCours;
  }
  bool PlaceAdmise(std::uint32_t place) const { return (Indicateurs & PlaceUnique) == 0 || place == Place; }
  bool JourAdmis(std::uint32_t jour) const { return (Indicateurs & PlaceUnique) == 0 || jour == JourPlace; }
  bool JourDePlaceAdmis(std::uint32_t place) const {
    return (Indicateurs & PlaceUnique) == 0 || place / Grille.PlacesParJour == JourPlace;
  }

  ISourceCours& Source() const { return *SourceCours; }
  TEtatEvaluation& Etat() const { return *EtatEvaluation; }
  const TParametresGrilleMoteur& Parametres() const { return *ParametresGrille; }
  const TServicesContraintes* Services() const { return ServicesJeu; }
  std::vector<std::uint32_t>& Matieres() { return *MatieresPartagees; }

  std::uint8_t GenreLien = 0;
  std::uint32_t CoursPere = 0;
  std::uint8_t Periode = 0;
  std::uint32_t JourPlace = 0;
  TMotSemaines SemainesPlace = 0;
  std::uint32_t Site = 0;
  bool SemainesPotentielles = false;
  std::shared_ptr<TMasqueCours> Masque;  // of the resource being evaluated (none between resources)
  std::uint32_t NombreOccurrences = 0;
  // The room group whose rules (group 4) run around the evaluated room; 0 otherwise.
  std::uint32_t GroupeDeSallesCourant = 0;
  std::uint8_t Octet = 0;
  std::shared_ptr<const std::vector<std::uint32_t>> CoursIgnores;  // sorted; none: no ignore list
  TMotSemaines SemainesIgnorees = 0;
  // Room number to capacity (the grid's variant), emptied after each evaluation.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> CapacitesSalles;
  bool AvecCapacitesSalles = false;
  // The lunch-service records: 7 days x 52 weeks of three words, day-major.
  std::array<std::array<std::uint32_t, 3>, 364> ZoneTravail{};
  // Index day * 52 + week - 1 (day 0 to 6, week 1 to 52); a day above 6 or a week outside
  // 1 to 52 has no entry.
  std::array<TypeInfoDJ, 364> InfosDJ;
  TypeInfoDJ* InfoDJ(std::uint32_t jour, std::int32_t semaine) {
    return jour <= 6 && semaine >= 1 && semaine <= 52 ? &InfosDJ[jour * 52 + static_cast<std::uint32_t>(semaine - 1)]
                                                      : nullptr;
  }
  // The hindering course and relation being applied by an indirect rule.
  TCoursMoteur CoursGenant;
  TRelationMoteur RelationGenante;
  // The hindering courses of the resource being evaluated, read once for all its rules (the
  // base does not change while a resource's rules run): the list they were read for and, entry
  // by entry, what its relation and course read gave.
  struct TGenantLu {
    TRelationMoteur Relation;
    TCoursMoteur Cours;
    bool RelationLue = false;
    bool CoursLu = false;
  };
  // The entries read for the list, or none when they were read for another one.
  std::span<const TGenantLu> GenantsLusDe(std::span<const std::uint32_t> genants) const {
    if (genants.data() != ListeGenantsLus.data() || genants.size() != ListeGenantsLus.size() ||
        GenantsLus.size() != genants.size())
      return {};
    return GenantsLus;
  }
  std::span<const std::uint32_t> ListeGenantsLus;
  std::vector<TGenantLu> GenantsLus;
  // The evaluated course as read at the start of the evaluation.
  TCoursMoteur CoursEvalue;

 private:
  void EnregistrerUn(const TCoursMoteur& h, const TRelationMoteur& relation, bool calculPrepare,
                     std::span<TMotSemaines> domaine);

  ISourceCours* SourceCours;
  TEtatEvaluation* EtatEvaluation;
  const TParametresGrilleMoteur* ParametresGrille;
  const TServicesContraintes* ServicesJeu;
  std::shared_ptr<TDomainesGenants> Domaines;
  std::shared_ptr<std::vector<std::uint32_t>> MatieresPartagees;
  std::span<const TMotSemaines> DomaineTrouve;
};

}  // namespace brevanor
