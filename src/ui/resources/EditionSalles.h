#pragma once
// The editing actions of the room lists: the values typed in the room cells (with the creation
// of a room on the list's creation row), the capacity and number-of-rooms checks that keep the
// room groups coherent with their messages, the deletion of rooms and room groups with their
// reference checks, and the freeing of rooms from their courses. Each change runs the room
// orders and refreshes the displays; questions and notices go through the course actions' one
// way (courses/QuestionsActions.h).
#include <cstdint>
#include <string>
#include <vector>

#include "ui/resources/courses/models/QuestionsActions.h"

namespace brevanor {

class TNetBase;
class TEmploiDuTemps;
struct TContenuListeSalles;

// What the room actions need of the displays; the defaults: nothing selected, nothing refreshed.
struct IServicesEditionSalles {
  virtual ~IServicesEditionSalles() = default;
  // The rooms of the current display genre's selection, and of the room genre's kept list
  // selection; the rooms made selected again (in the genre and in the list).
  virtual std::vector<std::uint32_t> SallesSelectionnees() { return {}; }
  virtual std::vector<std::uint32_t> SelectionListeSalles() { return {}; }
  virtual void SelectionnerSalles(const std::vector<std::uint32_t>& salles) { (void)salles; }
  // The displays' refresh with its four options; the room list's refresh; the work session
  // told of a change; the placement and timetable room caches refreshed.
  virtual void ActualiserAffichages(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    (void)a, (void)b, (void)c, (void)d;
  }
  virtual void ActualiserListe() {}
  virtual void SignalerModification() {}
  virtual void RafraichirCachesSalles() {}
  virtual void SalleModifiee(std::uint32_t salle) { (void)salle; }
  virtual void Bip() {}
  // The base uses class councils (their references then refuse a room's deletion).
  virtual bool ConseilsDeClasse() { return false; }
  // The site chosen for the room in the sites' chooser; false when nothing was chosen.
  virtual bool ChoisirSite(std::uint32_t salle, std::uint32_t& site) {
    (void)salle, (void)site;
    return false;
  }
};

struct TContexteEditionSalles {
  TNetBase* Base = nullptr;
  TContenuListeSalles* Contenu = nullptr;  // the room list's contents (nil: none)
  IServicesEditionSalles* Services = nullptr;  // nil: the defaults
  TEmploiDuTemps* EmploiDuTemps = nullptr;  // the timetable facade (nil: no room can be freed)
  TTraductionAction Traduction;  // nil: the resource strings
  bool AfficherConfirmations = true;
  IServicesEditionSalles& Servir();
  std::string Traduire(std::string_view cle) const;
};

// The text of a refused capacity (code 2: "WinAffSalleCapaciteSalleFonctionGroupe_SD", code 3:
// "WinAffSalleCapaciteSalleFonctionFils_SD", with the room's name and the answered value;
// other codes: empty).
std::string TexteRefusCapaciteSalle(const TContexteEditionSalles& k, const std::string& nom, std::uint32_t code,
                                    std::uint32_t valeur);
// The text of a refused number of rooms by its code (empty for the accepted codes).
std::string TexteRefusNombreSalles(const TContexteEditionSalles& k, const std::string& nom, std::uint32_t code,
                                   std::uint32_t nombre, const std::string& texte);
// "WinAffSalleEchecModificationSalleCourante_S" with the room's name, or
// "WinAffSalleEchecModificationSalleEffacee" when it is gone.
TQuestionAction MessageEchecModificationSalle(const TContexteEditionSalles& k, std::uint32_t salle);

// The values typed in the room cells; salle 0 is the list's creation row (only the name acts
// there). True when the room was changed (or made).
bool SaisirNomSalle(TContexteEditionSalles& k, std::uint32_t salle, const std::string& texte);
bool SaisirCapaciteSalle(TContexteEditionSalles& k, std::uint32_t salle, const std::string& texte);
bool SaisirNombreSalles(TContexteEditionSalles& k, std::uint32_t salle, const std::string& texte);
bool SaisirInfosSalle(TContexteEditionSalles& k, std::uint32_t salle, const std::string& texte);
bool ChoisirSiteSalle(TContexteEditionSalles& k, std::uint32_t salle, bool ligneMembre);
// The number of rooms can be edited: not for a plain room inside a group.
bool NombreSallesEditable(TNetBase* base, std::uint32_t salle);
// Whether a capacity or information editor continues to the next row: the old value was empty
// and the editing was not ended by a request to validate and leave (bit 16 of the exit state).
bool ContinuerSaisieSalle(bool ancienneValeurVide, std::uint32_t etatSortie);

// The rooms not changed by an order: none, the displays refreshed; else they become the room
// genre's selection and are named ("WinAffSalleEchecModificationTableauDeSalles_D" for several).
void ReselectionnerEchecsSalles(TContexteEditionSalles& k, const std::vector<std::uint32_t>& salles);
// A set ordered before a capacity change: a room that gains seats after the groups that hold it,
// one that loses seats before them, so that each step keeps the groups coherent.
std::vector<std::uint32_t> OrdonnerPourCapacite(TNetBase* base, const std::vector<std::uint32_t>& salles,
                                                std::uint32_t capacite);
// The capacity, or the number of rooms, of a set (the room entry dialog's validation): the
// refused rooms left out and named, the others asked about and changed by one order. True when
// the order ran.
bool ModifierCapaciteSelectionSalles(TContexteEditionSalles& k, const std::vector<std::uint32_t>& salles,
                                     std::uint32_t capacite);
bool ModifierNombreSallesSelectionSalles(TContexteEditionSalles& k, const std::vector<std::uint32_t>& salles,
                                         std::uint32_t nombre);

// The deletion of the rooms and room groups of the kept list selection; true when confirmed.
bool SupprimerSelectionSalles(TContexteEditionSalles& k);
// Frees the selected rooms from all their courses, in one base transaction: every relation of
// a room with a course is emptied once; at the first refusal everything is rolled back and the
// refusal shown. True when the rooms were freed.
bool LibererSalles(TContexteEditionSalles& k);

}  // namespace brevanor
