/*
 * Checks and holds the pieces of a SCONET student record, then writes them as XML elements. Codes,
 * towns and dates are checked on the way in, grants excepted: a bad one raises an exception before
 * its field changes, so the export methods write what is held without measuring it again. Nested
 * elements are made by moving the formatter's current node, and a method that moves it puts it
 * back before returning, because the caller goes on writing from there. Addresses also register
 * with a tracker that frees those still alive, so the tracker must outlive them.
 */
#include "exchange/xmlexport/BlocsExportSconet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/objects/Format.h"
#include "platform/Dates.h"
#include "platform/Texte.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TAdresseExportSconet, TObjetExportableXML)
BV_DEFINIR_CLASSE(TResponsablesEleveExportSconet, TObjetExportableXML)
BV_DEFINIR_CLASSE(TScolariteCommunExportSconet, TObjetExportableXML)
BV_DEFINIR_CLASSE(TScolariteActiveExportSconet, TScolariteCommunExportSconet)
BV_DEFINIR_CLASSE(TEtablissementAnDernierExportSconet, TScolariteCommunExportSconet)
BV_DEFINIR_CLASSE(TSortantExportSconet, TObjetExportableXML)
BV_DEFINIR_CLASSE(TBoursesExportSconet, TObjetExportableXML)

namespace {
constexpr std::size_t LongueurLigneSconet = 32;
constexpr const char* MsgFormatBlocSconet = "Erreur de format : %s";

// The length rules of these blocks count characters through this helper; size() counts bytes and
// may differ for accented text.
std::size_t LongueurSconet(const std::string& texte) { return platform::NombreCaracteres(texte); }
// Both bounds are inclusive, so a minimum of 1 is what refuses an empty text.
bool LongueurSconetEntre(const std::string& texte, std::size_t min, std::size_t max) {
  const std::size_t n = LongueurSconet(texte);
  return n >= min && n <= max;
}

// The date's day is after 30 December 1899.
bool JourValideSconet(double date) { return std::isfinite(date) && std::trunc(date) >= 1; }

// Serves the refusal messages, not the exported file: 0.5 gives "0.5", and a value that is not
// finite still gives a readable text.
std::string TexteReelSconet(double v) {
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%g", v);
  return tampon;
}

// The exception type cannot be deduced from the arguments, so the caller names it. As the function
// never returns, the checks that call it need no else branch.
template <class E>
[[noreturn]] void RefuserBlocSconet(std::string_view format, const std::string& valeur) {
  throw E(Formater(format, {valeur}));
}
}  // namespace

// Makes no check of its own: the callers pass the date through JourValideSconet first. Zero
// padding keeps the parts at fixed width, so day 2 gives "1900-01-01".
std::string TexteDateSconet(double date) {
  const platform::TDateJMA j = platform::DecoderDate(date);
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%04d-%02d-%02d", j.Annee, j.Mois, j.Jour);
  return tampon;
}

// --- Addresses --------------------------------------------------------------------------

TTraceurAdresses::~TTraceurAdresses() {
  // Freeing an address runs its destructor, which calls Retirer on this same vector. The loop
  // therefore takes the last entry again on each turn instead of holding an iterator. Exceptions
  // are swallowed because one leaving a destructor would end the program.
  while (!Adresses.empty()) {
    TAdresseExportSconet* a = Adresses.back();
    try {
      Liberer(a);
    } catch (...) {
    }
    // An address that failed to leave is left behind all the same, so the loop ends.
    if (!Adresses.empty() && Adresses.back() == a) Adresses.pop_back();
  }
}

void TTraceurAdresses::Enregistrer(TAdresseExportSconet* adresse) {
  // Room is added 100 entries at a time, and only when the vector is full.
  if (Adresses.size() == Adresses.capacity()) Adresses.reserve(Adresses.size() + 100);
  Adresses.push_back(adresse);
}

void TTraceurAdresses::Retirer(TAdresseExportSconet* adresse) {
  // A linear search; an address that is not registered is ignored. The order of the entries
  // carries no meaning, which lets the last one fill the hole: A, B, C without A becomes C, B.
  auto i = std::find(Adresses.begin(), Adresses.end(), adresse);
  if (i == Adresses.end()) return;
  *i = Adresses.back();
  Adresses.pop_back();
}

TAdresseExportSconet::TAdresseExportSconet(const std::string& codePostal, TTraceurAdresses* traceur,
                                           const std::string& codePays, const std::string& ville)
    : Traceur(nullptr) {
  // The parameters are checked before any field is set, and the first failure decides the message.
  // The country comes first because it selects the rules for the rest.
  if (!LongueurSconetEntre(codePays, 1, 3)) RefuserBlocSconet<ExceptionAdresseExportSconet>("Code pays incorrect : %s", codePays);
  if (codePays == CodePaysFrance) {
    if (LongueurSconet(codePostal) != 5)
      RefuserBlocSconet<ExceptionAdresseExportSconet>("Code postal de mauvaise taille : %s", codePostal);
    if (!LongueurSconetEntre(ville, 1, LongueurLigneSconet)) RefuserBlocSconet<ExceptionAdresseExportSconet>(MsgFormatBlocSconet, ville);
    CodePostal = codePostal;
    LibellePostal = ville;
  } else {
    // Abroad the given postal code is neither checked nor kept; CodePostal stays empty, which
    // ExporterXML relies on.
    if (!LongueurSconetEntre(ville, 1, LongueurLigneSconet)) RefuserBlocSconet<ExceptionAdresseExportSconet>(MsgFormatBlocSconet, ville);
    CommuneEtrangere = ville;
  }
  CodePays = codePays;
  // Registration comes last. The destructor does not run for an object whose constructor throws,
  // so a refused address registered earlier would leave a dangling pointer in the tracker.
  Traceur = traceur;
  if (Traceur != nullptr) Traceur->Enregistrer(this);
}

TAdresseExportSconet::~TAdresseExportSconet() {
  if (Traceur != nullptr) Traceur->Retirer(this);
}

void TAdresseExportSconet::SetLigne(const std::string& texte, std::int32_t n) {
  // A line number outside 1 to 4 is ignored without an error. A text that is too long is cut,
  // unlike a town, which is refused.
  if (n < 1 || n > 4) return;
  Lignes[n - 1] = platform::PremiersCaracteres(texte, LongueurLigneSconet);
}

void TAdresseExportSconet::ExporterXML(IFormatter* formatter) {
  IFormatterExportXML& f = FormatterExportXML(formatter);
  static constexpr const char* noms[] = {"LIGNE1_ADRESSE", "LIGNE2_ADRESSE", "LIGNE3_ADRESSE", "LIGNE4_ADRESSE"};
  for (std::size_t i = 0; i < 4; ++i)
    if (!Lignes[i].empty()) f.AjouterNoeud(noms[i], Lignes[i]);
  // The postal code doubles as the mark of a French address: the constructor makes it 5 characters
  // in France and leaves it empty elsewhere.
  if (!CodePostal.empty()) {
    f.AjouterNoeud("CODE_POSTAL", CodePostal);
    f.AjouterNoeud("LL_POSTAL", LibellePostal);
  } else {
    f.AjouterNoeud("COMMUNE_ETRANGERE", CommuneEtrangere);
  }
  f.AjouterNoeud("CODE_PAYS", CodePays);
}

// --- Guardians of a student -------------------------------------------------------------

TResponsablesEleveExportSconet::TResponsablesEleveExportSconet(std::int64_t identifiant) { Ajouter(identifiant); }

void TResponsablesEleveExportSconet::Ajouter(std::int64_t identifiant) {
  // The count is tested before the identifier, so a third guardian gets the count message even
  // when its identifier is also bad.
  if (Entrees.size() >= 2)
    throw ExceptionResponsablesEleveExportSconet(Formater("Nombre max de responsables  atteint : %d", {2}));
  // The parameter is wider and signed so that negative and oversized values are seen here, before
  // the cast to 32 bits. 0 and 99999 are both accepted.
  if (identifiant < 0 || identifiant > MaxIdentifiantSconet)
    throw ExceptionResponsablesEleveExportSconet(Formater("Format Identifiant privé incorrect : %d", {identifiant}));
  Entrees.push_back({static_cast<std::uint32_t>(identifiant), {}});
}

void TResponsablesEleveExportSconet::SetLienParente(const std::string& code, std::int32_t n) {
  // The code is checked before the position: a bad code raises even for an entry that does not
  // exist, while a good code for such an entry is dropped silently.
  if (LongueurSconet(code) != 1) RefuserBlocSconet<ExceptionResponsablesEleveExportSconet>("Erreur de format Code Parente: %s", code);
  if (n >= 1 && n <= Nombre()) Entrees[static_cast<std::size_t>(n - 1)].LienParente = code;
}

bool TResponsablesEleveExportSconet::APourLien(std::int32_t i) const {
  return i >= 0 && i < Nombre() && !Entrees[static_cast<std::size_t>(i)].LienParente.empty();
}

TResponsablesEleveExportSconet::TEntree TResponsablesEleveExportSconet::Entree(std::int32_t i) const {
  // Out of range gives a blank entry with identifier 0. Since 0 is also an accepted identifier,
  // Nombre is the way to tell the two apart.
  return i >= 0 && i < Nombre() ? Entrees[static_cast<std::size_t>(i)] : TEntree{};
}

void TResponsablesEleveExportSconet::ExporterXML(IFormatter* formatter) {
  IFormatterExportXML& f = FormatterExportXML(formatter);
  // Kept so that LEGAL1 and LEGAL2 become siblings: without the return to this node on each turn,
  // the second would be nested in the first.
  const platform::TElementXml noeud = f.GetNoeudCourant();
  for (std::size_t i = 0; i < Entrees.size(); ++i) {
    if (Entrees[i].Identifiant > MaxIdentifiantSconet) continue;
    f.SetNoeudCourant(noeud);
    f.SetNoeudCourant(f.AjouterNoeud("LEGAL" + std::to_string(i + 1), {}));
    f.AjouterNoeud("ID_PRV_PER", std::to_string(Entrees[i].Identifiant));
    // Written even when no kinship code was set, as an empty element.
    f.AjouterNoeud("CODE_PARENTE", Entrees[i].LienParente);
  }
  f.SetNoeudCourant(noeud);
}

// --- Schooling --------------------------------------------------------------------------

void TScolariteCommunExportSconet::SetCodeMEF(const std::string& code) {
  if (LongueurSconet(code) != 11) RefuserBlocSconet<ExceptionScolariteCommunExportSconet>(MsgFormatBlocSconet, code);
  CodeMEF = code;
}

void TScolariteCommunExportSconet::SetCodeDivision(const std::string& code) {
  // The upper bound comes from the derived class: 5 for the current schooling, 8 for last year's,
  // so "TERM01" passes only for last year.
  if (!LongueurSconetEntre(code, 1, LongueurMaxDivision()))
    RefuserBlocSconet<ExceptionScolariteCommunExportSconet>(MsgFormatBlocSconet, code);
  CodeDivision = code;
}

void TScolariteCommunExportSconet::SetCodeStatut(const std::string& code) {
  if (!LongueurSconetEntre(code, 1, 2)) RefuserBlocSconet<ExceptionScolariteCommunExportSconet>(MsgFormatBlocSconet, code);
  CodeStatut = code;
}

void TScolariteCommunExportSconet::SetDateDebut(double date) {
  // Checked on the number, then stored as text, so the export has nothing left to convert. An
  // unset date stays an empty text.
  if (!JourValideSconet(date)) RefuserBlocSconet<ExceptionScolariteCommunExportSconet>("Date incorrecte : %s", TexteReelSconet(date));
  DateDebut = TexteDateSconet(date);
}

void TScolariteCommunExportSconet::SetDateFin(double date) {
  if (!JourValideSconet(date)) RefuserBlocSconet<ExceptionScolariteCommunExportSconet>("Date incorrecte : %s", TexteReelSconet(date));
  DateFin = TexteDateSconet(date);
}

void TScolariteCommunExportSconet::AjouterOptionCommune(std::string matiere, std::string modalite) {
  // Tested before adding, so the twelfth option is accepted and the next one raises, leaving the
  // list as it was.
  if (FOptions.size() >= MaxOptions)
    throw ExceptionScolariteCommunExportSconet(
        Formater("Nombre max d'options atteint : %d", {static_cast<std::int64_t>(MaxOptions)}));
  FOptions.emplace_back(std::move(matiere), std::move(modalite));
}

void TScolariteCommunExportSconet::EcrireElementSiRenseigne(IFormatterExportXML& f, const char* nom,
                                                            const std::string& texte) {
  if (!texte.empty()) f.AjouterNoeud(nom, texte);
}

TScolariteActiveExportSconet::TScolariteActiveExportSconet(const std::string& codeMEF, double dateDebut,
                                                           const std::string& codeStatut,
                                                           const std::string& codeDivision) {
  // SetCodeDivision calls the virtual LongueurMaxDivision. In this constructor's body the object
  // already has this class's type, so the limit of 5 applies.
  SetCodeMEF(codeMEF);
  SetCodeDivision(codeDivision);
  SetCodeStatut(codeStatut);
  SetDateDebut(dateDebut);
}

void TScolariteActiveExportSconet::AjouterOption(const std::string& matiere, const std::string& modalite) {
  // Both codes are checked before the shared limit on options, so a malformed option is reported
  // as such even when the list is full.
  if (LongueurSconet(matiere) != 6) RefuserBlocSconet<ExceptionScolariteCommunExportSconet>("Format Code_Matiere incorrect : %s", matiere);
  if (LongueurSconet(modalite) != 1)
    RefuserBlocSconet<ExceptionScolariteCommunExportSconet>("Format Code_Modalite_Elect incorrect : %s", modalite);
  AjouterOptionCommune(matiere, modalite);
}

void TScolariteActiveExportSconet::ExporterXML(IFormatter* formatter) {
  IFormatterExportXML& f = FormatterExportXML(formatter);
  const platform::TElementXml noeud = f.GetNoeudCourant();
  f.AjouterNoeud("CODE_MEF", CodeMEF);
  f.AjouterNoeud("CODE_DIVISION", CodeDivision);
  f.AjouterNoeud("CODE_STATUT", CodeStatut);
  f.AjouterNoeud("DATE_DEB_SCO", DateDebut);
  EcrireElementSiRenseigne(f, "DATE_FIN_SCO", DateFin);
  // OPTIONS is written even when there are no options. The new element becomes the current one so
  // that the options land inside it.
  f.SetNoeudCourant(f.AjouterNoeud("OPTIONS", {}));
  const platform::TElementXml options = f.GetNoeudCourant();
  for (const auto& [matiere, modalite] : FOptions) {
    // Climbs back from the previous OPTION; otherwise the options would nest in one another.
    f.SetNoeudCourant(options);
    f.SetNoeudCourant(f.AjouterNoeud("OPTION", {}));
    f.AjouterNoeud("CODE_MATIERE", matiere);
    EcrireElementSiRenseigne(f, "CODE_MODALITE_ELECT", modalite);
  }
  f.SetNoeudCourant(noeud);
}

TEtablissementAnDernierExportSconet::TEtablissementAnDernierExportSconet(const std::string& codeProvenance) {
  if (LongueurSconet(codeProvenance) != 1) RefuserBlocSconet<ExceptionEtablissementAnDernierExportSconet>(MsgFormatBlocSconet, codeProvenance);
  CodeProvenance = codeProvenance;
}

void TEtablissementAnDernierExportSconet::AjouterOptionAnDernier(const std::string& matiere) {
  if (!LongueurSconetEntre(matiere, 1, 5))
    RefuserBlocSconet<ExceptionEtablissementAnDernierExportSconet>("Format Code_Matiere incorrect : %s", matiere);
  // No election mode is kept for last year; the second half of the pair stays empty and is not
  // exported.
  AjouterOptionCommune(matiere, {});
}

void TEtablissementAnDernierExportSconet::ExporterXML(IFormatter* formatter) {
  IFormatterExportXML& f = FormatterExportXML(formatter);
  const platform::TElementXml noeud = f.GetNoeudCourant();
  // The provenance is the one value the constructor requires, so it is written unconditionally;
  // the schooling fields below appear when they were set.
  f.AjouterNoeud("CODE_PROVENANCE", CodeProvenance);
  EcrireElementSiRenseigne(f, "CODE_MEF", CodeMEF);
  EcrireElementSiRenseigne(f, "CODE_DIVISION", CodeDivision);
  EcrireElementSiRenseigne(f, "CODE_STATUT", CodeStatut);
  EcrireElementSiRenseigne(f, "DATE_DEB_SCO", DateDebut);
  EcrireElementSiRenseigne(f, "DATE_FIN_SCO", DateFin);
  f.SetNoeudCourant(f.AjouterNoeud("OPTIONS_AN_DERNIER", {}));
  // Subject codes sit directly under OPTIONS_AN_DERNIER with no element around each, so the
  // current node need not move inside the loop.
  for (const auto& option : FOptions) f.AjouterNoeud("CODE_MATIERE", option.first);
  f.SetNoeudCourant(noeud);
}

// --- Leaving and grants -----------------------------------------------------------------

TSortantExportSconet::TSortantExportSconet(const std::string& codeMotif, double date) {
  // Both arguments are checked before either field is set, the reason code first.
  if (!LongueurSconetEntre(codeMotif, 1, 2)) throw ExceptionSortantExportSconet("Code motif sortie incorrect : " + codeMotif);
  if (!JourValideSconet(date)) RefuserBlocSconet<ExceptionSortantExportSconet>("Date sortie incorrecte : %s", TexteReelSconet(date));
  CodeMotif = codeMotif;
  Date = TexteDateSconet(date);
}

void TSortantExportSconet::ExporterXML(IFormatter* formatter) {
  IFormatterExportXML& f = FormatterExportXML(formatter);
  f.AjouterNoeud("CODE_MOTIF_SORTIE", CodeMotif);
  f.AjouterNoeud("DATE_SORTIE", Date);
}

void TBoursesExportSconet::ExporterXML(IFormatter* formatter) {
  IFormatterExportXML& f = FormatterExportXML(formatter);
  const platform::TElementXml noeud = f.GetNoeudCourant();
  for (const auto& [code, parts] : Bourses) {
    // A grant without a code is skipped here, not refused when added; its number of shares is lost
    // with it.
    if (code.empty()) continue;
    f.SetNoeudCourant(noeud);
    // BOURSE elements are siblings under the caller's node, which is why the node is restored at
    // the top of each turn and once more after the loop.
    f.SetNoeudCourant(f.AjouterNoeud("BOURSE", {}));
    f.AjouterNoeud("CODE_BOURSE", code);
    f.AjouterNoeud("NB_PART", std::to_string(parts));
  }
  f.SetNoeudCourant(noeud);
}

}  // namespace brevanor
