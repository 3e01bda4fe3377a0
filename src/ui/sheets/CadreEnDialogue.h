#pragma once
// The frame-in-dialog shape on the kit, written once for the person sheets' edit frames
// (rules: models/CadreEnDialogue.h). ExecuterCadreEnDialogue opens the dialog's base
// transaction, builds a skinned dialog (Cancel "&Annuler", Validate "&Valider") around a frame
// of class T, lets the caller load it, disables Validate until the frame's first change, shows
// the dialog modally and, when validated, runs the orders the caller builds from the frame's
// copies and flags in that transaction; a cancel or any refusal rolls everything back. A frame
// class T is a TBVSkinFrame with a constructor taking its parent, its size as the constants
// `Largeur` and `Hauteur` (the dialog's client size) and a method
// `TEtatValidation& EtatValidation()`.
// Beside it, what the frames' value panels share: a skinned value panel that asks for its
// editor when the mouse button is released over it, its in-place text editor limited to the
// field's width, and the move to the next field after Enter or Tab.
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/MessagesSkin.h"
#include "ui/sheets/models/CadreEnDialogue.h"

namespace brevanor {

class IEditeurListeReference;
class TBVSkinPanelAdresseEdition;
class TNetBase;

// A value panel of a frame: white when enabled, its text at the left of its edit zone;
// SurRelache runs when the left button is released over it while it is enabled.
class TChampCadre : public TBVbsSkinPanelValeur {
 public:
  using TBVbsSkinPanelValeur::TBVbsSkinPanelValeur;
  void SetTexte(const std::string& texte);
};

// The in-place text editor over the field's edit zone, holding texte, at most longueur
// characters, Enter or Tab validating. True when validated (texte then the typed text);
// suite: it was closed by Enter or Tab.
bool EditerChampCadre(TChampCadre* champ, int longueur, std::string& texte, bool& suite);
// The next control after this one in its parent's tab order takes the input: a value panel is
// released over (it opens its editor), another control takes the focus.
void PasserAuChampSuivantCadre(QWidget* controle);

// An address panel of a frame on the base's lists: countries by name ("Aucun" for none), towns
// by label, the choices of town and country through the reference-list editor that editeur
// gives at the moment of the choice (nil: none).
void BrancherAdresseCadre(TBVSkinPanelAdresseEdition* panneau, TNetBase* base,
                          std::function<IEditeurListeReference*()> editeur);

// The application's skin data, or nil.
TBVbsSkinData* SkinCadres();
// The application runs in consultation mode.
bool ConsultationCadres();

// The dialog of a frame: built on the application's skin with Cancel and Validate.
class TDialogueCadre {
 public:
  // The client area takes the frame's size.
  TDialogueCadre(const QString& titre, TClasseCadre classe, int largeur, int hauteur);
  ~TDialogueCadre();
  TDialogueCadre(const TDialogueCadre&) = delete;
  TDialogueCadre& operator=(const TDialogueCadre&) = delete;
  TBVCustomBoiteDeDialogue* Boite() const { return Dialogue.get(); }
  // Validate follows the state's changes; disabled now.
  void Brancher(TEtatValidation& etat);
  // Shown modally; true when closed by Validate.
  bool Executer();

 private:
  std::unique_ptr<TBVCustomBoiteDeDialogue> Dialogue;
};

// The whole shape (see the top of this file). charger loads the frame (given the open
// transaction, for a step the frame must keep whatever the dialog's end: ValiderEtape),
// envois builds the orders once the dialog is validated; texteUnicite is what a uniqueness
// refusal shows. True when validated and every order was accepted.
template <class T>
bool ExecuterCadreEnDialogue(TNetBase* base, const QString& titre, const std::function<void(T&, TTransactionCadre&)>& charger,
                             const std::function<TEnvoisCadre(T&)>& envois, std::string_view texteUnicite) {
  TTransactionCadre transaction(base);
  TDialogueCadre dialogue(titre, &ClasseCadre<T>, T::Largeur, T::Hauteur);
  T* cadre = dynamic_cast<T*>(dialogue.Boite()->Cadre());
  if (cadre == nullptr) return false;
  charger(*cadre, transaction);
  dialogue.Brancher(cadre->EtatValidation());
  if (!dialogue.Executer()) return false;
  return transaction.Enregistrer(envois(*cadre), texteUnicite);
}

}  // namespace brevanor
