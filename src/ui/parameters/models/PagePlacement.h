#pragma once
// The placement preferences pages without a window. The manual page edits four preferences of
// the user's session, kept in the session's display preferences (the shell's record of the
// current base). The automatic page edits the current base's settings that steer the engine:
// the grouping around mid-day, the fortnight options, the gaps around mid-day, and the weights
// of the criteria of the best-place choice, shown in a grid whose rows are the visible
// criteria of a table rebuilt for each page (its labels follow the base's sequence length).
// Every action of the automatic page runs its setters in one base transaction (one undo).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brevanor {

class TContexteApplication;
struct TypeInfosBase;

// ---- The criteria of the best-place choice

// One criterion: shown as a grid row, its label, the range of the weight as the row shows it,
// its default weight, and whether the row shows (and the user types) the opposite of the
// stored weight, so that penalties read as positive numbers.
struct TDescriptionCritere {
  bool Visible = false;
  std::string Libelle;
  std::int32_t Minimum = 0;
  std::int32_t Maximum = 0;
  std::int32_t ValeurParDefaut = 0;
  bool AfficherOppose = false;
};
inline constexpr std::size_t NombreCriteresPlacement = 11;
using TCriteresPlacement = std::array<TDescriptionCritere, NombreCriteresPlacement>;

// A sequence of the current base lasts one hour (within the durations' tolerance).
[[nodiscard]] bool SequenceDUneHeure(TContexteApplication& contexte);
// The table of the current base: entries 0 to 10 (entry 0 never shown), then criterion 9.
[[nodiscard]] TCriteresPlacement InitialiserCriteres(TContexteApplication& contexte);
// Criterion 9 exists when a sequence has more than one place; its default follows the share
// of courses whose duration is not a whole number of sequences.
void ActualiserCritereHorsSequence(TContexteApplication& contexte, TCriteresPlacement& criteres);

// What the automatic page asks of the rest of the program.
class IServicesPagePlacement {
 public:
  virtual ~IServicesPagePlacement() = default;
  // The current base's work session is told that the data changed.
  virtual void SignalerModification() {}
  // The per-resource statistics of the calculations are dropped.
  virtual void ReinitialiserStatistiquesRessources() {}
};

// ---- The automatic page

class TPreferencesPlacement {
 public:
  // Nothing is owned. `consultation`: the base is open read-only.
  TPreferencesPlacement(TContexteApplication& contexte, IServicesPagePlacement& services, bool consultation);

  // The states of the boxes and radio buttons of the preferences.
  struct TChoix {
    bool RegrouperCoursQuinzaine = false;      // criterion 10 negative
    bool RepartirMemeMatiere = false;          // option bit 1
    bool LaisserTrousDemiHeure = false;        // criterion 4 negative
    bool RegrouperMiJournee = false;           // else as early as possible in the day
    bool PourLesClasses = false;               // the gaps around mid-day are not counted for classes
    bool PourLesProfs = false;                 // nor for teachers
    bool MaxHoraireMatieresSemaine = false;    // option bit 2, else the average of the two weeks
    bool MaxHoraireRessourcesSemaine = false;  // option bits 4 and 8
    bool operator==(const TChoix&) const = default;
  };
  // A row of the criteria grid (from 1): its criterion, label, range text and shown weight.
  struct TLigneCritere {
    std::uint32_t Critere = 0;
    std::string Libelle;
    std::string Bornes;
    std::int32_t Poids = 0;
  };

  // Reads the settings (nothing written).
  void Actualiser();

  TCriteresPlacement Criteres;
  TChoix Choix;
  std::vector<TLigneCritere> Lignes;
  bool PreferencesParDefaut = false;
  bool CriteresParDefaut = false;
  // The keys of the texts that follow the sequence length.
  std::string CleLaisserTrous;
  std::string CleMaxHoraireDeuxSemaines;
  const bool Consultation;

  // The criterion of grid row R (from 1): the R-th visible criterion in index order; 0 when none.
  [[nodiscard]] std::uint32_t CritereDeLigne(std::size_t ligne) const;
  // The stored weight of the criterion, and the weight its row shows.
  [[nodiscard]] std::int32_t Poids(std::uint32_t critere) const;
  [[nodiscard]] std::int32_t PoidsAffiche(std::uint32_t critere) const;

  // ---- Actions; each answers whether the settings changed.
  // A box or radio button changed: the choice written whole (refused in consultation).
  bool Changer(const TChoix& choix);
  bool ReinitialiserPreferences();
  bool ReinitialiserCriteres();
  // The text accepted in the weight cell of row R: trimmed and read as an integer, held to the
  // range the row shows; any other text changes nothing.
  bool SaisirPoids(std::size_t ligne, std::string_view texte);
  // A double click on the grid: the change signalled, the criteria button's state read again.
  void DoubleClicGrille();

 private:
  // Runs the setters in one base transaction, then signals, drops the statistics (when asked)
  // and reads back.
  template <class F>
  bool Ecrire(F&& travail, bool statistiques);
  TContexteApplication& Contexte;
  IServicesPagePlacement& Services;
};

// ---- The manual page

// The four session preferences of placing courses by hand, as a session starts with them.
struct TValeursPlacementManuel {
  bool NePasDepositionnerCoursVerrouilles = false;  // a move that would unplace locked courses is refused
  bool DeplacerCoursVerrouilles = true;             // locked courses may be moved
  std::uint8_t EtatCoursPosesALaMain = 3;           // 1 locked in place, 2 always placed, 3 neither
  bool NePasAnnulerCoursGenants = false;            // week by week, hindering courses are not cancelled
  bool operator==(const TValeursPlacementManuel&) const = default;
};
// Where the session keeps them (the shell's display preferences of the current base).
class ISessionPlacementManuel {
 public:
  virtual ~ISessionPlacementManuel() = default;
  [[nodiscard]] virtual TValeursPlacementManuel Lire() = 0;
  virtual void Ecrire(const TValeursPlacementManuel& valeurs) = 0;
};

class TPagePlacementManuel {
 public:
  // `session`: nil when there is none to edit (the boxes disabled). Not owned.
  TPagePlacementManuel(ISessionPlacementManuel* session, bool consultation);

  void Actualiser();

  TValeursPlacementManuel Valeurs;
  bool EtatImpose = false;        // the box of tag 1
  bool EtatToujoursPose = false;  // the box of tag 2
  // The move box is enabled only while the first is ticked.
  bool DeplacementActif = false;
  // The boxes take changes: a session to edit, and not in consultation.
  bool CasesActives = false;

  // ---- Actions (nothing without a session or in consultation).
  void CocherVerrouillage(bool coche);
  void CocherDeplacement(bool coche);
  // The box of tag 1 (locked in place) or 2 (always placed) clicked to that state.
  void CocherEtat(int tag, bool coche);
  void CocherNePasAnnulerGenants(bool coche);

 private:
  void Ecrire();
  ISessionPlacementManuel* Session;
  const bool Consultation;
};

}  // namespace brevanor
