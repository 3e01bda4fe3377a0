#pragma once
// The result files of a multi-calculation (".RES"): a magic value, a 64-byte header, the
// name of the base (a length byte and up to 255 characters of Windows-1252, zero-padded to
// 256 bytes), the nine ranges of the criteria, then one 124-byte record per computed
// timetable, every integer little-endian. A file is written whole under its name (the former
// one kept as ".OLD"), only inside the folder the caller gives; the reader never trusts the
// stored count beyond the bytes the file holds. The results table holds a file's records
// sorted by two keys, with a selection of rows, and saves all rows or the selected ones.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/search/CriteresMultiCalcul.h"

namespace platform {
class TFlux;
}

namespace brevanor {

struct ISourceStatistiques;
class TNetBase;
class TStatistiquesMoteur;

inline constexpr std::int32_t MagiqueResultats = 65533;
inline constexpr std::uint16_t VersionResultats = 14;
inline constexpr std::uint16_t VersionMinimaleResultats = 6;
inline constexpr std::int64_t TailleDebutResultats = 432;
inline constexpr std::int64_t TailleEnregistrementResultat = 124;
// The count of records as a series keeps it up to date (an int32 of the header).
inline constexpr std::int64_t PositionNombreResultats = 16;
// The flag of a file written by a series.
inline constexpr std::int64_t PositionMarqueSerie = 66;
inline constexpr std::size_t LongueurMaxNomBaseResultats = 255;

// The figures of one computed timetable, in the order of the record.
struct TResultatCalcul {
  std::int32_t Echecs = 0;            // simple plus complex
  std::int32_t EchecsSimples = 0;
  std::int32_t EchecsComplexes = 0;
  std::int64_t TrousProfesseurs = 0;
  std::int64_t TrousClasses = 0;
  std::int64_t IsolesProfesseurs = 0;
  std::int64_t IsolesClasses = 0;
  // The free half-days of the teachers as stored: doubled. DemiJournees() halves them for
  // display and sorting; the stored value itself is written back unchanged.
  std::int64_t DemiJourneesStockees = 0;
  std::int64_t TrousDemiHeure = 0;    // half-hour (half-sequence) gaps of the teachers
  std::int64_t TrousUneHeure = 0;
  std::int64_t TrousPlusUneHeure = 0;
  std::int64_t RessourcesMesure1 = 0;       // teachers whose half-day measure per week is 1
  std::int32_t RessourcesAutresMesures = 0; // those whose measure is 2, 3, 4 or more
  std::array<std::int32_t, NombreCriteresMultiCalcul> Criteres{};
  std::int64_t DemiJournees() const { return DemiJourneesStockees / 2; }
  bool operator==(const TResultatCalcul&) const = default;
};

// The figures of the timetable now in the base: the failed courses of normal teaching on
// the weeks, the statistics of every teacher, class and class part computed again (the
// teachers' totals, and the classes' for their gaps and isolated courses), and the values of
// the criteria of the run.
TResultatCalcul MesurerResultatCalcul(ISourceStatistiques& source, TStatistiquesMoteur& statistiques,
                                      const TCriteresMultiCalcul& criteres, TMotSemaines semaines);

// What a file says of its base.
struct TEnteteResultats {
  std::uint16_t PasParJour = 0;
  std::uint16_t NombreJours = 0;
  std::uint16_t SequencesParJour = 0;
  std::string NomBaseAnsi;  // the base's path in Windows-1252, at most 255 bytes
  TPlagesCriteres Plages{};
  bool EcritParSerie = false;
  // The name as the program's text (UTF-8).
  std::string NomBase() const;
  // Sets the name from the program's text, cut to 255 characters.
  void DefinirNomBase(std::string_view utf8);
  bool operator==(const TEnteteResultats&) const = default;
};

// The start of a series' file for the base: its grid (steps and days of the week, sequences
// of the day), its file's full path, and the ranges of the criteria.
TEnteteResultats EnteteResultatsDeBase(TNetBase* base, const TCriteresMultiCalcul& criteres);

struct TFichierResultats {
  TEnteteResultats Entete;
  std::vector<TResultatCalcul> Resultats;
};

enum class TLectureResultats : std::uint8_t {
  Lu,
  MauvaiseVersion,  // not a result file, or of a version below 6
  Illisible,        // cannot be opened, or shorter than its count says
};

// The stream from its position; the content is replaced only when the read is whole.
[[nodiscard]] TLectureResultats LireFichierResultats(platform::TFlux& flux, TFichierResultats& lu);
// The start of a file (magic, header with the count, name, ranges), then records.
void EcrireDebutResultats(platform::TFlux& flux, const TEnteteResultats& entete, std::uint32_t nombre);
void EcrireResultat(platform::TFlux& flux, const TResultatCalcul& resultat);
// The bytes of a whole file holding the records in that order.
std::vector<std::uint8_t> OctetsFichierResultats(const TEnteteResultats& entete,
                                                 const std::vector<const TResultatCalcul*>& resultats);

// The place of a result file: a name inside a folder. The name holds none of \ / : * ? " < >
// | nor a control character, is neither "." nor ".."; ".RES" is appended unless the name
// already ends with it (any case).
class TEmplacementResultats {
 public:
  static std::optional<TEmplacementResultats> Depuis(std::string_view dossier, std::string_view nom);
  // A file to read: the same rules, but a name ending with ".OLD" (any case), a former file,
  // is kept as it is.
  static std::optional<TEmplacementResultats> PourLecture(std::string_view dossier, std::string_view nom);
  const std::string& Dossier() const { return DossierRes; }
  const std::string& Nom() const { return NomRes; }
  std::string Chemin() const;
  // The same name with the extension ".OLD".
  std::string CheminAncien() const;
  // The characters a name may not hold.
  static constexpr std::string_view CaracteresInterdits = "\\/:*?\"<>|";

 private:
  TEmplacementResultats(std::string dossier, std::string nom) : DossierRes(std::move(dossier)), NomRes(std::move(nom)) {}
  std::string DossierRes;
  std::string NomRes;
};

// Reads the file; Illisible when it cannot be opened.
[[nodiscard]] TLectureResultats ChargerFichierResultats(const TEmplacementResultats& ou, TFichierResultats& lu);
// Writes the file whole, the former file of that name kept as ".OLD" (a former ".OLD"
// replaced); false, the files as they were, on failure.
[[nodiscard]] bool EnregistrerFichierResultats(const TEmplacementResultats& ou, const TEnteteResultats& entete,
                                               const std::vector<const TResultatCalcul*>& resultats);
// The messages a failed read shows, in order (none after a whole read): an unreadable file
// "WinResulOuvertureDuFichier" name "WinResulImpossible", then for both failures
// "WinResultMauvaiseVersionLectureImpossible".
std::vector<std::string> MessagesLectureResultats(TLectureResultats issue, std::string_view nom);
// The message of a failed write.
std::string MessageEcritureResultats();

// The file of a series: its start written when it is made (the former file of the name kept
// as ".OLD"), then one record added after each complete run. The file on disk always holds
// whole records and a count equal to them, whatever interrupts the series.
class TEcritureResultatsSerie {
 public:
  TEcritureResultatsSerie(TEmplacementResultats ou, TEnteteResultats entete);
  // Writes the start with no record; false when the file cannot be written.
  [[nodiscard]] bool Commencer();
  // Adds the record of a complete run; false when the file cannot be written.
  [[nodiscard]] bool Ajouter(const TResultatCalcul& resultat);
  std::size_t NombreEcrits() const { return Resultats.size(); }

 private:
  [[nodiscard]] bool Ecrire(bool garderAncien);
  TEmplacementResultats Ou;
  TEnteteResultats Entete;
  std::vector<TResultatCalcul> Resultats;
};

// The sort keys (the column names of the results grid), numbered from 0.
inline constexpr std::array<std::string_view, 11> NomsClesTriResultats = {
    "IndiceEchecs",  "IndiceEchecSimple", "IndiceEchecComplexe", "IndiceTrousP",      "IndiceTrousDemih",
    "IndiceTrous1h", "IndiceTrousPlus1h", "IndiceIsolesP",       "IndiceDemiJournee", "IndiceTrousC",
    "IndiceIsolesC"};
// The number of a key name; none for another name.
std::optional<std::size_t> NumeroCleTri(std::string_view nom);
// The key of a record: the low 32 bits of the named figure; for "IndiceDemiJournee"
// 2,147,483,647 minus the free half-days, so that more free half-days sort first; 0 for an
// empty or unknown name.
std::int32_t CleTri(const TResultatCalcul& resultat, std::string_view nom);

// A file's records in memory, numbered 1 to N in file order, listed by the two sort keys
// (then by number), with a selection of rows.
class TTableResultats {
 public:
  // Empties the table, then reads the file; the table holds its records when it was read.
  [[nodiscard]] TLectureResultats Charger(const TEmplacementResultats& ou);
  void Remplir(TFichierResultats fichier);
  void Vider();
  bool Charge() const { return EstCharge; }
  const TEnteteResultats& Entete() const { return EnteteLue; }

  // Sorts by the keys of those numbers (defaults 0 and 3); the selection is kept.
  void Trier(std::size_t cle1, std::size_t cle2);
  std::size_t Cle1() const { return NumeroCle1; }
  std::size_t Cle2() const { return NumeroCle2; }
  // The record numbers in the order of the rows.
  std::vector<std::uint32_t> Lignes() const;
  std::size_t NombreResultats() const { return Lignes_.size(); }
  // The record of that number; nil when there is none.
  const TResultatCalcul* Resultat(std::uint32_t numero) const;

  void Selectionner(std::uint32_t numero, bool selectionne = true);
  bool EstSelectionne(std::uint32_t numero) const;
  void SelectionnerTout();
  // The selected record numbers in the order of the rows.
  std::vector<std::uint32_t> Selection() const;
  void SupprimerSelection();
  void SupprimerNonSelectionnes();

  // Write every row, or the selected rows, in the order of the rows, with the file's own
  // base name, grid and ranges, as a file not written by a series.
  [[nodiscard]] bool Sauver(const TEmplacementResultats& ou) const;
  [[nodiscard]] bool SauverSelection(const TEmplacementResultats& ou) const;

 private:
  struct TLigne {
    std::uint32_t Numero = 0;
    TResultatCalcul Resultat;
    std::int32_t Cle1 = 0;
    std::int32_t Cle2 = 0;
    bool Selectionnee = false;
  };
  [[nodiscard]] bool SauverLignes(const TEmplacementResultats& ou, bool selectionSeule) const;
  void Ordonner();

  std::vector<TLigne> Lignes_;  // in the order of the rows
  TEnteteResultats EnteteLue;
  bool EstCharge = false;
  std::size_t NumeroCle1 = 0;
  std::size_t NumeroCle2 = 3;
};

}  // namespace brevanor
