#pragma once
// The window kit's base: rectangles, colours and fonts in the kit's terms, the kit context
// (the kit-wide state, one per application or per test) and its injectable parts.
#include <QCursor>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/Rectangle.h"

class QColor;
class QRect;
class QFont;
class QWidget;
class QEvent;
class QObject;

namespace brevanor {

// The one place where kit rectangles become Qt's and back.
QRect VersQRect(const TRect& r);
TRect DepuisQRect(const QRect& r);
QColor VersQColor(TColor c);
TColor DepuisQColor(const QColor& c);

// A font of the kit: the face ("Arial" and "System" become "Liberation Sans"), the size in
// points turned into pixels at 96 DPI (8 points: 11 pixels), or a size in pixels (< 0).
QFont PoliceKit(const QString& face, int points, bool gras = false);
int PointsEnPixels(int points);

// A timer of the kit. With the context's clock in manual mode the tests drive it
// (AvancerHorloge); otherwise a QTimer runs it.
class TMinuterie {
 public:
  TMinuterie();
  virtual ~TMinuterie();
  TMinuterie(const TMinuterie&) = delete;
  TMinuterie& operator=(const TMinuterie&) = delete;

  void SetInterval(int ms);
  int GetInterval() const { return Intervalle; }
  void SetEnabled(bool actif);
  bool GetEnabled() const { return Actif; }
  std::function<void()> OnTimer;

 private:
  friend class TContexteKit;
  void Relancer();
  void Declencher();
  int Intervalle = 1000;
  bool Actif = true;
  std::int64_t Echeance = 0;
  std::unique_ptr<QObject> Horloge;  // the QTimer in automatic mode
};

// The kit's timer: a TMinuterie with one integer of the caller's, 0 at construction.
class TZoKTimer : public TMinuterie {
 public:
  std::int32_t Entier = 0;
};

// A monitor of the screen: its whole area and its work area.
struct TMoniteur {
  TRect Zone, ZoneTravail;
};

// A queued message of the kit's message windows.
struct TEnregistrementMessage {
  std::string Texte, Titre;  // the title cut to 255 characters
  std::uint8_t Genre = 0, Boutons = 0;
  QWidget* Controle = nullptr;
  std::uint32_t Sequence = 0;
};
class TFantome;
class TChampsSaisieDuree;
class TEtatAffichages;
class TFileBoitesMessages;
class IDureesKit;
class ICatalogueColonnes;
class TListeMenuContextuelItem;
class IFenetreParametres;
class TInterfaceurPrincipal;
struct TServicesRouvrir;
struct TServicesMessagesRiches;
class TZoKPrinter;
struct TEtatPatience;

enum class TMarqueFinSaisie : std::uint8_t { Valide = 1, Annule = 2, ErreurAffichee = 4, Quitte = 8 };
using TFinSaisie = std::uint8_t;

// The kit-wide state. Creating it starts the kit (font substitutes, the message queue);
// destroying it stops the kit (messages then go to the system message box).
class TContexteKit {
 public:
  TContexteKit();
  ~TContexteKit();
  TContexteKit(const TContexteKit&) = delete;
  TContexteKit& operator=(const TContexteKit&) = delete;

  // The message queue (first in, first out by sequence number) and its busy flag.
  std::vector<std::unique_ptr<TEnregistrementMessage>> FileMessages;
  std::uint32_t CompteurMessages = 0;
  bool MessagesEnCours = false;
  std::string TitreApplicationMessage;

  // The end state of the open in-place editor or duration entry.
  TFinSaisie FinSaisie = 0;
  TChampsSaisieDuree* SaisieDureeEnCours = nullptr;

  // Named cursors: the hold count and the cursors installed by number.
  int UtilisationsCurseurs = 0;
  std::map<int, QCursor> Curseurs;

  TFantome* FantomeCourant = nullptr;

  // List editing, shared by every list: set while an edit callback runs; the shift state of
  // the last list event; the open in-place editors (text, number, date); whether an in-place
  // editor is open.
  bool EditionListeEnCours = false;
  int EtatTouchesListe = 0;
  QWidget* EditeurTexte = nullptr;
  QWidget* EditeurNombre = nullptr;
  QWidget* EditeurDate = nullptr;
  std::function<bool()> TesterSaisieEnCours;
  // Pictures: the colour-blind switch and the declared colour-blind variants ("%s-#%s").
  bool ModeDaltonien = false;
  std::vector<std::string> VariantesDaltonien;
  // The hint service: the text activated and where (screen point); empty when cancelled.
  QString TexteBulle;
  int BulleX = 0, BulleY = 0;

  // The screen: the monitors (the first is the primary). Empty: taken from Qt's screens.
  std::vector<TMoniteur> Moniteurs;
  std::vector<TMoniteur> MoniteursEcran() const;

  // The kit timers' clock. Manual: the timers fire only from AvancerHorloge.
  void SetHorlogeManuelle(bool manuelle) { HorlogeManuelle = manuelle; }
  bool GetHorlogeManuelle() const { return HorlogeManuelle; }
  std::int64_t Maintenant() const { return Horloge; }
  void AvancerHorloge(std::int64_t ms);

  // The kit's trace lines (a missing picture...). Default: the debugger output.
  std::function<void(const std::string&)> Tracer;

  // The handler of exceptions caught at the edge of an event handler.
  std::function<void(const std::exception&)> GestionnaireExceptions;

  // The displays' kit-wide state (ui/kit/ApplicationKit.h), made at first use.
  std::shared_ptr<TEtatAffichages> EtatAffichages;
  // The queue of the skinned message boxes (ui/kit/windows/MessagesSkin.h), made at first use.
  std::shared_ptr<TFileBoitesMessages> FileBoitesMessages;
  // The main interfacer with its deferred treatments (ui/kit/Traitements.h), made at first use.
  std::shared_ptr<TInterfaceurPrincipal> InterfaceurPrincipal;
  // The services of the reopen menus (ui/kit/windows/RouvrirBases.h), made at first use.
  std::shared_ptr<TServicesRouvrir> ServicesRouvrir;
  // What rich messages ask of the application (ui/kit/windows/MessagesRiches.h), made at first use.
  std::shared_ptr<TServicesMessagesRiches> ServicesMessagesRiches;
  // The grey display of every work group, copied from the application's work groups.
  bool AffichageEnGrisGlobal = false;
  // Durations entered in hours and minutes ("0h30").
  bool OptionSaisieGlobale = true;
  // The application's durations (ui/kit/DureesKit.h), not owned; installed by its durations.
  IDureesKit* Durees = nullptr;
  // What the list windows read (ui/kit/displays/FichesListes.h, ui/kit/displays/Parametres.h), not owned: the
  // column catalogue and the command catalogue the application gives, and the preferences
  // window while it is open.
  ICatalogueColonnes* CatalogueColonnes = nullptr;
  const TListeMenuContextuelItem* CatalogueCommandes = nullptr;
  IFenetreParametres* FenetreParametres = nullptr;
  // The program's printer (ui/kit/Imprimante.h), made at first use; tests install their own.
  std::shared_ptr<TZoKPrinter> Imprimante;
  // The current waiting window (ui/kit/windows/PatienceTravaux.h), made at first use.
  std::shared_ptr<TEtatPatience> EtatPatience;

 private:
  friend class TMinuterie;
  bool HorlogeManuelle = false;
  std::int64_t Horloge = 0;
  std::vector<TMinuterie*> Minuteries;
};

// The running context, or nil outside the kit's life.
TContexteKit* ContexteKit();

// Calls f; an exception is caught here and handed to the context's handler. Every event
// handler of the kit that runs outside code goes through it.
void ProtegerGestionnaire(const std::function<void()>& f);

// Acts on the next modal window shown (tests): action runs from the event loop once the
// window is shown.
void AgirSurProchaineFenetreModale(std::function<void(QWidget*)> action);

}  // namespace brevanor
