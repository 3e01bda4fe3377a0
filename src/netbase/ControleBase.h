#pragma once
// The control object of a base (its base file, locked while the base works, with a lock
// count and level), the state of a disk or folder, and the session values of the settings
// store (recent bases, their number).
#include <cstdint>
#include <string>

#include "core/objects/BVRegistre.h"
#include "core/objects/Version.h"
#include "netbase/FichierBase.h"

namespace brevanor {

// The message box and the waiting window, replaceable (the window kit installs its own;
// tests answer them). Without a hook the message answers 1 and no window shows.
struct TCrochetsDialogueBase {
  std::int32_t (*AfficherMessage)(const std::string& texte) = nullptr;
  // Shows (afficher true) or hides the waiting window with its text.
  void (*Patience)(const std::string& texte, bool afficher) = nullptr;
};
void InstallerCrochetsDialogueBase(const TCrochetsDialogueBase& crochets);

struct IControleBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{1CD102C6-5150-4AA3-910F-4811F606704D}");
  virtual std::int32_t NombreVerrous() = 0;
  virtual bool EstVerrouille() = 0;
  virtual bool GetIndicateurLecture() = 0;
  virtual void SetIndicateurLecture(bool v) = 0;
  virtual bool GetEcritureImmediate() = 0;
  virtual void SetEcritureImmediate(bool v) = 0;
  virtual void Verrouiller(bool avertir, std::uint8_t mode, std::uint8_t niveau) = 0;
  virtual void Deverrouiller(bool forcer) = 0;
};

// The state of the control object's file: whether its last write-through failed, and why.
struct IEtatFichier : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{F58801DC-D984-4219-A268-00AD03FBC0F1}");
  virtual bool GetProbleme() = 0;
  virtual std::string GetTexteProbleme() = 0;
};

class TNetControleBase : public TNetFichierParametres, public IControleBase, public IEtatFichier {
  BV_CLASSE(TNetControleBase)

 public:
  TNetControleBase() = default;
  TNetControleBase(TNetBase* base, std::string extension) : TNetFichierParametres(base, std::move(extension)) {}

  std::int32_t NombreVerrous() override { return Verrous; }
  bool EstVerrouille() override { return Verrous > 0; }
  bool GetIndicateurLecture() override { return IndicateurLecture; }
  void SetIndicateurLecture(bool v) override { IndicateurLecture = v; }
  bool GetEcritureImmediate() override { return EcritureImmediate; }
  void SetEcritureImmediate(bool v) override { EcritureImmediate = v; }
  // A further lock only counts; the first opens the control file in the mode (created
  // when missing). A failure is silent unless avertir: then a read-only file is reported
  // and the opening is retried under the waiting window, within the settings' bound.
  void Verrouiller(bool avertir, std::uint8_t mode, std::uint8_t niveau) override;
  // The last lock (or any with forcer) closes the control file.
  void Deverrouiller(bool forcer) override;
  // Opens the existing control file in the mode, retrying within the settings' bound;
  // counts one lock. False when it could not be opened.
  bool OuvrirFichierControle(std::uint8_t mode);
  // The message of the last journal write that failed; empty when it succeeded.
  const std::string& GetDernierResultat() const { return DernierResultat; }
  void SetDernierResultat(std::string message) { DernierResultat = std::move(message); }
  bool GetProbleme() override { return !DernierResultat.empty(); }
  std::string GetTexteProbleme() override { return DernierResultat; }

  // The lock level and the interrupted-read flag of the base's context (0 and false without one).
  std::uint8_t NiveauVerrou() const;
  bool LectureInterrompue() const;
  static TypeEventId EvtControleVerrouille();
  static TypeEventId EvtControleDeverrouille();

 protected:
  void ApresRemplacement(bool etaitOuvert) override;

 private:
  std::int32_t Verrous = 0;
  bool EcritureImmediate = true;
  bool IndicateurLecture = true;
  std::string DernierResultat;
};

// The state of the disk or folder of a path.
class TDisqueInfos : public TClasseNonInstanciable {
 public:
  // 0 other error, 2 file not found, 3 folder not found, 5 success, 7 device not ready,
  // 9 disk full, 10 disk corrupt, 11 unrecognised medium, 13 network unreachable.
  static std::int32_t EtatDisque(const std::string& chemin, std::string* message, bool estDossier);
  static bool DisqueAccessible(const std::string& chemin, std::string* message, bool estDossier);
  // The folder of the path, with its final "/".
  static std::string Lecteur(const std::string& chemin);
  // The state of an error number.
  static std::int32_t EtatDErreur(int erreur);
};

// The session values of the settings store, under "Software\Brevanor\" + product + "\" +
// major "." minor: texts, recent bases "Base 1" to "Base 20", "NombreBasesMemorisees".
// Failures never raise: the flag and the text tell them.
class TRegistreBase : public TRegistre {
  BV_CLASSE(TRegistreBase)

 public:
  TRegistreBase() = default;
  void EcrireValeur(const std::string& cle, const std::string& nom, const std::string& valeur);
  bool LireValeur(const std::string& cle, const std::string& nom, std::string& valeur);
};

static constexpr std::int32_t NombreMaxBasesMemorisees = 20;
void InitialiserRegistre(const TVersionLogiciel& version, std::int32_t nombreParDefaut);
void LibererRegistre();
TRegistreBase* RegistreBase();
void EcrireValeurSession(const std::string& nom, const std::string& valeur);
std::string LireValeurSession(const std::string& nom);
std::string BaseMemorisee(std::int32_t rang);
void MemoriserBase(const std::string& chemin);
std::int32_t LireNombreBasesMemorisees(std::int32_t defaut);
void EcrireNombreBasesMemorisees(std::int32_t nombre);
// The path a file dialog starts from: the most recent base ("Base 1"); its folder with "*"
// and the extension when it has another extension and is gone; the program's folder, the
// name, "*" and the extension when the settings cannot be read; "*" and the extension when
// the folder of that path does not exist.
std::string CheminBaseParDefaut(std::string extension, const std::string& nom);

// Allocates the control's events and sets the default dialogue hooks.
void InitialiserControleBase();

}  // namespace brevanor
