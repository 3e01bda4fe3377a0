#pragma once
// The forecast structure window without a widget: the levels that have MEF and the current
// one, the rows of the mode (by MEF or by forecast class), the twelve columns with their hints
// and their click actions per mode, the columns shown, the buttons' states, how each cell is
// drawn (text, background role, bold, red, grey, marks) and each action on the base. Every
// action is one base transaction: a refusal rolls it back, beeps and shows its message; in
// consultation nothing changes the base.
#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "forecast/windows/models/LignesStructurePrev.h"
#include "forecast/windows/models/ListeMEFPrevision.h"

namespace brevanor {

struct TSessionPrevision;

enum ColonneStructure : std::uint8_t {
  ColSMatiere = 0, ColSDiscipline, ColSClasse, ColSEffectif, ColSPonderation, ColSDureeClasse, ColSNombreClasses,
  ColSDureeDedoublee, ColSDureeReduite, ColSNombreGroupes, ColSBesoins, ColSBesoinsPonderes
};
inline constexpr std::size_t NombreColonnesStructure = 12;

// What a click on a cell does (on a subject total, first its subject is shown or hidden).
enum class ActionStructure : std::uint8_t {
  Basculer, ChoixDiscipline, DialogueDisciplines, DetailMEF, SaisieEffectif, SaisieNombreClasses, SaisieNombreGroupes,
  SaisieNombreStructures
};

struct TColonneStructure {
  const char* Identifiant;
  int Largeur;
  const char* Hint;
  ActionStructure Action;
};
// The columns of a mode, in their order.
const std::array<TColonneStructure, NombreColonnesStructure>& ColonnesStructure(bool parClasse);
// The header: the title of a column spanning both rows, or of the second row with the group
// title spanning the first row over several columns ({first, last} of the span).
struct TTitreColonneStructure {
  const char* Titre;          // both rows, or the second row
  const char* TitreGroupe;    // the first row's group, nil when the title spans both rows
  std::uint8_t PremiereDuGroupe, DerniereDuGroupe;
};
TTitreColonneStructure TitreColonneStructure(std::uint8_t colonne, bool parClasse);

// The roles of a cell's background in the list's colour set.
enum class FondStructure : std::uint8_t { Normal, PremiereClaire, SecondeClaire, NonModifiable, Blanc };

struct TStyleCelluleStructure {
  std::string Texte;
  FondStructure Fond = FondStructure::Normal;
  bool Gras = false, Rouge = false, Grise = false, Droite = false;
  std::string Complement;     // right-aligned in the cell's last pixels: the election mode, the expected headcount
  int LargeurComplement = 0;
  std::string Marque;         // "<" or ">" in a 10-pixel box at the left
  bool Bande = false;         // a 10-pixel stripe at the left: the row lies under a sub-subject subtotal
  FondStructure FondBande = FondStructure::Normal;
  bool BandeHaut = false, BandeBas = false;  // the stripe reaches over the row's top or bottom border
  bool Cartouche = false;     // the discipline cartridge drawn before the number
};

// What the window asks of its dialogs (defaults: cancelled).
struct IServicesStructurePrev : IServicesListeMEF {
  // A radio dialog: the index of the item chosen (items are text keys), -1 when cancelled.
  virtual int ChoisirParmi(const char* titre, const char* texte, const std::vector<const char*>& items, int courant) {
    (void)titre, (void)texte, (void)items, (void)courant;
    return -1;
  }
  // The discipline selection: true with a discipline chosen.
  virtual bool ChoisirDiscipline(std::uint32_t& discipline) {
    (void)discipline;
    return false;
  }
  // An in-place whole-number entry prefilled with the value: false when abandoned or empty.
  virtual bool SaisirNombre(std::uint8_t colonne, std::size_t ligne, std::int32_t& valeur) {
    (void)colonne, (void)ligne, (void)valeur;
    return false;
  }
  // The alignment headcount dialog of a structure of forecast classes: true when confirmed
  // (and written).
  virtual bool SaisirEffectifAlignement(std::uint32_t structure) {
    (void)structure;
    return false;
  }
  // The discipline dialog of a forecast structure for its classes (0) or its groups (1); the
  // MEF detail of a forecast structure.
  virtual void OuvrirDisciplinesStructure(std::uint32_t structure, std::uint8_t genre) { (void)structure, (void)genre; }
  virtual void AfficherDetailMEF(std::uint32_t structure) { (void)structure; }
  // The last number entry ended by its validation key, not by Escape nor by leaving the cell.
  virtual bool SaisieValidee() { return false; }
  // The rows were rebuilt within an action (an entry going on to the next empty cell): the
  // list shows them before the next entry opens.
  virtual void LignesReconstruites() {}
};

// The automatic calculation of the number of structures by MEF, as its dialog installs it: run
// over the rows by MEF with the window's services, true when the base changed. None installed:
// the calculation button stays disabled.
using TCalculNombreStructures =
    std::function<bool(TNetBase* base, TInfosAffichageStructureMefPrev& lignes, IServicesListeMEF& services)>;
void InstallerCalculNombreStructures(TCalculNombreStructures calcul);
bool CalculNombreStructuresInstalle();

class TModeleStructurePrev {
 public:
  TModeleStructurePrev(TNetBase* base, IServicesStructurePrev* services);
  ~TModeleStructurePrev();

  TNetBase* Base() const { return BaseStructures; }
  IServicesStructurePrev& Servir() { return Services != nullptr ? *Services : Defaut; }
  TSessionPrevision& Session();
  bool Consultation();
  bool ParClasse() const;
  TInfosAffichageStructurePrev& Lignes() {
    if (ParClasse()) return *Classes;
    return *Mefs;
  }
  TInfosAffichageStructureClassePrev& LignesClasse() { return *Classes; }
  TInfosAffichageStructureMefPrev& LignesMef() { return *Mefs; }

  // ---- Levels: the levels that have MEF in their display order; the current one kept when it
  // has MEF, else the first; its label for the combo.
  void ChargerNiveaux();
  const std::vector<std::uint32_t>& Niveaux() const { return NiveauxAvecMEF; }
  std::uint32_t NiveauCourant();
  // The combo's choice: true when the level changed.
  bool ChoisirNiveau(std::size_t indice);
  std::string TexteNiveau(std::uint32_t niveau) const;

  // ---- The refresh: the rows of the current level in the deployment state; the messages of
  // a level without MEF or without structures (by MEF) are returned to show.
  void Actualiser(const std::vector<std::uint32_t>& selection);
  // The columns shown: the weighting and weighted-needs columns only with a non-neutral
  // weighting.
  bool ColonneVisible(std::uint8_t colonne);
  bool PeutRegrouper() const;
  bool PeutDegrouper() const;
  std::string TexteApresCombo() const;
  // The message after a refresh (empty: none): no level with MEF, or by MEF no row.
  std::string MessageActualisation() const { return Message; }

  // ---- Drawing: the cell of a shown row (from 1).
  TStyleCelluleStructure Style(std::size_t ligne, std::uint8_t colonne);
  std::string TexteTotal(std::uint8_t colonne) const;
  // The hint of a cell (empty: none; only by MEF over the two number columns) and the hand
  // cursor.
  std::string Hint(std::size_t ligne, std::uint8_t colonne);
  bool CurseurMain(std::size_t ligne, std::uint8_t colonne);
  // An editable number-of-groups cell by forecast class: counted in groups and, split, an
  // alignment.
  bool NombreStructuresModifiable(const TLigneStructurePrev& l) const;

  // ---- Actions; each answers whether the rows must be refreshed.
  // A click on a cell (on the cartridge picture when surCartouche).
  bool Cliquer(std::size_t ligne, std::uint8_t colonne, bool surCartouche = false);
  bool Regrouper();
  // After a grouping and its refresh: with exactly one row selected, its number of structures
  // entry opens at once (true when it changed the base).
  bool SaisirApresRegroupement();
  bool Degrouper();
  // The deployment button: the toggles emptied, the state remembered.
  void Deployer(bool deploye);
  // The key button: the subject display mode chosen; the mode button: the calculation mode.
  bool ParametrerAffichageMatiere();
  bool ChoisirModeCalcul();
  // The calculation of the numbers by MEF (installed, not in consultation).
  bool CalculPossible();
  bool CalculerNombreStructures();

 private:
  bool Appliquer(const std::function<bool(TResultatParCode**)>& travail);
  bool SaisirNombreMEF(const TLigneStructurePrev& l, std::size_t ligne, std::uint8_t colonne, bool groupes);
  // The entry of a number by MEF, going on down the column to the next empty cell after an
  // empty cell validated by its key.
  bool SaisirNombresMEF(std::size_t ligne, std::uint8_t colonne, bool groupes);
  // The next shown detail row after that one counted in groups (or classes) without a number
  // (0: none).
  std::size_t LigneVideSuivante(std::size_t ligne, bool groupes) const;

  TNetBase* BaseStructures;
  IServicesStructurePrev* Services;
  IServicesStructurePrev Defaut;
  std::unique_ptr<TInfosAffichageStructureMefPrev> Mefs;
  std::unique_ptr<TInfosAffichageStructureClassePrev> Classes;
  std::vector<std::uint32_t> NiveauxAvecMEF;
  std::string Message;
};

// Where a dialog opened from a cell of the structure list shows, in the list's own pixels: at
// the column's left edge and under the clicked grid row, each shown row taking its height plus
// its line.
struct TPositionDialogue {
  int X = 0, Y = 0;
  bool operator==(const TPositionDialogue&) const = default;
};
TPositionDialogue PositionDialogueCellule(int gaucheColonne, int ligne, int lignesFixes, int ligneHaut, int hauteurLigne);

// The calculation mode of the forecast structures (by MEF headcounts or by forecast class
// headcounts), chosen in the radio dialog and written to the base's settings; true when a mode
// was written (the base's data marked as changed), false in consultation, when cancelled or
// refused (the refusal shown).
bool ChoisirModeCalculStructures(TNetBase* base, IServicesStructurePrev& servir);

}  // namespace brevanor
