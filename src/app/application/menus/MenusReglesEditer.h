#pragma once
// The questions that the Edit menu's rules put to the records, selections and open windows.
// Each has the answer "no" (or none) until the subsystem that knows it answers; the rules
// only combine the answers.
#include <cstdint>
#include <string_view>

namespace brevanor {

class IEtatMenusEditer {
 public:
  virtual ~IEtatMenusEditer() = default;

  // --- Meetings.
  // The meeting wishes or meeting list display is current and its list has a selection.
  virtual bool SelectionAffichageRencontres() const { return false; }
  // The meeting grid is shown with meetings selected in it.
  virtual bool RencontresSelectionneesDansGrille() const { return false; }

  // --- Councils.
  // The participant list of that genre (2 teachers, 4 students, 17 guardians, 18 staff) of
  // the current council display exists; it has a selection.
  virtual bool ListeParticipantsExiste(std::uint8_t genre) const { return (void)genre, false; }
  virtual bool ListeParticipantsAvecSelection(std::uint8_t genre) const { return (void)genre, false; }
  // The participants window of the council work group is current.
  virtual bool FenetreParticipantsCourante() const { return false; }

  // --- The current list.
  // A selected row of the class list is a class itself (the list shows parts of classes too);
  // a selected row of the group list is a group itself; a selected row of the class list is
  // a part of a class.
  virtual bool LigneClasseSelectionnee() const { return false; }
  virtual bool LigneGroupeSelectionnee() const { return false; }
  virtual bool LignePartieSelectionnee() const { return false; }
  // A group of the selection may be deleted.
  virtual bool GroupeSupprimableSelectionne() const { return false; }
  // Every row of the current list (for the weights display, the council lists, the
  // distribution lists, the forecast classes: that list) is selected; every row of the
  // course list is selected.
  virtual bool ListeCouranteToutSelectionnee() const { return false; }
  virtual bool ListeCoursToutSelectionnee() const { return false; }

  // --- Rooms (the relations of rooms of the base).
  // A selected room stands for more than one room or has no parent room.
  virtual bool SalleMultipleOuSansParent() const { return false; }
  // The one selected room can generate the rooms of its group.
  virtual bool SalleGeneratrice() const { return false; }
  // A selected room belongs to a room group that can be restored.
  virtual bool SalleDansGroupeRetablissable() const { return false; }

  // --- The base's settings and the user's rights.
  virtual bool BaseAvecLiensFacultatifs() const { return false; }
  virtual bool BaseAvecDisciplines() const { return false; }
  // The base manages the teachers' Internet passwords.
  virtual bool BaseAvecMotsDePasseInternet() const { return false; }
  // The base distributes the teachers' services.
  virtual bool BaseRepartitServices() const { return false; }
  virtual std::uint32_t NombreCalendriers() const { return 0; }
  // The set of closed weeks of the base's first calendar is empty.
  virtual bool PremierCalendrierSansSemaineCloturee() const { return false; }
  // The additional-hours setting of the base holds that value ("AHE_E", "AHE_A").
  virtual bool GestionAHE(std::string_view valeur) const { return (void)valeur, false; }
  // The logged user is an administrator or may modify the logins.
  virtual bool DroitGererLogins() const { return false; }

  // --- The extracted courses (never asked of an extraction of meetings).
  // Duplication, deletion is allowed for the extracted courses in the current period.
  virtual bool DuplicationPermise() const { return false; }
  virtual bool SuppressionPermise() const { return false; }
  virtual bool CoursExtraitsTousVerrouilles() const { return false; }
  // More than one extracted course can be merged.
  virtual bool CoursExtraitsFusionnables() const { return false; }
  virtual bool CoursExtraitsDistribuables() const { return false; }
  // An extracted course needs a teacher to be specified.
  virtual bool CoursExtraitAPreciser() const { return false; }
  // A selected course is personalised (distributed by teacher).
  virtual bool CoursSelectionnePersonnalise() const { return false; }
  // An extracted course can take an intercourse break.
  virtual bool CoursExtraitAvecRecreation() const { return false; }
  // The one extracted course is not named yet and has more than 2 resources of a kind or at
  // least 2 of the other; it is a named grouping.
  virtual bool CoursExtraitNommable() const { return false; }
  virtual bool CoursExtraitRegroupementNomme() const { return false; }
  // The extracted courses are not all in one period.
  virtual bool CoursExtraitsDansPlusieursPeriodes() const { return false; }
  // The selected classes (or groups) are pairwise linked enough to share a common course.
  virtual bool SelectionCompatiblePourCoursCommun() const { return false; }
  // The course card is active.
  virtual bool FicheCoursActive() const { return false; }

  // --- The distribution-by-teacher display.
  // Its grouping list has a selection.
  virtual bool SelectionRegroupementsRepartition() const { return false; }
  // Its button of that name ("BtnLancerAffectation") is enabled.
  virtual bool BoutonRepartitionActif(std::string_view bouton) const { return (void)bouton, false; }

  // --- The class alignment display.
  virtual bool AlignementParService() const { return false; }
  // The display enables that command ("CmdSupprimerAlignement").
  virtual bool AlignementCommandeActive(std::string_view commande) const { return (void)commande, false; }
  // The chosen level has alignments.
  virtual bool AlignementsDuNiveau() const { return false; }
};

}  // namespace brevanor
