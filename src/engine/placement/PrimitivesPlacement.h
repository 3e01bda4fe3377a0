#pragma once
// The placement primitives of a base: every change of where and when a course takes place
// ends here. A course is placed at a place with a week kind, a set of weeks and a duration,
// taken off a set of weeks, or a child course placed inside its father. Before a placement the
// place is tested (TAnalyseurSuperposition): the collisions of the blocking mask refuse it
// with their kinds, the others are broken by taking the courses in the way off the weeks.
// After the record is written the derived data follows: the weekly occupancy of classes, the
// half-board service counts, the failure reasons of neighbouring courses, the violations of
// softened rules and the modification stamps of the resources.
#include <cstdint>

#include "core/objects/DomaineHebdomadaire.h"
#include "engine/constraints/SemainesMoteur.h"
#include "model/timetable/FractionnementCours.h"

namespace brevanor {

class TContexteApplication;
class TContexteEvaluation;
class TNetBase;
struct TContexteMoteur;
class TNetGenre;
struct TypeCours;
struct TypeRefusPlacement;

// The record of course cours where the course table holds it (nil for no table, course 0 or a
// missing course), for a reading of a few fields: valid until the table next changes.
const TypeCours* CoursEnPlace(TNetGenre* table, std::uint32_t cours);
const TypeCours* CoursEnPlace(TNetBase* base, std::uint32_t cours);

// Option bits of PlacerCoursSurDomaine.
enum : std::uint8_t {
  OPP_FilsVolatiles = 1,     // a father with volatile children has them rebuilt
  OPP_ValeursPropres = 2,    // the course's own EstExtrait, Place and Periode (children following their father)
  OPP_Moteur = 4,            // engine mode
  OPP_Alternance = 8,        // a child's alternation recomputed when written
  OPP_SansAnnulations = 16,  // cancellations and substitutions left as they are
  OPP_ChoixSemaineDonne = 32,  // the caller set the week choice: taking the course off its
                               // former half on the way to its new place does not rewrite it
};
// Options of PlacerCoursDansBase.
enum : std::uint8_t {
  OPB_ALaMain = 1,
  OPB_FilsVolatiles = 2,
  OPB_Extrait = 4,
  OPB_SansAnnulations = 8,
  OPB_GarderVerrou = 16,
  OPB_ChoixSemaineDonne = 32,  // OPP_ChoixSemaineDonne
};
// The blocking masks: collisions that may not be broken.
inline constexpr std::uint16_t MasqueBloquant = 812;
inline constexpr std::uint16_t MasqueBloquantVerrous = 815;
// The most steps a day the place search handles.
inline constexpr std::uint32_t PasParJourMaximum = 256;

class TPrimitivesPlacement {
 public:
  TPrimitivesPlacement(TContexteApplication& contexte, std::int32_t numeroBase);

  void PlacerCoursDansBase(std::uint32_t cours, std::uint32_t place, TypeRefusPlacement& refus, std::uint8_t options,
                           std::uint32_t duree, const TypeDomaineHebdomadaire& semaines, std::uint8_t periode);
  void PoserCoursFilsDansBase(std::uint32_t cours, std::uint32_t place, TypeRefusPlacement& refus,
                              std::uint8_t options, const TypeDomaineHebdomadaire& semaines, std::uint32_t duree,
                              std::uint8_t periode);
  void DeposerCoursDansBase(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool sansAnnulations,
                            bool extrait);
  void PlacerCoursSurDomaine(std::uint32_t cours, std::uint8_t etat, bool extrait, std::uint32_t place,
                             std::uint8_t periode, TMotSemaines semaines, std::uint32_t duree, std::uint8_t options,
                             std::uint32_t placePere, TypeRefusPlacement& refus);
  // Takes a course off the weeks: a child through PlacerCoursSurDomaine, any other through
  // the facade ("Opération de dépose refusée" told when refused).
  void DeposerCours(std::uint32_t cours, TMotSemaines semaines, bool extrait);
  // Takes the course (a child: its father) off the weeks; nothing when it is not placed.
  void DeposerCoursCourantSurDomaine(std::uint32_t cours, TMotSemaines semaines, bool moteur);
  // True when the course may take the place; the courses in the way are then taken off.
  bool TesterPlacement(std::uint32_t cours, std::uint32_t place, std::uint32_t duree, std::uint8_t periode,
                       TMotSemaines semaines, std::uint8_t options, TypeRefusPlacement& refus);

  // The modification stamps: the collection is opened by the first caller only.
  bool DebuterTraceModifications();
  // A father with volatile children takes the best arrangement of the place for them.
  void ReposerFilsVolatils(std::uint32_t cours, std::uint8_t periode, std::uint32_t place, TMotSemaines semaines);
  void TracerModificationCours(std::uint32_t cours, TMotSemaines semaines);
  void TerminerTraceModifications(bool ouverte);

  // The half-board counts.
  bool ComptageDemiPension();
  // Counts one class for one week and day in the working counters: occupe[k] tells whether
  // the class is busy at step k of the day.
  void CompterServiceDemiPension(const bool* occupe, std::uint32_t pas, std::int32_t semaine, std::uint32_t jour,
                                 bool ajouter);
  // Recounts every class; stores the counters unless told not to.
  void RecalculerServicesDemiPension(bool sansEnregistrer = false);

  TNetBase* Base() const { return BaseTravail; }

 private:
  void AppliquerEtatCours(std::uint32_t cours, std::uint8_t etat, bool extrait, std::uint32_t place,
                          std::uint8_t periode, TMotSemaines semaines, std::uint32_t duree, std::uint8_t options,
                          std::uint32_t placePere, TypeRefusPlacement& refus);
  // With deplacement, the moved flag set from the new place in the same write.
  bool EcrireEtatCours(std::uint32_t cours, std::uint8_t etat, bool extrait, std::uint32_t place,
                       std::uint32_t duree, std::uint8_t periode, TMotSemaines domaine, std::uint8_t options,
                       bool deplacement = false);
  // One half-board pass of a course on the weeks (remove before the write, add after), over
  // the days (bit N for day N) of its former and new occupations that meet the midday window.
  void PasseDemiPensionJours(std::uint32_t cours, TMotSemaines semaines, std::uint8_t jours, bool ajouter);
  void CompterClasseJour(std::uint32_t classe, std::uint32_t jour, TMotSemaines semaines, bool ajouter);
  void SuivreVoisins(std::uint32_t cours, const TypeCours& avant, const TypeCours& apres, TMotSemaines semaines);
  TMotSemaines SemainesDePeriode(std::uint8_t periode) const;
  std::uint32_t PlaceAbsolue(const TypeCours& c) const;

  TContexteApplication& Contexte;
  std::int32_t Numero;
  TNetBase* BaseTravail;  // not owned
  TContexteEvaluation* Evaluation;  // not owned
  TContexteMoteur& Moteur;
  std::uint32_t NonPlace;
  std::uint32_t PasJour;
};

// The engine services a base's timetable orders run: the primitives above.
class TServicesMoteurBase : public TServicesMoteurCours {
 public:
  TServicesMoteurBase(TContexteApplication& contexte, std::int32_t numeroBase);
  void PlacerCoursDansGrille(std::uint32_t cours, std::uint32_t place, TypeRefusPlacement& refus, std::uint8_t options,
                             std::uint32_t duree, const TypeDomaineHebdomadaire& semaines,
                             std::uint8_t periode) override;
  void PlacerCoursFilsDansPere(std::uint32_t cours, std::uint32_t place, TypeRefusPlacement& refus,
                               std::uint8_t options, const TypeDomaineHebdomadaire& semaines, std::uint32_t duree,
                               std::uint8_t periode) override;
  void DeposerCoursDeGrille(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool drapeau4,
                            bool drapeau2) override;
  void SignalerChangementCours(std::uint32_t) override {}
  bool TropArrangementsFils(std::uint32_t pere, std::uint32_t& nombre) override;
  void RecalculerOccupationAnnuelle(bool) override {}
  void RetirerRessourceDesStatistiques(std::uint8_t genre, std::uint32_t ressource) override;
  bool CliqueExiste(std::uint32_t clique) override;

 protected:
  TNetBase* BaseMoteur() const override;

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
};

}  // namespace brevanor
