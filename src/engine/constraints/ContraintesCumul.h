#pragma once
// The half-day cumulative rules: while a course is evaluated for a resource, what the
// hindering courses use in each morning, lunch window, afternoon and day is cumulated, and
// every start at which the course would push a count past its maximum is refused. One
// algorithm (TContrainteCumulDemiJournee); each rule only says its maxima, what the course
// and a hindering course are worth and its causes: the maximum hours of a teacher or a
// class, and the pedagogical weights of a class (the subject rules are in
// ContraintesMatieres.h).
#include <array>
#include <typeinfo>
#include <vector>

#include "engine/constraints/ContraintesDemiJournees.h"
#include "engine/constraints/ContraintesDemiPension.h"

namespace brevanor {

class TCumulParPlace;

class TContrainteCumulDemiJournee : public TContrainteIndirecteCours {
 public:
  // The four causes a rule reports: morning or afternoon, afternoon, morning, day.
  struct TCausesCumul {
    std::uint32_t Joker = 0, ApresMidi = 0, Matin = 0, Journee = 0;
  };
  // violableIntact: as the base's (the rule's Appliquer never writes its violable).
  TContrainteCumulDemiJournee(TypeDiagnostics causes, std::uint8_t diagnostic, bool parQuinzaine, TContrainte* maitre,
                              bool violableIntact = false);
  ~TContrainteCumulDemiJournee() override;
  void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) override;

  // What the course itself is worth at a start, and a hindering course (both: as given).
  virtual void ValeursCours(std::int32_t semaine, const TRepartition& entree, TRepartition& sortie);
  virtual void ValeursGenant(std::int32_t semaine, std::uint32_t jour, TRepartition& sortie, TValeursPlaces& valeurs,
                             const TRepartition& entree);
  // True when ValeursCours reads no week and its day's amount follows from the entry's alone:
  // the day's capacity of a week then follows from the course's occupied steps alone.
  virtual bool CapaciteSelonPasOccupes() const { return false; }
  // For the course in the way at hand, taken with the same values entree every week: true when
  // ValeursGenant writes nothing on any week of the set and gives sortie on the weeks of avec,
  // nothing on the others.
  virtual bool ValeursGenantParSemaines(TMotSemaines /*semaines*/, const TRepartition& /*entree*/,
                                        TMotSemaines& /*avec*/, TRepartition& /*sortie*/) const {
    return false;
  }

  bool ParQuinzaine() const { return Quinzaine; }

 protected:
  void PreparerCapacites(std::int32_t maxMatin, std::int32_t maxApresMidi, bool tolerance, TMotSemaines semaines,
                         std::int32_t maxJournee);
  void CumulerGenant(TMotSemaines semaines, TValeursPlaces& valeurs, std::span<const TMotSemaines> filtre);
  void Confronter(TValeursPlaces& valeurs, TMotSemaines semaines, std::uint8_t parRessource, const TCausesCumul& causes);
  // The hindering courses' filter (none with the debug option without hindering domains).
  std::span<const TMotSemaines> FiltreGenant() const;
  // Whether the evaluated resource takes part in the hindering course on the weeks.
  bool RessourceDansGenant(TMotSemaines semaines) const;
  // Whether the rule is the maximum hours of a resource itself, which takes the course and the
  // courses in the way as given (this class's ValeursCours and ValeursGenant): told by its
  // class record's address, no name compared.
  bool TelQuel() const;

  std::uint32_t Matiere1Couple = 0, Matiere2Couple = 0;
  bool AvecMatin = false, AvecApresMidi = false, AvecJournee = false;

 private:
  enum { CumulMatin, CumulApresMidi, CumulMidi, CumulJournee, CumulMidiCoteMatin, CumulMidiCoteApresMidi };
  bool Quinzaine;
  // The cumuls of the evaluation: the half-day ones held with a half-day maximum only, the
  // day's with the day's maximum only (none otherwise).
  std::array<TCumulParPlace*, 6> Cumuls{};
  const TCumulParPlace& Cumul(std::size_t k) const { return *Cumuls[k]; }
  // Scratch of PreparerCapacites: one week's capacities (four per place, or one for the day
  // maximum alone) and those of the distinct weeks met, each with its weeks.
  struct TCapacitesEgales {
    std::vector<std::int32_t> Valeurs;
    TMotSemaines Semaines = 0;
  };
  static constexpr std::size_t MaxCapacitesEgales = 8;
  std::vector<std::int32_t> CapacitesSemaine;
  std::vector<TCapacitesEgales> CapacitesEgales;
  // What a day's consumption under the day's maximum alone can refuse: the capacities were
  // written for the weeks SemainesPreparees, those below 1 at a place of an admitted day being
  // SemainesSansCapacite (known only for the day's maximum alone on plain values), and the
  // weeks given an amount at a place of each day since (none where no course in the way was
  // cumulated). A day none of whose weeks is in either refuses nothing.
  bool CapacitesJourneeConnues = false;
  TMotSemaines SemainesPreparees = 0, SemainesSansCapacite = 0;
  std::array<TMotSemaines, 7> SemainesCumuleesJour{};
  // With those capacities, the lowest of the starts' line on the weeks of Preparees, and per day
  // the sum of the amounts cumulated into it since (each of at most 2^30, not saturated; no place
  // of the day holds more on any week): a course of one step, whose every place is a start, is
  // refused nowhere on a day whose sum stays below that capacity.
  std::int32_t CapaciteMinimaleDebuts = 0;
  std::array<std::uint64_t, 7> MontantsCumulesJour{};
  // The day's maximum alone on plain values: the line a day's starts take (the capacities, with
  // the fortnight's pairs summed; its other places take the 1s of Preparees), written into the
  // day's values only when its consumption reads them (a day that refuses nothing reads none,
  // and no other reader takes these values). It is one of LignesDebuts (the last, made week by
  // week, or one of the lines of one capacity kept) or the line LigneParSemaineTenue keeps.
  static constexpr std::size_t NombreLignesUniformes = 4;
  std::array<std::array<std::int32_t, 52>, NombreLignesUniformes + 1> LignesDebuts{};
  static constexpr std::size_t LigneDebutsTenue = NombreLignesUniformes + 1;  // read where it is kept
  std::size_t LigneDebutsCourante = NombreLignesUniformes;
  const std::array<std::int32_t, 52>& LigneDebutsJournee() const {
    return LigneDebutsCourante == LigneDebutsTenue ? LigneParSemaineTenue.Ligne : LignesDebuts[LigneDebutsCourante];
  }
  // The lines of one capacity on every week of Preparees (a course with all its steps on each
  // of them) kept since the weeks and partners last changed: LignesDebuts[k] holds the line of
  // LignesUniformes[k].Capacite, with the weeks it leaves without capacity and its lowest value
  // on them (the resources of one evaluation, and the courses evaluated one after the other,
  // take a few capacities in turn). A new capacity takes the place of the oldest.
  struct TLigneUniforme {
    bool Valide = false;
    std::int32_t Capacite = 0, Minimale = 0;
    TMotSemaines SansCapacite = 0;
  };
  std::array<TLigneUniforme, NombreLignesUniformes> LignesUniformes{};
  std::size_t ProchaineLigneUniforme = 0;
  void EcrireJourJournee(std::uint32_t jour);
  // The end of the day's starts in the lines EcrireJourJournee writes, and the end of its places
  // (fin; both the day's first place where the values hold none of the day).
  std::uint32_t FinDebutsJournee(std::uint32_t jour, std::uint32_t& fin) const;
  // What the weeks of a preparation and the partners of the weeks give, kept for the next
  // preparation of the same weeks and partners: the fortnight's pairs of weeks (none by week),
  // the weeks they hold, and the line of 1 on the weeks with those pairs summed; per week, all
  // bits set on the weeks of a pair (Appariees) and on the other weeks (Seules), 0 elsewhere.
  struct TSemainesPreparees {
    bool Valide = false;
    TMotSemaines Semaines = 0;
    std::array<std::uint8_t, 53> Partenaires{};
    std::array<std::array<std::int32_t, 2>, 52> Paires{};
    std::size_t NombrePaires = 0;
    TMotSemaines Appariees = 0;
    std::array<std::int32_t, 52> Uns{}, UnsApparies{};
    std::array<std::int32_t, 52> MasqueSeules{}, MasqueAppariees{};
  };
  TSemainesPreparees Preparees;
  // The day's line made week by week for a capacity that follows from the course's occupied
  // steps alone (the course taken as given, or a rule whose capacity depends on them only),
  // kept with what it was made from: the weeks, the maximum, whether the course counts twice
  // against a fortnight, the course's length and its mask's occupied, first and last steps of
  // each week (the weeks' pairs are those of the weeks while the partners stay the same: a
  // change of them forgets it). A preparation from the same is given the line kept, its weeks
  // without capacity and its lowest value (the courses of one length evaluated in turn, and the
  // resources of one evaluation, most often are).
  struct TLigneParSemaineTenue {
    bool Valide = false;
    TMotSemaines Semaines = 0;
    std::int32_t Maximum = 0;
    bool Hebdomadaire = false, CoursTelQuel = false;
    std::uint32_t Duree = 0;
    std::array<std::int32_t, 52> Occupes{}, Premiers{}, Derniers{};
    std::array<std::int32_t, 52> Ligne{};
    TMotSemaines SansCapacite = 0;
    std::int32_t Minimale = 0;
  };
  TLigneParSemaineTenue LigneParSemaineTenue;
  // PreparerCapacites' common path is the day's maximum alone with one capacity on all the
  // weeks; its other paths are functions of their own, out of that path's code: the weeks'
  // pairs and lines for new weeks or partners, the day's line week by week, the capacities at
  // each start. The day's capacity of a week (i to l its first and last steps); a line's values
  // with the fortnight's pairs summed, into sommes.
  [[gnu::noinline]] void PreparerSemaines(TMotSemaines semaines, const std::array<std::uint8_t, 53>* partenaires);
  [[gnu::noinline]] void PreparerLigneParSemaine(TMotSemaines semaines, std::int32_t mj, bool hebdomadaire,
                                                 bool coursTelQuel);
  [[gnu::noinline]] void PreparerCapacitesParDebut(TMotSemaines semaines, std::int32_t mm, std::int32_t ma,
                                                   std::int32_t mj, bool hebdomadaire, bool coursTelQuel);
  std::int32_t CapaciteJournee(std::int32_t w, std::int32_t i, std::int32_t l, std::int32_t mj, bool hebdomadaire);
  void ApparierLigne(const std::int32_t* valeurs, std::int32_t* sommes) const;
  // A weekly course in the way against a fortnight's maximum, without a lunch window to read:
  // the weeks that follow a week in one set (Suivantes) and how many times each is counted
  // there (Niveaux[k]: more than k times; Comptees: none more than four), for the weeks that
  // remain, the course's weeks, whether the week is doubled and the partners they were found
  // for.
  struct TSuivantesQuinzaine {
    bool Valide = false, Double = false, Comptees = true;
    TMotSemaines Reste = 0, Semaines = 0, Suivantes = 0;
    std::array<std::uint8_t, 53> Partenaires{};
    std::array<TMotSemaines, 4> Niveaux{};
  };
  TSuivantesQuinzaine SuivantesQuinzaine;
  // The daily maximum of a resource alone: the cumulations made for the last courses in the way
  // (each cumul, weeks and amount, in order) of distinct weeks, length, weekly kind against a
  // fortnight or day's maximum held, while the partners of the weeks are those of Preparees.
  struct TCumulsGenantTenus {
    struct TAppel {
      std::uint8_t Cumul = 0;
      TMotSemaines Semaines = 0;
      std::int32_t Montant = 0;
    };
    bool Valide = false, Hebdomadaire = false, Journee = false;
    TMotSemaines Semaines = 0;
    std::uint32_t Duree = 0;
    std::size_t Nombre = 0;
    std::array<TAppel, 16> Appels{};
  };
  std::array<TCumulsGenantTenus, 4> CumulsGenantTenus{};
  std::size_t ProchainCumulsGenantTenus = 0;
  // The amounts o of a course in the way cumulated on the weeks of its day (tenu, when not
  // none, takes the cumulations made).
  void CumulerMontants(const TRepartition& o, TMotSemaines semaines, std::uint32_t jour,
                       std::span<const TMotSemaines> filtre, std::uint32_t reference, TCumulsGenantTenus* tenu);
  // CumulerGenant's walk of the weeks (a the course's place; tenu, when not none, takes the
  // cumulations made), out of the path that makes again the cumulations kept.
  [[gnu::noinline]] void CumulerGenantParSemaine(TMotSemaines semaines, TValeursPlaces& valeurs,
                                                 std::span<const TMotSemaines> filtre, std::uint32_t a,
                                                 std::uint32_t reference, TCumulsGenantTenus* tenu);
};

// The maximum hours of a teacher (one course at a time) or a class per morning, afternoon
// and day; made twice, by week and over the two weeks of a fortnight.
class TContrainteMaxHeureRessource : public TContrainteCumulDemiJournee {
 public:
  static constexpr TDeclarationRegle DeclarationSemaine{3, TypeDiagnostics::Intervalle(8, 11),
                                                        DiagMaximumHoraireRessourceJourneeAB,
                                                        GenresProfesseur | (1 << GenreMoteurClasse)};
  static constexpr TDeclarationRegle DeclarationQuinzaine{3, TypeDiagnostics::Intervalle(4, 7),
                                                          DiagMaximumHoraireRessourceJourneeAB,
                                                          GenresProfesseur | (1 << GenreMoteurClasse)};
  explicit TContrainteMaxHeureRessource(bool parQuinzaine);
  bool EstActive(TMotSemaines semaines) override;
  void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) override;

 private:
  TypeParametresContraintesRessource Ressource;
};

inline bool TContrainteCumulDemiJournee::TelQuel() const {
  return &typeid(*this) == &typeid(TContrainteMaxHeureRessource);
}

class TContraintePoidsPedagogiques : public TContrainteCumulDemiJournee {
 public:
  static constexpr TDeclarationRegle Declaration{3, TypeDiagnostics::Intervalle(33, 36), DiagPoidsPedagogiquesJournee,
                                                 GenresClasses};
  TContraintePoidsPedagogiques();
  bool EstActive(TMotSemaines semaines) override;
  void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void ValeursCours(std::int32_t semaine, const TRepartition& entree, TRepartition& sortie) override;
  void ValeursGenant(std::int32_t semaine, std::uint32_t jour, TRepartition& sortie, TValeursPlaces& valeurs,
                     const TRepartition& entree) override;

 private:
  std::uint32_t Poids(std::uint32_t cours);
  std::int32_t PoidsEtape(std::int32_t semaine, std::uint32_t pas) const {
    return PoidsEtapes[static_cast<std::size_t>(semaine - 1) * Pas + pas];
  }
  std::uint32_t Pas = 0;
  std::vector<std::int32_t> PoidsEtapes;  // (week - 1) x steps + step
};

}  // namespace brevanor
