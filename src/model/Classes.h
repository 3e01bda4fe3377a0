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

#include "model/Genres.h"
#include "model/ProceduresClasse.h"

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

// What the class kind reads of kinds and computations not built yet, and the steps of its
// orders that belong to other records (their cascades): one interface per base number in the
// context. With none installed the readers answer 0 and the orders with a cascade refuse.
struct IServicesClasses {
  virtual ~IServicesClasses() = default;
  // The main establishment (TEtablissement.NumeroPrincipal); 0 when none.
  virtual std::uint32_t EtablissementPrincipal() = 0;
  // The base's default for shortened half-days (the grid parameter teachers take too).
  virtual std::uint32_t HeuresEcourteesParDefaut() = 0;
  // The no-teacher article; 0 when none.
  virtual std::uint32_t ProfesseurVide() = 0;
  // The computed head count of a class (its pupils, or its parts' head counts).
  virtual std::uint32_t EffectifCalcule(std::uint32_t classe) = 0;
  // Removes what depends on the class before it is deleted (courses, links, pupils, parts...)
  // in the order's mode; its failure (nil on success).
  [[nodiscard]] virtual TResultat* SupprimerDependancesClasse(std::uint32_t classe, bool gestionParEleve,
                                                              std::uint8_t mode) = 0;
  // Turns the class into a part of the partition; the new part's number in partie.
  [[nodiscard]] virtual TResultat* TransformerClasseEnPartie(std::uint32_t classe, std::uint32_t partition,
                                                             std::uint8_t mode, std::uint32_t& partie) = 0;
  // Puts the constraints of the class back to their defaults.
  [[nodiscard]] virtual TResultat* ReinitialiserContraintesClasse(std::uint32_t classe, std::uint8_t mode) = 0;
  // Deletes the availabilities of the class that a change to that calendar leaves behind.
  [[nodiscard]] virtual TResultat* SupprimerDisponibilitesClasse(std::uint32_t classe, std::uint32_t calendrier,
                                                                 std::uint8_t mode) = 0;
};
// The class services of a base number (nil: none), and their installation (not owned).
IServicesClasses* ServicesDesClasses(TContexteApplication& contexte, std::int32_t numeroBase);
void InstallerServicesClasses(TContexteApplication& contexte, std::int32_t numeroBase, IServicesClasses* services);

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
  // The head count entered, else the computed one.
  static std::uint32_t GetEffectif(TNetBase* base, std::uint32_t classe);

  static std::string TexteEffectif(TNetBase* base, std::uint32_t classe);
  static std::string TexteMaxHeuresParJour(TNetBase* base, std::uint32_t classe);
  static std::string TexteMaxHeuresMatin(TNetBase* base, std::uint32_t classe);
  static std::string TexteMaxHeuresApresMidi(TNetBase* base, std::uint32_t classe);
  static std::string TexteMaxHeures(TNetBase* base, std::uint32_t classe);
  static std::string TexteMaxMatinsTravailles(TNetBase* base, std::uint32_t classe);
  static std::string TexteMaxApresMidisTravailles(TNetBase* base, std::uint32_t classe);
  static std::string TexteMaxDemiJournees(TNetBase* base, std::uint32_t classe);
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
  // Completes a record read from an older layout (FormeLue) with what the base gives: the
  // main establishment before 13.00, no shortened days and the base default before 14.00,
  // the base's half-board days; FormeLue cleared. False when there was nothing to do.
  static bool CompleterAncien(TNetBase* base, TypeClasse& article);
};

}  // namespace brevanor
