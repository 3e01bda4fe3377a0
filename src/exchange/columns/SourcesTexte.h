#pragma once
// The text files of the column imports and exports: a buffered line reader and writer over
// a stream, the delimited-text import source, the delimited-text export sink and the
// fixed-width export sink.
//
// At the border a text file is Windows-1252; a file that starts with the UTF-8 byte-order
// mark is read as UTF-8, one that starts with a UTF-16 mark (little- or big-endian) is
// decoded to UTF-8 before it is read. Inside, every text is UTF-8. CR LF is the only line
// break: a lone CR stays in its line, and a file written here has no break after its last
// line. Bounds: a stream above 256 MiB is refused before anything is read; a line above
// 1 MiB, or above 4,096 values, is a line error and reading goes on after its CR LF.
// An import source refuses, before it reads a line, a file that is empty, one that is not
// text, one whose UTF-8 or UTF-16 is not valid, and one holding a control character other
// than tab (a CR or LF outside a CR LF included): one message, nothing read.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/columns/ImportExport.h"
#include "platform/Flux.h"

namespace brevanor {

// The bounds of the text files.
inline constexpr std::int64_t TailleMaximaleFichierTexte = 256LL * 1024 * 1024;
inline constexpr std::size_t TailleMaximaleLigneTexte = 1024 * 1024;
inline constexpr std::size_t NombreMaximalValeursLigne = 4096;

// An input stream above the bound, refused before reading.
class EExceptionFichierTropVolumineux : public EExceptionImportExport {
 public:
  using EExceptionImportExport::EExceptionImportExport;
};

// A file the import sources refuse whole, before reading any line.
class EExceptionFichierRefuse : public EExceptionImportExport {
 public:
  using EExceptionImportExport::EExceptionImportExport;
};

// The share of a file's start the text check reads.
inline constexpr std::size_t TailleDebutExamine = 4096;

// Reads lines from a stream chunk by chunk and writes lines to it; the stream is not owned.
class TTextStreamReader {
 public:
  // Raises EExceptionFichierTropVolumineux for a stream above the bound. A buffer below 2
  // bytes is taken as 2.
  TTextStreamReader(platform::TFlux* flux, std::int32_t tailleTampon);

  // Back to the start of the stream (past a UTF-8 byte-order mark). A UTF-16 stream is
  // decoded at the first call; raises EExceptionFichierRefuse when it is not valid UTF-16.
  void Recommencer();
  // Raises EExceptionFichierRefuse when the text is not one to import (see above); checked
  // once, later calls do nothing.
  void VerifierTexte();
  // The next line, without its CR LF; empty at the end of the stream.
  void LireLigne(std::string& ligne);
  // True when the last line read passed the bound: it came empty, the reading went on
  // after its CR LF.
  bool LigneTropLongue() const { return tropLongue_; }
  // The number of lines read since the start.
  std::int32_t NumeroLigne() const { return numeroLigne_; }
  // Writes the line (in the 8-bit code page), after a CR LF when the stream holds anything.
  void EcrireLigne(std::string_view ligne);
  bool FinDeFlux() const;
  std::int64_t Taille() const;
  std::int64_t PositionCourante() const;
  // The whole stream as lines, split as the platform splits a text (CR, LF or CR LF).
  void ChargerDans(std::vector<std::string>& liste) const;
  // The number of lines that loading would give, counted without loading the stream.
  std::int32_t NombreLignes() const;

  platform::TFlux* Flux() const { return flux_; }
  std::int32_t TailleTampon() const { return tailleTampon_; }
  std::int32_t NombreLectures() const { return nombreLectures_; }
  bool FinAtteinte() const { return finAtteinte_; }

 private:
  void Ajouter(std::string_view morceau, std::string& ligne);
  std::string EnTexte(std::string&& octets) const;
  void VerifierTaille() const;

  platform::TFlux* flux_;
  // The stream the lines come from: the one given, or its UTF-16 text decoded to UTF-8.
  platform::TFlux* lu_;
  std::unique_ptr<platform::TFluxMemoire> decode_;
  bool verifie_ = false;
  std::string tampon_;
  std::size_t position_ = 0;  // from 1; 0 at the end of the stream
  std::int32_t tailleTampon_;
  bool finAtteinte_ = false;
  std::int32_t nombreLectures_ = 0;
  std::int32_t numeroLigne_ = 0;
  bool tropLongue_ = false;
  bool utf8_ = false;
  std::int64_t debut_ = 0;  // after the byte-order mark
};

// Splitting and joining of delimited lines (double quotes around a value that holds the
// delimiter or a double quote, inner double quotes doubled). False when the line holds
// more values than the maximum.
bool DecouperLigneDelimitee(std::string_view ligne, char separateur, std::vector<std::string>& valeurs,
                            std::size_t maximum = NombreMaximalValeursLigne);
std::string JoindreLigneDelimitee(const std::vector<std::string>& valeurs, char separateur);
// The text cut to its first characters or padded on the right with spaces up to the width.
std::string AjusterLargeur(std::string_view texte, std::int32_t largeur);

// The delimited-text import source.
class TSourceImportTxt : public TSourceImport {
  BV_CLASSE(TSourceImportTxt)

 public:
  // The stream is not owned; the reader over it is.
  TSourceImportTxt(platform::TFlux* flux, char separateur, std::int32_t lignesIgnorees);

  void Debut() override;
  bool LigneDisponible() override;
  void ImporterLigne(const TCorrespondanceImport& correspondance) override;
  // Names the columns "1", "2"... from the first line after the skipped ones and puts them
  // in the correspondence without field (made or emptied before the first name).
  void LireColonnes(std::unique_ptr<TCorrespondanceImport>& correspondance);
  void NomColonne(int indice, std::string& nom) const;
  int NombreColonnes() const { return static_cast<int>(Colonnes.size()); }
  std::int32_t NombreLignes() const { return Lecteur->NombreLignes(); }

  std::unique_ptr<TTextStreamReader> Lecteur;
  char Separateur;
  std::int32_t LignesIgnorees;
  std::vector<std::string> Colonnes;
  std::int32_t MaximumLignes = -1;
  std::int32_t LignesLues = 0;
  IProgressionEchange* Progression = nullptr;

 private:
  void LireValeurs(std::vector<std::string>& valeurs);
  void IgnorerLignes();
};

// The delimited-text export sink.
class TSourceExportTxt : public TSourceExport {
  BV_CLASSE(TSourceExportTxt)

 public:
  TSourceExportTxt(platform::TFlux* flux, char separateur);

  void Debut(const TCorrespondanceExport& correspondance) override;
  void EcrireLigne(const TCorrespondanceExport& correspondance) override;
  // The head of a column given the field's name.
  virtual void EnteteColonne(const std::string& nom, std::string& texte) = 0;

  std::unique_ptr<TTextStreamReader> Lecteur;
  char Separateur;
  bool AvecEntete = false;
};

// The fixed-width export sink.
class TSourceExportTxtColonnesFixes : public TSourceExport {
  BV_CLASSE(TSourceExportTxtColonnesFixes)

 public:
  explicit TSourceExportTxtColonnesFixes(platform::TFlux* flux);

  void Debut(const TCorrespondanceExport& correspondance) override;
  void EcrireLigne(const TCorrespondanceExport& correspondance) override;
  virtual std::int32_t LargeurColonne(const std::string& nom) = 0;
  virtual void EnteteColonne(const std::string& nom, std::string& texte) = 0;

  std::unique_ptr<TTextStreamReader> Lecteur;
  bool AvecEntete = false;
};

// The output of a sink held in memory until the run has ended well, then put in place of
// the file crash-safely: a run that fails leaves the file as it was.
class TFichierSortie {
 public:
  platform::TFluxMemoire* Flux() { return &flux_; }
  // Replaces the file by what was written; an empty backup path keeps no backup. Raises
  // platform::EErreurFlux with the system's text on failure (the file and its backup
  // unchanged).
  void Enregistrer(const std::string& chemin, const std::string& sauvegarde = {}) const;

 private:
  platform::TFluxMemoire flux_;
};

}  // namespace brevanor
