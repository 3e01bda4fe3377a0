#pragma once
// Routines the resource lists share: the search of a discipline by the start of its code,
// the counts of a teacher's class councils and the label of the council period chosen.
#include <cstdint>
#include <functional>
#include <string>

namespace brevanor {

class TNetBase;

// The disciplines table in the order of its code index, given by the discipline kind.
class ITableDisciplinesParCode {
 public:
  virtual ~ITableDisciplinesParCode() = default;
  virtual void EmpilerPosition() = 0;
  virtual void DepilerPosition() = 0;
  // Clears the search key, sets its code and searches the code index; true when the table
  // is then placed on a discipline.
  virtual bool ChercherCode(const std::string& code) = 0;
  // The current discipline's position in the code index.
  virtual std::int32_t PositionCourante() = 0;
  virtual void AllerAuDernier() = 0;
  virtual std::int32_t Nombre() = 0;
};

inline constexpr std::size_t LongueurCodeDiscipline = 15;

// The disciplines table of a base in the order of its code index (the names, index 3); a base
// without the table has no discipline.
class TTableDisciplinesParCodeBase : public ITableDisciplinesParCode {
 public:
  explicit TTableDisciplinesParCodeBase(TNetBase* base);
  void EmpilerPosition() override;
  void DepilerPosition() override;
  // The search stops on the first name not before the code: true when it reached one.
  bool ChercherCode(const std::string& code) override;
  std::int32_t PositionCourante() override;
  void AllerAuDernier() override;
  std::int32_t Nombre() override;

 private:
  void* Curseur() const;
  TNetBase* Base;
};

// The position in the code index of the discipline the text (cut to 15 characters) places
// the table on; none: the number of disciplines. The table's position is kept.
std::int32_t RechercherDisciplineParCode(ITableDisciplinesParCode& disciplines, const std::string& texte);

// The class councils of the current teacher, given by the council and course kinds.
class ISourceConseilsProfesseur {
 public:
  virtual ~ISourceConseilsProfesseur() = default;
  // The council sessions of the period in the order of their index by period (0: all).
  virtual void PourChaqueSession(std::uint32_t periode, const std::function<void(std::uint32_t)>& visite) = 0;
  // The current teacher's course links: the course and whether the resource is mandatory.
  virtual void PourChaqueLienProfesseur(const std::function<void(std::uint32_t cours, bool obligatoire)>& visite) = 0;
  virtual std::uint8_t StatutCours(std::uint32_t cours) = 0;
  virtual bool ExisteConseil(std::uint32_t session, std::uint32_t cours) = 0;
};

inline constexpr std::uint8_t StatutCoursConseilDeClasse = 1;

// The class councils of a teacher over the base's council sessions, class councils, courses
// and course links.
class TSourceConseilsProfesseurBase final : public ISourceConseilsProfesseur {
 public:
  // The base is not owned and outlives the source.
  TSourceConseilsProfesseurBase(TNetBase* base, std::uint32_t professeur) : Base(base), Professeur(professeur) {}
  void PourChaqueSession(std::uint32_t periode, const std::function<void(std::uint32_t)>& visite) override;
  void PourChaqueLienProfesseur(const std::function<void(std::uint32_t cours, bool obligatoire)>& visite) override;
  std::uint8_t StatutCours(std::uint32_t cours) override;
  bool ExisteConseil(std::uint32_t session, std::uint32_t cours) override;

 private:
  TNetBase* Base;
  std::uint32_t Professeur;
};

// Over every session of the period, the teacher's links to a class-council course that has a
// council in that session (mandatory links only when obligatoiresSeuls).
std::int32_t NombreConseilsProfesseur(ISourceConseilsProfesseur& source, std::uint32_t periode, bool obligatoiresSeuls);

// The first two characters of the chosen council period's label; with none chosen or an
// empty label, the translation of "FicRessoTous".
std::string LibellePeriodeConseilChoisie(const std::string* libellePeriodeChoisie);

}  // namespace brevanor
