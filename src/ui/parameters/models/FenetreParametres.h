#pragma once
// The main parameters window without a window: whether a change of page or the closing is
// refused, and the updates of the rest of the program that the window runs when it is
// created, shown, closed by its button, closed, hidden and destroyed, each a call to a named
// service of IServicesFenetreParametres (the course sheet and the selection window, the
// in-place entries, the displays and their lists, the week tables, the half-board counts, the
// daily windows, the colours of the windows).
#include <cstdint>
#include <functional>

#include "ui/kit/models/Couleurs.h"
#include "ui/parameters/models/ContexteParametres.h"
#include "ui/kit/models/GenresAffichage.h"

namespace brevanor {

// The change flags of the window (IFenetreParametres::Modifications).
enum : std::uint8_t {
  ModificationCouleursGroupes = 1,
  ModificationCouleursFenetres = 2,
  ModificationAdaptationCouleurs = 4,
};

// The daily window shown as the current display, as far as the window's closing reads it.
enum class TFenetreQuotidienne : std::uint8_t { Aucune, ClasseLibre, PermanenceEleve };


// What the daily management windows answer the program's parameters window: the daily window
// shown as the current display and the refresh of its week grid (installed by those windows;
// none: no daily window).
struct TCrochetsQuotidiensParametres {
  std::function<TFenetreQuotidienne()> FenetreAffichee;
  std::function<void(TFenetreQuotidienne)> Actualiser;
};
TCrochetsQuotidiensParametres& CrochetsQuotidiensParametres();

// What the window asks of the rest of the program; each default answers no and does nothing
// (a neighbour not in the program).
class IServicesFenetreParametres {
 public:
  virtual ~IServicesFenetreParametres() = default;
  // The course sheet, its refreshed copy and the selection window.
  virtual bool FicheCoursVisible() { return false; }
  virtual void MasquerFicheCours() {}
  virtual void MasquerFicheCoursRafraichie() {}
  virtual bool FenetreSelectionVisible() { return false; }
  // The course sheet marked for refresh and refreshed.
  virtual void ActualiserFicheCours() {}
  // The course set of the course sheet handed again to the open timetable displays.
  virtual void DiffuserSelectionCours() {}
  // The in-place entries: one is open; the global entry-interruption flags.
  virtual bool SaisieEnPlaceOuverte() { return false; }
  virtual void AjouterInterruptionSaisie(std::uint8_t bits) { (void)bits; }
  virtual void EffacerInterruptionsSaisie() {}
  // The displays: the kind and the genre of the current one, its list display rebuilt, a
  // change its list reports pending, the refresh of the displays.
  virtual std::uint8_t TypeAffichageCourant() { return 0; }
  virtual std::uint8_t GenreAffichageCourant() { return 0; }
  virtual void ReconstruireListeGenre(std::uint8_t genre) { (void)genre; }
  virtual bool ModificationEnAttenteListeGenre(std::uint8_t genre) { return (void)genre, false; }
  virtual void ActualiserAffichages(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    (void)a, (void)b, (void)c, (void)d;
  }
  // The lists: the course list shown on the tab "COURS" of "ZOK" or "ZOKANNUEL" and its
  // re-sort; a list re-sort pending, the list of a genre asking for it, its re-sort, the refresh
  // of the list display of a genre.
  virtual bool ListeCoursZOKAffichee() { return false; }
  virtual void TrierListeCours() {}
  virtual bool TriListeEnAttente() { return false; }
  virtual bool TriDemandeListe(std::uint8_t genre) { return (void)genre, false; }
  virtual void TrierListe(std::uint8_t genre) { (void)genre; }
  virtual void ActualiserListeGenre(std::uint8_t genre) { (void)genre; }
  // The displays that show the course sheet: the planning window open; the tab "PROF" or
  // "CLA" of "ZOK" or "ZOKANNUEL" current while the zoomed grid or the courses of a resource
  // are open.
  virtual bool PlanningOuvert() { return false; }
  virtual bool OngletRessourceAvecGrilleOuverte() { return false; }
  // The week tables and the half-board counts.
  virtual void CalculerSemainesAppariees() {}
  virtual void CalculerOccupationDemiPension() {}
  // The daily windows: the one shown as the current display, its week grid prepared again
  // and refreshed.
  virtual TFenetreQuotidienne FenetreQuotidienneAffichee() { return TFenetreQuotidienne::Aucune; }
  virtual void PreparerGrilleSemaine() {}
  virtual void ActualiserGrilleQuotidienne(TFenetreQuotidienne fenetre) { (void)fenetre; }
  // The subject-weights display current, and the refresh of its week limit.
  virtual bool PoidsMatieresCourant() { return false; }
  virtual void ActualiserLimiteSemainePoids() {}
  // The resources after a change of the calendar.
  virtual void ActualiserRessourcesApresCalendrier() {}
  // The colours: the window colour set given to the work groups and the windows re-skinned;
  // the work groups' colour choice remembered and the main window's display rebuilt.
  virtual void AppliquerCouleursFenetres(const TJeuxCouleurs& jeu) { (void)jeu; }
  virtual void MemoriserCouleursGroupes() {}
  virtual void ReconstruireFenetrePrincipale() {}
};

// The display kinds for which the lists are re-sorted when the window hides.
inline constexpr std::uint8_t TypeAffichageTriListe1 = 8, TypeAffichageTriListe2 = 9, TypeAffichageSansListe = 7;

class TModeleFenetreParametres {
 public:
  TModeleFenetreParametres(TContexteParametres& contexte, IServicesFenetreParametres& services)
      : Contexte(contexte), Services(services) {}

  // The window made: the half-board page not ready.
  void Creation();
  // A tick of the window's timer: the course sheet hidden when visible.
  void Tic();
  // A change of category or tab: refused while the selection window shows over this window
  // (shown), and while an in-place entry is open (the interruption flags then get bit 2).
  [[nodiscard]] bool AutoriserChangementPage(bool fenetreVisible);
  // The window shown: the course sheets hidden, the interruption flags and the list editors'
  // pending flag cleared.
  void Affichage();
  // The close button, before the window closes.
  void BoutonFermer();
  // Closing is refused while an in-place entry is open.
  [[nodiscard]] bool PeutFermer();
  // The window closed, hidden, destroyed (after its page was freed).
  void Fermeture();
  void Masquage();
  void Destruction(std::uint8_t modifications, const TJeuxCouleurs& jeuFenetres);

  TContexteParametres& Contexte;
  IServicesFenetreParametres& Services;
};

}  // namespace brevanor
