#pragma once
// The columns of one council session day for the council planning grid: the rows of the day
// (one per step of the session's day), the courses of each row, and the blocks laid out from
// them (one block per run of consecutive rows linked by a common course, as wide as its
// fullest row), handed to the grid as plain records. One column holds the councils of the
// day, the other the courses that hinder a council's participants or a chosen resource.
#include <cstdint>
#include <span>
#include <vector>

namespace brevanor {

class ISourceConseils;
class ISourceCours;

// A block of a column: its first row within the session, its rows, its columns, its courses
// (ascending) and the courses of each of its rows.
struct TBlocJournee {
  std::uint32_t PremiereLigne = 0;
  std::uint32_t NombreLignes = 0;
  std::uint32_t NombreColonnes = 0;
  std::vector<std::uint32_t> Cours;
  std::vector<std::vector<std::uint32_t>> Lignes;
};

// Reorders the rows of a block so that every course keeps one column over all its rows, the
// longer of two courses starting on the same row first.
void StabiliserColonnes(TBlocJournee& bloc);
// The course's column in the block: its largest position over the rows of its span (0 when
// absent).
std::uint32_t ColonneCours(const TBlocJournee& bloc, std::uint32_t cours);

// What both columns share: the rows of the day and the blocks.
class TColonneJourneeConseils {
 public:
  TColonneJourneeConseils(ISourceCours& cours, ISourceConseils& conseils) : Cours(cours), Conseils(conseils) {}
  virtual ~TColonneJourneeConseils() = default;

  std::uint32_t Session() const { return SessionColonne; }
  double Date() const { return DateColonne; }
  std::uint32_t PremiereLigne() const { return Premiere; }
  std::uint32_t NombreLignes() const { return static_cast<std::uint32_t>(Lignes.size()); }
  // The row's courses (nothing when the index is not below NombreLignes).
  std::span<const std::uint32_t> LireLigne(std::uint32_t index) const;
  const std::vector<TBlocJournee>& Blocs() const { return ListeBlocs; }

 protected:
  // The rows of the session's day of the date: none when the date lies outside the session.
  void Recalculer();
  // Puts the course on the rows premiere to premiere + nombre - 1 (within the session), kept
  // within the column; true when a row took it.
  [[nodiscard]] bool AjouterSurLignes(std::uint32_t cours, std::uint64_t premiere, std::uint64_t nombre);
  [[nodiscard]] bool RetirerDesLignes(std::uint32_t cours);
  void Vider();
  void ReconstruireBlocs();

  ISourceCours& Cours;
  ISourceConseils& Conseils;
  std::uint32_t SessionColonne = 0;
  double DateColonne = 0;

 private:
  std::uint32_t Premiere = 0;
  std::vector<std::vector<std::uint32_t>> Lignes;
  std::vector<TBlocJournee> ListeBlocs;
};

// The councils of a session day: all the session's councils, or those of a resource.
class TZoKJourneeSession : public TColonneJourneeConseils {
 public:
  using TColonneJourneeConseils::TColonneJourneeConseils;
  void DefinirSession(std::uint32_t session, double date, std::uint8_t genre, std::uint32_t ressource);
  void DefinirSessionSansRessource(std::uint32_t session, double date);
  // A placed council (state 1 to 3) whose place lies within the column's rows; true when taken.
  [[nodiscard]] bool AjouterConseil(std::uint32_t conseil);
  [[nodiscard]] bool RetirerConseil(std::uint32_t conseil);
  void Actualiser();
  bool AvecRessource() const { return Ressource != 0; }

 private:
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
};

// The courses hindering the participants of a council, or a resource, on a session day.
// Modes: 0 every hindering course, 1 only those holding the participant or resource itself,
// 2 none.
class TZoKJourneeOccGenante : public TColonneJourneeConseils {
 public:
  using TColonneJourneeConseils::TColonneJourneeConseils;
  void DefinirConseil(std::uint32_t conseil, std::uint8_t mode, double date);
  void DefinirRessource(std::uint32_t session, std::uint8_t genre, std::uint32_t ressource, std::uint8_t mode,
                        double date);
  void ChangerMode(std::uint8_t mode);
  // Takes a hindering course into the column; true when it took it.
  [[nodiscard]] bool AjouterCours(std::uint32_t cours);
  // True when the course was in the column.
  [[nodiscard]] bool RetirerCours(std::uint32_t cours);
  void Actualiser();
  std::uint8_t Mode() const { return ModeColonne; }

 private:
  std::uint32_t Conseil = 0;
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
  std::uint8_t ModeColonne = 0;
};

}  // namespace brevanor
