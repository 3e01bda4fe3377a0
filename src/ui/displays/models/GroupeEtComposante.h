#pragma once
// Adding classes and class parts to a group, and removing one, behind the components list of
// the groups and parts window. A new component follows the group's courses: where substitute
// courses (replacements, cancellations, study hall) already hold it at a course's place, the
// user may have them unplaced; where the group's placed courses would make it collide, the user
// may have those courses unplaced and extracted. An addition runs in one base transaction from
// the substitutes question to its last component: a Cancel, a refused step or an exception
// leaves the base as it was. Removing the only component of a group is refused while one of the
// group's courses has exactly one resource apart from groups; otherwise it is confirmed, and
// runs in one transaction too.
//
// The window's entry points: AjouterComposantesAuGroupe with the classes and parts the user
// picked, SupprimerRelationComposanteGroupe for the chosen row. Questions go through the
// context's message hook, the one with check boxes and what the window and the application do
// after a change through IServicesComposantesGroupe; the engine's and the week-by-week
// layer's tests through IMoteurComposantesGroupe (TMoteurComposantesGroupeBase over the base).
#include <cstdint>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "engine/constraints/TypesDiagnostics.h"
#include "model/reference/classparts/RelationGroupeComposante.h"

namespace brevanor {

class TNetBase;
struct TypeOccupationCours;

// What the window and the application give the operations.
struct IServicesComposantesGroupe {
  virtual ~IServicesComposantesGroupe() = default;
  // A question with check boxes (caption, ticked), whose ticks the user may change; the kit's
  // kind and button bits (1 Yes, 2 No, 4 Cancel); answers 6 Yes, 7 No, 2 Cancel.
  struct TCase {
    std::string Legende;
    bool Cochee = false;
  };
  virtual std::int32_t DemanderAvecCases(const std::string& texte, std::uint8_t genre, std::uint8_t boutons,
                                         std::vector<TCase>& cases) = 0;
  // The displays refreshed with the four options.
  virtual void ActualiserAffichages(bool option1, bool option2, bool option3, bool option4) = 0;
  // The selection of the window's components list emptied.
  virtual void ViderSelectionComposantes() = 0;
  // The course sheet is to be rebuilt; it shows those courses.
  virtual void MarquerReconstructionFicheCours() = 0;
  virtual void AfficherCoursDansFiches(const std::vector<std::uint32_t>& cours) = 0;
  // The display of the work group brought to the front ("ZOK", "COURS", "LISTE").
  virtual void ActiverAffichage(const std::string& groupe, const std::string& onglet, const std::string& affichage) = 0;
  // The course list shows the child courses (extraction marks follow it).
  virtual bool CoursFilsAffiches() { return false; }
};

// What the engine and the week-by-week layer answer for a resource added to a course.
struct IMoteurComposantesGroupe {
  virtual ~IMoteurComposantesGroupe() = default;
  // The resource tried at the occupation: raises EErreurPoseSubstitutFairePlace naming the
  // substitute courses that hold the place; nothing for an empty week set.
  virtual void TesterAjoutRessource(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                                    const TypeOccupationCours& occupation) = 0;
  // On the course, the resource joining it through the group: true when the resource would be
  // occupied at the course's place; otherwise false with the causes of adding it.
  virtual bool DiagnosticAjoutRessource(std::uint32_t cours, std::uint32_t groupe, std::uint8_t genre,
                                        std::uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                        TypeDiagnostics& causes) = 0;
};

// Over a base with its engine installed: the annual course constraint set's answer for the
// resource put into the course as the group's stand-in (the group's other components and the
// course's other resources kept); the week-by-week layer's collision analysis of a working course
// holding the resource (nothing refused when the layer has no analysis).
class TMoteurComposantesGroupeBase : public IMoteurComposantesGroupe {
 public:
  explicit TMoteurComposantesGroupeBase(TNetBase* base) : Base(base) {}
  void TesterAjoutRessource(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                            const TypeOccupationCours& occupation) override;
  bool DiagnosticAjoutRessource(std::uint32_t cours, std::uint32_t groupe, std::uint8_t genre, std::uint32_t ressource,
                                const TypeDomaineHebdomadaire& semaines, TypeDiagnostics& causes) override;

 private:
  TNetBase* Base;  // not owned
};

// The causes that make a placed course collide with a new component.
extern const TypeDiagnostics CausesConflitComposante;

class TComposantesGroupe {
 public:
  TComposantesGroupe(TNetBase* base, IServicesComposantesGroupe& services, IMoteurComposantesGroupe& moteur)
      : Base(base), Services(services), Moteur(moteur) {}

  // Adds the classes, then the parts, to the group after the questions. False when the user
  // declined (No to the substitutes, Cancel to the courses) or a step was refused: the base is
  // then as it was. accepte is cleared when the colliding courses were extracted and the course
  // list brought to the front.
  bool AjouterComposantesAuGroupe(const TEnsemblesComposantes& ensembles, std::uint32_t groupe, bool& accepte);
  // Removes the class (2) or part (3) from the group, after the refusal check or the
  // confirmation.
  void SupprimerRelationComposanteGroupe(std::uint8_t genre, std::uint32_t composante, std::uint32_t groupe);
  // The substitute courses in the way of the new components unplaced after the user's Yes;
  // true when the addition may go on.
  bool ConfirmerSuppressionSubstituts(const TEnsemblesComposantes& ensembles, std::uint32_t groupe);
  // The father courses of the group's placed normal courses the component would collide with,
  // added to the sorted list without repeats.
  void CollecterCoursEnConflit(std::uint32_t groupe, std::uint8_t genre, std::uint32_t composante,
                               std::vector<std::uint32_t>& cours);
  // One component added; false when the relation order refused.
  bool AjouterComposanteEtAfficherCours(std::uint8_t genre, std::uint32_t composante, std::uint32_t groupe);
  // The course has exactly one resource, groups not counted, over the whole year.
  bool CoursAvecUneSeuleRessourceHorsGroupes(std::uint32_t cours) const;

  // The courses an addition leaves to show in the course sheets, shown and emptied after it.
  std::vector<std::uint32_t> CoursAAfficher;

 private:
  bool AjouterDansTransaction(const TEnsemblesComposantes& ensembles, std::uint32_t groupe, bool& extraire,
                              std::vector<std::uint32_t>& conflits);

  TNetBase* Base;  // not owned
  IServicesComposantesGroupe& Services;
  IMoteurComposantesGroupe& Moteur;
};

}  // namespace brevanor
