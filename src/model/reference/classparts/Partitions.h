#pragma once
// The partitions ("PARTITION", module 64): the ways of cutting a class into parts (two
// half-groups, the options of a subject, one third and two thirds). Each class part belongs
// to at most one partition; a partition carries the colour its parts are drawn in and the
// kind of automatic generation that made it. Partitions have no empty article and no
// default articles.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TNetGenre;
class TResultat;
class TResultatParCode;

inline constexpr std::uint32_t TailleReseauPartition = 32;
// The two colours that alternate between the partitions of a class that have parts
// (colours 5 and 11 of the 16-colour palette; blue in the high byte).
inline constexpr std::uint32_t CouleurPartiesPremiere = 0x800080;
inline constexpr std::uint32_t CouleurPartiesSeconde = 0xFFFF80;
// The generation kinds: 0 by hand, 1 for a subject, 2 split in two, 3 one third / two
// thirds, 4 and 5 further generated kinds.
inline constexpr std::uint8_t GenerationPartitionManuelle = 0;
inline constexpr std::uint8_t GenerationPartitionDedoublement = 2;
inline constexpr std::uint8_t GenerationPartitionMaximum = 5;

struct TypePartition {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<12> Nom;
  std::uint32_t Classe = 0;
  std::uint32_t CouleurParties = 0;
  std::uint8_t GenerationAutomatique = 0;
};

// The colour value of the partition of that class part (0 for a part or a partition that does
// not exist).
std::uint32_t CouleurPartitionDeLaPartie(TNetBase* base, std::uint32_t partie);

// What the partitions need of the class parts and of the service preparation, until those
// come: one interface per base number in the context. With none installed the deletion of a
// partition that has parts refuses, no part reads as used and no name is reserved.
struct IServicesPartitions {
  virtual ~IServicesPartitions() = default;
  // Deletes the class parts (the array deletion of class parts) in the order's mode, the
  // pupil-management flag passed on; its failure (nil on success). Deleting the last part of
  // a partition may delete the partition.
  [[nodiscard]] virtual TResultat* SupprimerParties(const std::vector<std::uint32_t>& parties, bool gestionParEleve,
                                                    std::uint8_t mode) = 0;
  // Whether a class part is used (by courses, pupils, groups...).
  virtual bool PartieUtilisee(std::uint32_t partie) = 0;
  // The names the base's settings give the generated partitions of kinds 2, 3 and 4.
  virtual std::array<std::string, 3> NomsPartitionsGenerees() = 0;
};
IServicesPartitions* ServicesDesPartitions(TContexteApplication& contexte, std::int32_t numeroBase);
// Installs the services for the base number (not owned; nil removes them).
void InstallerServicesPartitions(TContexteApplication& contexte, std::int32_t numeroBase,
                                 IServicesPartitions* services);

extern const TGenreTable GenreTablePartition;
// Registers the kind (module start).
void InitialiserPartitions();

// The bits of TPartition::Utilisations.
inline constexpr std::uint32_t UtilisationPartitionVide = 1;
inline constexpr std::uint32_t UtilisationPartitionAvecParties = 2;
inline constexpr std::uint32_t UtilisationPartitionParPrecisions = 4;
inline constexpr std::uint32_t UtilisationPartitionPartieUtilisee = 8;

// The accessors of the partition table of a base; a routine taking a number keeps the
// table's position unless it says it makes a record current; a missing partition reads as
// empty values and 0.
class TPartition {
 public:
  using TVisite = std::function<bool(std::uint32_t partition)>;

  static TNetGenre* Table(TNetBase* base);
  static bool LireArticle(TNetBase* base, std::uint32_t partition, TypePartition& article);
  static bool Existe(TNetBase* base, std::uint32_t partition);
  // Partitions have no empty article.
  static std::uint32_t NumeroVide(TNetBase*) { return 0; }
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t partition);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  // Make the record found current; false when none.
  static bool ChercherParIdent(TNetBase* base, std::uint32_t ident);
  static bool ChercherParNom(TNetBase* base, std::uint32_t classe, std::string_view nom);
  static std::uint32_t GetClasse(TNetBase* base, std::uint32_t partition);
  static std::string GetNom(TNetBase* base, std::uint32_t partition);
  static std::uint8_t GetGenerationAutomatique(TNetBase* base, std::uint32_t partition);
  // Makes current the first partition of the class (in name order) of that kind.
  static bool PartitionDeGeneration(TNetBase* base, std::uint32_t classe, std::uint8_t generation);

  // Every partition in the order of the index (1 to 4) until the visit answers true (then
  // true). The numbers are gathered first, so that a visit may change or delete records.
  static bool PourChaque(TNetBase* base, std::int32_t index, const TVisite& visite);
  // The partitions of the class in name order, each made current.
  static bool PourChaquePartitionDeClasse(TNetBase* base, std::uint32_t classe, const TVisite& visite);
  // The partitions of kinds 1 to 5, each made current.
  static bool PourChaquePartitionGeneree(TNetBase* base, const TVisite& visite);
  static std::vector<std::uint32_t> PartitionsDeClasse(TNetBase* base, std::uint32_t classe);
  // The class parts of the partition (read through the class services), ascending.
  static std::vector<std::uint32_t> PartiesDePartition(TNetBase* base, std::uint32_t partition);

  // Format 0: the name; format 1: "<" class name "> " and the name.
  static std::string GetNomFormate(TNetBase* base, std::uint32_t partition, std::int32_t format);
  // A colour as the window framework writes it (a colour name, else "$" and 8 hex digits).
  static std::string CouleurTexte(std::uint32_t couleur);
  // The translated caption of a generation kind (empty for kinds 4, 5 and beyond).
  static std::string GenerationTexte(std::uint8_t generation);
  // The bits asked among UtilisationPartition*: 1 never; 2 it has parts; 4 precisions of
  // complex courses use it; 8 one of its parts is used.
  static std::uint32_t Utilisations(TNetBase* base, std::uint32_t partition, std::uint32_t drapeaux);
  static bool EstUtilisee(TNetBase* base, std::uint32_t partition);

  // A new record: zeros, the no-class article, kind 0.
  static void InitialiserArticle(TNetBase* base, TypePartition& article);

  // The procedures: each builds the order, runs it in the mode, adds an error to the
  // cumulated result and answers whether it succeeded; a creation makes the new partition
  // current.
  static bool CreerSurModele(TNetBase* base, const TypePartition& modele, TResultatParCode** resultat,
                             std::uint8_t mode = 0);
  static bool Creer(TNetBase* base, std::string_view nom, std::uint32_t classe, std::uint8_t generation,
                    TResultatParCode** resultat, std::uint8_t mode = 0);
  static bool Supprimer(TNetBase* base, std::uint32_t partition, bool gestionParEleve, bool forcer,
                        TResultatParCode** resultat, std::uint8_t mode = 0);
  static bool SupprimerTableau(TNetBase* base, const std::vector<std::uint32_t>& partitions, bool gestionParEleve,
                               TResultatParCode** resultat, std::uint8_t mode = 0);
  // A missing partition: (64, 3, its number).
  static bool ModifierNom(TNetBase* base, std::uint32_t partition, std::string_view nom, TResultatParCode** resultat,
                          std::uint8_t mode = 0);
  static bool ModifierGenerationAutomatique(TNetBase* base, std::uint32_t partition, std::uint8_t generation,
                                            TResultatParCode** resultat, std::uint8_t mode = 0);
  // The colour update of the partitions of a class (mode 0); of every class of the base
  // (true when all succeeded).
  static bool MettreAJourCouleursDeClasse(TNetBase* base, std::uint32_t classe);
  static bool MettreAJourToutesLesCouleurs(TNetBase* base);
  // Each partition named like a generated kind (2, 3 or 4) by the base's settings: one named
  // like kind 2 with exactly two parts gets kind 2, any other gets a free name of its class.
  // True when every change succeeded.
  static bool QualifierPartitionsGenerees(TNetBase* base);
};

// The generated kind (2, 3 or 4) whose name in the base's settings the name equals, case
// ignored; 0 for none.
std::uint8_t GenreDeNomDePartition(TNetBase* base, std::string_view nom);
// A name made of the partition's name, "_" and a number, at most 12 characters, that no
// partition of its class bears; empty when none is found.
std::string NomLibreDePartition(TNetBase* base, std::uint32_t partition);

}  // namespace brevanor
