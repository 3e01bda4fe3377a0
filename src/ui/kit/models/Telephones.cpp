/*
 * Holds a person's three numbers and SMS choice, converts between edit masks, shown text and
 * stored values, and computes the panel layouts. The setters that notify, and Assign, compare
 * before they store, so SurModification follows a real change only. LireMasque turns a mask string
 * into an ordered list of places. The other mask functions walk that list to build the entry's
 * mask, show a value or read the typed text back. The layout functions keep no state: each places
 * its controls from the given sizes, then derives the panel's size from those rectangles.
 */
#include "ui/kit/models/Telephones.h"

#include <algorithm>
#include <cctype>

namespace brevanor {

namespace {
constexpr TProprieteDeclaree proprietesTelephones[] = {{"Fixe", "String", tkLString, nullptr, true, 0},
                                                        {"Portable", "String", tkLString, nullptr, true, 1},
                                                        {"Bureau", "String", tkLString, nullptr, true, 2},
                                                        {"AccepteSMS", "Boolean", tkEnumeration, nullptr, true, 3}};
}  // namespace

BV_DEFINIR_CLASSE_COMPLETE(TTelephones, TObject, ::brevanor::TClasse, proprietesTelephones)

void TTelephones::Notifier() {
  // Calling an empty std::function throws, so a record without a handler has to be tested for
  // here.
  if (SurModification) SurModification(this);
}

// The value is stored before the notification, so a handler reads the new number; a handler that
// sets the same number again stops at the comparison.
void TTelephones::Changer(TypeGenreTelephone g, const std::string& v) {
  if (Numeros[g] == v) return;
  Numeros[g] = v;
  Notifier();
}

void TTelephones::SetAccepteSMS(bool v) {
  if (SMS == v) return;
  SMS = v;
  Notifier();
}

// The result is a reference, so a genre beyond TGTBureau needs a member to refer to; a temporary
// would dangle.
const std::string& TTelephones::TelephoneDuGenre(TypeGenreTelephone g) const {
  return g <= TGTBureau ? Numeros[g] : Vide;
}

void TTelephones::SetTelephoneDuGenre(TypeGenreTelephone g, const std::string& v) {
  if (g <= TGTBureau) Numeros[g] = v;
}

bool TTelephones::EstVide() const {
  return std::all_of(std::begin(Numeros), std::end(Numeros), [](const std::string& n) { return n.empty(); });
}

// Compares everything first and copies afterwards, so the handler runs once and sees the complete
// new record; going through the setters could raise up to four notifications on half-copied data.
// The handler itself is not copied.
void TTelephones::Assign(const TTelephones& source) {
  if (&source == this) return;
  bool change = source.SMS != SMS;
  for (TypeGenreTelephone g : GenresTelephoneDansLOrdre) change = change || source.Numeros[g] != Numeros[g];
  if (!change) return;
  for (TypeGenreTelephone g : GenresTelephoneDansLOrdre) Numeros[g] = source.Numeros[g];
  SMS = source.SMS;
  Notifier();
}

namespace identite {

// --- Edit masks -----------------------------------------------------------------------------

TMasqueSaisie LireMasque(std::string_view masque) {
  TMasqueSaisie m;
  // The last two fields, read from the end: "...;0;-" (a field is one character).
  std::string_view places = masque;
  // Takes one field off the end of places. A ";" preceded by a backslash is a quoted literal, not
  // a separator. For "99 99;0;-" the first call yields "-", the second "0", and "99 99" remains.
  auto champ = [&](char& dest) {
    if (places.size() >= 2 && places[places.size() - 2] == ';' &&
        (places.size() < 3 || places[places.size() - 3] != '\\')) {
      dest = places.back();
      places.remove_suffix(2);
      return true;
    }
    return false;
  };
  char blanc = 0, litteraux = 0;
  if (champ(blanc)) {
    if (!champ(litteraux)) {
      // A single field is the literals' flag.
      litteraux = blanc;
      blanc = 0;
    }
  }
  // Zero means the field was absent, which leaves the default of TMasqueSaisie in place.
  if (blanc != 0) m.Blanc = blanc;
  if (litteraux != 0) m.GarderLitteraux = litteraux != '0';
  for (std::size_t i = 0; i < places.size(); ++i) {
    const char c = places[i];
    switch (c) {
      case '!':
      case '>':
      case '<':
        break;
      // The quoted character becomes a literal even if it is a place letter: "\0" gives a literal
      // 0. A backslash ending the mask adds nothing.
      case '\\':
        if (i + 1 < places.size()) m.Places.push_back({0, places[++i]});
        break;
      case '0':
      case '9':
      case '#':
      case 'L':
      case 'l':
      case 'A':
      case 'a':
      case 'C':
      case 'c':
        m.Places.push_back({c, 0});
        break;
      default:
        m.Places.push_back({0, c});
    }
  }
  return m;
}

bool CaractereAdmis(char genre, char c) {
  // The cctype functions are undefined for negative values, which a plain char above 0x7F may
  // have.
  const auto u = static_cast<unsigned char>(c);
  switch (genre) {
    case '0':
    case '9':
      return std::isdigit(u) != 0;
    case '#':
      return std::isdigit(u) != 0 || c == '+' || c == '-';
    case 'L':
    case 'l':
      return std::isalpha(u) != 0;
    case 'A':
    case 'a':
      return std::isalnum(u) != 0;
    case 'C':
    case 'c':
      return u >= 0x20;
    default:
      return false;
  }
}

std::string MasqueEnSaisie(const TMasqueSaisie& m) {
  static constexpr std::string_view speciaux = "AaNnXx90Dd#HhBb><!\\[]{}|";
  std::string r;
  for (const TMasqueSaisie::TPlace& p : m.Places) {
    // The digits swap meaning between the notations: 0 is required here but optional in Qt, and 9
    // the reverse. "99 99;0;-" therefore becomes "00 00;-".
    switch (p.Genre) {
      case 0:
        // Unquoted, such a literal would be read by Qt as a place or a directive.
        if (speciaux.find(p.Litteral) != std::string_view::npos) r += '\\';
        r += p.Litteral;
        break;
      case '0': r += '9'; break;
      case '9': r += '0'; break;
      case '#': r += '#'; break;
      case 'L': r += 'A'; break;
      case 'l': r += 'a'; break;
      case 'A': r += 'N'; break;
      case 'a': r += 'n'; break;
      case 'C': r += 'X'; break;
      default: r += 'x'; break;
    }
  }
  if (!r.empty()) {
    r += ';';
    r += m.Blanc;
  }
  return r;
}

// With "99 99;0;-", the value "012" gives "01 2-": the literal uses up no character of the value,
// and the last place has none left.
std::string FormaterAvecMasque(const TMasqueSaisie& m, std::string_view valeur) {
  if (m.Vide()) return std::string(valeur);
  std::string r;
  std::size_t i = 0;
  for (const TMasqueSaisie::TPlace& p : m.Places) {
    if (p.Genre == 0) {
      r += p.Litteral;
      if (m.GarderLitteraux && i < valeur.size() && valeur[i] == p.Litteral) ++i;
      continue;
    }
    while (i < valeur.size() && !CaractereAdmis(p.Genre, valeur[i])) ++i;
    r += i < valeur.size() ? valeur[i++] : m.Blanc;
  }
  return r;
}

std::string FormaterAvecMasque(std::string_view masque, std::string_view valeur) {
  return FormaterAvecMasque(LireMasque(masque), valeur);
}

// Reads text and mask position by position, stopping at the shorter. With "99 99;0;-", "01 2-"
// gives "012".
std::string ValeurDuTexteMasque(const TMasqueSaisie& m, std::string_view texte) {
  if (m.Vide()) return std::string(texte);
  std::string r;
  bool rempli = false;
  for (std::size_t i = 0; i < m.Places.size() && i < texte.size(); ++i) {
    const TMasqueSaisie::TPlace& p = m.Places[i];
    const char c = texte[i];
    if (p.Genre == 0) {
      if (m.GarderLitteraux) r += p.Litteral;
    } else if (c != m.Blanc && CaractereAdmis(p.Genre, c)) {
      r += c;
      rempli = true;
    } else if (m.GarderLitteraux) {
      // A space holds the position, so that later characters stay aligned with their literals.
      r += ' ';
    }
  }
  // With the literals kept, nothing typed stores nothing, and the unfilled end goes.
  if (!rempli) return {};
  if (m.GarderLitteraux)
    while (!r.empty() && r.back() == ' ') r.pop_back();
  return r;
}

// --- Layouts --------------------------------------------------------------------------------

TDispositionTelephoneEdition DispositionTelephoneEdition(TTaille libelle, TTaille saisie, TTaille caseSMS, bool avecCase) {
  // Case is filled in even without the box; avecCase only decides whether it counts in the panel's
  // size.
  TDispositionTelephoneEdition d;
  d.Libelle = {0, 0, libelle.Largeur, libelle.Hauteur};
  d.Saisie = {0, d.Libelle.Bas(), saisie.Largeur, saisie.Hauteur};
  d.Case = {d.Saisie.Droite() + 3, d.Saisie.Y, caseSMS.Largeur, caseSMS.Hauteur};
  d.Panneau.Hauteur = avecCase ? std::max(d.Saisie.Bas(), d.Case.Bas()) : d.Saisie.Bas();
  d.Panneau.Largeur = std::max({d.Libelle.Droite(), d.Saisie.Droite(), avecCase ? d.Case.Droite() : 0});
  return d;
}

// The caption starts at the same left with or without the button, so lines of both kinds align;
// avecBouton changes only the minimum height, 18 or 1.
TDispositionTelephoneVisualisation DispositionTelephoneVisualisation(TTaille libelle, TTaille numero, bool avecBouton) {
  TDispositionTelephoneVisualisation d;
  d.Bouton = {0, 0, TailleBoutonIdentite, TailleBoutonIdentite};
  d.Espaceur = {0, 0, RetraitIdentite, 1};
  d.Libelle = {RetraitIdentite, 0, libelle.Largeur, libelle.Hauteur};
  d.Numero = {d.Libelle.Droite() + EcartValeurIdentite, 0, numero.Largeur, numero.Hauteur};
  d.Panneau.Hauteur = std::max({avecBouton ? d.Bouton.Bas() : d.Espaceur.Bas(), d.Libelle.Bas(), d.Numero.Bas()});
  d.Panneau.Largeur = d.Numero.Droite();
  return d;
}

// With the spacer, no label and two panels of 100 x 20, the tops are 0 and 23 and Taille is 124 x
// 43. With neither label nor panels Taille stays 0 x 0, spacer or not.
TDispositionTelephones DispositionTelephones(bool avecEspaceur, bool avecLibelle, TTaille libelle,
                                             const std::vector<TTaille>& panneaux) {
  TDispositionTelephones d;
  const int gauche = avecEspaceur ? RetraitIdentite : 0;
  if (avecEspaceur) d.Espaceur = {0, 0, RetraitIdentite, 1};
  int haut = 0;
  if (avecLibelle) {
    d.Libelle = {gauche, 0, libelle.Largeur, libelle.Hauteur};
    haut = d.Libelle.Bas() + EcartTelephones;
  }
  for (const TTaille& t : panneaux) {
    d.Panneaux.push_back({gauche, haut, t.Largeur, t.Hauteur});
    haut = d.Panneaux.back().Bas() + EcartTelephones;
  }
  if (avecLibelle) {
    // The label's right edge: the spacer before it is part of what is needed.
    d.Taille = {d.Libelle.Droite(), d.Libelle.Bas()};
  } else if (!d.Panneaux.empty()) {
    d.Taille.Hauteur = d.Panneaux.back().Bas();
    for (const TPlaceControle& p : d.Panneaux) d.Taille.Largeur = std::max(d.Taille.Largeur, p.Droite());
  }
  return d;
}

TDispositionEMail DispositionEMail(TTaille adresse, bool avecBouton) {
  TDispositionEMail d;
  d.Bouton = {0, 0, TailleBoutonIdentite, TailleBoutonIdentite};
  const int hauteur = std::max(avecBouton ? d.Bouton.Bas() : 0, adresse.Hauteur);
  // An address 13 high beside the 18-pixel button gets top 5; without the button the height is its
  // own and the top 0.
  d.Adresse = {RetraitIdentite, hauteur - adresse.Hauteur, adresse.Largeur, adresse.Hauteur};
  d.Panneau = {avecBouton ? std::max(d.Bouton.Droite(), d.Adresse.Droite()) : d.Adresse.Droite(), hauteur};
  return d;
}

}  // namespace identite
}  // namespace brevanor
