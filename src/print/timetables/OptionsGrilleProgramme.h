#pragma once
// The program's options of a printed timetable grid: which related resources add their
// courses, how blocks are coloured, the title comment, the priority legend and the bands per
// grid; what a course block shows and in which order (TRenduCoursZOK), with the content order
// kept in a property bag (TOrdresNodeTreeControlZOK). Read from bags bounded, written whole.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Version.h"
#include "print/framework/OptionsGrille.h"
#include <vector>

namespace brevanor {

class TContexteApplication;

// An empty nested bag written under the name (when missing) before the dotted keys that go
// into it; nothing on reading.
void EchangerNoeudOptions(TProprietes& sac, std::string_view nom, TSensEchange sens);
// A set of sizeof(T) bytes whose read value is kept only when it holds no bit outside the
// known ones.
template <class T>
  requires std::is_unsigned_v<T>
void EchangerEnsembleConnu(TProprietes& sac, std::string_view cle, T& v, T connus, TSensEchange sens) {
  T lu = v;
  sac.EchangerEnsemble(cle, &lu, sens, static_cast<int>(sizeof(T)));
  if (sens == seLire && (lu & static_cast<T>(~connus)) == 0) v = lu;
}

// TypeOptionFiltreCours: bits of the one-byte set FiltreCours.
enum TypeOptionFiltreCours : std::uint8_t {
  impQueCoursDuDomaine = 0,
  impAvecClassePourClasse,
  impAvecPartiePourClasse,
  impAvecClassePourPartie,
  impAvecPartiePourPartie,
  impAvecComposantePourGroupe,
};
inline constexpr std::uint8_t BitImp(std::uint8_t element) { return static_cast<std::uint8_t>(1u << element); }
inline constexpr std::uint8_t FiltreCoursConnu = 0x3F;

enum TypeCouleurCoursImp : std::uint8_t {
  impCouleurSans = 0,
  impCouleurFondMatiere,
  impCouleurTexteMatiere,
  impCouleurFondUni,
  impCouleurFondSite,
  impCouleurTexteSite,
};

enum TypeEltContenuCours : std::uint8_t {
  ContenuMatiere = 0,
  ContenuProfesseurs,
  ContenuClassesGroupesParties,
  ContenuAutresClassesGroupes,
  ContenuSalles,
  ContenuSites,
  ContenuPonderation,
  ContenuAlternance,
  ContenuLibelleCours,
};
inline constexpr int NombreEltsContenuCours = 9;

enum TypeEltRenduMatiere : std::uint8_t { impAffCode = 0, impAffLibelle };
enum TypeEltRenduProf : std::uint8_t {
  impAffProfAbrev = 0,
  impAffProfNom,
  impAffProfPrenom,
  impAffProfQueInitiale,
  impAffProfCivilite,
};
enum TypeEltRenduClasseGroupePartie : std::uint8_t { impAffNomCompletPartie = 0, impAffUniquementNomPartie };

// A content order in a property bag: a nested bag under the key, one integer per position
// named key + ".Elt_" + position. Read only whole: the nested bag holds exactly as many values
// as the order has positions, each position key present and the values a permutation of the
// positions; otherwise the order stays as it was.
// (The content frame's tree sorts by a copy of it in the kit's order object.)
class TOrdresNodeTreeControlZOK {
 public:
  explicit TOrdresNodeTreeControlZOK(int nombre = 0) : ordres_(static_cast<std::size_t>(nombre > 0 ? nombre : 0), -1) {}
  // The identity order of n positions.
  static TOrdresNodeTreeControlZOK Identite(int n);

  int Nombre() const { return static_cast<int>(ordres_.size()); }
  // Entry i (0-based); outside the count they raise the range error.
  int GetOrdre(int i) const { return ordres_.at(static_cast<std::size_t>(i)); }
  void SetOrdre(int i, int cle) { ordres_.at(static_cast<std::size_t>(i)) = cle; }
  const std::vector<int>& Ordres() const { return ordres_; }
  void Echanger(TProprietes& sac, std::string_view cle, TSensEchange sens);

 private:
  std::vector<int> ordres_;
};

// One content element of a block: shown or not, and the font style of its texts (bits of
// StyleGras, StyleItalique, StyleSouligne, StyleBarre).
struct TElementRenduCours {
  bool Actif = false;
  std::uint8_t Style = 0;
};

class TRenduCoursZOK : public TRenduCours {
  BV_CLASSE(TRenduCoursZOK)

 public:
  TElementRenduCours Matiere{true, StyleGras};
  TElementRenduCours Professeur{true, 0};
  TElementRenduCours ClasseGroupePartie{true, 0};
  TElementRenduCours Salle{true, StyleItalique};
  TElementRenduCours AutresClassesGroupes{false, 0};
  TElementRenduCours Site{false, StyleItalique};
  TElementRenduCours Alternance{false, 0};
  TElementRenduCours Ponderation{false, 0};
  TElementRenduCours LibelleCours{false, 0};
  TElementRenduCours DateClotureNotation{false, 0};
  std::uint8_t RenduMatiere = BitImp(impAffLibelle);
  std::uint8_t RenduProf = BitImp(impAffProfNom);
  std::uint8_t RenduClasseGroupePartie = 0;
  TOrdresNodeTreeControlZOK OrdreContenu = TOrdresNodeTreeControlZOK::Identite(NombreEltsContenuCours);

  // The element added to the set (present) or taken out; an element above 7 is ignored.
  void SetElementRenduMatiere(std::uint8_t element, bool present);
  void SetElementRenduProf(std::uint8_t element, bool present);
  void SetElementRenduClasseGroupePartie(std::uint8_t element, bool present);

  // The shown flags, the three sets and the order (the styles are not kept).
  void Echanger(TProprietes& sac, TSensEchange sens);
};

// What the school gives the grid options at their creation: the steps of a day and of a
// sequence, the first step of the half-board period and the first after it, whether the
// sequences of the afternoon count from its start, and the version record of the open base
// (none known: options read as saved by this version).
struct TReglagesGrilleEcole {
  std::uint32_t PasParJour = 20;
  std::int32_t PasParSequence = 2;
  std::uint32_t DebutDemiPension = 10, DebutApresMidi = 10;
  bool SequencesDepuisApresMidi = false;
  bool VersionConnue = false;
  TVersionLogiciel VersionBase{};
};
// Those of the context's current base (the defaults without one).
TReglagesGrilleEcole ReglagesGrilleEcole(TContexteApplication& contexte);

class TOptionsImprimableGrilleZOK : public TOptionsImprimableGrille {
  BV_CLASSE(TOptionsImprimableGrilleZOK)

 public:
  // The grid rendering preset from the school: every step and every day shown, the half-board
  // lines at its steps, the mid-day break lines off; the course rendering a TRenduCoursZOK.
  explicit TOptionsImprimableGrilleZOK(const TReglagesGrilleEcole& reglages = {});

  TypeDomaineHebdomadaire Semaines{};  // empty: Periode applies
  std::uint32_t Periode = 0;
  std::string CommentaireTitre;
  std::uint8_t FiltreCours = BitImp(impAvecClassePourClasse) | BitImp(impAvecPartiePourClasse);
  std::uint8_t CouleurCours = impCouleurFondMatiere;
  bool LegendePriorite = false;
  std::int32_t NbTranchesParGrille = 10;
  bool OptimiserNbLignesParPage = false;

  TRenduCoursZOK& Rendu() const { return static_cast<TRenduCoursZOK&>(*RenduCours); }
  // The framework's keys, the renderer's, then these options' own.
  void Echanger(TProprietes& sac, TSensEchange sens) override;

 private:
  bool versionConnue_;
  TVersionLogiciel version_;
};

}  // namespace brevanor
