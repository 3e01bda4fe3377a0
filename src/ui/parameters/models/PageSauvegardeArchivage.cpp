/*
 * Presents the settings of the automatic save and of the archiving as page fields, and turns each
 * user action into a changed copy of the task's record. An action reads the current record, alters
 * one field and passes it to ModifierSauvegarde or ModifierArchivage, which call the task's setter
 * only on a difference and then reread the page from the task. The tasks therefore hold the truth
 * and the fields are only a view of it. A browsed folder goes through VerifierRepertoireSauvegarde
 * before it reaches a record. The free functions for periods, folders and path shortening keep no
 * state.
 */
#include "ui/parameters/models/PageSauvegardeArchivage.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "kernel/Traduire.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

// Periods in minutes; period times saves a day is 1440 in each row (5 x 288), and a new row must
// keep to that. The order is that of the list, since items are found by index.
constexpr TPeriodeSauvegarde psaMonoPoste[] = {
    {"FicParamPrefGenerales05Min", 5, 288},
    {"FicParamPrefGenerales10Min", 10, 144},
    {"FicParamPrefGenerales30Min", 30, 48},
    {"FicParamPrefGenerales1h", 60, 24},
};
// Periods in hours, with a product of 24 in each row (4 x 6).
constexpr TPeriodeSauvegarde psaClientServeur[] = {
    {"FicParamPrefGeneralesToutesLesHeures", 1, 24},    {"FicParamPrefGeneralesToutesLes2Heures", 2, 12},
    {"FicParamPrefGeneralesToutesLes4Heures", 4, 6},    {"FicParamPrefGeneralesToutesLes6Heures", 6, 4},
    {"FicParamPrefGeneralesToutesLes12Heures", 12, 2},  {"FicParamPrefGeneralesToutesLes24Heures", 24, 1},
};

constexpr const char* psaEllipse = "\xE2\x80\xA6";  // "…"

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> psaCaracteres(std::string_view texte) {
  std::vector<std::string> caracteres;
  for (std::size_t i = 0; i < texte.size();) {
    // Starts at 1, so that a stray continuation byte still counts as a character and the loop
    // advances.
    std::size_t n = 1;
    while (i + n < texte.size() && (static_cast<unsigned char>(texte[i + n]) & 0xC0) == 0x80) ++n;
    caracteres.emplace_back(texte.substr(i, n));
    i += n;
  }
  return caracteres;
}

// Joins the characters from debut up to but not including fin; an end past the last character is
// harmless.
std::string psaJoindre(const std::vector<std::string>& caracteres, std::size_t debut, std::size_t fin) {
  std::string texte;
  for (std::size_t i = debut; i < fin && i < caracteres.size(); ++i) texte += caracteres[i];
  return texte;
}

}  // namespace

// The span views static tables, so it stays valid after the call.
std::span<const TPeriodeSauvegarde> PeriodesSauvegarde(TVariantePageSauvegarde variante) {
  switch (variante) {
    case TVariantePageSauvegarde::MonoPoste:
      return psaMonoPoste;
    case TVariantePageSauvegarde::ClientServeur:
    case TVariantePageSauvegarde::Client:
      return psaClientServeur;
    case TVariantePageSauvegarde::Base:
      break;
  }
  return {};
}

std::int32_t IndexPeriodeSauvegarde(TVariantePageSauvegarde variante, std::int32_t periode) {
  const auto periodes = PeriodesSauvegarde(variante);
  if (periodes.empty()) return 0;
  for (std::size_t i = 0; i < periodes.size(); ++i)
    if (periodes[i].Periode == periode) return static_cast<std::int32_t>(i);
  // A period that matches no item: 15 minutes selects index 3 (one hour) on the single-user page,
  // and 3 hours selects index 0 (every hour) on the client-server pages.
  return variante == TVariantePageSauvegarde::MonoPoste ? static_cast<std::int32_t>(periodes.size()) - 1 : 0;
}

// No item stores 0, so ChoisirPeriode can take 0 as "no such item".
std::int32_t SauvegardesParJourDeIndex(TVariantePageSauvegarde variante, std::int32_t index) {
  const auto periodes = PeriodesSauvegarde(variante);
  if (index < 0 || static_cast<std::size_t>(index) >= periodes.size()) return 0;
  return periodes[static_cast<std::size_t>(index)].SauvegardesParJour;
}

TRefusRepertoire VerifierRepertoireSauvegarde(const std::string& choisi, std::string& canonique) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (choisi.empty()) return TRefusRepertoire::Inaccessible;
  // Resolves symbolic links and ".." and fails on a path that does not exist; the error code form
  // reports this without an exception.
  const fs::path chemin = fs::canonical(fs::path(choisi), ec);
  // The second test of ec catches an error from is_directory itself. Writing files into a folder
  // needs the execute right as well as the write right.
  if (ec || !fs::is_directory(chemin, ec) || ec || ::access(chemin.c_str(), W_OK | X_OK) != 0)
    return TRefusRepertoire::Inaccessible;
  // Set before the last two checks, so it is filled even when they refuse; callers must go by the
  // result.
  canonique = chemin.string();
  const std::string octets = platform::VersAnsi(canonique);
  // A character that the 8-bit form cannot hold comes back different. This is tested before the
  // length, so a path failing both is reported for its characters.
  if (platform::DepuisAnsi(octets) != canonique) return TRefusRepertoire::Caracteres;
  // The length is that of the 8-bit form in bytes, not of the UTF-8 text.
  if (octets.size() > LongueurMaxRepertoireSauvegarde) return TRefusRepertoire::TropLong;
  return TRefusRepertoire::Aucun;
}

const char* CleRefusRepertoire(TRefusRepertoire refus) {
  switch (refus) {
    case TRefusRepertoire::Inaccessible:
      return "FicParametrePreferencesSauvegardeRepertoireInaccessible";
    case TRefusRepertoire::TropLong:
      return "FicParametrePreferencesSauvegardeRepertoireTropLong";
    case TRefusRepertoire::Caracteres:
      return "FicParametrePreferencesSauvegardeRepertoireCaracteres";
    case TRefusRepertoire::Aucun:
      break;
  }
  return "";
}

// Tries the shortest loss first: whole folders, then the middle of what remains. The result can
// still be wider than the label when no candidate fits.
std::string RaccourcirChemin(const std::string& chemin, int largeur, IMesureTexteArchivage& mesure) {
  if (chemin.empty() || mesure.Largeur(chemin) <= largeur) return chemin;
  const bool absolu = chemin.front() == '/';
  std::vector<std::string> parties;
  for (std::size_t i = 0; i < chemin.size();) {
    // The end of the text closes the last part; empty parts, as in "a//b", are skipped.
    const std::size_t fin = std::min(chemin.find('/', i), chemin.size());
    if (fin > i) parties.push_back(chemin.substr(i, fin - i));
    i = fin + 1;
  }
  // A path made only of separators has no name to keep and is returned whole.
  if (parties.empty()) return chemin;
  const std::string& nom = parties.back();
  // The first folder (the head kept by the minimising) and the folders between it and the name.
  const std::string tete = parties.size() >= 2 ? (absolu ? "/" : "") + parties.front() : std::string();
  const std::size_t milieu = parties.size() >= 2 ? parties.size() - 2 : 0;
  if (!tete.empty()) {
    // Each turn drops one more folder after the first. For "/srv/data/base/save" the candidates
    // are "/srv/…/base/save", then "/srv/…/save".
    for (std::size_t k = 1; k <= milieu; ++k) {
      std::string essai = tete + "/" + psaEllipse + "/";
      for (std::size_t j = 1 + k; j + 1 < parties.size(); ++j) essai += parties[j] + "/";
      essai += nom;
      // An exact fit is accepted here, whereas the middle cut below must be strictly narrower.
      if (mesure.Largeur(essai) <= largeur) return essai;
    }
  }
  // The head lost: the minimised text, then the middle cut after the prefix.
  const std::string minimise = tete.empty() ? nom : std::string(psaEllipse) + "/" + nom;
  // "/srv/save" has nothing between head and name, so its prefix is "/srv/"; with folders between
  // them it is "/srv/…/". A single part has only its leading "/", if there was one.
  const std::string prefixe =
      tete.empty() ? std::string(absolu ? "/" : "") : (milieu == 0 ? tete + "/" : tete + "/" + psaEllipse + "/");
  const std::vector<std::string> caracteres = psaCaracteres(minimise);
  const auto longueur = static_cast<std::int64_t>(caracteres.size());
  const std::int64_t m = longueur / 2;
  // The answer when the loop does not run, which is the case for a minimised text under 9
  // characters.
  std::string dernier = prefixe + minimise;
  // Each turn removes i characters around the middle. "…/sauvegarde" has 12 characters, so m = 6:
  // i = 4 gives "…/sa…arde" and i = 6 gives "…/s…rde". The bound keeps at least two characters at
  // each end.
  for (std::int64_t i = 4; i <= longueur - 5; i += 2) {
    dernier = prefixe + psaJoindre(caracteres, 0, static_cast<std::size_t>(m - i / 2)) + psaEllipse +
              psaJoindre(caracteres, static_cast<std::size_t>(m + i / 2), caracteres.size());
    if (mesure.Largeur(dernier) < largeur) return dernier;
  }
  return dernier;
}

// --- The page --------------------------------------------------------------------------------

TPageSauvegardeArchivage::TPageSauvegardeArchivage(ITachesPageSauvegarde& taches, TVariantePageSauvegarde variante,
                                                   bool consultation)
    : Variante(variante), Consultation(consultation), Taches(taches) {}

void TPageSauvegardeArchivage::Creation() {
  // Held during the reads so that CocherArchivage, CocherMoment and ParcourirArchivage ignore
  // calls made while the page is being filled.
  EnConstruction = true;
  ActualiserSauvegarde();
  ActualiserArchivage();
  EnConstruction = false;
}

void TPageSauvegardeArchivage::ActualiserSauvegarde() {
  SauvegardePresente = Taches.SauvegardeExiste();
  // Without the task, the other fields of this part keep their previous values.
  if (!SauvegardePresente) return;
  const TReglagesSauvegardePage r = Taches.Sauvegarde();
  SauvegardeCochee = r.Active;
  SauvegardeActive = !Consultation && r.Active;
  // Emptied first, since this runs after each action and would otherwise append the items again.
  ClesPeriodes.clear();
  for (const TPeriodeSauvegarde& p : PeriodesSauvegarde(Variante)) ClesPeriodes.emplace_back(p.Cle);
  // The period comes from the task in the unit of the variant's table, and the index follows the
  // same order as ClesPeriodes.
  IndexPeriode = IndexPeriodeSauvegarde(
      Variante, Variante == TVariantePageSauvegarde::MonoPoste ? Taches.PeriodeMinutes() : Taches.PeriodeHeures());
  FichierDestination = PanneauMonoPoste() ? Taches.FichierSauvegarde() : std::string();
  RepertoireSauvegarde = r.Repertoire;
}

void TPageSauvegardeArchivage::ActualiserArchivage() {
  ArchivagePresent = Taches.ArchivageExiste();
  if (!ArchivagePresent) return;
  const TReglagesArchivagePage r = Taches.Archivage();
  ArchivageCoche = r.Active;
  ArchivageActif = !Consultation && r.Active;
  // Moments is a set of bits: 3 checks the opening and the daily boxes and leaves the first
  // opening unchecked.
  MomentOuverture = (r.Moments & MomentArchivageOuverture) != 0;
  MomentPremiereOuverture = (r.Moments & MomentArchivagePremiereOuverture) != 0;
  MomentQuotidien = (r.Moments & MomentArchivageQuotidien) != 0;
  HeureActive = ArchivageActif && MomentQuotidien;
  HeureArchivage = r.HeureArchivage;
  RepertoireArchivage = r.Repertoire;
  NombreArchives = r.NombreArchives;
}

// Callers have already checked that the task exists. The refresh runs even without a difference,
// so that a control the user changed returns to the stored state.
void TPageSauvegardeArchivage::ModifierSauvegarde(const TReglagesSauvegardePage& reglages) {
  if (!(reglages == Taches.Sauvegarde())) Taches.ModifierSauvegarde(reglages);
  ActualiserSauvegarde();
}

void TPageSauvegardeArchivage::ModifierArchivage(const TReglagesArchivagePage& reglages) {
  if (!(reglages == Taches.Archivage())) Taches.ModifierArchivage(reglages);
  ActualiserArchivage();
}

void TPageSauvegardeArchivage::CocherSauvegarde(bool coche) {
  if (Consultation || !Taches.SauvegardeExiste()) return;
  TReglagesSauvegardePage r = Taches.Sauvegarde();
  r.Active = coche;
  ModifierSauvegarde(r);
}

void TPageSauvegardeArchivage::ChoisirPeriode(std::int32_t index) {
  // Looked up before the guards because 0, for an index outside the list or the base variant, is
  // one of the reasons to stop.
  const std::int32_t parJour = SauvegardesParJourDeIndex(Variante, index);
  if (Consultation || parJour == 0 || !Taches.SauvegardeExiste()) return;
  TReglagesSauvegardePage r = Taches.Sauvegarde();
  r.SauvegardesParJour = parJour;
  ModifierSauvegarde(r);
}

void TPageSauvegardeArchivage::ParcourirSauvegarde() {
  if (Consultation || !BoutonsParcourir() || !Taches.SauvegardeExiste()) return;
  TReglagesSauvegardePage r = Taches.Sauvegarde();
  if (!ParcourirRepertoire(r.Repertoire)) return;
  ModifierSauvegarde(r);
}

// dossier is both the starting folder and the result; it is changed only when the answer is true,
// so after a false the callers write nothing.
bool TPageSauvegardeArchivage::ParcourirRepertoire(std::string& dossier) {
  // The dialog works on a copy, which keeps the stored folder intact on a cancel or a refusal.
  std::string choisi = dossier;
  if (!Taches.ChoisirRepertoire(choisi, TraduireOuCle("FicParametrePreferencesSauvegardeTitreParcourir"),
                                TraduireOuCle("FicParametrePreferencesSauvegardeValider")))
    return false;
  while (choisi.size() > 1 && choisi.back() == '/') choisi.pop_back();
  std::string canonique;
  if (const TRefusRepertoire refus = VerifierRepertoireSauvegarde(choisi, canonique); refus != TRefusRepertoire::Aucun) {
    // Titled with the folder as chosen, because the canonical path may be empty at this point.
    Taches.Refuser(choisi, TraduireOuCle(CleRefusRepertoire(refus)));
    return false;
  }
  // Compared in canonical form: choosing the stored folder again through a symbolic link counts as
  // no change.
  if (canonique == dossier) return false;
  dossier = canonique;
  return true;
}

void TPageSauvegardeArchivage::CocherArchivage(bool coche) {
  if (EnConstruction || Consultation || !Taches.ArchivageExiste()) return;
  TReglagesArchivagePage r = Taches.Archivage();
  if (r.Active == coche) return;
  r.Active = coche;
  ModifierArchivage(r);
}

void TPageSauvegardeArchivage::CocherMoment(std::uint8_t moment, bool coche) {
  if (EnConstruction || Consultation || !Taches.ArchivageExiste()) return;
  TReglagesArchivagePage r = Taches.Archivage();
  // Sets or clears one bit and leaves the others: 2 with 4 checked becomes 6, and unchecking 2
  // then leaves 4. The cast is needed because the bit operators work on int.
  r.Moments = static_cast<std::uint8_t>(coche ? r.Moments | moment : r.Moments & ~moment);
  ModifierArchivage(r);
}

void TPageSauvegardeArchivage::ParcourirArchivage() {
  if (EnConstruction || Consultation || !BoutonsParcourir() || !Taches.ArchivageExiste()) return;
  TReglagesArchivagePage r = Taches.Archivage();
  if (!ParcourirRepertoire(r.Repertoire)) return;
  ModifierArchivage(r);
}

// True means the value was accepted, not that it differed: typing the stored time again calls no
// setter and still answers true. 1439 is 23:59.
bool TPageSauvegardeArchivage::SaisirHeureArchivage(std::int32_t minutes) {
  if (Consultation || minutes < 0 || minutes > HeureArchivageMax || !Taches.ArchivageExiste()) return false;
  TReglagesArchivagePage r = Taches.Archivage();
  r.HeureArchivage = minutes;
  ModifierArchivage(r);
  return true;
}

bool TPageSauvegardeArchivage::SaisirNombreArchives(std::int32_t nombre) {
  // A refused count leaves the fields as they were, with no refresh, so the caller has to restore
  // the typed text.
  if (Consultation || nombre < NombreArchivesMin || nombre > NombreArchivesMax || !Taches.ArchivageExiste())
    return false;
  TReglagesArchivagePage r = Taches.Archivage();
  r.NombreArchives = nombre;
  ModifierArchivage(r);
  return true;
}

}  // namespace brevanor
