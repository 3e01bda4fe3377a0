/*
 * Turns the text of import cells into timetable values: structures, alternations, weightings, day
 * places and step numbers. Each Importer here lets its base class read the cell, then decodes the
 * resulting Valeur into the field's own members. Mode 0 is a check, where a text at fault throws
 * an exception with a translated message; in an import these decoders cut the text, fall back or
 * leave the value unplaced instead. Fields that depend on the week grid read it through Grille(),
 * which gives a shared default grid until DefinirGrille supplies one. A new grid resets those
 * fields that override GrilleChangee, so it has to be set before cells are read.
 */
#include "exchange/columns/ChampsDomaine.h"

#include <climits>
#include <cmath>
#include <limits>

#include "core/objects/Format.h"
#include "core/objects/Mathematique.h"
#include "core/objects/Traduction.h"
#include "exchange/columns/SourcesTexte.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

// Stands in for the inside of a group while a cell is split. It holds no brace and no '+', the
// default separator, so the split leaves it whole.
constexpr std::string_view domaineMarqueur = "#&_&#";
constexpr std::string_view domaineCRLF = "\r\n";

std::string DomaineTraduit(std::string_view cle) { return TexteTraduit(cle); }

std::string DomaineFormate(std::string_view cle, std::initializer_list<TArgFormat> args) {
  return Formater(TexteTraduit(cle), args);
}

// A whole number, blanks around it allowed; false for any other text.
bool DomaineLireEntier(std::string_view texte, std::int32_t& valeur) {
  // valeur is written only on success, so callers keep their initial value on a refusal. " -3 "
  // gives -3; a lone sign, or a blank between sign and digits, is refused.
  const std::string t = Epure(texte);
  if (t.empty()) return false;
  std::size_t i = 0;
  bool negatif = false;
  if (t[0] == '+' || t[0] == '-') negatif = t[i++] == '-';
  if (i == t.size()) return false;
  std::int64_t v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
    v = v * 10 + (t[i] - '0');
    // Tested after each digit, so the 64-bit total cannot overflow however long the text is. The
    // limit applies to the magnitude, which also refuses the lowest 32-bit value.
    if (v > static_cast<std::int64_t>(INT32_MAX)) return false;
  }
  valeur = static_cast<std::int32_t>(negatif ? -v : v);
  return true;
}

std::size_t DomaineLongueur(std::string_view t) { return platform::NombreCaracteres(t); }

// An empty cell of a field that refuses empty values without a default text: in an import
// the field keeps its defaults and the line goes on.
bool DomaineVideGarde(const TChampStdString& champ, const std::string& valeur, std::uint8_t mode) {
  return mode == 1 && !champ.PeutEtreVide && !champ.EstObligatoireEffectif() && champ.Defaut.empty() &&
         Epure(valeur).empty();
}

}  // namespace

// --- The grid ---------------------------------------------------------------------------

TAvecGrilleImport::~TAvecGrilleImport() = default;

// Counts the working days strictly before jour. With Wednesday off and Monday, Tuesday and
// Thursday worked, Thursday (3) has rank 2, hence place 40 at 20 steps per day. A negative day
// gives 0 and a day past the week counts all the working days.
std::int32_t TGrilleImport::RangOuvre(std::int32_t jour) const {
  std::int32_t rang = 0;
  for (std::int32_t j = 0; j < jour && j < 7; ++j) {
    if (JoursOuvres[static_cast<std::size_t>(j)]) ++rang;
  }
  return rang;
}

// Times are fractions of a day. With two steps per hour from 8.0, a step lasts 1/48 day and step 3
// starts at 8/24 + 3/48, which is 9:30. pasParHeure must not be zero, as it divides.
TGrilleImport TGrilleImport::Simple(std::int32_t pasParJour, std::int32_t pasParHeure, double premiereHeure) {
  TGrilleImport g;
  g.PasParJour = pasParJour;
  g.PasParHeure = pasParHeure;
  g.DureePas = 1.0 / 24.0 / pasParHeure;
  for (std::int32_t p = 0; p < pasParJour; ++p) g.HeuresPas.push_back(premiereHeure / 24.0 + p * g.DureePas);
  return g;
}

const TGrilleImport& GrilleImportParDefaut() {
  // Twenty half-hour steps, the first at 8:00 and the last at 17:30. One instance serves each
  // field without a grid of its own, hence the const.
  static const TGrilleImport grille = TGrilleImport::Simple(20, 2, 8.0);
  return grille;
}

// --- Structures -------------------------------------------------------------------------

TChampStructures::TChampStructures(std::string nom, bool obligatoire, std::string libelleCourt, std::string libelle)
    : TChampStdString(std::move(nom), obligatoire, std::move(libelleCourt), std::move(libelle)) {
  Epurer = 1;
}

void TChampStructures::Reinitialiser() {
  TChampStdString::Reinitialiser();
  Structures.clear();
}

std::vector<std::string> TChampStructures::Decouper(const std::string& texte) const {
  std::vector<std::string> elements;
  DecouperLigneDelimitee(texte, SeparateurRessources, elements, SIZE_MAX);
  return elements;
}

// Tries the forms from the most to the least specific: group, part, then class, so a text that
// fits neither of the first two becomes a class name. Each call adds one structure to sortie.
// textesAccolades holds the insides of the groups in the order of their markers, and is consumed
// from the front.
void TChampStructures::AnalyserStructure(const std::string& texte, std::vector<std::string>* textesAccolades,
                                         std::vector<TStructure>& sortie, std::vector<std::string>& erreurs,
                                         std::uint8_t mode) const {
  // A name held to its width: a message in a check, cut in an import.
  auto borner = [&](std::string nom, std::int32_t largeur, std::string_view cle) {
    // In a check the name is reported but returned whole, so the analysis goes on and one
    // exception can list all the names at fault.
    if (DomaineLongueur(nom) <= static_cast<std::size_t>(largeur)) return nom;
    if (mode == 0) {
      erreurs.push_back(DomaineFormate(cle, {nom, largeur}));
      return nom;
    }
    return platform::PremiersCaracteres(nom, static_cast<std::size_t>(largeur));
  };
  const std::size_t marqueur = texte.find(domaineMarqueur);
  if (textesAccolades != nullptr && !textesAccolades->empty() && marqueur != std::string::npos) {
    TStructure groupe;
    groupe.Genre = TGenreStructure::Groupe;
    // The character just before the marker is the opening brace, which is left out: in "G1{#&_&#}"
    // the marker is at 3 and the name is the first 2 characters.
    groupe.Nom = borner(Epure(texte.substr(0, marqueur >= 1 ? marqueur - 1 : 0)), LongueurNomGroupe,
                        "WinImportationEnColonnesDataNomGroupeTropLong");
    for (const std::string& element : Decouper(textesAccolades->front())) {
      // Members are analysed without brace texts, so a group is not built inside another group.
      AnalyserStructure(element, nullptr, groupe.Membres, erreurs, mode);
    }
    // Removing the text just used lines up the next one with the next marker of the cell.
    textesAccolades->erase(textesAccolades->begin());
    sortie.push_back(std::move(groupe));
    return;
  }
  std::vector<std::string> morceaux;
  DecouperLigneDelimitee(texte, '>', morceaux, SIZE_MAX);
  // "<3A><LV2>ESP" splits into "<3A", "<LV2" and "ESP". The first two must start with '<' and hold
  // at least one more character, and the third must not be empty; otherwise the whole text is
  // taken as a class name.
  if (morceaux.size() == 3) {
    const std::string classe = Epure(morceaux[0]), partition = Epure(morceaux[1]), partie = Epure(morceaux[2]);
    if (classe.size() >= 2 && classe[0] == '<' && partition.size() >= 2 && partition[0] == '<' && !partie.empty()) {
      TStructure s;
      s.Genre = TGenreStructure::Partie;
      s.NomClasse = classe.substr(1);
      // Does not go through borner, which would cut the class name in an import; here an import
      // keeps it in full.
      if (mode == 0 && DomaineLongueur(s.NomClasse) > static_cast<std::size_t>(LongueurNomClasse)) {
        erreurs.push_back(
            DomaineFormate("WinImportationEnColonnesDataNomClasseTropLong", {s.NomClasse, LongueurNomClasse}));
      }
      s.NomPartition = borner(partition.substr(1), LongueurNomPartition, "WinImportationEnColonnesDataNomPartitionTropLong");
      s.Nom = borner(partie, LongueurNomPartie, "WinImportationEnColonnesDataNomPartieTropLong");
      sortie.push_back(std::move(s));
      return;
    }
  }
  TStructure s;
  s.Genre = TGenreStructure::Classe;
  s.Nom = Epure(texte);
  // In an import a long class name stays as written: the class lookup keeps its width.
  if (mode == 0 && DomaineLongueur(s.Nom) > static_cast<std::size_t>(LongueurNomClasse)) {
    erreurs.push_back(DomaineFormate("WinImportationEnColonnesDataNomClasseTropLong", {s.Nom, LongueurNomClasse}));
  }
  sortie.push_back(std::move(s));
}

void TChampStructures::Importer(const std::string& valeur, std::uint8_t mode) {
  // Cleared before the base import, so an exception thrown there does not leave the structures of
  // the preceding cell.
  Structures.clear();
  TChampStdString::Importer(valeur, mode);
  // Works on a copy: the markers must not show up in Valeur.
  std::string texte = Valeur;
  std::vector<std::string> accolades, erreurs;
  if ((FormesAdmises & FormeGroupes) != 0) {
    // Each group's inside is set aside and replaced by the marker, so that the split at
    // the separator cannot cut inside a group.
    std::size_t depuis = 0;
    for (;;) {
      const std::size_t ouvrante = texte.find('{', depuis);
      if (ouvrante == std::string::npos) break;
      // A '}' closes the group only if nothing but blanks and further '}' stands between it and
      // the next separator or the end. In "G{a}b}+6C" the first '}' is followed by 'b', so the
      // second one closes and the inside is "a}b". In a run of braces the last one closes.
      std::size_t candidat = texte.find('}', ouvrante + 1), fermante = std::string::npos;
      while (candidat != std::string::npos) {
        std::size_t k = candidat + 1;
        bool autre = false;
        for (; k < texte.size(); ++k) {
          const char c = texte[k];
          if (c == SeparateurRessources) break;
          if (c == ' ') continue;
          if (c == '}') {
            candidat = k;
            continue;
          }
          autre = true;
          break;
        }
        if (!autre) {
          fermante = candidat;
          break;
        }
        candidat = texte.find('}', k);
      }
      // Without a closing brace the search stops, and the text from there on stays as written.
      if (fermante == std::string::npos) break;
      accolades.push_back(texte.substr(ouvrante + 1, fermante - ouvrante - 1));
      // Both braces stay around the marker: "G1{6A+6B}+6C" becomes "G1{#&_&#}+6C" and "6A+6B" is
      // set aside.
      texte = texte.substr(0, ouvrante + 1) + std::string(domaineMarqueur) + texte.substr(fermante);
      // Resumes just past the kept '}', at index 9 in that example. Starting earlier could find
      // the same brace again.
      depuis = ouvrante + 1 + domaineMarqueur.size() + 1;
    }
  }
  // The whole cell is one structure, so a separator outside braces becomes part of the name:
  // "6A+6B" is then a single class. The members of a group are still split.
  if (StructureUnique) {
    AnalyserStructure(texte, &accolades, Structures, erreurs, mode);
  } else {
    for (const std::string& element : Decouper(texte)) AnalyserStructure(element, &accolades, Structures, erreurs, mode);
  }
  // Only mode 0 adds to erreurs, so an import returns here. In a check Structures is already
  // filled when the exception leaves.
  if (erreurs.empty()) return;
  std::string message;
  for (const auto& e : erreurs) message += (message.empty() ? "" : std::string(domaineCRLF)) + e;
  message += std::string(domaineCRLF) + std::string(domaineCRLF) +
             DomaineTraduit("WinImportationEnColonnesDataImportSpecStructure");
  // Lists in the message just the forms whose bit is set in FormesAdmises, the same bits the
  // exception carries.
  const std::pair<std::uint8_t, const char*> formes[] = {
      {FormeClasses, "WinImportationEnColonnesDataImportSpecNomClasse"},
      {FormeParties, "WinImportationEnColonnesDataImportSpecNomPartieDivision"},
      {FormeGroupes, "WinImportationEnColonnesDataImportSpecNomGroupe"}};
  for (const auto& [bit, cle] : formes) {
    if ((FormesAdmises & bit) != 0) message += std::string(domaineCRLF) + "- " + DomaineTraduit(cle);
  }
  throw EExceptionImportExportStructure(1, message, FormesAdmises);
}

// --- Alternations -----------------------------------------------------------------------

TChampAlternance::TChampAlternance(std::string nom, bool obligatoire, std::string libelleCourt, std::string libelle)
    : TChampStdString(std::move(nom), obligatoire, std::move(libelleCourt), std::move(libelle)) {
  Epurer = 1;
  // No grid has been set yet, so this is the cycle of the default grid, 2; DefinirGrille replaces
  // it through Reinitialiser.
  Numerateur = Grille().DenominateurAlternances;
}

void TChampAlternance::Reinitialiser() {
  TChampStdString::Reinitialiser();
  Code = "H";
  Numerateur = Grille().DenominateurAlternances;
}

void TChampAlternance::Importer(const std::string& valeur, std::uint8_t mode) {
  Epurer = 1;
  // Decided before the base import: the field goes back to "H" on the full cycle and the empty
  // text is not analysed.
  if (DomaineVideGarde(*this, valeur, mode)) return Reinitialiser();
  TChampStdString::Importer(valeur, mode);
  if (Valeur.empty()) return;
  const std::int32_t denominateur = Grille().DenominateurAlternances;
  bool correct = false;
  const std::size_t parenthese = Valeur.find('(');
  if (parenthese == std::string::npos) {
    Code = Valeur;
    std::int32_t n = 0;
    // Without a fraction the code itself may give the number of weeks. On a cycle of 2, "1" gives
    // code "1" and 1 week, while "H" or "5" gives the full 2 weeks.
    if (!DomaineLireEntier(Valeur, n) || n <= 0 || n > denominateur) n = denominateur;
    Numerateur = n;
    correct = true;
  } else {
    Code = Valeur.substr(0, parenthese);
    const std::size_t barre = Valeur.find('/', parenthese + 1);
    // The slash is sought after the parenthesis and the closing one after the slash, so the
    // lengths taken below cannot be negative. If either is missing, correct stays false.
    const std::size_t fermante = barre == std::string::npos ? std::string::npos : Valeur.find(')', barre + 1);
    if (fermante != std::string::npos) {
      std::int32_t n = 0, d = 0;
      if (!DomaineLireEntier(std::string_view(Valeur).substr(parenthese + 1, barre - parenthese - 1), n)) n = 0;
      Numerateur = n;
      const bool denominateurLu =
          DomaineLireEntier(std::string_view(Valeur).substr(barre + 1, fermante - barre - 1), d) && d == denominateur;
      // The denominator must equal the grid's cycle, as fractions are not converted, and nothing
      // may follow the ')'. On a cycle of 2, "Q1(1/2)" passes with code "Q1" and 1 week, while
      // "Q1(1/4)" does not.
      correct = denominateurLu && n >= 1 && n <= denominateur && fermante + 1 == Valeur.size();
    }
  }
  // The width of the code is tested here for both notations, so "ABCD(1/2)" fails a check although
  // its fraction is right.
  if (correct && DomaineLongueur(Code) <= static_cast<std::size_t>(LongueurCode)) return;
  if (mode == 0) {
    throw EExceptionImportExportAlternance(
        1, DomaineFormate("WinImportationEnColonnesDataAlternance", {Valeur, denominateur}));
  }
}

// --- Weightings -------------------------------------------------------------------------

TChampPonderation::TChampPonderation(std::string nom, bool obligatoire, std::string libelleCourt, std::string libelle)
    : TChampStdString(std::move(nom), obligatoire, std::move(libelleCourt), std::move(libelle)) {
  Epurer = 1;
  // Within a constructor this virtual call runs the version of this class, not that of a derived
  // one.
  Reinitialiser();
}

void TChampPonderation::Reinitialiser() {
  TChampStdString::Reinitialiser();
  // Both settings stand for a weight of one: 60/60 in sixtieths, otherwise 1/1.
  Numerateur = Denominateur = Grille().Soixantieme ? 60 : 1;
}

void TChampPonderation::Importer(const std::string& valeur, std::uint8_t mode) {
  Epurer = 1;
  if (DomaineVideGarde(*this, valeur, mode)) return Reinitialiser();
  TChampStdString::Importer(valeur, mode);
  if (Valeur.empty()) return;
  const TReglagesNombres& reglages = Reglages().Choisis();
  // Takes its text by value because it rewrites it: point and comma both become the decimal sign
  // of the settings, so "0.5" and "0,5" read alike. Blank texts and values that are not finite are
  // refused.
  auto lire = [&](std::string texte, double& reel) {
    for (char& c : texte) {
      if (c == '.' || c == ',') c = reglages.Decimal;
    }
    return !Epure(texte).empty() && texteregional::TexteEnReel(texte, reglages, reel) && std::isfinite(reel);
  };
  const bool soixantieme = Grille().Soixantieme;
  const std::size_t barre = Valeur.find('/');
  double n = 0, d = 0;
  bool correct = false;
  if (barre != std::string::npos) {
    // A zero divisor is refused here, before the division below. n and d count only when correct
    // is true, since a failed first half leaves d unread.
    correct = lire(Valeur.substr(0, barre), n) && lire(Valeur.substr(barre + 1), d) && d != 0;
    if (correct) {
      // Signs are dropped in a fraction: "-1/2" is taken as 1/2.
      n = std::fabs(n);
      d = std::fabs(d);
      // Brings the fraction to sixtieths: "1/2" becomes 1 * 60 / 2 = 30 over 60. One already over
      // 60 is kept without rounding.
      if (soixantieme && d != 60) {
        n = TMethodesMathematique::Arrondir(3, n * 60 / d);
        d = 60;
      }
      Numerateur = n;
      Denominateur = d;
    }
  } else {
    correct = lire(Valeur, n);
    if (correct) Numerateur = soixantieme ? TMethodesMathematique::Arrondir(3, n * 60) : n;
  }
  if (correct) return;
  if (mode == 0) {
    throw EExceptionImportExportPonderation(
        1, DomaineFormate("WinImportationEnColonnesDataPonderation", {Valeur, Grille().DenominateurAlternances}));
  }
  // Reached only in an import: a text that cannot be read counts as a weight of one, and the
  // members do not keep values from another line.
  Numerateur = Denominateur = soixantieme ? 60 : 1;
}

// --- Working days -----------------------------------------------------------------------

TChampJourOuvres::TChampJourOuvres(std::string nom, bool obligatoire, std::string libelleCourt, std::string libelle)
    : TChampEnumString(std::move(nom), obligatoire, std::move(libelleCourt), std::move(libelle)) {
  PeutEtreVide = false;
  // Fills the accepted texts from the default grid, so the field can be used before DefinirGrille
  // is called.
  GrilleChangee();
}

// Rebuilds the accepted texts, each with its place in the week as associated value: the "not
// placed" text first, then the working days. On the default grid "mardi" has rank 1 and place 20.
// The reset comes last, once the new default text and list are in place.
void TChampJourOuvres::GrilleChangee() {
  Defaut = DomaineTraduit("WinExportNonPlace");
  Valeurs.clear();
  Valeurs.emplace_back(Defaut, TGrilleImport::PlaceNonPlacee);
  const TGrilleImport& g = Grille();
  for (std::int32_t jour = 0; jour < 7; ++jour) {
    if (g.JourOuvre(jour)) Valeurs.emplace_back(g.NomsJours[static_cast<std::size_t>(jour)], g.PlaceDuJour(jour));
  }
  Reinitialiser();
}

void TChampJourOuvres::Reinitialiser() {
  TChampEnumString::Reinitialiser();
  Place = TGrilleImport::PlaceNonPlacee;
}

void TChampJourOuvres::Importer(const std::string& valeur, std::uint8_t mode) {
  // Set before the base import, so that an exception there leaves the field unplaced and not on
  // the day of an earlier line.
  Place = TGrilleImport::PlaceNonPlacee;
  TChampEnumString::Importer(valeur, mode);
  // A text outside the list has no associated value to look up, so it is tested first and counts
  // as not placed.
  Place = EstAccepte(Valeur) ? ValeurAssociee(Valeur) : TGrilleImport::PlaceNonPlacee;
}

// --- Start hours ------------------------------------------------------------------------

TChampHeureCours::TChampHeureCours(std::string nom, bool obligatoire, std::string libelleCourt, std::string libelle)
    : TChampStringDuree(std::move(nom), obligatoire, std::move(libelleCourt), std::move(libelle)) {
  // Infinity stands for "not placed": it is the default and the value of the named text, and no
  // step of the day can match it. Importer recognises it with isinf.
  const double infini = std::numeric_limits<double>::infinity();
  Defaut.Valeur = infini;
  Valeur.Valeur = infini;
  AjouterDureeNommee(DomaineTraduit("WinExportNonPlace"), infini);
}

void TChampHeureCours::Reinitialiser() {
  TChampStringDuree::Reinitialiser();
  Pas = TGrilleImport::PlaceNonPlacee;
}

void TChampHeureCours::Importer(const std::string& valeur, std::uint8_t mode) {
  Pas = TGrilleImport::PlaceNonPlacee;
  TChampStringDuree::Importer(valeur, mode);
  // Not placed is a valid answer, even in a check; Pas already holds PlaceNonPlacee.
  if (std::isinf(Valeur.Valeur)) return;
  const TGrilleImport& g = Grille();
  // Half a step on either side: with half-hour steps from 8:00, 8:10 gives step 0 and 8:20 gives
  // step 1.
  const double tolerance = g.DureePas / 2;
  // Bounded by the list as well, since it may be shorter than PasParJour.
  for (std::int32_t p = 0; p < g.PasParJour && p < static_cast<std::int32_t>(g.HeuresPas.size()); ++p) {
    const double heure = g.HeuresPas[static_cast<std::size_t>(p)];
    // Negative times mark steps without a time and are skipped. The first match wins, so 8:15,
    // halfway between two steps, goes to the earlier one; the 1e-9 day absorbs floating-point
    // error at that limit.
    if (heure >= 0 && std::fabs(heure - Valeur.Valeur) <= tolerance + 1e-9) {
      Pas = p;
      return;
    }
  }
  // No step is near enough. A check reports the cell as written, trimmed; an import goes on with
  // Pas unplaced.
  if (mode == 0) {
    throw EExceptionImportExportHeureCours(1, DomaineFormate("WinImportationEnColonnesDataHeureIncorrecte", {Epure(valeur)}));
  }
}

// --- Grid hours -------------------------------------------------------------------------

std::string TChampGrilleZOK::NomJourCourt() const {
  // A day outside 0 to 6 gives an empty name, as the array of names has just seven entries.
  return Jour >= 0 && Jour < 7 ? Grille().NomsJoursCourts[static_cast<std::size_t>(Jour)] : std::string();
}

std::string TChampGrilleZOK::NomJourLong() const {
  return Jour >= 0 && Jour < 7 ? Grille().NomsJours[static_cast<std::size_t>(Jour)] : std::string();
}

}  // namespace brevanor
