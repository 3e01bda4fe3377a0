#pragma once
// The verifier's source over an open base: its teachers, classes and rooms with their
// constraint records, the courses they take through the course-resource relations (a class
// through its parts too), the periods of the calendars, the availability records, the subject
// constraints of classes, the course table's current course and the grid settings. Courses,
// relations and resources are read through the engine's source of the base; what that source
// does not hold (constraint records, calendars, course records) through the model's kinds.
// A read on a base that is no longer open, or without its course table, raises.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/constraints/SourceCours.h"
#include "engine/verifier/CoursVerificateur.h"
#include "engine/verifier/RessourcesVerificateur.h"

namespace brevanor {

class TContexteApplication;
class TContexteEvaluation;
class TNetBase;
class TSourceCoursBase;

class TSourceVerificateurBase : public ISourceRessourcesVerificateur, public ISourceCoursVerificateur {
 public:
  // Over the engine of the base (its evaluation context and its source), which must outlive it.
  TSourceVerificateurBase(TContexteApplication& contexte, std::int32_t numeroBase, TContexteEvaluation& evaluation,
                          TSourceCoursBase& source);

  // ISourceRessourcesVerificateur.
  bool LireReglages(TReglagesBaseVerificateur& reglages) override;
  std::vector<std::uint32_t> Ressources(std::uint8_t genre) override;
  bool Existe(std::uint8_t genre, std::uint32_t numero) override;
  std::vector<TypeDomaineHebdomadaire> Periodes(std::uint8_t genre, std::uint32_t numero,
                                                bool calendrierPropre) override;
  TypeDomaineHebdomadaire SemainesActives() override;
  void Cours(std::uint8_t genre, std::uint32_t numero, const TypeDomaineHebdomadaire& semaines,
             std::vector<TCoursRessourceLu>& cours) override;
  void Contraintes(std::uint8_t genre, std::uint32_t numero, TContraintesRessourceLues& contraintes) override;
  void Occupation(std::uint8_t genre, std::uint32_t numero, const TypeDomaineHebdomadaire& semaines,
                  TypeZOKRessource& semaine) override;
  void IndisponibilitesCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                             TypeZOKRessource& semaine) override;
  std::uint32_t TauxOccupation(std::uint8_t genre, std::uint32_t numero) override;
  bool SontPartiesLiees(std::uint32_t partie1, std::uint32_t partie2) override;
  std::vector<std::uint32_t> CoursAVerifier(std::uint32_t numero) override;
  bool PositionnerCours(std::uint32_t numero) override;
  ISourceCoursVerificateur* SourceCours() override { return this; }
  bool PourChaqueContrainteMatiere(std::uint32_t classe,
                                   const std::function<bool(const TContrainteMatiereLue&)>& visite) override;

  // ISourceCoursVerificateur (the current course).
  bool CoursCourant(TCoursSessionVerifie& cours) override;
  void IndisponibilitesCours(const TypeDomaineHebdomadaire& semaines, std::vector<std::uint32_t> grilles[2]) override;
  void RessourcesDuCours(const TypeDomaineHebdomadaire& semaines, std::vector<TRessourceCoursVerifie>& liste) override;
  void DisponibilitesRessource(const TRessourceCoursVerifie& r, std::vector<TIndisponibiliteVerifiee>& liste) override;
  void IndisponibilitesRessource(const TRessourceCoursVerifie& r, const TypeDomaineHebdomadaire& semaines,
                                 std::vector<std::uint32_t> grilles[2]) override;
  TypeDomaineHebdomadaire DomaineFrequence(std::int32_t frequence) override;

 private:
  // The open base with its course table; raises otherwise.
  TNetBase* Base() const;
  // The weeks of the periods of a calendar (the whole year for none, or a calendar without periods).
  std::vector<TypeDomaineHebdomadaire> PeriodesCalendrier(TNetBase* base, std::uint32_t calendrier) const;
  // The unavailability records of an owner (a model article kind) whose weeks meet the weeks,
  // a hard one with the flags dure, a soft one with souple.
  void Enregistrements(std::uint8_t genreArticle, std::uint32_t numero, const TypeDomaineHebdomadaire& semaines,
                       std::uint32_t dure, std::uint32_t souple, std::vector<TIndisponibiliteVerifiee>& liste) const;
  // Marks the records' places in the week-A grid when they meet the week-A weeks of the
  // weeks, in the week-B grid likewise; in both when they meet the weeks and toutes.
  void Marquer(const std::vector<TIndisponibiliteVerifiee>& liste, const TypeDomaineHebdomadaire& semaines,
               bool toutes, std::vector<std::uint32_t>& grilleA, std::vector<std::uint32_t>& grilleB) const;
  // Each normal teaching course of the resource (a class's through its parts too, the part
  // given) with its relation, once per course.
  void PourChaqueCours(std::uint8_t genre, std::uint32_t numero,
                       const std::function<void(const TRelationMoteur&, const TCoursMoteur&, std::uint8_t genreVisite,
                                                std::uint32_t visite)>& visite);

  TContexteApplication& Contexte;
  std::int32_t NumeroBase;
  TContexteEvaluation& Evaluation;
  TSourceCoursBase& SourceBase;
  std::uint32_t CoursPositionne = 0;
  std::array<TMotSemaines, 3> Frequences{};
};

// Makes the source over the base's engine and installs it for the base number, unless a
// source of another owner is installed there.
void InstallerSourceVerificateurBase(TContexteApplication& contexte, std::int32_t numeroBase,
                                     TContexteEvaluation& evaluation, TSourceCoursBase& source);
// Takes the base's own source away (and frees it); another owner's stays.
void RetirerSourceVerificateurBase(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
