#pragma once
// The MEF list's logic: the cells of its six columns and of its creation row, the selection
// that feeds the edit buffer and the detail window, the in-place editors and the menu actions
// on the selected MEF. Every change goes through the MEF orders, one user action in one base
// transaction; a refusal undoes it and its message is shown. In consultation nothing changes
// the base and no creation row is drawn.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/resources/models/ListeMEF.h"
#include "ui/lists/models/GenresListeEdition.h"
#include "ui/resources/models/ModificationsListes.h"

namespace brevanor {

class TNetBase;
struct TSessionPrevision;

// The MEF genre of the display model.
inline constexpr std::uint8_t GenreAffichageMEF = 8;
// The number entry kinds: a headcount, a headcount per class.
inline constexpr std::uint8_t SaisieEffectif = 1, SaisieEffectifParClasse = 7;
// The entry exit states of the kit: left with Escape, left by moving out of the cell.
inline constexpr std::uint32_t SortieEchap = 2, SortieAilleurs = SortieCelluleEditeur;

// What the list asks of its window, the display model and the dialogs; every answer has a
// "nothing" default (entries cancelled, questions Yes).
struct IServicesListeMEF : IServicesModificationsListes {
  // The number entry window of that kind, from the value: its modal result (1: OK).
  virtual std::int32_t SaisirValeurNumerique(std::uint8_t genre, std::int32_t& valeur) {
    (void)genre, (void)valeur;
    return 2;
  }
  virtual void Bip() {}
  // The base's data changed (the main window's modification mark).
  virtual void SignalerModification() {}
  // The current display refreshed; every display refreshed with those options (bits 0 to 3).
  virtual void ActualiserAffichageCourant() {}
  virtual void ActualiserAffichages(std::uint8_t options) { (void)options; }
  // The MEF list's rows selected as the set says.
  virtual void AppliquerSelectionMEF(const std::vector<std::uint32_t>& mefs) { (void)mefs; }
  // The administration base a MEF may come from, named when one is deleted.
  virtual std::string NomBaseAdministrative() { return TContexteSuppressionListe().NomBaseAdministrative; }
  // The base's default headcount per class.
  virtual std::uint32_t EffectifParClasseDefaut() { return 30; }
};

// An in-place entry as the kit hands it back: validated or not, its text and its exit state.
struct TSaisieCellule {
  bool Validee = false;
  std::string Texte;
  std::uint32_t Sortie = 0;
};

// A number typed in an entry (at most 3 digits, spaces around ignored); false for any other text.
bool NombreSaisi(const std::string& texte, std::uint32_t& valeur);

// What an editor answers the list: the edit done, and whether to move on to the next cell.
struct TEditionMEF {
  bool Faite = false;
  bool Suivante = false;
};

class TModeleListeMEF {
 public:
  TModeleListeMEF(TNetBase* base, IServicesListeMEF* services);

  TNetBase* Base() const { return BaseMEF; }
  TSessionPrevision& Session();
  IServicesListeMEF& Servir() { return Services != nullptr ? *Services : Defaut; }
  bool Consultation();
  // The question shown only when the confirmations are on.
  bool AfficherConfirmations = true;

  // ---- Cells
  // The text of a column for MEF N: label, codes, level's label; the headcount empty at 0, the
  // headcount per class "-" at 0.
  std::string TexteCellule(std::uint32_t mef, std::uint8_t colonne);
  static std::uint16_t AlignementColonne(std::uint8_t colonne);
  // The creation row: the label column shows the buffer while it is typed, else the bold
  // invitation; the code column the buffer's code while typed. Nothing in consultation.
  std::string TexteCreation(std::uint8_t colonne, bool enSaisie, bool& gras);
  // The title: the long caption unless it is wider than the cell less 10 pixels.
  static const std::string& TexteTitre(const std::string& longue, const std::string& courte,
                                       std::int32_t largeurLongue, std::int32_t largeurCellule);

  // ---- Selection: the buffer takes the first selected MEF (cleared when none); the detail
  // window's MEF become the selection.
  void SelectionChangee(const std::vector<std::uint32_t>& mefs);

  // ---- Editors, on MEF N or on the creation row (0)
  TEditionMEF EditerLibelle(std::uint32_t mef, const TSaisieCellule& saisie);
  TEditionMEF EditerCode(std::uint32_t mef, const TSaisieCellule& saisie);
  TEditionMEF EditerCode2(std::uint32_t mef, const TSaisieCellule& saisie);
  TEditionMEF EditerEffectif(std::uint32_t mef, const TSaisieCellule& saisie);
  TEditionMEF EditerEffectifParClasse(std::uint32_t mef, const TSaisieCellule& saisie);
  // The level chooser: the chooser's answer (1 validated) and its row from 1 (the default
  // level first).
  TEditionMEF ChoisirNiveau(std::uint32_t mef);
  // The MEF created from the creation row, 0 when none.
  std::uint32_t DernierCree() const { return Cree; }

  // ---- Deletion of the selected MEF, each its own order, under the reference lists' MEF rules
  // (one question for them all; a MEF given to a class told and kept, one from the
  // administration base asked again). When one went, the MEF that remain become the
  // selection, published, and the base is told of the change. The MEF deleted.
  std::vector<std::uint32_t> Supprimer(const std::vector<std::uint32_t>& mefs);

  // ---- Menu actions on the selected MEF (true when orders were sent)
  void ToutSelectionner();
  bool AffecterEffectif(const std::vector<std::uint32_t>& mefs);
  bool AffecterNiveau(const std::vector<std::uint32_t>& mefs);
  bool AffecterEffectifParClasse(const std::vector<std::uint32_t>& mefs);

  // The level chooser's list: the default level then the levels in their order.
  TChoixListe ChoixNiveaux(const char* legende);

 private:
  // Runs the work in one transaction; a refusal (false) undoes it, beeps and shows the
  // message given (the result's when the key is empty). True when it was applied.
  bool Appliquer(const std::function<bool(TResultatParCode**)>& travail, const char* cleRefus);
  bool Confirmer(const std::vector<std::uint32_t>& mefs, const char* cle);
  TEditionMEF EditerTexte(std::uint32_t mef, const TSaisieCellule& saisie, std::uint8_t colonne);
  TEditionMEF EditerNombre(std::uint32_t mef, const TSaisieCellule& saisie, bool videVautZero);
  std::string Traduire(std::string_view cle) const;

  TNetBase* BaseMEF;
  IServicesListeMEF* Services;
  IServicesListeMEF Defaut;
  std::uint32_t Cree = 0;
};

}  // namespace brevanor
