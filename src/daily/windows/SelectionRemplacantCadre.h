#pragma once
// The list of possible replacements that both replacement windows embed, on the window kit:
// the search option and the wished-subject switch (teachers only), the candidates with the
// places or duration each can take (rows under the threshold in the insufficient style) and,
// for teachers, the replacements already made in the period chosen in the third heading, the
// teaching-team switch. Its rules are models/SelectionRemplacantModele.h.
#include <QLabel>
#include <map>
#include <memory>
#include <string>

#include "daily/windows/models/SelectionRemplacantModele.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

class TBVSkinCheckBox;
class TBVSkinListe;
class TBVSkinPanel;
class TBVbsSkinComboBox;
class TNetBase;
class TProprietes;

// The insufficient style's background, and the normal one.
inline constexpr TColor CouleurRemplacantInsuffisant = 0xE6E6E6;
inline constexpr TColor CouleurRemplacantSuffisant = 0xFFFFFF;
inline constexpr int HauteurLigneRemplacant = 17;

class TCadreSelectionRemplacant : public TBVSkinFrame {
 public:
  TCadreSelectionRemplacant(QWidget* parent, TProprietes& options, IFournisseurRemplacants& fournisseur,
                            TNetBase* base, std::uint8_t genre);
  ~TCadreSelectionRemplacant() override;

  // Reloads the options, asks the owner, rebuilds the rows and the period chooser.
  void Actualiser();
  // The resource's row selected (0: none).
  void SelectionnerRessource(std::uint32_t ressource);
  void SelectionnerLigne(int ligne);
  int HauteurNecessaire() const;
  int LargeurNecessaire() const;
  TModeleSelectionRemplacant& Modele() { return *ModeleListe; }
  // The text of a row's cell ("1", "2" or the totals' column).
  QString TexteCellule(int ligne, const std::string& colonne) const;
  QString TitreColonne(const std::string& colonne) const;
  // Where the row's name cell lies in the frame.
  QRect RectangleLigne(int ligne) const;

  QWidget* PanelOptionsLieesAuxAbsences;
  QLabel* LabelOptions;
  TBVbsSkinComboBox* ComboOptions;
  TBVSkinCheckBox* CBOptionsMatiere;
  TBVSkinListe* ListeRemplacants;
  QWidget* PanelAutresOptions;
  TBVSkinCheckBox* CBOptionsEquipePeda;
  TBVbsSkinComboBox* ComboPeriode = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void StockerOptions();
  void Disposer();
  TProprietes& Options;
  std::map<std::string, QString> Titres;  // by column: one line per heading row
  TNetBase* Base;
  std::uint8_t Genre;
  std::unique_ptr<TModeleSelectionRemplacant> ModeleListe;
};

}  // namespace brevanor
