#pragma once
// The groups ("GROUPE", module 38): the record, its kind and the accessors of the group table
// of a base. A group is the resource of genre 1: pupils taken from classes and class parts
// (its components, the group-component relations) taught together, with a head count, a
// level, the GEP group it mirrors, a contract and the name it is exported under to the
// grade book. The empty group is the record with an empty name.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/orders/Genres.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TNetGenre;
class TResultat;
class TResultatParCode;
class TArrayOfNumero;
class TOptionsVerification;

inline constexpr std::uint32_t ModuleGroupe = 38;
inline constexpr std::uint32_t TailleReseauGroupe = 84;
inline constexpr std::uint32_t LongueurNomGroupe = 16;
inline constexpr std::uint8_t GenreRessourceGroupe = 1;

struct TypeGroupe {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<16> Nom;
  std::uint32_t Effectif = 0;
  std::uint8_t CreeParRepartition = 0;
  std::uint32_t Niveau = 0;
  std::uint32_t GroupeGEP = 0;
  TTexteCourt<16> NomGroupeGEP;
  std::uint8_t EstExtrait = 0;  // held in memory only: brought in by a base merge
  std::uint32_t Contrat = 0;
  TTexteCourt<16> NomMORVANE;
  // Working fields of the orders' parameters (never stored): the class of the contract update
  // for a class, the two groups and the weeks of a merge of groups.
  std::uint32_t Classe = 0;
  std::uint32_t GroupeConserve = 0;
  std::uint32_t GroupeAbsorbe = 0;
  TypeDomaineHebdomadaire DomaineIdentification;
  // The bound of the older layout the record was read from, until the after-read step
  // completes it from the base (held in memory only).
  std::uint32_t FormeLue = 0;
};

// What the group kind reads of kinds not built yet (levels, GEP groups, contracts, GEP
// divisions, the main establishment's status): one interface per base number in the context.
// With none installed the readers answer 0, false or empty, and the contract updates do nothing.
struct IServicesGroupes {
  virtual ~IServicesGroupes() = default;
  // The base was built from an STSWEB file, and its main establishment is private (both read
  // from the main establishment).
  virtual bool BaseIssueDeSTSWEB() = 0;
  virtual bool EtablissementPrincipalPrive() = 0;
  // The contract whose code is the one given ("" the empty-code contract); 0 when none.
  virtual std::uint32_t ContratDeCode(std::string_view code) = 0;
  // Whether the GEP division exists, and its contract.
  virtual bool DivisionGEPExiste(std::uint32_t division) = 0;
  virtual std::uint32_t ContratDeDivisionGEP(std::uint32_t division) = 0;
  // The GEP group's name; empty when it does not exist.
  virtual std::string NomGroupeGEP(std::uint32_t groupeGEP) = 0;
  // The level the level kind derives from a group's name (0: none), and a level's label.
  virtual std::uint32_t NiveauDeNom(std::string_view nom) = 0;
  virtual std::string LibelleNiveau(std::uint32_t niveau) = 0;
};
IServicesGroupes* ServicesDesGroupes(TContexteApplication& contexte, std::int32_t numeroBase);
void InstallerServicesGroupes(TContexteApplication& contexte, std::int32_t numeroBase, IServicesGroupes* services);

extern const TGenreTable GenreTableGroupe;
// Registers the kind (module start).
void InitialiserGroupes();

// The usage bits of a group (TAccesGroupes::Utilisations).
enum : std::uint32_t {
  UtilisationGroupeVide = 1,
  UtilisationGroupeCours = 4,
  UtilisationGroupeComposantes = 8,
  UtilisationGroupeModifications = 16,
  UtilisationGroupePublications = 32,
};

// The accessors of the group table of a base (the resource class of genre 1 is TGroupe, in
// Ressources.h); a routine taking a number keeps the table's position; a missing group reads
// as empty values and 0.
class TAccesGroupes {
 public:
  static TNetGenre* Table(TNetBase* base);
  static std::uint32_t NombreArticles(TNetBase* base);
  static bool Existe(TNetBase* base, std::uint32_t groupe);
  static bool LireArticle(TNetBase* base, std::uint32_t groupe, TypeGroupe& article);
  static bool EstVide(TNetBase* base, std::uint32_t groupe);
  // The group whose name is empty; 0 when none.
  static std::uint32_t NumeroVide(TNetBase* base);
  // Zeros, then the defaults of the level, the GEP group and the contract.
  static void InitialiserArticle(TNetBase* base, TypeGroupe& article);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t groupe);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  // The group of that name, letter case not counting (index 3); 0 when none.
  static std::uint32_t ChercherParNom(TNetBase* base, std::string_view nom);
  // The first group mirroring the GEP group (index 5); 0 when none.
  static std::uint32_t ChercherParGroupeGEP(TNetBase* base, std::uint32_t groupeGEP);
  static std::string GetNom(TNetBase* base, std::uint32_t groupe);
  // NomMORVANE, or the name when it is empty.
  static std::string GetNomMORVANE(TNetBase* base, std::uint32_t groupe);
  static std::uint32_t GetGroupeGEP(TNetBase* base, std::uint32_t groupe);
  static std::string EffectifTexte(TNetBase* base, std::uint32_t groupe);  // "-" for 0
  static std::string CreeParRepartitionTexte(TNetBase* base, std::uint32_t groupe);
  static std::string NiveauTexte(TNetBase* base, std::uint32_t groupe);
  static std::string NomGroupeGEPTexte(TNetBase* base, std::uint32_t groupe);

  // Every group in the order of the index (1 ident, 2 position, 3 name...), until the visitor
  // answers true (then true).
  static bool PourChaque(TNetBase* base, std::int32_t index, const std::function<bool(std::uint32_t)>& visite);
  // The groups of a level, a GEP group or a contract, ascending.
  static std::vector<std::uint32_t> GroupesDeNiveau(TNetBase* base, std::uint32_t niveau);
  static std::vector<std::uint32_t> GroupesDeGroupeGEP(TNetBase* base, std::uint32_t groupeGEP);
  static std::vector<std::uint32_t> GroupesDeContrat(TNetBase* base, std::uint32_t contrat);

  // The components (genre 2 class, 3 class part; number) of the group.
  static std::set<std::pair<std::uint8_t, std::uint32_t>> ComposantesDeGroupe(TNetBase* base, std::uint32_t groupe);
  static std::vector<std::uint32_t> GroupesDeComposante(TNetBase* base, std::uint8_t genre, std::uint32_t composante);
  // The group's components are exactly the classes and parts given.
  static bool AMemesComposantes(TNetBase* base, std::uint32_t groupe, const std::set<std::uint32_t>& classes,
                               const std::set<std::uint32_t>& parties);
  // False when A = C; otherwise whether a component of C is, directly or through its related
  // resources, a component of A.
  static bool PartagentUneComposante(TNetBase* base, std::uint32_t a, std::uint32_t c);
  // The highest level number of the component classes, at least 1.
  static std::uint32_t NiveauMaximal(TNetBase* base, std::uint32_t groupe);
  // False when a component class belongs to another establishment than the main one; true
  // when there are component classes, all of the main one; !sansClasse without component class.
  static bool ClassesDeLEtablissementPrincipal(TNetBase* base, std::uint32_t groupe, bool sansClasse);
  static bool AUneClasseDEtablissement(TNetBase* base, std::uint32_t groupe, std::uint32_t etablissement);

  // The contract of the empty code (0 when none): "none" for contracts.
  static std::uint32_t ContratAucun(TNetBase* base);
  // Whether the group's contract conforms to its component classes; the contract expected in
  // attendu in every case.
  static bool ContratConforme(TNetBase* base, std::uint32_t groupe, std::uint32_t& attendu);
  static bool AttendContratDeCode3(TNetBase* base, std::uint32_t groupe);
  // The contract checks of the whole table, only for a base built from STSWEB whose main
  // establishment is private; true when they do not apply or find nothing.
  static bool VerifierContrats(TNetBase* base, TOptionsVerification* options);
  // The usage bits (UtilisationGroupe...) among those asked.
  static std::uint32_t Utilisations(TNetBase* base, std::uint32_t groupe, std::uint32_t drapeaux);
};

// The procedures of the group orders (results through TResultatParCode::Succes; mode 0 apply,
// 1 check only). A creation that succeeded makes the new group current; the others act on
// the group given, the table's position kept.
bool CreerGroupe(TNetBase* base, std::string_view nom, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool CreerGroupeSurModele(TNetBase* base, const TypeGroupe& modele, TResultatParCode** resultat = nullptr,
                          std::uint8_t mode = 0);
bool SupprimerGroupe(TNetBase* base, std::uint32_t groupe, bool forcerSiParDefaut, TResultatParCode** resultat = nullptr,
                     std::uint8_t mode = 0);
bool SupprimerTousLesGroupes(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierNomGroupe(TNetBase* base, std::uint32_t groupe, std::string_view nom, TResultatParCode** resultat = nullptr,
                       std::uint8_t mode = 0);
bool ModifierGroupeGEPGroupe(TNetBase* base, std::uint32_t groupe, std::uint32_t groupeGEP,
                             TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierContratGroupe(TNetBase* base, std::uint32_t groupe, std::uint32_t contrat,
                           TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool MettreAJourContratGroupe(TNetBase* base, std::uint32_t groupe, TResultatParCode** resultat = nullptr,
                              std::uint8_t mode = 0);
bool MettreAJourContratGroupeDeClasse(TNetBase* base, std::uint32_t classe, TResultatParCode** resultat = nullptr,
                                      std::uint8_t mode = 0);
// Merges the absorbed group into the kept one on those weeks.
bool IdentifierGroupes(TNetBase* base, std::uint32_t conserve, const TypeDomaineHebdomadaire& semaines,
                       std::uint32_t absorbe, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// Empties NomGroupeGEP (and the GEP group) of every group mirroring the GEP group, when that
// GEP group goes (one order per group, the GEP group order with none).
bool LibererGroupeGEPDesGroupes(TNetBase* base, std::uint32_t groupeGEP, TResultatParCode** resultat = nullptr,
                                std::uint8_t mode = 0);
// The same for the groups given (the GEP-group deletion's step): the first failure, nil on
// success; mode 1 writes nothing.
[[nodiscard]] TResultat* RetirerGroupeGEPDeGroupes(TNetBase* base, const std::vector<std::uint32_t>& groupes,
                                                   std::uint8_t mode);

}  // namespace brevanor
