#pragma once
// The set of resources to refresh of a base: changes note a resource (by genre 0 to 4 and
// number) and its figures are recomputed later, one at a time, by the update routine the
// displays give. Held in the base's context and installed as the base's
// IRessourcesARafraichir (ServicesRelations), from InitialiserRessourcesAMettreAJour to
// LibererRessourcesAMettreAJour.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "containers/TypesIndex.h"
#include "model/timetable/relations/ServicesRelations.h"

namespace brevanor {

class TNetBase;
class TContexteApplication;

class TRessourcesARafraichir : public IRessourcesARafraichir {
 public:
  static constexpr std::uint8_t NombreGenres = 5;
  // Recomputes the figures of one resource.
  using TRoutineMiseAJour = std::function<void(std::uint8_t genre, std::uint32_t ressource)>;

  TRessourcesARafraichir(TNetBase* base, TRoutineMiseAJour routine);

  // Adds the number to its genre's set (sorted, kept once); the genre's high bit is
  // ignored, a genre above 4 adds nothing.
  void AjouterRessource(std::uint8_t genre, std::uint32_t ressource) override;
  void RetirerRessource(std::uint8_t genre, std::uint32_t ressource);
  bool Contient(std::uint8_t genre, std::uint32_t ressource) const;
  // The numbers of a genre, in increasing order (empty for a genre above 4).
  std::vector<std::uint32_t> Ressources(std::uint8_t genre) const;
  // The union of five sets, one per genre.
  void AjouterEnsembles(const std::array<std::vector<std::uint32_t>, NombreGenres>& ensembles);
  // Every resource of the course on the course's weeks.
  void AjouterRessourcesDuCours(std::uint32_t cours);
  // The resource and its relatives: the class of a part (genre class part, or extension),
  // the parts, components and links (genre class, or extension); containing groups never.
  void AjouterRessourcesApparentees(std::uint8_t genre, std::uint32_t ressource, bool extension);
  // When the number is not 0 and in the set: takes it out and runs the update routine;
  // true when it was in the set.
  bool MettreAJourRessource(std::uint8_t genre, std::uint32_t ressource);
  // The caption of the refresh (20 characters at most).
  const std::string& Libelle() const { return LibelleMiseAJour; }
  // The same on the current record of the genre's table (read through the class services;
  // none installed or no current record: nothing, false); the last form makes the number
  // current first (false when it does not exist).
  void AjouterRessourceCourante(std::uint8_t genre);
  void RetirerRessourceCourante(std::uint8_t genre);
  bool MettreAJourRessourceCourante(std::uint8_t genre);
  bool MettreAJourRessourceCourante(std::uint8_t genre, std::uint32_t ressource);
  // Every teacher, group, class, class part and room of the base (empty records left out).
  void AjouterToutesRessources();

 private:
  TNetBase* Base;  // not owned
  TRoutineMiseAJour Routine;
  std::string LibelleMiseAJour;
  std::array<TypeTableauIndices, NombreGenres> Ensembles;
};

// Makes the set of the base (replacing a former one) and installs it; the set of the base,
// nil when none; frees it and takes it out of the base's services.
TRessourcesARafraichir* InitialiserRessourcesAMettreAJour(TContexteApplication& contexte, std::int32_t numeroBase,
                                                          TRessourcesARafraichir::TRoutineMiseAJour routine);
TRessourcesARafraichir* RessourcesAMettreAJour(TContexteApplication& contexte, std::int32_t numeroBase);
void LibererRessourcesAMettreAJour(TContexteApplication& contexte, std::int32_t numeroBase);
// Every resource of the base into its set (nothing when it has none).
void AjouterToutesRessourcesAMettreAJour(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
