#pragma once
// The base objects of the single-user edition, on the application's base: the product's base
// (the loaded mark and its events, the recovery offer of a newer copy), the graphical
// client's (its user settings in the ".CFG" file beside the base) and the single-user one
// (the open modes of a file, the questions asked when it cannot be opened for writing, the
// switch to consultation of a base opened read-only). Their work sessions open only outside
// consultation, and for the single-user base only while its file is open for writing.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/application/BaseApplication.h"

namespace brevanor {

class TApplicationClientServeur;

// The events of the product's bases, each with the base as its object.
struct TEvenementsBaseZOK {
  TypeEventId EtatChargement = 0;  // the loaded mark set (with notification) or cleared
  TypeEventId BaseLiberee = 0;     // the base object is being freed
};
const TEvenementsBaseZOK& EvenementsBaseZOK();

class TWinSessionDeTravail : public TNetSessionDeTravail {
  BV_CLASSE(TWinSessionDeTravail)

 public:
  // Only outside consultation.
  bool PeutOuvrir() override;
};

class TWinSessionDeTravailVedaderir : public TWinSessionDeTravail {
  BV_CLASSE(TWinSessionDeTravailVedaderir)

 public:
  // Only outside consultation, and while the base is not open read-only.
  bool PeutOuvrir() override;
};

class TWinCustomNetBase : public TBaseApplication {
  BV_CLASSE(TWinCustomNetBase)

 public:
  TWinCustomNetBase() = default;
  TWinCustomNetBase(TContexteApplication* contexte, std::int32_t numero, TFabriqueSession session);
  // The parent's; the windows told of a new main base; then the automatic tasks are switched
  // off.
  void Construire() override;
  // The freed-base event, then the parent's.
  void AvantDestruction() override;

  bool EstChargee() const { return Chargee; }
  // Sets the loaded mark once; with notifier the load-state event is published.
  void MarquerChargee(bool notifier);
  // When the mark is set: cleared, the automatic tasks switched off, the load-state event
  // published, the work session ended.
  void MarquerNonChargee();

  // The file's version kept (MemoriserVersion); after the parent's: the mark (without event),
  // the version applied, the event, the tasks given the base's settings.
  void FaireApresLecture(const TVersionLogiciel& entete) override;
  // The 272-byte version record of the file copied into the base's settings record.
  void MemoriserVersion(const TVersionLogiciel& version);
  // The school-year settings take the file's version: kept in the base's settings record
  // (as MemoriserVersion) for the school year's owner to read.
  virtual void AppliquerVersion(const TVersionLogiciel& version, bool consultation);
  // The parent's; then its warnings, or the error of a reading given up (passed on), go to
  // SignalerErreurs.
  void ChargerFichiers(TClasseFormat classe, IProgressionBase* progression) override;
  // Files open in a mode: for the main base opened for writing, the recovery offer (Yes
  // gives the open up for the copy, EExceptionAbandonPourRecuperationBackup).
  void DefinirModeOuverture(std::uint8_t mode) override;
  // After the parent's clean-up of a failed open: the mark cleared.
  void FaireApresEchecOuverture() override;
  // The message of a reading given up, by its reason, with an OK button (reason 6: none).
  void SignalerAbandonLecture(std::uint8_t raison, const TVersionLogiciel& version) override;
  // The parent's, then the engine's after-load hook (its failure swallowed).
  [[nodiscard]] TResultat* FaireApresChargement() override;
  // The parent's write; for the main base written to its own file, then the backup rule
  // (a write that failed makes the backup forget its copy first); a save to the base's own
  // files then hands its result to SignalerErreurs.
  [[nodiscard]] TResultat* EcrireFichiers(ISourceFichiers* destination) override;
  // The parent's close; then the users' subsystem and the engine are told that the base's
  // tables are gone.
  void Fermer(bool enregistrerParametres) override;
  // The initial settings record of the next creation: kept in the new base's settings
  // record for its owner; the new file's version kept there too (MemoriserVersion).
  void DefinirParametresInitiaux(std::span<const std::uint8_t> parametres);
  void InitialiserReglagesCreation() override;
  // The name of a Save as: the one the routine gives, else the save dialog's from the base's
  // folder and name with ".ZOK" (".ZOK" appended to a name without extension).
  bool DemanderNomFichier(std::int32_t contexte, std::string& nom) override;

 protected:
  // An open of the base's own (not a creation, a save under another name or a copy).
  bool OuvertureDeFichier() const;
  TApplicationClientServeur* Application() const;

 private:
  bool Chargee = false;
  std::vector<std::uint8_t> ParametresInitiaux;
};

class TWinNetBaseClientGraphique : public TWinCustomNetBase {
  BV_CLASSE(TWinNetBaseClientGraphique)

 public:
  using TWinCustomNetBase::TWinCustomNetBase;
  // The ".CFG" beside the base read (its defaults when it is missing), then the parent's.
  void FaireApresLecture(const TVersionLogiciel& entete) override;
  // The ".CFG" settings go to their owner installed in the application.
  bool AvecParametresUtilisateur() override;
  void ParametresParDefaut() override;
  void LireParametres(IFormatter* flux) override;
  void EcrireParametres(IFormatter* flux) override;
};

class TWinNetBaseVedaderir : public TWinNetBaseClientGraphique {
  BV_CLASSE(TWinNetBaseVedaderir)

 public:
  TWinNetBaseVedaderir() = default;
  TWinNetBaseVedaderir(TContexteApplication* contexte, std::int32_t numero);

  // Only read and write when the base demands writing (or exclusive work); else read and
  // write then read only; only read only in consultation or when the current user's right
  // on bases is read only.
  void ModesOuvertureParDefaut(std::vector<std::uint8_t>& modes) override;
  // A file that did not open in the mode: a base that demands writing tells the locked file
  // at once (SignalerFichierVerrouille, with its message under exclusive work); read only
  // with nothing after it fails with
  // "WinFichier/LaBase <file> WinFichier/UtilisationOuvertureImpossible"; any pair but read
  // and write then read only fails without text; for the main base, a file this user may
  // not write asks the consultation question, another the open-mode confirmation: any
  // answer but Yes gives the open up without message (EExceptionVerrouillageFichier).
  void SignalerEchecOuverture(std::uint8_t mode, std::uint8_t modeSuivant,
                              const std::vector<TNetFichier*>& echecs) override;
  // The parent's; then the main base opened read only outside consultation switches the
  // session to consultation until it closes.
  void DefinirModeOuverture(std::uint8_t mode) override;
  // Outside consultation the login check of the users' subsystem; in consultation only a
  // base opened read only by this switch, or one whose settings allow consultation, is read
  // ("WinFichier/PasConsult"), and only when the consultation login answers the
  // consultation level. A refusal fails the open.
  void ControlerApresLecture() override;
  // The parent's; then the access mode kept before the switch comes back.
  void Fermer(bool enregistrerParametres) override;

  std::uint8_t ModeAccesAvantConsultation() const { return ModeAccesGarde; }
  // The failure of the last open was already shown to the user (its caller shows it no more).
  bool EchecOuvertureAffiche() const { return EchecAffiche; }

 private:
  // The base's settings demand writing (or exclusive work).
  bool ExigeEcriture();
  std::uint8_t ModeAccesGarde = 0;
  bool EchecAffiche = false;
};

// The text of a key of the translation list; the key itself when the list has none.
std::string TexteCleBase(std::string_view cle);

// The message of a reading given up (the reason the reading gave, the file's version, the
// access mode, whether the main menu shows its update command, the support-contact text):
// its title (empty: the box's own) and text; false for reason 6, which shows nothing.
struct TMessageAbandonLecture {
  std::string Titre, Texte;
};
bool MessageAbandonLecture(std::uint8_t raison, const TVersionLogiciel& version, bool consultation,
                           bool menuMiseAJourVisible, const std::string& contact, TMessageAbandonLecture& message);

// The product base of that number (made on first use); nil when it is not one.
TWinCustomNetBase* BaseParNumero(std::int32_t numero);

// A file this user may not write (or whose write permissions are all off).
bool FichierNonInscriptible(const std::string& chemin);

// The failure of a file that a base demands to write: always raises EExceptionVerrouillageFichier
// carrying "WinFichierLectureSeule_S" for a file that exists and that this user may not
// write, "WinFichierVerrouille_S" for another that exists, "Vous ne possédez pas les droits
// permettant d'écrire le fichier %s" for a missing one, each formatted with the file's name.
// With the message, that text is first shown with OK through the context's message hook.
[[noreturn]] void SignalerFichierVerrouille(TContexteApplication* contexte, const std::string& fichier,
                                            bool avecMessage);

// The debug option that reports base errors: what the installed hook answers (none: off).
using TOptionDebugBase = bool (*)();
void InstallerOptionDebugErreursBase(TOptionDebugBase option);
[[nodiscard]] bool OptionDebugErreursBase();
// Under that option only, an error result (nil or not an error: nothing) is shown with the
// application's error notice, titled "Erreur Base de données", with the error's text and
// its causes, one a line.
void SignalerErreurs(TResultat* resultat);

}  // namespace brevanor
