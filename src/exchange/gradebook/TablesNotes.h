#pragma once
// The one shape of every grade-book dBase table: a constant declaration (its file name, the
// record table of the base it walks and the index of the walk, a filter, its fields in
// order), and the one writer that turns a declaration into the bytes of its file. A field is a
// name, a dBase type and width, and a rule: a field of the walked record read by its name
// (text, text as stored, number, flag, date, a duration or grid steps in minutes), the record's
// own ident or rank in an index, the ident or rank of the record a reference field names, or a
// routine of the table's own. A source "Reference>Field" reads the field of the record the
// reference names (nothing when it names none); "<KIND.Reference>Field" that of the first
// record of the kind whose reference names the walked record. A table with no record table of the base (the weeks, the
// settings, the hours of the day) gives the number of its rows and computes its fields.
#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "exchange/gradebook/ValeursNotes.h"

namespace platform {
class TFlux;
}

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TNetGenre;
struct TypeInfosBase;

// An export run's state, read by every table: the base, the caller's choices, the grid.
struct TExportNotes {
  TContexteApplication* Contexte = nullptr;
  TNetBase* Base = nullptr;
  const TypeInfosBase* Infos = nullptr;
  bool Restriction = false;
  std::uint32_t Etablissement = 0;
  double DateExport = 0;
  TGrilleNotes Grille;
  // The records of a kind that name each record through a field, in record order, gathered
  // once in a run by Referencants.
  mutable std::map<std::string, std::map<std::uint32_t, std::vector<std::uint32_t>>> Inverses;
  // The records of the kind (network name) whose field names the record numero.
  const std::vector<std::uint32_t>& Referencants(const char* genre, const char* champ, std::uint32_t numero) const;
};

// One row of a table: the record of the walked table (its number and bytes), or the row's
// rank from 0 for a table that computes its rows.
struct TLigneNotes {
  TNetGenre* Table = nullptr;
  std::uint32_t Numero = 0;
  const void* Article = nullptr;
};

// The value of a field: left blank, a text (converted to the OEM page, or written as the
// base stores it), a whole number, a date.
struct TValeurNotes {
  enum class Sorte : std::uint8_t { Blanc, Texte, TexteTelQuel, Nombre, Date };
  Sorte Genre = Sorte::Blanc;
  std::string Texte;
  double Nombre = 0;
  static TValeurNotes Blanc() { return {}; }
  static TValeurNotes DeTexte(std::string t) { return {Sorte::Texte, std::move(t), 0}; }
  static TValeurNotes TelQuel(std::string t) { return {Sorte::TexteTelQuel, std::move(t), 0}; }
  static TValeurNotes DeNombre(double n) { return {Sorte::Nombre, {}, n}; }
  static TValeurNotes DeDate(double d) { return {Sorte::Date, {}, d}; }
};

enum class RegleNotes : std::uint8_t {
  Texte,           // the text field Source
  TexteTelQuel,    // the same, its bytes as stored (no OEM conversion)
  Nombre,          // the integer or real field Source (an integer published signed read signed)
  NombreSigne,     // the 4-byte integer field Source read as a signed value
  Drapeau,         // the integer field Source: 1 when not 0
  Date,            // the real field Source
  MinutesDuree,    // the stored duration Source in minutes
  MinutesDePas,    // the grid steps Source in minutes
  IdentPropre,     // the record's ident
  PositionPropre,  // the record's rank in index Index of its table
  Ident,           // the ident of the record the reference Source names (0: none)
  Position,        // its rank in index Index of its table (0: none)
  Semaine,         // the week set Source: 1 when week Index is in it, else 0
  Zero,            // always 0
  Blanc,           // always blank
  Calcul,          // the routine's value
};

using TCalculNotes = TValeurNotes (*)(const TExportNotes& e, const TLigneNotes& l);

// A routine of a numbered column (a group column, a week): the column's number in Index.
using TCalculRangNotes = TValeurNotes (*)(const TExportNotes& e, const TLigneNotes& l, std::int32_t rang);

struct TChampNotes {
  const char* Nom = nullptr;
  char Type = 'N';  // 'C', 'N' or 'D'
  std::uint8_t Largeur = 0;
  RegleNotes Regle = RegleNotes::Blanc;
  const char* Source = nullptr;
  std::int32_t Index = 3;
  TCalculNotes Calcul = nullptr;
  TCalculRangNotes CalculRang = nullptr;
};

// The makers the declarations read as sentences.
constexpr TChampNotes TexteN(const char* nom, std::uint8_t l, const char* source) {
  return {nom, 'C', l, RegleNotes::Texte, source};
}
constexpr TChampNotes TelQuelN(const char* nom, std::uint8_t l, const char* source) {
  return {nom, 'C', l, RegleNotes::TexteTelQuel, source};
}
constexpr TChampNotes NombreN(const char* nom, std::uint8_t l, const char* source) {
  return {nom, 'N', l, RegleNotes::Nombre, source};
}
constexpr TChampNotes SigneN(const char* nom, std::uint8_t l, const char* source) {
  return {nom, 'N', l, RegleNotes::NombreSigne, source};
}
constexpr TChampNotes DrapeauN(const char* nom, const char* source) {
  return {nom, 'N', 1, RegleNotes::Drapeau, source};
}
constexpr TChampNotes DateN(const char* nom, const char* source) { return {nom, 'D', 8, RegleNotes::Date, source}; }
constexpr TChampNotes DureeN(const char* nom, std::uint8_t l, const char* source) {
  return {nom, 'N', l, RegleNotes::MinutesDuree, source};
}
constexpr TChampNotes PasN(const char* nom, std::uint8_t l, const char* source) {
  return {nom, 'N', l, RegleNotes::MinutesDePas, source};
}
constexpr TChampNotes IdentPropreN(const char* nom, std::uint8_t l) { return {nom, 'N', l, RegleNotes::IdentPropre}; }
constexpr TChampNotes RangPropreN(const char* nom, std::uint8_t l, std::int32_t index = 3) {
  return {nom, 'N', l, RegleNotes::PositionPropre, nullptr, index};
}
constexpr TChampNotes IdentN(const char* nom, std::uint8_t l, const char* reference) {
  return {nom, 'N', l, RegleNotes::Ident, reference};
}
constexpr TChampNotes RangN(const char* nom, std::uint8_t l, const char* reference, std::int32_t index = 3) {
  return {nom, 'N', l, RegleNotes::Position, reference, index};
}
constexpr TChampNotes SemaineN(const char* nom, std::uint8_t l, const char* source, std::int32_t semaine) {
  return {nom, 'N', l, RegleNotes::Semaine, source, semaine};
}
constexpr TChampNotes ZeroN(const char* nom, std::uint8_t l) { return {nom, 'N', l, RegleNotes::Zero}; }
constexpr TChampNotes BlancN(const char* nom, char type, std::uint8_t l) { return {nom, type, l, RegleNotes::Blanc}; }
constexpr TChampNotes CalculN(const char* nom, char type, std::uint8_t l, TCalculNotes calcul) {
  return {nom, type, l, RegleNotes::Calcul, nullptr, 3, calcul};
}

constexpr TChampNotes CalculRangN(const char* nom, char type, std::uint8_t l, TCalculRangNotes calcul,
                                  std::int32_t rang) {
  return {nom, type, l, RegleNotes::Calcul, nullptr, rang, nullptr, calcul};
}

using TFiltreNotes = bool (*)(const TExportNotes& e, const TLigneNotes& l);
// The fields of a table whose list depends on the base (the group columns of the students).
using TChampsVariablesNotes = std::vector<TChampNotes> (*)(const TExportNotes& e);

struct TTableNotes {
  const char* Fichier = nullptr;  // the file's fixed name
  // The walked record table (a kind's network name) and the index of the walk; nil: the rows
  // are computed (Lignes).
  const char* Source = nullptr;
  std::int32_t Index = 3;
  // With the establishment restriction, the records it refuses are not written (nil: all).
  TFiltreNotes Filtre = nullptr;
  std::span<const TChampNotes> Champs;
  std::uint32_t (*Lignes)(const TExportNotes& e) = nullptr;
  // The records this refuses are never written, restriction or not (nil: all).
  TFiltreNotes Garder = nullptr;
  // The walk stops at the first record this refuses (nil: it goes to the end).
  TFiltreNotes Continuer = nullptr;
  TChampsVariablesNotes ChampsVariables = nullptr;
};

// A table that cannot be written: the message names the file, the field and the record (from 1).
class EExportNotes : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The table's file written to the stream: header, descriptors, the records of the walk, the
// end byte and the final header. A source kind the base does not hold gives no record. A
// value that does not fit its field, a header or record length past 16 bits, raise
// EExportNotes.
void EcrireTableNotes(const TTableNotes& table, const TExportNotes& e, platform::TFlux& flux);

// The value of a field for a row (what the writer writes).
TValeurNotes ValeurChampNotes(const TChampNotes& champ, const TExportNotes& e, const TLigneNotes& l);

// The row of the first record of the kind whose reference field names the walked record.
TLigneNotes LigneReferencante(const TExportNotes& e, const TLigneNotes& l, const char* genre, const char* champ);

// Reads of a record's fields by name (or "Reference>Field"), for the tables' own routines: a
// text (UTF-8), a number (an integer or a reference as stored, a real), 0 or empty for a field
// the kind lacks.
std::string TexteDuChamp(const TLigneNotes& l, const char* champ);
double NombreDuChamp(const TLigneNotes& l, const char* champ);
// The record a reference field names (0: none) and the table of its kind (nil when the base
// has none).
std::uint32_t ReferenceDuChamp(const TLigneNotes& l, const char* champ, TNetGenre** table = nullptr);
// The row of the record a reference field names (empty when none).
TLigneNotes LigneReferencee(const TLigneNotes& l, const char* champ);
bool SemaineDuChamp(const TLigneNotes& l, const char* champ, std::int32_t semaine);
// The rank of the record in that index of its table, 0 for none or a missing record.
std::uint32_t RangDansIndex(TNetGenre* table, std::uint32_t numero, std::int32_t index);

}  // namespace brevanor
