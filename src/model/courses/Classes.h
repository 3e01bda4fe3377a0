#pragma once
// The classes ("CLASSE", module 13): the record, its kind and the accessors of the class
// table of a base. A class is the resource of genre 2: a division of pupils with its name,
// head count, working-time limits, calendar, level, two main teachers, GEP division,
// establishment and half-board days. The no-class article is the record with an empty name.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "model/courses/ProceduresClasse.h"
#include "model/orders/Genres.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TNetGenre;
class TOrdreDBReseauModal;
class TResultat;

inline constexpr std::uint32_t TailleReseauClasse = 156;
inline constexpr std::uint32_t ClasseSansMaximumDemiJournees = 8;

struct TypeClasse {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<16> Nom;
  TTexteCourt<40> Infos;
  std::uint32_t Effectif = 0;
  std::uint8_t TravailEnDemiJournee = 0;
  std::uint32_t MaxHeuresParJour = 0;
  std::uint32_t MaxHeuresMatin = 0;
  std::uint32_t MaxHeuresApresMidi = 0;
  std::uint32_t MaxMatinsTravailles = 0;
  std::uint32_t MaxApresMidisTravailles = 0;
  std::uint32_t Calendrier = 0;
  std::uint32_t Niveau = 0;
  std::uint32_t ProfPrincipal = 0;
  std::uint32_t ProfPrincipal2 = 0;
  std::uint32_t DivisionGEP = 0;
  TTexteCourt<16> NomDivisionGEP;
  std::uint8_t EstExtraite = 0;
  std::uint32_t Etablissement = 0;
  std::uint32_t JoursEcourtesMatin = 0;
  std::uint32_t HeuresEcourteesMatin = 0;
  std::uint32_t JoursEcourtesApresMidi = 0;
  std::uint32_t HeuresEcourteesApresMidi = 0;
  std::uint8_t JoursConcernesDemiPension = 0;  // bit N: day N
  // Working field (held in memory only): the bound of the older layout the record was read
  // from, until the after-read step completes it from the base.
  std::uint32_t FormeLue = 0;
  // Working fields of the class-to-part transformation order's parameters (never stored).
  std::uint32_t TransformationClasse = 0;
  std::uint32_t TransformationPartition = 0;
};

// What the class kind reads of kinds and computations not built yet: one interface per base
// number in the context (the steps of its orders on such kinds: ICascadesClasses). With none
// installed the readers answer 0.
struct IServicesClasses {
  virtual ~IServicesClasses() = default;
  // The main establishment (TEtablissement.NumeroPrincipal); 0 when none.
  virtual std::uint32_t EtablissementPrincipal() = 0;
  // The base's default for shortened half-days (the grid parameter teachers take too).
  virtual std::uint32_t HeuresEcourteesParDefaut() = 0;
  // The no-teacher article; 0 when none.
  virtual std::uint32_t ProfesseurVide() = 0;
  // The start (bord 0) or end (1) time of a step of the day as "hh:nn" (the grid's hours).
  virtual std::string TexteHeurePlace(std::uint32_t /*bord*/, std::uint32_t /*pas*/) { return {}; }
  // A teacher's AbreviationNom; empty when none.
  virtual std::string AbreviationProfesseur(std::uint32_t /*professeur*/) { return {}; }
  // An establishment's name; empty when none.
  virtual std::string NomEtablissement(std::uint32_t /*etablissement*/) { return {}; }
};
// The class services of a base number (nil: none), and their installation (not owned).
IServicesClasses* ServicesDesClasses(TContexteApplication& contexte, std::int32_t numeroBase);
void InstallerServicesClasses(TContexteApplication& contexte, std::int32_t numeroBase, IServicesClasses* services);

// The bits of a class's usage mask (bit N: value 2 to the power N).
enum UsageClasse : std::uint32_t {
  UC_Vide = 1u << 0,                       // the no-class article
  UC_ContraintesMatiere = 1u << 1,         // "CONTRAINTEMATIERECLASSE"
  UC_Disponibilites = 1u << 2,             // "DISPONIBILITE"
  UC_Parties = 1u << 3,                    // class parts
  UC_Partitions = 1u << 4,                 // "PARTITION"
  UC_Assouplissements = 1u << 6,           // "RELATIONASSOUPLISSEMENTMATIERERESSOURCE"
  UC_RelationsMatiere = 1u << 7,           // "RELATIONCLASSEMATIERE"
  UC_MEF = 1u << 8,                        // "MEF"
  UC_SessionsRencontre = 1u << 9,          // "RELATIONCLASSESESSIONRENCONTRE"
  UC_Cours = 1u << 10,                     // courses naming the class
  UC_CoursLies = 1u << 11,                 // courses of its parts and of the groups that contain it
  UC_DisciplinesStructurePRV = 1u << 12,   // "RELATIONDISCIPLINESTRUCTUREPRV"
  UC_Groupes = 1u << 13,                   // groups having the class as component
  UC_Eleves = 1u << 14,                    // pupils linked to the class
  UC_ServicesRepartition = 1u << 15,       // "RELATIONSERVICEREPARTCLASSE"
  UC_Rencontres = 1u << 16,                // "RENCONTRE"
  UC_ServicesPrevisionnels = 1u << 17,     // "SERVICEPREVISIONNEL"
  UC_PartitionsUtilisees = 1u << 18,       // a partition of the class with a used part
  UC_PartiesUtilisees = 1u << 19,          // a part of the class that is the no-part article or has courses
  UC_Violations = 1u << 20,                // "VIOLATION"
  UC_PrioritesGroupesDeSalles = 1u << 21,  // "PRIORITERESSOURCEGROUPEDESALLES"
  UC_ModificationsRessource = 1u << 22,    // "MODIFICATIONRESSOURCE"
  UC_Publications = 1u << 23,              // "PUBLICATION"
};

extern const TGenreTable GenreTableClasse;
// Registers the kind (module start).
void InitialiserClasses();
// The abstract class orders: the concrete class name, base, parameters and text widths.
std::span<const TOrdreAbstrait> OrdresAbstraitsClasses();

// The accessors of the class table of a base; a routine taking a number keeps the table's
// position; a missing class reads as empty values and 0.
class TAccesClasses {
 public:
  static TNetGenre* Table(TNetBase* base);
  static std::uint32_t Nombre(TNetBase* base);
  static bool Existe(TNetBase* base, std::uint32_t classe);
  static bool LireArticle(TNetBase* base, std::uint32_t classe, TypeClasse& article);
  static bool EstVideArticle(const TypeClasse& article) { return article.Nom.Longueur == 0; }
  // The class whose name is empty; 0 when none.
  static std::uint32_t NumeroVide(TNetBase* base);
  static std::uint32_t NumeroDeNom(TNetBase* base, std::string_view nom);
  static std::string GetNom(TNetBase* base, std::uint32_t classe);
  // A new record with every default: limits of worked half-days 8, the no-teacher article,
  // the main establishment, the base's default for shortened half-days.
  static void InitialiserArticle(TNetBase* base, TypeClasse& article);
  // The head count entered, else the computed one (the base's head-count cache).
  static std::uint32_t GetEffectif(TNetBase* base, std::uint32_t classe);
  static std::uint32_t EffectifCalcule(TNetBase* base, std::uint32_t classe);

  static std::string TexteEffectif(TNetBase* base, std::uint32_t classe);
  static std::string TexteMaxHeuresParJour(TNetBase* base, std::uint32_t classe);
  static std::string TexteMaxHeuresMatin(TNetBase* base, std::uint32_t classe);
  static std::string TexteMaxHeuresApresMidi(TNetBase* base, std::uint32_t classe);
  static std::string TexteMaxHeures(TNetBase* base, std::uint32_t classe);
  static std::string TexteMaxMatinsTravailles(TNetBase* base, std::uint32_t classe);
  static std::string TexteMaxApresMidisTravailles(TNetBase* base, std::uint32_t classe);
  static std::string TexteMaxDemiJournees(TNetBase* base, std::uint32_t classe);
  // The guaranteed shortened days: the morning's and the afternoon's texts joined by "-"; each
  // "*" when its count or its step is 0, else the count and, with ">=", the start time of the
  // morning's step, with "<=", the start time of (steps per day - the afternoon's steps).
  static std::string TexteJoursEcourtes(TNetBase* base, std::uint32_t classe);
  static std::string TexteJoursEcourtesDe(TNetBase* base, const TypeClasse& article);
  // The establishment's name.
  static std::string TexteEtablissement(TNetBase* base, std::uint32_t classe);
  static std::string TexteEtablissementDe(TNetBase* base, const TypeClasse& article);
  // A number of steps: "*" for 0, the whole hours, else the duration's text.
  static std::string TextePas(TNetBase* base, std::uint32_t pas);

  // 0 for the no-class article or a base without calendar, else the first calendar in
  // record order.
  static std::uint32_t CalendrierParDefaut(TNetBase* base, std::uint32_t classe);
  // The first calendar in record order other than N, else 0.
  static std::uint32_t CalendrierRemplacant(TNetBase* base, std::uint32_t calendrier);
  // The base's half-board days (bit N: day N below the base's number of days).
  static std::uint8_t JoursDemiPensionDeBase(TNetBase* base);

  // Every class in record order (the no-class article included), the visitor may stop (true).
  static bool PourChaque(TNetBase* base, const std::function<bool(std::uint32_t)>& visite);
  static std::vector<std::uint32_t> ClassesDeCalendrier(TNetBase* base, std::uint32_t calendrier);
  // The classes whose record passes the filter, in record order; the selections made of it.
  static std::vector<std::uint32_t> ClassesSelon(TNetBase* base, const std::function<bool(const TypeClasse&)>& filtre);
  static std::vector<std::uint32_t> ClassesDeNiveau(TNetBase* base, std::uint32_t niveau);
  static std::vector<std::uint32_t> ClassesDeProfPrincipal(TNetBase* base, std::uint32_t professeur);
  static std::vector<std::uint32_t> ClassesDeProfPrincipal2(TNetBase* base, std::uint32_t professeur);
  // Either main teacher, in the order of the names (index 3).
  static std::vector<std::uint32_t> ClassesDeProfPrincipaux(TNetBase* base, std::uint32_t professeur);
  static std::vector<std::uint32_t> ClassesDeDivisionGEP(TNetBase* base, std::uint32_t division);
  // How many classes have level L / first main teacher T / second main teacher T.
  static std::uint32_t NombreDeNiveau(TNetBase* base, std::uint32_t niveau);
  static std::uint32_t NombreDeProfPrincipal(TNetBase* base, std::uint32_t professeur);
  static std::uint32_t NombreDeProfPrincipal2(TNetBase* base, std::uint32_t professeur);
  // Fields of a class; 0 (false) for a missing class. ANiveau: its level is not the empty one.
  static std::uint32_t GetEffectifSaisi(TNetBase* base, std::uint32_t classe);
  static std::uint32_t GetNiveau(TNetBase* base, std::uint32_t classe);
  static std::uint32_t GetEtablissement(TNetBase* base, std::uint32_t classe);
  static bool ANiveau(TNetBase* base, std::uint32_t classe);
  // The first class (record order) whose NomDivisionGEP is the name (cut to 16), case kept; 0 when none.
  static std::uint32_t ChercherParNomDivisionGEP(TNetBase* base, std::string_view nom);
  // The names of the classes joined by the separator, in the array's order.
  static std::string NomsDeClasses(TNetBase* base, const std::vector<std::uint32_t>& classes,
                                   std::string_view separateur);
  // Its class parts (through the class services).
  static std::vector<std::uint32_t> GetPartiesDeClasse(TNetBase* base, std::uint32_t classe);
  static std::string TexteInfos(TNetBase* base, std::uint32_t classe);
  static std::string TexteCalendrier(TNetBase* base, std::uint32_t classe);
  static std::string TexteNomDivisionGEP(TNetBase* base, std::uint32_t classe);
  // The texts of the two main teachers (the teachers' names in the format, or with the flag
  // their abbreviations where not blank): the first's, the separator and the second's when the
  // second's is not empty, else the first's alone. Empty for a missing class.
  static std::string NomsProfsPrincipaux(TNetBase* base, std::uint32_t classe, std::int32_t format, bool abreviation,
                                         std::string_view separateur);
  // How many of the two main teachers have a name (format 5); 0 for a missing class.
  static std::uint32_t NombreProfsPrincipauxNommes(TNetBase* base, std::uint32_t classe);
  // Whether T is the first or the second main teacher of the class.
  static bool AProfPrincipal(TNetBase* base, std::uint32_t classe, std::uint32_t professeur);
  // The groups that have the class as component; with the flag, those of each of its parts
  // after them (in part order), each listed once unless repeats are kept.
  static std::vector<std::uint32_t> GetGroupes(TNetBase* base, std::uint32_t classe, bool avecParties,
                                               bool avecRepetitions);
  // Whether a course of the class, of its parts or of the groups that contain them would not fit
  // calendar C: a normal course (a child judged with its father, a father with its children)
  // whose potential weeks, or the weeks of one of its relations, differ from the weeks of the
  // periods of C that they meet (weeks 1 to 52 for C = 0).
  static bool CoursLiesAvecCalendrier(TNetBase* base, std::uint32_t classe, std::uint32_t calendrier);
  // The courses of the classes and of their parts, each once, in the order met.
  static std::vector<std::uint32_t> CoursDeClasses(TNetBase* base, const std::vector<std::uint32_t>& classes);
  // The usage mask of the class (bits of UsageClasse): for each bit asked, set when at least one
  // record of that kind refers to the class. The current form reads the class table's record.
  static std::uint32_t Usages(TNetBase* base, std::uint32_t classe, std::uint32_t masque);
  static std::uint32_t UsagesCourante(TNetBase* base, std::uint32_t masque);

  // Completes a record read from an older layout (FormeLue) with what the base gives: the
  // main establishment before 13.00, no shortened days and the base default before 14.00,
  // the base's half-board days; FormeLue cleared. False when there was nothing to do.
  static bool CompleterAncien(TNetBase* base, TypeClasse& article);
};

}  // namespace brevanor
