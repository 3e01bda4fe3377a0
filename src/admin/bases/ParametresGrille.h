#pragma once
// The grid of a new base: the working record the grid window edits (first day, working days,
// sequences of a day and their length, steps of a sequence), read from a base's settings, and
// the rules of the window without a widget: the sequence counts a length allows, the step
// choices a length allows, the units of the length, the first day and the day strip, and in
// conversion mode the sequences added or removed at the start and at the end of the day. On
// validation the record goes to the creation of a blank base through the window's services.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/settings/ReglagesBase.h"

namespace brevanor {

class TContexteApplication;

// The working record: flags by position of the week (position 0 the first day), the first
// weekday (1 Sunday .. 7 Saturday), steps per sequence (1, 2, 4 or 6), sequences of a day,
// the sequence length (days) and the number of working days.
struct TypeParametresGrilleBase {
  std::array<std::uint8_t, 7> JoursOuvres{};
  std::int32_t PremierJour = 2;
  std::int32_t PasParSequence = 2;
  std::int32_t Sequences = 10;
  double DureeSequence = 1.0 / 24;
  std::int32_t NombreJoursOuvres = 0;
  bool operator==(const TypeParametresGrilleBase&) const = default;
};

// The record cleared, then filled from the grid of the settings of base n (negative: the
// current base). False, the record cleared, when the context holds no such base.
bool ChargerParametresGrille(TContexteApplication& contexte, std::int32_t numero, TypeParametresGrilleBase& grille);
// The same from a settings record.
void ChargerParametresGrille(const TypeInfosBase& infos, TypeParametresGrilleBase& grille);
// The grid model a base is created with, and its stored initial record.
[[nodiscard]] TModeleGrille ModeleGrilleDe(const TypeParametresGrilleBase& grille);

// The weekday at a position of a week that starts on `premier` (1 Sunday .. 7 Saturday).
[[nodiscard]] std::int32_t JourSemaineAPosition(std::int32_t premier, std::int32_t position);
// Its translated name, long or short.
[[nodiscard]] std::string NomJourAPosition(std::int32_t premier, std::int32_t position, bool longue);

// What the window asks of the program: a message, the new base's file name, the creation.
struct IServicesParametresGrille {
  virtual ~IServicesParametresGrille() = default;
  // A message under an optional title.
  virtual void AfficherMessage(const std::string& texte, const std::string& titre) = 0;
  // The new file's name (the proposed one given): false when cancelled.
  virtual bool DemanderNomFichier(std::string& nom) = 0;
  // The blank base of that name with that grid: false when it failed (the error already shown).
  virtual bool CreerBaseVierge(const std::string& nom, const TypeParametresGrilleBase& grille) = 0;
};

// The grid window's state and rules.
class TModeleParametresGrille {
 public:
  static constexpr std::int32_t SequencesMax = 24;
  static constexpr std::int32_t UniteHeures = 0, UniteMinutes = 1;

  // The record as loaded; in conversion mode the record is the base being converted.
  TModeleParametresGrille(const TypeParametresGrilleBase& grille, bool conversion);

  bool Conversion() const { return Conversion_; }
  const TypeParametresGrilleBase& Grille() const { return Grille_; }

  // First day: the long names of the seven days from the first day; choosing entry k makes
  // the day at position k the first day (the working flags stay by position).
  std::vector<std::string> ListePremierJour() const;
  void ChoisirPremierJour(std::int32_t entree);
  // The day strip: the short name at a position, whether it is worked; a click inverts it.
  std::string NomCourtPosition(std::int32_t position) const;
  bool PositionOuvree(std::int32_t position) const { return Grille_.JoursOuvres.at(position) != 0; }
  void BasculerPosition(std::int32_t position);
  std::int32_t NombreJoursOuvres() const;

  // The length: its unit (0 hours, 1 minutes), its value and limits in that unit.
  std::int32_t Unite() const { return Unite_; }
  void ChoisirUnite(std::int32_t unite);
  std::int32_t ValeurDuree() const { return Valeur_; }
  std::int32_t MinimumDuree() const;
  std::int32_t MaximumDuree() const;
  // A typed value: one outside the limits is corrected to the nearest and the message
  // "FicParametresGrilleMinMax" is shown; then the length is applied.
  void SaisirDuree(std::int32_t valeur, IServicesParametresGrille* services);
  // The length in whole minutes.
  std::int32_t MinutesSequence() const;

  // Sequences: the largest count a length allows, the counts offered (2 to Max) with their
  // labels, the entry selected, the current count.
  std::int32_t Max() const;
  std::vector<std::int32_t> ListeSequences() const;
  static std::string LibelleSequences(std::int32_t n);
  std::int32_t IndexSequences() const { return IndexSequences_; }
  void ChoisirIndexSequences(std::int32_t index);
  std::int32_t NombreSequences() const;
  std::string TexteDureeTotale() const;

  // Steps per sequence: 1 ("Aucun"), 2, 4 or 6; whether a choice is enabled by the length.
  std::int32_t Pas() const { return Pas_; }
  bool PasActif(std::int32_t pas) const;
  void ChoisirPas(std::int32_t pas);
  std::string TexteDureePas() const;

  // Conversion: the mode (true add) and the count of each end (0 start, 1 end), the counts
  // each end's list offers, the choice of a count (a count that takes the day outside 2 to
  // Max goes back to 0), the choice of a mode ("add" refused with its message when the
  // sequences would not fit: the end goes back to "remove").
  std::int32_t N0() const { return N0_; }
  bool Ajout(std::int32_t bout) const { return Ajout_.at(bout); }
  std::int32_t Compte(std::int32_t bout) const { return Compte_.at(bout); }
  std::vector<std::int32_t> ListeBout(std::int32_t bout) const;
  void ChoisirCompte(std::int32_t bout, std::int32_t compte);
  bool ChoisirMode(std::int32_t bout, bool ajout, IServicesParametresGrille* services);
  // The shift at the start of the day: +s added, -s removed.
  std::int32_t DecalageDebut() const;
  std::int32_t DecalageFin() const;

  // Validation: the record completed from the choices; no working day shows
  // "FicParametresGrilleAuMoinsJourOuvre" and gives false. Then the file name is asked and
  // the blank base created: true once created (Cree() then holds).
  bool MettreAJourParametres(TypeParametresGrilleBase& grille, IServicesParametresGrille& services);
  bool CreerBaseABlanc(IServicesParametresGrille& services);
  bool Cree() const { return Cree_; }

 private:
  std::int32_t UnitesParJour() const { return Unite_ == UniteHeures ? 24 : 1440; }
  std::int32_t NombreAvecModes(bool ajoutDebut, bool ajoutFin) const;
  void AppliquerDuree();
  void AjusterPas();
  void PointerSequences(std::int32_t n);
  void AppliquerCompte(std::int32_t bout, std::int32_t compte);

  TypeParametresGrilleBase Grille_;
  bool Conversion_ = false;
  std::int32_t N0_ = 0;
  std::int32_t Unite_ = UniteMinutes;
  std::int32_t Valeur_ = 60;
  std::int32_t Pas_ = 1;
  std::int32_t IndexSequences_ = 0;
  std::array<bool, 2> Ajout_{true, true};
  std::array<std::int32_t, 2> Compte_{0, 0};
  bool Cree_ = false;
};

}  // namespace brevanor
