#pragma once
// The verifier's check of one course by itself: on each of its week types, is there a run of
// consecutive steps inside one day that the course and every resource it involves leave
// free, within the half-board window and off the inter-class breaks? When none is, the
// check records failures and tries simpler variants to name the rules at fault. Also the
// table of the largest sets of working days without two consecutive days.
#include <cstdint>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "engine/verifier/ElementsVerificateur.h"

namespace brevanor {

class TVEchec;
class TVerificateur;

// The largest sets of working days of which no two are consecutive (the week wraps from
// Sunday to Monday). Bit k of a set stands for the k-th working day.
class TCombi2Jours {
 public:
  // Working days: bit d for day d (0 Monday .. 6 Sunday).
  explicit TCombi2Jours(std::uint8_t joursTravailles);
  // Moves a cursor (starting at -1) to the next set; false and -1 past the last.
  bool CombinaisonJoursSuivante(std::int32_t& curseur) const;
  // The set at an index; 0 outside the table.
  std::uint8_t CombinaisonJours(std::int32_t indice) const;
  std::int32_t DerniereCombinaison() const { return Dernier; }

 private:
  void Parcourir(std::uint32_t jour, std::uint8_t ensemble, std::uint8_t joursTravailles);
  std::uint8_t Masques[8] = {};  // the eighth holds the working days
  std::int32_t Dernier = -1;
};

// What the course table gives of the course being checked.
struct TCoursSessionVerifie {
  std::uint8_t Periode = 2;       // 2 every week, otherwise fortnightly
  std::uint8_t ChoixSemaine = 0;  // 1 week A, 2 week B, 3 either
  std::uint32_t Duree = 0;
  std::uint32_t Numero = 0;
  bool AvecInterClasse = false;
  bool Fractionnable = false;
  // The weeks of each period of the course's calendar (none: no calendar).
  std::vector<TypeDomaineHebdomadaire> PeriodesCalendrier;
  TypeDomaineHebdomadaire AnneeComplete;  // the whole-year period
  TypeDomaineHebdomadaire SemainesActives;
  TypeDomaineHebdomadaire DomainePotentiel;
};

// A resource of the course: its kind, whether it is a group (skipped), a room, a class or a
// class part (which stands for its class).
struct TRessourceCoursVerifie {
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
  bool Groupe = false, Salle = false, Classe = false;
};

// An availability record of a resource: its places and weeks, and the flags it sets.
struct TIndisponibiliteVerifiee {
  std::uint32_t PremierePlace = 0, DernierePlace = 0;
  TypeDomaineHebdomadaire Semaines;
  std::uint32_t Drapeaux = 0;
};

// The base as the course check reads it (the course table's current course).
class ISourceCoursVerificateur {
 public:
  virtual ~ISourceCoursVerificateur();
  virtual bool CoursCourant(TCoursSessionVerifie& cours) = 0;
  // The course's own unavailabilities over a week set into the grids of week A and week B.
  virtual void IndisponibilitesCours(const TypeDomaineHebdomadaire& semaines, std::vector<std::uint32_t> grilles[2]) = 0;
  // The resources of the current course over a week set.
  virtual void RessourcesDuCours(const TypeDomaineHebdomadaire& semaines, std::vector<TRessourceCoursVerifie>& liste) = 0;
  virtual void DisponibilitesRessource(const TRessourceCoursVerifie& r, std::vector<TIndisponibiliteVerifiee>& liste) = 0;
  virtual void IndisponibilitesRessource(const TRessourceCoursVerifie& r, const TypeDomaineHebdomadaire& semaines,
                                         std::vector<std::uint32_t> grilles[2]) = 0;
  // The weeks of a frequency: 1 the week-A weeks, 2 the week-B weeks.
  virtual TypeDomaineHebdomadaire DomaineFrequence(std::int32_t frequence) = 0;
};

class TVCoursDeSessionCours;

class TVElementDeCoursDeSession : public TVElementDe {
 public:
  using TVElementDe::TVElementDe;
};

// One week type of the course with its two week grids (one place word per place).
class TVTypeDomaineCours : public TVElementDeCoursDeSession {
 public:
  TVTypeDomaineCours(TVCoursDeSessionCours* cours, const TypeDomaineHebdomadaire& semaines);

  TVCoursDeSessionCours* CoursSession() const { return ProprietaireDe<TVCoursDeSessionCours>(); }
  const TypeDomaineHebdomadaire& Semaines() const { return SemainesT; }
  std::vector<std::uint32_t>& Grille(std::int32_t g) { return Grilles[g == 1 ? 1 : 0]; }
  // Fills the grids from the base: the course's and its resources' unavailabilities.
  void Remplir(ISourceCoursVerificateur& source);
  // True when a place exists; otherwise a failure is recorded and narrower ones sought.
  // Kinds of unavailability: 0 none, 1 the resources', 2 the course's, 3 both.
  bool ChercherPlace(std::int32_t grille, bool demiPension, std::int32_t genre, bool interClasse);

 private:
  bool Chercher(std::int32_t grille, bool demiPension, std::int32_t genre, bool interClasse) const;
  void Affiner(std::int32_t grille, bool demiPension, std::int32_t genre, bool interClasse);

  TypeDomaineHebdomadaire SemainesT;
  std::vector<std::uint32_t> Grilles[2];
};

class TVCoursDeSessionCours : public TVConteneur {
 public:
  TVCoursDeSessionCours(TVerificateur* verificateur, ISourceCoursVerificateur* source);

  TVerificateur* Verificateur() const { return Verif; }
  TVPool* ListeDuGenre(std::int32_t genre) override;
  void Vider();
  // Prepares the container for the current course; false when it has no week left.
  bool Preparer();
  // True when every week type finds a place.
  bool Verifier(bool demiPension, bool interClasse);
  void RemplirEchecCours(TVEchec& echec) const;
  bool CoursDepasseCapacite() const;
  bool EstQuinzaine() const { return Periode != 2; }
  bool EstSemaineA() const { return EstQuinzaine() && ChoixSemaine == 1; }
  bool EstSemaineB() const { return EstQuinzaine() && ChoixSemaine == 2; }
  bool EstSemaineAouB() const { return EstQuinzaine() && ChoixSemaine == 3; }

  std::uint32_t Duree() const { return DureeC; }
  std::uint32_t Numero() const { return NumeroC; }
  const TypeDomaineHebdomadaire& Semaines() const { return SemainesC; }
  bool AvecRessource() const { return DrapeauRessource; }
  bool AvecClasse() const { return DrapeauClasse; }
  void NoterRessource(bool salle, bool classe) {
    DrapeauRessource = DrapeauRessource || !salle;
    DrapeauClasse = DrapeauClasse || classe;
  }

 private:
  TVerificateur* Verif;              // not owned
  ISourceCoursVerificateur* Source;  // not owned
  std::uint8_t Periode = 2;
  std::uint8_t ChoixSemaine = 0;
  std::uint32_t DureeC = 0;
  std::uint32_t NumeroC = 0;
  TypeDomaineHebdomadaire SemainesC;
  bool InterClasse = false;
  bool DrapeauRessource = false;
  bool DrapeauClasse = false;
  TVPool Types;
};

}  // namespace brevanor
