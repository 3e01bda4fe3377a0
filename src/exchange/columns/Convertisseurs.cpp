/*
 * Turns the texts of imported columns into typed field values and back, and words the messages for
 * the values it refuses. An Importer usually settles the empty text first, then reads the text,
 * checks its limits and leaves the result in Valeur. Its mode decides what happens to a value that
 * can be corrected: mode 0 throws a status exception, while the other modes cut it, strip it or
 * take the default. Some failures throw in every mode, such as an empty mandatory field or a text
 * that is not a number. Booleans and lists run the Importer of their base first and derive their
 * own result from the Valeur it leaves. Reading and writing depend on the shared regional
 * settings: reals use the Choisis() set, durations and dates the Processus one.
 */
#include "exchange/columns/Convertisseurs.h"

#include <cctype>
#include <cfenv>
#include <climits>
#include <cstdint>
#include <cmath>
#include <limits>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "core/services/FormateurDuree.h"
#include "exchange/columns/SourcesTexte.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_Trim{"ImportExport_RS_Trim",
                                     "Les espaces présents au début ou à la fin de la valeur seront supprimés."};
constexpr TChaineDeRessource RS_ChaineTropLongue{"ImportExport_RS_ChaineTropLongue",
                                                 "La valeur \"%s\" est trop longue (%d caractères maximum)"};
constexpr TChaineDeRessource RS_CaractereIncorrect{
    "ImportExport_RS_CaractereIncorrect", "Les caractères non numériques de la valeur \"%s\" seront supprimés."};
constexpr TChaineDeRessource RS_DureeMultiplePas{"ImportExport_RS_DureeMultiplePas",
                                                 "La durée doit être un multiple du pas horaire %s"};
constexpr TChaineDeRessource RS_ChaineVide{"ImportExport_RS_ChaineVide",
                                           "Le champ %s est vide et sera remplacé par la valeur par défaut"};
constexpr TChaineDeRessource RS_FormatEntier{"ImportExport_RS_FormatEntier",
                                             "La valeur \"%s\" n'est pas un nombre entier valide."};
constexpr TChaineDeRessource RS_Enumere{"ImportExport_RS_Enumere",
                                        "La valeur doit appartenir à la liste de valeurs suivantes : %s %s"};
// The arguments fill the %s in order: the value, a line break, the hour letter, the decimal
// separator. With "h" and "," the examples read 1h15 and 1,25, both 75 minutes, since 1.25 hours
// is 60 + 15 minutes.
constexpr TChaineDeRessource RS_DureeIncorrecte{
    "ImportExport_RS_DureeIncorrecte",
    "La valeur %s ne peut être convertie en durée.%sExemples corrects : 1%s15 pour 75 minutes ou 1%s25 pour 75 minutes."};
constexpr TChaineDeRessource RS_HorsBornes{"ImportExport_RS_HorsBornes", "La valeur est hors bornes."};
constexpr TChaineDeRessource RS_HorsBornesEntre{
    "ImportExport_RS_HorsBornesEntre", "Elle doit être supérieure ou égale à %s et inférieure ou égale à %s."};
constexpr TChaineDeRessource RS_HorsBornesMin{"ImportExport_RS_HorsBornesMin",
                                              "Elle doit être supérieure ou égale à %s."};
constexpr TChaineDeRessource RS_HorsBornesMax{"ImportExport_RS_HorsBornesMax",
                                              "Elle doit être inférieure ou égale à %s."};
constexpr TChaineDeRessource RS_FormatDate{"ImportExport_RS_FormatDate",
                                           "Le format de date est incorrect.%sExemple correct : %s"};
constexpr TChaineDeRessource RS_ChaineObligatoireVide{"ImportExport_RS_ChaineObligatoireVide",
                                                      "Le champ obligatoire \"%s\" est vide"};
constexpr TChaineDeRessource RS_ExportChaineVide{"ImportExport_RS_ExportChaineVide",
                                                 "Export : chaine vide pour champ %s"};
constexpr TChaineDeRessource RS_SousChampTropLong{"ImportExport_RS_SousChampTropLong",
                                                  "Le champ %s est trop long (%d caractères maximum)"};
constexpr TChaineDeRessource RS_InfosSousChamps{
    "ImportExport_RS_InfosSousChamps", "Infos : Ce champ est un champ composé des sous-champs séparés par \"%s\""};
constexpr TChaineDeRessource RS_SousChamp{"ImportExport_RS_SousChamp", "Sous-champ %s (%d caractères maximum)"};
constexpr TChaineDeRessource RS_ReelIncorrect{"ImportExport_RS_ReelIncorrect",
                                              "'%s' n'est pas une valeur à virgule flottante correcte"};
constexpr TChaineDeRessource RS_EntierIncorrect{"ImportExport_RS_EntierIncorrect",
                                                "'%s' n'est pas une valeur entière correcte"};
constexpr TChaineDeRessource RS_Oui{"ImportExport_RS_Oui", "OUI"};
constexpr TChaineDeRessource RS_Non{"ImportExport_RS_Non", "NON"};
constexpr TChaineDeRessource RS_O{"ImportExport_RS_O", "O"};
constexpr TChaineDeRessource RS_N{"ImportExport_RS_N", "N"};
constexpr TChaineDeRessource RS_Vrai{"ImportExport_RS_Vrai", "VRAI"};
constexpr TChaineDeRessource RS_Faux{"ImportExport_RS_Faux", "FAUX"};
constexpr TChaineDeRessource RS_V{"ImportExport_RS_V", "V"};
constexpr TChaineDeRessource RS_F{"ImportExport_RS_F", "F"};

constexpr std::string_view CRLF = "\r\n";

// Takes the upper bound before the lower one, while the sentence with both bounds names the lower
// first, so the two are swapped on the way to the resource. An empty string stands for a bound
// that is not set; callers give at least one.
std::string HorsBornes(std::string_view superieure, std::string_view inferieure) {
  std::string detail;
  if (!inferieure.empty() && !superieure.empty()) {
    detail = TexteRessourceFormate(RS_HorsBornesEntre, {inferieure, superieure});
  } else if (!inferieure.empty()) {
    detail = TexteRessourceFormate(RS_HorsBornesMin, {inferieure});
  } else {
    detail = TexteRessourceFormate(RS_HorsBornesMax, {superieure});
  }
  return TexteRessource(RS_HorsBornes) + std::string(CRLF) + detail;
}

std::string ListeEnumeree(const std::vector<std::string>& valeurs) {
  std::string liste;
  for (std::size_t i = 0; i < valeurs.size(); ++i) {
    liste += valeurs[i];
    if (i + 1 < valeurs.size()) {
      liste += ", ";
      // The line breaks after the values of index 10, 20 and so on, so the first line holds eleven
      // values and the next ones ten: 25 values give lines of 11, 10 and 4. No separator or break
      // follows the last value.
      if (i > 0 && i % 10 == 0) liste += CRLF;
    }
  }
  return liste + ".";
}

// A whole number as the platform reads it: blanks before, a sign, digits; false for any
// other text or a number past 32 bits.
bool LireEntier(std::string_view t, std::int32_t& valeur) {
  std::size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  bool negatif = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negatif = t[i++] == '-';
  // Refuses an empty text, blanks alone and a sign with nothing after it. valeur is written only
  // on success, so a caller's variable keeps its content on false.
  if (i == t.size()) return false;
  std::int64_t v = 0;
  for (; i < t.size(); ++i) {
    // Blanks are skipped only before the sign: "12 " and "- 5" are both refused here.
    if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
    v = v * 10 + (t[i] - '0');
    // Stops as soon as the magnitude passes 2147483648, so the 64-bit accumulator cannot overflow
    // however long the text is. That one value past INT32_MAX has to get through, because
    // "-2147483648" is valid; the check after the sign is applied refuses it when positive.
    if (v > static_cast<std::int64_t>(INT32_MAX) + 1) return false;
  }
  v = negatif ? -v : v;
  if (v > INT32_MAX || v < INT32_MIN) return false;
  valeur = static_cast<std::int32_t>(v);
  return true;
}

// Throws EConvertError, not one of the status exceptions. TChampStringDuree::Importer does not
// catch it, so a duration with a missing number, such as "1h", ends with this error whatever the
// mode.
std::int32_t EntierOuErreur(std::string_view t) {
  std::int32_t v = 0;
  if (!LireEntier(t, v)) throw platform::EConvertError(TexteRessourceFormate(RS_EntierIncorrect, {t}));
  return v;
}

// Positive infinity marks a minimum, maximum or step that was not set; the constructor of
// TChampStringDuree puts it in all three. Any finite value, zero included, counts as set.
bool EstNonDefinie(const TypeDureeStockee& d) { return std::isinf(d.Valeur) && d.Valeur > 0; }

// The emptiness rule of the integer, duration and date fields: true when the text was
// empty (the value then is the default).
bool VideNonTexte(const TChampImportExport& champ, std::string_view texte, std::uint8_t mode) {
  if (!texte.empty()) return false;
  // Tested before the mode is looked at, so mode 1 cannot replace an empty mandatory field by its
  // default.
  if (champ.EstObligatoireEffectif()) throw EExceptionImportExportChaineObligatoireVide(champ.Libelle);
  // Outside mode 1 the default is not taken silently for a field marked Obligatoire: the exception
  // tells the user first. A field without that mark takes its default in every mode.
  if (mode != 1 && champ.Obligatoire) throw EExceptionImportExportChaineVide(champ.Libelle);
  return true;
}

}  // namespace

// --- Status exceptions ------------------------------------------------------------------

EExceptionImportExportTrim::EExceptionImportExportTrim(std::uint8_t statut)
    : EExceptionImportStatut(statut, TexteRessource(RS_Trim)) {}
EExceptionImportExportChaineTropLongue::EExceptionImportExportChaineTropLongue(std::string_view valeur,
                                                                               std::int32_t longueurMax,
                                                                               std::uint8_t statut)
    : EExceptionImportStatut(statut, TexteRessourceFormate(RS_ChaineTropLongue, {valeur, longueurMax})), LongueurMax(longueurMax) {}
EExceptionImportExportCaractereIncorrect::EExceptionImportExportCaractereIncorrect(std::string_view valeur,
                                                                                   std::uint8_t statut)
    : EExceptionImportStatut(statut, TexteRessourceFormate(RS_CaractereIncorrect, {valeur})) {}
// The text comes ready made from TChampStdStringMulti::Importer, which gathers the notes on all
// the sub-fields in one message.
EExceptionImportExportChampsMultiples::EExceptionImportExportChampsMultiples(const std::string& texte,
                                                                             std::uint8_t statut)
    : EExceptionImportStatut(statut, texte) {}
EExceptionImportExportDureeMultiplePasHoraire::EExceptionImportExportDureeMultiplePasHoraire(std::string_view pas,
                                                                                             std::uint8_t statut)
    : EExceptionImportStatut(statut, TexteRessourceFormate(RS_DureeMultiplePas, {pas})) {}
EExceptionImportExportChaineVide::EExceptionImportExportChaineVide(std::string_view libelle, std::uint8_t statut)
    : EExceptionImportStatut(statut, TexteRessourceFormate(RS_ChaineVide, {libelle})) {}
EExceptionImportExportFormatEntier::EExceptionImportExportFormatEntier(std::string_view valeur, std::uint8_t statut)
    : EExceptionImportStatut(statut, TexteRessourceFormate(RS_FormatEntier, {valeur})) {}
EExceptionImportExportEnumere::EExceptionImportExportEnumere(std::uint8_t statut,
                                                             const std::vector<std::string>& valeurs)
    : EExceptionImportStatut(statut, TexteRessourceFormate(RS_Enumere, {CRLF, ListeEnumeree(valeurs)})) {}
EExceptionImportExportDureeIncorrecte::EExceptionImportExportDureeIncorrecte(std::string_view valeur,
                                                                             std::string_view lettreHeure,
                                                                             char decimal, std::uint8_t statut)
    : EExceptionImportStatut(statut, TexteRessourceFormate(RS_DureeIncorrecte, {valeur, CRLF, lettreHeure, std::string(1, decimal)})) {}
// The upper bound comes first here too, in the order HorsBornes expects; swapping the two strings
// at a call would still compile and give a wrong sentence.
EExceptionImportExportHorsBornes::EExceptionImportExportHorsBornes(std::uint8_t statut, std::string_view superieure,
                                                                   std::string_view inferieure)
    : EExceptionImportStatut(statut, HorsBornes(superieure, inferieure)) {}
EExceptionImportExportFormatDate::EExceptionImportExportFormatDate(std::string_view exemple, std::uint8_t statut)
    : EExceptionImportStatut(statut, TexteRessourceFormate(RS_FormatDate, {CRLF, exemple})) {}
EExceptionImportExportChaineObligatoireVide::EExceptionImportExportChaineObligatoireVide(std::string_view libelle,
                                                                                         std::uint8_t statut)
    : EExceptionImportStatut(statut, TexteRessourceFormate(RS_ChaineObligatoireVide, {libelle})) {}

BV_DEFINIR_CLASSE(TAssociationStringString, TObjetInterfacable)
BV_DEFINIR_CLASSE(TAssociationStringDouble, TObjetInterfacable)

std::string LettreHeure() {
  // The result can take more than one byte, since the cut is made in characters. Lire therefore
  // compares and skips lettre.size() bytes, not one. The fallback "h" keeps the letter from being
  // empty, which Lire needs: an empty letter would match at every position without advancing.
  std::string lettre = TexteTraduit("WinConstAbreviationHeure");
  return lettre.empty() ? std::string("h") : platform::PremiersCaracteres(lettre, 1);
}

// --- Texts ------------------------------------------------------------------------------

void TChampStdString::VerifierVide(std::uint8_t mode) {
  // The emptiness rule of the text fields, applied to Valeur and not to the incoming text, so
  // callers must store the text first. It may replace Valeur by the default, and the checks that
  // follow then apply to that default.
  if (PeutEtreVide || !Valeur.empty()) return;
  if (EstObligatoireEffectif()) throw EExceptionImportExportChaineObligatoireVide(Libelle);
  if (Obligatoire) return;
  // Only a default with some text can fill the gap; without one, an empty value that reaches this
  // point throws even in mode 1.
  if (mode == 1 && !Defaut.empty()) {
    Valeur = Defaut;
    return;
  }
  throw EExceptionImportExportChaineVide(Libelle);
}

void TChampStdString::Importer(const std::string& valeur, std::uint8_t mode) {
  // Stored before any check: when an exception follows, Valeur already holds the text as it came.
  Valeur = valeur;
  VerifierVide(mode);
  // The length is counted in characters, not bytes, so accented letters do not use up the limit
  // twice. Zero or a negative LongueurMax means no limit. The count is made before Epure runs, so
  // what Epure would remove still counts.
  if (LongueurMax > 0 && platform::NombreCaracteres(Valeur) > static_cast<std::size_t>(LongueurMax)) {
    if (mode == 0) throw EExceptionImportExportChaineTropLongue(Valeur, LongueurMax);
    Valeur = platform::PremiersCaracteres(Valeur, static_cast<std::size_t>(LongueurMax));
  }
  if (Epurer == 1) {
    std::string epure = Epure(Valeur);
    if (epure != Valeur) {
      // In mode 0 a text that Epure would change is reported, not altered; the other modes keep
      // the cleaned text.
      if (mode == 0) throw EExceptionImportExportTrim();
      Valeur = std::move(epure);
    }
  }
}

void TChampStdString::Exporter(std::string& valeur) {
  // The message carries the field's Nom, where the import messages carry its Libelle. valeur is
  // left untouched when this throws.
  if (!PeutEtreVide && Valeur.empty()) throw EExceptionImportExport(TexteRessourceFormate(RS_ExportChaineVide, {Nom}));
  valeur = Valeur;
}

// --- Numbers ----------------------------------------------------------------------------

void TChampStringInteger::Importer(const std::string& valeur, std::uint8_t mode) {
  // Has to come before the reading, because LireEntier refuses an empty text and the default would
  // never be used.
  if (VideNonTexte(*this, valeur, mode)) {
    Valeur = Defaut;
    return;
  }
  std::int32_t v = 0;
  // There is no correction for a text that is not a whole number: this throws in every mode,
  // unlike the bounds below.
  if (!LireEntier(valeur, v)) throw EExceptionImportExportFormatEntier(valeur);
  const bool avecMin = AvecMinimum(), avecMax = AvecMaximum();
  // Both bounds are accepted values. With Minimum 1, Maximum 10 and Defaut 5, "10" is kept, while
  // "12" throws in mode 0 and gives 5 in the other modes. The default is taken as it is, without
  // being compared with the bounds.
  if ((avecMin && v < Minimum) || (avecMax && v > Maximum)) {
    if (mode == 0) {
      throw EExceptionImportExportHorsBornes(3, avecMax ? std::to_string(Maximum) : std::string(),
                                             avecMin ? std::to_string(Minimum) : std::string());
    }
    v = Defaut;
  }
  Valeur = v;
}

// The mode plays no part: a text that neither separator can read throws EConvertError in all of
// them. There is no emptiness rule either; an empty text goes to the reader like any other.
void TChampStringDouble::Importer(const std::string& valeur, std::uint8_t) {
  const TReglagesNombres& choisis = Reglages().Choisis();
  if (texteregional::TexteEnReel(valeur, choisis, Valeur)) return;
  // One more try, the decimal separator switched between "," and ".", on a copy.
  TReglagesNombres autre = choisis;
  // A "," becomes "." and anything else becomes ",". The second try runs only when the first
  // fails, so a text that is valid under the chosen settings is never reinterpreted.
  autre.Decimal = autre.Decimal == ',' ? '.' : ',';
  if (!texteregional::TexteEnReel(valeur, autre, Valeur)) throw platform::EConvertError(TexteRessourceFormate(RS_ReelIncorrect, {valeur}));
}

// Writes with the same settings that Importer tries first.
void TChampStringDouble::Exporter(std::string& valeur) {
  valeur = texteregional::ReelEnTexte(Valeur, Reglages().Choisis());
}

// --- Lists of values --------------------------------------------------------------------

bool TChampEnumString::EstAccepte(std::string_view texte) const {
  for (const auto& [t, v] : Valeurs) {
    if (MemeTexteSansCasse(t, texte)) return true;
  }
  return false;
}

// Returns 0 both for an unknown text and for one whose value is 0, so a caller that must tell them
// apart asks EstAccepte first. When a text appears twice in Valeurs, the first entry wins.
std::int32_t TChampEnumString::ValeurAssociee(std::string_view texte) const {
  for (const auto& [t, v] : Valeurs) {
    if (MemeTexteSansCasse(t, texte)) return v;
  }
  return 0;
}

void TChampEnumString::Importer(const std::string& valeur, std::uint8_t mode) {
  // Valeur keeps the spelling of the import, not that of the list: "oui" stays "oui" although it
  // matched "OUI". Later lookups must ignore case as well.
  Valeur = Epure(valeur);
  VerifierVide(mode);
  // An empty text let through by VerifierVide must still be in the list; otherwise it is refused
  // in mode 0 and replaced by Defaut in the other modes.
  if (EstAccepte(Valeur)) return;
  if (mode == 0) {
    std::vector<std::string> textes;
    for (const auto& [t, v] : Valeurs) textes.push_back(t);
    throw EExceptionImportExportEnumere(3, textes);
  }
  Valeur = Defaut;
}

TChampStringBoolean::TChampStringBoolean(std::string nom, bool obligatoire, std::string libelleCourt,
                                         std::string libelle)
    : TChampEnumString(std::move(nom), obligatoire, std::move(libelleCourt), std::move(libelle)) {
  Valeurs = {{"1", 1}, {"0", 0}};
  // The value comes from the parity of the list's size before the addition: two entries already
  // stand, so RS_Oui gets 1 at size 2, RS_Non 0 at size 3, RS_O 1 at size 4. The resources must
  // stay in true/false pairs, and an odd number of entries added above would reverse every
  // meaning.
  for (const TChaineDeRessource* rs : {&RS_Oui, &RS_Non, &RS_O, &RS_N, &RS_Vrai, &RS_Faux, &RS_V, &RS_F}) {
    Valeurs.emplace_back(TexteRessource(*rs), Valeurs.size() % 2 == 0 ? 1 : 0);
  }
}

void TChampStringBoolean::Importer(const std::string& valeur, std::uint8_t mode) {
  // When this throws, ValeurBooleenne keeps its previous value. In the other cases Valeur is
  // either an accepted text or Defaut, and a Defaut outside the list gives false.
  TChampEnumString::Importer(valeur, mode);
  ValeurBooleenne = ValeurAssociee(Valeur) != 0;
}

void TChampStringBoolean::Reinitialiser() {
  TChampEnumString::Reinitialiser();
  if (EstAccepte(Defaut)) ValeurBooleenne = ValeurAssociee(Defaut) != 0;
}

// Empty here means equal to the default, since a boolean has no empty state. With a default of
// "0", false is empty and true is not; with a default outside the list, no value is.
bool TChampStringBoolean::EstVide() const {
  return EstAccepte(Defaut) && (ValeurAssociee(Defaut) != 0) == ValeurBooleenne;
}

// --- Composed texts ---------------------------------------------------------------------

void TChampStdStringMulti::DefinirSousChamps(char separateur, std::vector<std::string> noms,
                                             std::vector<std::int32_t> longueurs) {
  // Names and lengths go together by position. The names set how many sub-fields there are; a
  // missing or negative length means no limit.
  SeparateurSousChamps = separateur;
  NomsSousChamps = std::move(noms);
  LongueursSousChamps = std::move(longueurs);
}

// Any index is accepted: one that is negative or past the end gives an empty string, as it does
// before the first import.
std::string TChampStdStringMulti::SousValeur(int indice) const {
  return indice >= 0 && indice < static_cast<int>(SousValeurs.size()) ? SousValeurs[static_cast<std::size_t>(indice)]
                                                                       : std::string();
}

void TChampStdStringMulti::Importer(const std::string& valeur, std::uint8_t mode) {
  Valeur = valeur;
  VerifierVide(mode);
  std::vector<std::string> parties;
  DecouperLigneDelimitee(Valeur, SeparateurSousChamps, parties, SIZE_MAX);
  const std::size_t n = NomsSousChamps.size();
  // One entry for each name, whatever the text holds: sub-fields missing at the end stay empty,
  // and the loops below can index SousValeurs up to n.
  SousValeurs.assign(n, std::string());
  for (std::size_t i = 0; i < n && i < parties.size(); ++i) {
    if (i + 1 < n) {
      SousValeurs[i] = parties[i];
    } else {
      // The last sub-field receives all the remaining parts, put end to end. With two names and
      // ";" as separator, "a;b;c" gives "a" and "bc".
      for (std::size_t j = i; j < parties.size(); ++j) SousValeurs[i] += parties[j];
    }
  }
  std::vector<std::string> notes;
  for (std::size_t i = 0; i < n; ++i) {
    const std::int32_t maximum = i < LongueursSousChamps.size() ? LongueursSousChamps[i] : -1;
    if (maximum < 0 || platform::NombreCaracteres(SousValeurs[i]) <= static_cast<std::size_t>(maximum)) continue;
    if (mode == 0) {
      // Mode 0 empties the sub-field that is too long and goes on, so that one message covers them
      // all. The exception is thrown only after the loop, when SousValeurs already holds the
      // sub-fields that fit.
      SousValeurs[i].clear();
      notes.push_back(TexteRessourceFormate(RS_SousChampTropLong, {NomsSousChamps[i], maximum}));
    } else {
      SousValeurs[i] = platform::PremiersCaracteres(SousValeurs[i], static_cast<std::size_t>(maximum));
    }
  }
  // Notes are added only in mode 0, so the other modes always end here.
  if (notes.empty()) return;
  std::string texte;
  for (const auto& note : notes) texte += note + std::string(CRLF);
  texte += TexteRessourceFormate(RS_InfosSousChamps, {std::string(1, SeparateurSousChamps)});
  for (std::size_t i = 0; i < n; ++i) {
    const std::int32_t maximum = i < LongueursSousChamps.size() ? LongueursSousChamps[i] : -1;
    texte += std::string(CRLF) + TexteRessourceFormate(RS_SousChamp, {NomsSousChamps[i], maximum});
  }
  throw EExceptionImportExportChampsMultiples(texte);
}

void TChampStringTelephone::Importer(const std::string& valeur, std::uint8_t mode) {
  std::string chiffres;
  for (char c : valeur) {
    if (std::isdigit(static_cast<unsigned char>(c))) chiffres += c;
  }
  // Equal sizes mean that nothing was dropped, so the text held digits only or was empty. "01 02"
  // leaves "0102": 5 bytes against 4, hence refused in mode 0 and imported as "0102" in the
  // others.
  if (chiffres.size() == valeur.size()) {
    TChampStdString::Importer(valeur, mode);
    return;
  }
  if (mode == 0) throw EExceptionImportExportCaractereIncorrect(valeur);
  // The base applies its rules to the digits alone: separators do not count towards LongueurMax,
  // and a text without any digit is treated as empty.
  TChampStdString::Importer(chiffres, mode);
}

void TChampStringListe::Importer(const std::string& valeur, std::uint8_t mode) {
  TChampStdString::Importer(valeur, mode);
  // Splits Valeur, not the incoming text, so a default or a cut made by the base is what gets
  // divided.
  DecouperLigneDelimitee(Valeur, SeparateurElements, Elements, SIZE_MAX);
  std::vector<std::string> notes;
  if (LongueurMaxElement >= 0) {
    for (auto& e : Elements) {
      if (platform::NombreCaracteres(e) <= static_cast<std::size_t>(LongueurMaxElement)) continue;
      if (mode == 0) {
        // Mode 0 only notes the element and keeps it whole, so every element that is too long is
        // named in the one exception at the end.
        notes.push_back(TexteRessourceFormate(RS_ChaineTropLongue, {e, LongueurMaxElement}));
      } else {
        e = platform::PremiersCaracteres(e, static_cast<std::size_t>(LongueurMaxElement));
      }
    }
  }
  // Runs after the cutting, so an element cut down to nothing goes too, and before the throw, so
  // Elements is free of empty entries even when an exception follows.
  std::erase_if(Elements, [](const std::string& e) { return e.empty(); });
  if (notes.empty()) return;
  std::string texte;
  for (const auto& note : notes) texte += (texte.empty() ? "" : std::string(CRLF)) + note;
  throw EExceptionImportStatut(1, texte);
}

void TChampStringListe::Reinitialiser() {
  TChampStdString::Reinitialiser();
  // Elements is derived from Valeur and would otherwise keep the parts of the previous text.
  Elements.clear();
}

// --- Durations --------------------------------------------------------------------------

TChampStringDuree::TChampStringDuree(std::string nom, bool obligatoire, std::string libelleCourt, std::string libelle)
    : TChampImportExport(std::move(nom), obligatoire, std::move(libelleCourt), std::move(libelle)),
      DureesNommees(CreerPossede<TAssociationStringDouble>(-1.0)) {
  // Infinity leaves the bounds and the step unset (see EstNonDefinie). The -1.0 above is the value
  // Importer compares with to recognise a text that has no named duration, so a name cannot stand
  // for exactly -1.0.
  const double infini = std::numeric_limits<double>::infinity();
  Minimum.Valeur = Maximum.Valeur = Pas.Valeur = infini;
}

std::string TChampStringDuree::EnTexte(double duree) const {
  TFormateurDureeEnHeuresEtMinutes formateur(LettreHeure(), "", std::string(1, Reglages().Processus.Milliers));
  return formateur.DureeEnChaine(TDuree(duree));
}

// Durations are fractions of a day. The first loop accepts digits and at most one separator, and
// notes its kind; the text is then read as whole hours, hours and minutes, or decimal hours. False
// means an unaccepted form, while a missing number throws. The sign must be removed beforehand,
// since it would be refused here.
bool TChampStringDuree::Lire(std::string_view texte, double& duree) const {
  const TReglagesRegionaux& r = Reglages();
  const std::string lettre = LettreHeure();
  std::size_t separateur = std::string_view::npos, longueurSeparateur = 0;
  bool decimal = false;
  for (std::size_t i = 0; i < texte.size();) {
    const char c = texte[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    std::size_t longueur = 1;
    bool estDecimal = false;
    // The hour letter is tried first and is case sensitive. It and the time separator leave
    // estDecimal false, which is what sends the text to the hours and minutes reading.
    if (texte.substr(i, lettre.size()) == lettre) {
      longueur = lettre.size();
    } else if (c == r.Processus.Temps) {
    } else if (c == r.SeparateurDecimalInitial() || c == r.Processus.Decimal) {
      estDecimal = true;
    } else {
      return false;
    }
    // A second separator of any kind refuses the text: "1h15h" and "1h2,5" both fail.
    if (separateur != std::string_view::npos) return false;
    separateur = i;
    longueurSeparateur = longueur;
    decimal = estDecimal;
    i += longueur;
  }
  if (separateur == std::string_view::npos) {
    // Digits alone are hours: "2" gives 2 / 24, that is two hours.
    duree = EntierOuErreur(texte) / 24.0;
    return true;
  }
  const std::string_view avant = texte.substr(0, separateur), apres = texte.substr(separateur + longueurSeparateur);
  if (!decimal) {
    const std::int32_t heures = EntierOuErreur(avant), minutes = EntierOuErreur(apres);
    // "1h15" gives (60 + 15) / 1440, or 75 minutes, and "1h5" is 65 minutes, but "1h60" is
    // refused. The hours have no such limit.
    if (minutes >= 60) return false;
    duree = (static_cast<double>(heures) * 60 + minutes) / 1440.0;
    return true;
  }
  if (avant.empty() || apres.empty()) throw platform::EConvertError(TexteRessourceFormate(RS_ReelIncorrect, {texte}));
  double heures = 0;
  TReglagesNombres courant = r.Processus;
  // The number is put together again with the decimal separator of the settings used to read it,
  // so either of the two accepted separators gives the same result.
  if (!texteregional::TexteEnReel(std::string(avant) + courant.Decimal + std::string(apres), courant, heures)) {
    throw platform::EConvertError(TexteRessourceFormate(RS_ReelIncorrect, {texte}));
  }
  // Decimal hours brought to a fraction of a day: "1,25" gives 125 / 2400, the same as 75 / 1440.
  duree = heures * 100 / 2400.0;
  return true;
}

void TChampStringDuree::Importer(const std::string& valeur, std::uint8_t mode) {
  std::string texte = Epure(valeur);
  if (VideNonTexte(*this, texte, mode)) {
    Valeur = Defaut;
    return;
  }
  // Named durations are looked up before any reading and are stored as they are, without the
  // checks on bounds and step.
  double nommee = DureesNommees->Valeur(texte);
  if (nommee != -1.0) {
    Valeur = TypeDureeStockee{nommee, nullptr};
    return;
  }
  double signe = 1;
  std::string_view corps = texte;
  // Lire accepts no sign, so it is set aside here and applied before the bounds are compared,
  // which lets negative durations meet a negative minimum.
  if (!corps.empty() && (corps.front() == '+' || corps.front() == '-')) {
    signe = corps.front() == '-' ? -1 : 1;
    corps.remove_prefix(1);
  }
  double duree = 0;
  if (!Lire(corps, duree)) {
    if (mode == 1) {
      Valeur = Defaut;
      return;
    }
    throw EExceptionImportExportDureeIncorrecte(texte, LettreHeure(), Reglages().Processus.Decimal);
  }
  duree *= signe;
  const bool avecMin = !EstNonDefinie(Minimum), avecMax = !EstNonDefinie(Maximum);
  if ((avecMin && TDuree::Inferieur(TDuree(duree), TDuree(Minimum.Valeur))) ||
      (avecMax && TDuree::Superieur(TDuree(duree), TDuree(Maximum.Valeur)))) {
    if (mode == 0) {
      throw EExceptionImportExportHorsBornes(3, avecMax ? EnTexte(Maximum.Valeur) : std::string(),
                                             avecMin ? EnTexte(Minimum.Valeur) : std::string());
    }
    Valeur = Defaut;
    return;
  }
  // A step of zero counts as no step; it would otherwise be used as a divisor.
  if (!EstNonDefinie(Pas) && Pas.Valeur != 0) {
    // The nearest whole number of steps, ties to the even one; a duration that is not zero
    // keeps at least one step.
    const double rapport = std::round(TDuree::Rapport(TDuree(duree), TDuree(Pas.Valeur)) * 1e9) / 1e9;
    // With a step of 15 minutes, 20 minutes is 1.33 steps and gives 15 minutes, and 22.5 minutes
    // is 1.5 steps and gives 30. 5 minutes would round to 0 and is brought back to one step, 15
    // minutes, with the sign of the duration.
    double n = std::nearbyint(rapport);
    if (n == 0 && TDuree::Different(TDuree(duree), 0.0)) n = duree > 0 ? 1 : -1;
    const double multiple = n * Pas.Valeur;
    // A duration already on a step keeps the value that was read. Mode 0 reports any other and
    // names the step.
    if (TDuree::Different(TDuree(duree), TDuree(multiple))) {
      if (mode == 0) throw EExceptionImportExportDureeMultiplePasHoraire(EnTexte(Pas.Valeur));
      duree = multiple;
    }
  }
  Valeur = TypeDureeStockee{duree, nullptr};
}

// Writes the duration in hours and minutes even when it was imported through a name.
void TChampStringDuree::Exporter(std::string& valeur) { valeur = EnTexte(Valeur.Valeur); }

// --- Dates ------------------------------------------------------------------------------

void TChampStringDate::Importer(const std::string& valeur, std::uint8_t mode) {
  const std::string texte = Epure(valeur);
  if (VideNonTexte(*this, texte, mode)) {
    Valeur = Defaut;
    return;
  }
  const TReglagesNombres& r = Reglages().Processus;
  double date = 0;
  if (!texteregional::TexteEnDate(texte, r, date)) {
    // Today's date, written with the settings that read the text, serves as the example of a
    // correct format.
    if (mode == 0) throw EExceptionImportExportFormatDate(texteregional::DateEnTexte(Reglages().DateDuJour(), r));
    Valeur = Defaut;
    return;
  }
  const bool avecMin = AvecMinimum(), avecMax = AvecMaximum();
  // Both bounds are accepted dates. As for the integers, a date outside them throws in mode 0 and
  // otherwise becomes Defaut, which is not checked in turn.
  if ((avecMin && date < Minimum) || (avecMax && date > Maximum)) {
    if (mode == 0) {
      throw EExceptionImportExportHorsBornes(3, avecMax ? texteregional::DateEnTexte(Maximum, r) : std::string(),
                                             avecMin ? texteregional::DateEnTexte(Minimum, r) : std::string());
    }
    date = Defaut;
  }
  Valeur = date;
}

void TChampStringDate::Exporter(std::string& valeur) { valeur = texteregional::DateEnTexte(Valeur, Reglages().Processus); }

}  // namespace brevanor
