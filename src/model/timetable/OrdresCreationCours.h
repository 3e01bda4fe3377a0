#pragma once
// The orders that create courses: simple courses with their resources (all or nothing), and
// a child course inside a father course (the father made a father on the way, undone with
// the order when a later step fails), and the cutting of a duration into day-long pieces.
// The facade runs them (EmploiDuTemps.h).
// On the wire, courses, subjects, calendars, weightings and alternations travel as idents;
// a non-zero ident that names nothing reads as 0 and the order refuses it as an invalid
// argument. Resource numbers travel as they are.
#include <cstdint>
#include <vector>

#include "model/orders/OrdreEmploiDuTemps.h"

namespace brevanor {

// The frequency of created simple courses: the first fortnight, the second, every week,
// either fortnight.
enum : std::int32_t { FC_Quinzaine1 = 0, FC_Quinzaine2 = 1, FC_Hebdomadaire = 2, FC_Quinzaine = 3 };

class TOrdreCreerCoursSimples : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreCreerCoursSimples)

 public:
  TOrdreCreerCoursSimples() = default;
  TOrdreCreerCoursSimples(TContexteApplication* contexte, std::uint32_t numeroBase, std::int32_t nombre,
                          std::int32_t frequence, const TypeDomaineHebdomadaire& semaines, std::uint32_t duree,
                          std::uint32_t matiere, std::uint32_t calendrier, std::int32_t genre,
                          std::vector<std::uint32_t> ressources, bool sansRessources = false);

  // Request: count, frequency, weeks (trimmed set of 7), duration, subject ident, calendar
  // ident, genre, resources (count and numbers), the without-resources byte. Response: the
  // created courses as idents.
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;
  // Nil on success (0 courses asked: nothing done); TErreurArgumentsInvalides,
  // TErreurArticleInexistant, the error of the first creation, or TErreurCreation (table 1,
  // code 104) with the inner error when a step after the first creation failed (the order
  // path then rolls every creation back).
  TResultat* Traiter() override;

  std::int32_t Nombre = 0;
  std::int32_t Frequence = FC_Hebdomadaire;
  TypeDomaineHebdomadaire Semaines;
  std::uint32_t Duree = 0;
  std::uint32_t Matiere = 0;
  std::uint32_t Calendrier = 0;
  std::int32_t Genre = 0;
  std::vector<std::uint32_t> Ressources;
  bool SansRessources = false;
  // A subject or calendar ident of the request named nothing.
  bool IdentInconnu = false;
  // The output: the created courses in creation order (empty on failure).
  std::vector<std::uint32_t> CoursCrees;
};

class TOrdreCreerCoursFils : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreCreerCoursFils)

 public:
  TOrdreCreerCoursFils() = default;
  TOrdreCreerCoursFils(TContexteApplication* contexte, std::uint32_t numeroBase, std::uint32_t pere,
                       std::int32_t periode, std::uint32_t duree, std::uint32_t place, std::uint32_t matiere = 0,
                       std::uint32_t ponderation = 0, std::uint32_t alternance = 0);

  // Request: father ident, week kind, duration, place, subject, weighting and alternation
  // idents (0 keeps the father's). Response: the new child's ident (0 when none).
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;
  // Nil on success; TErreurArgumentsInvalides, TErreurArticleInexistant or the error of the
  // failed write (the father, made a father by the order, is then put back by the order path).
  TResultat* Traiter() override;

  std::uint32_t Pere = 0;
  std::int32_t Periode = 0;  // 3 is stored as 0 (week A)
  std::uint32_t Duree = 0;   // 0: the father's
  std::uint32_t Place = 0;   // relative to the father's start
  std::uint32_t Matiere = 0;
  std::uint32_t Ponderation = 0;
  std::uint32_t Alternance = 0;
  bool IdentInconnu = false;
  std::uint32_t CoursFils = 0;  // the output
};

// Pieces of at most one day (pasParJour steps) whose sum is the steps given; none for 0
// (and none when a day has no step).
std::vector<std::uint32_t> DecouperDuree(std::uint32_t pas, std::uint32_t pasParJour);
// The same with the base's steps per day.
std::vector<std::uint32_t> DecouperDuree(TNetBase* base, std::uint32_t pas);

void InitialiserOrdresCreationCours();

}  // namespace brevanor
