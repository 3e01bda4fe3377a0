#pragma once
// The editors with which the coherence checker lets the user correct, in place, the data that
// make the failure shown: the maxima, half-days worked, guaranteed free slots and shortened
// days of the teacher or class concerned, a course's duration and its breaks, and the options
// the unavailability grid asks of its host. Which column or row shows which resource, the
// lists offered and the routing of each box to its teacher or class order are decided here;
// the windows only show them.
#include <array>
#include <span>
#include <string_view>
#include <cstdint>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Traduction.h"
#include "engine/constraints/ParametresMoteur.h"
#include "engine/models/OutilsModelesCalcul.h"
#include "engine/verifier/InterpretationEchec.h"

namespace brevanor {

// The first item of the lists of values: "-".
std::string TexteAucuneValeur();
// Resource strings translated, by their name less the prefix.
TLibellesModele LibellesRessources(std::string_view prefixe, std::span<const TChaineDeRessource* const> chaines);

// A time-constraint field of a teacher or class order.
enum class TChampContrainteHoraire : std::uint8_t {
  MaxHeuresParJour,
  MaxHeuresMatin,
  MaxHeuresApresMidi,
  JoursLibresGarantis,
  DemiJoursLibresGarantis,
  MaxMatinsTravailles,
  MaxApresMidisTravailles,
  TravailEnDemiJournee,
  JoursEcourtesMatin,
  HeuresEcourteesMatin,
  JoursEcourtesApresMidi,
  HeuresEcourteesApresMidi,
};

// A course as the course box shows it.
struct TDureesCoursCoherence {
  std::uint32_t Duree = 0, DureeMin = 0, DureeMax = 0;  // steps
  bool RespecteRecreations = false;
};

// What the editors read of the current base and the orders they give it. The orders' refusals
// are not reported: the editors are refilled from the base after every change.
class ISourceCoherenceVariable : public ISourceContraintesHoraires {
 public:
  // The name of a teacher (genre 0) or class (genre 2), as the columns' titles show it.
  virtual std::string NomRessource(std::uint8_t genre, std::uint32_t numero) = 0;
  // The start time of a place of the day.
  virtual std::string TexteHeurePlace(std::uint32_t place) = 0;
  // A number of grid steps as a duration.
  virtual std::string TexteDuree(std::uint32_t pas) = 0;
  // The base has an inter-class break in the morning or in the afternoon.
  virtual bool AvecInterClasse() = 0;
  virtual bool CoursExiste(std::uint32_t cours) = 0;
  // The course itself, or the father of a child course.
  virtual std::uint32_t CoursPrincipal(std::uint32_t cours) = 0;
  virtual TDureesCoursCoherence DureesCours(std::uint32_t cours) = 0;
  // The teacher (genre 0) or class (genre 2) order on that field.
  virtual void ModifierContrainte(std::uint8_t genre, std::uint32_t numero, TChampContrainteHoraire champ,
                                  std::int32_t valeur) = 0;
  // Through the course sheet; the duration the course has after it.
  virtual std::uint32_t ModifierDureeCours(std::uint32_t coursPrincipal, std::uint32_t duree) = 0;
  // The respect-the-breaks flag over weeks 1 to 52.
  virtual void ModifierRecreationsCours(std::uint32_t cours, bool respecter) = 0;
};

// The time combo boxes, by column (1, 2) or row.
enum class TControleContrainte : std::uint8_t {
  MaxHj1, MaxHm1, MaxHs1, MaxHj2, MaxHm2, MaxHs2,
  JoursEcourtesMatin1, HeuresEcourteesMatin1, JoursEcourtesApresMidi1, HeuresEcourteesApresMidi1,
  JoursEcourtesMatin2, HeuresEcourteesMatin2, JoursEcourtesApresMidi2, HeuresEcourteesApresMidi2,
  PLGj, PLGdj,
  DJTm1, DJTs1, DJTm2, DJTs2,
};

// A resource a column or row shows (genre 0 teacher, 2 class; Numero 0: none).
struct TRessourceColonne {
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
};

// A maxima column: its lists (each beginning with "-"), the indexes shown and the weekly total.
struct TColonneMaxima {
  bool Remplie = false;
  std::int32_t IndexJour = 0, IndexMatin = 0, IndexApresMidi = 0;
  std::vector<std::string> ListeMatin, ListeApresMidi;
  std::string Total;
};

// How a two-column (or two-row) box is laid out: the number of columns or rows shown, whether
// their titles show, and the resource of each.
struct TDispositionColonnes {
  std::int32_t Nombre = 1;
  bool TitresVisibles = false;
  std::array<TRessourceColonne, 2> Ressources{};
};

struct TBoiteCoursCoherence {
  bool EstPere = false;                // a child course: its father is shown
  std::string Libelle, Conseil;        // "Durée" or "Durée du père"; the hint
  std::vector<std::string> Durees;     // L to H steps
  std::uint32_t Etiquette = 0;         // L
  std::int32_t Index = 0;              // the duration minus L
  bool Recreations = false;
};

class TModeleCoherenceVariable {
 public:
  TModeleCoherenceVariable(const TParametresGrilleMoteur& grille, ISourceCoherenceVariable& source);

  // The editors' captions, by the name of their text ("MaximaHoraires", "Journee", ...).
  TLibellesModele Libelles;
  // The lists offered (each but the start and end lists begins with "-").
  std::vector<std::string> ListeJoursLibres, ListeDemiJoursLibres, ListeJoursEcourtes, ListeDemiJourneesTravaillees,
      ListeDebuts, ListeFins, ListeMaxJour;
  bool RecreationVisible = false;

  void PreparerResolution(std::uint8_t mode, std::uint8_t genre, std::uint32_t numero, std::uint8_t genreSecondaire,
                          std::uint32_t numeroSecondaire, const std::vector<std::uint32_t>& secondaires,
                          const std::vector<std::uint32_t>& cours, const TypeDomaineHebdomadaire& semaines);

  // The options the unavailability grid asks of its host.
  std::uint8_t TypeIndisponibilite = 2;  // 2 hard, 1 optional
  std::uint8_t Quinzaine = 2;            // 2 every week, 0 Q1, 1 Q2
  std::uint8_t ModeIndisponibiliteEchec = 0;
  // The grid is made for the failure when its mode is not 0.
  bool AvecGrilleIndisponibilites() const { return ModeIndisponibiliteEchec != 0; }
  // From the position after the cursor, the next course of the list that still exists; at
  // the end the cursor becomes -1, the course 0 and the answer false.
  bool CoursSuivant(std::int32_t& curseur, std::uint32_t& cours);
  std::int32_t NombreCours() const { return static_cast<std::int32_t>(ListeCours.size()); }
  const std::vector<std::uint32_t>& Cours() const { return ListeCours; }

  // The maxima columns (index 0 the resource, 1 the single secondary resource).
  const TColonneMaxima& Maxima(std::int32_t colonne) const { return ColonnesMaxima[static_cast<std::size_t>(colonne)]; }
  // The weekly total of a day maximum J, a morning maximum M and an afternoon maximum A (0 none).
  std::uint32_t TotalHebdomadaireMaxima(std::uint32_t j, std::uint32_t m, std::uint32_t a) const;
  std::uint32_t LongueurMatinMaximale(std::uint32_t apresMidi) const;
  std::uint32_t LongueurApresMidiMaximale(std::uint32_t matin) const;

  // The layouts the docking gives, and the indexes they show.
  TDispositionColonnes DispositionHorairesAmenages();
  TDispositionColonnes DispositionDemiJournees();
  // The teacher whose free slots are shown (Numero 0: none); the title shows only with a
  // secondary resource.
  TRessourceColonne RessourcePlagesLibres() const;
  bool TitrePlagesLibresVisible() const { return NumeroSecondaire != 0; }
  // Index shown by a half-days-worked combo for a value (8: "-").
  std::int32_t IndexDemiJournees(std::int32_t valeur) const;
  bool ColonneSecondaireEnPremier() const { return SecondaireEnPremier; }

  // A time combo changed to that index: the order it routes to, then the maxima refilled.
  void ChangerContrainte(TControleContrainte controle, std::int32_t index);
  // A "one half-day a day" box (column 1 or 2).
  void ChangerUneDemiJourneeParJour(std::int32_t colonne, bool coche);
  // The course box.
  const TBoiteCoursCoherence& BoiteCours() const { return Boite; }
  void ChangerDureeCours(std::int32_t index);
  void ChangerRecreations(bool coche);

  // The maxima box: the resource, and the single secondary resource beside it (titles shown).
  TDispositionColonnes DispositionMaxima() const;
  // The titles of the two columns or rows of a layout: the names of the resources shown.
  std::array<std::string, 2> Titres(const TDispositionColonnes& disposition);
  // The free slots' column: the teacher's values, each at most its list's last index (no
  // selection, -1, without a teacher).
  std::int32_t IndexJoursLibres();
  std::int32_t IndexDemiJoursLibres();
  // A shortened-days row: the day counts at most their list's last index, the cut places as read.
  struct TRangeeHorairesAmenages {
    std::int32_t JoursMatin = 0, HeureMatin = 0, JoursApresMidi = 0, HeureApresMidi = 0;
  };
  TRangeeHorairesAmenages RangeeHorairesAmenages(const TRessourceColonne& ressource);
  // A half-days-worked column: the indexes shown and the "one half-day a day" box.
  struct TColonneDemiJournees {
    std::int32_t IndexMatin = 0, IndexApresMidi = 0;
    bool UneDemiJourneeParJour = false;
  };
  TColonneDemiJournees ColonneDemiJournees(const TRessourceColonne& ressource);
  // A secondary resource is shown beside the resource.
  bool AvecSecondaire() const { return NumeroSecondaire != 0; }

  // The resource a column or row of a two-column box writes to (Numero 0: none).
  TRessourceColonne Cible(TControleContrainte controle) const;

 private:
  TDispositionColonnes Disposition(bool classeAvecSesValeurs);
  void RemplirMaxima(std::int32_t colonne, TRessourceColonne ressource);
  void RemplirMaximas();
  TRessourceColonne Principale() const { return {GenreRessource, NumeroRessource}; }
  TRessourceColonne Secondaire() const { return {GenreSecondaire, NumeroSecondaire}; }
  bool ClasseAvecJoursEcourtes();
  bool ClasseAvecDemiJournees();

  TParametresGrilleMoteur Grille;
  ISourceCoherenceVariable& Source;
  std::vector<std::uint32_t> ListeCours;
  std::uint8_t GenreRessource = 0, GenreSecondaire = 0;
  std::uint32_t NumeroRessource = 0, NumeroSecondaire = 0;
  bool SecondaireEnPremier = false;
  std::array<TColonneMaxima, 2> ColonnesMaxima{};
  TBoiteCoursCoherence Boite;
  std::uint32_t CoursBoite = 0;
};

}  // namespace brevanor
