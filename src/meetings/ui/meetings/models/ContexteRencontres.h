#pragma once
// What every parent-teacher meeting window shares for one open base: the current meeting
// session, the class filter and the working copy of one session record. Kept in the base's
// application context: each base (and each test) has its own. A session read from a base is
// bounded before use: its start within the day, its window ending by minute 1440.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "meetings/ui/meetings/models/ContenuFicheRencontre.h"
#include "meetings/ui/meetings/models/LignesRencontres.h"
#include "model/meetings/ProceduresSessionRencontre.h"
#include "model/meetings/SelectionRencontres.h"
#include "model/meetings/SessionsRencontre.h"
#include "ui/kit/models/Rectangle.h"

namespace brevanor {

class TNetBase;
class TResultatParCode;

// The selection genre of the meeting sessions.
inline constexpr std::uint8_t GenreSessionsRencontre = 11;

// The current session itself is the meeting kinds' (SessionRencontreCourante, read by the
// display masks); this state keeps what the windows add to it.
struct TContexteRencontres {
  // A class number, 0 for every class of the session.
  std::uint32_t ClasseRencontreCourante = 0;
  TypeSessionRencontre FicheSessionRencontre{};
  // The guardians the students' pages show: 1 the first, 2 the second, 3 both.
  std::uint8_t OptionResponsablesRencontre = 3;
  // The kind of the meeting grid last chosen (1 to 4).
  std::uint8_t TypeGrilleRencontreCourant = 1;
  // The meeting rows every meeting window shows, and the selected meetings as the card sums
  // them up.
  TLignesRencontres LignesRencontres;
  TContenuFicheRencontre ContenuFicheRencontre;
  // The sort column of the meeting lists of each genre (teachers, students, guardians,
  // meetings); empty: the teachers' order.
  std::string ColonneTriProfesseurs, ColonneTriEleves, ColonneTriResponsables, ColonneTriRencontres;
  // The meeting table's rows grouped by room.
  bool RegrouperParSalle = false;
  // The meeting table display is the one shown.
  bool TableRencontreAffichee = false;
  // The card's contents follow the deletions of meetings.
  bool SuitSuppressions = false;
};

// The base's context, made when missing; a scratch one without a base.
TContexteRencontres& ContexteRencontres(TNetBase* base);

// Session N's record with its window bounded: a start past the day becomes 1439, a length
// below 1 or past the end of the day is cut to the day; false when it does not exist.
bool LireSessionRencontreBornee(TNetBase* base, std::uint32_t session, TypeSessionRencontre& article);
// Session N (0: none, or a missing one) becomes current, its record the working copy; with
// none the working copy is the blank record.
void ChoisirSessionRencontre(TNetBase* base, std::uint32_t session);
// The base has no session, or none is current.
bool AucuneSessionRencontreUtilisable(TNetBase* base);
// The text shown in place of a meeting display's contents (empty when a session is current).
std::string MessageAucuneSessionRencontre(TNetBase* base);
// The sessions in name order.
std::vector<std::uint32_t> SessionsRencontreParNom(TNetBase* base);
// The text of a refused order: its message, else the text of the key.
std::string TexteRefus(TResultatParCode* resultat, const char* cle);

// A meeting display of the people's tabs that selects all its meetings itself ("select all"
// outside the meetings' tab), and whether it marks the selection.
struct IFicheAffRencontre {
  virtual ~IFicheAffRencontre() = default;
  virtual void ToutSelectionner() = 0;
  virtual bool MarqueSelection() const { return false; }
};

// What the meeting windows ask of the application, the display model and the dialogs; every
// answer has a "nothing" default (questions No, choices cancelled).
struct IServicesRencontres {
  virtual ~IServicesRencontres() = default;
  virtual bool Consultation() { return false; }
  // A Yes/No question: true for Yes.
  virtual bool Question(const std::string& texte) { (void)texte; return false; }
  // A Yes/No/Cancel question.
  virtual TReponsePauseRencontres QuestionAvecAnnuler(const std::string& texte) {
    (void)texte;
    return TReponsePauseRencontres::Annuler;
  }
  virtual void Information(const std::string& texte) { (void)texte; }
  // An information under a title of its own (by default the plain information).
  virtual void InformationTitree(const std::string& titre, const std::string& texte) {
    (void)titre;
    Information(texte);
  }
  virtual void Bip() {}
  // Every display refreshed after a change of data or of the current session.
  virtual void ActualiserAffichages() {}
  // The refresh after a choice of session or class: the current display's list refreshed
  // (when avecListe is set) and the current display itself, the selection kept.
  virtual void ActualiserAffichagesApresChoix(bool avecListe) {
    (void)avecListe;
    ActualiserAffichages();
  }
  // The current display is one of the meetings tab's that has no list of its own (neither its
  // list nor its grid): a choice of session or class refreshes only the display.
  virtual bool AffichageRencontresSansListe() { return false; }
  // The meeting card rebuilt from the shared contents after a command changed its meetings:
  // shown again when it holds meetings (always when montrer is set).
  virtual void ReafficherFicheRencontre(bool montrer) { (void)montrer; }
  // The selected items of the meeting sessions' genre replaced.
  virtual void SelectionnerSessions(const std::vector<std::uint32_t>& sessions) { (void)sessions; }
  // The session dialog in mode 0 (creation), 1 (start), 2 (length) or 3 (meeting length): true
  // when it changed the base.
  virtual bool DialogueSession(std::uint8_t mode) { (void)mode; return false; }
  // The period chooser: true with the chosen period when validated.
  virtual bool ChoisirPeriode(std::uint32_t& periode) { (void)periode; return false; }
  // The class chooser, beside the screen rectangle given (an empty one: at its own place): true
  // with the chosen classes when validated.
  virtual bool ChoisirClasses(std::vector<std::uint32_t>& classes, const TRect& ancre) {
    (void)classes;
    (void)ancre;
    return false;
  }
  // The work group's tree evaluated again after a change of session or class.
  virtual void MettreAJourArborescence() {}
  // The user's preference for confirmations: off, the questions that follow it are answered Yes
  // unseen.
  virtual bool ConfirmationsActives() { return true; }
  // Which guardians of a student whose guardians meet separately get the new meetings: true
  // with the option (1 the first, 2 the second, 3 both) when confirmed.
  virtual bool ChoisirResponsablesSurCreation(std::uint32_t eleve, std::uint8_t& option) {
    (void)eleve, (void)option;
    return false;
  }
  // The main window's current display genre (0: none).
  virtual std::uint8_t GenreAffichageCourant() { return 0; }
  // The meeting-room chooser: true with the room chosen when validated.
  virtual bool ChoisirSalleRencontre(std::uint32_t& salle) { (void)salle; return false; }
  // The main window's current display when it is a meeting display selecting on its own.
  virtual IFicheAffRencontre* FicheAffRencontreCourante() { return nullptr; }
  // The element is one of the display genre's (its selection callbacks answer it).
  virtual bool ElementValideGenre(std::uint8_t genre, std::uint32_t element) {
    (void)genre, (void)element;
    return false;
  }
  // The selected and marked elements of a display genre replaced by these.
  virtual void RemplacerSelectionGenre(std::uint8_t genre, const std::vector<std::uint32_t>& elements) {
    (void)genre, (void)elements;
  }
  // The work done while the wait window shows the text; the window is removed in every case.
  virtual void Patienter(const std::string& texte, const std::function<void()>& travail) {
    (void)texte;
    travail();
  }
  // The subject chooser: true with the subject chosen when validated. With a caption key, the
  // chooser shows that caption and the cancel key's text, beside the screen rectangle given
  // (the card's own chooser).
  virtual bool ChoisirMatiereRencontre(std::uint32_t& matiere, const std::string& cleTitre = {},
                                       const std::string& cleAnnuler = {}, const TRect& ancre = {}) {
    (void)matiere, (void)cleTitre, (void)cleAnnuler, (void)ancre;
    return false;
  }
  // The length entry opened on the current length: true with the length typed when validated.
  virtual bool SaisirDureeRencontre(std::int32_t courante, std::int32_t& duree) {
    (void)courante, (void)duree;
    return false;
  }
  // The meetings tab of the meetings work group shown, on its current display.
  virtual void MontrerOngletRencontres() {}
  // The selected elements of a display genre, in their order.
  virtual std::vector<std::uint32_t> ElementsSelectionnesGenre(std::uint8_t genre) {
    (void)genre;
    return {};
  }
  // The student selection dialog of the meetings (the students of the class, every student
  // of the session's classes for 0): true with the students chosen when validated.
  virtual bool ChoisirElevesRencontre(std::uint32_t classe, std::vector<std::uint32_t>& eleves) {
    (void)classe, (void)eleves;
    return false;
  }
  // The teacher selection dialog on the teachers offered: true with those chosen when validated.
  virtual bool ChoisirProfesseursRencontre(const std::vector<std::uint32_t>& proposes,
                                           std::vector<std::uint32_t>& professeurs) {
    (void)proposes, (void)professeurs;
    return false;
  }
  // The debug option of daily management ("dev.GestionQuotidienne") is on, as it is at start.
  virtual bool GestionQuotidienne() { return true; }
  // The grid display of a tab of the meetings work group shown.
  virtual void ActiverGrilleRencontre(const std::string& onglet) { (void)onglet; }
};

}  // namespace brevanor
