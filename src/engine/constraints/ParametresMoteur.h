#pragma once
// What the constraint engine reads of a base's settings besides the grid dimensions: the
// fortnight week sets, the paired weeks, the half-board window, and the per-base services
// of neighbours not built yet (the complex-course analysis, the subject weights of a
// course, the resource evaluation, the temporary course of block creation), each nil until
// the subsystem that gives it installs it.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceRegles.h"
#include "engine/constraints/ValeursPlaces.h"

namespace brevanor {

class ISourceContraintes;
class ISourceMatieresMoteur;

// A lunch service of the half-board: its first place of the day and the place after its
// last, and the number of classes it may take.
struct TServiceDemiPensionMoteur {
  bool Utilise = false;
  std::uint32_t Debut = 0;
  std::uint32_t Fin = 0;
  std::uint32_t MaxClasses = 0;
};

struct TParametresGrilleMoteur {
  TDimensionsGrille Dimensions;
  // 0 every week, 1 first fortnight, 2 second fortnight.
  std::array<TMotSemaines, 3> Frequences{MotAnnee, MotAnnee, MotAnnee};
  // The weeks that have a partner in the other fortnight.
  TMotSemaines SemainesAppariees = MotAnnee;
  bool AvecDemiPension = false;
  std::array<bool, 7> JourDemiPension{};  // by grid day
  std::uint32_t DebutApresMidi = 0;  // step of the day
  std::uint32_t FinMatin = 0;
  // The weeks that lie in holidays; the weeks an occupancy rate leaves out.
  TMotSemaines SemainesFeriees = 0;
  TMotSemaines SemainesExclues = 0;
  // By grid day, the morning (0) and the afternoon (1) closed to lessons.
  std::array<std::array<bool, 2>, 7> DemiJourneeLibre{};
  std::array<TServiceDemiPensionMoteur, 4> ServicesDemiPension{};
  // The school parameters the course rules apply.
  TParametresRegles Regles;
};

// The place lies in a free half-day: the morning part of a day whose morning is free, the
// afternoon part of a day whose afternoon is free, or any place of a day whose two half-days
// are free (the midday gap then included).
bool PlaceDansDemiJourneeLibre(const TParametresGrilleMoteur& parametres, std::uint32_t place);
// The places of the week that lie in free half-days.
std::uint32_t PlacesDemiJourneesLibres(const TParametresGrilleMoteur& parametres);
// The shortest lunch service in use, in places; 0 without one.
std::uint32_t PlusCourtServiceDemiPension(const TParametresGrilleMoteur& parametres);

// The complex-course analysis: bits 1 homogeneous occupation, 2 subjects, 4 sites.
struct IAnalyseCoursComplexe {
  virtual ~IAnalyseCoursComplexe() = default;
  virtual std::uint8_t AnalyserCoursComplexe(std::uint32_t cours) = 0;
};

// The subjects a course (with its children) brings to a resource, by the subject weights.
struct IPoidsMatieres {
  virtual ~IPoidsMatieres() = default;
  virtual void MatieresDuCours(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                               std::vector<std::uint32_t>& matieres) = 0;
  // The same over the whole year, the course's own subject added when forced.
  virtual void MatieresDuCoursPourRessource(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                                            bool /*forcerMatiereCours*/, std::vector<std::uint32_t>& matieres) {
    MatieresDuCours(cours, genre, ressource, matieres);
  }
  // A walk of the courses in the way of one resource of the kind, the base unchanged from its
  // opening to its last ask: what the asks follow is looked at once, when it opens. Nil, and
  // each ask of a nil walk, as MatieresDuCoursPourRessource, when nothing is kept.
  struct TParcoursMatieres;
  virtual TParcoursMatieres* OuvrirParcoursMatieres(std::uint8_t /*genre*/) { return nullptr; }
  virtual void MatieresDuParcours(TParcoursMatieres* /*parcours*/, std::uint32_t cours, std::uint8_t genre,
                                  std::uint32_t ressource, bool forcerMatiereCours,
                                  std::vector<std::uint32_t>& matieres) {
    MatieresDuCoursPourRessource(cours, genre, ressource, forcerMatiereCours, matieres);
  }
  // A subject's bit among 64 (several subjects may share one): a set of subjects is one of them
  // at most where its bits and theirs have none in common.
  static std::uint64_t BitMatiere(std::uint32_t matiere) {
    return std::uint64_t{1} << ((std::uint64_t{matiere} * 0x9E3779B97F4A7C15ull) >> 58);
  }
  // MatieresDuParcours, where only the subjects among those whose bits (BitMatiere) are parmi
  // are looked for: false, matieres left as it was, when the subjects gathered hold none of
  // those bits (true with the subjects added otherwise, and wherever that is not known).
  virtual bool MatieresDuParcoursParmi(TParcoursMatieres* parcours, std::uint32_t cours, std::uint8_t genre,
                                       std::uint32_t ressource, bool forcerMatiereCours, std::uint64_t /*parmi*/,
                                       std::vector<std::uint32_t>& matieres) {
    MatieresDuParcours(parcours, cours, genre, ressource, forcerMatiereCours, matieres);
    return true;
  }
  // The pedagogical weight of a course for a class or a class part.
  virtual std::uint32_t PoidsDuCours(std::uint8_t /*genre*/, std::uint32_t /*ressource*/, std::uint32_t /*cours*/,
                                     bool /*memoriser*/) {
    return 1;
  }
};

// The resource evaluation fed during an evaluation that asks for it.
struct IEvaluationRessource {
  virtual ~IEvaluationRessource() = default;
  virtual void Commencer(std::uint32_t nombrePlaces, TMotSemaines semaines) = 0;
  virtual void GenreEvalue(std::uint8_t genre, std::uint32_t ressource) = 0;
  // A hindering course's occupation: from its place over its duration on the weeks.
  virtual void OccupationGenante(std::uint32_t cours, std::uint32_t place, std::uint32_t duree,
                                 TMotSemaines semaines) = 0;
  virtual void OccupationCours(std::uint32_t cours, std::uint32_t duree, TMotSemaines semaines) = 0;
  virtual void Terminer() = 0;
  // An availability record of the evaluated resource (0 wish, 1 soft, 2 hard unavailability).
  virtual void Disponibilite(std::uint8_t /*genre*/, std::uint32_t /*premiere*/, std::uint32_t /*derniere*/,
                             TMotSemaines /*semaines*/) {}
  // The cost of each place still allowed, added to the place values of the course being
  // evaluated for the resource (after its occupation is handed).
  virtual void EvaluerPlaces(TValeursPlaces& /*valeurs*/, TMotSemaines /*semaines*/) {}
};

// The temporary course of the grid's manual block creation.
struct ICoursTemporaire {
  virtual ~ICoursTemporaire() = default;
  // A new course with the fields given; 0 on failure.
  virtual std::uint32_t CreerCoursTemporaire(std::uint8_t statut, std::uint32_t matiere, std::uint32_t place,
                                             std::uint32_t duree, TMotSemaines semaines, std::uint8_t periode) = 0;
  virtual void AjouterRessourceCoursTemporaire(std::uint32_t cours, std::uint8_t genre, std::uint32_t numero,
                                               TMotSemaines semaines) = 0;
  virtual void SupprimerCoursTemporaire(std::uint32_t cours) = 0;
};

struct TServicesContraintes {
  IAnalyseCoursComplexe* AnalyseComplexe = nullptr;
  IPoidsMatieres* PoidsMatieres = nullptr;
  IEvaluationRessource* EvaluationRessource = nullptr;
  ICoursTemporaire* CoursTemporaire = nullptr;
  // What the course rules read besides the courses (each rule needing one is inactive without it).
  ISourceRegles* Regles = nullptr;
  ISourceContraintes* Contraintes = nullptr;
  ISourceMatieresMoteur* Matieres = nullptr;
  IChargesRessources* Charges = nullptr;
  ITrajetsSites* Trajets = nullptr;
  ICoursEnDeplacement* Deplacements = nullptr;
  ITauxOccupation* Taux = nullptr;
};

}  // namespace brevanor
