#pragma once
// The course family of the constraint framework: the bases of the course constraints (with
// the violation each is reporting), and the course constraint set with its evaluation
// entries: for a course and a set of weeks, its own rules, then every resource with the
// courses that hinder it, in the yearly or the week-by-week set, for a place, for a
// replacement candidate, for a new block or for the sites of its rooms. Lists, masks and
// domain tables are reset in place: an evaluation allocates nothing once warmed.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/constraints/RelationsLuesParCours.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/Contraintes.h"

namespace brevanor {

class TMasqueCours;
class TDiagnostics;
class TSourceCoursBase;

// The reduced cause set of a child whose father is not placed.
inline constexpr TypeDiagnostics DiagnosticsReduits =
    TypeDiagnostics::De({1, 2}) | TypeDiagnostics::Intervalle(4, 13) | TypeDiagnostics::Intervalle(15, 36) |
    TypeDiagnostics::De({40, 41, 45, 50}) | TypeDiagnostics::Intervalle(54, 61);

// The description of a broken rule.
struct TEnregistrementViolation {
  std::uint8_t GenreRessource = 0;
  std::uint32_t NumeroRessource = 0;
  std::uint8_t PremierJour = 0, DernierJour = 0;
  std::uint8_t GenreViolation = 0;
  std::uint8_t Diagnostic = 0;
  std::uint32_t Mot = 0;
  TMotSemaines Semaines = 0;
  std::uint32_t PlaceSituee = 0;
  std::uint32_t Excedent = 0;
  std::uint32_t PremierePlace = 0;
  std::uint32_t NombrePlaces = 0;
  std::uint32_t Mots[2]{};
  bool operator==(const TEnregistrementViolation&) const = default;
};

// The most sets holding one week of a set of weeks: each set added is counted in binary per
// week (bit k of every week's count in word k), and the greatest count over the weeks asked is
// then found digit by digit from the highest, keeping the weeks that hold each digit met.
class TComptesSemaines {
 public:
  explicit TComptesSemaines(TMotSemaines semaines) : Semaines(semaines) {}
  void Ajouter(TMotSemaines domaine) {
    TMotSemaines retenue = domaine;
    for (std::size_t k = 0; retenue != 0; ++k) {
      if (k == Niveaux) Chiffres[Niveaux++] = 0;
      const TMotSemaines suite = Chiffres[k] & retenue;
      Chiffres[k] ^= retenue;
      retenue = suite;
    }
  }
  std::uint32_t Maximum() const {
    TMotSemaines semaines = Semaines;
    std::uint32_t plus = 0;
    for (std::size_t k = Niveaux; k-- > 0;)
      if ((semaines & Chiffres[k]) != 0) {
        semaines &= Chiffres[k];
        plus |= std::uint32_t{1} << k;
      }
    return plus;
  }

 private:
  TMotSemaines Semaines;
  std::size_t Niveaux = 0;
  std::array<TMotSemaines, 32> Chiffres;
};

// Whether two resources of these kinds can share a timetable, one not being the other:
// RessourcesLiees answers false for any other pair of kinds (a kind beyond the engine's is
// left to it).
inline constexpr bool GenresLiables(std::uint8_t a, std::uint8_t b) {
  return a >= NombreGenresMoteur || b >= NombreGenresMoteur || ((GenresLiablesMoteur[a] >> b) & 1U) != 0;
}

class TViolable {
 public:
  TViolable(std::uint8_t diagnosticPrincipal, TContrainte* contrainte)
      : DiagnosticPrincipal(diagnosticPrincipal), Contrainte(contrainte) {}
  void Initialiser(TValeursPlaces& valeurs, TMotSemaines semaines);
  void DecrireViolation(std::uint32_t premierePlace, std::uint32_t dernierePlace, std::int32_t valeur,
                        std::int32_t seuil, std::uint8_t genre);
  void InitialiserSemaineEntiere();
  std::uint8_t Diagnostic() const { return Violation.Diagnostic; }
  // The four signed excess counters E1 to E4 of the current violation, in the word after the
  // active byte (MotSuivant, E1 in its low byte), read by the softenings.
  void DefinirExces(std::int32_t e1, std::int32_t e2 = 0, std::int32_t e3 = 0, std::int32_t e4 = 0) {
    auto octet = [](std::int32_t e) { return std::uint32_t{static_cast<std::uint8_t>(static_cast<std::int8_t>(e))}; };
    MotSuivant = octet(e1) | octet(e2) << 8 | octet(e3) << 16 | octet(e4) << 24;
  }
  std::int8_t Exces(std::uint32_t k) const { return static_cast<std::int8_t>(MotSuivant >> (8 * (k & 3))); }
  // The violable as a rule's call on a course in the way starts, from the walk's starting violation.
  void Poser(const TEnregistrementViolation& initiale) {
    Violation = initiale;
    Actif = 1;
    Octets = {};
    MotSuivant = 0;
  }

  std::uint8_t DiagnosticPrincipal;
  TContrainte* Contrainte;
  TEnregistrementViolation Violation;
  std::uint8_t Actif = 0;
  std::array<std::uint8_t, 3> Octets{};
  std::uint32_t MotSuivant = 0;
  std::uint32_t DernierMot = 0;
  // The intermediate-value object whose operation is running (set by the softened
  // intermediate values around each of their operations; none otherwise).
  TValeursIntermediaires* IntermediairesCourants = nullptr;

 private:
  const TDimensionsGrille& Grille() const;
};

class TJeuDeContraintesCours;

class TContrainteCours : public TContrainte {
 public:
  TContrainteCours(TypeDiagnostics diagnostics, std::uint8_t diagnosticPrincipal, TContrainte* maitre)
      : TContrainte(diagnostics, maitre), Violable(diagnosticPrincipal, this) {}
  // Resets the violable; concrete direct rules call it first.
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  TContexteContraintesCours* ContexteCours() const { return static_cast<TContexteContraintesCours*>(Contexte()); }
  TViolable Violable;
};

class TContrainteIndirecteCours : public TContrainteIndirecte {
 public:
  // violableIntact: the rule's Appliquer never writes its violable (neither the violation nor its
  // flags); on plain values the walk then does not set it back before each course in the way.
  TContrainteIndirecteCours(TypeDiagnostics diagnostics, std::uint8_t diagnosticPrincipal, TContrainte* maitre,
                            bool violableIntact = false);
  // Applies the rule to each hindering course in turn (Appliquer with the course in the
  // context's CoursGenant), between Preparer and Terminer.
  void AppliquerCoursGenants(std::span<const std::uint32_t> genants, TValeursPlaces& valeurs,
                             TMotSemaines semaines) override;
  void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  // Asked once Preparer ran: false when Appliquer, for this resource, returns at once whatever
  // the course in the way (it writes nothing); the walk then goes from Preparer to Terminer.
  virtual bool AppliqueAuxGenants() const { return true; }
  // False for a rule whose Appliquer never reads the domain of the course in the way
  // (DomaineGenantCourant, ChargerDomainesJourCourant): the walk then does not look it up.
  virtual bool LitDomaineGenant() const { return true; }
  virtual void DecrireViolation(std::uint32_t premierePlace, std::uint32_t dernierePlace, std::int32_t valeur,
                                std::int32_t seuil, std::uint8_t genre) {
    Violable.DecrireViolation(premierePlace, dernierePlace, valeur, seuil, genre);
  }
  TContexteContraintesCours* ContexteCours() const { return static_cast<TContexteContraintesCours*>(Contexte()); }

  // All days' week sets empty, one per place of a day (only the days written since they were
  // last emptied are cleared again).
  void ReinitialiserDomainesJours();
  // Merges the hindering course's per-place weeks into the day of its place.
  void ChargerDomainesJourCourant();
  // The same from the rule's context, already at hand (in line: most courses in the way have
  // no domain).
  void ChargerDomainesJour(TContexteContraintesCours& c) {
    const std::span<const TMotSemaines> d = c.DomaineGenantCourant();
    if (!d.empty()) ChargerDomaineDuJour(c, d);
  }
  void LibererDomainesJours();
  std::span<const TMotSemaines> DomainesJour(std::uint32_t jour) const { return DomainesJours[jour]; }

  TViolable Violable;

 protected:
  // AppliquerCoursGenants's walk of the entries read for the list on plain values, for a rule
  // that reads no domain of a course in the way and leaves its violable intact: each entry read
  // with a course on some of the walk's weeks designated and handed to Appliquer. A rule may
  // walk them (AppliquerGenantsLus) with its Appliquer called directly, reading once
  // what stays the same along the walk.
  virtual void AppliquerLusSansPose(std::span<const TContexteContraintesCours::TGenantLu> lus, TValeursPlaces& valeurs,
                                    TMotSemaines semaines);
  // The same walk on plain values for a rule that looks the domain up and writes its violable:
  // before each call, the entry's domain looked up and the violable set from the walk's
  // starting violation (TViolable::Poser). A rule may make the walk itself and answer true; by
  // default it answers false and AppliquerCoursGenants makes it.
  virtual bool AppliquerLusAvecViolation(std::span<const TContexteContraintesCours::TGenantLu>, TValeursPlaces&,
                                         TMotSemaines, const TEnregistrementViolation&) {
    return false;
  }
  std::vector<std::vector<TMotSemaines>> DomainesJours;

 private:
  // AppliquerCoursGenants where the list's reads are checked or none were read for it: each
  // course in the way read from the source (and compared with its entry read, where checked).
  [[gnu::cold, gnu::noinline]] void AppliquerGenantsRelus(std::span<const std::uint32_t> genants,
                                                         std::span<const TContexteContraintesCours::TGenantLu> lus,
                                                         TValeursPlaces& valeurs, TMotSemaines semaines);
  void ViderJoursEcrits();
  [[gnu::noinline]] void ChargerDomaineDuJour(TContexteContraintesCours& c, std::span<const TMotSemaines> d);
  // The days written since the domains were last emptied (bit k: day k; JoursHorsMasque: a day
  // beyond the mask's 64), and the places per day the domains were sized for.
  std::uint64_t JoursEcrits = 0;
  bool JoursHorsMasque = false;
  // The constructor's violableIntact (held here, where the members above leave room).
  const bool ViolableIntact;
  std::uint32_t PlacesParJourDomaines = 0;
};

// The walk of TContrainteIndirecteCours::AppliquerLusSansPose and AppliquerLusAvecViolation:
// appliquer(number, weeks) for each entry read with a course on some of the walk's weeks,
// designated (its number in the list and its weeks in common given).
template <class FAppliquer>
void AppliquerGenantsLus(TContexteContraintesCours& ctx, std::span<const TContexteContraintesCours::TGenantLu> lus,
                         TValeursPlaces& valeurs, TMotSemaines semaines, FAppliquer&& appliquer) {
  std::size_t numero = 0;
  for (const TContexteContraintesCours::TGenantLu* lu = lus.data(); lu != lus.data() + lus.size(); ++lu, ++numero) {
    if (!lu->RelationLue) continue;
    ctx.DesignerGenant(lu->Cours, lu->Relation);
    if (!lu->CoursLu) continue;
    const TMotSemaines commun = ctx.RelationGenante().Domaine & semaines & ctx.SemainesCours(ctx.CoursGenant());
    if (commun == 0) continue;
    valeurs.DefinirSansFiltreDomaines(false);
    appliquer(numero, commun);
  }
}

// The mode of an evaluation and the option bits it sets.
std::uint8_t IndicateursDuMode(std::uint8_t mode);

class TJeuDeContraintesCours : public TJeuDeContraintes {
 public:
  TJeuDeContraintesCours(const TParametresGrilleMoteur& parametres, ISourceCours& source, TEtatEvaluation& etat,
                         bool parSemaine, TypeDiagnostics exclus, const TServicesContraintes* services = nullptr);
  ~TJeuDeContraintesCours() override;

  TContexteContraintesCours& ContexteCours() const { return static_cast<TContexteContraintesCours&>(Contexte()); }
  bool ParSemaine() const { return EstParSemaine; }
  bool ModeCalcul() const { return Calcul; }
  bool CalculPrepare() const { return Prepare; }
  TValeursPlaces* Valeurs() const { return ValeursEnCours; }
  // The resource evaluation of the evaluation running (none when its context asks for none).
  IEvaluationRessource* EvaluationEnCours() const { return Evaluation; }
  // While a resource evaluation runs, notes a hindering course among the courses counted for
  // the engine; true when it was not noted yet.
  bool CompterGenantEvaluation(std::uint32_t cours);

  void ActiverModeCalcul(bool actif);
  // The places a caller lists as free: the weeks of each of the three kinds (0: the kind not
  // listed), the range of places (the last on the grid), and one place of one kind left out.
  struct TPlacesListees {
    std::array<TMotSemaines, 3> Semaines{};
    std::uint32_t Premiere = 0, Derniere = 0;
    std::uint32_t PlaceExclue = ~std::uint32_t{0};
    std::uint8_t PeriodeExclue = 0;
  };
  void RemplirValeursPlaces(std::uint32_t cours, TMotSemaines semaines, std::uint8_t mode, bool avecDiagnostics,
                            TypeDiagnostics ignores, TValeursPlaces& valeurs, std::uint32_t coursIgnore = 0,
                            TMotSemaines semainesIgnorees = 0);
  // The same refusals as RemplirValeursPlaces, for a caller that reads only which places are
  // refused and free: the resource evaluation's costs, which refuse nothing, are not added.
  // Given the places listed, the walk of the resources stops once none of them is free (the
  // rules only ever add refusals, so the rest of the walk could free none): the values then
  // hold the refusals of the resources walked until then, none of those places free.
  void RemplirRefusPlaces(std::uint32_t cours, TMotSemaines semaines, std::uint8_t mode, TypeDiagnostics ignores,
                          TValeursPlaces& valeurs, const TPlacesListees* listees = nullptr);
  // At one place; the resources given (visits of the course's relations) are not walked, for a
  // caller that knows they refuse nothing there and reads nothing else of them.
  void RemplirValeursPlacesALaPlace(std::uint32_t cours, TMotSemaines semaines, std::uint32_t place,
                                    TValeursPlaces& valeurs, TypeDiagnostics ignores, bool avecDiagnostics,
                                    std::span<const TGenreNumeroMoteur> sautees = {});
  void RemplirValeursPlacesCoursPlace(std::uint32_t cours, TMotSemaines semaines, TValeursPlaces& valeurs,
                                      TypeDiagnostics ignores);
  void RemplirValeursPlacesGrille(std::uint32_t cours, TMotSemaines semaines, TValeursPlaces& valeurs,
                                  std::uint32_t duree, std::shared_ptr<const std::vector<std::uint32_t>> coursIgnores,
                                  TMotSemaines semainesIgnorees, std::uint32_t place, TypeDiagnostics ignores,
                                  std::span<const std::pair<std::uint32_t, std::uint32_t>> capacitesSalles);
  bool TesterCreationBloc(std::uint8_t genre, std::uint32_t ressource, std::uint32_t matiere, std::uint32_t place,
                          std::uint32_t duree, std::uint8_t periode, TMotSemaines semaines, TypeDiagnostics ignores,
                          TypeDiagnostics& causes);
  void RemplirValeursPlacesRemplacement(std::uint32_t cours, std::uint8_t genre, std::uint32_t numero,
                                        TValeursPlaces& valeurs, TMotSemaines semaines, std::uint8_t genreRemplace,
                                        std::uint32_t numeroRemplace, bool avecDiagnostics);
  bool RemplacantRefuse(std::uint32_t cours, std::uint8_t genre, std::uint32_t numero, std::uint8_t genreRemplace,
                        std::uint32_t numeroRemplace, TMotSemaines semaines, TypeDiagnostics& causes);
  void SitesIncompatibles(std::uint32_t cours, std::span<const std::uint32_t> candidats, bool parSalles,
                          bool sansEvaluation, TMotSemaines semaines, std::vector<std::uint32_t>& retenus);
  void PreparerCalcul(TMotSemaines semaines);

  // The course's weeks within the weeks (its calendar) and the paired weeks.
  TMotSemaines RestreindreSemainesCours(std::uint32_t cours, TMotSemaines semaines);
  // A father course handled by its parts; a child skipped as a hindering course.
  bool PereParParties(const TCoursMoteur& c) const {
    return c.Parente == ParentePere && !(Prepare && Calcul && (c.Homogeneite & HomogeneTout) != 0);
  }
  bool FilsIgnore(const TCoursMoteur& c);

 private:
  struct TDemande;
  void Evaluer(const TDemande& demande);
  [[gnu::noinline]] void PoserIgnores(const TDemande& demande);
  void EtapeRessource(std::uint8_t genre, std::uint32_t numero, TMotSemaines semaines);
  [[gnu::noinline]] void EvaluerPartiesDuPere(std::uint32_t classe, TMotSemaines semaines);
  [[gnu::noinline]] void VisiterCoursEvalue(std::uint8_t genre, std::uint32_t numero, TMotSemaines semaines,
                                            bool plusieurs);
  void EvaluerRessource(std::uint8_t genre, std::uint32_t numero, TMotSemaines semaines);
  [[gnu::noinline]] void EvaluerGroupesDeSalles(std::uint32_t salle, TMotSemaines semaines);
  void RassemblerGenants(std::uint8_t genre, std::uint32_t numero, TMotSemaines semaines, bool avecGroupeDeSalles);
  void FiltrerGenants(TMotSemaines semaines);
  // Whether the walk under way lists places and none of them is free on its values any more
  // (see jeuAucunePlaceListeeLibre): the rest of the walk could free none.
  bool AucunePlaceListeeLibre() { return ListeesEnCours != nullptr && AucuneDesPlacesListeesLibre(); }
  [[gnu::noinline]] bool AucuneDesPlacesListeesLibre();
  // Between the rules of a resource's indirect groups: once none of the places listed is free.
  bool ReglesSuivantesSansEffet() override { return AucunePlaceListeeLibre(); }
  bool GenantExclu(const TCoursMoteur& h, TMotSemaines semaines);
  // RessourceTenueParUnFils, over a base answered from what was kept (see the source file);
  // gardees holds, for one gathering, whether what was kept holds for the tables (-1: not
  // looked at yet, set by the first call).
  bool TenueParUnFils(std::uint32_t pere, std::uint8_t genre, std::uint32_t ressource, std::int8_t& gardees);
  std::uint32_t OccurrencesDansCours(const TCoursMoteur& c, std::uint8_t genre, std::uint32_t numero,
                                     TMotSemaines semaines, bool avecLiees);
  // OccurrencesDansCours for the course evaluated, over its relations read once for the
  // evaluation (the relation table does not change while a course is evaluated).
  std::uint32_t OccurrencesDansCoursEvalue(std::uint8_t genre, std::uint32_t numero, TMotSemaines semaines,
                                           bool avecLiees);
  void AjusterRemplacement(std::uint8_t genre, std::uint32_t numero);
  TMotSemaines SemainesMasquees(TMotSemaines semaines) const;
  std::uint32_t SiteDuCours(const TCoursMoteur& c, TMotSemaines semaines);

  ISourceCours& Source;
  // The same source when it reads a base, whose courses the gathering can look at before
  // reading them whole (none for another source).
  TSourceCoursBase* SourceBase;
  // The base's source itself, not a class derived from it (whose LireCours may read otherwise):
  // the gathering then takes the readings it keeps in place (TSourceCoursBase::LectureGardee).
  bool LecturesGardees = false;
  TEtatEvaluation& Etat;
  const TParametresGrilleMoteur& Parametres;
  const TServicesContraintes* Services;
  bool EstParSemaine;
  bool Calcul = false;
  bool Prepare = false;
  TValeursPlaces* ValeursEnCours = nullptr;
  // The places listed by the walk under way (none: the walk goes to its end) and the cursor
  // over them, at the first place found still free.
  const TPlacesListees* ListeesEnCours = nullptr;
  std::uint8_t PeriodeListee = 0;
  std::uint32_t PlaceListee = 0;
  IEvaluationRessource* Evaluation = nullptr;
  TMotSemaines SemainesTravail = 0;
  std::uint32_t ClasseSauvee = 0;
  bool Groupe0Seul = false;
  std::vector<std::uint32_t> ListeTravail;
  std::vector<std::uint32_t> ListeEvaluation;
  std::vector<std::uint32_t> Genants;
  // The gathering's hindering courses met out of relation order: (relation, position) keys,
  // the buffer they are merged into, where each ascending run starts, and the reads put in
  // that order.
  std::vector<std::uint64_t> OrdreGenants;
  std::vector<std::uint64_t> FusionGenants;
  std::vector<std::uint32_t> ReprisesGenants;
  std::vector<TContexteContraintesCours::TGenantLu> GenantsTries;
  std::vector<ISourceCours::TRelationLue> RelationsLues;  // the readings' buffer of a source that keeps none
  // Over a base, for each resource of a kind (a number within reach), the relations of its
  // list whose course exists and is neither failed nor unplaced, each with its place in the
  // list, its course and that course's father when it is a child: all the gathering keeps of
  // the list outside the potential weeks but for the course evaluated and its children. Derived
  // again once the relation table changed or the source gave another list; once one of the
  // courses its relations name was written (as the source tells from the course table's record
  // of the records written), the relations of the courses written alone are looked at again,
  // or the whole list where the table's record does not tell them all.
  struct TRelationPassee {
    std::uint32_t Indice = 0;
    std::uint32_t Cours = 0;
    std::uint32_t Pere = 0;
    bool Fils = false;
    bool Passe = false;  // the relation passes the look (false: the rest is not read)
  };
  struct TPasseesRessource {
    std::uint64_t EstampilleCours = ~std::uint64_t{0}, EstampilleRelations = ~std::uint64_t{0};
    const ISourceCours::TRelationLue* Debut = nullptr;
    std::size_t Taille = 0;
    // One entry for each relation of the list, in the list's order: those that pass marked.
    std::vector<TRelationPassee> Entrees;
    // Given anew (from GenerationPassees) each time the source's list or the relations change.
    std::uint64_t Generation = 0;
    // The list's relations by course (course, place in the list), sorted, for the relations
    // read; made at the first look at the courses written, kept while the list is the same.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ParCours;
    bool ParCoursFait = false;
  };
  // The same list (relations, source's list) brought up to the course table as it is by the
  // relations of the courses written since its stamp alone, as the course table's record of
  // the records written tells: false, nothing changed, where the table does not know them all
  // or they are more than the list's relations (the list is then derived again).
  [[gnu::noinline]] bool RafraichirPassees(TPasseesRessource& p, std::span<const ISourceCours::TRelationLue> relations,
                                           std::uint8_t genre, std::uint32_t numero);
  // The entry of relation i of a list over the course table as it stands: it passes when the
  // relation read, its course exists and is neither failed nor unplaced.
  static TRelationPassee EntreePassee(const void* table, std::span<const ISourceCours::TRelationLue> relations,
                                      std::size_t i);

  static constexpr std::uint32_t PorteePassees = 1u << 22;
  std::array<std::vector<TPasseesRessource>, NombreGenresMoteur> PasseesParGenre;
  std::uint64_t GenerationPassees = 0;
  // For a resource (a number within reach) whose linked resources all take their relations from
  // the lists above, the relations of the source's lists merged in relation order, each relation
  // once (the first met in the walk of the linked resources), kept with the linked resources
  // walked, their lists' generations and the links asked: the gathering walks them in that order,
  // each relation that passes the look before the read (its entry marked) read as the walk of its list reads
  // it, and finds its courses in the way in the order it would sort them into. Merged again once
  // any of these differs.
  struct TLieePassee {
    std::uint8_t Genre = 0;
    std::uint32_t Numero = 0;
    std::uint64_t Generation = 0;
    bool operator==(const TLieePassee&) const = default;
  };
  struct TRelationFusionnee {
    std::uint32_t Liee = 0;    // the linked resource, in the walk's order
    std::uint32_t Indice = 0;  // the relation's place in its list
  };
  struct TFusionRessource {
    std::uint8_t Liens = 0;
    bool Faite = false;
    std::vector<TLieePassee> Liees;
    std::vector<TRelationFusionnee> Relations;
    // The walk of the linked resources for the links LiensParcours, kept: the resources it
    // met, in its order, and the source's list of each, found at the generation Parcours of
    // the tables that walk reads (0: none kept).
    std::uint64_t Parcours = 0;
    std::uint8_t LiensParcours = 0;
    std::vector<TGenreNumeroMoteur> LieesParcourues;
    std::vector<std::span<const ISourceCours::TRelationLue>> ListesParcourues;
    // What each relation of the merged list gave the gathering at the course table's stamp
    // EstampilleGardees, for the weeks SemainesGardees, the calculation prepared or not
    // (CalculGardees), yearly and without an ignore list, the course evaluated left aside:
    // not kept, kept (its entry in LusGardes, at the same place), or asked again at each
    // gathering (a child while the calculation is prepared, whose father's record decides; a
    // father handled by its parts, whose children decide); Retenues the places of those kept or
    // asked again, ascending. Every other answer reads only the relation and the course it
    // names, so it holds until that course is written: the relations of the courses written
    // since (found in ParCours, by course), as the source's record of the courses written per
    // resource tells them for each linked resource, are looked at again, and the whole list
    // where the record does not reach back. Dropped once the list is merged again. A child
    // kept is marked apart; Particulieres counts those and the answers asked again: where it is
    // 0, the entries kept are copied out as they are, but where the course evaluated is one.
    enum : std::uint8_t { GardeEcartee = 0, GardeRetenue = 1, GardeRedemandee = 2, GardeRetenueFils = 3 };
    std::uint32_t Particulieres = 0;
    bool Gardees = false;
    bool CalculGardees = false;
    TMotSemaines SemainesGardees = 0;
    std::uint64_t EstampilleGardees = 0;
    std::vector<std::uint8_t> Reponses;
    std::vector<std::uint32_t> Numeros;  // each relation's number
    // An entry kept holds the relation and the course alone: the rest is alike in every entry
    // kept (both read, the domain not looked up yet) and written as the entry is served.
    struct TLuGarde {
      TRelationMoteur Relation;
      TCoursMoteur Cours;
    };
    std::vector<TLuGarde> LusGardes;
    std::vector<std::uint32_t> Retenues;
    std::vector<std::uint32_t> NumerosRetenus;  // the numbers of the relations of Retenues
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ParCours;  // (course, place in Relations), sorted
  };
  // The courses written since a resource's answers were kept (see TFusionRessource), and the
  // fewest relations of a merged list whose answers are kept.
  std::vector<std::uint32_t> CoursEcritsGardes;
  static constexpr std::size_t RelationsGardees = 24;
  // The tables the walk of a resource's linked resources reads over the base's own source, with
  // the links the gathering asks, from any kind but a group (the teachers, classes, class parts
  // and rooms, the parts' links, the room groups) and the relations, whose lists the source
  // hands out: while they keep their
  // stamps, the walk meets the same resources and the source hands out the same lists, held
  // where they were. The generation of their stamps as they stand; 0 where a walk is not kept
  // (another kind of source, or one of the tables missing, whose answers then come from
  // elsewhere).
  // The tables themselves are followed with the fathers' answers' (TTenuesParFils).
  std::uint64_t GenerationParcours();
  std::uint64_t GenerationParcoursTenue = 1, GenerationParcoursLue = 0;
  bool ParcoursLu = false;  // GenerationParcoursLue taken for the evaluation under way
  std::array<std::vector<TFusionRessource>, NombreGenresMoteur> FusionsParGenre;
  // The linked resources of the gathering under way, and their lists, as the walk finds them.
  std::vector<TLieePassee> LieesRassemblees;
  std::vector<std::span<const ISourceCours::TRelationLue>> ListesRassemblees;
  std::vector<const TPasseesRessource*> PasseesRassemblees;
  void** CelluleCours = nullptr;
  void** CelluleRelations = nullptr;
  // Over a base, the fathers' answers of RessourceTenueParUnFils (none for another source).
  struct TTenuesParFils;
  std::unique_ptr<TTenuesParFils> TenuesParFils;
  std::shared_ptr<TMasqueCours> Masque;
  std::shared_ptr<std::vector<std::uint32_t>> IgnorePrive;
  // The relations of the courses evaluated kept (see TRelationsLuesParCours), followed at each
  // evaluation. RelationsEvalueesLues: those of the course evaluated looked up for this
  // evaluation, their first index and number in Evaluees.Lues.
  struct TRelationEvaluee {
    std::uint8_t Genre = 0;
    std::uint32_t Ressource = 0;
    TMotSemaines Domaine = 0;
  };
  TRelationsLuesParCours<TRelationEvaluee> Evaluees;
  bool RelationsEvalueesLues = false;
  std::pair<std::uint32_t, std::uint32_t> RelationsEvalue;
  // The occurrences of a resource and those linked to it in a course evaluated, counted over
  // its relations kept, kept by course while those readings and the tables of the links (the
  // parts, their links, the groups' members, the room groups) are the same: the search
  // evaluates one course at many states of the timetable, and a course with many parts asks
  // every pair of them. GenerationOccurrences 0: nothing kept for this evaluation.
  // Each count kept under its resource (kind and number as one key) and weeks.
  struct TOccurrencesGardee {
    std::uint64_t Cle = 0;
    TMotSemaines Semaines = 0;
    std::uint32_t Nombre = 0;
  };
  struct TOccurrencesCours {
    std::uint64_t Generation = 0;
    std::vector<TOccurrencesGardee> Gardees;
  };
  void SuivreOccurrences();
  std::vector<TOccurrencesCours> OccurrencesParCours;
  std::uint64_t GenerationOccurrences = 0, GenerationOccurrencesTenue = 1, GenerationEvalueesVue = 0;
  std::uint32_t CoursOccurrences = 0;
};

}  // namespace brevanor
