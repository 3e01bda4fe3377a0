/*
 * Gives the student forms silent ways to fill combos and date edits, event hooks for the Delete
 * key and the loss of focus, and the opening of a reference editor. Filling is silent so that
 * showing a stored value is not taken for an edit by the user; a caller that wants the change
 * applied must do it itself.
 */
#include "ui/sheets/students/CommunCadresEleve.h"

#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "kernel/Traduire.h"
#include "model/administration/UtilitairesAdresse.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/sheets/students/models/ServicesFichesEleves.h"

namespace brevanor {

namespace {

// Runs its routine on an event of the watched widget that the test accepts; the event goes on.
class TFiltreEleve : public QObject {
 public:
  // Both users pass the watched widget as parent, so the filter is destroyed with it.
  TFiltreEleve(QObject* parent, std::function<bool(QEvent*)> test, std::function<void()> routine)
      : QObject(parent), Test(std::move(test)), Routine(std::move(routine)) {}
  // The routine runs before the widget sees the event, so it finds the widget's state from before
  // the key or the focus change.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (Routine && Test(e)) Routine();
    return QObject::eventFilter(o, e);
  }

 private:
  std::function<bool(QEvent*)> Test;
  std::function<void()> Routine;
};

}  // namespace

QString TexteCadreEleve(const std::string& texte) { return QString::fromStdString(texte); }

void RemplirComboEleve(TBVbsSkinComboBox* combo, const TListeGenre& liste, int item) {
  // Without the blocker, clear and the first addItem would emit currentIndexChanged, since Qt
  // selects row 0 when an empty combo gets its first item. That is also why the wanted row is set
  // last.
  const QSignalBlocker bloque(combo);
  combo->clear();
  for (const auto& [texte, numero] : liste) combo->addItem(QString::fromStdString(texte), QVariant::fromValue(numero));
  combo->setCurrentIndex(item);
}

void SelectionnerComboEleve(TBVbsSkinComboBox* combo, int item) {
  const QSignalBlocker bloque(combo);
  combo->setCurrentIndex(item);
}

void AfficherDateEleve(TBVbsSkinDateEdit* edit, double stockee, double aujourdhui) {
  edit->SetDateSansEvenement(stockee > 0 ? stockee : aujourdhui);
  if (stockee > 0) return;
  const QSignalBlocker bloque(edit);
  // OnChange is a plain callback which the signal blocker does not stop, so it is taken off while
  // the text is cleared and then put back.
  const auto garde = std::exchange(edit->OnChange, nullptr);
  edit->clear();
  edit->OnChange = garde;
}

void SurSupprDateEleve(TBVbsSkinDateEdit* edit, std::function<void()> surSuppr) {
  edit->installEventFilter(new TFiltreEleve(
      edit,
      [](QEvent* e) { return e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete; },
      std::move(surSuppr)));
}

void SurSortieFocusEleve(QWidget* controle, std::function<void()> surSortie) {
  controle->installEventFilter(
      new TFiltreEleve(controle, [](QEvent* e) { return e->type() == QEvent::FocusOut; }, std::move(surSortie)));
}

TBVbsSkinButton* BoutonReferenceEleve(QWidget* parent, const char* nom) {
  auto* b = new TBVbsSkinButton(parent);
  b->setObjectName(nom);
  b->SetGlyph(ImageParNom("Btn3Points"));
  return b;
}

bool EditerReferenceEleve(TNetGenre* table, const std::string& cleTitre, std::uint32_t& numero) {
  IEditeurListeReference* editeur = ServicesFichesEleves().EditeurListes();
  // Set to 0 even when there is no editor. Callers may use numero only on a true result, which
  // also requires it to be non-zero.
  numero = 0;
  if (editeur == nullptr) return false;
  const TPositionGardee garde(table);
  return editeur->Editer(cleTitre, numero) && numero != 0;
}

}  // namespace brevanor

namespace brevanor {
void AjusterDialogueAuCadreEleve(QWidget* cadre) {
  // Climbs from the parent to the nearest enclosing dialog and stops there; a null frame or one
  // outside a dialog changes nothing.
  for (QWidget* w = cadre != nullptr ? cadre->parentWidget() : nullptr; w != nullptr; w = w->parentWidget())
    if (auto* boite = dynamic_cast<TBVCustomBoiteDeDialogue*>(w)) {
      boite->AjusterTaille();
      return;
    }
}
}  // namespace brevanor
