#pragma once
// The root of the verifier's tree (TVerificateur) and its failure (TVEchec): the pools of
// the zone sets, resources, subject constraints and failures, the week counts and weight
// maxima the checks read, the run state with its progress and interruption callbacks.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/objects/DomaineHebdomadaire.h"
#include "engine/constraints/ParametresMoteur.h"
#include "engine/constraints/TypesDiagnostics.h"
#include "engine/verifier/ElementsVerificateur.h"
#include "kernel/TableauIndices.h"

namespace brevanor {

class ISourceRessourcesVerificateur;
class TVCoursDeSessionCours;
class TVerificateurAcces;
class TVRessource;
class TVTypeFrequenceDomaine;
class TVZones;
struct TGrilleZones;

// Variants of a run.
namespace variantev {
inline constexpr std::uint8_t Aucune = 0;
inline constexpr std::uint8_t RessourcesSeules = 1;
inline constexpr std::uint8_t ProfesseursAvecService = 2;
inline constexpr std::uint8_t ClassesAvecEquipe = 3;
inline constexpr std::uint8_t Cours = 4;
inline constexpr std::uint8_t ClassesMatieres = 5;
}  // namespace variantev

// Genre of a course failure.
inline constexpr std::uint8_t GenreEchecCours = 1;

// What the verifier knows of the week and of the school (read from the grid settings).
struct TParametresVerificateur {
  std::int32_t PasParJour = 0;
  std::int32_t DernierJour = 0;
  std::int32_t DernierePlace = 0;
  std::int32_t JourneesTravaillees = 0;       // days whose two halves are worked
  std::int32_t DemiJourneesTravaillees = 0;   // worked half-days of the week
  std::uint32_t PlaceInterClasse[2] = {0, 0};  // 0: none in that half-day
  // Pedagogical-weight maxima of a morning, an afternoon and a day; -1: no maximum.
  std::uint32_t PoidsMatin = 0xFFFFFFFFu, PoidsApresMidi = 0xFFFFFFFFu, PoidsJournee = 0xFFFFFFFFu;
  std::uint32_t FinDemiPensionAuPlusTot = 0xFFFFFFFFu;
  std::uint32_t DebutDemiPensionAuPlusTard = 0;
  bool DemiPensionActive = false;
  // The grid settings the place-level checks read (dimensions, free half-days, half-board days).
  TParametresGrilleMoteur GrilleMoteur;
};

// The grid settings of a base as the verifier reads them.
struct TReglagesGrilleVerificateur {
  std::int32_t PasParJour = 0;
  std::int32_t DernierJour = 0;
  std::int32_t DernierePlace = 0;
  std::uint32_t PlaceInterClasse[2] = {0, 0};  // 0: none in that half-day
  std::uint32_t PlacesParHeure = 1;
  // Settings values of the pedagogical-weight maxima (0: none): morning, afternoon, day.
  std::uint32_t PoidsMatin = 0, PoidsApresMidi = 0, PoidsJournee = 0;
  // By day: whether its morning and its afternoon are worked.
  std::array<bool, 7> MatinTravaille{}, ApresMidiTravaille{};
  bool DemiPensionActive = false;
  struct TService {
    bool EnService = false;
    std::uint32_t Debut = 0, Fin = 0;
  };
  std::array<TService, 4> Services{};
  // The half-board settings' two general values: an earliest end and a latest start.
  std::uint32_t FinGenerale = 0, DebutGeneral = 0;
};

class TVerificateur;

class TVEchec : public TVElementDeVerificateur {
 public:
  // A failure of the verifier's current run, under the given set of diagnostics.
  TVEchec(TVerificateur* verificateur, TypeDiagnostics ensemble);
  ~TVEchec() override;

  TVerificateur* Verificateur() const { return ProprietaireDe<TVerificateur>(); }
  // True when the spare capacities of week A and week B cover the hours left over.
  bool EstCouvert(std::int32_t capaciteA, std::int32_t capaciteB) const;
  // The first two number lists become the list's course numbers and the class parts
  // through which they are taken (sorted, each once).
  void NoterCoursEchec(const TVListe& liste);

  std::uint32_t ValeurEchec(std::int32_t ligne, std::int32_t frequence) const { return Valeurs[ligne][frequence]; }
  void FixerValeurEchec(std::int32_t ligne, std::int32_t frequence, std::uint32_t v) { Valeurs[ligne][frequence] = v; }
  std::uint32_t BesoinEchec(std::int32_t frequence) const { return Besoins[frequence]; }
  void FixerBesoinEchec(std::int32_t frequence, std::uint32_t v) { Besoins[frequence] = v; }

  // The set without the rules of fortnights and of subject halves (7 to 11, 26, 27).
  static TypeDiagnostics Reduire(TypeDiagnostics ensemble);
  // The failure kind word of a set (1 or 4, plus 2, 16, 32, 64, 128, 256, 512 by family).
  static std::uint32_t TypeDeEnsemble(TypeDiagnostics ensemble);

  TypeDiagnostics Ensemble;
  TypeDiagnostics EnsembleReduit;
  std::uint32_t TypeEchec = 0;
  std::uint8_t Variante = 0;
  std::uint8_t GenreRessource = 0;
  std::uint8_t GenreRessourcesLiees = 1;
  std::uint32_t Numero = 0;
  std::uint32_t Capacite = 1;
  std::int32_t Curseur = -1;
  TypeDomaineHebdomadaire Domaine;
  std::int32_t PositionTypeDomaine = -1;
  std::uint8_t Frequence = 0;
  std::int32_t PositionFrequence = -1;
  std::uint32_t HeuresEnJeu = 0;
  std::uint32_t HeuresNonPlacees = 0;
  std::uint32_t HeuresNonPlaceesPonderees = 0;
  std::int32_t Reserve = 0;
  // Courses involved, class parts, related resources, subject constraints, subjects.
  TPossede<TTableauIndices> Cours, Parties, RessourcesLiees, Contraintes, Matieres;
  std::uint32_t Valeurs[2][4] = {};
  std::uint32_t Besoins[4] = {};
};

class TVerificateur : public TVElementDe {
 public:
  using TRappelProgression = std::function<void(std::int32_t)>;
  using TRappelInterruption = std::function<bool()>;

  explicit TVerificateur(std::uint32_t base);
  ~TVerificateur() override;

  std::uint32_t Base() const { return NumeroBase; }
  TVPool* ListeDuGenre(std::int32_t genre) override;
  // The three pedagogical-weight maxima (active when not -1); false for any other diagnostic.
  bool LireLimite(std::uint32_t diagnostic, std::int32_t sousIndice, std::uint32_t& valeur, bool& active) override;

  void AffecterRappels(TRappelProgression progression, TRappelInterruption interruption);
  // The base as the runs read it (not owned; null: the runs raise).
  ISourceRessourcesVerificateur* SourceRessources() const { return Source; }
  // A new source also drops the course check made over the former one.
  void FixerSourceRessources(ISourceRessourcesVerificateur* source);
  const TParametresVerificateur& Parametres() const { return Grille; }
  // The counts, break places, weight maxima and half-board window from the grid settings
  // (the place-level settings the checks read stay as they are).
  void LireParametresGrille(const TReglagesGrilleVerificateur& reglages);
  void FixerParametres(const TParametresVerificateur& p) { Grille = p; }
  // The settings and zone sets read again from the source when it gives them.
  void RelireReglages();

  // The runs. Each answers true when no failure was found; collecteur, when given, files
  // every failure and the run goes on.
  virtual bool ParcourirRessources(std::uint8_t genre, std::uint8_t variante, std::uint32_t numero,
                                   TVerificateurAcces* collecteur);
  virtual bool ParcourirCours(std::uint32_t numero, TVerificateurAcces* collecteur);
  // The constraint cascade of one frequency domain: true when its courses fit. After a
  // failure of the full set, narrower combinations are tried in a fixed order and the first
  // that fails ends the cascade: the last failure then holds it.
  virtual bool TesterContraintes(TVTypeFrequenceDomaine& domaine);
  // The full set of rules a resource of a kind respects in the current variant.
  TypeDiagnostics EnsembleComplet(std::int32_t genre) const;

  // The resource a run makes for a record.
  TVRessource* CreerRessource(std::uint8_t variante, std::uint8_t genre, std::uint32_t numero);
  // Related resources (classes in variant 2, teachers in variant 5).
  bool RessourceLieeSuivante();
  TVRessource* RessourceLieeCourante();
  void FixerRessourceLiee(const TVRessource* ressource);
  void ReinitialiserRessourceLiee() { CurseurLiee = -1; }
  void ViderRessourcesLiees();
  std::int32_t GenreRessourcesLiees() const;
  // The end of a run (and the start of every preparation): the elements of a run under way
  // are freed, the run state reset.
  void TerminerParcours();
  void ViderElements();
  bool ParcoursEnCours() const { return VarianteCourante != variantev::Aucune; }

  TVEchec* DernierEchec();
  std::unique_ptr<TVEchec> ExtraireDernierEchec();
  void AjouterEchec(std::unique_ptr<TVEchec> echec);
  void OublierDernierEchec();
  void ViderEchecs() { Echecs.Vider(); }

  // Builds the zone set from the grid settings (the zone sets made before are freed).
  void ConstruireZones(const TGrilleZones& grille);
  // The zone set of the current run: the subject one in variant 5, else the plain one.
  TVZones* ZonesCourantes();
  // True when the current zone set's smallest capacity is not 0 and below the duration.
  bool DepasseCapaciteMinimale(std::uint32_t duree);

  // Worked half-days of the week left when n half-days are taken away.
  std::int32_t DemiJourneesOuvreesRestantes(std::int32_t n) const;
  std::uint32_t PlaceInterClasseDemiJournee(std::int32_t h) const { return Grille.PlaceInterClasse[h == 1 ? 1 : 0]; }

  // Run state.
  std::uint8_t Variante() const { return VarianteCourante; }
  std::int32_t Curseur() const { return CurseurParcours; }
  std::int32_t NombreElementsParcours() const { return NombreElements; }
  void NoterPosition(TVEchec& echec) const { echec.Curseur = CurseurParcours; }
  // Reports progress: (cursor + 1) x 100 / count while a run is under way and p < 100.
  void SignalerProgressionVerification(std::int32_t p) const;
  bool Interrompu() const { return Interruption && Interruption(); }

 protected:
  // For the runs: the state that progress reads.
  void FixerEtatParcours(std::uint8_t variante, std::int32_t curseur, std::int32_t nombre) {
    VarianteCourante = variante;
    CurseurParcours = curseur;
    NombreElements = nombre;
  }

 private:
  std::uint32_t NumeroBase;
  TVPool PoolZones, PoolClasses, PoolProfesseurs, PoolSalles, PoolInutilise, PoolContraintes, Echecs;
  TParametresVerificateur Grille;
  TRappelProgression Progression;
  TRappelInterruption Interruption;
  ISourceRessourcesVerificateur* Source = nullptr;  // not owned
  std::unique_ptr<TVCoursDeSessionCours> CoursSession;  // made on the first course
  std::uint8_t VarianteCourante = variantev::Aucune;
  std::uint8_t GenreParcours = 0;
  std::int32_t CurseurParcours = -1;
  std::int32_t NombreElements = 0;
  std::int32_t CurseurLiee = -1;
};

}  // namespace brevanor
