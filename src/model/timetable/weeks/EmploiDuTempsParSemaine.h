#pragma once
// The week-by-week timetable of an open base: the one object through which a normal course is
// cancelled on some weeks, substitution courses stand in for it, absences are cut into the
// courses they touch and the daily windows ask what changed. One object per open base, held
// in the base's context (TEmploiDuTempsParSemaine::Instance); its listeners, its update
// bracket and the compaction lock level belong to it. Every public operation that changes
// several records runs in one base transaction (ExecuterOperation), rolled back whole when it
// fails; listeners hear only what stayed.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/ObjetInterfacable.h"
#include "model/timetable/weeks/ServicesParSemaine.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
struct TypeRelationCoursRessource;

// Where a course stands, 16 bytes on the wire: Place at 0, Duree at 4, Periode at 8, the
// weeks at 9 to 15.
struct TypeOccupation {
  std::uint32_t Place = 0;
  std::uint32_t Duree = 0;
  std::uint8_t Periode = 0;
  TypeDomaineHebdomadaire Domaine;
  friend bool operator==(const TypeOccupation&, const TypeOccupation&) = default;
};
static_assert(sizeof(TypeOccupation) == 16);
static_assert(offsetof(TypeOccupation, Periode) == 8);
static_assert(offsetof(TypeOccupation, Domaine) == 9);
inline constexpr std::size_t TailleOccupation = 16;
using TypeOctetsOccupation = std::array<std::uint8_t, TailleOccupation>;

TypeOccupation FaireOccupation(std::uint32_t place, std::uint32_t duree, std::uint8_t periode,
                               const TypeDomaineHebdomadaire& domaine);
// The wire form (numbers little-endian).
TypeOctetsOccupation OccupationEnOctets(const TypeOccupation& occupation);
TypeOccupation OccupationDepuisOctets(const TypeOctetsOccupation& octets);

// A course's place, duration (in grid steps), week kind and weeks, as the replacement zones
// and the saved occupations of moved courses keep them. Ordered field after field (place,
// week kind, duration unsigned, weeks): a strict weak order, so sorted zones stay sorted.
struct TypePlaceEtDuree {
  std::uint32_t Place = 0;
  std::int32_t Duree = 0;
  std::uint8_t Periode = 0;
  TypeDomaineHebdomadaire Domaine;
  friend bool operator==(const TypePlaceEtDuree&, const TypePlaceEtDuree&) = default;
  static int Comparer(const TypePlaceEtDuree& a, const TypePlaceEtDuree& b);
  friend bool operator<(const TypePlaceEtDuree& a, const TypePlaceEtDuree& b) { return Comparer(a, b) < 0; }
};

// The resources of each genre (0 teacher to 4 room).
using TypeRessourcesParGenre = std::array<std::set<std::uint32_t>, 5>;

// What hears the week-by-week changes of a base (the daily windows).
struct IAbonneEmploiDuTempsParSemaine : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{3315F445-4794-4AEA-ACE0-E7A77F74ED3D}");
  // A substitution course was created, moved or changed on these weeks.
  virtual void SubstitutModifie(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) = 0;
  // A normal course was cancelled or given back on these weeks.
  virtual void CoursNormalModifie(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) = 0;
  // A course disappears in favour of another.
  virtual void CoursRemplace(std::uint32_t ancien, std::uint32_t nouveau) = 0;
  virtual void ToutActualiser() = 0;
};

// A place refused by the week-by-week layer.
class EErreurPoseSubstitut : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// The place cannot be freed: the collision kinds met, the wanted occupation, the courses in
// the way.
class EErreurPoseSubstitutFairePlace : public EErreurPoseSubstitut {
 public:
  EErreurPoseSubstitutFairePlace(TypeGenes genes, const TypeOccupation& occupation, std::vector<std::uint32_t> genants);
  // The message of a set of kinds: the line about courses in the way unless the set is
  // exactly the absence kind, then the absence and holiday lines.
  static std::string Texte(TypeGenes genes);
  TypeGenes Genes = 0;
  TypeOccupation Occupation;
  std::vector<std::uint32_t> CoursGenants;
};
// A substitute without any resource.
class EErreurPoseSubstitutSansRessource : public EErreurPoseSubstitut {
 public:
  using EErreurPoseSubstitut::EErreurPoseSubstitut;
};

class TEmploiDuTempsParSemaine {
 public:
  // The object of the open base of that number, made on first use; made again when another
  // base has taken the number since.
  static TEmploiDuTempsParSemaine& Instance(TContexteApplication& contexte, std::int32_t numeroBase);

  TEmploiDuTempsParSemaine(TContexteApplication& contexte, std::int32_t numeroBase, TNetBase* base);
  ~TEmploiDuTempsParSemaine();
  TEmploiDuTempsParSemaine(const TEmploiDuTempsParSemaine&) = delete;
  TEmploiDuTempsParSemaine& operator=(const TEmploiDuTempsParSemaine&) = delete;

  std::int32_t GetNumeroBase() const { return NumeroBase; }
  TNetBase* Base() const { return BaseObjet; }
  TContexteApplication& Contexte() const { return *ContexteObjet; }
  // What the other subsystems give this base (not owned).
  TServicesParSemaine& Services() { return ServicesBase; }

  // ---- Listeners (not owned: counted references while registered)
  // True when added (not there before).
  bool AjouterAbonne(IAbonneEmploiDuTempsParSemaine* abonne);
  // True when it was there.
  bool RetirerAbonne(IAbonneEmploiDuTempsParSemaine* abonne);
  std::size_t NombreAbonnes() const { return Abonnes.size(); }
  // Each goes to every listener in order (a listener's exception is swallowed); nothing is
  // sent while the base is local. Inside an operation they wait for its end and go only when
  // it stayed.
  void NotifierSubstitutModifie(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);
  void NotifierCoursNormalModifie(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);
  void NotifierCoursRemplace(std::uint32_t ancien, std::uint32_t nouveau);
  void NotifierToutActualiser();

  // ---- Update bracket
  void DebutModification();
  // At the outermost end the temporary cancellations are re-examined over the weeks gathered.
  void FinModification();
  std::int32_t GetNiveauModification() const { return NiveauModification; }
  const TypeDomaineHebdomadaire& GetDomaineModifie() const { return DomaineModifie; }

  // ---- Operations
  // Runs the work in one base transaction inside the update bracket: kept when it answers
  // true, rolled back whole (the bracket's weeks and the waiting notifications with it) when
  // it answers false or raises (the exception passes on). Nested operations nest.
  bool ExecuterOperation(const std::function<bool()>& travail);

  // ---- Compaction lock level (its rules are the compaction's)
  std::int32_t GetNiveauVerrouCompactage() const { return NiveauVerrouCompactage; }
  void SetNiveauVerrouCompactage(std::int32_t niveau) { NiveauVerrouCompactage = niveau; }

  // ---- Placement with room making
  // Re-examines the temporary cancellations (cause -1) over the weeks: inside a bracket only
  // gathers them.
  void RevaliderAnnulationsTemporaires(const TypeDomaineHebdomadaire& semaines);
  // Puts course C on the place for the weeks with the duration, cancelling or taking off
  // what stands in the way. Raises "Le cours dépasse de la grille" (std::runtime_error) when
  // the course runs past its day, EErreurPoseSubstitutFairePlace when the place cannot be
  // freed. One operation: nothing stays of a refused placement.
  void PlacerEnFaisantPlace(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::uint32_t place,
                            bool sansControleAbsences, const TypeDomaineHebdomadaire& semainesEmpruntees,
                            std::uint32_t coursEmprunteur, bool force, std::uint32_t duree);
  // The course on its possible weeks at the place with its own duration, absence checks on,
  // not forced, borrowing the weeks of the course given; false when refused.
  bool EssayerPlacer(std::uint32_t cours, std::uint32_t place, std::uint32_t coursEmprunteur,
                     const TypeDomaineHebdomadaire& semainesEmpruntees);

  // ---- Temporary working courses (negative idents -1, -2, ...; written straight into the
  // record tables: never journaled, published nor marked as a change of the base; the caller
  // frees them before the operation ends)
  // A working copy of the source (none: a blank course; a father source gives 0) of that
  // duration, not placed, on no week, possible on the weeks given; the source's relations that
  // meet semainesRelations are copied onto it on the possible weeks. Its number.
  std::uint32_t CreerCoursTemporaire(std::uint32_t source, const TypeDomaineHebdomadaire& semainesRelations,
                                     std::uint32_t duree, const TypeDomaineHebdomadaire& semainesPossibles);
  // A temporary relation of the temporary course to the resource on the weeks; its number.
  std::uint32_t AjouterRelationTemporaire(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                                          const TypeDomaineHebdomadaire& semaines);
  // The relation record as a temporary relation of its course (a temporary course; else 0).
  std::uint32_t CreerRelationTemporaire(const TypeRelationCoursRessource& relation);
  // Removes a temporary course and its temporary relations (nothing for another course).
  void LibererCoursTemporaire(std::uint32_t cours);
  // A blank temporary course with the one resource, placed with room making (absence checks
  // off, borrowing the weeks of the source course); freed in every case.
  void PlacerCoursTemporaireAvecRessource(std::uint8_t genre, std::uint32_t ressource, bool force,
                                          std::uint32_t source, std::uint32_t duree, std::uint32_t place,
                                          const TypeDomaineHebdomadaire& semaines);

  // The relation is to a group: its course gains, on the relation's weeks, a temporary
  // relation to each component class and class part of the group it lacks. True when every one
  // was added (and for a relation to anything else).
  bool AjouterComposantesDuGroupe(std::uint32_t relation);
  // Deletes the temporary relation and those derived from it: for a group, the course's
  // temporary relations to the group's components; for a class or class part, the course's
  // temporary relations to the groups it is a component of. Stored relations are left alone.
  void SupprimerRelationEtDerivees(std::uint32_t relation);
  // Deletes the temporary relations of the course meeting the weeks whose resource is in the
  // set of its genre.
  void SupprimerRessourcesDuCours(std::uint32_t cours, const TypeRessourcesParGenre& ressources,
                                  const TypeDomaineHebdomadaire& semaines);
  // Moves the course for a while (its state, place and week kind; a failed or unplaced state
  // empties its weeks, a placed one on no week takes its possible weeks), written straight into
  // the course table; its occupation before the first move is kept. A father moves its children
  // too (A for A or Q, B for B, their own kind for AB); a cycle of father-child links in a
  // damaged base ends the walk.
  void DeplacerCoursTemporairement(std::uint32_t cours, std::uint8_t etat, std::uint32_t place, std::uint8_t periode);
  // Gives the course (and a father's children) back its kept occupation (zero values when it
  // was never moved) and forgets it.
  void RestaurerCoursDeplace(std::uint32_t cours);
  // Every course moved and not yet restored is restored.
  void RestaurerCoursDeplaces();
  bool ACoursDeplaces() const { return OccupationsSauvees.size() != 0; }
  // The courses moved and not yet restored, in ascending number.
  std::vector<std::uint32_t> CoursDeplaces() const;

  // ---- Set while a replacement evaluation runs on the base: one at a time
  bool EvaluationEnCours() const { return Evaluation; }
  void DefinirEvaluationEnCours(bool enCours) { Evaluation = enCours; }

  // ---- Cancellations, absences and queries
  // Cancels the course on the weeks for the cause (a father: nothing); the weeks really
  // cancelled come back in semainesAnnulees. Absences are cut into the course when asked.
  void AnnulerCoursSurDomaine(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                              TypeDomaineHebdomadaire& semainesAnnulees, bool couperAbsences, std::int32_t cause);
  // Gives the weeks back; false when placing the course back failed.
  bool RetablirCoursSurDomaine(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool couperAbsences,
                               std::int32_t cause);
  // For each cancellation of the source meeting the weeks, the target is cancelled with the
  // same cause on the common weeks; with retirer, the source's cancellations lose the weeks.
  void ReporterAnnulations(std::uint32_t source, std::uint32_t cible, bool retirer,
                           const TypeDomaineHebdomadaire& semaines);
  // The week-by-week state of the source goes over to the course that absorbs it, on the
  // weeks: its cancellations (the source loses them there), the target's cancellations for
  // the absences of its resources, and its substitution links (a link on other weeks too is
  // narrowed and its substitution course copied for the target, else the link is emptied and
  // the substitution course linked to the target); each substitution course concerned is
  // compacted. False when a step failed (one operation: nothing stays).
  bool ReporterModificationsCours(std::uint32_t source, std::uint32_t cible, const TypeDomaineHebdomadaire& semaines);
  // The engine's place values of the course (a working copy of that duration when duree is
  // not 0) on the weeks, else on the other weeks; the course itself is left out of the
  // evaluation when it is normal or a duration is given. The options gain bits 56 to 60.
  void ValeursPlacesSubstitut(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                              const TypeDomaineHebdomadaire& semaines, const TypeDomaineHebdomadaire& autresSemaines,
                              std::uint32_t duree, std::uint64_t options);
  static constexpr std::uint64_t OptionsValeursPlacesSubstitut = std::uint64_t{0x1F} << 56;
  // The co-teaching flag of the course, or of its normal course for a substitution course.
  bool EstCoEnseignementSubstitut(std::uint32_t cours);
  // How a substitution course compares with its normal course (resources on the weeks for
  // the substitute, on its link's weeks for the normal course; groups not compared).
  std::uint16_t ComparerAuCoursNormal(std::uint32_t substitut, const TypeDomaineHebdomadaire& semaines);
  // The weeks of its cancellations and of its substitution links.
  TypeDomaineHebdomadaire DomaineModifieCours(std::uint32_t cours);
  // Gives the weeks back to the course's DomaineCours (a refused write leaves it).
  void RendreDomaineCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);
  bool CoursModifieSurDomaine(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);
  bool EstCoursPere(std::uint32_t cours);
  // The category of a comparison of a substitution course with its normal course.
  static std::uint8_t NatureModification(std::uint16_t drapeaux);
  // The half-board counts: 4 services x 52 weeks (1 to 52) x 7 days, service major.
  static constexpr std::size_t TailleComptesDemiPension = 4 * 52 * 7;
  using TypeComptesDemiPension = std::array<std::uint32_t, TailleComptesDemiPension>;
  static constexpr std::size_t IndiceDemiPension(std::uint32_t service, std::int32_t semaine, std::uint32_t jour) {
    return (service * 52 + static_cast<std::size_t>(semaine - 1)) * 7 + jour;
  }
  void CompterClassesParServiceDemiPension(const TypeDomaineHebdomadaire& semaines, TypeComptesDemiPension& comptes);

 private:
  struct TNotification;
  void Notifier(TNotification notification);
  void Diffuser(const TNotification& notification);
  void RevaliderMaintenant(const TypeDomaineHebdomadaire& semaines);
  void PlacerSansTransaction(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::uint32_t place,
                             bool sansControleAbsences, const TypeDomaineHebdomadaire& semainesEmpruntees,
                             std::uint32_t coursEmprunteur, bool force, std::uint32_t duree);
  void CouperAbsence(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::int32_t absence, bool creer);
  void CouperAbsenceSurDomaine(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, std::int32_t absence,
                               bool creer);
  bool AbsenceGardeLeCours(std::uint32_t cours, std::int32_t absence, const TypeDomaineHebdomadaire& semaines);
  // The absence's resource, those bound to it and a class's parts.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> RessourcesAbsentes(const TAbsenceParSemaine& absence);
  // Takes weeks off the course's DomaineCours; the weeks really taken.
  TypeDomaineHebdomadaire RetirerDomaineCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);

  TContexteApplication* ContexteObjet;  // not owned
  std::int32_t NumeroBase;
  TNetBase* BaseObjet;  // not owned
  TServicesParSemaine ServicesBase;
  std::vector<TRef<IAbonneEmploiDuTempsParSemaine>> Abonnes;
  std::int32_t NiveauModification = 0;
  TypeDomaineHebdomadaire DomaineModifie;
  std::int32_t NiveauVerrouCompactage = 0;
  std::int32_t ProfondeurOperations = 0;
  std::vector<TNotification> EnAttente;
  std::map<std::uint32_t, TypePlaceEtDuree> OccupationsSauvees;
  bool Evaluation = false;
  void DeplacerSansRetour(std::uint32_t cours, std::uint8_t etat, std::uint32_t place, std::uint8_t periode,
                          std::set<std::uint32_t>& vus);
  void RestaurerSansRetour(std::uint32_t cours, std::set<std::uint32_t>& vus);
  // While courses are moved, the base's files take them as they stood before (avant), else as
  // they are.
  void EcrireCoursDeplacesAvantDeplacement(bool avant);
};

}  // namespace brevanor
