#pragma once
// The dialogs of the forecast structure window: the headcount of an alignment of forecast
// classes, the disciplines of a forecast structure's classes or groups, and the MEF detail of a
// forecast structure. Their logic is models/DialoguesStructurePrev.h and
// models/InfosMEFStructure.h.
#include <cstdint>
#include <QPoint>
#include <memory>
#include <optional>
#include <vector>

#include "forecast/windows/models/DialoguesStructurePrev.h"
#include "forecast/windows/models/InfosMEFStructure.h"
#include "ui/kit/windows/MessagesSkin.h"

class QLabel;

namespace brevanor {

class TBVSkinRadioButton;
class TBVbsSkinEdit;
class TBVSkinListe;
class TBVbsSkinButton;
class TNetBase;

// The alignment headcount frame: per class or global, one line per service.
class TFrameEffectifStructureClassePrev : public TBVSkinFrame {
 public:
  explicit TFrameEffectifStructureClassePrev(QWidget* parent = nullptr);
  // The lines, captions, values, layout and enabling of the alignment's model (kept, not owned).
  void Configurer(TEffectifAlignement* modele);
  // The entries read back into the model.
  void Relire();
  void ActualiserTotal();
  void AppliquerActivation();

  TBVSkinRadioButton* RBParClasse;
  TBVSkinRadioButton* RBGlobal;
  QLabel* LabelEffectifParClasse;
  QLabel* LabelEffectifGlobal;
  TBVbsSkinEdit* EditGlobal;
  std::vector<QLabel*> Libelles;
  std::vector<TBVbsSkinEdit*> Saisies;

 private:
  TEffectifAlignement* Modele = nullptr;
};

// The dialog; true when confirmed and written (a refusal is shown, nothing written).
bool SaisirEffectifAlignement(TNetBase* base, std::uint32_t structure);

// The discipline dialog's content, a structure's class (0) or group (1) entries; shown in a
// dialog with its close button.
class TFicheDisciplinesStructurePRV : public QWidget {
 public:
  TFicheDisciplinesStructurePRV(TNetBase* base, std::uint32_t structure, std::uint8_t genre, bool consultation,
                                QWidget* parent = nullptr);
  void Rafraichir();
  TDisciplinesStructure& Modele() { return Lignes; }

  QWidget* PanelAffectationToutesStructures;
  TBVbsSkinButton* BtnModifierDiscipline;
  TBVSkinListe* ListeDisciplines;

 private:
  void Montrer(TResultatParCode* refus, bool fait);
  void ChoisirClasse(int ligne);
  void ChoisirDiscipline(int ligne);
  TNetBase* Base;
  TDisciplinesStructure Lignes;
};
// Opened at the given screen point, else where the kit places a dialog.
void OuvrirDisciplinesStructure(TNetBase* base, std::uint32_t structure, std::uint8_t genre, bool consultation,
                                std::optional<QPoint> ecran = std::nullopt);

// The MEF detail's content (shown in a dialog with its close button): MEF, headcount, and the class and group sizes when they
// differ between the MEF.
class TFicheListeInfosMEFStructurePRV : public QWidget {
 public:
  TFicheListeInfosMEFStructurePRV(TNetBase* base, std::uint32_t structure, QWidget* parent = nullptr);
  const TInfosMEFStructure& Infos() const { return Lignes; }
  TBVSkinListe* ListeInfos;

 private:
  TInfosMEFStructure Lignes;
};
void AfficherDetailMEFStructure(TNetBase* base, std::uint32_t structure, std::optional<QPoint> ecran = std::nullopt);

}  // namespace brevanor
