/*
 * Runs the coherence checker window on a simple loop: a click goes through Transmettre to the
 * model, and Afficher then copies the model's state back into the controls. During a run the
 * verifier's callbacks feed the gauge and ask the model whether to stop, and the model can have
 * the window redrawn and waiting messages processed. The display number kept in AffichageDocke
 * tells when another failure is shown and its editors must be docked again. The window opens
 * compact; the first Lancer restores its full size, which is followed from then on and saved by
 * closeEvent.
 */
#include "ui/engine/FormCoherenceBase.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QScrollBar>
#include <algorithm>

#include "app/windows/ApplicationGraphique.h"
#include "engine/models/SourcesModelesBase.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Etapes.h"
#include "ui/kit/controls/HtmlLeger.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Memo.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/windows/Patience.h"
#include "ui/engine/FormCoherenceVariable.h"

namespace brevanor {

namespace {

// The designed layout, in client coordinates: the steps band at the top, the buttons band at
// the bottom, the problem area between them.
constexpr int cohFormLargeur = 792, cohFormHauteur = 626, cohFormMarge = 8;
constexpr int cohFormHauteurEtapes = 170, cohFormHauteurBoutons = 41;
// What the two bands leave: 626 - 170 - 41 = 415. Dessiner takes this same amount off the window
// to make it compact.
constexpr int cohFormHauteurProbleme = cohFormHauteur - cohFormHauteurEtapes - cohFormHauteurBoutons;
constexpr int cohFormLargeurListeEtapes = 300, cohFormHauteurBouton = 25, cohFormHauteurTitre = 22;
constexpr int cohFormHauteurStatut = 32, cohFormHauteurBarre = 16;
constexpr int cohFormHautResolution = 136, cohFormHauteurEnonce = 28;
constexpr std::string_view cohFormClasse = "TFormCoherenceBase";

QString cohFormTexte(const std::string& texte) { return QString::fromStdString(texte); }

// The width of 100 is provisional, as DisposerProbleme sets the real geometry. Automatic height is
// off so that the title keeps the 22 pixels the layout counts on.
TBVSkinPanelTitre* cohFormTitre(QWidget* parent, const char* nom, const std::string& texte) {
  auto* t = CreerControleNomme<TBVSkinPanelTitre>(parent, nom, {0, 0, 100, cohFormHauteurTitre});
  t->SetTypeTitre(TT_Principal);
  t->SetVertAutoSize(false);
  t->SetCaption(cohFormTexte(texte));
  return t;
}

TBVSkinPanel* cohFormPanneau(QWidget* parent, const char* nom) {
  auto* p = CreerControleNomme<TBVSkinPanel>(parent, nom, {0, 0, 100, 100});
  p->SetBevelOuter(bvNone);
  return p;
}

// TColor holds red in its low byte, so 0x0000FF is red here, not blue. Any state other than Vert
// or Rouge gives black.
TColor cohFormCouleurStatut(TModeleVerificationCoherence::TCouleurStatut c) {
  switch (c) {
    case TModeleVerificationCoherence::TCouleurStatut::Vert: return 0x008000;
    case TModeleVerificationCoherence::TCouleurStatut::Rouge: return 0x0000FF;
    default: return 0x000000;
  }
}

}  // namespace

TFormCoherenceBase::TFormCoherenceBase(TApplicationClientServeur& application, TContexteApplication& contexte,
                                       std::int32_t numeroBase)
    : TFenetreCalcul(contexte, numeroBase, [this] { Afficher(); }),
      Services(application, contexte, numeroBase),
      Verificateur(contexte, static_cast<std::uint32_t>(numeroBase)),
      Verifications(Verificateur),
      Sources(CreerSourcesCoherenceBase(contexte, numeroBase)) {
  // The settings are read before the model is built, because DecochesUtilisateur is one of its
  // constructor's arguments. closeEvent writes the same three names under the same class name; a
  // name changed in one table only would not be found again at the next opening.
  const QSize bureau = TailleBureau();
  const TReglageFenetre reglages[] = {{"HauteurUtilisateur", &HauteurUtilisateur, bureau.height()},
                                      {"LargeurUtilisateur", &LargeurUtilisateur, bureau.width()},
                                      {"DecochesUtilisateur", &DecochesUtilisateur, 15}};
  LireReglagesFenetre(cohFormClasse, reglages);
  ModeleFenetre = std::make_unique<TModeleVerificationCoherence>(Verifications, Sources->Coherence,
                                                                 static_cast<std::uint8_t>(DecochesUtilisateur));
  ModeleFenetre->SurMessagesEnAttente = [this] {
    Afficher();
    TraiterMessagesEnAttente();
  };
  // The gauge is tested for null because it exists only once Dessiner has run. It shows the
  // model's Progression() rather than the value received, which is also what Afficher writes, so
  // the two agree.
  Verificateur.DefinirRappels(
      [this](std::int32_t valeur) {
        ModeleFenetre->AfficherProgression(valeur);
        if (SkinGauge != nullptr) SkinGauge->SetValue(ModeleFenetre->Progression());
      },
      [this] { return ModeleFenetre->ArretDemandeApresMessages(); });
}

TFormCoherenceBase::~TFormCoherenceBase() {
  // The docked editors go back to their form before either is freed.
  if (FormResolution) FormResolution->ReprendreControles();
  // Members are destroyed in reverse order of declaration, so ModeleFenetre goes before
  // Verificateur. Clearing the callbacks leaves the verifier nothing that reaches a freed model.
  Verificateur.DefinirRappels(nullptr, nullptr);
}

// The constructor makes no controls: Dessiner is handed to the factory as the step that builds
// them. Until then the control pointers are null, which is why Afficher and resizeEvent test
// Corps.
TFormCoherenceBase* TFormCoherenceBase::Creer(TApplicationClientServeur& application, TContexteApplication& contexte,
                                              std::int32_t numeroBase, TBVbsSkinData* skin) {
  return CreerFenetreMoteur<TFormCoherenceBase, &TFormCoherenceBase::Dessiner>("TFormCoherenceBase", skin, application,
                                                                               contexte, numeroBase);
}

// Runs one event on the model, then redraws from it. An event applied without this would leave the
// captions, the enabled states and the docked editors as they were until the next Afficher.
template <class F>
void TFormCoherenceBase::Transmettre(F&& evenement) {
  evenement(*ModeleFenetre);
  Afficher();
}

// Builds the controls once, many with provisional rectangles that Disposer replaces. Afficher
// comes last because it writes to controls of all three bands.
void TFormCoherenceBase::Dessiner() {
  setObjectName("FormCoherenceBase");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  Resizeable = true;
  TModeleVerificationCoherence& m = *ModeleFenetre;
  const auto libelle = [&m](const char* controle) { return m.Libelles[controle]; };
  SetCaption(cohFormTexte(libelle("Fenetre")));
  SetClientWidth(cohFormLargeur);
  SetClientHeight(cohFormHauteur);
  Corps = new QWidget(this);
  Corps->setObjectName("Corps");

  // The steps band.
  PanelTopEtape = cohFormPanneau(Corps, "PanelTopEtape");
  SkinEtapes = CreerControleNomme<TBVSkinEtapes>(
      PanelTopEtape, "SkinEtapes",
      {cohFormMarge, cohFormMarge, cohFormLargeurListeEtapes, cohFormHauteurEtapes - 2 * cohFormMarge});
  SkinEtapes->SetAvecCheckbox(true);
  SkinEtapes->SetCaption(cohFormTexte(libelle("SkinEtapes")));
  SkinEtapes->SetEtapes({cohFormTexte(libelle("SkinEtapes1")), cohFormTexte(libelle("SkinEtapes2")),
                         cohFormTexte(libelle("SkinEtapes3")), cohFormTexte(libelle("SkinEtapes4"))});
  // Step i keeps its tick in Coches[i]. The tick is set before OnClick is attached, so this first
  // setting cannot come back as a click. A step without a check box gives null and is passed over.
  for (int i = 0; i < 4; ++i) {
    TBVCustomCheckBox* c = SkinEtapes->CaseEtape(i);
    if (c == nullptr) continue;
    c->SetCoche(m.Coches[static_cast<std::size_t>(i)]);
    c->OnClick = [this, i, c](QWidget*) {
      const bool coche = c->Checked();
      Transmettre([i, coche](TModeleVerificationCoherence& x) { x.Coches[static_cast<std::size_t>(i)] = coche; });
    };
  }
  HtmlLiteEtape = CreerControleNomme<TBVhtmlLite>(PanelTopEtape, "HtmlLiteEtape", {0, 0, 100, 100});
  LabelGauge = CreerLibelleFiche(PanelTopEtape, "LabelGauge", {0, 0, 100, 16});
  LabelGauge->SetCaption(cohFormTexte(libelle("LabelGauge")));
  SkinGauge = CreerControleNomme<TBVbsSkinGauge>(PanelTopEtape, "SkinGauge", {0, 0, 100, 20});
  SkinGauge->DefinirBornes(0, 100, 0);

  // The problem area.
  PanelWizard = cohFormPanneau(Corps, "PanelWizard");
  PanelWizard->setGeometry(0, cohFormHauteurEtapes, cohFormLargeur, cohFormHauteurProbleme);
  SkinPaneEnonce = cohFormTitre(PanelWizard, "SkinPaneEnonce", libelle("SkinPaneEnonce"));
  LabelProbleme = CreerLibelleFiche(PanelWizard, "LabelProbleme", {0, 0, 100, 40});
  LabelProbleme->setWordWrap(true);
  LabelProbleme->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SkinPanelTitreSuggestion = cohFormTitre(PanelWizard, "SkinPanelTitreSuggestion", libelle("SkinPanelTitreSuggestion"));
  SkinMemoSuggestion = CreerControleNomme<TBVSkinMemo>(PanelWizard, "SkinMemoSuggestion", {0, 0, 100, 60});
  SkinMemoSuggestion->setReadOnly(true);
  SkinScrollBarSuggestion =
      CreerControleNomme<TBVbsSkinScrollBar>(PanelWizard, "SkinScrollBarSuggestion", {0, 0, cohFormHauteurBarre, 60});
  SkinScrollBarSuggestion->SetKind(Qt::Vertical);
  SkinMemoSuggestion->SetVScrollBar(SkinScrollBarSuggestion);
  SkinPanelTitreDetail = cohFormTitre(PanelWizard, "SkinPanelTitreDetail", libelle("SkinPanelTitreDetail"));
  HtmlLiteDetail = CreerControleNomme<TBVhtmlLite>(PanelWizard, "HtmlLiteDetail", {0, 0, 100, 100});
  SkinPanelTitreResolution = cohFormTitre(PanelWizard, "SkinPanelTitreResolution", libelle("SkinPanelTitreResolution"));
  PanelVariable = cohFormPanneau(PanelWizard, "PanelVariable");
  SkinScrollBoxVariable = CreerControleNomme<TBVbsSkinScrollBox>(PanelVariable, "SkinScrollBoxVariable", {0, 0, 100, 100});
  SkinScrollBoxVariable->setFrameShape(QFrame::NoFrame);
  SkinScrollBoxVariable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SkinScrollBoxVariable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Created without a parent because setWidget hands it to the scroll box, which then owns it. The
  // resolution form finds this widget in place and docks its boxes there instead of making its
  // own.
  auto* contenu = new QWidget;
  contenu->setObjectName("ContenuVariable");
  SkinScrollBoxVariable->setWidget(contenu);
  // A base open for consultation keeps every editor disabled.
  SkinScrollBoxVariable->setEnabled(!Services.Application.EnConsultation());
  SkinScrollBarVariable = CreerControleNomme<TBVbsSkinScrollBar>(PanelVariable, "SkinScrollBarVariable",
                                                                 {0, 0, 100, cohFormHauteurBarre});
  // The box's own bars are switched off, so this separate bar does the scrolling by moving the
  // box's hidden horizontal bar. AjusterResolution goes the other way and sets this bar from the
  // box.
  SkinScrollBarVariable->OnChange = [this](QWidget*) {
    SkinScrollBoxVariable->horizontalScrollBar()->setValue(SkinScrollBarVariable->Position());
  };
  PanelArrondiStatus = CreerControleNomme<TBVPanelArrondi>(PanelWizard, "PanelArrondiStatus", {0, 0, 100, cohFormHauteurStatut});
  PanelArrondiStatus->SetAlignment(taLeftJustify);
  SkinButtonReverifier = CreerControleNomme<TBVbsSkinButton>(PanelArrondiStatus, "SkinButtonReverifier",
                                                             {0, 3, 180, cohFormHauteurBouton});
  SkinButtonReverifier->SetCaption(cohFormTexte(libelle("SkinButtonReverifier")));
  SkinButtonReverifier->OnClick = [this](QWidget*) { Reverifier(); };

  // The buttons band.
  PanelBottomBoutons = cohFormPanneau(Corps, "PanelBottomBoutons");
  const auto bouton = [this](const char* nom) {
    return CreerControleNomme<TBVbsSkinButton>(PanelBottomBoutons, nom, {0, cohFormMarge, 120, cohFormHauteurBouton});
  };
  SkinButtonSuite = bouton("SkinButtonSuite");
  SkinButtonSuite->SetDefault(true);
  SkinButtonSuite->OnClick = [this](QWidget*) { Lancer(); };
  SkinButtonExtraire = bouton("SkinButtonExtraire");
  SkinButtonExtraire->OnClick = [this](QWidget*) { Extraire(); };
  SkinButtonFermer = bouton("SkinButtonFermer");
  SkinButtonFermer->Cancel = true;
  SkinButtonFermer->SetCaption(cohFormTexte(libelle("SkinButtonFermer")));
  SkinButtonFermer->OnClick = [this](QWidget*) { close(); };

  // Designed size and minimum, then compact: without the problem area.
  resize(width(), height());
  setMinimumSize(size());
  HauteurMinimaleSauvee = minimumHeight();
  // The minimum is lowered before the resize, since Qt does not size a window below its minimum.
  // Of the 626 pixels of client height, 626 - 415 = 211 remain: the steps band (170) and the
  // buttons band (41).
  setMinimumHeight(HauteurMinimaleSauvee - cohFormHauteurProbleme);
  resize(width(), HauteurMinimaleSauvee - cohFormHauteurProbleme);
  Afficher();
}

void TFormCoherenceBase::resizeEvent(QResizeEvent* e) {
  TFenetreCalcul::resizeEvent(e);
  if (Corps == nullptr) return;
  Corps->setGeometry(contentsRect());
  Disposer();
  // The compact size must not replace the user's, so nothing is recorded until RestaurerTaille
  // sets the flag. A window closed without a run saves the size it had read.
  if (TailleUtilisateurSuivie) {
    HauteurUtilisateur = height();
    LargeurUtilisateur = width();
  }
}

void TFormCoherenceBase::Disposer() {
  const int l = Corps->width(), h = Corps->height();
  PanelTopEtape->setGeometry(0, 0, l, cohFormHauteurEtapes);
  // At the designed width of 792, the column beside the steps starts at 16 + 300 = 316 and is 792
  // - 316 - 8 = 468 wide.
  const int x = 2 * cohFormMarge + cohFormLargeurListeEtapes, large = std::max(40, l - x - cohFormMarge);
  HtmlLiteEtape->setGeometry(x, cohFormMarge, large, cohFormHauteurEtapes - 70);
  LabelGauge->setGeometry(x, cohFormHauteurEtapes - 56, large, 16);
  SkinGauge->setGeometry(x, cohFormHauteurEtapes - 36, large, 20);
  PanelBottomBoutons->setGeometry(0, h - cohFormHauteurBoutons, l, cohFormHauteurBoutons);
  // Compact, the problem area keeps its designed height; restored, it fills the middle.
  const int hautProbleme = HauteurMinimaleSauvee > 0 ? cohFormHauteurProbleme
                                                     : std::max(0, h - cohFormHauteurEtapes - cohFormHauteurBoutons);
  PanelWizard->setGeometry(0, cohFormHauteurEtapes, l, hautProbleme);
  DisposerProbleme();
  DisposerBoutons();
}

void TFormCoherenceBase::DisposerProbleme() {
  const int l = PanelWizard->width(), h = PanelWizard->height();
  // For a width of 792, each column takes (792 - 24) / 2 = 384 and the right one starts at 400.
  const int colonne = (l - 3 * cohFormMarge) / 2, droite = 2 * cohFormMarge + colonne;
  // The statement, suggestions and detail above; the resolution editors below take the most of
  // the height, a third of what the window gains beyond its design going to the texts.
  const int hautResolution = cohFormHautResolution + std::max(0, h - cohFormHauteurProbleme) / 3;
  // At the designed height of 415 the resolution title sits at 136. At 715, a gain of 300, it
  // moves down to 136 + 100 = 236.
  const int hautTexte = cohFormHauteurTitre + 2;
  SkinPaneEnonce->setGeometry(cohFormMarge, 0, colonne, cohFormHauteurTitre);
  LabelProbleme->setGeometry(cohFormMarge, hautTexte, colonne, cohFormHauteurEnonce);
  const int hautSuggestion = hautTexte + cohFormHauteurEnonce + 2;
  SkinPanelTitreSuggestion->setGeometry(cohFormMarge, hautSuggestion, colonne, cohFormHauteurTitre);
  const int hautMemo = hautSuggestion + hautTexte;
  // In the design the memo starts at 24 + 28 + 2 + 24 = 78 and gets 136 - 6 - 78 = 52 pixels. The
  // lower bound keeps its height from vanishing when the area is short.
  const int hauteurMemo = std::max(20, hautResolution - 6 - hautMemo);
  SkinMemoSuggestion->setGeometry(cohFormMarge, hautMemo, colonne - cohFormHauteurBarre, hauteurMemo);
  SkinScrollBarSuggestion->setGeometry(cohFormMarge + colonne - cohFormHauteurBarre, hautMemo, cohFormHauteurBarre,
                                       hauteurMemo);
  SkinPanelTitreDetail->setGeometry(droite, 0, colonne, cohFormHauteurTitre);
  HtmlLiteDetail->setGeometry(droite, hautTexte, colonne, std::max(20, hautResolution - 6 - hautTexte));
  const int large = l - 2 * cohFormMarge;
  SkinPanelTitreResolution->setGeometry(cohFormMarge, hautResolution, large, cohFormHauteurTitre);
  const int hautVariable = hautResolution + hautTexte;
  const int hautStatut = h - cohFormHauteurStatut - 2;
  PanelVariable->setGeometry(cohFormMarge, hautVariable, large, std::max(40, hautStatut - 2 - hautVariable));
  PanelArrondiStatus->setGeometry(cohFormMarge, hautStatut, large, cohFormHauteurStatut);
  SkinButtonReverifier->move(large - cohFormMarge - SkinButtonReverifier->width(), 3);
  // The editors' box gets the panel less the 16 pixels of its external bar. AjusterResolution must
  // follow, since it measures the viewport resized here.
  const int lv = PanelVariable->width(), hv = PanelVariable->height();
  SkinScrollBoxVariable->setGeometry(0, 0, lv, hv - cohFormHauteurBarre);
  SkinScrollBarVariable->setGeometry(0, hv - cohFormHauteurBarre, lv, cohFormHauteurBarre);
  AjusterResolution();
}

// Places the buttons from right to left in the order of the list. In a band 792 wide the first
// right edge is 784: a button of 120 goes to x = 664, and the next one ends at 656. When Extraire
// is hidden, Fermer moves into its place.
void TFormCoherenceBase::DisposerBoutons() {
  int droite = PanelBottomBoutons->width() - cohFormMarge;
  for (TBVbsSkinButton* b : {SkinButtonSuite, SkinButtonExtraire, SkinButtonFermer}) {
    // isHidden is used because isVisible stays false for all the controls until the window itself
    // is shown, and Dessiner already lays the buttons out before that.
    if (b->isHidden()) continue;
    b->AjusterLargeur();
    b->move(droite - b->width(), cohFormMarge);
    droite = b->x() - cohFormMarge;
  }
}

// The external bar of the resolution scroll box shows the part of its editors that does not fit
// (the resolution panel sizes the box's content and its editors).
void TFormCoherenceBase::AjusterResolution() {
  QWidget* contenu = SkinScrollBoxVariable->widget();
  if (contenu == nullptr) return;
  // Ends as the right edge of the furthest editor shown. Hidden ones are left out, or the bar
  // would scroll into empty space; with none shown it stays 0 and no bar is needed.
  int largeur = 0;
  for (QWidget* w : contenu->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!w->isHidden()) largeur = std::max(largeur, w->x() + w->width());
  const int vue = SkinScrollBoxVariable->viewport()->width();
  (void)PresenterBarre(*SkinScrollBarVariable, largeur > vue, false, 0, largeur, vue + 1,
                       SkinScrollBoxVariable->horizontalScrollBar()->value());
  SkinScrollBarVariable->LargeChange = vue;
}

// Turns the panel to the failure the model now shows. The former editors go back first;
// PreparerResolution then loads the failure, and Docker comes last because it places boxes
// according to what was loaded. The resolution form is made once and used again for later
// failures.
void TFormCoherenceBase::PreparerPanneauResolution() {
  const TModeleVerificationCoherence& m = *ModeleFenetre;
  AffichageDocke = m.NumeroAffichage();
  if (FormResolution) FormResolution->ReprendreControles();
  if (m.Interpretation() != nullptr) {
    if (!FormResolution) FormResolution = std::make_unique<TFormCoherenceVariable>(Services.Contexte, Services.Numero);
    FormResolution->PreparerResolution(*m.Interpretation());
    (void)FormResolution->Docker(SkinScrollBoxVariable, m.EditeursDockes(), *m.Interpretation());
  }
  SkinScrollBoxVariable->horizontalScrollBar()->setValue(0);
  AjusterResolution();
}

// Runs after each forwarded event and whenever the model asks for it. Loaded texts are therefore
// compared with those already shown, and the failure's part is redone only when its number
// changes.
void TFormCoherenceBase::Afficher() {
  if (Corps == nullptr) return;
  TModeleVerificationCoherence& m = *ModeleFenetre;
  SkinEtapes->SetSelectionSimple(m.EtapeSurlignee());
  for (int i = 0; i < 4; ++i)
    if (TBVCustomCheckBox* c = SkinEtapes->CaseEtape(i)) c->SetCoche(m.Coches[static_cast<std::size_t>(i)]);
  if (m.EnTete() != EnTeteAffiche) {
    EnTeteAffiche = m.EnTete();
    HtmlLiteEtape->ChargerTexte(cohFormTexte(EnTeteAffiche));
  }
  LabelGauge->setVisible(m.JaugeVisible());
  SkinGauge->setVisible(m.JaugeVisible());
  SkinGauge->SetValue(m.Progression());

  const bool probleme = m.Interpretation() != nullptr;
  // While the number is unchanged, the editors stay docked and keep their scroll position.
  // PreparerPanneauResolution stores the new number, so the next call skips this block.
  if (m.NumeroAffichage() != AffichageDocke) {
    LabelProbleme->SetCaption(cohFormTexte(m.Enonce()));
    if (m.Detail() != DetailAffiche) {
      DetailAffiche = m.Detail();
      HtmlLiteDetail->ChargerTexte(cohFormTexte(DetailAffiche));
    }
    QStringList lignes;
    for (const std::string& s : m.Suggestions()) lignes << cohFormTexte(s);
    SkinMemoSuggestion->setPlainText(lignes.join('\n'));
    SkinMemoSuggestion->MettreAJourBarre();
    PreparerPanneauResolution();
  }
  PanelWizard->setVisible(probleme);
  // The status may hold an error's text: its "&" shows as it is.
  PanelArrondiStatus->Caption = cohFormTexte(m.Statut()).replace('&', QStringLiteral("&&"));
  QPalette palette = PanelArrondiStatus->palette();
  palette.setColor(QPalette::WindowText, VersQColor(cohFormCouleurStatut(m.CouleurStatut())));
  PanelArrondiStatus->setPalette(palette);
  PanelArrondiStatus->update();

  SkinButtonSuite->SetCaption(cohFormTexte(m.LibelleSuite()));
  SkinButtonSuite->SetEnabled(m.SuiteActive());
  SkinButtonExtraire->SetCaption(cohFormTexte(m.LibelleExtraire()));
  SkinButtonExtraire->setVisible(m.ExtraireVisible());
  SkinButtonExtraire->SetEnabled(m.ExtraireVisible());
  SkinButtonReverifier->SetEnabled(m.ReverifierActif());
  SkinButtonFermer->SetEnabled(m.FermerActif());
  // The captions and the visibility of Extraire may just have changed, and the places of the
  // buttons depend on both.
  DisposerBoutons();
  // The focus is given after the enabled states are set, because Qt does not give it to a disabled
  // widget.
  switch (m.PrendreFocus()) {
    case TModeleVerificationCoherence::TFocus::Suite: SkinButtonSuite->setFocus(); break;
    case TModeleVerificationCoherence::TFocus::Reverifier: SkinButtonReverifier->setFocus(); break;
    case TModeleVerificationCoherence::TFocus::Fermer: SkinButtonFermer->setFocus(); break;
    default: break;
  }
  update();
}

bool TFormCoherenceBase::PeutFermer() { return ModeleFenetre->PeutFermer(); }

void TFormCoherenceBase::showEvent(QShowEvent* e) {
  TFenetreCalcul::showEvent(e);
  // Only the first showing centres the window; a later one leaves it where it was.
  if (Centree) return;
  Centree = true;
  Centrer();
}

// Centred on the main window, else on the work area of the first monitor.
void TFormCoherenceBase::Centrer() {
  QWidget* principale = FenetrePrincipaleInstance ? FenetrePrincipaleInstance(QString()) : nullptr;
  TRect zone{};
  if (principale != nullptr && principale != this && principale->isVisible()) {
    const QRect g = principale->frameGeometry();
    zone = {g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
  } else if (const TContexteKit* kit = ContexteKit(); kit != nullptr && !kit->MoniteursEcran().empty()) {
    zone = kit->MoniteursEcran().front().ZoneTravail;
  } else {
    return;
  }
  // With a main window at x = 100, 1000 wide, and this one 800 wide, x = 100 + (1000 - 800) / 2 =
  // 200.
  move(zone.Left + (zone.Right - zone.Left - width()) / 2, zone.Top + (zone.Bottom - zone.Top - height()) / 2);
}

// The first run: the minimum height back, the user's size (the minimum without one), inside the
// work area of the window's monitor; the user's size is followed from then on.
void TFormCoherenceBase::RestaurerTaille() {
  // Zero means the size has already been restored, so later runs leave the window as the user set
  // it.
  if (HauteurMinimaleSauvee <= 0) return;
  setMinimumHeight(HauteurMinimaleSauvee);
  // Cleared before the resize, because Disposer, reached through resizeEvent, reads it to choose
  // between the compact and the restored layout.
  HauteurMinimaleSauvee = 0;
  resize(LargeurUtilisateur > 0 ? LargeurUtilisateur : minimumWidth(),
         HauteurUtilisateur > 0 ? HauteurUtilisateur : minimumHeight());
  if (const TContexteKit* kit = ContexteKit(); kit != nullptr) {
    const std::vector<TMoniteur> moniteurs = kit->MoniteursEcran();
    // The window belongs to the monitor that contains its centre; the first monitor serves when
    // none does. Right and bottom bounds are excluded, so a point on a shared edge counts for one
    // side only.
    const QPoint centre = frameGeometry().center();
    const TMoniteur* choisi = moniteurs.empty() ? nullptr : &moniteurs.front();
    for (const TMoniteur& mo : moniteurs)
      if (centre.x() >= mo.Zone.Left && centre.x() < mo.Zone.Right && centre.y() >= mo.Zone.Top &&
          centre.y() < mo.Zone.Bottom)
        choisi = &mo;
    if (choisi != nullptr) {
      const TRect& z = choisi->ZoneTravail;
      // In a work area from 0 to 1920, a window 1000 wide at x = 1200 moves to 920. If it is wider
      // than the area, the left edge wins: 1920 - 2000 = -80 is raised to 0.
      const int x = std::max(z.Left, std::min(this->x(), z.Right - width()));
      const int y = std::max(z.Top, std::min(this->y(), z.Bottom - height()));
      move(x, y);
    }
  }
  TailleUtilisateurSuivie = true;
  HauteurUtilisateur = height();
  LargeurUtilisateur = width();
  // Qt sends no resize event when the size stays the same, so the restored layout is asked for
  // directly.
  Disposer();
}

// The size comes back before the model acts, so that a failure found by this very run has room to
// be shown.
void TFormCoherenceBase::Lancer() {
  RestaurerTaille();
  Transmettre([](TModeleVerificationCoherence& m) { m.ActionnerSuite(); });
}

// Waiting messages may be processed during the check, so both panels are disabled to keep a click
// from starting something else inside it. Enabling a panel again does not enable a button that
// Afficher has disabled itself.
void TFormCoherenceBase::Reverifier() {
  PanelWizard->setEnabled(false);
  PanelBottomBoutons->setEnabled(false);
  Transmettre([](TModeleVerificationCoherence& m) { m.ReverifierEchecAffiche(); });
  PanelWizard->setEnabled(true);
  PanelBottomBoutons->setEnabled(true);
}

// When the model returns false, the window stays open and no display is refreshed.
void TFormCoherenceBase::Extraire() {
  if (!ModeleFenetre->ExtraireEchec()) return;
  Services.ActualiserAffichages();
  close();
}

void TFormCoherenceBase::closeEvent(QCloseEvent* e) {
  TFenetreCalcul::closeEvent(e);
  // After a refused close the window goes on working, so its editors stay docked and nothing is
  // saved.
  if (!e->isAccepted()) return;
  if (FormResolution) FormResolution->ReprendreControles();
  FormResolution.reset();
  // The failure is marked as docked so that an Afficher coming after the close does not make the
  // resolution form again.
  AffichageDocke = ModeleFenetre->NumeroAffichage();
  DecochesUtilisateur = ModeleFenetre->Decoches();
  const QSize bureau = TailleBureau();
  const TReglageFenetre reglages[] = {{"HauteurUtilisateur", &HauteurUtilisateur, bureau.height()},
                                      {"LargeurUtilisateur", &LargeurUtilisateur, bureau.width()},
                                      {"DecochesUtilisateur", &DecochesUtilisateur, 15}};
  EcrireReglagesFenetre(cohFormClasse, reglages);
}

bool ExecuterFormCoherenceBase(TApplicationClientServeur& application, TBVbsSkinData* skin) {
  return ExecuterFormCoherenceBase(application, application.Contexte(), application.NumeroBasePrincipale(), skin);
}

bool ExecuterFormCoherenceBase(TApplicationClientServeur& application, TContexteApplication& contexte,
                               std::int32_t numeroBase, TBVbsSkinData* skin) {
  // The sign is tested before the base is looked up. Past this point the result is true whatever
  // the window returned: it says that the window was run, not that the base is coherent.
  if (numeroBase < 0 || contexte.BaseExistante(numeroBase) == nullptr) return false;
  TServicesApplicationCalcul(application, contexte, numeroBase).MasquerFicheCours();
  (void)ExecuterFenetreCalcul(
      [&]() -> TFenetreCalcul* { return TFormCoherenceBase::Creer(application, contexte, numeroBase, skin); });
  return true;
}

}  // namespace brevanor
