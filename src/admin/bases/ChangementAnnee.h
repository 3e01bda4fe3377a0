#pragma once
// The new school year of a base: the options window's rules without a widget. The window edits
// the carry-over record of the school year (new dates, and for each kind of data whether it is
// kept, reset or deleted); its controls follow what the base holds, exclude each other in
// their groups and are read back into the record after every change. "Valider" stores the new
// dates and runs the carry-over in one base transaction: a refused or failing carry-over leaves
// the old dates and every record as they were.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/reference/year/ReglesAnneeScolaire.h"

namespace brevanor {

class TNetBase;

// The controls of the window that carry a state.
enum class TControleAnnee : std::uint8_t {
  ConserverCours, SupprimerCours, SeulementCoursSimples, DepositionnerCours, EnleverSallesCours,
  DepersonnaliserCoursComplexe,
  ConserverConseils, SupprimerConseils, DepositionnerConseils,
  ConserverPeriodes, SupprimerPeriodes, PeriodeCalendrier1, PeriodeCalendrier2,
  ConserverContraintesMatieres, ReinitialiserContraintesMatieres,
  ConserverIndisposProfs, ReinitialiserIndisposProfs, SupprimerIndisposProfs,
  ConserverIndisposClasses, ReinitialiserIndisposClasses, SupprimerIndisposClasses,
  ConserverIndisposSalles, SupprimerIndisposSalles,
  SupprimerProfs, SupprimerRessClasses,
  ElevesDansClasse, ElevesHistorique, SupprimerEleves, IgnorerElevesSortis,
  Nombre
};
inline constexpr std::size_t NombreControlesAnnee = static_cast<std::size_t>(TControleAnnee::Nombre);

// The state of one control: checked (a radio or a box) and enabled.
struct TEtatControleAnnee {
  bool Coche = false;
  bool Actif = true;
  bool operator==(const TEtatControleAnnee&) const = default;
};

// The periods a combo lists for one calendar: their names and weeks in the calendar's order,
// the base's current period selected.
struct TPeriodesCalendrierAnnee {
  std::string NomCalendrier;
  std::vector<std::string> Noms;
  std::vector<TypeDomaineHebdomadaire> Semaines;
  std::int32_t Selection = 0;
};

// What the window reads of the base once, at its creation.
struct TFaitsBaseAnnee {
  std::string NomBase;
  double AncienDebut = 0, AncienFin = 0;
  std::int32_t PremierJour = 2;  // 1 Sunday .. 7 Saturday
  bool AvecCours = false, AvecConseils = false, AvecContraintesMatieres = false, GereEleves = false;
  std::uint32_t Professeurs = 0, Classes = 0, Salles = 0, Calendriers = 0;
  std::array<TPeriodesCalendrierAnnee, 2> Periodes;
};
TFaitsBaseAnnee LireFaitsBaseAnnee(TNetBase* base);

// The window's initial record: today moved back to the week's first day, a year less two days
// later moved forward to the week's last day, then the base's own defaults.
void InitialiserOptionsChangementAnnee(TNetBase* base, double aujourdhui, TypeChangementAnneeScolaire& r);

// The date rules of the window (days since 1899-12-30, whole days). A start chosen: moved back to its week's first day; the end kept when it lies 21 to 363 days
// after, start + 21 when closer, start + 363 when outside [start, start + 364).
void AjusterSurDebut(double debut, std::int32_t premierJour, double& nouveauDebut, double& fin);
// An end chosen, symmetric.
void AjusterSurFin(double fin, std::int32_t premierJour, double& debut, double& nouvelleFin);

// The window's model: its controls, their rules and the record they fill.
class TModeleChangementAnnee {
 public:
  TModeleChangementAnnee(TFaitsBaseAnnee faits, const TypeChangementAnneeScolaire& record);

  const TFaitsBaseAnnee& Faits() const { return Base; }
  const TypeChangementAnneeScolaire& Record() const { return Options; }
  const TEtatControleAnnee& Etat(TControleAnnee c) const { return Etats[Indice(c)]; }

  // The panels and titles the enabling rules show or enable.
  bool TitreCoursActif() const { return Base.AvecCours; }
  bool PanneauConseilsVisible() const { return Base.AvecConseils; }
  bool PanneauCalendriersVisible() const { return Options.NombreCalendriers != 0; }
  bool Combo2Visible() const { return Options.NombreCalendriers >= 2; }
  bool TitreIndisposActif() const;
  bool PanneauElevesVisible() const { return Base.GereEleves; }
  bool AvecNomsCalendriers() const { return Base.Calendriers >= 2; }

  // A click on a radio or a box: its group's rule, then the controls read into the record.
  void Cliquer(TControleAnnee c);
  // A period chosen in combo 1 or 2 (index in its list).
  void ChoisirPeriode(std::int32_t calendrier, std::int32_t index);
  // A date chosen in a picker: -1 for an invalid date, which keeps the former one and answers
  // false (the window says "FicChangementAnneeScolaireDateInvalide").
  [[nodiscard]] bool ChangerDebut(double jour);
  [[nodiscard]] bool ChangerFin(double jour);

 private:
  static std::size_t Indice(TControleAnnee c) { return static_cast<std::size_t>(c); }
  TEtatControleAnnee& E(TControleAnnee c) { return Etats[Indice(c)]; }
  bool C(TControleAnnee c) const { return Etats[Indice(c)].Coche; }
  void Radio(std::initializer_list<TControleAnnee> groupe, TControleAnnee choisi);
  void AppliquerRecord();
  void AppliquerActivation();
  void LireControles();

  TFaitsBaseAnnee Base;
  TypeChangementAnneeScolaire Options;
  std::array<TEtatControleAnnee, NombreControlesAnnee> Etats{};
  std::array<std::int32_t, 2> Combos{};
};

// "Valider": the new dates stored and the carry-over run in one base transaction under the
// waiting window (o1 and o2 the old dates); false, dates and records as they were, when a step
// refused. Then the year's weeks, the period and the displays brought up to date.
[[nodiscard]] bool AppliquerChangementAnnee(TNetBase* base, const TypeChangementAnneeScolaire& r, double o1, double o2);

}  // namespace brevanor
