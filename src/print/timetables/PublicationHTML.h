#pragma once
// The HTML publication of timetables without Qt: the code of a published grid and the names of
// its files, the strict reading of those names from disk, the XML description of a grid's
// pictures (Latin-1, the print options as property bags, the footnotes), the publication
// folder with its kind folders (files replaced crash-safely, deletions kept inside the folder),
// the rebuild of an older site and our own static site pages.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Classe.h"

namespace brevanor {

class TProprietes;

// What a publication run publishes: timetables for the year or a period (1), week by week
// (2), council plannings of one session (3).
enum TypeGenrePublicationHTML : std::uint8_t { PublicationEmploi = 1, PublicationSemaine = 2, PublicationConseils = 3 };

inline constexpr std::int32_t NombreGenresSite = 6;
inline constexpr std::int32_t NombreDossiersGenre = 5;
// The site kinds' letters: teachers, classes, class parts, rooms, students, council sessions.
inline constexpr char LettresGenresSite[NombreGenresSite + 1] = "PCDSEI";
// The site kind of a letter (either case); none for another character.
std::optional<std::uint8_t> GenreSiteDeLettre(char lettre);
// The first two letters of a code for a genre ("ED", "SE", "CO"); the genre of those letters
// (either case), 0 for others.
std::string_view PrefixeGenrePublication(std::uint8_t genre);
std::uint8_t GenrePublicationDePrefixe(std::string_view prefixe);

// What a grid code says.
struct TCodeGrillePubliee {
  std::uint8_t Genre = PublicationEmploi;
  std::uint8_t GenreSite = 0;
  std::uint32_t Ressource = 0;  // ident, at most 7 digits
  std::uint32_t Periode = 0;    // ident, at most 5 digits (genre 1)
  TypeDomaineHebdomadaire Semaines;  // weeks 1 to 52 only
  std::uint32_t JourDebut = 0, JourFin = 0;  // genre 3
  bool operator==(const TCodeGrillePubliee&) const = default;
};

// The code in lower case: prefix, letter, ident on 7 digits; genre 1 "p" and the period on 5
// digits; "s" and the weeks 1 to 52 on 13 hexadecimal digits (week N is bit N-1; genres 2 and
// 3 only when some week is set); genre 3 "jd" and "jf" with the first and last day. An ident
// too long for its digits raises std::invalid_argument.
std::string CodeGrillePubliee(const TCodeGrillePubliee& code);
// The weeks on 13 hexadecimal digits and back (nil for anything but 13 hexadecimal digits).
std::string SemainesEnHexadecimal(const TypeDomaineHebdomadaire& semaines);
std::optional<TypeDomaineHebdomadaire> SemainesDeHexadecimal(std::string_view texte);
// A name read from disk (without its extension) parsed strictly as a code: nil for anything
// else (another prefix or letter, a digit missing or extra, a trailing character).
std::optional<TCodeGrillePubliee> AnalyserCodeGrille(std::string_view nom);

// A text as a piece of a file name: US-ASCII best fit ("é" gives "e", "œ" gives "o"), letters,
// digits and spaces kept, spaces as "_", every other character dropped.
std::string NomFichierSur(std::string_view texte);
// The readable part a picture's name adds to its code: "_" and the resource's name, genre 1
// "_" and the period's name, genre 2 "_" and the dates of the weeks; empty without a name.
std::string SuffixeNomFichier(std::uint8_t genre, std::string_view nomRessource, std::string_view nomPeriode,
                              std::string_view datesSemaines);
// The picture's name (without ".png"): code, suffix in lower case, genre 3 "_p" and the rank.
std::string NomImageGrille(const std::string& code, std::string_view suffixe, std::uint8_t genre, std::int32_t rang);
// Whether a name found in a description may be deleted as one of that code's pictures: a bare
// file name (no separator, no ".."), the code then letters, digits and "_", and ".png" or
// ".gif"; case is ignored.
bool EstNomImageGrille(std::string_view nom, std::string_view code);
// The grid's page: "r" and the first 30 characters of the code, ".html".
std::string NomPageGrille(std::string_view code);
// ASCII letters folded.
bool NomsEgaux(std::string_view a, std::string_view b);
bool CommencePar(std::string_view nom, std::string_view prefixe);

// ---- Descriptions

// A malformed description, one too large, or an option out of bounds.
class EErreurDescriptionPublication : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TRenvoiPublie {
  std::string Titre;
  std::vector<std::string> Lignes;
  bool operator==(const TRenvoiPublie&) const = default;
};
struct TImagePubliee {
  std::string Nom;  // without ".png"
  std::string PoliceNom = "Arial";
  std::int32_t PoliceTaille = 8;
  std::vector<TRenvoiPublie> Renvois;
  bool operator==(const TImagePubliee&) const = default;
};

inline constexpr std::size_t TailleMaxDescription = 4u * 1024u * 1024u;
inline constexpr std::int32_t LargeurMaxImagePubliee = 1600;
inline constexpr std::int32_t HauteurMinImagePubliee = 300;

// The description of a grid's pictures: the program's version, the three option bags (report,
// printable, image) and the pictures with their footnotes.
struct TDescriptionPublication {
  std::string Version;
  TPossede<TProprietes> Rapport, Grille, Image;
  std::vector<TImagePubliee> Images;
  TDescriptionPublication();
};
// The description as an XML document in ISO-8859-1, standalone.
std::string EcrireDescriptionPublication(const TDescriptionPublication& d);
// Reads a description (at most 4 MiB, no outside entity, nesting capped): raises
// EErreurDescriptionPublication for another text. The pictures of "ListeFichierGIF" (an
// older site) are read with those of "ListeFichierPNG".
TDescriptionPublication LireDescriptionPublication(std::string_view texte);
// The bounds of the options read back: a picture width above 1600 becomes 1600, a height
// below 300 becomes 300, a count below 1 becomes 1 (the names are the image and printable
// options' keys).
void BornerOptionsPubliees(TProprietes& image, TProprietes& grille);

// ---- Publication folder

// What the site shows of the base: a resource's name by site kind and ident (nil: no record),
// a period's name by ident (nil: none), a kind folder's title.
class INomsPublication {
 public:
  virtual ~INomsPublication() = default;
  virtual std::optional<std::string> NomRessource(std::uint8_t genreSite, std::uint32_t ident) const = 0;
  virtual std::optional<std::string> NomPeriode(std::uint32_t ident) const = 0;
  virtual std::string TitreDossier(std::int32_t dossier) const = 0;
  virtual std::string TitreSite() const = 0;
};

// The name of a kind folder from its translation: lower case, and kept only when it is one
// path component of letters, digits, "_" and "-"; else the default.
std::string NomDossierGenreSur(std::string_view traduction, std::string_view defaut);
// The five kind folders' names from the translations of their keys, computed once.
const std::vector<std::string>& NomsDossiersGenre();

// A failed write of a published file: the path and the system's reason.
class EErreurFichierPublie : public std::runtime_error {
 public:
  EErreurFichierPublie(std::string chemin, const std::string& raison)
      : std::runtime_error(raison), Chemin(std::move(chemin)) {}
  std::string Chemin;
};

class TDossierPublication {
 public:
  // The folder and the index page's name (a bare name; "index.html" otherwise).
  explicit TDossierPublication(std::string dossier, std::string index = "index.html",
                               std::vector<std::string> dossiersGenre = NomsDossiersGenre());

  const std::string& Dossier() const { return dossier_; }
  std::string CheminIndex() const;
  std::string CheminDossierGenre(std::int32_t dossier) const;
  std::string CheminPageGenre(std::int32_t dossier) const;
  const std::string& NomDossierGenre(std::int32_t dossier) const;
  // The path of a file of a kind folder: a name with a separator or "..", or one that would
  // leave the folder, raises std::invalid_argument.
  std::string CheminFichier(std::int32_t dossier, std::string_view nom) const;
  // The publication folder and the kind folder exist or are made (never through a link).
  bool PreparerDossierGenre(std::int32_t dossier) const;

  // Replaces the file crash-safely without backup, unless it already holds that content
  // (answers whether it wrote): raises EErreurFichierPublie, the old file left as it was.
  static bool EcrireFichier(const std::string& chemin, std::string_view contenu);
  // Deletes the kind folder's files whose names parse as grid codes (a picture's code part for
  // ".png" and ".gif") and begin with the prefix (either case), of that extension (empty:
  // any); answers the names deleted. Links, other names and the names kept (either case) are
  // left alone.
  std::vector<std::string> SupprimerFichiers(std::int32_t dossier, std::string_view prefixe,
                                             std::string_view extension,
                                             const std::vector<std::string>& gardes = {}) const;
  // Publishes one picture of a grid in the kind folder: the other descriptions of the prefix
  // go, the picture then the description naming it are written (unchanged files left as they
  // are), then, when asked, the other pictures of the prefix that the description does not
  // list go. At every instant each description of the folder names pictures that exist.
  // Raises EErreurFichierPublie for a write that fails (the old files stay).
  void PublierGrille(std::int32_t dossier, std::string_view prefixe, const std::string& code,
                     const std::string& nomImage, std::string_view png, const TDescriptionPublication& description,
                     bool remplacerImages) const;
  // Deletes the pictures a description lists (bare names of that grid's pictures, real files
  // of the kind folder; every picture of its code when the description does not read), then
  // the description and the grid's page.
  void SupprimerGrillePubliee(std::int32_t dossier, const std::string& nomXml) const;
  // The descriptions of a kind folder whose names parse, sorted (none without a publication
  // folder).
  std::vector<std::string> Descriptions(std::int32_t dossier) const;
  // The text of a description of the kind folder; nil when it is no real file or holds more
  // than 4 MiB.
  std::optional<std::string> TexteDescription(std::int32_t dossier, const std::string& nomXml) const;
  // The last write of a file of the kind folder (local date-time; 0 when missing).
  double DateFichier(std::int32_t dossier, const std::string& nom) const;
  // A kind folder that holds nothing more is removed with its kind page; whether it was.
  bool SupprimerDossierGenreVide(std::int32_t dossier) const;

  // Republishes each description of a kind folder whose name parses: a description whose
  // resource (or, genre 1, period) no longer exists is deleted with its pictures; the grid's
  // page is deleted, then the description's text (at most 4 MiB) goes to the routine. A
  // failure of one grid leaves the others to run; answers the number republished.
  using TRepublication = std::function<void(const TCodeGrillePubliee& code, const std::string& texte)>;
  std::int32_t RepublierDossier(std::int32_t dossier, const INomsPublication& noms,
                                const TRepublication& republier) const;

  // The version the index page carries ("" when none or unreadable); false when there is no
  // index page.
  bool LireVersionSite(std::string& version) const;
  // Whether the site predates this program: an index page without version or with a major
  // number below 14.
  bool SiteAncien() const;
  // Rebuilds an older site: deletes its pages and scripts and "NoFrames", the kind folders'
  // ".html" and ".gif", then republishes each kind folder; whether it was rebuilt.
  bool MettreAJourSiteAncien(const std::function<void(std::int32_t dossier)>& republierDossier) const;

  // Our own site pages: the grid pages and the kind page of a kind folder from its
  // descriptions, then the index page.
  void ConstruireSite(std::int32_t dossier, const INomsPublication& noms) const;
  void ConstruireIndex(const INomsPublication& noms) const;

 private:
  std::string dossier_, index_;
  std::vector<std::string> genres_;
};

class TNetBase;
class TResultatParCode;
// Before a year grid replaces the period files of a resource (the names of the kind folder's
// descriptions beginning with the prefix, the code's first ten characters): the publication
// date of each such file's weeks (its period's and its own) is set back to 0 on the
// resource's publication record of each calendar of the period, all in one transaction: a
// refusal (a base opened for consultation) leaves every record as it was and answers false
// with the first refusal in resultat.
bool AnnulerPublicationsRemplacees(TNetBase* base, const TDossierPublication& dossier, std::int32_t genre,
                                   std::string_view prefixe, TResultatParCode** resultat);
// Publication records (numbers) whose dates of those weeks go back to 0 (never published), all
// in one transaction: false when one is refused (the first refusal in resultat), every record
// left as it was.
struct TRemiseDatesPublication {
  std::uint32_t Publication = 0;
  TypeDomaineHebdomadaire Semaines;
};
bool RemettreDatesPublications(TNetBase* base, const std::vector<TRemiseDatesPublication>& remises,
                               TResultatParCode** resultat);
// The calendars a grid of that period records its publication under: those of a period other
// than the whole year (number 1), else none (0).
std::vector<std::uint32_t> CalendriersPublication(TNetBase* base, std::uint32_t periode);

// The version of the index pages: "14.0.3.1".
inline constexpr std::string_view VersionSitePublication = "14.0.3.1";
// The version read from an index page's text ("" without the meta); of up to 64 KiB.
std::string VersionDansIndex(std::string_view texte);
// A site of that version is rebuilt.
bool VersionSiteAncienne(std::string_view version);
// Text escaped for HTML: & < > " '.
std::string EchapperHTML(std::string_view texte);

// The site pages as text.
struct TEntreeSite {
  std::string Ressource, Periode, Page;
};
std::string PageIndexSite(const INomsPublication& noms, const std::vector<std::pair<std::string, std::string>>& genres);
std::string PageGenreSite(std::string_view titre, const std::vector<TEntreeSite>& entrees);
std::string PageGrilleSite(std::string_view titre, std::string_view dossierPages,
                           const std::vector<TImagePubliee>& images);

}  // namespace brevanor
