/*
 * Answers the course rules from plain maps and runs those rules on one course at a time. A test
 * fills the maps of TReglesEcole, which the rules then read through the services record; an absent
 * key gives a default or an empty result. The evaluation fixture joins the school, the rule data,
 * the diagnostics and the place values: its grid parameters are settled first, then the set is
 * built, then a course is evaluated and its refusals are read. GenererRegles fills the same maps
 * with drawn data for a generated school.
 */
#pragma once
// What the course rules read besides the school of OutilsEcole.h, held in maps behind the
// rules' source interfaces (availabilities, holidays, absences, course details, resource
// settings, subject records, loads, travel times, courses being moved), and a fixture that
// evaluates one course with the rules of the catalogue in a yearly or week-by-week set.
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/OutilsEcole.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/ParametresContraintes.h"
#include "engine/constraints/ReglesCours.h"
#include "engine/constraints/ValeursIntermediaires.h"
#include "engine/constraints/ValeursPlaces.h"
#include "engine/constraints/subjects/PoidsMatieres.h"

namespace brevanor::essai {

// Lookups go through find, so reading adds no entry. Spans and pointers handed out lead into the
// members' own storage: they survive insertions under other keys of a map, but not a change to the
// size of the same list. The school is held by reference and must outlive this object.
class TReglesEcole : public ISourceRegles,
                     public ISourceContraintes,
                     public ISourceMatieresMoteur,
                     public IChargesRessources,
                     public ITrajetsSites,
                     public ICoursEnDeplacement {
 public:
  explicit TReglesEcole(TEcole& ecole) : Ecole(ecole) {}

  // ---- ISourceRegles.
  TCoursRegles LireCoursRegles(std::uint32_t cours) override {
    const auto it = CoursRegles.find(cours);
    return it != CoursRegles.end() ? it->second : TCoursRegles{};
  }
  // The key of Identifiants plays no part: the lists are searched in key order and the first one
  // holding the course is returned whole, the course itself included. A course in no list gets an
  // empty span, not a list of itself.
  std::span<const std::uint32_t> CoursDeMemeIdentifiant(std::uint32_t cours) override {
    for (const auto& [id, liste] : Identifiants)
      if (std::ranges::find(liste, cours) != liste.end()) return liste;
    return {};
  }
  TMotSemaines SemainesClotureesDuCours(std::uint32_t cours) override { return Valeur(Cloturees, cours); }
  TMotSemaines SemainesChoixCoursPere(std::uint32_t cours, TMotSemaines semaines) override {
    return Valeur(Choix, cours) & semaines;
  }
  std::span<const TDisponibiliteMoteur> Disponibilites(std::uint8_t proprietaire, std::uint32_t numero) override {
    const auto it = Dispos.find({proprietaire, numero});
    if (it == Dispos.end()) return {};
    return it->second;
  }
  std::span<const TPlageSemainesMoteur> JoursFeries() override { return Feries; }
  std::span<const TPlageSemainesMoteur> Absences(std::uint8_t genre, std::uint32_t numero) override {
    const auto it = AbsencesDe.find({genre, numero});
    if (it == AbsencesDe.end()) return {};
    return it->second;
  }
  std::uint8_t JoursDemiPension(std::uint8_t genre, std::uint32_t numero) override {
    const auto it = JoursDP.find({genre, numero});
    return it != JoursDP.end() ? it->second : JoursDPParDefaut;
  }
  void FrequentationDemiPension(bool, TMotSemaines, TFrequentationServices& table) override { table = Frequentation; }
  std::span<const TMotSemaines> PeriodesCalendrierClasse(std::uint32_t classe) override {
    const auto it = Periodes.find(classe);
    if (it == Periodes.end()) return {};
    return it->second;
  }
  std::uint32_t PartitionDePartie(std::uint32_t partie) override {
    const auto it = Partitions.find(partie);
    return it != Partitions.end() ? it->second : 0;
  }

  // ---- ISourceContraintes.
  std::uint32_t NumeroCourant(std::uint8_t) override { return 0; }
  std::uint64_t EtatLecture(std::uint8_t) override {
    ++EtatsDemandes;
    return EtatParametres;
  }
  bool Lire(std::uint8_t genre, std::uint32_t numero, TypeParametresContraintesRessource& valeurs,
            std::uint32_t& classe) override {
    ++LecturesParametres;
    if (!Ecole.ExisteRessource(genre, numero)) return false;
    const auto it = Parametres.find({genre, numero});
    valeurs = it != Parametres.end() ? it->second : TypeParametresContraintesRessource{};
    // Without an entry both half-day maxima are lifted. A stored entry is taken as it stands, so a
    // test that adds one and wants them unbounded sets these two itself, as TMaximumJourneeClasse
    // does.
    if (it == Parametres.end()) valeurs.MaxMatinsTravailles = valeurs.MaxApresMidisTravailles = SansMaxDemiJournees;
    valeurs.NombreDOccurences = static_cast<std::int32_t>(Ecole.NombreSimultane(genre, numero));
    classe = genre == GenreMoteurPartie ? Ecole.ClasseDePartie(numero) : 0;
    return true;
  }
  // The callbacks of this enumeration and the next are not called, so a reader going through
  // ISourceContraintes meets no resource and no subject constraint; those added by a test come out
  // through ContraintesDeClasse.
  void PourChaque(std::uint8_t, const std::function<void(std::uint32_t)>&) override {}
  void PourChaqueContrainteMatiere(const std::function<void(const TContrainteMatiereClasseLue&)>&) override {}
  std::uint32_t EnseignantVide() override { return 0; }
  std::uint32_t EnseignantNonDesigne() override { return 0; }
  std::uint32_t ClasseVide() override { return 0; }
  std::uint32_t MatiereVide() override { return 0; }
  bool DJTPourClasse() override { return true; }
  void LimitesPoids(std::int32_t& matin, std::int32_t& jour, std::int32_t& apresMidi) override { matin = jour = apresMidi = 0; }

  // ---- ISourceMatieresMoteur.
  bool PoidsRelation(std::uint32_t classe, std::uint32_t matiere, std::uint32_t& poids) override {
    const auto it = Poids.find({classe, matiere});
    if (it == Poids.end()) return false;
    poids = it->second;
    return true;
  }
  std::span<const TContrainteMatiereMoteur> ContraintesDeClasse(std::uint32_t classe) override {
    const auto it = ContraintesMatieres.find(classe);
    if (it == ContraintesMatieres.end()) return {};
    return it->second;
  }
  // A subject constraint (numbered in order), kept in the order of (subject 1, subject 2, kind).
  std::uint32_t AjouterContrainteMatiere(std::uint32_t classe, std::uint32_t m1, std::uint32_t m2, std::uint8_t genre,
                                         std::uint32_t maxHeures = 0) {
    auto& v = ContraintesMatieres[classe];
    // Numbers run over all classes together, so a second class does not restart at 1. Sorting
    // moves records within the class but each keeps its number, and DerniereContrainte still names
    // the one just added. Spans obtained earlier from ContraintesDeClasse for this class must be
    // asked for again.
    v.push_back({++DerniereContrainte, classe, m1, m2, genre, maxHeures});
    std::ranges::sort(v, [](const TContrainteMatiereMoteur& a, const TContrainteMatiereMoteur& b) {
      return std::tuple(a.Matiere1, a.Matiere2, a.Genre) < std::tuple(b.Matiere1, b.Matiere2, b.Genre);
    });
    return DerniereContrainte;
  }

  // ---- Loads, travel, courses moved.
  std::uint32_t ChargeHebdomadaire(std::uint8_t genre, std::uint32_t ressource, std::int32_t semaine) override {
    const auto it = Charges.find({genre, ressource});
    // Weeks count from 1: week 1 reads index 0 and week 52 index 51. Week 0, week 53 or a resource
    // without loads gives 0 instead of reading outside the array.
    return it != Charges.end() && semaine >= 1 && semaine <= 52 ? it->second[static_cast<std::size_t>(semaine - 1)] : 0;
  }
  const std::array<std::uint32_t, 52>* ChargesGardees(std::uint8_t genre, std::uint32_t ressource,
                                                      bool& egales) override {
    // With ChargesEnPlace false the lookup is skipped, giving a null pointer and egales false,
    // while ChargeHebdomadaire still answers from the same loads. Otherwise egales is true when
    // all 52 weeks equal the first: a load of 20 throughout is even, and a single 21 among them
    // makes it false.
    const auto it = ChargesEnPlace ? Charges.find({genre, ressource}) : Charges.end();
    egales = it != Charges.end() && std::ranges::count(it->second, it->second[0]) == 52;
    return it != Charges.end() ? &it->second : nullptr;
  }
  std::uint32_t MinutesHebdomadaires(std::uint8_t genre, std::uint32_t ressource) override {
    const auto it = Minutes.find({genre, ressource});
    return it != Minutes.end() ? it->second : 0;
  }
  bool DureeTrajet(std::uint32_t a, std::uint32_t b, std::uint32_t& pas) override {
    // Direction matters: the pair is looked up as given, so a journey entered from site 1 to site
    // 2 says nothing of the way back.
    const auto it = Trajets.find({a, b});
    if (it == Trajets.end()) return false;
    pas = it->second;
    return true;
  }
  bool CoursEnDeplacement(std::uint32_t cours) override { return Deplaces.contains(cours); }

  // Every interface of this school in a services record.
  TServicesContraintes Services() {
    // Each pointer is this object seen through another of its bases, so the record must not be
    // used after it is gone. PoidsMatieres is not set here; TEvaluationReglesDe adds its own.
    TServicesContraintes s;
    s.Regles = this;
    s.Contraintes = this;
    s.Matieres = this;
    s.Charges = this;
    s.Trajets = this;
    s.Deplacements = this;
    return s;
  }

  TEcole& Ecole;
  std::map<std::uint32_t, TCoursRegles> CoursRegles;
  std::map<std::uint32_t, std::vector<std::uint32_t>> Identifiants;
  std::map<std::uint32_t, TMotSemaines> Cloturees, Choix;
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::vector<TDisponibiliteMoteur>> Dispos;
  std::vector<TPlageSemainesMoteur> Feries;
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::vector<TPlageSemainesMoteur>> AbsencesDe;
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::uint8_t> JoursDP;
  std::uint8_t JoursDPParDefaut = 0x7F;
  TFrequentationServices Frequentation{};
  std::map<std::pair<std::uint8_t, std::uint32_t>, TypeParametresContraintesRessource> Parametres;
  // The state EtatLecture gives every genre (0: none, each read asks Lire); a test that sets it
  // moves it on with each change of Parametres. LecturesParametres counts the reads of Lire,
  // EtatsDemandes the asks of the state.
  std::uint64_t EtatParametres = 0;
  std::size_t LecturesParametres = 0;
  std::size_t EtatsDemandes = 0;
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> Poids;
  std::map<std::uint32_t, std::vector<TContrainteMatiereMoteur>> ContraintesMatieres;
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::array<std::uint32_t, 52>> Charges;
  bool ChargesEnPlace = true;  // false: the loads only copied out, none said even
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::uint32_t> Minutes;
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> Trajets;
  std::set<std::uint32_t> Deplaces;
  std::map<std::uint32_t, std::vector<TMotSemaines>> Periodes;
  std::map<std::uint32_t, std::uint32_t> Partitions;

 private:
  static TMotSemaines Valeur(const std::map<std::uint32_t, TMotSemaines>& m, std::uint32_t k) {
    const auto it = m.find(k);
    return it != m.end() ? it->second : 0;
  }
  std::uint32_t DerniereContrainte = 0;
};

// The fortnights of the tests: odd weeks Q1, even weeks Q2.
inline constexpr TMotSemaines SemainesQ1 = MotAnnee & 0xAAAAAAAAAAAAAAAAull;
// The two masks take alternate bits: 1, 3, 5 and on for Q1, and 2, 4, 6 and on for Q2. Bit 0 is in
// neither, and they share no week.
inline constexpr TMotSemaines SemainesQ2 = MotAnnee & 0x5555555555555554ull;

// The weeks a course of the period holds: the fortnight of its week kind, or the year.
inline TMotSemaines SemainesDePeriode(std::uint8_t periode) {
  return periode == PeriodeSemaineA ? SemainesQ1 : periode == PeriodeSemaineB ? SemainesQ2 : MotAnnee;
}

// The cause a course in the way in this state gives the places it holds.
inline std::uint32_t CauseOccupationEtat(std::uint8_t etat) {
  return etat == EtatImpose ? DiagOccupeVerrouilleDure : etat == EtatToujoursPose ? DiagOccupeVerrouilleSouple : DiagOccupe;
}

inline TParametresGrilleMoteur ParametresRegles(std::uint32_t jours = 5, std::uint32_t pas = 10,
                                                std::uint32_t pasParHeure = 2) {
  TParametresGrilleMoteur p;
  DimensionsGrille(jours, pas, pasParHeure, p.Dimensions);
  p.Frequences = {MotAnnee, SemainesQ1, SemainesQ2};
  // The end of the morning and the start of the afternoon are the same step: 5 for a day of 10
  // steps, and 4 for one of 9, as the division rounds down.
  p.FinMatin = pas / 2;
  p.DebutApresMidi = pas / 2;
  return p;
}

// A school whose relations carry a stamp the test moves after each write (or none at all).
class TEcoleEstampillee : public TEcole {
 public:
  bool EstampilleRelations(std::uint64_t& e) override {
    e = Estampille;
    return Estampillee;
  }
  bool Estampillee = true;
  std::uint64_t Estampille = 1;
};

// One course evaluated by the rules of the catalogue (or by the rules given), in a yearly or
// a week-by-week set with the exclusions of each, with diagnostics, over a school of the kind
// given.
template <typename TEcoleEvaluee = TEcole>
struct TEvaluationReglesDe {
  // Declaration order is construction order here: Regles needs Ecole, and Poids takes Ecole,
  // Parametres and Regles, so it has to follow all three. The members refer to one another by
  // address, so the fixture must stay where it was built.
  TEcoleEvaluee Ecole;
  TReglesEcole Regles{Ecole};
  TParametresGrilleMoteur Parametres;
  TPoidsMatieres Poids{Ecole, Parametres, Regles, &Regles};
  TServicesContraintes Services;
  TEtatEvaluation Etat;
  std::unique_ptr<TDiagnostics> Courants, Secondaires;
  std::unique_ptr<TJeuDeContraintesCours> Jeu;
  std::unique_ptr<TValeursPlaces> Valeurs;

  explicit TEvaluationReglesDe(TParametresGrilleMoteur parametres = ParametresRegles()) : Parametres(parametres) {
    Services = Regles.Services();
    Services.PoidsMatieres = &Poids;
  }
  // The set (built once, after the school's parameters are set).
  TJeuDeContraintesCours& Construire(bool parSemaine = false) {
    const std::uint32_t n = Parametres.Dimensions.NombrePlaces;
    // The diagnostics are attached to the state before the set and the place values are made,
    // since both are given that state. Their size comes from the grid at this moment, so
    // Parametres.Dimensions has to be final by now.
    Courants = std::make_unique<TDiagnostics>(n, MotAnnee, &Ecole);
    Secondaires = std::make_unique<TDiagnostics>(n, MotAnnee, &Ecole);
    Etat.DiagnosticsCourants = Courants.get();
    Etat.DiagnosticsSecondaires = Secondaires.get();
    Jeu = ConstruireJeuDeContraintesCours(Parametres, Ecole, Etat, parSemaine, &Services);
    Valeurs = std::make_unique<TValeursPlaces>(Etat, Parametres.Dimensions);
    return *Jeu;
  }
  void Evaluer(std::uint32_t cours, TMotSemaines semaines = MotAnnee, TypeDiagnostics ignores = {}, std::uint8_t mode = 1) {
    // A first evaluation builds the yearly set by itself; a week-by-week one needs
    // Construire(true) beforehand. Results go to Valeurs, which all evaluations of the fixture
    // share, so read them before evaluating another course.
    if (Jeu == nullptr) Construire();
    Jeu->RemplirValeursPlaces(cours, semaines, mode, true, ignores, *Valeurs);
  }
  void EvaluerALaPlace(std::uint32_t cours, std::uint32_t place, TMotSemaines semaines = MotAnnee,
                       TypeDiagnostics ignores = {}) {
    if (Jeu == nullptr) Construire();
    Jeu->RemplirValeursPlacesALaPlace(cours, semaines, place, *Valeurs, ignores, true);
  }
  // These readers dereference Valeurs, so an evaluation must come first. They take the place
  // before the week, whereas TValeursPlaces takes the week first.
  bool Refuse(std::uint32_t place, std::int32_t semaine) const { return !Valeurs->EstLibre(semaine, place); }
  bool RefusePour(std::uint32_t place, std::int32_t semaine, std::uint32_t cause) const {
    return Valeurs->Causes(semaine, place).Contient(cause);
  }
  // The weeks in which the place is refused with the cause.
  TMotSemaines SemainesCause(std::uint32_t place, std::uint32_t cause) const {
    TMotSemaines m = 0;
    for (std::int32_t w = 1; w <= 52; ++w)
      if (RefusePour(place, w, cause)) m |= MotSemaine(w);
    return m;
  }
  std::int32_t Valeur(std::uint32_t place, std::int32_t semaine) const { return Valeurs->Valeur(semaine, place); }
  std::uint32_t Cours(TCoursMoteur c, std::initializer_list<TGenreNumeroMoteur> ressources) {
    const std::uint32_t n = Ecole.AjouterCours(c);
    for (const TGenreNumeroMoteur& r : ressources) Ecole.Lier(n, r.Genre, r.Numero);
    return n;
  }
};
using TEvaluationRegles = TEvaluationReglesDe<>;

inline TCoursMoteur CoursRegle(std::uint32_t place, std::uint32_t duree, std::uint8_t etat = EtatPose,
                               TMotSemaines semaines = MotAnnee, std::uint8_t periode = PeriodeSemaineAB) {
  TCoursMoteur c;
  c.Place = place;
  c.Duree = duree;
  c.Etat = etat;
  c.Periode = periode;
  // The period does not narrow the weeks: a fortnight course given the default keeps the whole
  // year in its domain unless the caller also passes the weeks, for instance from
  // SemainesDePeriode.
  c.DomaineCours = semaines;
  return c;
}

// The weeks premiere to derniere (1 to 52); none when premiere > derniere.
inline constexpr TMotSemaines SemainesEntre(std::int32_t premiere, std::int32_t derniere) {
  TMotSemaines m = 0;
  for (std::int32_t w = premiere; w <= derniere; ++w) m |= MotSemaine(w);
  return m;
}

// A class whose day holds at most 5 steps, each week on its own, its half-days unbounded; a
// course of the class in the way at steps 6 and 7 of day 0, every week.
struct TMaximumJourneeClasse : TEvaluationRegles {
  std::uint32_t Classe = Ecole.AjouterRessource(GenreMoteurClasse);
  TMaximumJourneeClasse() {
    // The option, the limits and the course all go in before the set exists; the first Evaluer
    // builds it afterwards. The course takes 2 of the 5 steps allowed on day 0, which leaves 3 for
    // the class that day.
    Parametres.Regles.OptionsMaxima = MaximaChaqueSemaineClasses;
    auto& p = Regles.Parametres[{GenreMoteurClasse, Classe}];
    p.MaxHeuresParJour = 5;
    p.MaxMatinsTravailles = p.MaxApresMidisTravailles = SansMaxDemiJournees;
    Cours(CoursRegle(6, 2), {{GenreMoteurClasse, Classe}});
  }
};

// Place values, their intermediate values and a cumul of the state's pool, for one walk.
struct TCasCumul {
  TEtatEvaluation Etat;
  TValeursPlaces Valeurs;
  TValeursIntermediaires* Vi;
  TCumulParPlace* Cumul;
  explicit TCasCumul(const TDimensionsGrille& g)
      : Valeurs(Etat, g), Vi(Valeurs.ValeursIntermediaires()), Cumul(Etat.Cumuls.Obtenir(g)) {}
  // The cumul goes back to the pool while Etat still exists, because members are destroyed only
  // after this body has run.
  ~TCasCumul() { Etat.Cumuls.Rendre(Cumul); }
};

}  // namespace brevanor::essai

namespace brevanor::essai {

// Rule data for a generated school: availability records of teachers, classes, rooms and
// some courses, holidays, breaks and closed half-days, drawn from the seed.
inline void GenererRegles(TEcoleGeneree& g, TReglesEcole& r, TParametresGrilleMoteur& p, std::uint32_t graine = 30) {
  // All draws come from this one generator, so they depend on their order: adding, removing or
  // moving a call to tirer changes what is drawn after it. Ranges start at 0, so tirer(4) gives 0
  // to 3, and its argument must not be 0.
  std::mt19937 hasard(graine);
  auto tirer = [&](std::uint32_t n) { return static_cast<std::uint32_t>(hasard() % n); };
  const std::uint32_t places = g.Jours * g.Pas;
  TParametresRegles& regles = p.Regles;
  regles.Poids = {10, 8, 6, 6, 2, 3, 4, 5, 1, 2, 3};
  regles.AvecInterClasse = {true, true};
  regles.PlaceInterClasse = {g.Pas / 4, 3 * g.Pas / 4};
  p.DemiJourneeLibre[g.Jours - 1][1] = true;
  p.SemainesFeriees = MotSemaine(14);
  // With 10 steps a day the first closure runs from place 21 of week 10 to place 10 of week 11,
  // across the end of the week, and the second covers the first day of week 20 alone.
  r.Feries = {{10, 2 * g.Pas + 1, 11, g.Pas}, {20, 0, 20, g.Pas - 1}};
  for (TServiceDemiPensionMoteur& service : p.ServicesDemiPension) service.MaxClasses = 12;
  regles.ComptageServices = true;
  for (auto& service : r.Frequentation)
    for (auto& semaine : service)
      for (auto& jour : semaine) jour = tirer(14);
  auto dispos = [&](std::uint8_t proprietaire, std::uint32_t numero) {
    auto& v = r.Dispos[{proprietaire, numero}];
    // Each owner gets 0 to 3 records, which may overlap. A record spans 1 to 4 places, cut at the
    // last place of the week: with 50 places, a start at 48 and a draw of 3 would end at 51 and is
    // brought back to 49.
    for (std::uint32_t k = 0, n = tirer(4); k < n; ++k) {
      const std::uint32_t a = tirer(places), b = std::min(places - 1, a + tirer(4));
      v.push_back({a, b, static_cast<std::uint8_t>(tirer(5)), tirer(3) == 0 ? SemainesQ1 : MotAnnee});
    }
  };
  for (std::uint32_t prof = 1; prof <= 60; ++prof) dispos(ProprietaireProfesseur, prof);
  for (std::uint32_t classe = 1; classe <= 30; ++classe) dispos(ProprietaireClasse, classe);
  for (std::uint32_t salle = 1; salle <= 42; ++salle) dispos(ProprietaireSalle, salle);
  for (std::uint32_t cours : g.Cours) {
    if (tirer(5) == 0) dispos(ProprietaireCours, cours);
    TCoursRegles cr;
    cr.InterClasse = tirer(2) == 0;
    cr.AccepteQ1 = tirer(20) != 0;
    r.CoursRegles[cours] = cr;
  }
  // Every seventh course shares an identifier with the one after it. Testing i + 1 keeps the
  // second index inside the list: with 8 courses, 0 and 1 are paired, and i = 7 stops the loop. An
  // empty list gives no pair.
  for (std::uint32_t i = 0; i + 1 < g.Cours.size(); i += 7) r.Identifiants[i] = {g.Cours[i], g.Cours[i + 1]};
  regles.EquilibrerQuinzainesMatiere = true;
  regles.LimiteMatin = 6;
  regles.LimiteJournee = 10;
  regles.LimiteMaximale = 40;
  for (std::uint32_t classe = 1; classe <= 30; ++classe)
    for (std::uint32_t k = 0; k < 4; ++k) {
      const std::uint32_t m1 = 1 + tirer(12), m2 = 1 + tirer(12);
      // Equal subjects are dropped, not drawn again, so a class gets at most 4 constraints, with
      // kinds 0 to 6 and maxima 2 to 5.
      if (m1 != m2) r.AjouterContrainteMatiere(classe, m1, m2, static_cast<std::uint8_t>(tirer(7)), 2 + tirer(4));
    }
  regles.ModeTransitionsSites = 1;
  regles.MaxTransitionsProfesseurs = 2;
  regles.MaxTransitionsEleves = 1;
  r.Trajets[{1, 2}] = 1;
  r.Trajets[{2, 1}] = 2;
  for (std::uint32_t prof = 1; prof <= 60; prof += 3) {
    r.AbsencesDe[{GenreMoteurProfesseur, prof}] = {{static_cast<std::int32_t>(1 + tirer(20)), tirer(places), 0, 0}};
    auto& a = r.AbsencesDe[{GenreMoteurProfesseur, prof}][0];
    a.DerniereSemaine = a.PremiereSemaine + static_cast<std::int32_t>(tirer(3));
    a.DernierePlace = tirer(places);
    // Within one week the places must run forward, so an absence in week 5 from place 30 to place
    // 12 becomes 12 to 30. When it ends in a later week, a smaller last place is already in order
    // and stays.
    if (a.DerniereSemaine == a.PremiereSemaine && a.DernierePlace < a.PremierePlace) std::swap(a.DernierePlace, a.PremierePlace);
    auto& p = r.Parametres[{GenreMoteurProfesseur, prof}];
    p.MaxMatinsTravailles = prof % 2 == 0 ? 3 : SansMaxDemiJournees;
    p.MaxApresMidisTravailles = SansMaxDemiJournees;
    p.JoursLibresGarantis = 1;
    p.DemiJoursLibresGarantis = prof % 4 == 0 ? 1 : 0;
    p.TravailEnDemiJournee = prof % 5 == 0;
    p.JoursEcourtesMatin = {1, 2};
    p.MaxHeuresMatin = 4;
    p.MaxHeuresParJour = 7;
  }
  for (std::uint32_t classe = 1; classe <= 30; classe += 2) {
    auto& p = r.Parametres[{GenreMoteurClasse, classe}];
    p.MaxMatinsTravailles = 4;
    p.MaxApresMidisTravailles = 3;
    p.JoursEcourtesApresMidi = {2, 2};
    p.MaxHeuresApresMidi = 5;
  }
  for (std::uint32_t classe = 1; classe <= 30; ++classe) {
    // About a third of the pairs get no weight at all, which PoidsRelation reports by returning
    // false, unlike a drawn weight of 0, which it returns as a found value.
    for (std::uint32_t m = 1; m <= 12; ++m)
      if (tirer(3) != 0) r.Poids[{classe, m}] = tirer(11);
    auto& charge = r.Charges[{GenreMoteurClasse, classe}];
    for (auto& c : charge) c = 20 + tirer(10);
  }
}

}  // namespace brevanor::essai
