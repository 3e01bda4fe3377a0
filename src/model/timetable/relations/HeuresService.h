#pragma once
// Service hours: the lines that the displays of teachers' and classes' services show, built
// from the placed courses of a base into in-memory tables held in the base's context (teacher,
// class, subject and discipline lines, the service lines with their totals, the global
// totals). Durations are exact stored durations throughout; nothing is rounded.
//
// What other subsystems give the computation (teachers' records, disciplines, subjects,
// weightings, durations, not-delivered steps, the items of a resource's courses) is read
// through the small interfaces below, installed for a base number in the context
// (ServicesHeures); the class, part and group reads go through IRessourcesClasses.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Duree.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;

// The teachers' records (TProfesseur).
struct IProfesseursService {
  virtual ~IProfesseursService() = default;
  // The formatted name of the display form (format 2); empty when the teacher is missing.
  virtual std::string NomFormate(std::uint32_t professeur) = 0;
  virtual std::uint8_t Civilite(std::uint32_t professeur) = 0;
  virtual std::uint32_t Discipline(std::uint32_t professeur) = 0;
  // The other duration: the teacher's AHE plus the discharge.
  virtual TDuree AutreDuree(std::uint32_t professeur) = 0;
  virtual TDuree QuotiteAnnuelle(std::uint32_t professeur) = 0;
  virtual TDuree QuotiteService(std::uint32_t professeur) = 0;
};

// The reference records: disciplines and the discipline structure, subjects, weightings.
struct IReferencesService {
  virtual ~IReferencesService() = default;
  // False when the discipline is missing.
  virtual bool LireDiscipline(std::uint32_t discipline, std::string& nom, std::string& libelle) = 0;
  // The disciplines of the records of the discipline-structure relation table, in its order.
  virtual std::vector<std::uint32_t> DisciplinesDeStructure() = 0;
  // False when the subject is missing.
  virtual bool LireMatiere(std::uint32_t matiere, std::string& code, std::string& libelle) = 0;
  // The weighting's coefficient (1 when missing).
  virtual double Coefficient(std::uint32_t ponderation) = 0;
};

// The durations of the courses of a base.
struct IDureesService {
  virtual ~IDureesService() = default;
  // The course's stored duration (a real number of days).
  virtual TDuree DureeStockee(std::uint32_t cours) = 0;
  // The weekly-equivalent duration of the course for the relation, from the duration given.
  virtual TDuree DureeHebdomadaireRelation(std::uint32_t cours, std::uint32_t relation, TDuree duree) = 0;
  // The number of weeks of the school year.
  virtual std::int32_t SemainesDeLAnnee() = 0;
  // The public holidays falling on the weekday of the course's place over the year.
  virtual std::int32_t JoursFeriesDuCours(std::uint32_t cours) = 0;
  // Every course other than the child courses is in the computation (TCours.TousCoursHorsFils).
  virtual bool TousCoursHorsFils() = 0;
};

// The not-delivered durations of the current absence (the distinct steps at which placed
// normal courses that are not fathers fall within its span, as a duration).
struct INonAssureService {
  virtual ~INonAssureService() = default;
  // Over the teacher's courses, for the course.
  virtual TDuree DureeNonAssureeProfesseur(std::uint32_t cours, std::uint32_t professeur) = 0;
  // Over the courses of all the course's teachers for the resource taken together.
  virtual TDuree DureeNonAssureeRessource(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) = 0;
};

struct TypeElementsDesCours;

// The items that go with one resource in one course (groups, classes and parts, teachers, its
// subject and weighting), as the item gathering of complex courses collects them.
struct IElementsDesCoursService {
  virtual ~IElementsDesCoursService() = default;
  // Adds to the record the items of that kind that go with the resource in the course on the
  // weeks.
  virtual void Collecter(std::uint8_t type, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                         const TypeDomaineHebdomadaire& semaines, TypeElementsDesCours& elements) = 0;
};

// What one base offers the computation; not owned (nil: the base has none of it, and what
// needs it reads as missing or zero).
struct TServicesHeures {
  IProfesseursService* Professeurs = nullptr;
  IReferencesService* References = nullptr;
  IDureesService* Durees = nullptr;
  INonAssureService* NonAssure = nullptr;
  IElementsDesCoursService* Elements = nullptr;  // nil: gathered from the base's relations
};
TServicesHeures& ServicesHeures(TContexteApplication& contexte, std::int32_t numeroBase);

// ---- Tables

// Widths of the lines' texts (characters).
inline constexpr std::size_t LongueurNomLigneService = 46;
inline constexpr std::size_t LongueurCodeMatiereService = 6;
inline constexpr std::size_t LongueurLibelleMatiereService = 30;
inline constexpr std::size_t LongueurNomDisciplineService = 8;

// Kinds of class lines.
enum : std::uint8_t { LC_Groupe = 1, LC_Classe = 2, LC_Partie = 3 };

struct TLigneProfesseurService {
  std::string Nom;  // the key
  std::uint8_t Civilite = 0;
  TDuree AutreDuree;  // A
  TDuree QuotiteAnnuelle;
  TDuree QuotiteService;
  std::uint32_t Professeur = 0;
};

struct TLigneClasseService {
  std::string Nom;
  std::string Nom2;  // the name of the class the line sorts under (a group's own name)
  std::uint8_t Genre = 0;  // LC_*
  std::uint32_t Article = 0;
};

struct TLigneMatiereService {
  std::string Code;
  std::string Libelle;
  std::uint32_t Matiere = 0;
};

struct TLigneDisciplineService {
  std::string Nom;  // the key
  std::string Libelle;
  std::uint32_t Discipline = 0;
};

// A service line. Line numbers of the four tables count from 1 (0: none); positions are the
// display ranks given by the numbering (from 1).
struct TLigneService {
  std::uint8_t MarqueTotal = 0;
  std::uint8_t HorsEnseignement = 0;  // class mode: the line's class part is outside teaching
  std::uint32_t Cours = 0;            // the first course merged into the line
  std::uint32_t Modalite = 0;
  std::uint32_t Ponderation = 0;
  std::uint32_t LigneDiscipline = 0;
  std::int32_t PositionDiscipline = 0;
  std::uint32_t LigneProprietaire = 0;   // teacher mode: teacher line; class mode: class line
  std::uint32_t LigneProprietaire2 = 0;  // class mode: the line of the resource's class
  std::int32_t PositionProprietaire = 0;
  std::int32_t PositionProprietaire2 = 0;
  std::int32_t NumeroBase = 0;
  std::uint32_t LigneMatiere = 0;
  std::int32_t PositionMatiere = 0;
  std::uint32_t Alternance = 0;
  // Teacher mode: the class lines taught; class mode: the teacher lines (line numbers while
  // building, positions once numbered); sorted, no repeats.
  std::vector<std::uint32_t> Ensemble;
  // Class mode: the groups, classes and class parts that the course's teachers for the
  // resource teach in the course.
  std::vector<std::uint32_t> RessourcesParGenre[3];
  TDuree Obligation;  // O
  TDuree AutreDuree;  // A
  TDuree Exces;
  TDuree Deficit;
  TDuree Hebdomadaire;  // H
  TDuree PondereMoinsReel;  // W - H
  TDuree NonAssure;  // S
  TDuree Pondere;  // W

  // A total: no owner line and no subject line.
  bool EstTotal() const { return LigneProprietaire == 0 && LigneMatiere == 0; }
};

struct TTotauxGlobauxService {
  TDuree Obligation, AutreDuree, Hebdomadaire, NonAssure, PondereMoinsReel, Exces, Deficit;
  TDuree Pondere() const { return Hebdomadaire + PondereMoinsReel; }
};

// What the display asks of a computation.
struct TOptionsService {
  bool ModeClasses = false;
  bool ServiceAnnuel = false;      // durations over the year, obligations of the year
  bool AvecNonAssure = false;      // the not-delivered durations of the current absence
  bool CoursExtraitsSeuls = false;
  bool ToutesLesLignes = false;    // lines of coefficient 0 too
  bool AvecDeficit = false;        // shortfall on the teacher totals
  std::uint8_t NiveauxTotaux = 1;  // levels of totals shown
  TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
};

// The service tables of a base.
class TTablesService {
 public:
  // The tables of the base (held in its context; made empty on first use).
  static TTablesService& De(TNetBase* base);

  // Empties (after freeing) the teacher, class, subject and discipline tables; frees them.
  void CreerTablesService();
  void LibererTablesService();
  // Makes the service-line table empty; frees it with its lines' sets.
  void CreerLignesService();
  void LibererLignesService();

  // Fills the service lines (the tables emptied first) and computes the totals.
  void CalculerService(const TOptionsService& options);

  // The lines of each table, number N at [N - 1].
  const std::vector<TLigneProfesseurService>& LignesProfesseurs() const { return Professeurs; }
  const std::vector<TLigneClasseService>& LignesClasses() const { return Classes; }
  const std::vector<TLigneMatiereService>& LignesMatieres() const { return Matieres; }
  const std::vector<TLigneDisciplineService>& LignesDisciplines() const { return Disciplines; }
  const std::vector<TLigneService>& Lignes() const { return Service; }
  const TTotauxGlobauxService& TotauxGlobaux() const { return Globaux; }

  // The numbers of the service lines in the order of index 1 (display order).
  std::vector<std::uint32_t> OrdreIndex1() const;
  // The rank (from 0) in index 1 of the line whose key is all zero; the number of lines
  // when there is none.
  std::uint32_t PremiereLigneTotal() const;
  // Calls the routine for each line in index 1 order (the order taken before the first call,
  // so that the routine may change the line it is given); stops at the first true.
  bool PourChaqueLigneService(const std::function<bool(TLigneService& ligne)>& routine);

  // The line of the teacher, class, subject or discipline table at a display rank given by
  // the numbering (0 when none): what a total names by its positions.
  std::uint32_t LigneProfesseurDeRang(std::int32_t rang) const { return LigneDeRang(PositionsProfesseurs, rang); }
  std::uint32_t LigneClasseDeRang(std::int32_t rang) const { return LigneDeRang(PositionsClasses, rang); }
  std::uint32_t LigneMatiereDeRang(std::int32_t rang) const { return LigneDeRang(PositionsMatieres, rang); }
  std::uint32_t LigneDisciplineDeRang(std::int32_t rang) const { return LigneDeRang(PositionsDisciplines, rang); }

  // Keeps the teacher line's civility current.
  void CiviliteProfesseurService(std::uint32_t professeur, std::uint8_t civilite);

  // The steps of a computation, public for the displays that run them one by one.
  void LignesServiceProfesseurs(const TOptionsService& options);
  void LignesServiceClasses(const TOptionsService& options);
  void NumeroterLignesProfesseurs(const TOptionsService& options);
  void NumeroterLignesClasses(const TOptionsService& options);
  void NumeroterLignes();
  void TotauxServiceProfesseurs(const TOptionsService& options);
  void TotauxServiceClasses(const TOptionsService& options);
  void LignesDisciplinesSansCours();

  // The line of each table for a record, found or made (0 when the record cannot be read).
  std::uint32_t LigneProfesseurService(std::uint32_t professeur);
  std::uint32_t LigneClasseService(std::uint8_t genre, std::uint32_t ressource);
  std::uint32_t LigneMatiereService(std::uint32_t matiere);
  std::uint32_t LigneDisciplineService(std::uint32_t discipline);

  TNetBase* Base = nullptr;  // not owned

 private:
  struct TCleLigne;
  static std::uint32_t LigneDeRang(const std::vector<std::int32_t>& positions, std::int32_t rang);
  TCleLigne Cle(const TLigneService& ligne) const;
  // Adds the line, or its durations H, S, W and W - H to the line of the same key.
  void AjouterOuFusionner(TLigneService ligne);
  // The total of that key (no owner line, no subject line), made with the marker when missing.
  TLigneService& Total(const TLigneService& cle, std::uint8_t marque);
  TServicesHeures& Services() const;
  TDuree DureeDeBase(std::uint32_t cours, const TOptionsService& options) const;
  // The courses of the computation: a father gives its children, a simple course itself.
  std::vector<std::uint32_t> CoursDuCalcul(const TOptionsService& options) const;
  // The display ranks of the lines of the four tables (from 1), by each table's order.
  void NumeroterTables();
  void PositionnerLigne(TLigneService& ligne, bool modeClasses) const;
  // The class line of the resource, its class's line and the part's flag (class mode).
  bool LireRessourceClasse(std::uint8_t genre, std::uint32_t ressource, std::string& nom, std::uint32_t& classe,
                           bool& horsEnseignement) const;

  std::vector<TLigneProfesseurService> Professeurs;
  std::vector<TLigneClasseService> Classes;
  std::vector<TLigneMatiereService> Matieres;
  std::vector<TLigneDisciplineService> Disciplines;
  std::vector<TLigneService> Service;
  TTotauxGlobauxService Globaux;
  std::vector<std::int32_t> PositionsProfesseurs, PositionsClasses, PositionsMatieres, PositionsDisciplines;
  // Hashes of the keys: of index 1 for the merge while building, of the totals' keys.
  std::unordered_multimap<std::uint64_t, std::uint32_t> IndexFusion, IndexTotaux;
  bool IndexTotauxAJour = false;
};

}  // namespace brevanor
