#pragma once
// The orders that change which resources take part in courses and on which weeks: resources
// of one genre taken off and put on a list of courses over a week set (each course in a
// transaction of its own, collision trials in transactions always rolled back), the weeks of
// one course-resource relation, the subject a teacher teaches in a course, and a prepared
// week-by-week substitution of rooms. Refusals are 32-bit sets (bit N for code N), turned into
// refusal lists by the facade; only missing records and write-back errors are error results.
// On the wire courses, relations and resources travel as idents (resources through their
// genre's table); every count read is bounded by the bytes left.
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "model/orders/OrdreEmploiDuTemps.h"

namespace brevanor {

// The options of the resource orders.
enum : std::uint8_t {
  ORC_SansControleFils = 1,        // the checks of child courses skipped (a change carried from a father)
  ORC_PartieEnClasseDuPere = 2,    // a class part put on a child is given to the father as its class
  ORC_SupprimerRelationPere = 4,   // a resource no child uses any more leaves the father too
  ORC_SansComposantes = 8,         // the group-component checks skipped
  ORC_GarderSemainesCloturees = 16,
  ORC_FusionnerRelation = 32,      // merge into an existing relation even when the weeks meet
  ORC_RefuserSiRelation = 64,      // refuse (29) when a relation of the resource exists
  ORC_PlusieursRelations = 128,    // set by the order: one change touches several relations
};

// The refusal codes of the resource orders.
enum : std::uint8_t {
  RRC_AucuneSemaine = 2, RRC_SemainesPotentielles = 10, RRC_Collision = 12, RRC_ProfesseurAbsent = 13,
  RRC_CoEnseignement = 15, RRC_SansRessource = 16, RRC_CoursEssai = 17, RRC_Calendrier = 18, RRC_Occupee = 19,
  RRC_GroupeSansComposante = 20, RRC_Ecriture = 21, RRC_Fils = 22, RRC_ComposanteDuPere = 23,
  RRC_Composantes = 25, RRC_RelationExistante = 29, RRC_Exception = 30,
};
inline constexpr TypeEnsembleRaisonsRefus BitRefus(std::uint8_t code) { return TypeEnsembleRaisonsRefus{1} << code; }

class TOrdreModifierRessourcesCours : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreModifierRessourcesCours)

 public:
  TOrdreModifierRessourcesCours() = default;
  TOrdreModifierRessourcesCours(TContexteApplication* contexte, std::uint32_t numeroBase,
                                std::vector<std::uint32_t> cours, std::uint8_t genre, std::vector<std::uint32_t> retirer,
                                std::vector<std::uint32_t> ajouter, const TypeDomaineHebdomadaire& domaine,
                                std::uint8_t options = 0);

  // Request: courses (count, idents), genre (4 bytes), resources taken off and put on (count,
  // idents of the genre), weeks (trimmed block of 7), options (trimmed block of 1). Response:
  // the refusal list. An ident that names nothing reads as 0 and is refused by Traiter.
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;
  // Nil (refusals in Refus) or TErreurArgumentsInvalides (genre, a resource or course ident
  // that named nothing, no base).
  TResultat* Traiter() override;

  std::vector<std::uint32_t> ListeCours;
  std::uint8_t Genre = 0;
  std::vector<std::uint32_t> RessourcesARetirer;
  std::vector<std::uint32_t> RessourcesAAjouter;
  TypeDomaineHebdomadaire Domaine;
  std::uint8_t Options = 0;
  std::set<std::uint32_t> RelationsTouchees;  // relations made or changed
  std::set<std::uint32_t> CoursTouches;       // courses whose relations were changed along
  TypeRefusMultiple Refus;

 private:
  // One course; the refusal set (0 when done). Runs inside the course's transaction.
  TypeEnsembleRaisonsRefus TraiterCours(std::uint32_t cours);
  TypeEnsembleRaisonsRefus AjouterRessource(std::uint32_t cours, std::uint32_t ressource,
                                            const TypeDomaineHebdomadaire& semaines, bool avecRetraits);
  bool IdentInconnu = false;
};

class TOrdreSetDomaineRelationCoursRessource : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreSetDomaineRelationCoursRessource)

 public:
  TOrdreSetDomaineRelationCoursRessource() = default;
  TOrdreSetDomaineRelationCoursRessource(TContexteApplication* contexte, std::uint32_t numeroBase,
                                         std::uint32_t relation, const TypeDomaineHebdomadaire& domaine,
                                         std::vector<std::uint32_t> ressources = {}, std::uint8_t options = 0);

  // Request: relation ident (4 bytes), weeks (trimmed block of 7), resources (count, idents in
  // the relation's genre), options (trimmed block of 1). Response: the refusal set.
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;
  // Nil (refusals in Resultat), TErreurArticleInexistant (no such relation) or a write-back
  // error of the timetable access.
  TResultat* Traiter() override;

  std::uint32_t Relation = 0;
  TypeDomaineHebdomadaire Domaine;
  std::vector<std::uint32_t> Ressources;  // of the relation's genre, taking the weeks given up
  std::uint8_t Options = 0;
  TypeEnsembleRaisonsRefus Resultat = 0;
  std::vector<std::uint32_t> CoursTouches;
  // The relations made or changed (for the resource order's RelationsTouchees).
  std::vector<std::uint32_t> RelationsFaites;

 private:
  // The work; raises ETransmetteurRefus for a refusal, or keeps an access error (EchouerAcces).
  void Appliquer();
  [[noreturn]] void EchouerAcces(TResultat* erreur);
  bool IdentInconnu = false;
  TResultat* ErreurAcces = nullptr;  // the write-back error that ended the work
};

class TOrdreModifierMatiereProfDansCours : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreModifierMatiereProfDansCours)

 public:
  TOrdreModifierMatiereProfDansCours() = default;
  TOrdreModifierMatiereProfDansCours(TContexteApplication* contexte, std::uint32_t numeroBase, std::uint32_t cours,
                                     std::uint32_t professeur, std::uint32_t matiere)
      : TOrdreEmploiDuTemps(contexte, numeroBase), Cours(cours), Professeur(professeur), Matiere(matiere) {}

  // Request: course, teacher and subject idents (4 bytes each). Response: the refusal set.
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;
  // Nil (13 in Resultat when the teacher is not in the course), TErreurArticleInexistant or
  // the relation write-back's error.
  TResultat* Traiter() override;

  std::uint32_t Cours = 0;
  std::uint32_t Professeur = 0;
  std::uint32_t Matiere = 0;
  TypeEnsembleRaisonsRefus Resultat = 0;
};

// A prepared week-by-week substitution of resources: a week set and, per course-resource
// relation, the resource of the relation's genre to use on each week 1 to 52 (0 keeps the
// relation's own). The order below carries rooms; the engine reads any genre through it.
struct TSubstitutionRessources {
  // What a relation's weeks read when they carry different rooms.
  static constexpr std::uint32_t RemplacantsDivers = 0xFFFFFFFFu;

  TypeDomaineHebdomadaire Domaine;
  std::map<std::uint32_t, std::array<std::uint32_t, 52>> ParRelation;

  // The room of the relation on the weeks (kept to Domaine): 0 when it has no vector or no week
  // is left, the common value when every week holds the same, RemplacantsDivers otherwise.
  std::uint32_t RemplacantSurDomaine(std::uint32_t relation, const TypeDomaineHebdomadaire& semaines) const {
    const auto it = ParRelation.find(relation);
    const TypeDomaineHebdomadaire retenues = semaines & Domaine;
    if (it == ParRelation.end() || retenues.EstVide()) return 0;
    bool trouve = false;
    std::uint32_t commun = 0;
    for (std::int32_t semaine = 1; semaine <= 52; ++semaine) {
      if (!retenues.Contient(semaine)) continue;
      const std::uint32_t v = it->second[static_cast<std::size_t>(semaine - 1)];
      if (trouve && v != commun) return RemplacantsDivers;
      trouve = true;
      commun = v;
    }
    return commun;
  }
  // Writes the room on the weeks (kept to Domaine), the relation's vector made when missing.
  void DefinirRemplacant(std::uint32_t relation, const TypeDomaineHebdomadaire& semaines, std::uint32_t ressource) {
    auto& salles = ParRelation.try_emplace(relation).first->second;
    for (std::int32_t semaine = 1; semaine <= 52; ++semaine)
      if (semaines.Contient(semaine) && Domaine.Contient(semaine)) salles[static_cast<std::size_t>(semaine - 1)] = ressource;
  }
};

// What applies a substitution to the courses concerned (the absences' layer); installed per
// base number in the context; false when the application failed.
struct IApplicateurSubstitutionRessources {
  virtual ~IApplicateurSubstitutionRessources() = default;
  virtual bool Appliquer(const TSubstitutionRessources& substitution) = 0;
};
IApplicateurSubstitutionRessources* ApplicateurSubstitutionRessources(TContexteApplication& contexte,
                                                                      std::int32_t numeroBase);
// Installs it (not owned; nil uninstalls).
void InstallerApplicateurSubstitutionRessources(TContexteApplication& contexte, std::int32_t numeroBase,
                                                IApplicateurSubstitutionRessources* applicateur);

class TOrdreAppliquerSubstitutionRessources : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreAppliquerSubstitutionRessources)

 public:
  TOrdreAppliquerSubstitutionRessources() = default;
  TOrdreAppliquerSubstitutionRessources(TContexteApplication* contexte, std::uint32_t numeroBase,
                                        TSubstitutionRessources substitutions)
      : TOrdreEmploiDuTemps(contexte, numeroBase), Substitutions(std::move(substitutions)) {}

  // Request: the week set (trimmed block of 7), the entry count (4 bytes, bounded by the bytes
  // left at 212 per entry), per entry the relation ident and the 52 room idents read as one
  // fixed block. Response: the refusal set. An ident naming nothing reads as a missing record.
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;
  // Nil; TErreurArticleInexistant (a relation or room missing: nothing applied) or
  // TErreurEmploiDuTemps (the application failed, or none is installed).
  TResultat* Traiter() override;

  TSubstitutionRessources Substitutions;
  TypeEnsembleRaisonsRefus Resultat = 0;

 private:
  bool IdentInconnu = false;
};

void InitialiserOrdresRessourcesCours();

}  // namespace brevanor
