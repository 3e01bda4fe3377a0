#pragma once
// The editing commands of the meeting windows over the selected meetings: creation with the
// guardians attached, locking, unlocking, unplacing, deletion, length and wishes. Each command
// that changes the base runs as one base transaction, rolled back whole on a refusal, which is
// shown (a read-only base refuses every order). After the displays' refresh, the commands that
// change the selected meetings rebuild the meeting card.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "meetings/ui/meetings/models/ContexteRencontres.h"

namespace brevanor {

// How the meetings a command treats are named in its questions: with one meeting, with
// several, and the plural used after the counts.
struct TLibellesRencontres {
  std::string Un, Plusieurs, Pluriel;
  const std::string& Texte(std::size_t nombre) const { return nombre == 1 ? Un : Plusieurs; }
};
// Scope 1 the selection, 2 the extraction, 3 the meetings of the selected resources (of the
// teachers in the teachers' genre, else of the students; one or several).
TLibellesRencontres LibellesRencontres(std::uint8_t portee, std::uint8_t genre, std::size_t nombreRessources);

// The meetings whose state is in the mask (bit K for state K; states past 7 never).
std::vector<std::uint32_t> FiltrerRencontresParEtat(TNetBase* base, const std::vector<std::uint32_t>& rencontres,
                                                    std::uint8_t masque);
// The longest length a placed meeting's start allows: at most 30 minutes, up to the next
// meeting of its teacher or of one of its guardians and the end of its session.
std::int32_t DureeMaximaleRencontre(TNetBase* base, std::uint32_t rencontre);
// The teachers who may still meet one of the families of the selection (students in the
// students' genre, guardians in the guardians' genre) in the session: those without a meeting
// with one of them, in name order.
std::vector<std::uint32_t> ProfesseursProposesRencontre(TNetBase* base, std::uint32_t session, std::uint8_t genre,
                                                        const std::vector<std::uint32_t>& selection);
// The meetings become the selection and the card's contents.
void SelectionnerRencontres(TNetBase* base, const std::vector<std::uint32_t>& rencontres);
// Select all of the grid displays: the placed meetings among these added to the shared
// selection, which is not emptied first; the selection becomes the contents'. The number added.
std::size_t AjouterRencontresPlaceesASelection(TNetBase* base, const std::vector<std::uint32_t>& rencontres);
// The meetings of the session, of one class when given (0: all).
std::vector<std::uint32_t> RencontresSessionClasse(TNetBase* base, std::uint32_t session, std::uint32_t classe);
// A meeting's extraction mark: set only when its wishes allow a meeting (neither side's is "no
// meeting" and not both optional), always cleared. False when the meeting does not exist.
bool MarquerRencontreExtraite(TNetBase* base, std::uint32_t rencontre, bool extraite);
// The current session's meetings of the selected resources: of the teachers in the teachers'
// genre, else of the students.
std::vector<std::uint32_t> RencontresDesRessourcesSelectionnees(TNetBase* base, std::uint8_t genre,
                                                                const std::vector<std::uint32_t>& ressources);

class TContenuFicheRencontre;

class TEditionRencontres {
 public:
  TEditionRencontres(TNetBase* base, IServicesRencontres* services) : Base(base), Services(services) {}
  TNetBase* BaseEdition() const { return Base; }

  // Action 1 locks the placed meetings (states 2 and 3), 2 unlocks the red-locked ones (state
  // 1), 3 unplaces those failed or placed (states 0 and 3), asking first with the counts when
  // some are locked. True when at least one meeting changed.
  bool ChangerEtat(const std::vector<std::uint32_t>& rencontres, std::uint8_t action,
                   const TLibellesRencontres& libelles);
  // Every meeting but the red-locked ones, after the question (always shown).
  bool Supprimer(const std::vector<std::uint32_t>& rencontres);
  // True when the length is refused (outside 3 to 30 minutes, or more than a placed meeting's
  // start allows), after showing why.
  bool RefuserDuree(std::int32_t duree, const std::vector<std::uint32_t>& rencontres);
  // The length written on every meeting, asked first for several; the displays refreshed and
  // the card rebuilt (the meetings made the selection again first when reselectionner is set).
  bool ModifierDuree(const std::vector<std::uint32_t>& rencontres, std::int32_t duree, bool reselectionner = false);
  // The subject chosen written on every meeting (asked first for several, or always for a
  // list's cell when demander is set); the card rebuilt.
  bool ModifierMatiere(const std::vector<std::uint32_t>& rencontres, bool demander = false);
  // From the card (the chooser beside the card's screen rectangle, under the card's caption and
  // cancel text): every meeting of the card
  // whose subject is the card's subject item taken out of the card, given the subject chosen (one
  // transaction; a refusal shown, nothing changed) and put back; the displays refreshed. False
  // for no subject item, nothing chosen or a refusal.
  bool ChangerMatiereFiche(TContenuFicheRencontre& contenu, std::uint32_t ancienne, const TRect& ancre = {});
  // The length typed, from the first meeting's, written on every meeting as ModifierDuree does;
  // the card rebuilt.
  bool ModifierDureeSaisie(const std::vector<std::uint32_t>& rencontres);
  // The wishes given (-1: left as they are) written on every meeting.
  bool ModifierVoeux(const std::vector<std::uint32_t>& rencontres, std::int32_t voeuEleve, std::int32_t voeuProfesseur);
  // The meetings of each student with each teacher in the current session, the guardians
  // attached by the genre (in the teachers' genre both) and the guardian option (1 the first,
  // 2 the second, 3 both); those made or completed are added to creees (sorted, each once).
  bool CreerRencontres(const std::vector<std::uint32_t>& eleves, const std::vector<std::uint32_t>& professeurs,
                       std::uint8_t genre, std::uint8_t option, std::vector<std::uint32_t>& creees);
  // The meetings of each guardian with each teacher in the current session: one for each of
  // the guardian's students of the class (every class of the session for 0), both guardians
  // attached unless they meet separately; those made or completed added to creees.
  bool CreerRencontresResponsables(const std::vector<std::uint32_t>& responsables,
                                   const std::vector<std::uint32_t>& professeurs, std::uint32_t classe,
                                   std::vector<std::uint32_t>& creees);
  // Every meeting's extraction mark by the mode against the set: 0 every meeting, 1 those of the
  // set, 2 those extracted but not in it, 3 those extracted or in it.
  bool Extraire(std::uint8_t mode, const std::vector<std::uint32_t>& ensemble);
  // The current session's meetings made again from the classes and guardians, in one transaction.
  bool MettreAJourSession();
  // Every row of the meeting list becomes the selection.
  bool ToutSelectionner();
  // The menu's creation over the selection of the genre shown: the teachers' genre asks for
  // the students (of the class filter), the students' and the guardians' genres for the
  // teachers; one student whose guardians meet separately asks which guardians. The meetings
  // made or completed become the selection. False when nothing was validated or made.
  bool CreerNouvelleRencontre(std::uint8_t genre, const std::vector<std::uint32_t>& selection);
  // The teachers' meeting room in the current session: the room chosen given to every one of
  // them, asked first for several; one transaction, a refusal shown. False in consultation,
  // without a session or when nothing was chosen.
  bool ModifierSalleProfesseurs(const std::vector<std::uint32_t>& professeurs);

 private:
  IServicesRencontres& Servir();
  bool ModifierMatiereChoisie(const std::vector<std::uint32_t>& rencontres, bool demander);
  // Runs the work as one transaction; shows its refusal.
  bool Executer(const std::function<bool(TResultatParCode**)>& travail);
  bool CreerRencontreEleveProfesseur(std::uint32_t session, std::uint32_t eleve, std::uint32_t professeur,
                                     std::uint8_t genre, std::uint8_t option, std::vector<std::uint32_t>& creees,
                                     TResultatParCode** r);
  TNetBase* Base;
  IServicesRencontres* Services;
};

}  // namespace brevanor
