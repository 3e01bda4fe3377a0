#pragma once
// The facade through which the coherence windows run the verifier, and the copy of a
// failure that they keep (TVerificateurEchecAcces): it survives the verifier's next run.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "engine/constraints/TypesDiagnostics.h"
#include "engine/verifier/Verificateur.h"
#include "kernel/TableauIndices.h"

namespace brevanor {

class TContexteApplication;

class TVerificateurEchecAcces {
 public:
  // Copies the failure; Variante stays 0 when a step of the copy failed.
  explicit TVerificateurEchecAcces(const TVEchec& echec);
  ~TVerificateurEchecAcces();

  TVerificateur* Proprietaire = nullptr;  // not owned
  TypeDiagnostics EnsembleReduit;
  std::uint32_t TypeEchec = 0;
  std::uint8_t Variante = 0;
  std::uint8_t GenreRessource = 0;
  std::uint32_t Numero = 0;
  std::uint32_t Capacite = 0;
  TypeDomaineHebdomadaire Domaine;
  std::uint8_t Frequence = 0;
  std::uint32_t HeuresEnJeu = 0, HeuresNonPlacees = 0, HeuresNonPlaceesPonderees = 0;
  std::int32_t Reserve = 0;
  std::uint32_t Valeurs[2][4] = {};
  std::uint32_t Besoins[4] = {};
  TPossede<TTableauIndices> Cours, Parties;
  std::uint8_t GenreRessourcesLiees = 0;
  TPossede<TTableauIndices> RessourcesLiees, Contraintes, Matieres;
};

// The failures of a collecting check, by failure kind word, in the order they were met.
using TCollecteEchecs = std::map<std::uint32_t, std::vector<std::unique_ptr<TVerificateurEchecAcces>>>;

// The answer of a check. Erreur: the check could not run (its text is TexteErreur()); it
// never means that no failure was found.
enum class TReponseVerification : std::uint8_t { Echec = 0, SansEchec = 1, Erreur = 2 };

class TVerificateurAcces {
 public:
  // A verifier for the base; when making it fails, every check answers Erreur.
  explicit TVerificateurAcces(std::uint32_t base);
  // A verifier for a base of the context, reading it through the source installed there at
  // each check (without one, the check answers Erreur).
  TVerificateurAcces(TContexteApplication& contexte, std::uint32_t base);
  // Runs the verifier given (it is the facade's).
  explicit TVerificateurAcces(std::unique_ptr<TVerificateur> verificateur);
  TVerificateurAcces(const TVerificateurAcces&) = delete;
  TVerificateurAcces& operator=(const TVerificateurAcces&) = delete;
  ~TVerificateurAcces();

  TVerificateur* Verificateur() const { return Verif.get(); }
  void DefinirRappels(TVerificateur::TRappelProgression progression, TVerificateur::TRappelInterruption interruption);

  // The checks: Echec when the run met a failure (it stops at the first one); SansEchec
  // when none was met or there was nothing to check. A resource number restricts the check.
  [[nodiscard]] TReponseVerification VerifierCours(std::uint32_t cours = 0);
  [[nodiscard]] TReponseVerification VerifierRessources(std::uint8_t genre, std::uint32_t ressource = 0);
  [[nodiscard]] TReponseVerification VerifierProfesseursAvecService(std::uint32_t ressource = 0);
  [[nodiscard]] TReponseVerification VerifierClassesMatieres(std::uint32_t ressource = 0);

  // The collecting checks, over every record: the collection passed in is freed; when the
  // run filed at least one failure (Echec) the new collection is handed over, otherwise the
  // argument is left empty.
  [[nodiscard]] TReponseVerification CollecterEchecsCours(std::unique_ptr<TCollecteEchecs>& collecte);
  [[nodiscard]] TReponseVerification CollecterEchecsRessources(std::uint8_t genre,
                                                               std::unique_ptr<TCollecteEchecs>& collecte);
  [[nodiscard]] TReponseVerification CollecterEchecsProfesseurs(std::unique_ptr<TCollecteEchecs>& collecte);
  [[nodiscard]] TReponseVerification CollecterEchecsClassesMatieres(std::unique_ptr<TCollecteEchecs>& collecte);

  // A copy of the verifier's last failure, kept by the facade until the next call; null
  // when there is none, when the copy failed, or while a collecting check runs (the copy
  // then joins the collection). The verifier calls it for each failure of a collecting run.
  TVerificateurEchecAcces* EchecCourant();
  // The same, handed over: the facade forgets it.
  std::unique_ptr<TVerificateurEchecAcces> PrendreEchecCourant();

  // The text of the error of the last check that answered Erreur.
  const std::string& TexteErreur() const { return Erreur; }

 private:
  template <class F>
  TReponseVerification Executer(F&& run);
  template <class F>
  TReponseVerification Collecter(std::unique_ptr<TCollecteEchecs>& collecte, F&& run);
  TVerificateurEchecAcces* CopierEchecCourant();

  TContexteApplication* Contexte = nullptr;  // not owned; the source is looked up there
  std::unique_ptr<TVerificateur> Verif;
  std::unique_ptr<TVerificateurEchecAcces> Courant;
  std::unique_ptr<TCollecteEchecs> Collecte;
  std::string Erreur;
};

// The unavailability mode of a set: 0 without 42 and 44, 1 with 42 alone, 2 with 44
// alone, 3 with both.
std::uint8_t ModeIndisponibilite(TypeDiagnostics ensemble);

}  // namespace brevanor
