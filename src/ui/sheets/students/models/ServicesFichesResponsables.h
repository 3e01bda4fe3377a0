#pragma once
// What the guardian sheets ask of the program and of the subsystems built later: the feature
// settings they read, the school-life mode, the reference-list editor, the guardian
// identification window, the mail-merge actions of the current display composition and the
// meetings of a student, kept in line with its guardians by the meeting kinds' orders. One
// interface with the program's answers until those subsystems fill it: the features are the
// current base's, school-life mode off, no editor, no mail-merge action (the
// SMS and letter hooks of the view frames stay off); the identification answers no guardian
// through the window layer's chooser of the homonyms (DefinirIdentificationResponsable). Tests install
// their own.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brevanor {

class IEditeurListeReference;
class TNetBase;
class TResultatParCode;

// The guardian identification of the program's window layer (a plain chooser of the
// homonyms): the guardian chosen, 0 for none.
using TIdentificationResponsable =
    std::function<std::uint32_t(TNetBase* base, const std::string& nom, const std::string& prenoms,
                                std::uint32_t civilite, const std::vector<std::uint32_t>& homonymes)>;
// Set once by the window layer; the program's services answer through it (none: no guardian).
void DefinirIdentificationResponsable(TIdentificationResponsable identification);
const TIdentificationResponsable& IdentificationResponsable();

// The report of a student's meetings made again: "WinAffRencontreRencontresEleveMisesAJour"
// with the student's name and first names, then a line "   - label du date" per session.
std::string TexteRencontresEleveMisesAJour(TNetBase* base, std::uint32_t eleve,
                                           const std::vector<std::uint32_t>& sessions);

class IServicesFichesResponsables {
 public:
  virtual ~IServicesFichesResponsables() = default;
  // The feature settings "GestionCivilite", "GestionSMS", "GestionRencontre", "GestionCourrier",
  // as the current base has them.
  virtual bool GestionCivilite();
  virtual bool GestionSMS();
  virtual bool GestionRencontre();
  virtual bool GestionCourrier();
  // The school-life mode of the main window.
  virtual bool ModeVieScolaire() { return false; }
  // The reference-list editor, opened by the key of its title; nil: none.
  virtual IEditeurListeReference* EditeurListes() { return nullptr; }
  // The guardian identification window on the homonyms of the name (20 characters), first
  // names (25) and civility typed: the guardian chosen, 0 for none.
  virtual std::uint32_t IdentifierResponsable(TNetBase* base, const std::string& nom, const std::string& prenoms,
                                              std::uint32_t civilite, const std::vector<std::uint32_t>& homonymes) {
    const TIdentificationResponsable& f = IdentificationResponsable();
    return f ? f(base, nom, prenoms, civilite, homonymes) : 0;
  }
  // The current display composition offers the SMS (the letters) mail-merge action.
  virtual bool ActionPublipostageSMS() { return false; }
  virtual bool ActionPublipostageCourrier() { return false; }
  // Clicks the main window's button of that name ("BtnSMS", "BtnCourrier"); nothing without it.
  virtual void CliquerBoutonPrincipal(const std::string& nom) { (void)nom; }
  // The meetings of a student: the meeting sessions in which it has some, in session order.
  virtual std::vector<std::uint32_t> SessionsRencontresEleve(TNetBase* base, std::uint32_t eleve);
  // One session's convocations of the student's two guardians switched to separate ones
  // ("TOrdreSeparerResponsablesDElevePourSessionRencontre") or to a joint one
  // ("TOrdreReunirResponsablesDElevePourSession"), inside the caller's transaction: true when
  // accepted, a refusal into resultat.
  virtual bool ConvocationsSessionRencontre(TNetBase* base, std::uint32_t eleve, std::uint32_t session, bool separees,
                                            TResultatParCode** resultat);
  // The student's meetings of every session in which it has some, made again after a change
  // of its guardians: joined again (reunir), else served as valeur says (1 the first guardian,
  // 2 the second, 3 both). One transaction, rolled back whole on a refusal, which is shown;
  // when accepted the report lists the sessions. False when refused.
  virtual bool MettreAJourRencontresEleve(TNetBase* base, std::uint32_t eleve, std::uint8_t valeur, bool reunir);
  // The same for the guardians met separately (separer) or together again.
  virtual bool SeparerResponsablesEleve(TNetBase* base, std::uint32_t eleve, bool separer);
  // A notice with its OK button (through the data layers' message hook).
  virtual void Informer(TNetBase* base, const std::string& texte);
  // Tells the user that the convocations of a student's meetings changed in these sessions
  // (TexteRencontresEleveMisesAJour through Informer; nothing without a session).
  virtual void SignalerRencontresEleveMisesAJour(TNetBase* base, std::uint32_t eleve,
                                                 const std::vector<std::uint32_t>& sessions);
};

// The services installed, else the program's answers above.
IServicesFichesResponsables& ServicesFichesResponsables();
// Installs the services (not owned; nil brings the program's answers back).
void InstallerServicesFichesResponsables(IServicesFichesResponsables* services);

// The title keys of the reference-list editor for the guardians' lists ("Profession du
// responsable", "Situation du responsable", "Lien Parenté").
inline constexpr const char* CleEditeurProfessions = "WinAffResponsableEditeurProfession";
inline constexpr const char* CleEditeurSituations = "WinAffResponsableEditeurSituation";
inline constexpr const char* CleEditeurLiens = "WinAffResponsableEditeurLienParente";

}  // namespace brevanor
