#pragma once
// The sites and travel times page without a window: site management switched on and off, when
// teachers and classes may change site (at any time, or only at up to three breaks of the
// day), the maximum changes of site a day, and the travel rows (one per ordered pair of two
// sites) whose travels are switched and timed. The site parameters change through their
// setters; a change and the corrections it brings (a break activated or pushed) run in one base
// transaction. In consultation nothing is written.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brevanor {

class TContexteApplication;
class TNetBase;

// What the page asks of the rest of the program; each default does nothing.
class IServicesPageSites {
 public:
  virtual ~IServicesPageSites() = default;
  // The timetable grids redrawn (after the state of the options is shown).
  virtual void RafraichirGrillesAffichage() {}
  // The list-column catalogue, the list of the current display's genre, the displays.
  virtual void ActualiserCatalogueColonnes() {}
  virtual void ActualiserListeGenreCourant() {}
  virtual void ActualiserAffichages() {}
};

// One row of the travel list.
struct TLigneTrajet {
  std::uint32_t SiteDepart = 0, SiteArrivee = 0;
  std::string NomDepart, NomArrivee;  // at most 30 characters each
  bool Existe = false;
  std::uint32_t Trajet = 0;  // the travel record (0: none)
  double Duree = 0;          // days
  std::string TexteDuree;    // empty without a travel
};

class TPageSites {
 public:
  // The modes of change of site.
  static constexpr std::uint8_t SansGestion = 0, ATourMoment = 1, SurPauses = 2;
  static constexpr std::size_t NombrePauses = 3;

  // Nothing is owned. `consultation`: the base is open read-only.
  TPageSites(TContexteApplication& contexte, IServicesPageSites& services, bool consultation);

  // The highest maximum of changes the lists offer for S steps a day: the smaller of S - 1
  // and 3 (never below 0).
  [[nodiscard]] static std::int32_t PlusGrandMaximum(std::int32_t pasParJour);

  // The page built: the settings read, the breaks shown (their corrections written), the
  // travel rows built.
  void Creation();
  // The settings read again and the lists filled (nothing written).
  void Actualiser();
  // The travel rows rebuilt from the base.
  void ReconstruireTrajets();

  struct TPause {
    bool Active = false;
    std::int32_t Place = 0;
    // The panel enabled; the list shown; the first step the list offers, its start times and
    // the selected item (-1: none).
    bool PanneauActif = false, ListeVisible = false;
    std::int32_t PremierPas = 1;
    std::vector<std::string> Liste;
    std::int32_t Selection = -1;
  };
  std::array<TPause, NombrePauses> Pauses;

  std::uint8_t Mode = SansGestion;
  std::int32_t S = 0;  // steps a day
  std::uint32_t NombreSites = 0;
  // The maxima offered ("0" up to PlusGrandMaximum) and the items selected (-1: none).
  std::vector<std::string> Maxima;
  std::int32_t MaxProfesseurs = -1, MaxClasses = -1;
  std::vector<TLigneTrajet> Trajets;
  const bool Consultation;

  [[nodiscard]] bool GestionActivee() const { return Mode != SansGestion; }
  // The general options (the maxima) enabled.
  [[nodiscard]] bool OptionsActives() const { return GestionActivee() && !Consultation; }
  // The key of the state's title.
  [[nodiscard]] const char* CleEtatGestion() const;

  // ---- Actions; each answers whether the settings or the travels changed.
  // The management box: unticked, the mode 0; ticked with one site, `creerSite` is called
  // (the sites list's creation) and the mode becomes 1 only when there are then several
  // sites; ticked with several, the mode 1. The displays are refreshed after.
  bool CocherGestion(bool coche, const std::function<void()>& creerSite);
  // The radio buttons: 1 at any time, 2 at the breaks (any other: 0).
  bool ChoisirMode(std::uint8_t mode);
  // An item of break 0..2's list; pushes the breaks after it.
  bool ChoisirPause(std::size_t pause, std::int32_t index);
  // A click on the panel of break 1 or 2 (the second and the third).
  bool BasculerPause(std::size_t pause);
  // An item of the teachers' or the classes' maximum.
  bool ChoisirMaximum(bool professeurs, std::int32_t index);
  // The direction picture of a row: deletes its travel, or creates it with a zero duration.
  bool BasculerTrajet(std::size_t ligne);
  // After a duration entered on a row with that result (4 changed, 1 unchanged, 0 cancelled,
  // 2 refused): the next row to edit, -1 to stop, or the row itself to leave the list as it is.
  [[nodiscard]] std::int32_t LigneDureeSuivante(std::size_t ligne, int resultat) const;
  // Where the duration column's editing goes on from a row, down or up: the next row with a
  // travel (-1: none).
  [[nodiscard]] std::int32_t LigneAvecTrajet(std::int32_t depuis, bool descendre) const;

 private:
  // The breaks corrected as showing them corrects them (break 1 active in mode 2, a break
  // inactive after an inactive one, an active break brought within the day), through the
  // setters; false when a setter failed.
  [[nodiscard]] bool NormaliserPauses();
  [[nodiscard]] bool EcrirePause(std::size_t pause, bool active, std::int32_t place);
  // Runs the work in one transaction, reads the page again, refreshes what the change needs.
  bool Modifier(const std::function<bool()>& travail);
  TNetBase* Base() const;
  TContexteApplication& Contexte;
  IServicesPageSites& Services;
};

}  // namespace brevanor
