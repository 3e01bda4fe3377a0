#pragma once
// The GEP groups ("GROUPEGEP", module 39): the pupil groups of the administration's GEP
// database mirrored into the base, with their name, head count, ANFF code, establishment and
// contract, and whether a group of the timetable was matched with them (Traite). A name is
// unique within an establishment, letter case not counting. The kind has no empty article:
// none is the number 0. Every read by number keeps the table's position.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TArrayOfNumero;
class TContexteApplication;
class TNetBase;
class TNetGenre;
class TOrdreDBReseauModal;
class TResultat;
class TResultatParCode;

inline constexpr std::uint32_t ModuleGroupeGEP = 39;
inline constexpr std::uint32_t LongueurNomGroupeGEP = 16;
inline constexpr std::uint32_t LongueurANFFGroupeGEP = 4;
inline constexpr std::uint32_t TailleReseauGroupeGEP = 44;

struct TypeGroupeGEP {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<16> Nom;
  std::uint32_t Effectif = 0;
  std::uint8_t Traite = 0;
  TTexteCourt<4> ANFF;
  std::uint32_t Etablissement = 0;
  std::uint32_t Contrat = 0;  // 0: none
  // Working field (held in memory only): the bound of the older layout the record was read
  // from, until the after-read step completes it from the base.
  std::uint32_t FormeLue = 0;
};

// What the GEP groups read of kinds not built yet (contracts, establishments' names) and the
// steps of their deletion that belong to other records: one interface per base number in the
// context. With none installed the texts are empty, the empty-code contract is 0 and the
// deletion refuses (9) rather than leave records naming a deleted GEP group.
// The main establishment is read through the class services (IServicesClasses).
struct IServicesGroupesGEP {
  virtual ~IServicesGroupesGEP() = default;
  // The contract whose code is empty; 0 when the base has none.
  virtual std::uint32_t ContratCodeVide() = 0;
  // The text of a contract as the contract kind shows it; empty when missing.
  virtual std::string TexteContrat(std::uint32_t contrat) = 0;
  // The name of an establishment; empty when missing.
  virtual std::string NomEtablissement(std::uint32_t etablissement) = 0;
  // The groups of the timetable that point to the GEP group (the group kind's index 5), ascending.
  virtual std::vector<std::uint32_t> GroupesDeGroupeGEP(std::uint32_t groupeGEP) = 0;
  // Each group given loses its GEP group and its GEP group's name (TOrdreModifierGroupeGEPGroupe
  // with none, run locally in the mode; 1: nothing written); the first failure, nil on success.
  [[nodiscard]] virtual TResultat* RetirerGroupeGEP(const std::vector<std::uint32_t>& groupes, std::uint8_t mode) = 0;
  // The GEP group's relations with GEP divisions and GEP pupils and its GEP services deleted
  // (their array deletion orders, in this order, in the mode); the first failure, nil on success.
  [[nodiscard]] virtual TResultat* SupprimerLiensGroupeGEP(std::uint32_t groupeGEP, std::uint8_t mode) = 0;
};
// The GEP-group services of a base number (nil: none), and their installation (not owned).
IServicesGroupesGEP* ServicesDesGroupesGEP(TContexteApplication& contexte, std::int32_t numeroBase);
void InstallerServicesGroupesGEP(TContexteApplication& contexte, std::int32_t numeroBase,
                                 IServicesGroupesGEP* services);

extern const TGenreTable GenreGroupeGEP;
// The abstract GEP-group orders: the concrete class name, base, parameters and text widths.
struct TOrdreAbstrait;
std::span<const TOrdreAbstrait> OrdresAbstraitsGroupesGEP();
// Registers the kind (module start).
void InitialiserGroupesGEP();

// The unit routines over the GEP-group table of a base.
TNetGenre* TableGroupeGEP(TNetBase* base);
inline constexpr std::uint32_t NumeroGroupeGEPVide() { return 0; }
// A GEP group is never the empty article.
inline constexpr bool EstVideGroupeGEP(std::uint32_t) { return false; }
bool ExisteGroupeGEP(TNetBase* base, std::uint32_t groupeGEP);
// False and a cleared record when missing.
bool LireGroupeGEP(TNetBase* base, std::uint32_t groupeGEP, TypeGroupeGEP& sortie);
// Zero-filled, the main establishment and the empty-code contract.
void InitialiserGroupeGEP(TNetBase* base, TypeGroupeGEP& article);
// The main establishment (through the class services); 0 when none.
std::uint32_t EtablissementPrincipalGroupeGEP(TNetBase* base);
// The contract whose code is empty (through the GEP-group services); 0 when none.
std::uint32_t ContratCodeVideGroupeGEP(TNetBase* base);
// Whether a contract record exists (the contract kind's table).
bool ExisteContratGroupeGEP(TNetBase* base, std::uint32_t contrat);
std::uint32_t IdentGroupeGEP(TNetBase* base, std::uint32_t groupeGEP);
std::uint32_t NumeroGroupeGEPDIdent(TNetBase* base, std::uint32_t ident);
// Searches by ident (index 1) / by establishment and name (index 3, the name cut to 16, case
// ignored); the record found is left current. False when none.
bool ChercherGroupeGEPParIdent(TNetBase* base, std::uint32_t ident);
bool ChercherGroupeGEPParNom(TNetBase* base, std::uint32_t etablissement, std::string_view nom);
std::uint32_t NombreGroupesGEP(TNetBase* base);
// Every GEP group in the order of an index (1 to 3; a snapshot of the numbers) until the
// visitor answers true; true when it did.
bool PourChaqueGroupeGEP(TNetBase* base, std::int32_t index, const std::function<bool(std::uint32_t)>& visiteur);
// The GEP groups of an establishment in name order, each made current before the visitor runs.
bool PourChaqueGroupeGEPDEtablissement(TNetBase* base, std::uint32_t etablissement,
                                       const std::function<bool(std::uint32_t)>& visiteur);
std::uint32_t NombreGroupesGEPDEtablissement(TNetBase* base, std::uint32_t etablissement);
// The GEP groups of a contract, whatever their establishment (index 3 order).
bool PourChaqueGroupeGEPDeContrat(TNetBase* base, std::uint32_t contrat,
                                  const std::function<bool(std::uint32_t)>& visiteur);
std::uint32_t GroupesGEPDeContrat(TNetBase* base, std::uint32_t contrat, std::vector<std::uint32_t>& groupes);
std::string NomGroupeGEP(TNetBase* base, std::uint32_t groupeGEP);
// Texts of the current GEP group: its flag (translated "WinConst/Vrai" or "WinConst/Faux"),
// its ANFF code, its establishment's name, its contract's text.
std::string TraiteGroupeGEPTexte(TNetBase* base);
std::string ANFFGroupeGEPTexte(TNetBase* base);
std::string EtablissementGroupeGEPTexte(TNetBase* base);
std::string ContratGroupeGEPTexte(TNetBase* base);
// The text dump of GEP group N (items: 0 number, 1 position, 2 ident, 3 name, 4 head count,
// 5 flag, 6 ANFF, 7 establishment's name, 8 contract's text); it never descends into other
// records. A missing number gives "%*sGroupeGEP N°%d inconnu".
std::string DecrireGroupeGEP(TNetBase* base, std::uint32_t groupeGEP, std::uint32_t champs = ~0u,
                             std::string_view suffixe = {}, std::int32_t retrait = 0);
std::string DecrireGroupeGEPArticle(TNetBase* base, std::uint32_t groupeGEP, std::uint32_t champs = ~0u,
                                    std::string_view suffixe = {}, std::int32_t retrait = 0);

// An order of the kind on the base's table (nil without it; owned by the caller): a unit
// order on the record given, an array order on the array given (not owned).
[[nodiscard]] TOrdreDBReseauModal* OrdreGroupeGEP(TNetBase* base, const char* classe, std::uint8_t mode,
                                                  std::uint32_t groupeGEP = 0, TArrayOfNumero* tableau = nullptr);

// Procedures: the order built and run, its error added to the cumulated result (nil: none);
// true on success. A creation makes the new GEP group current. A modification by number of a
// GEP group that does not exist answers (39, 3, N).
bool CreerGroupeGEPSurModele(TNetBase* base, const TypeGroupeGEP& modele, TResultatParCode** resultat = nullptr,
                             std::uint8_t mode = 0);
bool CreerGroupeGEP(TNetBase* base, std::uint32_t etablissement, std::string_view nom,
                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool SupprimerGroupeGEP(TNetBase* base, std::uint32_t groupeGEP, TResultatParCode** resultat = nullptr,
                        std::uint8_t mode = 0);
bool SupprimerTableauDeGroupesGEP(TNetBase* base, const std::vector<std::uint32_t>& groupesGEP,
                                  TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierNomGroupeGEP(TNetBase* base, std::uint32_t groupeGEP, std::string_view nom,
                          TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierEffectifGroupeGEP(TNetBase* base, std::uint32_t groupeGEP, std::uint32_t effectif,
                               TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierTraiteGroupeGEP(TNetBase* base, std::uint32_t groupeGEP, bool traite,
                             TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierANFFGroupeGEP(TNetBase* base, std::uint32_t groupeGEP, std::string_view anff,
                           TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierEtablissementGroupeGEP(TNetBase* base, std::uint32_t groupeGEP, std::uint32_t etablissement,
                                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierContratGroupeGEP(TNetBase* base, std::uint32_t groupeGEP, std::uint32_t contrat,
                              TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierContratTableauGroupesGEP(TNetBase* base, const std::vector<std::uint32_t>& groupesGEP,
                                      std::uint32_t contrat, TResultatParCode** resultat = nullptr,
                                      std::uint8_t mode = 0);

}  // namespace brevanor
