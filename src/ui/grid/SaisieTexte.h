#pragma once
// The one-line text query: a skinned dialog with OK and Cancel hosting a frame of a label above
// an entry. OK stays disabled until the entry's text changes once; then even an empty text can
// be confirmed.
#include <QString>
#include <memory>

#include "ui/grid/models/SaisieTexte.h"

#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {

class TBVbsSkinPanel;
class TBVLabel;
class TBVbsSkinEdit;

class TCadreInputQuery : public TBVSkinFrame {
 public:
  explicit TCadreInputQuery(QWidget* parent = nullptr);
  std::string NomClasse() const override { return "TCadreInputQuery"; }
  // The design: the panel, its label ("Choisir") and its entry ("DataEdit").
  bool ChargerRessource() override;
  // Puts the query's label and text into the controls (the model then counts no change).
  void Definir(const QString& libelle, const QString& texte);
  // A change of the entry's text enables the OK button of the dialog that owns the frame.
  void DataEditChange();
  const TModeleSaisieTexte* Modele() const { return ModeleSaisie.get(); }

  TBVbsSkinPanel* PanelQuery = nullptr;
  TBVLabel* LabelQuery = nullptr;
  TBVbsSkinEdit* DataEdit = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  std::unique_ptr<TModeleSaisieTexte> ModeleSaisie;
};

// The dialog of the query, built (not shown): button set OK and Cancel, the title, a frame of
// the class with the label and the initial text, OK disabled. Owned by the caller.
TBVCustomBoiteDeDialogue* CreerDialogueSaisieTexte(TClasseCadre cadre, const QString& titre, const QString& libelle,
                                                   const QString& texte);
// The query run modally: true when the user confirmed, the text then holding the entry's
// content; false when cancelled, the text unchanged.
bool SaisirTexte(TClasseCadre cadre, const QString& titre, const QString& libelle, QString& texte);

}  // namespace brevanor
