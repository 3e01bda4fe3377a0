#pragma once
// The constraint set of the parent-teacher meetings: for the current meeting, which start
// minutes of its session's day are refused (and why) and what each is worth. A place is a start
// minute 0 to 1439 of a one-day grid of 1440 one-minute steps, read for week 1 only. Seven rules
// in three groups: the meeting's own (within the session, never across a full hour, the
// session's unavailable minutes), each resource's unavailable minutes (the teacher, then each
// guardian), and, over the resource's other placed meetings of the session, their occupation,
// the pause between two meetings and the compaction of the resource's evening.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/constraints/Contraintes.h"
#include "model/meetings/Rencontres.h"
#include "model/meetings/SessionsRencontre.h"

namespace brevanor {

class TDiagnostics;
class TNetBase;

// The kinds of resource the rules are evaluated for.
inline constexpr std::uint8_t RessourceRencontreProfesseur = 0, RessourceRencontreResponsable = 1,
                              RessourceRencontreElle = 4;
// The context's flags: always 1, 2 in displacement mode, 4 with diagnostics.
inline constexpr std::uint8_t IndicateurRencontres = 1, IndicateurDeplacement = 2, IndicateurDiagnostics = 4;
// The meeting settings byte of a base: bit 0 compacts the teachers' meetings, bit 1 the
// guardians'.
inline constexpr std::uint8_t CompacterRencontresProfesseurs = 1, CompacterRencontresResponsables = 2;
// A day of 1440 one-minute steps in one week.
TDimensionsGrille DimensionsGrilleRencontres();

class TJeuDeContraintesRencontres : public TJeuDeContraintes {
 public:
  TJeuDeContraintesRencontres();

  // Fills the place values of meeting N of base B: mode 0 the normal evaluation, 1 the
  // displacement evaluation; diagnostics noted when given. False (values cleared) when the
  // meeting or its session does not exist.
  bool CalculerValeursPlaces(TNetBase* base, std::uint32_t rencontre, std::uint8_t mode, TDiagnostics* diagnostics,
                             TValeursPlaces& valeurs, TypeDiagnostics desactivees);

  // The values of meeting N's starts for guardian G alone (linked to it or not): his unavailable
  // minutes and his other placed meetings of the session.
  bool CalculerValeursPlacesResponsable(TNetBase* base, std::uint32_t rencontre, std::uint32_t responsable,
                                        TValeursPlaces& valeurs);

  // Displaced meeting -> the meeting that displaced it, filled by the scheduler.
  std::map<std::uint32_t, std::uint32_t> Deplacements;

  // What the rules read during an evaluation.
  TNetBase* Base = nullptr;
  TypeRencontre Rencontre;         // the meeting evaluated
  TypeSessionRencontre Session;    // its session
  TypeRencontre Autre;             // the other meeting the indirect rules are looking at
  std::uint32_t NumeroAutre = 0;
  std::uint8_t Options = 0;        // the base's meeting settings byte
  std::vector<std::uint32_t> RencontresDeRessource;  // sorted

  // The session's window clipped to the day: [Debut, Fin) with Fin at most 1440.
  std::int64_t DebutSession() const;
  std::int64_t FinSession() const;
  // Whether meeting O (its record given) may be displaced by the meeting evaluated: placed by
  // the calculation, the evaluated one more urgent or not shorter, of no worse class, and the
  // chain of displacements from O not leading back.
  bool Deplacable(std::uint32_t numero, const TypeRencontre& autre) const;

 private:
  bool Commencer(TNetBase* base, std::uint32_t rencontre, std::uint8_t mode, TDiagnostics* diagnostics,
                 TValeursPlaces& valeurs, TypeDiagnostics desactivees);
  void AppliquerResponsable(std::uint32_t responsable, TValeursPlaces& valeurs);
  void RemplirRencontresDeRessource(const std::vector<std::uint32_t>& rencontres);
};

// The set with its seven rules, as the scheduler owns it.
std::unique_ptr<TJeuDeContraintesRencontres> CreerJeuDeContraintesRencontres();

}  // namespace brevanor
