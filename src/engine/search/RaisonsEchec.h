#pragma once
// Why a course may have no place at all: cheap tests run in a fixed order before the engine
// searches a place for a failed course; the first that succeeds gives the course its failure
// reason (stored on the course) and the search is skipped. TRecherchePlace is the table of the
// start steps a course may not use, week by week and day by day.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/constraints/SemainesMoteur.h"

namespace brevanor {

class TEvaluationCours;

enum : std::uint8_t {
  RaisonIndeterminee = 0,
  RaisonDomaineCloture = 1,
  RaisonPasDePlace = 2,
  RaisonPlageTropPetite = 3,
  RaisonTropCoursMM = 4,
  RaisonTropDureeCoursMM = 5,
  RaisonPlageAvecInterclasse = 6,
  RaisonPasDePlaceAvecPlagesLibres = 7,
  RaisonPlageAvecDP = 8,
  RaisonAucuneSolution = 9,
  RaisonQuinzaineFils = 10,
};

// The text of a reason ("?" for any value above 10).
std::string TexteRaisonEchec(std::uint8_t raison);

class TRecherchePlace {
 public:
  // The most steps a day the table holds.
  static constexpr std::uint32_t PasMaximum = 256;

  // Without a course (0) the table starts empty; with one, its weeks of calculation are taken,
  // the starts that would run past the end of a day are forbidden and, unless told not to, the
  // unavailabilities of its resources. False (and the reason in *erreur) for a grid of more
  // than 256 steps a day.
  bool Construire(TEvaluationCours& evaluation, std::uint32_t pasParJour, bool sansOccupations, std::uint32_t cours,
                  TMotSemaines semaines, std::uint32_t nombreJours, std::string* erreur = nullptr);
  void Interdire(std::int32_t semaine, std::uint32_t jour, bool autoriser, std::uint32_t pas);
  void InterdireSurSemaines(TMotSemaines semaines, std::uint32_t jour, bool autoriser, std::uint32_t pas);
  // Forbidden in at least one week of the set (false for an empty set).
  bool DebutInterdit(TMotSemaines semaines, std::uint32_t jour, std::uint32_t pas) const;
  bool JourInterdit(std::int32_t semaine, std::uint32_t jour) const;
  void MarquerIndisponibilites(TEvaluationCours& evaluation);

  std::uint32_t PasParJour = 0;
  std::uint32_t NombreJours = 0;
  std::uint32_t Cours = 0;
  TMotSemaines Semaines = 0;

 private:
  static constexpr std::uint32_t MotsParJour = PasMaximum / 64;
  using TJourInterdit = std::array<std::uint64_t, MotsParJour>;  // bit s of word s / 64: step s
  struct TSemaineInterdite {
    std::array<TJourInterdit, 7> Pas;
  };
  // Empties the weeks of the set not written since the table was emptied and counts them
  // written; the weeks already written keep their starts.
  void OuvrirSemaines(TMotSemaines semaines);
  // Sets (or clears) one start of week k + 1, a week already counted written.
  void Poser(std::size_t k, std::uint32_t jour, bool autoriser, std::uint32_t pas);

  // Left uncleared when the table is made: a week is read only once its bit is in
  // SemainesEcrites, and OuvrirSemaines empties the week before it sets that bit.
  std::array<TSemaineInterdite, 52> Interdits;
  // Bit w - 1 for a week w whose starts were written since the table was last emptied.
  std::uint64_t SemainesEcrites = 0;
  TJourInterdit JourEntier{};  // the steps of a whole day
  std::uint32_t Duree = 0;
  std::uint32_t Decalage = 0;  // a child's place within its father
};

// The ordered tests on the course: true when no reason was found (the weeks without the
// closed ones in *semainesCours), else the reason in *raison.
bool DeterminerRaisonEchec(TEvaluationCours& evaluation, std::uint32_t cours, TMotSemaines semaines,
                           std::uint8_t& raison, TMotSemaines* semainesCours = nullptr);
// Marks the course failed with the reason found (0 when none); true when a search may follow,
// on the weeks given in *semainesRecherche.
bool AnalyserEchecCours(TEvaluationCours& evaluation, std::uint32_t cours, TMotSemaines semaines,
                        TMotSemaines* semainesRecherche = nullptr);

}  // namespace brevanor
