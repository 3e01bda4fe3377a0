#pragma once
// The daily study-hall grids: for one week and the chosen days, a band per class or class part
// that has students in study hall, and a last band "Effectif total"; each block is a run of
// slots of one headcount certainty and shows the headcount at its first slot. What the daily
// study-hall display gives them (its week, counting criteria, time ranges and the computation
// of one day) is its model's interface, implemented by the daily management displays.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "print/timetables/GrillesPlanning.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

// A study-hall headcount at one slot: an upper bound ("<= n"), exact ("n"), or neither ("n ?").
struct TEffectifPermanence {
  std::int32_t Nombre = 0;
  bool Majorant = false, Exact = false;
  bool operator==(const TEffectifPermanence&) const = default;
};
// "<= n" for an upper bound above 0, "n" when exact or 0, else "n ?".
std::string TexteEffectifPermanence(const TEffectifPermanence& e);
// Exact and not an upper bound.
inline bool EstCertainPermanence(const TEffectifPermanence& e) { return e.Exact && !e.Majorant; }

// A row of one day: a class (genre 2) or a class part (genre 3) with students in study hall.
struct TLignePermanenceJournaliere {
  std::string NomTri;        // the class's name (of its class for a part)
  std::string NomPartition;  // empty for a class
  std::string Nom;
  std::int32_t Effectif = 0;  // head count of the class or part
  std::uint8_t Genre = ClasseImp;
  std::uint32_t Numero = 0;
  std::map<std::uint32_t, TEffectifPermanence> Effectifs;  // slot of the day -> headcount

  // The run of consecutive slots around the slot whose headcounts share its certainty; false
  // when the slot has none.
  bool Plage(std::uint32_t pas, std::uint32_t& debut, std::uint32_t& fin) const;
};

// One day of the daily study hall, computed for a week.
class IInfosPermanenceJournaliere {
 public:
  virtual ~IInfosPermanenceJournaliere() = default;
  // The rows of the classes and class parts with students in study hall in some slot of the
  // day (school-week day 0 .. 6) of the week (1 .. 52): a class part brings a row for its class;
  // sorted by sort name, partition name and name.
  virtual void Calculer(std::int32_t semaine, std::uint32_t jour, bool seulementClassesExtraites,
                        std::uint8_t plages, std::uint8_t criteres) = 0;
  virtual std::int32_t NombreLignes() const = 0;
  // Row i from 1; none outside.
  virtual const TLignePermanenceJournaliere* Ligne(std::int32_t i) const = 0;
};

// The daily study-hall display's model: the week it shows, its counting criteria (1 courses
// without replacement, 2 courses marked study hall, 4 slots without course) and counted time
// ranges (1 starts and ends of days, 2 unavailabilities, 4 half-board).
class IAffichagePermanenceJournaliere {
 public:
  virtual ~IAffichagePermanenceJournaliere() = default;
  virtual std::int32_t Semaine() const = 0;
  virtual std::uint8_t Criteres() const = 0;
  virtual std::uint8_t Plages() const = 0;
  // A new day object, not computed.
  virtual std::unique_ptr<IInfosPermanenceJournaliere> CreerJour() const = 0;
};

// The daily study-hall display that the print reads, given by the daily management windows
// (none installed, or no display shown: nil).
void InstallerSourceAffichagePermanenceJournaliere(std::function<const IAffichagePermanenceJournaliere*()> source);
const IAffichagePermanenceJournaliere* AffichagePermanenceJournaliereInstalle();

// The band of the total headcount: resource 0 of this print kind.
inline constexpr std::uint8_t TotalPermanenceImp = 0xFF;

// The total of a day at a slot: the sum of its class rows, an upper bound when one is, exact
// when all are; none when no class row has that slot.
std::optional<TEffectifPermanence> TotalPermanence(const IInfosPermanenceJournaliere& jour, std::uint32_t pas);

// The blocks of one study-hall grid. A block's course number is its row in its day (from 1; 0
// for the total band) and its second key its day.
class TPermanencesDansGrille : public TCoursDansGrilleZOK {
  BV_CLASSE(TPermanencesDansGrille)

 public:
  using TJours = std::array<const IInfosPermanenceJournaliere*, 7>;
  // Keeps its own copy of the bands; joined: the slots run across the grid's days.
  TPermanencesDansGrille(TNetBase* base, const TTableAssociationRessourcesImp& tranches, const TypeJoursPlanning& jours,
                         const TypeDomaineHebdomadaire& semaines, bool joints, const TJours& infos,
                         const TJeuxCouleurs& couleurs);

  void Couleurs(const TOptionsImprimableGrille& options, TColor& fond, TColor& texte) override;
  void Remplir(const TOptionsImprimableGrille& options, bool test) override;
  void Contenu(const TOptionsImprimableGrille& options, TypeInfosCours& contenu) override;
  void DessinerEtiquettes(TCanevasImp&, const TRect&, TFormatteurContenu::TypeCoins&,
                          const TOptionsImprimableGrille&) override {}
  void GetRessource(std::uint32_t& numero, std::uint8_t& genreImp) override;
  const TTableRessourcesImp& GetRessourcesImp() override { return aucune_; }

  std::int32_t NombreTranches() const { return tranches_.Nombre(); }

 private:
  // The current block's day, its row (none for the total) and the headcount at its first slot.
  const IInfosPermanenceJournaliere* JourCourant() const;
  std::optional<TEffectifPermanence> EffectifCourant() const;
  void AjouterBloc(std::int32_t tranche, std::uint32_t ligne, std::uint32_t jour, std::uint32_t debut,
                   std::uint32_t duree);

  TTableAssociationRessourcesImp tranches_;
  TypeJoursPlanning jours_;
  bool joints_;
  TJours infos_;
  TJeuxCouleurs couleurs_;
  std::uint32_t placesParJour_;
  TTableRessourcesImp aucune_;
};

// The grids of the daily study-hall print, built at each run from the display's model.
class TPermanencesGrilles : public TJoursGrilles {
  BV_CLASSE(TPermanencesGrilles)

 public:
  // The display's criteria and ranges read from its model (not owned; none: no day is computed)
  // when the run builds its days; the colours of the blocks from the colour set.
  TPermanencesGrilles(TNetBase* base, const IAffichagePermanenceJournaliere* affichage, const TJeuxCouleurs& couleurs);
  ~TPermanencesGrilles() override;

  // The days to print computed for the first week of the options' weeks, then the grids cut
  // from their bands: their count.
  std::int32_t Debuter(const TOptionsImprimableGrille& options) override;
  void Terminer() override;
  TPossede<TCoursDansGrille> CreerCours(const TOptionsImprimableGrille& options) override;
  std::string LibelleTranche(std::int32_t tranche, bool longue, const TOptionsImprimableGrille& options) override;
  std::uint8_t StyleTranche(std::int32_t tranche, const TOptionsImprimableGrille& options) override;
  std::string TitreGrille(const TOptionsImprimableGrille& options, std::int32_t niveau) override;

  // The computed day of a school-week day (none when not printed).
  const IInfosPermanenceJournaliere* Jour(std::uint32_t jour) const {
    return jour < 7 ? jours_[jour].get() : nullptr;
  }

 private:
  // The bands of the days, in order, the total last when there is one.
  void AjouterGrillesJours(const TOptionsImprimablePlanning& options, const TypeJoursPlanning& jours);
  TPossede<TPermanencesDansGrille> Blocs(const TOptionsImprimablePlanning& options, const TypeJoursGrille& grille,
                                         const TTableAssociationRessourcesImp& tranches) const;

  const IAffichagePermanenceJournaliere* affichage_;
  TJeuxCouleurs couleurs_;
  std::array<std::unique_ptr<IInfosPermanenceJournaliere>, 7> jours_;
};

}  // namespace brevanor
