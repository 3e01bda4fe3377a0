#pragma once
// The class parts ("PARTIEDECLASSE", module 63): the record, its kind, the accessors of the
// class-part table of a base and the orders' constructors. A class part is the resource of
// genre 3: a subdivision of a class, in a partition, taught on its own. The empty part (no
// partition, empty name, the no-class article as class) stands for the absence of a part.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TNetGenre;
class TOrdreDBReseauModal;
class TResultat;
class TResultatParCode;

inline constexpr std::uint32_t ModulePartieDeClasse = 63;
inline constexpr std::uint32_t TailleReseauPartieDeClasse = 68;
inline constexpr std::uint32_t LongueurNomPartieDeClasse = 16;
inline constexpr std::uint32_t LongueurNomDivisionGEPPartie = 16;
inline constexpr std::uint8_t GenerationPartieMaximum = 5;

struct TypePartieDeClasse {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<16> Nom;
  std::uint32_t Effectif = 0;
  std::uint8_t HorsEnseignement = 0;
  std::uint32_t Classe = 0;
  std::uint32_t Partition = 0;
  std::uint32_t DivisionGEP = 0;
  TTexteCourt<16> NomDivisionGEP;
  std::uint8_t GenerationAutomatique = 0;  // 0 by hand, 1 subject, 2 to 4 named splits, 5 without value
  std::uint32_t ValeurGeneration = 0;      // a subject for kind 1, 1 or 2 for kinds 2 to 4
  // Working field written by the course constraints straight into the record (0 once read).
  std::uint8_t MarqueContraintes = 0;
  // Working field of the part-to-class transformation order's parameter (never stored).
  std::uint32_t TransformationPartie = 0;
};

// What the class-part kind reads of kinds and computations not built yet (partitions, GEP
// divisions, the head-count cache, pupils, violations, GEP groups), and the cascade steps of
// its orders that belong to them: one interface per base number in the context. With none
// installed the readers answer 0 or empty, the partition steps go through the partition
// kind's orders when it has them (else the order refuses), the pupil and violation steps do
// nothing (no such records without their kinds) and releasing a group's GEP link refuses.
struct IServicesPartiesDeClasse {
  virtual ~IServicesPartiesDeClasse() = default;
  // The class of a partition; 0 when it does not exist.
  virtual std::uint32_t ClasseDePartition(std::uint32_t partition) = 0;
  virtual std::string NomPartition(std::uint32_t partition) = 0;
  // The generation kind of a partition (0 by hand).
  virtual std::uint8_t GenerationPartition(std::uint32_t partition) = 0;
  // The computed head count of a part (genre 3 of the head-count cache).
  virtual std::uint32_t EffectifCalcule(std::uint32_t partie) = 0;
  // A GEP division: whether it exists, its name, its head count.
  virtual bool DivisionGEPExiste(std::uint32_t division) = 0;
  virtual std::string NomDivisionGEP(std::uint32_t division) = 0;
  virtual std::uint32_t EffectifDivisionGEP(std::uint32_t division) = 0;
  // Whether pupils are attached to the part; whether constraint violations point at it.
  virtual bool ElevesDansPartie(std::uint32_t partie) = 0;
  virtual bool ViolationsDePartie(std::uint32_t partie) = 0;
  // Cascade steps in the order's mode (1: nothing written); their failure, nil on success.
  [[nodiscard]] virtual TResultat* MettreAJourCouleursPartitions(std::uint32_t classe, std::uint8_t mode) = 0;
  [[nodiscard]] virtual TResultat* SupprimerPartition(std::uint32_t partition, bool gestionParEleve,
                                                      std::uint8_t mode) = 0;
  [[nodiscard]] virtual TResultat* SupprimerElevesDePartie(std::uint32_t partie, bool gestionParEleve,
                                                           std::uint8_t mode) = 0;
  virtual void EffacerViolations(std::uint32_t partie) = 0;
  // The GEP release of a group (its GEP group's matched flag reset, its GEP group cleared).
  [[nodiscard]] virtual TResultat* LibererGroupeGEP(std::uint32_t groupe, std::uint8_t mode) = 0;
};
IServicesPartiesDeClasse* ServicesDesPartiesDeClasse(TContexteApplication& contexte, std::int32_t numeroBase);
void InstallerServicesPartiesDeClasse(TContexteApplication& contexte, std::int32_t numeroBase,
                                      IServicesPartiesDeClasse* services);

extern const TGenreTable GenreTablePartieDeClasse;
// Registers the kind (module start).
void InitialiserPartiesDeClasse();

// The bits of TAccesPartiesDeClasse::Utilisations.
enum : std::uint32_t {
  UtilisationPartieVide = 1,
  UtilisationPartieCours = 4,
  UtilisationPartieLiens = 8,
  UtilisationPartieGroupes = 16,
  UtilisationPartieEleves = 32,
  UtilisationPartieViolations = 64,
  UtilisationPartieModifications = 128,
  UtilisationPartiePublications = 256,
  UtilisationPartiePartitionGeneree = 512,
};

// The accessors of the class-part table of a base; a routine taking a number keeps the
// table's position; a missing part reads as empty values and 0.
class TAccesPartiesDeClasse {
 public:
  static TNetGenre* Table(TNetBase* base);
  static std::uint32_t NombreArticles(TNetBase* base);
  static bool Existe(TNetBase* base, std::uint32_t partie);
  static bool LireArticle(TNetBase* base, std::uint32_t partie, TypePartieDeClasse& article);
  // An empty name and the no-class article as class.
  static bool EstVideArticle(TNetBase* base, const TypePartieDeClasse& article);
  static bool EstVide(TNetBase* base, std::uint32_t partie);
  // The part of partition 0 with an empty name; 0 when missing.
  static std::uint32_t NumeroVide(TNetBase* base);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t partie);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  // The part of the partition bearing the name (case ignored); 0 when none.
  static std::uint32_t ChercherParNom(TNetBase* base, std::uint32_t partition, std::string_view nom);
  static std::uint32_t GetClasse(TNetBase* base, std::uint32_t partie);
  static std::uint32_t GetPartition(TNetBase* base, std::uint32_t partie);
  static std::uint8_t GetGenerationAutomatique(TNetBase* base, std::uint32_t partie);
  static std::uint32_t GetValeurGeneration(TNetBase* base, std::uint32_t partie);
  static bool EstGeneree(TNetBase* base, std::uint32_t partie);
  // The part of the partition whose generation value is V; 0 when none.
  static std::uint32_t PartieDeGeneration(TNetBase* base, std::uint32_t partition, std::uint32_t valeur);
  // The head count entered when not 0, else the computed one; each alone.
  static std::uint32_t GetEffectif(TNetBase* base, std::uint32_t partie);
  static std::uint32_t GetEffectifSaisi(TNetBase* base, std::uint32_t partie);
  static std::uint32_t GetEffectifCalcule(TNetBase* base, std::uint32_t partie);

  // The position of the part within the index (0 when missing).
  static std::uint32_t PositionDansIndex(TNetBase* base, std::uint32_t partie, std::int32_t index);
  // Every part in the order of the index (1 ident, 2 position, 3 partition and name, 4 class,
  // 5 GEP division) over a snapshot; the visitor stops the walk by answering true.
  static bool PourChaque(TNetBase* base, std::int32_t index, const std::function<bool(std::uint32_t)>& visite);
  static std::vector<std::uint32_t> PartiesDeClasse(TNetBase* base, std::uint32_t classe);
  static std::vector<std::uint32_t> PartiesDePartition(TNetBase* base, std::uint32_t partition);
  static std::vector<std::uint32_t> PartiesDeDivisionGEP(TNetBase* base, std::uint32_t division);
  // The parts of the class whose partition is not the one given.
  static std::vector<std::uint32_t> PartiesDeClasseHorsPartition(TNetBase* base, std::uint32_t classe,
                                                                 std::uint32_t partition);
  static std::uint32_t NombrePartiesDeClasse(TNetBase* base, std::uint32_t classe);
  static std::uint32_t NombrePartiesDePartition(TNetBase* base, std::uint32_t partition);
  // The second parts of the links whose first part is the part.
  static std::vector<std::uint32_t> PartiesLiees(TNetBase* base, std::uint32_t partie);
  // The groups that have the part as component.
  static std::vector<std::uint32_t> GroupesDePartie(TNetBase* base, std::uint32_t partie);

  // The name in format 0 (name), 1 ("<partition> " name), 2 ("<class> " name) or 3
  // ("<class> <partition> " name); empty for number 0 or a missing part.
  static std::string GetNomFormate(TNetBase* base, std::uint32_t partie, std::int32_t format);
  // List kind 1 (partition shown): 1 with the class known, else 3; kind 2: 0, else 2; else 0.
  static std::int32_t FormatPourListe(std::int32_t liste, bool classeConnue);
  // The name for a list, after five blanks when indented; the current part's after six.
  static std::string GetNomPourListe(TNetBase* base, std::uint32_t partie, std::int32_t liste, bool classeConnue,
                                     bool indente);
  static std::string GetNomPourListeCourant(TNetBase* base, std::int32_t liste, bool indente, bool classeConnue);
  static std::string NomsDeParties(TNetBase* base, std::span<const std::uint32_t> parties, std::int32_t format,
                                   std::string_view separateur);
  // The head count entered, "-" when 0; empty when missing.
  static std::string EffectifTexte(TNetBase* base, std::uint32_t partie);
  static std::string HorsEnseignementTexte(TNetBase* base, std::uint32_t partie);
  static std::string NomClasseTexte(TNetBase* base, std::uint32_t partie);
  static std::string NomDivisionGEPTexte(TNetBase* base, std::uint32_t partie);

  // What holds the part, among the flags asked (bits Utilisation*); 0 when missing.
  static std::uint32_t Utilisations(TNetBase* base, std::uint32_t partie, std::uint32_t drapeaux);
  // Held by being the empty part or named by a course.
  static bool EstUtilisee(TNetBase* base, std::uint32_t partie);
  // A new record: zeros, the empty GEP division, generation 0.
  static void InitialiserArticle(TypePartieDeClasse& article);
  // Writes the constraint mark of the part straight into the record table (no order, no
  // journal, no modified mark); false when missing.
  static bool ModifierMarque(TNetBase* base, std::uint32_t partie, std::uint8_t valeur);
  // Whether the generation value fits the kind (a subject for 1, 1 or 2 for 2 to 4, 0 else).
  static bool GenerationCorrecte(TNetBase* base, std::uint8_t genre, std::uint32_t valeur);
};

// The constructors of the orders on the kind's table of the base (nil without it), in the
// mode given; a unit order on its target part, an array order on the parts given. Names are
// cut to 16 characters. The caller owns the order.
[[nodiscard]] TOrdreDBReseauModal* OrdreCreerPartiesDeClasseParDefaut(TNetBase* base, std::uint8_t mode = 0);
[[nodiscard]] TOrdreDBReseauModal* OrdreCreerPartieDeClasseSurModele(TNetBase* base, const TypePartieDeClasse& modele,
                                                                     std::uint8_t mode = 0);
[[nodiscard]] TOrdreDBReseauModal* OrdreCreerPartieDeClasse(TNetBase* base, std::string_view nom,
                                                            std::uint32_t classe, std::uint32_t partition,
                                                            std::uint8_t mode = 0);
[[nodiscard]] TOrdreDBReseauModal* OrdreSupprimerPartieDeClasse(TNetBase* base, std::uint32_t partie,
                                                                bool gestionParEleve, bool forcer,
                                                                std::uint8_t mode = 0);
[[nodiscard]] TOrdreDBReseauModal* OrdreSupprimerTableauDePartiesDeClasse(TNetBase* base,
                                                                          std::span<const std::uint32_t> parties,
                                                                          bool gestionParEleve, std::uint8_t mode = 0);
[[nodiscard]] TOrdreDBReseauModal* OrdreSupprimerToutesLesPartiesDeClasse(TNetBase* base, bool gestionParEleve,
                                                                          std::uint8_t mode = 0);
// A field order of the part ("TOrdreModifierNomPartieDeClasse", ...) with its value.
[[nodiscard]] TOrdreDBReseauModal* OrdreModifierPartieDeClasse(TNetBase* base, std::string_view classe,
                                                               std::uint32_t partie, std::uint32_t valeur,
                                                               std::uint8_t mode = 0);
[[nodiscard]] TOrdreDBReseauModal* OrdreModifierTextePartieDeClasse(TNetBase* base, std::string_view classe,
                                                                    std::uint32_t partie, std::string_view texte,
                                                                    std::uint8_t mode = 0);
[[nodiscard]] TOrdreDBReseauModal* OrdreModifierGenerationPartieDeClasse(TNetBase* base, std::uint32_t partie,
                                                                         std::uint8_t genre, std::uint32_t valeur,
                                                                         std::uint8_t mode = 0);
[[nodiscard]] TOrdreDBReseauModal* OrdreTransformerPartieEnClasse(TNetBase* base, std::uint32_t partie,
                                                                  std::uint8_t mode = 0);

// The GEP-correspondence release of one resource: a group (1) has its GEP group's link
// released, a class part (3) loses its GEP division; then the courses of the resource are
// refreshed. Nil on success.
[[nodiscard]] TResultat* LibererCorrespondanceGEP(TNetBase* base, std::uint8_t genre, std::uint32_t numero,
                                                  std::uint8_t mode = 0);

}  // namespace brevanor
