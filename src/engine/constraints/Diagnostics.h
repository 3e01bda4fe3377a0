#pragma once
// Diagnostics: for every place and week, why a course cannot go there, for the course as a
// whole (table 0), its spans (table 1), the refusals of the course itself (table 2) and
// each resource that refused something (tables from 3, kept for reuse between evaluations);
// the snapshot of one place; and the walks over the resources that share a resource's
// timetable.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceCours.h"
#include "engine/constraints/TypesDiagnostics.h"

namespace brevanor {

class TContexteContraintes;

// The arguments a cause keeps at a place: a first pair and a second that differs from it.
using TypeArgumentsCause = std::array<std::uint32_t, 4>;

// One table of a course's refusals: per place, the weeks of each cause and its arguments.
class TDiagnostic {
 public:
  TDiagnostic(std::uint32_t nombreCases, TMotSemaines semaines);
  // Every entry zeroed.
  void Vider();
  // No weeks, no entries.
  void Effacer();
  void Assigner(const TDiagnostic& source);
  void AjouterCause(TMotSemaines semaines, std::uint32_t place, std::uint32_t cause, std::uint32_t arg1,
                    std::uint32_t arg2);
  // The causes whose weeks meet (weeks ∩ the table's weeks); 40 drops 41.
  TypeDiagnostics CausesDeLaCase(TMotSemaines semaines, std::uint32_t place) const;
  std::span<const TypeArgumentsCause, NombreDiagnostics> ArgumentsDeLaCase(std::uint32_t place) const;
  TMotSemaines SemainesDeCause(std::uint32_t place, std::uint32_t cause) const;
  void RemplacerCauses(TMotSemaines semaines, std::uint32_t place, TypeDiagnostics causes);
  TMotSemaines Semaines() const { return SemainesTable; }
  void DefinirSemaines(TMotSemaines semaines) { SemainesTable = semaines; }
  std::uint32_t NombreCases() const { return Nombre; }

 private:
  struct TCase {
    std::array<TMotSemaines, NombreDiagnostics> Semaines{};
    std::array<TypeArgumentsCause, NombreDiagnostics> Arguments{};
    std::uint64_t Presentes = 0;  // bit k: cause k has weeks here
  };
  TMotSemaines SemainesTable = 0;
  std::uint32_t Nombre = 0;
  std::vector<TCase> Cases;
  std::vector<std::uint8_t> Touchee;
  std::vector<std::uint32_t> Touchees;
};

inline constexpr std::uint32_t TableCours = 0;
inline constexpr std::uint32_t TablePlages = 1;
inline constexpr std::uint32_t TableCoursSeul = 2;

class TDiagnostics {
 public:
  struct TypeTableDiagno {
    std::uint8_t Genre = 0;
    std::uint32_t Numero = 0;  // 0: a free entry
    std::unique_ptr<TDiagnostic> Diagnostic;
  };

  // Three fixed tables of nombrePlaces + 1 entries; the source gives the class of a class
  // part (none: a part's refusals reach no class table).
  TDiagnostics(std::uint32_t nombrePlaces, TMotSemaines semaines, ISourceCours* source = nullptr);
  ~TDiagnostics();

  void Assigner(const TDiagnostics& source);
  void PreparerPourContexte(TContexteContraintes* contexte);
  void RefuserSemaine(std::int32_t semaine, std::uint32_t place, std::uint32_t cause, std::uint8_t parRessource,
                      std::uint32_t arg1, std::uint32_t arg2);
  void RefuserSemaines(TMotSemaines semaines, std::uint32_t place, std::uint32_t cause, std::uint8_t parRessource,
                       std::uint32_t arg1, std::uint32_t arg2);
  void RefuserPlage(TMotSemaines semaines, std::uint32_t p, std::uint32_t q, std::uint32_t cause,
                    std::uint8_t parRessource);
  TDiagnostic* TableDeRessource(std::uint8_t genre, std::uint32_t numero, bool creer);
  TypeDiagnostics CausesDeLaPlace(TMotSemaines semaines, std::uint32_t place, std::uint32_t table) const;
  TypeDiagnostics CausesDeLaPlacePourRessource(std::uint8_t genre, std::uint32_t numero, TMotSemaines semaines,
                                               std::uint32_t place);
  TypeDiagnostics CausesEtArgumentsPourRessource(std::uint8_t genre, std::uint32_t numero, TMotSemaines semaines,
                                                 std::uint32_t place,
                                                 std::array<TypeArgumentsCause, NombreDiagnostics>& arguments);
  TypeDiagnostics CausesDesRessources(TMotSemaines semaines, std::uint32_t place) const;
  TypeDiagnostics CausesDesSalles(TMotSemaines semaines, std::uint32_t place) const;
  TypeDiagnostics CausesDesRessourcesHorsSalles(TMotSemaines semaines, std::uint32_t place) const;
  // Entry 2 (its number set to 0), then every resource table, until the callback answers
  // true.
  template <class F>
  bool PourChaqueTable(F&& rappel) {
    Tables[TableCoursSeul].Numero = 0;
    if (rappel(Tables[TableCoursSeul])) return true;
    for (std::size_t i = 3; i < Longueur(); ++i)
      if (Tables[i].Numero != 0 && rappel(Tables[i])) return true;
    return false;
  }
  void ReprendrePlace(const TDiagnostics& autre, TMotSemaines semaines, std::uint32_t place);
  TypeDiagnostics CausesPourGrille(TMotSemaines semaines, std::uint32_t place) const;

  TMotSemaines Semaines() const { return SemainesCours; }
  std::uint32_t NombreBlocs() const { return Blocs; }
  std::uint32_t NombreCases() const { return Cases; }
  bool ParPlages() const { return Plages; }
  TContexteContraintes* Contexte() const { return ContexteLie; }
  const TDiagnostic& Table(std::uint32_t index) const { return *Tables[index].Diagnostic; }
  // The entries in use: the three fixed tables, then the resource tables in order.
  std::size_t Longueur() const { return std::size_t{Blocs} * 10 + 1; }
  const TypeTableDiagno& Entree(std::size_t i) const { return Tables[i]; }
  void DefinirSource(ISourceCours* source) { Source = source; }

 private:
  bool HorsPlaceUnique(std::uint32_t place) const;
  void Refuser(TMotSemaines semaines, std::uint32_t place, std::uint32_t cause, std::uint8_t parRessource,
               std::uint32_t arg1, std::uint32_t arg2);
  void Agrandir();

  TMotSemaines SemainesCours = 0;
  std::uint32_t Blocs = 1;
  std::uint32_t Cases = 0;
  std::size_t IndexCourant = 0;
  std::vector<TypeTableDiagno> Tables;  // spare entries past Longueur() keep their tables for reuse
  TContexteContraintes* ContexteLie = nullptr;
  bool Plages = false;
  ISourceCours* Source = nullptr;
};

// The causes of one place, per table.
class TDiagnosticsUnePlace {
 public:
  struct TEntree {
    std::uint8_t Genre = 0;
    std::uint32_t Numero = 0;
    TypeDiagnostics Causes;
  };
  void Capturer(const TDiagnostics& diagnostics, TMotSemaines semaines, std::uint32_t place);
  TypeDiagnostics CausesDeRessource(std::uint8_t genre, std::uint32_t numero) const;
  TypeDiagnostics CausesEntree(std::size_t index) const {
    return index < Entrees.size() ? Entrees[index].Causes : TypeDiagnostics{};
  }
  std::size_t Nombre() const { return Entrees.size(); }

 private:
  std::vector<TEntree> Entrees;
};

// ---- Resources that share a timetable.

// A resource visited by a walk: kind, number, the courses it may hold at once, weeks 1 to 52.
struct TRessourceLiee {
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
  std::uint32_t NombreSimultane = 1;
  TMotSemaines Semaines = MotAnnee;
};

enum : std::uint8_t {
  LiensMembres = 1,       // the parts of a class, the components of a group, the rooms of a room group
  LiensClasse = 2,        // the class of a part; for a room, its room group
  LiensGroupes = 4,       // the groups that hold a class or part
  LiensGroupeDeSalles = 8,
  // The walk leaves each resource's NombreSimultane at 0, for a callback that does not read it.
  LiensSansNombreSimultane = 16,
};

// The grouping set of a room: 1 single room, 2 several occurrences, 4 member of a room
// group, 8 member of a nested group.
std::uint8_t GenreRegroupementSalle(ISourceCours& source, std::uint32_t salle);

using TRappelRessourceLiee = bool (*)(void* donnees, const TRessourceLiee& ressource);
// Walks the resource and, as the flags ask, the resources that share its timetable; stops at
// the first callback answering true and answers true then; false for a resource that does
// not exist.
bool ParcourirRessourcesLieesDe(ISourceCours& source, std::uint8_t genre, std::uint32_t numero, std::uint8_t liens,
                                TRappelRessourceLiee rappel, void* donnees);
template <class F>
bool ParcourirRessourcesLiees(ISourceCours& source, std::uint8_t genre, std::uint32_t numero, std::uint8_t liens,
                              F&& rappel) {
  return ParcourirRessourcesLieesDe(
      source, genre, numero, liens,
      [](void* d, const TRessourceLiee& r) -> bool { return (*static_cast<std::remove_reference_t<F>*>(d))(r); },
      const_cast<void*>(static_cast<const void*>(&rappel)));
}

// A list of (kind, number) records, growing by 20.
class TListeGenreNumero {
 public:
  void Vider() { Elements.clear(); }
  void Ajouter(std::uint8_t genre, std::uint32_t numero);
  void Concatener(const TListeGenreNumero& autre);
  std::span<const TGenreNumeroMoteur> Liste() const { return Elements; }
  std::size_t Nombre() const { return Elements.size(); }

 private:
  std::vector<TGenreNumeroMoteur> Elements;
};
// The resource and, as the flags ask, its linked resources.
void ListerRessourcesLiees(ISourceCours& source, std::uint8_t genre, std::uint32_t numero, TListeGenreNumero& liste,
                           std::uint8_t liens);

// One sorted set of resource numbers per kind 0 to 4.
struct TypeEnsemblesParGenre {
  std::array<std::vector<std::uint32_t>, NombreGenresMoteur> Ensembles;
  void Reinitialiser() {
    for (auto& e : Ensembles) e.clear();
  }
  // Sorted insertion when absent; true when added (a kind above 4 has no set).
  bool Ajouter(std::uint8_t genre, std::uint32_t numero);
  bool Contient(std::uint8_t genre, std::uint32_t numero) const;
  void Fusionner(const TypeEnsemblesParGenre& autre);
  void Retrancher(const TypeEnsemblesParGenre& autre);
  // The first non-zero comparison of the sets of kinds 0 to 4 (by count, then content).
  static int Comparer(const TypeEnsemblesParGenre& a, const TypeEnsemblesParGenre& b);
};
// Every resource of the course whose relation weeks meet the weeks.
void RessourcesDuCours(ISourceCours& source, std::uint32_t cours, TMotSemaines semaines, TypeEnsemblesParGenre& ensembles);

}  // namespace brevanor
