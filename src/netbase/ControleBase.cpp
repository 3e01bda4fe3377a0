/*
 * Counts the locks on a base's control file, turns system error numbers into disk states, and
 * keeps the session values of the settings store. The first successful lock opens the file and
 * notifies the locked event, nested locks only raise the count, and the last unlock closes the
 * file and notifies the unlocked event. The lock level and the interrupted-read flag live in the
 * base's context, not in the control. The session functions share one registry object: until
 * InitialiserRegistre creates it, writes do nothing and reads give an empty text.
 */
#include "netbase/ControleBase.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "netbase/ContexteApplication.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBase.h"
#include "platform/Collation.h"
#include "platform/Dossiers.h"
#include "platform/FichiersPartages.h"
#include "platform/Reglages.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TNetControleBase, TNetFichierParametres, IControleBase, IEtatFichier)
BV_DEFINIR_CLASSE(TRegistreBase, TRegistre)

namespace {

TCrochetsDialogueBase crochetsControle;
TypeEventId evtControleVerrouille = 0;
TypeEventId evtControleDeverrouille = 0;
TRegistreBase* registreSession = nullptr;  // owned, freed by LibererRegistre

std::string controleTraduit(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

// Uses the registry without a null test, so callers check registreSession first. The root already
// ends with a backslash, which is why "Session" is appended directly.
std::string registreCleSession() { return registreSession->GetRacine() + "Session"; }

}  // namespace

void InitialiserControleBase() {
  (void)TNetControleBase::EvtControleVerrouille();    // allocated now, not on first use
  (void)TNetControleBase::EvtControleDeverrouille();
}

// Replaces both hooks at once: a structure with a null member removes that hook, and Verrouiller
// then skips the call.
void InstallerCrochetsDialogueBase(const TCrochetsDialogueBase& crochets) { crochetsControle = crochets; }

// ---------------------------------------------------------------------------
// TNetControleBase

namespace {

// Null when the control has no base; each caller tests the result before using it.
TContexteApplication* controleContexte(const TNetControleBase* c) {
  return c->GetBase() != nullptr ? c->GetBase()->Contexte() : nullptr;
}

}  // namespace

std::uint8_t TNetControleBase::NiveauVerrou() const {
  const TContexteApplication* c = controleContexte(this);
  return c != nullptr ? c->GetNiveauVerrou() : 0;
}

bool TNetControleBase::LectureInterrompue() const {
  const TContexteApplication* c = controleContexte(this);
  return c != nullptr && c->GetLectureInterrompue();
}
TypeEventId TNetControleBase::EvtControleVerrouille() {
  // Zero stands for "not allocated yet". Once given, the id stays the same, so subscribers and
  // notifications agree on it.
  if (evtControleVerrouille == 0) evtControleVerrouille = TObjetAbonnant::NouvelEventId();
  return evtControleVerrouille;
}
TypeEventId TNetControleBase::EvtControleDeverrouille() {
  if (evtControleDeverrouille == 0) evtControleDeverrouille = TObjetAbonnant::NouvelEventId();
  return evtControleDeverrouille;
}

// Reports nothing itself: a caller learns whether it holds the lock from NombreVerrous or
// EstVerrouille.
void TNetControleBase::Verrouiller(bool avertir, std::uint8_t mode, std::uint8_t niveau) {
  TContexteApplication* contexte = controleContexte(this);
  // The level only rises while locks are held: a nested call with 1 under a level of 3 keeps 3. It
  // falls back to 0 when the lock ends.
  if (contexte != nullptr) contexte->SetNiveauVerrou(std::max(contexte->GetNiveauVerrou(), niveau));
  // Once a lock is held, mode and avertir are not looked at; the file stays open in the mode it
  // already has.
  if (Verrous > 0) {
    ++Verrous;
    return;
  }
  // Only an outermost lock clears the flag, so a nested one cannot erase an interruption noted
  // under the lock already held.
  if (contexte != nullptr) contexte->SetLectureInterrompue(false);
  // This first attempt asks for no retry, so a file held elsewhere fails at once and the quiet
  // path stays quick.
  if (mode != GOF_Aucun && !FichierOuvert) {
    try {
      FichierOuvert.reset(TFichierReseau::CreerFichier(Chemin, mode, true, false, false));
      ModeOuvert = mode;
    } catch (const std::exception&) {
      // Held elsewhere: not locked.
    }
  }
  // Also reached when the file was already open with a count of 0: that opening then serves as the
  // lock, whatever the mode asked. The count rises before the event, so handlers see the control
  // as locked.
  if (FichierOuvert) {
    ++Verrous;
    Notifier(EvtControleVerrouille(), this);
    return;
  }
  if (!avertir) return;
  // Only an existing file is reported as read-only; a missing one goes straight to the second
  // attempt.
  if (Existe() && ::access(Chemin.c_str(), W_OK) != 0 && crochetsControle.AfficherMessage != nullptr)
    (void)crochetsControle.AfficherMessage(controleTraduit("netbasesV") + "\r\n" + controleTraduit("netbasesVe") +
                                           "\r\n" + controleTraduit("netbasesp"));  // an information only
  const std::string attente = controleTraduit("netbasesVeu");
  // The hiding call below is reached on failure too, because OuvrirFichierControle turns standard
  // exceptions into false.
  if (crochetsControle.Patience != nullptr) crochetsControle.Patience(attente, true);
  (void)OuvrirFichierControle(mode);  // a failure leaves the count unchanged, which the caller sees
  if (crochetsControle.Patience != nullptr) crochetsControle.Patience(attente, false);
}

bool TNetControleBase::OuvrirFichierControle(std::uint8_t mode) {
  try {
    // The new file is made before reset runs, so a throw leaves FichierOuvert, ModeOuvert and the
    // count untouched.
    FichierOuvert.reset(TFichierReseau::CreerFichier(Chemin, mode, false, false, true));
    ModeOuvert = mode;
  } catch (const std::exception&) {
    return false;
  }
  ++Verrous;
  Notifier(EvtControleVerrouille(), this);
  return true;
}

void TNetControleBase::Deverrouiller(bool forcer) {
  // An unlock without a matching lock does nothing and sends no event.
  if (Verrous <= 0) return;
  // With forcer, three locks fall to 0 in one call; without it they go 3, 2, 1, and only the call
  // made at 1 closes the file.
  if (forcer || Verrous == 1) {
    if (TContexteApplication* contexte = controleContexte(this)) contexte->SetNiveauVerrou(0);
    Fermer();
    Notifier(EvtControleDeverrouille(), this);
    Verrous = 0;
  } else {
    --Verrous;
  }
}

// Called after a save has put a new file in place. When the base class manages to reopen it, the
// count is kept: two locks before the save are still two after it.
void TNetControleBase::ApresRemplacement(bool etaitOuvert) {
  TNetFichierParametres::ApresRemplacement(etaitOuvert);
  // The new file could not be locked again: the control is no longer locked.
  if (etaitOuvert && !FichierOuvert && Verrous > 0) {
    Verrous = 0;
    if (TContexteApplication* contexte = controleContexte(this)) contexte->SetNiveauVerrou(0);
    Notifier(EvtControleDeverrouille(), this);
  }
}

// ---------------------------------------------------------------------------
// TDisqueInfos

std::string TDisqueInfos::Lecteur(const std::string& chemin) {
  // "/data/b.x" gives "/data/", "b.x" gives "./", and "/b.x" gives "/", whose slash is not
  // doubled.
  std::string d = std::filesystem::path(chemin).parent_path().string();
  if (d.empty()) d = ".";
  if (d.back() != '/') d += '/';
  return d;
}

std::int32_t TDisqueInfos::EtatDErreur(int erreur) {
  switch (erreur) {
    case 0: return 5;
    case ENOENT: return 2;
    case ENOTDIR: return 3;
    case ENXIO: case ENODEV: case ENOMEDIUM: return 7;
    case ENOSPC: case EDQUOT: return 9;
    case EIO: case EUCLEAN: return 10;
    case EMEDIUMTYPE: return 11;
    case ENETUNREACH: case ENETDOWN: case ECONNABORTED: case ECONNRESET: case EHOSTUNREACH: case EHOSTDOWN:
    case ETIMEDOUT: case ESTALE: return 13;
    // Errors with no state of their own, EACCES for instance, give 0; EtatDisque then uses its
    // translated text for them.
    default: return 0;
  }
}

std::int32_t TDisqueInfos::EtatDisque(const std::string& chemin, std::string* message, bool estDossier) {
  std::string dossier = estDossier ? chemin : Lecteur(chemin);
  // The folder is tested before the file, so that a missing folder and a missing file give
  // different states.
  int erreur = platform::ErreurAcces(dossier, true);
  std::int32_t etat = 0;
  if (erreur == ENOENT) {
    // Set here and not through EtatDErreur, which would turn ENOENT into 2, the state of a missing
    // file.
    etat = 3;
  } else if (erreur != 0) {
    etat = EtatDErreur(erreur);
  } else if (!estDossier && (erreur = platform::ErreurAcces(chemin, false)) != 0) {
    // The condition above has stored the file's own error in erreur: a missing file in an existing
    // folder gives 2.
    etat = EtatDErreur(erreur);
  } else if (platform::DisquePlein(dossier)) {
    etat = 9;
    // No call failed on this path, so an error number is supplied for the message text below.
    erreur = ENOSPC;
  } else {
    etat = 5;
  }
  if (message != nullptr) {
    message->clear();
    if (etat != 5) {
      if (dossier.empty() || dossier.back() != '/') dossier += '/';
      // Only state 0 has a translated text; the other states, or an empty translation, use the
      // system's text for erreur.
      const std::string texte = etat == 0 ? controleTraduit("DisqueVolumeInformationsInconnu") : std::string();
      *message = (texte.empty() ? platform::TexteErreurSysteme(erreur) : texte) + Formater(" (%s)", {dossier});
    }
  }
  return etat;
}

bool TDisqueInfos::DisqueAccessible(const std::string& chemin, std::string* message, bool estDossier) {
  const std::int32_t etat = EtatDisque(chemin, message, estDossier);
  // Of the states EtatDisque can return, 2, 5 and 9 pass: a missing file or a full disk still
  // means that the folder answers. The message is filled for 2 and 9 even though the result is
  // true.
  return etat == 1 || etat == 2 || etat == 5 || etat == 6 || etat == 9 || etat >= 14;
}

// ---------------------------------------------------------------------------
// Settings store

void TRegistreBase::EcrireValeur(const std::string& cle, const std::string& nom, const std::string& valeur) {
  // Each access overwrites the flag and the text, so they describe the latest one only.
  Erreur = !platform::TReglages::Ecrire(platform::TRuche::Utilisateur, cle, nom, valeur);
  MessageErreur = Erreur ? Formater("RegSetValueEx failed for path \"%s\" key \"%s\"", {cle, nom}) : std::string();
}

bool TRegistreBase::LireValeur(const std::string& cle, const std::string& nom, std::string& valeur) {
  valeur.clear();
  Erreur = false;
  MessageErreur.clear();
  // The key is tested apart from the value so that the message tells which of the two is missing.
  if (!platform::TReglages::CleExiste(platform::TRuche::Utilisateur, cle)) {
    Erreur = true;
    MessageErreur = Formater("OpenKey failed for path \"%s\"", {cle});
    return false;
  }
  auto v = platform::TReglages::Lire(platform::TRuche::Utilisateur, cle, nom);
  if (!v) {
    Erreur = true;
    MessageErreur = Formater("Key \"%s\" not found in path \"%s\"", {nom, cle});
    return false;
  }
  // A longer value is cut to 16383 bytes without setting Erreur.
  valeur = v->substr(0, 16383);
  return true;
}

void InitialiserRegistre(const TVersionLogiciel& version, std::int32_t nombreParDefaut) {
  // Frees the registry of an earlier call, so initialising again does not leak it.
  LibererRegistre();
  registreSession = Creer<TRegistreBase>();
  registreSession->SetRacine("Software\\Brevanor\\" + version.Produit() + "\\" + std::to_string(version.Majeure) + "." +
                             std::to_string(version.Mineure) + "\\");
  (void)LireNombreBasesMemorisees(nombreParDefaut);  // written back when missing
}

// The pointer becomes null, so later session calls fall back on their null tests; a pointer
// obtained earlier from RegistreBase is no longer valid.
void LibererRegistre() { LibererEtNil(registreSession); }

TRegistreBase* RegistreBase() { return registreSession; }

void EcrireValeurSession(const std::string& nom, const std::string& valeur) {
  if (registreSession != nullptr) registreSession->EcrireValeur(registreCleSession(), nom, valeur);
}

// A missing value and an empty one look the same here; the registry's Erreur flag tells them
// apart.
std::string LireValeurSession(const std::string& nom) {
  std::string v;
  if (registreSession != nullptr) registreSession->LireValeur(registreCleSession(), nom, v);
  return v;
}

std::string BaseMemorisee(std::int32_t rang) { return LireValeurSession("Base " + std::to_string(rang)); }

void MemoriserBase(const std::string& chemin) {
  if (registreSession == nullptr) return;
  const std::string cle = registreCleSession();
  std::string precedente;
  // Shifts the list down by one until a free rank or the path's old place. With A, B, C stored,
  // memorising B writes A at rank 2 and stops, giving B, A, C; memorising D gives D, A, B, C. When
  // all ranks are taken by other paths, the last one drops out.
  for (std::int32_t rang = 1; rang <= NombreMaxBasesMemorisees; ++rang) {
    std::string valeur;
    // Read before the write below replaces it, since this value moves on to the next rank.
    const bool lue = registreSession->LireValeur(cle, "Base " + std::to_string(rang), valeur);
    if (rang >= 2) registreSession->EcrireValeur(cle, "Base " + std::to_string(rang), precedente);
    if (!lue || valeur.empty() || (valeur.size() == chemin.size() && platform::ComparerTexteLocale(valeur, chemin) == 0))
      break;
    precedente = valeur;
  }
  registreSession->EcrireValeur(cle, "Base 1", chemin);
}

std::int32_t LireNombreBasesMemorisees(std::int32_t defaut) {
  const std::string texte = LireValeurSession("NombreBasesMemorisees");
  try {
    // A text that is not a number, or is out of range, raises in stoi and leads to the default
    // below.
    if (!texte.empty()) return std::stoi(texte);
  } catch (const std::exception&) {
  }
  // Integer division: a default of 9 gives 4. The result is stored, so later calls read it back
  // and ignore defaut.
  const std::int32_t n = defaut / 2;
  EcrireNombreBasesMemorisees(n);
  return n;
}

std::string CheminBaseParDefaut(std::string extension, const std::string& nom) {
  // "x" becomes ".x"; an empty extension becomes a lone ".".
  if (extension.empty() || extension[0] != '.') extension.insert(0, ".");
  std::string derniere;
  const bool lue = registreSession != nullptr && registreSession->LireValeur(registreCleSession(), "Base 1", derniere);
  std::string chemin;
  if (!lue) {
    chemin = platform::RepertoireExecutable() + nom + "*" + extension;
  } else {
    chemin = derniere;
    const std::string ext = ExtensionDe(derniere);
    const bool memeExtension = ext.size() == extension.size() && platform::ComparerTexteLocale(ext, extension) == 0;
    // A last base with the wanted extension is kept even when its file is gone; the folder test
    // below still applies to it.
    if (!memeExtension && !platform::FichierExiste(derniere)) chemin = TDisqueInfos::Lecteur(derniere) + "*" + extension;
  }
  std::error_code ec;
  const std::filesystem::path dossier = std::filesystem::path(chemin).parent_path();
  if (dossier.empty() || !std::filesystem::is_directory(dossier, ec)) chemin = "*" + extension;
  return chemin;
}

void EcrireNombreBasesMemorisees(std::int32_t nombre) { EcrireValeurSession("NombreBasesMemorisees", std::to_string(nombre)); }

}  // namespace brevanor
