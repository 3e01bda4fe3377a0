#pragma once
// What a course's evaluation reads of the base, taken whole so that a result derived from it
// can be given again while none of it changed: the course's own record (and its father's and
// children's), the engine's settings that weigh an evaluation (the weeks asked, the calculation
// mode, the softenings and the violation manager on or off, the tolerated causes, the week
// option and reference weeks, the placement around midday), and for every resource of the
// course and its children, every resource that shares its timetable (a class with its parts and
// groups, a part with its class and linked parts, a group with its components, a room with its
// room groups and their rooms) with each of their relations, the course of each relation with
// its father and its own relations. Every other record table of the base is followed by its
// change stamp (but the resources' modification dates, which placements stamp and no rule
// reads): a change of one forgets every kept reading.
//
// The readings are compared value by value, never by a digest, and a change that is undone
// (a course placed and taken back by a rolled-back attempt) leaves a reading as it was. A base
// with half-board reads every class's lunch service at every evaluation: there nothing is kept.
//
// A reading is not taken again while nothing at all was written in the base since it was kept:
// the stamps of every table are taken at each Garder (the caller's attempt rolled back, the base
// is as the reading found it) and compared at the next Inchangees; a table written since starts a
// new generation of the base. A kept reading of the current generation, with the same weeks and
// engine settings, is what a new reading would give, and Inchangees answers from it.
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceCoursBase.h"

namespace brevanor {

class TContexteApplication;
class TContexteEvaluation;
class TNetBase;
struct TContexteMoteur;

class TLecturesCours {
 public:
  TLecturesCours(TContexteApplication& contexte, std::int32_t numeroBase);

  // Takes what the course's evaluation over the weeks reads now, and answers whether it is
  // what Garder last kept for the course (false for a course never kept, after Oublier, or
  // where nothing may be kept).
  [[nodiscard]] bool Inchangees(std::uint32_t cours, TMotSemaines semaines);
  // Keeps the reading taken by the last Inchangees of the course. Called only when the base is
  // as that Inchangees found it (whatever was written since was rolled back).
  void Garder(std::uint32_t cours);
  void Oublier(std::uint32_t cours) { Gardees.erase(cours); }
  void Vider() { Gardees.clear(); }
  // Every reading taken whole, even in a generation of the base where nothing was written
  // (for the tests that compare both ways).
  void LireToujours(bool toujours) { ToujoursLire = toujours; }
  // The answers given without a reading, since the construction.
  std::uint64_t ReponsesSansLecture() const { return SansLecture; }

 private:
  // Whether a reading may be kept at all (an engine installed, no half-board).
  bool Utilisable() const;
  void Relever(std::uint32_t cours, TMotSemaines semaines);
  // The weeks asked and the engine's settings of the moment: the first words of a reading.
  void ReleverReglages(TMotSemaines semaines);
  void RelireRessource(std::uint8_t genre, std::uint32_t numero);
  // The relation read, whether it exists (then in lue).
  bool RelireRelation(std::uint32_t relation, bool avecCours, TRelationMoteur& lue);
  void RelireCours(std::uint32_t cours, bool avecRelations);
  void RelireArticle(std::uint32_t cours);
  // The next n words of the reading, to be written: the buffer only grows, and its words past
  // the reading's length are never compared.
  std::uint32_t* Mots(std::size_t n) {
    if (Longueur + n > Lecture.Taille) [[unlikely]]
      Agrandir(n);
    std::uint32_t* m = Lecture.Mots.get() + Longueur;
    Longueur += n;
    return m;
  }
  void Agrandir(std::size_t n);
  void Mot(std::uint32_t valeur) { *Mots(1) = valeur; }
  static void Ecrire(std::uint32_t* m, std::uint64_t valeur) {
    m[0] = static_cast<std::uint32_t>(valeur);
    m[1] = static_cast<std::uint32_t>(valeur >> 32);
  }
  void Ajouter(std::uint64_t valeur) { Ecrire(Mots(2), valeur); }
  std::span<const std::uint32_t> LectureFaite() const { return {Lecture.Mots.get(), Longueur}; }

  TContexteApplication& Contexte;
  std::int32_t Numero;
  TNetBase* Base;                    // not owned
  TContexteEvaluation* Evaluation;   // not owned
  TContexteMoteur& Moteur;
  TEstampillesTables AutresTables;
  std::uint32_t CoursLu = 0;
  // A reading's words, never zeroed: only the first ones written are ever read.
  struct TTampon {
    std::unique_ptr<std::uint32_t[]> Mots;
    std::size_t Taille = 0;
  };
  // The reading: its first Longueur words.
  TTampon Lecture;
  // The largest buffer a reading took: a buffer given to a kept reading is replaced by one of
  // that size at once.
  std::size_t TaillePlusGrande = 0;
  std::size_t Longueur = 0;
  std::vector<std::uint64_t> Visitees;  // (kind, number) of the resources of the reading
  // By course number, the number of the last reading that took the course with its relations:
  // a course met again in the same reading (through another resource) is not read again, the
  // relation that leads to it naming it all the same, so two readings are equal exactly when
  // they would be with every course read at each meeting.
  std::vector<std::uint32_t> CoursRelus;
  std::uint32_t NumeroLecture = 0;
  // A kept reading and the generation of the base it was taken in.
  struct TGardee {
    TTampon Lecture;  // its first Longueur words
    std::size_t Longueur = 0;
    std::uint64_t Generation = 0;
    std::span<const std::uint32_t> Mots() const { return {Lecture.Mots.get(), Longueur}; }
  };
  std::unordered_map<std::uint32_t, TGardee> Gardees;
  // Every table of the base, by its stamp; false when one of them has none or the base has no
  // attempts to roll back (then every reading is taken whole).
  TEstampillesTables ToutesTables;
  bool ToutesSuivies = false;
  std::uint64_t Generation = 1;
  // The course's kept reading is the last one taken: the last Inchangees found a kept reading
  // of this generation and took none, or Garder kept it since (taking the reading's buffer).
  bool LectureGardee = false;
  bool ToujoursLire = false;
  std::uint64_t SansLecture = 0;
};

}  // namespace brevanor
