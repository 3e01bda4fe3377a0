/*
 * Writes and reads dBase tables: a 32-byte header, 32-byte field descriptors, a terminator, then
 * records of fixed length. A TypeFichierDBase carries the shared state: header bytes, fields with
 * their offsets, the stream, and Tampon, the current record that the field accessors read or fill
 * by name. To write, call InitialiserFichier, then AjouterChampDBase for the fields, then
 * EcrireFichierDBase, which builds the table in memory, calls back for the rows and replaces the
 * file at the end. To read, LireFichierDBase opens the file, checks its lengths and calls back for
 * the records not marked deleted.
 */
#include "exchange/dbase/FichiersDBase.h"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <unordered_map>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "model/orders/Genres.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "platform/Dates.h"
#include "platform/FichiersPartages.h"
#include "platform/Flux.h"
#include "platform/LectureFichier.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

constexpr std::int32_t dbasePageOem = 1;  // the platform's OEM code page, 850
constexpr std::uint8_t dbaseGenreAlerte = 5;
// Indexed by the type number given to AjouterChampDBase (3 gives 'C', 4 gives 'N'), so the order
// is part of that function's contract.
constexpr char dbaseLettres[] = {'D', 'L', 'M', 'C', 'N'};

// The OEM code page's 256 characters and their bytes back, made when the module starts; until
// then (or when the code page is missing) each conversion asks the platform.
struct TTablesOem {
  // The index is the OEM byte itself, which is why InitialiserDBase keeps the tables only when the
  // page gives exactly 256 units.
  std::u16string VersUnicode;
  std::unordered_map<char16_t, std::uint8_t> DepuisUnicode;
};
std::unique_ptr<TTablesOem> dbaseTablesOem;

std::string dbaseDepuisOem(std::string_view octets) {
  if (dbaseTablesOem != nullptr) {
    std::u16string t;
    t.reserve(octets.size());
    // The cast matters where char is signed: byte 0x82 would otherwise index the table at -126.
    for (const char c : octets) t += dbaseTablesOem->VersUnicode[static_cast<unsigned char>(c)];
    return platform::DepuisUtf16(t);
  }
  const auto t = platform::PageDeCodeVersUtf16(octets, dbasePageOem);
  if (!t) throw EDBError("La page de code OEM n'est pas installée");
  return platform::DepuisUtf16(*t);
}

std::string dbaseVersOem(std::string_view texte) {
  const std::u16string t = platform::VersUtf16(texte);
  if (dbaseTablesOem != nullptr) {
    std::string r;
    r.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
      const char16_t u = t[i];
      if (u >= 0xD800 && u < 0xDC00 && i + 1 < t.size()) ++i;  // one character, one "?"
      // For a surrogate pair, u still holds the high half; the page has no such character, so the
      // lookup fails and the pair gives a single "?".
      const auto it = dbaseTablesOem->DepuisUnicode.find(u);
      r += it != dbaseTablesOem->DepuisUnicode.end() ? static_cast<char>(it->second) : '?';
    }
    return r;
  }
  const auto r = platform::Utf16VersPageDeCode(t, dbasePageOem);
  if (!r) throw EDBError("La page de code OEM n'est pas installée");
  return *r;
}

std::string dbaseTexte(std::string_view cle, std::initializer_list<TArgFormat> arguments) {
  return Formater(TexteTraduit(cle), arguments);
}

std::string dbaseMessageConversion(const TypeFichierDBase& fichier, std::string_view cle, std::string_view champ) {
  return TexteTraduit(cle) + "\r\n" + dbaseTexte("DBaseNomFichierNomDuChamp_SS", {fichier.NomFichier, champ});
}

[[noreturn]] void dbaseEndommage(TypeFichierDBase& fichier, const std::string& nom) {
  FermerFichierDBase(fichier);
  throw EDBError(dbaseTexte("DBaseFichierEndommage_S", {nom}));
}

// A file without a context stays silent. With one, the call may not return: ModeErreur 0 turns the
// message into an exception.
void dbaseSignaler(TypeFichierDBase& fichier, const std::string& message) {
  if (fichier.Contexte != nullptr)
    fichier.Contexte->Signaler(message);
}

// The low byte comes first, whatever the machine's own order: 0x62 then 0x00 reads as 98.
std::uint16_t dbaseLire16(const std::array<std::uint8_t, 32>& e, std::size_t i) {
  return static_cast<std::uint16_t>(e[i] | (e[i + 1] << 8));
}
void dbaseEcrire16(std::array<std::uint8_t, 32>& e, std::size_t i, std::uint32_t v) {
  e[i] = static_cast<std::uint8_t>(v & 0xFF);
  e[i + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}
void dbaseEcrire32(std::array<std::uint8_t, 32>& e, std::size_t i, std::uint32_t v) {
  for (std::size_t k = 0; k < 4; ++k) e[i + k] = static_cast<std::uint8_t>((v >> (8 * k)) & 0xFF);
}

// A short write counts as a failure, so a table cannot go on being built with bytes missing in its
// middle.
void dbaseEcrireTout(platform::TFlux& flux, const void* octets, std::int64_t taille) {
  if (flux.Ecrire(octets, taille) != taille) throw platform::EErreurFlux("Erreur d'écriture du flux");
}

// The characters at most 32 and below removed at both ends.
std::string dbaseEpurer(std::string t) {
  // The bytes are compared unsigned, so the bytes of an accented UTF-8 letter (0x80 and above) are
  // not taken for blanks. In a text of blanks only, the two ends meet and the result is empty.
  std::size_t debut = 0, fin = t.size();
  while (debut < fin && static_cast<unsigned char>(t[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<unsigned char>(t[fin - 1]) <= ' ') --fin;
  return t.substr(debut, fin - debut);
}

// The field's index in the list, or -1 (the missing field signalled).
int dbaseTrouverChamp(TypeFichierDBase& fichier, std::string_view nomChamp) {
  // The comparison is exact, case included, and the first of two fields with the same name wins.
  for (std::size_t i = 0; i < fichier.Champs.size(); ++i)
    if (fichier.Champs[i].Nom() == nomChamp) return static_cast<int>(i);
  dbaseSignaler(fichier, dbaseTexte("DBaseChampManquant_SS", {nomChamp, fichier.NomFichier}));
  return -1;
}

// Reads the field's bytes as a text; the field must exist.
std::string dbaseLireChamp(const TypeFichierDBase& fichier, const TChampDBase& champ, bool convertirOEM) {
  // Position counts from the start of the record, whose byte 0 is the deletion flag, so the first
  // field starts at 1.
  std::string_view octets = std::string_view(fichier.Tampon).substr(champ.Position, champ.Longueur());
  // A NUL ends the value early; without one, find gives npos and the whole field is kept.
  octets = octets.substr(0, octets.find('\0'));
  std::string texte = convertirOEM ? dbaseDepuisOem(octets) : platform::DepuisAnsi(octets);
  // Numbers and dates are trimmed whatever the context says, because their parsers accept no
  // blanks: "   12.50" must reach them as "12.50". Texts keep their blanks only when a context has
  // Epurer off.
  const bool epurer = fichier.Contexte == nullptr || fichier.Contexte->Epurer ||
                      (champ.Type() != 'C' && champ.Type() != 'M');
  return epurer ? dbaseEpurer(std::move(texte)) : texte;
}

// Writes the value at the field's place, padded with spaces or cut to its length.
void dbaseEcrireChamp(TypeFichierDBase& fichier, const TChampDBase& champ, std::string_view valeur, bool convertirOEM) {
  // Cutting and padding count characters, not UTF-8 bytes: "été" in a field of 5 gets two spaces
  // and becomes 5 bytes in the code page, although it takes 5 bytes in UTF-8 before any padding.
  std::string texte = platform::PremiersCaracteres(valeur, champ.Longueur());
  texte.append(champ.Longueur() - platform::NombreCaracteres(texte), ' ');
  const std::string octets = convertirOEM ? dbaseVersOem(texte) : platform::VersAnsi(texte);
  // The replacement must be as long as what it removes: the fields behind it are found by fixed
  // offsets, and Tampon is written out whole as the record.
  fichier.Tampon.replace(champ.Position, champ.Longueur(), octets.substr(0, champ.Longueur()));
}

// The field for a typed access: its index, or -1 when missing (signalled); a field of another
// type raises the conversion message when writing, is signalled when reading.
const TChampDBase* dbaseChampType(TypeFichierDBase& fichier, std::string_view nomChamp, char type, std::string_view cle,
                                  bool ecrire) {
  const int i = dbaseTrouverChamp(fichier, nomChamp);
  // The missing field has already been signalled, so unless ModeErreur is 0 a write to it is
  // skipped and the caller goes on.
  if (i < 0) return nullptr;
  const TChampDBase& champ = fichier.Champs[static_cast<std::size_t>(i)];
  // The pointer leads into fichier.Champs and holds only until a field is added or the file is
  // closed.
  if (champ.Type() == type) return &champ;
  const std::string message = dbaseMessageConversion(fichier, cle, nomChamp);
  // Writing to a field of the wrong type throws whatever ModeErreur says; only the reading side
  // leaves the choice to the context.
  if (ecrire) throw EDBError(message);
  dbaseSignaler(fichier, message);
  return nullptr;
}

// A whole number of exactly those digits.
int dbaseEntier(std::string_view texte) {
  if (texte.empty()) throw platform::EConvertError("'" + std::string(texte) + "' n'est pas un entier valide");
  // No overflow guard is needed as long as callers pass short pieces; LireDateDBase passes four
  // digits at most.
  int n = 0;
  for (const char c : texte) {
    if (c < '0' || c > '9') throw platform::EConvertError("'" + std::string(texte) + "' n'est pas un entier valide");
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

// --- Context ---

void TContexteDBase::Signaler(const std::string& message) {
  switch (ModeErreur) {
    case 0: throw EDBError(message);
    case 1:
      // Only an immediate repeat is held back. A field missing from 1,000 records shows one
      // message, but two messages that alternate are shown each time. OuvrirFichierDBase clears
      // DernierMessage, so the next file starts afresh.
      if (message != DernierMessage) {
        Montrer(message);
        DernierMessage = message;
      }
      return;
    default: return;
  }
}

void SignalerErreurDBase(TContexteDBase& contexte, const std::string& message) { contexte.Signaler(message); }

namespace {
struct TExtensionDBase : TContexteApplication::IExtension {
  TContexteDBase Contexte;
};
// Its address is the key and its value is never read. The cast in ContexteDBase relies on this key
// being used for TExtensionDBase alone.
const char dbaseCleContexte = 0;
}  // namespace

TContexteDBase& ContexteDBase(TContexteApplication& contexte) {
  auto* e = static_cast<TExtensionDBase*>(contexte.Extension(&dbaseCleContexte));
  if (e == nullptr) {
    auto nouveau = std::make_unique<TExtensionDBase>();
    // Taken before the move below, which leaves nouveau empty.
    e = nouveau.get();
    // The function keeps a bare pointer to the application. The context that holds it is stored as
    // an extension of that same application.
    TContexteApplication* application = &contexte;
    e->Contexte.Afficher = [application](const std::string& texte) {
      (void)AfficherMessageDonnees(application, texte, dbaseGenreAlerte, BoutonsMessageOk);  // OK is the only answer
    };
    contexte.DefinirExtension(&dbaseCleContexte, std::move(nouveau));
  }
  return e->Contexte;
}

// --- Record ---

std::string TChampDBase::Nom() const {
  // A name that fills all 11 bytes has no NUL after it, so the bound is what ends the loop.
  std::size_t n = 0;
  while (n < 11 && Descripteur[n] != 0) ++n;
  return platform::DepuisAnsi(std::string_view(reinterpret_cast<const char*>(Descripteur.data()), n));
}

TypeFichierDBase::TypeFichierDBase() = default;
TypeFichierDBase::~TypeFichierDBase() = default;
TypeFichierDBase::TypeFichierDBase(TypeFichierDBase&&) noexcept = default;
TypeFichierDBase& TypeFichierDBase::operator=(TypeFichierDBase&&) noexcept = default;

// The count is stored low byte first. Each byte is widened before its shift, since a byte of 0x80
// or more moved up 24 places does not fit a signed int.
std::uint32_t TypeFichierDBase::NombreEnregistrements() const {
  return static_cast<std::uint32_t>(Entete[4]) | (static_cast<std::uint32_t>(Entete[5]) << 8) |
         (static_cast<std::uint32_t>(Entete[6]) << 16) | (static_cast<std::uint32_t>(Entete[7]) << 24);
}
// The header length is also the offset of the first record; both the writer and the reader
// position the stream with it.
std::uint16_t TypeFichierDBase::LongueurEntete() const { return dbaseLire16(Entete, 8); }
// Includes the flag byte, so it is one more than the sum of the field lengths.
std::uint16_t TypeFichierDBase::LongueurEnregistrement() const { return dbaseLire16(Entete, 10); }

// --- Preparing and writing ---

void InitialiserFichier(TContexteDBase& contexte, const std::string& nomFichier, TypeFichierDBase& fichier) {
  // Empties the list of fields too, so this call must come before the first AjouterChampDBase. The
  // context and the name are set after it because it wipes them.
  FermerFichierDBase(fichier);
  fichier.Contexte = &contexte;
  fichier.NomFichier = nomFichier;
  fichier.Entete = {0x03, 0x5F, 0x04, 0x1C};
  // The starting lengths are those of a table without fields: 32 header bytes plus the 2 of the
  // terminator, and a record of its flag byte alone. AjouterChampDBase adds to them, so they must
  // be in place first.
  dbaseEcrire16(fichier.Entete, 8, 34);
  dbaseEcrire16(fichier.Entete, 10, 1);
  fichier.Terminateur = {0x0D, 0x00};
  fichier.Tampon = " ";
}

std::uint8_t AjouterChampDBase(std::string_view nom, std::uint8_t type, int longueur, std::uint8_t decimales,
                               TypeFichierDBase& fichier) {
  // The type is a position in dbaseLettres, not a letter.
  if (type >= sizeof dbaseLettres) throw std::invalid_argument("Type de champ dBase inconnu");
  if (fichier.Champs.size() >= MaxChampsDBase)
    throw EDBError(dbaseTexte("DBaseTropDeChamps_S", {fichier.NomFichier}));
  // One byte holds the length; a field of length 0 would end the file's list of fields.
  const auto garde = static_cast<std::uint8_t>(longueur < 1 ? 1 : (longueur > 255 ? 255 : longueur));
  TChampDBase champ;
  // The record's length so far is where the new field begins, so it is read before line lengths
  // are raised below. Fields of 10 then 8 characters get positions 1 and 11, a record of 19 bytes
  // and a header of 34 + 2 x 32 = 98.
  champ.Position = fichier.LongueurEnregistrement();
  // Ten bytes at most keep the name clear of the type letter at byte 11. A longer name is stored
  // cut, and later lookups match only the cut form.
  const std::string octets = platform::VersAnsi(platform::PremiersCaracteres(nom, 10)).substr(0, 10);
  std::memcpy(champ.Descripteur.data(), octets.data(), octets.size());
  champ.Descripteur[11] = static_cast<std::uint8_t>(dbaseLettres[type]);
  champ.Descripteur[16] = garde;
  champ.Descripteur[17] = decimales;
  fichier.Champs.push_back(champ);
  fichier.NombreChamps = static_cast<std::int32_t>(fichier.Champs.size());
  dbaseEcrire16(fichier.Entete, 8, fichier.LongueurEntete() + 32u);
  dbaseEcrire16(fichier.Entete, 10, fichier.LongueurEnregistrement() + std::uint32_t{garde});
  // Keeps Tampon as long as the record, so the new field can be filled at once.
  fichier.Tampon.append(garde, ' ');
  return garde;
}

bool CreerFichierDBase(TypeFichierDBase& fichier) {
  namespace fs = std::filesystem;
  // The file is made whole once its records are written; its folder must take it now.
  const fs::path chemin(fichier.NomFichier);
  // A bare file name has no parent path; the current folder is then the one checked.
  const std::string dossier = chemin.has_parent_path() ? chemin.parent_path().string() : std::string(".");
  std::error_code ec;
  if (fichier.NomFichier.empty() || !chemin.has_filename() || platform::ErreurAcces(dossier, true) != 0 ||
      ::access(dossier.c_str(), W_OK) != 0 || fs::is_directory(chemin, ec)) {
    fichier.Handle.reset();
    throw EDBError(dbaseTexte("DBaseErreurCreation_S", {fichier.NomFichier}));
  }
  // Nothing reaches the disk here. The header written next holds the place of the final one, which
  // TerminerFlux writes over it once the records are counted.
  fichier.Handle = std::make_unique<platform::TFluxMemoire>();
  // Tells EcrireEnregistrements that the stream is a TFluxMemoire and that its content must still
  // be saved under NomFichier.
  fichier.EnMemoire = true;
  (void)EcrireEnteteDansFlux(*fichier.Handle, fichier);
  return true;
}

void EcrireEnregistrementDansFlux(platform::TFlux& flux, TypeFichierDBase& fichier) {
  // Only the header held in memory counts the record; the stream's own header lags behind until
  // TerminerFlux.
  dbaseEcrire32(fichier.Entete, 4, fichier.NombreEnregistrements() + 1);
  dbaseEcrireTout(flux, fichier.Tampon.data(), static_cast<std::int64_t>(fichier.Tampon.size()));
}

void EcrireEnregistrements(TypeFichierDBase& fichier, const TProcedureDBase& avant, const TLigneDBase& ligneSuivante,
                           const TProcedureDBase& apres) {
  if (fichier.Handle == nullptr) return;
  fichier.Handle->FixerPosition(fichier.LongueurEntete());
  if (avant) avant(fichier);
  // A procedure that closes the file ends the writing: nothing is saved.
  for (;;) {
    if (fichier.Handle == nullptr) return;
    ++fichier.NumeroEnregistrement;
    // Starts each record blank, so a field the procedure leaves alone holds spaces, not the
    // previous row's value. The leading space also marks the record as not deleted.
    fichier.Tampon.assign(fichier.LongueurEnregistrement(), ' ');
    // True means that there are no more rows, and what that call put in Tampon is dropped. For 3
    // records the procedure is called 4 times and NumeroEnregistrement ends at 4. Without a
    // procedure the table has no records.
    if (!ligneSuivante || ligneSuivante(fichier) || fichier.Handle == nullptr) break;
    EcrireEnregistrementDansFlux(*fichier.Handle, fichier);
  }
  if (fichier.Handle == nullptr) return;
  TerminerFlux(*fichier.Handle, fichier);
  if (fichier.EnMemoire) {
    // The cast holds because EnMemoire is set together with a TFluxMemoire. The bytes belong to
    // the stream, so Handle must live until the replacement is done.
    const auto& octets = static_cast<platform::TFluxMemoire&>(*fichier.Handle).Octets();
    // The backup stands beside the table: "STOCK.DBF" gives "STOCK.BAK".
    const std::string sauvegarde = std::filesystem::path(fichier.NomFichier).replace_extension(".BAK").string();
    if (!platform::RemplacerFichierSur(fichier.NomFichier,
                                       std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()),
                                       sauvegarde)
             .Reussi()) {
      fichier.Handle.reset();
      throw EDBError(dbaseTexte("DBaseErreurCreation_S", {fichier.NomFichier}));
    }
  }
  // Runs once the file is in place, with the stream still open; a failed replacement never gets
  // here.
  if (apres) apres(fichier);
}

void EcrireFichierDBase(TypeFichierDBase& fichier, const TProcedureDBase& avant, const TLigneDBase& ligneSuivante,
                        const TProcedureDBase& apres) {
  (void)CreerFichierDBase(fichier);
  // The stream is released on success and on failure alike, while the header and the fields stay
  // in the structure.
  try {
    EcrireEnregistrements(fichier, avant, ligneSuivante, apres);
  } catch (...) {
    fichier.Handle.reset();
    throw;
  }
  fichier.Handle.reset();
}

// Writes 32 + 32 per field + 2 bytes, the same sum that AjouterChampDBase keeps in the header
// length. The two must stay equal or the records would not start where readers look for them.
bool EcrireEnteteDansFlux(platform::TFlux& flux, const TypeFichierDBase& fichier) {
  dbaseEcrireTout(flux, fichier.Entete.data(), 32);
  for (const TChampDBase& champ : fichier.Champs) dbaseEcrireTout(flux, champ.Descripteur.data(), 32);
  dbaseEcrireTout(flux, fichier.Terminateur.data(), 2);
  return true;
}

void TerminerFlux(platform::TFlux& flux, const TypeFichierDBase& fichier) {
  // The end mark goes first, while the stream still stands after the last record; only then does
  // the position return to 0 for the header with its final count.
  const std::uint8_t fin = 0x1A;
  dbaseEcrireTout(flux, &fin, 1);
  flux.FixerPosition(0);
  (void)EcrireEnteteDansFlux(flux, fichier);
}

void EcrireChaineDBase(TypeFichierDBase& fichier, std::string_view nomChamp, std::string_view valeur,
                       bool convertirOEM) {
  if (const TChampDBase* champ = dbaseChampType(fichier, nomChamp, 'C', "DBaseErreurConversionEnChaine", true))
    dbaseEcrireChamp(fichier, *champ, valeur, convertirOEM);
}

std::string TexteNombreDBase(double nombre, int decimales) {
  if (std::isnan(nombre)) return "NAN";
  if (std::isinf(nombre)) return nombre > 0 ? "INF" : "-INF";
  if (decimales < 0) decimales = 0;
  // Room for the longest fixed form: a sign, 16 digits, the point and the 255 decimals that a
  // one-byte count allows make 273 characters.
  char t[400];
  // 15 significant digits at most, then the decimals asked, a half away from zero.
  auto r = std::to_chars(t, t + sizeof t, nombre, std::chars_format::scientific, 14);
  // Going through 15 digits and back removes binary noise before the rounding: 0.30000000000000004
  // becomes 0.3.
  double arrondi = 0;
  (void)std::from_chars(t, r.ptr, arrondi);
  // From 1e15 on, the decimals asked are ignored and the exponent form is used: 1e15 gives
  // "1.00000000000000E+15".
  if (std::fabs(arrondi) >= 1e15) {
    r = std::to_chars(t, t + sizeof t, arrondi, std::chars_format::scientific, 14);
    std::string texte(t, r.ptr);
    for (char& c : texte)
      if (c == 'e') c = 'E';
    return texte;
  }
  // With 2 decimals, 0.125 becomes 12.5, rounds to 13 and gives "0.13"; -0.125 gives "-0.13". If
  // the scaling leaves the range of a double, the value of 15 digits is written unscaled.
  const double echelle = std::pow(10.0, decimales);
  const double mis = std::round(arrondi * echelle) / echelle;
  r = std::to_chars(t, t + sizeof t, std::isfinite(mis) ? mis : arrondi, std::chars_format::fixed, decimales);
  // With 2 decimals, -0.004 arrives here as "-0.00" and leaves as "0.00".
  std::string texte(t, r.ptr);
  // No minus sign before a zero.
  if (texte.starts_with('-') && texte.find_first_of("123456789") == std::string::npos) texte.erase(0, 1);
  return texte;
}

void EcrireNombreDBase(TypeFichierDBase& fichier, std::string_view nomChamp, double nombre) {
  if (const TChampDBase* champ = dbaseChampType(fichier, nomChamp, 'N', "DBaseErreurConversionEnNombre", true)) {
    std::string texte = TexteNombreDBase(nombre, champ->Decimales());
    // Numbers stand at the right of their field: 12.5 with 2 decimals in a field of 8 is "
    // 12.50". Without this, dbaseEcrireChamp would pad on the right.
    if (texte.size() < champ->Longueur()) texte.insert(0, champ->Longueur() - texte.size(), ' ');
    dbaseEcrireChamp(fichier, *champ, texte, true);
  }
}

void EcrireDateDBase(TypeFichierDBase& fichier, std::string_view nomChamp, double date) {
  const TChampDBase* champ = dbaseChampType(fichier, nomChamp, 'D', "DBaseErreurConversionEnDate", true);
  if (champ == nullptr) return;
  std::string texte;
  // Zero, a negative value or NaN leaves the text empty and the field blank, which LireDateDBase
  // reads back as 0.
  if (date > 0) {
    // The last day a date text can hold.
    if (!(date < platform::EncoderDate(9999, 12, 31) + 1))
      throw EDBError(dbaseMessageConversion(fichier, "DBaseErreurConversionEnDate", nomChamp));
    const platform::TDateJMA j = platform::DecoderDate(date);
    char t[16];
    std::snprintf(t, sizeof t, "%04d%02d%02d", j.Annee, j.Mois, j.Jour);
    texte = t;
  }
  dbaseEcrireChamp(fichier, *champ, texte, true);
}

// --- Reading ---

bool OuvrirFichierDBase(TContexteDBase& contexte, const std::string& nomFichier, TypeFichierDBase& fichier) {
  FermerFichierDBase(fichier);
  fichier.Contexte = &contexte;
  contexte.DernierMessage.clear();
  fichier.NomFichier = nomFichier;
  try {
    // Throws the same exception as a failed opening, so that both end in the one message below.
    // That message is shown whatever ModeErreur says, and the caller gets false; a damaged or
    // oversized file raises EDBError instead.
    if (!platform::FichierExiste(nomFichier)) throw platform::EErreurOuvertureFichier(nomFichier);
    fichier.Handle = std::make_unique<platform::TFluxFichier>(nomFichier, platform::ModeFichier::Lecture);
  } catch (const platform::EErreurOuvertureFichier&) {
    FermerFichierDBase(fichier);
    contexte.Montrer(dbaseTexte("DBaseImpossibleDOuvrirLeFichier_S", {nomFichier}));
    return false;
  }
  platform::TFlux& flux = *fichier.Handle;
  const std::int64_t taille = flux.Taille();
  // Checked before any byte is read.
  if (taille > platform::TailleMaxFichierEntrant) {
    FermerFichierDBase(fichier);
    throw EDBError(dbaseTexte("DBaseFichierTropVolumineux_S", {nomFichier}));
  }
  if (flux.Lire(fichier.Entete.data(), 32) != 32) dbaseEndommage(fichier, nomFichier);
  const std::uint32_t longueurEnregistrement = fichier.LongueurEnregistrement(), longueurEntete = fichier.LongueurEntete();
  if (longueurEnregistrement == 0) dbaseEndommage(fichier, nomFichier);
  fichier.Tampon.assign(longueurEnregistrement, ' ');
  // The descriptors until their lengths reach the record's; a length 0 or the end of the
  // header ends the list.
  std::uint32_t fin = 1, position = 32;
  // With a record of 19 bytes and fields of 10 and 8, fin goes 1, 11, 19 and the loop ends. A last
  // field that is too long carries fin past the record's length, which the check after the loop
  // refuses.
  while (fin < longueurEnregistrement && position + 32 <= longueurEntete) {
    TChampDBase champ;
    if (flux.Lire(champ.Descripteur.data(), 32) != 32) dbaseEndommage(fichier, nomFichier);
    if (champ.Longueur() == 0) break;
    if (fichier.Champs.size() >= MaxChampsDBase) dbaseEndommage(fichier, nomFichier);
    // The cast loses nothing: fin is below the record's length here, and that is a 16-bit value.
    champ.Position = static_cast<std::uint16_t>(fin);
    fichier.Champs.push_back(champ);
    fin += champ.Longueur();
    position += 32;
  }
  // The fields fill the record exactly, the header holds them and its terminator, and the
  // records counted lie within the file.
  if (fin != longueurEnregistrement || longueurEntete < position + 1 ||
      static_cast<std::int64_t>(longueurEntete) +
              static_cast<std::int64_t>(fichier.NombreEnregistrements()) * longueurEnregistrement >
          taille)
    dbaseEndommage(fichier, nomFichier);
  fichier.NombreChamps = static_cast<std::int32_t>(fichier.Champs.size());
  (void)flux.Lire(fichier.Terminateur.data(), 2);
  // The header may be longer than the part read, and the terminator may be a single byte, so the
  // first record is reached by the stored length and not from the current position.
  flux.FixerPosition(longueurEntete);
  return true;
}

void ParcourirEnregistrements(TypeFichierDBase& fichier, const TLigneDBase& traitement) {
  if (fichier.Handle == nullptr) return;
  // Each walk starts again at the first record, so an open file can be walked more than once.
  fichier.Handle->FixerPosition(fichier.LongueurEntete());
  fichier.NumeroEnregistrement = 0;
  const auto nombre = static_cast<std::int64_t>(fichier.NombreEnregistrements());
  const auto longueur = static_cast<std::int64_t>(fichier.LongueurEnregistrement());
  bool arret = false;
  // A treatment that closes the file ends the walk.
  while (!arret && fichier.Handle != nullptr && fichier.NumeroEnregistrement < nombre) {
    ++fichier.NumeroEnregistrement;
    // Lire fills the buffer directly and needs it at full length, even if the treatment changed it
    // in the previous turn.
    fichier.Tampon.resize(static_cast<std::size_t>(longueur));
    // A file cut short since it was opened.
    if (fichier.Handle->Lire(fichier.Tampon.data(), longueur) != longueur) dbaseEndommage(fichier, fichier.NomFichier);
    // A first byte of '*' marks a deleted record: it is skipped but still counted in
    // NumeroEnregistrement. A space, which is below '*', lets the record through. As on the
    // writing side, true from the procedure means stop.
    if (static_cast<unsigned char>(fichier.Tampon[0]) < '*' && traitement) arret = traitement(fichier);
  }
}

void LireFichierDBase(TContexteDBase& contexte, const std::string& nomFichier, const TLigneDBase& traitement) {
  TypeFichierDBase fichier;
  // An EDBError ends here as a message and the caller sees a normal return; a conversion error is
  // shown and then passed on. Both close the file before the message appears.
  try {
    if (OuvrirFichierDBase(contexte, nomFichier, fichier)) ParcourirEnregistrements(fichier, traitement);
  } catch (const EDBError& e) {
    FermerFichierDBase(fichier);
    contexte.Montrer(e.what());
    return;
  } catch (const platform::EConvertError&) {
    FermerFichierDBase(fichier);
    contexte.Montrer(dbaseTexte("DBaseErreurConversionDonnees", {nomFichier}));
    throw;
  }
  FermerFichierDBase(fichier);
}

std::string LireChaineDBase(TypeFichierDBase& fichier, std::string_view nomChamp, bool convertirOEM) {
  const TChampDBase* champ = dbaseChampType(fichier, nomChamp, 'C', "DBaseErreurConversionEnChaine", false);
  return champ != nullptr ? dbaseLireChamp(fichier, *champ, convertirOEM) : std::string();
}

double LireNombreDBase(TypeFichierDBase& fichier, std::string_view nomChamp) {
  const TChampDBase* champ = dbaseChampType(fichier, nomChamp, 'N', "DBaseErreurConversionEnNombre", false);
  if (champ == nullptr) return 0;
  std::string texte = dbaseLireChamp(fichier, *champ, true);
  // A blank number reads as 0, the same result as a missing field or one of another type.
  if (texte.empty()) return 0;
  // std::from_chars refuses a leading plus sign, which a number in a file may carry.
  if (texte.front() == '+') texte.erase(0, 1);
  const char* debut = texte.data();
  double valeur = 0;
  // Only digits, a sign, "." and an exponent, whatever the process's locale: no hexadecimal,
  // no "inf", nothing after.
  const auto lu = std::from_chars(debut, debut + texte.size(), valeur, std::chars_format::general);
  // std::from_chars alone would take "inf" or "nan", hence the check on the characters. A decimal
  // comma fails too: in "12,5" the parser stops after 12 and the text is refused.
  const bool chiffres = texte.find_first_not_of("0123456789+-.eE") == std::string::npos;
  if (!chiffres || lu.ec != std::errc() || lu.ptr != debut + texte.size() || !std::isfinite(valeur))
    throw platform::EConvertError("'" + texte + "' n'est pas une valeur numérique valide");
  return valeur;
}

double LireDateDBase(TypeFichierDBase& fichier, std::string_view nomChamp) {
  std::string texte;
  const int i = dbaseTrouverChamp(fichier, nomChamp);
  if (i < 0) return 0;
  const TChampDBase& champ = fichier.Champs[static_cast<std::size_t>(i)];
  texte = dbaseLireChamp(fichier, champ, true);
  if (texte.empty()) return 0;
  const std::string_view t(texte);
  // "20240305" gives 2024, 3 and 5. A text that stops early, such as "2024", passes an empty piece
  // for the month, and dbaseEntier refuses it. The size tests keep substr from starting beyond the
  // end.
  const int annee = dbaseEntier(t.substr(0, 4));
  const int mois = dbaseEntier(t.size() > 4 ? t.substr(4, 2) : std::string_view());
  const int jour = dbaseEntier(t.size() > 6 ? t.substr(6, 2) : std::string_view());
  if (annee < 1 || mois < 1 || mois > 12 || jour < 1 || jour > platform::JoursDuMois(annee, mois))
    throw platform::EConvertError("'" + texte + "' n'est pas une date valide");
  const double date = platform::EncoderDate(annee, mois, jour);
  // The type is tested last, so in a field that is not a date a blank gives 0 without a message,
  // an unreadable text raises EConvertError, and a valid date is signalled and gives 0.
  if (champ.Type() != 'D') {
    dbaseSignaler(fichier, dbaseMessageConversion(fichier, "DBaseErreurConversionEnDate", nomChamp));
    return 0;
  }
  return date;
}

// Unlike dbaseTrouverChamp, a missing name is not signalled, so this serves to ask whether a field
// exists. The pointer holds until the list of fields changes.
const TChampDBase* DescripteurDeChamp(const TypeFichierDBase& fichier, std::string_view nomChamp) {
  for (const TChampDBase& champ : fichier.Champs)
    if (champ.Nom() == nomChamp) return &champ;
  return nullptr;
}

// The assignment of a fresh structure frees the stream and also clears the context, the name and
// the fields. Closing twice does no harm.
void FermerFichierDBase(TypeFichierDBase& fichier) { fichier = TypeFichierDBase(); }

// Works on a field of any type, without the check of the typed accessors. The result is the
// field's position from 1, or 0 when it is missing; a read then empties valeur and a write changes
// nothing.
std::int32_t AccederChamp(TypeFichierDBase& fichier, std::string_view nomChamp, bool ecrire, bool convertirOEM,
                          std::string& valeur) {
  const int i = dbaseTrouverChamp(fichier, nomChamp);
  if (i < 0) {
    if (!ecrire) valeur.clear();
    return 0;
  }
  const TChampDBase& champ = fichier.Champs[static_cast<std::size_t>(i)];
  if (ecrire)
    dbaseEcrireChamp(fichier, champ, valeur, convertirOEM);
  else
    valeur = dbaseLireChamp(fichier, champ, convertirOEM);
  return i + 1;
}

void TMethodesConversionChaine::BooleenEnChaine(bool valeur, std::string& texte) {
  // The qualified name is needed: inside this method the plain one would find the method itself
  // and not the free function.
  texte = ::brevanor::BooleenEnChaine(valeur ? 1u : 0u);
}

// --- Module ---

void InitialiserDBase() {
  // One conversion of the bytes 0 to 255 in order gives the whole page, with the character of byte
  // i at position i.
  std::string octets(256, '\0');
  for (int i = 0; i < 256; ++i) octets[static_cast<std::size_t>(i)] = static_cast<char>(i);
  const auto unicode = platform::PageDeCodeVersUtf16(octets, dbasePageOem);
  if (!unicode || unicode->size() != 256) return;  // each conversion asks the platform
  auto tables = std::make_unique<TTablesOem>();
  tables->VersUnicode = *unicode;
  // A character two bytes share keeps the first.
  for (int i = 255; i >= 0; --i) tables->DepuisUnicode[(*unicode)[static_cast<std::size_t>(i)]] = static_cast<std::uint8_t>(i);
  // Installed only when both directions are filled, so no conversion meets half a table.
  dbaseTablesOem = std::move(tables);
}

// Conversions still work afterwards, through the platform's code page.
void FinaliserDBase() { dbaseTablesOem.reset(); }

}  // namespace brevanor
