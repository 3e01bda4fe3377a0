#pragma once
// The availability brush of the constraints window: its masks, the four cell updates, the
// stroke (pressed on a cell, dragged over a rectangle of days and steps, previewed in memory,
// sent at release) as a state machine fed with mouse events as data, and the sending of a
// released stroke to the shown resources or the course sheet's courses in one base
// transaction.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/constraints/ZoKAnnuel.h"
#include "ui/kit/models/CasesGrille.h"
#include "ui/displays/models/SemaineAffichee.h"

namespace brevanor {

class TNetBase;

// The brush (GD_Voeu, GD_IndisponibiliteSouple, GD_IndisponibiliteDure): its bit in the resource
// and the course encodings and its cursor (the application's registered number and name).
struct TMasquesPinceau {
  std::uint32_t Ressource = 0, Cours = 0;
  int Curseur = 0;
  const char* NomCurseur = "";
};
TMasquesPinceau MasquesPinceau(std::uint8_t genreDisponibilite);
inline constexpr int CurseurSensInterdit = 15;
inline constexpr const char* NomCurseurSensInterdit = "CurseurSensInterdit";
// The brush is the shared tool of the availability grids (its resource bit): the kind of a tool
// and the tool of a kind.
std::uint8_t GenreDisponibiliteDeOutil(std::uint32_t outil);
std::uint32_t OutilDeGenreDisponibilite(std::uint8_t genreDisponibilite);
// The stroke masks of the module state taken from the brush.
void AppliquerPinceau(TEtatContraintesRessources& etat, std::uint8_t genreDisponibilite);

// The four cell updates, called (brush mask, cell, true): true marks the changed cell solid.
using TMiseAJourCase = std::uint32_t (*)(std::uint32_t masque, std::uint32_t cellule, bool solide);
inline constexpr TMiseAJourCase PoserDisponibiliteRessource = &AppliquerMasque;
inline constexpr TMiseAJourCase OterDisponibiliteRessource = &RetirerMasque;
inline constexpr TMiseAJourCase PoserDisponibiliteCours = &AppliquerMasqueSecondaire;
inline constexpr TMiseAJourCase OterDisponibiliteCours = &RetirerMasqueSecondaire;

// Cells are the grid's (X the open-day column, Y the step row); a rectangle of cells is a block
// (`BlocEntre`, `UnionBlocs` of ui/kit/models/CasesGrille.h).
// A mouse event on the grid: its cell and the buttons and keys held.
struct TEvenementSouris {
  TCoordonneeGrille Case;
  bool Gauche = true, Droit = false, Milieu = false;
  bool Maj = false, Ctrl = false, Alt = false, Double = false;
  // The left button alone: no other button, no key, not a double click.
  bool GaucheSeul() const { return Gauche && !Droit && !Milieu && !Maj && !Ctrl && !Alt && !Double; }
};

// What a released stroke sends: the rectangle, whether it adds or removes, its masks.
struct TTraitTermine {
  TBlocGrille Zone;
  bool Ajout = true;
  std::uint32_t Masque = 0;
  bool OngletCours = false;
};

// A stroke of the constraints window over the module state's displayed week (resource tabs) or
// over the course sheet's place arrays (courses tab). The preview restores the copy taken at the
// press and paints the current rectangle again; nothing reaches the base before the release.
class TTraitPinceau {
 public:
  TTraitPinceau(TEtatContraintesRessources& etat, std::uint32_t pasParJour);
  // The courses tab paints these arrays (the course sheet's places); none: the resource tabs.
  void DefinirPlacesCours(TSemaineFicheCours* places) { PlacesCours = places; }

  bool EnCours() const { return Trace; }
  bool Ajout() const { return ModeTraceAjout; }
  std::uint32_t Masque() const { return MasqueTrait; }
  // The press: starts a stroke with the left button alone when none is in progress (true), and
  // paints its first cell at once; the cells to repaint in zone.
  bool Appuyer(const TEvenementSouris& e, TBlocGrille* zone = nullptr);
  // A move: with the left button alone during a stroke, the preview of the rectangle from the
  // start cell; answers the cells to repaint (the old and the new rectangle), none when nothing
  // changed.
  std::optional<TBlocGrille> Deplacer(const TEvenementSouris& e);
  // The release: the stroke to send; none without a stroke, or when a resource stroke came back
  // to its start place after leaving it.
  std::optional<TTraitTermine> Relacher();

 private:
  std::uint32_t Place(const TCoordonneeGrille& c) const;
  TEtatContraintesRessources& Etat;
  std::uint32_t PasParJour;
  TSemaineFicheCours* PlacesCours = nullptr;
  TCoordonneeGrille CaseDebut, CaseCourante;
  std::uint32_t PlaceDebut = 0, DernierePlace = 0;
  bool Deplace = false, PremierDeplacement = false, Trace = false;
  bool ModeTraceAjout = true;
  std::uint32_t MasqueTrait = 0;
  TMiseAJourCase MiseAJour = nullptr;
};

// What a stroke asks of the rest of the application.
struct IServicesTraitsPinceau {
  virtual ~IServicesTraitsPinceau() = default;
  // Runs the work under the waiting window showing the key's text.
  virtual void ExecuterAvecPatience(const std::string& cle, const std::function<void()>& travail) = 0;
  virtual void InvaliderStatistiquesRessource(std::uint8_t genre, std::uint32_t ressource) = 0;
  // The resource and its linked ones must have their displays refreshed.
  virtual void AjouterRessourcesLieesAMettreAJour(std::uint8_t genre, std::uint32_t ressource) = 0;
  // The whole cache of place evaluations; one course's.
  virtual void ViderEvaluations() = 0;
  virtual void OublierEvaluationCours(std::uint32_t cours) = 0;
};

// One availability range a resource stroke sends.
struct TPlageTrait {
  std::uint8_t GenreArticle = 0;
  std::uint32_t Article = 0;
  std::uint8_t Genre = 0;
  TMotSemaines Semaines = 0;
  std::uint32_t Debut = 0, Fin = 0;
  friend bool operator==(const TPlageTrait&, const TPlageTrait&) = default;
};
// The kind a resource mask paints.
std::uint8_t GenreDisponibiliteDeMasque(std::uint32_t masqueRessource);
// The ranges of a stroke on the resources: one per paintable resource and per day column, from
// the top step to the bottom step, on the weeks the strokes change (W1, W2 or W).
std::vector<TPlageTrait> PlagesTraitRessources(ISourceCours& source, std::span<const TRessourceAffichee> ressources,
                                               const TTraitTermine& trait, std::uint32_t pasParJour,
                                               const TSemainesAffichees& semaines, std::uint8_t periodeSaisie,
                                               bool classesFigees);
// Sends a resource stroke (under the waiting window): its ranges in one base transaction,
// rolled back whole on a failure or an exception; then every shown resource's statistics, and
// the evaluation cache unless it is a wish.
bool EnvoyerTraitRessources(TNetBase* base, ISourceCours& source, std::span<const TRessourceAffichee> ressources,
                            const TTraitTermine& trait, std::uint32_t pasParJour, const TSemainesAffichees& semaines,
                            std::uint8_t periodeSaisie, bool classesFigees, IServicesTraitsPinceau& services);
// Sends a course stroke to the courses (made current one by one) on every week, in one base
// transaction, under the waiting window from 3 courses; a soft or hard stroke drops each
// course's evaluation. The courses done in faits.
bool EnvoyerTraitCours(TNetBase* base, std::span<const std::uint32_t> cours, const TTraitTermine& trait,
                       std::uint8_t genreDisponibilite, IServicesTraitsPinceau& services, std::uint32_t& faits);

}  // namespace brevanor
