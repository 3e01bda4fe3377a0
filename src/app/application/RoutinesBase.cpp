/*
 * Drives the life of the current base, from opening to release, against one shared application
 * object whose current base number selects the base worked on. The helpers look that base up anew
 * at each call, so the base they give can change or be null between two steps. Opening starts with
 * the confirmed close, which may itself run a save, and a failed save falls back on Save as.
 * Exceptions thrown by the base object are turned here into notices and a false result. The
 * waiting window is a scope guard, so it is gone before a catch block shows its message.
 */
#include "app/application/RoutinesBase.h"

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/BasesVedaderir.h"
#include "app/application/InstanceApplication.h"
#include "app/application/PreferencesUtilisateur.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/CopieBase.h"
#include "netbase/ControleBase.h"
#include "netbase/FichierBase.h"
#include "netbase/FichierReseau.h"
#include "platform/Collation.h"
#include "platform/FichiersPartages.h"
#include "platform/Flux.h"

namespace brevanor {

namespace {

constexpr std::uint8_t routinesGenreQuestion = 1, routinesGenreAlerte = 5;
// These are bits to be combined: yes, no and cancel give 1 | 2 | 4 = 7. The reply comes back in
// another numbering, where the callers below test 2 for cancel and 7 for no, so a reply must not
// be compared with these constants.
constexpr std::uint8_t routinesOui = 1, routinesNon = 2, routinesAnnuler = 4, routinesOk = 8;

TApplicationClientServeur& routinesApplication() { return ApplicationClientServeur(); }
std::int32_t routinesNumero() { return routinesApplication().Contexte().NumeroBaseCourante(); }
// Looks up without creating, unlike Base(numero) used to open and create; callers test for null.
TNetBase* routinesBase() { return routinesApplication().Contexte().BaseExistante(routinesNumero()); }

int routinesMessage(const std::string& texte, std::uint8_t genre, std::uint8_t boutons) {
  return AfficherMessageDonnees(&routinesApplication().Contexte(), texte, genre, boutons);
}

// The byte lengths must match before the locale comparison is tried, so a text of another length
// that collates as equal is still refused.
bool routinesExtension(const std::string& nom, const char* extension) {
  const std::string e = ExtensionDe(nom);
  return e.size() == std::char_traits<char>::length(extension) && platform::ComparerTexteLocale(e, extension) == 0;
}

void routinesLibererBase(std::int32_t numero) { (void)routinesApplication().LibererBase(numero); }

// The error of a base exception shown with OK, base 0 current meanwhile when base 1 was.
void routinesAfficherErreurBase(const std::string& texte) {
  TContexteApplication& contexte = routinesApplication().Contexte();
  const bool secondaire = contexte.NumeroBaseCourante() == 1;
  if (secondaire) contexte.EmpilerBaseCourante(0);
  (void)routinesMessage(texte, routinesGenreAlerte, routinesOk);
  if (secondaire) (void)contexte.DepilerBaseCourante();
}

// The routine's waiting window, open while the guard lives (nothing without the windows).
class TPatienceRoutine {
 public:
  // The window interface is fetched once; when it is null, the other methods do nothing and
  // Progression gives null, which the base calls receive as it is.
  TPatienceRoutine(const std::string& texte, bool afficher) : Fenetres(routinesApplication().FenetresRoutines()) {
    if (Fenetres != nullptr) Fenetres->OuvrirPatience(texte, afficher);
  }
  ~TPatienceRoutine() { Fermer(); }
  TPatienceRoutine(const TPatienceRoutine&) = delete;
  TPatienceRoutine& operator=(const TPatienceRoutine&) = delete;
  void Fermer() {
    // The pointer is cleared before the window is closed, so an early Fermer followed by the
    // destructor closes it once only.
    if (Fenetres != nullptr) std::exchange(Fenetres, nullptr)->FermerPatience();
  }
  void Texte(const std::string& texte) {
    if (Fenetres != nullptr) Fenetres->TextePatience(texte);
  }
  IProgressionBase* Progression() const { return Fenetres != nullptr ? Fenetres->Progression() : nullptr; }

 private:
  IFenetresRoutinesBase* Fenetres;
};

void routinesApresEnregistrement() {
  if (IFenetresRoutinesBase* fenetres = routinesApplication().FenetresRoutines()) fenetres->ApresEnregistrement();
}


}  // namespace

bool EstBaseSecondaire() { return routinesNumero() == 1; }

// Nothing is touched when the user cancels the close of the former base. The handlers are tried in
// order, so the particular abandon exceptions stand before the general ones, and each of them
// frees the base object before returning.
bool OuvrirFichierBase(const std::string& nom, bool enregistrerApres) {
  if (!FermerBaseAvecConfirmation()) return false;
  TApplicationClientServeur& application = routinesApplication();
  const std::int32_t numero = routinesNumero();
  try {
    TNetBase* base = application.Base(numero);
    if (base == nullptr) return false;
    TPatienceRoutine patience(std::string(), false);
    base->OuvrirBase(nom, {}, patience.Progression());
  } catch (const EExceptionAbandonPourRecuperationBackup& e) {
    // The path is copied out before the base is freed. The second opening passes true whatever the
    // caller asked, so that the recovery copy goes through the save check at the end.
    const std::string copie = e.GetFichier();
    routinesLibererBase(numero);
    return OuvrirFichierBase(copie, true);
  } catch (const EExceptionAbandonLecture&) {
    routinesLibererBase(numero);
    return false;
  } catch (const EExceptionAbandonUtilisateur&) {
    routinesLibererBase(numero);
    return false;
  } catch (const EExceptionNet& e) {
    // A lock refused by the user carries no error: the open is given up silently; a failure
    // the base object has already shown is not shown again.
    const auto* vedaderir = dynamic_cast<const TWinNetBaseVedaderir*>(application.Contexte().BaseExistante(numero));
    // The text is taken from the exception and shown before the base is freed. A base that is not
    // a TWinNetBaseVedaderir cannot have shown the failure itself, so its error is shown here.
    if (e.GetResultat() != nullptr && (vedaderir == nullptr || !vedaderir->EchecOuvertureAffiche()))
      routinesAfficherErreurBase(e.GetResultat()->Message());
    routinesLibererBase(numero);
    return false;
  } catch (const std::exception& e) {
    routinesAfficherErreurBase(e.what());
    routinesLibererBase(numero);
    return false;
  }
  // An opening that returns without an exception is not enough: the base must also be marked as
  // loaded.
  if (!application.BaseChargee(numero)) return false;
  TNetBase* base = application.Contexte().BaseExistante(numero);
  if (enregistrerApres && base != nullptr) {
    // The version tested is that of the header as read: 13 asks for a new name, 14 does not. Base
    // 1 escapes this test but not the one on the recovery extension.
    const bool ancienne = numero != 1 && base->EnteteOrigine().Majeure < 14;
    const bool recuperation = routinesExtension(base->GetChemin(), ".~zok");
    // The save comes last in the condition, so it runs only for an old or recovered base outside
    // consultation; in consultation the base stays open unsaved.
    if ((ancienne || recuperation) && !application.EnConsultation() && !EnregistrerBaseSous(std::string(), true)) {
      base->Session()->Fermer();
      (void)FermerBaseAvecConfirmation();
      return false;
    }
  }
  return true;
}

bool CreerNouvelleBase(const std::string& nom, const TParametresInitiauxBase* parametres) {
  TApplicationClientServeur& application = routinesApplication();
  const std::int32_t numero = routinesNumero();
  try {
    TNetBase* base = application.Base(numero);
    if (base == nullptr) return false;
    auto* produit = dynamic_cast<TWinCustomNetBase*>(base);
    // The initial settings must be handed over before CreerBase, which keeps them in the new base.
    if (produit != nullptr && parametres != nullptr) produit->DefinirParametresInitiaux(*parametres);
    TPatienceRoutine patience(std::string(), false);
    base->CreerBase(nom, {}, patience.Progression());
    if (produit != nullptr) produit->MarquerChargee(true);
    return true;
  } catch (const EExceptionNet& e) {
    routinesAfficherErreurBase(e.GetResultat() != nullptr ? e.GetResultat()->Message() : std::string(e.what()));
  } catch (const std::exception& e) {
    routinesAfficherErreurBase(e.what());
  }
  routinesLibererBase(numero);
  return false;
}

bool EnregistrerBase() {
  TNetBase* base = routinesBase();
  if (base == nullptr) return false;
  bool reussi = false;
  TPatienceRoutine patience(TexteCleBase("WinReseau/EnregistrementEnCours"), true);
  try {
    // The file is replaced whole; its former content stays as ".bak" (a failed save leaves
    // both as they were). The user settings file follows under its own text.
    TPossede<TResultat> resultat(base->EcrireFichiers(nullptr));
    // A null result means success; any result object is owned here, freed at the end of the block,
    // and counts as a failure.
    reussi = !resultat;
    // Thrown to join the handler below, so a returned error and a raised one get the same notice
    // and the same Save as.
    if (!reussi) throw EExceptionEcritureFichier(nullptr);
    patience.Texte(TexteCleBase("WinReseau/EnregistrementParametresUtil"));
    // A failure here also leads to the notice and Save as, but the function still returns true,
    // since the base file was already written.
    if (base->AvecParametresUtilisateur()) base->EnregistrerParametresUtilisateur();
  } catch (const std::exception&) {
    // Closed by hand because this guard lives outside the try block and would otherwise stay open
    // behind the message.
    patience.Fermer();
    (void)routinesMessage(TexteCleBase("WinFichier/EcritureImpossible"), routinesGenreAlerte, routinesOk);
    (void)EnregistrerBaseSous(std::string(), false);
  }
  // Tells of the direct save only: after a failed write the answer is false, whatever came of the
  // Save as.
  return reussi;
}

bool EnregistrerBaseEtActualiser() {
  const bool reussi = EnregistrerBase();
  routinesApresEnregistrement();
  return reussi;
}

// With reessayer true there are at most two attempts: the first failure shows the notice and calls
// again with false, and the second shows it and returns false.
bool EnregistrerBaseSous(const std::string& nom, bool reessayer) {
  TNetBase* base = routinesBase();
  if (base == nullptr) return false;
  TApplicationClientServeur& application = routinesApplication();
  // The About box first, when the base's display preference asks it at each Save as.
  if (auto* preferences = dynamic_cast<TParametresUtilisateurPreferences*>(application.ParametresUtilisateur());
      preferences != nullptr && application.FenetresRoutines() != nullptr &&
      preferences->Preferences(routinesNumero()).AProposAChaqueEnregistrerSous != 0)
    application.FenetresRoutines()->AfficherAProposEnregistrement();
  try {
    TPatienceRoutine patience(std::string(), false);
    // The name reaches the save through this application field, so every way out clears it;
    // otherwise it would remain set for a later Save as.
    application.NomEnregistrementImpose = nom;
    base->EnregistrerSous({}, patience.Progression(), 0);
    application.NomEnregistrementImpose.clear();
    patience.Fermer();
    routinesApresEnregistrement();
    return true;
  } catch (const EExceptionAbandonUtilisateur&) {
    // Giving up is the user's choice: no notice is shown and no second attempt is made, even with
    // reessayer.
    application.NomEnregistrementImpose.clear();
    return false;
  } catch (const std::exception&) {
    application.NomEnregistrementImpose.clear();
    (void)routinesMessage(TexteCleBase("WinFichier/EcritureImpossible"), routinesGenreAlerte, routinesOk);
    return reessayer && EnregistrerBaseSous(nom, false);
  }
}

TErreur* EnregistrerCopieBase(const std::string& nom, bool demander) {
  TNetBase* base = routinesBase();
  if (base == nullptr) return Creer<TErreur>("EnregistrerCopieBase : pas de base courante");
  // The question is put only when the file exists and demander is set; without demander an
  // existing file is replaced unasked.
  if (platform::FichierExiste(nom) && demander &&
      routinesMessage(Formater(TexteCleBase("WinFichier/FichierExisteDeja"), {"\r\n"}), routinesGenreQuestion,
                      routinesOui | routinesNon) == 7)
    return nullptr;
  return EcrireCopieBase(base, nom);
}

bool ConfirmerFermeture() {
  TApplicationClientServeur& application = routinesApplication();
  const std::int32_t numero = routinesNumero();
  TNetBase* base = routinesBase();
  if (base == nullptr || !application.BaseChargee(numero) || !base->GetModifiee() || application.EnConsultation())
    return true;
  const int reponse = routinesMessage(TexteCleBase("WinFichier/EnregistrerModifs"), routinesGenreQuestion,
                                      routinesOui | routinesNon | routinesAnnuler);
  // Cancel stops the close, no lets it go on and drops the changes, and any other reply saves. A
  // save that returns false also stops the close, so the base stays open with its changes.
  if (reponse == 2) return false;
  if (reponse == 7) return true;
  // A base opened from an ".arch" file is not saved over that file: a new name is asked, with one
  // more attempt on failure.
  if (routinesExtension(base->GetChemin(), ".arch")) return EnregistrerBaseSous(std::string(), true);
  return EnregistrerBase();
}

bool FermerBaseAvecConfirmation() {
  if (!ConfirmerFermeture()) return false;
  TApplicationClientServeur& application = routinesApplication();
  IFenetresRoutinesBase* fenetres = application.FenetresRoutines();
  // The windows are warned after the user has agreed and while the base is still loaded.
  if (fenetres != nullptr && application.BaseChargee(routinesNumero())) fenetres->AvantFermetureBase();
  FermerBase();
  return true;
}

// Asks nothing, so unsaved changes are lost unless ConfirmerFermeture ran first. The order
// matters: the loaded mark is removed, the files and the base are closed, the lock is released,
// and the object is freed last because the earlier steps use it. A base that exists but is not
// loaded is only freed.
void FermerBase() {
  TApplicationClientServeur& application = routinesApplication();
  const std::int32_t numero = routinesNumero();
  TNetBase* base = routinesBase();
  if (base == nullptr) return;
  if (application.BaseChargee(numero)) {
    if (auto* produit = dynamic_cast<TWinCustomNetBase*>(base)) produit->MarquerNonChargee();
    base->FermerFichiers();
    base->Fermer(!application.EnConsultation());
    if (base->Controle() != nullptr) base->Controle()->Deverrouiller(true);
  }
  routinesLibererBase(numero);
}

}  // namespace brevanor
