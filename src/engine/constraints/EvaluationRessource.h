#pragma once
// The evaluation of a resource's timetable: day by day, the places its lessons occupy, how
// many touch the morning, the mid-day and the afternoon, and the places wished, softly or
// hard unavailable; from it the cost of placing a course at each place of the week, the
// statistics of the timetable for the optimiser's score, and the days on which it has
// lessons per period. The course constraint set feeds one during an evaluation that asks
// for it (TEvaluationRessourceMoteur).
#include <array>
#include <bitset>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/constraints/OccupationRessources.h"
#include "engine/constraints/ParametresMoteur.h"

namespace brevanor {

struct TEtatEvaluation;
class TMasqueCours;
class TContexteContraintesCours;

using TPasJour = std::bitset<256>;

struct TJourEvaluation {
  std::array<std::uint32_t, 3> Compteurs{};  // lessons touching the morning, the mid-day, the afternoon
  std::array<std::uint8_t, 3> SeulCoursCourt{};
  TPasJour IndisponiblesDures, IndisponiblesSouples, Voeux, Occupees;
};

// The gap tally of a day.
struct TDecompteTrous {
  std::uint32_t SommeCarres = 0, TotalTrous = 0, NombreTrous = 0, JoursVides = 0, VoeuxOccupes = 0,
                NombreNonHeures = 0, NombreCourts = 0, EcartSemaines = 0;
};
using TResumeJour = std::array<std::int32_t, 11>;

// The entry of a table of 2^Bits entries that a hash of a key gives.
template <std::size_t Bits, class TEntree>
TEntree& EntreeRetenue(std::vector<TEntree>& entrees, std::uint64_t empreinte) {
  if (entrees.empty()) entrees.resize(std::size_t{1} << Bits);
  empreinte ^= empreinte >> 31;
  empreinte *= 0x94D049BB133111EBull;
  return entrees[static_cast<std::size_t>(empreinte >> (64 - Bits))];
}

// Values kept by their whole key in a table of 2^Bits entries, direct-mapped by a hash of the
// key: an entry met with another key is computed again and replaces the one it held. A key
// made by default is never looked up (a real key differs from it).
template <class TCleRetenue, class TValeurRetenue, std::size_t Bits>
class TRetenusParCle {
 public:
  template <class FCalculer>
  const TValeurRetenue& Obtenir(const TCleRetenue& cle, std::uint64_t empreinte, FCalculer&& calculer) {
    TEntree& e = EntreeRetenue<Bits>(Entrees, empreinte);
    if (!(e.Cle == cle)) {
      e.Valeur = calculer();
      e.Cle = cle;
    }
    return e.Valeur;
  }

 private:
  struct TEntree {
    TCleRetenue Cle;
    TValeurRetenue Valeur;
  };
  std::vector<TEntree> Entrees;
};

// The same, the key in two parts: one shared by a run of calls, given with a number of its own
// (a new number for each new shared part, never 0), and one of each call. An entry last met with
// the running number holds the running shared part: only the call's part is compared. Met with
// another, the whole key is compared, and an equal entry takes the running number. The table
// holds the entries one of the whole key would hold.
template <class TCommune, class TPropre, class TValeurRetenue, std::size_t Bits>
class TRetenusParCleEnDeux {
 public:
  template <class FCalculer>
  const TValeurRetenue& Obtenir(const TCommune& commune, std::uint64_t numero, const TPropre& propre,
                                std::uint64_t empreinte, FCalculer&& calculer) {
    TEntree& e = EntreeRetenue<Bits>(Entrees, empreinte);
    if (e.Numero == numero && e.Propre == propre) return e.Valeur;
    if (!(e.Propre == propre && e.Commune == commune)) {
      e.Valeur = calculer();
      e.Commune = commune;
      e.Propre = propre;
    }
    e.Numero = numero;
    return e.Valeur;
  }

 private:
  struct TEntree {
    TCommune Commune;
    TPropre Propre;
    std::uint64_t Numero = 0;
    TValeurRetenue Valeur;
  };
  std::vector<TEntree> Entrees;
};

class TEvaluationRessource {
 public:
  // With a resource (a class part standing for its class), its availabilities and courses
  // are loaded; without one (0), it is empty.
  TEvaluationRessource(ISourceCours& source, const TParametresGrilleMoteur& parametres, TEtatEvaluation& etat,
                       const TServicesContraintes* services, std::int32_t valeur, std::uint32_t ressource,
                       std::uint8_t genre, TMotSemaines semaines);

  void Reinitialiser(std::uint8_t genre, std::uint32_t ressource);
  void DefinirSemaines(TMotSemaines semaines) { Semaines = semaines & MotAnnee; }
  void ChargerDisponibilites();
  void AjouterCours(std::uint32_t premiere, std::uint32_t derniere, TMotSemaines semaines, std::uint32_t cours);
  void AjouterVoeu(std::uint32_t premiere, std::uint32_t derniere, TMotSemaines semaines);
  void AjouterIndisponibiliteSouple(std::uint32_t premiere, std::uint32_t derniere, TMotSemaines semaines);
  void AjouterIndisponibiliteDure(std::uint32_t premiere, std::uint32_t derniere, TMotSemaines semaines);
  void AjouterCoursDesRelations(std::span<const std::uint32_t> relations);
  void AjouterCoursCousins();

  // Whether every place costs 0 and the evaluation of the places adds nothing: the weights of
  // the resource's kind all 0 and the bounds of a cost holding 0.
  bool SansCout() const;
  // A lesson or an availability (0 a wish, 1 a soft and 2 a hard unavailability, 3 a lesson)
  // kept in the order given, not added to the days: the evaluation of the places adds those
  // kept, in that order, once it finds a cost (where it reads the days), and so does
  // AjouterRemises; a reset forgets them. The days read then are those they would have been.
  void Remettre(std::uint8_t genre, std::uint32_t premiere, std::uint32_t derniere, TMotSemaines semaines) {
    Remises.push_back({premiere, derniere, semaines, genre});
  }
  // The same for a lesson, the list grown out of line: keeping one while there is room needs
  // no register saved (most lessons in the way are handed to a resource costing nothing).
  void RemettreCours(std::uint32_t premiere, std::uint32_t derniere, TMotSemaines semaines) {
    if (Remises.size() == Remises.capacity()) [[unlikely]] {
      RemettreEnCroissant(premiere, derniere, semaines);
      return;
    }
    Remises.push_back({premiere, derniere, semaines, 3});
  }
  void AjouterRemises();
  // Adds to the place values the cost of each place still allowed (the context's single
  // place only when it asks for one).
  void EvaluerPlaces(TValeursPlaces& valeurs, const TContexteContraintesCours& ctx, TMotSemaines semaines,
                     const TMasqueCours* masque);
  std::int32_t CoutPlace(std::uint32_t cours, std::int32_t semaine, const TMasqueCours* masque, std::uint32_t place,
                         std::int32_t semaineComparee);
  // The periods of the class's calendar, for a class evaluated with the rules' source (else
  // none): read once for all the weeks of an evaluation of the places.
  std::span<const TMotSemaines> PeriodesClasse() const;
  // The week a week's occupied steps are compared with: its partner week; for a class whose
  // week has none, the first week of the other fortnight in the period (of those given) that
  // holds the week; the week itself when that week is not among the weeks.
  std::int32_t SemaineComparee(std::int32_t semaine, TMotSemaines semaines,
                               std::span<const TMotSemaines> periodes) const;

  void Statistiques(TMotSemaines semaines, TypeStatistiquesRessource& stats) const;
  std::uint32_t PlacesLibresTravaillees(TMotSemaines semaines) const;
  std::uint32_t DifferenceSemaines(TMotSemaines semaines1, TMotSemaines semaines2) const;
  // Byte (w - 1) x 3 + k: bit d when day d has a lesson touching period k (0 morning, 1
  // mid-day, 2 afternoon).
  void DemiJourneesOccupees(TMotSemaines semaines, std::array<std::uint8_t, 156>& resultat) const;
  void DemiJourneesOccupeesSemainesPropres(std::array<std::uint8_t, 156>& resultat) const {
    DemiJourneesOccupees(Semaines, resultat);
  }

  // The evaluation of a day and its summary.
  void EvaluerJournee(TDecompteTrous& decompte, std::uint32_t jour, const TPasJour& occupees, const TPasJour* comparee,
                      const TPasJour& voeux, const TPasJour& indisponibles) const;
  TResumeJour Resumer(const TDecompteTrous& d) const;
  // The cost of a place for a course of that duration.
  // The costed week of this evaluation whose costs a week shares (one more kept when none
  // does, while there is room), or the count kept at most when none serves.
  static constexpr std::size_t SemainesCouteesRetenues = 8;
  std::size_t SemaineDeMemesCouts(std::int32_t semaine, std::int32_t semaineComparee, const TMasqueCours* masque,
                                  std::uint32_t duree);
  std::int32_t CoutPlaceDuree(std::uint32_t cours, std::uint32_t duree, std::int32_t semaine, const TMasqueCours* masque,
                              std::uint32_t place, std::int32_t semaineComparee);
  // The same in two steps: a day and week made ready for the course (false where no cost is
  // given: 0), then the cost of each of its starts, as many as asked while nothing changes.
  bool PreparerJourCoute(std::uint32_t cours, std::uint32_t duree, std::int32_t semaine, const TMasqueCours* masque,
                         std::uint32_t jour, std::int32_t semaineComparee);
  std::int32_t CoutDebut(std::uint32_t debut);

  const TJourEvaluation& Jour(std::int32_t semaine, std::uint32_t jour) const {
    return Jours[std::size_t{ClasseSemaine[static_cast<std::size_t>(semaine)]} * 7 + jour];
  }
  std::uint32_t Ressource() const { return NumeroRessource; }
  std::uint8_t Genre() const { return GenreRessource; }
  TMotSemaines SemainesEvaluees() const { return Semaines; }
  std::int32_t Valeur() const { return ValeurDonnee; }
  bool SansPoidsFractions() const { return SansFractions; }
  std::uint32_t TrouMaximal() const { return TrouMax; }
  // True when more than 9 percent of the normal-teaching courses that are not children last
  // no whole number of hours, or the built-in weight 9 is 0.
  bool CalculerSansPoidsFractions();

 private:
  // The compared week without the periods of a class's calendar: the partner week when it is
  // among the weeks, else the week itself (read in line for every week of an evaluation).
  std::int32_t SemaineCompareeSansPeriodes(std::int32_t semaine, TMotSemaines semaines) const {
    const std::int32_t c = SemainePartenaire(Parametres.Regles, semaine);
    return MotContient(semaines, c) ? c : semaine;
  }
  // The weeks 1 to 52 that the grid's rules give a partner week other than themselves (read
  // again whenever those rules' partners differ from the ones it was read from).
  TMotSemaines SemainesAPartenaire();
  // PreparerJourCoute with the course's steps 0 to 63 that it holds on the week, known, and the
  // weights of the resource's kind when given (read again when not).
  bool PreparerJourCoutePas(std::uint32_t cours, std::uint32_t duree, std::int32_t semaine, const TMasqueCours* masque,
                            std::uint32_t jour, std::int32_t semaineComparee, std::uint64_t pasSemaine,
                            const std::array<std::int64_t, NombrePoidsPlacement>* poids);
  // The weights as the grid gives them, but those the resource's kind sets (a teacher's weekly
  // load, the share of courses of no whole number of hours).
  void PoidsDuGenre(std::array<std::int64_t, NombrePoidsPlacement>& poids) const;
  bool SansCoutAvec(const std::array<std::int64_t, NombrePoidsPlacement>& poids) const;
  // The resource's occupancy rate on the weeks of the day's key, asked for once per key.
  std::uint32_t TauxOccupationJour();
  // The day of a class of alike weeks, about to be changed.
  TJourEvaluation& JourDeClasse(std::size_t classe, std::uint32_t jour) {
    const std::size_t i = classe * 7 + jour;
    JoursModifies.set(i);
    return Jours[i];
  }
  // The weeks about to receive one same change: each class of alike weeks that they cut in
  // two gives them a class of their own, holding the days of the class it leaves.
  void SeparerSemaines(TMotSemaines semaines);
  // The same for weeks (1 to 52, not none) that are none of the last sets separated.
  void SeparerSemainesNouvelles(TMotSemaines semaines);
  // Calls changer(classe) for each class of alike weeks among those weeks, once they are
  // separated (the weeks hold whole classes).
  template <class F>
  void PourChaqueClasse(TMotSemaines semaines, F&& changer) {
    for (std::size_t k = 0; k < NombreClasses; ++k)
      if ((MembresClasse[k] & semaines) != 0) changer(k);
  }
  bool MemeClasse(std::int32_t a, std::int32_t b) const {
    return ClasseSemaine[static_cast<std::size_t>(a)] == ClasseSemaine[static_cast<std::size_t>(b)];
  }
  void AjouterTrou(TDecompteTrous& d, std::uint32_t longueur, bool drapeau) const;
  // The lunch window a day's gaps are read against, and the shortest lunch break.
  struct TFenetreJournee {
    bool Pause = false;
    std::int64_t Debut = 0, Fin = 0, Minimum = 0;
    bool operator==(const TFenetreJournee&) const = default;
  };
  TFenetreJournee FenetreJournee(std::uint32_t jour) const;
  // The evaluation of a day of 64 steps or fewer from the words of its steps: occupied, of the
  // compared week (when there is one), wished, unavailable.
  void EvaluerJourneeMot(TDecompteTrous& decompte, std::uint32_t jour, std::uint64_t occupees,
                         std::uint64_t comparees, bool avecComparee, std::uint64_t voeux,
                         std::uint64_t indisponibles) const;
  // AjouterCours for the lessons its walk in line does not take (see there).
  [[gnu::noinline]] void AjouterCoursGeneral(std::uint32_t premiere, std::uint32_t derniere, TMotSemaines semaines);
  [[gnu::noinline]] void RemettreEnCroissant(std::uint32_t premiere, std::uint32_t derniere, TMotSemaines semaines);
  void Marquer(TPasJour TJourEvaluation::*ensemble, std::uint32_t premiere, std::uint32_t derniere, TMotSemaines semaines);
  void Balayer(TypeStatistiquesRessource& s, const TPasJour& occupees, const TPasJour& bloquees, std::uint32_t debut,
               std::uint32_t fin) const;

  ISourceCours& Source;
  const TParametresGrilleMoteur& Parametres;
  TEtatEvaluation& Etat;
  const TServicesContraintes* Services;
  std::uint32_t NumeroRessource = 0;
  std::uint8_t GenreRessource = 0;
  TMotSemaines Semaines = 0;
  std::int32_t ValeurDonnee = 0;
  bool SansFractions = false;
  struct TRemise {
    std::uint32_t Premiere = 0, Derniere = 0;
    TMotSemaines Semaines = 0;
    std::uint8_t Genre = 0;
  };
  std::vector<TRemise> Remises;
  // The days of each class of alike weeks: class x 7 + day.
  std::vector<TJourEvaluation> Jours;
  // The days written since the last reset: only those are cleared at the next one (every
  // other day is empty).
  std::bitset<53 * 7> JoursModifies;
  // Weeks of one class hold the same days (weeks of two classes may too), kept once for the
  // class: every change of the days is made to a set of weeks at once, from the reset where
  // all weeks are alike.
  std::array<std::uint8_t, 53> ClasseSemaine{};  // by week 1 to 52
  std::array<TMotSemaines, 53> MembresClasse{};
  std::size_t NombreClasses = 0;
  // The last sets of weeks separated since the reset: each holds whole classes, and so does it
  // after any later separation (a class is only ever cut in two), so separating one again
  // changes nothing. Forgotten at the reset.
  static constexpr std::size_t SemainesSepareesRetenues = 4;
  std::array<TMotSemaines, SemainesSepareesRetenues> SemainesSeparees{};
  std::size_t ProchaineSeparee = 0;
  std::array<std::uint8_t, 53> PartenairesLus{};
  TMotSemaines SemainesPartenairesLues = 0;
  std::array<std::array<std::uint32_t, 2>, 3> Periodes{};
  std::uint32_t TrouMax = 0;
  std::uint32_t TauxOccupation = 0;
  bool TauxOccupationConnu = false;
  TMotSemaines SemainesTaux = 0;
  // The day without the course, kept while its key stays.
  struct TCle {
    std::int64_t Ressource = -1, Cours = -1, Jour = -1, Semaine = -1;
    bool operator==(const TCle&) const = default;
  } Cle;
  TResumeJour ResumeSans{};
  std::uint32_t CourtsSans = 0;
  // The summary of a day of 64 steps or fewer and its count of short blocks, as its words and
  // its lunch window give them: the days of many resources and of many evaluations read the
  // same words again, so the summaries given are kept by all they are read from (direct-mapped
  // by a hash of it; an entry met with another key is computed and replaces it).
  struct TJourResume {
    TResumeJour Resume{};
    std::uint32_t NombreCourts = 0;
  };
  const TJourResume& ResumerJourneeMot(std::uint32_t jour, std::uint64_t occupees, std::uint64_t comparees,
                                       bool avecComparee, std::uint64_t voeux, std::uint64_t indisponibles);
  struct TCleJourMot {
    std::uint64_t Occupees = 0, Comparees = 0, Voeux = 0, Indisponibles = 0;
    std::int64_t Debut = 0, Fin = 0, Minimum = 0;
    std::uint32_t PlacesParJour = 0, PasHeure = 0, TrouMax = 0;
    bool Pause = false, AvecComparee = false, Valide = false;
    bool operator==(const TCleJourMot&) const = default;
  };
  TRetenusParCle<TCleJourMot, TJourResume, 11> JoursMotRetenus;
  // ResumeSans and CourtsSans hold the day of the key without the course, against that compared
  // week, that lunch window and those settings of the grid.
  bool SansConnu = false;
  std::int32_t CompareeSans = 0;
  struct TLectureJour {
    TFenetreJournee Fenetre;
    std::uint32_t PlacesParJour = 0, PasHeure = 0, TrouMax = 0, FinMatin = 0, DebutApresMidi = 0;
    bool AlignementApresMidi = false;
    bool operator==(const TLectureJour&) const = default;
  } LectureSans;
  // What the costs of a day's starts share of the key of their changes: the day's words, its
  // lunch window, the grid's settings.
  struct TJourEcartsMot {
    std::uint64_t Occupees = 0, Comparees = 0, Voeux = 0, Indisponibles = 0, IndisponiblesDures = 0;
    std::int64_t Debut = 0, Fin = 0, Minimum = 0;
    std::uint32_t PlacesParJour = 0, PasHeure = 0, TrouMax = 0, FinMatin = 0, DebutApresMidi = 0;
    bool Pause = false, AlignementApresMidi = false, AvecComparee = false, Valide = false;
    bool operator==(const TJourEcartsMot&) const = default;
  };
  // The words of the key's day (occupied, wished, hard and all unavailable steps, the compared
  // week's occupied steps), their share of the changes' hash and of their key, read once for the
  // key, its compared week, its lunch window and the grid's settings (every change of a day gives
  // a new key), and the number of that share.
  struct TMotsJourCle {
    std::uint64_t Occupees = 0, Voeux = 0, Dures = 0, Indisponibles = 0, Comparees = 0, Empreinte = 0;
    TJourEcartsMot Commun;
    std::uint64_t Numero = 0;
  } MotsJour;
  bool MotsJourConnus = false;
  // The numbers of the shared parts met, kept by the parts themselves: a part met again keeps
  // its number while it stays in the table, and one that comes back after it left has a new
  // number (the numbers given are never given again).
  TRetenusParCle<TJourEcartsMot, std::uint64_t, 10> NumerosJours;
  std::uint64_t NumerosDonnes = 0;
  // What the course changes in its day's summary (with it less without it, the alignment on
  // the hours at index 4) and in its count of short blocks: the weights apply to these.
  struct TEcartsJour {
    std::array<std::int64_t, 11> Ecarts{};
    std::int64_t Courts = 0;
  };
  TEcartsJour EcartsJour(TResumeJour avec, const TResumeJour& sans, std::uint32_t courtsAvec, std::uint32_t courtsSans,
                         std::uint32_t debut, std::uint32_t duree, bool libreAvant, bool libreApres) const;
  // Those of a day of 64 steps or fewer, kept by all they are computed from: the words of the
  // day without and with the course, its lunch window, the start, the duration and the grid's
  // settings they read (direct-mapped by a hash, as the days' summaries); the day's share of
  // the key is that of all its starts.
  struct TPasEcartsMot {
    std::uint64_t Avec = 0;
    std::uint32_t Place = 0, Duree = 0;
    bool operator==(const TPasEcartsMot&) const = default;
  };
  TRetenusParCleEnDeux<TJourEcartsMot, TPasEcartsMot, TEcartsJour, 12> EcartsMotRetenus;
  TEcartsJour EcartsCalcules;  // those of a day not kept
  // Those of a start of the day made ready, from its words (the day with the course's steps
  // given), or step by step (kept in EcartsCalcules).
  TEcartsJour EcartsJourMot(std::uint32_t debut, std::uint64_t avec);
  const TEcartsJour& EcartsJourPasAPas(std::uint32_t debut);
  // The costs of a day's starts made ready (words of 64 steps or fewer), kept by all they are
  // computed from: the day's share of the key of its changes (its number), the course's steps
  // of the week and duration, the weights, the resource's kind and the bounds of a cost. A
  // start is kept once costed without the resource's occupancy rate (which the key does not
  // hold): one that read it is costed again each time.
  struct TCleCoutsJour {
    std::uint64_t Numero = 0, Pas = 0;
    std::uint32_t Duree = 0;
    std::int32_t CoutMin = 0, CoutMax = 0;
    std::uint8_t Genre = 0;
    bool Debug = false;
    std::array<std::int64_t, NombrePoidsPlacement> Poids{};
    bool operator==(const TCleCoutsJour&) const = default;
  };
  struct TCoutsJour {
    TCleCoutsJour Cle;
    std::uint64_t Calcules = 0;  // bit s: the cost of start s is kept
    std::uint64_t NonNuls = 0;   // bit s: the cost of start s is kept and is not 0
    std::array<std::int32_t, 64> Couts{};
  };
  std::vector<TCoutsJour> CoutsJoursRetenus;
  TCoutsJour* CoutsJour = nullptr;  // those of the day made ready; none when not kept
  bool TauxLu = false;              // the last cost read the resource's occupancy rate
  // The kept costs of the day just made ready (none for a day of more than 64 steps).
  void RetenirCoutsJour();
  // The cost of a start of the day made ready, kept or computed (and kept when it can be).
  std::int32_t CoutDebutRetenu(std::uint32_t debut);
  // The weeks costed by the running evaluation of places, one per set of alike weeks.
  struct TSemaineCoutee {
    std::int32_t Semaine = 0, SemaineComparee = 0;
    bool Comparee = false;
    std::uint64_t Pas = 0;
  };
  std::vector<TSemaineCoutee> SemainesCoutees;
  // The day and week made ready for the costs of their starts, with the weights of the
  // resource's kind.
  struct TJourCoute {
    std::uint32_t Duree = 0, Jour = 0;
    std::int32_t Semaine = 0;
    const TMasqueCours* Masque = nullptr;
    const TJourEvaluation* Evalue = nullptr;
    const TPasJour* Comparee = nullptr;
    std::array<std::int64_t, NombrePoidsPlacement> Poids{};
    std::uint64_t PasSemaine = 0;  // the course's steps 0 to 63 that it holds on the week
  } JourCoute;
};

// The occupancy rate of the engine's measures (a resource's load over its capacity).
class TTauxOccupationRessources : public ITauxOccupation {
 public:
  TTauxOccupationRessources(ISourceCours& source, ISourceDisponibilites* disponibilites,
                            const TParametresGrilleMoteur& parametres)
      : Source(source), Disponibilites(disponibilites), Parametres(parametres) {}
  std::uint32_t TauxOccupation(std::uint8_t genre, std::uint32_t ressource, TMotSemaines semaines,
                               std::uint8_t option) override;

 private:
  ISourceCours& Source;
  ISourceDisponibilites* Disponibilites;
  const TParametresGrilleMoteur& Parametres;
};

// The resource evaluation as the course constraint set feeds it.
class TEvaluationRessourceMoteur : public IEvaluationRessource {
 public:
  TEvaluationRessourceMoteur(ISourceCours& source, const TParametresGrilleMoteur& parametres, TEtatEvaluation& etat,
                             const TServicesContraintes* services);
  void Commencer(std::uint32_t nombrePlaces, TMotSemaines semaines) override;
  void GenreEvalue(std::uint8_t genre, std::uint32_t ressource) override;
  void OccupationGenante(std::uint32_t cours, std::uint32_t place, std::uint32_t duree, TMotSemaines semaines) override;
  void OccupationCours(std::uint32_t cours, std::uint32_t duree, TMotSemaines semaines) override;
  void Disponibilite(std::uint8_t genre, std::uint32_t premiere, std::uint32_t derniere, TMotSemaines semaines) override;
  void EvaluerPlaces(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Terminer() override {}
  // The resource's evaluation with all it was handed since its resource was given.
  const TEvaluationRessource& Evaluation() {
    Evaluee.AjouterRemises();
    return Evaluee;
  }
  // The number of the running evaluation: a new one at each start (never 0 once started).
  std::uint64_t NumeroEvaluation() const { return Numero; }
  // The share of courses of no whole number of hours is read again at the next evaluation.
  void OublierFractions() { FractionsConnues = false; }

 private:
  // The lessons and availabilities handed for a resource whose evaluation costs nothing are
  // kept in their order, not added to its days (TEvaluationRessource::Remettre), found at the
  // first one handed; a class's empty half-days weigh 3 whatever the weights given, so its
  // evaluation always costs something and is not asked. Where the evaluation is found to cost
  // something after all, its evaluation of the places adds them before it reads the days.
  bool SansCoutConnu = false, SansCout = false;
  // OccupationGenante once the first lesson or availability handed has not yet told whether
  // the resource costs nothing (out of line, so that the handing of a lesson saves no register).
  [[gnu::noinline]] void OccupationGenanteSansCoutInconnu(std::uint32_t cours, std::uint32_t place,
                                                          std::uint32_t duree, TMotSemaines semaines);
  bool GarderRemises() {
    if (!SansCoutConnu) {
      SansCout = Evaluee.Genre() != GenreMoteurClasse && Evaluee.Genre() != GenreMoteurPartie && Evaluee.SansCout();
      SansCoutConnu = true;
    }
    return SansCout;
  }
  TEvaluationRessource Evaluee;
  ISourceCours& Source;
  TMotSemaines SemainesEvaluation = 0;
  std::uint32_t Cours = 0;
  bool FractionsConnues = false;
  std::uint64_t Numero = 0;
};

}  // namespace brevanor
