#pragma once
// The timetable facade: the one door through which the grid, the engine, the dialogs, the
// imports and the record orders change the timetable of an open base. Each operation builds
// one timetable order, announces the courses it is about to touch on the base's publisher,
// runs the order, announces them again when it is done, frees the order and hands back what
// the order produced (created courses, a placement refusal, a refusal list, a set of
// reasons). One facade per base slot (0 to 3), held in the context and freed with it; a
// second form over the current base, not kept, may hold a transaction of its own that is
// rolled back when it is freed still open (check-only callers). The refusal lists and their
// routines are here too; the placement and creation operations are declared at the end of
// this header and defined in their own source files.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "model/orders/OrdreEmploiDuTemps.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "model/timetable/ServicesEmploiDuTemps.h"

namespace brevanor {

class TContexteApplication;
class TNetTransaction;
class TNetBaseZoK;

// The announcement kinds of the facade's topics ("API", "TEmploiDuTemps", kind word, course):
// the publisher's event words (ES_NotifGenerique to ES_ApresSuppression); SansAnnonce for an
// operation that announces nothing.
inline constexpr std::int32_t SansAnnonce = -1;

// The refusal code of an order that failed as a whole (the default refusal's only element).
inline constexpr std::uint8_t RaisonEchecOrdre = 30;

class TEmploiDuTemps : public TAPIEmploiDuTemps, public IFacadeEmploiDuTemps {
  BV_CLASSE(TEmploiDuTemps)

 public:
  TEmploiDuTemps() = default;
  // The second form: a facade over the context's current base, not kept in the slots; with
  // option 1 it opens a transaction without journal on that base at once, rolled back when
  // the facade is freed still holding it.
  TEmploiDuTemps(TContexteApplication* contexte, std::uint8_t option);
  ~TEmploiDuTemps() override;

  // The facade of base slot N (0 to 3) of the context, made on first use over the base's
  // timetable access and installed as the base's IFacadeEmploiDuTemps when none is; nil
  // outside 0 to 3. Freed with the context.
  static TEmploiDuTemps* Instance(TContexteApplication& contexte, std::int32_t numeroBase);

  // ---- Refusals (no facade needed).
  // Refused when the order failed, or when a reason comes without a course in the way.
  static bool EstRefuse(const TypeRefusPlacement& refus);
  static void InitialiserRefusPlacement(TypeRefusPlacement& refus);
  // One more course for the code: the element of that code, or a new (code, 1) at the end.
  static void AjouterRefus(TypeRefusMultiple& refus, std::uint8_t raison);
  // AjouterRefus with each bit 0 to 31 of the set, in rising order.
  static void AjouterRaisons(TypeRefusMultiple& refus, TypeEnsembleRaisonsRefus raisons);
  // Adds each element of the second list to the element of the same code, or appends it.
  static void FusionnerRefus(TypeRefusMultiple& refus, const TypeRefusMultiple& autres);
  // Bit N for every code N below 32 (larger codes are ignored).
  static TypeEnsembleRaisonsRefus EnsembleRaisons(const TypeRefusMultiple& refus);
  // The single element (30, 1) given for an order that failed as a whole.
  static const TypeRefusMultiple& RefusParDefaut();

  // ---- Running orders.
  // Runs the order (default behaviour): true when it answers nothing or no error. A failure
  // is raised when LeverErreurs is set, else kept as the last result. The order stays the
  // caller's.
  bool ExecuterOrdre(TOrdreReseau* ordre);
  // Announces the courses with kind A and, when H is not 0, holds back their kind-H topics;
  // nothing while the base's publication is suspended. A course that no longer exists is
  // announced only for kind 6 (kind 4 becomes 6), skipped for the others.
  void NotifierAvant(std::span<const std::uint32_t> cours, std::int32_t retenue, std::int32_t annonce);
  // Releases the kind-K topics of the courses, then announces them with kind K.
  void NotifierApres(std::span<const std::uint32_t> cours, std::int32_t annonce);
  // Publishes the resources of a genre on ("API", "ressource", caption of the genre).
  void NotifierRessources(std::int32_t genre, std::span<const std::uint32_t> ressources);

  // The shape of every operation: takes the order, announces the courses before (kind
  // avant, holding kind apres; none with SansAnnonce), runs it, then hands the success to
  // recuperer (which copies the order's output to the caller) and, in every case, also when
  // an exception passes, announces the courses after (those coursApres gives when set: the
  // created ones) and frees the order. The success.
  bool ExecuterAnnonce(TOrdreEmploiDuTemps* ordre, std::span<const std::uint32_t> cours, std::int32_t avant,
                       std::int32_t apres, const std::function<void(bool succes)>& recuperer = {},
                       const std::function<std::vector<std::uint32_t>()>& coursApres = {});
  // A batch operation: the order's refusal list (read by refus once it ran), or the default
  // refusal when it failed.
  TypeRefusMultiple ExecuterLot(TOrdreEmploiDuTemps* ordre, std::span<const std::uint32_t> cours,
                                std::int32_t avant, std::int32_t apres,
                                const std::function<const TypeRefusMultiple&()>& refus);

  // ---- Operations on orders that already exist.
  // Compaction lock: +1 with no course; -1 over courses; 0 (compacts the courses listed).
  void BloquerCompactage();
  void DebloquerCompactage(std::span<const std::uint32_t> cours);
  void CompacterCours(std::span<const std::uint32_t> cours);

  // Gives the courses the calendar (0: none), a father's children with it: the refusals (1
  // missing, 5 a child), the default refusal when the order failed.
  TypeRefusMultiple CalendrierCours(std::span<const std::uint32_t> cours, std::uint32_t calendrier);
  // CalendrierCours over the normal courses of calendar ancien that are not children, or
  // over every course of the base when ancien is -1.
  TypeRefusMultiple RemplacerCalendrierCours(std::int64_t ancien, std::uint32_t nouveau);

  // ---- IFacadeEmploiDuTemps (what the record orders of the base ask).
  void FusionnerRefus(TypeRefusMultiple& refus, TypeEnsembleRaisonsRefus raisons) override;
  // Through a facade of the second form opened with the order's mode: 0, or the first
  // refusal code (30 when the order failed).
  std::uint32_t CalendrierCours(TOrdreDBReseauModal* ordre, std::uint32_t cours, std::uint32_t calendrier) override;
  // The same for the weeks of a course-resource relation: 0, or the refusal set.
  TypeEnsembleRaisonsRefus DomaineRelationCoursRessource(std::uint8_t mode, std::uint32_t relation,
                                                         const TypeDomaineHebdomadaire& semaines) override;
  // The resource change of the courses (EmploiDuTempsRessources.cpp): false when the order
  // failed (refus then the default refusal), else its refusals in refus.
  bool ModifierRessourcesCours(const std::vector<std::uint32_t>& cours, std::uint8_t genre,
                               const std::vector<std::uint32_t>& retirer, const std::vector<std::uint32_t>& ajouter,
                               const TypeDomaineHebdomadaire& semaines, TypeRefusMultiple& refus) override;
  // The field changes on a week set (EmploiDuTempsFractionner.cpp). Those with a mode run
  // through a facade of the second form opened with the order's mode: false (or the first
  // refusal code, 30 when the order failed) when a course is refused; the others run here:
  // false when the order failed, its refusals in refus.
  bool ModifierAlternanceUnCours(std::uint8_t mode, std::uint32_t cours, std::uint32_t alternance,
                                 const TypeDomaineHebdomadaire& semaines) override;
  std::uint32_t ModifierPonderationCours(std::uint8_t mode, std::uint32_t cours, std::uint32_t ponderation,
                                         const TypeDomaineHebdomadaire& semaines) override;
  bool ModifierDisciplineCours(std::uint8_t mode, const std::vector<std::uint32_t>& cours, std::uint32_t discipline,
                               const TypeDomaineHebdomadaire& semaines) override;
  bool ModifierLibelleCoursSelonMode(std::uint8_t mode, const std::vector<std::uint32_t>& cours, std::uint32_t libelle,
                                     const TypeDomaineHebdomadaire& semaines) override;
  bool ModifierSiteUnCours(std::uint8_t mode, std::uint32_t cours, std::uint32_t site,
                           const TypeDomaineHebdomadaire& semaines) override;
  bool ModifierModaliteCours(const std::vector<std::uint32_t>& cours, std::uint32_t modalite,
                             const TypeDomaineHebdomadaire& semaines, TypeRefusMultiple& refus) override;
  bool ModifierModaliteCoursSelonMode(std::uint8_t mode, const std::vector<std::uint32_t>& cours, std::uint32_t modalite,
                                      const TypeDomaineHebdomadaire& semaines) override;
  bool ModifierCoEnseignementCours(const std::vector<std::uint32_t>& cours, bool valeur,
                                   const TypeDomaineHebdomadaire& semaines, TypeRefusMultiple& refus) override;

  TContexteApplication* Contexte() const { return ContexteFacade; }
  std::uint32_t NumeroDeBase() const { return static_cast<std::uint32_t>(NumeroBaseFacade); }
  TNetBaseZoK* NetBase() const;
  // The transaction of the second form with option 1 (nil otherwise, or once ended).
  TNetTransaction* GetTransaction() const { return Transaction; }

  // When set, an order that ends in error raises that error instead of keeping it.
  bool LeverErreurs = false;

 private:
  friend struct TEmplacementsFacades;

  TContexteApplication* ContexteFacade = nullptr;  // not owned
  std::int32_t NumeroBaseFacade = 0;
  TNetTransaction* Transaction = nullptr;  // owned until ended (Valider/Annuler free it)
  TEmploiDuTemps** Emplacement = nullptr;  // the slot that holds it (first form)
};

void InitialiserEmploiDuTemps();

// Holds the facade's compaction lock for the life of the guard; released over the courses the
// list holds then (they are compacted when the lock comes back to 0), in every case.
class TCompactageBloque {
 public:
  TCompactageBloque(TEmploiDuTemps& facade, const std::vector<std::uint32_t>& cours);
  ~TCompactageBloque();
  TCompactageBloque(const TCompactageBloque&) = delete;
  TCompactageBloque& operator=(const TCompactageBloque&) = delete;

 private:
  TEmploiDuTemps& Facade;
  const std::vector<std::uint32_t>& Cours;
};

// ---- Operations of other source files (appended by their authors).

// Placing and un-placing (EmploiDuTempsPlacement.cpp), each announced as a modification of
// its courses (before 3, after 4).
struct TypeOccupationCours;
// Takes the courses off the grid on the weeks (options: 1 no lock or closure check, 2 and 4
// for the engine, 8 closed weeks ignored, 16 children accepted): the refusals (1 missing, 2
// every week closed, 3 locked, 4 closed week and not splittable, 5 child), the default
// refusal when the order failed. The second form folds them into a set.
TypeRefusMultiple DeposerCours(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours,
                               const TypeDomaineHebdomadaire& domaine, std::uint8_t options);
TypeEnsembleRaisonsRefus DeposerUnCours(TEmploiDuTemps& facade, std::uint32_t cours,
                                        const TypeDomaineHebdomadaire& domaine, std::uint8_t options);
// Places a simple or father course (duration 0 keeps its own): the order's refusal record,
// Refuse set when the order failed (invalid arguments, read-only base...).
TypeRefusPlacement PlacerCours(TEmploiDuTemps& facade, std::uint32_t cours, std::uint32_t place, std::uint8_t periode,
                               const TypeDomaineHebdomadaire& domaine, std::uint32_t duree, std::uint8_t options);
// PlacerCours at the place, duration, week kind and weeks of an occupation record.
TypeRefusPlacement PlacerCoursOccupation(TEmploiDuTemps& facade, std::uint32_t cours,
                                         const TypeOccupationCours& occupation, std::uint8_t options);
// Places a child inside its father (place relative to the father's), the weeks first cut to
// the child's possible weeks, with option 2 cleared and option 16 set; as PlacerCours.
TypeRefusPlacement PoserCoursFils(TEmploiDuTemps& facade, std::uint32_t cours, std::uint32_t place,
                                  std::uint8_t periode, std::uint32_t duree, std::uint8_t options,
                                  const TypeDomaineHebdomadaire& domaine);

// Course creations (EmploiDuTempsCreation.cpp), announced as creations of the courses made.
// CreerCoursSimples: `nombre` simple courses (frequency FC_..., weeks, duration in steps,
// subject, calendar 0 to let the order choose, resources of one genre); the courses made,
// empty on failure. CreerUnCoursSimple: the first of them, 0 when none.
std::vector<std::uint32_t> CreerCoursSimples(TEmploiDuTemps& edt, std::int32_t nombre, std::int32_t frequence,
                                             const TypeDomaineHebdomadaire& semaines, std::uint32_t duree,
                                             std::uint32_t matiere, std::uint32_t calendrier, std::int32_t genre,
                                             std::span<const std::uint32_t> ressources);
std::uint32_t CreerUnCoursSimple(TEmploiDuTemps& edt, std::int32_t nombre, std::int32_t frequence,
                                 const TypeDomaineHebdomadaire& semaines, std::uint32_t duree, std::uint32_t matiere,
                                 std::uint32_t calendrier, std::int32_t genre, std::span<const std::uint32_t> ressources);
// A child of the father (week kind, duration 0 for the father's, place from the father's
// start; subject, weighting and alternation 0 for the father's); the child, 0 on failure.
std::uint32_t CreerCoursFils(TEmploiDuTemps& edt, std::uint32_t pere, std::int32_t periode, std::uint32_t duree,
                             std::uint32_t place, std::uint32_t matiere = 0, std::uint32_t ponderation = 0,
                             std::uint32_t alternance = 0);
// Pieces of at most the base's steps per day whose sum is the steps given.
std::vector<std::uint32_t> DecouperDuree(TEmploiDuTemps& edt, std::uint32_t pas);
// The courses of one teaching service, all or nothing in one base transaction: the total cut
// into day-long pieces, one every-week course per piece with the resources (genre, numbers),
// then the teachers added, the modality set, the precision text put on each course's first
// relation with the first teacher, co-teaching set when no co-teaching marker is given. The
// resource, modality and co-teaching changes are those of the base's IFacadeEmploiDuTemps.
// Any refusal rolls everything back and answers an empty list; other exceptions pass, the
// transaction rolled back.
std::vector<std::uint32_t> CreerCoursPourDuree(TEmploiDuTemps& edt, std::uint32_t pas, std::uint32_t matiere,
                                               const std::string& precision, std::uint32_t modalite,
                                               const std::vector<std::string>& marqueursCoEnseignement,
                                               const std::vector<std::uint32_t>& professeurs, std::int32_t genre,
                                               const std::vector<std::uint32_t>& ressources);
// The same for several durations, each with its own teacher (none, or one per duration): each
// piece gets its duration's teacher and the precision text on that relation; the modality is
// set on every course at the end; no co-teaching step.
std::vector<std::uint32_t> CreerCoursPourDurees(TEmploiDuTemps& edt, std::uint32_t matiere, std::int32_t genre,
                                                const std::vector<std::uint32_t>& ressources,
                                                const std::vector<std::uint32_t>& durees,
                                                const std::vector<std::uint32_t>& professeurs,
                                                const std::string& precision, std::uint32_t modalite);

// Field changes on a week set and splits (EmploiDuTempsFractionner.cpp), each announced as a
// modification of its courses (before 3, after 4). A course with weeks outside the set is
// split first; the field goes to the courses' children. The refusals (1 missing, 13
// co-teaching refused, 24 a child not written back, 29 the split refused), the default
// refusal when the order failed; the "Un" forms fold them into a set. Site, alternation and
// label accept 0 (none; for the alternation, the one computed for each course's weeks).
TypeRefusMultiple ModifierDisciplineCours(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours,
                                          std::uint32_t discipline, const TypeDomaineHebdomadaire& semaines);
TypeRefusMultiple ModifierLibelleCours(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours,
                                       std::uint32_t libelle, const TypeDomaineHebdomadaire& semaines);
TypeRefusMultiple ModifierSiteCours(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours, std::uint32_t site,
                                    const TypeDomaineHebdomadaire& semaines);
TypeRefusMultiple ModifierPonderationCours(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours,
                                           std::uint32_t ponderation, const TypeDomaineHebdomadaire& semaines);
TypeRefusMultiple ModifierAlternanceCours(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours,
                                          std::uint32_t alternance, const TypeDomaineHebdomadaire& semaines);
TypeRefusMultiple ModifierModaliteCours(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours,
                                        std::uint32_t modalite, const TypeDomaineHebdomadaire& semaines);
TypeRefusMultiple ModifierCoEnseignementCours(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours, bool valeur,
                                              const TypeDomaineHebdomadaire& semaines);
TypeRefusMultiple ModifierAvecInterClasseCours(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours,
                                               bool valeur, const TypeDomaineHebdomadaire& semaines);
TypeEnsembleRaisonsRefus ModifierPonderationUnCours(TEmploiDuTemps& facade, std::uint32_t cours,
                                                    std::uint32_t ponderation, const TypeDomaineHebdomadaire& semaines);
TypeEnsembleRaisonsRefus ModifierAlternanceUnCours(TEmploiDuTemps& facade, std::uint32_t cours,
                                                   std::uint32_t alternance, const TypeDomaineHebdomadaire& semaines);
TypeEnsembleRaisonsRefus ModifierCoEnseignementUnCours(TEmploiDuTemps& facade, std::uint32_t cours, bool valeur,
                                                       const TypeDomaineHebdomadaire& semaines);
// Splits the course along the weeks (whole periods of its calendar): the split's code (0
// done or nothing to split, else FractionnementCopieRefusee, FractionnementDomaineRefuse or
// the bit of the first refusal), 1 shl 30 when the order failed.
TypeEnsembleRaisonsRefus FractionnerCours(TEmploiDuTemps& facade, std::uint32_t cours,
                                          const TypeDomaineHebdomadaire& semaines);

// Copies of courses (EmploiDuTempsDuplication.cpp), announced as creations of the copies.
// DupliquerCours: a new unplaced course from course N on its weeks within W (kind 3, its
// rooms left out, when sansSalles is set, else kind 1; duration 0 keeps the course's); the
// copy of a father has copies of the children. DupliquerCoursMode4: the same with a father
// copied as a simple course without children. Each answers the copy, 0 when none was made.
std::uint32_t DupliquerCours(TEmploiDuTemps& edt, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                             std::uint32_t duree, bool sansSalles = false);
std::uint32_t DupliquerCoursMode4(TEmploiDuTemps& edt, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                  std::uint32_t duree = 0);
// A sibling of the child in the first free gap of its father; 0 when none was made.
std::uint32_t DupliquerFils(TEmploiDuTemps& edt, std::uint32_t fils);
// The group permutation of a father over the weeks (announced as a modification of the
// father): the father, then its copies; empty when refused or failed.
std::vector<std::uint32_t> DupliquerPermuterCours(TEmploiDuTemps& edt, std::uint32_t cours,
                                                  const TypeDomaineHebdomadaire& semaines);

// Week sets of courses (EmploiDuTempsDomaines.cpp), announced as modifications (before 3,
// after 4). ModifierDomainesCours: the courses' possible weeks gain ajouter and lose retirer
// (calendar 0 keeps each course's), placed courses staying placed on the weeks that remain:
// the refusals (1 missing, 5 child, 12 collision, 13 calendar, 14 un-placing or re-placing
// refused, the deletion's codes for a course left without weeks), the default refusal when
// the order failed. ModifierDomaineUnCours gives one course exactly the weeks given: the
// folded refusal set.
TypeRefusMultiple ModifierDomainesCours(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours,
                                        const TypeDomaineHebdomadaire& retirer,
                                        const TypeDomaineHebdomadaire& ajouter, std::uint32_t calendrier = 0);
TypeEnsembleRaisonsRefus ModifierDomaineUnCours(TEmploiDuTemps& facade, std::uint32_t cours,
                                                const TypeDomaineHebdomadaire& semaines);
// Moves the weeks of the calendar's courses from periods A and B to A' and B' (no
// announcement); false when the order failed (nothing changed then).
bool MajDomainesCours(TEmploiDuTemps& facade, std::uint32_t calendrier, const TypeDomaineHebdomadaire& a,
                      const TypeDomaineHebdomadaire& aNouveau, const TypeDomaineHebdomadaire& b,
                      const TypeDomaineHebdomadaire& bNouveau);

// Course attributes (EmploiDuTempsAttributs.cpp), each announced as a modification of its
// courses (before 3, after 4): the refusals, the default refusal when the order failed; the
// "Un" forms fold them into a set (1 shl 30 when the order failed).
// Lock state (mode 0 "Posé", 1 "Imposé", 2 "ToujoursPosé"): 1 missing, 7 not placed.
TypeRefusMultiple VerrouCours(TEmploiDuTemps& edt, std::span<const std::uint32_t> cours, std::uint8_t mode);
TypeEnsembleRaisonsRefus VerrouillerUnCours(TEmploiDuTemps& edt, std::uint32_t cours, std::uint8_t mode);
// Failure state (reason 0 to 10, 11 back to "NonPlacé"): 1 missing, 8 placed.
TypeRefusMultiple EchecCours(TEmploiDuTemps& edt, std::span<const std::uint32_t> cours, std::uint8_t raison);
TypeEnsembleRaisonsRefus EchecUnCours(TEmploiDuTemps& edt, std::uint32_t cours, std::uint8_t raison);
// Subject (0 keeps it) and election modality: 1 missing, 24 a child's write failed.
TypeRefusMultiple ModifierMatiereCours(TEmploiDuTemps& edt, std::span<const std::uint32_t> cours,
                                       std::uint32_t matiere, std::int32_t modalite);
TypeEnsembleRaisonsRefus ModifierMatiereUnCours(TEmploiDuTemps& edt, std::uint32_t cours, std::uint32_t matiere,
                                                std::int32_t modalite);
// Fractionnable: 1 missing, 5 child, 24 a child's write failed.
TypeRefusMultiple FractionnabiliteCours(TEmploiDuTemps& edt, std::span<const std::uint32_t> cours,
                                        bool fractionnable);
TypeEnsembleRaisonsRefus FractionnabiliteUnCours(TEmploiDuTemps& edt, std::uint32_t cours, bool fractionnable);
// Anchors (true) or releases a father's children: 1 missing, 6 not a father, 28 too many
// arrangements to release.
TypeRefusMultiple AncrageCoursPere(TEmploiDuTemps& edt, std::uint32_t pere, bool ancre);
// The enumerated fields: 0 StatusExportMorVane (children too), 1 ModeRepartitionReel (6 on a
// course that is not a father unless 0), 2 ImpressionMonoBloc (a bit set: its byte, bit K
// for member K), 3 TypeImpressionSeances, 4 ChoixSemaine (a set: its byte).
TypeRefusMultiple ModifierEnumCours0(TEmploiDuTemps& edt, std::span<const std::uint32_t> cours, std::uint8_t valeur);
TypeRefusMultiple ModifierEnumCours1(TEmploiDuTemps& edt, std::span<const std::uint32_t> cours, std::uint8_t valeur);
TypeRefusMultiple ModifierEnumCours2(TEmploiDuTemps& edt, std::span<const std::uint32_t> cours, std::uint8_t ensemble);
TypeRefusMultiple ModifierEnumCours3(TEmploiDuTemps& edt, std::span<const std::uint32_t> cours, std::uint8_t valeur);
TypeRefusMultiple ModifierEnumCours4(TEmploiDuTemps& edt, std::span<const std::uint32_t> cours, std::uint8_t ensemble);
TypeEnsembleRaisonsRefus ModifierEnumUnCours1(TEmploiDuTemps& edt, std::uint32_t cours, std::uint8_t valeur);
TypeEnsembleRaisonsRefus ModifierEnumUnCours4(TEmploiDuTemps& edt, std::uint32_t cours, std::uint8_t ensemble);
// Kind 5: the father brought up to date after one of its children was placed again (its
// unused-resource bit recomputed); 1 missing, 6 not a father.
TypeEnsembleRaisonsRefus ActualiserCoursPere(TEmploiDuTemps& edt, std::uint32_t pere);

// Deletion and parentage (EmploiDuTempsSuppression.cpp).
// Deletes the courses with their children after taking them off the grid (options: 1 locked
// courses too, 2 closed weeks ignored), announced as deletions (before 5, after 6): the
// refusals (1 missing, 3 locked, 11 dependants, 14 un-place refused, a child's codes), the
// default refusal when the order failed. The second form folds them into a set.
TypeRefusMultiple SupprimerCours(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours, std::uint8_t options);
TypeEnsembleRaisonsRefus SupprimerUnCours(TEmploiDuTemps& facade, std::uint32_t cours, std::uint8_t options);
// Turns fathers into simple courses (their children deleted; a father whose place now
// collides is refused with 12, or ends off the grid with deposerSiBesoin), announced as
// modifications: the refusals (1, 6, 12, 29), the default refusal on failure; the second form
// folds them.
TypeRefusMultiple CoursPereEnSimple(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours, bool deposerSiBesoin);
TypeEnsembleRaisonsRefus CoursPereEnSimpleUnCours(TEmploiDuTemps& facade, std::uint32_t cours, bool deposerSiBesoin);
// Turns the children of the fathers into simple courses where they were and deletes the
// fathers, announcing nothing: the refusals (1, 6, 21; the default refusal on failure) and
// the courses made simple (empty on failure).
TypeRefusMultiple CoursFilsEnSimples(TEmploiDuTemps& facade, std::span<const std::uint32_t> cours,
                                     std::vector<std::uint32_t>& coursSimples);

// Resource changes of courses (EmploiDuTempsRessources.cpp), each announced as a modification
// of its courses (before 3, after 4).
struct TSubstitutionRessources;
// Takes the resources of the genre off and puts others on the courses over the weeks (options
// as TOrdreModifierRessourcesCours): one element per refusal code with its count of courses,
// the default refusal when the order failed. On success both lists of resources are published.
TypeRefusMultiple ModifierRessourcesCours(TEmploiDuTemps& edt, std::span<const std::uint32_t> cours, std::uint8_t genre,
                                          const std::vector<std::uint32_t>& retirer,
                                          const std::vector<std::uint32_t>& ajouter,
                                          const TypeDomaineHebdomadaire& domaine, std::uint8_t options = 0);
// The same on one course, the refusals folded into a set (bit 30 when the order failed).
TypeEnsembleRaisonsRefus ModifierRessourcesUnCours(TEmploiDuTemps& edt, std::uint32_t cours, std::uint8_t genre,
                                                   const std::vector<std::uint32_t>& retirer,
                                                   const std::vector<std::uint32_t>& ajouter,
                                                   const TypeDomaineHebdomadaire& domaine, std::uint8_t options = 0);
// Gives the relation the weeks (the weeks given up taken by the resources, of its genre): the
// refusal set, bit 30 when the order failed; the courses changed along in coursTouches.
TypeEnsembleRaisonsRefus SetDomaineRelationCoursRessource(TEmploiDuTemps& edt, std::uint32_t relation,
                                                          const TypeDomaineHebdomadaire& domaine,
                                                          const std::vector<std::uint32_t>& ressources,
                                                          std::uint8_t options = 0,
                                                          std::vector<std::uint32_t>* coursTouches = nullptr);
// The subject the teacher teaches in the course: the refusal set (13: not in the course), bit
// 30 when the order failed (a missing record, a write error).
TypeEnsembleRaisonsRefus ModifierMatiereProfDansCours(TEmploiDuTemps& edt, std::uint32_t cours,
                                                      std::uint32_t professeur, std::uint32_t matiere);
// Applies the week-by-week substitution of rooms; false when the order failed (a relation or
// room missing: nothing applied).
bool AppliquerSubstitutionRessources(TEmploiDuTemps& edt, const TSubstitutionRessources& substitution);
// Installs, when none is, the base's resource changes of the replacement layer
// (IFacadeRessourcesCours of ServicesRemplacement.h) over these operations; Instance does it.
void InstallerFacadeRessourcesCours(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
