#pragma once
// The teaching-team block printed under class and student timetables: the team of the
// resource (restricted, when asked, to what the printed grid shows), one entry per member
// (name, discipline, hours) laid out in columns; and the teachers and students of classes,
// parts and groups that the timetable e-mail and the plannings address.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Duree.h"
#include "model/courses/EquipePedagogique.h"
#include "print/framework/ImpressionCanevas.h"
#include "print/framework/OptionsGrille.h"
#include "print/timetables/GenresRessourcesImp.h"
#include "print/timetables/OptionsEmploi.h"

namespace brevanor {

class TNetBase;

// The teaching-team list of a print: over all weeks, or restricted to a printed grid.
class TInfosImpressionListeEquipePedagogique : public TInfosAffichageListeEquipePedagogique {
 public:
  // The team of the resource (print kind) over all weeks, without grid restriction.
  TInfosImpressionListeEquipePedagogique(TNetBase* base, std::uint8_t genreImp, std::uint32_t ressource,
                                         bool sansRessourcesLiees, bool parMatiere);
  // The team restricted to the grid drawn with that rendering and those options over the
  // weeks: a course counts when placed, on the places and days shown, over the grid's weeks
  // (and, one-week grid, not on a public holiday); its hours only within the places shown.
  TInfosImpressionListeEquipePedagogique(TNetBase* base, std::uint8_t genreImp, std::uint32_t ressource,
                                         const TRenduGrille& rendu, const TOptionsImprimableEmploi& options,
                                         const TypeDomaineHebdomadaire& semaines, bool sansRessourcesLiees,
                                         bool parMatiere);

 protected:
  bool CoursExclu(std::uint32_t cours) override;
  TDuree DureeCours(std::uint32_t cours) override;
  void ParcourirCours() override;

 private:
  struct TRestriction {
    bool Annuel = true;
    bool QueCoursDuDomaine = false;
    bool PartiesPourClasse = false;  // a class grid of its parts only
    std::uint32_t PremierePlace = 0, DernierePlace = 0;
    std::uint32_t PremierJour = 0, DernierJour = 0;
    std::uint32_t PasParJour = 0;
  };
  std::unique_ptr<TRestriction> restriction_;  // none: over all weeks
};

// One member of the block.
struct TMembreEquipeImp {
  std::string Nom;         // in the team's name format, followed by a space
  std::string NomAbrege;   // the name shortened by the last layout (empty: whole)
  std::string Discipline;  // the subject's label, with the discipline information
  TDuree Duree;
};

class TCommentaireEquipePedagogique {
 public:
  TCommentaireEquipePedagogique(TNetBase* base, std::uint32_t ressource, const TOptionsImprimableEmploi& options,
                                std::uint8_t genreImp);
  virtual ~TCommentaireEquipePedagogique() = default;
  TCommentaireEquipePedagogique(const TCommentaireEquipePedagogique&) = delete;
  TCommentaireEquipePedagogique& operator=(const TCommentaireEquipePedagogique&) = delete;

  // The members: a student's from the teams of his class and of each of his parts, in that
  // order; another resource's from its own team (nothing for a class grid restricted to the
  // courses shown that takes neither the class's nor its parts' courses). The main teachers
  // without any course are left out, as are members without a name.
  void Remplir();
  // Columns: the width divided by the widest entry, at least one; an entry wider than the
  // width has its name shortened, ending in "." (until the next layout); rows: the fewest that hold every member in
  // that many columns. No member (or no width): neither columns nor rows.
  void Disposer(TCanevasImp& canevas, std::int32_t largeur);

  std::int32_t NombreMembres() const { return static_cast<std::int32_t>(membres_.size()); }
  // Member i from 1: the discipline and ": " (empty when blank); the name followed by one
  // space with the hours shown, three otherwise; the hours in hours and minutes and three
  // spaces.
  std::string GetDiscipline(std::int32_t i) const;
  std::string GetNom(std::int32_t i) const;
  std::string GetDuree(std::int32_t i) const;
  std::int32_t NombreColonnes() const { return colonnes_; }
  std::int32_t NombreLignes() const { return lignes_; }
  // The information bits and name formats taken at creation.
  std::uint16_t Infos() const { return infos_; }
  std::uint8_t FormatNomProf() const { return formatNomProf_; }
  std::uint8_t FormatNomEqPed() const { return formatNomEqPed_; }
  std::uint32_t RessourceImprimee() const { return Ressource; }
  std::uint8_t GenreImprime() const { return GenreImp; }
  bool AvecMatieres() const { return (infos_ & BitInfo(impInfoMatiereEnseignee)) != 0; }
  bool AvecHeures() const { return (infos_ & BitInfo(impInfoHeuresEnseignees)) != 0; }

 protected:
  // The teaching-team list of a resource (print kind), its related resources left out or not.
  virtual std::unique_ptr<TInfosImpressionListeEquipePedagogique> CreerListe(std::uint8_t genreImp,
                                                                             std::uint32_t ressource,
                                                                             bool sansRessourcesLiees);

  TNetBase* Base;
  std::uint32_t Ressource;
  std::uint8_t GenreImp;
  const TOptionsImprimableEmploi& Options;

 private:
  void AjouterMembres(TInfosImpressionListeEquipePedagogique& liste);
  const TMembreEquipeImp& Membre(std::int32_t i) const;
  std::int32_t LargeurEntree(TCanevasImp& canevas, std::int32_t i) const;

  std::uint16_t infos_;
  std::uint8_t formatNomProf_, formatNomEqPed_;
  std::vector<TMembreEquipeImp> membres_;
  std::int32_t colonnes_ = 0, lignes_ = 0;
};

// The block restricted to one printed grid.
class TCommentaireEquipePedagogiqueGrille : public TCommentaireEquipePedagogique {
 public:
  TCommentaireEquipePedagogiqueGrille(TNetBase* base, std::uint32_t ressource, const TRenduGrille& rendu,
                                      const TOptionsImprimableEmploi& options,
                                      const TypeDomaineHebdomadaire& semaines, std::uint8_t genreImp)
      : TCommentaireEquipePedagogique(base, ressource, options, genreImp), Rendu(rendu), Semaines(semaines) {}

 protected:
  std::unique_ptr<TInfosImpressionListeEquipePedagogique> CreerListe(std::uint8_t genreImp, std::uint32_t ressource,
                                                                     bool sansRessourcesLiees) override;

 private:
  const TRenduGrille& Rendu;
  TypeDomaineHebdomadaire Semaines;
};

// The teachers of the teaching teams of classes, parts and groups, and their students.
class TMembresClassesEtParties {
 public:
  // The teachers of the team of a class or part (a class's related parts left out as the flag
  // says, a part's class always), or of every component of a group; each once, ascending.
  static std::vector<std::uint32_t> ProfesseursDeRessource(TNetBase* base, std::uint32_t ressource,
                                                           std::uint8_t genreImp, bool sansRessourcesLiees,
                                                           const TypeDomaineHebdomadaire& semaines);
  // The union over the table, ascending.
  static std::vector<std::uint32_t> ProfesseursDeRessources(TNetBase* base, const TTableRessourcesImp& ressources,
                                                            const TypeDomaineHebdomadaire& semaines,
                                                            bool sansRessourcesLiees);
  // Each resource of the table once, with a table of its team's teachers (owned by the
  // association).
  static void ProfesseursParRessource(TNetBase* base, const TTableRessourcesImp& ressources,
                                      const TypeDomaineHebdomadaire& semaines, bool sansRessourcesLiees,
                                      TTableAssociationRessourcesImp& association);
  // The students linked to a class or part; for a group, those of each component; each once,
  // in the order found.
  static void ElevesDeRessource(TNetBase* base, std::uint32_t ressource, std::uint8_t genreImp,
                                std::vector<std::uint32_t>& eleves);
};

}  // namespace brevanor
