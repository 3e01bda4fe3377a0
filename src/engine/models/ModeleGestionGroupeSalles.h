#pragma once
// The room-group management display without its form: the width it needs for a size index,
// which of its buttons and arrows are enabled, the refusal of an addition of rooms beyond the
// group's capacity in courses, and the distribution: its attempts with more and more freedom
// and the text of their result. The display itself (TModeleGestionGroupeSalles) rebuilds the
// group's display model (TInfosAffichageSalleGestionGroupe) at each refresh, adds, takes out
// and moves rooms and priority resources by buttons, double clicks and drops, and runs the
// distribution through the engine's interface.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "engine/models/OutilsModelesCalcul.h"
#include "model/timetable/OrdresRessourcesCours.h"

namespace brevanor {

class IPatienceRepartition;
class TInfosAffichageSalleGestionGroupe;
class TNetBase;

// The width needed for a size index 1 to 7; 0 for another index.
std::int32_t TailleNecessaireGestionGroupe(std::int32_t index);

// What the buttons depend on.
struct TEtatGestionGroupe {
  bool Consultation = false;          // the base is open in consultation mode
  std::uint32_t SallesManquantes = 0;  // placeholder rows of the group
  std::uint32_t OccurrencesGroupe = 0;
  bool SelectionGroupe = false, SelectionTotales = false, SelectionPartielles = false;
};
struct TBoutonsGestionGroupe {
  bool Generer = false, Retirer = false, AjouterTotale = false, AjouterPartielle = false;
};
TBoutonsGestionGroupe BoutonsGestionGroupe(const TEtatGestionGroupe& etat);
// The up arrow of a list: walking from the bottom, a selected row has an unselected row above
// it; only the rows from premiere count (the placeholders of the group list come first). The
// down arrow: walking from the top, a selected row has an unselected row below it. Both off in
// consultation mode.
bool FlecheHautGestionGroupe(const std::vector<bool>& selection, std::size_t premiere, bool consultation);
bool FlecheBasGestionGroupe(const std::vector<bool>& selection, std::size_t premiere, bool consultation);

// The key of the message refusing to add rooms taking `selection` courses to a group taking
// `occurrences` whose members take `membres`; empty when the addition may go on.
std::string_view RefusAjoutGestionGroupe(std::uint32_t occurrences, std::uint32_t membres, std::uint32_t selection);

// The options of the distribution attempts, in their order (bit 0 added for extracted courses).
inline constexpr std::array<std::uint8_t, 5> OptionsTentativesRepartition{0, 2, 4, 6, 14};

// One distribution attempt: the substitutions (none when interrupted or when there is nothing
// to distribute) and the weeks found, which it fills from empty.
using TTentativeRepartition =
    std::function<std::optional<TSubstitutionRessources>(std::uint8_t options, TypeDomaineHebdomadaire& trouvees)>;

struct TResultatTentativesRepartition {
  std::optional<TSubstitutionRessources> Substitutions;  // of the attempt kept
  TypeDomaineHebdomadaire Trouvees;                      // its weeks found
  bool Interrompue = false;
  std::size_t Tentatives = 0;  // attempts made
};
// The attempts in order, until one finds every week of w, after the fifth, or when one returns
// none. Each attempt's weeks are its own: the attempt with the most weeks found is kept (the
// earlier on a tie), with its own substitutions. An attempt that returns none with no week
// found was interrupted: nothing is kept.
TResultatTentativesRepartition TenterRepartitions(const TTentativeRepartition& tentative,
                                                  const TypeDomaineHebdomadaire& w, bool coursExtraits);

// A period of the base: its name and weeks, in the period table's order.
using TPeriodeNommee = std::pair<std::string, TypeDomaineHebdomadaire>;
struct TConclusionRepartition {
  std::string_view Cle;    // the result text's key
  std::string Periodes;    // the names its text is formatted with
  bool Appliquer = false;  // the substitutions are to be applied
};
TConclusionRepartition ConclureRepartition(const TResultatTentativesRepartition& resultat,
                                           const TypeDomaineHebdomadaire& w,
                                           std::span<const TPeriodeNommee> periodes);

// What the display asks of the application and of its current base.
class IApplicationGestionGroupe : public IApplicationCalcul {
 public:
  virtual TNetBase* Base() = 0;
  // The room behind the selection of the current genre's list display when exactly one room
  // is selected; 0 otherwise.
  virtual std::uint32_t SalleSelectionnee() = 0;
  // The active period (its number and weeks).
  virtual std::uint32_t PeriodeActive() = 0;
  virtual TypeDomaineHebdomadaire SemainesPeriodeActive() = 0;
  // The standard display title of a resource, and its label in messages.
  virtual std::string TitreAffichage(std::uint32_t salle) = 0;
  virtual std::string LibelleRessource(std::uint32_t salle) = 0;
  // The extraction mark of a room.
  virtual void MarquerSalleExtraite(std::uint32_t salle, bool extraite) = 0;
  // A room's total course time from the per-resource statistics, in the duration format.
  virtual std::string DureeCoursSalle(std::uint32_t salle) = 0;
  // The choice to show the unavailable rooms, kept from one display to the next.
  virtual bool SallesIndisponiblesAffichees() = 0;
  virtual void AfficherSallesIndisponibles(bool afficher) = 0;
  // A waiting window with that caption and text, with gauge and interruption button (its
  // interface while it shows), and its end.
  virtual IPatienceRepartition* AfficherAttente(const std::string& titre, const std::string& texte) = 0;
  virtual void MasquerAttente() = 0;
};

// The engine as the display runs a distribution.
class IRepartitionGestionGroupe {
 public:
  virtual ~IRepartitionGestionGroupe() = default;
  // One of the group's own courses is to be distributed on the weeks (extracted ones only with
  // the flag).
  virtual bool ACoursARepartir(std::uint32_t groupe, const TypeDomaineHebdomadaire& semaines,
                               bool coursExtraits) = 0;
  // The nearest group holding the group that has courses to distribute; 0 when none.
  virtual std::uint32_t GroupeEnglobantARepartir(std::uint32_t groupe, const TypeDomaineHebdomadaire& semaines,
                                                 bool coursExtraits) = 0;
  // Week-by-week arrangements of the group's family would be lost on the weeks.
  virtual bool AmenagementsPerdus(std::uint32_t groupe, const TypeDomaineHebdomadaire& semaines) = 0;
  virtual void DefinirPriorite(std::uint8_t genre, const std::vector<std::uint32_t>& liste) = 0;
  virtual TypeDomaineHebdomadaire SemainesRepresentatives() = 0;
  // One attempt of the distributor (TRepartiteurSalles::Repartir).
  virtual std::optional<TSubstitutionRessources> Repartir(std::uint32_t groupe, const TypeDomaineHebdomadaire& semaines,
                                                          std::uint8_t options, TypeDomaineHebdomadaire& trouvees,
                                                          IPatienceRepartition* patience) = 0;
  // The periods of the base, in the period table's order.
  virtual std::vector<TPeriodeNommee> Periodes() = 0;
  // Applies the substitutions through the timetable's order; the error's text, empty on success.
  virtual std::string AppliquerSubstitutions(const TSubstitutionRessources& substitutions) = 0;
  // The group is marked for refresh and its statistics are computed again.
  virtual void RafraichirGroupe(std::uint32_t groupe) = 0;
};

// The display's lists, by number.
enum : std::uint8_t {
  LGS_SallesTotales = 0,
  LGS_SallesIndisponibles = 1,
  LGS_SallesPartielles = 2,
  LGS_SallesDuGroupe = 3,
  LGS_Priorite = 4,
  NombreListesGestionGroupe = 5,
};

// A painted cell.
struct TCelluleGestionGroupe {
  std::string Texte;
  bool Gras = false, Italique = false, Rouge = false;
  bool Image = false;  // the reason picture "i+Vert"
};

class TModeleGestionGroupeSalles {
 public:
  TModeleGestionGroupeSalles(TContexteApplication& contexte, IApplicationGestionGroupe& application,
                             IRepartitionGestionGroupe& repartition);
  ~TModeleGestionGroupeSalles();
  TModeleGestionGroupeSalles(const TModeleGestionGroupeSalles&) = delete;
  TModeleGestionGroupeSalles& operator=(const TModeleGestionGroupeSalles&) = delete;

  // Events of the form.
  void Creer();
  void Entrer();
  void Sortir() { Actif = false; }
  void Actualiser();
  // A list's selection changed (its selected rows).
  void Selectionner(std::uint8_t liste, const std::vector<std::int32_t>& lignes);
  // A drag over a list from a list is accepted; the drop at a row (none: outside the rows).
  bool DepotAccepte(std::uint8_t source, std::uint8_t cible) const;
  void Deposer(std::uint8_t source, std::uint8_t cible, std::optional<std::int32_t> ligne);
  void DoubleCliquer(std::uint8_t liste);
  void CliquerAjouterTotale() { AjouterSelection(LGS_SallesTotales, std::nullopt); }
  void CliquerAjouterPartielle() { AjouterSelection(LGS_SallesPartielles, std::nullopt); }
  void CliquerRetirer() { RetirerSelection(); }
  // An arrow of the group list or of the priority list.
  void CliquerFleche(std::uint8_t liste, bool haut);
  void CliquerAffichageIndisponibles();
  void CliquerSallesExtraites(bool coche);
  void CliquerCoursExtraits(bool coche);
  void ChoisirPriorite(std::int32_t index);
  // The reason bubble: a press on the reason cell of an unavailable room, the timer, and the
  // moves that close it.
  void PresserRaison(std::int32_t ligne);
  void SurMinuterieBulle();
  void FermerBulle();
  void CliquerRepartir();

  TCelluleGestionGroupe Cellule(std::uint8_t liste, std::int32_t ligne, std::uint8_t colonne) const;
  const TInfosAffichageSalleGestionGroupe* Infos() const { return Modele.get(); }

  // The state the form shows.
  TLibellesModele Libelles;
  bool Actif = false;
  bool FenetreVisible = false;  // the group's panel; otherwise only the "select a group" label
  bool CoursExtraitsActif = true;
  std::string TitreGroupe, TitreSallesDuGroupe;
  bool SallesExtraites = false, CoursExtraits = false;
  std::int32_t IndexPriorite = 0;
  bool SallesIndisposVisibles = false;
  std::string ImageBoutonIndispo, BulleBoutonIndispo;
  std::array<std::int32_t, NombreListesGestionGroupe> NombreLignes{};
  std::array<std::vector<bool>, NombreListesGestionGroupe> Selections;
  TBoutonsGestionGroupe Boutons;
  bool FlecheHautSalles = false, FlecheBasSalles = false, FlecheHautPriorites = false, FlechesBasPriorites = false;
  std::string TexteFantome;
  bool GlisserInterdit = true;
  bool MinuterieBulle = false;
  std::int32_t LigneBulle = -1;
  // The open bubble: its message (the room's text in it is plain text, never markup) and the
  // caption of its check-box frame (the room's reasons).
  bool BulleOuverte = false;
  std::string MessageBulle, RaisonsBulle;

 private:
  std::uint8_t TablePriorite() const;
  std::uint8_t TableDeListe(std::uint8_t liste) const;
  std::vector<std::uint32_t> ElementsSelectionnes(std::uint8_t liste) const;
  void RafraichirListes();
  void MettreAJourBoutons();
  void MettreAJourTitres();
  void MettreAJourBoutonIndispo();
  void ViderSelections();
  void Reselectionner(std::uint8_t liste, const std::vector<std::uint32_t>& elements);
  void AjouterSelection(std::uint8_t liste, std::optional<std::int32_t> ligne);
  void RetirerSelection();
  void Deplacer(std::uint8_t liste, std::uint8_t direction, std::optional<std::int32_t> ligne);
  void Informer(const std::string& texte, const std::string& titre = {});

  TContexteApplication& Contexte;
  IApplicationGestionGroupe& Application;
  IRepartitionGestionGroupe& Repartition;
  std::unique_ptr<TInfosAffichageSalleGestionGroupe> Modele;
  std::uint32_t GroupeModele = 0, PeriodeModele = 0;
  bool CoursExtraitsModele = false;
  std::int32_t GenreListeRafraichie = -1;
};

}  // namespace brevanor
