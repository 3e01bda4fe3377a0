#pragma once
// The planning display choices without a window: which items the course cards show under the
// course, and in which order, per kind of timetable (teachers, groups, classes and class parts,
// rooms); their section of the user's display preferences; the colour of the cards by site;
// and the model of the dialog where the user chooses them ("Configurer ...").
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ui/kit/models/GenresAffichage.h"

namespace platform {
class TFlux;
}

namespace brevanor {

// The kinds of timetable the choices are kept for (3 is not used).
inline constexpr std::uint8_t GenreChoixProfesseurs = 0, GenreChoixGroupes = 1, GenreChoixClasses = 2,
                              GenreChoixSalles = 4;
// The items: 0 subject, 1 teacher, 2 class, 3 group, 4 room, 5 site, 6 weighting, 7 alternation,
// 8 course label.
inline constexpr std::uint8_t InformationChoixSite = 5;
// The whole table: 7 + 7 + 8 + 7 records.
inline constexpr std::size_t NombreChoixInformations = 29;
// The bytes of a record in the display preferences.
inline constexpr std::int64_t TailleChoixInformation = 8;

// One record: an item of a kind, whether the cards show it and its order within the kind (from 1).
struct TChoixInformation {
  std::uint8_t Genre = 0;
  std::uint8_t Information = 0;
  bool Affiche = true;
  std::uint32_t Ordre = 0;
  friend bool operator==(const TChoixInformation&, const TChoixInformation&) = default;
};

// The items of a kind in their default order; empty for another kind.
std::span<const std::uint8_t> InformationsDuGenreChoix(std::uint8_t genre);
// The translated captions of a kind and of an item; empty for another value.
std::string LibelleGenreChoixPlanning(std::uint8_t genre);
std::string LibelleInformationPlanning(std::uint8_t information);

// The information choices: a table of records, one per (kind, item), found by (kind, item) and
// by (kind, order). A new table holds the defaults: every item of the kinds 0, 1, 2 and 4 shown,
// numbered in item order.
class TChoixInformationsPlanning {
 public:
  TChoixInformationsPlanning() { ChoixInformationsParDefaut(); }

  // The table emptied; the 29 default records.
  void CreerChoixInformationsPlanning() { Table.clear(); }
  void ChoixInformationsParDefaut();

  // The record of the kind at that order; nil when none.
  const TChoixInformation* ChercherChoixInformation(std::uint8_t genre, std::uint32_t ordre) const;
  // The record of the kind's item; nil when none.
  TChoixInformation* Trouver(std::uint8_t genre, std::uint8_t information);
  // The records of the kind in order.
  std::vector<TChoixInformation> ChoixDuGenre(std::uint8_t genre) const;
  // In record order.
  const std::vector<TChoixInformation>& Enregistrements() const { return Table; }

  // Exchanges the orders of the two records of the kind's items.
  void EchangerOrdres(std::uint8_t genre, std::uint8_t premiere, std::uint8_t seconde);
  // The item's shown flag reversed.
  void BasculerAffichage(std::uint8_t genre, std::uint8_t information);

  // The section of the display preferences: a 32-bit record count, then the records, 8 bytes
  // each (kind, item, shown, 0, order). Without a stream: true, nothing done. Reading checks
  // the count against the bytes left before reading any record and reads every counted record,
  // so that the next section starts where it should; a short read, a count beyond the bytes
  // left or a table that is not exactly the 29 items of the four kinds, each once, with the
  // orders 1 to the kind's count, gives the defaults. The answer is whether the reads succeeded.
  [[nodiscard]] bool LireChoixInformationsPlanning(platform::TFlux* flux);
  [[nodiscard]] bool EcrireChoixInformationsPlanning(platform::TFlux* flux) const;

  // Whether records make a whole table: the 29 items of the four kinds, each once, their orders
  // 1 to the kind's count.
  static bool TableComplete(std::span<const TChoixInformation> enregistrements);

 private:
  std::vector<TChoixInformation> Table;
};

// The colour of the cards by the course's site (true) or by subject, for teachers, groups and
// classes.
using TCouleursParSitePlanning = std::array<bool, 3>;
inline void CouleursPlanningParDefaut(TCouleursParSitePlanning& couleurs) { couleurs = {false, false, false}; }

// The displays-module state of the choices, owned by the application (one per test): the
// information choices the cards follow, the colour choices, and whether the last kind refresh
// of the dialog found several grids shown in the zoomed window without the planning window
// (read by the zoomed window once the dialog closed).
struct TEtatChoixAffichagePlanning {
  TChoixInformationsPlanning Choix;
  TCouleursParSitePlanning CouleursParSitePlanning{};
  bool ChangementZoom = false;
};

// What the dialog asks of the application and of the base.
struct IApplicationChoixAffichagePlanning {
  virtual ~IApplicationChoixAffichagePlanning() = default;
  // The school has sites.
  virtual bool AvecSites() = 0;
  virtual bool PlanningOuvert() = 0;
  virtual bool GrilleZoomOuverte() = 0;
  // The zoomed window's grid count less one; the genre (0 teacher, 1 group, 2 class, 3 class
  // part, 4 room) of the resource list in use.
  virtual int IndiceZoomGrilles() = 0;
  virtual std::uint8_t GenreListeCourante() = 0;
  // The planning's room options (bits 1, 2, 4), not owned; nil when the planning logic has none.
  virtual std::uint8_t* OptionsSallesPlanning() = 0;
  // The teacher's discipline in the grids' title bars: the base's setting, written through the
  // base's settings order (refused on a base that may not change); whether it may change.
  virtual bool AfficherDisciplineDansTitres() = 0;
  virtual void DefinirAfficherDisciplineDansTitres(bool valeur) = 0;
  virtual bool ModeConsultation() = 0;
  // The zoomed window's title bars brought up to date.
  virtual void MettreAJourTitresZoks() = 0;
  // The refreshes at closing: the current display's grids; the current display whole; the
  // planning grid's cards; the genre of the current display (6: rooms).
  virtual void RafraichirGrillesAffichageCourant() = 0;
  virtual void ActualiserAffichageCourant() = 0;
  virtual void RedessinerBlocsPlanning() = 0;
  virtual std::uint8_t GenreAffichageCourant() = 0;
};

// The dialog: the kind entry (0 teachers, 1 groups, 2 classes and parts, 3 rooms), the rows
// of its visible items (the site item left out when the school has no sites), the selected
// row, the arrows, the colour choice, the title and room panels, the room options.
class TModeleChoixAffichagePlanning {
 public:
  // couleurAutorisee: the opener's permission for the colour choice.
  TModeleChoixAffichagePlanning(TEtatChoixAffichagePlanning& etat, IApplicationChoixAffichagePlanning& application,
                                bool couleurAutorisee = true);

  // The creation: the entry of the current list's genre, the panels, the room options and the
  // discipline read (the first kind refresh comes with the skin's initialisation).
  void Creer();
  // The kind refresh for an entry (0 to 3).
  void ChangerGenre(int entree);
  // The kind of an entry (0, 1, 2, 4).
  static std::uint8_t GenreDEntree(int entree);
  std::uint8_t Genre() const { return GenreDEntree(Entree); }

  int NombreLignes() const;
  // The record of a row (from 1); nil outside the rows.
  const TChoixInformation* Ligne(int ligne) const;
  // The list's walk: the record of a row made current, the next visible record, the current
  // one; the current record kept and put back around a walk.
  bool AccederAuPremier(int ligne);
  bool Avancer();
  const TChoixInformation* Courant() const { return Ligne(LigneCourante); }
  void SauverPointeurs() { LigneSauvee = LigneCourante; }
  void RestaurerPointeurs() { LigneCourante = LigneSauvee; }

  // A row clicked (0: the title); the row's shown flag reversed.
  void Selectionner(int ligne);
  void BasculerAffichage(int ligne);
  // The selected item moved up or down; the selection follows it.
  void Monter();
  void Descendre();

  // The radio buttons: the kind's colour by sites or by subjects (kinds 0 to 2).
  void ChoisirCouleurSites(bool sites);
  // The check boxes of the room options (bit 1, 2 or 4).
  void DefinirOptionSalles(std::uint8_t bit, bool coche);
  // The discipline box.
  void DefinirDiscipline(bool coche);
  // The close button's refreshes.
  void Fermer();

  // What the controls show.
  int Entree = 0;
  int LigneSelectionnee = 0;
  bool FlecheHaut = false, FlecheBas = false;
  bool CouleurActive = false;
  bool CouleurSites = false;
  bool PanelTitreVisible = true;
  bool PanelSallesVisible = false;
  bool Discipline = false;
  bool DisciplineActive = true;
  std::uint8_t OptionsSalles = 0;
  bool EnConstruction = false;
  bool PlanningOuvert = false;
  bool AvecSites = false;
  // The opener's permission, in force from the next kind refresh.
  bool CouleurAutorisee = true;

 private:
  void ActualiserFleches();
  // The row of a record in the kind's visible order; 0 when hidden.
  int LigneDe(std::uint8_t information) const;
  void Echanger(int ligne, int voisine);

  TEtatChoixAffichagePlanning& Etat;
  IApplicationChoixAffichagePlanning& Application;
  int LigneCourante = 0, LigneSauvee = 0;
};

}  // namespace brevanor
