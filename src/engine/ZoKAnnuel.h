#pragma once
// The annual occupancy of a resource: 53 rows (the 52 weeks and the summary row 0) of one
// 32-bit cell per place of the week: the course at the place (16777215 when several meet
// there, or the number of courses for a room that hosts several at once) and the flags of
// the availabilities covering it; and the simple week, the same cells for week A and B.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/SourceCours.h"

namespace brevanor {

inline constexpr std::uint32_t MasqueValeurCase = 0x00FFFFFF;
inline constexpr std::uint32_t MasqueIndicateursCase = 0x7F000000;
inline constexpr std::uint32_t CoursMultiplesCase = 0x00FFFFFF;

// The availability records of an owner (kind 0 teacher, 2 class, 4 room), as the annual
// fill reads them: first and last place, availability kind 0 to 4, weeks.
struct TDisponibiliteMoteur {
  std::uint32_t PremierePlace = 0, DernierePlace = 0;
  std::uint8_t Genre = 0;
  TMotSemaines Semaines = 0;
};
struct ISourceDisponibilites {
  virtual ~ISourceDisponibilites() = default;
  virtual void Disponibilites(std::uint8_t genre, std::uint32_t numero, std::vector<TDisponibiliteMoteur>& liste) = 0;
};

class TZoKAnnuel {
 public:
  explicit TZoKAnnuel(std::uint32_t nombreCases);
  virtual ~TZoKAnnuel();
  // Zeroes one row (0 to 52) or every row (-1); any other value does nothing.
  virtual void Vider(std::int32_t semaine);
  std::uint32_t NombreCases() const { return Cases; }
  std::uint32_t LireCase(std::int32_t semaine, std::uint32_t place) const {
    return Dedans(semaine, place) ? Lignes[Index(semaine, place)] : 0;
  }
  void EcrireCase(std::int32_t semaine, std::uint32_t place, std::uint32_t cellule) {
    if (Dedans(semaine, place)) Lignes[Index(semaine, place)] = cellule;
  }
  std::uint32_t ValeurCase(std::int32_t semaine, std::uint32_t place) const {
    return LireCase(semaine, place) & MasqueValeurCase;
  }
  void EcrireValeurCase(std::int32_t semaine, std::uint32_t place, std::uint32_t valeur) {
    EcrireCase(semaine, place, (valeur & MasqueValeurCase) | IndicateursCase(semaine, place));
  }
  std::uint32_t IndicateursCase(std::int32_t semaine, std::uint32_t place) const {
    return LireCase(semaine, place) & MasqueIndicateursCase;
  }
  void EcrireIndicateursCase(std::int32_t semaine, std::uint32_t place, std::uint32_t indicateurs) {
    EcrireCase(semaine, place, ValeurCase(semaine, place) | (indicateurs & MasqueIndicateursCase));
  }
  // Copies the n cells from b x n of the row.
  void CopierBloc(std::int32_t semaine, std::uint32_t bloc, std::uint32_t* destination, std::uint32_t n) const;

 private:
  bool Dedans(std::int32_t semaine, std::uint32_t place) const { return semaine >= 0 && semaine <= 52 && place < Cases; }
  std::size_t Index(std::int32_t semaine, std::uint32_t place) const {
    return static_cast<std::size_t>(semaine) * Cases + place;
  }
  std::uint32_t Cases;
  std::vector<std::uint32_t> Lignes;
};

class TZoKAnnuelRessource : public TZoKAnnuel {
 public:
  TZoKAnnuelRessource(ISourceCours& source, bool parSemaine, std::uint32_t nombreCases,
                      ISourceDisponibilites* disponibilites = nullptr);
  void Vider(std::int32_t semaine) override;
  // The courses and availabilities of the resource and of those sharing its timetable.
  void Remplir(std::uint8_t genre, std::uint32_t ressource, bool avecMembres, TMotSemaines semaines,
               std::uint32_t coursExclu, bool extraitsSeuls);
  void RemplirCours(std::uint8_t genre, std::uint32_t ressource, bool avecMembres, TMotSemaines semaines,
                    std::uint32_t coursExclu, bool extraitsSeuls);
  void RemplirDisponibilites(std::uint8_t genre, std::uint32_t ressource, bool avecMembres, TMotSemaines semaines);
  // Merges the weeks into week A (first fortnight) and week B (second) of a simple week.
  void FusionnerSemaineSimple(std::array<std::vector<std::uint32_t>, 2>& simple, TMotSemaines semaines,
                              const std::array<TMotSemaines, 3>& frequences) const;

  bool ModeComptage() const { return Comptage; }
  std::uint32_t Ressource() const { return NumeroRessource; }
  std::uint8_t GenreRessource() const { return Genre; }
  std::uint32_t NombreRessources() const { return Nombre; }

 private:
  void Commencer(std::uint8_t genre, std::uint32_t ressource);
  void Parcourir(std::uint8_t genre, std::uint32_t ressource, bool avecMembres, TMotSemaines semaines,
                 std::uint32_t coursExclu, bool extraitsSeuls, bool cours, bool disponibilites);
  void NoterCours(const TCoursMoteur& c, TMotSemaines semainesRelation, TMotSemaines semaines, std::uint32_t exclu,
                  bool extraitsSeuls);
  void NoterDisponibilites(std::uint8_t genre, std::uint32_t numero, TMotSemaines semaines);

  ISourceCours& Source;
  ISourceDisponibilites* SourceDisponibilites;
  bool Comptage = false;
  bool ParSemaine;
  std::uint32_t NumeroRessource = 0;
  std::uint8_t Genre = 0;
  std::uint32_t Nombre = 0;
  std::vector<TDisponibiliteMoteur> Tampon;
};

}  // namespace brevanor
