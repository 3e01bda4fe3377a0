#pragma once
// What the display kit asks of the application (one interface, filled by the application
// shell; tests give a fake), the builders of window classes registered by name, and the
// kit-wide state of the displays kept in the kit context.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "containers/TypesIndex.h"
#include "ui/kit/Kit.h"

class QWidget;

namespace brevanor {

class TBVbsSkinData;
class TGroupesDeTravailApp;
class TUTabTimer;
class IAffichageListe;

// The application seen from the kit.
class IApplicationKit {
 public:
  virtual ~IApplicationKit() = default;
  // A new window of the class registered under that name (no parent); raises on failure.
  virtual QWidget* CreerFiche(const std::string& classe) = 0;
  // The number of the current base; 0 is the main base.
  virtual int NumeroBaseCourante() const = 0;
  // The current base is loaded.
  virtual bool BaseChargee() const = 0;
  // The application runs in consultation mode.
  virtual bool ModeConsultation() const = 0;
  // The large-font indicator of the main window.
  virtual bool GrandesPolices() const = 0;
  // The application's main skin data, or nil.
  virtual TBVbsSkinData* SkinPrincipale() const = 0;
};

// Builders of window classes by name. Building an unknown name raises
// "Ressource %s non trouvée".
using TConstructeurFiche = std::function<QWidget*()>;
void EnregistrerClasseFiche(const std::string& nomClasse, TConstructeurFiche constructeur);
bool ClasseFicheEnregistree(const std::string& nomClasse);
QWidget* ConstruireFiche(const std::string& nomClasse);

// One record of the selections by display genre.
using TElementDeRessource = std::function<bool(std::int32_t valeur, std::uint8_t genreRessource,
                                               std::uint32_t numero, std::uint32_t& element,
                                               std::uint8_t secondGenre)>;
using TRessourceDElement = std::function<bool(std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre,
                                              std::uint32_t& secondNumero, std::uint8_t& secondGenre)>;
struct TypeInfosListe {
  TypeTableauIndices Selection, SelectionReference;
  std::shared_ptr<IAffichageListe> ListeCourante, ListeParDefaut;
  TElementDeRessource ElementDeRessource;
  TRessourceDElement RessourceDElement;
};
inline constexpr int NombreGenresAffichage = 19;

// The last layout published by the composition.
struct TDispositionCourante {
  std::uint8_t NiveauLargeur = 0, NiveauHauteur = 0, IndexNiveau = 0;
  int LargeurHote = 0, HauteurHote = 0;
  int LargeurFiche = 0, HauteurFiche = 0;
  int LargeurListe = 0, HauteurListe = 0;
  int LargeurListeInterieure = 0, HauteurListeInterieure = 0;
};

// The kit-wide state of the displays, one per kit context.
class TEtatAffichages {
 public:
  TEtatAffichages();
  ~TEtatAffichages();
  IApplicationKit* Application = nullptr;  // not owned
  TGroupesDeTravailApp* Groupes = nullptr;  // the application's tree, not owned
  bool SansQuestionActivation = false;
  bool PlacementBoutonsEnCours = false;
  // The synchronised selection (on until a refresh asks otherwise): while it is on, a genre's
  // marked set follows its selected set and a list's refresh keeps the rows selected; while it
  // is off, the refresh selects the marked set again. ActualiserAffichages sets it for the time
  // of the list's refresh.
  bool MarquageSelection = true;
  TDispositionCourante DispositionCourante;
  // Built at first use (SelectionsParGenre).
  std::unique_ptr<std::array<TypeInfosListe, NombreGenresAffichage>> Selections;
  // The tab strips' shared hover timer, made at the first hover.
  std::unique_ptr<TUTabTimer> MinuterieOnglets;
};

// The state of the running kit context (made at first use); raises without a context.
TEtatAffichages& EtatAffichages();
// The application's interface; raises when none is installed.
IApplicationKit& ApplicationKit();
void InstallerApplicationKit(IApplicationKit* application);

}  // namespace brevanor
