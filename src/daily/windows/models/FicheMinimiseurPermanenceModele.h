#pragma once
// The rules of the study-hall minimiser window: which buttons and groups are enabled and which
// figures show (before, during and after a run), the capacity entered, the text and colour of a
// place of its week grid, and the run itself with what must come back whatever happens: the
// absences' cancellations, the automatic tasks and the publication.
#include <cstdint>
#include <functional>
#include <string>

namespace brevanor {

// What the minimiser measures now.
struct TMesureMinimiseur {
  bool Existe = false;
  std::uint32_t Maximum = 0, Minimum = 0, NombreMaximum = 0, CapaciteParDefaut = 0;
  double Moyenne = 0, EcartType = 0;
  std::int32_t NiveauReprise = -1;  // the pass a run may resume at; -1 none
  bool ElevesBase = false;
  std::uint8_t Entite = 0;
  std::size_t RegimesCoches = 0, Regimes = 0;
};

// What the window shows.
struct TControlesMinimiseur {
  bool Lancer = false, Interrompre = false, Fermer = true, Reglages = true;
  bool EntitesEleves = false;  // the class-student and student-regime radios
  bool PanelRegimes = false;
  bool Reprendre = false;
  bool JaugeVisible = false;
  std::int32_t PasseReprise = -1;
  std::string Moyenne, EcartType, Minimum, Maximum, NombreMaximum, NombreRegimes;
};

class TEtatMinimiseurPermanence {
 public:
  std::uint32_t Critere = 0;  // the capacity given to the run; 0: to be computed
  bool EnCours = false, InterruptionDemandee = false, Avancee = true, Reinitialiser = false;

  // Starting: at the end of a run it ends (Reinitialiser unticked); otherwise a run starts
  // when there is something to gain. Answers whether a run is now going on.
  bool MettreAJourEtat(bool demarrage, const TMesureMinimiseur& mesure, TControlesMinimiseur& controles);
};

// The capacity typed: digits only, at most 4 kept; a negative value is 0; false when the text
// is not a number.
bool LireCritere(const std::string& texte, std::uint32_t& critere);

// A place of the week grid: nothing below 1 on both sides; "n" unchanged or without initial
// value, "i -> 0" when none is left, "i -> n" otherwise; white unchanged, orange when it went
// up, green when it went down.
enum class TCouleurCaseMinimiseur { Aucune, Blanc, Orange, Vert };
struct TCaseMinimiseur {
  std::string Texte;
  TCouleurCaseMinimiseur Couleur = TCouleurCaseMinimiseur::Aucune;
};
TCaseMinimiseur CaseMinimiseur(std::int32_t effectif, std::int32_t initial);

// The run's steps, given by the window (the program's) or by a test.
struct TEtapesMinimisation {
  std::function<bool()> Consultation;                // true: no run at all
  std::function<bool()> ExisteModifications;         // week-by-week changes on the active period
  std::function<bool()> Confirmer;                   // asked when there are some; false: nothing runs
  std::function<void(bool suspendre)> SuspendreTaches;       // the automatic save, archive, backup copy
  std::function<void(bool suspendre)> SuspendrePublication;  // the base's publisher
  std::function<bool()> SupprimerModifications;      // one transaction
  std::function<void()> ReinitialiserFamille;
  std::function<void()> Executer;                    // the engine's run
  std::function<void()> CreerAnnulationsManquantes;  // the absences' cancellations
};
enum class TIssueMinimisation { Refusee, Declinee, Terminee };
// The run: refused in consultation, declined when the confirmation is refused (nothing
// changed); else the tasks and publication held, the changes removed, the engine run; the
// absences' missing cancellations created again and the tasks and publication released on
// every path, an exception included (it passes on after).
TIssueMinimisation ExecuterMinimisation(const TEtapesMinimisation& etapes);

}  // namespace brevanor
