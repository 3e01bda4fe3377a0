/*
 * Keeps a folder of published timetable grids: pictures, one XML description per grid, and HTML
 * pages derived from both. The file name is the key: CodeGrillePubliee packs kind, resource,
 * period, weeks and days into it, and AnalyserCodeGrille takes it apart again for the code that
 * lists, republishes or deletes grids. The descriptions on disk are the lasting state, so pages
 * can be dropped and rebuilt by ConstruireSite. PublierGrille writes no page; the site has to be
 * built after it. Names and descriptions found in the folder count as outside data and are checked
 * before use.
 */
#include "print/timetables/PublicationHTML.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>
#include <tuple>

#include <sys/stat.h>

#include "kernel/Traduire.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/Publications.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "print/timetables/GenresRessourcesImp.h"
#include "print/timetables/RessourcesGrille.h"
#include "platform/FichiersPartages.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "print/framework/ImpressionDessin.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/models/SauvegardeurProprietes.h"

namespace brevanor {

namespace fs = std::filesystem;

namespace {

// Changes ASCII capitals only, whatever the locale; the bytes of accented letters pass through as
// they are.
char pubMinuscule(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
std::string pubMinuscules(std::string_view t) {
  std::string r(t);
  for (char& c : r) c = pubMinuscule(c);
  return r;
}
bool pubChiffre(char c) { return c >= '0' && c <= '9'; }
bool pubAlnum(char c) { return pubChiffre(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// n digits at position p read as a number.
std::optional<std::uint32_t> pubChiffres(std::string_view t, std::size_t p, std::size_t n) {
  // Running past the end or meeting a sign or blank gives no value, not a shorter number. "p00042"
  // read from position 1 over 5 digits gives 42. Callers ask for at most 7 digits, which fits 32
  // bits.
  if (p + n > t.size()) return std::nullopt;
  std::uint32_t v = 0;
  for (std::size_t i = p; i < p + n; ++i) {
    if (!pubChiffre(t[i])) return std::nullopt;
    v = v * 10 + static_cast<std::uint32_t>(t[i] - '0');
  }
  return v;
}

// A decimal number of 1 to 3 digits without leading zeros from p; the end in fin.
std::optional<std::uint32_t> pubDecimal(std::string_view t, std::size_t p, std::size_t& fin) {
  // Stops after three digits: "1234" yields 123 with fin on the "4", which the caller then refuses
  // as an unexpected character.
  std::size_t q = p;
  while (q < t.size() && pubChiffre(t[q]) && q - p < 3) ++q;
  // "0" is taken but "07" is not, so each number has a single spelling in a file name.
  if (q == p || (t[p] == '0' && q - p > 1)) return std::nullopt;
  fin = q;
  return *pubChiffres(t, p, q - p);
}

// The two arrays run in parallel and the position is the folder number; a new kind goes at the
// same place in both.
constexpr std::array<const char*, NombreDossiersGenre> ClesDossiers = {
    "WinWebProfesseurs", "WinWebClasses", "WinWebSalles", "WinWebElevesSansAccent", "WinWebSessionsMin"};
constexpr std::array<const char*, NombreDossiersGenre> DossiersParDefaut = {"professeurs", "classes", "salles",
                                                                            "eleves", "sessions"};

// A regular file of the folder, not a link.
bool pubFichierReel(const fs::path& p) {
  std::error_code e;
  // symlink_status looks at the entry itself, where status would follow a link to its target. An
  // error or a missing entry gives false.
  const fs::file_status s = fs::symlink_status(p, e);
  return !e && fs::is_regular_file(s);
}

bool pubDossierReel(const fs::path& p) {
  std::error_code e;
  const fs::file_status s = fs::symlink_status(p, e);
  return !e && fs::is_directory(s);
}

// The names of the real files of a folder.
std::vector<std::string> pubFichiers(const fs::path& dossier) {
  std::vector<std::string> r;
  std::error_code e;
  if (!pubDossierReel(dossier)) return r;
  // With the error code an unreadable entry ends the listing instead of throwing, and the names
  // found so far are returned.
  for (fs::directory_iterator it(dossier, e), fin; !e && it != fin; it.increment(e))
    if (pubFichierReel(it->path())) r.push_back(it->path().filename().string());
  // Directory order is unspecified; sorting makes the results repeatable. Since callers get a
  // finished list, they can delete files while they walk through it.
  std::sort(r.begin(), r.end());
  return r;
}

std::string pubExtension(std::string_view nom) {
  // The extension keeps its dot and is put in lower case: "A.XML" gives ".xml".
  const std::size_t p = nom.rfind('.');
  return p == std::string_view::npos ? std::string() : pubMinuscules(nom.substr(p));
}
std::string_view pubSansExtension(std::string_view nom) {
  const std::size_t p = nom.rfind('.');
  return p == std::string_view::npos ? nom : nom.substr(0, p);
}

// A file name's code part: the whole name of a description; the part before the first "_" of a
// picture's.
std::string_view pubPartieCode(std::string_view nom) {
  std::string_view base = pubSansExtension(nom);
  const std::string ext = pubExtension(nom);
  // Without a "_", find returns npos and substr keeps the whole base.
  if (ext == ".png" || ext == ".gif") base = base.substr(0, base.find('_'));
  return base;
}

std::string pubLireFichier(const fs::path& p, std::size_t maximum, bool& trop) {
  trop = false;
  std::ifstream f(p, std::ios::binary);
  if (!f) return {};
  // One byte more than allowed is requested, which tells a file of exactly the maximum from a
  // longer one: with a maximum of 5, a sixth byte sets trop and the first 5 are returned. A file
  // that does not open gives an empty text with trop false.
  std::string r(maximum + 1, '\0');
  f.read(r.data(), static_cast<std::streamsize>(r.size()));
  r.resize(static_cast<std::size_t>(f.gcount()));
  if (r.size() > maximum) {
    trop = true;
    r.resize(maximum);
  }
  return r;
}

void pubSupprimer(const fs::path& p) {
  std::error_code e;
  // Links and folders are left alone, and a failed removal is not reported.
  if (pubFichierReel(p)) fs::remove(p, e);
}

}  // namespace

// ---- Codes and names

std::optional<std::uint8_t> GenreSiteDeLettre(char lettre) {
  // Published names are in lower case, so the letter is turned back into a capital before the
  // table is searched; its position there is the kind.
  const char l = static_cast<char>(lettre >= 'a' && lettre <= 'z' ? lettre - 'a' + 'A' : lettre);
  for (std::uint8_t i = 0; i < NombreGenresSite; ++i)
    if (LettresGenresSite[i] == l) return i;
  return std::nullopt;
}

std::string_view PrefixeGenrePublication(std::uint8_t genre) {
  switch (genre) {
    case PublicationEmploi: return "ED";
    case PublicationSemaine: return "SE";
    case PublicationConseils: return "CO";
    default: return {};
  }
}

std::uint8_t GenrePublicationDePrefixe(std::string_view prefixe) {
  // Relies on the kinds having consecutive values. An unknown prefix gives 0, which
  // AnalyserCodeGrille takes as a refusal.
  for (std::uint8_t g = PublicationEmploi; g <= PublicationConseils; ++g)
    if (NomsEgaux(prefixe, PrefixeGenrePublication(g))) return g;
  return 0;
}

std::string SemainesEnHexadecimal(const TypeDomaineHebdomadaire& semaines) {
  std::uint64_t v = 0;
  // Week s sets bit s - 1: weeks 1 and 3 give binary 101, written "0000000000005". Thirteen
  // hexadecimal digits hold 52 bits.
  for (std::int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s)
    if (semaines.Contient(s)) v |= std::uint64_t{1} << (s - 1);
  char t[16];
  std::snprintf(t, sizeof t, "%013llx", static_cast<unsigned long long>(v));
  return t;
}

std::optional<TypeDomaineHebdomadaire> SemainesDeHexadecimal(std::string_view texte) {
  // The fixed length lets a name go on right after the weeks without a separator.
  if (texte.size() != 13) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : texte) {
    const char m = pubMinuscule(c);
    int d;
    if (pubChiffre(m)) d = m - '0';
    else if (m >= 'a' && m <= 'f') d = m - 'a' + 10;
    else return std::nullopt;
    // The first digit is the highest: each new one pushes the earlier digits up by four bits.
    v = v << 4 | static_cast<std::uint64_t>(d);
  }
  TypeDomaineHebdomadaire r;
  for (std::int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s)
    if ((v >> (s - 1) & 1) != 0) r.Inclure(s);
  return r;
}

// A timetable code has 2 prefix letters, 1 site letter, 7 resource digits, "p" with 5 period
// digits and "s" with 13 week digits, 30 characters in all. AnalyserCodeGrille reads the same
// layout, so a change here must be made there too.
std::string CodeGrillePubliee(const TCodeGrillePubliee& c) {
  const std::string_view prefixe = PrefixeGenrePublication(c.Genre);
  if (prefixe.empty() || c.GenreSite >= NombreGenresSite) throw std::invalid_argument("genre de publication");
  // The limits are the widths of the fields: a larger number would print with more digits and
  // shift what follows, which is read by fixed position.
  if (c.Ressource > 9999999 || c.Periode > 99999) throw std::invalid_argument("identifiant trop long");
  char t[32];
  std::snprintf(t, sizeof t, "%s%c%07u", std::string(prefixe).c_str(), LettresGenresSite[c.GenreSite], c.Ressource);
  std::string r = t;
  if (c.Genre == PublicationEmploi) {
    std::snprintf(t, sizeof t, "P%05u", c.Periode);
    r += t;
  }
  // Weeks outside the year are dropped before the emptiness test, so a set holding only such weeks
  // counts as empty.
  TypeDomaineHebdomadaire annee;
  for (std::int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s)
    if (c.Semaines.Contient(s)) annee.Inclure(s);
  // Timetable codes carry the week part even when it is all zeros, because the parser requires it
  // for them; the other kinds leave it out.
  if (c.Genre == PublicationEmploi || !annee.EstVide()) r += "S" + SemainesEnHexadecimal(annee);
  if (c.Genre == PublicationConseils) r += "JD" + std::to_string(c.JourDebut) + "JF" + std::to_string(c.JourFin);
  return pubMinuscules(r);
}

std::optional<TCodeGrillePubliee> AnalyserCodeGrille(std::string_view nom) {
  // Ten characters cover the prefix, the site letter and seven digits, so the fixed positions read
  // below exist.
  if (nom.size() < 10) return std::nullopt;
  TCodeGrillePubliee c;
  c.Genre = GenrePublicationDePrefixe(nom.substr(0, 2));
  const auto site = GenreSiteDeLettre(nom[2]);
  const auto ident = pubChiffres(nom, 3, 7);
  if (c.Genre == 0 || !site || !ident) return std::nullopt;
  c.GenreSite = *site;
  c.Ressource = *ident;
  // From here on p is the next unread position, and each optional part moves it past itself.
  std::size_t p = 10;
  if (c.Genre == PublicationEmploi) {
    // Six characters: "p" and five digits.
    if (nom.size() < p + 6 || pubMinuscule(nom[p]) != 'p') return std::nullopt;
    const auto periode = pubChiffres(nom, p + 1, 5);
    if (!periode) return std::nullopt;
    c.Periode = *periode;
    p += 6;
  }
  if (p < nom.size() && pubMinuscule(nom[p]) == 's') {
    // Fourteen characters: "s" and thirteen hexadecimal digits.
    if (nom.size() < p + 14) return std::nullopt;
    const auto semaines = SemainesDeHexadecimal(nom.substr(p + 1, 13));
    // Genres 2 and 3 write no week part for an empty set: such a name is none of ours.
    if (!semaines || (c.Genre != PublicationEmploi && semaines->EstVide())) return std::nullopt;
    c.Semaines = *semaines;
    p += 14;
  } else if (c.Genre == PublicationEmploi) {
    return std::nullopt;
  }
  // The days have no fixed width, so each number reports where it ended: in "jd1jf5" the first
  // stops on the second "j", and the letters are checked from there.
  if (c.Genre == PublicationConseils) {
    if (nom.size() < p + 2 || pubMinuscule(nom[p]) != 'j' || pubMinuscule(nom[p + 1]) != 'd') return std::nullopt;
    std::size_t fin = 0;
    const auto debut = pubDecimal(nom, p + 2, fin);
    if (!debut || nom.size() < fin + 2 || pubMinuscule(nom[fin]) != 'j' || pubMinuscule(nom[fin + 1]) != 'f')
      return std::nullopt;
    std::size_t fin2 = 0;
    const auto dernier = pubDecimal(nom, fin + 2, fin2);
    if (!dernier) return std::nullopt;
    c.JourDebut = *debut, c.JourFin = *dernier;
    p = fin2;
  }
  // Leftover text refuses the name. A picture's name with a suffix must therefore be cut by
  // pubPartieCode before it comes here.
  if (p != nom.size()) return std::nullopt;
  return c;
}

std::string NomFichierSur(std::string_view texte) {
  std::string r;
  // Each UTF-16 unit is brought to one US-ASCII byte, then only letters and digits are kept and a
  // blank becomes "_": "3 A/B" gives "3_AB".
  for (char16_t u : platform::VersUtf16(texte)) {
    const char c = platform::OctetUsAscii(u);
    if (pubAlnum(c)) r += c;
    else if (c == ' ') r += '_';
  }
  return r;
}

std::string SuffixeNomFichier(std::uint8_t genre, std::string_view nomRessource, std::string_view nomPeriode,
                              std::string_view datesSemaines) {
  // Without a resource name there is no suffix at all, even when a period or weeks are given.
  if (nomRessource.empty()) return {};
  std::string r = "_" + NomFichierSur(nomRessource);
  std::string ajout;
  if (genre == PublicationEmploi) {
    ajout = NomFichierSur(nomPeriode);
  } else if (genre == PublicationSemaine) {
    // The dates' separators ("/" or ".") part day, month and year as the blanks do.
    std::string dates(datesSemaines);
    for (char& ch : dates)
      if (ch == '/' || ch == '.' || ch == '-') ch = ' ';
    ajout = NomFichierSur(dates);
    // "1/2 au 3/4" has become "1_2_au_3_4" at this point and ends as "1_2_3_4".
    for (std::size_t p; (p = ajout.find("_au_")) != std::string::npos;) ajout.replace(p, 4, "_");
  }
  while (!ajout.empty() && ajout.back() == '_') ajout.pop_back();
  while (!ajout.empty() && ajout.front() == '_') ajout.erase(0, 1);
  // The addition has lost its outer "_" by now, so the join never doubles them, and an addition of
  // blanks alone adds nothing.
  if (!ajout.empty()) r += "_" + ajout;
  return r;
}

std::string NomImageGrille(const std::string& code, std::string_view suffixe, std::uint8_t genre, std::int32_t rang) {
  // The suffix is put in lower case like the code. For councils the rank follows: a suffix
  // "_Salle" with rank 2 ends the name in "_salle_p2".
  std::string r = code + pubMinuscules(suffixe);
  if (genre == PublicationConseils) r += "_p" + std::to_string(rang);
  return r;
}

bool EstNomImageGrille(std::string_view nom, std::string_view code) {
  // An empty code would be the start of every name, so it matches none.
  if (code.empty() || !CommencePar(nom, code)) return false;
  const std::string ext = pubExtension(nom);
  if (ext != ".png" && ext != ".gif") return false;
  const std::string_view reste = pubSansExtension(nom).substr(code.size());
  // The code must end at the extension or at a "_". Otherwise a code ending in "jf1" would also
  // claim the pictures of one ending in "jf12".
  if (!reste.empty() && reste.front() != '_') return false;
  // No dot or path separator gets through, which matters because names read from a description are
  // tested here before files are deleted or shown.
  return std::all_of(reste.begin(), reste.end(), [](char c) { return pubAlnum(c) || c == '_'; });
}

std::string NomPageGrille(std::string_view code) { return "r" + pubMinuscules(code.substr(0, 30)) + ".html"; }

bool NomsEgaux(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return pubMinuscule(x) == pubMinuscule(y);
         });
}
bool CommencePar(std::string_view nom, std::string_view prefixe) {
  return nom.size() >= prefixe.size() && NomsEgaux(nom.substr(0, prefixe.size()), prefixe);
}

// ---- Descriptions

TDescriptionPublication::TDescriptionPublication()
    : Rapport(CreerPossede<TProprietes>()), Grille(CreerPossede<TProprietes>()), Image(CreerPossede<TProprietes>()) {}

std::string EcrireDescriptionPublication(const TDescriptionPublication& d) {
  platform::TDocumentXml doc;
  doc.SetAutonome(true);
  platform::TElementXml racine = doc.Racine("Document");
  platform::TElementXml zok = racine.AjouterEnfant("ZOK");
  // A description without a version of its own is written with the current site version.
  zok.SetAttribut("Version", d.Version.empty() ? std::string(VersionSitePublication) : d.Version);
  zok.SetAttribut("Copyright", "BREVANOR");
  platform::TElementXml parametres = racine.AjouterEnfant("ParametrePublication");
  TSauvegardeurXML::EcrireProprietesXML(*d.Rapport, parametres.AjouterEnfant("Rapport"));
  TSauvegardeurXML::EcrireProprietesXML(*d.Grille, parametres.AjouterEnfant("Grille"));
  TSauvegardeurXML::EcrireProprietesXML(*d.Image, parametres.AjouterEnfant("Image"));
  platform::TElementXml liste = racine.AjouterEnfant("ListeFichierPNG");
  for (const TImagePubliee& image : d.Images) {
    platform::TElementXml png = liste.AjouterEnfant("FichierPng");
    png.SetAttribut("nom", image.Nom);
    for (const TRenvoiPublie& renvoi : image.Renvois) {
      platform::TElementXml r = png.AjouterEnfant("Renvois");
      std::string titre;
      // The title is brought to US-ASCII, unlike the note lines, which are written as they stand.
      for (char16_t u : platform::VersUtf16(renvoi.Titre)) titre += platform::OctetUsAscii(u);
      r.SetAttribut("titre", titre);
      // The font belongs to the picture but is written on its notes, so a picture without notes
      // stores no font.
      r.SetAttribut("fontNom", image.PoliceNom);
      r.SetAttribut("fontTaille", image.PoliceTaille);
      std::int64_t numero = 0;
      for (const std::string& ligne : renvoi.Lignes) {
        platform::TElementXml l = r.AjouterEnfant("Ligne");
        // Numbers start again at 1 for each note. The reader goes by the order of the elements and
        // does not look at them.
        l.SetAttribut("numero", ++numero);
        l.SetTexte(ligne);
      }
    }
  }
  return doc.EnTexte("ISO-8859-1");
}

namespace {

constexpr int ProfondeurMaxDescription = 32;

std::int32_t pubEntier(const std::optional<std::string>& t, std::int32_t defaut) {
  if (!t) return defaut;
  std::int32_t v = 0;
  const char* debut = t->data();
  // The whole text must be a number: "12pt", an empty text or a value too large for 32 bits gives
  // the default.
  const auto [fin, e] = std::from_chars(debut, debut + t->size(), v);
  return e == std::errc() && fin == debut + t->size() ? v : defaut;
}

void pubBorner(TProprietes& sac, std::string_view cle, std::int32_t minimum, std::int32_t maximum) {
  TypeValeurProp v;
  // Only an integer already in the bag is bounded; a missing key is not added and a value of
  // another kind is left alone.
  if (!sac.Trouver(cle, v) || v.Genre() != tvInteger) return;
  const std::int32_t n = v.Entier();
  if (n < minimum || n > maximum) sac.Modifier(cle, ValeurPropEntier(std::clamp(n, minimum, maximum)));
}

}  // namespace

// Runs at the end of each successful read of a description, so options from a file reach the
// caller within these bounds.
void BornerOptionsPubliees(TProprietes& image, TProprietes& grille) {
  pubBorner(image, "TailleDocumentPersonnaliseX", 1, LargeurMaxImagePubliee);
  pubBorner(image, "TailleDocumentPersonnaliseY", HauteurMinImagePubliee, 1 << 20);
  // A count of 0 becomes 1, and one above 65536 (1 << 16) is brought down to it.
  for (const char* cle : {"NbGrillesMaxParPage", "NombreGrilleX", "NombreGrilleY", "NombreJoursParGrille"})
    pubBorner(grille, cle, 1, 1 << 16);
}

TDescriptionPublication LireDescriptionPublication(std::string_view texte) {
  // Tested before parsing, so an oversized text costs no parse.
  if (texte.size() > TailleMaxDescription) throw EErreurDescriptionPublication("Description trop grande");
  platform::TDocumentXml doc;
  try {
    doc.Charger(texte, ProfondeurMaxDescription);
  } catch (const platform::EErreurXml& e) {
    // Parser errors become this one type, the only one that ConstruireSite and
    // SupprimerGrillePubliee catch around a read.
    throw EErreurDescriptionPublication(e.what());
  }
  const platform::TElementXml racine = doc.Racine();
  if (racine.EstNul() || racine.Nom() != "Document") throw EErreurDescriptionPublication("Pas de racine Document");
  TDescriptionPublication d;
  // Cleared so that a description without a ZOK element reports an empty version rather than a
  // preset one.
  d.Version.clear();
  for (const platform::TElementXml& e : racine.Enfants()) {
    const std::string nom = e.Nom();
    if (nom == "ZOK") {
      d.Version = e.Attribut("Version").value_or("");
    } else if (nom == "ParametrePublication") {
      for (const platform::TElementXml& p : e.Enfants()) {
        TProprietes* sac = p.Nom() == "Rapport" ? d.Rapport.get()
                           : p.Nom() == "Grille" ? d.Grille.get()
                           : p.Nom() == "Image"  ? d.Image.get()
                                                 : nullptr;
        // An unknown section is skipped, not refused, so a description holding more sections still
        // reads.
        if (sac == nullptr) continue;
        try {
          TSauvegardeurXML::LireProprietesXML(*sac, p);
        } catch (const std::exception& x) {
          throw EErreurDescriptionPublication(std::string("Options illisibles : ") + x.what());
        }
      }
    } else if (nom == "ListeFichierPNG" || nom == "ListeFichierGIF") {
      // Both lists fill the same vector and the picture format is not kept, which is why callers
      // add the extension themselves.
      for (const platform::TElementXml& f : e.Enfants()) {
        if (f.Nom() != "FichierPng" && f.Nom() != "FichierGif") continue;
        TImagePubliee image;
        image.Nom = f.Attribut("nom").value_or("");
        for (const platform::TElementXml& r : f.Enfants()) {
          if (r.Nom() != "Renvois") continue;
          TRenvoiPublie renvoi;
          renvoi.Titre = r.Attribut("titre").value_or("");
          image.PoliceNom = r.Attribut("fontNom").value_or(image.PoliceNom);
          // An absent or unreadable size keeps the picture's current one, and the result is held
          // between 1 and 200. With several notes, the last one that gives a font decides for the
          // picture.
          image.PoliceTaille = std::clamp(pubEntier(r.Attribut("fontTaille"), image.PoliceTaille), 1, 200);
          for (const platform::TElementXml& l : r.Enfants())
            if (l.Nom() == "Ligne") renvoi.Lignes.push_back(l.Texte().value_or(""));
          image.Renvois.push_back(std::move(renvoi));
        }
        d.Images.push_back(std::move(image));
      }
    }
  }
  BornerOptionsPubliees(*d.Image, *d.Grille);
  return d;
}

// ---- Publication folder

std::string NomDossierGenreSur(std::string_view traduction, std::string_view defaut) {
  // The text is trimmed and lowered first, then must consist wholly of letters, digits, "_" and
  // "-": "Classes" gives "classes", while "a/b" gives the default.
  std::string t = pubMinuscules(RognerImp(traduction));
  const bool sur = !t.empty() && t != "." && t != ".." &&
                   std::all_of(t.begin(), t.end(), [](char c) { return pubAlnum(c) || c == '_' || c == '-'; });
  return sur ? t : std::string(defaut);
}

const std::vector<std::string>& NomsDossiersGenre() {
  // Built once, at the first call; a change of language afterwards does not rename the folders.
  static const std::vector<std::string> noms = [] {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < ClesDossiers.size(); ++i) {
      std::string t;
      TraduireCle(ClesDossiers[i], t);
      // A text equal to its key counts as untranslated and gives way to the default name.
      r.push_back(NomDossierGenreSur(t == ClesDossiers[i] ? std::string() : t, DossiersParDefaut[i]));
    }
    return r;
  }();
  return noms;
}

TDossierPublication::TDossierPublication(std::string dossier, std::string index, std::vector<std::string> dossiersGenre)
    : dossier_(std::move(dossier)), index_(std::move(index)), genres_(std::move(dossiersGenre)) {
  const fs::path i(index_);
  // A name with a folder part, such as "sub/index.html", differs from its own filename() and is
  // replaced.
  if (index_.empty() || i.filename() != i || index_ == "." || index_ == "..") index_ = "index.html";
  // Fills up a short list and checks each name, so that every known kind has a usable folder name
  // from here on.
  for (std::size_t k = 0; k < DossiersParDefaut.size(); ++k) {
    if (genres_.size() <= k) genres_.emplace_back(DossiersParDefaut[k]);
    genres_[k] = NomDossierGenreSur(genres_[k], DossiersParDefaut[k]);
  }
}

std::string TDossierPublication::CheminIndex() const { return (fs::path(dossier_) / index_).string(); }
const std::string& TDossierPublication::NomDossierGenre(std::int32_t dossier) const {
  // A negative number turns into a huge index, so it raises the range error just as one too large
  // does.
  return genres_.at(static_cast<std::size_t>(dossier));
}
std::string TDossierPublication::CheminDossierGenre(std::int32_t dossier) const {
  return (fs::path(dossier_) / NomDossierGenre(dossier)).string();
}
std::string TDossierPublication::CheminPageGenre(std::int32_t dossier) const {
  // The page of a kind lies beside its folder, at the root of the site: the folder "classes" goes
  // with "classes.html".
  return (fs::path(dossier_) / (NomDossierGenre(dossier) + ".html")).string();
}

std::string TDossierPublication::CheminFichier(std::int32_t dossier, std::string_view nom) const {
  // Both kinds of slash are refused on every platform, and ".." anywhere in the name, even inside
  // "a..b". A refused name throws, so no path is ever returned for it.
  const bool nu = !nom.empty() && nom.find('/') == std::string_view::npos && nom.find('\\') == std::string_view::npos &&
                  nom.find("..") == std::string_view::npos && nom.find('\0') == std::string_view::npos;
  if (!nu) throw std::invalid_argument("nom de fichier hors du dossier de publication");
  return (fs::path(CheminDossierGenre(dossier)) / std::string(nom)).string();
}

bool TDossierPublication::PreparerDossierGenre(std::int32_t dossier) const {
  std::error_code e;
  const fs::path racine(dossier_), genre(CheminDossierGenre(dossier));
  // An empty path would stand for the working folder, so nothing is created.
  if (dossier_.empty()) return false;
  if (!fs::exists(fs::symlink_status(racine, e))) fs::create_directories(racine, e);
  // The root may be a link to a folder, since is_directory follows it; the folder of a kind below
  // it must be a real one.
  if (!pubDossierReel(racine) && !fs::is_directory(racine, e)) return false;
  if (!fs::exists(fs::symlink_status(genre, e))) fs::create_directory(genre, e);
  return pubDossierReel(genre);
}

bool TDossierPublication::EcrireFichier(const std::string& chemin, std::string_view contenu) {
  std::error_code e;
  // The sizes are compared first, so only a file of the same length is read. False means the
  // content was already there and the file, with its modification time, was not touched; a failed
  // write throws.
  if (pubFichierReel(chemin) && fs::file_size(chemin, e) == contenu.size() && !e) {
    bool trop = false;
    if (pubLireFichier(chemin, contenu.size(), trop) == contenu) return false;
  }
  const platform::TResultatRemplacement r = platform::RemplacerFichierSur(chemin, contenu, std::string());
  if (!r.Reussi()) throw EErreurFichierPublie(chemin, platform::TexteErreurSysteme(r.Erreur));
  return true;
}

std::vector<std::string> TDossierPublication::SupprimerFichiers(std::int32_t dossier, std::string_view prefixe,
                                                                std::string_view extension,
                                                                const std::vector<std::string>& gardes) const {
  std::vector<std::string> supprimes;
  const fs::path d(CheminDossierGenre(dossier));
  for (const std::string& nom : pubFichiers(d)) {
    // A name must pass each test in turn to be deleted: the prefix, not being kept, the extension,
    // then a valid code. An empty prefix or extension lets all names through its test.
    if (!CommencePar(nom, prefixe)) continue;
    if (std::any_of(gardes.begin(), gardes.end(), [&](const std::string& g) { return NomsEgaux(g, nom); })) continue;
    if (!extension.empty() && pubExtension(nom) != pubMinuscules(extension)) continue;
    // Files whose name holds no valid code were not published by this class and stay.
    if (!AnalyserCodeGrille(pubPartieCode(nom))) continue;
    const std::string ext = pubExtension(nom);
    if ((ext == ".png" || ext == ".gif") && !EstNomImageGrille(nom, pubPartieCode(nom))) continue;
    std::error_code e;
    if (fs::remove(d / nom, e)) supprimes.push_back(nom);
  }
  return supprimes;
}

// Other descriptions under the prefix go first, then the picture is written and the description
// last, so a picture that fails to write leaves no new description behind.
void TDossierPublication::PublierGrille(std::int32_t dossier, std::string_view prefixe, const std::string& code,
                                       const std::string& nomImage, std::string_view png,
                                       const TDescriptionPublication& description, bool remplacerImages) const {
  (void)SupprimerFichiers(dossier, prefixe, ".xml", {code + ".xml"});
  (void)EcrireFichier(CheminFichier(dossier, nomImage + ".png"), png);
  (void)EcrireFichier(CheminFichier(dossier, code + ".xml"), EcrireDescriptionPublication(description));
  // Pictures under the prefix are cleared only on request, and those the new description lists are
  // kept.
  if (!remplacerImages) return;
  std::vector<std::string> listees;
  for (const TImagePubliee& i : description.Images) listees.push_back(i.Nom + ".png");
  (void)SupprimerFichiers(dossier, prefixe, ".png", listees);
}

// Removes the pictures first, then the description, then the page. While the description is still
// there, an interrupted deletion can be run again.
void TDossierPublication::SupprimerGrillePubliee(std::int32_t dossier, const std::string& nomXml) const {
  const std::string_view code = pubSansExtension(nomXml);
  if (!AnalyserCodeGrille(code) || pubExtension(nomXml) != ".xml") return;
  const fs::path d(CheminDossierGenre(dossier));
  const fs::path xml = d / nomXml;
  if (!pubFichierReel(xml)) return;
  bool trop = false;
  const std::string texte = pubLireFichier(xml, TailleMaxDescription, trop);
  std::error_code e;
  const fs::path canonique = fs::weakly_canonical(d, e);
  std::vector<std::string> images;
  bool lue = false;
  if (!trop) {
    try {
      for (const TImagePubliee& image : LireDescriptionPublication(texte).Images)
        for (const char* ext : {".png", ".gif"}) images.push_back(image.Nom + ext);
      // Set only after the whole description has been read; a text that is too long or does not
      // parse leaves it false and the folder is searched instead.
      lue = true;
    } catch (const EErreurDescriptionPublication&) {
    }
  }
  // A description that does not read names no picture: those of its code go with it.
  if (!lue)
    for (const std::string& nom : pubFichiers(d))
      if (EstNomImageGrille(nom, code)) images.push_back(nom);
  for (const std::string& nom : images) {
    // The names may come from the description, so each is tested against the code: a description
    // naming another grid's picture does not get it deleted.
    if (!EstNomImageGrille(nom, code)) continue;
    const fs::path p = d / nom;
    // After links are resolved, the file must lie directly in the folder of this kind.
    if (!pubFichierReel(p) || fs::weakly_canonical(p, e).parent_path() != canonique) continue;
    fs::remove(p, e);
  }
  fs::remove(xml, e);
  pubSupprimer(d / NomPageGrille(code));
}

// Each name returned holds a valid code, which is why callers use the result of AnalyserCodeGrille
// without testing it.
std::vector<std::string> TDossierPublication::Descriptions(std::int32_t dossier) const {
  std::vector<std::string> r;
  if (dossier_.empty()) return r;  // no publication folder: never the working folder's
  for (const std::string& nom : pubFichiers(CheminDossierGenre(dossier)))
    if (pubExtension(nom) == ".xml" && AnalyserCodeGrille(pubSansExtension(nom))) r.push_back(nom);
  return r;
}

std::vector<std::uint32_t> CalendriersPublication(TNetBase* base, std::uint32_t periode) {
  std::vector<std::uint32_t> calendriers;
  if (periode > 1) calendriers = TPeriode::CalendriersDeLaPeriode(base, periode);
  // The list is never empty: with no calendar found, the caller still searches once, with calendar
  // 0.
  if (calendriers.empty()) calendriers.push_back(0);
  return calendriers;
}

bool RemettreDatesPublications(TNetBase* base, const std::vector<TRemiseDatesPublication>& remises,
                               TResultatParCode** resultat) {
  // Nothing to change counts as success and opens no transaction.
  if (remises.empty()) return true;
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  if (zok == nullptr) return false;
  // All the changes share one transaction: the first that fails cancels those made before it.
  TTransactionGardee transaction(zok->DebuterTransaction(false));
  for (const TRemiseDatesPublication& r : remises) {
    if (!ModifierDatesPublication(base, r.Publication, r.Semaines, 0, resultat)) {
      transaction.Annuler();
      return false;
    }
  }
  if (TErreur* erreur = transaction.Valider()) {
    // The error object belongs to this function, which frees it; the caller only learns that the
    // commit failed.
    Liberer(erreur);
    return false;
  }
  return true;
}

// The list comes from the descriptions on disk, so this has to run before PublierGrille, which
// deletes the replaced ones under the prefix.
bool AnnulerPublicationsRemplacees(TNetBase* base, const TDossierPublication& dossier, std::int32_t genre,
                                   std::string_view prefixe, TResultatParCode** resultat) {
  std::vector<TRemiseDatesPublication> remises;
  for (const std::string& xml : dossier.Descriptions(genre)) {
    if (!CommencePar(xml, prefixe)) continue;
    const TCodeGrillePubliee c = *AnalyserCodeGrille(pubSansExtension(xml));
    if (c.Genre != PublicationEmploi) continue;
    const std::uint8_t genreImp = TConvertisseurGenre::GenreImpDeGenreSite(c.GenreSite);
    // File names carry identifiers, which are turned into table numbers of the open base here; a
    // resource or period it no longer has gives 0 and is passed over.
    const std::uint32_t ressource = TNetQo::NumeroDIdentDe(TableDuGenreImp(base, genreImp), c.Ressource);
    const std::uint32_t periode = TPeriode::NumeroDIdent(base, c.Periode);
    if (ressource == 0 || periode == 0) continue;
    TypeDomaineHebdomadaire semaines = TPeriode::GetDomaine(base, periode);
    // The weeks named in the code are added to those of the period, not put in their place.
    for (std::int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s)
      if (c.Semaines.Contient(s)) semaines.Inclure(s);
    for (std::uint32_t calendrier : CalendriersPublication(base, periode))
      if (const std::uint32_t p = ChercherPublication(base, PublicationHTML,
                                                      TConvertisseurGenre::GenrePublicationDeGenreSite(c.GenreSite),
                                                      ressource, calendrier))
        remises.push_back({p, semaines});
  }
  return RemettreDatesPublications(base, remises, resultat);
}

std::int32_t TDossierPublication::RepublierDossier(std::int32_t dossier, const INomsPublication& noms,
                                                   const TRepublication& republier) const {
  std::int32_t n = 0;
  const fs::path d(CheminDossierGenre(dossier));
  for (const std::string& xml : Descriptions(dossier)) {
    const TCodeGrillePubliee c = *AnalyserCodeGrille(pubSansExtension(xml));
    // A grid whose resource, or period for a timetable, has no name any more is deleted, not
    // republished.
    if (!noms.NomRessource(c.GenreSite, c.Ressource) ||
        (c.Genre == PublicationEmploi && !noms.NomPeriode(c.Periode))) {
      SupprimerGrillePubliee(dossier, xml);
      continue;
    }
    // The page is dropped even if the grid is then not redrawn; ConstruireSite has to run
    // afterwards to make the pages again.
    pubSupprimer(d / NomPageGrille(pubSansExtension(xml)));
    bool trop = false;
    const std::string texte = pubLireFichier(d / xml, TailleMaxDescription, trop);
    if (trop || !republier) continue;
    try {
      republier(c, texte);
      // Counts only the grids whose callback returned without an exception.
      ++n;
    } catch (const std::exception&) {
      // This grid stays as it was; the others are republished.
    }
  }
  return n;
}

// ---- Old sites

std::string VersionDansIndex(std::string_view texte) {
  static constexpr std::string_view attribut = "name=\"versionzok\"";
  // The lowered copy serves the search only. Lowering keeps the length, so positions found in it
  // also hold in the original, from which the value is cut.
  const std::string bas = pubMinuscules(texte);
  const std::size_t p = bas.find(attribut);
  if (p == std::string::npos) return {};
  // The content must begin within the 40 characters after the name; one placed before the name is
  // not found.
  const std::string_view suite = std::string_view(texte).substr(p + attribut.size(), 40);
  const std::size_t c = pubMinuscules(suite).find("content=\"");
  if (c == std::string::npos) return {};
  // Nine is the length of content=" with its quote. The value then runs to the closing quote, or
  // to the end of the window when there is none.
  std::string_view valeur = suite.substr(c + 9, 30);
  const std::size_t f = valeur.find("\" />");
  if (f == std::string_view::npos) {
    const std::size_t g = valeur.find('"');
    valeur = valeur.substr(0, g);
  } else {
    valeur = valeur.substr(0, f);
  }
  return std::string(valeur);
}

bool VersionSiteAncienne(std::string_view version) {
  // An index that states no version counts as old.
  if (version.empty()) return true;
  const std::string_view majeure = version.substr(0, version.find('.'));
  std::uint32_t n = 14;
  const auto [fin, e] = std::from_chars(majeure.data(), majeure.data() + majeure.size(), n);
  if (e != std::errc() || fin != majeure.data() + majeure.size()) n = 14;
  return n < 14;
}

std::optional<std::string> TDossierPublication::TexteDescription(std::int32_t dossier, const std::string& nomXml) const {
  const fs::path p = fs::path(CheminDossierGenre(dossier)) / nomXml;
  // The name and file type are checked before anything is opened; a description over the size
  // limit also gives no text.
  if (pubExtension(nomXml) != ".xml" || !AnalyserCodeGrille(pubSansExtension(nomXml)) || !pubFichierReel(p))
    return std::nullopt;
  bool trop = false;
  std::string texte = pubLireFichier(p, TailleMaxDescription, trop);
  if (trop) return std::nullopt;
  return texte;
}

double TDossierPublication::DateFichier(std::int32_t dossier, const std::string& nom) const {
  struct stat e {};
  const std::string p = (fs::path(CheminDossierGenre(dossier)) / nom).string();
  // lstat gives the date of a link itself, not of its target. A file that cannot be examined gives
  // 0.
  if (::lstat(p.c_str(), &e) != 0) return 0;
  return platform::DateHeureDepuisUnix(e.st_mtim.tv_sec, e.st_mtim.tv_nsec);
}

bool TDossierPublication::SupprimerDossierGenreVide(std::int32_t dossier) const {
  const fs::path d(CheminDossierGenre(dossier));
  std::error_code e;
  if (!pubDossierReel(d) || !fs::is_empty(d, e) || e) return false;
  // remove fails on a folder that is no longer empty, and the page of the kind is deleted only
  // once the folder has gone.
  if (!fs::remove(d, e)) return false;
  pubSupprimer(CheminPageGenre(dossier));
  return true;
}

bool TDossierPublication::LireVersionSite(std::string& version) const {
  version.clear();
  const fs::path index(CheminIndex());
  std::error_code e;
  // The result tells whether an index exists, not whether a version was found. SiteAncien needs
  // both facts: an index without a version is old, a folder without an index is not.
  if (!fs::exists(index, e)) return false;
  bool trop = false;
  // Only the first 64 KB are read; pubEntete writes the version in the head of the page.
  version = VersionDansIndex(pubLireFichier(index, 64 * 1024, trop));
  return true;
}

bool TDossierPublication::SiteAncien() const {
  std::string version;
  return LireVersionSite(version) && VersionSiteAncienne(version);
}

bool TDossierPublication::MettreAJourSiteAncien(const std::function<void(std::int32_t)>& republierDossier) const {
  // Must be tested before the index is deleted below, since the index is what marks the site as
  // old.
  if (dossier_.empty() || !SiteAncien()) return false;
  const fs::path racine(dossier_);
  std::vector<std::string> pages = {"index.html", "indexzoks.html", "_bandeau.html", "_bandeaugeneral.html",
                                    "_blank.html", "_fonctions.js", index_};
  for (const std::string& g : genres_) pages.push_back(g + ".html");
  // At the root only files with one of these names go, compared without regard to case; others
  // stay.
  for (const std::string& nom : pubFichiers(racine))
    if (std::any_of(pages.begin(), pages.end(), [&](const std::string& p) { return NomsEgaux(nom, p); }))
      pubSupprimer(racine / nom);
  std::error_code e;
  for (fs::directory_iterator it(racine, e), fin; !e && it != fin; it.increment(e))
    if (NomsEgaux(it->path().filename().string(), "NoFrames") && pubDossierReel(it->path())) {
      std::error_code e2;
      fs::remove_all(it->path(), e2);
      // The folder being listed has just changed, so the walk stops instead of moving the iterator
      // on.
      break;
    }
  for (std::int32_t k = 0; k < NombreDossiersGenre; ++k) {
    const fs::path d(CheminDossierGenre(k));
    if (!pubDossierReel(d)) continue;
    // Pages and GIF pictures go, while the XML descriptions stay as the source for republishing.
    for (const std::string& nom : pubFichiers(d))
      if (const std::string x = pubExtension(nom); x == ".html" || x == ".gif") pubSupprimer(d / nom);
    // Called once the folder has been cleared, so what the callback writes is not deleted again.
    if (republierDossier) republierDossier(k);
  }
  return true;
}

// ---- Site pages

std::string EchapperHTML(std::string_view texte) {
  std::string r;
  // Works byte by byte: in UTF-8 no byte of a longer character equals one of these five. Quotes
  // are replaced too because the results also stand inside attribute values.
  for (char c : texte) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      case '\'': r += "&#39;"; break;
      default: r += c;
    }
  }
  return r;
}

namespace {

// A URL part of a relative link: names of our own making are letters, digits, "_", "-" and
// "."; anything else is percent-encoded.
std::string pubLien(std::string_view nom) {
  std::string r;
  // Unsigned, so that a byte above 127 prints as two digits: "é" in UTF-8 gives "%C3%A9". A colon
  // is encoded as well, so a name cannot be taken for a link with a scheme.
  for (unsigned char c : nom) {
    if (pubAlnum(static_cast<char>(c)) || c == '_' || c == '-' || c == '.' || c == '/') {
      r += static_cast<char>(c);
    } else {
      char t[4];
      std::snprintf(t, sizeof t, "%%%02X", c);
      r += t;
    }
  }
  return EchapperHTML(r);
}

std::string pubEntete(std::string_view titre, bool index) {
  std::string r =
      "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"fr\">\n<head>\n"
      "<meta charset=\"UTF-8\" />\n";
  // Only the index carries the version. VersionDansIndex searches for this very spelling and order
  // of attributes, so the two must change together.
  if (index) r += "<meta name=\"versionzok\" content=\"" + std::string(VersionSitePublication) + "\" />\n";
  r += "<title>" + EchapperHTML(titre) + "</title>\n</head>\n<body>\n<h1>" + EchapperHTML(titre) + "</h1>\n";
  return r;
}

constexpr std::string_view PiedPage = "</body>\n</html>\n";

}  // namespace

std::string PageIndexSite(const INomsPublication& noms, const std::vector<std::pair<std::string, std::string>>& genres) {
  std::string r = pubEntete(noms.TitreSite(), true) + "<ul>\n";
  for (const auto& [page, titre] : genres)
    r += "<li><a href=\"" + pubLien(page) + "\">" + EchapperHTML(titre) + "</a></li>\n";
  return r + "</ul>\n" + std::string(PiedPage);
}

std::string PageGenreSite(std::string_view titre, const std::vector<TEntreeSite>& entrees) {
  std::string r = pubEntete(titre, false) + "<ul>\n";
  for (const TEntreeSite& e : entrees) {
    r += "<li><a href=\"" + pubLien(e.Page) + "\">" + EchapperHTML(e.Ressource);
    if (!e.Periode.empty()) r += " - " + EchapperHTML(e.Periode);
    r += "</a></li>\n";
  }
  return r + "</ul>\n" + std::string(PiedPage);
}

// dossierPages is put before each picture name, so the link has to be relative to the place where
// the page is stored.
std::string PageGrilleSite(std::string_view titre, std::string_view dossierPages, const std::vector<TImagePubliee>& images) {
  std::string r = pubEntete(titre, false);
  for (const TImagePubliee& image : images) {
    r += "<div>\n<img src=\"" + pubLien(std::string(dossierPages) + image.Nom + ".png") + "\" alt=\"" +
         EchapperHTML(titre) + "\" />\n";
    for (const TRenvoiPublie& renvoi : image.Renvois) {
      r += "<h2>" + EchapperHTML(renvoi.Titre) + "</h2>\n<ol>\n";
      for (const std::string& l : renvoi.Lignes) r += "<li>" + EchapperHTML(l) + "</li>\n";
      r += "</ol>\n";
    }
    r += "</div>\n";
  }
  return r + std::string(PiedPage);
}

// Makes the grid pages of one kind, then the page of the kind, then the index; a folder that
// cannot be prepared stops it before anything is written.
void TDossierPublication::ConstruireSite(std::int32_t dossier, const INomsPublication& noms) const {
  if (!PreparerDossierGenre(dossier)) return;
  const fs::path d(CheminDossierGenre(dossier));
  std::vector<TEntreeSite> entrees;
  for (const std::string& xml : Descriptions(dossier)) {
    const std::string_view code = pubSansExtension(xml);
    const TCodeGrillePubliee c = *AnalyserCodeGrille(code);
    bool trop = false;
    const std::string texte = pubLireFichier(d / xml, TailleMaxDescription, trop);
    if (trop) continue;
    std::vector<TImagePubliee> images;
    try {
      // Shows only pictures that bear the grid's code and exist as real files.
      for (TImagePubliee& i : LireDescriptionPublication(texte).Images)
        if (EstNomImageGrille(i.Nom + ".png", code) && pubFichierReel(d / (i.Nom + ".png"))) images.push_back(std::move(i));
    } catch (const EErreurDescriptionPublication&) {
      continue;
    }
    // A grid with no picture left gets neither a page nor an entry.
    if (images.empty()) continue;
    TEntreeSite e;
    // A resource without a name is listed under its code.
    e.Ressource = noms.NomRessource(c.GenreSite, c.Ressource).value_or(std::string(code));
    if (c.Genre == PublicationEmploi) e.Periode = noms.NomPeriode(c.Periode).value_or("");
    // The link starts at the root of the site, where the page of the kind lies, while the grid
    // page itself is written in the folder.
    e.Page = NomDossierGenre(dossier) + "/" + NomPageGrille(code);
    const std::string titre = e.Periode.empty() ? e.Ressource : e.Ressource + " - " + e.Periode;
    (void)EcrireFichier((d / NomPageGrille(code)).string(), PageGrilleSite(titre, "", images));
    entrees.push_back(std::move(e));
  }
  // Sorted by resource, then period; entries equal in both keep the order of their file names.
  std::stable_sort(entrees.begin(), entrees.end(), [](const TEntreeSite& a, const TEntreeSite& b) {
    return std::tie(a.Ressource, a.Periode) < std::tie(b.Ressource, b.Periode);
  });
  (void)EcrireFichier(CheminPageGenre(dossier), PageGenreSite(noms.TitreDossier(dossier), entrees));
  // Comes last because the index lists the pages it finds on disk, the one just written included.
  ConstruireIndex(noms);
}

void TDossierPublication::ConstruireIndex(const INomsPublication& noms) const {
  std::vector<std::pair<std::string, std::string>> genres;
  // A kind whose page does not exist is left out, so the index has no dead link to it.
  for (std::int32_t k = 0; k < NombreDossiersGenre; ++k)
    if (pubFichierReel(CheminPageGenre(k))) genres.emplace_back(NomDossierGenre(k) + ".html", noms.TitreDossier(k));
  (void)EcrireFichier(CheminIndex(), PageIndexSite(noms, genres));
}

}  // namespace brevanor
