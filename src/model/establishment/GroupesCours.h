#pragma once
// Groups and courses kept consistent: two groups standing for the same students identified
// as one, and for each course the group standing for its classes and parts put into it in
// their place. What these procedures ask of the windows (the confirmation of an
// identification) and of the engine and the exchanges (the group of a complex course, the
// acceptance of a co-taught course) comes through one interface per base number; messages go
// through the context's message hook.
#include <cstdint>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;

struct IServicesGroupesCours {
  virtual ~IServicesGroupesCours() = default;
  // The confirmation window of an identification: the user may swap the kept group (a) and
  // the absorbed one (b); true on Yes.
  virtual bool ConfirmerIdentificationGroupes(std::uint32_t& a, std::uint32_t& b) = 0;
  // The selections of the current display's genre shown again after a change.
  virtual void ActualiserSelections() = 0;
  // The group the lesson generator of complex courses finds or makes for the classes and parts
  // of the course on the weeks; 0 when the course does not qualify.
  virtual std::uint32_t GroupeDeCoursComplexe(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) = 0;
  // The exchange rules accept the course with its several teachers (nonCoEnseignement: the
  // course is not a co-taught one).
  virtual bool AccepterCoEnseignement(std::uint32_t cours, bool nonCoEnseignement) = 0;
  // The course involves the current establishment (true when the establishment filter is off).
  virtual bool DansEtablissementCourant(std::uint32_t cours) = 0;
  // The week-by-week layer puts the resource on (or takes it off) a course of another status
  // than normal teaching on the weeks, at its own place and duration; false when the layer
  // refuses to make room.
  virtual bool AjouterRessourceParSemaine(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                                          const TypeDomaineHebdomadaire& semaines) = 0;
  virtual bool RetirerRessourceParSemaine(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                                          const TypeDomaineHebdomadaire& semaines) = 0;
  // The name entry of a group (the proposed name shown); empty when the user gave none.
  virtual std::string SaisirNomGroupe(const std::string& propose) = 0;
  virtual void Bip() = 0;
  // The zoomed timetable grid lets go of its course selection, or takes the courses given.
  virtual void LibererSelectionGrille() = 0;
  virtual void SelectionnerCoursGrille(const std::vector<std::uint32_t>& cours) = 0;
  // The course sheet: its course set kept, shown again, its window refreshed.
  virtual std::vector<std::uint32_t> CoursDeLaFiche() = 0;
  virtual void AfficherCoursDansFiches(const std::vector<std::uint32_t>& cours) = 0;
  virtual void ActualiserFicheCours() = 0;
  // The grid's mark of a group made by naming (false when refused).
  virtual bool MarquerGroupe(std::uint32_t groupe, std::uint8_t valeur) = 0;
  // The GEP link of the group after its components changed (its GEP group taken from its one
  // component, checked against the group lists).
  virtual void VerifierLienGEP(std::uint32_t groupe, bool uneSeuleComposante) = 0;
};
// None installed: no confirmation (No), no group of a complex course, no co-taught course
// accepted, no establishment filter, no name given, the week-by-week layer refusing.
IServicesGroupesCours* ServicesGroupesCours(TContexteApplication& contexte, std::int32_t numeroBase);
void InstallerServicesGroupesCours(TContexteApplication& contexte, std::int32_t numeroBase,
                                   IServicesGroupesCours* services);

// The classes behind the components of both groups are the same set (a class counts as
// itself, a class part as its class, a group by its own components; a group met again on
// the way is not walked twice).
bool ComposantesDeMemesClasses(TNetBase* base, std::uint32_t a, std::uint32_t b);

// Identifies group B with group A on the weeks, once the components come from the same classes
// ("WinGroupCompIssuesMemeClasse" otherwise, nothing changed) and the user confirmed (who may
// swap them); the end reported by message. True when the groups were identified.
bool IdentifierDeuxGroupes(TNetBase* base, std::uint32_t& a, std::uint32_t& b, const TypeDomaineHebdomadaire& semaines);

// The course has exactly one group on the weeks, and every class and class part it has on the
// weeks is a component of that group.
bool CoursCouvertParUnGroupe(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);

// Option flags of CreerGroupesDesCours.
inline constexpr std::uint8_t GroupesAvecAutresStatuts = 1;
inline constexpr std::uint8_t GroupesEtablissementCourant = 2;
// For each course (all the courses of the table when none are given), in increasing number:
// a course that qualifies gets, on the weeks within its possible weeks, the group standing for
// its classes and parts in place of its groups there. Fathers, councils and other statuses
// (unless asked), courses already covered by their one group or without class and part, and
// (when asked) courses outside the current establishment are left alone; with the co-teaching
// test, a course of several teachers only when the exchange rules accept it. Answers the
// courses that got a group.
std::vector<std::uint32_t> CreerGroupesDesCours(TNetBase* base, const std::vector<std::uint32_t>* cours,
                                                std::uint8_t options, const TypeDomaineHebdomadaire& semaines,
                                                bool testCoEnseignement);

// Over every course, all weeks (option bits: with other statuses, current establishment only);
// over the courses given, all weeks, with other statuses as asked.
std::vector<std::uint32_t> CreerGroupesDeTousLesCours(TNetBase* base, bool testCoEnseignement, bool autresStatuts,
                                                      bool etablissementCourant);
std::vector<std::uint32_t> CreerGroupesDeCours(TNetBase* base, const std::vector<std::uint32_t>& cours,
                                               bool testCoEnseignement, bool autresStatuts);
// The grade-book groups of the son courses: the normal-teaching son courses inside the exported
// weeks (their DansDomaine flag) and without co-teaching, taken in the order of the course
// table's index 7 (with the restriction, only those of the current establishment), get their
// groups over the whole year with the other statuses' mode and the co-teaching test. Answers
// the courses that got a group.
std::vector<std::uint32_t> PreparerCoursFilsExportNotes(TNetBase* base, bool restriction);
// For at least one period of the course's calendar (the year when it has none), the course is
// not covered by one group on the period's weeks.
bool CoursAvecGroupeIncompletDansUnePeriode(TNetBase* base, std::uint32_t cours);
// A child course holds the group while its father holds it on no week.
bool GroupeDansCoursFilsSansPere(TNetBase* base, std::uint32_t groupe);
// When the class or part is a component of the group, the group leaves the course on the weeks
// (used when a class or part leaves a course); true when it was a component.
bool EnleverGroupeSiComposante(TNetBase* base, std::uint32_t cours, std::uint32_t groupe, std::uint8_t genre,
                               std::uint32_t composante, const TypeDomaineHebdomadaire& semaines);

// Adds the class (2) or class part (3) to the group and to every course of the group (normal
// courses through the facade; other statuses through the week-by-week layer, whose refusal
// empties that relation's weeks), the group marked modified. False when a step failed.
bool AjouterComposanteAuGroupe(TNetBase* base, std::uint8_t genre, std::uint32_t composante, std::uint32_t groupe);
// Takes the component out of the group and of the group's courses (the group too when it has
// no component left); false when it was not a component.
bool EnleverComposanteDuGroupe(TNetBase* base, std::uint8_t genre, std::uint32_t composante, std::uint32_t groupe);
// Puts the group in the course on the weeks of the periods of its calendar where the course's
// classes and parts are exactly the group's components, in place of the groups it holds
// there; the course's alternation kept when its possible weeks did not change. False when a
// step was refused.
bool RemplacerClassesParGroupe(TNetBase* base, std::uint32_t groupe, std::uint32_t cours);

// The course sheet as the naming commands read it: its first course and its lists.
struct TFicheGroupes {
  std::uint32_t PremierCours = 0;
  std::vector<std::uint32_t> Classes, Parties, Groupes;
};
// Names the grouping of the sheet's classes and parts (the current week selection given):
// a new group made with them as components, put into the first course in their place, all in
// one transaction undone whole when a step fails; an existing group of that name with the same
// components put there; another existing one refused with a beep. True when a group was put in.
bool NommerRegroupement(TNetBase* base, const TFicheGroupes& fiche, const TypeDomaineHebdomadaire& semainesCourantes);
// Renames the sheet's first group with the name the user gives.
bool RenommerGroupeDeLaFiche(TNetBase* base, const TFicheGroupes& fiche);

}  // namespace brevanor
