#pragma once
// The data module, made first at start-up: the shared dialogs (base files, user settings
// files, colours), the data pop-up menu, the languages of the rich-text editor and of its
// spell checker, the list of archive folders kept in the session values, and the one call
// every window makes after a change of the data, SignalerModification.
#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/kit/models/Couleurs.h"

class Hunspell;
class QColorDialog;
class QFileDialog;

namespace brevanor {

class TBVSkinPopupMenu;
class TContexteApplication;
class TNotifiableLangueFiche;

// The languages of a program language code: the rich-text editor's ("IT", "NL", else "FR"),
// the spell checker's configuration file (none: the one in place is kept) and its interface
// language number.
struct TChoixLangues {
  std::string LangueEditeur;
  std::optional<std::string> ConfigurationCorrecteur;
  std::int32_t LangueInterfaceCorrecteur = 12;
  bool operator==(const TChoixLangues&) const = default;
};
TChoixLangues ChoixLangues(const std::string& codeLangue);

// The spell checker of the rich-text editor, on hunspell: its configuration names the
// dictionary ("SpellIt.cfg" the Italian one, any other the French one), read from the
// system's hunspell folder.
class TCorrecteurOrthographe {
 public:
  TCorrecteurOrthographe();
  ~TCorrecteurOrthographe();
  TCorrecteurOrthographe(const TCorrecteurOrthographe&) = delete;
  TCorrecteurOrthographe& operator=(const TCorrecteurOrthographe&) = delete;

  // Takes the configuration and loads its dictionary; false (the checker unavailable) when
  // the dictionary is not installed.
  bool Configurer(const std::string& configuration);
  const std::string& GetConfiguration() const { return Configuration; }
  // The dictionary's name ("fr_FR", "it_IT") of a configuration file.
  static std::string DictionnaireDe(const std::string& configuration);
  bool Disponible() const { return Correcteur != nullptr; }
  // A word in UTF-8: known to the dictionary (every word when unavailable).
  bool Verifier(const std::string& mot) const;
  std::vector<std::string> Suggestions(const std::string& mot) const;
  std::int32_t LangueInterface = 12;
  // The folder of the dictionaries (tests point it elsewhere).
  static std::string DossierDictionnaires;

 private:
  std::string Configuration;
  std::unique_ptr<Hunspell> Correcteur;
};

class TFicheGlobale : public QObject {
 public:
  static constexpr std::size_t NombreMaxDossiersArchivage = 50;

  // The module over the application's context (not owned; nil: no base to signal); its
  // creation step runs at once (FormCreate).
  explicit TFicheGlobale(TContexteApplication* contexte, QObject* parent = nullptr);
  ~TFicheGlobale() override;

  // The current base's work session opens: the base has unsaved changes from now on.
  void SignalerModification();
  // Adds the folder to the sorted list (a duplicate is ignored) and writes the list to the
  // session values; nothing once the list holds 50 folders.
  void AjouterUnDossierDArchivage(const std::string& dossier);
  const std::vector<std::string>& DossiersArchivage() const { return Dossiers; }
  // The base-file open dialog, preset on the last base remembered (when it still exists);
  // on OK the chosen name and true.
  [[nodiscard]] bool ChoisirFichierBase(std::string& nom);
  // The data pop-up menu takes the colours of the skin of that index, when there is one.
  void AppliquerCouleursMenuDonnees(int indice);
  // The colour sets of the skins (the graphical application's); none: no skin.
  std::function<bool(int indice, TJeuxCouleurs& jeu)> JeuxCouleursSkin;
  // The languages of the program's language code, then of the code given.
  void AppliquerLangue();
  void AppliquerLangueDeCode(const std::string& codeLangue);
  const std::string& LangueEditeur() const { return WPLanguageControl; }

  // The components.
  QFileDialog& SaveDialogZOK() { return *SaveZOK; }
  QFileDialog& OpenDialogZoK() { return *OpenZOK; }
  QFileDialog& SaveDialogCFG() { return *SaveCFG; }
  QFileDialog& OpenDialogCFG() { return *OpenCFG; }
  QColorDialog& ColorDialog() { return *Couleurs; }
  TBVSkinPopupMenu& PopUpDonnees() { return *MenuDonnees; }
  TCorrecteurOrthographe& AddictSpell31() { return Correcteur; }
  // The levels chosen in the service preparation (kept in the display preferences).
  std::vector<std::int32_t> NiveauxPreparation;

 private:
  void ChargerDossiersArchivage();

  TContexteApplication* Contexte;  // not owned
  std::string FiltreBases, ExtensionBase;
  std::unique_ptr<QFileDialog> SaveZOK, OpenZOK, SaveCFG, OpenCFG;
  std::unique_ptr<QColorDialog> Couleurs;
  std::unique_ptr<TBVSkinPopupMenu> MenuDonnees;
  TCorrecteurOrthographe Correcteur;
  std::string WPLanguageControl = "FR";
  std::vector<std::string> Dossiers;  // sorted, no duplicates
  TNotifiableLangueFiche* Notifiable = nullptr;  // owned, registered for the changes of language
};

}  // namespace brevanor
