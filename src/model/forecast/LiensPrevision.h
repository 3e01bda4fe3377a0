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
#include <utility>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;
class TResultat;
class TErreur;
class TOptionsVerification;
class TOrdreDBReseauModal;

// The memory record of every link kind (the headcount and the flags stay 0 in a kind without
// them).
struct TypeLienPrevision {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Premier = 0;
  std::uint32_t Second = 0;
  std::int32_t Effectif = 0;
  std::uint8_t Drapeau1 = 0;
  std::uint8_t Drapeau2 = 0;
};

// One end of a link: its field (also the creation order's parameter), the kind it names, the
// conversion failure text, the code of a creation naming no record, its dump item and the
// heading of its check. SiTable: the kind may be missing from a base (its value then a plain
// number). Valide: the kind's own test of a record that exists (nil: every record is valid);
// a record it refuses is answered by Code as a missing one. EnCascade: the link goes (its
// array deletion) when an order deletes the record at this end.
struct TReferenceLien {
  const char* Champ = nullptr;
  const char* Genre = nullptr;
  const char* Echec = nullptr;
  std::uint32_t Code = 0;
  const char* Dump = nullptr;
  const char* Entete = nullptr;
  bool SiTable = false;
  bool (*Valide)(TNetBase* base, std::uint32_t numero) = nullptr;
  bool EnCascade = false;
};

// An order that points one end of an existing link elsewhere: its class name, its parameter,
// and the code answered (element: the parameter) when the parameter does not convert, names
// nothing or is refused by the end's Valide.
struct TChangementLien {
  const char* Ordre = nullptr;
  const char* Parametre = nullptr;
  std::uint32_t Code = 11;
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
  bool PaireSecondPremier = false;  // index 3 on (second, first), index 4 on (first, second)
  bool AvecEffectif = false;        // a signed headcount "Effectif" after the references (16 bytes)
  // Two flags of one byte after the references (16 bytes, two bytes of padding), their names.
  const char* Drapeau1 = nullptr;
  const char* Drapeau2 = nullptr;
  const char* DumpDrapeau1 = nullptr;  // their dump items ("%s": the translated true or false)
  const char* DumpDrapeau2 = nullptr;
  // Indexes beyond 3 and 4 (fields: 0 ident, 1 and 2 the references, 3 and 4 the flags).
  std::span<const TIndexGenre> AutresIndex = {};
  const char* TexteSuppression = nullptr;
  const char* TexteSuppressionImpossible = nullptr;
  const char* OrdreParDefaut = nullptr;
  const char* OrdreSurModele = nullptr;
  const char* OrdreCreer = nullptr;  // nil: the kind is created from a model only
  const char* OrdreSupprimer = nullptr;
  const char* OrdreSupprimerTableau = nullptr;
  const char* OrdreModifierEffectif = nullptr;         // with AvecEffectif
  const char* OrdreModifierEffectifTableau = nullptr;  // with AvecEffectif
  // A further check of each link, on its second end (nil: none): the kind's test and the heading
  // of its message; a link it refuses is deleted by the kind's deletion order.
  bool (*CorrectSupplementaire)(TNetGenre* table, const void* article) = nullptr;
  const char* EnteteSupplementaire = nullptr;
  TChangementLien ChangerPremier;  // nil order: none
  TChangementLien ChangerSecond;
  // A unit order of the kind's own without parameter (its Traiter) and the array order that
  // runs it on each link (array code 9); nil: none.
  const char* OrdrePropre = nullptr;
  TTraiterGenre TraiterPropre = nullptr;
  const char* OrdrePropreTableau = nullptr;
  // The kind's own work, where it has some: the Traiter of the creations (from a model, from
  // parameters), of the deletion and of the headcount change, a pass after each record read from the base file, a
  // check of the whole table (nil: the generic ones, nothing).
  TTraiterGenre TraiterSurModele = nullptr;
  TTraiterGenre TraiterCreer = nullptr;
  TTraiterGenre TraiterSupprimer = nullptr;
  TTraiterGenre TraiterModifierEffectif = nullptr;  // with AvecEffectif
  TResultat* (*ApresLecture)(TNetGenre* table, std::uint32_t numero) = nullptr;
  TErreur* (*VerifierTable)(TNetGenre* table, TOptionsVerification* options) = nullptr;
  // What the deletion of a link does to the records of other kinds naming it first.
  std::span<const TCascadeGenre> Cascades = {};
};

// Field positions in the declaration of every link kind (the headcount, or the first flag, is
// field 3).
inline constexpr std::uint8_t ChampLienIdent = 0, ChampLienPremier = 1, ChampLienSecond = 2, ChampLienEffectif = 3,
                              ChampLienDrapeau1 = 3, ChampLienDrapeau2 = 4;

namespace detail {
constexpr TChampGenre ChampLien(const TReferenceLien& r, std::size_t memoire, std::uint32_t reseau,
                                const char* cascade) {
  TChampGenre c = r.SiTable ? ChampReferenceSiTable(r.Champ, memoire, reseau, r.Genre, r.Echec, r.Code, true)
                            : ChampReference(r.Champ, memoire, reseau, r.Genre, r.Echec, r.Code, true);
  return r.EnCascade ? EnCascade(c, cascade) : c;
}
// A headcount is signed.
inline std::string TexteEffectif(std::uint32_t valeur) { return std::to_string(static_cast<std::int32_t>(valeur)); }

// The kind's own tests of its ends (Valide) as the check of a record about to be written.
std::uint32_t ControleLien(const TDescriptionLien& d, TOrdreDBReseauModal* ordre, TNetGenre* table,
                           const void* article, std::uint32_t& element);
bool BoutValide(const TReferenceLien& r, TNetGenre* table, const void* article, bool premier);
// The change of one end (TChangementLien): the parameter checked, the target (3), the write (4).
TResultat* ChangerBoutLien(const TDescriptionLien& d, bool premier, TOrdreDBReseauModal* ordre);

// An order row of a link kind, before it becomes a metaclass.
struct TLigneLien {
  const char* Nom = nullptr;
  FormeOrdre Forme = FormeOrdre::ParDefaut;
  std::int32_t Champ = -1;
  const char* Parametre = nullptr;
  const char* Unitaire = nullptr;
  bool Creation = false;
  TTraiterGenre Traiter = nullptr;
};
}  // namespace detail

template <const TDescriptionLien& D>
struct TDeclarationLien {
  using T = TypeLienPrevision;
  static constexpr bool Seize = D.AvecEffectif || D.Drapeau1 != nullptr;
  static constexpr std::size_t NombreChamps =
      3 + (D.AvecEffectif ? 1 : 0) + (D.Drapeau1 != nullptr ? 1 : 0) + (D.Drapeau2 != nullptr ? 1 : 0);
  static constexpr std::array<TChampGenre, 5> ToutesChamps{
      ChampEntier("Ident", offsetof(T, Ident), 0),
      detail::ChampLien(D.Premier, offsetof(T, Premier), 4, D.OrdreSupprimerTableau),
      detail::ChampLien(D.Second, offsetof(T, Second), 8, D.OrdreSupprimerTableau),
      D.AvecEffectif ? ChampEntierSigne("Effectif", offsetof(T, Effectif), 12)
                     : ChampBooleen(D.Drapeau1, offsetof(T, Drapeau1), 12),
      ChampBooleen(D.Drapeau2, offsetof(T, Drapeau2), 13)};
  static constexpr std::span<const TChampGenre> Champs{ToutesChamps.data(), NombreChamps};
  static constexpr std::array<std::uint8_t, 2> Paire{ChampLienPremier, ChampLienSecond};
  static constexpr std::array<std::uint8_t, 2> Inverse{ChampLienSecond, ChampLienPremier};
  static constexpr std::array<std::uint8_t, 2> Cle3 = D.PaireSecondPremier ? Inverse : Paire;
  static constexpr std::array<std::uint8_t, 2> Cle4 = D.PaireSecondPremier ? Paire : Inverse;
  static constexpr std::array<TIndexGenre, 7> ToutIndex = [] {
    std::array<TIndexGenre, 7> index{
        TIndexGenre{3, Cle3, true},
        TIndexGenre{4, std::span<const std::uint8_t>(Cle4.data(), D.SecondSeulEnIndex4 ? 1u : 2u), false}};
    for (std::size_t i = 0; i < D.AutresIndex.size() && i + 2 < index.size(); ++i) index[i + 2] = D.AutresIndex[i];
    return index;
  }();
  static constexpr std::span<const TIndexGenre> Index{ToutIndex.data(), 2 + D.AutresIndex.size()};
  static constexpr std::array ToutDump{TElementDump{D.Premier.Dump, ChampLienPremier},
                                       TElementDump{D.Second.Dump, ChampLienSecond},
                                       TElementDump{"Effectif = %s;", ChampLienEffectif, &detail::TexteEffectif}};
  static constexpr std::array DumpDrapeaux{
      TElementDump{D.Premier.Dump, ChampLienPremier}, TElementDump{D.Second.Dump, ChampLienSecond},
      TElementDump{D.DumpDrapeau1, ChampLienDrapeau1, &MotBooleenDump},
      TElementDump{D.DumpDrapeau2, ChampLienDrapeau2, &MotBooleenDump}};
  static constexpr std::span<const TElementDump> Dump =
      D.AvecEffectif ? std::span<const TElementDump>{ToutDump.data(), 3u}
                     : std::span<const TElementDump>{DumpDrapeaux.data(), NombreChamps - 1};
  static bool PremierValide(TNetGenre* t, const void* a) { return detail::BoutValide(D.Premier, t, a, true); }
  static bool SecondValide(TNetGenre* t, const void* a) { return detail::BoutValide(D.Second, t, a, false); }
  // A link whose end is missing (or refused by the end's own test) is deleted by the kind's
  // deletion order.
  static constexpr std::array Verificateurs{
      TVerificateurGenre{.Champ = ChampLienPremier, .ClasseCorrection = D.OrdreSupprimer,
                         .Correct = D.Premier.Valide != nullptr ? &PremierValide : nullptr,
                         .Entete = D.Premier.Entete},
      TVerificateurGenre{.Champ = ChampLienSecond, .ClasseCorrection = D.OrdreSupprimer,
                         .Correct = D.Second.Valide != nullptr ? &SecondValide : nullptr,
                         .Entete = D.Second.Entete},
      TVerificateurGenre{.Champ = ChampLienSecond, .ClasseCorrection = D.OrdreSupprimer,
                         .Correct = D.CorrectSupplementaire, .Entete = D.EnteteSupplementaire}};
  static constexpr std::span<const TVerificateurGenre> LesVerificateurs{
      Verificateurs.data(), D.CorrectSupplementaire != nullptr ? 3u : 2u};
  static constexpr std::array<std::uint8_t, 3> Creation{ChampLienPremier, ChampLienSecond, ChampLienEffectif};
  static constexpr std::span<const std::uint8_t> ChampsCreation{Creation.data(), D.AvecEffectif ? 3u : 2u};
  static std::uint32_t Controle(TOrdreDBReseauModal* o, TNetGenre* t, const void* a, std::uint32_t& element) {
    return detail::ControleLien(D, o, t, a, element);
  }
  static TResultat* ChangerPremier(TOrdreDBReseauModal* o) { return detail::ChangerBoutLien(D, true, o); }
  static TResultat* ChangerSecond(TOrdreDBReseauModal* o) { return detail::ChangerBoutLien(D, false, o); }

  // The rows the kind has, in their order.
  static constexpr std::array<detail::TLigneLien, 11> Candidates{{
      {D.OrdreParDefaut, FormeOrdre::ParDefaut},
      {D.OrdreSurModele, FormeOrdre::CreerSurModele, -1, nullptr, nullptr, false, D.TraiterSurModele},
      {D.OrdreCreer, FormeOrdre::Creer, -1, nullptr, nullptr, true, D.TraiterCreer},
      {D.OrdreSupprimer, FormeOrdre::Supprimer, -1, nullptr, nullptr, false, D.TraiterSupprimer},
      {D.OrdreSupprimerTableau, FormeOrdre::SupprimerTableau, -1, nullptr, D.OrdreSupprimer},
      {D.AvecEffectif ? D.OrdreModifierEffectif : nullptr, FormeOrdre::ModifierChamp, ChampLienEffectif, "Effectif",
       nullptr, false, D.TraiterModifierEffectif},
      {D.AvecEffectif ? D.OrdreModifierEffectifTableau : nullptr, FormeOrdre::ModifierChampTableau, ChampLienEffectif,
       "Effectif", D.OrdreModifierEffectif},
      {D.ChangerPremier.Ordre, FormeOrdre::ModifierChamp, ChampLienPremier, D.ChangerPremier.Parametre, nullptr, false,
       &ChangerPremier},
      {D.ChangerSecond.Ordre, FormeOrdre::ModifierChamp, ChampLienSecond, D.ChangerSecond.Parametre, nullptr, false,
       &ChangerSecond},
      {D.OrdrePropre, FormeOrdre::Unitaire, -1, nullptr, nullptr, false, D.TraiterPropre},
      {D.OrdrePropreTableau, FormeOrdre::SupprimerTableau, -1, nullptr, D.OrdrePropre},
  }};
  static constexpr std::size_t NombreOrdres = [] {
    std::size_t n = 0;
    for (const detail::TLigneLien& l : Candidates) n += l.Nom != nullptr ? 1 : 0;
    return n;
  }();
  static constexpr std::array<detail::TLigneLien, NombreOrdres> Presentes = [] {
    std::array<detail::TLigneLien, NombreOrdres> p{};
    std::size_t n = 0;
    for (const detail::TLigneLien& l : Candidates)
      if (l.Nom != nullptr) p[n++] = l;
    return p;
  }();
  static constexpr TClasseOrdreGenre Ligne(const detail::TLigneLien& l) {
    return TClasseOrdreGenre(l.Nom, D.Genre, Champs, l.Forme, l.Champ, l.Parametre, l.Unitaire,
                             l.Creation ? ChampsCreation : std::span<const std::uint8_t>{}, l.Traiter);
  }
  template <std::size_t... I>
  struct Lignes {
    static constinit inline const TClasseOrdreGenre Tableau[] = {Ligne(Presentes[I])...};
  };
  template <std::size_t... I>
  static constexpr std::span<const TClasseOrdreGenre> OrdresDe(std::index_sequence<I...>) {
    return Lignes<I...>::Tableau;
  }
  static constexpr TGenreTable Genre() {
    return TGenreTable{.Nom = D.Nom,
                       .ClasseTable = D.ClasseTable,
                       .Module = D.Module,
                       .TailleMemoire = sizeof(T),
                       .TailleReseau = Seize ? 16u : 12u,
                       .Champs = Champs,
                       .Index = Index,
                       .Verificateurs = LesVerificateurs,
                       .Feminin = D.Feminin,
                       .Dump = Dump,
                       .Fusion = FusionGenre::ParCle,
                       .Ordres = OrdresDe(std::make_index_sequence<NombreOrdres>{}),
                       .Controle = D.Premier.Valide != nullptr || D.Second.Valide != nullptr ? &Controle : nullptr,
                       .ApresLecture = D.ApresLecture,
                       .TexteSuppression = D.TexteSuppression,
                       .TexteSuppressionImpossible = D.TexteSuppressionImpossible,
                       .Cascades = D.Cascades,
                       .VerifierTable = D.VerifierTable,
                       .CodeCleModification = 4};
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
