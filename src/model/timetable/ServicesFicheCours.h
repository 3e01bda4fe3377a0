#pragma once
// What the course operations of a base use of the course dialogs: the course sheet (a card
// gathering courses and the lines of their resources), as one interface installed for a base
// number in the application context by the course dialogs (none installed: nil).
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Duree.h"
#include "kernel/TableauIndices.h"

namespace brevanor {

class TContexteApplication;

// The course sheet record (TypeFicheCours): the summary of a set of courses, their merged
// frequency, duration and hours, and six lists (kinds 0 subjects, 1 teachers, 2 groups,
// 3 classes, 4 class parts, 5 rooms) in which every resource of the courses is listed once
// with the number of courses that use it. The routines that build it are the course dialogs'
// (ui/coursedialogs/models/FicheCours.h). The global one lives in the grid-module context.
inline constexpr std::size_t NombreListesFicheCours = 6;
// The lists of a course sheet, in their order.
enum : std::uint8_t {
  ListeFicheMatieres = 0,
  ListeFicheProfesseurs = 1,
  ListeFicheGroupes = 2,
  ListeFicheClasses = 3,
  ListeFichePartiesDeClasse = 4,
  ListeFicheSalles = 5,
};

// The resource genre of a list kind (its low 8 bits): groups 2 give 1, classes 3 give 2,
// class parts 4 give 3, any kind from 5 on gives 4 (rooms), subjects and teachers 0.
inline std::uint8_t GenreDeListeFicheCours(std::uint32_t liste) {
  const std::uint32_t k = liste & 0xFFu;
  return k >= 5 ? 4 : k >= 2 ? static_cast<std::uint8_t>(k - 1) : 0;
}

// A simple week: one array of cells per week alternation.
using TSemaineFicheCours = std::array<std::vector<std::uint32_t>, 2>;

// One entry of the lists (the chain of entries is the ordered sequence TypeFicheCours::Elements).
struct TypeElementFicheCours {
  std::uint32_t Numero = 0;   // subject or resource number; 0 for a list's empty first entry
  std::uint32_t Valeur = 0;   // a subject's election modality (0 none, 1 to 5); else 0
  std::uint8_t Liste = 0;     // list kind 0 to 5
  std::uint32_t Nombre = 0;   // how many of the sheet's courses use it
  TSemaineFicheCours Occupation;  // the week occupation of the resource and its relatives
  bool EstRemplacement = false;
  std::vector<std::uint64_t> Liens;  // keys: genre in the low byte, number in the high 32 bits
};

struct TypeFicheCours {
  TypeFicheCours() { Vider(); }
  std::uint8_t Type = 0;       // the frequency (Frequence: the course's Periode values, 2 every week)
  TTableauIndices Cours;       // the course numbers, sorted
  std::uint32_t Duree = 0;     // in steps
  TypeDomaineHebdomadaire Domaine;  // its weeks (Semaines: those given with the first course)
  // Per place of the week, when the record carries them: the occupation counts of the first
  // and the second fortnight, and the failure counts (the grids' copy of the counts of
  // Places and OccupationsMarquees, made by the summary).
  bool AvecComptes = false;
  std::vector<std::uint32_t> Occupation1, Occupation2, Echecs1, Echecs2;
  std::uint32_t MasqueComptes = 0xFFFFFFFFu;  // the base's count mask on the failure counts

  TDuree VolumeHoraire;        // the hours of the extracted courses over the active weeks
  // The entries ordered by list kind, within a kind in order of insertion; the entries of
  // kind k are at the 1-based positions DebutListe[k] to DebutListe[k] + TailleListe[k] - 1.
  std::vector<TypeElementFicheCours> Elements;
  std::array<std::uint32_t, NombreListesFicheCours> DebutListe{1, 2, 3, 4, 5, 6};
  std::array<std::uint32_t, NombreListesFicheCours> TailleListe{1, 1, 1, 1, 1, 1};
  TSemaineFicheCours PlacesAnnexes;
  TSemaineFicheCours OccupationsMarquees;
  TSemaineFicheCours Places;   // the place map: marks in bits 24 to 30, conflicts in 0 to 23
  bool GroupeComplet = false;
  bool AvecInterClasse = false;
  bool TousFils = false;
  bool NonPlace = false;

  std::uint32_t NbElements() const { return static_cast<std::uint32_t>(Elements.size()); }
  // Empties the course selection and the counts; the lists keep one empty entry each.
  void Vider() {
    Type = 0;
    Cours.Vider();
    Duree = 0;
    Domaine = {};
    AvecComptes = false;
    Occupation1.clear();
    Occupation2.clear();
    Echecs1.clear();
    Echecs2.clear();
    VolumeHoraire = TDuree();
    Elements.clear();
    for (std::uint8_t k = 0; k < NombreListesFicheCours; ++k) {
      TypeElementFicheCours& e = Elements.emplace_back();
      e.Liste = k;
      DebutListe[k] = k + 1u;
      TailleListe[k] = 1;
    }
    for (TSemaineFicheCours* s : {&PlacesAnnexes, &OccupationsMarquees, &Places})
      for (auto& moitie : *s) std::fill(moitie.begin(), moitie.end(), 0u);
    GroupeComplet = AvecInterClasse = TousFils = NonPlace = false;
  }
  bool EstVide() const { return Cours.GetNombreElements() == 0; }
};

// The course sheet window's services to the course operations.
struct IServicesFicheCours {
  virtual ~IServicesFicheCours() = default;
  // Adds the course to the sheet.
  virtual void AjouterCoursFicheCours(std::uint32_t cours) = 0;
  // Adds the course to the sheet on those weeks (the displays' active weeks); by default as
  // the form above.
  virtual void AjouterCoursFicheCoursSurSemaines(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
    (void)semaines;
    AjouterCoursFicheCours(cours);
  }
  // Empties the sheet before it is filled again.
  virtual void InitialiserFicheCours() {}
  // Refreshes the sheet's summary.
  virtual void ActualiserSyntheseFicheCours() = 0;
  // Removes the resource lines that repeat another line.
  virtual void SupprimerLignesEnDouble() = 0;
  // Regroups the resource lines of the genre (groups 1, classes 2, class parts 3) with the
  // resources they share.
  virtual void RegrouperLignesRessources(std::uint8_t genre) = 0;
};

// The course sheet of a base number in the context: nil until installed.
IServicesFicheCours* ServicesFicheCours(TContexteApplication& contexte, std::int32_t numeroBase);
// Installs it (not owned; nil uninstalls).
void InstallerServicesFicheCours(TContexteApplication& contexte, std::int32_t numeroBase,
                                 IServicesFicheCours* services);

}  // namespace brevanor
