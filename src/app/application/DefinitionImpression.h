#pragma once
// The print-definition registry: every printable display and every print dialog is reached
// through one key, a dotted path (normally the full key of a display, "ZOKANNUEL.PROF.LISTE";
// "PUBLIHTML" before a display's key names its HTML publication), that names the class of its
// print window and the option set the window keeps its settings in. The registry owns those
// option sets and saves them into, and loads them from, the display preferences (a TLV image).
// Qt-free: what it asks of the application (consultation rights, the current display, the
// debug options) and of the window layer (printers, messages, the print window) are two
// interfaces; the product's definitions come from the print catalogue behind a third.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/application/DroitsConsultation.h"
#include "core/objects/Classe.h"

namespace platform {
class TFlux;
}

namespace brevanor {

class TProprietes;
struct TBlocPreferences;

// The option-set name of a print window that keeps no settings.
inline constexpr std::string_view AucunePropriete = "AucunePropriete";
// The key part that names an HTML publication.
inline constexpr std::string_view CleImpressionPublication = "PUBLIHTML";
// The debug option that shows the key and the option set of a print window before it opens.
inline constexpr std::string_view OptionDebugInfosFiche = "impression.infos_fiche";

// One print definition.
class TDefFormImpression {
 public:
  // The class name of the print window; empty: the definition cannot be opened.
  std::string ClasseFiche;
  // The name of the window's option set; "AucunePropriete": none.
  std::string CleProprietes;
  // The mail-merge information of the opening in progress (not owned): set for the window,
  // cleared once the window is freed, so that it never outlives the caller's object.
  TObject* InfosPublipostage = nullptr;
  // The path parts the key was made from, in order, as given.
  std::vector<std::string> Chemin;

  void Definir(std::string classeFiche, std::string cleProprietes, std::span<const std::string> chemin);
  // One of the path parts equals the text.
  bool ContientPartie(std::string_view partie) const;
};

// What the registry asks of the application object.
class IApplicationImpression {
 public:
  virtual ~IApplicationImpression() = default;
  // The current base is open in consultation mode.
  virtual bool EnConsultation() const = 0;
  // The consultation rights of the current base in its mode (read in consultation only).
  virtual DroitsConsultation Droits() const = 0;
  // The full key of the current display; false when no display is current.
  virtual bool CleAffichageCourant(std::string& cle) const = 0;
  // The debug option of that name is on.
  virtual bool OptionDebug(std::string_view nom) const = 0;
};

// What the registry asks of the window layer.
class IFenetresImpression {
 public:
  virtual ~IFenetresImpression() = default;
  // The system has at least one printer.
  virtual bool ImprimanteInstallee() = 0;
  // An information box.
  virtual void AfficherInformation(const std::string& texte, const std::string& titre) = 0;
  // A question box; true when the user confirms.
  virtual bool Confirmer(const std::string& texte, const std::string& titre) = 0;
  // Creates the print window of the class through the application (which applies the skin),
  // runs apresCreation, hands the window the definition and the option set (nil: none), then
  // shows the reason the window gives for not printing (title of key
  // "ImpressionDeclarationImpressionImpossible") or runs it modally; the window is freed in
  // every case and an exception is passed on. False when no window of the class can be made.
  [[nodiscard]] virtual bool OuvrirFiche(TDefFormImpression& definition, TProprietes* proprietes,
                                         const std::function<void()>& apresCreation) = 0;
};

class TDefinitionImpression : public TObject {
  BV_CLASSE(TDefinitionImpression)

 public:
  // Public, so that the class makes blank instances (ClasseDefinitionImpression).
  TDefinitionImpression();
  ~TDefinitionImpression() override;

  // The options common to every print window; nothing at this level.
  virtual void EcrireProprietesCommunes(TProprietes& sac);
  virtual void LireProprietesCommunes(const TProprietes& sac);
  // Opens the print window of the key with the mail-merge information (not owned); true when
  // a window was opened. Nothing opens in consultation mode without the print permission, nor
  // without a printer (the message "Aucune imprimante n'est disponible"; a publication needs
  // none), nor for a key not declared or a definition without window class.
  [[nodiscard]] virtual bool OuvrirImpression(const std::string& cle, TObject* infosPublipostage);
  // Declares the product's definitions; none at this level. Gives the registry itself.
  virtual TDefinitionImpression* Declarer();
  // Frees every option set; each name stays declared, with nothing until first use.
  virtual void ViderProprietes();

  // Adds a definition under the key joined from the parts (a repeated key is kept: lookups
  // find the first) and declares its option-set name.
  void DeclarerImpression(std::string classeFiche, std::span<const std::string> chemin, std::string cleProprietes);
  void DeclarerImpression(std::string classeFiche, std::initializer_list<std::string> chemin, std::string cleProprietes);
  // Each part trimmed of surrounding blanks, joined with ".".
  static std::string JoindreChemin(std::span<const std::string> chemin);
  // Adds the name unless it is empty, "AucunePropriete" or there already.
  void DeclarerProprietes(const std::string& nom);
  // The option set of a declared name, made empty on first use; nil for a name never declared.
  TProprietes* ProprietesParNom(std::string_view nom);
  // The first definition of the key, compared without regard to ASCII letter case; nil when
  // none.
  TDefFormImpression* TrouverDefinition(std::string_view cle);

  // False unless printing is allowed, a display is current and a definition is declared
  // under its full key; then true when only testing (nothing opens, no message), else the
  // opening of that key without mail-merge information.
  [[nodiscard]] bool ImprimerAffichageCourant(bool testSeulement);
  // False unless a printer is there and printing is allowed (in this order) and the joined
  // key is declared; then the opening of that key.
  [[nodiscard]] bool ImprimerParChemin(std::span<const std::string> chemin, TObject* infosPublipostage);
  [[nodiscard]] bool ImprimerParChemin(std::initializer_list<std::string> chemin, TObject* infosPublipostage);
  // The HTML publication of the current display ("PUBLIHTML" and its full key).
  [[nodiscard]] bool PublierAffichageCourant();

  // Writes a bag "PropsImpression" holding "PropsImpressionCommunes" and a copy of every
  // option set made, under its name, as one TLV image; false on any error.
  [[nodiscard]] bool SauvegarderProprietes(platform::TFlux& flux);
  // Reads one TLV image; false when it cannot be read (the sets stay as they were). When it
  // holds "PropsImpression", the common options are read from it and every declared name
  // takes its set from it, or nothing when it has none.
  [[nodiscard]] bool ChargerProprietes(platform::TFlux& flux);

  struct TEntreeDefinition {
    std::string Cle;
    std::unique_ptr<TDefFormImpression> Definition;
  };
  struct TEntreeProprietes {
    std::string Nom;
    TPossede<TProprietes> Proprietes;  // nil until first use
  };
  const std::vector<TEntreeDefinition>& Definitions() const { return definitions_; }
  const std::vector<TEntreeProprietes>& Proprietes() const { return proprietes_; }

  // Not owned; set by the application that makes the registry.
  IApplicationImpression* Application = nullptr;
  IFenetresImpression* Fenetres = nullptr;

 private:
  void BoiteDebug(const std::string& cle, const std::string& nom, TProprietes* proprietes);

  std::vector<TEntreeDefinition> definitions_;
  std::vector<TEntreeProprietes> proprietes_;
};

// True when the system has a printer; otherwise the message "Aucune imprimante n'est
// disponible" under the title of key "ImpressionUtilImpressionImpossible" (nothing shown
// without a window layer) and false.
[[nodiscard]] bool ImprimanteDisponible(IFenetresImpression* fenetres);
// True unless the current base is open in consultation mode without "AutoriserImpression".
[[nodiscard]] bool ImpressionAutorisee(const IApplicationImpression* application);

// What the print catalogue gives the product's registry: its definitions and the options
// common to every print window.
class ICatalogueImpression {
 public:
  virtual ~ICatalogueImpression() = default;
  virtual void Declarer(TDefinitionImpression& registre) = 0;
  virtual void EcrireProprietesCommunes(TProprietes& sac) = 0;
  virtual void LireProprietesCommunes(const TProprietes& sac) = 0;
  // The common options back to their defaults, with the option sets.
  virtual void ViderProprietesCommunes() {}
};
// The catalogue's maker, installed by the print catalogue when its module starts (nil:
// the product declares nothing). Gives back the maker it replaces.
using TFabriqueCatalogueImpression = std::function<std::unique_ptr<ICatalogueImpression>()>;
TFabriqueCatalogueImpression InstallerCatalogueImpression(TFabriqueCatalogueImpression fabrique);

// The product's registry: its declarations and common options are the print catalogue's.
class TDefinitionImpressionClientZOK : public TDefinitionImpression {
  BV_CLASSE(TDefinitionImpressionClientZOK)

 public:
  TDefinitionImpressionClientZOK();
  ~TDefinitionImpressionClientZOK() override;
  void EcrireProprietesCommunes(TProprietes& sac) override;
  void LireProprietesCommunes(const TProprietes& sac) override;
  // Makes the catalogue (once) and has it declare the product's definitions.
  TDefinitionImpression* Declarer() override;
  // The option sets freed and the catalogue's common options back to their defaults.
  void ViderProprietes() override;
  // Nil before the declaration, or without a catalogue installed.
  ICatalogueImpression* Catalogue() const { return catalogue_.get(); }

 private:
  std::unique_ptr<ICatalogueImpression> catalogue_;
};

// The application object's part of printing: the registry, made on first use through the
// class the application names, declared once at start-up, freed at the end; and the print
// operations the main window calls.
class TImpressionsApplication {
 public:
  TImpressionsApplication(IApplicationImpression* application, IFenetresImpression* fenetres);
  virtual ~TImpressionsApplication();
  TImpressionsApplication(const TImpressionsApplication&) = delete;
  TImpressionsApplication& operator=(const TImpressionsApplication&) = delete;

  // The class of the registry; this layer gives TDefinitionImpression.
  virtual const TClasse& ClasseDefinitionImpression() const;
  // The registry, made through ClasseDefinitionImpression on first use.
  TDefinitionImpression& DefinitionImpression();
  // Start-up: the registry (made when not yet there) declares every definition of the
  // product, and takes over the display preferences' print block ("DefinitionsImpression"):
  // the record's defaults empty the option sets, its writer writes their image, its reader
  // reads them back (a broken image empties them, the reading goes on).
  void Initialiser();
  // The print block given back to its former owner; the registry freed with its definitions
  // and option sets.
  void Terminer();
  bool Existe() const { return registre_ != nullptr; }

  // The option sets as one TLV image (SauvegarderProprietes through a memory stream); false
  // when they cannot be written.
  [[nodiscard]] bool ImageProprietes(std::vector<std::uint8_t>& image);
  // The option sets read back from an image (ChargerProprietes); an empty image empties them.
  [[nodiscard]] bool LireImageProprietes(std::span<const std::uint8_t> image);

  [[nodiscard]] bool ImprimerAffichageCourant(bool testSeulement);
  [[nodiscard]] bool OuvrirImpression(const std::string& cle, TObject* infosPublipostage);

 private:
  void RendreBlocPreferences();

  IApplicationImpression* application_;  // not owned
  IFenetresImpression* fenetres_;        // not owned
  TPossede<TDefinitionImpression> registre_;
  std::unique_ptr<TBlocPreferences> blocRemplace_;  // the print block's former owner while taken over
};

}  // namespace brevanor
