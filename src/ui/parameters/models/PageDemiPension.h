#pragma once
// The half-board page without a window: the time axis of the mid-day break (the first place
// shown F, the places shown, the width of a place), the state the page shows of the half-board
// record (switches, the four services with their bars, maxima and colours, the two cursors,
// the heading, the days concerned) and its actions, each a run of the settings' setters. An
// action that sends several orders runs them in one base transaction: switching half-board on
// or off with the teachers' and classes' days, a service's button, unchecking a day, a cursor
// drag with the services it refits; a failed order takes the whole action back and the page
// shows the record as it stays. Drags are pure functions from pixels to places.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/settings/Reglages.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/parameters/models/FenetreParametres.h"

namespace brevanor {

class TContexteApplication;
struct TypeInfosBase;

// The layout of the page's axis: the bands' left edge and width in the page, the cursors'
// width (5 x their thickness 3).
inline constexpr int GaucheBandeDemiPension = 44;
inline constexpr int LargeurBandeDemiPension = 560;
inline constexpr int EpaisseurCurseurDemiPension = 3;
inline constexpr int LargeurCurseurDemiPension = 5 * EpaisseurCurseurDemiPension;
// The bound of a service's maximum number of classes.
inline constexpr std::int32_t EffectifMaxDemiPensionBorne = 999;
// The colours of the page.
inline constexpr TColor CouleurCurseurDemiPension = 0x004000;  // red 0, green 64, blue 0
inline constexpr TColor CouleurBarreServiceActive = 0x80FF00;  // red 0, green 255, blue 128
inline constexpr TColor CouleurBandeServiceActive = 0xC0DCC0;  // money green
inline constexpr TColor CouleurPeigneServiceActif = 0x808000;  // teal
inline constexpr TColor CouleurServiceInactif = 0xC0C0C0;      // silver

// The time axis of the page.
struct TAxeDemiPension {
  std::int32_t F = 0;           // the first place shown
  std::int32_t L = 0;           // the whole sequences in 6 hours
  std::int32_t LP = 0;          // L x P
  std::int32_t P = 1, S = 0, N = 0;
  std::int32_t Heures = 0;      // the sequences shown (the comb's hours)
  std::int32_t Places = 0;      // the places shown
  std::int32_t W = 0;           // the width of a place in pixels
  std::int32_t Gauche = GaucheBandeDemiPension;
  // The x of place q of the day; the comb's width (W x places shown) and the band's (one more).
  std::int32_t X(std::int32_t q) const { return Gauche + (q - F) * W; }
  std::int32_t LargeurPeigne() const { return W * Places; }
  std::int32_t LargeurBande() const { return LargeurPeigne() + 1; }
  std::int32_t Droite() const { return Gauche + LargeurBande(); }
  // The x of the tick of hour h (0 to Heures) under a band, and of its label; the place whose
  // start time the label shows.
  std::int32_t XTrait(std::int32_t h) const { return 44 + h * W * P; }
  std::int32_t XEtiquette(std::int32_t h) const { return 37 + h * W * P; }
  std::int32_t PlaceEtiquette(std::int32_t h) const { return F + h * P; }
  // Hours beyond S + 1 have no tick nor label.
  bool TraitVisible(std::int32_t h) const { return h <= S + 1; }
};
// F: the first end of the morning computed with sequence alignment (CalculerPremiereFinMatinee).
TAxeDemiPension CalculerAxeDemiPension(const TypeInfosBase& infos, std::int32_t F, std::int32_t sequencesEnSixHeures,
                                       std::int32_t largeurBande = LargeurBandeDemiPension);

// ---- Pixels to places.
// The cursors' lefts: the end-of-morning cursor's right edge lies 3 pixels after x(M), the
// start-of-afternoon cursor's left at x(A).
std::int32_t GaucheCurseurFinMatinee(const TAxeDemiPension& a, std::int32_t finMatinee);
std::int32_t GaucheCurseurDebutApresMidi(const TAxeDemiPension& a, std::int32_t debutApresMidi);
// The limits of a drag, one place kept between the cursors.
std::int32_t BornerCurseurFinMatinee(const TAxeDemiPension& a, std::int32_t gauche, std::int32_t gaucheCurseur2);
std::int32_t BornerCurseurDebutApresMidi(const TAxeDemiPension& a, std::int32_t gauche, std::int32_t gaucheCurseur1);
// The place a released cursor stands for: M from the mark (right edge less 3) on the nearest
// place boundary, F when the mark is not right of the band's left; A from the cursor's left.
std::int32_t FinMatineeDepuisCurseur(const TAxeDemiPension& a, std::int32_t gaucheCurseur1);
std::int32_t DebutApresMidiDepuisCurseur(const TAxeDemiPension& a, std::int32_t gaucheCurseur2);

// A service bar in page pixels.
struct TBarreService {
  std::int32_t Gauche = 0, Largeur = 0;
  bool operator==(const TBarreService&) const = default;
};
TBarreService BarreDuService(const TAxeDemiPension& a, std::int32_t debut, std::int32_t fin);
// The places of a released bar: start = (left - band left) div W + F, end = (width + left -
// band left + 1) div W + F, after the moved end snapped to the nearest place boundary.
struct TPlacesService {
  std::int32_t Debut = 0, Fin = 0;
  bool operator==(const TPlacesService&) const = default;
};
TPlacesService PlacesDeBarre(const TAxeDemiPension& a, const TBarreService& barre, bool bordDroit);
// Whether the pointer (x within the bar) shows the size cursor: within 5 pixels of an end.
bool ZoneRedimensionBarre(const TBarreService& barre, std::int32_t x);

// The caption of service s (0 to 3) on a bar of that width: "FicEtat1er" or the number and
// "FicEtatEme", then the suffix when (characters) x (font size) + 2 fits; the number alone on
// a one-place bar.
std::string LibelleServiceDemiPension(std::uint32_t service, std::int32_t largeur, std::int32_t w,
                                      std::int32_t taillePolice = 8);
// The heading: "FicEtatStrDemiPension", or with half-board active and j services active, j, a blank and
// "FicEtatNBDemiPensionActivee" (j = 1) or "FicEtatNBDemisPensionActives".
std::string EnteteDemiPension(bool active, std::uint32_t servicesActifs);

// What the page calls of the rest of the program beyond the window's services.
class IServicesPageDemiPension {
 public:
  virtual ~IServicesPageDemiPension() = default;
  // The window of the current display redraws its grids.
  virtual void RafraichirGrilles() {}
  // The resource statistics dropped.
  virtual void ReinitialiserStatistiquesRessources() {}
  // The violations recomputed when useful.
  virtual void RecalculerViolationsSiUtiles() {}
};

struct TServiceAffiche {
  std::int32_t Debut = 0, Fin = 0, Effectif = 0;
  bool Actif = false;          // the stored flag
  bool Colore = false;         // shown in use (green bar, teal comb, lowered button)
  bool EffectifActif = false;  // its maximum can be entered
  TBarreService Barre;
  std::string Libelle;
};

struct TJourAffiche {
  std::string Libelle;
  bool Coche = false;
};

class TModelePageDemiPension {
 public:
  TModelePageDemiPension(TContexteApplication& application, TContexteParametres& contexte,
                         IServicesFenetreParametres& fenetre, IServicesPageDemiPension& services, bool consultation);

  // The page made: the axis, the ready flag cleared, the days, then the refresh.
  void Creation(std::int32_t largeurBande = LargeurBandeDemiPension);
  // The page freed: the full refresh when a change waits, the violations when changed.
  void Destruction();
  // Reads the record, widens the break to the services in use, places the cursors and bars.
  void Actualiser();

  // The check box (or the title bar): the box's new state; answers the state it keeps (a
  // refused confirmation or a failed order puts it back).
  bool CliquerDemiPension(bool coche);
  // The button of service s (0 to 3).
  void BasculerService(std::uint32_t service);
  void CliquerRepartition(bool coche);
  void CliquerEquilibrer(bool coche);
  // Leaving a maximum's entry: rounded, held within 0 to 999.
  void SaisirEffectif(std::uint32_t service, double valeur);
  // A day's box: its new state.
  void CliquerJour(std::uint32_t jour, bool coche);

  // A press at x (within the bar) on service s's bar: true when it starts a resize.
  bool EnfoncerService(std::uint32_t service, std::int32_t x);
  // The pointer at page x while resizing; the release.
  void DeplacerService(std::int32_t xPage);
  void LacherService();
  // The cursors followed to a proposed left (held within their limits, the bars refitted as
  // places), then released (the orders of the drag sent as one step).
  void DeplacerCurseurFinMatinee(std::int32_t gauche);
  void LacherCurseurFinMatinee();
  void DeplacerCurseurDebutApresMidi(std::int32_t gauche);
  void LacherCurseurDebutApresMidi();

  // The state shown.
  TAxeDemiPension Axe;
  bool Active = false, Maxima = false, Equilibrer = false;
  std::int32_t FinMatinee = 0, DebutApresMidi = 0;
  std::array<TServiceAffiche, 4> Services{};
  std::int32_t GaucheCurseur1 = 0, GaucheCurseur2 = 0;
  // The marks on bands 2 to 4: x of the end-of-morning mark (cursor 1's right edge less 4)
  // and of the start-of-afternoon mark.
  std::int32_t XMarqueGauche() const { return GaucheCurseur1 + LargeurCurseurDemiPension - 4; }
  std::int32_t XMarqueDroite() const { return GaucheCurseur2; }
  std::string Entete;
  std::vector<TJourAffiche> Jours;
  // Enabled while half-board is active (never in consultation).
  bool JoursActifs = false, RepartitionActive = false;
  bool EquilibrerVisible = true;
  bool Consultation = false;
  // Asks for the violations to be recomputed when the page is freed.
  bool Modifie = false;
  // A resize in progress: the service (-1: none), the end held.
  std::int32_t ServiceGlisse = -1;
  bool BordDroitGlisse = false;

  TContexteApplication& Application;
  TContexteParametres& Contexte;
  IServicesFenetreParametres& Fenetre;
  IServicesPageDemiPension& ServicesPage;

 private:
  TypeInfosBase* Infos() const;
  void Lire();
  void Placer();
  void AjusterMiJourneeAuxServices();
  void SignalerChangementDemiPension(bool statistiques);
  // A change made: the pending and changed flags set, the half-board refresh run.
  void ApresChangement();
  // Runs the setters as one step; a failure is shown and the page reads the record again.
  bool Etape(const std::function<bool()>& travail);
  bool Desactiver();
  bool Activer();
  // A cursor released: its limit of the break (the setter given) and the bars it refitted.
  void LacherCurseur(const std::function<TResultatReglage(TypeInfosBase&)>& borne);
  std::vector<TPlacesService> PlacesGlissees;
};

}  // namespace brevanor
