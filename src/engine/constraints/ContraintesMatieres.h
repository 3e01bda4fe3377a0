#pragma once
// The subject constraints of a class applied while a course is placed for a class or a
// class part: one couple per pair of subjects that concerns the course, each owning the
// sub-rules its records make (incompatible subjects in a half-day or a day, not on the same
// or neighbouring days, forbidden successions, maximum hours per half-day and day). The
// couples and their sub-rules are kept between evaluations and set up again in place.
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/constraints/ContraintesCumul.h"

namespace brevanor {

class TContrainteCoupleMatieres;

// The table of the records' kinds: kind -> sub-rule, its causes and diagnostic, and the
// causes whose being all ignored drops the kind.
struct TGenreContrainteMatiere {
  std::uint8_t Genre = 0;
  TypeDiagnostics Abandon;
};
inline constexpr std::array<TGenreContrainteMatiere, 6> GenresContraintesMatieres{{
    {0, TypeDiagnostics::De({16, 17, 18})},
    {1, TypeDiagnostics::De({15})},
    {2, TypeDiagnostics::De({19})},
    {3, TypeDiagnostics::De({14})},
    {4, TypeDiagnostics::De({22, 23, 24, 26, 27, 28})},
    {5, TypeDiagnostics::De({21, 25})},
}};

class TContraintesMatieres : public TContrainteIndirecteCours {
 public:
  static constexpr TDeclarationRegle Declaration{
      3, TypeDiagnostics::Intervalle(14, 19) | TypeDiagnostics::Intervalle(21, 28), 0, GenresClasses};
  TContraintesMatieres();
  ~TContraintesMatieres() override;
  bool EstActive(TMotSemaines semaines) override;
  void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  // Without a couple, Appliquer returns at once.
  bool AppliqueAuxGenants() const override { return Actifs != 0; }

  std::span<const std::uint32_t> MatieresGenant() const { return Genant; }
  std::size_t NombreCouples() const { return Actifs; }
  const TContrainteCoupleMatieres& Couple(std::size_t i) const { return *Couples[i]; }

 private:
  // Appliquer's reading of the subjects of a course in the way that the walk's keeping does not
  // answer, and the couples' calls with them.
  [[gnu::noinline]] void AppliquerMatieresGenant(TValeursPlaces& valeurs, TMotSemaines semaines);
  // Appliquer's answer in line for a course in the way that the keeping holds (see there), the
  // subjects forced or not, and whether the keeping may answer for the resource.
  template <bool Forcer>
  [[gnu::always_inline]] bool RepondEnLigne(const TCoursMoteur& h, std::uint32_t ressource);
  // The same from the copies of the resource's entries (kept up from the table, as they say).
  // The copies are read through their first slot and their count, which the walk holds and
  // takes again after each call that may write them.
  template <bool Forcer, class TCopies, class TCopie>
  [[gnu::always_inline]] bool RepondDesCopies(const TCoursMoteur& h, std::uint32_t ressource, TCopies& copies,
                                              const TCopie*& premiere, std::size_t& nombre);
  bool ParcoursEnLigne(const TContexteContraintesCours& ctx) const;
  bool AppliquerLusAvecViolation(std::span<const TContexteContraintesCours::TGenantLu> lus, TValeursPlaces& valeurs,
                                 TMotSemaines semaines, const TEnregistrementViolation& initiale) override;
  std::vector<std::unique_ptr<TContrainteCoupleMatieres>> Couples;  // the first Actifs in use
  std::size_t Actifs = 0;
  std::vector<std::uint32_t> Genant;
  std::vector<std::uint32_t> Retenus;
  // The pairs a class's constraints make for a list of the course's subjects, in the order of
  // their records, each with what the couple reads of the class's records of its pair.
  struct TCoupleLu {
    std::uint32_t Matiere1 = 0, Matiere2 = 0;
    std::array<std::uint32_t, 7> MaxHeuresParGenre{}, ArticlesParGenre{};
    // Bit k: the pair has a record of kind k of the table GenresContraintesMatieres.
    std::uint32_t GenresLus = 0;
  };
  struct TCouplesDeMatieres {
    std::uint32_t Classe = 0;
    std::vector<std::uint32_t> Matieres;
    std::vector<TCoupleLu> Couples;
  };
  // The pairs of the class for the subjects, kept while the source's generation of the subject
  // constraints stays the same (found again at each call from a source without one).
  // Within one evaluation of a context (its number), where nothing is written, the pairs last
  // given for the same class and subjects are given again without the generation asked.
  const std::vector<TCoupleLu>& CouplesDe(ISourceMatieresMoteur& source, std::uint32_t classe,
                                          std::span<const std::uint32_t> matieres,
                                          const TContexteContraintesCours* contexte = nullptr,
                                          std::uint64_t evaluation = 0);
  void LireCouples(std::span<const TContrainteMatiereMoteur> contraintes, std::span<const std::uint32_t> matieres,
                   std::vector<TCoupleLu>& couples);
  std::vector<TCoupleLu> CouplesTampon;
  // The class and subjects met, by a key mixed from both (those of one key in its list).
  std::unordered_map<std::uint64_t, std::vector<TCouplesDeMatieres>> CouplesGardes;
  const ISourceMatieresMoteur* SourceGardee = nullptr;
  std::uint64_t GenerationGardee = 0;
  // The pairs last given from the kept ones (none after a call that gave others), with what
  // they were asked for: each call that adds to or empties the kept pairs gives them anew.
  struct TCouplesDerniers {
    const std::vector<TCoupleLu>* Couples = nullptr;
    const ISourceMatieresMoteur* Source = nullptr;
    const TContexteContraintesCours* Contexte = nullptr;
    std::uint64_t Evaluation = 0;
    std::uint32_t Classe = 0;
    std::vector<std::uint32_t> Matieres;
  } Derniers;
  // The walk of the subjects of the courses in the way, from Preparer to Terminer.
  IPoidsMatieres::TParcoursMatieres* Parcours = nullptr;
  // The bits of the couples' subjects (IPoidsMatieres::BitMatiere), from Preparer to Terminer.
  std::uint64_t BitsCouples = 0;
};

class TContrainteCoupleMatieres : public TContrainteIndirecteCours {
 public:
  struct TPresence {
    bool AMatiere1 = false, AMatiere2 = false;
    std::uint32_t CoursPartie = 0;
  };
  explicit TContrainteCoupleMatieres(TContraintesMatieres& maitre);
  ~TContrainteCoupleMatieres() override;
  // Takes the pair and what the class's records of each kind of the pair give.
  void Lire(std::uint32_t matiere1, std::uint32_t matiere2, const std::array<std::uint32_t, 7>& maxHeures,
            const std::array<std::uint32_t, 7>& articles);
  void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  // Preparer with what is the same for every pair of one preparation of the subject rules:
  // whether the course is a father handled by parts, and the kinds whose causes are not all
  // ignored (bit k: kind k of GenresContraintesMatieres), each kind of the pair's records
  // (genresLus) being kept only there.
  void PreparerPour(TValeursPlaces& valeurs, TMotSemaines semaines, bool enParties, std::uint32_t genresPermis,
                    std::uint32_t genresLus);
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  // The kinds of the table GenresContraintesMatieres whose causes are not all ignored in the
  // context's ignored diagnostics, and those the records of a pair hold (bit k: kind k).
  static std::uint32_t GenresPermis(const TypeDiagnostics& ignores);
  static std::uint32_t GenresDesArticles(const std::array<std::uint32_t, 7>& articles);
  // The split record of the course for the pair: a father's parts of one subject of the pair.
  void CompterPresences(std::int32_t semaine, const TRepartition& demande, TRepartition& resultat) const;

  TContraintesMatieres& Maitre() const { return *MaitreCouple; }
  std::uint32_t Matiere1 = 0, Matiere2 = 0;
  std::array<std::uint32_t, 7> MaxHeuresParGenre{};
  std::array<std::uint32_t, 7> ArticlesParGenre{};
  TMotSemaines SemainesConcernees = 0;
  // The presence entry of a week: the summary for a father handled by parts, else the one.
  const TPresence& Presence(std::int32_t semaine) const;
  // The weeks whose presence entry has the first subject, the second (as Presence gives them).
  TMotSemaines SemainesMatiere1() const { return AvecMatiere1; }
  TMotSemaines SemainesMatiere2() const { return AvecMatiere2; }
  const TPresence& PresencePas(std::int32_t semaine, std::uint32_t pas) const;
  bool ParParties() const { return EnParties; }
  std::size_t NombreSousContraintes() const { return SousActives.size(); }
  // Bit k: the records of kind k that make a sub-rule (those whose causes are all ignored
  // dropped).
  std::uint32_t GenresRetenus = 0;

 private:
  TContraintesMatieres* MaitreCouple;
  bool EnParties = false;
  // A father handled by parts: its entries by week, written on the weeks of SemainesEcrites
  // (the others empty). Any other course: one entry, the same on each week of SemainesEcrites.
  std::array<std::vector<TPresence>, 53> PresenceSemaine;
  TPresence PresenceUnique;
  TMotSemaines SemainesEcrites = 0;
  // Written with the entries, from Presence's answers.
  TMotSemaines AvecMatiere1 = 0, AvecMatiere2 = 0;
  void NoterSemainesMatieres();
  // The entries written taken away.
  void EffacerPresences();
  // Every sub-rule kept; the ones the records make are active.
  std::unique_ptr<TContrainteIndirecteCours> MaxQuinzaine, MaxSemaine, DeuxJours, Succession, Incompatibilite;
  std::vector<TContrainteIndirecteCours*> SousActives;
};

// At most the maximum of steps of the two subjects per half-day or day, by week (flag 0)
// or over the fortnight (flag 1).
class TContrainteMaxHeuresMatiere : public TContrainteCumulDemiJournee {
 public:
  TContrainteMaxHeuresMatiere(bool parQuinzaine, TContrainteCoupleMatieres& couple);
  void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void ValeursCours(std::int32_t semaine, const TRepartition& entree, TRepartition& sortie) override;
  void ValeursGenant(std::int32_t semaine, std::uint32_t jour, TRepartition& sortie, TValeursPlaces& valeurs,
                     const TRepartition& entree) override;
  void DecrireViolation(std::uint32_t premierePlace, std::uint32_t dernierePlace, std::int32_t valeur,
                        std::int32_t seuil, std::uint8_t genre) override;

 private:
  TContrainteCoupleMatieres& Couple;
};

// Only one of the two subjects per half-day (kind 0) or per day (kind 1).
class TContrainteIncompatibiliteMatiere : public TContrainteCumulDemiJournee {
 public:
  explicit TContrainteIncompatibiliteMatiere(TContrainteCoupleMatieres& couple);
  void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void ValeursCours(std::int32_t semaine, const TRepartition& entree, TRepartition& sortie) override;
  void ValeursGenant(std::int32_t semaine, std::uint32_t jour, TRepartition& sortie, TValeursPlaces& valeurs,
                     const TRepartition& entree) override;
  // Without parts, the presences are the entry's: the day's amount is 1 with occupied steps.
  bool CapaciteSelonPasOccupes() const override { return !Couple.ParParties(); }
  // Without half-days and without a weight for the neighbouring days, the weeks where the course
  // evaluated has the subject paired with one of the course in the way.
  bool ValeursGenantParSemaines(TMotSemaines semaines, const TRepartition& entree, TMotSemaines& avec,
                                TRepartition& sortie) const override;
  void DecrireViolation(std::uint32_t premierePlace, std::uint32_t dernierePlace, std::int32_t valeur,
                        std::int32_t seuil, std::uint8_t genre) override;

 private:
  TContrainteCoupleMatieres& Couple;
  bool Matiere1Genant = false, Matiere2Genant = false;
};

// Neither on the same day nor on neighbouring open days.
class TContrainteDeuxJoursMatiere : public TContrainteIndirecteCours {
 public:
  explicit TContrainteDeuxJoursMatiere(TContrainteCoupleMatieres& couple);
  void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void Terminer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void DecrireViolation(std::uint32_t premierePlace, std::uint32_t dernierePlace, std::int32_t valeur,
                        std::int32_t seuil, std::uint8_t genre) override;

 private:
  TContrainteCoupleMatieres& Couple;
  std::uint32_t JoursMarques = 0;
};

// Subject 2 must not follow subject 1 (less than an hour after it).
class TContrainteSuccessionMatieres : public TContrainteIndirecteCours {
 public:
  explicit TContrainteSuccessionMatieres(TContrainteCoupleMatieres& couple);
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override;
  void DecrireViolation(std::uint32_t premierePlace, std::uint32_t dernierePlace, std::int32_t valeur,
                        std::int32_t seuil, std::uint8_t genre) override;
  void DefinirCoursSuccessifs(std::uint32_t premier, std::uint32_t second) {
    Violable.Violation.Mots[0] = premier;
    Violable.Violation.Mots[1] = second;
  }

 private:
  TContrainteCoupleMatieres& Couple;
};

}  // namespace brevanor
