#pragma once
// The labelled reference lists: short lists whose articles other records point to by number.
// Two shapes: one label of 25 characters (assignment modality, service modality, support
// nature, staff function), and three labels (a long label of 40 characters, unique whatever
// its case, a short one of 10 and a GEP code of 2, or 1 for the kinship and the origin:
// profession, employment situation, kinship, student status, exit reason, origin, regime). A
// one-label kind has default articles (the translations of its keys, or literal labels for the
// staff function) that are protected; none of these kinds has an empty article (0 is none), but
// the regimes (Regimes.h). Deleting an article gives the records that name it 0 (or deletes
// nothing else), in the deletion's mode.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t LongueurLibelleListe = 25;
inline constexpr std::uint32_t LongueurLibelleLongListe = 40;
inline constexpr std::uint32_t LongueurLibelleCourtListe = 10;

struct TypeArticleUnLibelle {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<LongueurLibelleListe> Libelle;
};
template <std::uint32_t LargeurCode>
struct TypeArticleTroisLibelles {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<LongueurLibelleLongListe> LibelleLong;
  TTexteCourt<LongueurLibelleCourtListe> LibelleCourt;
  TTexteCourt<LargeurCode> CodeGEP;
};

// The members ("MODALITEAFFECTATION", module 54, ...).
extern const TGenreTable& GenreModaliteAffectation;
extern const TGenreTable& GenreModaliteService;
extern const TGenreTable& GenreNatureSupport;
extern const TGenreTable& GenreFonctionProf;
extern const TGenreTable& GenreProfession;
extern const TGenreTable& GenreSituation;
extern const TGenreTable& GenreLienParente;
extern const TGenreTable& GenreStatutEleve;
extern const TGenreTable& GenreMotifSortie;
extern const TGenreTable& GenreProvenance;

// The usage bits of an article (TListeLibellee::EtatUtilisation).
enum : std::uint32_t { UL_ParDefaut = 1, UL_Premier = 2, UL_Second = 4 };

// The accessors and procedures of any labelled list, its kind given. Reads by number keep the
// table's position; a number that names nothing reads as 0, false or empty. The label is the
// Libelle of a one-label kind, the LibelleLong of a three-label kind.
class TListeLibellee {
 public:
  static TNetGenre* Table(const TGenreTable& genre, TNetBase* base);
  static bool TroisLibelles(const TGenreTable& genre);
  // The bytes of n records of the kind.
  static std::uint32_t TailleArticle(const TGenreTable& genre, std::uint32_t n) { return n * genre.TailleMemoire; }
  // The empty article's number (the regimes'; 0 for the others).
  static std::uint32_t NumeroVide(const TGenreTable& genre, TNetBase* base);
  static bool Existe(const TGenreTable& genre, TNetBase* base, std::uint32_t numero);
  static std::uint32_t GetIdent(const TGenreTable& genre, TNetBase* base, std::uint32_t numero);
  static std::uint32_t NumeroDIdent(const TGenreTable& genre, TNetBase* base, std::uint32_t ident);
  // Searches that make the article found current: by ident, by label (cut to its width, case
  // ignored), by GEP code (three-label kinds).
  static bool ChercherParIdent(const TGenreTable& genre, TNetBase* base, std::uint32_t ident);
  static bool ChercherParLibelle(const TGenreTable& genre, TNetBase* base, std::string_view libelle);
  static bool ChercherParCodeGEP(const TGenreTable& genre, TNetBase* base, std::string_view code);
  static std::string GetLibelle(const TGenreTable& genre, TNetBase* base, std::uint32_t numero);
  static std::string GetLibelleCourt(const TGenreTable& genre, TNetBase* base, std::uint32_t numero);
  static std::string GetCodeGEP(const TGenreTable& genre, TNetBase* base, std::uint32_t numero);
  // The article is a default article: its label is exactly a default label now.
  static bool EstParDefaut(const TGenreTable& genre, TNetBase* base, std::uint32_t numero);
  // The usage bits asked (UL_*) of article N, kept as the base's last state of the kind.
  static std::uint32_t EtatUtilisation(const TGenreTable& genre, TNetBase* base, std::uint32_t numero,
                                       std::uint32_t bits);
  static std::uint32_t DernierEtatUtilisation(const TGenreTable& genre, TNetBase* base);
  // The state over the kind's bits is not empty (a default article; an article in use for the
  // assignment and service modalities; the empty article of the regimes).
  static bool EstProtege(const TGenreTable& genre, TNetBase* base, std::uint32_t numero);
  // The labels in label order with their numbers; first, when asked and the kind has one, its
  // none text with 0.
  static TListeGenre RemplirListe(const TGenreTable& genre, TNetBase* base, bool avecAucun = false);
  // The text dump: the kind's name right-aligned in retrait, the items of the mask (0 number, 1
  // position, 2 ident, 3 the label, 4 the short label, 5 the GEP code); a missing article:
  // "<kind> N°%d inconnu".
  static std::string DecrireArticle(const TGenreTable& genre, TNetBase* base, std::uint32_t numero,
                                    std::uint64_t champs = ~0ull, std::string_view suffixe = {},
                                    std::int32_t retrait = 0);

  // The procedures: one order each in the mode given, its error into resultat; true on
  // success (a created article becomes current). Supprimer and the Modifier forms act on the
  // table's current article; a ParNumero form on article N (missing: (module, 3, N)).
  static bool CreerParDefaut(const TGenreTable& genre, TNetBase* base, TResultatParCode** resultat,
                             std::uint8_t mode = 0);
  static bool CreerSurModele(const TGenreTable& genre, TNetBase* base, const void* modele,
                             TResultatParCode** resultat, std::uint8_t mode = 0);
  static bool Creer(const TGenreTable& genre, TNetBase* base, std::string_view libelle, TResultatParCode** resultat,
                    std::uint8_t mode = 0);
  static bool Supprimer(const TGenreTable& genre, TNetBase* base, bool forcerSiParDefaut, TResultatParCode** resultat,
                        std::uint8_t mode = 0);
  static bool ModifierLibelle(const TGenreTable& genre, TNetBase* base, std::string_view libelle,
                              TResultatParCode** resultat, std::uint8_t mode = 0);
  static bool ModifierLibelleCourt(const TGenreTable& genre, TNetBase* base, std::string_view libelle,
                                   TResultatParCode** resultat, std::uint8_t mode = 0);
  static bool ModifierCodeGEP(const TGenreTable& genre, TNetBase* base, std::string_view code,
                              TResultatParCode** resultat, std::uint8_t mode = 0);
  static bool ModifierLibelleParNumero(const TGenreTable& genre, TNetBase* base, std::uint32_t numero,
                                       std::string_view libelle, TResultatParCode** resultat, std::uint8_t mode = 0);
  static bool ModifierCodeGEPParNumero(const TGenreTable& genre, TNetBase* base, std::uint32_t numero,
                                       std::string_view code, TResultatParCode** resultat, std::uint8_t mode = 0);
};

void InitialiserListesLibellees();

}  // namespace brevanor
