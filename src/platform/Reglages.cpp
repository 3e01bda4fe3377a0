/*
 * Keeps settings in text files, one per hive, made of "[key]" sections and name=value lines.
 * TFichierReglages holds a file as a list of lines, each with its raw text beside its parsed
 * parts, so that a rewriting gives back comments and unrecognised lines as they were. TReglages
 * keeps no copy between calls: a reading loads the file again, and a change loads it, edits the
 * lines and replaces the file, all under one lock. The machine hive can only be read.
 */
#include "platform/Reglages.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

#include "platform/Collation.h"

namespace platform {
namespace {

// Held from the loading of a file to its saving, so that two threads cannot undo each other's
// change. It is not recursive: LireEntier leaves the locking to Lire.
std::mutex verrou;

// Drops the backslashes at both ends and keeps the inner ones: "\Software\X\" becomes
// "Software\X".
std::string Normaliser(std::string_view cle) {
  while (!cle.empty() && cle.back() == '\\') cle.remove_suffix(1);
  while (!cle.empty() && cle.front() == '\\') cle.remove_prefix(1);
  return std::string(cle);
}

int Hexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A line end would cut the section line in two. "%" is escaped as well, or a key that really holds
// "%0A" would come back with a line feed.
std::string EchapperCle(std::string_view cle) {
  std::string r;
  for (char c : cle) {
    if (c == '%') r += "%25";
    else if (c == '\n') r += "%0A";
    else if (c == '\r') r += "%0D";
    else r += c;
  }
  return r;
}

// A "%" not followed by two hexadecimal digits stands for itself.
std::string DesechapperCle(std::string_view cle) {
  std::string r;
  for (std::size_t i = 0; i < cle.size(); ++i) {
    // The bound makes sure that both digits exist: "%41" gives "A", while "100%" keeps its last
    // character.
    if (cle[i] == '%' && i + 2 < cle.size() && Hexa(cle[i + 1]) >= 0 && Hexa(cle[i + 2]) >= 0) {
      r += static_cast<char>(Hexa(cle[i + 1]) * 16 + Hexa(cle[i + 2]));
      i += 2;
    } else {
      r += cle[i];
    }
  }
  return r;
}

// In a name, "=" would end it early, and a leading "[" or ";" would turn the line into a section
// or a comment. A value needs none of this, since the line is cut at the first unescaped "=": the
// name "a=b" with the value "c=d" is written a\=b=c=d.
std::string EchapperValeur(std::string_view v, bool estNom) {
  std::string r;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const char c = v[i];
    if (c == '\\') r += "\\\\";
    else if (c == '\n') r += "\\n";
    else if (c == '\r') r += "\\r";
    else if (estNom && (c == '=' || (i == 0 && (c == '[' || c == ';')))) (r += '\\') += c;
    else r += c;
  }
  return r;
}

std::string Desechapper(std::string_view v) {
  std::string r;
  for (std::size_t i = 0; i < v.size(); ++i) {
    // A backslash that ends the text has nothing to escape and is kept as it is.
    if (v[i] == '\\' && i + 1 < v.size()) {
      const char c = v[++i];
      r += c == 'n' ? '\n' : (c == 'r' ? '\r' : c);
    } else {
      r += v[i];
    }
  }
  return r;
}

}  // namespace

// ---------------------------------------------------------------------------
// TFichierReglages

bool TFichierReglages::MemeCle(std::string_view a, std::string_view b) { return MemeNom(Normaliser(a), Normaliser(b)); }

bool TFichierReglages::MemeNom(std::string_view a, std::string_view b) { return ComparerNomsAscii(a, b) == 0; }

TFichierReglages::TLigne TFichierReglages::Analyser(std::string texte, const std::string& cleCourante) {
  TLigne l;
  l.Texte = std::move(texte);
  std::string_view s = l.Texte;
  // Only the view loses the carriage return; Texte keeps it, so a file with CRLF line ends is
  // written back with them.
  if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
  if (s.empty() || s.front() == ';') return l;
  if (s.size() >= 2 && s.front() == '[' && s.back() == ']') {
    l.Genre = TGenre::Section;
    l.Cle = Normaliser(DesechapperCle(s.substr(1, s.size() - 2)));
    return l;
  }
  // The first "=" that no "\" escapes ends the name.
  std::size_t egal = 0;
  while (egal < s.size() && s[egal] != '=') egal += s[egal] == '\\' ? 2 : 1;
  // The step of 2 over a final backslash may go past the end, hence ">=". A line without a free
  // "=" is kept but holds no value.
  if (egal >= s.size()) return l;
  l.Genre = TGenre::Valeur;
  l.Cle = cleCourante;
  l.Nom = Desechapper(s.substr(0, egal));
  l.Valeur = Desechapper(s.substr(egal + 1));
  return l;
}

TFichierReglages::TFichierReglages(std::string_view texte) {
  std::string cle;
  bool dansSection = false;
  std::size_t debut = 0;
  // A final line feed does not produce an extra empty line, so EnTexte, which ends each line with
  // one, gives such a text back unchanged.
  while (debut < texte.size()) {
    std::size_t fin = texte.find('\n', debut);
    if (fin == std::string_view::npos) fin = texte.size();
    TLigne l = Analyser(std::string(texte.substr(debut, fin - debut)), cle);
    if (l.Genre == TGenre::Section) {
      cle = l.Cle;
      dansSection = true;
    } else if (l.Genre == TGenre::Valeur && !dansSection) {
      l.Genre = TGenre::Autre;  // before the first section: kept, never read
    }
    Lignes.push_back(std::move(l));
    debut = fin + 1;
  }
}

std::string TFichierReglages::EnTexte() const {
  std::string r;
  for (const TLigne& l : Lignes) (r += l.Texte) += '\n';
  return r;
}

std::optional<std::string> TFichierReglages::Lire(std::string_view cle, std::string_view nom) const {
  const std::string c = Normaliser(cle);
  std::optional<std::string> r;
  // No early exit: when a value appears several times the last one wins, which is also the line
  // that Ecrire replaces.
  for (const TLigne& l : Lignes)
    if (l.Genre == TGenre::Valeur && MemeNom(l.Cle, c) && MemeNom(l.Nom, nom)) r = l.Valeur;
  return r;
}

void TFichierReglages::Ecrire(std::string_view cle, std::string_view nom, std::string_view valeur) {
  const std::string c = Normaliser(cle);
  TLigne nouvelle;
  nouvelle.Texte = EchapperValeur(nom, true) + '=' + EchapperValeur(valeur, false);
  nouvelle.Genre = TGenre::Valeur;
  nouvelle.Cle = c;
  nouvelle.Nom = std::string(nom);
  nouvelle.Valeur = std::string(valeur);
  // The value's last line is replaced and its earlier ones dropped; a new value goes after
  // the last line of the key's last section, or in a new section at the end.
  bool remplace = false;
  for (std::size_t i = Lignes.size(); i-- > 0;) {
    const TLigne& l = Lignes[i];
    if (l.Genre != TGenre::Valeur || !MemeNom(l.Cle, c) || !MemeNom(l.Nom, nom)) continue;
    if (remplace) {
      Lignes.erase(Lignes.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      Lignes[i] = nouvelle;
      remplace = true;
    }
  }
  if (remplace) return;
  for (std::size_t i = Lignes.size(); i-- > 0;) {
    // Section and value lines both carry their key, so the new line lands right after the last
    // value, or after the header of an empty section; comments further down stay below it.
    if (Lignes[i].Genre != TGenre::Autre && MemeNom(Lignes[i].Cle, c)) {
      Lignes.insert(Lignes.begin() + static_cast<std::ptrdiff_t>(i + 1), std::move(nouvelle));
      return;
    }
  }
  TLigne section;
  section.Texte = '[' + EchapperCle(c) + ']';
  section.Genre = TGenre::Section;
  section.Cle = c;
  Lignes.push_back(std::move(section));
  Lignes.push_back(std::move(nouvelle));
}

bool TFichierReglages::Supprimer(std::string_view cle, std::string_view nom) {
  const std::string c = Normaliser(cle);
  // Removes every duplicate, as an earlier one left behind would become the value read. The
  // section line stays, so CleExiste still answers true for a key that has lost its last value.
  const auto n = std::erase_if(Lignes, [&](const TLigne& l) {
    return l.Genre == TGenre::Valeur && MemeNom(l.Cle, c) && MemeNom(l.Nom, nom);
  });
  return n > 0;
}

bool TFichierReglages::CleExiste(std::string_view cle) const {
  const std::string c = Normaliser(cle);
  for (const TLigne& l : Lignes)
    if (l.Genre == TGenre::Section && MemeNom(l.Cle, c)) return true;
  return false;
}

std::vector<std::string> TFichierReglages::NomsValeurs(std::string_view cle) const {
  const std::string c = Normaliser(cle);
  std::vector<std::string> noms;
  for (const TLigne& l : Lignes) {
    if (l.Genre != TGenre::Valeur || !MemeNom(l.Cle, c)) continue;
    bool vu = false;
    // A name that appears several times is listed once, in the spelling of its first line.
    for (const std::string& n : noms) vu = vu || MemeNom(n, l.Nom);
    if (!vu) noms.push_back(l.Nom);
  }
  return noms;
}

// ---------------------------------------------------------------------------
// The hives

namespace {

// The text of a hive's file: empty when there is no file. A file that is there but cannot be
// read (a folder, no permission, a read error) holds no values either; it is told once on
// the standard error for each path, and lu says so (a writing then leaves the file alone).
std::string LireTexte(const std::string& fichier, bool& lu) {
  lu = true;
  std::error_code ec;
  const auto etat = std::filesystem::status(fichier, ec);
  // Tested before ec, which status() may also set for a missing file. Such a file is an empty hive
  // and lu stays true, so that a first writing can create it.
  if (etat.type() == std::filesystem::file_type::not_found) return {};
  std::string texte, raison;
  if (ec) {
    raison = ec.message();
  } else if (etat.type() == std::filesystem::file_type::directory) {
    raison = "c'est un dossier";
  } else {
    // The iterators read the buffer directly, so a read error may come out as an exception instead
    // of a stream state.
    try {
      std::ifstream in(fichier, std::ios::binary);
      if (!in) {
        raison = "ouverture impossible";
      } else {
        texte.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) raison = "erreur de lecture";
      }
    } catch (const std::exception&) {
      raison = "erreur de lecture";
    }
  }
  if (raison.empty()) return texte;
  lu = false;
  static std::vector<std::string> signales;  // under the hives' lock
  if (std::find(signales.begin(), signales.end(), fichier) == signales.end()) {
    signales.push_back(fichier);
    std::fprintf(stderr, "Réglages : le fichier « %s » ne peut être lu (%s) ; ses valeurs sont ignorées.\n",
                 fichier.c_str(), raison.c_str());
  }
  return {};
}

// For readings only: it drops lu, so an unreadable file looks empty. A change calls LireTexte
// itself, to learn whether it may write.
TFichierReglages Charger(const std::string& fichier) {
  bool lu = true;
  return TFichierReglages(LireTexte(fichier, lu));
}

bool Enregistrer(const std::string& fichier, const TFichierReglages& contenu) {
  std::error_code ec;
  const std::filesystem::path chemin(fichier);
  // An error here is not looked at; it shows when the temporary file cannot be opened.
  std::filesystem::create_directories(chemin.parent_path(), ec);
  // Written beside the target, hence normally on the same file system, where the rename replaces
  // the old file in one step: a reader finds the old content or the new one, not a half-written
  // file.
  const std::string temporaire = fichier + ".tmp";
  {
    std::ofstream out(temporaire, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << contenu.EnTexte();
    // Brings out a write error, such as a full disk, while the old file is still in place. The
    // block then closes the stream before the rename.
    if (!out.flush()) return false;
  }
  std::filesystem::rename(temporaire, chemin, ec);
  return !ec;
}

}  // namespace

std::string TReglages::Fichier(TRuche ruche) {
  if (ruche == TRuche::Machine) {
    const char* m = std::getenv("BREVANOR_REGLAGES_MACHINE");
    return m != nullptr && *m != 0 ? std::string(m) : std::string("/etc/xdg/brevanor/registre.ini");
  }
  // An empty variable counts as unset. Without XDG_CONFIG_HOME the base is .config under HOME, or
  // under the current folder when HOME is missing too.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  if (xdg != nullptr && *xdg != 0) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home != nullptr ? home : ".") + "/.config";
  }
  return base + "/brevanor/registre.ini";
}

std::optional<std::string> TReglages::Lire(TRuche ruche, const std::string& cle, const std::string& nom) {
  std::lock_guard<std::mutex> l(verrou);
  return Charger(Fichier(ruche)).Lire(cle, nom);
}

std::optional<std::int64_t> TReglages::LireEntier(TRuche ruche, const std::string& cle, const std::string& nom) {
  const auto v = Lire(ruche, cle, nom);
  if (!v) return std::nullopt;
  // stoll throws on a text without a number and on one out of range; both then read as no value,
  // like a missing one.
  try {
    std::size_t fin = 0;
    const long long n = std::stoll(*v, &fin, 10);
    // stoll stops at the first character it cannot use: "12px" gives fin = 2 for a size of 4 and
    // is refused.
    if (fin != v->size()) return std::nullopt;
    return n;
  } catch (...) {
    return std::nullopt;
  }
}

bool TReglages::Ecrire(TRuche ruche, const std::string& cle, const std::string& nom, const std::string& valeur) {
  if (ruche == TRuche::Machine) return false;
  std::lock_guard<std::mutex> l(verrou);
  const std::string f = Fichier(ruche);
  bool lu = true;
  TFichierReglages c(LireTexte(f, lu));
  if (!lu) return false;  // its values would be lost
  c.Ecrire(cle, nom, valeur);
  return Enregistrer(f, c);
}

bool TReglages::SupprimerValeur(TRuche ruche, const std::string& cle, const std::string& nom) {
  if (ruche == TRuche::Machine) return false;
  std::lock_guard<std::mutex> l(verrou);
  const std::string f = Fichier(ruche);
  bool lu = true;
  TFichierReglages c(LireTexte(f, lu));
  // When nothing was removed the file is not rewritten, and the answer is false as for a failure.
  if (!lu || !c.Supprimer(cle, nom)) return false;
  return Enregistrer(f, c);
}

bool TReglages::CleExiste(TRuche ruche, const std::string& cle) {
  std::lock_guard<std::mutex> l(verrou);
  return Charger(Fichier(ruche)).CleExiste(cle);
}

// In name order, as the registry lists them.
std::vector<std::string> TReglages::NomsValeurs(TRuche ruche, const std::string& cle) {
  std::lock_guard<std::mutex> l(verrou);
  std::vector<std::string> noms = Charger(Fichier(ruche)).NomsValeurs(cle);
  // The lines come in file order; the sort uses the same comparison as the matching of names.
  std::sort(noms.begin(), noms.end(), [](const std::string& a, const std::string& b) { return ComparerNomsAscii(a, b) < 0; });
  return noms;
}

}  // namespace platform
