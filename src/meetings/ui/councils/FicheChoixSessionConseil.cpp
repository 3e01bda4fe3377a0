/*
 * Shows the two-way choice between one picked session and all participants, and keeps none of that
 * choice in the widgets. A click or a pick goes to the model, then Montrer copies the model's
 * whole state back to the controls, so the model's rules decide what ends up checked or enabled.
 * Resizing only recomputes the layout.
 */
#include "meetings/ui/councils/FicheChoixSessionConseil.h"

#include <QResizeEvent>
#include <algorithm>

#include "core/objects/Traduction.h"
#include "meetings/ui/councils/FicheListeSessionsEtConseils.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"

namespace brevanor {

namespace {
constexpr TChaineDeRessource RS_APreciser{"FicheZOK_ChoixSessionConseil_RS_APreciser", "A Preciser"};
constexpr int fcsHauteur = 20;
}  // namespace

TFicheChoixSessionConseil::TFicheChoixSessionConseil(TNetBase* base, IServicesSessionsConseil* services,
                                                     QWidget* parent)
    : TBVSkinFrame(parent),
      PanelChoixSession(new TBVSkinPanel(this)),
      RadioButtonSessionNumero(new TBVSkinRadioButton(PanelChoixSession)),
      ComboSession(new TBVbsSkinComboBox(PanelChoixSession)),
      RadioButtonTous(new TBVSkinRadioButton(PanelChoixSession)) {
  // ServicesKit stays empty when the caller gives services. When it is filled, it is declared
  // before ModeleChoix and so destroyed after it, which keeps the pointer held by the model valid.
  if (services == nullptr) {
    ServicesKit = CreerServicesSessionsConseilKit(base);
    services = ServicesKit.get();
  }
  PanelChoixSession->BevelOuter = bvNone;
  const QString aPreciser = QString::fromStdString(TexteRessource(RS_APreciser));
  RadioButtonSessionNumero->SetCaption(aPreciser);
  RadioButtonTous->SetCaption(aPreciser);
  ModeleChoix = std::make_unique<TModeleChoixSessionConseil>(base, services);
  for (const std::string& item : ModeleChoix->Items) ComboSession->addItem(QString::fromStdString(item));
  // QComboBox emits activated only for a user's pick, so the index set by Montrer does not come
  // back here as a choice.
  QObject::connect(ComboSession, QOverload<int>::of(&QComboBox::activated), this, [this](int k) {
    ModeleChoix->ChoisirItem(k);
    Montrer();
  });
  RadioButtonSessionNumero->OnClick = [this](QWidget*) {
    ModeleChoix->CliquerSession();
    Montrer();
  };
  RadioButtonTous->OnClick = [this](QWidget*) {
    ModeleChoix->CliquerTous();
    Montrer();
  };
  resize(320, 2 * fcsHauteur + 4);
  Montrer();
}

TFicheChoixSessionConseil::~TFicheChoixSessionConseil() = default;

void TFicheChoixSessionConseil::DefinirTexteSession(const QString& texte) { RadioButtonSessionNumero->SetCaption(texte); }
void TFicheChoixSessionConseil::DefinirTexteTous(const QString& texte) { RadioButtonTous->SetCaption(texte); }

void TFicheChoixSessionConseil::Montrer() {
  const TModeleChoixSessionConseil& m = *ModeleChoix;
  // Signals are blocked so that restoring the model's item is not announced as a change of the
  // list.
  ComboSession->blockSignals(true);
  ComboSession->setCurrentIndex(m.ItemChoisi);
  ComboSession->blockSignals(false);
  ComboSession->setEnabled(m.ListeActive);
  RadioButtonTous->setEnabled(m.TousActif);
  RadioButtonTous->SetCoche(m.TousCoche);
  RadioButtonSessionNumero->SetCoche(!m.TousCoche);
}

void TFicheChoixSessionConseil::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  Disposer();
}

// The list takes what the first radio button leaves, up to 200 pixels. At width 320 with a caption
// hint under 150, the button gets 150, the list starts at 160 and gets min(200, 155) = 155. At
// width 100 the button shrinks to 90 and the list to 0, since the outer max stops negative widths.
void TFicheChoixSessionConseil::Disposer() {
  PanelChoixSession->setGeometry(0, 0, width(), height());
  const int w = PanelChoixSession->width();
  const int radio = std::min(std::max(RadioButtonSessionNumero->sizeHint().width(), 150), std::max(0, w - 10));
  RadioButtonSessionNumero->setGeometry(5, 0, radio, fcsHauteur);
  const int gauche = 5 + radio + 5;
  ComboSession->setGeometry(gauche, 0, std::max(0, std::min(200, w - gauche - 5)), fcsHauteur);
  RadioButtonTous->setGeometry(5, fcsHauteur + 2, std::max(0, w - 10), fcsHauteur);
}

}  // namespace brevanor
