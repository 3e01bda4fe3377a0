#pragma once
// The forecast link kinds: a record of two references (and, for some, a headcount), at most
// one link per pair (index 3), the reverse index 4 (the second reference, then the first, or
// the second alone). Their declaration is written once (TDeclarationLien over a
// TDescriptionLien: fields, indexes, checks that delete a link whose end is missing, dump,
// merge by the pair, orders "ParDefaut", "SurModele", by parameters, deletion and array
// deletion); each kind is a description of a few lines. The procedures below serve every
// link kind.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TOrdreDBReseauModal;
class TResultat;
class TResultatParCode;

// The memory record of every link kind (the headcount stays 0 in a kind without it).
struct TypeLienPrevision {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Premier = 0;
  std::uint32_t Second = 0;
  std::int32_t Effectif = 0;
};

// One end of a link: its field (also the creation order's parameter), the kind it names, the
// conversion failure text, the code of a creation naming no record, its dump item and the
// heading of its check. SiTable: the kind may be missing from a base (its value then a plain
// number).
struct TReferenceLien {
  const char* Champ = nullptr;
  const char* Genre = nullptr;
  const char* Echec = nullptr;
  std::uint32_t Code = 0;
  const char* Dump = nullptr;
  const char* Entete = nullptr;
  bool SiTable = false;
};

// A link kind: its declaration (defined from this description), names, ends and orders.
struct TDescriptionLien {
  const TGenreTable* Genre = nullptr;
  const char* Nom = nullptr;
  const char* ClasseTable = nullptr;
  std::uint32_t Module = 0;
  bool Feminin = false;
  TReferenceLien Premier;
  TReferenceLien Second;
  bool SecondSeulEnIndex4 = false;  // index 4 on the second reference alone
  bool AvecEffectif = false;        // a signed headcount "Effectif" after the references (16 bytes)
  const char* TexteSuppression = nullptr;
  const char* TexteSuppressionImpossible = nullptr;
  const char* OrdreParDefaut = nullptr;
  const char* OrdreSurModele = nullptr;
  const char* OrdreCreer = nullptr;
  const char* OrdreSupprimer = nullptr;
  const char* OrdreSupprimerTableau = nullptr;
  const char* OrdreModifierEffectif = nullptr;         // with AvecEffectif
  const char* OrdreModifierEffectifTableau = nullptr;  // with AvecEffectif
  // The order that gives a link another second end (its parameter the second reference's
  // field: a record that does not exist 11, a pair already linked 4); nil: none.
  const char* OrdreModifierSecond = nullptr;
};

// Field positions in the declaration of every link kind.
inline constexpr std::uint8_t ChampLienIdent = 0, ChampLienPremier = 1, ChampLienSecond = 2, ChampLienEffectif = 3;

namespace detail {
constexpr TChampGenre ChampLien(const TReferenceLien& r, std::size_t memoire, std::uint32_t reseau) {
  return r.SiTable ? ChampReferenceSiTable(r.Champ, memoire, reseau, r.Genre, r.Echec, r.Code, true)
                   : ChampReference(r.Champ, memoire, reseau, r.Genre, r.Echec, r.Code, true);
}
// The change of a link's second end (the row's kind and field).
TResultat* ModifierSecondBoutLien(TOrdreDBReseauModal* ordre);
// A headcount is signed.
inline std::string TexteEffectif(std::uint32_t valeur) { return std::to_string(static_cast<std::int32_t>(valeur)); }
}  // namespace detail

template <const TDescriptionLien& D>
struct TDeclarationLien {
  using T = TypeLienPrevision;
  static constexpr std::array<TChampGenre, 4> ToutesChamps{
      ChampEntier("Ident", offsetof(T, Ident), 0), detail::ChampLien(D.Premier, offsetof(T, Premier), 4),
      detail::ChampLien(D.Second, offsetof(T, Second), 8), ChampEntierSigne("Effectif", offsetof(T, Effectif), 12)};
  static constexpr std::span<const TChampGenre> Champs{ToutesChamps.data(), D.AvecEffectif ? 4u : 3u};
  static constexpr std::array<std::uint8_t, 2> Cle3{ChampLienPremier, ChampLienSecond};
  static constexpr std::array<std::uint8_t, 2> Cle4{ChampLienSecond, ChampLienPremier};
  static constexpr std::array Index{
      TIndexGenre{3, Cle3, true},
      TIndexGenre{4, std::span<const std::uint8_t>(Cle4.data(), D.SecondSeulEnIndex4 ? 1u : 2u), false}};
  static constexpr std::array ToutDump{TElementDump{D.Premier.Dump, ChampLienPremier},
                                       TElementDump{D.Second.Dump, ChampLienSecond},
                                       TElementDump{"Effectif = %s;", ChampLienEffectif, &detail::TexteEffectif}};
  static constexpr std::span<const TElementDump> Dump{ToutDump.data(), D.AvecEffectif ? 3u : 2u};
  // A link whose end is missing is deleted by the kind's deletion order.
  static constexpr std::array Verificateurs{
      TVerificateurGenre{.Champ = ChampLienPremier, .ClasseCorrection = D.OrdreSupprimer,
                         .Entete = D.Premier.Entete},
      TVerificateurGenre{.Champ = ChampLienSecond, .ClasseCorrection = D.OrdreSupprimer,
                         .Entete = D.Second.Entete}};
  static constexpr bool AvecSecond = D.OrdreModifierSecond != nullptr;
  static constexpr std::array<std::uint8_t, 3> Creation{ChampLienPremier, ChampLienSecond, ChampLienEffectif};
  static constexpr std::span<const std::uint8_t> ChampsCreation{Creation.data(), D.AvecEffectif ? 3u : 2u};
  static constinit inline const TClasseOrdreGenre ToutesOrdres[] = {
      {D.OrdreParDefaut, D.Genre, Champs, FormeOrdre::ParDefaut},
      {D.OrdreSurModele, D.Genre, Champs, FormeOrdre::CreerSurModele},
      {D.OrdreCreer, D.Genre, Champs, FormeOrdre::Creer, -1, nullptr, nullptr, ChampsCreation},
      {D.OrdreSupprimer, D.Genre, Champs, FormeOrdre::Supprimer},
      {D.OrdreSupprimerTableau, D.Genre, Champs, FormeOrdre::SupprimerTableau, -1, nullptr, D.OrdreSupprimer},
      // The optional rows, in this order: the second end's change, the headcount's two.
      {AvecSecond ? D.OrdreModifierSecond : D.AvecEffectif ? D.OrdreModifierEffectif : "", D.Genre, ToutesChamps,
       FormeOrdre::ModifierChamp, AvecSecond ? ChampLienSecond : ChampLienEffectif,
       AvecSecond ? D.Second.Champ : "Effectif", nullptr, {}, AvecSecond ? &detail::ModifierSecondBoutLien : nullptr},
      {AvecSecond ? (D.AvecEffectif ? D.OrdreModifierEffectif : "")
                  : (D.AvecEffectif ? D.OrdreModifierEffectifTableau : ""),
       D.Genre, ToutesChamps, AvecSecond ? FormeOrdre::ModifierChamp : FormeOrdre::ModifierChampTableau,
       ChampLienEffectif, "Effectif", AvecSecond ? nullptr : D.OrdreModifierEffectif},
      {AvecSecond && D.AvecEffectif ? D.OrdreModifierEffectifTableau : "", D.Genre, ToutesChamps,
       FormeOrdre::ModifierChampTableau, ChampLienEffectif, "Effectif", D.OrdreModifierEffectif}};
  static constexpr std::size_t NombreOrdres = 5u + (AvecSecond ? 1u : 0u) + (D.AvecEffectif ? 2u : 0u);
  static constexpr TGenreTable Genre() {
    return TGenreTable{.Nom = D.Nom,
                       .ClasseTable = D.ClasseTable,
                       .Module = D.Module,
                       .TailleMemoire = sizeof(T),
                       .TailleReseau = D.AvecEffectif ? 16u : 12u,
                       .Champs = Champs,
                       .Index = Index,
                       .Verificateurs = Verificateurs,
                       .Feminin = D.Feminin,
                       .Dump = Dump,
                       .Fusion = FusionGenre::ParCle,
                       .Ordres = std::span<const TClasseOrdreGenre>(ToutesOrdres, NombreOrdres),
                       .TexteSuppression = D.TexteSuppression,
                       .TexteSuppressionImpossible = D.TexteSuppressionImpossible};
  }
};

// The kind's table in the base; nil when the base has none.
TNetGenre* TableLien(const TGenreTable& genre, TNetBase* base);
// A cleared record.
void InitialiserLien(TypeLienPrevision& lien);
// Searches the pair index; the table is left on the link found. True when found.
bool ChercherLien(const TGenreTable& genre, TNetBase* base, std::uint32_t premier, std::uint32_t second);
// The link of that pair (0: none), the table's position kept.
std::uint32_t NumeroLien(const TGenreTable& genre, TNetBase* base, std::uint32_t premier, std::uint32_t second);
// The creation from parameters (the headcount ignored by a kind without it); true when the
// created link exists (then current).
bool CreerLien(const TGenreTable& genre, TNetBase* base, std::uint32_t premier, std::uint32_t second,
               std::int32_t effectif, TResultatParCode** resultat, std::uint8_t mode);
// The creation from a model record, mode 0; true when the created link exists.
bool CreerLienDepuisModele(const TGenreTable& genre, TNetBase* base, const TypeLienPrevision& modele,
                           TResultatParCode** resultat);
// The deletion of link N, of several links; true on success.
bool SupprimerLien(const TGenreTable& genre, TNetBase* base, std::uint32_t numero, TResultatParCode** resultat,
                   std::uint8_t mode);
bool SupprimerLiens(const TGenreTable& genre, TNetBase* base, const std::vector<std::uint32_t>& numeros,
                    TResultatParCode** resultat, std::uint8_t mode);
// The headcount order on link N, the array order on several (kinds with a headcount).
bool ModifierEffectifLien(const TGenreTable& genre, TNetBase* base, std::uint32_t numero, std::int32_t effectif,
                          TResultatParCode** resultat, std::uint8_t mode);
bool ModifierEffectifLiens(const TGenreTable& genre, TNetBase* base, const std::vector<std::uint32_t>& numeros,
                           std::int32_t effectif, TResultatParCode** resultat, std::uint8_t mode);

// The second end of link N changed (kinds with that order).
bool ModifierSecondLien(const TGenreTable& genre, TNetBase* base, std::uint32_t numero, std::uint32_t second,
                        TResultatParCode** resultat, std::uint8_t mode);

// Which end a walk starts from: the links of a first reference (pair index), or of a second
// one (index 4).
enum class CoteLien : std::uint8_t { Premier, Second };
// The links whose end of that side is the reference, in the index's order.
std::vector<std::uint32_t> LiensDe(const TGenreTable& genre, TNetBase* base, CoteLien cote, std::uint32_t reference);
// The other ends of those links, in the same order.
std::vector<std::uint32_t> AutresBoutsDe(const TGenreTable& genre, TNetBase* base, CoteLien cote,
                                         std::uint32_t reference);
// Walks those links: each link made current, and the record at its other end made current in
// its table, before the visitor is called with the link's number. The links are taken before
// the first visit, so a visitor may delete the current link (or any other: one gone is
// skipped). Stops at the visitor's first true, returned; table positions kept.
bool PourChaqueLien(const TGenreTable& genre, TNetBase* base, CoteLien cote, std::uint32_t reference,
                    const std::function<bool(std::uint32_t lien)>& visiteur);
// The dump of the current link (the field set as DecrireArticle's).
std::string DecrireLienCourant(const TGenreTable& genre, TNetBase* base, std::uint64_t champs = ~0ull,
                               std::string_view suffixe = {}, std::int32_t retrait = 0, std::int32_t profondeur = 0,
                               bool parIdent = false);

}  // namespace brevanor
