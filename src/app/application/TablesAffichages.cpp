/*
 * Turns the short notes of the display tables into typed records, and a caption into its text.
 * Both readers pass their text to tablesParcourir, which cuts it into trimmed notes and calls a
 * lambda with each note's code and argument; the lambda picks the field by code and leaves the
 * checks to small helpers. A failed check throws with the note's own text, so the caller gets a
 * whole record or none.
 */
#include "app/application/TablesAffichages.h"

#include <charconv>
#include <stdexcept>

namespace brevanor {
namespace {

std::string_view tablesSansBlancs(std::string_view t) {
  const auto debut = t.find_first_not_of(" \t");
  if (debut == std::string_view::npos) return {};
  const auto fin = t.find_last_not_of(" \t");
  return t.substr(debut, fin - debut + 1);
}

[[noreturn]] void tablesRefuser(std::string_view note, const char* raison) {
  throw std::invalid_argument("Note d'affichage \"" + std::string(note) + "\" : " + raison);
}

// A note: its code and its argument (empty when none).
struct TNoteLue {
  // Views into the text being read, valid during the read: what outlives it, such as ClasseListe,
  // is copied into a string. Texte keeps the whole note for the error message.
  std::string_view Texte, Code, Argument;
};

// Each note of the text separated by ";", blanks trimmed; empty notes are skipped.
template <class F>
void tablesParcourir(std::string_view notes, F&& lire) {
  while (!notes.empty()) {
    const auto fin = notes.find(';');
    const std::string_view note = tablesSansBlancs(notes.substr(0, fin));
    // Without a further ";" the rest becomes empty and ends the loop, so a closing ";" is accepted
    // and adds no note.
    notes = fin == std::string_view::npos ? std::string_view() : notes.substr(fin + 1);
    if (note.empty()) continue;
    // The first blank parts code from argument: "G 1" gives "G" and "1", while "default" has no
    // blank and gets an empty argument.
    const auto blanc = note.find_first_of(" \t");
    TNoteLue n{note, note.substr(0, blanc),
               blanc == std::string_view::npos ? std::string_view() : tablesSansBlancs(note.substr(blanc))};
    lire(n);
  }
}

void tablesSansArgument(const TNoteLue& n) {
  if (!n.Argument.empty()) tablesRefuser(n.Texte, "aucun argument attendu");
}

unsigned tablesNombre(const TNoteLue& n, unsigned maximum) {
  unsigned valeur = 0;
  const char* fin = n.Argument.data() + n.Argument.size();
  // The conversion stops at the first character that is no digit, hence the test on p: "12a" is
  // refused. So are a sign, an empty argument and a number too large for unsigned.
  const auto [p, ec] = std::from_chars(n.Argument.data(), fin, valeur);
  if (n.Argument.empty() || ec != std::errc() || p != fin) tablesRefuser(n.Texte, "nombre attendu");
  if (valeur > maximum) tablesRefuser(n.Texte, "nombre hors limites");
  return valeur;
}

// "M{a, b, ...}": the set of those bit numbers (0 to 31), each given once.
std::uint32_t tablesMenuParBits(const TNoteLue& n) {
  // Read from the whole note, as blanks may stand inside the braces: "M{3, 5}" has the code
  // "M{3,". Stripped to "3, 5", it gives the masks 8 and 32, so the set is 40.
  std::string_view t = n.Texte.substr(1);
  if (t.size() < 2 || t.front() != '{' || t.back() != '}') tablesRefuser(n.Texte, "ensemble {bits} attendu");
  t = t.substr(1, t.size() - 2);
  std::uint32_t ensemble = 0;
  while (true) {
    const auto virgule = t.find(',');
    // A note made up for one bit, with the full text for errors. An empty place, as in "M{}" or
    // "M{1,}", is refused by tablesNombre.
    const TNoteLue bit{n.Texte, n.Code, tablesSansBlancs(t.substr(0, virgule))};
    const std::uint32_t masque = std::uint32_t{1} << tablesNombre(bit, 31);
    if (ensemble & masque) tablesRefuser(n.Texte, "bit donné deux fois");
    ensemble |= masque;
    if (virgule == std::string_view::npos) break;
    t = t.substr(virgule + 1);
  }
  return ensemble;
}

// Each code once.
void tablesUneFois(std::string& vus, const TNoteLue& n) {
  // The blanks around the code make the search match whole codes, since a code holds no blank
  // itself.
  const std::string cle = " " + std::string(n.Code) + " ";
  if (vus.find(cle) != std::string::npos) tablesRefuser(n.Texte, "note donnée deux fois");
  vus += cle;
}

}  // namespace

std::string TTexteAffichage::Texte() const {
  if (Ressource) return TexteRessource(*Ressource);
  if (!Cle || !*Cle) return {};
  std::string texte = TexteTraduit(Cle);
  return texte.empty() ? std::string(Cle) : texte;  // a key the dictionary lacks shows itself
}

TNotesAffichage LireNotesAffichage(std::string_view notes) {
  TNotesAffichage r;
  std::string vus;
  tablesParcourir(notes, [&](const TNoteLue& n) {
    const bool menu = n.Code == "M1" || n.Code == "M2" || n.Code == "M3";
    const bool menuParBits = n.Code.starts_with("M{");
    // Menu notes are combined with a bitwise or, so they escape the check for repeats.
    if (!menu && !menuParBits) tablesUneFois(vus, n);
    if (n.Code == "G") {
      r.Genre = static_cast<std::uint8_t>(tablesNombre(n, 18));
    } else if (n.Code == "L") {
      if (n.Argument.empty() || n.Argument.find_first_of(" \t") != std::string_view::npos)
        tablesRefuser(n.Texte, "un nom de classe attendu");
      r.ClasseListe = std::string(n.Argument);
    } else if (menu) {
      tablesSansArgument(n);
      r.MenuContextuel |= n.Code == "M1" ? MenuContextuelM1 : n.Code == "M2" ? MenuContextuelM2 : MenuContextuelM3;
    } else if (menuParBits) {
      r.MenuContextuel |= tablesMenuParBits(n);
    } else if (n.Code == "source") {
      if (n.Argument != "PS") tablesRefuser(n.Texte, "source de publipostage inconnue");
      r.ClasseSourcePublipostage = ClasseSourcePublipostageParticipantSession;
    } else if (n.Code == "F") {
      r.OptionsListe = static_cast<std::uint16_t>(tablesNombre(n, 0xFFFF));
    } else if (n.Code == "P1" || n.Code == "P2") {
      tablesSansArgument(n);
      // "P1" and "P2" are different codes to tablesUneFois; this test is what refuses the two
      // together.
      if (r.AvecPeriodes != 0) tablesRefuser(n.Texte, "note donnée deux fois");
      r.AvecPeriodes = n.Code == "P1" ? 1 : 2;
    } else if (n.Code == "W") {
      tablesSansArgument(n);
      r.LargeurNecessaire = true;
    } else if (n.Code == "C") {
      r.AvecCourrier = true;
      r.ParametreCourrier = static_cast<std::uint8_t>(tablesNombre(n, 255));
    } else if (n.Code == "S") {
      r.AvecSMS = true;
      r.ParametreSMS = static_cast<std::uint8_t>(tablesNombre(n, 255));
    } else if (n.Code == "default") {
      tablesSansArgument(n);
      r.ParDefaut = true;
    } else if (n.Code == "Tabs") {
      tablesSansArgument(n);
      r.AvecOnglets = true;
    } else {
      tablesRefuser(n.Texte, "code inconnu");
    }
  });
  return r;
}

TNotesOnglet LireNotesOnglet(std::string_view notes) {
  TNotesOnglet r;
  std::string vus;
  tablesParcourir(notes, [&](const TNoteLue& n) {
    tablesUneFois(vus, n);
    if (n.Code == "genre") {
      // The limit of 254 leaves 255, the field's initial value, to mean that the tab has no
      // "genre" note.
      r.GenreOnglet = static_cast<std::uint8_t>(tablesNombre(n, 254));
    } else if (n.Code == "default") {
      tablesSansArgument(n);
      r.ParDefaut = true;
    } else {
      tablesRefuser(n.Texte, "code inconnu");
    }
  });
  return r;
}

}  // namespace brevanor
