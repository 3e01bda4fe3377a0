/*
 * Shows the general preferences and passes each change to a TPagePreferencesGenerales model.
 * Handlers call the model; most then call Montrer, which copies the model back into the controls,
 * so a choice that was not kept is undone on screen. Occupee stops those handlers while the
 * controls are being filled by code. The model reaches the program through a services object,
 * which Creer builds before the page and then hands over to it. Disposer places the groups from
 * top to bottom and closes the gaps left by hidden ones.
 */
#include "ui/parameters/FicheParamPrefGenerales.h"

#include <algorithm>

#include "app/application/InstanceApplication.h"
#include "app/windows/ApplicationZOK.h"
#include "app/windows/FicheGlobale.h"
#include "kernel/Traduire.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Traitements.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Parametres.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/parameters/FicheParametresPrincipale.h"
#include "ui/resources/DialoguesGestionEleve.h"

namespace brevanor {

namespace {

QString fpgTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The window of the page's owner that offers IFenetreParametres (nil: none).
IFenetreParametres* fpgFenetre(QWidget* w) {
  // Starts with the widget itself and climbs through its parents until one offers the interface.
  for (; w != nullptr; w = w->parentWidget())
    if (auto* f = dynamic_cast<IFenetreParametres*>(w)) return f;
  return nullptr;
}

// The program's switches kept in the user's settings store and applied to the kit; the
// features of the edition; the student lists' dialogs on the kit's boxes.
class TServicesPreferencesGeneralesProgramme : public IServicesPreferencesGenerales {
 public:
  // Only references are kept, so the conditions and the window services must outlive this object
  // and thus the page that owns it.
  TServicesPreferencesGeneralesProgramme(IConditionsPagesParametres& conditions, IServicesFenetreParametres& fenetre)
      : Conditions(conditions), Fenetre(fenetre) {}
  TOptionsProgramme Options() override { return LireOptionsProgramme(); }
  bool DefinirOptions(const TOptionsProgramme& options) override { return EcrireOptionsProgramme(options); }
  bool Fonctionnalite(std::string_view cle) override { return Conditions.Fonctionnalite(cle); }
  IDialoguesGestionEleve& DialoguesEleves() override { return Dialogues; }
  void ActualiserApresGestionEleves() override {
    // The list is rebuilt for the display kind current at the time of the call, before the
    // displays are refreshed.
    Fenetre.ReconstruireListeGenre(Fenetre.GenreAffichageCourant());
    Fenetre.ActualiserAffichages(0, 0, 0, 0);
  }
  void AppliquerSaisieGlobale(bool minutes) override { SetOptionSaisieGlobale(minutes); }
  // Reads the switch again from the stored options and not from the page, so a new value must have
  // been written through DefinirOptions first.
  void RechargerImages() override { SetModeDaltonien(LireOptionsProgramme().AdaptationCouleurs); }
  void AjouterModificationFenetre(std::uint8_t drapeau) override {
    // Adds the flag to those already set: 1 combined with 4 gives 5. While Page is null, as during
    // the page's construction, nothing is recorded.
    if (Page != nullptr)
      if (IFenetreParametres* f = fpgFenetre(Page)) f->SetModifications(f->Modifications() | drapeau);
  }
  void SignalerModification() override { SignalerModificationBaseCourante(); }
  // Set by Creer once the page exists; it is the starting point of the search for the parameters
  // window.
  QWidget* Page = nullptr;

 private:
  IConditionsPagesParametres& Conditions;
  IServicesFenetreParametres& Fenetre;
  TDialoguesGestionEleveKit Dialogues;
};

TBVSkinGroupBox* fpgGroupe(QWidget* parent, const char* nom, const QString& titre) {
  auto* g = new TBVSkinGroupBox(parent);
  g->setObjectName(nom);
  g->SetCaption(titre);
  return g;
}

}  // namespace

// Does nothing when the application is of another type or has no FicheGlobale at that moment.
void SignalerModificationBaseCourante() {
  if (auto* a = dynamic_cast<TApplicationVedaderirZOK*>(ApplicationExistante()))
    if (TFicheGlobale* g = a->FicheGlobale()) g->SignalerModification();
}

TFicheParamPrefGenerales::TFicheParamPrefGenerales(QWidget* parent, TContexteApplication& contexte,
                                                   IServicesPreferencesGenerales& services, bool consultation,
                                                   bool impressionPermise)
    : TBVSkinFrame(parent), Modele(std::make_unique<TPagePreferencesGenerales>(contexte, services, consultation)) {
  setObjectName("FicheParamPrefGenerales");
  const TPagePreferencesGenerales& m = *Modele;
  PanelTitre = new TBVSkinPanelTitre(this);
  PanelTitre->setObjectName("PanelTitre");
  PanelTitre->SetCaption(fpgTexte("FicParamPrefGenTitre"));
  // Common maker of the check boxes: the action gets the new tick, then Montrer redraws from the
  // model, so a tick the model did not keep goes back. The box is captured by pointer, which is
  // sound because the handler belongs to the box itself.
  const auto caseACocher = [this](QWidget* parent, const char* nom, const QString& texte,
                                  std::function<void(bool)> action) {
    auto* c = new TBVSkinCheckBox(parent);
    c->setObjectName(nom);
    c->SetCaption(texte);
    c->OnClick = [this, c, action = std::move(action)](QWidget*) {
      if (Occupee) return;
      ProtegerGestionnaire([&] {
        action(c->Checked());
        Montrer();
      });
    };
    return c;
  };
  const auto libelle = [](QWidget* parent, const char* nom, const QString& texte) {
    auto* l = new TBVLabel(parent);
    l->setObjectName(nom);
    l->SetCaption(texte);
    return l;
  };

  GroupBoxMessageZoz = fpgGroupe(this, "GroupBoxMessageZoz", fpgTexte("FicParamPrefGenMessagesZOK"));
  CheckOptionConfirmer =
      caseACocher(GroupBoxMessageZoz, "CheckOptionConfirmer", fpgTexte("FicParamPrefGenNePasAffiche"),
                  [this](bool v) { (void)Modele->CocherNePasConfirmer(v); });

  GroupBoxPreferencesImpression =
      fpgGroupe(this, "GroupBoxPreferencesImpression", " " + fpgTexte("FicParamPrefGenPrefImpression") + " ");
  LabelOption = libelle(GroupBoxPreferencesImpression, "LabelOption", fpgTexte("FicParamPrefGenLabelOptionImpr"));
  LabelSemaineA = libelle(GroupBoxPreferencesImpression, "LabelSemaineA", fpgTexte("FicParamPrefGenLabelSemA"));
  LabelSemaineB = libelle(GroupBoxPreferencesImpression, "LabelSemaineB", fpgTexte("FicParamPrefGenLabelSemB"));
  // One pass per week name: false builds the field of week A, true that of week B, and the same
  // flag tells the model which name changed.
  for (bool b : {false, true}) {
    auto* e = new TBVbsSkinEdit(GroupBoxPreferencesImpression);
    e->setObjectName(b ? "EditSemaineB" : "EditSemaineA");
    // The field stops typing at the model's own limit for the name.
    e->setMaxLength(static_cast<int>(TPagePreferencesGenerales::LongueurNomSemaine));
    // In Qt, textEdited comes from the user's typing and not from setText, so filling the field in
    // Montrer does not come back here.
    QObject::connect(e, &QLineEdit::textEdited, this, [this, b, e](const QString&) {
      if (Occupee) return;
      // The name written from the field's text when handled: at once, or after the kit's
      // operation in progress (an in-place entry) through the main interfacer.
      const TProcedureNotification changer = [this, b, e](QObject*) {
        // No call to Montrer here, unlike the other handlers: the field already shows what was
        // typed. The text is read when this runs, so a postponed change writes the latest text.
        ProtegerGestionnaire([&] { (void)Modele->ChangerSemaine(b, e->text().toStdString()); });
      };
      // Without an open entry the interfacer is not even looked up. With no interfacer, or when it
      // declines to postpone, the change is made at once, so a typed name is not lost.
      TInterfaceurPrincipal* interfaceur = SaisieOuverte() ? InterfaceurPrincipal() : nullptr;
      if (interfaceur == nullptr || !interfaceur->DiffererTraitement(e, false, changer)) changer(e);
    });
    (b ? EditSemaineB : EditSemaineA) = e;
  }
  // Enter in the first name goes on to the second.
  QObject::connect(EditSemaineA, &QLineEdit::returnPressed, this, [this] { EditSemaineB->setFocus(); });
  CheckBoxAlerteImpression = caseACocher(GroupBoxPreferencesImpression, "CheckBoxAlerteImpression",
                                         QString::fromUtf8("Me prévenir lors d'une impression de plus de"),
                                         [this](bool v) { (void)Modele->CocherAlerteImpression(v); });
  EditLimiteImpression = new TBVbsSkinNumericEdit(GroupBoxPreferencesImpression);
  EditLimiteImpression->setObjectName("EditLimiteImpression");
  EditLimiteImpression->ValueType = vtInteger;
  // The bounds come from the model's constants, so the field and the model share one range.
  EditLimiteImpression->MinValue = TPagePreferencesGenerales::LimiteImpressionMin;
  EditLimiteImpression->MaxValue = TPagePreferencesGenerales::LimiteImpressionMax;
  // Qt sends editingFinished on Enter or when the focus leaves, so the limit is written once per
  // entry and not at each digit; Montrer then shows the value the model holds.
  QObject::connect(EditLimiteImpression, &QLineEdit::editingFinished, this, [this] {
    if (Occupee) return;
    ProtegerGestionnaire([this] {
      (void)Modele->ChangerLimiteImpression(EditLimiteImpression->Value());
      Montrer();
    });
  });
  LabelPages = libelle(GroupBoxPreferencesImpression, "LabelPages", QString::fromUtf8("pages"));

  GroupBoxModeDuree = fpgGroupe(this, "GroupBoxModeDuree", fpgTexte("FicParamPrefGeneralesModeDuree"));
  // One pass per button, and the flag captured is the value that button stands for.
  for (bool minutes : {true, false}) {
    auto* rb = new TBVSkinRadioButton(GroupBoxModeDuree);
    rb->setObjectName(minutes ? "RadioButtonMinutes" : "RadioButtonCentiemes");
    rb->SetCaption(fpgTexte(minutes ? "FicParamPrefGeneralesMinutes" : "FicParamPrefGeneralesCentiemes"));
    rb->OnClick = [this, rb, minutes](QWidget*) {
      // Only the button that ends up checked acts, so the one being released does not send the
      // opposite choice.
      if (Occupee || !rb->Checked()) return;
      ProtegerGestionnaire([&] {
        (void)Modele->ChoisirSaisieMinutes(minutes);
        Montrer();
      });
    };
    (minutes ? RadioButtonMinutes : RadioButtonCentiemes) = rb;
  }

  GroupBoxRepartitionService =
      fpgGroupe(this, "GroupBoxRepartitionService", fpgTexte("FicParamPrefGeneralesRepartitionService"));
  CheckBoxAfficherRepartition = caseACocher(GroupBoxRepartitionService, "CheckBoxAfficherRepartition",
                                            fpgTexte("FicParamPrefGeneralesAfficherRepartition"),
                                            [this](bool v) { (void)Modele->CocherRepartition(v); });
  GroupBoxGestionEleve = fpgGroupe(this, "GroupBoxGestionEleve", fpgTexte("FicParamPrefGeneralesGestionEleve"));
  CheckBoxGererEleve =
      caseACocher(GroupBoxGestionEleve, "CheckBoxGererEleve", fpgTexte("FicParamPrefGeneralesGererEleve"),
                  [this](bool v) { (void)Modele->CocherGestionEleves(v); });
  GroupBoxMEF = fpgGroupe(this, "GroupBoxMEF", "MEF");
  LabelLegendeMEF =
      libelle(GroupBoxMEF, "LabelLegendeMEF", QString::fromUtf8("Etablir les conformités MEF/Classe et MEF/Matière :"));
  for (bool gep : {true, false}) {
    auto* rb = new TBVSkinRadioButton(GroupBoxMEF);
    rb->setObjectName(gep ? "RBGEP" : "RBZoZ");
    // The source's name is read from the model once, when the page is built; Montrer does not
    // refresh this caption.
    rb->SetCaption(gep ? fpgTexte("FicParamPrefsGeneralesEnFonctionDesMEFDe") + " " +
                             QString::fromStdString(m.SourceMEF)
                       : fpgTexte("FicParamPrefsGeneralesEnFonctionDesMEFDZOK"));
    // Same pattern as the duration buttons: the checked button sends its own value, then the page
    // is redrawn.
    rb->OnClick = [this, rb, gep](QWidget*) {
      if (Occupee || !rb->Checked()) return;
      ProtegerGestionnaire([&] {
        (void)Modele->ChoisirConformiteMEF(gep);
        Montrer();
      });
    };
    (gep ? RBGEP : RBZoZ) = rb;
  }
  GroupBoxAccessibilite = fpgGroupe(this, "GroupBoxAccessibilite", fpgTexte("FicParamPrefGeneralesAccessibilite"));
  CheckBoxAdaptationCouleur = caseACocher(GroupBoxAccessibilite, "CheckBoxAdaptationCouleur",
                                          fpgTexte("FicParamPrefGeneralesAdaptationCouleur"),
                                          [this](bool v) { (void)Modele->CocherAdaptationCouleurs(v); });

  // What consultation leaves: the time entry, the colours; printing only by the mode's rights.
  if (m.Consultation) {
    // The boxes are disabled one by one so that their groups stay active. The print alert is not
    // in this list: it depends on the whole group being disabled just below.
    for (QWidget* w :
         std::initializer_list<QWidget*>{CheckOptionConfirmer, LabelOption, LabelSemaineA, LabelSemaineB, EditSemaineA,
                                         EditSemaineB, CheckBoxGererEleve, CheckBoxAfficherRepartition, RBGEP, RBZoZ})
      w->setEnabled(false);
    if (!impressionPermise) GroupBoxPreferencesImpression->SetEnabled(false);
  }
  // Visibility must be settled before Disposer, which skips the hidden groups when it places the
  // rest.
  GroupBoxRepartitionService->setVisible(m.RepartitionVisible);
  GroupBoxMEF->setVisible(m.MEFVisible);
  if (!m.MEFVisible) RBGEP->setEnabled(false);
  Montrer();
  // Montrer puts Occupee back to what it found, so this line is what lets the handlers act. It
  // comes after the first filling, which must not be taken for the user's changes.
  Occupee = false;
  Disposer();
}

TFicheParamPrefGenerales::~TFicheParamPrefGenerales() = default;

// Order matters here: the services must exist before the page, whose constructor takes a reference
// to them, and they can learn of the page only afterwards.
TBVSkinFrame* TFicheParamPrefGenerales::Creer(const TDemandePageParametres& demande) {
  if (demande.Groupes.Application == nullptr) return nullptr;
  auto services =
      std::make_unique<TServicesPreferencesGeneralesProgramme>(demande.Groupes.Conditions, demande.Groupes.Services);
  const bool consultation = demande.Groupes.Conditions.SessionEnConsultation();
  // The consultation modes' rights are not kept by the program: printing follows consultation.
  auto* page = new TFicheParamPrefGenerales(demande.Proprietaire, *demande.Groupes.Application, *services, consultation,
                                            !consultation);
  services->Page = page;
  // The page becomes the owner of the services its model uses. Moving the unique_ptr does not move
  // the object, so the reference taken by the constructor stays valid.
  page->ServicesPropres = std::move(services);
  return page;
}

// Fills the controls from the model. The former value of Occupee is restored and not simply
// cleared, so a call made while the page is already busy, such as the one in the constructor,
// leaves it busy.
void TFicheParamPrefGenerales::Montrer() {
  const TPagePreferencesGenerales& m = *Modele;
  const bool ancien = Occupee;
  Occupee = true;
  // The box says not to show confirmations while the option says to show them, hence the
  // inversion.
  CheckOptionConfirmer->SetCoche(!m.Options.AfficherConfirmations);
  // Written only when different, because setText moves the cursor to the end and would disturb a
  // name being typed.
  if (EditSemaineA->text().toStdString() != m.SemaineA) EditSemaineA->setText(QString::fromStdString(m.SemaineA));
  if (EditSemaineB->text().toStdString() != m.SemaineB) EditSemaineB->setText(QString::fromStdString(m.SemaineB));
  CheckBoxAlerteImpression->SetCoche(m.AlerteImpression);
  EditLimiteImpression->SetValue(m.LimiteImpression);
  // The limit can be edited only when the alert is ticked and, in consultation, only if the print
  // group was left enabled.
  EditLimiteImpression->setEnabled(m.AlerteImpression &&
                                   (!m.Consultation || GroupBoxPreferencesImpression->isEnabled()));
  RadioButtonMinutes->SetCoche(m.Options.SaisieEnMinutes);
  RadioButtonCentiemes->SetCoche(!m.Options.SaisieEnMinutes);
  CheckBoxAfficherRepartition->SetCoche(m.Options.AfficherRepartition);
  CheckBoxGererEleve->SetCoche(m.GestionEleves);
  RBGEP->SetCoche(m.MEFVisible && m.ConformiteMEF);
  // The exact opposite of the line above, so one of the two buttons is checked whatever the model
  // holds; a hidden MEF group always gives RBZoZ.
  RBZoZ->SetCoche(!(m.MEFVisible && m.ConformiteMEF));
  CheckBoxAdaptationCouleur->SetCoche(m.Options.AdaptationCouleurs);
  Occupee = ancien;
}

void TFicheParamPrefGenerales::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  Disposer();
}

void TFicheParamPrefGenerales::Disposer() {
  // A resize can arrive before the constructor has finished. This group is the last one it
  // creates, so without it there is nothing complete to place.
  if (GroupBoxAccessibilite == nullptr) return;
  // Groups take the width less 8 pixels on each side, but not less than 420: a width of 600 gives
  // 584, while 400 gives 420 and the groups run past the edge.
  const int w = width(), l = std::max(420, w - 16);
  PanelTitre->setGeometry(0, 0, w, 22);
  int y = 28;
  // Places a group at the current height and moves y past it with a gap of 5: the first group, at
  // 28 and 46 high, puts the next at 79. The order of the calls is therefore the order on screen.
  const auto placer = [&](TBVSkinGroupBox* g, int h) {
    g->setGeometry(8, y, l, h);
    y += h + 5;
  };
  placer(GroupBoxMessageZoz, 46);
  CheckOptionConfirmer->setGeometry(10, 20, l - 20, 18);
  placer(GroupBoxPreferencesImpression, 96);
  LabelOption->setGeometry(10, 22, 180, 16);
  LabelSemaineA->setGeometry(200, 22, 24, 16);
  EditSemaineA->setGeometry(226, 20, 80, 17);
  LabelSemaineB->setGeometry(320, 22, 24, 16);
  EditSemaineB->setGeometry(346, 20, 80, 17);
  // The limit right after the box, the pages 5 pixels after it.
  const int largeurCase =
      CheckBoxAlerteImpression->fontMetrics().horizontalAdvance(CheckBoxAlerteImpression->Caption()) + 24;
  // The width follows the caption, so the limit keeps up with the font: a caption of 230 pixels
  // gives 254, the limit at x 264 and the word after it at 309.
  CheckBoxAlerteImpression->setGeometry(10, 56, largeurCase, 18);
  EditLimiteImpression->setGeometry(10 + largeurCase, 55, 40, 17);
  LabelPages->setGeometry(10 + largeurCase + 40 + 5, 57, 60, 16);
  placer(GroupBoxModeDuree, 66);
  RadioButtonMinutes->setGeometry(10, 20, l - 20, 18);
  RadioButtonCentiemes->setGeometry(10, 40, l - 20, 18);
  // Asks whether the group would show once the page does. Plain isVisible is false for children of
  // a page not yet shown, and the constructor's call would then leave the group unplaced.
  if (GroupBoxRepartitionService->isVisibleTo(this)) {
    placer(GroupBoxRepartitionService, 46);
    CheckBoxAfficherRepartition->setGeometry(10, 20, l - 20, 18);
  }
  // With both optional groups shown the student group starts at y 393; with both hidden it starts
  // at 251, right under the duration group.
  if (GroupBoxMEF->isVisibleTo(this)) {
    placer(GroupBoxMEF, 86);
    LabelLegendeMEF->setGeometry(10, 20, l - 20, 16);
    RBGEP->setGeometry(20, 40, l - 30, 18);
    RBZoZ->setGeometry(20, 60, l - 30, 18);
  }
  // The student group takes the MEF group's place when that one is hidden.
  placer(GroupBoxGestionEleve, 46);
  CheckBoxGererEleve->setGeometry(10, 20, l - 20, 18);
  placer(GroupBoxAccessibilite, 46);
  CheckBoxAdaptationCouleur->setGeometry(10, 20, l - 20, 18);
}

}  // namespace brevanor
