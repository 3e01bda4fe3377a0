#pragma once
// The teaching team of one resource (teacher, group, class, class part or room) over a set of
// weeks: every teacher who teaches it with the weekly hours taught and, for a class or a class
// part, the class's main teachers even when they teach it nothing; one line per teacher (per
// subject and teacher with ParMatiere), ordered by subject rank, then by the teachers' order.
// It serves the teaching-team display, the choice of accompanying teachers and the team
// prints, which replace its virtual operations.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Duree.h"

namespace brevanor {

class TNetBase;

struct TLigneEquipe {
  std::uint32_t Professeur = 0;
  std::uint32_t RangProfesseur = 0;  // in the teachers' name order (index 3), from 1
  std::uint32_t RangMatiere = 0;     // with ParMatiere the subject's rank (index 3); otherwise 0
  std::uint32_t Matiere = 0;         // with ParMatiere the subject; otherwise 0
  bool MarqueProfPrincipal = false;
  TDuree Duree;  // weekly hours of the teacher with the resource
};

class TInfosAffichageListeEquipePedagogique {
 public:
  // Stores the arguments and builds the team at once.
  TInfosAffichageListeEquipePedagogique(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                        bool coursPropresSeulement, const TypeDomaineHebdomadaire& semaines,
                                        bool parMatiere);
  virtual ~TInfosAffichageListeEquipePedagogique() = default;
  TInfosAffichageListeEquipePedagogique(const TInfosAffichageListeEquipePedagogique&) = delete;
  TInfosAffichageListeEquipePedagogique& operator=(const TInfosAffichageListeEquipePedagogique&) = delete;

  // The team built again: the pairs counted emptied, the courses walked, then the class's
  // first and second main teachers marked; the tables' positions kept. The lines are kept: a
  // new team is a new builder.
  void Remplir();

  bool Contient(std::uint32_t professeur) const;
  int NombreLignes() const { return static_cast<int>(Lignes.size()); }
  int NombreLignesAffichees() const { return NombreLignes(); }
  // The N-th line (from 1, in key order) made current; false outside.
  bool AllerALigne(int n);
  const TLigneEquipe& LigneCourante() const { return Tampon; }
  std::uint32_t ProfesseurLigne() const { return Tampon.Professeur; }
  std::uint32_t RangMatiereLigne() const { return Tampon.RangMatiere; }
  bool EstProfPrincipalLigne() const { return Tampon.MarqueProfPrincipal; }
  TDuree DureeLigne() const { return Tampon.Duree; }
  // The current line is a main teacher's who teaches the resource nothing.
  bool EstProfPrincipalSansHeures() const;
  // The civility label of the current line's teacher (empty when missing), his name and first
  // name (format 2), the hours through the base's duration format.
  std::string TexteCiviliteLigne() const;
  std::string TexteNomLigne() const;
  std::string TexteHeuresLigne() const;
  // The line of that teacher rank made current. A main-teacher mark carries subject rank 0,
  // so the search is at subject rank 0.
  bool PositionnerSurProfesseur(std::uint32_t rangProfesseur);
  // Every line of a main teacher without hours deleted.
  void SupprimerProfsPrincipauxSansHeures();
  // The resource for a class, the class of a class part, the empty class otherwise (and for a
  // missing part).
  std::uint32_t ClasseDeLaRessource() const;
  // The builder's walk for another resource, adding to the same lines.
  void ParcourirCoursDeRessource(std::uint8_t genre, std::uint32_t numero, bool coursPropres);
  // The current line's teacher named (first main teacher when the class has none, else the
  // second, replacing any) or removed (from the first place, else the second) on the builder's
  // resource taken as a class. False when the class does not exist or the order was refused.
  bool ChangerProfPrincipal(bool nommer);

  TNetBase* Base() const { return BaseEquipe; }
  std::uint8_t Genre() const { return GenreRessource; }
  std::uint32_t Ressource() const { return NumeroRessource; }
  bool CoursPropresSeulement() const { return Propres; }
  bool ParMatiere() const { return AvecMatieres; }

 protected:
  // For subclasses that replace the virtual operations: nothing built until they call Remplir.
  struct TSansRemplissage {};
  TInfosAffichageListeEquipePedagogique(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                        bool coursPropresSeulement, const TypeDomaineHebdomadaire& semaines,
                                        bool parMatiere, TSansRemplissage);

  // Slot 0: the teacher's line marked as a main teacher's (a zero-hour line when he has none).
  virtual void AjouterProfesseur(std::uint32_t professeur);
  // Slot 1: the course does not count (father courses: their children carry the hours).
  virtual bool CoursExclu(std::uint32_t cours);
  // Slot 2: the course's stored duration.
  virtual TDuree DureeCours(std::uint32_t cours);
  // Slot 3: the courses of the resource and of its linked resources.
  virtual void ParcourirCours();

  // The resource whose courses the walk is visiting (the builder's own or a linked one).
  std::uint8_t GenreParcouru() const { return GenreVisite; }
  std::uint32_t RessourceParcourue() const { return RessourceVisitee; }

  // One course reached through the linked resource (genre, number).
  void TraiterCours(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource);
  void AjouterHeures(std::uint32_t professeur, std::uint32_t rang, const TypeDomaineHebdomadaire& semaines,
                     std::uint32_t cours);

  TNetBase* BaseEquipe;
  std::uint8_t GenreRessource;
  std::uint32_t NumeroRessource;
  bool Propres;
  TypeDomaineHebdomadaire Semaines;
  bool AvecMatieres;

 private:
  using TCle = std::pair<std::uint32_t, std::uint32_t>;  // (RangMatiere, RangProfesseur)
  std::map<TCle, TLigneEquipe> Lignes;
  std::set<std::pair<std::uint32_t, std::uint32_t>> CoursComptes;  // (course, teacher)
  TLigneEquipe Tampon;
  std::uint8_t GenreVisite = 0;
  std::uint32_t RessourceVisitee = 0;
};

// The teachers of the resource's courses over the weeks who are teaching staff (one course at a
// time, as a new teacher), in number order.
std::set<std::uint32_t> EquipePedagogiqueDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                                      const TypeDomaineHebdomadaire& semaines);

}  // namespace brevanor
