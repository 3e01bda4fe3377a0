#pragma once
// Change of language: the choice of the language module from the user's locale and the
// configuration file "Config.lng" next to the executable, its refresh from a download
// address, its installation as the process's language module, and the listeners (the
// translation dictionary) told before and after, any of which can refuse the change.
//
// A language module is a data file (see platform/ModulesDeDonnees.h); installing it makes
// it the module the texts are taken from. Nothing of it is ever run.
#include <cstdint>
#include <string>

#include "containers/ArraysValeurs.h"
#include "core/objects/Comparaison.h"
#include "core/objects/ObjetInterfacable.h"
#include "platform/Locale.h"
#include "platform/ModulesDeDonnees.h"

namespace brevanor {

using THandleModule = platform::THandleModule;

// An object that receives progress messages, one line at a time.
class TJournal : public TObject {
  BV_CLASSE(TJournal)

 public:
  virtual void Ajouter(const std::string& ligne) = 0;
};

// What the translation dictionary answers to take part in a change of language: Preparer
// reads the new module (a false answer refuses the change), Appliquer switches to it.
struct INotifiableChangementDeLangue : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6A839580-0498-4E00-B216-1882F1485993}");
  virtual bool Preparer(THandleModule module) = 0;
  virtual void Appliquer(THandleModule module) = 0;
};

// One attempt at loading a language module file.
class TModuleDeRessources : public TObject {
  BV_CLASSE(TModuleDeRessources)

 public:
  // The greatest download accepted by MettreAJour.
  static constexpr std::uint64_t TailleMaximaleParDefaut = 50ull * 1024 * 1024;
  static constexpr const char* AgentTelechargement = "Module de traduction Brevanor";

  TModuleDeRessources(std::string fichier, TJournal* journal) : NomFichier(std::move(fichier)), Journal(journal) {}
  // Frees the loaded module when it still holds it.
  ~TModuleDeRessources() override;

  // Replaces the file by the one at the address prefix followed by the file's name, when
  // the download is complete, within the size limit, not a web page, and matches the
  // SHA-256 digest published beside it (same address followed by ".sha256"). Otherwise
  // the file stays as it was. Only https addresses (and plain http to the loopback host)
  // are fetched.
  bool MettreAJour(const std::string& prefixe);
  // Loads the file on the first call; 0 when it cannot be loaded. With detacher, the
  // caller takes over the loaded module and this object forgets it.
  THandleModule Handle(bool detacher);
  // Makes the module the process's language module; the one it replaces is freed.
  void Installer();

  const std::string& GetNomFichier() const { return NomFichier; }

  // The download size limit of the process (TailleMaximaleParDefaut at start).
  static std::uint64_t GetTailleMaximale();
  static void SetTailleMaximale(std::uint64_t octets);

 protected:
  void Journaliser(const std::string& ligne) const;

  std::string NomFichier;
  TJournal* Journal = nullptr;  // not owned
  THandleModule HandleModule = 0;
};

// The registered listeners, in order of registration, each once.
class TListeNotifiables : public TObject {
  BV_CLASSE(TListeNotifiables)

 public:
  TListeNotifiables() = default;
  ~TListeNotifiables() override;
  void Construire() override;

  bool Ajouter(INotifiableChangementDeLangue* notifiable);
  bool Supprimer(INotifiableChangementDeLangue* notifiable);
  bool EstVide() const { return Notifiables == nullptr || Notifiables->NombreElements() == 0; }
  // Refreshes (when an address prefix is given), loads the file, asks every listener to
  // prepare, installs the module and tells every listener to apply. False, with the
  // installed module left in place, when the file cannot be loaded or a listener refuses.
  bool ChangerDeModule(const std::string& fichier, const std::string& prefixe, TJournal* journal);

 protected:
  // The listeners' references, without duplicates; a removal closes its slot, so that
  // the array keeps the order of registration.
  TPossede<TArrayOfIInterface> Notifiables;
};

class TImplChangementDeLangue : public TClasseNonInstanciable {
  BV_CLASSE(TImplChangementDeLangue)

 public:
  // The executable's folder with its trailing separator.
  static std::string RepertoireExecutable();
  // Points the folder at another one (empty: the executable's own again); the configuration
  // is read again from there.
  static void FixerRepertoireExecutable(const std::string& dossier);
  // "Config.lng" of the executable's folder (Windows-1252 on disk), read on the first call
  // and kept; empty when missing or unreadable.
  static std::string ContenuConfiguration();
  // Language (ISO 639) and country (ISO 3166) code of a locale identifier (0: the user's).
  static std::string InfoLocale(std::uint32_t locale, platform::TGenreInfoLocale genre);
  // The full path of the module for the locale, or empty.
  static std::string FichierModule(std::uint32_t locale);
  // The value of "CheminMiseAJour", or empty.
  static std::string LireCheminMiseAJour();
  static bool ChargerModule(const std::string& fichier, TJournal* journal);
  static bool MenuChangementDeLangueVisible();
  static bool AjouterNotifiable(INotifiableChangementDeLangue* notifiable);
  static bool SupprimerNotifiable(INotifiableChangementDeLangue* notifiable);
  // Frees the module's state (at the module's finalisation).
  static void Terminer();
};

class TChangementDeLangue : public TClasseNonInstanciable {
  BV_CLASSE(TChangementDeLangue)

 public:
  // Chooses, refreshes when configured, loads and installs the module of the locale (0: the
  // user's) and tells the listeners; true when a module was installed.
  static bool ChargerLangue(std::uint32_t locale, TJournal* journal);
  static bool MenuChangementDeLangueVisible();
  // False when the listener was already there.
  static bool AjouterNotifiable(INotifiableChangementDeLangue* notifiable);
  // True when the listener was there.
  static bool SupprimerNotifiable(INotifiableChangementDeLangue* notifiable);
};

void FinaliserChangementDeLangue();

}  // namespace brevanor
