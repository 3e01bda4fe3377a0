#pragma once
// The course mask: for a course, a set of weeks and two resource filters, which steps of
// the course are filled on which weeks, by which of its child courses and by how many of a
// chosen resource. Built again in place for each resource of an evaluation: its arrays
// only grow, and they are written again only when the fills the course's reading gives differ
// from those they hold. Over a base's source, the course's description (its steps, presences
// and the relations that may fill) is kept from one construction to the next of the same
// course, steps, weeks and filter 1 while the tables it reads keep their stamps, and only
// filter 2 is applied again.
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/constraints/RelationsLuesParCours.h"
#include "engine/constraints/SemainesMoteur.h"

namespace brevanor {

class ISourceCours;
struct IPoidsMatieres;
struct TCoursMoteur;

// Whether two resources share a timetable: the same resource, a class and its parts, a
// group and its components, linked parts, rooms of one room group.
bool RessourcesLiees(ISourceCours& source, std::uint8_t genreA, std::uint32_t a, std::uint8_t genreB, std::uint32_t b);

// For the father of the child course, per step of the father's span (entry k for the father's
// step k), in the first and the second fortnight: how many resources of the child (and of those
// sharing their timetable) cannot take one more course there. The child itself is not counted;
// the arrays are sized to the father's duration.
void OccupationRessourcesDuFils(ISourceCours& source, std::uint32_t fils, std::vector<std::uint32_t>& semaineA,
                                std::vector<std::uint32_t>& semaineB);

class TMasqueCours {
 public:
  static constexpr std::int32_t CoursMultiples = 2147483647;

  // The grid's frequency week sets (0 every week, 1 first fortnight, 2 second), by which a
  // child of a father placed every week keeps the weeks of its own week kind.
  std::array<TMotSemaines, 3> Frequences{MotAnnee, MotAnnee, MotAnnee};

  // Describes the course on the weeks: filter 1 the resource whose presence is counted
  // (number 0: every resource), filter 2 the resource whose linked relations are taken (0:
  // every relation); one step only when pasUnique.
  void Construire(ISourceCours& source, std::uint32_t cours, std::uint8_t genre2, std::uint32_t ressource2,
                  std::uint8_t genre1, std::uint32_t ressource1, bool pasUnique, TMotSemaines semaines);

  std::uint32_t Cours() const { return NumeroCours; }
  TMotSemaines Domaine() const { return DomaineMasque; }
  std::uint32_t NombrePas() const { return Pas; }
  bool EstPere() const { return Pere; }
  bool PereToutesSemaines() const { return PereAB; }
  // The weeks on which step k (offset from the start) is filled; none past the steps.
  TMotSemaines SemainesDuDecalage(std::uint32_t k) const { return k < Pas ? SemainesPas[k] : 0; }
  TMotSemaines DomainePas(std::uint32_t k) const { return SemainesDuDecalage(k); }
  std::int32_t Presence(std::int32_t semaine, std::uint32_t k) const {
    if (k >= Pas || semaine < 1 || semaine > 52) return 0;
    std::int32_t n = 0;
    for (const TPresent& p : Presents)
      n += static_cast<std::int32_t>(p.Premier <= k && k <= p.Dernier && (p.Semaines >> semaine & 1) != 0);
    return n;
  }
  // The course filling step k in the week (CoursMultiples for two different ones, 0 none).
  std::int32_t CoursDuPas(std::int32_t semaine, std::uint32_t k) const {
    return k < Pas && semaine >= 1 && semaine <= 52 ? CoursParPas[k * 52 + static_cast<std::uint32_t>(semaine - 1)]
                                                    : 0;
  }
  bool EstVide() const { return Vide; }
  std::int32_t NombrePasOccupes(std::int32_t semaine) const { return ParSemaine(Occupes, semaine); }
  std::int32_t PremierPas(std::int32_t semaine) const { return ParSemaine(Premiers, semaine); }
  std::int32_t DernierPas(std::int32_t semaine) const { return ParSemaine(Derniers, semaine); }
  // The places first place + k of the steps k filled on the week (places above 255 left out).
  std::bitset<256> PlacesOccupees(std::int32_t semaine, std::uint32_t premierePlace) const;
  // Per week (week w at index w - 1, 52 values): the pedagogical weights the class and class-part
  // relations kept by the filters bring, each relation's weight counted on every step it fills
  // (sums held within the 32-bit bounds). Read from the description on demand, so that building
  // a mask costs nothing more.
  std::vector<std::int32_t> Poids(ISourceCours& source, IPoidsMatieres& poids) const;
  // The three per-week readings above as tables, week w at index w - 1 (52 values each).
  const std::vector<std::int32_t>& PasOccupesParSemaine() const { return Occupes; }
  const std::vector<std::int32_t>& PremiersPasParSemaine() const { return Premiers; }
  const std::vector<std::int32_t>& DerniersPasParSemaine() const { return Derniers; }

 private:
  static std::int32_t ParSemaine(const std::vector<std::int32_t>& v, std::int32_t semaine) {
    return semaine >= 1 && semaine <= 52 ? v[static_cast<std::size_t>(semaine - 1)] : 0;
  }
  // The course c as read, a father with its children, its fills listed in Remplissages.
  void DecrireCours(ISourceCours& source, std::uint32_t cours, const TCoursMoteur& c);
  // The course c as read, with propresDuPere the father's own relations only (those whose
  // resource none of its children holds), over its whole length.
  void Decrire(ISourceCours& source, std::uint32_t cours, const TCoursMoteur& c, bool parFils,
               bool propresDuPere = false);
  // A relation kept by the filters: from its first step to its last, the course filling its weeks.
  struct TRemplissage {
    std::uint32_t Premier = 0, Dernier = 0;
    std::int32_t Cours = 0;
    TMotSemaines Semaines = 0;
    bool operator==(const TRemplissage&) const = default;
  };
  // A relation of the description that fills its weeks from its first step to its last when
  // filter 2 keeps its resource.
  // Candidates of one course's relations that fill the same steps on the same weeks share a
  // class: once one of them is kept, the others would only fill again what it fills.
  struct TCandidat {
    TRemplissage Remplissage;
    std::uint8_t Genre = 0;
    std::uint32_t Ressource = 0;
    std::uint32_t Classe = 0;
  };
  // The tables a description reads with their stamps as they stood before it read them.
  struct TTableLue {
    const void* Table = nullptr;
    std::uint64_t Estampille = 0;
    bool operator==(const TTableLue&) const = default;
  };
  using TTablesLues = std::array<TTableLue, 4>;
  // The tables of a base's source (the source itself, not a kind derived from it), all four
  // there; false for any other source, whose descriptions are never kept.
  static bool TablesDescription(ISourceCours& source, TTablesLues& tables);
  // The tables (steps' weeks and courses, the weeks' filled steps and bounds) written from the
  // steps, the weeks asked and the fills in their order; called when they do not hold those
  // already.
  void Ecrire(TMotSemaines semaines);
  void Remplir(const TRemplissage& f);
  // The tables written with the first fill alone (its weeks not empty, its steps among the
  // course's), as if cleared then filled with it.
  void RemplirLePremier(const TRemplissage& f, TMotSemaines semaines);
  // Whether one of the father's children holds the resource (a class: one of its parts too),
  // from the children's relations their descriptions read (those of a child whose weeks or
  // steps the construction leaves out read at the first question).
  bool TenueParUnFils(ISourceCours& source, std::uint8_t genre, std::uint32_t ressource);
  struct TTenue;
  // The relations of the children left out read into the resources held (none left after).
  [[gnu::noinline]] void LireFilsNonLus(ISourceCours& source);
  // The class of a held part, read once and kept in it.
  [[gnu::noinline]] std::uint32_t LireClasse(ISourceCours& source, TTenue& t);
  // RessourcesLiees(source, genre, ressource, Genre2, Ressource2) for another resource than
  // filter 2's, of a kind that may be linked to it: filter 2's room group read once.
  bool LieeAuFiltre2(ISourceCours& source, std::uint8_t genre, std::uint32_t ressource);
  // The readings of the course's relations kept (read if not): their first index in
  // Relations.Lues and their number (see TRelationsLuesParCours).
  std::pair<std::uint32_t, std::uint32_t> RelationsLues(ISourceCours& source, std::uint32_t cours) {
    return Relations.DuCours(source, cours, [](const TRelationMoteur& r) {
      return TRelationLueMasque{r.Genre, r.Ressource, r.Cours, r.Domaine};
    });
  }

  std::uint32_t NumeroCours = 0;
  TMotSemaines DomaineMasque = 0;
  std::uint32_t Pas = 0;
  bool Pere = false;
  bool PereAB = false;
  bool Vide = true;
  std::uint8_t Genre1 = 0, Genre2 = 0;
  std::uint32_t Ressource1 = 0, Ressource2 = 0;
  // A relation of the counted resource: the steps it fills and its weeks (the presences are
  // counted from these when asked: a course holds few such relations).
  struct TPresent {
    std::uint32_t Premier = 0, Dernier = 0;
    TMotSemaines Semaines = 0;
  };
  // A resource a child of the father holds, with its class for a part once asked.
  struct TTenue {
    std::uint8_t Genre = 0;
    bool ClasseLue = false;
    std::uint32_t Ressource = 0, Classe = 0;
  };
  std::vector<TTenue> Tenues;
  // The children whose relations their descriptions did not read (none once read).
  std::vector<std::uint32_t> FilsNonLus;
  // The kinds (bit by kind) that may be linked to filter 2's resource without being it, and
  // the room group at the top of filter 2's room once read.
  std::uint32_t GenresLiables2 = 0;
  bool RacineLue2 = false;
  std::uint32_t Racine2 = 0;
  // The groups of filter 2's class or part once read for the construction.
  bool GroupesLus2 = false;
  std::vector<std::uint32_t> Groupes2;
  // A relation as the descriptions read it, and the readings of a course's relations kept,
  // followed at each construction.
  struct TRelationLueMasque {
    std::uint8_t Genre = 0;
    std::uint32_t Ressource = 0, Cours = 0;
    TMotSemaines Domaine = 0;
  };
  TRelationsLuesParCours<TRelationLueMasque> Relations;
  // The description of the last construction and what it was read for: kept while
  // DescriptionGardee is true (its source, course, steps, weeks, filter 1 and week sets, and
  // the tables read at the same stamps).
  std::vector<TCandidat> Candidats;
  // Made with the candidates (IndexerCandidats): the end of the row of candidates of its class
  // each one lies in (it and those after it with the same class), passed at once where that
  // class is kept already; and the candidates by kind and resource, for filter 2's search of
  // its own resource, in a table at most half full (a slot holds a kind and resource in one
  // word and its first candidate, each candidate the next one of the same resource, in the
  // candidates' order), so that the search visits only that resource's candidates.
  static constexpr std::uint32_t AucunCandidat = 0xFFFFFFFFu;
  struct TEntreeCle {
    std::uint64_t Cle = 0;
    std::uint32_t Premier = AucunCandidat;
  };
  std::vector<std::uint32_t> FinsClasses;
  std::vector<TEntreeCle> TableCles;
  std::vector<std::uint32_t> SuivantsMemeCle;
  std::uint32_t BitsTableCles = 0;
  static std::uint64_t CleCandidat(std::uint8_t genre, std::uint32_t ressource) {
    return std::uint64_t{genre} << 32 | ressource;
  }
  static std::size_t PositionCle(std::uint64_t cle, std::uint32_t bits) {
    return static_cast<std::size_t>((cle * 0x9E3779B97F4A7C15ULL) >> (64 - bits));
  }
  void IndexerCandidats();
  // The description read again for the construction's course, steps, weeks and filter 1 (the
  // tables at the stamps given), out of line: a construction that keeps its description, the
  // most frequent, runs through a short path.
  [[gnu::noinline]] void DecrireDeNouveau(ISourceCours& source, std::uint32_t cours, std::uint8_t genre1,
                                          std::uint32_t ressource1, bool pasUnique, TMotSemaines semaines, bool suivies,
                                          const TTablesLues& tables);
  // The first candidate of that kind and resource, AucunCandidat where there is none.
  std::uint32_t PremierCandidatDe(std::uint64_t cle) const;
  // The number of the candidates' classes, and for each class the last construction that kept
  // it (TourClasses counts the constructions).
  std::uint32_t NombreClasses = 0;
  std::vector<std::uint32_t> ClassesGardees;
  std::uint32_t TourClasses = 0;
  bool DescriptionGardee = false;
  const ISourceCours* SourceDecrite = nullptr;
  std::uint32_t CoursDecrit = 0;
  bool PasUniqueDecrit = false;
  TMotSemaines SemainesDecrites = 0;
  std::uint8_t Genre1Decrit = 0;
  std::uint32_t Ressource1Decrit = 0;
  std::array<TMotSemaines, 3> FrequencesDecrites{};
  TTablesLues TablesDecrites{};
  // The fills of the construction under way, and those the tables were written from with their
  // steps and weeks asked (none written yet while TablesEcrites is false).
  std::vector<TRemplissage> Remplissages, RemplissagesEcrits;
  bool TablesEcrites = false;
  std::uint32_t PasEcrits = 0;
  TMotSemaines SemainesEcrites = 0;
  std::vector<TMotSemaines> SemainesPas;
  std::vector<TPresent> Presents;
  std::vector<std::int32_t> CoursParPas;
  // By step, the one course filling it on some week so far (0 none, CoursMultiples several):
  // while one course alone fills a step, each week of it holds that course or none.
  std::vector<std::int32_t> SeulParPas;
  // The weeks and steps of the last bounds taken: taking them again changes no week's bounds.
  TMotSemaines BornesSemaines = 0;
  std::int32_t BornesDebut = 0, BornesFin = 0;
  std::vector<std::int32_t> Occupes = std::vector<std::int32_t>(52), Premiers = std::vector<std::int32_t>(52),
                            Derniers = std::vector<std::int32_t>(52);
};

}  // namespace brevanor
