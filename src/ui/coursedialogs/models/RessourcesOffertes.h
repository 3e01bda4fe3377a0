#pragma once
// The resources the selection dialog offers for the courses being edited: those of the course
// sheet, the course being created or the courses chosen in the extraction. For a candidate it
// decides whether it may be offered, for how many of the edited courses it is free and which
// constraints it would break; for a room, how many further courses it can take and whether it
// seats the headcount. It reads the record, the base and the engine's source of the course
// dialogs' context; a refusal of the course constraint set comes through a routine the caller
// gives (none: the occupation of the resource at the course's place decides). The fill of the
// dialog's list with these resources is installed into the selection session.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/constraints/SemainesMoteur.h"
#include "model/timetable/ServicesFicheCours.h"
#include "ui/coursedialogs/models/ListeSelection.h"

namespace brevanor {

class TContexteDialoguesCours;
class TContexteEvaluation;
struct TSessionSelection;

// A resource (genre 0 teacher, 1 group, 2 class, 3 part, 4 room); number 0: none.
struct TRessourceOffre {
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
  bool Existe() const { return Numero != 0; }
};

// The course constraint set's answer for a resource put into a course on some weeks in place of
// another: true when refused, with the broken constraint numbers (0 to 63).
using TJeuContraintesOffre = std::function<bool(std::uint32_t cours, TRessourceOffre candidat,
                                                TRessourceOffre remplacee, TMotSemaines semaines,
                                                std::uint64_t& enfreintes)>;

// What a test reads besides the base.
struct TEntreeOffre {
  std::uint8_t Genre = 0;  // the dialog kind
  // The record: the creation record in contexts 1 and 4, else the course sheet's (nil: the
  // course dialogs' sheet).
  const TypeFicheCours* Fiche = nullptr;
  // The admitted constraints of the kind; its options free for all the courses, only
  // extracted, teachers taking several courses at once kept.
  std::uint64_t ContraintesAdmises = 0;
  bool LibrePourTous = false, UniquementExtraits = false, SimultanesMalgreExtraits = false;
  // The preference "Afficher l'onglet de Répartition des services" (the empty teacher offered).
  bool AvecRepartitionServices = false;
  // Kind 7: the courses of the edited group.
  std::vector<std::uint32_t> CoursDuGroupe;
  TJeuContraintesOffre JeuDeContraintes;
  // The resource is extracted (none: every resource is).
  std::function<bool(std::uint8_t genre, std::uint32_t ressource)> Extrait;
};

class TRessourcesOffertes {
 public:
  TRessourcesOffertes(TContexteDialoguesCours& contexte, TEntreeOffre entree);

  // The candidate may be offered; its broken constraints in enfreintes.
  bool TesterRessourcePourSelection(std::uint8_t genre, std::uint32_t ressource, std::uint64_t& enfreintes);
  // The resource cannot be put into the course on those weeks.
  bool RessourceRefuseePourCours(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                                 TMotSemaines semaines, std::uint64_t& enfreintes, bool avecJeu);
  // Over the courses: how many accept the resource, and the union of their broken constraints.
  std::uint32_t CompterCoursPossibles(std::uint8_t genre, std::uint32_t ressource,
                                      std::span<const std::uint32_t> cours, std::uint64_t& enfreintes,
                                      TMotSemaines semaines);
  // The resource, or one sharing its timetable, is occupied at the placed course's place.
  bool RessourceOccupeeSurPlaceCours(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                                     TMotSemaines semaines);
  // The weeks to test the resource on; false when an element of a one-course record conflicts.
  bool SemainesATester(std::uint8_t genre, std::uint32_t ressource, TMotSemaines& semaines);
  bool RessourceCompatibleCreation(std::uint8_t genre, std::uint32_t ressource);
  bool RessourceAbsenteExtraction(std::uint8_t genre, std::uint32_t ressource);
  // The further courses the room (or room group) can take given the rooms of the record.
  std::int32_t CapaciteRestanteSalle(std::uint32_t salle, const TypeFicheCours& fiche, std::uint32_t salleRemplacee);
  // A room row's PlacesLibres in the record's context (0: not listed).
  std::uint32_t PlacesLibres(std::uint32_t salle);
  // The headcount the rooms must seat.
  std::uint32_t EffectifAPlacer();

  // The outputs of the last test.
  bool ListeVide = false;
  bool RessourceLibreTrouvee = false;

  const TypeFicheCours& Fiche() const { return *FicheLue; }
  // The resource being replaced, read from the course sheet at each test.
  TRessourceOffre Remplacee;

 private:
  struct TRelations;
  std::uint8_t Contexte() const;
  void LireRemplacee();
  std::uint32_t Simultane(std::uint8_t genre, std::uint32_t ressource);
  // The weeks on which the resource takes part in the course (its relations, and with
  // liees those of the resources sharing its timetable).
  TMotSemaines SemainesDansCours(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource, bool liees);
  std::uint32_t RelationsDansCours(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                                   TMotSemaines semaines);
  bool CoursPlace(std::uint32_t cours);
  TMotSemaines SemainesDuCours(std::uint32_t cours, TMotSemaines semaines);
  TMotSemaines SemainesCalendrier(std::uint8_t genre, std::uint32_t ressource);
  TMotSemaines SemainesAnnee();
  bool OccupeALaPlace(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource, TMotSemaines semaines);
  bool ConflitElement(std::uint8_t genre, std::uint32_t ressource, std::uint8_t genreElement,
                      std::uint32_t element);
  bool AppliquerExtraits(std::uint8_t genre, std::uint32_t ressource, bool offerte);

  TContexteDialoguesCours& Dialogues;
  TEntreeOffre Entree;
  const TypeFicheCours* FicheLue;
};

// Two groups share a component: the same class or part, a class and one of its parts, or two
// linked parts.
bool GroupesPartagentComposante(TContexteDialoguesCours& contexte, std::uint32_t a, std::uint32_t b);

// The MEF conformity of a class: 0 for an empty array; with the administration's MEF, 0 for a
// class without a division, else 1 when its division has one of them, 2 otherwise; with the
// base's own MEF, 1 when the class has one of them (the routine given), 2 otherwise.
std::uint8_t ConformiteMEFClasse(TContexteDialoguesCours& contexte, std::uint32_t classe,
                                 std::span<const std::uint32_t> mefs, bool mefAdministration,
                                 const std::function<bool(std::uint32_t classe, std::uint32_t mef)>& classeAMEF);

// The list of the resources offered for the edited courses (the with-courses fill).
void RemplirRessourcesDesCours(TListeSelection& liste, ISourceSelection& source, const TContexteSelection& c,
                               TSessionSelection& session, TContexteDialoguesCours& contexte,
                               const TJeuContraintesOffre& jeu);
// The course constraint set of an engine context as a refusal routine.
TJeuContraintesOffre JeuContraintesDeMoteur(TContexteEvaluation& moteur);
// InstallerRessourcesOffertes (models/ListeSelection.h) installs that fill into the session.
// Kind 7's test of a class or part for the courses of a group: the record filled with the
// group's courses (read at each call), the kind's admitted constraints, the session's engine
// context when there is one. It is the availability the fill of the group's classes reads.
std::function<bool(std::uint8_t genre, std::uint32_t ressource, std::uint64_t& enfreintes)>
DisponibiliteCoursDuGroupe(TSessionSelection& session, TContexteDialoguesCours& contexte,
                           const TypeFicheCours& ficheDuGroupe);

}  // namespace brevanor
