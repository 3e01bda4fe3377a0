#pragma once
// The resources the verifier checks one at a time (teachers, classes, rooms, and the
// variants that check a resource with related resources) and the courses they gather. A
// resource collects its normal teaching courses, splits the year into week types, reads its
// own limits and has its frequency domains fitted into the zones.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "engine/constraints/subjects/SourceMatieresClasses.h"
#include "engine/verifier/CoursVerificateur.h"
#include "engine/verifier/DomainesFrequence.h"
#include "engine/verifier/UniteZonale.h"
#include "engine/verifier/Verificateur.h"
#include "engine/verifier/Zones.h"
#include "kernel/TableauIndices.h"

namespace brevanor {

class TContexteApplication;
class TVListeCoursMatiereMemePere;

// A course of a resource as the base gives it.
struct TCoursRessourceLu {
  std::uint32_t Numero = 0;
  std::uint32_t Duree = 0;
  std::uint8_t Periode = 2;       // 2 every week
  std::uint8_t ChoixSemaine = 0;  // 1 week A, 2 week B, 3 either
  TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::AnneeEntiere();  // of the relation
  std::uint32_t PartieClasse = 0;  // the class part through which a class takes it
  std::uint32_t Poids = 1;         // the largest weight of its subjects for the class
  bool EstPere = false;            // a father course is never gathered
  std::uint32_t Pere = 0;          // the father of a child course (0: none)
  std::int32_t DureePere = -1;     // -1: the father is not in the table
  std::vector<std::uint32_t> Professeurs;  // teachers taking one course at a time
  std::vector<std::uint32_t> Classes;
  std::vector<std::uint32_t> Matieres;     // subjects the class follows in it
  std::vector<std::pair<std::uint32_t, std::uint32_t>> MatieresDesProfesseurs;  // (teacher, subject)
};

// The constraint record of a resource (grid steps; 0: no maximum; above 7 for worked
// mornings or afternoons: none).
struct TContraintesRessourceLues {
  std::uint32_t Capacite = 1;
  std::uint32_t TravailEnDemiJournee = 0;
  std::uint32_t MaxHeuresParJour = 0, MaxHeuresMatin = 0, MaxHeuresApresMidi = 0;
  std::uint32_t MaxMatinsTravailles = 8, MaxApresMidisTravailles = 8;
  std::uint32_t JoursLibresGarantis = 0, DemiJoursLibresGarantis = 0;
  std::uint32_t JoursEcourtesMatin = 0, HeuresEcourteesMatin = 0;
  std::uint32_t JoursEcourtesApresMidi = 0, HeuresEcourteesApresMidi = 0;
};

// The settings of a base a run starts from: the counts and windows, the place-level
// settings, and the grid the zone sets are built from.
struct TReglagesBaseVerificateur {
  TReglagesGrilleVerificateur Grille;
  TParametresGrilleMoteur Moteur;
  TGrilleZones Zones;
};

// The base as the verifier's runs read it; genres 0 teacher, 2 class, 4 room. A read that
// cannot be made raises: the check then answers an error.
class ISourceRessourcesVerificateur {
 public:
  virtual ~ISourceRessourcesVerificateur();
  // The settings of the base, read again at the start of every run; false: the verifier
  // keeps the settings and zone sets it was given.
  virtual bool LireReglages(TReglagesBaseVerificateur&) { return false; }
  // The resources of a genre to check (without the empty article), in index order.
  virtual std::vector<std::uint32_t> Ressources(std::uint8_t genre) = 0;
  virtual bool Existe(std::uint8_t genre, std::uint32_t numero) = 0;
  // The weeks of the periods of the calendars of the resource's courses that are not child
  // courses or, with calendrierPropre, of the class's own calendar.
  virtual std::vector<TypeDomaineHebdomadaire> Periodes(std::uint8_t genre, std::uint32_t numero,
                                                        bool calendrierPropre) = 0;
  virtual TypeDomaineHebdomadaire SemainesActives() = 0;
  // The normal teaching courses of the resource (a class through its parts too) whose
  // relation weeks meet the weeks.
  virtual void Cours(std::uint8_t genre, std::uint32_t numero, const TypeDomaineHebdomadaire& semaines,
                     std::vector<TCoursRessourceLu>& cours) = 0;
  virtual void Contraintes(std::uint8_t genre, std::uint32_t numero, TContraintesRessourceLues& contraintes) = 0;
  // The annual occupancy over the weeks, as a simple week.
  virtual void Occupation(std::uint8_t genre, std::uint32_t numero, const TypeDomaineHebdomadaire& semaines,
                          TypeZOKRessource& semaine) = 0;
  // The cells of a course's week where the course cannot go.
  virtual void IndisponibilitesCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                     TypeZOKRessource& semaine) = 0;
  // Percent over the year.
  virtual std::uint32_t TauxOccupation(std::uint8_t genre, std::uint32_t numero) = 0;
  virtual bool SontPartiesLiees(std::uint32_t partie1, std::uint32_t partie2) = 0;
  // The courses a course run checks: normal teaching courses that are not father courses and
  // have a duration (numero 0: all of them, in index order; else that one).
  virtual std::vector<std::uint32_t> CoursAVerifier(std::uint32_t numero) = 0;
  // Positions the course table on a course (false when it no longer exists) and gives the
  // source the course check reads it through.
  virtual bool PositionnerCours(std::uint32_t numero) = 0;
  virtual ISourceCoursVerificateur* SourceCours() = 0;
  // The subject constraints of a class in the order (subject 1, subject 2, kind).
  virtual bool PourChaqueContrainteMatiere(std::uint32_t classe,
                                           const std::function<bool(const TContrainteMatiereLue&)>& visite) = 0;
};

// The source of a base number in the context (null: none; the checks then answer an error)
// and its installation (not owned; null takes it away). The kinds install the one over the
// base's tables; tests install their own.
ISourceRessourcesVerificateur* SourceVerificateur(TContexteApplication& contexte, std::int32_t numeroBase);
void InstallerSourceVerificateur(TContexteApplication& contexte, std::int32_t numeroBase,
                                 ISourceRessourcesVerificateur* source);

// A course of a resource (kind 7).
class TVCours : public TVCoursZonal {
 public:
  TVCours(TVConteneur* ressource, const TCoursRessourceLu& lu);
  virtual ~TVCours();

  std::uint8_t Periode() const { return PeriodeC; }
  std::uint8_t ChoixSemaine() const { return ChoixC; }
  std::uint32_t Poids() const { return Multiplicite; }
  // 4 every week, 1 either fortnight, 3 week A, 2 week B.
  std::uint32_t RangFrequence() const;
  std::uint32_t DureeCours(bool pondere) const { return pondere ? Duree * Multiplicite : Duree; }
  bool DepasseCapacite() const;
  // Larger first: RangFrequence, the weighted duration with flag hex 20, the other.
  std::int32_t Comparer(const TVListe& liste, const TVElementDe* autre, const TVParamTri* parametres,
                        std::uint32_t drapeaux) const override;
  // The class's same-father list of its father for domain list 0 or 1 (null: none).
  virtual TVListeCoursMatiereMemePere* ListeMemePere(std::int32_t) const { return nullptr; }

  static std::uint8_t FrequenceDe(std::uint8_t periode, std::uint8_t choix);

 private:
  std::uint8_t PeriodeC;
  std::uint8_t ChoixC;
};

class TVRessource : public TVRessourceDomaines {
 public:
  TVRessource(TVerificateur* verificateur, std::int32_t genre, std::uint32_t numero);
  ~TVRessource() override;

  std::uint32_t Numero() const { return NumeroR; }
  ISourceRessourcesVerificateur* Source() const;
  const TContraintesRessourceLues& ContraintesLues() const { return ContraintesR; }
  void FixerContraintes(const TContraintesRessourceLues& c) { ContraintesR = c; }
  const TypeDomaineHebdomadaire& SemainesTypes() const { return UnionSemaines; }
  std::int32_t CurseurTypes() const { return CurseurType; }
  bool EnReverification() const { return Reverification; }

  TVPool* ListeDuGenre(std::int32_t genre) override;
  bool LireLimite(std::uint32_t diagnostic, std::int32_t sousIndice, std::uint32_t& valeur, bool& active) override;

  // 0 teacher, 2 class, 4 room.
  virtual std::uint8_t Genre() const = 0;
  virtual void CollecterCours(const TypeDomaineHebdomadaire& semaines);
  // Makes the verifier course of a course (false for a father course).
  virtual bool AjouterCours(const TCoursRessourceLu& lu);
  virtual void ConstruireTypesDomaine();
  virtual bool VerifierSansRessourcesLiees(TVTypeDomaine& type);
  virtual void Vider();
  virtual bool Preparer();
  virtual bool Verifier();

  // TVRessourceDomaines.
  bool CoursConcerne(const TVCoursZonal&) const override { return true; }
  bool AUneFrequence() const override;
  std::uint32_t Capacite() const override { return 1; }
  void OccupationAnnuelle(const TypeDomaineHebdomadaire& semaines, TypeZOKRessource& semaine) override;
  void SemaineIndisponibilitesCours(const TVCoursZonal& cours, const TypeDomaineHebdomadaire& semaines,
                                    TypeZOKRessource& semaine) override;
  void PreparerListeCours(TVListe&) override {}
  void AjouterOccupationLiee(TypeZOKRessource&, const TypeDomaineHebdomadaire&) override {}
  void RegrouperCoursMemePere(TVListe&, TVListe&) override {}
  std::uint32_t MeilleurCumulPartiesLiees(TTas& tas, std::vector<std::uint32_t>& parties) override;
  void RemplirEchec(TVEchec& echec) override;
  bool TauxOccupationAcceptable() const override;

  void MarquerFrequence(std::uint8_t f) {
    if (f < 4) Frequences[f] = 1;
  }
  void AjouterRessourceLiee(TVRessource* r) { Liees[r->Numero()] = r; }
  TVRessource* RessourceLiee(std::uint32_t numero) const;
  // The best sum of linked class parts (branch and bound, 15000 nodes once a solution exists).
  static std::uint32_t MeilleurCumul(TTas& tas, std::vector<std::uint32_t>& parties,
                                     const std::function<bool(std::uint32_t, std::uint32_t)>& liees);

 protected:
  // The week types from the boundaries of periods (their first week and last week + 1).
  void TypesParBornes(const std::vector<TypeDomaineHebdomadaire>& periodes, const TypeDomaineHebdomadaire& actives);
  // Checks every week type (the cursor follows); a failing one fails the resource unless
  // echecRetenu, when given, answers false for it (its failures are then dropped).
  bool VerifierTypes(const std::function<bool(TVTypeDomaine&)>& echecRetenu);
  // The limits of a teacher or a class from the constraint record.
  bool LireLimiteRessource(std::uint32_t diagnostic, std::int32_t sousIndice, std::uint32_t& valeur, bool& active,
                           bool professeur);

  std::uint32_t NumeroR;
  mutable std::uint8_t TauxACalculer = 1;
  mutable std::uint32_t Taux = 0;
  std::int32_t CurseurType = -1;
  TypeDomaineHebdomadaire UnionSemaines;
  TContraintesRessourceLues ContraintesR;
  std::map<std::uint32_t, TVRessource*> Liees;  // not owned
  bool Reverification = false;
  TVPool CoursR, TypesR;
  std::uint8_t Frequences[4] = {0, 0, 0, 0};
};

class TVClasse : public TVRessource {
 public:
  TVClasse(TVerificateur* verificateur, std::uint32_t numero) : TVRessource(verificateur, genrev::Classes, numero) {}
  std::uint8_t Genre() const override { return 2; }
  bool LireLimite(std::uint32_t diagnostic, std::int32_t sousIndice, std::uint32_t& valeur, bool& active) override;
  void ConstruireTypesDomaine() override;
};

class TVProfesseur : public TVRessource {
 public:
  TVProfesseur(TVerificateur* verificateur, std::uint32_t numero)
      : TVRessource(verificateur, genrev::Professeurs, numero) {}
  std::uint8_t Genre() const override { return 0; }
  bool LireLimite(std::uint32_t diagnostic, std::int32_t sousIndice, std::uint32_t& valeur, bool& active) override;
};

class TVSalle : public TVRessource {
 public:
  TVSalle(TVerificateur* verificateur, std::uint32_t numero) : TVRessource(verificateur, genrev::Salles, numero) {}
  std::uint8_t Genre() const override { return 4; }
  std::uint32_t Capacite() const override { return ContraintesR.Capacite; }
};

class TVProfesseurAvecService;

// A course of a teacher checked with the classes of its service: its classes.
class TVCoursAvecClassesService : public TVCours {
 public:
  TVCoursAvecClassesService(TVConteneur* ressource, const TCoursRessourceLu& lu);
  ~TVCoursAvecClassesService() override;
  // 1-based cursor over its classes.
  bool ClasseSuivante(std::int32_t& curseur, std::uint32_t& classe) const;
  bool ConcerneClasse(std::uint32_t classe) const { return Classes->Contient(classe); }

 private:
  TPossede<TTableauIndices> Classes;
};

// A class of a teacher's service, checked with it (owned by the verifier).
class TVClasseDeService : public TVClasse {
 public:
  TVClasseDeService(TVerificateur* verificateur, std::uint32_t numero, TVProfesseurAvecService* professeur);
  TVProfesseurAvecService* ProfesseurDeService() const { return Professeur; }

 private:
  TVProfesseurAvecService* Professeur;  // not owned
};

// A teacher checked with each class of its service in turn: the class's occupation joins the
// teacher's grid, the limits of both bind, and a failure counts only when the teacher passes
// alone.
class TVProfesseurAvecService : public TVProfesseur {
 public:
  using TVProfesseur::TVProfesseur;
  TVClasseDeService* ClasseCourante() const { return Courante; }

  bool LireLimite(std::uint32_t diagnostic, std::int32_t sousIndice, std::uint32_t& valeur, bool& active) override;
  bool AjouterCours(const TCoursRessourceLu& lu) override;
  // While a class is current, the courses of that class.
  bool CoursConcerne(const TVCoursZonal& cours) const override;
  void AjouterOccupationLiee(TypeZOKRessource& grille, const TypeDomaineHebdomadaire& semaines) override;
  void Vider() override;
  bool Preparer() override;
  bool Verifier() override;
  void RemplirEchec(TVEchec& echec) override;

 private:
  TVClasseDeService* Courante = nullptr;  // not owned
};

// A course of a class checked with its teaching team: its team teachers.
class TVCoursAvecProfsEquipe : public TVCours {
 public:
  TVCoursAvecProfsEquipe(TVConteneur* ressource, const TCoursRessourceLu& lu);
  ~TVCoursAvecProfsEquipe() override;
  // 1-based cursor over its teachers.
  bool ProfesseurSuivant(std::int32_t& curseur, std::uint32_t& professeur) const;

 private:
  TPossede<TTableauIndices> Professeurs;
};

// A teacher of a class's team (owned by the verifier).
class TVProfesseurDEquipe : public TVProfesseur {
 public:
  TVProfesseurDEquipe(TVerificateur* verificateur, std::uint32_t numero, TVClasse* classe)
      : TVProfesseur(verificateur, numero), ClasseP(classe) {}
  TVClasse* ClasseDEquipe() const { return ClasseP; }

 private:
  TVClasse* ClasseP;  // not owned
};

// A class checked with its teaching team: the places where every team teacher of the
// domain's courses is occupied are refused to it, and a failure counts only when the class
// passes without them.
class TVClasseAvecEquipe : public TVClasse {
 public:
  TVClasseAvecEquipe(TVerificateur* verificateur, std::uint32_t numero);
  ~TVClasseAvecEquipe() override;
  const TTableauIndices& ProfesseursEnJeu() const { return *EnJeu; }

  bool AjouterCours(const TCoursRessourceLu& lu) override;
  void ConstruireTypesDomaine() override { TVRessource::ConstruireTypesDomaine(); }
  void PreparerListeCours(TVListe& liste) override { ListeDomaine = &liste; }
  void AjouterOccupationLiee(TypeZOKRessource& grille, const TypeDomaineHebdomadaire& semaines) override;
  void Vider() override;
  bool Preparer() override;
  bool Verifier() override;
  void RemplirEchec(TVEchec& echec) override;

 private:
  TPossede<TTableauIndices> EnJeu;
  TVListe* ListeDomaine = nullptr;  // not owned: the first list of the domain being filled
};

// Marks in the grid (as taken, second kind) the places that every one of the resources occupies
// over those weeks (one resource: its own places).
void AjouterOccupationCommune(const std::vector<TVRessource*>& ressources, const TypeDomaineHebdomadaire& semaines,
                              std::uint32_t nombrePlaces, TypeZOKRessource& grille);

}  // namespace brevanor
