#pragma once
// What other subsystems give the relation checks, the resource replacement and the displayed
// weeks of a base, as small interfaces installed for a base number in the application
// context (none installed: nil, and the operations give their neutral answers); and the
// message box and waiting window of the data layers, replaceable hooks of the context.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TContexteApplication;

// The timetable facade's changes of a course's resources (TEmploiDuTemps). Each answers 0 on
// success, else the facade's folded refusal code; a refusal changes nothing.
struct IFacadeRessourcesCours {
  virtual ~IFacadeRessourcesCours() = default;
  // Sets the relation's weeks; the empty set with option 8 removes the relation.
  virtual std::uint32_t ModifierDomaineRelation(std::uint32_t relation, const TypeDomaineHebdomadaire& semaines,
                                                std::uint8_t option) = 0;
  // Takes resources of the genre out of the course and puts others in, on the weeks.
  virtual std::uint32_t ModifierRessourcesDuCours(std::uint32_t cours, std::uint8_t genre,
                                                  const TypeDomaineHebdomadaire& semaines,
                                                  const std::vector<std::uint32_t>& retirees,
                                                  const std::vector<std::uint32_t>& ajoutees, std::uint8_t option) = 0;
};

// The calendars and periods of the school year, as the displayed weeks read them.
struct ICalendriersAffiches {
  virtual ~ICalendriersAffiches() = default;
  // The number of calendars (at most 2) and the calendar of a rank (1 or 2).
  virtual std::int32_t NombreCalendriers() = 0;
  virtual std::uint32_t CalendrierDeRang(std::int32_t rang) = 0;
  // The rank (1 or 2) of the resource's calendar; 0 when it has none.
  virtual std::int32_t RangCalendrierDeRessource(std::uint8_t genre, std::uint32_t ressource) = 0;
  // For ranks 1 and 2 the union of the weeks of the calendar's closed periods; at 0 the
  // union of all.
  virtual std::array<TypeDomaineHebdomadaire, 3> SemainesCloturees() = 0;
  // Weeks 1 to the school year's number of weeks.
  virtual TypeDomaineHebdomadaire SemainesDeLAnnee() = 0;
  // The weeks of a period; false when it does not exist.
  virtual bool SemainesDePeriode(std::uint32_t periode, TypeDomaineHebdomadaire& semaines) = 0;
  // The whole-year period.
  virtual std::uint32_t PeriodeAnneeComplete() = 0;
  // The course's calendar admits the period.
  virtual bool CalendrierAdmetPeriode(std::uint32_t calendrier, std::uint32_t periode) = 0;
  virtual void RecalculerDonneesSemainesGrille() = 0;
};

// The displays that follow the displayed weeks and the resources of a course.
struct IAffichagesDomaine {
  virtual ~IAffichagesDomaine() = default;
  // The main window's current display area.
  virtual void RedessinerZoneCourante() = 0;
  // The shared course-duration calculator computes again at its next use.
  virtual void MarquerDureesARecalculer() = 0;
  // The engine's pending refresh step.
  virtual void ExecuterRafraichissementEnAttente() = 0;
  // Every display, the lists too when asked.
  virtual void ActualiserAffichages(bool avecListes) = 0;
  // The current display genre and display kind value.
  virtual std::int32_t GenreAffichageCourant() = 0;
  virtual std::int32_t ValeurAffichageCourant() = 0;
  // The planning window is open and asks for a refresh, or the global refresh switch is on.
  virtual bool RafraichissementSupplementaire() = 0;
  virtual void ActualiserAffichageCourant() = 0;
  // A course sheet is shown; its courses shown again and the sheet refreshed.
  virtual bool FicheCoursAffichee() = 0;
  virtual void ActualiserFicheCours() = 0;
  // The open weekly planning windows: their current period read and set.
  virtual std::vector<std::uint32_t> PeriodesDesPlannings() = 0;
  virtual void DonnerPeriodeAuxPlannings(const std::vector<std::uint32_t>& periodes) = 0;
  virtual void DonnerPeriodeAuxPlannings(std::uint32_t periode) = 0;
  // The course's two sort values of the resource lists.
  virtual void RecalculerValeursTri(std::uint32_t cours) = 0;
};

// The constraint set and the resource lists, asked about a replacement of a resource of a
// course by another.
struct IContraintesRemplacement {
  virtual ~IContraintesRemplacement() = default;
  // The diagnosis of the course with the replaced resource replaced on the weeks.
  virtual void Diagnostiquer(std::uint32_t cours, std::uint8_t genre, std::uint32_t remplacee,
                             std::uint32_t remplacante, const TypeDomaineHebdomadaire& semaines, bool& refuse,
                             std::uint64_t& causes) = 0;
  // The resource lists accept the replacing resource for the replaced one.
  virtual bool AccepteRemplacement(std::uint8_t genre, std::uint32_t remplacee, std::uint32_t remplacante) = 0;
};

// What one base offers; not owned.
struct TServicesRemplacement {
  IFacadeRessourcesCours* Facade = nullptr;
  ICalendriersAffiches* Calendriers = nullptr;
  IAffichagesDomaine* Affichages = nullptr;
  IContraintesRemplacement* Contraintes = nullptr;
};
TServicesRemplacement& ServicesRemplacement(TContexteApplication& contexte, std::int32_t numeroBase);

// The message box and the waiting window of the data layers, replaceable hooks of the
// context (the window kit installs its own; tests answer with scripts). A message has the
// kit's kind (3 information) and button bits (8 Ok; 1 Yes, 2 No, 4 Cancel) and answers the
// modal result; without a hook it shows nothing and answers as the set's cancel button
// would (2 with Cancel, 7 for Yes + No, else 1). Without a hook the work runs without a window.
inline constexpr std::uint8_t GenreMessageInformation = 3;
inline constexpr std::uint8_t BoutonsMessageOk = 8;
// The message hook: called with the text, kind, buttons and title (empty: the box's own). A
// hook that takes no title is accepted as it is and never sees one.
class TCrochetMessageDonnees {
 public:
  using TAvecTitre = std::function<std::int32_t(const std::string& texte, std::uint8_t genre, std::uint8_t boutons,
                                                const std::string& titre)>;
  TCrochetMessageDonnees() = default;
  TCrochetMessageDonnees(std::nullptr_t) {}
  template <class F>
    requires std::is_invocable_r_v<std::int32_t, F&, const std::string&, std::uint8_t, std::uint8_t, const std::string&>
  TCrochetMessageDonnees(F f) : Crochet(std::move(f)) {}
  template <class F>
    requires(!std::is_invocable_v<F&, const std::string&, std::uint8_t, std::uint8_t, const std::string&> &&
             std::is_invocable_r_v<std::int32_t, F&, const std::string&, std::uint8_t, std::uint8_t>)
  TCrochetMessageDonnees(F f)
      : Crochet([g = std::move(f)](const std::string& texte, std::uint8_t genre, std::uint8_t boutons,
                                   const std::string&) mutable { return g(texte, genre, boutons); }) {}
  explicit operator bool() const { return static_cast<bool>(Crochet); }
  std::int32_t operator()(const std::string& texte, std::uint8_t genre, std::uint8_t boutons,
                          const std::string& titre = {}) const {
    return Crochet(texte, genre, boutons, titre);
  }

 private:
  TAvecTitre Crochet;
};

struct TDialoguesDonnees {
  TCrochetMessageDonnees AfficherMessage;
  std::function<void(const std::string& titre, const std::function<void()>& travail)> ExecuterAvecPatience;
  // Lets the application handle the window messages waiting (the window kit's); none: nothing.
  std::function<void()> TraiterMessagesEnAttente;
  // Sets the gauge of the waiting window shown (the count of the work left); none: nothing.
  std::function<void(std::uint32_t valeur)> DefinirJauge;
};
TDialoguesDonnees& DialoguesDonnees(TContexteApplication& contexte);
std::int32_t AfficherMessageDonnees(TContexteApplication* contexte, const std::string& texte,
                                    std::uint8_t genre = GenreMessageInformation,
                                    std::uint8_t boutons = BoutonsMessageOk, const std::string& titre = {});
void TraiterMessagesEnAttenteDonnees(TContexteApplication* contexte);
void DefinirJaugeDonnees(TContexteApplication* contexte, std::uint32_t valeur);
void ExecuterAvecPatienceDonnees(TContexteApplication* contexte, const std::string& titre,
                                 const std::function<void()>& travail);

}  // namespace brevanor
