#pragma once
// The council list's actions over a selection of councils or over the extracted councils of the
// current session: un-place, lock, keep placed, unlock, delete, change colour, duration or
// closing date of marks, extract or take out of the extraction. One engine runs an action over
// the list under a waiting window, council by council in increasing number, and the treated
// councils become the selection; every action that changes the base is one base transaction (a
// refused order undoes the whole action and shows the refusal). The questions, the waiting
// window, the message pump and the colour, number and date entries are the window's, injected.
// The working selection is the set of the occupation context the list is given.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;
class TResultatParCode;
class TypeOccupationConseils;

// What the list's actions ask of the window; every answer has a "nothing" default (questions
// No, entries cancelled, the work run without a window).
struct IServicesListeConseils {
  virtual ~IServicesListeConseils() = default;
  // A Yes/No question: true for Yes.
  virtual bool Question(const std::string& texte) { (void)texte; return false; }
  virtual void Message(const std::string& texte) { (void)texte; }
  // The work under a waiting window showing the text; with a gauge of `jauge` steps (0: none),
  // set by Jauge to the councils left.
  virtual void Patienter(const std::string& texte, std::uint32_t jauge, const std::function<void()>& travail) {
    (void)texte, (void)jauge;
    travail();
  }
  virtual void Jauge(std::uint32_t restants) { (void)restants; }
  virtual void TraiterMessagesEnAttente() {}
  // The entries: true with the value chosen when accepted. A date is chosen within the bounds.
  virtual bool ChoisirCouleur(std::uint32_t& couleur) { (void)couleur; return false; }
  virtual bool SaisirNombre(const std::string& titre, std::uint32_t& valeur) {
    (void)titre, (void)valeur;
    return false;
  }
  virtual bool SaisirDate(const std::string& titre, double& date, double premier, double dernier) {
    (void)titre, (void)date, (void)premier, (void)dernier;
    return false;
  }
  // The base's data changed (to be saved).
  virtual void SignalerModification() {}
  // The displays' selection of councils replaced by the list's.
  virtual void SelectionnerConseils(const std::vector<std::uint32_t>& conseils) { (void)conseils; }
  virtual void ActualiserAffichages() {}
  // An open council planning shown again after an action on these councils.
  virtual void ActualiserPlanning(const std::vector<std::uint32_t>& conseils) { (void)conseils; }
  // The open council planning's marks of councils cleared (an action starts).
  virtual void EffacerSurbrillancePlanning() {}
  // While a council planning is the current display, a council's mark taken off it before the
  // council changes or goes, and put back after (the council unavailabilities redrawn instead
  // when they are the current display).
  virtual void RetirerSurbrillanceConseil(std::uint32_t conseil) { (void)conseil; }
  virtual void RemettreSurbrillanceConseil(std::uint32_t conseil) { (void)conseil; }
};

// The state changes of the list's councils.
enum TChangementEtatConseils : std::uint8_t {
  CEC_Depositionner = 0,
  CEC_Verrouiller = 1,
  CEC_GarderPlace = 2,
  CEC_Deverrouiller = 3,
};

// What a routine of the engine did with a council.
enum class TTraitementConseil : std::uint8_t { NonTraite, Traite, Refuse };

class TListeConseils {
 public:
  TListeConseils(TNetBase* base, TypeOccupationConseils& occupation, std::uint32_t session,
                 IServicesListeConseils& services);

  // The routine run on each council (refus set when it refuses); the engine's flags.
  using TRoutine = std::function<TTraitementConseil(std::uint32_t conseil, TResultatParCode** refus)>;
  struct TOptions {
    bool Rafraichir = false;
    bool AvecJauge = false;
    bool ExtraitsSeulement = false;
    bool Selection = false;
  };
  // The engine: the list (the working selection, or the session's councils, the extracted ones
  // only when asked), each council made current and given to the routine, all in one base
  // transaction; the final routine then. The treated councils become the selection; none: the
  // whole list does and "WinAffConseilDeClasseAucunConseilTraite" is shown. A refusal undoes
  // everything, is shown, and leaves the selection as it was: false.
  bool TraiterConseils(const TRoutine& routine, const TOptions& options, const std::function<void()>& finale = {});
  // The count of councils the running action treats, and the council it is on (0 outside).
  std::size_t NombreEnTraitement() const { return EnTraitement; }
  std::uint32_t ConseilCourant() const { return Courant; }
  // The last run of the engine was refused (and undone).
  bool Refusee() const { return Refus; }

  // The working selection copied; replaced (rebuilt: the context set again on the session with
  // each listed council that still exists and is extracted) and told to the displays.
  std::vector<std::uint32_t> CopierConseilsCourants() const;
  void SelectionnerConseils(const std::vector<std::uint32_t>& conseils, bool reconstruire);
  // Every extracted council of the session selected.
  void SelectionnerConseilsExtraits();

  // ---- The actions; true when the base changed.
  // A state change of the selection or of the extracted councils, asked first.
  bool ChangerEtatConseils(bool selection, TChangementEtatConseils genre);
  // The selection deleted but its locked councils, asked first.
  bool SupprimerConseils();
  bool ModifierCouleurConseils();
  bool ModifierDureeConseils();
  bool ModifierClotureNotesConseils();
  // 0: every council of the base extracted; 1: exactly the selection; 2: the selection no
  // longer extracted. Working marks, written straight into the records.
  bool ChangerExtraction(std::uint8_t genre);

 private:
  bool Confirmer(const char* cleAction, bool selection);
  std::vector<std::uint32_t> ListeATraiter(const TOptions& options) const;

  TNetBase* Base;
  TypeOccupationConseils& Occupation;
  std::uint32_t Session;
  IServicesListeConseils& Services;
  std::size_t EnTraitement = 0;
  std::uint32_t Courant = 0;
  bool Refus = false;
};

// A closing date of marks held in the school year: before its first day the first day, after
// its last day the last day.
double DateDansAnneeScolaire(double date, double premierJour, double dernierJour);

// A council's extraction mark set (the record written only when it changes); its course then
// leaves the course extraction and enters the domain.
bool MarquerExtraitDe(TNetBase* base, std::uint32_t conseil, bool extrait);

// The one-order procedures on a council's course (mode 0), each only from the states given;
// false when the state does not allow it or the order is refused.
bool DepositionnerConseil(TNetBase* base, std::uint32_t cours, TResultatParCode** resultat);   // not 1, not 4
bool DeverrouillerConseil(TNetBase* base, std::uint32_t cours, TResultatParCode** resultat);   // 1
bool VerrouillerConseil(TNetBase* base, std::uint32_t cours, TResultatParCode** resultat);     // 2, 3
bool GarderPlaceConseil(TNetBase* base, std::uint32_t cours, TResultatParCode** resultat);     // 1, 3
// The place, state and duration orders, the values not given taken from the course.
bool ModifierPlaceEtDureeConseil(TNetBase* base, std::uint32_t cours, std::uint8_t etat, std::uint32_t place,
                                 TResultatParCode** resultat);
bool ModifierDureeConseil(TNetBase* base, std::uint32_t cours, std::uint32_t duree, TResultatParCode** resultat);
bool DeplacerConseil(TNetBase* base, std::uint32_t cours, std::uint32_t place, std::uint32_t duree,
                     TResultatParCode** resultat);

// The names of the rooms of a council course over the whole year, in its relations' order, joined by ", ".
std::string TexteSallesConseil(TNetBase* base, std::uint32_t cours);
// The president of a council course: his name and first name separated by a blank (empty without).
std::string TextePresidentConseil(TNetBase* base, std::uint32_t cours);

}  // namespace brevanor
