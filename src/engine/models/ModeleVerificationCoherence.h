#pragma once
// The coherence checker: a step-by-step run of the verifier's four checks (courses without a
// place, occupation of the resources, crossed coherence of teachers and classes, subject
// constraints) that stops at the first failure, shows it through its interpretation, and lets
// the user re-check it, ignore it and go on, or extract what it concerns. The window shows
// what this model decides: step headers and conclusions, button captions, the failure shown
// and the editors docked for it.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/models/OutilsModelesCalcul.h"
#include "engine/verifier/InterpretationEchec.h"
#include "engine/verifier/VerificateurAcces.h"

namespace brevanor {

// The checks the checker runs (the verifier's facade in the program).
class IVerificationsCoherence {
 public:
  virtual ~IVerificationsCoherence() = default;
  virtual TReponseVerification CollecterEchecsCours(std::unique_ptr<TCollecteEchecs>& collecte) = 0;
  virtual TReponseVerification CollecterEchecsRessources(std::uint8_t genre,
                                                         std::unique_ptr<TCollecteEchecs>& collecte) = 0;
  virtual TReponseVerification CollecterEchecsProfesseurs(std::unique_ptr<TCollecteEchecs>& collecte) = 0;
  virtual TReponseVerification CollecterEchecsClassesMatieres(std::unique_ptr<TCollecteEchecs>& collecte) = 0;
  virtual TReponseVerification VerifierCours(std::uint32_t cours) = 0;
  virtual TReponseVerification VerifierRessources(std::uint8_t genre, std::uint32_t ressource) = 0;
  virtual TReponseVerification VerifierProfesseursAvecService(std::uint32_t ressource) = 0;
  virtual TReponseVerification VerifierClassesMatieres(std::uint32_t ressource) = 0;
  virtual std::unique_ptr<TVerificateurEchecAcces> PrendreEchecCourant() = 0;
  virtual std::string TexteErreur() = 0;
};

// The verifier's facade as the checker's checks.
class TVerificationsCoherenceAcces : public IVerificationsCoherence {
 public:
  explicit TVerificationsCoherenceAcces(TVerificateurAcces& acces) : Acces(acces) {}
  TReponseVerification CollecterEchecsCours(std::unique_ptr<TCollecteEchecs>& c) override;
  TReponseVerification CollecterEchecsRessources(std::uint8_t genre, std::unique_ptr<TCollecteEchecs>& c) override;
  TReponseVerification CollecterEchecsProfesseurs(std::unique_ptr<TCollecteEchecs>& c) override;
  TReponseVerification CollecterEchecsClassesMatieres(std::unique_ptr<TCollecteEchecs>& c) override;
  TReponseVerification VerifierCours(std::uint32_t cours) override;
  TReponseVerification VerifierRessources(std::uint8_t genre, std::uint32_t ressource) override;
  TReponseVerification VerifierProfesseursAvecService(std::uint32_t ressource) override;
  TReponseVerification VerifierClassesMatieres(std::uint32_t ressource) override;
  std::unique_ptr<TVerificateurEchecAcces> PrendreEchecCourant() override;
  std::string TexteErreur() override;

 private:
  TVerificateurAcces& Acces;
};

// What the checker reads of the base besides the interpretations' reads.
class ISourceVerificationCoherence : public ISourceInterpretation {
 public:
  // The placement state of a course (1 to 3: placed).
  virtual std::uint8_t EtatCours(std::uint32_t cours) = 0;
};

// The editors docked for a failure, left to right.
enum class TEditeurResolution : std::uint8_t {
  Indisponibilites,
  Maxima,
  ContraintesMatieres,
  Poids,
  DemiJournees,
  PlagesLibres,
  HorairesAmenages,
  BoiteCours,
  ListeCours,
};

// The three values kept between openings.
struct TValeursCoherenceSauvees {
  std::int32_t Hauteur = 0, Largeur = 0;
  std::uint8_t Decoches = 0;  // bit 0 for step 1
};

class TModeleVerificationCoherence {
 public:
  static constexpr std::uint8_t IncoherenceSubsiste = 1, IncoherenceTrouvee = 2, Interrompue = 4;
  // A check could not run: the run ends incomplete, with the check's error.
  static constexpr std::uint8_t ErreurVerification = 8;
  enum class TCouleurStatut : std::uint8_t { Noir, Vert, Rouge };
  // The control that takes the focus once a run has stopped.
  enum class TFocus : std::uint8_t { Aucun, Suite, Reverifier, Fermer };

  TModeleVerificationCoherence(IVerificationsCoherence& verifications, ISourceVerificationCoherence& source,
                               std::uint8_t decoches = 0);
  ~TModeleVerificationCoherence();

  // A value out of its bounds is forgotten: a height or width below 0 or above the desktop's
  // becomes 0, a set of unticked steps above 15 becomes empty.
  static TValeursCoherenceSauvees BornerValeurs(std::int32_t hauteur, std::int32_t largeur, std::int32_t decoches,
                                                std::int32_t hauteurBureau, std::int32_t largeurBureau);
  // Two interpretations differ when the new one is null, their signatures differ, or for a class
  // failure of variant 1 or 5 the old class parts are not all among the new ones.
  static bool EchecsDifferents(const TInterpretationEchec& ancien, const TInterpretationEchec* nouveau);
  // The editors for a failure of that signature and variant.
  static std::vector<TEditeurResolution> Editeurs(TypeDiagnostics signature, std::uint8_t variante);

  // The window's fixed captions by control name ("Fenetre" the window's; "SkinEtapes" the step
  // list's title, "SkinEtapes1" to "SkinEtapes4" its lines), translated at creation.
  TLibellesModele Libelles;

  // The steps ticked (step 1 to 4 at index 0 to 3) and the set of those unticked.
  std::array<bool, 4> Coches{true, true, true, true};
  std::uint8_t Decoches() const;

  std::uint8_t Etape() const { return EtapeCourante; }
  std::uint8_t Genre() const { return GenreCourant; }
  std::uint8_t Constats() const { return ConstatsRun; }
  bool VerificationEnCours() const { return EnCours; }
  // The step highlighted in the step list (0 for step 1), -1 at the start and at the end; the
  // gauge and its label show during steps 1 to 4.
  int EtapeSurlignee() const { return EtapeCourante >= 1 && EtapeCourante <= 4 ? EtapeCourante - 1 : -1; }
  bool JaugeVisible() const { return EtapeSurlignee() >= 0; }
  // The gauge, 0 to 100, as the verifier last told it.
  std::int32_t Progression() const { return Avancement; }
  void AfficherProgression(std::int32_t valeur);
  // The run button is disabled once an interruption is asked, until the run has ended; the quit
  // button and the window's close wait for the end of the run, interrupted or not.
  bool SuiteActive() const { return !Lancee || EnCours; }
  bool FermerActif() const { return !Lancee; }
  bool PeutFermer() const { return !EnCours && !Lancee; }
  // The control to give the focus to, asked once.
  TFocus PrendreFocus();

  // The header of the current step, the caption of the extract button.
  const std::string& EnTete() const { return EnTeteEtape; }
  const std::string& LibelleExtraire() const { return Extraire; }
  const std::string& LibelleSuite() const { return Suite; }
  // The status after a re-check, in its colour.
  const std::string& Statut() const { return TexteStatut; }
  TCouleurStatut CouleurStatut() const { return Couleur; }
  bool ExtraireVisible() const { return ExtraireActif; }
  bool ReverifierActif() const { return Reverifiable; }

  // The failure shown (null: none) and what shows of it.
  const TInterpretationEchec* Interpretation() const { return Courante.get(); }
  bool Resolu() const { return EstResolu; }
  const std::string& Enonce() const { return TexteEnonce; }
  const std::string& Detail() const { return TexteDetail; }
  const std::vector<std::string>& Suggestions() const { return LignesSuggestions; }
  const std::vector<TEditeurResolution>& EditeursDockes() const { return Dockes; }
  const std::vector<std::uint32_t>& EchecsIgnores() const { return Ignores; }
  // Raised at each showing of a failure (or of none after one): the window then builds its
  // resolution panel again.
  std::uint32_t NumeroAffichage() const { return Affichages; }

  void PasserEtapeSuivante();
  void AfficherEtapeCourante();
  std::unique_ptr<TInterpretationEchec> ChoisirEchec();
  // The interpretation of the failure that still stands for the failure's number, null when
  // coherent; a check that could not run leaves reponse at Erreur.
  std::unique_ptr<TInterpretationEchec> ReverifierEchec(const TInterpretationEchec& echec, TReponseVerification& reponse);

  // The run button: starts or goes on with a run, or asks an interruption while one is under way.
  void ActionnerSuite();
  // What the verifier asks during a check.
  bool ArretDemande() const { return (ConstatsRun & Interrompue) != 0; }
  // The verifier's question during a check: the pending messages are handled first (a click on
  // the run button then asks the interruption).
  bool ArretDemandeApresMessages();
  // The window's messages handled: at each step of a run and when a step header is shown (fired
  // only when set).
  std::function<void()> SurMessagesEnAttente;
  void ReverifierEchecAffiche();
  // Marks what the failure shown concerns; false without one (the window then stays open).
  bool ExtraireEchec();

 private:
  void Afficher(std::unique_ptr<TInterpretationEchec> interpretation, bool resolu);
  void AfficherCourante(bool resolu);
  bool ToutCoche() const;
  void TerminerSurErreur();
  void TraiterMessages();

  IVerificationsCoherence& Verifications;
  ISourceVerificationCoherence& Source;
  std::uint8_t EtapeCourante = 0, GenreCourant = 1, ConstatsRun = 0;
  bool EnCours = false;
  bool Lancee = false;  // a run's loop is under way (also once its interruption is asked)
  std::int32_t Avancement = 0;
  std::uint32_t Affichages = 0;
  TFocus FocusDemande = TFocus::Aucun;
  std::unique_ptr<TInterpretationEchec> Courante;
  bool EstResolu = false;
  std::vector<std::uint32_t> Ignores;
  std::string EnTeteEtape, Extraire, Suite, TexteStatut, TexteEnonce, TexteDetail, Erreur;
  TCouleurStatut Couleur = TCouleurStatut::Noir;
  bool ExtraireActif = false, Reverifiable = false;
  std::vector<std::string> LignesSuggestions;
  std::vector<TEditeurResolution> Dockes;
};

}  // namespace brevanor
