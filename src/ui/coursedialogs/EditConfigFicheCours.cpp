/*
 * Lets the user edit the course sheet's display settings in a modal dialog, with the window's
 * translucency previewed meanwhile. The frame's controls are views of a model built by Remplir: a
 * user's change goes to the model, and Afficher then writes the model back to the controls where
 * one choice affects others. The flag EnAffichage is raised during such writing, so that the
 * controls' own change events are not taken for the user's. The configuration itself is written
 * only by Valider, after OK. Controls must exist before filling, and filling comes before layout,
 * which asks the model for panel heights.
 */
#include "ui/coursedialogs/EditConfigFicheCours.h"

#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/engine/FenetresMoteur.h"

namespace brevanor {

namespace {

// The form's measures: the rows' left and gaps, the title's height, the combo's width and the
// slider's.
constexpr int configMarge = 5, configGauche = 12, configHautLignes = 22, configColonne = 88;
constexpr int configLargeurCombo = 64, configLargeurSlider = 160, configEcartSlider = 4;

}  // namespace

// Null when there is no kit context or no application; the context is tested first, before the
// display state is read.
TBVbsSkinData* SkinDialoguesCours() {
  return ContexteKit() && EtatAffichages().Application ? EtatAffichages().Application->SkinPrincipale() : nullptr;
}

// --- The window's translucency -------------------------------------------------------------

TTransparenceFenetre::TTransparenceFenetre(QWidget* fenetre, const TConfigFicheCours& config)
    : Fenetre(fenetre),
      Active(config.TransparenceActive != 0),
      ValeurAlpha(AlphaDeTransparence(config.ValeurTransparence)) {}

void TTransparenceFenetre::DefinirTransparence(bool active) {
  Active = active;
  Appliquer();
}

// While translucency is off the value is only remembered: the window stays opaque until
// DefinirTransparence turns it on.
void TTransparenceFenetre::DefinirAlpha(std::uint8_t alpha) {
  ValeurAlpha = alpha;
  Appliquer();
}

void TTransparenceFenetre::Repeindre() {
  if (Fenetre) Fenetre->repaint();
}

void TTransparenceFenetre::Appliquer() {
  // The floating divisor matters, as an integer division would give 0 for every alpha below 255.
  // An alpha of 204 gives an opacity of 0.8.
  if (Fenetre) Fenetre->setWindowOpacity(Active ? ValeurAlpha / 255.0 : 1.0);
}

// The temporary object is enough, because the opacity is a property of the widget and outlasts it.
void AppliquerTransparence(QWidget* fenetre, const TConfigFicheCours& config) {
  TTransparenceFenetre(fenetre, config).DefinirTransparence(config.TransparenceActive != 0);
}

// --- The frame ----------------------------------------------------------------------------

TCadreConfigFicheCours::TCadreConfigFicheCours(QWidget* parent) : TBVSkinFrame(parent) {}
TCadreConfigFicheCours::~TCadreConfigFicheCours() = default;

// Creates the controls and their handlers once. The positions given here are provisional, with the
// boxes of a panel stacked on one spot, until Disposer places them.
bool TCadreConfigFicheCours::ChargerRessource() {
  resize(300, 240);
  // The title is returned through a reference to the member pointer, so one call fills both the
  // panel's and the label's fields.
  auto panneau = [this](const char* nom, const char* titre, TBVSkinPuceTitre*& libelle) {
    auto* p = CreerControleNomme<TBVSkinPanel>(this, nom, QRect(0, 0, width(), 40));
    p->SetBevelOuter(bvNone);
    libelle = CreerControleNomme<TBVSkinPuceTitre>(p, titre, QRect(configMarge, 3, width() - 2 * configMarge, 16));
    return p;
  };
  auto caseACocher = [](QWidget* parent, const char* nom) {
    auto* c = CreerControleNomme<TBVSkinCheckBox>(parent, nom, QRect(configGauche, configHautLignes, 80, 19));
    c->SetTransparent(true);
    return c;
  };
  PanelResume = panneau("PanelResume", "LabelResume", LabelResume);
  CBDuree = caseACocher(PanelResume, "CBDuree");
  CBDate = caseACocher(PanelResume, "CBDate");
  CBFrequence = caseACocher(PanelResume, "CBFrequence");
  CBPlaceLibre = caseACocher(PanelResume, "CBPlaceLibre");
  CBEffectif = caseACocher(PanelResume, "CBEffectif");
  PanelMatiere = panneau("PanelMatiere", "LabelMatiere", LabelMatiere);
  CBCouleur = caseACocher(PanelMatiere, "CBCouleur");
  CBCode = caseACocher(PanelMatiere, "CBCode");
  CBModalite = caseACocher(PanelMatiere, "CBModalite");
  PanelProfesseur = panneau("PanelProfesseur", "LabelProfesseur", LabelProfesseur);
  CBPrenom = caseACocher(PanelProfesseur, "CBPrenom");
  PanelTransparence = CreerControleNomme<TBVSkinPanel>(this, "PanelTransparence", QRect(0, 0, width(), 50));
  PanelTransparence->SetBevelOuter(bvNone);
  CBActiverTransparence = caseACocher(PanelTransparence, "CBActiverTransparence");
  ComboTransparence = CreerControleNomme<TBVbsSkinComboBox>(PanelTransparence, "ComboTransparence",
                                                             QRect(0, 0, configLargeurCombo, 17));
  SliderTransparence = CreerControleNomme<TBVbsSkinSlider>(PanelTransparence, "SliderTransparence",
                                                           QRect(0, 0, configLargeurSlider, 17));
  SliderTransparence->MinValue = TransparenceMinimum;
  SliderTransparence->MaxValue = TransparenceMaximum;
  // The captions of the unit's resource strings.
  for (const auto& [controle, texte] : LegendesConfigFicheCours()) {
    const QString legende = QString::fromStdString(texte);
    // The captions are matched by object name, so a control's name must equal its key in the
    // legends. A key without a control gives null, which both casts let through without effect.
    QWidget* w = findChild<QWidget*>(controle);
    if (auto* c = dynamic_cast<TBVCustomCBRB*>(w)) c->SetCaption(legende);
    else if (auto* t = dynamic_cast<TBVCustomPuceTitre*>(w)) t->SetCaption(legende);
  }
  for (TBVSkinPanel* p : {PanelResume, PanelMatiere, PanelProfesseur, PanelTransparence}) SetAlign(p, alTop);
  // The boxes that only record a choice.
  for (const auto& [boite, membre] : Choix())
    if (boite != CBActiverTransparence)
      boite->OnClick = [this, boite = boite, membre = membre](QWidget*) {
        // The model is read at click time, not captured, because Remplir replaces it. Without the
        // flag, the ticks set by Afficher would be written back as choices.
        if (!EnAffichage && ModeleConfig) (*ModeleConfig).*membre = boite->Checked();
      };
  CBActiverTransparence->OnClick = [this](QWidget*) { CBActiverTransparenceClick(); };
  SliderTransparence->OnChange = [this](QWidget*) { SliderTransparenceChange(); };
  // Qt emits this signal for changes made by code as well as by the user, which is why the handler
  // tests EnAffichage.
  QObject::connect(ComboTransparence, &QComboBox::currentIndexChanged, this,
                   [this](int) { ComboTransparenceChange(); });
  return true;
}

// Can be called again: the model is replaced and the combo emptied first. Both pointers given to
// the model remain the caller's.
void TCadreConfigFicheCours::Remplir(const TConfigFicheCours& config, IFenetreTransparente* apercu, bool reduit) {
  ModeleConfig = std::make_unique<TModeleConfigFicheCours>(config, apercu, reduit);
  // Adding the first item moves the combo's index from -1 to 0; without the flag this would reach
  // the new model as a choice of its first value.
  EnAffichage = true;
  ComboTransparence->Vider();
  for (const std::int32_t v : ModeleConfig->Valeurs)
    ComboTransparence->addItem(QString::fromStdString(TModeleConfigFicheCours::TexteValeur(v)), QVariant(v));
  EnAffichage = false;
  Afficher();
  Disposer();
}

// The single table tying each box to its model field, used both to connect the clicks and to show
// the ticks. It copies the box pointers, so it is of use only once ChargerRessource has created
// them. A new box needs a row here and a larger array size.
std::array<std::pair<TBVSkinCheckBox*, bool TModeleConfigFicheCours::*>, 10> TCadreConfigFicheCours::Choix() const {
  using M = TModeleConfigFicheCours;
  return {{{CBDuree, &M::Duree},
           {CBDate, &M::Date},
           {CBFrequence, &M::Frequence},
           {CBPlaceLibre, &M::PlaceLibre},
           {CBEffectif, &M::Effectif},
           {CBCouleur, &M::SansCouleur},
           {CBCode, &M::SansCode},
           {CBModalite, &M::SansModalite},
           {CBPrenom, &M::SansPrenom},
           {CBActiverTransparence, &M::ActiverTransparence}}};
}

// Copies the whole model to the controls, including which of them are shown. It is called after
// each change that can affect other controls.
void TCadreConfigFicheCours::Afficher() {
  if (!ModeleConfig) return;
  const TModeleConfigFicheCours& m = *ModeleConfig;
  EnAffichage = true;
  for (const auto& [c, membre] : Choix()) c->SetCoche(m.*membre);
  ComboTransparence->setCurrentIndex(m.IndexCombo);
  SliderTransparence->SetValue(m.Slider);
  SliderTransparence->setVisible(m.SliderVisible());
  CBPlaceLibre->setVisible(m.PlaceLibreVisible());
  CBEffectif->setVisible(m.EffectifVisible());
  CBModalite->setVisible(m.ModaliteVisible());
  EnAffichage = false;
}

void TCadreConfigFicheCours::Disposer() {
  if (!ModeleConfig) return;
  // The summary: duration, date and frequency on one row, free places and headcount below.
  const int h = CBDuree->height();
  // The three columns start at 12, 100 and 188.
  CBDuree->move(configGauche, configHautLignes);
  CBDate->move(configGauche + configColonne, configHautLignes);
  CBFrequence->move(configGauche + 2 * configColonne, configHautLignes);
  CBPlaceLibre->move(configGauche, configHautLignes + h);
  CBEffectif->move(configGauche + configColonne, configHautLignes + h);
  // The subject's three rows, the teacher's one.
  CBCouleur->move(configGauche, configHautLignes);
  // Each row hangs from the one above: with boxes 19 pixels high, the rows start at 22, 41 and 60.
  CBCode->move(configGauche, CBCouleur->y() + CBCouleur->height());
  CBModalite->move(configGauche, CBCode->y() + CBCode->height());
  CBPrenom->move(configGauche, configHautLignes);
  // The translucency: the combo right after its check box, the slider right-aligned on it.
  CBActiverTransparence->move(configGauche, configMarge);
  const int droiteCase = CBActiverTransparence->x() + CBActiverTransparence->width();
  // Centres the combo on its box: for heights of 17 and 19 it sits one pixel lower, at 6.
  ComboTransparence->move(droiteCase, configMarge + (CBActiverTransparence->height() - ComboTransparence->height()) / 2);
  const int droiteCombo = ComboTransparence->x() + ComboTransparence->width();
  const int hautSlider = ComboTransparence->y() + ComboTransparence->height() + configEcartSlider;
  SliderTransparence->setGeometry(droiteCombo - configLargeurSlider, hautSlider, configLargeurSlider,
                                  SliderTransparence->height());

  // The model knows which optional rows are shown, so it gets the measured rows and returns the
  // heights of the two panels that depend on them.
  TModeleConfigFicheCours::TMesures m;
  m.BasDate = CBDate->y() + CBDate->height();
  m.HauteurPlaceLibre = CBPlaceLibre->height();
  m.BasCouleur = CBCouleur->y() + CBCouleur->height();
  m.HauteurCode = CBCode->height();
  m.HauteurModalite = CBModalite->height();
  // The combo's right edge sets the width of all four panels, so it must be placed before they are
  // sized.
  const int largeur = droiteCombo + configMarge;
  PanelResume->resize(largeur, ModeleConfig->HauteurResume(m));
  PanelMatiere->resize(largeur, ModeleConfig->HauteurMatiere(m));
  PanelProfesseur->resize(largeur, CBPrenom->y() + CBPrenom->height() + configMarge);
  PanelTransparence->resize(largeur, hautSlider + SliderTransparence->height() + configMarge);
  for (TBVSkinPuceTitre* t : {LabelResume, LabelMatiere, LabelProfesseur})
    t->setGeometry(configMarge, 3, largeur - 2 * configMarge, t->height());
  // The height is the sum of the panels, which must already have their final sizes.
  resize(largeur, HauteurSouhaitee());
  // Aligned explicitly, since a resize to the same size brings no resize event and a hidden widget
  // receives its event later.
  AlignerControles(this, DepuisQRect(rect()));
}

void TCadreConfigFicheCours::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  // A resize can arrive before the panels are created, when there is nothing to align.
  if (PanelResume) AlignerControles(this, DepuisQRect(rect()));
}

int TCadreConfigFicheCours::HauteurSouhaitee() const {
  int h = 0;
  for (const TBVSkinPanel* p : {PanelResume, PanelMatiere, PanelProfesseur, PanelTransparence}) h += p->height();
  return h;
}

void TCadreConfigFicheCours::CBActiverTransparenceClick() {
  if (EnAffichage || !ModeleConfig) return;
  // The model takes the click first; Afficher then brings the combo and the slider, with its
  // visibility, in line with it.
  ModeleConfig->ActiverTransparenceClick(CBActiverTransparence->Checked());
  Afficher();
}

void TCadreConfigFicheCours::SliderTransparenceChange() {
  if (EnAffichage || !ModeleConfig) return;
  // The slider moves in steps of 5 from its minimum.
  const int v = SliderTransparence->Value();
  // Adding half a step before the integer division rounds to the nearest step: 7 above the minimum
  // gives (7 + 2) / 5 * 5 = 5, and 8 gives 10. Afficher then moves the slider onto that value.
  const int pas = TransparenceMinimum +
                  (v - TransparenceMinimum + TransparencePas / 2) / TransparencePas * TransparencePas;
  ModeleConfig->SliderChange(pas);
  Afficher();
}

void TCadreConfigFicheCours::ComboTransparenceChange() {
  if (EnAffichage || !ModeleConfig) return;
  // The index is also the position in the model's Valeurs, because Remplir adds the items in that
  // order.
  ModeleConfig->ComboChange(ComboTransparence->currentIndex());
  Afficher();
}

// Without a model, when Remplir was never called, the configuration is left as it was.
void TCadreConfigFicheCours::Valider(TConfigFicheCours& config) const {
  if (ModeleConfig) ModeleConfig->Valider(config);
}

void TCadreConfigFicheCours::Annuler(const TConfigFicheCours& config) {
  if (ModeleConfig) ModeleConfig->Annuler(config);
}

// Returns true only after OK, the one path that changes config. The preview is the caller's, or
// else one made here on the owner; with neither, the model gets a null preview.
bool TCadreConfigFicheCours::Executer(QWidget* owner, TConfigFicheCours& config, bool reduit,
                                      IFenetreTransparente* apercu) {
  constexpr TBVBDBoutons validerAnnuler = BoutonBD(BVBOK) | BoutonBD(BVBCancel);
  // Declared before the dialog so that it is destroyed after it: the frame's model is given this
  // pointer.
  std::unique_ptr<TTransparenceFenetre> propre;
  if (apercu == nullptr && owner != nullptr) {
    propre = std::make_unique<TTransparenceFenetre>(owner, config);
    apercu = propre.get();
  }
  const std::unique_ptr<TBVCustomBoiteDeDialogue> d(TBVCustomSkinBoiteDeDialogue::Creer(
      owner, SkinDialoguesCours(), &ClasseCadre<TCadreConfigFicheCours>,
      QString::fromStdString(TitreConfigFicheCours()), validerAnnuler));
  // A dialog without the expected frame counts as a refusal, and config stays unchanged.
  auto* cadre = dynamic_cast<TCadreConfigFicheCours*>(d->Cadre());
  if (cadre == nullptr) return false;
  // Filled aligned to nothing, the dialog sized to it, then aligned to the client area.
  SetAlign(cadre, alNone);
  cadre->Remplir(config, apercu, reduit);
  d->SetClientWidth(cadre->width());
  d->SetClientHeight(cadre->HauteurSouhaitee());
  SetAlign(cadre, alClient);
  const int bouton = d->Executer();
  // Both sides go through ResultatDuBouton, so the comparison is between modal results and not raw
  // button values.
  if (ResultatDuBouton(d.get(), bouton) == ResultatDuBouton(d.get(), BVBOK)) {
    cadre->Valider(config);
    return true;
  }
  // config still holds the values from before the dialog here, and the model receives them to
  // cancel with.
  cadre->Annuler(config);
  return false;
}

bool TObjetConfigFicheCours::Configurer(QWidget* owner, TContexteDialoguesCours& contexte, bool reduit,
                                        IFenetreTransparente* apercu) {
  // The context's own configuration is passed by reference, so accepted settings are at once those
  // of every later user of the context.
  return TCadreConfigFicheCours::Executer(owner, contexte.ConfigFicheCours, reduit, apercu);
}

}  // namespace brevanor
