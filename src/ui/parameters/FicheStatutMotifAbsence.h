#pragma once
// The status dialog of an absence reason: a skinned frame with the teachers' list and, when
// asked, the classes' list (a tick column and a text column each, one radio row per status),
// shown in a skinned dialog with OK and Cancel; and the utility that fills and draws a
// drop-down list of absence reasons. The rules and the writes are the model's
// (models/StatutMotifAbsence.h).
#include <QImage>
#include <cstdint>

#include "ui/kit/windows/MessagesSkin.h"
#include "ui/parameters/models/StatutMotifAbsence.h"

class QPainter;
class QRect;

namespace brevanor {

class TBVSkinListe;
class TBVbsSkinComboBox;
class TZoKCustomList;
struct TRect;

class TCadreSaisieStatutMotifAbsence : public TBVSkinFrame {
 public:
  using TLigneAffichage = TSaisieStatutMotifAbsence::TLigneAffichage;

  explicit TCadreSaisieStatutMotifAbsence(QWidget* parent = nullptr);
  std::string NomClasse() const override { return "TCadreSaisieStatutMotifAbsence"; }
  bool ChargerRessource() override;
  using TBVSkinFrame::Initialiser;

  // Fills both lists from the model (held, not owned), shows the classes' list as asked and
  // sizes the frame and its dialog.
  void Initialiser(TSaisieStatutMotifAbsence& modele, bool avecClasses);
  // A click at a point of a list (its inner list's coordinates).
  void ListeMouseUp(TBVSkinListe* liste, int x, int y);

  static constexpr int Marge = 6, HauteurRangee = 18, LargeurCoche = 22, LargeurTexte = 120;

  TBVSkinListe *ListeProfs = nullptr, *ListeClasses = nullptr;
  QImage CocheVerte;

 private:
  std::vector<TLigneAffichage>* Lignes(const TZoKCustomList* liste) const;
  void PeindreCellule(TZoKCustomList* liste, int colonne, int rangee, TRect& rect);
  void PeindreTitre(TZoKCustomList* liste, int colonne, TRect& rect);
  TSaisieStatutMotifAbsence* Modele = nullptr;
};

// The dialog on a model already filled: true when closed with OK.
bool DialogueStatutMotifAbsence(TSaisieStatutMotifAbsence& modele, bool avecClasses);
// The status entry of reason N of the base (see the model's SaisirStatutMotifAbsence).
bool SaisirStatutMotifAbsence(TNetBase* base, std::uint32_t motif, bool avecClasses);

// The drop-down lists of absence reasons: the items are the labels, each carrying its reason.
class TUtilitaireAffichageMotifAbsence {
 public:
  // Fills the combo box (a missing one is ignored) with the reasons of the mask; its items are
  // drawn by DessinerElement.
  static void Remplir(TBVbsSkinComboBox* combo, const IMotifsAbsence* motifs, std::uint32_t masque);
  // The reason of the selected item; 0 when none is selected or the combo box is missing.
  static std::uint32_t MotifSelectionne(const TBVbsSkinComboBox* combo);
  // Selects the item of the reason (no selection when absent).
  static void Selectionner(TBVbsSkinComboBox* combo, std::uint32_t motif);
  // Draws an item: colour, label and status picture; the painter's state is put back.
  static void DessinerElement(QPainter& p, const QRect& rect, const IMotifsAbsence& motifs, std::uint32_t motif,
                              std::uint32_t masque);
};

}  // namespace brevanor
