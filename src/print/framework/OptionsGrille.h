#pragma once
// The options of a printed timetable grid: how many grids a page holds, where the time
// labels and the tranche headers stand, which days and steps are shown, the extra lines,
// the header fonts and a footer; the grid's rendering (TRenduGrille) and the course cells'
// (TRenduCours, the base of the printed timetables' renderings). Persisted in property bags.
#include <cstdint>
#include <vector>

#include "platform/Xml.h"
#include "print/framework/ImpressionOptions.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class TConvertisseurUnitesImp;

// A set of two places (bits): 1 before the grid (left or top), 2 after it (right or bottom).
inline constexpr std::uint8_t PlaceAvantGrille = 1, PlaceApresGrille = 2;
// The most days a list of shown days holds (its keys run from index 0 to 6).
inline constexpr std::uint32_t NombreJoursMaxGrille = 7;

class TRenduGrille : public TObject {
  BV_CLASSE(TRenduGrille)

 public:
  std::uint32_t HeureDebut = 0;
  std::uint32_t HeureFin = 0;
  std::vector<std::uint32_t> JoursUtiles{0, 1, 2, 3, 4, 5, 6};
  bool SeulementHorairesUtiles = false;
  bool SeulementTranchesUtiles = false;
  bool SansHoraireSiAucunCours = false;
  bool SeulementDebutsEtFins = false;
  TColor CouleurCoursUni = 0x02AFFFFF;
  bool HorairesEnLignes = true;
  double MargeEtiquettes = 0.3;  // millimetres
  bool AutoriserInterligneSerre = true;
  bool EncadrerTranches = false;
  bool EncadrerHoraires = false;
  bool QuadrillerFond = false;
  std::uint8_t Disponibilites = 0;
  bool DemiPension = true;
  bool SecondeBande = true;
  double EpaisseurDemiPension = 0.2, EpaisseurSecondeBande = 0.2, EpaisseurJours = 0.1;  // millimetres
  std::uint32_t DebutDemiPension = 0, DebutApresMidi = 0;
  std::uint32_t DebutSecondeBande = 0, FinSecondeBande = 0;
  std::uint32_t PasParJour = 0;
  std::int32_t PasParSequence = 0;
  bool SequencesDepuisApresMidi = false;

  // Pen widths and the label margin in device pixels across (at least 1).
  std::int32_t GetEpaisseurDemiPension(const TConvertisseurUnitesImp& c) const;
  std::int32_t GetEpaisseurSecondeBande(const TConvertisseurUnitesImp& c) const;
  std::int32_t GetEpaisseurJours(const TConvertisseurUnitesImp& c) const;
  std::int32_t GetMargeEtiquettes(const TConvertisseurUnitesImp& c) const;
};

// The base of the course renderings of the printed timetables.
class TRenduCours : public TObject {
  BV_CLASSE(TRenduCours)
};

// How one course field is rendered: shown or not, and its rendering code.
struct TRenduChampCours {
  std::uint8_t Affiche = 0;
  std::uint8_t Rendu = 0;
  void SetAffiche(std::uint8_t v) { Affiche = v; }
  void SetRendu(std::uint8_t v) { Rendu = v; }
};

class TOptionsImprimableGrille : public TOptionsImprimable {
  BV_CLASSE(TOptionsImprimableGrille)

 public:
  // Owns the course rendering (none: a plain TRenduCours).
  explicit TOptionsImprimableGrille(TPossede<TRenduCours> renduCours = {});

  TPossede<TRenduGrille> RenduGrille;
  std::uint8_t HorairesAffiches = 0;  // 0 segments, 1 first and last times, 2 sequences
  double LargeurMaxTranche = 0;       // centimetres
  TPoliceImpression PoliceTranches{7, 5, "Arial"};
  TPoliceImpression PoliceHoraires{7, 5, "Arial"};
  std::uint8_t StyleEntetes = 0;
  double FacteurHauteurEntete = 1.2;
  std::int32_t NbLignesMaxLibelles = 5;
  std::uint8_t PositionsHoraire = PlaceAvantGrille;
  std::uint8_t PositionsTranche = PlaceAvantGrille;
  TPossede<TRenduCours> RenduCours;
  std::int32_t NbGrillesMaxParPage = 1;
  bool OptimiserNbGrillesParPage = false;
  bool AutoriserSautPageAnticipe = false;
  bool IgnorerGrillesVides = false;
  bool AutoriserRepetitionGrilles = false;
  std::string PiedGrilles;
  std::int32_t NbTranchesMin = 0;

  void Echanger(TProprietes& sac, TSensEchange sens) override;
  // A yes/no question the planning options answer from their settings; no here.
  virtual bool Question() const { return false; }
};

// Brings older publication parameters up to date: the report's orientation into the picture
// bag, the printable's cross-reference and font keys (from the node's child "Imprimable")
// into the grid bag, a first and last day into the list of shown days.
void MettreAJourParametresPublication(TProprietes& rapport, TProprietes& grille, TProprietes& image,
                                      platform::TElementXml parametres);

}  // namespace brevanor
