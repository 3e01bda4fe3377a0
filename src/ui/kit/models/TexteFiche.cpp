/*
 * Parses the text form of a designed frame into a tree of objects, writes such a tree back, and
 * can fetch the title alone. The reader descends recursively, from Lire to LireObjet to
 * LirePropriete and then to the text pieces, and all these methods share one cursor, Ligne and
 * Pos. Each construct checks that nothing is left on its last line and moves Ligne past it;
 * SauterVides then resets Pos for the next one. Malformed input raises EErreurTexteFiche out of
 * the whole descent, and only TitreTexteFiche turns that into an empty result.
 */
#include "ui/kit/models/TexteFiche.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/Texte.h"

namespace brevanor {

// A line of 0 stands for the whole text, and the message then names no line.
EErreurTexteFiche::EErreurTexteFiche(int ligne, const std::string& quoi)
    : std::runtime_error(ligne > 0 ? "Texte de fiche incorrect, ligne " + std::to_string(ligne) + " : " + quoi
                                   : "Texte de fiche incorrect : " + quoi),
      Ligne(ligne) {}

namespace {

// Plain ASCII ranges keep the result independent of the locale; the bytes of an accented letter
// are refused in names.
bool texteFicheLettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool texteFicheChiffre(char c) { return c >= '0' && c <= '9'; }
bool texteFicheBlanc(char c) { return c == ' ' || c == '\t'; }

// The lines of the text, each without its end and checked against the bounds.
std::vector<std::string_view> texteFicheLignes(std::string_view texte) {
  if (texte.size() > TailleMaxTexteFiche) throw EErreurTexteFiche(0, "texte trop long");
  std::vector<std::string_view> lignes;
  std::size_t debut = 0;
  // The bound is inclusive, so an empty text still gives one empty line, as does the end of a text
  // that finishes with a line break.
  while (debut <= texte.size()) {
    std::size_t fin = texte.find('\n', debut);
    if (fin == std::string_view::npos) fin = texte.size();
    std::string_view l = texte.substr(debut, fin - debut);
    // Lines ended by CR LF lose their CR here; otherwise it would count as an unexpected character
    // at the end of each line.
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    if (lignes.size() >= LignesMaxTexteFiche) throw EErreurTexteFiche(0, "trop de lignes");
    if (l.size() > LongueurMaxLigneFiche) throw EErreurTexteFiche(static_cast<int>(lignes.size()) + 1, "ligne trop longue");
    lignes.push_back(l);
    debut = fin + 1;
  }
  return lignes;
}

// The cursor of the reader and its grammar. The lines are views into the caller's text, which has
// to outlive the reader.
class TLecteurTexteFiche {
 public:
  explicit TLecteurTexteFiche(std::string_view texte) : Lignes(texteFicheLignes(texte)) {}

  TObjetFiche Lire() {
    std::optional<TObjetFiche> racine;
    // The loop goes on after the object is read, so that anything but blank lines behind it is
    // reported.
    while (SauterVides()) {
      if (racine) Erreur("texte après la fin de l'objet");
      racine = LireObjet(0);
    }
    if (!racine) throw EErreurTexteFiche(0, "aucun objet");
    return std::move(*racine);
  }

  // The text value starting at the current position (after "Nom = ").
  std::string LireTexteSuivi() {
    std::string resultat;
    for (;;) {
      LireMorceaux(resultat);
      Blancs();
      if (Fin()) return resultat;
      if (Courant() != '+') Erreur("caractère inattendu après un texte");
      ++Pos;
      Blancs();
      if (!Fin()) Erreur("caractère inattendu après \"+\"");
      // The text goes on at the next line.
      if (++Ligne >= Lignes.size()) Erreur("texte interrompu");
      Pos = 0;
      Blancs();
      if (Fin() || (Courant() != '\'' && Courant() != '#')) Erreur("suite de texte attendue");
    }
  }

  // The lines and the cursor are public because TitreTexteFiche places the cursor itself before
  // reading a text.
  std::vector<std::string_view> Lignes;
  std::size_t Ligne = 0, Pos = 0;

  std::string_view LigneCourante() const { return Lignes[Ligne]; }
  bool Fin() const { return Pos >= LigneCourante().size(); }
  // Callers test Fin first: there is no character to return at the end of a line.
  char Courant() const { return LigneCourante()[Pos]; }
  void Blancs() {
    while (!Fin() && texteFicheBlanc(Courant())) ++Pos;
  }
  [[noreturn]] void Erreur(const std::string& quoi) const {
    // When the text runs out, Ligne is already past the last line; the minimum makes the message
    // name the last one.
    throw EErreurTexteFiche(static_cast<int>(std::min(Ligne + 1, Lignes.size())), quoi);
  }

 private:
  // Moves to the next line that is not blank; false at the end of the text.
  bool SauterVides() {
    while (Ligne < Lignes.size()) {
      // Resetting Pos here is what lets the other methods finish a line with ++Ligne alone.
      Pos = 0;
      Blancs();
      if (!Fin()) return true;
      ++Ligne;
    }
    return false;
  }

  std::string Identifiant(bool pointe) {
    if (Fin() || !texteFicheLettre(Courant())) Erreur("nom attendu");
    const std::size_t debut = Pos;
    // A dot belongs to the name only when a letter follows: "Aide.Boutons" is read whole, while
    // "Aide." stops before the dot and then fails for lack of "=".
    while (!Fin() && (texteFicheLettre(Courant()) || texteFicheChiffre(Courant()) ||
                      (pointe && Courant() == '.' && Pos + 1 < LigneCourante().size() &&
                       texteFicheLettre(LigneCourante()[Pos + 1]))))
      ++Pos;
    return std::string(LigneCourante().substr(debut, Pos - debut));
  }

  bool MotSeul(std::string_view mot) {
    const std::string_view reste = LigneCourante().substr(Pos);
    if (reste.substr(0, mot.size()) != mot) return false;
    // The word must end at a blank or at the end of the line, so a property called "endroit" is
    // not taken for "end". The cursor does not move.
    if (reste.size() > mot.size() && !texteFicheBlanc(reste[mot.size()])) return false;
    return true;
  }

  TObjetFiche LireObjet(std::size_t profondeur) {
    // Depths 0 to 7 are accepted, which makes eight levels and bounds the recursion on any input.
    if (profondeur >= ProfondeurMaxTexteFiche) Erreur("objets trop imbriqués");
    if (!MotSeul("object")) Erreur("\"object\" attendu");
    Pos += 6;
    Blancs();
    TObjetFiche objet;
    objet.Nom = Identifiant(false);
    Blancs();
    if (Fin() || Courant() != ':') Erreur("\":\" attendu");
    ++Pos;
    Blancs();
    objet.Classe = Identifiant(false);
    Blancs();
    if (!Fin()) Erreur("caractère inattendu après la classe");
    ++Ligne;
    while (SauterVides()) {
      // The two keywords are tested before the properties, as they would also pass for a property
      // name.
      if (MotSeul("end")) {
        Pos += 3;
        Blancs();
        if (!Fin()) Erreur("caractère inattendu après \"end\"");
        ++Ligne;
        return objet;
      }
      if (MotSeul("object")) {
        objet.Enfants.push_back(LireObjet(profondeur + 1));
        continue;
      }
      objet.Proprietes.push_back(LirePropriete());
    }
    Erreur("\"end\" manquant");
  }

  TProprieteFiche LirePropriete() {
    TProprieteFiche p;
    // Noted before the value is read, since a text continued over several lines moves Ligne on.
    p.Ligne = static_cast<int>(Ligne) + 1;
    p.Nom = Identifiant(true);
    Blancs();
    if (Fin() || Courant() != '=') Erreur("\"=\" attendu");
    ++Pos;
    Blancs();
    if (Fin()) Erreur("valeur attendue");
    const char c = Courant();
    TValeurFiche& v = p.Valeur;
    if (c == '\'' || c == '#') {
      v.Genre = TGenreValeurFiche::Texte;
      v.Texte = LireTexteSuivi();
    } else if (c == '[') {
      v.Genre = TGenreValeurFiche::Ensemble;
      ++Pos;
      Blancs();
      // The empty set is handled apart: in the loop a name is required after the bracket and after
      // each comma, so "[A,]" is refused.
      if (!Fin() && Courant() == ']') {
        ++Pos;
      } else {
        for (;;) {
          // Tested before a member is added, so exactly 64 are allowed.
          if (v.Membres.size() >= MembresMaxEnsembleFiche) Erreur("ensemble trop grand");
          Blancs();
          v.Membres.push_back(Identifiant(false));
          Blancs();
          if (Fin()) Erreur("\"]\" manquant");
          if (Courant() == ']') {
            ++Pos;
            break;
          }
          if (Courant() != ',') Erreur("\",\" attendue");
          ++Pos;
        }
      }
    } else if (c == '-' || texteFicheChiffre(c)) {
      v.Genre = TGenreValeurFiche::Entier;
      const char* debut = LigneCourante().data() + Pos;
      const char* fin = LigneCourante().data() + LigneCourante().size();
      // Parsed on 64 bits, then held to the 32-bit range. A lone "-" fails in from_chars, and
      // "12x" stops after 12, leaving the x to the check at the end of the line.
      const auto r = std::from_chars(debut, fin, v.Entier);
      if (r.ec != std::errc() || v.Entier < std::numeric_limits<std::int32_t>::min() ||
          v.Entier > std::numeric_limits<std::int32_t>::max())
        Erreur("nombre incorrect");
      Pos += static_cast<std::size_t>(r.ptr - debut);
    } else if (texteFicheLettre(c)) {
      v.Genre = TGenreValeurFiche::Identifiant;
      v.Texte = Identifiant(false);
    } else {
      Erreur("valeur non prise en charge");
    }
    Blancs();
    if (!Fin()) Erreur("caractère inattendu après la valeur");
    ++Ligne;
    return p;
  }

  // Quoted runs and character codes, side by side, appended to the text.
  void LireMorceaux(std::string& texte) {
    // Code points from both kinds of piece gather here and are converted to UTF-8 once, when the
    // pieces end.
    std::u32string codes;
    bool un = false;
    while (!Fin() && (Courant() == '\'' || Courant() == '#')) {
      un = true;
      if (Courant() == '#') {
        ++Pos;
        std::uint32_t code = 0;
        const std::size_t debut = Pos;
        while (!Fin() && texteFicheChiffre(Courant())) {
          code = code * 10 + static_cast<std::uint32_t>(Courant() - '0');
          // Checked at each digit, so a long run of digits is stopped well before the 32-bit
          // counter could wrap.
          if (code > 0x10FFFF) Erreur("code de caractère incorrect");
          ++Pos;
        }
        // Refuses "#" without digits, the null character and the surrogates D800 to DFFF, which
        // are not characters by themselves.
        if (Pos == debut || code == 0 || (code >= 0xD800 && code <= 0xDFFF)) Erreur("code de caractère incorrect");
        codes.push_back(code);
        continue;
      }
      ++Pos;
      std::string run;
      for (;;) {
        if (Fin()) Erreur("texte non fermé");
        if (Courant() == '\'') {
          // Two quotes in a row stand for one inside the run; a single one closes it.
          if (Pos + 1 < LigneCourante().size() && LigneCourante()[Pos + 1] == '\'') {
            run.push_back('\'');
            Pos += 2;
            continue;
          }
          ++Pos;
          break;
        }
        run.push_back(Courant());
        ++Pos;
      }
      // The run is decoded as a whole because a UTF-8 character may span several bytes.
      codes += platform::VersUtf32(run);
    }
    if (!un) Erreur("texte attendu");
    texte += platform::DepuisUtf32(codes);
  }
};

// Writes quoted runs and codes in turn, with ouvert telling whether a quote is waiting to be
// closed. For example l'é comes out as 'l'''#233.
void texteFicheEcrireTexte(std::string& sortie, const std::string& texte, const std::string& retrait) {
  const std::u32string codes = platform::VersUtf32(texte);
  if (codes.empty()) {
    sortie += "''";
    return;
  }
  std::size_t dansMorceau = 0;
  bool ouvert = false;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // Tested before a character is written, so a text of exactly 64 gets no dangling "+", while
    // one of 65 continues on a second line. The count is in characters, whether they are written
    // as themselves or as codes.
    if (dansMorceau == 64) {
      if (ouvert) sortie += '\'';
      ouvert = false;
      sortie += " +\n" + retrait + "  ";
      dansMorceau = 0;
    }
    const char32_t c = codes[i];
    // Only printable ASCII goes between quotes. A line break becomes #10, so a value cannot split
    // its line in the output.
    if (c >= 32 && c < 127) {
      if (!ouvert) sortie += '\'';
      ouvert = true;
      if (c == '\'') sortie += '\'';
      sortie += static_cast<char>(c);
    } else {
      if (ouvert) sortie += '\'';
      ouvert = false;
      sortie += '#' + std::to_string(static_cast<std::uint32_t>(c));
    }
    ++dansMorceau;
  }
  if (ouvert) sortie += '\'';
}

void texteFicheEcrireObjet(std::string& sortie, const TObjetFiche& objet, const std::string& retrait) {
  sortie += retrait + "object " + objet.Nom + ": " + objet.Classe + "\n";
  const std::string dedans = retrait + "  ";
  for (const TProprieteFiche& p : objet.Proprietes) {
    sortie += dedans + p.Nom + " = ";
    switch (p.Valeur.Genre) {
      case TGenreValeurFiche::Entier: sortie += std::to_string(p.Valeur.Entier); break;
      case TGenreValeurFiche::Identifiant: sortie += p.Valeur.Texte; break;
      case TGenreValeurFiche::Texte: texteFicheEcrireTexte(sortie, p.Valeur.Texte, dedans); break;
      case TGenreValeurFiche::Ensemble: {
        sortie += '[';
        for (std::size_t i = 0; i < p.Valeur.Membres.size(); ++i) sortie += (i ? ", " : "") + p.Valeur.Membres[i];
        sortie += ']';
        break;
      }
    }
    sortie += '\n';
  }
  // Children come after all the properties, each level indented by two more spaces. The reader
  // accepts them mixed, but that mixture is not kept in the tree.
  for (const TObjetFiche& e : objet.Enfants) texteFicheEcrireObjet(sortie, e, dedans);
  sortie += retrait + "end\n";
}

}  // namespace

TObjetFiche LireTexteFiche(std::string_view texte) { return TLecteurTexteFiche(texte).Lire(); }

std::string EcrireTexteFiche(const TObjetFiche& objet) {
  std::string sortie;
  texteFicheEcrireObjet(sortie, objet, "");
  return sortie;
}

std::optional<std::string> TitreTexteFiche(std::string_view texte) {
  try {
    TLecteurTexteFiche lecteur(texte);
    // The two spaces are those of a property of the outermost object as EcrireTexteFiche writes
    // it; a nested title has at least four and does not match.
    constexpr std::string_view debut = "  Titre = ";
    for (std::size_t i = 0; i < lecteur.Lignes.size(); ++i) {
      const std::string_view l = lecteur.Lignes[i];
      // The length test comes before the indexing, for a line that stops right after the equals
      // sign.
      if (l.substr(0, debut.size()) != debut || l.size() == debut.size() ||
          (l[debut.size()] != '\'' && l[debut.size()] != '#'))
        continue;
      lecteur.Ligne = i;
      lecteur.Pos = debut.size();
      return lecteur.LireTexteSuivi();
    }
  } catch (const EErreurTexteFiche&) {
  }
  return std::nullopt;
}

}  // namespace brevanor
