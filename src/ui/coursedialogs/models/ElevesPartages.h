#pragma once
// Students shared by class parts that no link allows to share them: the pairs of parts found
// class by class, their states, the shared students of each pair with the parts they are
// kept in, and the validation that writes the removals and the links in one transaction.
// Qt-free: the window lists and clicks, this decides.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;
class TResultatParCode;

enum : std::uint8_t { PartageResolu = 0, PartageSansLien = 1, PartageLienARetablir = 2 };
// Membership bits: 2 in part 1, 1 in part 2.
enum : std::uint8_t { DansPartie2 = 1, DansPartie1 = 2, DansLesDeux = 3 };

struct TPairePartage {
  std::uint32_t Classe = 0, Partition1 = 0, Partie1 = 0, Partition2 = 0, Partie2 = 0;
  std::uint8_t Etat = PartageSansLien;
  bool EstClasse() const { return Partition1 == 0 && Partie1 == 0 && Partition2 == 0 && Partie2 == 0; }
};

struct TElevePartage {
  std::size_t Paire = 0;  // row of the pair in the pair table
  std::uint8_t Initiale = 0;
  std::uint32_t Eleve = 0;
  std::uint8_t Appartenance = 0;
};

// Asks Yes/No (true for Yes); tells a refusal.
using TQuestionPartage = std::function<bool(const std::string&)>;
using TInformerPartage = std::function<void(const std::string&)>;

class TElevesPartages {
 public:
  // Every pair of unlinked parts of a class holding common students, class by class.
  explicit TElevesPartages(TNetBase* base);

  // A class row and at least one pair.
  bool FenetreNecessaire() const { return Paires.size() >= 2; }
  const std::vector<TPairePartage>& Paires_() const { return Paires; }
  const std::vector<TElevePartage>& Eleves_() const { return Eleves; }
  // The student rows of a pair, in the table's order.
  std::vector<std::size_t> ElevesDePaire(std::size_t paire) const;
  // The students of the pair now in both parts.
  std::uint32_t NombreDansLesDeux(std::size_t paire) const;

  // A double click on the link column of pair row i.
  bool BasculerLien(std::size_t paire);
  // A click on the column of part 1 (colonne 2) or part 2 (colonne 3) of student row i.
  bool BasculerAppartenance(std::size_t ligne, int colonne);
  bool ValidationPossible() const;
  // Whether a student row who was in both parts is shown in black (the pair's link is to be
  // restored) or in red.
  bool EnNoir(std::size_t ligne) const { return Paires[Eleves[ligne].Paire].Etat == PartageLienARetablir; }

  // Read-only (the base is consulted): no change, no validation.
  bool LectureSeule = false;

  // Writes the removals asked (each confirmed through `question`; a No keeps the student in
  // the part) and the links to restore, in one transaction; false, after telling the
  // refusal, when an order is refused: then nothing is kept.
  bool Valider(const TQuestionPartage& question, const TInformerPartage& informer);

  // What the link preparations of the last validation touched, for the student management's
  // report: the groups part 2 left, and the courses part 2 left or that still meet part 1's.
  std::set<std::uint32_t> GroupesConcernes, CoursConcernes;

 private:
  void MettreAJourEtat(std::size_t paire);
  TNetBase* Base;
  std::vector<TPairePartage> Paires;
  std::vector<TElevePartage> Eleves;
};

// The preparation of a link between two parts of a class: part 2 leaves every group that also
// has part 1 as a component and every course that part 1 also attends; the placed courses of
// part 1 that still meet part 2 are noted. The groups and courses are added to the sets. False,
// with the refusal, when an order is refused.
bool PreparerLienParties(TNetBase* base, std::uint32_t partie1, std::uint32_t partie2, std::set<std::uint32_t>& groupes,
                         std::set<std::uint32_t>& cours, TResultatParCode** resultat);

// For every two linked parts of a class sharing a student, their links become mandatory.
bool LierPartiesLieesAvecElevesCommuns(TNetBase* base);

// Closing without validation: management by students is switched off in the base's settings.
bool DesactiverGestionParEleves(TNetBase* base);

}  // namespace brevanor
