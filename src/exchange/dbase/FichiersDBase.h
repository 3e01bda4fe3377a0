#pragma once
// dBase III table files: the record that describes an open or prepared file and the plain
// procedures over it. A file holds a 32-byte header (version 3, the date bytes 5F 04 1C, the
// record count, the header and record lengths), one 32-byte descriptor per field (name, type
// letter, length, decimals), the terminator 0D 00, the records (a deletion flag, a space for a
// live record, then every field at its length) and a final 1A.
//
// A file read is checked whole before any record is handed on: a header, descriptors or a
// record count that do not hold together raise "Le fichier %s est endommagé.". A file
// written is built in memory and replaces the former one whole once its records are written
// (the former kept as ".BAK"): a failed or interrupted writing leaves the former file and its
// ".BAK" as they were.
//
// Character fields are in the system's 8-bit code page (Windows-1252) or, when the caller
// asks, in the OEM code page (850); texts are UTF-8 on this side.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class TFlux;
}

namespace brevanor {

class TContexteApplication;

// An error of the dBase layer (message only).
class EDBError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The most fields a file holds.
inline constexpr std::size_t MaxChampsDBase = 255;

// The type codes of AjouterChampDBase.
inline constexpr std::uint8_t ChampDBaseDate = 0, ChampDBaseLogique = 1, ChampDBaseMemo = 2,
                              ChampDBaseCaractere = 3, ChampDBaseNombre = 4;

// The settings of a run of dBase reads and writes and the last message shown: one for the
// program (ContexteDBase), a reader or a test may make its own.
class TContexteDBase {
 public:
  // 0 raise EDBError; 1 show the message, once for a run of the same message; 2 say nothing.
  std::uint8_t ModeErreur = 2;
  // Every value read is trimmed; when false, character and memo values keep their spaces.
  bool Epurer = true;
  // The last message shown in mode 1; forgotten whenever a file is opened.
  std::string DernierMessage;
  // Shows an error message with an OK button; none: nothing is shown.
  std::function<void(const std::string& texte)> Afficher;

  // The error as the mode says (the dBase layer's SignalerErreurDBase).
  void Signaler(const std::string& message);
  void Montrer(const std::string& message) const {
    if (Afficher) Afficher(message);
  }
};

// The program's dBase context: its messages go to the application's message box.
TContexteDBase& ContexteDBase(TContexteApplication& contexte);

// One field: its position in the record (from 1: byte 0 is the deletion flag) and its
// descriptor as the file holds it.
struct TChampDBase {
  std::uint16_t Position = 0;
  std::array<std::uint8_t, 32> Descripteur{};

  std::string Nom() const;  // bytes 0 to 10 up to the first zero, as UTF-8
  char Type() const { return static_cast<char>(Descripteur[11]); }
  std::uint8_t Longueur() const { return Descripteur[16]; }
  std::uint8_t Decimales() const { return Descripteur[17]; }
};

// A file open for reading, or prepared and being written.
struct TypeFichierDBase {
  // Reading: the file. Writing: the file's content, which replaces the file once whole.
  std::unique_ptr<platform::TFlux> Handle;
  bool EnMemoire = false;
  std::string NomFichier;
  std::array<std::uint8_t, 32> Entete{};
  std::int32_t NombreChamps = 0;
  std::vector<TChampDBase> Champs;
  std::array<std::uint8_t, 2> Terminateur{};
  // The number (from 1) of the record in hand.
  std::int32_t NumeroEnregistrement = 0;
  // The record in hand, record-length bytes.
  std::string Tampon;
  TContexteDBase* Contexte = nullptr;  // not owned

  TypeFichierDBase();
  ~TypeFichierDBase();
  TypeFichierDBase(TypeFichierDBase&&) noexcept;
  TypeFichierDBase& operator=(TypeFichierDBase&&) noexcept;

  std::uint32_t NombreEnregistrements() const;
  std::uint16_t LongueurEntete() const;
  std::uint16_t LongueurEnregistrement() const;
};

using TProcedureDBase = std::function<void(TypeFichierDBase& fichier)>;
// Answers true to stop.
using TLigneDBase = std::function<bool(TypeFichierDBase& fichier)>;

// --- Preparing and writing a file ---
// A record with no field: the name, the header bytes 03 5F 04 1C, record length 1, header
// length 34, the terminator 0D 00 and a one-byte buffer.
void InitialiserFichier(TContexteDBase& contexte, const std::string& nomFichier, TypeFichierDBase& fichier);
// Appends a field at the end of the record: type 0 "D", 1 "L", 2 "M", 3 "C", 4 "N"; the name
// keeps its first 10 characters, the length is kept within 1 to 255 and answered. A 256th
// field raises EDBError.
std::uint8_t AjouterChampDBase(std::string_view nom, std::uint8_t type, int longueur, std::uint8_t decimales,
                               TypeFichierDBase& fichier);
// Prepares the file's content (header, descriptors, terminator); raises EDBError
// "DBaseErreurCreation_S" with the name, the handle staying none, when the file cannot be
// made in its folder.
bool CreerFichierDBase(TypeFichierDBase& fichier);
// Nothing without a handle. Calls avant, then for each record: the number grows, the buffer
// is filled with spaces and ligneSuivante called (none: the first call stops); when it does
// not stop, the record is counted and written. Then the end byte and the header again; a file
// prepared by CreerFichierDBase then replaces the file on disk (the former kept as ".BAK"),
// EDBError "DBaseErreurCreation_S" when it cannot; then apres.
void EcrireEnregistrements(TypeFichierDBase& fichier, const TProcedureDBase& avant, const TLigneDBase& ligneSuivante,
                           const TProcedureDBase& apres);
// CreerFichierDBase, EcrireEnregistrements, then the handle is closed (also when they fail).
void EcrireFichierDBase(TypeFichierDBase& fichier, const TProcedureDBase& avant, const TLigneDBase& ligneSuivante,
                        const TProcedureDBase& apres);
// The header, the descriptors and the terminator written to a stream; true.
bool EcrireEnteteDansFlux(platform::TFlux& flux, const TypeFichierDBase& fichier);
// The record in hand counted in the header and written to the stream.
void EcrireEnregistrementDansFlux(platform::TFlux& flux, TypeFichierDBase& fichier);
// The end byte written to the stream, then the header again at its start.
void TerminerFlux(platform::TFlux& flux, const TypeFichierDBase& fichier);
// Writes into the buffer. A field of another type raises EDBError with the conversion message,
// whatever the error mode; a missing field is signalled and nothing written.
void EcrireChaineDBase(TypeFichierDBase& fichier, std::string_view nomChamp, std::string_view valeur,
                       bool convertirOEM);
// The text of a number in a field of those decimals: fixed notation, at most 15 significant
// digits, the last decimal rounded half away from zero (2.5 gives "3" with no decimal), "."
// as separator whatever the process's locale, no minus sign before a zero.
std::string TexteNombreDBase(double nombre, int decimales);
// TexteNombreDBase with the field's decimals, right-aligned.
void EcrireNombreDBase(TypeFichierDBase& fichier, std::string_view nomChamp, double nombre);
// "yyyymmdd" for a date above 0, blank otherwise.
void EcrireDateDBase(TypeFichierDBase& fichier, std::string_view nomChamp, double date);

// --- Reading a file ---
// Closes what the record held, forgets the last message and opens the file. A file that
// cannot be opened is shown "DBaseImpossibleDOuvrirLeFichier_S" and answers false. A file
// above 256 MiB, or whose header, descriptors or record count do not hold together, raises
// EDBError and leaves the record closed.
bool OuvrirFichierDBase(TContexteDBase& contexte, const std::string& nomFichier, TypeFichierDBase& fichier);
// Hands each live record to the treatment (true: stop); deleted records ("*") are skipped.
void ParcourirEnregistrements(TypeFichierDBase& fichier, const TLigneDBase& traitement);
// Opens, walks and closes the file. An EDBError is shown and ends the reading quietly; the
// platform's conversion error is shown "DBaseErreurConversionDonnees" and passes on.
void LireFichierDBase(TContexteDBase& contexte, const std::string& nomFichier, const TLigneDBase& traitement);
// Empty for a missing field; a field that is not "C" is signalled and gives an empty text.
std::string LireChaineDBase(TypeFichierDBase& fichier, std::string_view nomChamp, bool convertirOEM);
// "." as separator; 0 for a missing field or an empty text; a field that is not "N" is
// signalled and gives 0; a text that is no number raises platform::EConvertError.
double LireNombreDBase(TypeFichierDBase& fichier, std::string_view nomChamp);
// "yyyymmdd"; an empty text gives 0, a text that is no date raises platform::EConvertError;
// a field that is not "D" is then signalled and gives 0.
double LireDateDBase(TypeFichierDBase& fichier, std::string_view nomChamp);
// The first field of that exact name; nil when none.
const TChampDBase* DescripteurDeChamp(const TypeFichierDBase& fichier, std::string_view nomChamp);
// Closes the handle (a file being written is not saved) and clears the whole record.
void FermerFichierDBase(TypeFichierDBase& fichier);

// --- Shared steps ---
// The field's position in the list (from 1), 0 when missing (signalled "DBaseChampManquant_SS").
// Reading: the field's text up to its first zero byte, trimmed as the context says. Writing:
// the value padded or cut to the field's length.
std::int32_t AccederChamp(TypeFichierDBase& fichier, std::string_view nomChamp, bool ecrire, bool convertirOEM,
                          std::string& valeur);
void SignalerErreurDBase(TContexteDBase& contexte, const std::string& message);

class TMethodesConversionChaine {
 public:
  TMethodesConversionChaine() = delete;
  // "vrai" or "faux": the text of booleans in the exchanged files.
  static void BooleenEnChaine(bool valeur, std::string& texte);
};

// The module's start and end: the OEM code page's tables.
void InitialiserDBase();
void FinaliserDBase();

}  // namespace brevanor
