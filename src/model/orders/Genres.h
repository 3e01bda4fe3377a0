#pragma once
// Kinds of the timetable declared as data. A kind is one constant declaration: its network
// name, its table class name, its module number, the sizes of its memory record and of its
// wire record, a table of fields (where each lies in both forms and in which form), its
// indexes, its protected default records, its checks, dump, older layouts, merge rule and
// the rows of its concrete orders. The generic part makes from it, at run time, the table's
// routines (conversions both ways, declaration of the record table and its indexes, going
// to an ident or a position), the table itself, and the concrete orders registered by their
// class names. Nothing is compiled per kind but the declaration.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/objects/Classe.h"
#include "model/orders/DroitsOrdres.h"

namespace brevanor {

class TNetBase;
class TNetQo;
class TNetGenre;
class TOrdreDBReseau;
class TResultat;
class TErreur;
class TOptionsVerification;
class TNetParametresFusion;
struct TGenreTable;
struct TVersionLogiciel;

// A short text in a memory record: a length byte, then at most N characters (Windows-1252).
template <std::uint32_t N>
struct TTexteCourt {
  std::uint8_t Longueur = 0;
  char Caracteres[N] = {};
};

// The form of a field, the same in the memory record and on the wire except a reference.
enum class FormeChamp : std::uint8_t {
  Entier,     // unsigned little-endian integer of Taille bytes (1, 2 or 4)
  Reel,       // 8-byte real
  Semaines,   // 7-byte week set
  Texte,      // short text: a length byte, then at most Taille characters (Windows-1252)
  Reference,  // 32 bits: a record number in memory, the record's ident on the wire
  Octets,     // Taille raw bytes, the same on both sides (never a key, never an order's value)
};

// The type a field's value is published under in its kind's orders: by its form (an integer or
// a reference a Cardinal, a real a Double, a text a String, a week set an Int64), or a Boolean
// (an integer field storing 0 or 1), an Integer (signed 32 bits, an integer field storing its
// low bytes) or a TDateTime (a real field). Each travels in a request as the stream writes its
// type: a Boolean as one byte, an Integer as four, a TDateTime as the 8-byte real. A stored
// duration (TypeDureeStockee, a real field of days) travels as its 8-byte number of days.
enum class ParametreChamp : std::uint8_t { SelonForme, Booleen, Entier, DateHeure, DureeStockee };

// One field. A reference names the kind it points to by network name; its "none" value is
// stored as is on both sides; a reference that cannot be converted gives the failure text;
// a missing referenced record answers the order code (11: element 4294967295, any other
// code: the referenced value). A required reference refuses the none value too.
struct TChampGenre {
  const char* Nom = nullptr;
  FormeChamp Forme = FormeChamp::Entier;
  std::uint32_t Memoire = 0;  // offset in the memory record
  std::uint32_t Reseau = 0;   // offset in the wire record
  std::uint32_t Taille = 4;   // bytes of an integer, characters of a text
  const char* Genre = nullptr;
  std::uint32_t Aucun = 0;
  const char* Echec = nullptr;
  std::uint32_t Code = 0;
  bool Requise = false;
  // A reference whose kind another field chooses: the position of that (integer) field, and
  // the network names of the kinds by its value (a value beyond them refers to nothing).
  std::int32_t Selecteur = -1;
  std::span<const char* const> GenresSelon;
  // A reference chosen by a selector: the failure text by selector value when a wire record
  // is read (empty: Echec), and the failure of a selector value beyond GenresSelon (nil: it
  // refers to nothing).
  std::span<const char* const> EchecsSelon = {};
  const char* EchecHorsSelection = nullptr;
  // A reference chosen by a selector whose value names no kind (beyond GenresSelon, or a nil
  // name there) carries its value as is (a plain number: not converted, not checked), when
  // set; otherwise it refers to nothing.
  bool BrutHorsSelection = false;
  // A reference to a kind a base may not hold yet (a later subsystem declares it): in a base
  // without that kind's table the value travels as is, as BrutHorsSelection says.
  bool BrutSansTable = false;
  // A required reference whose none value also fails the stored-form conversions (both ways)
  // with its failure text, as a reference that names nothing would.
  bool AucunInconvertible = false;
  // Such a reference whose none value the stored form keeps (written as none, no failure): only
  // its reading refuses it, so that a record left at none is saved and a check corrects it.
  bool AucunEcrit = false;
  // A cascading reference: the array deletion order of this kind (its class name) that takes
  // away the records naming a record of the referenced kind when an order deletes that record.
  const char* Cascade = nullptr;
  // The type the field's value is published under in the kind's orders (their parameters and
  // request form), where it is not the one of its form (ParametreChamp).
  ParametreChamp Parametre = ParametreChamp::SelonForme;
  // A reference that an order's parameter gives and that has no none value there: a parameter
  // 0 does not convert (the order's conversion error), as a record without ident would not.
  bool ZeroInconvertible = false;

  // The bytes the field takes in the memory record and on the wire.
  constexpr std::uint32_t Octets() const {
    switch (Forme) {
      case FormeChamp::Entier: return Taille;
      case FormeChamp::Reel: return 8;
      case FormeChamp::Semaines: return 7;
      case FormeChamp::Texte: return Taille + 1;
      case FormeChamp::Reference: return 4;
      case FormeChamp::Octets: return Taille;
    }
    return 0;
  }
};

// The wire offset of a working field, held in memory only (not stored, read as zero).
inline constexpr std::uint32_t SansReseau = 0xFFFFFFFFu;

constexpr TChampGenre ChampEntier(const char* nom, std::size_t memoire, std::uint32_t reseau, std::uint32_t taille = 4) {
  return {nom, FormeChamp::Entier, static_cast<std::uint32_t>(memoire), reseau, taille};
}
constexpr TChampGenre ChampReel(const char* nom, std::size_t memoire, std::uint32_t reseau) {
  return {nom, FormeChamp::Reel, static_cast<std::uint32_t>(memoire), reseau, 8};
}
// A flag of one byte, published as a Boolean.
constexpr TChampGenre ChampBooleen(const char* nom, std::size_t memoire, std::uint32_t reseau) {
  TChampGenre c = ChampEntier(nom, memoire, reseau, 1);
  c.Parametre = ParametreChamp::Booleen;
  return c;
}
// An integer of 1, 2 or 4 bytes published as a signed 32-bit Integer.
constexpr TChampGenre ChampEntierSigne(const char* nom, std::size_t memoire, std::uint32_t reseau,
                                       std::uint32_t taille = 4) {
  TChampGenre c = ChampEntier(nom, memoire, reseau, taille);
  c.Parametre = ParametreChamp::Entier;
  return c;
}
// A date and time (days since 1899-12-30), published as a TDateTime.
constexpr TChampGenre ChampDateHeure(const char* nom, std::size_t memoire, std::uint32_t reseau) {
  TChampGenre c = ChampReel(nom, memoire, reseau);
  c.Parametre = ParametreChamp::DateHeure;
  return c;
}
// A duration (days), published as a stored duration (TypeDureeStockee).
constexpr TChampGenre ChampDureeStockee(const char* nom, std::size_t memoire, std::uint32_t reseau) {
  TChampGenre c = ChampReel(nom, memoire, reseau);
  c.Parametre = ParametreChamp::DureeStockee;
  return c;
}
constexpr TChampGenre ChampSemaines(const char* nom, std::size_t memoire, std::uint32_t reseau) {
  return {nom, FormeChamp::Semaines, static_cast<std::uint32_t>(memoire), reseau, 7};
}
// Raw bytes (a block of tallies), copied as they are both ways.
constexpr TChampGenre ChampOctets(const char* nom, std::size_t memoire, std::uint32_t reseau, std::uint32_t taille) {
  return {nom, FormeChamp::Octets, static_cast<std::uint32_t>(memoire), reseau, taille};
}
constexpr TChampGenre ChampTexte(const char* nom, std::size_t memoire, std::uint32_t reseau, std::uint32_t largeur) {
  return {nom, FormeChamp::Texte, static_cast<std::uint32_t>(memoire), reseau, largeur};
}
constexpr TChampGenre ChampReference(const char* nom, std::size_t memoire, std::uint32_t reseau, const char* genre,
                                     const char* echec, std::uint32_t code, bool requise = false,
                                     std::uint32_t aucun = 0) {
  return {nom, FormeChamp::Reference, static_cast<std::uint32_t>(memoire), reseau, 4, genre, aucun, echec, code, requise};
}

// A required reference whose none value is refused by the conversions as well as by the writes.
constexpr TChampGenre ChampReferenceObligatoire(const char* nom, std::size_t memoire, std::uint32_t reseau,
                                                const char* genre, const char* echec, std::uint32_t code) {
  TChampGenre c = ChampReference(nom, memoire, reseau, genre, echec, code, true);
  c.AucunInconvertible = true;
  return c;
}

// The same required reference whose none value is written as none and refused only when read
// (AucunEcrit).
constexpr TChampGenre AucunEcritTelQuel(TChampGenre c) {
  c.AucunEcrit = true;
  return c;
}

// The same reference made cascading: deleting the record it names first deletes, through the
// order given (an array deletion of this kind), every record of this kind that names it.
constexpr TChampGenre EnCascade(TChampGenre c, const char* ordreSuppression) {
  c.Cascade = ordreSuppression;
  return c;
}

// A reference to the record of a kind chosen by field selecteur's value among genres.
constexpr TChampGenre ChampReferenceSelon(const char* nom, std::size_t memoire, std::uint32_t reseau,
                                          std::int32_t selecteur, std::span<const char* const> genres,
                                          const char* echec, std::uint32_t code) {
  TChampGenre c{nom, FormeChamp::Reference, static_cast<std::uint32_t>(memoire), reseau, 4, nullptr, 0, echec, code};
  c.Selecteur = selecteur;
  c.GenresSelon = genres;
  return c;
}
// The same whose value travels as is when the selector names no kind (BrutHorsSelection).
constexpr TChampGenre ChampReferenceSelonOuBrut(const char* nom, std::size_t memoire, std::uint32_t reseau,
                                                std::int32_t selecteur, std::span<const char* const> genres,
                                                const char* echec, std::uint32_t code) {
  TChampGenre c = ChampReferenceSelon(nom, memoire, reseau, selecteur, genres, echec, code);
  c.BrutHorsSelection = true;
  return c;
}
// The same reference to a kind a base may not hold yet: without that kind's table in the base,
// its value is a plain number (not converted, not checked by the generic steps).
constexpr TChampGenre ChampReferenceSiTable(const char* nom, std::size_t memoire, std::uint32_t reseau,
                                            const char* genre, const char* echec, std::uint32_t code,
                                            bool requise = false) {
  TChampGenre c = ChampReference(nom, memoire, reseau, genre, echec, code, requise);
  c.BrutHorsSelection = true;
  c.BrutSansTable = true;
  return c;
}
// The network name of the kind a reference of the record names (memoire: the record is in
// memory form, else in wire form); nil when its selector names none.
const char* GenreDeReference(std::span<const TChampGenre> champs, const TChampGenre& c, const void* article,
                             bool memoire);
// The same through the kind's GenreReference hook when it has one; nil for a reference made by
// ChampReferenceSiTable in a base without its kind's table.
const char* GenreDeReferenceDans(const TGenreTable& genre, TNetBase* base, const TChampGenre& c, const void* article,
                                 bool memoire);

// An index beyond the two every kind has (1: ident, unique; 2: position): its number, the
// fields it compares in order (positions in the field table), whether it is unique. A
// unique index is also the key that a creation or a modification may not repeat (code 37).
// Texts compare by the locale comparison, case ignored.
struct TIndexGenre {
  std::int32_t Numero = 3;
  std::span<const std::uint8_t> Champs;
  bool Unique = false;
  // The order of each column where it is not the field's own (empty: every column ascending
  // by its form): a byte, a 4-byte integer or a real descending, or a 4-byte integer signed.
  std::span<const std::uint8_t> Sens = {};
};
// The orders of an index column (TIndexGenre::Sens).
inline constexpr std::uint8_t SensCroissant = 0, SensDecroissant = 1, SensSigne = 2;
// A short text holding a scrambled login (TLogin): empty first, else the unscrambled texts by
// the locale comparison with case counting.
inline constexpr std::uint8_t SensLogin = 3;

// A check of every record: the reference field it looks at (the referenced record must
// exist; the none value passes unless the reference is required), the field's text in the
// message (nil: the field's name), the kind's own order that corrects the record (a
// deletion, or a field order that sets the none value; nil: no correction), and whether a
// record that its correction cannot cure is deleted when correcting.
class TOrdreDBReseauModal;
struct TVerificateurGenre {
  std::uint8_t Champ = 0;
  const char* Message = nullptr;
  const char* ClasseCorrection = nullptr;  // the concrete order that corrects the record
  bool SupprimerSiIncurable = false;
  // A check of the kind's own: its test of the record in place of the reference's (then the
  // field may be of any form), the heading of its message in place of "<field> incorrect
  // pour le <kind> ", and its correction in place of the row's order (nil: none of these).
  bool (*Correct)(TNetGenre* table, const void* article) = nullptr;
  const char* Entete = nullptr;
  void (*Corriger)(TNetGenre* table, std::uint32_t numero) = nullptr;
  // The report of a correction that cured the record (its dump follows); nil: none.
  const char* TexteCorrection = nullptr;
  // The kind's own correction deletes the record: reported as a deletion order's is (the
  // kind's deletion texts, then the dump).
  bool CorrectionParSuppression = false;
  // The kind's deletion order (of the form Supprimer, or a Unitaire row deleting the record
  // with its dependants) that removes a record its correction did not cure, reported as the
  // kind's deletion text and the dump (TGenreTable::TexteDeSuppression); nil: none.
  const char* ClasseSuppression = nullptr;
  // Sets the parameters of that deletion order before it runs (nil: their defaults).
  void (*PreparerSuppression)(TOrdreDBReseauModal* ordre) = nullptr;
  // A record the correction did not cure: the report in place of "Correction impossible pour
  // le <kind> " (the dump follows directly; nil: that text), and whether the record's checks
  // end there (the stop flag: the next rows do not check it, the next record is checked).
  const char* TexteIncurable = nullptr;
  bool ArretSiIncurable = false;
  // The field that names the record in this row's reports in place of its dump (-1: the dump):
  // the heading of the check is followed by the checked field's value (a text as it is, a
  // number in decimal, a reference by its target's ident, or the value held when the target is
  // missing), and a deletion by this field's value when it succeeded, by nothing when it failed.
  std::int16_t ChampCite = -1;
};

// One item of the kind's text dump: a format (as "Ident = %d;") and the field it shows.
// An integer or a reference is shown by "%d" (a reference as the record's number, or its
// ident when idents are asked), a text by "%s", a real or a week set by "%s" as text.
// The items of a dump are numbered from 3: 0 is "N°%d;", 1 "Position = %8X;", 2 "Ident = %d;".
// The text of a flag in dumps: "True" or "False".
std::string TexteBooleenDump(std::uint32_t valeur);

struct TElementDump {
  const char* Format = nullptr;
  std::uint8_t Champ = 0;
  // An integer shown by its text ("%s"): the text of the value; nil: the number.
  std::string (*Texte)(std::uint32_t valeur) = nullptr;
  // A reference chosen by another field shown by idents: the format of each selector value.
  std::span<const char* const> FormatsParIdentSelon = {};
  // A real shown by its text ("%s"): the text of the value (a date in the user's short date
  // format, say); nil: the number.
  std::string (*TexteReel)(double valeur) = nullptr;
  // A week set shown by its text ("%s"): the text of its 7 bytes; nil: its week numbers.
  std::string (*TexteSemaines)(const void* semaines) = nullptr;
  // An item whose text the kind makes from the whole record and its table's base ("%s"; a
  // name read in another table, a text of the base's grid), in place of the field's own.
  std::string (*TexteArticle)(TNetGenre* table, const void* article) = nullptr;
  // A reference item's record dumped below the record's (a dump with a depth): the items asked
  // of it (as the field set of DecrireArticle); 0: never dumped below.
  std::uint64_t ChampsImbriques = ~0ull;
  // A reference chosen by another field: the format of each selector value, for the number
  // and the ident alike (FormatsParIdentSelon first when shown by idents); a value beyond
  // the list keeps Format.
  std::span<const char* const> FormatsSelon = {};
};
// Words of dumps: a flag as the translated "Vrai" or "Faux".
std::string MotBooleenDump(std::uint32_t valeur);
// The text of a flag in exported files and in some dumps: "vrai" or "faux".
std::string BooleenEnChaine(std::uint32_t valeur);

// A layout older than the current one: a base whose header's version (major × 100 + minor)
// is below the bound reads it; its wire size and, for each field of the table, its wire
// offset in that layout (absent: -1; a text's width is its room up to the next field).
// Among the layouts of a kind, a header reads the one of the lowest bound above it.
struct TFormeAncienne {
  std::uint32_t VersionBorne = 0;
  std::uint32_t TailleReseau = 0;
  std::span<const std::int32_t> Decalages;
  // A bound that also counts the release: the layout is read below (major, minor, release)
  // (VersionBorne / 100, VersionBorne % 100, ReleaseBorne); its reader's name adds the release
  // to the bound ("Avant1303" for 13.0.3).
  std::uint32_t ReleaseBorne = 0;
  // What the layout read leaves to the record (a field derived from others, a value of an
  // older meaning), once the fields are in memory form; nil: nothing.
  void (*Completer)(void* memoire) = nullptr;
  // The bound its reader's name shows when it is not the bound itself (0: the bound).
  std::uint32_t BorneDuNom = 0;
  // The count of the header's version numbers the bound is compared on (1 the major only,
  // 3 up to the release, 4 up to the build: the bound is (VersionBorne / 100, VersionBorne %
  // 100, ReleaseBorne, BuildBorne)); 0: major × 100 + minor, then the release.
  std::uint8_t NombresCompares = 0;
  std::uint32_t BuildBorne = 0;
  // A layout read only from a version on (a range of versions: a header at or above (DepuisBorne
  // / 100, DepuisBorne % 100, DepuisRelease, DepuisBuild), compared on the layout's numbers, 4
  // when it says none); 0 all: from the first version. A kind whose one older layout was read by
  // two ranges declares it once per range.
  std::uint32_t DepuisBorne = 0;
  std::uint32_t DepuisRelease = 0;
  std::uint32_t DepuisBuild = 0;
  // The references (positions in the field table) this layout stores as the record's number
  // itself, not its ident: read and written as they are, a value that names no record of the
  // referenced kind failing as a reference that does not convert.
  std::span<const std::uint8_t> ReferencesParNumero = {};
  // The kinds a reference chosen by a selector names in this layout, by the selector's value, in
  // place of the field's own (empty: the field's), and the failure texts of its values that
  // name no record there (empty or nil: the field's).
  std::span<const char* const> GenresSelon = {};
  std::span<const char* const> EchecsSelon = {};
};

// How a merge of a base into another treats the kind's records.
// ParCle: the references translated through the merge's correspondences (a required one
// without counterpart drops the record, another becomes none), then the record of the same
// key in the kind's first unique index is the counterpart, else the record is created by the
// kind's CreerSurModele row (mode 0); the correspondence noted either way.
enum class FusionGenre : std::uint8_t { Aucune, ParArticle, ParCle };

// A step of the deletion of a record, run before the record goes, in the deletion's mode: the
// records of a referring kind that name the deleted one in a field, and that kind's order
// (an array order, or a unit order run on each record in turn) run on them with a value.
// A step runs only when the referring kind's table is in the base, has the field, and some
// record names the deleted one; a table without the order refuses (9); the first refusal ends the
// deletion under (module, 9, the deleted record). A step whose value is the kind's empty
// article refuses (38) the deletion of the empty article itself while a record names it.
enum class ValeurCascade : std::uint8_t {
  Zero,         // 0: no record
  Vide,         // the deleted kind's empty article (NumeroVideGenre)
  Suppression,  // none: the order deletes the records
};
struct TCascadeGenre {
  const char* Genre = nullptr;  // the referring kind's network name
  const char* Champ = nullptr;  // its field naming the deleted record
  const char* Ordre = nullptr;  // its order run on the records
  ValeurCascade Valeur = ValeurCascade::Zero;
  // The year kind handed to the order as its first parameter, before the value; -1: none.
  std::int32_t GenreAnnee = -1;
};

// One use of a record that its kind tells (the kind's usage bits): when the bit is asked (0:
// always), the first record found that uses it reports its bit (0: the bit asked). A use is a
// record of the referring kind naming it in one of the fields, or the kind's own test.
class TNetGenre;
struct TUtilisationGenre {
  std::uint32_t Demande = 0;
  std::uint32_t Signale = 0;
  const char* Genre = nullptr;
  std::span<const char* const> Champs = {};
  bool (*Utilise)(TNetGenre* table, std::uint32_t numero) = nullptr;
};

// The concrete orders: each row is the order's metaclass (its exact class name, registered
// when the kind is), with the form the generic part makes and, for a field order, the field
// and the name of its published value parameter.
enum class FormeOrdre : std::uint8_t {
  CreerSurModele,       // creation from a whole model record
  ModifierSurModele,    // the model's fields over the target record (key fields kept)
  Creer,                // creation from the parameters: the model built, then CreerSurModele
  Supprimer,            // deletion of the target record (ForcerSiParDefaut)
  SupprimerTableau,     // deletion of each record of an array (code 9)
  SupprimerTout,        // deletion of every record, all or nothing (code 9); with an array deletion
                        // named as its unit order: that order on every record, in the order's mode
  ParDefaut,            // creation of the missing default records (code 7)
  ModifierChamp,        // one field of the target record (code 4)
  ModifierChampTableau, // one field of each record of an array (code 4)
  Unitaire,             // on one record, the row's own Traiter (code 4), its parameters the row's extras
  Tableau,              // its unit order on each record of an array (code 4), the extras handed down
  Table,                // on the whole table, the row's own Traiter; its parameters the fields of
                        // ChampsCreation (references travel as idents, one that does not convert: 11)
};

// The kind's own algorithm, where it has one: a check of the record about to be written
// (0 or the error code; element in the out value), or a whole replacement of Traiter.
class TOrdreDBReseauModal;
using TControleGenre = std::uint32_t (*)(TOrdreDBReseauModal* ordre, TNetGenre* table, const void* article,
                                         std::uint32_t& element);
using TTraiterGenre = TResultat* (*)(TOrdreDBReseauModal* ordre);
// The request part of a record order whose form is its own rather than the whole model: written
// after the inherited part in the model's place, and read back there into the order's model.
struct IFormatter;
struct TRequeteGenre {
  void (*Ecrire)(TOrdreDBReseauModal* ordre, IFormatter* formatter);
  void (*Lire)(TOrdreDBReseauModal* ordre, IFormatter* formatter);
};

// The row of a concrete order, which is the order's metaclass. Its published parameters
// follow from its form: a field order's value (named by the row, typed by the field: a
// Cardinal for an integer or a reference, a Double, a String, an Int64 holding a week set's
// seven bytes, or the field's own ParametreChamp), the deletion's ForcerSiParDefaut, the
// fields a creation from parameters takes (named as the fields).
class TClasseOrdreGenre : public TClasse {
 public:
  static constexpr std::size_t MaxParametres = 8;
  constexpr TClasseOrdreGenre(const char* nom, const TGenreTable* genre, std::span<const TChampGenre> champs,
                              FormeOrdre forme, std::int32_t champ = -1, const char* parametre = nullptr,
                              const char* classeUnitaire = nullptr, std::span<const std::uint8_t> champsCreation = {},
                              TTraiterGenre traiter = nullptr, std::span<const TProprieteDeclaree> supplementaires = {},
                              std::span<const char* const> genresSupplementaires = {}, bool modeleEnTete = false,
                              bool numerosBruts = false, bool valeurOctet = false,
                              const char* tableauIdents = nullptr, const TRequeteGenre* requete = nullptr,
                              const char* reponseIdents = nullptr)
      : TClasse(nom, AccesParent(forme), nullptr, {},
                std::span<const TProprieteDeclaree>(
                    Proprietes, std::min(MaxParametres, Compter(champs, forme, champ, champsCreation) +
                                                            supplementaires.size()))),
        Genre(genre),
        Forme(forme),
        Champ(champ),
        Parametre(parametre),
        ClasseUnitaire(classeUnitaire),
        ChampsCreation(champsCreation),
        Traiter(traiter),
        Supplementaires(supplementaires),
        GenresSupplementaires(genresSupplementaires),
        ModeleEnTete(modeleEnTete),
        NumerosBruts(numerosBruts),
        ValeurOctet(valeurOctet),
        TableauIdents(tableauIdents),
        Requete(requete),
        ReponseIdents(reponseIdents) {
    std::size_t n = 0;
    if (forme == FormeOrdre::Supprimer) {
      Proprietes[n++] = {"ForcerSiParDefaut", "BOOLEAN", tkEnumeration, nullptr, true, -1};
    } else if ((forme == FormeOrdre::ModifierChamp || forme == FormeOrdre::ModifierChampTableau) && champ >= 0 &&
               static_cast<std::size_t>(champ) < champs.size()) {
      Proprietes[n++] = ProprieteDe(parametre, champs[static_cast<std::size_t>(champ)]);
      for (std::uint8_t c : champsCreation)
        if (c < champs.size() && n < MaxParametres) Proprietes[n++] = ProprieteDe(champs[c].Nom, champs[c]);
    } else if (forme == FormeOrdre::Creer || forme == FormeOrdre::Table) {
      for (std::uint8_t c : champsCreation)
        if (c < champs.size() && n < MaxParametres) Proprietes[n++] = ProprieteDe(champs[c].Nom, champs[c]);
    }
    for (const TProprieteDeclaree& p : supplementaires)
      if (n < MaxParametres) Proprietes[n++] = p;
  }
  // A blank order of this row.
  TObject* CreerVierge() const override;
  bool PeutCreerVierge() const override { return true; }

  const TGenreTable* Genre;
  FormeOrdre Forme;
  std::int32_t Champ;              // the field of a field order; -1 otherwise
  const char* Parametre;           // the published name of its value
  const char* ClasseUnitaire;      // an array form: the unit order it runs on each record;
                                   // SupprimerTout: the array deletion it runs on every record
  // Creer: the fields its parameters give; a field order: the fields of its further
  // parameters, after its value (read by the row's own Traiter).
  std::span<const std::uint8_t> ChampsCreation;
  TTraiterGenre Traiter;           // replaces the generic Traiter when set
  // Parameters the form does not give (a week set, a date), published after the form's own;
  // an array form hands them down to its unit order.
  std::span<const TProprieteDeclaree> Supplementaires;
  // For each extra parameter, the network name of the kind it refers to (nil or beyond the
  // list: not a reference): a reference extra travels as the record's ident, as a field's.
  std::span<const char* const> GenresSupplementaires;
  // A record order (CreerSurModele, ModifierSurModele) whose model is written before the
  // inherited request part, and read first (converted once that part is read).
  bool ModeleEnTete;
  // The reference parameters travel as the records' numbers, unconverted (a kind whose
  // request form was fixed so); the records the order acts on still travel as idents.
  bool NumerosBruts;
  // A field order (unit or array) whose value (a 1-byte field, a set of days) is no published
  // parameter on the wire: it is written as one byte after the inherited request part, and read
  // there. It stays the order's parameter 0 in memory.
  bool ValeurOctet;
  // A creation whose last parameter is an array of records of that kind (network name; nil:
  // none): written after the inherited request part as a 4-byte count and each record's
  // ident, read back as their numbers, each one read before the next is taken (a count beyond
  // what the request holds raises the read error); an ident that names no record sets the
  // conversion error. Held in the order's Tableau.
  const char* TableauIdents;
  // A record order's own request form (nil: the whole model travels).
  const TRequeteGenre* Requete;
  // A creation or array order that answers with a list of records of that kind (network name;
  // nil: none): written after the inherited response part as a 4-byte count and each record's
  // ident, read back as their numbers as TableauIdents is. Held in the order's ListeReponse.
  const char* ReponseIdents;

 private:
  static constexpr Acces AccesParent(FormeOrdre forme);
  static constexpr TProprieteDeclaree ProprieteDe(const char* nom, const TChampGenre& c) {
    switch (c.Parametre) {
      case ParametreChamp::Booleen: return {nom, "BOOLEAN", tkEnumeration, nullptr, true, -1};
      case ParametreChamp::Entier: return {nom, "INTEGER", tkInteger, nullptr, true, -1};
      case ParametreChamp::DateHeure: return {nom, "TDateTime", tkFloat, nullptr, true, -1};
      case ParametreChamp::DureeStockee: return {nom, "TypeDureeStockee", tkRecord, nullptr, true, -1};
      case ParametreChamp::SelonForme: break;
    }
    switch (c.Forme) {
      case FormeChamp::Reel: return {nom, "Double", tkFloat, nullptr, true, -1};
      case FormeChamp::Texte: return {nom, "STRING", tkLString, nullptr, true, -1};
      case FormeChamp::Semaines: return {nom, "Int64", tkInt64, nullptr, true, -1};
      default: return {nom, "CARDINAL", tkInteger, nullptr, true, -1};
    }
  }
  static constexpr std::size_t Compter(std::span<const TChampGenre> champs, FormeOrdre forme, std::int32_t champ,
                                       std::span<const std::uint8_t> champsCreation) {
    if (forme == FormeOrdre::Supprimer) return 1;
    std::size_t n = 0;
    if (forme == FormeOrdre::ModifierChamp || forme == FormeOrdre::ModifierChampTableau) {
      if (champ < 0 || static_cast<std::size_t>(champ) >= champs.size()) return 0;
      n = 1;
    } else if (forme != FormeOrdre::Creer && forme != FormeOrdre::Table) {
      return 0;
    }
    for (std::uint8_t c : champsCreation)
      if (c < champs.size() && n < MaxParametres) ++n;
    return n;
  }
  TProprieteDeclaree Proprietes[MaxParametres] = {};
};

// The right an order of the row needs: the kind's, or MotDePassePropre for its OrdrePropre row.
DroitOrdre DroitDeLigne(const TClasseOrdreGenre& ligne);

// The metaclasses of the generic order forms, parents of the rows.
const TClasse& ClasseOrdreGenreModal();
const TClasse& ClasseOrdreGenreCreation();
const TClasse& ClasseOrdreGenreUnitaire();
const TClasse& ClasseOrdreGenreTableau();

constexpr TClasse::Acces TClasseOrdreGenre::AccesParent(FormeOrdre forme) {
  switch (forme) {
    case FormeOrdre::CreerSurModele:
    case FormeOrdre::Creer: return &ClasseOrdreGenreCreation;
    case FormeOrdre::ModifierSurModele:
    case FormeOrdre::Supprimer:
    case FormeOrdre::Unitaire:
    case FormeOrdre::ModifierChamp: return &ClasseOrdreGenreUnitaire;
    case FormeOrdre::SupprimerTableau:
    case FormeOrdre::Tableau:
    case FormeOrdre::ModifierChampTableau: return &ClasseOrdreGenreTableau;
    case FormeOrdre::SupprimerTout:
    case FormeOrdre::Table:
    case FormeOrdre::ParDefaut: return &ClasseOrdreGenreModal;
  }
  return &ClasseOrdreGenreModal;
}

// The declaration of a kind.
struct TGenreTable {
  const char* Nom = nullptr;          // network name of the table
  const char* ClasseTable = nullptr;  // the table class's name
  std::uint32_t Module = 0;           // the kind's number: the module of its results
  std::uint32_t TailleMemoire = 0;    // the memory record: Position at 0, Ident at 4
  std::uint32_t TailleReseau = 0;
  std::span<const TChampGenre> Champs;
  std::span<const TIndexGenre> Index;
  bool IdentsAutomatiques = true;
  // The translation keys of the protected default records, and the text field that holds
  // their translated label.
  std::span<const char* const> ParDefaut;
  std::int32_t ChampLibelle = -1;
  std::span<const TVerificateurGenre> Verificateurs;
  bool Feminin = false;  // the messages say " pour la " (else " pour le ") and the kind's name
  std::span<const TElementDump> Dump;
  std::span<const TFormeAncienne> Anciennes;
  FusionGenre Fusion = FusionGenre::ParArticle;
  std::span<const TClasseOrdreGenre> Ordres;
  TControleGenre Controle = nullptr;  // the kind's own check before a write
  // Fills a new model record before an order sets its fields (a creation from parameters, a
  // default record); nil: zeros.
  void (*InitialiserModele)(TOrdreDBReseauModal* ordre, void* modele) = nullptr;
  // The upkeep of a kind whose records repeat what other records say (nil: none). When its
  // table is declared on a base (its services installed there); after a record was read
  // from the base file (its number; errors in the answer); after a record was created (0),
  // modified (1) or deleted (2), from inside the change; the merge of one source record in
  // place of the rule's (its errors in the answer).
  void (*ApresDeclaration)(TNetGenre* table) = nullptr;
  TResultat* (*ApresLecture)(TNetGenre* table, std::uint32_t numero) = nullptr;
  // Once every table of the base was read from its files (a pass over records that other
  // kinds' tables, read later, complete); its errors are dropped. Nil: none.
  void (*ApresChargement)(TNetGenre* table) = nullptr;
  void (*ApresChangement)(TNetGenre* table, std::int32_t genre, std::uint32_t numero) = nullptr;
  TResultat* (*Fusionner)(TNetGenre* table, void* source, TNetParametresFusion* parametres) = nullptr;
  // Told before each change of a record of the table (genre 0 creation with the new record,
  // 1 modification with the new record, 2 deletion with nil), its number (0 before a
  // creation), while the former record is still there; nil: nothing.
  void (*AvantModification)(TNetGenre* table, std::int32_t genre, std::uint32_t numero, const void* nouveau) = nullptr;
  // The kind a reference names when other records decide it (an element by the genre of the
  // family it is put in): the network name for the field, the record in memory form (memoire)
  // or in wire form; nil: none. Unset: the field's own kind or its selector's.
  const char* (*GenreReference)(TNetBase* base, const TChampGenre& champ, const void* article, bool memoire) = nullptr;
  // A record read from the base file whose references name nothing is kept, each such
  // reference at its none value, its failure text among the errors of the read, unless the
  // kind admits it (nil: none admitted; the field's position, the wire record).
  bool GarderSurReferenceInvalide = false;
  bool (*ReferenceInvalideAdmise)(std::size_t champ, const void* reseau) = nullptr;
  // The texts a verifier row whose correction is the kind's deletion order reports, the
  // record's dump following directly: when the record was deleted, when the deletion failed
  // (nil: "Suppression du <kind>", "Suppression impossible pour le <kind>").
  const char* TexteSuppression = nullptr;
  const char* TexteSuppressionImpossible = nullptr;
  // Around the merge of the table from another base's table (nil: nothing): a check before
  // any record goes in (an error refuses the table's merge), a pass at the merge's end, run in
  // every case (what the kind noted before the merge lives in the base's context and is let
  // go there).
  TResultat* (*AvantFusion)(TNetGenre* table, TNetGenre* source, TNetParametresFusion* parametres) = nullptr;
  TResultat* (*ApresFusion)(TNetGenre* table, TNetParametresFusion* parametres) = nullptr;
  // The kind's default records come with the table's default content (a base being created,
  // or a base file without the table): its "ParDefaut" order row runs in mode 0, its result
  // dropped. False: the table starts empty.
  bool DefautsALaCreation = false;
  // The text field whose empty value marks the kind's empty article (the record that stands
  // for none: its changes refused 8, its deletion 38 unless forced); -1: none.
  std::int32_t ChampVide = -1;
  // The default records' labels are the entries of ParDefaut themselves, not translation keys.
  bool ParDefautLitteral = false;
  // The steps of a deletion (in their order) and the uses of a record (in their order).
  std::span<const TCascadeGenre> Cascades = {};
  std::span<const TUtilisationGenre> Utilisations = {};
  // Around the reading of the table from a base file (nil: nothing): before its records are
  // read (an error stops the read of the table), after they were (its errors join the read's).
  TResultat* (*AvantLectureTable)(TNetGenre* table) = nullptr;
  TResultat* (*ApresLectureTable)(TNetGenre* table) = nullptr;
  // The kind's own check of its whole table, after the rows' checks of each record (a rule over
  // several records, a correction of the whole table): its messages follow theirs; nil: none.
  TErreur* (*VerifierTable)(TNetGenre* table, TOptionsVerification* options) = nullptr;
  // A kind kept only by older bases: its table is declared only on a base whose header reads one
  // of its older layouts (its reader then the table class itself), never on a current base.
  bool SeulementFormesAnciennes = false;
  // The code that refuses a change of a field that would give the record the key of another in
  // a unique index (0: 37, as a creation is refused).
  std::uint32_t CodeCleModification = 0;
  // The right every writing order of the kind needs (DroitsOrdres.h), and the row (its class
  // name) of the change a user may make on his own record, which needs DroitOrdre::MotDePassePropre.
  DroitOrdre Droit = DroitOrdre::Ecriture;
  const char* OrdrePropre = nullptr;
  // A record read from its wire form keeps the position the receiving memory record held
  // (false: the whole record is cleared first).
  bool PositionGardeeALaLecture = false;

  // The position of the named field in the field table; -1 when it has none.
  std::int32_t Champ(std::string_view nom) const;
  // The row of the order of that class name; nil when the kind has none.
  const TClasseOrdreGenre* Ordre(std::string_view classe) const;
  // The kind's name in messages and dumps: the table class's name without "TNet".
  std::string_view NomGenre() const;
  // The text of a verifier's deletion (reussie: the record is gone), before the dump.
  std::string TexteDeSuppression(bool reussie) const;
};

// Registers a kind: its table joins the registry of the tables every base declares, its
// orders the class-name registry. False (nothing registered) for a declaration that does not
// hold together (a field out of its record, an index on no field, a name already taken).
bool EnregistrerGenre(const TGenreTable& genre);
// Creates in the cell a record table of the kind's memory records with its indexes (index 1,
// the ident, unique when asked): the table a base declares for the kind, or a private one.
void CreerTableDuGenre(const TGenreTable& genre, void*& cellule, bool identUnique);
// The kinds registered, in order; the kind of a network name (nil when none).
const std::vector<const TGenreTable*>& GenresEnregistres();
const TGenreTable* GenreParNom(std::string_view nom);
// Why a declaration does not hold together; empty when it does.
std::string DefautDeclaration(const TGenreTable& genre);

// Before an order deletes record N of its table: the records of every kind whose cascading
// references name it go, through each kind's deletion order run locally in the order's mode
// (a kind without that order refuses); a refusal raises (9, N). Called by EcrireSuppression.
void SupprimerReferencesEnCascade(TOrdreDBReseauModal* ordre, std::uint32_t numero);

// The number of the record of a private record table of a kind's layout (CreerTableDuGenre)
// whose key in that index equals the record's; 0 when none. The table's position is kept.
std::uint32_t ChercherCleDans(void* table, std::int32_t index, const void* article);

// The table of a kind in a base; nil when the base has none of it.
TNetGenre* TableDuGenre(TNetBase* base, std::string_view nom);
// The same table for a kind of static storage by its name: found once under the kind's address
// until the base's tables change.
TNetGenre* TableDuGenre(TNetBase* base, const TGenreTable& genre);
// Whether the base's table of the kind holds that record (0 never is one; false without the
// table).
bool ExisteDansGenre(TNetBase* base, std::string_view nom, std::uint32_t numero);

// The kind's empty article (its ChampVide empty); 0 when the kind has none or it is missing.
std::uint32_t NumeroVideGenre(TNetGenre* table);
// The record (memory form) is protected: one of the kind's default labels (exactly), or its
// empty article.
bool EstArticleProtege(TNetGenre* table, const void* article);
// The kind's default labels (translated, or literal), each cut to the label field's width.
std::vector<std::string> LibellesParDefautGenre(const TGenreTable& genre);
// The records of the table in the order of that index (0: the record order); none without
// the table. The table's position is not moved.
std::vector<std::uint32_t> NumerosSelonIndex(TNetGenre* table, std::int32_t index);
// The records of the table whose field of that name (a reference or a 4-byte integer) holds
// the number, in record order; empty when the table has no such field (see ChampExiste).
std::vector<std::uint32_t> ArticlesReferencant(TNetGenre* table, std::string_view champ, std::uint32_t numero);
// The records of the table that name record N of the kind (network name) through any of
// their reference fields (a reference chosen by a selector as its selector says), in record
// order.
std::vector<std::uint32_t> ArticlesNommant(TNetGenre* table, std::string_view genre, std::uint32_t numero);
// A field of record N read by its name: a text (empty when missing), a number (an integer or a
// reference; 0 when missing). False when the record or the field is missing.
bool LireTexteChampGenre(TNetGenre* table, std::uint32_t numero, std::string_view champ, std::string& texte);
bool LireNombreChampGenre(TNetGenre* table, std::uint32_t numero, std::string_view champ, std::uint32_t& nombre);
// Whether some record's field holds the number (the walk stops at the first).
bool ArticleReferencant(TNetGenre* table, std::span<const char* const> champs, std::uint32_t numero);
// The usage bits of record N asked (TGenreTable::Utilisations), kept as the base's last
// state for the kind; that last state (0 before any).
std::uint32_t UtilisationsGenre(TNetGenre* table, std::uint32_t numero, std::uint32_t demandes);
std::uint32_t DerniereUtilisationGenre(TNetGenre* table);
// A use row's own test: the record is protected (a default label, the empty article).
bool UtiliseSiProtege(TNetGenre* table, std::uint32_t numero);

// A list to fill a window's choice: texts each with its record's number.
using TListeGenre = std::vector<std::pair<std::string, std::uint32_t>>;
// Every record along the index (3 by default), its text the text field champ (or the kind's
// texte of the record), with its number; first, when aucun is given, that text with numeroAucun.
TListeGenre RemplirListeGenre(TNetGenre* table, std::int32_t index, std::int32_t champ,
                              const std::string* aucun = nullptr, std::uint32_t numeroAucun = 0,
                              std::string (*texte)(TNetGenre* table, const void* article) = nullptr);
// The merge of one source record by its key (FusionGenre::ParCle), for a kind's own merge
// hook that adds a rule before it; its errors in the answer.
TResultat* FusionnerParCle(TNetGenre* table, void* source, TNetParametresFusion* parametres);
// A reference of a source record of a merge, translated through the merge's correspondences
// of the source base's table of that kind; false when the merge noted none (numero kept).
bool TraduireReferenceFusion(TNetParametresFusion* parametres, std::string_view genre, std::uint32_t& numero);

// The text dump of record N of a kind's table: the kind's name right-aligned in the width
// retrait, then, when a field is chosen (bit K of champs for item K, 0 to 63), " :" and each chosen
// item after a blank; the suffix after a blank; with a depth, each chosen reference that
// names a record adds "\r\n" and that record's dump (the item's ChampsImbriques, every item
// by default; width retrait + 2, depth − 1). A missing record gives "%*s<kind> N°%d inconnu" and the suffix.
std::string DecrireArticle(TNetGenre* table, std::uint32_t numero, std::uint64_t champs = ~0ull,
                           std::string_view suffixe = {}, std::int32_t retrait = 0, std::int32_t profondeur = 0,
                           bool parIdent = false);

// The older layout that a base of that header reads (nil: the current one; an empty header
// reads the current one), and the name of its reader: the table class's name, followed
// for an older layout by "Avant" and its bound (as "TNetFamilleAvant1300").
const TFormeAncienne* FormePourEntete(const TGenreTable& genre, const TVersionLogiciel& entete);
std::string ClassePourEntete(const TGenreTable& genre, const TVersionLogiciel& entete);

// Gives the records of the table the idents 1..n in their present ident order, written
// straight into the record table (a first pass in ascending order writes 0..n-1, a second
// from the last adds 1, so that no two records share an ident on the way), and leaves the
// table's ident counter at n + 1. Answers n.
std::uint32_t RenumeroterIdents(TNetGenre* table);

// Short texts of records: the text of a field (UTF-8) and its writing, cut to the width.
std::string LireTexteCourt(const void* champ);
void EcrireTexteCourt(void* champ, std::uint32_t largeur, std::string_view texte);

// Conversions of one record of the kind, without a table at hand for references (these
// use the tables of the base given). The destination is cleared first (its position kept for a
// kind that says so). False on a failure; its text in echec when given.
bool ConvertirVersMemoire(const TGenreTable& genre, TNetBase* base, const void* reseau, void* memoire,
                          std::string* echec = nullptr);
bool ConvertirVersReseau(const TGenreTable& genre, TNetBase* base, const void* memoire, void* reseau,
                         std::string* echec = nullptr);
// The same from a wire record of an older layout of the kind (its TailleReseau bytes).
bool ConvertirVersMemoireDepuis(const TGenreTable& genre, const TFormeAncienne& forme, TNetBase* base,
                                const void* reseau, void* memoire, std::string* echec = nullptr);
// And to it, as a base of that version writes it (texts held to the layout's widths).
bool ConvertirVersReseauDans(const TGenreTable& genre, const TFormeAncienne& forme, TNetBase* base,
                             const void* memoire, void* reseau, std::string* echec = nullptr);

// The frame of every text dump: the kind's name right-aligned in the width retrait, then,
// when champsChoisis, " :" and each item after a blank (an empty item shows nothing); the
// suffix after a blank; each nested text after "\r\n". A missing record: the width, "<kind>
// N°%d inconnu" and the suffix.
std::string CadreDump(std::string_view nom, std::int32_t retrait, bool champsChoisis,
                      const std::vector<std::string>& elements, std::string_view suffixe,
                      const std::vector<std::string>& imbriques = {});
std::string DumpInconnu(std::string_view nom, std::uint32_t numero, std::int32_t retrait, std::string_view suffixe);

}  // namespace brevanor
