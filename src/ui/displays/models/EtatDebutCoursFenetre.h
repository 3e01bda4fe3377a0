#pragma once
// The rules of the course-start window, without a widget: the day shown (today at first,
// brought within the daily-life dates), the range of places, the sort, the columns placed by
// width level and sort, the state computed or only purged, and what the window shows when
// the day has no course. The form shows these fields and forwards its events here.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/displays/models/EtatDebutCours.h"

namespace brevanor {

class TNetBase;

// What the absences and replacements give the window: the first and last date of the daily
// life (the chooser's bounds).
struct TBornesDatesVieQuotidienne {
  double Premiere = 0, Derniere = 0;
};
struct IVieQuotidienne {
  virtual ~IVieQuotidienne() = default;
  virtual TBornesDatesVieQuotidienne BornesDatesVieQuotidienne() = 0;
};

// The displays-module state of the course-start window, kept from one opening to the next
// (one window at a time): its day, its range of places (-1: not chosen yet) and the state it
// shows. The application owns it for the displays' module.
struct TModuleEtatDebutCours {
  double DateEtatDebutCours = 0;
  std::int32_t PlaceDebutEtatDebutCours = -1;
  std::int32_t PlaceFinEtatDebutCours = -1;
  TypeEtatDebutCours Etat;
  void* Fenetre = nullptr;  // the module's window while it exists; not owned
};

// A column of the list: name, design width, hint key, widths by width level 1 to 7, display
// rank sorted by room and by resource, the index of its text in the state's columns.
struct TColonneFenetreEtatDebutCours {
  const char* Nom;
  std::int32_t LargeurConception;
  const char* CleAide;
  std::int32_t Largeurs[7];
  std::int32_t RangParSalle, RangParRessource;
  std::uint32_t Texte;
};
// In the order they are added to the list: rooms, site, time, resource.
extern const TColonneFenetreEtatDebutCours ColonnesFenetreEtatDebutCours[4];

struct TPlacementColonneEtatDebutCours {
  std::string Nom;
  std::int32_t Largeur = 0;
  std::int32_t Rang = 0;
  bool Affichable = false;
};

class TModeleFenetreEtatDebutCours {
 public:
  TModeleFenetreEtatDebutCours(TNetBase* base, TModuleEtatDebutCours& module, IVieQuotidienne& vieQuotidienne);

  std::uint8_t Sorte = SorteProfesseursEdc;
  std::uint8_t TriParSalle = 1;
  std::int32_t NiveauLargeur = 1;  // the display's width level, 1 to 7
  bool AffichageSequences = false;  // the grid's hour titles are its sequences
  // The date chooser: its bounds and its day.
  double DateMin = 0, DateMax = 0, DateChoisie = 0;
  bool PrecedentActif = false, SuivantActif = false;
  std::vector<std::string> HeuresDebut, HeuresFin;  // the combos' items
  std::int32_t IndexDebut = 0, IndexFin = 0;
  std::string CaptionTriParProf;
  std::vector<TPlacementColonneEtatDebutCours> Colonnes;  // time, site, rooms, resource
  bool ListeVisible = false, PanelTriVisible = false;
  std::uint32_t NombreLignes = 0;
  std::string TexteAucunCours;  // the empty day's reason (the panel shows it when the list is hidden)

  // Events.
  void Creer();  // the bounds; sorted by room
  // The current display's work group and tab decide the kind; another key leaves it.
  void Entrer(const std::string& groupe, const std::string& onglet);
  void Sortir();
  void ActualiserEx(bool force);
  void ChangerDate(double date);  // the chooser's day changed (brought within its bounds)
  void JourPrecedent();
  void JourSuivant();
  void ChoisirDebut(std::int32_t index);
  void ChoisirFin(std::int32_t index);
  void ClicTri(std::int32_t tag);  // 1 by room, 2 by resource
  void DatesAnneeModifiees();
  void PlacerColonnes();

  TypeEtatDebutCours& Etat() { return Module.Etat; }
  std::uint32_t DernierePlace() const;

 private:
  void BornerDates();
  void RemplirCombosHeures();
  void ActiverBoutons();
  double Borner(double date) const;

  TNetBase* Base;
  TModuleEtatDebutCours& Module;
  IVieQuotidienne& VieQuotidienne;
};

}  // namespace brevanor
